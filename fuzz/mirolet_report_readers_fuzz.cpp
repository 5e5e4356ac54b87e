// The report's readers: the first byte of an input chooses the file (File
// below), the rest is its content; the moving-load results and the
// run-control files take six files each, separated by lines "====".

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "mirolet/report_generator.h"
#include "mirolet/report_readers.h"

using namespace dravik;

namespace {

namespace fs = std::filesystem;

enum class File : std::uint8_t {
  SlabDesign,          // DATA/F.sgp
  SlabCheckLimit,      // DATA/F.sbg, two panels
  SlabCheckAllowable,  // DATA/F.sbk, two panels
  Shgn,                // rc_shgn.csv
  Bzh,                 // bzhdata.csv
  BeamFileLimit,       // DATA/F.HTg, grid 2 x 3
  BeamFileAllowable,   // DATA/F.HTk, grid 2 x 3
  CaseFileLimit,       // hbz_data.csv, chloride check on
  CaseFileAllowable,   // hbz_data.csv
  Combinations,        // DATA/F.cmb
  AnalysisModel,       // datalist.csv
  SectionForces,       // jbkdata.csv, twelve cases
  MovingLoads,         // the six moving-load files
  RunControl,          // CAL_DATA, TIMEDATE, CAL_FLG, CEK_FLG, PNT_FLG, ZPr_Hoko
  Count
};

// The frame and position counts a beam file was written for (its beam-line
// count and its first frame's support count), so that inputs taken from
// real files reach the frames; 2 and 3 otherwise.
void GridOf(std::string_view body, int& lines, int& frames) {
  lines = 2;
  frames = 3;
  int number = 0;
  std::size_t start = 0;
  while (start < body.size() && number < 12) {
    const std::size_t end = body.find('\n', start);
    const std::string line(body.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    ++number;
    const int value = std::atoi(line.c_str());
    if (number == 10 && value >= 1 && value <= 50) frames = value;
    if (number == 12 && value >= 1 && value <= 50) lines = value;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
}

// Six files from one input, separated by lines "====".
void PutSix(const char* const (&names)[6], std::string_view body) {
  std::string_view rest = body;
  for (const char* name : names) {
    const std::size_t end = rest.find("\n====\n");
    fuzz::Put(name, rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 6);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace dravik::mirolet;
  if (size == 0) return 0;
  const auto kind = static_cast<File>(data[0] % static_cast<std::uint8_t>(File::Count));
  const std::string_view body(reinterpret_cast<const char*>(data + 1), size - 1);
  const fs::path& folder = fuzz::Folder();
  ReportRunKeys keys;
  keys.DataName = "F";
  ReportRecords r;
  switch (kind) {
    case File::SlabDesign:
      fuzz::Put("DATA/F.sgp", body);
      (void)ReadSlabDesignFile(folder, keys, r);
      break;
    case File::SlabCheckLimit:
    case File::SlabCheckAllowable: {
      const bool limit = kind == File::SlabCheckLimit;
      keys.CalDesignMethod = limit ? 1 : 0;
      fuzz::Put(limit ? "DATA/F.sbg" : "DATA/F.sbk", body);
      r.SlabPanels.resize(2);
      (void)ReadSlabCheckResults(folder, keys, r);
      break;
    }
    case File::Shgn:
      fuzz::Put("rc_shgn.csv", body);
      (void)ReadShgnFile(folder, r);
      break;
    case File::Bzh:
      fuzz::Put("bzhdata.csv", body);
      (void)ReadBzhData(folder, keys, r);
      break;
    case File::BeamFileLimit:
    case File::BeamFileAllowable:
    case File::CaseFileLimit:
    case File::CaseFileAllowable: {
      const bool limit = kind == File::BeamFileLimit || kind == File::CaseFileLimit;
      const bool byFrame = kind == File::BeamFileLimit || kind == File::BeamFileAllowable;
      r.Conditions.LimitStateDesign = limit ? 1 : 0;
      r.Conditions.ChlorideCheck = 1;
      GridOf(body, r.Conditions.GridLineCountA, r.Conditions.GridLineCountB);
      keys.CalDesignMethod = limit ? 1 : 0;
      keys.PrintFlag = byFrame ? 2 : 0;
      fuzz::Put(byFrame ? (limit ? "DATA/F.HTg" : "DATA/F.HTk") : "hbz_data.csv", body);
      (void)ReadBeamCheckResults(folder, keys, r);
      break;
    }
    case File::Combinations:
      fuzz::Put("DATA/F.cmb", body);
      if (ReadCombinations(folder, keys, r)) BuildActiveLoadCaseLists(r);
      break;
    case File::AnalysisModel:
      fuzz::Put("datalist.csv", body);
      (void)ReadAnalysisModel(folder, keys, r);
      break;
    case File::SectionForces:
      keys.PrintFlag = 2;
      fuzz::Put("jbkdata.csv", body);
      (void)ReadSectionForces(folder, keys, r);
      break;
    case File::MovingLoads: {
      static const char* const kFiles[6] = {"cj_mmm.csv", "cj_sss.csv", "fb_mmm.csv",
                                            "fb_sss.csv", "cj_m_ek.csv", "cj_s_ek.csv"};
      PutSix(kFiles, body);
      (void)ReadMovingLoadResults(folder, r);
      break;
    }
    case File::RunControl: {
      static const char* const kFiles[6] = {"CAL_DATA", "TIMEDATE", "CAL_FLG", "CEK_FLG", "PNT_FLG", "ZPr_Hoko"};
      PutSix(kFiles, body);
      ReportGenerator report(folder);
      report.FillLabels();
      (void)report.ReadTitleAndDate();
      if (report.ReadRunFlags()) {
        (void)report.ReadEffectRunFlags();
        report.CheckEffectResultsCurrent();
      }
      (void)report.ReadPrintFlag();
      (void)report.ReadDirectionFlags();
      break;
    }
    case File::Count:
      break;
  }
  return 0;
}
