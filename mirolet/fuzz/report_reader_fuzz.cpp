#include "mirolet/fuzz/report_reader_fuzz.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "mirolet/report_generator.h"
#include "mirolet/report_readers.h"
#include "platform/memory_files.h"

namespace dravik::mirolet {
namespace {

namespace fs = std::filesystem;

// The files the readers take are held in memory (platform/memory_files.h);
// each also stands on the disk, empty, for the readers that first ask
// whether it is there. Kept to the end of the process.
platform::MemoryFiles& Files() {
  static platform::MemoryFiles* const files = new platform::MemoryFiles;
  return *files;
}

const fs::path& Scratch() {
  static const fs::path folder = [] {
    std::error_code ec;
    const fs::path root = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path path = root / ("mirolet_fuzz_" + std::to_string(::getpid()));
    fs::create_directories(path / "DATA");
    platform::UseMemoryFiles(&Files());
    // The folder goes with the process (libFuzzer leaves through exit()).
    // The handler keeps its own copy: it runs after this static is gone.
    static char made[4096];
    path.string().copy(made, sizeof made - 1);
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(made, ignored);
    });
    return path;
  }();
  return folder;
}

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

void Write(const fs::path& file, std::string_view bytes) {
  static std::set<fs::path> onDisk;
  if (onDisk.insert(file).second) {
    std::FILE* f = std::fopen(file.c_str(), "ab");
    if (f) std::fclose(f);
  }
  Files().Put(file, bytes);
}

// Six files from one input, separated by lines "====".
void WriteSix(const fs::path& folder, const char* const (&names)[6], std::string_view body) {
  std::string_view rest = body;
  for (const char* name : names) {
    const std::size_t end = rest.find("\n====\n");
    Write(folder / name, rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 6);
  }
}

}  // namespace

void RunReportReaderOnce(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  const auto kind = static_cast<ReportFuzzFile>(data[0] % static_cast<std::uint8_t>(ReportFuzzFile::Count));
  const std::string_view body(reinterpret_cast<const char*>(data + 1), size - 1);
  const fs::path& folder = Scratch();
  ReportRunKeys keys;
  keys.DataName = "F";
  ReportRecords r;
  switch (kind) {
    case ReportFuzzFile::SlabDesign:
      Write(folder / "DATA" / "F.sgp", body);
      (void)ReadSlabDesignFile(folder, keys, r);
      break;
    case ReportFuzzFile::SlabCheckLimit:
    case ReportFuzzFile::SlabCheckAllowable: {
      const bool limit = kind == ReportFuzzFile::SlabCheckLimit;
      keys.CalDesignMethod = limit ? 1 : 0;
      Write(folder / "DATA" / (limit ? "F.sbg" : "F.sbk"), body);
      r.SlabPanels.resize(2);
      (void)ReadSlabCheckResults(folder, keys, r);
      break;
    }
    case ReportFuzzFile::Shgn:
      Write(folder / "rc_shgn.csv", body);
      (void)ReadShgnFile(folder, r);
      break;
    case ReportFuzzFile::Bzh:
      Write(folder / "bzhdata.csv", body);
      (void)ReadBzhData(folder, keys, r);
      break;
    case ReportFuzzFile::BeamFileLimit:
    case ReportFuzzFile::BeamFileAllowable:
    case ReportFuzzFile::CaseFileLimit:
    case ReportFuzzFile::CaseFileAllowable: {
      const bool limit = kind == ReportFuzzFile::BeamFileLimit || kind == ReportFuzzFile::CaseFileLimit;
      const bool byFrame = kind == ReportFuzzFile::BeamFileLimit || kind == ReportFuzzFile::BeamFileAllowable;
      r.Conditions.LimitStateDesign = limit ? 1 : 0;
      r.Conditions.ChlorideCheck = 1;
      GridOf(body, r.Conditions.GridLineCountA, r.Conditions.GridLineCountB);
      keys.CalDesignMethod = limit ? 1 : 0;
      keys.PrintFlag = byFrame ? 2 : 0;
      Write(byFrame ? folder / "DATA" / (limit ? "F.HTg" : "F.HTk") : folder / "hbz_data.csv", body);
      (void)ReadBeamCheckResults(folder, keys, r);
      break;
    }
    case ReportFuzzFile::Combinations:
      Write(folder / "DATA" / "F.cmb", body);
      if (ReadCombinations(folder, keys, r)) BuildActiveLoadCaseLists(r);
      break;
    case ReportFuzzFile::AnalysisModel:
      Write(folder / "datalist.csv", body);
      (void)ReadAnalysisModel(folder, keys, r);
      break;
    case ReportFuzzFile::SectionForces:
      keys.PrintFlag = 2;
      Write(folder / "jbkdata.csv", body);
      (void)ReadSectionForces(folder, keys, r);
      break;
    case ReportFuzzFile::MovingLoads: {
      static const char* const kFiles[6] = {"cj_mmm.csv", "cj_sss.csv", "fb_mmm.csv",
                                            "fb_sss.csv", "cj_m_ek.csv", "cj_s_ek.csv"};
      WriteSix(folder, kFiles, body);
      (void)ReadMovingLoadResults(folder, r);
      break;
    }
    case ReportFuzzFile::RunControl: {
      static const char* const kFiles[6] = {"CAL_DATA", "TIMEDATE", "CAL_FLG", "CEK_FLG", "PNT_FLG", "ZPr_Hoko"};
      WriteSix(folder, kFiles, body);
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
    case ReportFuzzFile::Count:
      break;
  }
}

}  // namespace dravik::mirolet
