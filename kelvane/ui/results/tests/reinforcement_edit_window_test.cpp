// The in-grid editors and the result list window as widgets, on the results
// of the whole chain: an editor lies over the cell it opened on, Enter and a
// click elsewhere commit, 一覧表示 opens one list window whose size follows
// the design method. Each window is written to figshots/.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <sstream>

#include "kelvane/resultfiles/slab_check_file.h"
#include "kelvane/runcontrol/headless_run.h"
#include "kelvane/runcontrol/run_control_files.h"
#include "kelvane/runcontrol/tests/shipped_projects.h"
#include "kelvane/ui/common/placement.h"
#include "kelvane/ui/common/testkit/fakes.h"
#include "kelvane/ui/common/testkit/figshot.h"
#include "kelvane/ui/common/testkit/scroll_reach.h"
#include "kelvane/ui/results/limit_state_views.h"
#include "kelvane/ui/results/result_list_window.h"
#include "kelvane/ui/results/results_window.h"
#include "chain_runs.h"
#include "results_fakes.h"

namespace dravik::kelvane::ui {
namespace {

namespace fs = std::filesystem;
using namespace results_test;

struct Window {
  Window(ResultsData& results, const ResultFileContext& files)
      : window(results, state, host, limitState, files, messages) {
    window.Load();
    window.show();
    window.activateWindow();
    QApplication::processEvents();
  }
  ResultWindowState state;
  FakeHost host;
  LimitStateViews limitState;
  testkit::FakeMessages messages;
  ResultsWindow window;
};

// A click on a cell, as the grid reports it.
void ClickCell(FlexGrid* grid, int row, int col) {
  grid->setFocus();
  grid->SetRow(row);
  grid->SetCol(col);
  emit grid->Click();
}

void DoubleClickCell(FlexGrid* grid, int row, int col) {
  ClickCell(grid, row, col);
  emit grid->DblClick();
  QApplication::processEvents();
}

void PressEnter(QWidget* widget) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(widget, &press);
  QApplication::processEvents();
}

// Keys typed into a box that has the whole text selected.
void TypeInto(TextBox* box, const QString& text) {
  box->selectAll();
  if (text.isEmpty()) {
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(box, &del);
  }
  for (QChar c : text) {
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &key);
  }
}

// The editor lies over the cell: its left and top at the cell's, within a
// pixel, and as wide as the cell, a list as a box, so that it hides no
// other cell.
void ExpectOverCell(QWidget* editor, FlexGrid* grid) {
  const TwipsRect e = GeometryTwips(editor);
  const TwipsRect g = GeometryTwips(grid);
  EXPECT_NEAR(e.left, g.left + grid->CellLeft(), 15);
  EXPECT_NEAR(e.top, g.top + grid->CellTop(), 15);
  EXPECT_NEAR(e.width, grid->CellWidth(), 15);
}

class AllowableWindow : public AllowableExampleSuite {
 protected:
  static void SetUpTestSuite() { RunTheExample("kelvane_editw_allow"); }
};

TEST_F(AllowableWindow, SlabBarList) {
  ResultsData results = chain_->run.results;
  Window w(results, chain_->files);
  ResultsWindow& win = w.window;
  win.Bt_gmk[2]->click();  // S2
  FlexGrid* grid = win.GridofKyok[0];
  DoubleClickCell(grid, 6, 1);
  ComboBox* list = win.Cmb_Klist[0];
  ASSERT_TRUE(list->isVisible());
  EXPECT_EQ(list->currentText(), "  13");
  EXPECT_EQ(list->count(), 14);
  EXPECT_EQ(list->palette().color(QPalette::Base), QColor(128, 255, 255));
  ExpectOverCell(list, grid);
  testkit::Figshot(&win, "results-allowable-slab-bar-editor");
  // The drop-down opened with the mouse takes the focus from the list: the
  // edit goes on until a pick, Enter or a real loss of focus ends it.
  list->showPopup();
  QApplication::processEvents();
  emit list->LostFocus();
  QApplication::processEvents();
  EXPECT_TRUE(list->isVisible());
  EXPECT_EQ(grid->TextMatrix(6, 1), "13");
  list->hidePopup();
  QApplication::processEvents();
  list->setCurrentIndex(list->findText("  16"));
  emit list->activated(list->currentIndex());
  PressEnter(list);
  EXPECT_FALSE(list->isVisible());
  EXPECT_FALSE(list->isEnabled());
  EXPECT_TRUE(grid->hasFocus());
  EXPECT_EQ(grid->Row(), 6);
  EXPECT_EQ(grid->Col(), 1);
  EXPECT_EQ(grid->TextMatrix(6, 1), "16");
  // σs = 39.178e6 / (1588.5 × 0.923338 × 370) = 72.193 (worked in full in
  // the edit tests on the window logic).
  EXPECT_EQ(grid->TextMatrix(15, 1), "72.19");
  EXPECT_EQ(win.GridofKyok[1]->TextMatrix(4, 1), "0.923");

  // Keys move the current cell, Enter opens over the cell they reached, on
  // that cell's own bar, not the one just picked.
  grid->SetRow(6);
  grid->SetCol(3);
  PressEnter(grid);
  ASSERT_TRUE(list->isVisible());
  EXPECT_EQ(list->currentText(), "  13");
  ExpectOverCell(list, grid);
  PressEnter(list);
  EXPECT_EQ(grid->TextMatrix(6, 3), "13");
  EXPECT_EQ(grid->TextMatrix(6, 1), "16");
  win.close();
}

TEST_F(AllowableWindow, SpacingBoxCommitsToTheCellItOpenedOn) {
  ResultsData results = chain_->run.results;
  Window w(results, chain_->files);
  ResultsWindow& win = w.window;
  win.Bt_Pmk[1]->click();  // S1 下側
  FlexGrid* grid = win.GridofKyok[0];
  DoubleClickCell(grid, 8, 2);
  TextBox* box = win.Txt_Klist[0];
  ASSERT_TRUE(box->isVisible());
  EXPECT_EQ(box->text().toStdString(), grid->TextMatrix(8, 2));
  ExpectOverCell(box, grid);
  testkit::Figshot(&win, "results-allowable-slab-spacing-editor");
  TypeInto(box, QStringLiteral("100"));
  PressEnter(box);
  EXPECT_FALSE(box->isVisible());
  EXPECT_EQ(grid->TextMatrix(9, 2), "1266.8");
  EXPECT_EQ(grid->TextMatrix(15, 2), "30.11");

  // Open on (8, 2), type, click on (8, 3): the click is recorded before the
  // posted loss of focus commits.
  const std::string col3 = grid->TextMatrix(8, 3);
  DoubleClickCell(grid, 8, 2);
  box->setFocus();
  QApplication::processEvents();
  TypeInto(box, QStringLiteral("140"));
  ClickCell(grid, 8, 3);
  QApplication::processEvents();
  EXPECT_FALSE(box->isVisible());
  EXPECT_EQ(grid->TextMatrix(8, 2), "140");
  EXPECT_EQ(grid->TextMatrix(8, 3), col3);

  // A refused spacing: the message, nothing stored.
  DoubleClickCell(grid, 8, 2);
  ASSERT_TRUE(box->isVisible());
  TypeInto(box, QStringLiteral("abc"));
  EXPECT_EQ(box->text(), "abc");
  PressEnter(box);
  ASSERT_EQ(w.messages.shown.size(), 1u);
  EXPECT_EQ(w.messages.shown[0].text, "適切な数値を入力して下さい");
  EXPECT_EQ(grid->TextMatrix(8, 2), "140");
  win.close();
}

TEST_F(AllowableWindow, OkKeepsTheWindowWhenAFileCannotBeWritten) {
  ChainRun own = RunProject(AllowableExampleProject(), "kelvane_editw_ok");
  ResultsData results = own.run.results;
  Window w(results, own.files);
  ResultsWindow& win = w.window;
  win.Bt_gmk[2]->click();
  FlexGrid* grid = win.GridofKyok[0];
  // O.K. pressed while the list is still open: the edit is written.
  DoubleClickCell(grid, 6, 1);
  ComboBox* list = win.Cmb_Klist[0];
  list->setCurrentIndex(list->findText("  16"));
  emit list->activated(list->currentIndex());
  const fs::path slabFile = own.files.ProgramFolder / "DATA" / "allowable_stress_parallel.sbk";
  const fs::path blocked = slabFile.string() + ".held";
  fs::rename(slabFile, blocked);
  fs::create_directories(slabFile / "x");
  win.Bt_OK[6]->click();
  QApplication::processEvents();
  ASSERT_EQ(w.messages.shown.size(), 1u);
  EXPECT_EQ(w.messages.shown[0].text.substr(0, w.messages.shown[0].text.find('\r')), "計算結果を書き込めませんでした");
  EXPECT_TRUE(win.isVisible());
  EXPECT_EQ(grid->TextMatrix(6, 1), "16");
  EXPECT_EQ(results.slab.SlabAllowablePoints[1].BarSize1[0][0][0], 16);
  fs::remove_all(slabFile);
  fs::rename(blocked, slabFile);
  win.Bt_OK[6]->click();
  QApplication::processEvents();
  EXPECT_FALSE(win.isVisible());
  SlabCheckData written = own.run.results.slab;
  ASSERT_TRUE(ReadSlabCheckFile(own.files.ProgramFolder, own.files.CalFlag.DataName, 0, false, written));
  EXPECT_EQ(written.SlabAllowablePoints[1].BarSize1[0][0][0], 16);
  EXPECT_TRUE(w.host.mainWindowEnabled);
  fs::remove_all(own.folder);
}

TEST_F(AllowableWindow, ReadShowsTheTabSetOfThePressedButton) {
  ChainRun own = RunProject(AllowableExampleProject(), "kelvane_editw_read");
  ResultsData results = own.run.results;
  Window w(results, own.files);
  ResultsWindow& win = w.window;
  win.Bt_gmk[2]->click();
  DoubleClickCell(win.GridofKyok[0], 6, 1);
  ComboBox* list = win.Cmb_Klist[0];
  list->setCurrentIndex(list->findText("  10"));
  emit list->activated(list->currentIndex());
  PressEnter(list);
  win.Bt_Save[6]->click();
  DoubleClickCell(win.GridofKyok[0], 6, 1);
  list->setCurrentIndex(list->findText("  16"));
  emit list->activated(list->currentIndex());
  PressEnter(list);
  EXPECT_EQ(win.GridofKyok[0]->TextMatrix(15, 1), "72.19");
  win.Toolbar1->Press("Bm");
  win.Bt_Read[7]->click();
  QApplication::processEvents();
  EXPECT_TRUE(w.messages.shown.empty());
  EXPECT_EQ(win.Toolbar1->PressedKey(), "Bm");
  EXPECT_TRUE(win.Tab_gm[3]->isVisible());
  EXPECT_EQ(win.Cmb_Kyok1[0]->currentIndex(), 0);
  win.Toolbar1->Press("FB");
  EXPECT_EQ(win.Cmb_Kyok0[0]->currentText(), "S1 床版");
  win.Bt_gmk[2]->click();
  EXPECT_EQ(win.GridofKyok[0]->TextMatrix(6, 1), "10");
  EXPECT_EQ(win.GridofKyok[0]->TextMatrix(15, 1), "194.99");
  win.close();
  fs::remove_all(own.folder);
}

TEST_F(AllowableWindow, ListWindow) {
  ResultsData results = chain_->run.results;
  Window w(results, chain_->files);
  ResultsWindow& win = w.window;
  win.Bt_ShowList[6]->click();
  ResultListWindow* list = win.ListWindow();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isVisible());
  EXPECT_EQ(list->windowTitle(), "計算結果");
  EXPECT_EQ(list->parentWidget(), nullptr);
  EXPECT_NEAR(ToTwips(list->width()), 4760, 15);
  EXPECT_NEAR(ToTwips(list->height()), 5000, 15);
  EXPECT_EQ(list->Tab_gm->TabCaption(0), "床版の検討結果");
  EXPECT_EQ(list->Tab_gm->TabCaption(1), "梁の検討結果");
  EXPECT_EQ(list->GridofRTList[0]->TextMatrix(0, 1), "曲げ");
  EXPECT_EQ(list->GridofRTList[0]->TextMatrix(2, 1), "○");
  EXPECT_EQ(w.state.ListWindowOpen, 1);
  EXPECT_TRUE(w.host.flags[1]);
  testkit::Figshot(list, "result-list-allowable-slab");
  list->Tab_gm->SetTab(1);
  testkit::Figshot(list, "result-list-allowable-beam");
  win.Bt_ShowList[7]->click();
  EXPECT_EQ(win.ListWindow(), list);

  // An edit refills the open list.
  win.Bt_gmk[2]->click();
  DoubleClickCell(win.GridofKyok[0], 6, 1);
  ComboBox* editor = win.Cmb_Klist[0];
  editor->setCurrentIndex(editor->findText("  10"));
  emit editor->activated(editor->currentIndex());
  PressEnter(editor);
  EXPECT_EQ(list->GridofRTList[0]->TextMatrix(2, 1), "×");

  list->Bt_OK[1]->click();
  QApplication::processEvents();
  EXPECT_EQ(w.state.ListWindowOpen, 0);
  EXPECT_FALSE(w.host.flags[1]);
  EXPECT_FALSE(w.host.mainWindowEnabled);  // the results window is still open
  win.close();
  EXPECT_TRUE(w.host.mainWindowEnabled);
}

TEST(TemplateWindow, LimitStateListAndEditor) {
  ChainRun chain = RunProject(std::nullopt, "kelvane_editw_template");
  ResultsData results = chain.run.results;
  {
    Window w(results, chain.files);
    ResultsWindow& win = w.window;
    FlexGrid* grid = win.GridofGenk[0];
    DoubleClickCell(grid, 6, 1);
    ComboBox* list = win.Cmb_Glist[0];
    ASSERT_TRUE(list->isVisible());
    ExpectOverCell(list, grid);
    testkit::Figshot(&win, "results-limit-slab-bar-editor");
    // The drop-down shows the 13 sizes and the empty entry, which takes the
    // second bar away, all at once: no scroll bar, and no room below the
    // last entry. The empty entry reads as that choice.
    list->showPopup();
    QApplication::processEvents();
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(view->isVisible());
    ASSERT_EQ(list->count(), 14);
    EXPECT_EQ(list->itemText(13), "");
    EXPECT_FALSE(view->verticalScrollBar()->isVisible());
    const QRect last = view->visualRect(view->model()->index(13, 0));
    EXPECT_GE(last.bottom(), view->viewport()->height() - 2 - last.height() / 2);
    EXPECT_LE(last.bottom(), view->viewport()->height());
    // What the list's own delegate draws for the entry.
    auto* delegate = qobject_cast<QStyledItemDelegate*>(view->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    const QString shown = delegate->displayText(view->model()->index(13, 0).data(), QLocale());
    EXPECT_EQ(shown, QStringLiteral("なし"));
    testkit::Figshot(view->window()->grab().toImage(), "results-limit-slab-bar-list");
    list->hidePopup();
    QApplication::processEvents();
    PressEnter(list);
    EXPECT_FALSE(list->isVisible());

    win.Bt_ShowList[0]->click();
    ResultListWindow* listWindow = win.ListWindow();
    ASSERT_NE(listWindow, nullptr);
    const ResultListView& model = win.view().ListWindow;
    const bool chloride = results.slab.Header.ChlorideCheckOn != 0;
    EXPECT_EQ(model.GridofRTList[0].Cols(), chloride ? 8 : 7);
    EXPECT_EQ(model.GridofRTList[1].Cols(), chloride ? 9 : 8);
    EXPECT_EQ(model.GridofRTList[0].Width(), chloride ? 6600 : 5900);
    EXPECT_EQ(model.GridofRTList[1].Width(), chloride ? 7300 : 6600);
    EXPECT_EQ(model.TabWidth, model.GridofRTList[1].Width() + 720);
    EXPECT_EQ(model.FormWidth, model.TabWidth + 140);
    EXPECT_EQ(listWindow->Txt_Lbl[1]->text(), "終局限界状態");
    EXPECT_EQ(listWindow->Txt_Lbl[2]->text(), "使用限界状態");
    EXPECT_EQ(listWindow->Txt_Lbl[3]->text(), "疲労限界状態");
    EXPECT_TRUE(listWindow->Txt_Lbl[1]->isVisible());
    EXPECT_EQ(model.GridofRTList[1].Text(1, 3), " 腹部 せん断");
    testkit::Figshot(listWindow, "result-list-limit-slab");
    listWindow->Tab_gm->SetTab(1);
    testkit::Figshot(listWindow, "result-list-limit-beam");
    win.close();
    // The list window stays open after the results window has closed.
    EXPECT_TRUE(listWindow->isVisible());
    EXPECT_FALSE(w.host.mainWindowEnabled);
    listWindow->close();
    EXPECT_TRUE(w.host.mainWindowEnabled);
  }
  fs::remove_all(chain.folder);
}

// Return in the bar-size list of a beam keeps and rechecks the edit and
// ends it, and nothing more: the results window stays open, whatever part
// of the key (its shortcut override, press, release) reaches the list. On
// the two-vehicle example, 支点部 1 上側: 8 × D41 (8 × π/4 × 41.3² =
// 10 717.2 mm²) becomes 8 × D32 (8 × π/4 × 31.8² = 6 353.8 mm²).
TEST(BeamWindow, ReturnInTheBarListEndsTheEditAndKeepsTheWindowOpen) {
  ChainRun chain = RunProject(fs::path(DRAVIK_SOURCE_DIR) / "examples" / "two_vehicles_influence.qdm",
                              "kelvane_editw_return");
  ResultsData results = chain.run.results;
  {
    Window w(results, chain.files);
    ResultsWindow& win = w.window;
    win.Toolbar1->Press(kBeamKey);
    QApplication::processEvents();
    FlexGrid* grid = win.GridofGnk_h[0];
    ASSERT_EQ(grid->TextMatrix(5, 1), "41");
    ASSERT_EQ(grid->TextMatrix(6, 1), "8");
    ASSERT_EQ(grid->TextMatrix(11, 1), "10717.2");
    DoubleClickCell(grid, 5, 1);
    ComboBox* list = win.Cmb_Glist1[0];
    ASSERT_TRUE(list->isVisible());
    ASSERT_TRUE(list->hasFocus());
    int pick = -1;
    for (int i = 0; i < list->count(); ++i)
      if (list->itemText(i).trimmed() == "32") pick = i;
    ASSERT_GE(pick, 0);
    list->setCurrentIndex(pick);
    emit list->activated(pick);
    for (QEvent::Type type : {QEvent::ShortcutOverride, QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
      QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : list, &key);
      QApplication::processEvents();
    }
    EXPECT_TRUE(win.isVisible());
    EXPECT_FALSE(w.host.mainWindowEnabled);  // still open: the main window waits
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(grid->hasFocus());
    EXPECT_EQ(grid->TextMatrix(5, 1), "32");
    EXPECT_EQ(grid->TextMatrix(11, 1), "6353.8");
    // A second Return on the grid opens the list again; it closes nothing.
    PressEnter(grid);
    EXPECT_TRUE(win.isVisible());
    EXPECT_TRUE(list->isVisible());
    PressEnter(list);
    EXPECT_TRUE(win.isVisible());
    EXPECT_EQ(grid->TextMatrix(5, 1), "32");
    win.close();
  }
  fs::remove_all(chain.folder);
}

// The results window keeps its layout whatever its size: smaller, it
// scrolls and O.K. and キャンセル can be reached; at its start-up size and
// larger nothing scrolls and the controls stay where they were.
TEST_F(AllowableWindow, KeepsItsLayoutWhateverItsSize) {
  ResultsData results = chain_->run.results;
  Window w(results, chain_->files);
  ResultsWindow& win = w.window;
  auto* scroll = win.findChild<QScrollArea*>("contentScroll");
  ASSERT_NE(scroll, nullptr);
  int page = -1;
  for (int i : win.Bt_OK.Indexes())
    if (win.Bt_OK[i]->isVisible()) page = i;
  ASSERT_GE(page, 0);
  CommandButton* ok = win.Bt_OK[page];
  CommandButton* cancel = win.Bt_Cancel[page];
  const TwipsRect okPlace = GeometryTwips(ok);
  const TwipsRect gridPlace = GeometryTwips(win.GridofKyok[0]);
  auto expectLayout = [&](const char* size) {
    EXPECT_EQ(GeometryTwips(ok), okPlace) << size;
    EXPECT_EQ(GeometryTwips(win.GridofKyok[0]), gridPlace) << size;
    EXPECT_EQ(okPlace, (TwipsRect{8580, 6720, 1305, 315}));
  };
  EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
  EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());

  win.resize(500, 350);
  QApplication::processEvents();
  EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
  EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible());
  expectLayout("500 x 350");
  EXPECT_TRUE(testkit::Reachable(scroll, ok));
  EXPECT_TRUE(testkit::Reachable(scroll, cancel));
  EXPECT_TRUE(testkit::FarCornerReachable(scroll));
  testkit::Figshot(&win, "results-window-small-scrolled");

  win.resize(1400, 1000);
  QApplication::processEvents();
  EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
  EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
  expectLayout("1400 x 1000");
  testkit::Figshot(&win, "results-window-large");
  win.close();
}

}  // namespace
}  // namespace dravik::kelvane::ui
