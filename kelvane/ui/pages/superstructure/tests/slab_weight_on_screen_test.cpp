// The slab self-weight grid of page 2 as the engineer uses it, on the shown
// program window: keys and clicks on the grid and its editor, the profile
// drawn over the section figure, the refusals, the project marked changed
// when the page is left, and the rows saved in the project file and read
// back from it.

#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <QTabWidget>
#include <QTabBar>
#include <QTest>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kelvane/ui/common/placement.h"
#include "kelvane/ui/common/recording_canvas.h"
#include "kelvane/ui/common/testkit/figshot.h"
#include "kelvane/ui/main/tests/main_window_fixture.h"
#include "kelvane/ui/pages/conditions/conditions_page.h"
#include "kelvane/ui/pages/superstructure/superstructure_page.h"
#include "platform/cp932.h"

namespace dravik::kelvane::ui {
namespace {

using testing::MainWindowFixture;
namespace fs = std::filesystem;

const QColor kYellow(255, 255, 0);

std::vector<std::string> Lines(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::optional<std::string> text = platform::Cp932ToUtf8(bytes);
  std::vector<std::string> lines;
  if (!text) return lines;
  std::size_t from = 0;
  for (std::size_t at = text->find("\r\n"); at != std::string::npos; at = text->find("\r\n", from)) {
    lines.push_back(text->substr(from, at - from));
    from = at + 2;
  }
  return lines;
}

// The example 例題２ (block 15 m long, 17 m wide) with the imported loads
// taken into account on page 1, so that the frame RC床板自重 shows, and the
// study across the face line; saved, so that nothing is pending, and page 2
// shown on 上部工形状.
struct SlabWeightOnScreen : MainWindowFixture {
  void SetUp() override {
    StartProgramWindow();
    Activate();
    OpenFile(CopyExample("inclined_piles_crane.qdm"));
    window->PageSelector(1);
    pages->Conditions()->Op_gm0[11]->SetValue(true);
    pages->Conditions()->Op_gm0[3]->SetValue(true);
    window->PageSelector(2);
    page = pages->Superstructure();
    grid = page->GridofJijyu;
    SaveAs("chosen.qdm");
    ASSERT_EQ(State().DataChanged, 0);
    ShowTabsOf(grid);
    page->Pic_bm2[8]->SetRecorder(&log);
  }
  void TearDown() override { page->Pic_bm2[8]->SetRecorder(nullptr); }

  void Activate() {
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    QApplication::processEvents();
  }
  void OpenFile(const fs::path& file) {
    messages.answers.push_back(MessageAnswer::No);  // the save question, when asked
    dialogs.results = {file.string()};
    window->FileOpen();
    QApplication::processEvents();
    messages.answers.clear();
    messages.shown.clear();
  }
  fs::path SaveAs(const std::string& name) {
    const fs::path target = root / "saved" / name;
    fs::create_directories(target.parent_path());
    dialogs.results = {target.string()};
    window->FileSaveAs();
    QApplication::processEvents();
    EXPECT_TRUE(fs::exists(target)) << (messages.shown.empty() ? "" : messages.shown.back().text);
    return target;
  }
  static void ShowTabsOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
      QWidget* up = w->parentWidget();
      QTabWidget* tabs = up ? qobject_cast<QTabWidget*>(up->parentWidget()) : nullptr;
      if (!tabs || tabs->indexOf(w) < 0 || tabs->currentIndex() == tabs->indexOf(w)) continue;
      QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tabs->indexOf(w)).center());
      QApplication::processEvents();
    }
    ASSERT_TRUE(widget->isVisible());
  }

  // ---- The engineer's hands ----
  QPoint CellCentre(int row, int col) {
    grid->scrollTo(grid->model()->index(row, col));
    return grid->visualRect(grid->model()->index(row, col)).center();
  }
  void ClickCell(int row, int col) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(row, col));
    QApplication::processEvents();
  }
  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key, modifiers);
    QApplication::processEvents();
  }
  // Typed key by key where the focus is: on the grid the first key opens the
  // editor, which takes the rest.
  static void Keys(const std::string& text) {
    for (char ch : text) {
      QWidget* target = QApplication::focusWidget();
      ASSERT_NE(target, nullptr);
      QTest::keyClick(target, ch);
      QApplication::processEvents();
    }
  }
  void TypeAndReturn(const std::string& text) {
    Keys(text);
    Key(Qt::Key_Return);
  }
  std::string Cell(int row, int col) const { return grid->TextMatrix(row, col); }
  std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const auto& m : messages.shown) texts.push_back(m.text);
    messages.shown.clear();
    return texts;
  }
  // The lines of the last drawing of Pic_bm2(8) in `color`, as offsets from
  // the picture's centre.
  std::vector<std::pair<QPointF, QPointF>> LinesDrawn(const QColor& color) const {
    const QPointF centre(page->Pic_bm2[8]->ScaleWidth() / 2.0, page->Pic_bm2[8]->ScaleHeight() / 2.0);
    std::vector<std::pair<QPointF, QPointF>> found;
    for (const DrawRecord& r : log.Records()) {
      if (r.kind == DrawRecord::Kind::Clear) found.clear();
      if (r.kind == DrawRecord::Kind::Line && r.color == color) found.emplace_back(r.a - centre, r.b - centre);
    }
    return found;
  }

  SuperstructurePage* page = nullptr;
  FlexGrid* grid = nullptr;
  RecordingCanvas log{1, 1};
};

TEST_F(SlabWeightOnScreen, TypedRowsAreDrawnMarkTheProjectAndSurviveSaveAndOpen) {
  ASSERT_TRUE(grid->isEnabled());
  ASSERT_TRUE(grid->isVisible());

  // The pointer on its way over the frame shows the section picture; a
  // click on the grid draws the section and the (empty) profile: the white
  // base line on the block's top edge.
  QTest::mouseMove(page->Frm_gm2[15], QPoint(20, 10));
  QApplication::processEvents();
  EXPECT_TRUE(page->PictureShown(8));
  ClickCell(1, 1);
  EXPECT_EQ(LinesDrawn(QColor(255, 255, 255)).back(), std::make_pair(QPointF(-2000, -300), QPointF(2000, -300)));

  // Position and weight of two rows, each closed by Return; the cursor walks
  // position, weight, next row.
  TypeAndReturn("0");
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_EQ(grid->Col(), 2);
  TypeAndReturn("12.5");
  TypeAndReturn("8.5");
  TypeAndReturn("20");
  EXPECT_EQ(Cell(1, 1), "0.00");
  EXPECT_EQ(Cell(1, 2), "12.50");
  EXPECT_EQ(Cell(2, 1), "8.50");
  EXPECT_EQ(Cell(2, 2), "20.00");
  EXPECT_EQ(grid->Row(), 3);
  EXPECT_EQ(grid->Col(), 1);
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(page->Txt_gm100->isHidden());

  // The profile as the editor closed: 17 m over 4000 units (8.5 m at the
  // centre), 10 units per kN/m² (12.5 → 125, 20 → 200) above the top edge
  // at −300.
  const std::vector<std::pair<QPointF, QPointF>> profile = LinesDrawn(kYellow);
  const std::vector<std::pair<QPointF, QPointF>> expected = {
      {{-2000, -300}, {-2000, -425}}, {{-2000, -425}, {0, -500}}, {{0, -500}, {2000, -500}}, {{2000, -500}, {2000, -300}}};
  EXPECT_EQ(profile, expected);
  EXPECT_FALSE(testkit::Figshot(window.get(), "superstructure_slab_weight_typed").isEmpty());

  // Refusals in row 3, each with its message, leaving the cell empty: a
  // text that is no number, a position below the one above, a position at
  // the block's width.
  Keys("a");  // any other key opens the editor empty
  EXPECT_EQ(page->Txt_gm100->Text(), "");
  TypeAndReturn("b1");
  EXPECT_EQ(Messages(), std::vector<std::string>{"適切な値を入力して下さい"});
  Key(Qt::Key_A, Qt::ControlModifier);
  TypeAndReturn("5");
  EXPECT_EQ(Messages(), std::vector<std::string>{"範囲上限が昇順になるようにデータを入力して下さい"});
  TypeAndReturn("17");  // the text was selected: typed over
  EXPECT_EQ(Messages(), std::vector<std::string>{"ブロック幅以上の値は入力しないで下さい"});
  EXPECT_EQ(page->Txt_gm100->Text(), "17");
  Key(Qt::Key_Backspace);
  Key(Qt::Key_Backspace);
  Key(Qt::Key_Return);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Cell(3, 1), "");

  // Leaving the page stores the rows and marks the project changed.
  window->PageSelector(1);
  QApplication::processEvents();
  EXPECT_NE(State().DataChanged, 0);
  const SlabWeightProfile& record = Data().SlabSelfWeight[1];
  EXPECT_EQ(record.PointCount, 2);
  EXPECT_EQ(record.Position[1], 0.0);
  EXPECT_EQ(record.Load[1], 12.5);
  EXPECT_EQ(record.Position[2], 8.5);
  EXPECT_EQ(record.Load[2], 20.0);
  EXPECT_EQ(record.Position[3], 17.0);  // the block's end carries the last weight
  EXPECT_EQ(record.Load[3], 20.0);

  // The file: the count line and one line per row, fields of 11 characters.
  const fs::path saved = SaveAs("typed.qdm");
  EXPECT_EQ(State().DataChanged, 0);
  const std::vector<std::string> lines = Lines(saved);
  const auto at = std::find(lines.begin(), lines.end(), "$ＲＣ床版自重（法線直角方向）");
  ASSERT_NE(at, lines.end());
  ASSERT_GE(lines.end() - at, 5);
  EXPECT_EQ(*(at + 1), "          2     $等分布荷重変化点");
  EXPECT_EQ(*(at + 2), "      0.000     12.500");
  EXPECT_EQ(*(at + 3), "      8.500     20.000");
  EXPECT_EQ(*(at + 4), "$ＲＣ床版自重（法線平行方向）");

  // Opened again: the record and the grid as typed, nothing pending.
  Data().SlabSelfWeight[1] = {};
  OpenFile(saved);
  EXPECT_EQ(State().DataChanged, 0);
  window->PageSelector(2);
  QApplication::processEvents();
  EXPECT_EQ(Data().SlabSelfWeight[1].PointCount, 2);
  EXPECT_EQ(Cell(1, 1), "0.00");
  EXPECT_EQ(Cell(1, 2), "12.50");
  EXPECT_EQ(Cell(2, 1), "8.50");
  EXPECT_EQ(Cell(2, 2), "20.00");
  EXPECT_EQ(Cell(3, 1), "");
  window->PageSelector(1);
  EXPECT_EQ(State().DataChanged, 0);
}

// Each study direction has its own record: the grid shows the one of the
// direction chosen on page 1, bounded by the block's width (across the face
// line, 17 m) or its length (along it, 15 m), and both are saved.
TEST_F(SlabWeightOnScreen, EachStudyDirectionKeepsItsOwnRows) {
  ClickCell(1, 1);
  TypeAndReturn("1");
  TypeAndReturn("10");
  window->PageSelector(1);
  pages->Conditions()->Op_gm0[2]->SetValue(true);  // 法線平行方向
  window->PageSelector(2);
  QApplication::processEvents();
  EXPECT_EQ(Cell(1, 1), "");
  ClickCell(1, 1);
  TypeAndReturn("2");
  TypeAndReturn("30");
  TypeAndReturn("16");  // beyond the block's length: refused below row 1
  EXPECT_EQ(Messages(), std::vector<std::string>{"ブロック延長以上の値は入力しないで下さい"});
  Key(Qt::Key_A, Qt::ControlModifier);
  TypeAndReturn("14.5");
  TypeAndReturn("35");
  window->PageSelector(1);
  EXPECT_NE(State().DataChanged, 0);
  const SlabWeightProfile& across = Data().SlabSelfWeight[1];
  const SlabWeightProfile& along = Data().SlabSelfWeight[2];
  EXPECT_EQ(across.PointCount, 1);
  EXPECT_EQ(across.Position[1], 1.0);
  EXPECT_EQ(across.Load[1], 10.0);
  EXPECT_EQ(across.Position[2], 17.0);
  EXPECT_EQ(along.PointCount, 2);
  EXPECT_EQ(along.Position[2], 14.5);
  EXPECT_EQ(along.Load[2], 35.0);
  EXPECT_EQ(along.Position[3], 15.0);
  EXPECT_EQ(along.Load[3], 35.0);

  const std::vector<std::string> lines = Lines(SaveAs("both.qdm"));
  const auto at = std::find(lines.begin(), lines.end(), "$ＲＣ床版自重（法線直角方向）");
  ASSERT_NE(at, lines.end());
  ASSERT_GE(lines.end() - at, 8);
  const std::vector<std::string> section(at, at + 8);
  EXPECT_EQ(section, (std::vector<std::string>{"$ＲＣ床版自重（法線直角方向）", "          1     $等分布荷重変化点",
                                               "      1.000     10.000", "$ＲＣ床版自重（法線平行方向）",
                                               "          2     $等分布荷重変化点", "      2.000     30.000",
                                               "     14.500     35.000", "$揚圧力の係数の設定"}));

  // Back across the face line: the first record again.
  pages->Conditions()->Op_gm0[3]->SetValue(true);
  window->PageSelector(2);
  QApplication::processEvents();
  EXPECT_EQ(Cell(1, 1), "1.00");
  EXPECT_EQ(Cell(1, 2), "10.00");
  EXPECT_EQ(Cell(2, 1), "");
}

// A weight below 0 is refused on Enter before it reaches the cell, and a
// double click opens the editor over the cell with its text, the caret at
// the start.
TEST_F(SlabWeightOnScreen, ANegativeWeightNeverReachesTheCell) {
  ClickCell(1, 1);
  TypeAndReturn("2");
  TypeAndReturn("-3");
  EXPECT_EQ(Messages(), std::vector<std::string>{"自重は0．000以上の値を入力して下さい"});
  EXPECT_EQ(Cell(1, 2), "");
  EXPECT_TRUE(page->Txt_gm100->isVisible());
  EXPECT_EQ(page->Txt_gm100->selectedText().toStdString(), "-3");
  TypeAndReturn("4");
  EXPECT_EQ(Cell(1, 2), "4.00");
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(1, 2));
  QApplication::processEvents();
  ASSERT_TRUE(page->Txt_gm100->isVisible());
  EXPECT_EQ(page->Txt_gm100->Text(), "4.00");
  EXPECT_EQ(page->Txt_gm100->cursorPosition(), 0);
  EXPECT_FALSE(page->Txt_gm100->hasSelectedText());
  Key(Qt::Key_Return);
  window->PageSelector(1);
  EXPECT_NE(State().DataChanged, 0);
  EXPECT_EQ(Data().SlabSelfWeight[1].PointCount, 1);
  EXPECT_EQ(Data().SlabSelfWeight[1].Load[1], 4.0);
}

// A row typed below an empty one is refused once, on Enter and on leaving
// the editor alike: the editor closes, the grid has the focus, nothing is
// written.
TEST_F(SlabWeightOnScreen, FillFromTop) {
  ClickCell(1, 1);
  TypeAndReturn("1");
  TypeAndReturn("5");
  ClickCell(3, 1);
  TypeAndReturn("4");
  EXPECT_EQ(Messages(), std::vector<std::string>{"上から詰めて入力して下さい"});
  EXPECT_TRUE(page->Txt_gm100->isHidden());
  EXPECT_EQ(Cell(3, 1), "");
  EXPECT_EQ(QApplication::focusWidget(), grid);
  // On loss of focus (weight of row 3 opened, then the grid clicked)
  ClickCell(3, 2);
  Keys("7");
  ClickCell(1, 1);
  EXPECT_EQ(Messages(), std::vector<std::string>{"上から詰めて入力して下さい"});
  EXPECT_TRUE(page->Txt_gm100->isHidden());
  EXPECT_EQ(Cell(3, 2), "");
}

// Row 1 is held neither against the block nor a row above; an equal
// position below is a vertical step of the profile (17 m over 4000 units,
// 4.25 m at 1000, 10 units per kN/m²); leaving the editor writes the cell,
// and a text that is no number keeps the editor open.
TEST_F(SlabWeightOnScreen, RowOneAtWidthEqualPositionsAndLossOfFocus) {
  ClickCell(1, 1);
  TypeAndReturn("17");
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Cell(1, 1), "17.00");
  ClickCell(1, 1);
  Key(Qt::Key_A, Qt::ControlModifier);
  TypeAndReturn("4.25");
  TypeAndReturn("10");
  TypeAndReturn("4.25");
  TypeAndReturn("30");
  EXPECT_TRUE(Messages().empty());
  const std::vector<std::pair<QPointF, QPointF>> expected = {
      {{-2000, -300}, {-1000, -400}}, {{-1000, -400}, {-1000, -600}}, {{-1000, -600}, {2000, -600}},
      {{2000, -600}, {2000, -300}}};
  EXPECT_EQ(LinesDrawn(kYellow), expected);
  ClickCell(3, 1);
  Keys("9");
  ClickCell(1, 2);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Cell(3, 1), "9.00");
  EXPECT_TRUE(page->Txt_gm100->isHidden());
  ClickCell(3, 2);
  Keys("x");
  Keys("y");
  ClickCell(1, 2);
  EXPECT_EQ(Messages(), std::vector<std::string>{"適切な値を入力して下さい"});
  EXPECT_TRUE(page->Txt_gm100->isVisible());
}

// Emptying both cells of a middle row closes the gap; the closing point
// carries the last weight to the block width.
TEST_F(SlabWeightOnScreen, GapCloses) {
  ClickCell(1, 1);
  for (const char* t : {"1", "10", "2", "20", "3", "30"}) TypeAndReturn(t);
  ClickCell(2, 1);
  Keys("a");
  Key(Qt::Key_Return);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Cell(2, 1), "");
  ClickCell(2, 2);
  Keys("a");
  Key(Qt::Key_Return);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Cell(2, 1), "3.00");
  EXPECT_EQ(Cell(2, 2), "30.00");
  EXPECT_EQ(Cell(3, 1), "");
  window->PageSelector(1);
  EXPECT_EQ(Data().SlabSelfWeight[1].PointCount, 2);
  EXPECT_EQ(Data().SlabSelfWeight[1].Position[3], 17.0);
  EXPECT_EQ(Data().SlabSelfWeight[1].Load[3], 30.0);
}

// Enter after the last row adds one and widens the grid for its scroll bar,
// up to 31 rows; from the last of those the cursor goes back to row 1. The
// 30 points are stored and shown again.
TEST_F(SlabWeightOnScreen, Growth) {
  EXPECT_EQ(grid->Rows(), 16);
  EXPECT_NEAR(GeometryTwips(grid).width, 2306, 15);
  ClickCell(1, 1);
  for (int r = 1; r <= 15; ++r) {
    TypeAndReturn(std::to_string(r * 0.5).substr(0, 4));
    TypeAndReturn("1");
  }
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(grid->Rows(), 17);
  EXPECT_NEAR(GeometryTwips(grid).width, 2576, 15);
  EXPECT_EQ(grid->Row(), 16);
  EXPECT_EQ(grid->Col(), 1);
  for (int r = 16; r <= 30; ++r) {
    TypeAndReturn(std::to_string(r * 0.5).substr(0, 4));
    TypeAndReturn("1");
  }
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(grid->Rows(), 31);
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_EQ(grid->Col(), 1);
  window->PageSelector(1);
  EXPECT_EQ(Data().SlabSelfWeight[1].PointCount, 30);
  EXPECT_EQ(Data().SlabSelfWeight[1].Position[31], 17.0);
  window->PageSelector(2);
  QApplication::processEvents();
  EXPECT_EQ(grid->Rows(), 31);
  EXPECT_NEAR(GeometryTwips(grid).width, 2576, 15);
  EXPECT_EQ(Cell(30, 1), "15.00");
}

// The frame RC床板自重 follows the hidden option of page 1.
TEST_F(SlabWeightOnScreen, FrameFollowsImportOption) {
  window->PageSelector(1);
  pages->Conditions()->Op_gm0[10]->SetValue(true);
  window->PageSelector(2);
  QApplication::processEvents();
  EXPECT_FALSE(page->Frm_gm2[15]->isVisible());
  EXPECT_FALSE(page->Frm_gm2[15]->isEnabled());
  window->PageSelector(1);
  pages->Conditions()->Op_gm0[11]->SetValue(true);
  window->PageSelector(2);
  QApplication::processEvents();
  EXPECT_TRUE(page->Frm_gm2[15]->isVisible());
  EXPECT_TRUE(page->Frm_gm2[15]->isEnabled());
}


}  // namespace
}  // namespace dravik::kelvane::ui
