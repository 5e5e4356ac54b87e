// The runs with small stand-in batch programs: shell scripts in a temporary
// program folder that log their order and the CAL_FLG status they saw, copy
// fixture results, and exit with a chosen code or crash. The windows are
// faked and record what the runs did to them.

#include "kelvane/runcontrol/calculation_runs.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>

#include "kelvane/data/input_file.h"
#include "kelvane/data/pile_catalogue.h"
#include "kelvane/data/tests/fake_user_interface.h"
#include "kelvane/runcontrol/study_positions.h"
#include "run_test_folder.h"
#include "stand_in_programs.h"

namespace dravik::kelvane {
namespace {

namespace fs = std::filesystem;
using testing::FakeUserInterface;
using testing::BeamResults;
using testing::kCrash;
using testing::RunFixtures;
using testing::RunTestFolder;
using testing::SlabVerdict;
using testing::StandInPass;
using testing::WriteStandIn;

const fs::path kSupport = fs::path(DRAVIK_SOURCE_DIR) / "support";

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::vector<std::string> LogLines(const fs::path& path) {
  std::vector<std::string> lines;
  std::istringstream in(ReadBytes(path));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class FakeRunWindow : public RunWindow {
 public:
  void ShowRunMessage(const std::string& text) override {
    messageText = text;
    messageShown = true;
    shownTexts.push_back(text);
  }
  void CloseRunMessage() override { messageShown = false; }
  void SetMainWindowEnabled(bool enabled) override {
    mainEnabled = enabled;
    if (!enabled) ++disabledCount;
  }
  void FocusMainWindow() override { ++focused; }
  void EnablePrintCommand() override { printEnabled = true; }
  void ProcessEvents() override { ++eventsPumped; }
  bool HasEventsToProcess() const override { return hasEvents; }
  void CommitCurrentPage() override {
    ++commits;
    if (onCommit) onCommit();
  }
  void ClosePlacementWindow() override { ++placementClosed; }
  void RefillExternalForcePage() override {
    ++pageRefilled;
    if (onRefill) onRefill();
  }
  CalcFlagControls CalcFlagControlsShown() override { return controls; }
  void OpenResultsWindow() override { resultsOpen = true; }
  bool ResultWindowsOpen() override { return resultsOpen; }

  CalcFlagControls controls;
  std::string messageText;
  std::vector<std::string> shownTexts;
  bool messageShown = false;
  bool mainEnabled = true;
  int disabledCount = 0;
  int focused = 0;
  bool printEnabled = false;
  int eventsPumped = 0;
  bool hasEvents = true;
  int commits = 0;
  int placementClosed = 0;
  int pageRefilled = 0;
  bool resultsOpen = false;
  std::function<void()> onRefill;  // what filling the page changes
  std::function<void()> onCommit;  // what committing the page changes
};

// A project "abc" read from the template, a program folder with stand-ins
// that succeed, the windows faked and a fixed clock.
struct Desk {
  RunTestFolder folder;
  FakeUserInterface ui;
  FakeRunWindow window;
  ProgramState state;
  std::unique_ptr<CalculationRuns> runs;

  Desk() {
    state.ProgramVersion = 31200;
    state.ProgramFolder = folder.path();
    fs::create_directories(folder / "DATA");
    // The slab program's tables: without them every failure of it is the
    // program folder's.
    for (const char* table : {"CofData.lst", "QxyData.lst"}) fs::copy_file(kSupport / table, folder / table);
    auto catalogue = ReadPileCatalogue(kSupport / "Kt_s_jpn.kui");
    EXPECT_TRUE(catalogue) << catalogue.error();
    if (catalogue) state.pileCatalogue = *catalogue;
    state.ProjectFileName = "abc.qdm";
    EXPECT_TRUE(ReadInputFile(state, ui, kSupport / "NEWFILE.QDM"));
    state.ProjectName = "abc";
    state.CalcNeeded = -1;
    ui.boxes = InputBoxTextsOf(state.data);
    window.controls = StudyPositionControls(state.data);
    // The fixture check files are of allowable-stress design.
    window.controls.allowableStressSelected = true;
    RunServices services;
    services.clock = [] { return CalendarTime{2024, 4, 3, 9, 5, 7}; };
    runs = std::make_unique<CalculationRuns>(state, ui, window, services);
    Programs();
  }

  // The three calculation programs; each pass may be replaced.
  void Programs(StandInPass sandrix1 = {}, StandInPass torvane1 = {}, StandInPass fennick1 = {},
                StandInPass sandrix0 = {SlabVerdict(0, "abc")}, StandInPass torvane0 = {BeamResults()}) {
    WriteStandIn(folder.path(), "sandrix", sandrix1, sandrix0);
    WriteStandIn(folder.path(), "torvane", torvane1, torvane0);
    WriteStandIn(folder.path(), "fennick", fennick1, {});
  }

  std::vector<std::string> Log() const { return LogLines(folder / "run.log"); }

  // The main window and the message window as they are at rest.
  void ExpectAtRest() const {
    EXPECT_TRUE(window.mainEnabled);
    EXPECT_FALSE(window.messageShown);
  }
};

const std::vector<std::string> kInfluencePass = {"sandrix 1", "torvane 1", "fennick 1"};

std::vector<std::string> Then(std::vector<std::string> first, const std::vector<std::string>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

TEST(CalculationRequest, RunsTheInfluencePassThenTheCalculationAndShowsTheResults) {
  Desk d;
  EXPECT_TRUE(d.runs->CalculationRequest());
  EXPECT_EQ(d.Log(), Then(kInfluencePass, {"sandrix 0", "torvane 0"}));
  EXPECT_TRUE(d.ui.messages.empty()) << d.ui.messages[0].text;
  EXPECT_TRUE(d.window.resultsOpen);
  EXPECT_FALSE(d.window.mainEnabled);  // the results window keeps it disabled
  EXPECT_FALSE(d.window.messageShown);
  EXPECT_TRUE(d.window.printEnabled);
  EXPECT_EQ(d.window.shownTexts, (std::vector<std::string>{"計　算　中", "影 響 線 計 算 中", "計　算　中"}));
  EXPECT_EQ(d.window.commits, 1);
  EXPECT_EQ(d.window.placementClosed, 1);
  EXPECT_EQ(d.window.pageRefilled, 1);
  EXPECT_GT(d.window.eventsPumped, 0);
  EXPECT_EQ(d.state.CalcNeeded, 0);
  EXPECT_EQ(ReadBytes(d.folder / "CAL_DATA"), "abc\r\n");
  EXPECT_EQ(ReadBytes(d.folder / "TIMEDATE"), "24/04/03\r\n09:05:07\r\n");
  EXPECT_EQ(ReadBytes(d.folder / "CAL_FLG"), "          0\r\nabc\r\n          0          0\r\n          1\r\n");
  EXPECT_EQ(d.runs->flags().calFlag, (CalcFlagValues{"abc", 0, 0, 1}));
  EXPECT_EQ(d.runs->results().slab.SlabFileName, "abc.sbk");
  EXPECT_EQ(d.runs->results().bars.Designation[0], 6.0);
  // The control file the programs read is the input as written in mode 1.
  EXPECT_EQ(ReadBytes(d.folder / "QDM_WIN.CAL").substr(0, 8), " 31200\r\n");
}

// The control file the calculation pass reads is the input as it stands
// after the influence-line pass: whether filling the external-force page
// changed the input or not, and whatever became of the file meanwhile.
struct SecondControlFileCase {
  const char* what;
  bool inputChanged;
  std::string fennickCommands;
};

TEST(CalculationRequest, TheCalculationPassReadsTheInputAsItStandsAfterTheInfluencePass) {
  const SecondControlFileCase cases[] = {
      {"input unchanged", false, ""},
      {"input changed by the page", true, ""},
      {"file removed meanwhile", false, "rm -f QDM_WIN.CAL"},
  };
  for (const auto& c : cases) {
    Desk d;
    d.Programs({"cp QDM_WIN.CAL read1.cal"}, {}, {c.fennickCommands},
               {SlabVerdict(0, "abc") + "; cp QDM_WIN.CAL read0.cal"});
    const double pileValue = d.state.data.conditions.PileValue200;
    if (c.inputChanged) d.window.onRefill = [&] { d.state.data.conditions.PileValue200 = pileValue + 7; };
    EXPECT_TRUE(d.runs->CalculationRequest()) << c.what;
    EXPECT_EQ(d.Log(), Then(kInfluencePass, {"sandrix 0", "torvane 0"})) << c.what;

    ProgramState written = d.state;
    fs::create_directories(d.folder / "expected");
    ASSERT_TRUE(WriteInputFile(written, d.ui, d.folder / "expected" / "QDM_WIN.CAL", InputFileMode::Calculation));
    const std::string expected = ReadBytes(d.folder / "expected" / "QDM_WIN.CAL");
    EXPECT_EQ(ReadBytes(d.folder / "read0.cal"), expected) << c.what;
    EXPECT_EQ(ReadBytes(d.folder / "QDM_WIN.CAL"), expected) << c.what;
    EXPECT_EQ(ReadBytes(d.folder / "read1.cal") == expected, !c.inputChanged) << c.what;
    EXPECT_EQ(d.state.data.conditions.PileValue200, c.inputChanged ? pileValue + 7 : pileValue) << c.what;
  }
}

// A pile without soil is work in progress a save keeps: the calculation and
// the influence-line run refuse it before any program starts, naming the
// page and the pile.
TEST(CalculationRequest, APileWithoutSoilStopsTheRunsBeforeAnyProgram) {
  const std::string message = "［土質条件］杭（法線平行方向 2 列目・法線直角方向 1 列目）の土層が入力されていません";
  for (bool influence : {false, true}) {
    Desk d;
    ASSERT_GE(d.state.data.pier.PileRowsPar, 2);
    d.state.data.PileGrid[2].Piles[1].soil.SoilLayerCount = 0;
    if (influence) {
      EXPECT_EQ(d.runs->InfluenceLineButton(), InfluenceOutcome::Stopped);
    } else {
      EXPECT_FALSE(d.runs->CalculationRequest());
    }
    EXPECT_TRUE(d.Log().empty()) << influence;
    ASSERT_EQ(d.ui.messages.size(), 1u) << influence;
    EXPECT_EQ(d.ui.messages[0].text, message);
    EXPECT_EQ(d.ui.messages[0].title, "入力値エラー");
    EXPECT_EQ(d.state.CalcNeeded, -1);
  }
}

TEST(CalculationRequest, ASlabTooThinStopsBeforeTheFrameAnalysis) {
  Desk d;
  d.Programs({}, {}, {}, {SlabVerdict(1, "abc")});
  EXPECT_FALSE(d.runs->CalculationRequest());
  EXPECT_EQ(d.Log(), Then(kInfluencePass, {"sandrix 0"}));
  ASSERT_EQ(d.ui.messages.size(), 1u);
  EXPECT_EQ(d.ui.messages[0].text, "床版厚の不足により必要鉄筋量が計算できません");
  EXPECT_EQ(d.ui.messages[0].title, "入力値エラー");
  d.ExpectAtRest();
  EXPECT_TRUE(d.window.printEnabled);
  EXPECT_FALSE(d.window.resultsOpen);
}

TEST(CalculationRequest, AMissingSlabVerdictIsAFailedRun) {
  Desk d;
  d.Programs({}, {}, {}, {"true"});
  EXPECT_FALSE(d.runs->CalculationRequest());
  EXPECT_EQ(d.Log(), Then(kInfluencePass, {"sandrix 0"}));
  ASSERT_EQ(d.ui.messages.size(), 1u);
  EXPECT_NE(d.ui.messages[0].text.find("B_RSLT"), std::string::npos);
  d.ExpectAtRest();
  EXPECT_FALSE(d.window.resultsOpen);
}

TEST(CalculationRequest, AFailedInputCheckDeletesNothingAndStartsNothing) {
  Desk d;
  d.ui.boxes = {};  // nothing to design
  for (const char* name : {"old.csv", "X.PDT", "PNT_FLG"}) WriteBytes(d.folder / name, "1\r\n");
  EXPECT_FALSE(d.runs->CalculationRequest());
  EXPECT_EQ(d.ui.messages.size(), 1u);
  for (const char* name : {"old.csv", "X.PDT", "PNT_FLG"}) EXPECT_TRUE(fs::exists(d.folder / name)) << name;
  EXPECT_FALSE(fs::exists(d.folder / "run.log"));
  EXPECT_FALSE(fs::exists(d.folder / "QDM_WIN.CAL"));
  EXPECT_FALSE(d.window.printEnabled);
  EXPECT_TRUE(d.window.shownTexts.empty());
  EXPECT_EQ(d.window.disabledCount, 0);
}

TEST(CalculationRequest, CancelAtTheSaveQuestionChangesNothing) {
  Desk d;
  RunServices services;
  services.confirmSave = [] { return SaveAnswer::Cancel; };
  CalculationRuns runs(d.state, d.ui, d.window, services);
  WriteBytes(d.folder / "old.csv", "1\r\n");
  EXPECT_FALSE(runs.CalculationRequest());
  EXPECT_TRUE(fs::exists(d.folder / "old.csv"));
  EXPECT_FALSE(fs::exists(d.folder / "run.log"));
  EXPECT_FALSE(d.window.printEnabled);
  EXPECT_EQ(d.state.CalcNeeded, -1);
}

TEST(CalculationRequest, DeletesTheLastRunsOutputsWhateverTheirLetterCase) {
  Desk d;
  const std::vector<std::string> doomed = {"a.csv", "B.CSV", "c.Pdt", "D.PFM", "e.pzk", "F.PZK", "PNT_FLG", "pnt_flg"};
  const std::vector<std::string> kept = {"hbz_data.csvB", "x.csv.bak", "QDM_WIN.CAL", "CEK_FLG", "csv"};
  for (const auto& name : doomed) WriteBytes(d.folder / name, "1\r\n");
  for (const auto& name : kept) WriteBytes(d.folder / name, "1\r\n");
  fs::create_directories(d.folder / "folder.csv");
  ASSERT_TRUE(DeleteRunOutputs(d.folder.path()));
  for (const auto& name : doomed) EXPECT_FALSE(fs::exists(d.folder / name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(fs::exists(d.folder / name)) << name;
  EXPECT_TRUE(fs::exists(d.folder / "folder.csv"));
}

TEST(CalculationRequest, AControlFileThatCannotBeWrittenStartsNoProgram) {
  Desk d;
  fs::create_directories(d.folder / "QDM_WIN.CAL");  // a folder in the file's place
  EXPECT_FALSE(d.runs->CalculationRequest());
  EXPECT_FALSE(fs::exists(d.folder / "run.log"));
  EXPECT_FALSE(fs::exists(d.folder / "CAL_FLG"));
  EXPECT_FALSE(d.ui.messages.empty());
  d.ExpectAtRest();
  EXPECT_EQ(d.state.CalcNeeded, -1);
}

// A program that ends otherwise than with 0 in the calculation pass.
struct FailureCase {
  const char* what;
  bool inSandrix;  // else in torvane
  std::string end;
  bool reported;  // kelvane shows a message of its own
  const char* named;  // what the message names
};

class CalculationFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(CalculationFailureTest, EndsTheChainWithTheMainWindowEnabled) {
  const FailureCase& c = GetParam();
  Desk d;
  if (c.inSandrix)
    d.Programs({}, {}, {}, {"", c.end});
  else
    d.Programs({}, {}, {}, {SlabVerdict(0, "abc")}, {"", c.end});
  EXPECT_FALSE(d.runs->CalculationRequest());
  EXPECT_EQ(d.Log(), Then(kInfluencePass, c.inSandrix ? std::vector<std::string>{"sandrix 0"}
                                                      : std::vector<std::string>{"sandrix 0", "torvane 0"}));
  d.ExpectAtRest();
  EXPECT_FALSE(d.window.resultsOpen);
  EXPECT_EQ(d.ui.messages.size(), c.reported ? 1u : 0u);
  if (c.reported && !d.ui.messages.empty()) {
    EXPECT_NE(d.ui.messages[0].text.find(c.named), std::string::npos) << d.ui.messages[0].text;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CalculationFailureTest,
                         ::testing::Values(FailureCase{"sandrix exit 1", true, "exit 1", true, "解析データの作成"},
                                           FailureCase{"sandrix exit 3", true, "exit 3", true, "sandrix"},
                                           FailureCase{"sandrix crash", true, kCrash, true, "sandrix"},
                                           FailureCase{"torvane exit 1", false, "exit 1", true, "骨組の解析"},
                                           FailureCase{"torvane exit 3", false, "exit 3", true, "torvane"},
                                           FailureCase{"torvane crash", false, kCrash, true, "torvane"}));

// The calculation pass needs what the influence-line pass writes: going on
// after a failed pass would only add a second message about a missing file.
TEST(CalculationRequest, AFailedInfluencePassEndsTheRequestWithItsOwnMessageAlone) {
  Desk d;
  d.Programs({}, {"", kCrash});
  EXPECT_FALSE(d.runs->CalculationRequest());
  EXPECT_EQ(d.Log(), (std::vector<std::string>{"sandrix 1", "torvane 1"}));
  EXPECT_EQ(d.window.pageRefilled, 0);
  EXPECT_FALSE(d.window.resultsOpen);
  d.ExpectAtRest();
  ASSERT_EQ(d.ui.messages.size(), 1u);
  EXPECT_NE(d.ui.messages[0].text.find("torvane"), std::string::npos);
}

// A project opened under a name beginning with "$" (no save refused it) is
// not run: the programs would read its name as a comment line.
TEST(CalculationRequest, ANameBeginningWithDollarStartsNoProgram) {
  Desk d;
  d.state.ProjectFileName = "$abc.qdm";
  d.state.ProjectName = "$abc";
  EXPECT_FALSE(d.runs->CalculationRequest());
  EXPECT_EQ(d.runs->InfluenceLineButton(), InfluenceOutcome::Stopped);
  EXPECT_FALSE(d.runs->PrintRun());
  EXPECT_TRUE(d.Log().empty());
  d.ExpectAtRest();
  ASSERT_EQ(d.ui.messages.size(), 3u);
  for (const auto& message : d.ui.messages) EXPECT_NE(message.text.find("「$abc」"), std::string::npos);
}

TEST(CalculationRequest, AProgramThatCannotStartEndsTheChain) {
  Desk d;
  fs::remove(d.folder / "torvane");
  EXPECT_FALSE(d.runs->CalculationRequest());
  // It ends in the influence-line pass, with the one message of the start.
  EXPECT_EQ(d.Log(), (std::vector<std::string>{"sandrix 1"}));
  d.ExpectAtRest();
  ASSERT_EQ(d.ui.messages.size(), 1u);
  EXPECT_EQ(d.ui.messages[0].text,
            "骨組の解析（影響線・梁の照査）に必要なファイル torvane がプログラムフォルダーにないため、"
            "計算を中止しました。\rプログラムフォルダーが不完全です。Dravik をインストールし直して下さい。");
  EXPECT_EQ(d.ui.messages[0].title, "計算エラー");
}

TEST(InfluenceLineButton, RefillsTheExternalForcePageOnlyAfterAllThreePrograms) {
  Desk d;
  EXPECT_EQ(d.runs->InfluenceLineButton(), InfluenceOutcome::Succeeded);
  EXPECT_EQ(d.Log(), kInfluencePass);
  EXPECT_EQ(d.window.pageRefilled, 1);
  EXPECT_EQ(d.state.CalcNeeded, 0);
  EXPECT_FALSE(fs::exists(d.folder / "CAL_DATA"));
  EXPECT_FALSE(fs::exists(d.folder / "TIMEDATE"));
  d.ExpectAtRest();

  Desk f;
  f.Programs({}, {"", "exit 3"});
  EXPECT_EQ(f.runs->InfluenceLineButton(), InfluenceOutcome::ProgramFailed);
  EXPECT_EQ(f.Log(), (std::vector<std::string>{"sandrix 1", "torvane 1"}));
  EXPECT_EQ(f.window.pageRefilled, 0);
  f.ExpectAtRest();
}

TEST(ShowResults, AFileOfVersion31003IsNotRead) {
  Desk d;
  d.state.FileVersion = 31003;
  EXPECT_FALSE(d.runs->ShowResults());
  ASSERT_EQ(d.ui.messages.size(), 1u);
  EXPECT_EQ(d.ui.messages[0].text, "計算をしてから選択して下さい");
  EXPECT_EQ(d.ui.messages[0].icon, MessageIcon::None);
  EXPECT_FALSE(fs::exists(d.folder / "CAL_FLG"));
}

TEST(ShowResults, MissingCheckFilesAskForACalculation) {
  Desk d;
  d.state.FileVersion = 31004;
  EXPECT_FALSE(d.runs->ShowResults());
  ASSERT_EQ(d.ui.messages.size(), 1u);
  EXPECT_EQ(d.ui.messages[0].text, "計算をしてから選択して下さい");
  EXPECT_TRUE(fs::exists(d.folder / "CAL_FLG"));
  EXPECT_FALSE(d.window.resultsOpen);
}

// Check files that a calculation ended with success wrote but that cannot
// be read are damaged: the box says so and names the file and the line,
// after the calculation and from 結果表示 alike, rather than asking for a
// calculation that has been made.
TEST(ShowResults, DamagedCheckFilesAfterACalculationAreToldWithTheirFileAndLine) {
  const std::string fixtureSlab = (RunFixtures() / "abc.sbk").string();
  struct DamageCase {
    const char* what;
    StandInPass sandrix0;
    StandInPass torvane0;
    std::string file;   // named in the box
    std::string line;   // named in the box
    std::string field;  // named in the box, when one is at fault
  };
  const DamageCase cases[] = {
      {"a slab check value that is no number",
       {"printf '0\\r\\n' > B_RSLT; sed '2s/^21.000/2x.000/' '" + fixtureSlab + "' > DATA/abc.sbk"},
       {BeamResults()},
       "abc.sbk",
       "2",
       "item 1 \"2x.000\""},
      {"the slab check file cut after its first line",
       {"printf '0\\r\\n' > B_RSLT; head -n 1 '" + fixtureSlab + "' > DATA/abc.sbk"},
       {BeamResults()},
       "abc.sbk",
       "2",
       ""},
      {"a beam check value that is no number",
       {SlabVerdict(0, "abc")},
       {BeamResults() + "; sed -i '3s/^31.123/3x.123/' hbz_data.csv"},
       "hbz_data.csv",
       "3",
       "item 1 \"3x.123\""},
  };
  for (const DamageCase& c : cases) {
    Desk d;
    d.Programs({}, {}, {}, c.sandrix0, c.torvane0);
    EXPECT_FALSE(d.runs->CalculationRequest()) << c.what;
    EXPECT_FALSE(d.window.resultsOpen) << c.what;
    d.ExpectAtRest();
    d.ui.messages.push_back({"", "", MessageIcon::None});  // the calculation's box, then 結果表示's
    EXPECT_FALSE(d.runs->ShowResults()) << c.what;
    ASSERT_EQ(d.ui.messages.size(), 3u) << c.what;
    for (std::size_t k : {std::size_t{0}, std::size_t{2}}) {
      const auto& box = d.ui.messages[k];
      EXPECT_EQ(box.title, "計算エラー") << c.what;
      EXPECT_EQ(box.text.rfind("計算結果のファイルを読み込めないため、計算結果を表示できません。\r", 0), 0u)
          << c.what << ": " << box.text;
      EXPECT_NE(box.text.find(c.file), std::string::npos) << c.what << ": " << box.text;
      EXPECT_NE(box.text.find("line " + c.line), std::string::npos) << c.what << ": " << box.text;
      EXPECT_NE(box.text.find(c.field), std::string::npos) << c.what << ": " << box.text;
      EXPECT_EQ(box.text.find("計算をしてから"), std::string::npos) << c.what;
    }
  }
}

// Whether the results are current is asked by writing the control file as
// it would be written now: input that such a file cannot hold at that
// moment (a page left with its pile rows not yet laid out) only means the
// results are not of it. No input fault is reported for it.
TEST(ShowResults, InputTheControlFileCannotHoldNowOnlyAsksForACalculation) {
  Desk d;
  ASSERT_TRUE(d.runs->CalculationRequest());
  d.window.resultsOpen = false;
  d.state.data.pier.PileRowsPar = 0;
  EXPECT_FALSE(d.runs->ShowResults());
  ASSERT_EQ(d.ui.messages.size(), 1u);
  EXPECT_EQ(d.ui.messages[0].text, "計算をしてから選択して下さい");
  EXPECT_FALSE(d.window.resultsOpen);
}

// Every regular file of the program folder and its DATA folder with its
// bytes: what a cancelled run must leave as it found it.
std::map<std::string, std::string> FolderContents(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const fs::path& sub : {fs::path(), fs::path("DATA")})
    for (const auto& entry : fs::directory_iterator(folder / sub))
      if (entry.is_regular_file()) files[(sub / entry.path().filename()).generic_string()] = ReadBytes(entry.path());
  return files;
}

// Results are shown only when a calculation that ended with success computed
// them from the project as it stands: not those of another project of the
// same data name, not after a value changed (until it is changed back), not
// after a later run failed, not in a program folder where this project was
// never computed.
TEST(ShowResults, OnlyResultsComputedFromTheProjectAsItStandsAreShown) {
  Desk d;
  ASSERT_TRUE(d.runs->CalculationRequest());
  d.window.resultsOpen = false;
  EXPECT_TRUE(d.runs->ShowResults());
  EXPECT_TRUE(d.ui.messages.empty());

  auto refused = [&](const char* what) {
    d.ui.messages.clear();
    d.window.resultsOpen = false;
    EXPECT_FALSE(d.runs->ShowResults()) << what;
    ASSERT_EQ(d.ui.messages.size(), 1u) << what;
    EXPECT_EQ(d.ui.messages[0].text, "計算をしてから選択して下さい") << what;
    EXPECT_FALSE(d.window.resultsOpen) << what;
  };
  const double pileValue = d.state.data.conditions.PileValue200;
  d.state.data.conditions.PileValue200 = pileValue + 1;
  refused("a value changed since");
  d.state.data.conditions.PileValue200 = pileValue;
  d.window.resultsOpen = false;
  EXPECT_TRUE(d.runs->ShowResults());

  d.state.ProjectName = "xyz";
  fs::copy_file(d.folder / "DATA" / "abc.sbk", d.folder / "DATA" / "xyz.sbk");
  refused("another project's results");
  d.state.ProjectName = "abc";

  d.Programs({}, {}, {}, {SlabVerdict(0, "abc")}, {"", "exit 1"});
  d.window.resultsOpen = false;
  EXPECT_FALSE(d.runs->CalculationRequest());
  refused("a later run failed");

  // A new project in a program folder where an earlier project of the same
  // data name was computed: its check files are there, its record is not.
  Desk fresh;
  fs::copy_file(RunFixtures() / "abc.sbk", fresh.folder / "DATA" / "abc.sbk");
  fresh.ui.messages.clear();
  EXPECT_FALSE(fresh.runs->ShowResults());
  ASSERT_EQ(fresh.ui.messages.size(), 1u);
  EXPECT_EQ(fresh.ui.messages[0].text, "計算をしてから選択して下さい");
}

// The combination file says whether the slab and the beams were designed:
// one that is missing keeps the flags as they were and the check files
// decide; one that is there but damaged (a flag of 99, a line repeated) is
// no result to show.
TEST(ShowResults, ADamagedCombinationFileShowsNoResults) {
  Desk d;
  ASSERT_TRUE(d.runs->CalculationRequest());
  std::vector<std::string> cmb{"1,1", "1,1,0,0,0", "1,0,1,0,0", "1,0,0,1,0", "1,0,0,0,1",
                               "1,1,0,0", "1,0,1,0", "1,0,0,1", "0,0,0,1,1"};
  // One record each way, the first of each list selected.
  for (int row = 0; row < 22; ++row) cmb.push_back("1,1,0,0,0,0,0,1,0,0,1,0,0,0,0");
  const fs::path file = d.folder / "DATA" / "abc.cmb";
  ASSERT_TRUE(platform::WriteTextLinesUtf8(file, cmb));
  d.window.resultsOpen = false;
  d.ui.messages.clear();
  EXPECT_TRUE(d.runs->ShowResults());
  EXPECT_TRUE(d.ui.messages.empty());
  for (auto damaged : {std::pair<std::size_t, std::string>{0, "1,99"}, {3, "1,0,0,2.5,0"}, {9, cmb[9] + "\n" + cmb[9]}}) {
    auto lines = cmb;
    lines[damaged.first] = damaged.second;
    std::string bytes;
    for (const auto& line : lines) bytes += line + "\n";
    {
      std::ofstream out(file, std::ios::binary);
      out << bytes;
    }
    d.window.resultsOpen = false;
    d.ui.messages.clear();
    EXPECT_FALSE(d.runs->ShowResults()) << damaged.second;
    EXPECT_EQ(d.ui.messages.size(), 1u) << damaged.second;
    EXPECT_FALSE(d.window.resultsOpen) << damaged.second;
  }
  fs::remove(file);
  d.window.resultsOpen = false;
  d.ui.messages.clear();
  EXPECT_TRUE(d.runs->ShowResults());
}

// The cancel of the message window, pressed while a program hangs: the
// program is ended, no box is shown, and the program folder (earlier results,
// their record and all) and the project are as they were before the request.
// The results of the earlier calculation are shown again as current.
TEST(CalculationRequest, ACancelEndsTheHangingProgramAndLeavesEverythingAsItWas) {
  struct CancelCase {
    const char* what;
    bool button;  // the influence-line button, else the calculation request
    int hangingProgram;  // in the order of the chain's starts
  };
  const CancelCase cases[] = {
      {"calculation, slab design", false, 3},
      {"calculation, influence lines", false, 1},
      {"influence-line button", true, 2},
  };
  for (const CancelCase& c : cases) {
    Desk d;
    // Filling the external-force page takes values from the influence
    // results in the folder: here, from the length of cj_mmm.csv, which the
    // influence pass writes.
    d.window.onRefill = [&] {
      d.state.data.conditions.PileValue200 = 100.0 + static_cast<double>(ReadBytes(d.folder / "cj_mmm.csv").size());
    };
    d.Programs({}, {}, {"printf A > .cj_mmm.csv.Aa11Bb; mv .cj_mmm.csv.Aa11Bb cj_mmm.csv"});
    ASSERT_TRUE(d.runs->CalculationRequest()) << c.what;
    d.window.resultsOpen = false;
    const ProgramState stateBefore = d.state;

    // Every program now damages what it can, writing as the programs write
    // (a new file renamed over the old one), and the chosen one then hangs.
    const std::string damage =
        "printf 'damaged' > DATA/.abc.sbk.Zz12Yy; mv DATA/.abc.sbk.Zz12Yy DATA/abc.sbk; "
        "printf 'x' > .B_RSLT.dravik-tmp.Ab12Cd; rm -f PNT_FLG; printf 'damaged' > .cj_mmm.csv.Cc22Dd; "
        "mv .cj_mmm.csv.Cc22Dd cj_mmm.csv";
    // "hanging" tells the test that the shell has done its work: killed
    // earlier, a command it had started would go on after the restore, as
    // no batch program's own work does.
    const std::string hang = "touch hanging; exec sleep 600";
    auto pass = [&](int start) { return StandInPass{damage, start == c.hangingProgram ? hang : "exit 0"}; };
    if (c.button)
      d.Programs(pass(0), pass(1), pass(2));
    else
      d.Programs(pass(0), pass(1), pass(2), pass(3), pass(4));

    // The stand-ins log by appending to run.log in place, which no program
    // does: the log is left out.
    std::map<std::string, std::string> before = FolderContents(d.folder.path());
    before.erase("run.log");

    int starts = 0;
    RunServices services;
    services.clock = [] { return CalendarTime{2024, 4, 3, 9, 5, 7}; };
    CalculationRuns* self = nullptr;
    services.startProgram = [&](const fs::path& program, const std::vector<std::string>& arguments,
                                const fs::path& folder, const std::function<void()>& pump,
                                std::chrono::milliseconds pause, const std::function<bool()>& stop) {
      const int start = starts++;
      int pumps = 0;
      auto pressed = [&] {
        pump();
        // The engineer presses 中止 a little while into the hanging program.
        if (start == c.hangingProgram && fs::exists(folder / "hanging") && ++pumps == 20) self->RequestCancel();
      };
      return platform::RunProgramAndWait(program, arguments, folder, pressed, pause, stop);
    };
    CalculationRuns runs(d.state, d.ui, d.window, services);
    self = &runs;
    d.ui.messages.clear();
    const auto began = std::chrono::steady_clock::now();
    if (c.button)
      EXPECT_EQ(runs.InfluenceLineButton(), InfluenceOutcome::Stopped) << c.what;
    else
      EXPECT_FALSE(runs.CalculationRequest()) << c.what;
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(120)) << c.what;
    EXPECT_EQ(starts, c.hangingProgram + 1) << c.what;
    EXPECT_TRUE(runs.Cancelled()) << c.what;
    EXPECT_FALSE(runs.Running()) << c.what;
    EXPECT_TRUE(d.ui.messages.empty()) << c.what << ": " << d.ui.messages[0].text;
    std::map<std::string, std::string> after = FolderContents(d.folder.path());
    after.erase("run.log");
    after.erase("hanging");
    for (const auto& [name, bytes] : before) {
      auto found = after.find(name);
      EXPECT_TRUE(found != after.end() && found->second == bytes) << c.what << ": " << name;
    }
    for (const auto& [name, bytes] : after) EXPECT_TRUE(before.count(name)) << c.what << ": " << name << " is new";
    EXPECT_FALSE(fs::exists(d.folder / kRunBackupFolderName)) << c.what;
    EXPECT_TRUE(d.state.data == stateBefore.data) << c.what;
    EXPECT_EQ(d.state.CalcNeeded, stateBefore.CalcNeeded) << c.what;
    EXPECT_EQ(d.state.DataChanged, stateBefore.DataChanged) << c.what;
    d.ExpectAtRest();
    EXPECT_FALSE(d.window.resultsOpen) << c.what;
    EXPECT_TRUE(runs.ShowResults()) << c.what;
  }
}

// A temporary file of the programs' naming that a killed program left, in
// the program folder or its DATA folder, is gone once the next run starts,
// the viewer's PDF among them; the engineer's own files stay, dot-files
// that end in a point and six letters too.
TEST(CalculationRequest, TemporaryFilesAKilledProgramLeftAreRemovedWhenARunStarts) {
  Desk d;
  const std::vector<std::string> stale = {".QDM_WIN.CAL.dravik-tmp.aB3dE9", "DATA/.abc.sbk.dravik-tmp.Qw12Er",
                                          ".hbz_data.csv.dravik-tmp.000000", ".report.pdf.dravik-tmp.x1Y2z3"};
  const std::vector<std::string> kept = {"DATA/abc.qdm", ".profile", "notes.abcdef", ".NEWFILE.QDM.backup",
                                         "DATA/.UNTITLED.qdm.backup", ".QDM_WIN.CAL.aB3dE9"};
  for (const auto& name : stale) WriteBytes(d.folder / name, "half");
  for (const auto& name : kept) WriteBytes(d.folder / name, "mine");
  EXPECT_TRUE(d.runs->CalculationRequest());
  for (const auto& name : stale) EXPECT_FALSE(fs::exists(d.folder / name)) << name;
  for (const auto& name : kept) EXPECT_EQ(ReadBytes(d.folder / name), "mine") << name;
}

// The desktop program ends abruptly (here killed by the program it waits
// for) after a run has kept the program folder's files and begun to change
// them; then, before it is started again, the engineer saves a new project
// into DATA, saves another over the project and leaves a note in the
// program folder. At its start the desktop program puts back what the run
// changed, and only that, and says so: the earlier results are shown as
// current, a new calculation starts from them, and the engineer's three
// files are as he saved them.
TEST(CalculationRequest, ARunCutShortByACrashIsUndoneAtTheNextStartAndNothingOfTheEngineersIsTouched) {
  struct CrashCase {
    const char* what;
    int killingProgram;  // in the order of the chain's starts
    bool nextIsCalculation;
  };
  const CrashCase cases[] = {
      {"killed in the influence pass, then show results", 1, false},
      {"killed in the slab design, then show results", 3, false},
      {"killed in the frame analysis, then a new calculation", 4, true},
  };
  for (const CrashCase& c : cases) {
    Desk d;
    d.Programs({}, {}, {"printf A > .cj_mmm.csv.dravik-tmp.Aa11Bb; mv .cj_mmm.csv.dravik-tmp.Aa11Bb cj_mmm.csv"});
    WriteBytes(d.folder / "DATA" / "abc.qdm", "abc as saved before the run\r\n");
    ASSERT_TRUE(d.runs->CalculationRequest()) << c.what;

    // Every program damages what it can, as the programs write (a new file
    // renamed over the old one); the chosen one then kills the desktop
    // program that started it.
    const std::string damage =
        "printf 'damaged' > DATA/.abc.sbk.dravik-tmp.Zz12Yy; mv DATA/.abc.sbk.dravik-tmp.Zz12Yy DATA/abc.sbk; "
        "printf 'x' > hbz.new; mv hbz.new hbz_data.csv; rm -f PNT_FLG; printf 'new' > DATA/abc.sgp; "
        "printf 'half' > .hbz_data.csv.dravik-tmp.Qq33Rr";
    auto pass = [&](int start) {
      return StandInPass{damage, start == c.killingProgram ? "kill -KILL $PPID; exit 0" : "exit 0"};
    };
    d.Programs(pass(0), pass(1), pass(2), pass(3), pass(4));
    std::map<std::string, std::string> before = FolderContents(d.folder.path());
    before.erase("run.log");

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      FakeUserInterface ui;
      ui.boxes = d.ui.boxes;
      FakeRunWindow window;
      window.controls = d.window.controls;
      ProgramState state = d.state;
      CalculationRuns runs(state, ui, window);
      runs.CalculationRequest();
      ::_exit(3);  // not killed: the test fails below
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << c.what << ": status " << status;
    ASSERT_TRUE(fs::exists(d.folder / kRunBackupFolderName)) << c.what;
    EXPECT_EQ(ReadBytes(d.folder / "DATA" / "abc.sbk"), "damaged") << c.what;

    // The engineer's files, written as the program's writer writes them.
    const std::map<std::string, std::string> engineers = {
        {"DATA/abc.qdm", "abc saved over after the crash\r\n"},
        {"DATA/P2.qdm", "a new project\r\n"},
        {"memo.txt", "a note\r\n"}};
    for (const auto& [name, bytes] : engineers) {
      WriteBytes(d.folder / (name + ".new"), bytes);
      fs::rename(d.folder / (name + ".new"), d.folder / name);
      before[name] = bytes;
    }

    // The desktop program started again on the same folder and project.
    FakeUserInterface ui;
    ui.boxes = d.ui.boxes;
    EXPECT_TRUE(RecoverRunCutShort(d.folder.path(), ui)) << c.what;
    ASSERT_EQ(ui.messages.size(), 1u) << c.what;
    EXPECT_EQ(ui.messages[0].title, "確認") << c.what;
    const std::string& box = ui.messages[0].text;
    EXPECT_EQ(box.rfind("前回の計算が途中で終わっていたため、計算を始める前のファイルに戻しました。\r"
                        "プログラムフォルダー：" + d.folder.path().string() + "\r元に戻したファイル（", 0), 0u)
        << box;
    EXPECT_NE(box.find("DATA/abc.sbk"), std::string::npos) << box;
    EXPECT_NE(box.find("削除した計算途中のファイル（"), std::string::npos) << box;
    EXPECT_NE(box.find("DATA/abc.sgp"), std::string::npos) << box;
    for (const auto& [name, bytes] : engineers) EXPECT_EQ(box.find(name), std::string::npos) << box;
    EXPECT_FALSE(fs::exists(d.folder / kRunBackupFolderName)) << c.what;
    for (const auto& [name, bytes] : engineers) EXPECT_EQ(ReadBytes(d.folder / name), bytes) << c.what << name;
    ui.messages.clear();

    FakeRunWindow window;
    window.controls = d.window.controls;
    ProgramState state = d.state;
    RunServices services;
    services.clock = [] { return CalendarTime{2024, 4, 3, 9, 5, 7}; };
    CalculationRuns runs(state, ui, window, services);
    if (c.nextIsCalculation) {
      // The first program the new run starts sees the earlier files.
      d.Programs({"cmp -s DATA/abc.sbk '" + (RunFixtures() / "abc.sbk").string() +
                  "' || exit 9; test ! -e DATA/abc.sgp || exit 9"});
      EXPECT_TRUE(runs.CalculationRequest()) << c.what;
      EXPECT_TRUE(ui.messages.empty()) << c.what << ": " << ui.messages[0].text;
      EXPECT_FALSE(fs::exists(d.folder / kRunBackupFolderName)) << c.what;
      for (const auto& [name, bytes] : engineers) EXPECT_EQ(ReadBytes(d.folder / name), bytes) << c.what << name;
      continue;
    }
    EXPECT_TRUE(runs.ShowResults()) << c.what;
    EXPECT_TRUE(ui.messages.empty()) << c.what << ": " << ui.messages[0].text;
    std::map<std::string, std::string> after = FolderContents(d.folder.path());
    after.erase("run.log");
    // Show results writes the run flag as it reads the results.
    after.erase("CAL_FLG");
    before.erase("CAL_FLG");
    EXPECT_EQ(after, before) << c.what;
  }
}

// The engineer's own files of every kind beside a run: a project, a
// read-only project, a note, a symbolic link named like a table a run
// deletes (pointing out of the program folder) and a read-only table of a
// day long past under such a name. A cancel, and the start after a crash,
// leave each as it was: the link a link to the same file, the read-only
// table read-only and of its date. The next run deletes the two tables by
// their names, as every run does (the link itself, never what it points
// to), and the projects and the note stay.
TEST(CalculationRequest, TheEngineersFilesOfEveryKindOutliveACancelACrashAndTheNextRun) {
  enum class Ending { Cancel, Crash };
  for (Ending ending : {Ending::Cancel, Ending::Crash}) {
    const char* what = ending == Ending::Cancel ? "cancel" : "crash";
    Desk d;
    ASSERT_TRUE(d.runs->CalculationRequest()) << what;
    d.window.resultsOpen = false;
    // Out of the program folder, gone with the test whatever it finds.
    struct Elsewhere {
      fs::path path;
      ~Elsewhere() { fs::remove_all(path); }
    } outside{d.folder.path().string() + "-elsewhere"};
    const fs::path& elsewhere = outside.path;
    fs::create_directories(elsewhere);
    WriteBytes(elsewhere / "survey.csv", "the engineer's survey\r\n");
    WriteBytes(d.folder / "DATA" / "abc.qdm", "abc as saved\r\n");
    WriteBytes(d.folder / "DATA" / "old.qdm", "an old project, read-only\r\n");
    WriteBytes(d.folder / "memo.txt", "a note\r\n");
    fs::create_symlink(elsewhere / "survey.csv", d.folder / "survey.csv");
    WriteBytes(d.folder / "MEASURED.CSV", "his table, read-only\r\n");
    const struct timespec times[2] = {{1577934245, 0}, {1577934245, 500000000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (d.folder / "MEASURED.CSV").c_str(), times, 0), 0);
    for (const char* name : {"MEASURED.CSV", "DATA/old.qdm"}) ASSERT_EQ(::chmod((d.folder / name).c_str(), 0444), 0);
    struct stat measured {};
    ASSERT_EQ(::stat((d.folder / "MEASURED.CSV").c_str(), &measured), 0);
    // Every program damages what it can, as the programs write; the second
    // is where the run ends.
    const std::string damage =
        "printf 'damaged' > DATA/.abc.sbk.dravik-tmp.Zz12Yy; mv DATA/.abc.sbk.dravik-tmp.Zz12Yy DATA/abc.sbk; "
        "printf 'x' > hbz.new; mv hbz.new hbz_data.csv; printf 'new' > DATA/abc.sgp";
    const std::string end = ending == Ending::Crash ? "kill -KILL $PPID; exit 0" : "exit 0";
    d.Programs({damage}, {damage, end}, {damage}, {damage}, {damage});
    std::map<std::string, std::string> before = FolderContents(d.folder.path());
    before.erase("run.log");
    if (ending == Ending::Cancel) {
      int starts = 0;
      CalculationRuns* self = nullptr;
      RunServices services;
      services.clock = [] { return CalendarTime{2024, 4, 3, 9, 5, 7}; };
      // The engineer presses 中止 as the second program ends.
      services.startProgram = [&](const fs::path& program, const std::vector<std::string>& arguments,
                                  const fs::path& folder, const std::function<void()>& pump,
                                  std::chrono::milliseconds pause, const std::function<bool()>& stop) {
        auto outcome = platform::RunProgramAndWait(program, arguments, folder, pump, pause, stop);
        if (starts++ == 1) self->RequestCancel();
        return outcome;
      };
      CalculationRuns runs(d.state, d.ui, d.window, services);
      self = &runs;
      d.ui.messages.clear();
      EXPECT_FALSE(runs.CalculationRequest()) << what;
      EXPECT_TRUE(runs.Cancelled()) << what;
      EXPECT_TRUE(d.ui.messages.empty()) << what << ": " << d.ui.messages[0].text;
    } else {
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        FakeUserInterface ui;
        ui.boxes = d.ui.boxes;
        FakeRunWindow window;
        window.controls = d.window.controls;
        ProgramState state = d.state;
        CalculationRuns runs(state, ui, window);
        runs.CalculationRequest();
        ::_exit(3);  // not killed: the test fails below
      }
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << what << ": status " << status;
      ASSERT_FALSE(fs::exists(fs::symlink_status(d.folder / "survey.csv"))) << what;
      FakeUserInterface ui;
      EXPECT_TRUE(RecoverRunCutShort(d.folder.path(), ui)) << what;
      EXPECT_EQ(ui.messages.size(), 1u) << what;
    }
    EXPECT_FALSE(fs::exists(d.folder / kRunBackupFolderName)) << what;
    std::map<std::string, std::string> after = FolderContents(d.folder.path());
    after.erase("run.log");
    EXPECT_EQ(after, before) << what;
    ASSERT_TRUE(fs::is_symlink(d.folder / "survey.csv")) << what;
    EXPECT_EQ(fs::read_symlink(d.folder / "survey.csv"), elsewhere / "survey.csv") << what;
    struct stat back {};
    ASSERT_EQ(::stat((d.folder / "MEASURED.CSV").c_str(), &back), 0);
    EXPECT_EQ(back.st_mode & 07777, 0444u) << what;
    EXPECT_EQ(back.st_mtim.tv_sec, measured.st_mtim.tv_sec) << what;
    EXPECT_EQ(back.st_mtim.tv_nsec, measured.st_mtim.tv_nsec) << what;

    // The next run, to its end.
    d.Programs();
    d.ui.messages.clear();
    EXPECT_TRUE(d.runs->CalculationRequest()) << what;
    EXPECT_TRUE(d.ui.messages.empty()) << what << ": " << d.ui.messages[0].text;
    EXPECT_FALSE(fs::exists(fs::symlink_status(d.folder / "survey.csv"))) << what;
    EXPECT_FALSE(fs::exists(d.folder / "MEASURED.CSV")) << what;
    EXPECT_EQ(ReadBytes(elsewhere / "survey.csv"), "the engineer's survey\r\n") << what;
    EXPECT_EQ(ReadBytes(d.folder / "DATA" / "abc.qdm"), "abc as saved\r\n") << what;
    EXPECT_EQ(ReadBytes(d.folder / "DATA" / "old.qdm"), "an old project, read-only\r\n") << what;
    EXPECT_EQ(ReadBytes(d.folder / "memo.txt"), "a note\r\n") << what;
    EXPECT_FALSE(fs::exists(d.folder / kRunBackupFolderName)) << what;
  }
}

// Kept files that cannot be put back (here a folder stands where a kept file
// belongs) are told, and none of them is lost: each is in its place or
// still kept, and no run starts while they stand. Once the obstacle is gone,
// the next start of the desktop program, or the next run, puts them all
// back.
TEST(CalculationRequest, AFailedRestoreKeepsEveryKeptFileForTheNextStart) {
  Desk d;
  ASSERT_TRUE(d.runs->CalculationRequest());
  d.window.resultsOpen = false;
  std::map<std::string, std::string> before = FolderContents(d.folder.path());
  before.erase("run.log");

  auto taken = RunFolderBackup::Take(d.folder.path(), "abc");
  ASSERT_TRUE(taken) << taken.error();
  std::optional<RunFolderBackup> backup(std::move(*taken));
  ASSERT_TRUE(DeleteRunOutputs(d.folder.path()));
  fs::remove(d.folder / "B_RSLT");
  fs::create_directory(d.folder / "B_RSLT");
  WriteBytes(d.folder / "DATA" / "abc.sbk.new", "damaged");
  fs::rename(d.folder / "DATA" / "abc.sbk.new", d.folder / "DATA" / "abc.sbk");
  const RestoreReport restored = backup->Restore();
  ASSERT_EQ(restored.end, RestoreReport::End::Failed);
  EXPECT_NE(restored.reason.find("B_RSLT"), std::string::npos) << restored.reason;
  backup.reset();  // the object ends: nothing kept may go with it
  ASSERT_TRUE(fs::exists(d.folder / kRunBackupFolderName / kRunBackupManifestName));
  // Every file is in its place or kept.
  const std::map<std::string, std::string> now = FolderContents(d.folder.path());
  const std::map<std::string, std::string> kept = FolderContents(d.folder / kRunBackupFolderName);
  for (const auto& [name, bytes] : before) {
    if (name == "B_RSLT") continue;
    auto in = now.find(name);
    auto held = kept.find(name);
    EXPECT_TRUE((in != now.end() && in->second == bytes) || (held != kept.end() && held->second == bytes)) << name;
  }
  ASSERT_TRUE(kept.count("B_RSLT"));
  EXPECT_EQ(kept.at("B_RSLT"), before.at("B_RSLT"));

  // No run starts while the folder stands in the way.
  d.ui.messages.clear();
  d.Programs({"exit 9"});
  EXPECT_FALSE(d.runs->CalculationRequest());
  ASSERT_EQ(d.ui.messages.size(), 1u);
  EXPECT_EQ(d.ui.messages[0].title, "計算エラー");
  EXPECT_EQ(d.ui.messages[0].text.rfind("計算を始める前のファイルを元に戻せないため、", 0), 0u) << d.ui.messages[0].text;
  EXPECT_NE(d.ui.messages[0].text.find((d.folder / kRunBackupFolderName).string()), std::string::npos);
  EXPECT_TRUE(fs::exists(d.folder / kRunBackupFolderName / kRunBackupManifestName));
  d.Programs();

  fs::remove(d.folder / "B_RSLT");
  FakeUserInterface ui;
  EXPECT_TRUE(RecoverRunCutShort(d.folder.path(), ui));
  std::map<std::string, std::string> after = FolderContents(d.folder.path());
  after.erase("run.log");
  EXPECT_EQ(after, before);
  EXPECT_FALSE(fs::exists(d.folder / kRunBackupFolderName));
  d.ui.messages.clear();
  EXPECT_TRUE(d.runs->ShowResults());
}

// Where the file system has no hard links, the files are kept as copies:
// their content only, for there may be no permissions to set either. A
// file the engineer made read-only is kept and put back all the same.
TEST(RunFolderBackup, AKeptCopyHoldsTheContentWithoutThePermissions) {
  RunTestFolder folder;
  WriteBytes(folder / "a.csv", "content\r\n");
  ::chmod((folder / "a.csv").c_str(), 0400);
  ASSERT_TRUE(CopyFileContents(folder / "a.csv", folder / "b.csv"));
  EXPECT_EQ(ReadBytes(folder / "b.csv"), "content\r\n");
  struct stat kept {};
  ASSERT_EQ(::stat((folder / "b.csv").c_str(), &kept), 0);
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(kept.st_mode & 0777, 0666 & ~mask);
  // An existing file is not written over, and a failed copy leaves none.
  EXPECT_FALSE(CopyFileContents(folder / "a.csv", folder / "b.csv"));
  EXPECT_FALSE(CopyFileContents(folder / "none.csv", folder / "c.csv"));
  EXPECT_FALSE(fs::exists(folder / "c.csv"));
}

// A program folder without its DATA folder starts nothing; the box is
// headed with that cause and says what to do.
TEST(CalculationRequest, AMissingDataFolderIsToldAsSuchAndStartsNothing) {
  Desk d;
  fs::remove_all(d.folder / "DATA");
  EXPECT_FALSE(d.runs->CalculationRequest());
  EXPECT_FALSE(fs::exists(d.folder / "run.log"));
  ASSERT_EQ(d.ui.messages.size(), 1u);
  EXPECT_EQ(d.ui.messages[0].text.rfind("プログラムフォルダーに DATA フォルダーがないため、計算を中止しました。", 0), 0u)
      << d.ui.messages[0].text;
  EXPECT_NE(d.ui.messages[0].text.find("DATA フォルダーを作るか"), std::string::npos);
  EXPECT_EQ(d.ui.messages[0].title, "計算エラー");
  d.ExpectAtRest();
}

// The report program and the viewer as stand-ins that log their start.
void PrintPrograms(const fs::path& folder, const std::string& miroletEnd) {
  WriteStandIn(folder, "mirolet", {}, {"", miroletEnd});
  WriteStandIn(folder, kViewerProgram, {}, {"echo \"viewer $*\" >> run.log"});
}

TEST(PrintRun, NoToTheFirstQuestionHasDeletedTheChaptersAndStartsNothing) {
  Desk d;
  PrintPrograms(d.folder.path(), "exit 0");
  for (const auto& name : ChapterPrintFiles()) WriteBytes(d.folder / name, "x\r\n");
  WriteBytes(d.folder / "WDX_00CHK.PDT", "x\r\n");
  d.ui.answers = {MessageAnswer::No};
  EXPECT_FALSE(d.runs->PrintRun());
  // The fixed chapters and the section-force chapters of both kinds:
  // WDX_06JB0-9 of a normal run, WDX_06JB00-11 of the saved results.
  EXPECT_EQ(ChapterPrintFiles().size(), 18u + 10u + 12u);
  for (const auto& name : ChapterPrintFiles()) EXPECT_FALSE(fs::exists(d.folder / name)) << name;
  EXPECT_TRUE(fs::exists(d.folder / "WDX_00CHK.PDT"));
  ASSERT_EQ(d.ui.questions.size(), 1u);
  EXPECT_EQ(d.ui.questions[0].text, "データは更新されていますが、計算が実行されていません。\r\r帳票印刷しますか？");
  EXPECT_EQ(d.ui.questions[0].title, "確認");
  EXPECT_EQ(d.ui.questions[0].defaultButton, MessageAnswer::No);
  EXPECT_FALSE(fs::exists(d.folder / "run.log"));
  EXPECT_EQ(d.window.disabledCount, 0);
}

// The chapter files the viewer would show, named here one by one: each one
// left from an earlier report is gone once the print run has begun, also
// the tenth section-force chapter, which no run of this system writes.
TEST(PrintRun, DeletesEveryChapterFileTheViewerWouldShow) {
  Desk d;
  PrintPrograms(d.folder.path(), "exit 0");
  std::vector<std::string> chapters = {"WDX_02FBP.PDT", "WDX_03FBD.PDT", "WDX_04KYK.PDT", "WDX_041GK.PDT",
                                       "WDX_042GK.PDT", "WDX_043GK.PDT", "WDX_05JBK.PDT", "WDX_05SGN.PDT",
                                       "WDX_06TKM.PDT", "WDX_06TKS.PDT", "WDX_07HRD.PDT", "WDX_081GK.PDT",
                                       "WDX_082GK.PDT", "WDX_083GK.PDT", "WDX_080HK.PDT", "WDX_90RLT.PDT",
                                       "WDX_91RLT.PDT"};
  for (int c = 0; c <= 9; ++c) chapters.push_back("WDX_06JB" + std::to_string(c) + ".PDT");
  ASSERT_EQ(chapters.size(), 27u);
  for (const auto& name : chapters) WriteBytes(d.folder / name, "x\r\n");
  d.ui.answers = {MessageAnswer::No};
  EXPECT_FALSE(d.runs->PrintRun());
  for (const auto& name : chapters) EXPECT_FALSE(fs::exists(d.folder / name)) << name;
}

// An edit still open when the print starts is committed before the print
// asks whether the results are current: a value that differs from the run's
// input asks the question.
TEST(PrintRun, TheOpenEditIsCommittedBeforeTheResultsAreJudgedCurrent) {
  Desk d;
  PrintPrograms(d.folder.path(), "exit 0");
  d.state.CalcNeeded = 0;
  // Without the commit nothing would be asked: the results are current.
  d.window.onCommit = [&d] { d.state.CalcNeeded = -1; };  // the typed value differs
  d.ui.answers = {MessageAnswer::No};
  EXPECT_FALSE(d.runs->PrintRun());
  EXPECT_EQ(d.window.commits, 1);
  ASSERT_EQ(d.ui.questions.size(), 1u);
  EXPECT_EQ(d.ui.questions[0].text, "データは更新されていますが、計算が実行されていません。\r\r帳票印刷しますか？");
}

// An earlier print's slab conditions and a section-force chapter of the
// saved results are gone when the report program starts; the input check
// list is kept.
TEST(PrintRun, EveryChapterOfAnEarlierPrintIsGoneWhenTheReportStarts) {
  Desk d;
  d.state.CalcNeeded = 0;
  WriteStandIn(d.folder.path(), "mirolet", {},
               {"for f in WDX_01FBK.PDT WDX_06JB11.PDT WDX_00CHK.PDT; do [ -e $f ] && echo \"$f\" >> seen.log; done",
                "exit 0"});
  WriteStandIn(d.folder.path(), kViewerProgram, {}, {"", "exit 0"});
  for (const char* name : {"WDX_01FBK.PDT", "WDX_06JB11.PDT", "WDX_00CHK.PDT"}) WriteBytes(d.folder / name, "x\r\n");
  d.ui.answers = {MessageAnswer::Yes};
  EXPECT_TRUE(d.runs->PrintRun());
  std::ifstream seen(d.folder / "seen.log");
  std::string line;
  std::vector<std::string> present;
  while (std::getline(seen, line)) present.push_back(line);
  EXPECT_EQ(present, std::vector<std::string>{"WDX_00CHK.PDT"});
}

TEST(PrintRun, StaleMovingLoadResultsAskAgainThenTheReportOpensInTheViewer) {
  Desk d;
  d.state.CalcNeeded = 0;
  PrintPrograms(d.folder.path(), "exit 0");
  d.ui.answers = {MessageAnswer::Yes};
  EXPECT_TRUE(d.runs->PrintRun());
  ASSERT_EQ(d.ui.questions.size(), 1u);
  EXPECT_EQ(d.ui.questions[0].text,
            "選択された梁は断面力、設計部材力等の計算が実行されていません。\r\r帳票印刷しますか？");
  EXPECT_EQ(d.Log(), (std::vector<std::string>{"mirolet 0", "dravik-viewer 0", "viewer /NotEdit /PDTOPEN"}));
  EXPECT_EQ(d.window.disabledCount, 1);
  d.ExpectAtRest();
}

// A moving-load flag file that is there but damaged stops the print with
// its file, line and field named, before the report starts: read as "no
// moving-load results" it would leave them out of the report without a word.
TEST(PrintRun, ADamagedMovingLoadFlagStopsThePrintNamingItsLine) {
  Desk d;
  d.state.CalcNeeded = 0;
  PrintPrograms(d.folder.path(), "exit 0");
  {
    std::ofstream out(d.folder / "CEK_FLG", std::ios::binary);
    out << "          0\r\nabc\r\n          7          0\r\n          0\r\n";
  }
  EXPECT_FALSE(d.runs->PrintRun());
  ASSERT_EQ(d.ui.messages.size(), 1u);
  EXPECT_NE(d.ui.messages[0].text.find("line 3 field 1: the direction flag 7 is outside 0 to 1"), std::string::npos)
      << d.ui.messages[0].text;
  EXPECT_TRUE(d.Log().empty());
  d.ExpectAtRest();
}

TEST(PrintRun, AFailedReportStartsNoViewer) {
  Desk d;
  d.state.CalcNeeded = 0;
  PrintPrograms(d.folder.path(), "exit 1");
  d.ui.answers = {MessageAnswer::Yes};
  EXPECT_FALSE(d.runs->PrintRun());
  EXPECT_EQ(d.Log(), (std::vector<std::string>{"mirolet 0"}));
  d.ExpectAtRest();
}

// The calculation pass's sandrix reports its failure on standard error.
const std::string kRunAgain =
    "\rもう一度実行して下さい。繰り返し異常終了するときは、データファイルを添えて Dravik の提供元に連絡して下さい。";

struct ReportedFailureCase {
  const char* what;
  std::string end;
  std::string expectedText;
  std::string expectedTitle;
};

class ReportedFailureTest : public ::testing::TestWithParam<ReportedFailureCase> {};

TEST_P(ReportedFailureTest, OneBoxAndTheChainEnds) {
  const ReportedFailureCase& c = GetParam();
  Desk d;
  d.Programs({}, {}, {}, {"printf 'QDM_WIN.CALファイルが見つかりません\\n' >&2", c.end});
  EXPECT_FALSE(d.runs->CalculationRequest());
  EXPECT_EQ(d.Log(), Then(kInfluencePass, {"sandrix 0"}));
  ASSERT_EQ(d.ui.messages.size(), 1u);
  EXPECT_EQ(d.ui.messages[0].text, c.expectedText);
  EXPECT_EQ(d.ui.messages[0].title, c.expectedTitle);
  EXPECT_EQ(d.ui.messages[0].icon, MessageIcon::Critical);
  d.ExpectAtRest();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportedFailureTest,
    ::testing::Values(
        ReportedFailureCase{"exit 1", "exit 1", "QDM_WIN.CALファイルが見つかりません", "error"},
        ReportedFailureCase{"exit 3", "exit 3",
                            "解析データの作成（床版の設計）のプログラム sandrix が異常終了したため（終了コード 3）、"
                            "計算を中止しました。" + kRunAgain + "\r\r詳細（sandrix）：\rQDM_WIN.CALファイルが見つかりません",
                            "計算エラー"},
        ReportedFailureCase{"crash", kCrash,
                            "解析データの作成（床版の設計）のプログラム sandrix が異常終了したため（シグナル 11）、"
                            "計算を中止しました。" + kRunAgain + "\r\r詳細（sandrix）：\rQDM_WIN.CALファイルが見つかりません",
                            "計算エラー"}),
    [](const ::testing::TestParamInfo<ReportedFailureCase>& info) {
      std::string name = info.param.what;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

// The slab program that finds the disk full while it writes its results
// reports it in the words of the file layer: the box is headed by the full
// disk and says what to do, the program's words below, the input not
// blamed.
TEST(CalculationRequest, AProgramThatFindsTheDiskFullIsToldByThatCause) {
  Desk d;
  const std::string report = (d.folder / "DATA" / "abc.sgp").string() + " に書き込めません（ディスクの空き容量が足りません）";
  d.Programs({}, {}, {}, {"printf '%s\\n' '" + report + "' >&2", "exit 1"});
  EXPECT_FALSE(d.runs->CalculationRequest());
  ASSERT_EQ(d.ui.messages.size(), 1u);
  EXPECT_EQ(d.ui.messages[0].text, "ディスクの空き容量が足りないため、計算を中止しました。\r"
                                   "ディスクの空きを増やしてから、もう一度実行して下さい。\r\r詳細（sandrix）：\r" +
                                       report);
  EXPECT_EQ(d.ui.messages[0].title, "計算エラー");
  EXPECT_EQ(d.ui.messages[0].icon, MessageIcon::Critical);
  d.ExpectAtRest();
}

// A starter that runs the stand-ins and, at the first event pump of each
// program, tries every command again.
// Without windows to keep alive (the run without a window) each program is
// waited for in one sleep until it ends: no pump is handed to the wait, and
// the request runs and reads its results as with windows.
TEST(CalculationRequest, AWindowWithoutEventsWaitsForEachProgramWithoutPolling) {
  for (const bool hasEvents : {true, false}) {
    Desk d;
    d.window.hasEvents = hasEvents;
    std::vector<bool> pumped;
    RunServices services;
    services.clock = [] { return CalendarTime{2024, 4, 3, 9, 5, 7}; };
    services.startProgram = [&](const fs::path& program, const std::vector<std::string>& arguments,
                                const fs::path& folder, const std::function<void()>& pump,
                                std::chrono::milliseconds pause, const std::function<bool()>& stop) {
      pumped.push_back(static_cast<bool>(pump));
      return platform::RunProgramAndWait(program, arguments, folder, pump, pause, stop);
    };
    CalculationRuns runs(d.state, d.ui, d.window, services);
    EXPECT_TRUE(runs.CalculationRequest()) << hasEvents;
    EXPECT_EQ(d.Log(), Then(kInfluencePass, {"sandrix 0", "torvane 0"})) << hasEvents;
    EXPECT_EQ(pumped, std::vector<bool>(5, hasEvents));
    EXPECT_EQ(d.window.eventsPumped > 0, hasEvents);
    EXPECT_TRUE(d.window.resultsOpen) << hasEvents;
  }
}

TEST(CalculationRuns, ASecondCommandDuringARunIsRefused) {
  Desk d;
  std::vector<std::string> refused;
  bool tried = false;
  RunServices services;
  services.clock = [] { return CalendarTime{2024, 4, 3, 9, 5, 7}; };
  CalculationRuns* self = nullptr;
  services.startProgram = [&](const fs::path& program, const std::vector<std::string>& arguments,
                              const fs::path& folder, const std::function<void()>& pump,
                              std::chrono::milliseconds pause, const std::function<bool()>& stop) {
    auto again = [&] {
      pump();
      if (tried) return;
      tried = true;
      EXPECT_TRUE(self->Running());
      if (!self->CalculationRequest()) refused.push_back("calculation");
      if (self->RunInfluenceCalc(true) == InfluenceOutcome::Stopped) refused.push_back("influence");
      if (self->InfluenceLineButton() == InfluenceOutcome::Stopped) refused.push_back("button");
      if (!self->ShowResults()) refused.push_back("results");
      if (!self->PrintRun()) refused.push_back("print");
    };
    return platform::RunProgramAndWait(program, arguments, folder, again, pause, stop);
  };
  CalculationRuns runs(d.state, d.ui, d.window, services);
  self = &runs;
  EXPECT_FALSE(runs.Running());
  EXPECT_TRUE(runs.CalculationRequest());
  EXPECT_FALSE(runs.Running());
  EXPECT_EQ(refused, (std::vector<std::string>{"calculation", "influence", "button", "results", "print"}));
  EXPECT_EQ(d.Log(), Then(kInfluencePass, {"sandrix 0", "torvane 0"}));
  EXPECT_TRUE(d.ui.messages.empty());
  EXPECT_EQ(d.window.commits, 1);
}

TEST(PrintRun, TheViewerStartsFromTheProgramFolderWithItsTwoArguments) {
  struct Start {
    fs::path program;
    std::vector<std::string> arguments;
    fs::path folder;
    std::chrono::milliseconds pause;
  };
  std::vector<Start> starts;
  auto starter = [&](const fs::path& program, const std::vector<std::string>& arguments, const fs::path& folder,
                     const std::function<void()>&, std::chrono::milliseconds pause,
                     const std::function<bool()>&) -> Result<platform::ProcessOutcome> {
    starts.push_back({program, arguments, folder, pause});
    platform::ProcessOutcome ended;
    ended.exited = true;
    ended.exitCode = 0;
    return ended;
  };
  auto launch = ProgramFolderViewer(starter);
  ASSERT_TRUE(launch("/opt/dravik", [] {}));
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].program, fs::path("/opt/dravik/dravik-viewer"));
  EXPECT_EQ(starts[0].arguments, (std::vector<std::string>{"/NotEdit", "/PDTOPEN"}));
  EXPECT_EQ(starts[0].folder, fs::path("/opt/dravik"));
  EXPECT_EQ(starts[0].pause, std::chrono::milliseconds(10));
}

TEST(PrintRun, NoViewerInTheFolderIsToldByName) {
  Desk d;
  d.state.CalcNeeded = 0;
  WriteStandIn(d.folder.path(), "mirolet", {}, {"", "exit 0"});
  d.ui.answers = {MessageAnswer::Yes};
  EXPECT_FALSE(d.runs->PrintRun());
  EXPECT_EQ(d.Log(), (std::vector<std::string>{"mirolet 0"}));
  ASSERT_EQ(d.ui.messages.size(), 1u);
  EXPECT_EQ(d.ui.messages[0].text,
            "帳票の表示に必要なファイル dravik-viewer がプログラムフォルダーにないため、帳票印刷を中止しました。\r"
            "プログラムフォルダーが不完全です。Dravik をインストールし直して下さい。");
  EXPECT_EQ(d.ui.messages[0].title, "計算エラー");
  d.ExpectAtRest();
  EXPECT_EQ(d.window.focused, 0);
}

TEST(PrintRun, AViewerThatEndsWithItsOwnCodeLeavesTheMainWindowFocused) {
  Desk d;
  d.state.CalcNeeded = 0;
  PrintPrograms(d.folder.path(), "exit 0");
  WriteStandIn(d.folder.path(), kViewerProgram, {}, {"echo 'nothing to show' >&2", "exit 1"});
  d.ui.answers = {MessageAnswer::Yes};
  EXPECT_TRUE(d.runs->PrintRun());
  EXPECT_TRUE(d.ui.messages.empty());
  EXPECT_EQ(d.window.focused, 1);
  d.ExpectAtRest();
}

}  // namespace
}  // namespace dravik::kelvane
