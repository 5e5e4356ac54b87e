// WriteVehicleFile and WriteMovingLoadIndexFiles.

#include "sandrix/files/vehicle_files.h"

#include <string>

#include "platform/text_file.h"
#include "sandrix/records/builder_doc.h"

namespace dravik::sandrix {
namespace {

Status OpenOut(platform::TextOutFile& out, const std::filesystem::path& path) {
  if (!out.Open(path)) return Fail("cannot create " + path.string() + ": " + out.OpenFailureReason());
  return {};
}

// A combination record as 7 lines (the ultimate rows) and 4 lines (the
// serviceability rows) of 15 flags.
void WriteCombinationRecord(platform::TextOutFile& out, const CombinationRecord& record) {
  for (std::size_t k = 0; k < record.size(); ++k) {
    out.Printf(k % 15 == 14 ? "%d\n" : "%d,", record[k]);
  }
}

void WriteForceRecords(platform::TextOutFile& out, const std::vector<PileHeadForceRecord>& records) {
  for (const PileHeadForceRecord& r : records) {
    for (int line = 0; line < 2; ++line) {
      const double* v = &r.Values[8 * line];
      out.Printf("%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f\n", v[0], v[1], v[2], v[3], v[4], v[5],
                 v[6], v[7]);
    }
  }
}

}  // namespace

Status CDataBuilderDoc::WriteVehicleFile() {
  const CControlHeader& c = *Control;
  platform::TextOutFile out;
  if (Status s = OpenOut(out, FolderFile(kVehicleFile)); !s) return s;
  int count = 0;
  for (const CInputVehicle& v : Vehicles) count += v.BeamUse != 0 ? 1 : 0;
  out.Printf("%d,%d,%d,%d,%d\n", count, c.InfluenceLinePattern, c.InfluenceSettlement,
             c.MovingLoadPattern, c.CraneInfluenceOption);
  for (const CInputVehicle& v : Vehicles) {
    if (v.BeamUse == 0) continue;
    out.Printf("%d,%d,%s\n", v.Series, v.Condition, v.Name.c_str());
    out.Printf("%.3f,%.3f,%.3f,%.3f\n", v.TotalWidth, v.TotalLength, v.TotalLoad, v.RatedLoad);
    for (int line = 0; line < 2; ++line) {
      out.Printf("%d\n", v.AxleCount(line));
      for (const Axle& a : v.Axles[line]) out.Printf("%.3f,%.3f\n", a.Position, a.Load);
    }
  }
  return out.Commit();
}

Status CDataBuilderDoc::WriteMovingLoadIndexFiles() {
  const CControlHeader& c = *Control;
  // The selected study position of the check direction; its pile-head
  // records were read per study position of that direction.
  const bool parallel = c.CheckDirection != 0;
  const int col = parallel ? StudyPar[0] : StudyPerp[0];
  const int direction = parallel ? 0 : 1;
  const std::vector<CombinationRecord>& combinations =
      parallel ? BeamCombinationsPar : BeamCombinationsPerp;
  if (col < 0 || col >= static_cast<int>(combinations.size())) {
    return Fail("QDM_WIN.CAL: the selected study position has no load combinations");
  }
  CurrentCombination = &combinations[col];

  {
    platform::TextOutFile out;
    if (Status s = OpenOut(out, FolderFile(kPileHeadFile)); !s) return s;
    for (int k = 0; k < 2; ++k) {
      if (!SelectLoadLineList(k, direction, col)) {
        return Fail("QDM_WIN.CAL: the selected study position has no pile-head forces");
      }
      WriteForceRecords(out, *CurrentLoadLine);
    }
    WriteCombinationRecord(out, *CurrentCombination);
    if (Status s = out.Commit(); !s) return s;
  }

  Result<std::filesystem::path> path = DataFilePath("cmb");
  if (!path) return Fail(path.error());
  platform::TextOutFile out;
  if (Status s = OpenOut(out, *path); !s) return s;
  out.Printf("%d,%d\n", c.SlabDesign, c.BeamDesign);
  for (int row = 0; row < 4; ++row) {
    const auto& f = SlabCombination[row];
    out.Printf("%d,%d,%d,%d,%d\n", f[0], f[1], f[2], f[3], f[4]);
  }
  for (int row = 4; row < 7; ++row) {
    const auto& f = SlabCombination[row];
    out.Printf("%d,%d,%d,%d\n", f[0], f[1], f[2], f[3]);
  }
  out.Printf("%d,%d,%d,%d,%d\n", c.CheckDirection, StudyPar[0], StudyPerp[0],
             static_cast<int>(BeamCombinationsPar.size()),
             static_cast<int>(BeamCombinationsPerp.size()));
  for (const CombinationRecord& r : BeamCombinationsPar) WriteCombinationRecord(out, r);
  for (const CombinationRecord& r : BeamCombinationsPerp) WriteCombinationRecord(out, r);
  return out.Commit();
}

}  // namespace dravik::sandrix
