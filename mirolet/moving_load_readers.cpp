// The moving-load results of the report: the influence tables the frame
// analysis writes (cj_mmm.csv, cj_sss.csv, fb_mmm.csv, fb_sss.csv) and the
// governing placements the moving-load program writes (cj_m_ek.csv,
// cj_s_ek.csv).

#include "mirolet/report_readers.h"

#include <algorithm>

#include "common/cp932_text.h"
#include "common/data_line_reader.h"
#include "common/influence_table_file.h"

namespace dravik::mirolet {
namespace {

// One governing-load record per vehicle of the input (pier_limits.h). The
// checking points and the placements grow with the beam line and are
// stored line by line: they have no limit, and a file shorter than its
// counts ends the read.
constexpr int kMaxRecords = kMaxVehicles;
constexpr int kMovingNoCountLimit = 2147483647;
constexpr int kMaxRows = kMovingNoCountLimit;
constexpr int kMaxGroups = kMovingNoCountLimit;

// One table file by the one reader of the four (common/influence_table_file.h).
Status ReadTableFile(const std::filesystem::path& folder, const char* name, batch::InfluenceForce force,
                     const batch::InfluenceTableFile* like, batch::InfluenceTableFile& table) {
  batch::DataLineReader in;
  if (auto s = in.Open(folder, name); !s) return s;
  return batch::ReadInfluenceTableLines(in, force, like, table);
}

Status ReadInfluenceTables(const std::filesystem::path& folder, ReportRecords& r) {
  static const char* const kFiles[2][2] = {{"cj_mmm.csv", "cj_sss.csv"}, {"fb_mmm.csv", "fb_sss.csv"}};
  // The four tables list the load points and lines of cj_mmm.csv.
  batch::InfluenceTableFile first;
  for (int f = 0; f < 2; ++f) {
    std::vector<InfluenceTable>& tables = r.InfluenceTables[f];
    tables.clear();
    batch::InfluenceTableFile moments, shears;
    if (auto s = ReadTableFile(folder, kFiles[f][0], batch::InfluenceForce::Moment, f == 0 ? nullptr : &first,
                               moments);
        !s)
      return s;
    const batch::InfluenceTableFile& like = f == 0 ? moments : first;
    if (auto s = ReadTableFile(folder, kFiles[f][1], batch::InfluenceForce::Shear, &like, shears); !s) return s;
    // One table per section, support-side lines first.
    auto take = [&](const std::vector<batch::InfluenceLine>& momentLines,
                    const std::vector<batch::InfluenceLine>& shearLines) {
      for (std::size_t q = 0; q < momentLines.size(); ++q) {
        InfluenceTable& t = tables.emplace_back();
        for (const batch::InfluenceRow& row : momentLines[q].Rows) {
          t.MomentPosition.push_back(row.Position);
          t.MomentValue.push_back(row.Ordinate);
        }
        for (const batch::InfluenceRow& row : shearLines[q].Rows) {
          t.ShearPosition.push_back(row.Position);
          t.ShearValue.push_back(row.Ordinate);
        }
        // The shear jumps at the section: the row after the jump is the
        // last with the section's position.
        t.SectionRow = shearLines[q].JumpRow;
      }
    };
    take(moments.SupportLines, shears.SupportLines);
    take(moments.SpanLines, shears.SpanLines);
    for (const char* name : kFiles[f]) r.FileEnds.push_back({name, 0});
    if (f == 0) first = std::move(moments);
  }
  return {};
}

// One load group: its header and its placements.
void ReadLoadGroup(ReportLineReader& in, MovingLoadEffectRecord& e, int d, int s, int shear) {
  LoadGroup& group = e.AddLoadGroup(d, s, shear);
  ReportLine head = in.Next();
  const int positions = in.Count(head.Int(), kMaxRows, "the placement count");
  head.Skip(1);
  (shear != 0 ? e.ShearGroupValues : e.MomentGroupValues)[d][s].push_back(head.Real());
  // Room for the placements at once: a record is some 500 bytes, and moving
  // them as the group grows cost more than reading them. A count beyond any
  // real group only gets room as its lines are read.
  group.reserve(static_cast<std::size_t>(std::min(positions, 4096)));
  for (int k = 0; k < positions && in.ok(); ++k) {
    LoadPositionRecord& place = group.emplace_back();
    ReportLine line = in.Next();
    place.PointCount = in.Count(line.Int(), kMaxAxles, "the axle count");
    place.Position = line.Real();
    place.Orientation = line.Int();
    for (int row = 0; row < place.PointCount; ++row) {
      ReportLine axle = in.Next();
      place.ThirdValues[row] = axle.Real();
      place.SecondValues[row] = axle.Real();
      place.FirstValues[row] = axle.Real();
    }
  }
}

Status ReadMomentEffects(const std::filesystem::path& folder, ReportRecords& r) {
  ReportLineReader in(folder / "cj_m_ek.csv", "cj_m_ek.csv");
  r.EffectRecords.clear();
  ReportLine first = in.Next();
  const int count = in.Count(first.Int(), kMaxRecords, "the record count");
  first.Skip(2);  // the settlement and crane options of the influence lines
  for (int n = 0; n < count && in.ok(); ++n) {
    MovingLoadEffectRecord& e = r.EffectRecords.emplace_back();
    {
      ReportLine head = in.Next();
      e.AxleLength[0] = head.Real();
      e.AxleLength[1] = head.Real();
      e.Kind = head.Int();
      // The vehicle's name is the rest of the line: it may hold blanks.
      e.Label = head.Rest();
      batch::CutCp932(e.Label, kEffectLabelBytes);
    }
    for (int d = 0; d < 2; ++d) {
      LoadPositionRecord& axles = e.Axles[d];
      axles.PointCount = in.Count(in.Next().Int(), kMaxAxles, "the axle count");
      for (int row = 0; row < axles.PointCount; ++row) {
        ReportLine line = in.Next();
        axles.SecondValues[row] = line.Real();
        axles.FirstValues[row] = line.Real();
      }
      e.ReverseAxles(d);
      for (int s = 0; s < 2; ++s) {
        ReportLine block = in.Next();
        const int groups = in.Count(block.Int(), kMaxGroups, "the group count");
        block.Rest();  // the vehicle, direction and sign named, with blanks
        for (int g = 0; g < groups && in.ok(); ++g) ReadLoadGroup(in, e, d, s, 0);
      }
    }
  }
  return in.FinishAtEnd(&r.FileEnds);
}

Status ReadShearEffects(const std::filesystem::path& folder, ReportRecords& r) {
  ReportLineReader in(folder / "cj_s_ek.csv", "cj_s_ek.csv");
  in.SkipLines(1);
  for (MovingLoadEffectRecord& e : r.EffectRecords)
    for (int d = 0; d < 2; ++d)
      for (int s = 0; s < 2; ++s) {
        in.SkipLines(1);
        const std::size_t groups = e.MomentGroups[d][s].size();
        for (std::size_t g = 0; g < groups && in.ok(); ++g) ReadLoadGroup(in, e, d, s, 1);
      }
  return in.FinishAtEnd(&r.FileEnds);
}

}  // namespace

void MovingLoadEffectRecord::SelectLoadGroup(int d, int s, int shear, int k) {
  const std::vector<LoadGroup>& groups = (shear != 0 ? ShearGroups : MomentGroups)[d][s];
  CurrentGroup = k >= 0 && k < static_cast<int>(groups.size()) ? &groups[k] : nullptr;
}

LoadGroup& MovingLoadEffectRecord::AddLoadGroup(int d, int s, int shear) {
  LoadGroup& group = (shear != 0 ? ShearGroups : MomentGroups)[d][s].emplace_back();
  CurrentGroup = &group;
  return group;
}

void MovingLoadEffectRecord::ReverseAxles(int d) {
  const LoadPositionRecord& from = Axles[d];
  LoadPositionRecord& to = Axles[d + 2];
  const int n = from.PointCount;
  to.PointCount = n;
  for (int j = 0; j < n; ++j) {
    const int i = n - 1 - j;
    to.SecondValues[j] = AxleLength[d] - from.SecondValues[i];
    to.FirstValues[j] = from.FirstValues[i];
  }
}

Status ReadMovingLoadResults(const std::filesystem::path& folder, ReportRecords& r) {
  if (Status read = ReadInfluenceTables(folder, r); !read) return read;
  if (Status read = ReadMomentEffects(folder, r); !read) return read;
  return ReadShearEffects(folder, r);
}

}  // namespace dravik::mirolet
