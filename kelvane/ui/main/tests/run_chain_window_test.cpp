// The runs from the main window with the real batch programs of this build,
// in a copy of the built program folder: an example project opened and
// calculated through the menu, then printed by the real report program into
// a stand-in viewer; and a print without a calculation, which the report
// program refuses in its own words.

#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <fstream>
#include <iterator>
#include <sstream>

#include "kelvane/runcontrol/tests/stand_in_programs.h"
#include "kelvane/ui/common/testkit/figshot.h"
#include "kelvane/ui/main/tests/run_test_kit.h"
#include "kelvane/ui/pages/conditions/conditions_page.h"
#include "kelvane/ui/results/results_window.h"

namespace dravik::kelvane::ui::testing {
namespace {

using kelvane::testing::WriteStandIn;

std::vector<std::string> LogLines(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct RealPrograms : RunWindowFixture {
  RealPrograms() {
    // The built programs and their data files over the support files; the
    // viewer is a stand-in that logs its start.
    for (const auto& entry : fs::directory_iterator(DRAVIK_PROGRAM_DIR)) {
      const std::string name = entry.path().filename().string();
      if (!entry.is_regular_file() || name == "kelvane" || name == "dravik-viewer") continue;
      fs::copy_file(entry.path(), program / name, fs::copy_options::overwrite_existing);
    }
    WriteStandIn(program, "dravik-viewer", {}, {"echo \"viewer $*\" >> run.log"});
  }
};

TEST_F(RealPrograms, AnExampleCalculatedAndPrintedFromTheMenus) {
  MainWindow& w = StartRecording();
  ASSERT_TRUE(loaded);
  dialogs.results = {CopyExample("two_vehicles_influence.qdm").string()};
  w.FileOpen();
  ASSERT_EQ(w.State().ProjectName, "two_vehicles_influence");

  w.MenuItem("Menu_RunCal")->trigger();
  for (const auto& m : messages.shown) ADD_FAILURE() << m.title << ": " << m.text;
  ASSERT_EQ(StartedPrograms(), (std::vector<std::string>{"sandrix", "torvane", "fennick", "sandrix", "torvane"}));
  for (std::size_t k = 0; k < starts.size(); ++k) {
    EXPECT_FALSE(starts[k].mainEnabled);
    EXPECT_EQ(starts[k].messageText, k < 3 ? "影 響 線 計 算 中" : "計　算　中");
  }
  EXPECT_EQ(w.Runs().ResultsWindowRequests(), 1);
  EXPECT_TRUE(w.isEnabled());
  EXPECT_FALSE(w.Runs().MessageWindow()->isVisible());
  EXPECT_TRUE(w.Runs().PrintCommandEnabled());
  // The results as the results window will show them were read.
  EXPECT_EQ(w.Runs().Core().results().slab.SlabFileName.rfind("two_vehicles_influence.sb", 0), 0u);
  testkit::Figshot(&w, "run-main-window-after-calculation");

  // The moving-load results belong to this input: no question.
  starts.clear();
  w.MenuItem("Menu_FilePrint")->trigger();
  for (const auto& m : messages.shown) ADD_FAILURE() << m.title << ": " << m.text;
  ASSERT_EQ(StartedPrograms(), (std::vector<std::string>{"mirolet", "dravik-viewer"}));
  EXPECT_EQ(starts[1].arguments, (std::vector<std::string>{"/NotEdit", "/PDTOPEN"}));
  EXPECT_FALSE(starts[1].mainEnabled);
  EXPECT_EQ(LogLines(program / "run.log"), (std::vector<std::string>{"dravik-viewer 0", "viewer /NotEdit /PDTOPEN"}));
  EXPECT_TRUE(w.isEnabled());
}

// The results window shown, none when it is closed.
ResultsWindow* ShownResultsWindow() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* results = qobject_cast<ResultsWindow*>(top); results && results->isVisible()) return results;
  return nullptr;
}

// Along one axis: `own` from `from` with `size`, over `over` (its middle)
// inside `room` (from, size). Centred on it where the room allows, else
// against the room's edge on the side the centred window would leave.
void ExpectOver(const char* axis, int from, int size, double over, int roomFrom, int roomSize) {
  const double centred = over - size / 2.0;
  if (centred >= roomFrom && centred + size <= roomFrom + roomSize) {
    EXPECT_NEAR(from + size / 2.0, over, 1.0) << axis << ": centred";
  } else if (centred < roomFrom) {
    EXPECT_EQ(from, roomFrom) << axis << ": against the screen's first edge";
  } else {
    EXPECT_EQ(from + size, roomFrom + roomSize) << axis << ": against the screen's far edge";
  }
}

// 計算結果 opens over the main window wherever that stands, centred on it as
// far as the screen allows, and always whole on the screen, never where the
// window system would put a window of its own. The main window stands where
// both can be centred, then beyond the screen's far edges and beyond its
// first edges (the offscreen screen is 800 × 800 pixels: 計算結果 fits it
// with 4 and 223 to spare); 計算 - 実行 opens it first, 結果表示 again.
TEST_F(RealPrograms, TheResultsWindowOpensOverTheMainWindowInsideTheScreen) {
  MainWindow& w = StartRecording(PageParts::Program());
  ASSERT_TRUE(loaded);
  dialogs.results = {CopyExample("allowable_stress_parallel.qdm").string()};
  w.FileOpen();
  const QPoint places[] = {{2, 102}, {302, 402}, {-300, -250}};
  for (std::size_t k = 0; k < std::size(places); ++k) {
    SCOPED_TRACE("the main window at " + std::to_string(places[k].x()) + ", " + std::to_string(places[k].y()));
    w.move(places[k]);
    QApplication::processEvents();
    w.MenuItem(k == 0 ? "Menu_RunCal" : "Menu_RunDisp")->trigger();
    QApplication::processEvents();
    for (const auto& m : messages.shown) ADD_FAILURE() << m.title << ": " << m.text;
    ResultsWindow* results = ShownResultsWindow();
    ASSERT_NE(results, nullptr);
    const QRect own = results->frameGeometry();
    const QRect main = w.frameGeometry();
    const QRect room = w.screen()->availableGeometry();
    EXPECT_TRUE(room.contains(own)) << own.x() << ", " << own.y() << " " << own.width() << " × " << own.height();
    ExpectOver("across", own.x(), own.width(), main.x() + main.width() / 2.0, room.x(), room.width());
    ExpectOver("down", own.y(), own.height(), main.y() + main.height() / 2.0, room.y(), room.height());
    ASSERT_NE(results->windowHandle(), nullptr);
    EXPECT_EQ(results->windowHandle()->transientParent(), w.windowHandle());
    {
      // The screen as the engineer sees it: the main window, 計算結果 over it.
      QImage screen(room.size(), QImage::Format_RGB32);
      screen.fill(QColor(0, 96, 128));
      QPainter painter(&screen);
      for (QWidget* shown : {static_cast<QWidget*>(&w), static_cast<QWidget*>(results)}) {
        painter.drawPixmap(shown->geometry().topLeft() - room.topLeft(), shown->grab());
        painter.setPen(Qt::red);
        painter.drawRect(shown->frameGeometry().translated(-room.topLeft()).adjusted(0, 0, -1, -1));
      }
      testkit::Figshot(screen, QString("results-window-over-the-main-window-%1").arg(k + 1));
    }
    results->close();
    QApplication::processEvents();
    EXPECT_TRUE(w.isEnabled());
  }
}

// 結果表示 after the block's length or width was changed on page 1: the
// results are not of the input as it now stands, and only that is said; the
// check of whether they are current reports no fault of the input.
TEST_F(RealPrograms, ResultsAfterAChangedLengthOrWidthOnlyAskForACalculation) {
  for (int box : {0, 1}) {
    // The pages as the program has them; the results window is not opened.
    PageParts parts = PageParts::Program();
    parts.resultsWindow = false;
    MainWindow& w = StartRecording(parts);
    ASSERT_TRUE(loaded);
    dialogs.results = {CopyExample("two_vehicles_influence.qdm").string()};
    w.FileOpen();
    w.MenuItem("Menu_RunCal")->trigger();
    for (const auto& m : messages.shown) ADD_FAILURE() << m.title << ": " << m.text;
    ASSERT_EQ(w.Runs().ResultsWindowRequests(), 1);

    TextBox* dimension = pages->Conditions()->Txt_gm01[box];
    const double value = std::stod(dimension->Text());
    dimension->setText(QString::number(value + 1.0, 'f', 3));
    emit dimension->LostFocus();
    messages.shown.clear();
    w.MenuItem("Menu_RunDisp")->trigger();
    ASSERT_FALSE(messages.shown.empty()) << "box " << box;
    EXPECT_EQ(messages.shown.size(), 1u) << "box " << box << ": " << messages.shown[0].text;
    EXPECT_EQ(messages.shown[0].text, "計算をしてから選択して下さい") << "box " << box;
    EXPECT_EQ(w.Runs().ResultsWindowRequests(), 1) << "box " << box;
    window.reset();
    messages.shown.clear();
  }
}

TEST_F(RealPrograms, APrintWithoutACalculationSaysTheReportStepFailedWithItsOwnWordsBelow) {
  MainWindow& w = StartRecording();
  w.Runs().EnablePrintCommand();
  messages.answers = {MessageAnswer::Yes};  // no moving-load results yet
  w.MenuItem("Menu_FilePrint")->trigger();
  EXPECT_EQ(StartedPrograms(), (std::vector<std::string>{"mirolet"}));
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[1].text,
            "帳票の作成でエラーが発生したため、帳票印刷を中止しました。\r"
            "計算結果（計算を実行し直して下さい）を確認して下さい。\r\r"
            "詳細（mirolet）：\rmirolet: CAL_DATA: cannot be opened");
  EXPECT_EQ(messages.shown[1].title, "計算エラー");
  EXPECT_EQ(messages.shown[1].icon, MessageIcon::Critical);
  EXPECT_FALSE(fs::exists(program / "run.log"));  // no viewer
  EXPECT_TRUE(w.isEnabled());
}

// The real slab program without its moment table in the program folder:
// the box sends the engineer to the program folder, not to the inputs, and
// keeps the program's words below.
TEST_F(RealPrograms, AProgramFolderWithoutCofDataIsToldToBeReinstalled) {
  fs::remove(program / "CofData.lst");
  MainWindow& w = StartRecording();
  ASSERT_TRUE(loaded);
  w.MenuItem("Menu_RunCal")->trigger();
  EXPECT_EQ(StartedPrograms(), (std::vector<std::string>{"sandrix"}));
  ASSERT_EQ(messages.shown.size(), 1u);
  const std::string head =
      "解析データの作成（床版の設計）に必要なファイル CofData.lst がプログラムフォルダーにないため、計算を中止しました。\r"
      "プログラムフォルダーが不完全です。Dravik をインストールし直して下さい。\r\r詳細（sandrix）：\r";
  EXPECT_EQ(messages.shown[0].text.substr(0, head.size()), head) << messages.shown[0].text;
  EXPECT_NE(messages.shown[0].text.find("CofData.lst", head.size()), std::string::npos);
  EXPECT_EQ(messages.shown[0].title, "計算エラー");
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::Critical);
  EXPECT_TRUE(w.isEnabled());
  EXPECT_FALSE(w.Runs().MessageWindow()->isVisible());
}

}  // namespace
}  // namespace dravik::kelvane::ui::testing
