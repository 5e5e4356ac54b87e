// The file commands over real files in a temporary folder, with the windows
// faked: what each command asks, what it writes, and above all what a
// cancelled, refused or failed command leaves as it was.

#include "kelvane/data/file_commands.h"

#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "fake_user_interface.h"
#include "kelvane/data/calculation_input_checks.h"
#include "kelvane/data/input_file.h"
#include "kelvane/data/input_validation.h"
#include "platform/cp932.h"
#include "sample_input.h"

namespace dravik::kelvane {
namespace {

namespace fs = std::filesystem;
using testing::FakeUserInterface;
using testing::ReadBytes;
using testing::SampleInput;
using testing::TempFolder;

constexpr const char* kOverwriteB = "既存の［B］に上書きしますか？";

InputData ValidInput(const std::string& title) {
  InputData data = SampleInput();
  data.conditions.JobTitle = title;
  data.MovingLoadCount = 1;
  data.MovingLoads.resize(2);
  MovingLoad& m = data.MovingLoads[1];
  m.Name = "トラック";
  m.SlabUse = m.BeamUse = 1;
  m.ListSelected = {1, 1};
  m.RatedLoad = 100;
  m.TotalWidth = 2.5;
  m.TotalLength = 7.0;
  m.PatchCount = 2;
  m.PatchWidthX = {0, 0.2, 0.2};
  m.PatchWidthY = {0, 0.5, 0.5};
  m.PatchLoad = {0, 60, 60};
  // A slab of 2.4 kN/m³·10 under covers of 70 mm and bars at 150 mm, beams
  // under covers of 100 mm, qu = N / 40 for clay.
  data.conditions.ClayQuDivisor = 40;
  SuperstructureData& sup = data.superstructure;
  sup.SlabUnitWeight = 24.0;
  sup.SlabCover = {{{70, 70}, {70, 70}}};
  for (auto& zone : sup.SlabBarPitch)
    for (auto& side : zone) side = {150, 150};
  for (BeamSpec& beam : sup.Beams) {
    beam.VerticalCover = {100, 100};
    beam.HorizontalCover = {100, 100};
  }
  // Steel pipe piles of 800 × 12 mm, 30 m long, in every place of the grid,
  // each in one sand layer of N = 10 (Kh = 1500·N).
  for (std::size_t i = 1; i < data.PileGrid.size(); ++i)
    for (std::size_t k = 1; k < data.PileGrid[i].Piles.size(); ++k) {
      PileDimensionGroup& d = data.PileGrid[i].Piles[k].dimensions;
      d.PileLength = 30;
      d.Diameter = 800;
      d.WallThickness = {12, 12};
      PileSoilGroup& s = data.PileGrid[i].Piles[k].soil;
      s.SoilLayerCount = 1;
      s.LayerTopElevation[1] = -12.0;
      s.KhMethod[1] = 2;
      s.NValue[1] = 10.0;
    }
  return data;
}

// A program folder with its template, a jobs folder, a settings store and
// the windows faked; the input is a project that passes every check.
struct Desk {
  TempFolder folder;
  FakeUserInterface ui;
  ProgramState state;
  platform::SettingsStore store{folder / "settings"};
  RecentFileList recent{store, ui};
  FileCommands commands{state, ui, recent};
  std::string jobs;

  Desk() {
    state.ProgramVersion = 31200;
    state.ProgramFolder = folder / "program";
    fs::create_directories(state.ProgramFolder);
    jobs = (folder / "jobs").string() + "/";
    fs::create_directories(jobs);
    state.data = ValidInput("新規");
    EXPECT_TRUE(WriteInputFile(state, ui, state.ProgramFolder / "NEWFILE.QDM", InputFileMode::Calculation));
    EXPECT_TRUE(commands.NewInputData());
    state.data = ValidInput("桟橋上部工の設計");
    ui.boxes = InputBoxTextsOf(state.data);
    ui.messages.clear();
  }

  // A project file in the jobs folder holding `title`.
  std::string ProjectFile(const std::string& name, const std::string& title) {
    ProgramState other = state;
    other.data = ValidInput(title);
    FakeUserInterface quiet;
    EXPECT_TRUE(WriteInputFile(other, quiet, jobs + name, InputFileMode::Project));
    return jobs + name;
  }

  std::string RecentKey(int n) const {
    return store.Get("QDM_SI", "Recent Files", "RecentFile" + std::to_string(n));
  }
};

// The title a project file holds on its line 2.
std::string TitleIn(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string line;
  std::getline(in, line);
  std::getline(in, line);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return *platform::Cp932ToUtf8(line);
}

// What a command that did nothing must leave.
struct Unchanged {
  explicit Unchanged(const Desk& d)
      : data(d.state.data), folder(d.state.DataFolder), file(d.state.ProjectFileName),
        name(d.state.ProjectName), caption(d.ui.caption), changed(d.state.DataChanged),
        recent1(d.RecentKey(1)), named(d.commands.ProjectHasName()) {}
  void Expect(const Desk& d) const {
    EXPECT_EQ(d.state.data, data);
    EXPECT_EQ(d.state.DataFolder, folder);
    EXPECT_EQ(d.state.ProjectFileName, file);
    EXPECT_EQ(d.state.ProjectName, name);
    EXPECT_EQ(d.ui.caption, caption);
    EXPECT_EQ(d.state.DataChanged, changed);
    EXPECT_EQ(d.RecentKey(1), recent1);
    EXPECT_EQ(d.commands.ProjectHasName(), named);
  }
  InputData data;
  fs::path folder;
  std::string file, name, caption;
  std::int16_t changed;
  std::string recent1;
  bool named;
};

TEST(SplitPath, SplitsAtTheLastSlash) {
  struct Case {
    const char* path;
    const char* folder;
    const char* name;
  };
  const Case cases[] = {
      {"/home/eng/jobs/A.qdm", "/home/eng/jobs/", "A.qdm"},
      {"A.qdm", "", "A.qdm"},
      {"", "", ""},
      {"/A.qdm", "/", "A.qdm"},
      {"/home/eng/jobs/", "/home/eng/jobs/", ""},
      {"/home/eng/桟橋/設計.qdm", "/home/eng/桟橋/", "設計.qdm"},
      {"C:\\Work\\A.qdm", "", "C:\\Work\\A.qdm"},
  };
  for (const Case& c : cases) {
    SplitName s = SplitPath(c.path);
    EXPECT_EQ(s.folder, c.folder) << c.path;
    EXPECT_EQ(s.name, c.name) << c.path;
  }
}

TEST(NewInputData, ReadsTheTemplateAndMakesTheProjectUntitled) {
  Desk d;
  d.state.DataChanged = -1;
  ASSERT_TRUE(d.commands.NewInputData());
  EXPECT_EQ(d.state.data.conditions.JobTitle, "新規");
  EXPECT_EQ(d.ui.caption, "Dravik - 無題");
  EXPECT_EQ(d.state.DataFolder, d.state.ProgramFolder);
  EXPECT_EQ(d.state.ProjectFileName, "UNTITLED.CDT");
  EXPECT_EQ(d.state.ProjectName, "UNTITLED");
  EXPECT_EQ(d.state.DataChanged, 0);
  EXPECT_FALSE(d.commands.ProjectHasName());
  EXPECT_TRUE(d.ui.questions.empty());
}

// The input stays as it was, but the project is untitled all the same.
TEST(NewInputData, AMissingTemplateIsReportedOnce) {
  Desk d;
  std::string a = d.ProjectFile("A.qdm", "Ａ桟橋");
  ASSERT_EQ(d.commands.OpenInputFile(true, a), OpenOutcome::Opened);
  fs::remove(d.state.ProgramFolder / "NEWFILE.QDM");
  d.ui.messages.clear();
  EXPECT_FALSE(d.commands.NewInputData());
  ASSERT_EQ(d.ui.messages.size(), 1u);
  EXPECT_EQ(d.ui.messages[0].text, (d.state.ProgramFolder / "NEWFILE.QDM").string() + "ファイルを開けません");
  EXPECT_EQ(d.state.data.conditions.JobTitle, "Ａ桟橋");
  EXPECT_EQ(d.ui.caption, "Dravik - 無題");
  EXPECT_EQ(d.state.ProjectFileName, "UNTITLED.CDT");
  EXPECT_FALSE(d.commands.ProjectHasName());
}

TEST(OpenInputFile, AFileChosenInTheDialogBecomesTheProject) {
  Desk d;
  std::string a = d.ProjectFile("A.qdm", "Ａ桟橋");
  d.ui.dialogResults.push_back(a);
  EXPECT_EQ(d.commands.OpenInputFile(false, ""), OpenOutcome::Opened);

  ASSERT_EQ(d.ui.dialogs.size(), 1u);
  const FileDialogRequest& r = d.ui.dialogs[0].request;
  EXPECT_FALSE(d.ui.dialogs[0].save);
  EXPECT_EQ(r.fileName, "");
  EXPECT_EQ(r.filterCaption, "Dravik(*.qdm)");
  EXPECT_EQ(r.patterns, (std::vector<std::string>{"*.qdm", "*.QDM"}));
  EXPECT_EQ(r.initialFolder, d.state.ProgramFolder.string());

  EXPECT_EQ(d.state.data.conditions.JobTitle, "Ａ桟橋");
  EXPECT_EQ(d.state.DataFolder, fs::path(d.jobs));
  EXPECT_EQ(d.state.ProjectFileName, "A.qdm");
  EXPECT_EQ(d.state.ProjectName, "A");
  EXPECT_EQ(d.ui.caption, "Dravik - A");
  EXPECT_EQ(d.state.DataChanged, 0);
  EXPECT_TRUE(d.commands.ProjectHasName());
  EXPECT_EQ(d.ui.pageSelectionsReset, 1);
  EXPECT_EQ(d.RecentKey(1), a);
  EXPECT_EQ(d.ui.recentMenu, std::vector<std::string>{a});
  EXPECT_EQ(d.ui.unscripted, 0);
}

TEST(OpenInputFile, ARecentEntryOpensWithoutTheDialogAndMovesUp) {
  Desk d;
  std::vector<std::string> files;
  for (const char* n : {"A.qdm", "B.qdm", "C.qdm", "D.qdm", "E.qdm"}) {
    files.push_back(d.ProjectFile(n, n));
    ASSERT_EQ(d.commands.OpenInputFile(true, files.back()), OpenOutcome::Opened);
  }
  EXPECT_EQ(d.ui.recentMenu, (std::vector<std::string>{files[4], files[3], files[2], files[1]}));
  EXPECT_EQ(d.RecentKey(5), "");

  ASSERT_EQ(d.commands.OpenInputFile(true, d.ui.recentMenu[1]), OpenOutcome::Opened);
  EXPECT_EQ(d.state.data.conditions.JobTitle, "D.qdm");
  EXPECT_EQ(d.ui.recentMenu, (std::vector<std::string>{files[3], files[4], files[2], files[1]}));
  EXPECT_TRUE(d.ui.dialogs.empty());
}

// A file that cannot be read leaves the project as it was: a later Save must
// not write the old input under the refused file's name.
TEST(OpenInputFile, AFileThatCannotBeReadChangesNothing) {
  Desk d;
  std::string a = d.ProjectFile("A.qdm", "Ａ桟橋");
  ASSERT_EQ(d.commands.OpenInputFile(true, a), OpenOutcome::Opened);
  d.ui.messages.clear();

  std::string newer = d.jobs + "NEWER.qdm";
  {
    std::ofstream out(newer, std::ios::binary);
    out << " 31999\r\n";
  }
  for (const std::string& bad : {d.jobs + "MISSING.qdm", newer}) {
    Unchanged before(d);
    int resets = d.ui.pageSelectionsReset;
    d.ui.messages.clear();
    EXPECT_EQ(d.commands.OpenInputFile(true, bad), OpenOutcome::Failed) << bad;
    EXPECT_EQ(d.ui.messages.size(), 1u) << bad;
    before.Expect(d);
    EXPECT_EQ(d.RecentKey(2), "");
    EXPECT_EQ(d.ui.pageSelectionsReset, resets);
  }

  ASSERT_TRUE(d.commands.SaveInputFile());
  EXPECT_TRUE(fs::exists(d.jobs + "A.qdm"));
  EXPECT_FALSE(fs::exists(d.jobs + "MISSING.qdm"));
  EXPECT_EQ(ReadBytes(newer), " 31999\r\n");
}

TEST(OpenInputFile, ACancelledDialogChangesNothing) {
  Desk d;
  Unchanged before(d);
  d.ui.dialogResults.push_back(std::nullopt);
  EXPECT_EQ(d.commands.OpenInputFile(false, ""), OpenOutcome::Cancelled);
  before.Expect(d);
  EXPECT_EQ(d.ui.unscripted, 0);
}

TEST(OpenInputFile, UnsavedInputIsOfferedForSavingFirst) {
  Desk d;
  std::string a = d.ProjectFile("A.qdm", "Ａ桟橋");
  d.state.DataChanged = -1;
  Unchanged before(d);
  d.ui.answers.push_back(MessageAnswer::Cancel);
  EXPECT_EQ(d.commands.OpenInputFile(true, a), OpenOutcome::Cancelled);
  before.Expect(d);
  ASSERT_EQ(d.ui.questions.size(), 1u);
  EXPECT_EQ(d.ui.questions[0].text, "データは更新されています。保存しますか？");
  EXPECT_EQ(d.ui.questions[0].title, "保存確認");
  EXPECT_EQ(d.ui.questions[0].icon, MessageIcon::Exclamation);
  EXPECT_EQ(d.ui.questions[0].buttons, MessageButtons::YesNoCancel);
  EXPECT_EQ(d.ui.questions[0].defaultButton, MessageAnswer::Yes);

  d.ui.answers.push_back(MessageAnswer::No);
  EXPECT_EQ(d.commands.OpenInputFile(true, a), OpenOutcome::Opened);
  EXPECT_EQ(d.state.data.conditions.JobTitle, "Ａ桟橋");
}

TEST(SaveInputFile, ANamedProjectIsWrittenUnderItsNameWithoutAsking) {
  Desk d;
  std::string a = d.ProjectFile("A.qdm", "Ａ桟橋");
  ASSERT_EQ(d.commands.OpenInputFile(true, a), OpenOutcome::Opened);
  d.state.data.conditions.JobTitle = "書き換えた";
  d.state.DataChanged = -1;
  d.ui.boxes = InputBoxTextsOf(d.state.data);
  ASSERT_TRUE(d.commands.SaveInputFile());
  EXPECT_EQ(TitleIn(a), "書き換えた");
  EXPECT_EQ(d.state.DataChanged, 0);
  EXPECT_TRUE(d.ui.dialogs.empty());
  EXPECT_TRUE(d.ui.questions.empty());
  EXPECT_EQ(d.ui.caption, "Dravik - A");
}

// Names are compared as written: a project read from "X.QDM" is saved back
// into it, not into a second file "X.qdm" beside it.
TEST(SaveInputFile, AnUpperCaseExtensionIsKept) {
  Desk d;
  std::string x = d.ProjectFile("X.QDM", "旧");
  ASSERT_EQ(d.commands.OpenInputFile(true, x), OpenOutcome::Opened);
  d.state.data.conditions.JobTitle = "新";
  ASSERT_TRUE(d.commands.SaveInputFile());
  EXPECT_EQ(TitleIn(x), "新");
  EXPECT_FALSE(fs::exists(d.jobs + "X.qdm"));
}

TEST(SaveInputFile, AnUntitledProjectProposesUntitledAndReplacesWithoutAsking) {
  Desk d;
  std::string b = d.ProjectFile("B.qdm", "古い");
  d.ui.dialogResults.push_back(b);
  ASSERT_TRUE(d.commands.SaveInputFile());
  ASSERT_EQ(d.ui.dialogs.size(), 1u);
  EXPECT_TRUE(d.ui.dialogs[0].save);
  EXPECT_EQ(d.ui.dialogs[0].request.fileName, "Untitled.qdm");
  EXPECT_EQ(d.ui.dialogs[0].request.defaultSuffix, "qdm");
  EXPECT_EQ(d.ui.dialogs[0].request.initialFolder, d.state.ProgramFolder.string());
  EXPECT_TRUE(d.ui.questions.empty());
  EXPECT_EQ(TitleIn(b), "桟橋上部工の設計");
  EXPECT_EQ(d.ui.caption, "Dravik - B");
  EXPECT_EQ(d.state.DataFolder, fs::path(d.jobs));
  EXPECT_EQ(d.state.ProjectFileName, "B.qdm");
  EXPECT_TRUE(d.commands.ProjectHasName());
  // Save does not enter the recent-file list.
  EXPECT_EQ(d.RecentKey(1), "");
}

TEST(SaveInputFile, RefusedInputIsNotWritten) {
  Desk d;
  d.ui.boxes.PlanLength = "";
  d.state.DataChanged = -1;
  Unchanged before(d);
  EXPECT_FALSE(d.commands.SaveInputFile());
  EXPECT_FALSE(d.commands.SaveInputFileAs());
  before.Expect(d);
  EXPECT_TRUE(d.ui.dialogs.empty());
  ASSERT_EQ(d.ui.messages.size(), 2u);
  EXPECT_EQ(d.ui.messages[0].text, "横桟橋の上部工の寸法が入力されていません");
}

// The project name is the data name of the batch programs' control files,
// where a line beginning with "$" is a comment: such a name is not saved.
TEST(SaveInputFileAs, ANameBeginningWithDollarIsRefusedNamingIt) {
  Desk d;
  d.state.DataChanged = -1;
  const std::string path = (fs::path(d.jobs) / "$pier.qdm").string();
  d.ui.dialogResults.push_back(path);
  Unchanged before(d);
  EXPECT_FALSE(d.commands.SaveInputFileAs());
  before.Expect(d);
  EXPECT_FALSE(fs::exists(path));
  ASSERT_EQ(d.ui.messages.size(), 1u);
  EXPECT_EQ(d.ui.messages[0].text,
            "ファイル名「$pier」は「$」で始まるため、計算と帳票印刷に使えません。\r"
            "「$」で始まらないファイル名で保存して下さい");
  EXPECT_EQ(d.RecentKey(1), "");
}

// Tests may run as root, for whom permission bits stop no write: the folder
// here lies under a regular file, which nobody can write into.
TEST(SaveInputFile, AFailedWriteIsReportedOnceAndTheInputStaysUnsaved) {
  Desk d;
  std::string a = d.ProjectFile("A.qdm", "Ａ桟橋");
  ASSERT_EQ(d.commands.OpenInputFile(true, a), OpenOutcome::Opened);
  d.state.DataFolder = fs::path(a) / "";  // "…/A.qdm/": a regular file as folder
  d.state.DataChanged = -1;
  d.ui.messages.clear();
  Unchanged before(d);
  EXPECT_FALSE(d.commands.SaveInputFile());
  EXPECT_EQ(d.ui.messages.size(), 1u);
  before.Expect(d);

  // The save question: Yes, and a failed write, is Cancel for the caller.
  d.ui.messages.clear();
  d.ui.answers.push_back(MessageAnswer::Yes);
  EXPECT_EQ(d.commands.ConfirmSaveChanges(), SaveAnswer::Cancel);
  EXPECT_EQ(d.ui.messages.size(), 1u);
  before.Expect(d);
}

// The last guard of a value the window should have refused: the save names
// the line, and the page and field where the engineer changes it. The line
// is found in a file written before the value was spoiled.
TEST(SaveInputFile, AValueWiderThanItsFieldIsRefusedNamingTheLinePageAndField) {
  struct Case {
    const char* label;
    std::function<void(InputData&)> spoil;
    std::string place;
  };
  const Case cases[] = {
      {"$平面形状　延長", [](InputData& d) { d.pier.PlanLength = 99999999999.0; }, "（基本条件：平面形状　延長）"},
      {"$海水の単位体積重量", [](InputData& d) { d.externalLoads.SeaWaterUnitWeight = 1e12; },
       "（他外力：海水の単位体積重量）"},
      {"$杭全長,鋼管杭の非線形モデル", [](InputData& d) { d.PileGrid[1].Piles[1].dimensions.PileLength = -1e10; },
       "（杭寸法：杭全長,鋼管杭の非線形モデル）"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Desk d;
    const std::string good = d.jobs + "good.qdm";
    ASSERT_TRUE(WriteInputFile(d.state, d.ui, good, InputFileMode::Project));
    std::ifstream in(good, std::ios::binary);
    std::string line;
    int number = 0, labelled = 0;
    while (std::getline(in, line)) {
      ++number;
      if (!labelled && platform::Cp932ToUtf8(line).value_or("").find(c.label) != std::string::npos) labelled = number;
    }
    ASSERT_GT(labelled, 0);
    c.spoil(d.state.data);
    const Status saved = WriteInputFile(d.state, d.ui, d.jobs + "spoiled.qdm", InputFileMode::Project);
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.error().find(std::to_string(labelled) + " 行目"), std::string::npos) << saved.error();
    EXPECT_NE(saved.error().find("文字の欄に収まりません" + c.place), std::string::npos) << saved.error();
    EXPECT_FALSE(fs::exists(d.jobs + "spoiled.qdm"));
  }
}

TEST(SaveInputFileAs, AnExistingFileIsReplacedOnlyAfterYes) {
  Desk d;
  std::string b = d.ProjectFile("B.qdm", "古い");
  std::string c = d.jobs + "C.qdm";
  // B exists: No proposes B again, the engineer then picks B once more and
  // says Yes.
  d.ui.dialogResults = {b, b};
  d.ui.answers = {MessageAnswer::No, MessageAnswer::Yes};
  ASSERT_TRUE(d.commands.SaveInputFileAs());
  ASSERT_EQ(d.ui.dialogs.size(), 2u);
  EXPECT_EQ(d.ui.dialogs[0].request.fileName, "Untitled.qdm");
  EXPECT_EQ(d.ui.dialogs[1].request.fileName, "B");
  ASSERT_EQ(d.ui.questions.size(), 2u);
  for (const auto& q : d.ui.questions) {
    EXPECT_EQ(q.text, kOverwriteB);
    EXPECT_EQ(q.title, "CHECK");
    EXPECT_EQ(q.icon, MessageIcon::Exclamation);
    EXPECT_EQ(q.buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(q.defaultButton, MessageAnswer::Yes);
  }
  EXPECT_EQ(TitleIn(b), "桟橋上部工の設計");
  EXPECT_EQ(d.ui.caption, "Dravik - B");
  EXPECT_EQ(d.RecentKey(1), b);
  EXPECT_EQ(d.state.DataFolder, fs::path(d.jobs));

  // A named project proposes its name; a new file is written without a
  // question and goes to the top of the recent files.
  d.ui.dialogResults = {c};
  ASSERT_TRUE(d.commands.SaveInputFileAs());
  EXPECT_EQ(d.ui.dialogs.back().request.fileName, "B");
  EXPECT_EQ(d.ui.questions.size(), 2u);
  EXPECT_EQ(d.RecentKey(1), c);
  EXPECT_EQ(d.RecentKey(2), b);
  EXPECT_EQ(d.ui.caption, "Dravik - C");
}

// "Less its last four characters" counts characters: a Japanese name keeps
// all of its own.
TEST(SaveInputFileAs, TheQuestionNamesTheFileWithoutItsExtension) {
  Desk d;
  std::string a = d.ProjectFile("設計.qdm", "古い");
  ASSERT_EQ(d.commands.OpenInputFile(true, a), OpenOutcome::Opened);
  EXPECT_EQ(d.ui.caption, "Dravik - 設計");
  d.ui.dialogResults = {a, a};
  d.ui.answers = {MessageAnswer::No, MessageAnswer::Yes};
  ASSERT_TRUE(d.commands.SaveInputFileAs());
  ASSERT_EQ(d.ui.dialogs.size(), 2u);
  EXPECT_EQ(d.ui.dialogs[0].request.fileName, "設計");
  EXPECT_EQ(d.ui.dialogs[0].request.initialFolder, d.jobs);
  EXPECT_EQ(d.ui.dialogs[1].request.fileName, "設計");
  ASSERT_EQ(d.ui.questions.size(), 2u);
  EXPECT_EQ(d.ui.questions[0].text, "既存の［設計］に上書きしますか？");
}

TEST(SaveInputFileAs, CancelAtTheQuestionOrInTheDialogWritesNothing) {
  Desk d;
  std::string b = d.ProjectFile("B.qdm", "古い");
  d.state.DataChanged = -1;
  Unchanged before(d);

  d.ui.dialogResults = {b};
  d.ui.answers = {MessageAnswer::Cancel};
  EXPECT_FALSE(d.commands.SaveInputFileAs());
  EXPECT_EQ(TitleIn(b), "古い");
  before.Expect(d);

  d.ui.dialogResults = {b, std::nullopt};
  d.ui.answers = {MessageAnswer::No};
  EXPECT_FALSE(d.commands.SaveInputFileAs());
  EXPECT_EQ(TitleIn(b), "古い");
  before.Expect(d);
  EXPECT_EQ(d.ui.unscripted, 0);
}

TEST(SaveInputFileAs, AFailedWriteKeepsTheNameAndTheRecentFiles) {
  Desk d;
  d.state.DataChanged = -1;
  Unchanged before(d);
  d.ui.dialogResults = {d.jobs + "no-such-folder/B.qdm"};
  EXPECT_FALSE(d.commands.SaveInputFileAs());
  EXPECT_EQ(d.ui.messages.size(), 1u);
  before.Expect(d);
}

TEST(ConfirmSaveChanges, AnswersForEachChoice) {
  {
    Desk d;
    d.state.DataChanged = 0;
    EXPECT_EQ(d.commands.ConfirmSaveChanges(), SaveAnswer::SavedOrUnchanged);
    EXPECT_TRUE(d.ui.questions.empty());
  }
  {
    Desk d;
    d.state.DataChanged = -1;
    d.ui.answers = {MessageAnswer::No};
    EXPECT_EQ(d.commands.ConfirmSaveChanges(), SaveAnswer::NotSaved);
    EXPECT_EQ(d.state.DataChanged, -1);
  }
  {
    Desk d;
    d.state.DataChanged = -1;
    d.ui.answers = {MessageAnswer::Cancel};
    EXPECT_EQ(d.commands.ConfirmSaveChanges(), SaveAnswer::Cancel);
  }
  {
    // Yes for an untitled project, then Cancel in the save dialog: nothing
    // was saved, so the caller must stop rather than lose the input.
    Desk d;
    d.state.DataChanged = -1;
    d.ui.answers = {MessageAnswer::Yes};
    d.ui.dialogResults = {std::nullopt};
    EXPECT_EQ(d.commands.ConfirmSaveChanges(), SaveAnswer::Cancel);
    EXPECT_EQ(d.state.DataChanged, -1);
  }
  {
    Desk d;
    d.state.DataChanged = -1;
    d.ui.boxes.SlabDesignTicked = d.ui.boxes.BeamDesignTicked = false;
    d.ui.answers = {MessageAnswer::Yes};
    EXPECT_EQ(d.commands.ConfirmSaveChanges(), SaveAnswer::Cancel);
    EXPECT_EQ(d.ui.messages.at(0).title, "設定エラー");
    EXPECT_TRUE(d.ui.dialogs.empty());
  }
  {
    Desk d;
    d.state.DataChanged = -1;
    d.ui.answers = {MessageAnswer::Yes};
    d.ui.dialogResults = {d.jobs + "S.qdm"};
    EXPECT_EQ(d.commands.ConfirmSaveChanges(), SaveAnswer::SavedOrUnchanged);
    EXPECT_EQ(d.state.DataChanged, 0);
    EXPECT_TRUE(fs::exists(d.jobs + "S.qdm"));
  }
}

// A sister file whose piles after the first have no soil layers (the
// fixture's pile order is parallel row outer: the second pile is parallel
// row 1, perpendicular row 2) is work in progress: Save As keeps it, and
// only the calculation refuses it, naming the page and the pile.
TEST(SaveInputFileAs, WorkInProgressIsSavedAndOnlyTheCalculationRefusesIt) {
  Desk d;
  const std::string sister = (fs::path(DRAVIK_FIXTURES) / "qnb_v11302_row_blocks.qnb").string();
  ASSERT_EQ(d.commands.ImportQnbData(true, sister), OpenOutcome::Opened);
  ASSERT_EQ(d.state.data.PileGrid[1].Piles[2].soil.SoilLayerCount, 0);
  // The beam lines as page 1 lists them for two rows a direction, the first
  // of each chosen (the window does this; here there is none).
  PierDimensions& pier = d.state.data.pier;
  ASSERT_EQ(pier.PileRowsPar, 2);
  ASSERT_EQ(pier.PileRowsPerp, 2);
  pier.CheckPositionRowsPar = pier.CheckPositionRowsPerp = {{}, {1, 0}, {2, 0}};
  pier.SelectedCheckPositionPar = pier.SelectedCheckPositionPerp = 0;
  // The fixture's catalogue pile (1000 × 12 mm) is in no catalogue of this
  // desk: its section is taken as entered.
  for (PileGridRow& row : d.state.data.PileGrid)
    for (PileRecord& pile : row.Piles) pile.dimensions.UseCatalogue = 0;
  d.ui.boxes = InputBoxTextsOf(d.state.data);
  d.ui.messages.clear();
  d.ui.dialogResults = {d.jobs + "work.qdm"};
  const bool saved = d.commands.SaveInputFileAs();
  EXPECT_TRUE(d.ui.messages.empty()) << d.ui.messages.at(0).text;
  ASSERT_TRUE(saved);
  ASSERT_TRUE(fs::exists(d.jobs + "work.qdm"));
  EXPECT_EQ(d.ui.caption, "Dravik - work");

  ProgramState reread = d.state;
  FakeUserInterface quiet;
  ASSERT_TRUE(ReadInputFile(reread, quiet, d.jobs + "work.qdm"));
  // The file holds the work as it stands: the first pile in its layer, the
  // others without.
  EXPECT_EQ(reread.data.conditions.JobTitle, d.state.data.conditions.JobTitle);
  EXPECT_EQ(reread.data.PileGrid[1].Piles[1].soil.SoilLayerCount, 1);
  EXPECT_EQ(reread.data.PileGrid[1].Piles[2].soil.SoilLayerCount, 0);
  EXPECT_EQ(reread.data.PileGrid[2].Piles[2].soil.SoilLayerCount, 0);

  EXPECT_EQ(CheckInputBeforeCalculation(d.state.data, d.ui), InputCheck::Failed);
  ASSERT_EQ(d.ui.messages.size(), 1u);
  EXPECT_EQ(d.ui.messages[0].text,
            "［土質条件］杭（法線平行方向 1 列目・法線直角方向 2 列目）の土層が入力されていません");
  EXPECT_EQ(d.ui.messages[0].title, "入力値エラー");
}

TEST(ImportQnbData, AFileThatCannotBeOpenedChangesNothing) {
  Desk d;
  Unchanged before(d);
  d.ui.dialogResults = {d.jobs + "sister.qnb"};
  EXPECT_EQ(d.commands.ImportQnbData(false, ""), OpenOutcome::Failed);
  before.Expect(d);
  EXPECT_EQ(d.ui.messages.size(), 1u);
  ASSERT_EQ(d.ui.dialogs.size(), 1u);
  EXPECT_EQ(d.ui.dialogs[0].request.filterCaption, "横桟橋(*.qnb)");
  EXPECT_EQ(d.ui.dialogs[0].request.patterns, (std::vector<std::string>{"*.qnb", "*.QNB"}));
}

// With a reader that takes the file: the import names the project after it,
// stays out of the recent files, and Save writes a project file beside it.
TEST(ImportQnbData, AnImportedFileNamesTheProjectButNotTheRecentFiles) {
  TempFolder folder;
  FakeUserInterface ui;
  ProgramState state;
  state.ProgramVersion = 31200;
  state.data = ValidInput("取り込み前");
  ui.boxes = InputBoxTextsOf(state.data);
  platform::SettingsStore store(folder / "settings");
  RecentFileList recent(store, ui);
  std::string readPath;
  QnbReader reader = [&](ProgramState& s, UserInterface& u, const std::string& path) -> Status {
    readPath = path;
    s.data.conditions.JobTitle = "取り込んだ";
    auto name = ProjectNameOf(s.ProjectFileName);
    u.SetCaption("Dravik - " + *name);
    s.ProjectName = *name;
    s.DataChanged = 0;
    return {};
  };
  FileCommands commands(state, ui, recent, reader);
  std::string sister = (folder / "sister.qnb").string();
  EXPECT_EQ(commands.ImportQnbData(true, sister), OpenOutcome::Opened);
  EXPECT_EQ(readPath, sister);
  EXPECT_EQ(ui.caption, "Dravik - sister");
  EXPECT_EQ(state.DataFolder, folder.path() / "");
  EXPECT_EQ(state.ProjectFileName, "sister.qnb");
  EXPECT_EQ(ui.pageSelectionsReset, 1);
  EXPECT_EQ(store.Get("QDM_SI", "Recent Files", "RecentFile1"), "");

  ASSERT_TRUE(commands.SaveInputFile());
  EXPECT_EQ(TitleIn((folder / "sister.qdm").string()), "取り込んだ");
  EXPECT_TRUE(ui.dialogs.empty());
}

}  // namespace
}  // namespace dravik::kelvane
