// The pile rows of 条件その３ in the main window: the count boxes laying out
// the grids, the lists and the plan; the position grids with their in-cell
// editors, the row label on the block plan, and the editors a count or File
// New drops. Positions are worked by hand: n rows in a block D start at
// 0.5 m and step by (D − 1) / (n − 1) rounded to 3 decimals.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <cmath>
#include <fstream>
#include <optional>
#include <set>

#include "kelvane/data/pile_catalogue.h"
#include "kelvane/ui/common/placement.h"
#include "kelvane/ui/common/recording_canvas.h"
#include "kelvane/ui/common/testkit/figshot.h"
#include "kelvane/ui/main/tests/main_window_fixture.h"
#include "kelvane/ui/pages/conditions/conditions_page.h"
#include "kelvane/ui/pages/conditions/figure_colours.h"
#include "kelvane/ui/pages/conditions/row_caption.h"
#include "tools/project_files/project_files.h"

namespace dravik::kelvane::ui {
namespace {

using testing::MainWindowFixture;
using Kind = DrawRecord::Kind;
namespace fs = std::filesystem;

// The caption of the edited row (Lbl_gm01) as the label paints it: the box
// of its glyphs' pixels on the picture, in twips, and how many of them stand
// on a pixel of the plan that is not black (a line, a marker or a text the
// caption would cross or cover). The label is transparent: what lies under
// it shows through.
struct CaptionPixels {
  QRectF glyphs;
  int onDrawing = 0;
};

CaptionPixels CaptionAsPainted(ConditionsPage& page) {
  QLabel* label = page.Lbl_gm01;
  QImage painted(label->size(), QImage::Format_ARGB32);
  painted.fill(Qt::transparent);
  label->render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);
  const QImage& plan = page.Pic_bm1[2]->Image();
  CaptionPixels out;
  QRect lit;
  for (int y = 0; y < painted.height(); ++y)
    for (int x = 0; x < painted.width(); ++x) {
      if (qAlpha(painted.pixel(x, y)) < 128) continue;
      lit |= QRect(x, y, 1, 1);
      const QPoint at = label->pos() + QPoint(x, y);
      if (plan.rect().contains(at) && plan.pixelColor(at) != figure_colour::kBlack) ++out.onDrawing;
    }
  const QPoint origin = label->pos() + lit.topLeft();
  out.glyphs = QRectF(ToTwips(origin.x()), ToTwips(origin.y()), ToTwips(lit.width()), ToTwips(lit.height()));
  return out;
}

// The glyphs' box the figure checks read for the label where it stands
// (ShowRowCaption), twips.
QRectF CaptionAsChecked(const QLabel* label) {
  const TwipsRect at = GeometryTwips(label);
  RecordingCanvas canvas(kFigurePictureWidth, kFigurePictureHeight);
  ShowRowCaption(canvas.Log(), {label->text(), QRectF(at.left, at.top, at.width, at.height), std::nullopt});
  const std::vector<FigureText> texts = canvas.ForRules().texts;
  if (texts.empty()) return {};
  const FigureBox& ink = texts.front().ink;
  return QRectF(QPointF(ink.left, ink.top), QPointF(ink.right, ink.bottom));
}

struct PileRowsTest : MainWindowFixture {
  void SetUp() override {
    Start({.conditions = true});
    ASSERT_TRUE(loaded);
    page = pages->Conditions();
    ASSERT_NE(page, nullptr);
  }
  std::vector<double>& Positions(int i) { return i == 0 ? State().data.pier.PileSpacingPar : State().data.pier.PileSpacingPerp; }
  // The block as typed into 延長, 幅 and 連接版幅.
  void Block(const char* length, const char* width, const char* slab) {
    page->Txt_gm01[0]->SetText(length);
    page->Txt_gm01[1]->SetText(width);
    page->Txt_gm01[4]->SetText(slab);
  }
  void Count(int i, const std::string& text) {
    page->Txt_gm02[i]->SetText(text);
    page->PileCountLostFocus(i);
  }
  // The 20 × 16 m block with a 4 m slab, 4 parallel and 3 perpendicular rows.
  void CaseB() {
    Block("20", "16", "4");
    Count(0, "4");
    Count(1, "3");
  }
  std::vector<std::string> Messages() {
    std::vector<std::string> out;
    for (std::size_t k = seen; k < messages.shown.size(); ++k) out.push_back(messages.shown[k].text);
    seen = messages.shown.size();
    return out;
  }
  void ExpectPositions(int i, const std::vector<double>& expected) {
    ASSERT_EQ(Positions(i).size(), expected.size()) << i;
    for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_DOUBLE_EQ(Positions(i)[k], expected[k]) << i << " " << k;
  }
  std::string Cell(int i, int row, int col) { return page->GridofPile[i]->TextMatrix(row, col); }
  // Opens the editor of row `row` by a double click and gives it the focus.
  void Open(int i, int row) {
    page->GridofPile[i]->SetRow(row);
    page->PileGridDblClick(i);
    page->PileEditorGotFocus(i);
  }
  void Enter(int i, const std::string& text) {
    page->Txt_gm021[i]->SetText(text);
    int key = 13;
    page->PileEditorKeyPress(i, key);
    EXPECT_EQ(key, 0);
  }
  bool EditorShown(int i) { return page->Txt_gm021[i]->isVisibleTo(page->Txt_gm021[i]->parentWidget()); }
  ConditionsPage* page = nullptr;
  std::size_t seen = 0;
};

TEST_F(PileRowsTest, SetUpGridsHaveTheirHeadersAndSize) {
  for (int i = 0; i < 2; ++i) {
    FlexGrid* g = page->GridofPile[i];
    EXPECT_EQ(g->TextMatrix(0, 0), "杭列");
    EXPECT_EQ(g->TextMatrix(0, 1), "列間隔");
    EXPECT_EQ(ToTwips(g->height()), 7 * g->RowHeight(0) + 195) << "7 rows and 192 twips, in whole pixels";
    EXPECT_FALSE(EditorShown(i));
  }
}

TEST_F(PileRowsTest, CountLaysOutTheGridAndKeepsTheBoxAsShown) {
  Block("20", "16", "4");
  Count(0, "4");
  EXPECT_EQ(page->Txt_gm02[0]->Text(), "4");
  FlexGrid* g = page->GridofPile[0];
  ASSERT_EQ(g->Rows(), 5);
  const char* spacings[] = {"0.500", "6.333", "6.333", "6.333"};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(Cell(0, k, 0), std::to_string(k) + "列目");
    EXPECT_EQ(Cell(0, k, 1), spacings[k - 1]);
  }
  ExpectPositions(0, {0.0, 0.5, 6.833, 13.166, 19.499, 20.0});
  // The template's rows were not evenly spaced: the engineer is told they
  // were laid out again.
  EXPECT_EQ(Messages(), std::vector<std::string>{
                            "杭の本数が変わったため、法線平行方向の杭の配置位置（列間隔）を等間隔に配置し直しました"});

  struct Case {
    const char* typed;
    const char* shown;
    int rows;  // grid rows with the header
    std::vector<std::string> messages;
  };
  // Every refusal names the box, its range and unit, titled as an input
  // error, and the box shows the count in force again: the rows and their
  // spacings stay as they are.
  const std::string range = "法線平行方向の杭の本数は 1〜20 本 の範囲で入力して下さい";
  const Case cases[] = {
      {"25", "4", 5, {range}},
      {"2.6", "4", 5, {range}},
      {"50000", "4", 5, {range}},
      {"3", "3", 4, {}},
      {"0", "3", 4, {range}},  // nothing changes
      {"", "3", 4, {range}},
      {"abc", "3", 4, {"「abc」は数値ではありません。" + range}},
      {"-1", "3", 4, {range}},
  };
  for (const Case& c : cases) {
    const std::size_t before = messages.shown.size();
    Count(0, c.typed);
    EXPECT_EQ(page->Txt_gm02[0]->Text(), c.shown) << c.typed;
    EXPECT_EQ(g->Rows(), c.rows) << c.typed;
    for (std::size_t m = before; m < messages.shown.size(); ++m) {
      EXPECT_EQ(messages.shown[m].title, "入力値エラー") << c.typed;
    }
    EXPECT_EQ(Messages(), c.messages) << c.typed;
  }
  EXPECT_EQ(page->Layout().PlanRowCounts[0], 3);
  ExpectPositions(0, {0.0, 0.5, 10.0, 19.5, 20.0});
}

TEST_F(PileRowsTest, SevenRowsMakeTheGridWiderForItsScrollBar) {
  Block("20", "16", "4");
  Count(1, "6");
  const int six = page->GridofPile[1]->width();
  Count(1, "7");
  EXPECT_EQ(ToTwips(page->GridofPile[1]->width() - six), 270);
}

TEST_F(PileRowsTest, BothCountsUnlockTheOtherPages) {
  window->FileNew();
  for (int p = 2; p <= 6; ++p) window->SetPageButtonEnabled(p, false);
  window->Container(1)->SetTabEnabled(3, false);
  Count(0, "");  // the template's box emptied: no count in this direction
  Messages();
  Block("20", "16", "0");
  page->Txt_gm02[1]->SetText(std::string());
  Count(0, "4");
  EXPECT_FALSE(window->Container(1)->TabEnabled(3));
  EXPECT_FALSE(page->GridofPile[0]->isEnabled());
  Count(1, "3");
  EXPECT_TRUE(window->Container(1)->TabEnabled(3));
  for (int p = 2; p <= 6; ++p) EXPECT_TRUE(window->Toolbar2()->ButtonAt(p)->isEnabled()) << p;
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(page->GridofPile[i]->isEnabledTo(page->GridofPile[i]->parentWidget()));
}

TEST_F(PileRowsTest, ACountRefillsTheListsAndDrawsThePlan) {
  int clicks = 0;
  QObject::connect(page->Cmb_gm1, &ComboBox::Click, [&clicks] { ++clicks; });
  int pileLists = 0, soilLists = 0, headLists = 0;
  page->hooks.FillPileRowLists = [&pileLists] { ++pileLists; };
  page->hooks.FillSoilPileLists = [&soilLists] { ++soilLists; };
  page->hooks.FillPileHeadSectionList = [&headLists] { ++headLists; };
  RecordingCanvas rec(kFigurePictureWidth, kFigurePictureHeight);
  page->Pic_bm1[2]->SetRecorder(&rec);
  CaseB();
  page->Pic_bm1[2]->SetRecorder(nullptr);
  EXPECT_EQ(clicks, 2);  // once a count
  EXPECT_EQ(pileLists, 2);
  EXPECT_EQ(soilLists, 2);
  EXPECT_EQ(headLists, 2);
  EXPECT_EQ(page->Cmb_gm1->count(), 3);
  EXPECT_EQ(page->Cmb_gm010[1]->count(), 4);
  // The plan as drawn after the second count: 12 markers in case B's frame.
  ASSERT_TRUE(page->BlockPlanFrame());
  EXPECT_EQ(page->BlockPlanFrame()->left, 1450);
  std::vector<DrawRecord> circles;
  for (const DrawRecord& r : rec.Of(Kind::Ellipse)) circles.push_back(r);
  ASSERT_EQ(circles.size(), 8u + 12u);  // after the first count 4 × 2 (the template's 2 rows), then 12
  EXPECT_EQ(circles[8].a, QPointF(1537.5, 1337.5));
}

// A click on a row of a position grid draws the plan afresh (cleared
// first) with that row's piles and the spacing of its segment in cyan, the
// value the grid shows: the grid lists every spacing, the plan ties the one
// clicked to its span however crowded its chain.
TEST_F(PileRowsTest, AClickOnAGridRowShowsItsSpacingOnThePlan) {
  CaseB();
  for (int i : {0, 1}) {
    for (int row = 1; row <= (i == 0 ? 4 : 3); ++row) {
      SCOPED_TRACE(std::to_string(i) + " row " + std::to_string(row));
      RecordingCanvas rec(kFigurePictureWidth, kFigurePictureHeight);
      page->Pic_bm1[2]->SetRecorder(&rec);
      page->GridofPile[i]->SetRow(row);
      page->PileGridClick(i);
      page->Pic_bm1[2]->SetRecorder(nullptr);
      ASSERT_FALSE(rec.Records().empty());
      EXPECT_EQ(rec.Records().front().kind, Kind::Clear);
      std::vector<QString> cyan;
      for (const DrawRecord& r : rec.Of(Kind::Text))
        if (r.color == QColor(0, 255, 255)) cyan.push_back(r.text);
      ASSERT_EQ(cyan.size(), 1u);
      // The grid shows "#0.000", the chain "0.000".
      EXPECT_DOUBLE_EQ(cyan[0].toDouble(), std::stod(Cell(i, row, 1)));
      EXPECT_EQ(SelectedPileRow(page->Layout(), i), row);
    }
  }
}

TEST_F(PileRowsTest, TheLoadingPassDrawsTheTemplatesMarkersOnce) {
  RecordingCanvas rec(kFigurePictureWidth, kFigurePictureHeight);
  page->Pic_bm1[2]->SetRecorder(&rec);
  window->FileNew();
  page->Pic_bm1[2]->SetRecorder(nullptr);
  ExpectPositions(0, {0.0, 1.5, 7.5, 13.5, 15.0});
  ExpectPositions(1, {0.0, 1.5, 8.5, 10.0});
  EXPECT_EQ(rec.Of(Kind::Ellipse).size(), 6u);
  EXPECT_EQ(Cell(0, 2, 1), "6.000");
  EXPECT_EQ(Cell(1, 2, 1), "7.000");
}

// An Open or Import that replaces nothing (the dialog cancelled, a damaged
// file) leaves the position grids showing the project, edits included.
TEST_F(PileRowsTest, AnOpenOrImportThatReplacesNothingKeepsTheGrids) {
  window->PageSelector(1);
  CaseB();
  Open(0, 2);
  Enter(0, "7");
  page->PileEditorLostFocus(0);
  const std::vector<double> par = Positions(0);
  const std::vector<double> perp = Positions(1);
  auto texts = [this] {
    std::vector<std::string> cells;
    for (int i = 0; i < 2; ++i)
      for (int r = 0; r < page->GridofPile[i]->Rows(); ++r) cells.push_back(Cell(i, r, 0) + "|" + Cell(i, r, 1));
    return cells;
  };
  const std::vector<std::string> before = texts();
  ASSERT_EQ(page->GridofPile[0]->Rows(), 5);
  ASSERT_EQ(page->GridofPile[1]->Rows(), 4);
  const fs::path damaged = root / "damaged.qdm";
  {
    std::ofstream out(damaged, std::ios::binary);
    out << "not a project\r\n";
  }
  const fs::path damagedQnb = root / "damaged.qnb";
  fs::copy_file(damaged, damagedQnb);
  const struct {
    const char* what;
    std::optional<std::string> picked;
    bool import;
  } cases[] = {{"cancelled open", std::nullopt, false},
               {"damaged file", damaged.string(), false},
               {"cancelled import", std::nullopt, true},
               {"damaged import", damagedQnb.string(), true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    messages.answers.push_back(MessageAnswer::No);  // the save question, when asked
    dialogs.results.push_back(c.picked);
    if (c.import)
      window->Import();
    else
      window->FileOpen();
    QApplication::processEvents();
    EXPECT_EQ(texts(), before);
    EXPECT_EQ(Positions(0), par);
    EXPECT_EQ(Positions(1), perp);
    EXPECT_EQ(page->Txt_gm02[0]->Text(), "4");
    EXPECT_EQ(page->Txt_gm02[1]->Text(), "3");
  }
}

TEST_F(PileRowsTest, AStoredCountOfThirtyOpensWithTwentyRows) {
  PierDimensions& pier = State().data.pier;
  pier.PileRowsPar = 30;
  pier.SavedPileSpacingPar.assign(32, 0.0);
  for (int k = 1; k <= 30; ++k) pier.SavedPileSpacingPar[static_cast<std::size_t>(k)] = 0.5 * k;
  pier.SavedPileSpacingPar[31] = pier.PlanLength;
  State().PileLayoutLoaded = -1;
  window->Binding().CurrentPage = -1;
  window->PageSelector(1);
  EXPECT_EQ(page->Txt_gm02[0]->Text(), "20");
  EXPECT_EQ(page->GridofPile[0]->Rows(), 21);
  EXPECT_EQ(Messages(), std::vector<std::string>{"杭の最大本数は２０本までです"});
  ASSERT_EQ(pier.PileSpacingPar.size(), 22u);
  EXPECT_EQ(pier.PileSpacingPar[20], 10.0);
  EXPECT_EQ(pier.PileSpacingPar[21], pier.PlanLength);
  window->Binding().StorePage(1);
  EXPECT_EQ(pier.PileRowsPar, 20);
}

TEST_F(PileRowsTest, APerpendicularCountWithoutParallelRowsStaysInBounds) {
  PierDimensions& pier = State().data.pier;
  pier.PileRowsPar = 0;
  State().PileLayoutLoaded = -1;
  window->Binding().CurrentPage = -1;
  window->PageSelector(1);
  page->ResetPageSelections();  // as Open leaves the counts in force: none
  Count(1, "5");
  EXPECT_EQ(page->Layout().PlanRowCounts[1], 5);
  ASSERT_FALSE(State().data.PileGrid.empty());
  EXPECT_EQ(State().data.PileGrid[0].Piles.size(), 6u);
}

// ---- Editor ----------------------------------------------------------------------

TEST_F(PileRowsTest, EditorChecksCommitsAndMovesOn) {
  CaseB();
  Messages();
  Open(0, 2);
  ASSERT_TRUE(EditorShown(0));
  EXPECT_EQ(page->Txt_gm021[0]->Text(), "6.333");
  EXPECT_EQ(page->Txt_gm021[0]->selectedText(), "6.333");  // a double click selects
  // The editor lies over the spacing cell.
  FlexGrid* g = page->GridofPile[0];
  EXPECT_EQ(g->Col(), 1);
  EXPECT_EQ(page->Txt_gm021[0]->geometry().topLeft(),
            g->geometry().topLeft() + QPoint(ToPixels(g->CellLeft()), ToPixels(g->CellTop())));

  Enter(0, "13");
  EXPECT_EQ(Messages(), std::vector<std::string>{"列間隔は 0.000〜12.666 m の範囲で入力して下さい"});
  EXPECT_EQ(page->Txt_gm021[0]->Text(), "6.333");
  EXPECT_TRUE(EditorShown(0));
  EXPECT_DOUBLE_EQ(Positions(0)[2], 6.833);

  Enter(0, "7");
  EXPECT_TRUE(Messages().empty());
  EXPECT_DOUBLE_EQ(Positions(0)[2], 7.5);
  EXPECT_EQ(Cell(0, 2, 1), "7.000");
  EXPECT_EQ(Cell(0, 3, 1), "5.666");
  EXPECT_FALSE(EditorShown(0));
  EXPECT_EQ(page->Layout().SelectedPileRowPar, 3);
  EXPECT_EQ(g->Row(), 3);
  EXPECT_EQ(page->EnterCommitted, 10);
  // The loss of focus that follows checks nothing again.
  page->PileEditorLostFocus(0);
  EXPECT_EQ(page->EnterCommitted, 0);
  EXPECT_TRUE(Messages().empty());

  // Spacing 0: refused, the old spacing with three decimals.
  Open(0, 3);
  Enter(0, "0");
  EXPECT_EQ(Messages(), std::vector<std::string>{"同じ位置に配置することはできません"});
  EXPECT_EQ(page->Txt_gm021[0]->Text(), "5.666");
  page->DropPileEditor(0);

  // Enter on the last row commits and selects row 1.
  Open(0, 4);
  Enter(0, "6.333");
  EXPECT_EQ(page->Layout().SelectedPileRowPar, 1);
  page->PileEditorLostFocus(0);
}

TEST_F(PileRowsTest, EnterOnAnEmptyEditorAsksForAValue) {
  CaseB();
  Messages();
  Open(1, 1);
  Enter(1, "");
  // Row 1 of three across 16 m (0.5, 8, 15.5) may stand up to row 2.
  ASSERT_FALSE(messages.shown.empty());
  EXPECT_EQ(messages.shown.back().title, "入力値エラー");
  EXPECT_EQ(Messages(), std::vector<std::string>{"列間隔は 0.000〜8.000 m の範囲で入力して下さい"});
  EXPECT_TRUE(EditorShown(1));
}

TEST_F(PileRowsTest, AKeyOpensTheEditorWithItsCharacter) {
  CaseB();
  page->GridofPile[0]->SetRow(2);
  int key = '5';
  page->PileGridKeyPress(0, key);
  page->PileEditorGotFocus(0);
  ASSERT_TRUE(EditorShown(0));
  EXPECT_EQ(page->Txt_gm021[0]->Text(), "5");
  EXPECT_EQ(page->Txt_gm021[0]->cursorPosition(), 1);
  EXPECT_FALSE(page->Txt_gm021[0]->hasSelectedText());
  EXPECT_EQ(page->CellEditorOpenMode, 20);
}

TEST_F(PileRowsTest, OutOfRangeOnLeavingKeepsTheEditorAndChangesNothing) {
  CaseB();
  Messages();
  for (int i : {0, 1}) {
    Open(i, 2);
    const std::vector<double> before = Positions(i);
    const std::string cell = Cell(i, 2, 1);
    RecordingCanvas rec(kFigurePictureWidth, kFigurePictureHeight);
    page->Pic_bm1[2]->SetRecorder(&rec);
    page->Txt_gm021[i]->SetText(std::string("99"));
    page->PileEditorLostFocus(i);
    page->Pic_bm1[2]->SetRecorder(nullptr);
    EXPECT_EQ(Messages().size(), 1u) << i;
    EXPECT_TRUE(EditorShown(i)) << i;
    // The refused text is not kept: the editor shows a spacing again.
    EXPECT_EQ(page->Txt_gm021[i]->Text(), i == 0 ? "6.333" : cell) << i;
    EXPECT_EQ(Positions(i), before) << i;
    EXPECT_EQ(Cell(i, 2, 1), cell) << i;
    EXPECT_TRUE(rec.Records().empty()) << i;
    page->DropPileEditor(i);
  }
}

// A spacing across refused on leaving keeps its editor and its caption
// (「2列目」 under row 2 across) while the focus is elsewhere. A click on a
// grid row then draws the plan with the clicked row in cyan: the caption
// stays only where it names that row, since 「2列目」 under row 2 across
// beside row 2 or 4 along in cyan names a row the plan does not show as
// edited. The editor, gone back to, names its row again.
TEST_F(PileRowsTest, ACaptionLeftByARefusalNamesOnlyTheRowThePlanShows) {
  struct Case {
    int grid, row;
    bool captionStays;
  };
  const Case cases[] = {{1, 2, true}, {0, 2, false}, {0, 4, false}, {1, 3, false}};
  CaseB();
  Messages();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.grid) + " row " + std::to_string(c.row));
    Open(1, 2);
    page->Txt_gm021[1]->SetText(std::string("99"));
    page->PileEditorLostFocus(1);
    ASSERT_EQ(Messages().size(), 1u);
    ASSERT_TRUE(EditorShown(1));
    ASSERT_TRUE(page->Lbl_gm01->isVisibleTo(page->Pic_bm1[2]));
    ASSERT_EQ(page->Lbl_gm01->text(), "2列目");
    page->GridofPile[c.grid]->SetRow(c.row);
    page->PileGridClick(c.grid);
    EXPECT_EQ(page->Lbl_gm01->isVisibleTo(page->Pic_bm1[2]), c.captionStays);
    // Back in the editor across: it edits the row last clicked across.
    page->PileEditorGotFocus(1);
    EXPECT_TRUE(page->Lbl_gm01->isVisibleTo(page->Pic_bm1[2]));
    EXPECT_EQ(page->Lbl_gm01->text().toStdString(), Cell(1, SelectedPileRow(page->Layout(), 1), 0));
    page->DropPileEditor(1);
    page->GridofPile[1]->SetRow(2);
    page->PileGridClick(1);
  }
}

TEST_F(PileRowsTest, PerpendicularRowsMayShareAPositionTwoAtATime) {
  Block("20", "20", "0");
  Count(0, "3");
  Count(1, "4");  // 0.5, 6.833, 13.166, 19.499
  Messages();
  Open(1, 3);
  Enter(1, "0");  // row 3 onto row 2
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(page->Layout().CoincidentRowFlags[1], 1);
  page->PileEditorLostFocus(1);
  Open(1, 4);
  Enter(1, "0");  // row 4 onto the place of rows 2 and 3: the third
  EXPECT_EQ(Messages(), std::vector<std::string>{"３つ以上杭の配置を重複させることは出来ません"});
  EXPECT_DOUBLE_EQ(Positions(1)[4], 19.499);
}

TEST_F(PileRowsTest, NoEditorWithoutRowsAndCountsDropOpenEditors) {
  CaseB();
  Messages();
  // A "0" box on a direction without rows: no editor.
  messages.answers.push_back(MessageAnswer::No);  // 保存しますか？
  window->FileNew();
  page->ResetPageSelections();
  page->Txt_gm02[1]->SetText(std::string("0"));
  page->GridofPile[1]->setEnabled(true);
  page->PileGridDblClick(1);
  EXPECT_FALSE(EditorShown(1));

  // Lowering a count closes the direction-1 editor left open, silently.
  CaseB();
  Messages();
  Open(1, 3);
  page->Txt_gm021[1]->SetText(std::string("99"));
  page->PileEditorLostFocus(1);  // refused; the editor stays
  ASSERT_EQ(Messages().size(), 1u);
  ASSERT_TRUE(EditorShown(1));
  Count(1, "2");
  EXPECT_FALSE(EditorShown(1));
  page->PileEditorLostFocus(1);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(page->Layout().SelectedPileRowPerp, 1);
}

// Case B's plan: rows along at v 0.5, 6.833, 13.166, 19.499 m and across at
// u 0.5, 8.0, 15.5 m, drawn at 175 twips a metre from (1450, 1250). Where
// the editor's rule puts the caption (PileRowLabelPlace) it stands across
// the chain along the length for row 2 along (left 947.5, on its dimension
// line at x 950) and across the extension line of row 2 across under the
// block (top 4942.3, the lines run from 4850 down). The label names the row
// from where nothing of the plan shows under its glyphs: level with row 2
// along (y 2445.8) within a line (180 twips) of it, centred on row 2 across
// (x 2650) within a quarter of its width; its glyphs stand where the figure
// checks read them.
TEST_F(PileRowsTest, RowLabelNamesTheEditedRowOnThePlan) {
  Block("20", "16", "4");
  Count(0, "4");
  Count(1, "3");  // 0.5, 8.0, 15.5
  for (int direction : {0, 1}) {
    SCOPED_TRACE(direction);
    Open(direction, 2);
    QLabel* label = page->Lbl_gm01;
    ASSERT_TRUE(label->isVisibleTo(page->Pic_bm1[2]));
    EXPECT_EQ(label->text(), "2列目");
    EXPECT_EQ(label->font().pointSizeF(), 9.0);
    const CaptionPixels painted = CaptionAsPainted(*page);
    EXPECT_EQ(painted.onDrawing, 0);
    ASSERT_FALSE(painted.glyphs.isEmpty());
    const QRectF checked = CaptionAsChecked(label);
    EXPECT_TRUE(checked.adjusted(-15, -15, 15, 15).contains(painted.glyphs))
        << painted.glyphs.left() << ", " << painted.glyphs.top() << ", " << painted.glyphs.right() << ", "
        << painted.glyphs.bottom() << " read as " << checked.left() << ", " << checked.top() << ", "
        << checked.right() << ", " << checked.bottom();
    if (direction == 0) {
      const double y = 1250 + 175 * 6.833;
      EXPECT_LE(std::max(painted.glyphs.top() - y, y - painted.glyphs.bottom()), 180.0);
      EXPECT_GT(std::fabs(GeometryTwips(label).left - 947.5), 15.0);  // moved off the chain's line
    } else {
      const double x = 1450 + 175 * 8.0;
      EXPECT_LE(std::fabs(painted.glyphs.center().x() - x), painted.glyphs.width() / 4 + 15);
    }
    page->DropPileEditor(direction);
  }
}

// Real key and focus events: the editor's loss of focus after an Enter commit
// arrives after the key handler, checks nothing again and ends the edit.
TEST_F(PileRowsTest, KeysThroughTheGridAndTheEditor) {
  window->show();
  window->activateWindow();
  QApplication::setActiveWindow(window.get());
  window->Container(1)->SetTab(2);
  QApplication::processEvents();
  CaseB();
  Messages();
  FlexGrid* grid = page->GridofPile[0];
  grid->SetRow(2);
  grid->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  auto key = [](QWidget* target, int code, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QApplication::processEvents();
  };
  key(grid, Qt::Key_7, "7");
  TextBox* editor = page->Txt_gm021[0];
  ASSERT_TRUE(EditorShown(0));
  EXPECT_TRUE(editor->hasFocus());
  EXPECT_EQ(editor->Text(), "7");
  EXPECT_TRUE(page->Lbl_gm01->isVisibleTo(page->Pic_bm1[2]));
  key(editor, Qt::Key_Return, "\r");
  EXPECT_TRUE(Messages().empty());
  EXPECT_DOUBLE_EQ(Positions(0)[2], 7.5);
  EXPECT_EQ(Cell(0, 3, 1), "5.666");
  EXPECT_FALSE(EditorShown(0));
  EXPECT_EQ(page->EnterCommitted, 0);  // the loss of focus came after and ended the edit
  EXPECT_FALSE(page->Lbl_gm01->isVisibleTo(page->Pic_bm1[2]));
  EXPECT_TRUE(grid->hasFocus());
  EXPECT_EQ(grid->Row(), 3);
  // Enter in the grid opens the next row with its value.
  key(grid, Qt::Key_Return, "\r");
  ASSERT_TRUE(EditorShown(0));
  EXPECT_EQ(editor->Text(), "5.666");
}

// A row clicked, then the arrow keys through the grid: the plan follows the
// current row, its spacing the one cyan value and its piles the cyan
// markers (case B: parallel rows at v 0.5, 6.833, 13.166, 19.499 m, drawn
// at y = 1250 + 175·v; perpendicular rows at u 0.5, 8.0, 15.5 m, at
// x = 1450 + 175·u), as a click on the row shows it. A key that finds no
// row beyond the last leaves the plan as it was.
TEST_F(PileRowsTest, TheArrowKeysMoveThePlansCyanWithTheCurrentRow) {
  window->show();
  window->activateWindow();
  QApplication::setActiveWindow(window.get());
  window->Container(1)->SetTab(2);
  QApplication::processEvents();
  CaseB();
  struct Case {
    int grid;
    int clicked;
    std::vector<std::pair<int, int>> keysAndRows;  // the key, the row it leads to
  };
  const Case cases[] = {
      {0, 1, {{Qt::Key_Down, 2}, {Qt::Key_Down, 3}, {Qt::Key_Up, 2}, {Qt::Key_PageDown, 4}, {Qt::Key_Down, 4}}},
      {1, 3, {{Qt::Key_Up, 2}, {Qt::Key_Up, 1}, {Qt::Key_Down, 2}, {Qt::Key_PageUp, 1}}},
  };
  const std::vector<double> par = {0.0, 0.5, 6.833, 13.166, 19.499};
  const std::vector<double> perp = {0.0, 0.5, 8.0, 15.5};
  for (const Case& c : cases) {
    FlexGrid* grid = page->GridofPile[c.grid];
    grid->SetRow(c.clicked);
    page->PileGridClick(c.grid);
    grid->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    int before = c.clicked;
    for (auto [code, row] : c.keysAndRows) {
      SCOPED_TRACE("grid " + std::to_string(c.grid) + ", key " + std::to_string(code) + " to row " +
                   std::to_string(row));
      RecordingCanvas rec(kFigurePictureWidth, kFigurePictureHeight);
      page->Pic_bm1[2]->SetRecorder(&rec);
      QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
      QApplication::sendEvent(grid, &press);
      QApplication::processEvents();
      page->Pic_bm1[2]->SetRecorder(nullptr);
      EXPECT_EQ(grid->Row(), row);
      EXPECT_EQ(SelectedPileRow(page->Layout(), c.grid), row);
      const bool moved = row != before;
      before = row;
      if (!moved) {
        EXPECT_TRUE(rec.Records().empty());
        continue;
      }
      std::vector<QString> cyan;
      for (const DrawRecord& r : rec.Of(Kind::Text))
        if (r.color == figure_colour::kCyan) cyan.push_back(r.text);
      ASSERT_EQ(cyan.size(), 1u);
      EXPECT_DOUBLE_EQ(cyan[0].toDouble(), std::stod(Cell(c.grid, row, 1)));
      std::vector<QPointF> markers;
      for (const DrawRecord& r : rec.Of(Kind::Ellipse))
        if (r.color == figure_colour::kCyan) markers.push_back(r.a);
      ASSERT_EQ(markers.size(), c.grid == 0 ? 3u : 4u);
      for (QPointF m : markers) {
        if (c.grid == 0) EXPECT_NEAR(m.y(), 1250 + 175 * par[static_cast<std::size_t>(row)], 1e-6);
        else EXPECT_NEAR(m.x(), 1450 + 175 * perp[static_cast<std::size_t>(row)], 1e-6);
      }
    }
  }
}

TEST_F(PileRowsTest, LeavingOutOfRangeWithTheFocus) {
  window->show();
  window->activateWindow();
  QApplication::setActiveWindow(window.get());
  window->Container(1)->SetTab(2);
  QApplication::processEvents();
  CaseB();
  Messages();
  for (int i : {1, 0}) {
    FlexGrid* grid = page->GridofPile[i];
    grid->SetRow(2);
    grid->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    QKeyEvent nine(QEvent::KeyPress, Qt::Key_9, Qt::NoModifier, "9");
    QApplication::sendEvent(grid, &nine);
    QApplication::processEvents();
    TextBox* editor = page->Txt_gm021[i];
    editor->SetText(std::string("99"));
    page->Txt_gm01[21]->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(Messages().size(), 1u) << i;
    EXPECT_TRUE(EditorShown(i)) << i;
    if (i == 1) {
      EXPECT_TRUE(page->Txt_gm01[21]->hasFocus());
      EXPECT_EQ(editor->Text(), Cell(1, 2, 1));
      page->DropPileEditor(1);
    } else {
      EXPECT_TRUE(editor->hasFocus());
      EXPECT_EQ(editor->Text(), "6.333");
    }
  }
}

TEST_F(PileRowsTest, Figshots) {
  window->show();
  window->resize(ToPixels(kMainWindowWidthTwips), ToPixels(kMainWindowHeightTwips));
  window->Container(1)->SetTab(2);
  QApplication::processEvents();
  EXPECT_FALSE(testkit::Figshot(window.get(), "pile_rows_template").isEmpty());
  std::filesystem::path path = CopyExample("allowable_stress_parallel.qdm");
  (void)window->Files().OpenInputFile(true, path.string());
  window->Binding().CurrentPage = -1;
  window->PageSelector(1);
  window->Container(1)->SetTab(2);
  QApplication::processEvents();
  EXPECT_FALSE(testkit::Figshot(window.get(), "pile_rows_allowable_stress_parallel").isEmpty());
  Open(0, 2);
  QApplication::processEvents();
  EXPECT_FALSE(testkit::Figshot(window.get(), "pile_rows_allowable_stress_parallel_editor").isEmpty());
}

// A spacing the editor refuses, by Enter or by leaving it, is said once and
// the editor shows again the spacing the cell holds, not the refused text.
TEST_F(PileRowsTest, ARefusedSpacingGivesBackTheCellsSpacingInTheEditor) {
  window->PageSelector(1);
  CaseB();
  const std::vector<double> positions = Positions(0);
  for (const char* typed : {"abc", "", "1e308"}) {
    SCOPED_TRACE(typed);
    Open(0, 2);
    const std::string shown = Cell(0, 2, 1);
    Messages();
    Enter(0, typed);
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(page->Txt_gm021[0]->Text(), shown);
    page->Txt_gm021[0]->SetText(typed);
    page->PileEditorLostFocus(0);
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(page->Txt_gm021[0]->Text(), shown);
    EXPECT_EQ(Cell(0, 2, 1), shown);
    page->PileEditorLostFocus(0);
  }
  EXPECT_EQ(Positions(0), positions);
}

}  // namespace
}  // namespace dravik::kelvane::ui

namespace dravik::kelvane::ui {
namespace {

// Population pier 178 (22.5 × 121.5 m, 5 rows along, the first 1 m from the
// edge, 18 across): the caption of a row along being edited stands by the
// editor's rule left of the first row across, over the chain along the
// length, and of a row across under the block, over the extension lines of
// the chain across. Pier 5 (4.0 × 100.5 m, 1 × 14 rows): the caption of the
// last row across takes the places beside the block's far edge where the
// last spacing's mark stood. Pier 66 (10 × 134.5 m, 2 × 21 rows): the caption
// of row 10 along stood on the block length's value 134.500. Pier 72 (47.5 ×
// 35.5 m, 6 × 7 rows): the captions across stood on their rows' extension
// lines. The caption stands where nothing of the plan shows under its glyphs
// and the chains' values and marks keep clear of it, every value left out is
// still marked and nothing is crossed, whichever row is edited, and the
// selected row shows its spacing. Only rows 2 to 4 along pier 178, a block
// 650 twips high whose rows stand 170 apart beside a plan as wide as the
// picture, leave the caption no room at their level: it is left out there.
struct PileRowCaptionTest : MainWindowFixture {};

TEST_F(PileRowCaptionTest, ChainValuesAndMarksKeepClearOfIt) {
  ASSERT_NO_FATAL_FAILURE(StartProgramWindow());
  auto catalogue = ReadPileCatalogue(fs::path(DRAVIK_SOURCE_DIR) / "support" / "Kt_s_jpn.kui");
  ASSERT_TRUE(catalogue) << catalogue.error();
  const std::set<std::pair<int, int>> noRoom = {{178, 2}, {178, 3}, {178, 4}};
  for (const int pier : {178, 5, 66, 72}) {
    const fs::path project = root / "jobs" / ("pier-" + std::to_string(pier) + ".qdm");
    fs::create_directories(project.parent_path());
    ASSERT_TRUE(tools::WriteProjectFile(tools::PopulationPier(pier), *catalogue, project));
    messages.answers.push_back(MessageAnswer::No);  // 保存しますか？
    dialogs.results = {project.string()};
    window->FileOpen();
    window->PageSelector(1);
    window->Container(1)->SetTab(2);
    QApplication::processEvents();
    ConditionsPage* page = pages->Conditions();
    RecordingCanvas recorder(kFigurePictureWidth, kFigurePictureHeight);
    page->Pic_bm1[2]->SetRecorder(&recorder);
    int cyan = 0;
    for (int direction : {0, 1}) {
      for (int row = 1; row <= page->Layout().PlanRowCounts[static_cast<std::size_t>(direction)]; ++row) {
        SCOPED_TRACE("pier " + std::to_string(pier) + (direction == 0 ? ", along, row " : ", across, row ") +
                     std::to_string(row));
        recorder.Log().Reset();
        page->GridofPile[direction]->SetRow(row);
        page->PileGridDblClick(direction);
        QApplication::processEvents();
        const bool shownCaption = page->Lbl_gm01->isVisibleTo(page->Pic_bm1[2]);
        EXPECT_EQ(shownCaption, noRoom.count({pier, direction == 0 ? row : -row}) == 0);
        const FigureRecords shown = recorder.ForRules();
        if (shownCaption) {
          const CaptionPixels painted = CaptionAsPainted(*page);
          EXPECT_EQ(painted.onDrawing, 0);
          const QRectF caption = CaptionAsChecked(page->Lbl_gm01).adjusted(-30, -30, 30, 30);
          for (const FigureText& text : shown.texts) {
            const QRectF ink(text.ink.left, text.ink.top, text.ink.Width(), text.ink.Height());
            EXPECT_FALSE(ink.intersects(caption)) << text.text << " at " << text.ink.left << ", " << text.ink.top;
          }
        }
        for (const BrokenRule& broken : CheckFigure(shown))
          if (broken.rule == FigureRule::ChainValueMissing || broken.rule == FigureRule::TextCrossed)
            ADD_FAILURE() << FigureRuleName(broken.rule) << ": " << broken.what;
        for (const DrawRecord& r : recorder.Of(Kind::Text)) cyan += r.color == figure_colour::kCyan ? 1 : 0;
        // The plan with its label, as the engineer sees it.
        const std::set<std::pair<int, int>> looked = {{66, 10}, {72, -3}, {178, 3}};
        if (looked.count({pier, direction == 0 ? row : -row}) > 0) {
          EXPECT_FALSE(testkit::Figshot(page->Pic_bm1[2],
                                        QString("page1_pile_plan_caption_pier%1_%2_%3")
                                            .arg(pier)
                                            .arg(direction == 0 ? "along" : "across")
                                            .arg(row))
                           .isEmpty());
        }
        page->DropPileEditor(direction);
      }
    }
    // Every row edited shows its own spacing in cyan.
    EXPECT_EQ(cyan, page->Layout().PlanRowCounts[0] + page->Layout().PlanRowCounts[1]) << pier;
    page->Pic_bm1[2]->SetRecorder(nullptr);
  }
}

}  // namespace
}  // namespace dravik::kelvane::ui

namespace dravik::kelvane::ui {
namespace {

// Rows along stand as little as a line apart (population pier 66: 21 rows
// in 134.5 m, about 200 twips apart at the plan's scale; pier 72: 218 twips
// between rows 3 and 4; pier 178: 170). The rule puts the caption half a
// line under its row, level with the next one: "1列目" beside row 2 reads as
// naming row 2 while row 1 is in cyan; pier 41's "8列目" stood halfway
// between rows 7 and 8 (370 twips apart), nearer row 7 once painted. Rows
// across may stand closer than a quarter of the caption's width (pier 98:
// "19列目" stood centred on row 18). Wherever it is shown, the caption's
// glyphs (as the label paints them) stand nearer the row they name than any
// other row of that direction, by more than the pixels the label's place is
// rounded to: y along, x across.
TEST_F(PileRowCaptionTest, ACaptionStandsNearerItsRowThanAnyOther) {
  ASSERT_NO_FATAL_FAILURE(StartProgramWindow());
  auto catalogue = ReadPileCatalogue(fs::path(DRAVIK_SOURCE_DIR) / "support" / "Kt_s_jpn.kui");
  ASSERT_TRUE(catalogue) << catalogue.error();
  for (const int pier : {66, 72, 178, 41, 98}) {
    const fs::path project = root / "jobs" / ("pier-" + std::to_string(pier) + ".qdm");
    fs::create_directories(project.parent_path());
    ASSERT_TRUE(tools::WriteProjectFile(tools::PopulationPier(pier), *catalogue, project));
    messages.answers.push_back(MessageAnswer::No);  // 保存しますか？
    dialogs.results = {project.string()};
    window->FileOpen();
    window->PageSelector(1);
    window->Container(1)->SetTab(2);
    QApplication::processEvents();
    ConditionsPage* page = pages->Conditions();
    ASSERT_TRUE(page->BlockPlanFrame());
    const PlanFigureFrame frame = *page->BlockPlanFrame();
    for (int direction : {0, 1}) {
      const std::vector<double>& rows = direction == 0 ? Data().pier.PileSpacingPar : Data().pier.PileSpacingPerp;
      auto at = [&](int k) {
        const double v = rows[static_cast<std::size_t>(k)];
        return direction == 0 ? frame.Y(v) : frame.X(v);
      };
      const int n = page->Layout().PlanRowCounts[static_cast<std::size_t>(direction)];
      for (int row = 1; row <= n; ++row) {
        SCOPED_TRACE("pier " + std::to_string(pier) + (direction == 0 ? ", along, row " : ", across, row ") +
                     std::to_string(row));
        page->GridofPile[direction]->SetRow(row);
        page->PileGridDblClick(direction);
        QApplication::processEvents();
        if (page->Lbl_gm01->isVisibleTo(page->Pic_bm1[2])) {
          const QPointF centre = CaptionAsPainted(*page).glyphs.center();
          const double middle = direction == 0 ? centre.y() : centre.x();
          const double own = std::fabs(middle - at(row));
          for (int k = 1; k <= n; ++k) {
            if (rows[static_cast<std::size_t>(k)] == rows[static_cast<std::size_t>(row)]) continue;
            EXPECT_LT(own + 2 * kTwipsPerPixel, std::fabs(middle - at(k))) << "row " << k;
          }
        }
        page->DropPileEditor(direction);
      }
    }
  }
}

}  // namespace
}  // namespace dravik::kelvane::ui
