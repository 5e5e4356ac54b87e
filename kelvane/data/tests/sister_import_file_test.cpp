// The import command over real files with the windows faked: a file read in
// full names the project after it like a file load; every refusal (a file
// that cannot be opened, a PC pier, pile row counts the program cannot hold,
// a file that ends early) shows its one message and leaves the project
// exactly as it was; the hourglass never stays on.

#include <filesystem>

#include <gtest/gtest.h>

#include "fake_user_interface.h"
#include "kelvane/data/file_commands.h"
#include "kelvane/data/input_file.h"
#include "kelvane/data/sister_import.h"
#include "qnb_sample.h"
#include "qnb_writer.h"
#include "sample_input.h"

namespace dravik::kelvane {
namespace {

namespace fs = std::filesystem;
using testing::FakeUserInterface;
using testing::QnbField;
using testing::QnbFile;
using testing::QnbFileOf;
using testing::QnbSampleInput;
using testing::QnbSampleValues;
using testing::TempFolder;

// A session holding a project that the import must either replace or leave
// alone, with the template in its program folder.
struct Session {
  TempFolder folder;
  FakeUserInterface ui;
  ProgramState state;
  platform::SettingsStore store{folder / "settings"};
  RecentFileList recent{store, ui};
  FileCommands commands{state, ui, recent};

  Session() {
    state.ProgramVersion = 31200;
    state.FileVersion = 31100;
    state.CalcNeeded = -1;
    state.ProgramFolder = folder / "program";
    fs::create_directories(state.ProgramFolder);
    fs::copy_file(fs::path(DRAVIK_SOURCE_DIR) / "support" / "NEWFILE.QDM", state.ProgramFolder / "NEWFILE.QDM");
    state.data = testing::SampleInput();
    state.data.externalLoads.WindLoad = 12.5;
    state.DataFolder = folder / "jobs/";
    state.ProjectFileName = "open.qdm";
    state.ProjectName = "open";
    state.ImportedRowFlag = 3;
    state.QnbPileGroupForm = 4;
    state.SectionPointPercent = 5.5;
    ui.caption = "Dravik - open";
  }

  std::string Save(const QnbFile& file, const std::string& name) {
    fs::path path = folder / name;
    file.Save(path);
    return path.string();
  }
};

// Everything a refused import must leave as it was.
struct Before {
  explicit Before(const Session& s)
      : data(s.state.data), snapshot(s.state.snapshot), values{s.state.ImportedRowFlag, s.state.QnbPileGroupForm,
                                                               s.state.SectionPointPercent},
        folder(s.state.DataFolder), file(s.state.ProjectFileName), name(s.state.ProjectName), caption(s.ui.caption),
        changed(s.state.DataChanged), calc(s.state.CalcNeeded), version(s.state.FileVersion),
        layoutLoaded(s.state.PileLayoutLoaded) {}
  void Expect(const Session& s) const {
    EXPECT_EQ(s.state.data.conditions, data.conditions);
    EXPECT_EQ(s.state.data.pier, data.pier);
    EXPECT_EQ(s.state.data.PileGrid, data.PileGrid);
    EXPECT_EQ(s.state.data.externalLoads, data.externalLoads);
    EXPECT_EQ(s.state.data, data);
    EXPECT_EQ(s.state.snapshot, snapshot);
    EXPECT_EQ((QnbImportValues{s.state.ImportedRowFlag, s.state.QnbPileGroupForm, s.state.SectionPointPercent}),
              values);
    EXPECT_EQ(s.state.DataFolder, folder);
    EXPECT_EQ(s.state.ProjectFileName, file);
    EXPECT_EQ(s.state.ProjectName, name);
    EXPECT_EQ(s.ui.caption, caption);
    EXPECT_EQ(s.state.DataChanged, changed);
    EXPECT_EQ(s.state.CalcNeeded, calc);
    EXPECT_EQ(s.state.FileVersion, version);
    EXPECT_EQ(s.state.PileLayoutLoaded, layoutLoaded);
  }
  InputData data;
  InputSnapshot snapshot;
  QnbImportValues values;
  fs::path folder;
  std::string file, name, caption;
  std::int16_t changed, calc, version, layoutLoaded;
};

TEST(ImportQnbFile, AFileReadInFullNamesTheProjectLikeAFileLoad) {
  Session s;
  const std::string path = s.Save(QnbFileOf(QnbSampleInput(), QnbSampleValues(), 11303), "pier1.qnb");
  EXPECT_EQ(s.commands.ImportQnbData(true, path), OpenOutcome::Opened);
  EXPECT_TRUE(s.ui.messages.empty());
  EXPECT_EQ(s.ui.caption, "Dravik - pier1");
  EXPECT_EQ(s.state.ProjectName, "pier1");
  EXPECT_EQ(s.state.ProjectFileName, "pier1.qnb");
  EXPECT_EQ(s.state.DataFolder, s.folder.path() / "");
  EXPECT_EQ(s.state.DataChanged, 0);
  EXPECT_EQ(s.state.PileLayoutLoaded, -1);
  EXPECT_EQ(s.state.CalcNeeded, -1);     // not touched
  EXPECT_EQ(s.state.FileVersion, 31100);  // the sister version is not kept
  InputSnapshot expected;
  SnapshotInputData(s.state.data, expected);
  EXPECT_EQ(s.state.snapshot, expected);
  EXPECT_EQ(s.store.Get("QDM_SI", "Recent Files", "RecentFile1"), "");
  EXPECT_FALSE(s.ui.busyNow);
  EXPECT_EQ(s.ui.busyCount, 1);
  EXPECT_EQ(s.state.data.conditions.JobTitle, "取り込み用の桟橋 A-1");
  EXPECT_EQ(s.state.data.externalLoads.WindLoad, 12.5);
  EXPECT_EQ(s.state.ImportedRowFlag, 1);
  EXPECT_EQ(s.state.QnbPileGroupForm, 1);
  EXPECT_EQ(s.state.SectionPointPercent, 87.5);

  // File New and Open leave the values only the import sets.
  ASSERT_TRUE(s.commands.NewInputData());
  ASSERT_EQ(s.commands.OpenInputFile(true, (s.state.ProgramFolder / "NEWFILE.QDM").string()), OpenOutcome::Opened);
  EXPECT_EQ(s.state.ImportedRowFlag, 1);
  EXPECT_EQ(s.state.QnbPileGroupForm, 1);
  EXPECT_EQ(s.state.SectionPointPercent, 87.5);
}

TEST(ImportQnbFile, AFileThatCannotBeOpenedChangesNothing) {
  Session s;
  Before before(s);
  const std::string path = (s.folder / "missing.qnb").string();
  EXPECT_FALSE(ReadQnbFile(s.state, s.ui, path));
  before.Expect(s);
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].text, "ファイルを開けません" + path);
  EXPECT_EQ(s.ui.messages[0].title, "");  // the program's own title, "Dravik"
  EXPECT_EQ(s.ui.messages[0].icon, MessageIcon::None);
  EXPECT_EQ(s.ui.busyCount, 0);
}

TEST(ImportQnbFile, BytesThatAreNotTextAreRefusedNamingTheirLine) {
  Session s;
  Before before(s);
  const std::string path = (s.folder / "broken.qnb").string();
  testing::WriteBytes(path, "11303\r\ntitle\r\n1\r\n\x81\x20\r\n");
  EXPECT_FALSE(ReadQnbFile(s.state, s.ui, path));
  before.Expect(s);
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].text, path +
                                       "\r開こうとしているファイルの 4 行目は文字として読めません"
                                       "（Shift-JIS のテキストではありません）。\r読み込みを中止しました");
  EXPECT_EQ(s.ui.messages[0].icon, MessageIcon::Critical);
}

TEST(ImportQnbFile, RefusedFilesLeaveTheProjectAsItWas) {
  struct Case {
    const char* what;
    void (*change)(QnbFile&);
    const char* message;
  };
  const Case cases[] = {
      {"a PC pier (0)", [](QnbFile& f) { f.Replace("pier type", QnbField(0)); }, "PC桟橋では対応しておりません"},
      {"a PC pier (empty)", [](QnbFile& f) { f.Replace("pier type", ""); }, "PC桟橋では対応しておりません"},
      {"a PC pier (abc)", [](QnbFile& f) { f.Replace("pier type", "abc"); }, "PC桟橋では対応しておりません"},
      {"21 parallel rows", [](QnbFile& f) { f.Replace("par rows", QnbField(21)); }, "杭の最大本数は２０本までです"},
      {"-1 rows", [](QnbFile& f) { f.Replace("perp rows", QnbField(-1)); },
       "開こうとしているファイルは杭の列数が正しくないため読み込めません"},
      {"cut after the corrosion block", [](QnbFile& f) { f.CutAfter("corrosion 3.3"); },
       "開こうとしているファイルは途中で終わっています。\r読み込みを中止しました"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    s.state.DataChanged = -1;
    s.ui.answers = {MessageAnswer::No};  // do not save the open project
    QnbFile file = QnbFileOf(QnbSampleInput(), QnbSampleValues(), 11303);
    c.change(file);
    const std::string path = s.Save(file, "refused.qnb");
    Before before(s);
    EXPECT_EQ(s.commands.ImportQnbData(true, path), OpenOutcome::Failed);
    before.Expect(s);
    ASSERT_EQ(s.ui.messages.size(), 1u);
    EXPECT_EQ(s.ui.messages[0].text, c.message);
    EXPECT_EQ(s.ui.messages[0].title, "データエラー");
    EXPECT_EQ(s.ui.messages[0].icon, MessageIcon::Critical);
    EXPECT_FALSE(s.ui.busyNow);
    EXPECT_EQ(s.ui.busyCount, 1);
  }
}

}  // namespace
}  // namespace dravik::kelvane
