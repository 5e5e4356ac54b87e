// The figures of page 1 on their pictures in the main window: what the page
// fill draws, the slab study pattern's handlers, the slab-thickness plan on
// focus, and pictures of the three figures for the template and an example.

#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <cmath>

#include "kelvane/ui/common/recording_canvas.h"
#include "kelvane/ui/common/testkit/figshot.h"
#include "kelvane/ui/main/tests/main_window_fixture.h"
#include "kelvane/ui/pages/conditions/block_plan_figure.h"
#include "kelvane/ui/pages/conditions/conditions_page.h"
#include "kelvane/ui/pages/conditions/figure_colours.h"
#include "kelvane/ui/pages/conditions/pile_plan_figure.h"

namespace dravik::kelvane::ui {
namespace {

using testing::MainWindowFixture;
using Kind = DrawRecord::Kind;

struct ConditionsFiguresTest : MainWindowFixture {
  void SetUp() override {
    Start({.conditions = true});
    ASSERT_TRUE(loaded);
    page = pages->Conditions();
    ASSERT_NE(page, nullptr);
  }
  void Open(const std::string& name) {
    std::filesystem::path path = CopyExample(name);
    (void)window->Files().OpenInputFile(true, path.string());
    window->Binding().CurrentPage = -1;
    window->PageSelector(1);
  }
  // The pixels of a picture that are not background.
  static int Drawn(const PictureBox* picture) {
    const QImage& image = picture->Image();
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) != QColor(0, 0, 0)) ++drawn;
    return drawn;
  }
  void Shots(const QString& prefix) {
    for (int i = 0; i < 3; ++i)
      EXPECT_FALSE(testkit::Figshot(page->Pic_bm1[i]->Image(), QString("%1_Pic_bm1_%2").arg(prefix).arg(i)).isEmpty());
  }
  ConditionsPage* page = nullptr;
};

TEST_F(ConditionsFiguresTest, TemplateIsDrawnByTheLoadingPass) {
  // NEWFILE.QDM: block 15 × 10, rows 1.5/7.5/13.5 and 1.5/8.5.
  ASSERT_TRUE(page->BlockPlanFrame());
  EXPECT_EQ(page->Layout().PlanRowCounts, (std::array<std::int16_t, 2>{3, 2}));
  for (int i = 0; i < 3; ++i) EXPECT_GT(Drawn(page->Pic_bm1[i]), 1000) << i;
  EXPECT_FALSE(page->Pic_bm1[0]->isVisibleTo(page->Pic_bm1[0]->parentWidget()));
  // The markers stand where the layout puts them in the block plan frame.
  RecordingCanvas rec(kFigurePictureWidth, kFigurePictureHeight);
  page->Pic_bm1[2]->SetRecorder(&rec);
  page->RedrawPilePlanAfterEdit();
  page->Pic_bm1[2]->SetRecorder(nullptr);
  const PlanFigureFrame f = *page->BlockPlanFrame();
  const std::vector<DrawRecord> circles = rec.Of(Kind::Ellipse);
  ASSERT_EQ(circles.size(), 6u);
  EXPECT_NEAR(circles[0].a.x(), f.left + f.scale * 1.5, 1e-9);
  EXPECT_NEAR(circles[0].a.y(), f.top + f.scale * 1.5, 1e-9);
  EXPECT_NEAR(circles[5].a.x(), f.left + f.scale * 8.5, 1e-9);
  EXPECT_NEAR(circles[5].a.y(), f.top + f.scale * 13.5, 1e-9);
  Shots("conditions_figures_template");
}

TEST_F(ConditionsFiguresTest, WidthGovernsTheScaleOfTheCraneExample) {
  Open("inclined_piles_crane.qdm");
  ASSERT_TRUE(page->BlockPlanFrame());
  EXPECT_NEAR(page->BlockPlanFrame()->scale, 3500.0 / 17.0, 1e-9);
  // The block reaches near the picture's right edge: the last spacing label
  // of the chain below it ("1.500", too wide for its segment) stands under
  // the extension lines, its end inside the picture, not cut at the edge.
  RecordingCanvas rec(kFigurePictureWidth, kFigurePictureHeight);
  page->Pic_bm1[2]->SetRecorder(&rec);
  page->RedrawPilePlanAfterEdit();
  page->Pic_bm1[2]->SetRecorder(nullptr);
  int labels = 0;
  for (const DrawRecord& t : rec.Of(Kind::Text)) {
    ++labels;
    EXPECT_GE(t.a.x(), 0.0) << t.ToString();
    EXPECT_LE(t.a.x() + rec.TextWidth(t.text), kFigurePictureWidth) << t.ToString();
  }
  EXPECT_GT(labels, 4);
  Shots("conditions_figures_inclined_piles_crane");
}

TEST_F(ConditionsFiguresTest, SlabPatternFocusShowsTheSupportFigure) {
  RecordingCanvas rec(kFigurePictureWidth, kFigurePictureHeight);
  page->Pic_bm1[0]->SetRecorder(&rec);
  page->Pic_bm1[2]->show();
  page->SlabPatternGotFocus(1);
  EXPECT_TRUE(page->Pic_bm1[0]->isVisibleTo(page->Pic_bm1[0]->parentWidget()));
  EXPECT_TRUE(page->Pic_bm1[0]->isEnabledTo(page->Pic_bm1[0]->parentWidget()));
  EXPECT_FALSE(page->Pic_bm1[2]->isVisibleTo(page->Pic_bm1[2]->parentWidget()));
  EXPECT_EQ(rec.TextsEqual("：検討しない").size(), 1u);
  rec.Log().Reset();
  // A click draws the clicked pattern and leaves the pictures as they are.
  ASSERT_TRUE(page->Op_gm02[0]->Value());  // the template's パターン１
  page->Op_gm02[1]->SetValue(true);
  EXPECT_EQ(rec.TextsEqual("：検討しない").size(), 1u);
  EXPECT_TRUE(page->Pic_bm1[0]->isVisibleTo(page->Pic_bm1[0]->parentWidget()));
  rec.Log().Reset();
  // Focus on the interior thickness: the slab-thickness plan, zone 0.
  page->Txt01GotFocus(21);
  std::vector<DrawRecord> boxes = rec.Of(Kind::Box);
  ASSERT_GE(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].fill, figure_colour::kGreen);
  page->Pic_bm1[0]->SetRecorder(nullptr);
}

TEST_F(ConditionsFiguresTest, StoredPatternThreeSelectsTheHiddenOption) {
  window->State().data.pier.SlabCheckPattern = 3;
  RecordingCanvas rec(kFigurePictureWidth, kFigurePictureHeight);
  page->Pic_bm1[0]->SetRecorder(&rec);
  window->Binding().CurrentPage = -1;
  window->PageSelector(1);
  page->Pic_bm1[0]->SetRecorder(nullptr);
  EXPECT_TRUE(page->Op_gm02[2]->Value());
  EXPECT_FALSE(page->Op_gm02[0]->Value());
  EXPECT_FALSE(page->Op_gm02[1]->Value());
  // The last drawing of the fill is パターン３ with its three legend lines.
  ASSERT_FALSE(rec.TextsEqual("：二辺固定二辺自由版(片持)").empty());
  EXPECT_EQ(rec.Records().back().text, "：二辺固定二辺自由版(片持)");
}

TEST_F(ConditionsFiguresTest, ElevationFollowsTheFocusedBox) {
  RecordingCanvas rec(kFigurePictureWidth, kFigurePictureHeight);
  page->Pic_bm1[1]->SetRecorder(&rec);
  page->Txt01GotFocus(8);
  EXPECT_EQ(rec.TextsEqual("法勾配終点位置").size(), 1u);
  rec.Log().Reset();
  page->Txt01GotFocus(12);  // no item of the elevation: not redrawn
  EXPECT_TRUE(rec.Records().empty());
  page->Pic_bm1[1]->SetRecorder(nullptr);
  EXPECT_FALSE(testkit::Figshot(page->Pic_bm1[1]->Image(), "conditions_figures_elevation_item8").isEmpty());
}

// Case A (block 30 × 20 with a 5 m slab), rows 4 × 3, with row 2 of the
// parallel rows being edited: the chain label and the markers in cyan.
TEST(ConditionsFiguresPicture, CaseAWithRowTwoHighlighted) {
  PictureBox picture;
  picture.SetSizeTwips(static_cast<int>(kFigurePictureWidth), static_cast<int>(kFigurePictureHeight));
  const std::vector<double> par = {0.0, 0.5, 10.167, 19.834, 29.501, 30.0};
  const std::vector<double> perp = {0.0, 0.5, 10.0, 19.5, 20.0};
  PlanFigureView view;
  view.blockLength = 30;
  view.blockWidth = 20;
  view.jointSlabWidth = 5;
  view.rowCounts = {4, 3};
  view.positions = {&par, &perp};
  view.selectedRows = {2, 1};
  std::optional<PlanFigureFrame> frame = DrawBlockPlan(picture, view);
  QColor colour;
  PilePlanOverlay overlay(picture, frame, view, colour);
  overlay.RedrawPilePlan();
  overlay.DrawPilePlanDimensions(2, 0);
  overlay.HighlightSelectedPile(0);
  const QImage& image = picture.Image();
  const QPoint marker(static_cast<int>(std::lround(frame->X(10.0) / 15)),
                      static_cast<int>(std::lround(frame->Y(10.167) / 15)));
  EXPECT_EQ(image.pixelColor(marker), figure_colour::kCyan);
  EXPECT_FALSE(testkit::Figshot(image, "conditions_figures_caseA_row2").isEmpty());
}

// Rows as the row count lays them out: one in the middle of the dimension,
// more from 0.5 inside the edges at a step rounded to the millimetre.
std::vector<double> RowsLaidOut(int n, double d) {
  std::vector<double> p(static_cast<std::size_t>(n) + 2, 0.0);
  if (n == 1) p[1] = d / 2;
  if (n >= 2) {
    p[1] = 0.5;
    const double step = std::round((d - 1.0) / (n - 1) * 1000.0) / 1000.0;
    for (int k = 2; k <= n; ++k) p[static_cast<std::size_t>(k)] = std::min(d, p[static_cast<std::size_t>(k) - 1] + step);
  }
  p.back() = d;
  return p;
}

// The spacing labels of both chains for 1, 2, 3, 10 and 20 rows each way,
// on a long block with a connecting slab and on a square one: no two texts
// of the picture cover each other, no label stands inside the plan, each
// stands on or beside its own span (a run of equal spans for "n@length",
// whose count is that of the run): across within 30 twips of its span's
// ends, along within 30 of them vertically; and no line runs through a
// label where no black box breaks it.
TEST(ConditionsFiguresPicture, SpacingLabelsOfManyRowsStandBesideTheirSpans) {
  struct Block {
    double length, width, slab;
  };
  const Block blocks[] = {{30.0, 20.0, 5.0}, {20.0, 20.0, 0.0}};
  for (const Block& block : blocks) {
    for (int n : {1, 2, 3, 10, 20}) {
      SCOPED_TRACE(::testing::Message() << block.length << " x " << block.width << ", " << n << " rows");
      PictureBox picture;
      picture.SetSizeTwips(static_cast<int>(kFigurePictureWidth), static_cast<int>(kFigurePictureHeight));
      RecordingCanvas rec(kFigurePictureWidth, kFigurePictureHeight);
      picture.SetRecorder(&rec);
      const std::vector<double> par = RowsLaidOut(n, block.length);
      const std::vector<double> perp = RowsLaidOut(n, block.width);
      PlanFigureView view;
      view.blockLength = block.length;
      view.blockWidth = block.width;
      view.jointSlabWidth = block.slab;
      view.rowCounts = {n, n};
      view.positions = {&par, &perp};
      std::optional<PlanFigureFrame> frame = DrawBlockPlan(picture, view);
      ASSERT_TRUE(frame);
      QColor colour;
      PilePlanOverlay(picture, frame, view, colour).RedrawPilePlan();
      const PlanFigureFrame& f = *frame;
      const QRectF plan(QPointF(f.left, f.top), QPointF(f.right, f.bottomAll));
      struct Ink {
        QRectF box;
        QString text;
      };
      std::vector<Ink> inks;
      for (const DrawRecord& r : rec.Of(Kind::Text)) {
        if (r.text.trimmed().isEmpty()) continue;
        QFont font = picture.CurrentFont();
        font.setPointSizeF(r.fontSize);
        inks.push_back({QRectF(r.a, QSizeF(TextWidthTwips(font, r.text), TextHeightTwips(font))), r.text});
      }
      for (std::size_t a = 0; a < inks.size(); ++a)
        for (std::size_t b = a + 1; b < inks.size(); ++b)
          EXPECT_FALSE(inks[a].box.adjusted(1, 1, -1, -1).intersects(inks[b].box.adjusted(1, 1, -1, -1)))
              << inks[a].text.toStdString() << " and " << inks[b].text.toStdString();
      // The chains' labels: magenta, a length or a count and a length.
      for (const DrawRecord& r : rec.Of(Kind::Text)) {
        if (r.color != figure_colour::kMagenta || r.fontSize != 10.0 || r.text.isEmpty()) continue;
        const QString text = r.text;
        const QRectF box(r.a, QSizeF(picture.TextWidth(text), picture.TextHeight(text)));
        if (!text.contains('.')) continue;  // the block's own dimensions are lengths too: found below
        EXPECT_FALSE(box.adjusted(1, 1, -1, -1).intersects(plan)) << text.toStdString() << " inside the plan";
        EXPECT_TRUE(QRectF(0, 0, kFigurePictureWidth, kFigurePictureHeight).contains(box)) << text.toStdString();
        const int at = static_cast<int>(text.indexOf('@'));
        const int count = at < 0 ? 1 : text.left(at).toInt();
        const std::string length = (at < 0 ? text : text.mid(at + 1)).toStdString();
        // A label of the chain across stands below its extension lines' tops
        // (400 below the block), one of the chain along left of the block
        // or just above or below it; the overall dimensions (above the block
        // and left of the chain along) are left out by their places.
        const bool across = box.top() > f.bottom + 400;
        const bool along = !across && box.right() <= f.left + 1 && box.bottom() > f.top - 400 &&
                           box.top() < f.bottom + 400 && box.left() > f.left - 900;
        if (!across && !along) continue;
        const std::vector<double>& p = across ? perp : par;
        bool beside = false;
        for (int k = 1; k + count - 1 <= n + 1 && !beside; ++k) {
          bool equal = true;
          for (int j = k; j < k + count; ++j)
            equal = equal && PlanLengthText(p[static_cast<std::size_t>(j)] - p[static_cast<std::size_t>(j) - 1]) == length;
          if (!equal) continue;
          const double from = across ? f.X(p[static_cast<std::size_t>(k) - 1]) : f.Y(p[static_cast<std::size_t>(k) - 1]);
          const double to = across ? f.X(p[static_cast<std::size_t>(k + count - 1)])
                                   : f.Y(p[static_cast<std::size_t>(k + count - 1)]);
          const double lo = across ? box.left() : box.top();
          const double hi = across ? box.right() : box.bottom();
          beside = lo <= to + 31 && hi >= from - 31;
        }
        EXPECT_TRUE(beside) << text.toStdString() << " at " << box.left() << ", " << box.top();
        // No line runs through the label, unless a black box drawn over the
        // lines breaks them behind it.
        bool broken = false;
        for (const DrawRecord& b : rec.Of(Kind::Box))
          broken = broken || (b.fill.isValid() && b.color == figure_colour::kBlack &&
                              QRectF(b.a, b.b).adjusted(-1.5, -1.5, 1.5, 1.5).contains(box));
        if (broken) continue;
        const QRectF inside = box.adjusted(1.5, 1.5, -1.5, -1.5);
        for (const DrawRecord& line : rec.Of(Kind::Line))
          for (int k = 0; k <= 100; ++k)
            if (inside.contains(line.a + (line.b - line.a) * (k / 100.0))) {
              ADD_FAILURE() << text.toStdString() << " crossed by " << line.ToString();
              break;
            }
      }
      picture.SetRecorder(nullptr);
      const QString name = QString("conditions_block_plan_%1x%2_rows%3").arg(block.length).arg(block.width).arg(n);
      EXPECT_FALSE(testkit::Figshot(picture.Image(), name).isEmpty());
    }
  }
}

// The block plan of two 20 × 20 piers for the eye: the largest pier of the
// team's timings (113.6 × 107.8 m, no two spacings alike) and a pier of
// rows at one spacing (6.0 m along, 7.0 m across, 1.5 m from the edges).
TEST(ConditionsFiguresPicture, BlockPlansOfLargePiers) {
  struct Pier {
    const char* name;
    std::vector<double> par, perp;
  };
  auto spaced = [](double spacing) {
    std::vector<double> rows{0.0};
    for (int i = 0; i < 20; ++i) rows.push_back(1.5 + spacing * i);
    rows.push_back(rows.back() + 1.5);
    return rows;
  };
  const Pier piers[] = {
      {"largest_pier",
       {0.0,  1.9,  9.1,  14.8, 19.0, 23.1, 29.4,  36.3,  42.3,  48.7,  55.4,
        62.7, 67.7, 75.2, 80.3, 85.8, 91.2, 95.3, 100.4, 106.4, 111.5, 113.6},
       {0.0,  0.6,  4.1,  7.6,  12.9, 16.9, 24.6, 31.8,  36.7,  41.3, 48.1,
        52.4, 59.2, 62.4, 69.1, 76.4, 80.4, 86.1, 93.1, 98.6, 106.2, 107.8}},
      {"even_20x20", spaced(6.0), spaced(7.0)}};
  for (const Pier& pier : piers) {
    PictureBox picture;
    picture.SetSizeTwips(static_cast<int>(kFigurePictureWidth), static_cast<int>(kFigurePictureHeight));
    PlanFigureView view;
    view.blockLength = pier.par.back();
    view.blockWidth = pier.perp.back();
    view.rowCounts = {20, 20};
    view.positions = {&pier.par, &pier.perp};
    std::optional<PlanFigureFrame> frame = DrawBlockPlan(picture, view);
    ASSERT_TRUE(frame);
    QColor colour;
    PilePlanOverlay(picture, frame, view, colour).RedrawPilePlan();
    EXPECT_FALSE(testkit::Figshot(picture.Image(), QString("conditions_block_plan_%1").arg(pier.name)).isEmpty());
  }
}

}  // namespace
}  // namespace dravik::kelvane::ui
