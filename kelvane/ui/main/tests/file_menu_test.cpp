// The file commands through the menus.

#include <QApplication>
#include <fstream>

#include "kelvane/ui/common/testkit/figshot.h"
#include "kelvane/ui/main/tests/main_window_fixture.h"
#include "platform/settings_store.h"

namespace dravik::kelvane::ui::testing {
namespace {

using FileMenu = MainWindowFixture;

// Opens its own store on the settings file at each call, so a test compares what the program has
// written there and not what the window holds in memory.
std::string Stored(const fs::path& settings, int key) {
  platform::SettingsStore store(settings);
  return store.Get("QDM_SI", "Recent Files", "RecentFile" + std::to_string(key));
}

// Runs one open from the menu item to the window's final state: title, data folder, recent list,
// dialog request, page commit and page show.
TEST_F(FileMenu, OpenNamesTheProjectAndEntersTheRecentFiles) {
  CountingSection section;
  // The section is registered through the callback given to Start, so its counters cover the
  // start-up as well as the open.
  MainWindow& w = Start([&](MainWindow& m) { m.Binding().Register(1, &section); });
  fs::path file = CopyExample("two_vehicles_influence.qdm");
  // Leaves the first sub-tab, so that finding tab 0 after the open proves the open went back to
  // it.
  w.Container(1)->SetTab(4);
  dialogs.results = {file.string()};
  w.MenuItem("Menu_FileOpen")->trigger();

  EXPECT_EQ(w.windowTitle().toStdString(), "Dravik - two_vehicles_influence");
  // The empty last component gives the path a trailing separator; without it the two paths would
  // compare unequal.
  EXPECT_EQ(w.State().DataFolder, root / "jobs" / "");
  EXPECT_EQ(Stored(settings, 1), file.string());
  EXPECT_TRUE(w.MenuItem("Menu_RecentFile(1)")->isVisible());
  EXPECT_EQ(w.MenuItem("Menu_RecentFile(1)")->data().toString().toStdString(), file.string());
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_FALSE(dialogs.shown[0].save);
  EXPECT_EQ(dialogs.shown[0].request.filterCaption, "Dravik(*.qdm)");
  EXPECT_EQ(dialogs.shown[0].request.initialFolder, (program / "DATA").string());
  // The page left was committed, and page 1 shows the new data on 条件その１.
  EXPECT_EQ(section.checks, 1);
  // One show comes from the start-up and one from the open, while the single check above is the
  // commit made before the new data arrive.
  EXPECT_EQ(section.shows, 2);
  EXPECT_EQ(w.Binding().CurrentPage, 1);
  EXPECT_EQ(w.Container(1)->Tab(), 0);
  EXPECT_EQ(w.State().DataChanged, 0);
  EXPECT_TRUE(messages.shown.empty());

  w.show();
  QApplication::processEvents();
  testkit::Figshot(&w, "main-window-two-vehicles-influence");
}

// The recent list holds four entries, newest first, and a fifth open pushes out the oldest.
TEST_F(FileMenu, FiveOpensKeepTheLastFour) {
  MainWindow& w = Start();
  fs::path source = CopyExample("two_vehicles_influence.qdm");
  std::vector<fs::path> files;
  for (int i = 1; i <= 5; ++i) {
    files.push_back(root / "jobs" / ("p" + std::to_string(i) + ".qdm"));
    fs::copy_file(source, files.back());
    dialogs.results = {files.back().string()};
    w.FileOpen();
  }
  // Keys count from 1 and files from 0: after five opens key 1 holds files[4], which is p5, and
  // key 4 holds files[1], which is p2; p1 has dropped out.
  for (int key = 1; key <= 4; ++key) EXPECT_EQ(Stored(settings, key), files[5 - key].string()) << key;
  EXPECT_EQ(Stored(settings, 5), "");
  EXPECT_FALSE(w.MenuItem("Menu_RecentFile(5)")->isVisible());
  EXPECT_EQ(w.windowTitle().toStdString(), "Dravik - p5");

  // A recent entry opens its path without a dialog.
  w.MenuItem("Menu_RecentFile(3)")->trigger();
  // The list stood at p5, p4, p3, p2, so entry 3 is p3; opening it moves it to the front, as the
  // next check shows.
  EXPECT_EQ(w.windowTitle().toStdString(), "Dravik - p3");
  EXPECT_EQ(Stored(settings, 1), files[2].string());
  EXPECT_TRUE(dialogs.results.empty());
}

// Covers the two places where an open can be abandoned; the data copied beforehand must still
// compare equal after each.
TEST_F(FileMenu, CancelInTheDialogOrTheQuestionChangesNothing) {
  MainWindow& w = Start();
  fs::path file = CopyExample("two_vehicles_influence.qdm");
  const InputData before = w.State().data;

  // A result without a value stands for the dialog being cancelled.
  dialogs.results = {std::nullopt};
  w.FileOpen();
  EXPECT_EQ(w.windowTitle().toStdString(), "Dravik - 無題");
  EXPECT_EQ(Stored(settings, 1), "");
  EXPECT_TRUE(w.State().data == before);
  EXPECT_EQ(w.Binding().CurrentPage, 1);

  w.State().DataChanged = -1;
  messages.answers = {MessageAnswer::Cancel};
  w.FileOpen();  // the save question is cancelled: no dialog
  // The one dialog counted is that of the first attempt; the second ended at the question.
  EXPECT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(w.windowTitle().toStdString(), "Dravik - 無題");
  EXPECT_EQ(w.State().DataChanged, -1);
  EXPECT_TRUE(w.State().data == before);
}

// Cancel at the save question must leave the opened project as it is, and No must replace it with
// an untitled one. The menu item and the toolbar button are each used once.
TEST_F(FileMenu, FileNewAsksWhenChangedAndCancelKeepsTheProject) {
  MainWindow& w = Start();
  fs::path file = CopyExample("two_vehicles_influence.qdm");
  dialogs.results = {file.string()};
  w.FileOpen();
  ASSERT_EQ(w.windowTitle().toStdString(), "Dravik - two_vehicles_influence");
  const InputData opened = w.State().data;

  w.State().DataChanged = -1;
  messages.answers = {MessageAnswer::Cancel};
  w.MenuItem("Menu_FileNew")->trigger();
  ASSERT_EQ(messages.Questions().size(), 1u);
  EXPECT_EQ(messages.Questions()[0].text, "データは更新されています。保存しますか？");
  EXPECT_EQ(messages.Questions()[0].defaultButton, MessageAnswer::Yes);
  EXPECT_EQ(w.windowTitle().toStdString(), "Dravik - two_vehicles_influence");
  EXPECT_TRUE(w.State().data == opened);
  EXPECT_EQ(w.State().DataChanged, -1);

  messages.answers = {MessageAnswer::No};
  // The page button and the calculation flag are set by hand first, so that the checks below can
  // see File New reset them.
  w.SetPageButtonEnabled(3, true);
  w.State().CalcNeeded = -1;
  w.Toolbar1()->Press("newopen");
  EXPECT_EQ(w.windowTitle().toStdString(), "Dravik - 無題");
  EXPECT_EQ(w.State().DataChanged, 0);
  EXPECT_EQ(w.State().CalcNeeded, 0);
  // The open had moved the data folder to the jobs folder; a new project returns it to the
  // program's.
  EXPECT_EQ(w.State().DataFolder, program);
  EXPECT_FALSE(w.Toolbar2()->ButtonAt(3)->isEnabled());
  EXPECT_EQ(w.Binding().CurrentPage, 1);
  EXPECT_FALSE(w.Container(1)->TabEnabled(2));
}

// The chosen file exists but holds only a few plain characters; the import answers with one
// message and leaves title, data, recent list and page as they were.
TEST_F(FileMenu, ImportRefusesAndChangesNothing) {
  MainWindow& w = Start();
  fs::create_directories(root / "qnb");
  std::ofstream(root / "qnb" / "a.qnb") << "data";
  const InputData before = w.State().data;
  dialogs.results = {(root / "qnb" / "a.qnb").string()};
  w.MenuItem("Menu_Inport")->trigger();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].request.filterCaption, "横桟橋(*.qnb)");
  ASSERT_EQ(messages.shown.size(), 1u);  // the refusal
  EXPECT_EQ(w.windowTitle().toStdString(), "Dravik - 無題");
  EXPECT_TRUE(w.State().data == before);
  EXPECT_EQ(Stored(settings, 1), "");
  EXPECT_EQ(w.Binding().CurrentPage, 1);
}

TEST_F(FileMenu, SaveAsWritesTheProjectAndSaveWritesItAgain) {
  MainWindow& w = Start();
  fs::path target = root / "out" / "pier.qdm";
  fs::create_directories(target.parent_path());
  dialogs.results = {target.string()};
  w.MenuItem("Menu_FileSaveAs")->trigger();
  ASSERT_TRUE(fs::exists(target));
  EXPECT_EQ(w.windowTitle().toStdString(), "Dravik - pier");
  EXPECT_EQ(Stored(settings, 1), target.string());
  // The file is deleted so that its presence after the next command can only come from a second
  // write.
  fs::remove(target);
  w.MenuItem("Menu_FileSave")->trigger();  // named: no dialog
  EXPECT_TRUE(fs::exists(target));
  // Still the one dialog of Save As, which shows that Save reused the name it had set.
  EXPECT_EQ(dialogs.shown.size(), 1u);
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace dravik::kelvane::ui::testing
