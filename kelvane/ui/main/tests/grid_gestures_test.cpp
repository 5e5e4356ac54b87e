// Every input grid of every page and dialog under the gestures an engineer
// makes with the keyboard and the mouse, on the real widgets: a value typed
// and Return, a cell emptied and Return, a cell emptied and another control
// clicked, a row deleted where the grid has a way to delete one, and a
// value the cell refuses. After each, the grid shows what the project saved
// then holds (the file saved, opened again and the grid shown from it reads
// as the grid did), and a refused value leaves both the grid and the saved
// file as they were.
//
// A message box here takes the activation from the window that asked, as a
// window system does, and gives it back only after the handler that asked
// has returned: the focus moves a handler makes meanwhile reach no control.
//
// Two grids are not here: the concentrated loads of 他外力１ show only for a
// pier computed as a frame, which no project opens as, and the change points
// of the slab's own weight show only where the imported loads are taken into
// account, which no example does (page 2's tests type into that grid on
// screen and save and open its rows).

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QInputMethodEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/ui/common/edit_grid.h"
#include "kelvane/ui/common/flex_grid.h"
#include "kelvane/ui/dialogs/load_combination_window.h"
#include "kelvane/ui/dialogs/moving_load_table.h"
#include "kelvane/ui/dialogs/moving_load_window.h"
#include "kelvane/ui/dialogs/twin_dialogs.h"
#include "kelvane/ui/main/tests/main_window_fixture.h"
#include "kelvane/ui/pages/conditions/conditions_page.h"
#include "kelvane/ui/pages/external_forces/external_force_page.h"
#include "kelvane/ui/pages/piles/soil_page.h"
#include "kelvane/ui/pages/superstructure/superstructure_page.h"

namespace dravik::kelvane::ui::testing {
namespace {

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A box takes the activation while it is up; the window that had it gets it
// back once control returns to the event loop.
class ActivationTakingMessages : public testkit::FakeMessages {
 public:
  void Show(const std::string& text, const std::string& title, MessageIcon icon) override {
    TakeActivation();
    FakeMessages::Show(text, title, icon);
  }
  MessageAnswer Ask(const std::string& text, const std::string& title, MessageIcon icon, MessageButtons buttons,
                    MessageAnswer defaultButton) override {
    TakeActivation();
    return FakeMessages::Ask(text, title, icon, buttons, defaultButton);
  }

 private:
  void TakeActivation() {
    QWidget* active = QApplication::activeWindow();
    if (!active) return;
    if (!box_) {
      box_ = std::make_unique<QWidget>();
      box_->resize(100, 50);
    }
    box_->show();
    box_->activateWindow();
    QApplication::processEvents();
    box_->hide();
    QApplication::processEvents();
    QPointer<QWidget> back(active);
    QTimer::singleShot(0, [back] {
      if (!back) return;
      back->activateWindow();
      QApplication::setActiveWindow(back);
    });
  }
  std::unique_ptr<QWidget> box_;
};

enum class Gesture { Type, EmptyReturn, EmptyClickElsewhere, DeleteRow, Refused };

const char* GestureName(Gesture g) {
  switch (g) {
    case Gesture::Type: return "value and Return";
    case Gesture::EmptyReturn: return "emptied and Return";
    case Gesture::EmptyClickElsewhere: return "emptied and a click elsewhere";
    case Gesture::DeleteRow: return "row deleted";
    case Gesture::Refused: return "refused value";
  }
  return "";
}

// What a grid shows: the text of each cell as drawn (a blank draws
// nothing).
using Shown = std::vector<std::vector<std::string>>;

Shown ShownOf(const QTableWidget& grid) {
  Shown shown;
  for (int r = 0; r < grid.rowCount(); ++r) {
    std::vector<std::string> row;
    for (int c = 0; c < grid.columnCount(); ++c) {
      const QTableWidgetItem* cell = grid.item(r, c);
      row.push_back(cell ? cell->text().trimmed().toStdString() : std::string());
    }
    shown.push_back(row);
  }
  return shown;
}

std::string Describe(const Shown& shown) {
  std::string text;
  for (const auto& row : shown) {
    for (const std::string& cell : row) text += "[" + cell + "]";
    text += "\n";
  }
  return text;
}

struct GridGestures;

// One grid: where it is, the cell the gestures work on, what is typed into
// it, and how the grid answers an emptied cell.
struct GridCase {
  const char* name;
  const char* project;  // an example
  // Brings the grid on screen and runs `act` on it; a dialog is opened
  // around it and closed with O.K. afterwards.
  std::function<void(GridGestures&, const std::function<void(QTableWidget&)>& act)> with;
  int row;
  int col;
  const char* typed;
  const char* refused;
  // An emptied cell takes the row out after this question (answered Yes);
  // without one the emptied cell is refused and keeps its value, unless
  // the column's list holds an empty entry, which it then is.
  const char* removalQuestion = nullptr;
  bool emptyIsAnEntry = false;
  // The cell the emptying gestures work on, where it differs (0: the same).
  int emptiedRow = 0;
  int emptiedCol = 0;
  // Deletes row `row` through the grid's own command, where it has one.
  std::function<void(GridGestures&, QTableWidget&, int row)> deleteRow = nullptr;
  // False for a list whose cells are not typed into.
  bool typedInto = true;
};

struct GridGestures : MainWindowFixture {
  void SetUp() override {
    window = std::make_unique<MainWindow>([this] {
      MainWindowOptions options = Options();
      options.messages = &boxes;
      return options;
    }());
    pages = new PageSet(*window);
    loaded = window->Load();
    ASSERT_TRUE(loaded);
    window->show();
    window->resize(ToPixels(kMainWindowWidthTwips), ToPixels(kMainWindowHeightTwips));
    Activate(window.get());
  }
  static void Activate(QWidget* w) {
    w->activateWindow();
    QApplication::setActiveWindow(w);
    QApplication::processEvents();
  }

  void Open(const fs::path& file) {
    boxes.answers.push_back(MessageAnswer::No);  // the save question, when asked
    dialogs.results = {file.string()};
    window->FileOpen();
    QApplication::processEvents();
    boxes.answers.clear();
    ASSERT_EQ(window->windowTitle().toStdString(), "Dravik - " + file.stem().string());
    boxes.shown.clear();
  }
  // Save As to `name` in the temporary root; its bytes.
  std::string SaveAs(const std::string& name) {
    const fs::path target = root / "saved" / name;
    fs::create_directories(target.parent_path());
    dialogs.results = {target.string()};
    window->FileSaveAs();
    QApplication::processEvents();
    EXPECT_TRUE(fs::exists(target)) << name << ": " << (boxes.shown.empty() ? "" : boxes.shown.back().text);
    return Bytes(target);
  }

  // Shows page `page` and every sub-tab on the way to `grid`.
  void Reveal(int page, QWidget* grid) {
    window->PageSelector(page);
    QApplication::processEvents();
    ShowTabsOf(grid);
  }
  // Makes current every tab on the way to `grid`, as the engineer clicks them.
  static void ShowTabsOf(QWidget* grid) {
    for (QWidget* w = grid; w; w = w->parentWidget()) {
      QWidget* up = w->parentWidget();
      QTabWidget* tabs = up ? qobject_cast<QTabWidget*>(up->parentWidget()) : nullptr;
      if (!tabs || tabs->indexOf(w) < 0 || tabs->currentIndex() == tabs->indexOf(w)) continue;
      QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tabs->indexOf(w)).center());
      QApplication::processEvents();
    }
    QApplication::processEvents();
    ASSERT_TRUE(grid->isVisible()) << grid->objectName().toStdString();
    ASSERT_TRUE(grid->isEnabled()) << grid->objectName().toStdString();
  }
  // The right button over row `row` and the command `command` of the pop-up
  // that opens, clicked.
  // The pop-up runs its own loop or not: the command is clicked once the
  // pop-up shows, whichever it does.
  void PopUpCommand(QTableWidget& grid, int row, const char* command) {
    const QPoint at = CellCentre(grid, row, std::min(1, grid.columnCount() - 1));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
    bool clicked = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
      auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!popup || !popup->isVisible()) return;
      poll.stop();
      for (QAction* action : popup->actions()) {
        if (action->text() != QString::fromUtf8(command) || !action->isEnabled()) continue;
        clicked = true;
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(action).center());
        return;
      }
      popup->close();
    });
    poll.start();
    QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, at);
    QApplication::processEvents();
    if (!clicked && !QApplication::activePopupWidget()) {
      QContextMenuEvent menu(QContextMenuEvent::Mouse, at, grid.viewport()->mapToGlobal(at));
      QApplication::sendEvent(grid.viewport(), &menu);
    }
    const bool settled = QTest::qWaitFor([&] { return clicked || !poll.isActive(); }, 2000);
    EXPECT_TRUE(settled) << "no pop-up over " << grid.objectName().toStdString();
    poll.stop();
    QApplication::processEvents();
    EXPECT_TRUE(clicked) << "no " << command << " in a pop-up over " << grid.objectName().toStdString();
  }

  // ---- The engineer's hands ----

  static QPoint CellCentre(QTableWidget& grid, int row, int col) {
    grid.scrollToItem(grid.item(row, col));
    return grid.visualItemRect(grid.item(row, col)).center();
  }
  // A double click on the cell: the grid's own editor or the page's opens.
  static void OpenCell(QTableWidget& grid, int row, int col) {
    const QPoint at = CellCentre(grid, row, col);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
  }
  static QWidget* Focused() { return QApplication::focusWidget(); }
  // Typed: letters and digits key by key, a Japanese text (a mark) as the
  // input method commits it.
  static void Keys(const char* text) {
    QWidget* editor = Focused();
    ASSERT_NE(editor, nullptr);
    const QString typed = QString::fromUtf8(text);
    bool ascii = true;
    for (QChar ch : typed) ascii = ascii && ch.unicode() < 0x80;
    if (ascii) {
      QTest::keyClicks(editor, typed);
      return;
    }
    QInputMethodEvent committed;
    committed.setCommitString(typed);
    QApplication::sendEvent(editor, &committed);
    QApplication::processEvents();
  }
  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* target = Focused();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key, modifiers);
    QApplication::processEvents();
  }
  static void Empty() {
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_Backspace);
  }
  // The in-cell editors the pages lay over their grids, and the count boxes
  // of the pile rows (left, they lay the rows out again).
  static bool IsCellEditorOrCount(const QWidget* w) {
    const QString name = w->objectName();
    for (const char* editor : {"Txt_gm021", "Txt_gm110", "Txt_gm111", "Txt_gm100", "Txt_gm500", "Cmb_gm500", "Txt_gm02("})
      if (name.startsWith(editor)) return true;
    return false;
  }
  // The focus on an editor of the grid's own.
  static bool InsideGrid(QTableWidget& grid) { return Focused() && Focused() != &grid && grid.isAncestorOf(Focused()); }
  // The page's editor left open over `grid`, if any.
  static QWidget* OpenPageEditor(QTableWidget& grid) {
    for (QWidget* sibling : grid.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (IsCellEditorOrCount(sibling) && sibling->isVisible() && !sibling->objectName().startsWith("Txt_gm02("))
        return sibling;
    return nullptr;
  }
  // A click on another box of the same window.
  static void ClickElsewhere(QTableWidget& grid) {
    for (QLineEdit* other : grid.window()->findChildren<QLineEdit*>()) {
      if (!other->isVisible() || !other->isEnabled() || other->isReadOnly()) continue;
      if (grid.isAncestorOf(other) || IsCellEditorOrCount(other) || other == Focused()) continue;
      if (qobject_cast<QComboBox*>(other->parentWidget())) continue;
      QTest::mouseClick(other, Qt::LeftButton);
      QApplication::processEvents();
      QApplication::processEvents();
      return;
    }
    // A page without boxes: its row selector, its list closed again.
    for (QComboBox* other : grid.window()->findChildren<QComboBox*>()) {
      if (!other->isVisible() || !other->isEnabled() || other->isEditable() || grid.isAncestorOf(other)) continue;
      if (IsCellEditorOrCount(other)) continue;
      QTest::mouseClick(other, Qt::LeftButton);
      QApplication::processEvents();
      if (QWidget* list = QApplication::activePopupWidget()) QTest::keyClick(list, Qt::Key_Escape);
      QApplication::processEvents();
      QApplication::processEvents();
      return;
    }
    // A window of grids: another of them.
    for (QTableWidget* other : grid.window()->findChildren<QTableWidget*>()) {
      if (other == &grid || !other->isVisible() || !other->isEnabled() || other->rowCount() < 2) continue;
      if (!qobject_cast<EditGrid*>(other)) continue;
      QTest::mouseClick(other->viewport(), Qt::LeftButton, {}, CellCentre(*other, other->rowCount() - 1, 1));
      QApplication::processEvents();
      QApplication::processEvents();
      return;
    }
    // A dialog of the grid alone: its O.K.
    for (QPushButton* ok : grid.window()->findChildren<QPushButton*>()) {
      if (!ok->isVisible() || !ok->isEnabled() || !ok->objectName().startsWith("CB_Exit")) continue;
      QTest::mouseClick(ok, Qt::LeftButton);
      QApplication::processEvents();
      return;
    }
    ADD_FAILURE() << "no other control to click beside " << grid.objectName().toStdString();
  }

  // Runs `gesture` on the case's cell. Returns what the grid shows after it.
  void Make(const GridCase& c, Gesture gesture, QTableWidget& grid) {
    switch (gesture) {
      case Gesture::Type:
        OpenCell(grid, c.row, c.col);
        Empty();
        Keys(c.typed);
        Key(Qt::Key_Return);
        break;
      case Gesture::EmptyReturn:
      case Gesture::EmptyClickElsewhere:
        if (c.removalQuestion) boxes.answers.push_back(MessageAnswer::Yes);
        OpenCell(grid, c.emptiedRow ? c.emptiedRow : c.row, c.emptiedCol ? c.emptiedCol : c.col);
        Empty();
        if (gesture == Gesture::EmptyReturn)
          Key(Qt::Key_Return);
        else
          ClickElsewhere(grid);
        break;
      case Gesture::DeleteRow:
        c.deleteRow(*this, grid, c.row);
        break;
      case Gesture::Refused:
        OpenCell(grid, c.row, c.col);
        Empty();
        Keys(c.refused);
        Key(Qt::Key_Return);
        break;
    }
    QApplication::processEvents();
    // An editor a refusal left open is left for another control, as the
    // engineer who read the box moves on.
    for (int tries = 0; tries < 2 && (OpenPageEditor(grid) || InsideGrid(grid)); ++tries) {
      if (gesture == Gesture::Type)
        ADD_FAILURE() << "an editor is open after Return: "
                      << (Focused() ? Focused()->metaObject()->className() : "nothing") << " "
                      << (Focused() ? Focused()->objectName().toStdString() : "");
      ClickElsewhere(grid);
    }
    QApplication::processEvents();
  }

  // Leaves the page shown for another, which commits it, and shows it again.
  void LeaveAndComeBack() {
    const int page = window->Binding().CurrentPage;
    window->PageSelector(page == 6 ? 1 : 6);
    QApplication::processEvents();
    window->PageSelector(page);
    QApplication::processEvents();
  }
  // What 終了 asks: the save questions of one QueryUnload, each answered
  // ｷｬﾝｾﾙ so that the window stays; the window may close only when none was.
  int SaveQuestionsAtClose() {
    boxes.shown.clear();
    boxes.answers = {MessageAnswer::Cancel};
    const bool closes = window->QueryUnload();
    int asked = 0;
    for (const auto& box : boxes.Questions())
      if (box.text == "データは更新されています。保存しますか？") ++asked;
    EXPECT_EQ(closes, asked == 0);
    boxes.answers.clear();
    boxes.shown.clear();
    return asked;
  }

  ActivationTakingMessages boxes;
  int saves = 0;
};

// ---- The grids -----------------------------------------------------------------------

// A grid of page `page`, shown on the sub-tab that holds it.
GridCase OnPage(const char* name, const char* project, int page,
                std::function<QTableWidget*(PageSet&)> grid, int row, int col, const char* typed,
                const char* refused) {
  return GridCase{name, project,
                  [page, grid](GridGestures& t, const std::function<void(QTableWidget&)>& act) {
                    QTableWidget* g = grid(*t.pages);
                    ASSERT_NE(g, nullptr);
                    t.Reveal(page, g);
                    act(*g);
                  },
                  row, col, typed, refused};
}

GridCase BarCounts(int face) {
  GridCase c = OnPage(face == 0 ? "鉄筋本数 上側" : "鉄筋本数 下側", "inclined_piles_crane.qdm", 2,
                      [face](PageSet& p) { return p.Superstructure()->GridofTkNum[face]; }, 1, 1, "9", "abc");
  c.removalQuestion = face == 0 ? "上側 1段目の鉄筋（8本）を削除します。\rよろしいですか？"
                                : "下側 1段目の鉄筋（8本）を削除します。\rよろしいですか？";
  return c;
}

GridCase SoilLayers() {
  GridCase c = OnPage("土層", "inclined_piles_crane.qdm", 4, [](PageSet& p) { return p.Soil()->GridofDoso; }, 1, 6,
                      "12.0", "abc");
  // The pop-up of the row, 削除, and Yes to its question.
  c.deleteRow = [](GridGestures& t, QTableWidget& grid, int row) {
    t.boxes.answers.push_back(MessageAnswer::Yes);
    t.PopUpCommand(grid, row, "削除");
  };
  return c;
}

GridCase CorrosionZones() {
  GridCase c = OnPage("腐食", "inclined_piles_crane.qdm", 1, [](PageSet& p) { return p.Conditions()->GridofFsk; }, 2, 3,
                      "0.200", "abc");
  // The pop-up of the zone's row, 削除, and Yes to its question.
  c.deleteRow = [](GridGestures& t, QTableWidget& grid, int row) {
    t.boxes.answers.push_back(MessageAnswer::Yes);
    t.PopUpCommand(grid, row, "削除");
  };
  return c;
}

// A grid of a modal dialog that `open` shows from page `page`; O.K. closes it.
GridCase InDialog(const char* name, const char* project, int page, std::function<void(PageSet&)> open,
                  std::function<QTableWidget*(QWidget&)> grid, std::function<QWidget*(QWidget&)> ok, int row, int col,
                  const char* typed, const char* refused) {
  return GridCase{name, project,
                  [page, open, grid, ok](GridGestures& t, const std::function<void(QTableWidget&)>& act) {
                    t.window->PageSelector(page);
                    QApplication::processEvents();
                    bool ran = false;
                    QTimer::singleShot(0, [&] {
                      QWidget* dialog = QApplication::activeModalWidget();
                      if (!dialog) return;
                      ran = true;
                      GridGestures::Activate(dialog);
                      act(*grid(*dialog));
                      // A click elsewhere may have been its O.K.
                      if (dialog->isVisible()) QTest::mouseClick(ok(*dialog), Qt::LeftButton);
                      if (auto* modal = qobject_cast<QDialog*>(dialog); modal && modal->isVisible()) {
                        ADD_FAILURE() << "O.K. did not close the dialog";
                        modal->reject();
                      }
                    });
                    open(*t.pages);
                    QApplication::processEvents();
                    EXPECT_TRUE(ran) << "the dialog did not open";
                    GridGestures::Activate(t.window.get());
                  },
                  row, col, typed, refused};
}

QTableWidget* Uplift(QWidget& d) { return qobject_cast<UpliftCoefficientDialog*>(&d)->GridofPYat; }
QTableWidget* PileCounts(QWidget& d) { return qobject_cast<PileCountDialog*>(&d)->GridofKSel; }
QWidget* TwinOk(QWidget& d) { return qobject_cast<TwinValueDialog*>(&d)->CB_Exit; }

// A grid of tab `tab` of the load-combination window, which O.K. closes: a
// mark typed into cell (row, col), the mark of cell (emptiedRow, emptiedCol)
// taken off.
GridCase Combinations(const char* name, int g, int tab, int row, int col, int emptiedRow, int emptiedCol) {
  GridCase c{name, "inclined_piles_crane.qdm",
             [g, tab](GridGestures& t, const std::function<void(QTableWidget&)>& act) {
               t.window->PageSelector(1);
               t.pages->OpenCombinationWindow();
               LoadCombinationWindow* w = t.pages->OpenedCombinationWindow();
               ASSERT_NE(w, nullptr);
               GridGestures::Activate(w);
               w->Tab_gm->SetTab(tab);
               QApplication::processEvents();
               act(*w->GridofCombi[g]);
               QTest::mouseClick(w->Bt_OK[tab], Qt::LeftButton);
               QApplication::processEvents();
               EXPECT_EQ(t.pages->OpenedCombinationWindow(), nullptr) << "O.K. did not close the window";
               GridGestures::Activate(t.window.get());
             },
             row, col, "○", "abc"};
  // A mark taken off: the list's empty entry.
  c.emptyIsAnEntry = true;
  c.emptiedRow = emptiedRow;
  c.emptiedCol = emptiedCol;
  return c;
}

// A grid of the definition window of vehicle 1, opened with a double click
// on its row of the moving-load table; O.K. closes it.
GridCase Vehicle(const char* name, int kind, int row, int col, const char* typed) {
  return GridCase{name, "two_vehicles_influence.qdm",
                  [kind](GridGestures& t, const std::function<void(QTableWidget&)>& act) {
                    MovingLoadTable* table = t.pages->MovingLoads();
                    t.Reveal(5, table->GridofTKList);
                    bool ran = false;
                    QTimer::singleShot(0, [&] {
                      auto* w = qobject_cast<MovingLoadWindow*>(QApplication::activeModalWidget());
                      if (!w) return;
                      ran = true;
                      GridGestures::Activate(w);
                      QTableWidget* grid = w->GridofTKList[static_cast<std::size_t>(kind)];
                      GridGestures::ShowTabsOf(grid);
                      act(*grid);
                      // The O.K. of the tab shown.
                      if (w->isVisible()) QTest::mouseClick(w->C_Exit[static_cast<std::size_t>(kind)], Qt::LeftButton);
                      if (w->isVisible()) {
                        ADD_FAILURE() << "O.K. did not close the definition window";
                        w->reject();
                      }
                    });
                    GridGestures::OpenCell(*table->GridofTKList, 1, 0);
                    QApplication::processEvents();
                    EXPECT_TRUE(ran) << "the definition window did not open";
                    GridGestures::Activate(t.window.get());
                  },
                  row, col, typed, "abc"};
}

// The vehicles of the moving-load table: a vehicle is deleted through the
// pop-up of its row (削除, OK to the question); its cells are not typed into.
GridCase VehicleList() {
  GridCase c = OnPage("移動荷重一覧", "two_vehicles_influence.qdm", 5,
                      [](PageSet& p) { return p.MovingLoads()->GridofTKList; }, 2, 0, "", "");
  c.typedInto = false;
  c.deleteRow = [](GridGestures& t, QTableWidget& grid, int row) {
    t.boxes.answers.push_back(MessageAnswer::Ok);
    t.PopUpCommand(grid, row, "削除");
  };
  return c;
}

std::vector<GridCase> Cases() {
  return {
      OnPage("杭配置位置 法線平行方向", "inclined_piles_crane.qdm", 1,
             [](PageSet& p) { return p.Conditions()->GridofPile[0]; }, 1, 1, "1.000", "abc"),
      OnPage("杭配置位置 法線直角方向", "inclined_piles_crane.qdm", 1,
             [](PageSet& p) { return p.Conditions()->GridofPile[1]; }, 1, 1, "1.000", "abc"),
      CorrosionZones(),
      OnPage("上部工形状 法線平行方向", "inclined_piles_crane.qdm", 2,
             [](PageSet& p) { return p.Superstructure()->GridofJbkSun[0]; }, 1, 1, "1.300", "abc"),
      OnPage("上部工形状 法線直角方向", "inclined_piles_crane.qdm", 2,
             [](PageSet& p) { return p.Superstructure()->GridofJbkSun[1]; }, 1, 2, "1.300", "abc"),
      BarCounts(0),
      BarCounts(1),
      SoilLayers(),
      OnPage("杭頭断面力", "allowable_stress_parallel.qdm", 5, [](PageSet& p) { return p.ExternalForces()->GridofDMN; },
             2, 1, "10.000", "abc"),
      VehicleList(),
      InDialog("揚圧力係数", "two_vehicles_influence.qdm", 5, [](PageSet& p) { p.OpenUpliftCoefficients(); }, Uplift,
               TwinOk, 1, 1, "1.2", "abc"),
      InDialog("杭の考慮", "inclined_piles_crane.qdm", 1, [](PageSet& p) { p.OpenPileCountDialog(); }, PileCounts,
               TwinOk, 1, 1, "2", "1.5"),
      Combinations("荷重の組み合わせ 床版 終局", 0, 0, 1, 3, 1, 2),
      Combinations("荷重の組み合わせ 床版 使用", 1, 0, 2, 2, 1, 2),
      Combinations("荷重の組み合わせ 梁 終局", 2, 1, 2, 4, 2, 8),
      Combinations("荷重の組み合わせ 梁 使用", 3, 1, 2, 4, 2, 1),
      Vehicle("移動荷重 作用位置", 0, 1, 1, "0.300"),
      Vehicle("移動荷重 荷重列", 1, 1, 1, "0.500"),
  };
}

TEST_F(GridGestures, EachGestureLeavesTheGridAndTheSavedFileAlike) {
  for (const GridCase& c : Cases()) {
    for (Gesture gesture :
         {Gesture::Type, Gesture::EmptyReturn, Gesture::EmptyClickElsewhere, Gesture::DeleteRow, Gesture::Refused}) {
      if (gesture == Gesture::DeleteRow ? !c.deleteRow : !c.typedInto) continue;
      SCOPED_TRACE(std::string(c.name) + ": " + GestureName(gesture));
      const fs::path source = CopyExample(c.project);
      ASSERT_NO_FATAL_FAILURE(Open(source));
      Shown before, after;
      c.with(*this, [&](QTableWidget& grid) { before = ShownOf(grid); });
      const std::string fileBefore = SaveAs("before" + std::to_string(++saves) + ".qdm");
      boxes.shown.clear();
      c.with(*this, [&](QTableWidget& grid) {
        Make(c, gesture, grid);
        after = ShownOf(grid);
      });
      EXPECT_TRUE(boxes.answers.empty()) << "a question was not asked";
      boxes.answers.clear();
      const bool refusal = gesture == Gesture::Refused ||
                           ((gesture == Gesture::EmptyReturn || gesture == Gesture::EmptyClickElsewhere) &&
                            !c.removalQuestion && !c.emptyIsAnEntry);
      if (refusal) {
        EXPECT_EQ(Describe(after), Describe(before));
        ASSERT_FALSE(boxes.shown.empty()) << "nothing said the value was refused";
        EXPECT_EQ(boxes.shown.front().title, "入力値エラー") << boxes.shown.front().text;
      } else {
        EXPECT_NE(Describe(after), Describe(before)) << "the gesture changed nothing";
        if (c.removalQuestion && gesture != Gesture::Type) {
          ASSERT_FALSE(boxes.Questions().empty());
          EXPECT_EQ(boxes.Questions().front().text, c.removalQuestion);
        }
      }
      const std::string name = "after" + std::to_string(++saves) + ".qdm";
      const std::string fileAfter = SaveAs(name);
      if (refusal) {
        EXPECT_TRUE(fileAfter == fileBefore) << "a refused value changed the file";
      }
      // The saved file, opened again, shows the grid as the gesture left it.
      ASSERT_NO_FATAL_FAILURE(Open(root / "saved" / name));
      Shown reopened;
      c.with(*this, [&](QTableWidget& grid) { reopened = ShownOf(grid); });
      EXPECT_EQ(Describe(reopened), Describe(after));
    }
  }
}

// A value typed into any grid, or a row deleted from the list of vehicles,
// marks the project changed however the grid writes the input (in-cell
// editors, dialogs, the definition window): with the page left and shown
// again, 終了 asks the save question; once saved, it asks nothing.
TEST_F(GridGestures, AnEditOfEveryGridAsksTheSaveQuestionAtClose) {
  for (const GridCase& c : Cases()) {
    const Gesture gesture = c.typedInto ? Gesture::Type : Gesture::DeleteRow;
    SCOPED_TRACE(std::string(c.name) + ": " + GestureName(gesture));
    ASSERT_NO_FATAL_FAILURE(Open(CopyExample(c.project)));
    ASSERT_EQ(SaveQuestionsAtClose(), 0) << "a question before any edit";
    Shown before, after;
    c.with(*this, [&](QTableWidget& grid) {
      before = ShownOf(grid);
      Make(c, gesture, grid);
      after = ShownOf(grid);
    });
    ASSERT_NE(Describe(after), Describe(before)) << "the gesture changed nothing";
    boxes.answers.clear();
    LeaveAndComeBack();
    EXPECT_EQ(SaveQuestionsAtClose(), 1) << "the edit would be lost without the save question";
    window->FileSave();
    QApplication::processEvents();
    EXPECT_EQ(SaveQuestionsAtClose(), 0) << "a question after the save";
  }
}

// The template opened as a project, 7 typed over the 6.000 of row 2 of the
// 法線平行方向 spacings on 条件その３ (row 3 becomes 5.000): without the page
// being left, ファイル - 開く, a recent file and 新規 each ask the save
// question first, and ｷｬﾝｾﾙ keeps the project with the edit.
TEST_F(GridGestures, ATypedSpacingIsAskedAboutBeforeAnotherProjectReplacesIt) {
  fs::create_directories(root / "jobs");
  const fs::path file = root / "jobs" / "template.qdm";
  fs::copy_file(program / "NEWFILE.QDM", file);
  ASSERT_NO_FATAL_FAILURE(Open(file));
  ConditionsPage& page = *pages->Conditions();
  FlexGrid& grid = *page.GridofPile[0];
  ASSERT_NO_FATAL_FAILURE(Reveal(1, &grid));
  ASSERT_EQ(grid.TextMatrix(2, 1), "6.000");
  ASSERT_EQ(grid.TextMatrix(3, 1), "6.000");
  OpenCell(grid, 2, 1);
  Empty();
  Keys("7");
  Key(Qt::Key_Return);
  EXPECT_EQ(grid.TextMatrix(2, 1), "7.000");
  EXPECT_EQ(grid.TextMatrix(3, 1), "5.000");
  EXPECT_EQ(Data().pier.PileSpacingPar[2], 8.5);  // 1.500 + 7
  const std::vector<std::pair<const char*, std::function<void()>>> commands = {
      {"ファイル - 開く", [this] { window->FileOpen(); }},
      {"a recent file", [this] { window->OpenRecentFile(1); }},
      {"ファイル - 新規", [this] { window->FileNew(); }},
  };
  for (const auto& [what, command] : commands) {
    SCOPED_TRACE(what);
    boxes.shown.clear();
    boxes.answers = {MessageAnswer::Cancel};
    dialogs.results = {file.string()};
    command();
    QApplication::processEvents();
    ASSERT_EQ(boxes.Questions().size(), 1u) << "the edit would be lost without the save question";
    EXPECT_EQ(boxes.Questions()[0].text, "データは更新されています。保存しますか？");
    EXPECT_EQ(Data().pier.PileSpacingPar[2], 8.5);
    EXPECT_EQ(window->windowTitle().toStdString(), "Dravik - template");
    dialogs.results.clear();
    boxes.answers.clear();
  }
}

// A pile-row count the box refuses, typed and left with Tab, is refused with
// the box's field and range and changes nothing: the count in force shows
// again, the rows keep the engineer's spacings, nothing is laid out anew.
TEST_F(GridGestures, ARefusedPileRowCountChangesNothing) {
  ASSERT_NO_FATAL_FAILURE(Open(CopyExample("inclined_piles_crane.qdm")));
  ConditionsPage& page = *pages->Conditions();
  FlexGrid& grid = *page.GridofPile[0];
  ASSERT_NO_FATAL_FAILURE(Reveal(1, &grid));
  TextBox& box = *page.Txt_gm02[0];
  const std::string count = box.Text();
  const Shown rows = ShownOf(grid);
  const std::vector<double> positions = Data().pier.PileSpacingPar;
  const std::string range = "法線平行方向の杭の本数は 1〜20 本 の範囲で入力して下さい";
  for (const char* typed : {"25", "0", "-5", "abc", "", "50000", "2.4", "21"}) {
    SCOPED_TRACE(std::string("[") + typed + "]");
    boxes.shown.clear();
    QTest::mouseClick(&box, Qt::LeftButton);
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_Backspace);
    if (*typed) Keys(typed);
    Key(Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, std::string(typed) == "abc" ? "「abc」は数値ではありません。" + range : range);
    EXPECT_EQ(boxes.shown[0].title, "入力値エラー");
    EXPECT_EQ(box.Text(), count);
    EXPECT_EQ(Describe(ShownOf(grid)), Describe(rows));
    EXPECT_EQ(Data().pier.PileSpacingPar, positions);
  }
  // A count within the range is taken and the rows are laid out for it;
  // the example's rows, placed by hand, are laid out evenly again, which
  // the engineer is told.
  boxes.shown.clear();
  QTest::mouseClick(&box, Qt::LeftButton);
  Key(Qt::Key_A, Qt::ControlModifier);
  Keys("4");
  Key(Qt::Key_Tab);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "杭の本数が変わったため、法線平行方向の杭の配置位置（列間隔）を等間隔に配置し直しました");
  EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Information);
  EXPECT_EQ(box.Text(), "4");
  EXPECT_EQ(grid.Rows(), 5);
}

}  // namespace
}  // namespace dravik::kelvane::ui::testing
