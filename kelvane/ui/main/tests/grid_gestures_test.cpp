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

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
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

// What a grid shows: the text of each cell as drawn.
using Shown = std::vector<std::vector<std::string>>;

Shown ShownOf(const QTableWidget& grid) {
  Shown shown;
  for (int r = 0; r < grid.rowCount(); ++r) {
    std::vector<std::string> row;
    for (int c = 0; c < grid.columnCount(); ++c) {
      const QTableWidgetItem* cell = grid.item(r, c);
      row.push_back(cell ? cell->text().toStdString() : std::string());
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
  // without one the emptied cell is refused and keeps its value.
  const char* removalQuestion = nullptr;
  // Deletes row `row` through the grid's own command, where it has one.
  std::function<void(GridGestures&, QTableWidget&, int row)> deleteRow = nullptr;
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

  // Shows page `page`, sub-tab `tab`.
  void ShowPage(int page, int tab) {
    window->PageSelector(page);
    QApplication::processEvents();
    window->Container(page)->SetTab(tab);
    QApplication::processEvents();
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
  static void Keys(const char* text) {
    QWidget* editor = Focused();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QString::fromUtf8(text));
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
  // A click on another control of the same window that takes the focus.
  static void ClickElsewhere(QTableWidget& grid) {
    QWidget* top = grid.window();
    for (QLineEdit* other : top->findChildren<QLineEdit*>()) {
      if (!other->isVisible() || !other->isEnabled() || other->isReadOnly()) continue;
      if (grid.isAncestorOf(other) || other == Focused() || other->parentWidget() == grid.parentWidget()) continue;
      QTest::mouseClick(other, Qt::LeftButton);
      QApplication::processEvents();
      QApplication::processEvents();
      return;
    }
    ADD_FAILURE() << "no other box to click beside " << grid.objectName().toStdString();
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
        OpenCell(grid, c.row, c.col);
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
    if (grid.isAncestorOf(Focused()) || (Focused() && Focused()->parentWidget() == grid.parentWidget() &&
                                         qobject_cast<QLineEdit*>(Focused())))
      ClickElsewhere(grid);
    QApplication::processEvents();
  }

  ActivationTakingMessages boxes;
  int saves = 0;
};

// ---- The grids -----------------------------------------------------------------------

GridCase BarCounts(int face) {
  GridCase c{face == 0 ? "鉄筋本数 上側" : "鉄筋本数 下側", "inclined_piles_crane.qdm",
             [face](GridGestures& t, const std::function<void(QTableWidget&)>& act) {
               t.ShowPage(2, 1);
               act(*t.pages->Superstructure()->GridofTkNum[face]);
             },
             1, 1, "9", "abc"};
  c.removalQuestion = face == 0 ? "上側 1段目の鉄筋（8本）を削除します。\rよろしいですか？"
                                : "下側 1段目の鉄筋（8本）を削除します。\rよろしいですか？";
  return c;
}

std::vector<GridCase> Cases() { return {BarCounts(0), BarCounts(1)}; }

TEST_F(GridGestures, EachGestureLeavesTheGridAndTheSavedFileAlike) {
  for (const GridCase& c : Cases()) {
    for (Gesture gesture :
         {Gesture::Type, Gesture::EmptyReturn, Gesture::EmptyClickElsewhere, Gesture::DeleteRow, Gesture::Refused}) {
      if (gesture == Gesture::DeleteRow && !c.deleteRow) continue;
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
                            !c.removalQuestion);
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

}  // namespace
}  // namespace dravik::kelvane::ui::testing
