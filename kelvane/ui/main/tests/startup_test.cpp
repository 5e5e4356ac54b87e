// Start-up and closing of the main window.

#include <QApplication>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
#include <fstream>

#include "kelvane/ui/common/placement.h"
#include "kelvane/ui/common/single_instance.h"
#include "kelvane/ui/common/testkit/figshot.h"
#include "kelvane/ui/common/testkit/scroll_reach.h"
#include "kelvane/ui/main/tests/main_window_fixture.h"
#include "platform/settings_store.h"

namespace dravik::kelvane::ui::testing {
namespace {

using StartUp = MainWindowFixture;

TEST_F(StartUp, ANewUntitledProjectOnPageOne) {
  MainWindow& w = Start();
  // Stops here when the load failed, since the checks below read state that the load fills in.
  ASSERT_TRUE(loaded);
  EXPECT_EQ(w.windowTitle().toStdString(), "Dravik - 無題");
  // Sizes are compared in twips at 15 to the pixel (1440 to the inch at 96 dpi): 800 x 15 = 12000
  // and 600 x 15 = 9000.
  EXPECT_EQ(w.width() * 15, 12000);
  EXPECT_EQ(w.height() * 15, 9000);
  const ProgramState& s = w.State();
  EXPECT_EQ(w.Binding().CurrentPage, 1);
  EXPECT_EQ(w.Container(1)->Tab(), 0);
  EXPECT_EQ(w.Toolbar2()->PressedKey(), "kihon");
  for (int page = 2; page <= 6; ++page) {
    EXPECT_FALSE(w.Toolbar2()->ButtonAt(page)->isEnabled()) << page;
    // Toolbar buttons count from 1 like the pages, but the menu items count from 0, so page 2 is
    // Menu_DataInput(1) and page 6 is Menu_DataInput(5).
    EXPECT_FALSE(w.MenuItem(QString("Menu_DataInput(%1)").arg(page - 1))->isEnabled()) << page;
  }
  EXPECT_TRUE(w.Toolbar2()->ButtonAt(1)->isEnabled());
  EXPECT_TRUE(w.MenuItem("Menu_DataInput(0)")->isEnabled());
  EXPECT_TRUE(w.Container(1)->TabEnabled(0));
  EXPECT_TRUE(w.Container(1)->TabEnabled(1));
  EXPECT_FALSE(w.Container(1)->TabEnabled(2));  // 条件その３
  EXPECT_FALSE(w.Container(1)->TabEnabled(3));  // 条件その４
  EXPECT_TRUE(w.Container(1)->TabEnabled(4));
  EXPECT_EQ(s.DataChanged, 0);
  EXPECT_EQ(s.CalcNeeded, 0);
  EXPECT_EQ(s.DataFolder, program / "DATA");
  EXPECT_EQ(s.MovingLoadFolder, program / "TKDATA");
  EXPECT_EQ(s.ProgramFolder, program);
  EXPECT_EQ(s.SystemVersionText, "1.2.0");
  EXPECT_EQ(s.ProgramVersion, 31200);
  EXPECT_GE(s.pileCatalogue.LastGroup, 0);
  EXPECT_FALSE(w.SplashShown());
  EXPECT_EQ(w.Views.Mouse_sw, -1);
  EXPECT_EQ(w.Views.Mse_sw, -1);
  EXPECT_TRUE(messages.shown.empty());
  // The template's span counts: three beam lines across with both end
  // spacings different (4 spans), two along (3 spans).
  EXPECT_EQ(s.data.externalLoads.SpanCount[0], 4);
  EXPECT_EQ(s.data.externalLoads.SpanCount[1], 3);

  // The containers at one spot, only page 1's shown.
  for (int page = 1; page <= 6; ++page) {
    EXPECT_EQ(GeometryTwips(w.Container(page)), (TwipsRect{60, 1140, 11715, 6795})) << page;
    // isVisibleTo() tells whether the container would show if the window were shown, so the check
    // does not depend on the window being on screen.
    EXPECT_EQ(w.Container(page)->isVisibleTo(&w), page == 1) << page;
  }
  EXPECT_EQ(GeometryTwips(w.VisibleButton()), (TwipsRect{660, 11280, 195, 150}));

  // Closing at once asks nothing.
  EXPECT_TRUE(w.QueryUnload());
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(StartUp, DataFolderIsTheMostRecentProjectsFolder) {
  platform::SettingsStore store(settings);
  // The entries have to be stored before Start(), because the window picks up its recent files and
  // data folder while it loads.
  ASSERT_TRUE(store.Set("QDM_SI", "Recent Files", "RecentFile1", "/jobs/a.qdm"));
  ASSERT_TRUE(store.Set("QDM_SI", "Recent Files", "RecentFile2", "/jobs/old/b.qdm"));
  MainWindow& w = Start();
  ASSERT_TRUE(loaded);
  // Paths compare element by element, so the closing slash counts: "/jobs" would not equal the
  // expected "/jobs/".
  EXPECT_EQ(w.State().DataFolder, fs::path("/jobs/"));
  QAction* first = w.MenuItem("Menu_RecentFile(1)");
  EXPECT_TRUE(first->isVisible());
  // The full path of the project is taken from the action's data, not from its visible caption.
  EXPECT_EQ(first->data().toString().toStdString(), "/jobs/a.qdm");
  EXPECT_TRUE(w.MenuItem("Menu_RecentFile(2)")->isVisible());
  EXPECT_FALSE(w.MenuItem("Menu_RecentFile(3)")->isVisible());
  EXPECT_FALSE(w.MenuItem("Menu_RecentFile(5)")->isVisible());
}

TEST_F(StartUp, AnUnreadableSettingsStoreOnlyEmptiesTheRecentFiles) {
  fs::create_directories(settings / "QDM_SI.ini");  // a folder where the file should be
  MainWindow& w = Start();
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_FALSE(w.MenuItem("Menu_RecentFile(1)")->isVisible());
  // With no recent project to follow, the data folder is the DATA folder of the program, as at a
  // first start.
  EXPECT_EQ(w.State().DataFolder, program / "DATA");
}

TEST_F(StartUp, ASecondCopyShowsOneBoxAndReadsNothing) {
  // Holds the place of the first copy for this program folder until the test ends, so the window
  // that Start() builds finds itself second.
  SingleInstance running(program);
  ASSERT_TRUE(running.IsFirst());
  // Nothing may be read: a missing start-up file would be reported.
  fs::remove(program / "SYSVER.DAT");
  MainWindow& w = Start();
  EXPECT_FALSE(loaded);
  EXPECT_TRUE(w.IsSecondCopy());
  // An ASSERT, because the lines below index the first box and must not run on an empty list.
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "このアプリケーションはすでに開かれています");
  EXPECT_EQ(messages.shown[0].title, "ロードエラー");
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
  EXPECT_EQ(w.State().SystemVersionText, "");
  EXPECT_FALSE(w.SplashShown());
  // Its closing asks nothing.
  EXPECT_TRUE(w.QueryUnload());
  EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(StartUp, AMissingOrUnreadableStartUpFileEndsWithOneBoxAndExitCode1) {
  struct Case {
    const char* file;
    const char* content;  // nullptr: the file is missing
  };
  // Each file is tried missing; three of them are also tried present with content the load must
  // refuse.
  const Case cases[] = {
      {"SYSVER.DAT", nullptr}, {"ZPr_Hoko", nullptr},       {"Kt_s_jpn.kui", nullptr},
      {"NEWFILE.QDM", nullptr}, {"ZPr_Hoko", "1\r\n"},       {"Kt_s_jpn.kui", "3\r\n"},
      {"NEWFILE.QDM", "99999\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + (c.content ? " unreadable" : " missing"));
    // Puts back the start-up files, so that the file removed or overwritten by the previous case
    // does not fail this one too.
    MakeProgramFolder(root);
    fs::remove(program / c.file);
    // The temporary stream is closed at the end of the statement, so the content is on disk before
    // Start() reads it. Binary mode keeps the "\r\n" as written.
    if (c.content) std::ofstream(program / c.file, std::ios::binary) << c.content;
    messages.shown.clear();
    // Destroys the previous case's window first, so that two windows never exist at once.
    window.reset();
    MainWindow& w = Start();
    EXPECT_FALSE(loaded);
    EXPECT_EQ(w.ExitCode(), 1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "ロードエラー");
    // The box has to name the file at fault, which also shows that the load stopped at the file of
    // this case and not at another.
    EXPECT_NE(messages.shown[0].text.find(c.file), std::string::npos) << messages.shown[0].text;
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.SplashShown());
  }
}

TEST_F(StartUp, ClosingWithChangedDataAsksAndCancelKeepsTheWindow) {
  MainWindow& w = Start();
  ASSERT_TRUE(loaded);
  w.show();
  int placementClosed = 0;
  w.Hooks().closeLoadPositionWindow = [&] { ++placementClosed; };
  // Marks the project changed directly, without an edit; any value other than 0 serves, and 0 is
  // the unchanged state.
  w.State().DataChanged = -1;
  // The answer is set before End(), which asks its question and goes on with the answer in the
  // same call.
  messages.answers = {MessageAnswer::Cancel};
  w.End();
  EXPECT_TRUE(w.isVisible());
  ASSERT_EQ(messages.Questions().size(), 1u);
  EXPECT_EQ(messages.Questions()[0].text, "データは更新されています。保存しますか？");
  EXPECT_EQ(messages.Questions()[0].title, "保存確認");
  EXPECT_EQ(placementClosed, 1);  // closed also when the question is cancelled

  messages.answers = {MessageAnswer::No};
  w.End();
  EXPECT_FALSE(w.isVisible());
  // The record of boxes is not cleared between the two closings, so 2 means that the second one
  // asked exactly once more.
  EXPECT_EQ(messages.Questions().size(), 2u);
}

TEST_F(StartUp, FigshotOfTheMainWindowWithTheTemplate) {
  MainWindow& w = Start();
  ASSERT_TRUE(loaded);
  w.show();
  // Lets the pending show, layout and paint events run before the picture is taken.
  QApplication::processEvents();
  EXPECT_FALSE(testkit::Figshot(&w, "main-window-template").isEmpty());
}

// The main window keeps its layout whatever its size. Smaller than its page
// area, it scrolls, and the bottom of the page and its ヘルプ can be
// reached; at its start-up size and larger, nothing scrolls, and nothing
// appears in the room left over (no captionless button near a corner).
TEST_F(StartUp, KeepsItsLayoutWhateverItsSize) {
  // A failed ASSERT inside a helper only leaves the helper. This wrapper ends the test as well,
  // before the window is dereferenced below.
  ASSERT_NO_FATAL_FAILURE(StartProgramWindow());
  MainWindow& w = *window;
  auto* scroll = w.findChild<QScrollArea*>("clientScroll");
  ASSERT_NE(scroll, nullptr);
  ASSERT_EQ(scroll->widget(), w.Client());
  CommandButton* help = w.HelpButton(0);
  ASSERT_TRUE(help && help->isVisible());
  // Run at each of the three sizes against the same numbers, so any shift or stretch with the
  // window fails; the label tells which size it was.
  auto expectLayout = [&](const char* size) {
    EXPECT_EQ(GeometryTwips(w.Container(1)), (TwipsRect{60, 1140, 11715, 6795})) << size;
    EXPECT_EQ(GeometryTwips(help), (TwipsRect{10320, 5880, 1095, 375})) << size;
    // The hidden button stays beyond the page area: nothing of it shows.
    EXPECT_TRUE(w.VisibleButton()->visibleRegion().isEmpty()) << size;
    // The visible region is empty for a merely hidden widget too, so the button's place is checked
    // separately.
    EXPECT_FALSE(w.Client()->rect().intersects(w.VisibleButton()->geometry())) << size;
    // Were the button to take focus with Tab, the scroll area would scroll towards it.
    EXPECT_EQ(w.VisibleButton()->focusPolicy(), Qt::NoFocus) << size;
  };

  // The start-up size shows the whole page area.
  EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
  EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
  expectLayout("800 x 600");

  // 480 x 360 pixels are 7200 x 5400 twips, less than the container's 11715 x 6795 in both
  // directions, so both scroll bars are needed.
  w.resize(480, 360);
  QApplication::processEvents();
  EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
  EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible());
  expectLayout("480 x 360");
  EXPECT_TRUE(testkit::Reachable(scroll, help));
  EXPECT_TRUE(testkit::FarCornerReachable(scroll));
  testkit::Figshot(&w, "main-window-small-scrolled");

  // The height of 1000 pixels is 15000 twips, past the hidden button's top at 11280, so this is
  // the size at which it could come into view.
  w.resize(1400, 1000);
  QApplication::processEvents();
  EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
  EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
  expectLayout("1400 x 1000");
  testkit::Figshot(&w, "main-window-large");
}

}  // namespace
}  // namespace dravik::kelvane::ui::testing
