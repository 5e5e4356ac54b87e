// The display grid's geometry in twips and the input grid's edit rules.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <algorithm>
#include <QLineEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>

#include "kelvane/data/tests/fake_user_interface.h"
#include "kelvane/ui/common/controls.h"

#include "kelvane/ui/common/edit_grid.h"
#include "kelvane/ui/common/flex_grid.h"
#include "kelvane/ui/common/message_service.h"
#include "kelvane/ui/common/status_label.h"
#include "kelvane/ui/common/testkit/figshot.h"
#include "kelvane/ui/common/twips.h"

namespace dravik::kelvane::ui {
namespace {

TEST(FlexGrid, CellPlaceAndSizeInTwipsForAnEditorLaidOverIt) {
  FlexGrid grid;
  grid.setFrameShape(QFrame::NoFrame);
  grid.SetRows(4);
  grid.SetCols(3);
  grid.SetColWidth(0, 600);
  grid.SetColWidth(1, 1200);
  grid.SetColWidth(2, 900);
  for (int r = 0; r < 4; ++r) grid.SetRowHeight(r, 300);
  grid.resize(200, 120);
  grid.show();
  QApplication::processEvents();

  grid.SetRow(2);
  grid.SetCol(2);
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(grid.Col(), 2);
  // Left of column 2: columns 0 and 1 (600 + 1200); top of row 2: rows 0 and 1.
  EXPECT_EQ(grid.CellLeft(), 1800);
  EXPECT_EQ(grid.CellTop(), 600);
  EXPECT_EQ(grid.CellWidth(), 900);
  EXPECT_EQ(grid.CellHeight(), 300);
  EXPECT_EQ(grid.ColWidth(1), 1200);
}

TEST(FlexGrid, FixedCellsShareTheIndexSpace) {
  FlexGrid grid;
  grid.SetCols(3);
  grid.SetRows(1);
  grid.SetRowText(0, "\ta (m)\tb (m)");
  grid.AddItem("1\t2.500\t1.000");
  EXPECT_EQ(grid.Rows(), 2);
  EXPECT_EQ(grid.TextMatrix(0, 1), "a (m)");
  EXPECT_EQ(grid.TextMatrix(1, 0), "1");
  EXPECT_EQ(grid.TextMatrix(1, 2), "1.000");
  EXPECT_EQ(grid.CellBackColor(0, 1), QColor(0xC0, 0xC0, 0xC0));
  grid.SetCellBackColor(1, 1, QColor(255, 255, 0));
  EXPECT_EQ(grid.CellBackColor(1, 1), QColor(255, 255, 0));
  EXPECT_EQ(grid.editTriggers(), QAbstractItemView::NoEditTriggers);

  grid.MergeCells(0, 1, 1, 2);
  EXPECT_EQ(grid.columnSpan(0, 1), 2);
  testkit::Figshot(&grid, "flex-grid");
}

// The keys move the current cell among the data cells only, as a click
// does, and each move raises RowColChange once (a key that moves nothing,
// none): a grid of a header row, a row-label column and four data rows of
// two columns, the current cell at (2, 1).
TEST(FlexGrid, KeysMoveAmongTheDataCellsAndSaySo) {
  struct Case {
    int key;
    int row, col;  // the current cell after the key
    int changes;
  };
  const Case cases[] = {
      {Qt::Key_Up, 1, 1, 1},       {Qt::Key_Up, 1, 1, 0},   {Qt::Key_Left, 1, 1, 0}, {Qt::Key_PageDown, 4, 1, 1},
      {Qt::Key_Down, 4, 1, 0},     {Qt::Key_Right, 4, 2, 1}, {Qt::Key_Home, 4, 1, 1}, {Qt::Key_PageUp, 1, 1, 1},
      {Qt::Key_End, 1, 2, 1},
  };
  FlexGrid grid;
  grid.SetCols(3);
  grid.SetRows(5);
  grid.resize(300, 200);
  grid.show();
  QApplication::processEvents();
  grid.SetRow(2);
  grid.SetCol(1);
  int changes = 0;
  QObject::connect(&grid, &FlexGrid::RowColChange, &grid, [&] { ++changes; });
  for (const Case& c : cases) {
    SCOPED_TRACE("key " + std::to_string(c.key));
    changes = 0;
    QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
    QApplication::sendEvent(&grid, &press);
    EXPECT_EQ(grid.Row(), c.row);
    EXPECT_EQ(grid.Col(), c.col);
    EXPECT_EQ(changes, c.changes);
  }
}

// A run disables the window: the captions in the fixed cells stay dark on
// their grey, the data cells grey out.
TEST(FlexGrid, CaptionsStayLegibleWhileTheGridIsDisabled) {
  FlexGrid grid;
  grid.setFrameShape(QFrame::NoFrame);
  grid.SetCols(2);
  grid.SetRows(2);
  grid.SetFixedRows(1);
  for (int c = 0; c < 2; ++c) grid.SetColWidth(c, 1500);
  for (int r = 0; r < 2; ++r) grid.SetRowHeight(r, 300);
  grid.SetRowText(0, "杭番号\t間隔");
  grid.SetRowText(1, "1\t2.500");
  grid.resize(ToPixels(3000), ToPixels(600));
  grid.setEnabled(false);
  const QImage image = grid.grab().toImage();
  int darkest = 255;
  for (int y = 0; y < ToPixels(300); ++y)
    for (int x = 0; x < ToPixels(3000); ++x) darkest = std::min(darkest, image.pixelColor(x, y).lightness());
  EXPECT_LT(darkest, 80) << "the captions of the disabled grid are not legible";
  testkit::Figshot(&grid, "flex-grid-disabled");
  // Fixed no more: the cell greys out with the data again.
  grid.SetFixedRows(0);
  EXPECT_EQ(grid.item(0, 1)->foreground().style(), Qt::NoBrush);  // column 0 stays fixed
}

TEST(FlexGrid, TheFixedRowStaysAtTheTopWhileTheDataRowsScroll) {
  FlexGrid grid;
  grid.setFrameShape(QFrame::NoFrame);
  grid.SetCols(2);
  grid.SetRows(12);
  grid.SetColWidth(0, 600);
  grid.SetColWidth(1, 1200);
  grid.SetRowText(0, "\t間隔 (m)");
  for (int r = 1; r < 12; ++r) grid.SetRowText(r, QString("%1\t%2.000").arg(r).arg(r));
  for (int r = 0; r < 12; ++r) grid.SetRowHeight(r, 300);
  grid.resize(140, 100);
  grid.show();
  QApplication::processEvents();
  grid.verticalScrollBar()->setValue(4);
  QApplication::processEvents();
  QImage shot = grid.grab().toImage();
  EXPECT_EQ(shot.pixelColor(70, 3), QColor(0xC0, 0xC0, 0xC0));  // the header, not row 4
  // The place of a data row for an editor is where it is shown.
  grid.SetRow(6);
  grid.SetCol(1);
  EXPECT_EQ(grid.CellTop(), (6 - 4) * 300);
  testkit::Figshot(&grid, "flex-grid-scrolled");
}

struct EditGridFixture : ::testing::Test {
  EditGridFixture() {
    grid.SetCols(4);
    grid.SetRows(3);
    grid.SetRowText(0, "\t方法\t上限\t速度");
    grid.SetColList(1, "直接入力|仮想地表面|上部工下端");
    grid.SetColFormat(2, "##0.000");
    // The upper limit is typed only while the method is 直接入力.
    grid.AddLockRule(2, 1, "仮想地表面");
    grid.AddLockRule(2, 1, "上部工下端");
  }
  EditGrid grid;
};

TEST_F(EditGridFixture, ALockRuleRefusesTheLockedCell) {
  grid.SetTextMatrix(1, 1, std::string("仮想地表面"));
  grid.SetTextMatrix(2, 1, std::string("直接入力"));
  EXPECT_FALSE(grid.IsEditable(1, 2));
  EXPECT_TRUE(grid.IsEditable(2, 2));
  EXPECT_TRUE(grid.IsEditable(1, 3));
  EXPECT_FALSE(grid.IsEditable(0, 2));  // fixed row
  EXPECT_FALSE(grid.IsEditable(1, 0));  // fixed column

  grid.show();
  QApplication::processEvents();
  grid.setCurrentCell(1, 2);
  EXPECT_FALSE(grid.BeginEdit());
  EXPECT_FALSE(grid.IsEditing());
  grid.setCurrentCell(2, 2);
  EXPECT_TRUE(grid.BeginEdit());
  EXPECT_TRUE(grid.IsEditing());
}

TEST_F(EditGridFixture, AnEditIsWrittenInTheColumnFormatAndRaisesChange) {
  grid.show();
  QApplication::processEvents();
  int changes = 0;
  QObject::connect(&grid, &EditGrid::Change, [&] { ++changes; });
  grid.setCurrentCell(2, 2);
  ASSERT_TRUE(grid.BeginEdit());
  auto* editor = grid.findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  editor->setText("1.2344");
  grid.EndEdit();
  EXPECT_FALSE(grid.IsEditing());
  EXPECT_EQ(grid.TextMatrix(2, 2), "1.234");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(grid.Formatted(2, ""), "");
  EXPECT_EQ(grid.Formatted(3, "1.2344"), "1.2344");  // no format
  EXPECT_EQ(grid.ColList(1), (QStringList{"直接入力", "仮想地表面", "上部工下端"}));
  EXPECT_EQ(grid.RowText(2).toStdString(), "\t\t1.234\t");
}

// A column that shows its values formatted keeps what was typed as the
// cell's value: "50" reads "50.000" beside the values the page filled in,
// the store still reads 50.12345 unrounded, the editor opens on the typed
// text, and a value written from code replaces both.
TEST_F(EditGridFixture, AShownFormatShowsTheTypedValueFormattedAndKeepsItAsTyped) {
  grid.SetColShownFormat(3, "##0.000");
  grid.SetTextMatrix(1, 3, std::string("0.000"));
  grid.show();
  QApplication::processEvents();
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {{"50", "50.000"}, {"50.12345", "50.123"}, {"-1.5", "-1.500"}};
  for (const auto& c : cases) {
    grid.setCurrentCell(2, 3);
    ASSERT_TRUE(grid.BeginEdit());
    auto* editor = grid.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(c.typed);
    grid.EndEdit();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(grid.item(2, 3)->text().toStdString(), c.shown) << c.typed;
    EXPECT_EQ(grid.TextMatrix(2, 3), c.typed);
  }
  grid.setCurrentCell(2, 3);
  ASSERT_TRUE(grid.BeginEdit());
  EXPECT_EQ(grid.findChild<QLineEdit*>()->text().toStdString(), "-1.5");
  grid.EndEdit();
  grid.SetTextMatrix(2, 3, std::string("2.000"));
  EXPECT_EQ(grid.TextMatrix(2, 3), "2.000");
  EXPECT_EQ(grid.item(2, 3)->text().toStdString(), "2.000");
}

// What a number column makes of a typed text: the text written, or nothing
// (refused: the cell keeps its text and the grid says why).
struct TypedCase {
  const char* typed;
  const char* written;  // nullptr: refused
};

TEST_F(EditGridFixture, ANumberColumnRefusesWhatIsNoNumberOrOutOfRange) {
  grid.SetColNumber(3);           // written as typed
  grid.SetColRange(3, 0.0, 50.0);  // and within 0..50
  const struct {
    int col;
    TypedCase c;
  } cases[] = {
      {2, {"1.2344", "1.234"}}, {2, {" -3 ", "-3.000"}}, {2, {"", ""}},       {2, {"abc", nullptr}},
      {2, {"1a", nullptr}},     {2, {"1e3", nullptr}},   {2, {"1,5", nullptr}}, {2, {"-", nullptr}},
      {3, {"12.5", "12.5"}},    {3, {"0", "0"}},         {3, {"50", "50"}},     {3, {"50.01", nullptr}},
      {3, {"-1", nullptr}},     {3, {"x", nullptr}},
      // A list column is no number column: it takes an entry of its list,
      // as the list writes it, and no other text.
      {1, {"abc", nullptr}},    {1, {"1e308", nullptr}},  {1, {"仮想地表面", "仮想地表面"}},
  };
  for (const auto& [col, c] : cases) {
    SCOPED_TRACE(std::string(c.typed) + " in column " + std::to_string(col));
    std::optional<QString> accepted = grid.Accepted(col, QString::fromUtf8(c.typed));
    ASSERT_EQ(accepted.has_value(), c.written != nullptr);
    if (c.written) {
      EXPECT_EQ(accepted->toStdString(), c.written);
    }
  }
  EXPECT_TRUE(grid.IsNumberCol(2));
  EXPECT_TRUE(grid.IsNumberCol(3));
  EXPECT_FALSE(grid.IsNumberCol(1));
}

TEST_F(EditGridFixture, ARefusedEditKeepsTheCellWritesNothingAndSaysSo) {
  kelvane::testing::FakeUserInterface ui;
  grid.SetMessages(&ui);
  grid.show();
  QApplication::processEvents();
  grid.SetTextMatrix(2, 2, std::string("7.125"));
  int changes = 0;
  int refusals = 0;
  QObject::connect(&grid, &EditGrid::Change, [&] { ++changes; });
  QObject::connect(&grid, &EditGrid::Refused, [&](int row, int col) {
    EXPECT_EQ(row, 2);
    EXPECT_EQ(col, 2);
    ++refusals;
  });
  grid.setCurrentCell(2, 2);
  ASSERT_TRUE(grid.BeginEdit());
  auto* editor = grid.findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  editor->setText("abc");
  grid.EndEdit();
  QApplication::processEvents();
  EXPECT_FALSE(grid.IsEditing());
  EXPECT_EQ(grid.TextMatrix(2, 2), "7.125");
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(refusals, 1);
  ASSERT_EQ(ui.messages.size(), 1u);
  // The cell (no row caption: the row's place), that the text is no number,
  // and what the column takes (named by its caption).
  EXPECT_EQ(ui.messages[0].text, "2 行目・上限：「abc」は数値ではありません。上限に数値を入力して下さい");
}

// A box remembering the window it belonged to.
struct OwnerRecordingUi : kelvane::testing::FakeUserInterface {
  void ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) override {
    owners.push_back(MessageOwnerWindow(nullptr));
    FakeUserInterface::ShowMessage(text, title, icon);
  }
  std::vector<QWidget*> owners;
};

// A refusal committed while the editor stays open (the window lost the
// focus to another one): the editor closes over the cell's old text, so the
// keys typed next go to the grid, and the box belongs to the grid's own
// window, named with the grid's caption, the row's and the column's, and
// what a choice column takes.
TEST_F(EditGridFixture, ARefusalClosesTheEditorAndIsSaidOverTheGridsWindow) {
  QWidget dialog(nullptr, Qt::Window);
  grid.setParent(&dialog);
  // The fixture owns the grid: it leaves the window before the window goes.
  struct Leave {
    EditGrid& grid;
    ~Leave() { grid.setParent(nullptr); }
  } leave{grid};
  grid.SetTextMatrix(1, 0, "Case-1");
  grid.SetTextMatrix(1, 1, "直接入力");
  grid.SetCaption(QString::fromUtf8("［腐食］"));
  OwnerRecordingUi ui;
  grid.SetMessages(&ui);
  dialog.show();
  QApplication::processEvents();
  struct Case {
    int col;
    const char* typed;
    const char* message;
  } const cases[] = {
      {1, "直接", "［腐食］Case-1・方法：「直接」は選択肢にありません。「直接入力」、「仮想地表面」、「上部工下端」のいずれかを選んで下さい"},
      {2, "36abc", "［腐食］Case-1・上限：「36abc」は数値ではありません。上限に数値を入力して下さい"},
  };
  for (const Case& c : cases) {
    ui.messages.clear();
    ui.owners.clear();
    const std::string before = grid.TextMatrix(1, c.col);
    grid.setCurrentCell(1, c.col);
    ASSERT_TRUE(grid.BeginEdit()) << c.typed;
    QWidget* editor = grid.indexWidget(grid.currentIndex());
    ASSERT_NE(editor, nullptr);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) line->setText(QString::fromUtf8(c.typed));
    if (auto* list = qobject_cast<QComboBox*>(editor)) list->setEditText(QString::fromUtf8(c.typed));
    QMetaObject::invokeMethod(&grid, "commitData", Qt::DirectConnection, Q_ARG(QWidget*, editor));
    QApplication::processEvents();
    EXPECT_FALSE(grid.IsEditing()) << c.typed;
    EXPECT_EQ(grid.indexWidget(grid.model()->index(1, c.col)), nullptr) << c.typed;
    EXPECT_EQ(grid.TextMatrix(1, c.col), before) << c.typed;
    ASSERT_EQ(ui.messages.size(), 1u) << c.typed;
    EXPECT_EQ(ui.messages[0].text, c.message);
    EXPECT_EQ(ui.messages[0].title, "入力値エラー");
    EXPECT_EQ(ui.owners[0], &dialog) << c.typed;
  }
  // Outside a refusal, boxes belong to no window of their own.
  EXPECT_EQ(MessageOwnerWindow(nullptr), nullptr);
}

// A cell that holds a value is never emptied: the emptied text is refused
// with the column field's own words, titled as every input message, and
// the cell shows its value again; an empty cell left empty is no edit. The
// rows are filled from the top: a row below one whose key cell is empty
// cannot be edited, so nothing is shown that the page would not store.
TEST_F(EditGridFixture, AValueIsNeverEmptiedAndRowsAreFilledFromTheTop) {
  kelvane::testing::FakeUserInterface ui;
  grid.SetMessages(&ui);
  grid.SetRows(5);
  NumberField named = RealField("#0.000");
  named.Within(0.0, 10.0);
  named.name = "腐食速度";
  named.unit = "mm/年";
  grid.SetColField(3, named);
  grid.SetFilledInOrder({3});
  grid.SetTextMatrix(1, 3, std::string("0.030"));
  grid.SetTextMatrix(2, 3, std::string("0.100"));
  EXPECT_TRUE(grid.IsEditable(3, 3));   // the first unfilled row
  EXPECT_FALSE(grid.IsEditable(4, 3));  // below it
  EXPECT_FALSE(grid.IsEditable(4, 2));
  grid.show();
  QApplication::processEvents();
  int changes = 0;
  QObject::connect(&grid, &EditGrid::Change, [&] { ++changes; });
  auto type = [&](int row, const char* text) {
    grid.setCurrentCell(row, 3);
    ASSERT_TRUE(grid.BeginEdit());
    auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex()));
    ASSERT_NE(editor, nullptr);
    editor->setText(QString::fromUtf8(text));
    grid.EndEdit();
    QApplication::processEvents();
  };
  type(1, "");
  type(1, "  ");
  EXPECT_EQ(grid.TextMatrix(1, 3), "0.030");
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "1 行目・速度：腐食速度は 0.000〜10.000 mm/年 の範囲で入力して下さい");
  EXPECT_EQ(ui.messages[0].title, "入力値エラー");
  type(3, "");
  EXPECT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(changes, 0);
  type(3, "0.2");
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(grid.IsEditable(4, 3));
}

TEST_F(EditGridFixture, ItsOwnCellEditorTakingTheFocusIsNoLossOfFocus) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  grid.setParent(&window);
  layout->addWidget(&grid);
  auto* other = new TextBox;
  layout->addWidget(other);
  std::vector<std::string> log;
  QObject::connect(&grid, &EditGrid::GotFocus, [&] { log.push_back("GotFocus"); });
  QObject::connect(&grid, &EditGrid::LostFocus, [&] { log.push_back("LostFocus"); });
  window.show();
  window.activateWindow();
  QApplication::setActiveWindow(&window);
  other->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  log.clear();

  grid.setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  grid.setCurrentCell(2, 3);
  ASSERT_TRUE(grid.BeginEdit());
  QApplication::processEvents();
  EXPECT_EQ(log, std::vector<std::string>{"GotFocus"});
  other->setFocus(Qt::OtherFocusReason);  // leaves the editor
  QApplication::processEvents();
  EXPECT_EQ(log, (std::vector<std::string>{"GotFocus", "LostFocus"}));
  grid.setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(log, (std::vector<std::string>{"GotFocus", "LostFocus", "GotFocus"}));
  grid.setParent(nullptr);
}

TEST_F(EditGridFixture, ColumnHelpGoesToTheStatusLabelWhileShown) {
  QStatusBar bar;
  StatusLabel label(&bar);
  label.SetText("前の文");
  grid.SetHelpLabel(&label);
  grid.SetColHelp(2, "腐食の上限を入力します");
  grid.setCurrentCell(1, 2);
  EXPECT_EQ(label.Text(), "前の文");  // help display off
  grid.SetHelpVisible(true);
  grid.setCurrentCell(2, 2);
  EXPECT_EQ(label.Text(), "腐食の上限を入力します");
  grid.setCurrentCell(2, 3);  // a column without help keeps the text
  EXPECT_EQ(label.Text(), "腐食の上限を入力します");
}

}  // namespace
}  // namespace dravik::kelvane::ui
