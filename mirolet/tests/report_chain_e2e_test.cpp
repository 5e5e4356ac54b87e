// The report program after the whole calculation chain of this build, on the
// template as a new project and on every example project, each in a fresh
// copy of the built program folder: it ends without complaint, reads the
// run-control files as the desktop program and the moving-load program wrote
// them, and the print data the chain left passes the print-data checker.
// Then the template's run folder with one input removed, cut short or
// naming a job outside the DATA folder: the report ends with exit code 1,
// names the file and leaves every file of the folder as it was.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "chain_report_harness.h"
#include "shown_verdicts.h"
#include "common/print_data.h"
#include "common/print_data_checker.h"
#include "kelvane/runcontrol/run_control_files.h"
#include "mirolet/mirolet_run.h"
#include "mirolet/report_generator.h"
#include "platform/cp932.h"
#include "platform/text_file.h"

namespace dravik::mirolet {
namespace {

namespace fs = std::filesystem;
using kelvane::testing::FixedClock;
using kelvane::testing::RunTestFolder;
using kelvane::testing::ShippedProject;
using kelvane::testing::ShippedProjects;
using testing::kChainProgramFolder;
using testing::ReadBytesOf;

const fs::path kPdtlint = DRAVIK_PDTLINT;

struct ProgramEnd {
  int exitCode = -1;
  std::string errors;  // standard error
};

// A program of this build started in `folder` without arguments, as the
// print run starts the report.
ProgramEnd RunIn(const fs::path& program, const fs::path& folder, const std::vector<std::string>& arguments = {}) {
  std::string command = testing::Quoted(program);
  for (const std::string& argument : arguments) command += " " + argument;
  ProgramEnd end;
  end.exitCode = testing::RunIn(folder, command, end.errors);
  return end;
}

// Every file under `folder` with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = ReadBytesOf(entry.path());
  }
  return files;
}

// The templates named by the deviations of the checker.
std::set<std::string> DeviatingTemplates(const std::vector<std::string>& deviations) {
  std::set<std::string> names;
  for (const std::string& deviation : deviations) names.insert(deviation.substr(0, deviation.find(':')));
  return names;
}

kelvane::CalcFlagValues FlagsOf(const fs::path& file) {
  auto values = kelvane::ReadCalcFlagFile(file);
  EXPECT_TRUE(values) << file << ": " << (values ? "" : values.error());
  return values ? *values : kelvane::CalcFlagValues{};
}

// The fields of every placement of template `pfm` in chapter `pdt`, in
// order: field number ("03") → its text without the surrounding blanks.
std::vector<std::map<std::string, std::string>> Placements(const fs::path& pdt, const std::string& pfm) {
  std::vector<std::map<std::string, std::string>> placements;
  if (!fs::exists(pdt)) return placements;
  bool inside = false;
  for (const std::string& line : testing::Lines(pdt)) {
    if (line.rfind("$", 0) == 0) {
      inside = line.rfind("$0", 0) == 0 && line.find(pfm) != std::string::npos;
      if (inside) placements.emplace_back();
      continue;
    }
    if (!inside || line.size() < 2) continue;
    const std::size_t first = line.find_first_not_of(' ', 2);
    const std::size_t last = line.find_last_not_of(' ');
    placements.back()[line.substr(0, 2)] = first == std::string::npos ? "" : line.substr(first, last - first + 1);
  }
  return placements;
}

const std::vector<std::string> kReadingSteps = {
    "FillLabels",   "ReadTitleAndDate", "ReadRunFlags",     "ReadEffectRunFlags", "CheckEffectResultsCurrent",
    "ReadSlabData", "ReadBeamData",     "ReadCombinations", "ReadDirectionFlags", "BuildActiveLoadCaseLists"};

// ---------------------------------------------------------------- every project

class ReportChainTest : public ::testing::TestWithParam<ShippedProject> {};

TEST_P(ReportChainTest, ReportReadsTheRunOfTheChain) {
  RunTestFolder folder;
  fs::path runFolder;
  kelvane::ResultsData results;
  ASSERT_NO_FATAL_FAILURE(testing::RunChain(folder, GetParam().path, runFolder, &results));

  // The program as the print run starts it.
  const ProgramEnd end = RunIn(kChainProgramFolder / "mirolet", runFolder);
  EXPECT_EQ(end.exitCode, 0) << end.errors;
  EXPECT_EQ(end.errors, "");

  // What it read, against the files as the other programs' readers see them.
  std::vector<std::string> steps;
  ReportGenerator report(runFolder);
  report.StepTrace = [&steps](std::string_view step) { steps.emplace_back(step); };
  const Status read = report.ReadReportInputs();
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(steps, kReadingSteps);
  const std::string data = GetParam().path ? GetParam().path->stem().string() : "UNTITLED";
  const kelvane::CalcFlagValues cal = FlagsOf(runFolder / "CAL_FLG");
  const kelvane::CalcFlagValues effect = FlagsOf(runFolder / "CEK_FLG");
  EXPECT_EQ(cal.DataName, data);
  EXPECT_EQ(report.DataName, platform::Utf8ToCp932(data).value());
  EXPECT_EQ(report.CalDirection, cal.Direction);
  EXPECT_EQ(report.CalDesignMethod, cal.DesignMethod);
  EXPECT_EQ(report.CalFrame, cal.BeamLine);
  EXPECT_EQ(report.EffectDataName, platform::Utf8ToCp932(effect.DataName).value());
  EXPECT_EQ(report.EffectDirection, effect.Direction);
  EXPECT_EQ(report.EffectDesignMethod, effect.DesignMethod);
  EXPECT_EQ(report.EffectFrame, effect.BeamLine);
  EXPECT_EQ(report.MovingLoadResultsCurrent, 1);
  EXPECT_EQ(ReadBytesOf(runFolder / "PNT_FLG"), "2\r\n");
  EXPECT_EQ(report.PrintFlag, 2);
  // An unsaved project is headed 無題, as its window calls it, not by its
  // data name.
  const std::string title = GetParam().path ? data : "無題";
  EXPECT_EQ(report.JobTitle, platform::Utf8ToCp932(title).value());
  // The fixed clock of the run: 2024-04-03 09:05:07.
  EXPECT_EQ((std::array<int, 6>{report.RunYear, report.RunMonth, report.RunDay, report.RunHour, report.RunMinute,
                                report.RunSecond}),
            (std::array<int, 6>{24, 4, 3, 9, 5, 7}));
  // The shipped plan orientation.
  EXPECT_EQ(report.SeaSideFlag, 0);
  EXPECT_EQ(report.LeftRightFlag, 0);

  // The builder's check list and its templates: sound, with only the beam
  // combination tables (and, under limit-state design, the serviceability
  // tables) of another cell count than their declared columns.
  const printdata::testing::Findings findings = printdata::testing::InspectPrintDataFolder(runFolder);
  EXPECT_EQ(findings.Problems, std::vector<std::string>{});
  std::set<std::string> expected =
      cal.DesignMethod == 1 ? std::set<std::string>{"KJULIST01.PFM", "KJULIST02.PFM", "KJULIST03.PFM"}
                            : std::set<std::string>{"KJULIST02.PFM"};
  // The beam load lists declare no moment column; without uplift the load
  // tables of slab and beam declare the uplift column away.
  if (report.Conditions.BeamCheckOn != 0) expected.insert({"QNB_GLT03.PFM", "QNB_GLT04.PFM"});
  if (report.Conditions.UpliftIncluded == 0) {
    expected.insert({"WDX_FBP01.PFM", "WDX_FBP02.PFM", "WDX_FBP06.PFM", "WDX_FBP08.PFM"});
    if (report.Conditions.BeamCheckOn != 0)
      expected.insert({"WDX_JGN06.PFM", "WDX_JGN07.PFM", "WDX_JGN16.PFM", "WDX_JGN18.PFM"});
  }
  EXPECT_EQ(DeviatingTemplates(findings.Deviations), expected);
  const ProgramEnd lint = RunIn(kPdtlint, runFolder, {"."});
  EXPECT_EQ(lint.exitCode, 0) << lint.errors;

  // The units the values are printed in: chloride concentrations in kg/m³
  // (the check list's too), the pile diameter and wall thickness of the
  // layer table in mm.
  for (const auto& entry : fs::directory_iterator(runFolder)) {
    if (entry.path().extension() != ".PFM") continue;
    const std::string bytes = ReadBytesOf(entry.path());
    EXPECT_EQ(bytes.find("kg/cm"), std::string::npos) << entry.path().filename();
    EXPECT_EQ(bytes.find("kg/m$U2$Z"), std::string::npos) << entry.path().filename();
  }
  // The legends of the ultimate bending checks of slab and beam name γi as
  // the formula beside them does: the structure factor.
  const std::string structureFactor = platform::Utf8ToCp932("γ$Si$Z : 構造物係数").value();
  const std::string materialFactor = platform::Utf8ToCp932("γ$Si$Z : 鉄筋の材料係数").value();
  for (const char* name : {"WDX_GKE00.PFM", "WDX_HGK00.PFM"}) {
    if (!fs::exists(runFolder / name)) continue;
    const std::string bytes = ReadBytesOf(runFolder / name);
    EXPECT_EQ(bytes.find(materialFactor), std::string::npos) << name;
    const std::size_t first = bytes.find(structureFactor);
    EXPECT_NE(first, std::string::npos) << name;
    if (first != std::string::npos) {
      EXPECT_NE(bytes.find(structureFactor, first + 1), std::string::npos) << name;
    }
  }
  if (report.Conditions.BeamCheckOn != 0) {
    EXPECT_NE(ReadBytesOf(runFolder / "WDX_SGN03.PFM").find(",(m),(mm),(mm),(cm$U2$Z),(cm$U4$Z)"), std::string::npos);
  }
  // No check of a shipped project fails: no chapter holds an N.G., no sign of
  // the results lists fails, and neither the results window nor the result
  // list shows one.
  for (const auto& entry : fs::directory_iterator(runFolder)) {
    if (entry.path().extension() != ".PDT") continue;
    for (const std::string& line : testing::Lines(entry.path())) {
      EXPECT_EQ(line.find("N.G."), std::string::npos) << entry.path().filename() << ": " << line;
    }
  }
  const std::vector<std::pair<const char*, testing::Verdicts>> shown = {
      {"report list", testing::ReportListVerdicts(runFolder, results)},
      {"results window", testing::WindowVerdicts(results)},
      {"result list", testing::ListVerdicts(results)}};
  for (const auto& [place, verdicts] : shown) {
    EXPECT_FALSE(verdicts.empty()) << place;
    for (const auto& [key, holds] : verdicts) EXPECT_TRUE(holds) << place << ": " << testing::Describe(key);
  }
  // Each end reaction of the small-beam table is the permanent load the
  // frame's end node was given, to the last printed digit: the load list of
  // the permanent case (the first list of the model chapter) shows it.
  const auto reactions = Placements(runFolder / "WDX_05JBK.PDT", "WDX_JGN18.PFM");
  if (!reactions.empty()) {
    std::set<std::string> permanentNodeLoads;
    int lists = 0;
    bool nodeLoad = false;
    for (const std::string& line : testing::Lines(runFolder / "WDX_05SGN.PDT")) {
      if (line.rfind("$", 0) == 0) {
        const bool placed = line.rfind("$0", 0) == 0;
        if (placed && line.find("QNB_GLT01.PFM") != std::string::npos) ++lists;
        nodeLoad = lists == 1 && placed && line.find("QNB_GLT04.PFM") != std::string::npos;
      } else if (nodeLoad && line.rfind("01", 0) == 0) {
        const std::size_t first = line.find_first_not_of(' ', 2);
        const std::size_t last = line.find_last_not_of(' ');
        if (first != std::string::npos) permanentNodeLoads.insert(line.substr(first, last - first + 1));
      }
    }
    for (const auto& reaction : reactions) {
      ASSERT_TRUE(reaction.count("03"));
      EXPECT_TRUE(permanentNodeLoads.count(reaction.at("03"))) << "small-beam reaction " << reaction.at("03");
    }
  }

  // No value printed as a negative zero.
  for (const auto& entry : fs::directory_iterator(runFolder)) {
    if (entry.path().extension() != ".PDT") continue;
    for (const std::string& line : testing::Lines(entry.path())) {
      for (std::size_t at = line.find("-0"); at != std::string::npos; at = line.find("-0", at + 1)) {
        std::size_t end = at + 1;
        while (end < line.size() && (line[end] == '0' || line[end] == '.')) ++end;
        const bool digitFollows = end < line.size() && line[end] >= '1' && line[end] <= '9';
        const bool numberBefore = at > 0 && ((line[at - 1] >= '0' && line[at - 1] <= '9') || line[at - 1] == '.');
        EXPECT_TRUE(digitFollows || numberBefore) << entry.path().filename() << ": " << line;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Projects, ReportChainTest, ::testing::ValuesIn(ShippedProjects()),
                         [](const ::testing::TestParamInfo<ShippedProject>& info) { return info.param.name; });

// ---------------------------------------------------------------- the template, damaged

// One run of the chain on the template for every test below; each test
// works on its own copy.
class TemplateRunTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = fs::temp_directory_path() / ("mirolet_template_run_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    std::ostringstream progress;
    auto run = kelvane::RunCalculationHeadless(kChainProgramFolder, folder_ / "run", std::nullopt, progress, FixedClock());
    if (run && run->resultsRead) runFolder_ = run->programFolder;
  }
  static void TearDownTestSuite() {
    std::error_code error;
    fs::remove_all(folder_, error);
  }

  void SetUp() override {
    ASSERT_FALSE(runFolder_.empty()) << "the chain did not run";
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->name());
    for (char& c : name)
      if (c == '/') c = '_';
    copy_ = runFolder_.parent_path() / ("copy_" + name);
    fs::remove_all(copy_);
    // The files of the run without the programs: the report is started from
    // the built program folder.
    for (const auto& entry : fs::recursive_directory_iterator(runFolder_)) {
      const fs::path to = copy_ / fs::relative(entry.path(), runFolder_);
      if (entry.is_directory()) {
        fs::create_directories(to);
      } else if ((entry.status().permissions() & fs::perms::owner_exec) == fs::perms::none) {
        fs::create_directories(to.parent_path());
        fs::copy_file(entry.path(), to);
      }
    }
  }
  void TearDown() override {
    std::error_code error;
    fs::permissions(copy_, fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(copy_, error);
  }

  static fs::path folder_;
  static fs::path runFolder_;
  fs::path copy_;
};

fs::path TemplateRunTest::folder_;
fs::path TemplateRunTest::runFolder_;

struct Damage {
  const char* what;
  const char* file;
  int keepLines;  // -1: remove the file; else keep this many lines
  const char* message;  // what standard error says after "mirolet: "
};

class DamagedInputTest : public TemplateRunTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedInputTest, EndsWithExit1NamingTheFileAndChangesNothing) {
  const fs::path file = copy_ / GetParam().file;
  if (GetParam().keepLines < 0) {
    fs::remove(file);
  } else {
    auto lines = platform::ReadTextLinesBytes(file);
    ASSERT_TRUE(lines);
    ASSERT_GT(lines->size(), static_cast<std::size_t>(GetParam().keepLines));
    lines->resize(static_cast<std::size_t>(GetParam().keepLines));
    ASSERT_TRUE(platform::WriteTextLinesBytes(file, *lines));
  }
  const auto before = Snapshot(copy_);
  const ProgramEnd end = RunIn(kChainProgramFolder / "mirolet", copy_);
  EXPECT_EQ(end.exitCode, 1);
  EXPECT_EQ(end.errors, "mirolet: " + std::string(GetParam().message) + "\n");
  EXPECT_TRUE(Snapshot(copy_) == before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedInputTest,
    ::testing::Values(Damage{"NoCalData", "CAL_DATA", -1, "CAL_DATA: cannot be opened"},
                      Damage{"NoTimeDate", "TIMEDATE", -1, "TIMEDATE: cannot be opened"},
                      Damage{"NoCalFlg", "CAL_FLG", -1, "CAL_FLG: cannot be opened"},
                      Damage{"NoPntFlg", "PNT_FLG", -1, "PNT_FLG: cannot be opened"},
                      Damage{"CalDataCut", "CAL_DATA", 0, "CAL_DATA: has no line 1 (the job title)"},
                      Damage{"TimeDateCut", "TIMEDATE", 1, "TIMEDATE: has no line 2 (the time)"},
                      Damage{"CalFlgCut", "CAL_FLG", 3, "CAL_FLG: ends before data line 4"},
                      Damage{"PntFlgCut", "PNT_FLG", 0, "PNT_FLG: ends before data line 1"}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.what); });

TEST_F(TemplateRunTest, ADataNameOutsideTheDataFolderIsRefused) {
  ASSERT_TRUE(platform::WriteTextLinesBytes(copy_ / "CAL_FLG",
                                            {"          0", "../x", "          0          1", "          1"}));
  const auto before = Snapshot(copy_);
  const ProgramEnd end = RunIn(kChainProgramFolder / "mirolet", copy_);
  EXPECT_EQ(end.exitCode, 1);
  EXPECT_EQ(end.errors.rfind("mirolet: CAL_FLG: the data name cannot be a file name", 0), 0u) << end.errors;
  EXPECT_TRUE(Snapshot(copy_) == before);
}

TEST_F(TemplateRunTest, AChapterThatCannotBeWrittenEndsWithExit1NamingIt) {
  ChapterWriters writers;
  writers.ResultsSummary = [](ReportGenerator& r) {
    return r.WriteChapterFile("WDX_90RLT.PDT", "x", [](printdata::ChapterFile&) -> Status { return {}; });
  };
  // A folder the program may not write into; the superuser may write
  // anywhere, so there a folder stands where the chapter would go.
  if (::geteuid() == 0) {
    fs::create_directory(copy_ / "WDX_90RLT.PDT");
  } else {
    fs::permissions(copy_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
  }
  const auto before = Snapshot(copy_);
  ::testing::internal::CaptureStderr();
  const int code = mirolet::Run(copy_, writers);
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 1);
  EXPECT_NE(errors.find((copy_ / "WDX_90RLT.PDT").string()), std::string::npos) << errors;
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  EXPECT_TRUE(Snapshot(copy_) == before);
}

TEST_F(TemplateRunTest, PdtlintFailsOnABrokenChapter) {
  auto lines = platform::ReadTextLinesBytes(copy_ / "WDX_00CHK.PDT");
  ASSERT_TRUE(lines);
  ASSERT_GE(lines->size(), 2u);
  (*lines)[1] = "0" + (*lines)[1].substr(1);  // a header number with a leading zero
  ASSERT_TRUE(platform::WriteTextLinesBytes(copy_ / "WDX_00CHK.PDT", *lines));
  const ProgramEnd lint = RunIn(kPdtlint, copy_, {"."});
  EXPECT_EQ(lint.exitCode, 1);
}

}  // namespace
}  // namespace dravik::mirolet
