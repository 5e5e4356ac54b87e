// The explanatory figures of page 1 on the recording canvas, in twips, against
// values worked from the figures' rules: the plan frame, the annotations, the
// pile markers and their highlight, the dimension chains, the slab-thickness
// and slab-support plans and the elevation.

#include <gtest/gtest.h>

#include <QImage>

#include "kelvane/ui/common/picture_box.h"
#include "kelvane/ui/common/testkit/figshot.h"
#include "kelvane/ui/common/testkit/watchdog.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "kelvane/ui/common/application_setup.h"
#include "kelvane/ui/common/recording_canvas.h"
#include "kelvane/ui/pages/conditions/block_plan_figure.h"
#include "kelvane/ui/pages/conditions/elevation_figure.h"
#include "kelvane/ui/pages/conditions/figure_colours.h"
#include "kelvane/ui/pages/conditions/pile_plan_figure.h"
#include "kelvane/ui/pages/conditions/slab_support_figure.h"

namespace dravik::kelvane::ui {
namespace {

using Kind = DrawRecord::Kind;
using namespace figure_colour;

constexpr double kTol = 1e-6;

bool Near(QPointF p, double x, double y) { return std::fabs(p.x() - x) < kTol && std::fabs(p.y() - y) < kTol; }

// A picture of page 1.
struct Picture : RecordingCanvas {
  Picture() : RecordingCanvas(kFigurePictureWidth, kFigurePictureHeight) {}
  int Count(Kind kind) const { return static_cast<int>(Of(kind).size()); }
  // The records of one kind with the colour given.
  std::vector<DrawRecord> Coloured(Kind kind, const QColor& colour) const {
    std::vector<DrawRecord> out;
    for (const DrawRecord& r : Of(kind))
      if (r.color == colour) out.push_back(r);
    return out;
  }
  bool HasLine(double x1, double y1, double x2, double y2, const QColor& colour = kWhite) const {
    for (const DrawRecord& r : Of(Kind::Line))
      if (r.color == colour && ((Near(r.a, x1, y1) && Near(r.b, x2, y2)) || (Near(r.a, x2, y2) && Near(r.b, x1, y1))))
        return true;
    return false;
  }
  // The one text record of `text`; fails the test unless there is exactly one.
  DrawRecord Text(const QString& text) const {
    std::vector<DrawRecord> found = TextsEqual(text);
    EXPECT_EQ(found.size(), 1u) << text.toStdString() << "\n" << Dump();
    return found.empty() ? DrawRecord{} : found.front();
  }
  void ExpectText(const QString& text, double x, double y, const QColor& colour) const {
    DrawRecord r = Text(text);
    EXPECT_TRUE(Near(r.a, x, y)) << text.toStdString() << " at " << r.a.x() << ", " << r.a.y();
    EXPECT_EQ(r.color, colour) << text.toStdString();
  }
};

// The page state of a case: block, connecting slab and the rows laid out.
struct PlanCase {
  double length = 0.0, width = 0.0, slab = 0.0;
  std::vector<double> par, perp;  // elements 0..n + 1
  PlanFigureView View() const {
    PlanFigureView v;
    v.blockLength = length;
    v.blockWidth = width;
    v.jointSlabWidth = slab;
    v.rowCounts = {par.empty() ? 0 : static_cast<int>(par.size()) - 2, perp.empty() ? 0 : static_cast<int>(perp.size()) - 2};
    v.positions = {&par, &perp};
    return v;
  }
};

// Positions as the row-count handler lays them out.
const std::vector<double> kFourIn20 = {0.0, 0.5, 6.833, 13.166, 19.499, 20.0};
const std::vector<double> kThreeIn16 = {0.0, 0.5, 8.0, 15.5, 16.0};

PlanCase CaseA() { return {30.0, 20.0, 5.0, {}, {}}; }
PlanCase CaseB() { return {20.0, 16.0, 4.0, kFourIn20, kThreeIn16}; }

// ---- Frame ---------------------------------------------------------------------

TEST(PlanFrame, ScaleTakesTheLargerOfLengthAndOverallWidth) {
  struct Case {
    PlanCase plan;
    double scale, left, top, joint, right, bottom;
  };
  const Case cases[] = {
      {CaseA(), 3500.0 / 30, 1741.6666666666667, 1250, 4075, 4658.333333333333, 4750},
      {CaseB(), 175, 1450, 1250, 4250, 4950, 4750},  // a tie takes the width
      {{10, 30, 0, {}, {}}, 3500.0 / 30, 1450, 2416.6666666666665, 4950, 4950, 3583.3333333333335},
  };
  for (const Case& c : cases) {
    const PlanFigureView view = c.plan.View();
    std::optional<PlanFigureFrame> f = SetPilePlanFrame(view, kBlockPlanShiftX, kBlockPlanShiftY);
    ASSERT_TRUE(f);
    EXPECT_NEAR(f->scale, c.scale, kTol);
    EXPECT_NEAR(f->left, c.left, kTol);
    EXPECT_NEAR(f->top, c.top, kTol);
    EXPECT_NEAR(f->jointX, c.joint, kTol);
    EXPECT_NEAR(f->right, c.right, kTol);
    EXPECT_NEAR(f->bottom, c.bottom, kTol);
    EXPECT_NEAR(f->bottomAll, c.bottom, kTol);
    EXPECT_NEAR(f->centreX, 3200, kTol);
    EXPECT_NEAR(f->centreY, 3000, kTol);
  }
  // Case B: both extents are 3500.
  const PlanFigureView b = CaseB().View();
  std::optional<PlanFigureFrame> f = SetPilePlanFrame(b, 0, 0);
  EXPECT_NEAR(f->right - f->left, 3500, kTol);
  EXPECT_NEAR(f->bottom - f->top, 3500, kTol);
}

TEST(PlanFrame, NoFrameWithoutABlock) {
  for (PlanCase c : {PlanCase{0, 10, 1, {}, {}}, PlanCase{10, 0, 1, {}, {}}, PlanCase{-1, 10, 0, {}, {}}}) {
    EXPECT_FALSE(SetPilePlanFrame(c.View(), 0, 0));
    Picture pic;
    EXPECT_FALSE(DrawBlockPlan(pic, c.View()));
    ASSERT_EQ(pic.Records().size(), 1u);  // cleared, nothing else
    EXPECT_EQ(pic.Records()[0].kind, Kind::Clear);
    EXPECT_EQ(pic.Records()[0].color, kBlack);
  }
}

TEST(PlanFrame, PositionsAreReadOnlyInsideTheRows) {
  PlanCase c = CaseB();
  PlanFigureView v = c.View();
  EXPECT_EQ(v.Position(0, 0), 0.0);
  EXPECT_EQ(v.Position(0, 4), 19.499);
  EXPECT_EQ(v.Position(0, 5), 20.0);
  // The far edge is the plan dimension, whatever the array holds there.
  c.perp.back() = 99.0;
  EXPECT_EQ(v.Position(1, 4), 16.0);
  // A direction not laid out: nothing past the array, the edge from the plan.
  std::vector<double> empty;
  v.positions[0] = &empty;
  EXPECT_FALSE(v.HasPositions(0));
  v.rowCounts[0] = 0;
  EXPECT_TRUE(v.HasPositions(0));
  EXPECT_EQ(v.Position(0, 1), 20.0);
}

// ---- Block plan and annotations ------------------------------------------------

TEST(BlockPlan, OutlinesAndAnnotationsOfCaseA) {
  Picture pic;
  const PlanCase a = CaseA();
  ASSERT_TRUE(DrawBlockPlan(pic, a.View()));
  std::vector<DrawRecord> boxes = pic.Of(Kind::Box);
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_TRUE(Near(boxes[0].a, 1741.6666666666667, 1250) && Near(boxes[0].b, 4075, 4750));
  EXPECT_TRUE(Near(boxes[1].a, 1741.6666666666667, 1250) && Near(boxes[1].b, 4658.333333333333, 4750));
  for (int k = 0; k < 2; ++k) EXPECT_FALSE(boxes[static_cast<std::size_t>(k)].fill.isValid());
  // The length stands on its dimension line at x 791.667, which a black box
  // the size of the text breaks behind it.
  pic.SetFontSize(10);
  EXPECT_TRUE(Near(boxes[2].a, 491.6666666666667, 2900)) << boxes[2].ToString();
  EXPECT_TRUE(Near(boxes[2].b, 491.6666666666667 + pic.TextWidth("30.000"), 2900 + pic.TextHeight("30.000")))
      << boxes[2].ToString();
  EXPECT_EQ(boxes[2].fill, kBlack);
  struct T {
    const char* text;
    double x, y, size;
    QColor colour;
  };
  const T texts[] = {
      {"海←", 290, 50, 12, kWhite},
      {"→陸", 4870, 50, 12, kWhite},
      {"左", 50, 340, 12, kWhite},
      {"↑", 50, 600, 12, kWhite},
      {"↓", 50, 5250, 12, kWhite},
      {"右", 50, 5510, 12, kWhite},
      {"法線直角方向", 2600, 280, 10, kWhite},
      {"25.000", 2900, 500, 10, kMagenta},
      {"30.000", 491.6666666666667, 2900, 10, kMagenta},
      {"20.000", 2608.3333333333335, 720, 10, kMagenta},
      // The slab's width is 583 twips on screen, its arrowheads reach 80
      // in from both ends: the value (wider than the room they leave) stands
      // right of the slab's extension line, 30 clear of it.
      {"5.000", 4658.333333333333 + 30, 720, 10, kMagenta},
      {"連", 4266.666666666667, 2680, 10, kWhite},
      {"接", 4266.666666666667, 2900, 10, kWhite},
      {"版", 4266.666666666667, 3125, 10, kWhite},
      {"法", 4748.333333333333, 2600, 10, kWhite},
      {"向", 4748.333333333333, 3200, 10, kWhite},
  };
  for (const T& t : texts) {
    pic.ExpectText(t.text, t.x, t.y, t.colour);
    EXPECT_EQ(pic.Text(t.text).fontSize, t.size) << t.text;
  }
  // Every line of the annotations is white.
  for (const DrawRecord& r : pic.Of(Kind::Line)) EXPECT_EQ(r.color, kWhite) << r.ToString();
  // The overall width line with its heads; the block segment ends at the joint.
  EXPECT_TRUE(pic.HasLine(1741.6666666666667, 700, 4658.333333333333, 700));
  EXPECT_TRUE(pic.HasLine(1741.6666666666667, 700, 1821.6666666666667, 670));
  EXPECT_TRUE(pic.HasLine(4658.333333333333, 700, 4578.333333333333, 730));
  EXPECT_TRUE(pic.HasLine(4075, 920, 3995, 890));
  EXPECT_TRUE(pic.HasLine(4075, 920, 4155, 950));
  EXPECT_TRUE(pic.HasLine(4075, 800, 4075, 1150));
  // The length dimension left of the block, its heads pointing out.
  EXPECT_TRUE(pic.HasLine(791.6666666666667, 1250, 791.6666666666667, 4750));
  EXPECT_TRUE(pic.HasLine(791.6666666666667, 1250, 761.6666666666667, 1330));
  EXPECT_TRUE(pic.HasLine(791.6666666666667, 4750, 821.6666666666667, 4670));
}

TEST(BlockPlan, OrientationSwapsTheLabelsOnly) {
  Picture pic;
  PlanFigureView v = CaseA().View();
  v.orientation = {1, 1};
  DrawBlockPlan(pic, v);
  pic.ExpectText("陸←", 290, 50, kWhite);
  pic.ExpectText("→海", 4870, 50, kWhite);
  pic.ExpectText("右", 50, 340, kWhite);
  pic.ExpectText("左", 50, 5510, kWhite);
  Picture plain;
  DrawBlockPlan(plain, CaseA().View());
  EXPECT_EQ(pic.Of(Kind::Line).size(), plain.Of(Kind::Line).size());
}

TEST(BlockPlan, ConnectingSlabDimensionsOnlyWithASlab) {
  Picture none;
  PlanCase noSlab = CaseA();
  noSlab.slab = 0.0;
  std::optional<PlanFigureFrame> f = DrawBlockPlan(none, noSlab.View());
  ASSERT_TRUE(f);
  EXPECT_EQ(f->jointX, f->right);
  std::vector<DrawRecord> boxes = none.Of(Kind::Box);
  ASSERT_EQ(boxes.size(), 3u);  // the outlines and the break behind the length
  EXPECT_EQ(boxes[0].a, boxes[1].a);
  EXPECT_EQ(boxes[0].b, boxes[1].b);
  for (const char* text : {"連", "接", "版"}) EXPECT_TRUE(none.TextsEqual(text).empty()) << text;
  // The overall width is the block width, written once.
  EXPECT_EQ(none.TextsEqual("20.000").size(), 1u);
  EXPECT_FALSE(none.HasLine(f->left, f->top - 330, f->right, f->top - 330));
  Picture slab;
  DrawBlockPlan(slab, CaseA().View());
  EXPECT_EQ(slab.Of(Kind::Line).size(), none.Of(Kind::Line).size() + 10);

  // A 1 m slab is 116.667 twips on screen, narrower than one character.
  PlanCase narrow = CaseA();
  narrow.slab = 1.0;
  Picture n;
  f = DrawBlockPlan(n, narrow.View());
  EXPECT_LT(f->right - f->jointX, 200.0);
  // At right + 20 the character would stand on a label printed before it:
  // it moves clear of every text, its height on the slab kept or the
  // shortest way off.
  const DrawRecord ren = n.Text("連");
  const QRectF renInk(ren.a, QSizeF(TextWidthTwips(JapaneseFont(ren.fontSize), "連"), TextHeightTwips(JapaneseFont(ren.fontSize))));
  for (const DrawRecord& other : n.Of(Kind::Text)) {
    if (other.text == "連") continue;
    const QRectF ink(other.a, QSizeF(TextWidthTwips(JapaneseFont(other.fontSize), other.text.trimmed()),
                                     TextHeightTwips(JapaneseFont(other.fontSize))));
    EXPECT_FALSE(TextsCover(renInk, ink)) << other.ToString();
  }
}

// ---- Pile markers --------------------------------------------------------------

struct Overlay {
  Picture pic;
  PlanCase plan = CaseB();
  PlanFigureView view = plan.View();
  std::optional<PlanFigureFrame> frame;
  QColor colour{1, 2, 3};
  Overlay() {
    frame = DrawBlockPlan(pic, view);
    pic.Log().Reset();
  }
  PilePlanOverlay Draw() { return PilePlanOverlay(pic, frame, view, colour); }
  void Refresh() { view = plan.View(); }
};

TEST(PilePlan, MarkersStandOnThePilePositions) {
  Overlay o;
  o.Draw().RedrawPilePlan();
  std::vector<DrawRecord> circles = o.pic.Of(Kind::Ellipse);
  ASSERT_EQ(circles.size(), 12u);
  EXPECT_TRUE(Near(circles[0].a, 1537.5, 1337.5));
  EXPECT_EQ(circles[0].b, QPointF(60, 60));
  EXPECT_FALSE(circles[0].fill.isValid());
  EXPECT_TRUE(Near(circles[11].a, 4162.5, 4662.325));  // pile (3, 4)
  EXPECT_TRUE(o.pic.HasLine(1477.5, 1337.5, 1597.5, 1337.5));
  EXPECT_TRUE(o.pic.HasLine(1537.5, 1277.5, 1537.5, 1397.5));
  for (const DrawRecord& c : circles) EXPECT_EQ(c.color, kWhite);
  EXPECT_EQ(o.colour, kWhite);
}

TEST(PilePlan, OnlyARowAtThePreviousRowsPlaceGetsDiscs) {
  struct Case {
    std::vector<double> perp;
    int discs;
  };
  const Case cases[] = {
      {{0.0, 0.5, 8.0, 8.0, 16.0}, 4},  // row 3 on row 2: its four piles
      {{0.0, 0.0, 8.0, 15.5, 16.0}, 0},  // a first row on the edge stays plain
      {{0.0, 0.5, 8.0, 15.5, 16.0}, 0},
  };
  for (const Case& c : cases) {
    Overlay o;
    o.plan.perp = c.perp;
    o.Refresh();
    o.Draw().RedrawPilePlan();
    int discs = 0;
    for (const DrawRecord& r : o.pic.Of(Kind::Ellipse))
      if (r.b.x() == 30) {
        ++discs;
        EXPECT_EQ(r.fill, kWhite);
        EXPECT_NEAR(r.a.x(), 1450 + 175 * 8.0, kTol);  // row 3
      }
    EXPECT_EQ(discs, c.discs);
    EXPECT_EQ(o.pic.Fill(), FillStyle::Transparent);
  }
}

TEST(PilePlan, HighlightRedrawsWhiteThenTheSelectedRowInCyan) {
  Overlay o;
  o.view.selectedRows = {2, 1};
  o.Draw().HighlightSelectedPile(0);
  std::vector<DrawRecord> circles = o.pic.Of(Kind::Ellipse);
  ASSERT_EQ(circles.size(), 15u);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(circles[static_cast<std::size_t>(i)].color, kWhite);
  const double xs[] = {1537.5, 2850, 4162.5};
  for (int i = 0; i < 3; ++i) {
    const DrawRecord& r = circles[static_cast<std::size_t>(12 + i)];
    EXPECT_EQ(r.color, kCyan);
    EXPECT_TRUE(Near(r.a, xs[i], 1250 + 175 * 6.833)) << r.ToString();
  }
  EXPECT_EQ(o.colour, kCyan);

  // Row 1 of a direction: plain markers only.
  Overlay first;
  first.plan.par = {0.0, 0.5, 0.5, 13.166, 19.499, 20.0};
  first.Refresh();
  first.view.selectedRows = {1, 1};
  first.Draw().HighlightSelectedPile(0);
  EXPECT_EQ(first.pic.Count(Kind::Ellipse), 15);
  // Row 2 on row 1: cyan discs.
  Overlay second;
  second.plan.par = first.plan.par;
  second.Refresh();
  second.view.selectedRows = {2, 1};
  second.Draw().HighlightSelectedPile(0);
  // Three crosses with circles, then over each the circle and disc again.
  EXPECT_EQ(second.pic.Coloured(Kind::Ellipse, kCyan).size(), 9u);

  // The other direction: row 2 of the perpendicular rows, four piles.
  Overlay perp;
  perp.view.selectedRows = {1, 2};
  perp.Draw().HighlightSelectedPile(1);
  std::vector<DrawRecord> cyan = perp.pic.Coloured(Kind::Ellipse, kCyan);
  ASSERT_EQ(cyan.size(), 4u);
  for (const DrawRecord& r : cyan) EXPECT_NEAR(r.a.x(), 2850, kTol);
}

TEST(PilePlan, SelectedRowOutsideTheRowsDrawsOnlyTheWhitePass) {
  for (int row : {0, 5, -1}) {
    Overlay o;
    o.view.selectedRows = {row, row};
    o.Draw().HighlightSelectedPile(0);
    EXPECT_EQ(o.pic.Count(Kind::Ellipse), 12) << row;
    EXPECT_TRUE(o.pic.Coloured(Kind::Ellipse, kCyan).empty()) << row;
  }
}

TEST(PilePlan, NothingWithoutRowsPositionsOrFrame) {
  {
    Overlay o;  // a direction with no rows
    o.plan.par = {0.0, 20.0};
    o.Refresh();
    o.Draw().RedrawPilePlan();
    EXPECT_TRUE(o.pic.Records().empty());
  }
  {
    Overlay o;  // counts in force but an empty array
    std::vector<double> empty;
    o.view.positions[0] = &empty;
    o.Draw().RedrawPilePlanAfterEdit();
    o.Draw().HighlightSelectedPile(0);
    o.Draw().DrawPilePlanDimensions(1, 1);
    EXPECT_TRUE(o.pic.Records().empty());
  }
  {
    Overlay o;  // a length of 0 applied after the layout: no block plan frame
    o.plan.length = 0.0;
    o.Refresh();
    o.frame = DrawBlockPlan(o.pic, o.view);
    o.pic.Log().Reset();
    o.Draw().RedrawPilePlan();
    o.Draw().HighlightSelectedPile(1);
    o.Draw().DrawPilePlanDimensions(0, 0);
    EXPECT_TRUE(o.pic.Records().empty());
  }
}

// ---- Dimension chains ----------------------------------------------------------

// Case B across: the edges at x 1450 and 4250 (175 twips a metre), rows at
// 1537.5, 2850 and 4162.5; the dimension line at 5450, the labels standing
// on it at 5450 − 20·10 = 5250, their estimated half width 5·10 per
// character. The 7.500 segments are 1312.5 wide: their labels keep their
// places at m − 250 + 10. The 0.500 segments are 87.5 wide, too narrow for
// their labels: the last starts 30 right of the right edge's extension line
// (4280). Left of the block's edge stands the chain along, whose last value
// (its 0.501 segment too short for it) stands under the block: the first
// value across, which would stand 275 twips under that one, the right ends
// of both 30 short of the edge, as the next value of that column, goes
// under the lines' ends instead (4750 + 800 + 30 = 5580), ending 10 past its
// segment's middle 1493.75, which a leader joins to the dimension line.
TEST(PilePlan, HorizontalChainLabelsAndHeads) {
  Overlay o;
  o.Draw().DrawPilePlanDimensions(0, 0);
  const std::vector<DrawRecord> texts = o.pic.Of(Kind::Text);
  ASSERT_EQ(texts.size(), 9u);  // 4 across, then 5 along
  const double width = o.pic.TextWidth("0.500");
  const char* labels[] = {"0.500", "7.500", "7.500", "0.500"};
  const double lefts[] = {1493.75 + 10 - width, 2193.75 - 250 + 10, 3506.25 - 250 + 10, 4250 + 30};
  const double tops[] = {5580, 5250, 5250, 5250};
  EXPECT_TRUE(o.pic.HasLine(1493.75, 5450, 1493.75, 5580));
  EXPECT_GE(o.pic.Text("0.501").a.y(), 4750);  // the value along under the block
  for (int k = 0; k < 4; ++k) {
    const DrawRecord& r = texts[static_cast<std::size_t>(k)];
    EXPECT_EQ(r.text.toStdString(), labels[k]);
    EXPECT_TRUE(Near(r.a, lefts[k], tops[k])) << r.ToString();
    EXPECT_EQ(r.color, kMagenta);
    EXPECT_EQ(r.fontSize, 10.0);
  }
  EXPECT_TRUE(o.pic.HasLine(1450, 5450, 1530, 5420));
  EXPECT_TRUE(o.pic.HasLine(1450, 5450, 1530, 5480));
  EXPECT_TRUE(o.pic.HasLine(4250, 5450, 4170, 5420));
  EXPECT_TRUE(o.pic.HasLine(1450, 5450, 4250, 5450));
  for (double x : {1450.0, 4250.0, 1537.5, 2850.0, 4162.5}) EXPECT_TRUE(o.pic.HasLine(x, 4850, x, 5550)) << x;
  // Row 2 closes segment 2 and opens segment 3.
  EXPECT_TRUE(o.pic.HasLine(2850, 5450, 2770, 5420));
  EXPECT_TRUE(o.pic.HasLine(2850, 5450, 2930, 5480));
  EXPECT_EQ(o.pic.ForeColor(), kMagenta);
}

// Case B along: the edges at y 1250 and 4750 (175 twips a metre), the
// dimension line at x 950, the block's edge at 1450. A label ends 30 left of
// the edge (no pile stands on it), left = min(1025, 1420 − width); one that
// then starts nearer the dimension line than 30 has a black box behind it
// from 30 left of it, which breaks the dimension line there. The 6.333
// segments (1108.275 twips) hold their labels at their middles less 10·10;
// the 0.500 and 0.501 segments (87.5, 87.675) do not: the first label
// stands 30 above the block (1250 − 30 − height), the last 30 below it
// (4780), where no dimension line runs.
TEST(PilePlan, VerticalChainLabels) {
  Overlay o;
  o.Draw().DrawPilePlanDimensions(0, 0);
  const std::vector<DrawRecord> texts = o.pic.Of(Kind::Text);
  ASSERT_EQ(texts.size(), 9u);
  const double height = o.pic.TextHeight("0.500");
  struct L {
    const char* text;
    double top;
  };
  const L labels[] = {{"0.500", 1250 - 30 - height}, {"6.333", 1791.6375}, {"6.333", 2899.9125}, {"6.333", 4008.1875},
                      {"0.501", 4780}};
  for (int k = 0; k < 5; ++k) {
    const DrawRecord& r = texts[static_cast<std::size_t>(4 + k)];
    EXPECT_EQ(r.text.toStdString(), labels[k].text);
    const double left = std::min(1025.0, 1420 - o.pic.TextWidth(r.text));
    EXPECT_TRUE(Near(r.a, left, labels[k].top)) << r.ToString();
  }
  const double width = o.pic.TextWidth("6.333");
  const std::vector<DrawRecord> boxes = o.pic.Coloured(Kind::Box, kBlack);
  ASSERT_EQ(boxes.size(), 1420 - width < 980 ? 3u : 0u);
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    EXPECT_TRUE(boxes[k].fill.isValid());
    EXPECT_TRUE(Near(boxes[k].a, 1420 - width - 30, labels[k + 1].top)) << boxes[k].ToString();
    EXPECT_TRUE(Near(boxes[k].b, 1420, labels[k + 1].top + o.pic.TextHeight("6.333"))) << boxes[k].ToString();
  }
  // No extension lines at the block's top and bottom edges; one per row.
  EXPECT_TRUE(o.pic.HasLine(850, 1337.5, 1350, 1337.5));
  EXPECT_FALSE(o.pic.HasLine(850, 1250, 1350, 1250));
  EXPECT_TRUE(o.pic.HasLine(950, 1250, 920, 1330));
  EXPECT_TRUE(o.pic.HasLine(950, 4750, 980, 4670));
}

// A pile row on the block's edge: its markers reach 60 left of the edge, and
// the labels along end 30 left of them, at 1450 − 60 − 30 − width.
TEST(PilePlan, LabelsAlongKeepOffTheMarkersOfAnEdgeRow) {
  Overlay o;
  o.plan.perp = {0.0, 0.0, 8.0, 15.5, 16.0};
  o.Refresh();
  o.Draw().DrawPilePlanDimensions(0, 0);
  const std::vector<DrawRecord> texts = o.pic.Of(Kind::Text);
  ASSERT_EQ(texts.size(), 9u);
  const DrawRecord& r = texts[5];
  EXPECT_EQ(r.text.toStdString(), "6.333");
  EXPECT_DOUBLE_EQ(r.a.x(), 1360 - o.pic.TextWidth("6.333"));
}

// Crowded across: 0.5 and 1.0 put rows at 1537.5 and 1625. Label 1 does not
// fit, and left of the edge stands the chain along, its last value under
// the block: it goes below the ends of the extension lines, 4750 + 800 + 30
// = 5580, ending 10 past its segment's middle 1493.75. Label 2's segment is
// 87.5 wide and not at an end: it goes below the lines too, at its own left
// m − 250 + 10 = 1341.25 moved right to a blank (60) past label 1, which
// still holds its middle 1581.25. Label 3 (14.000, half width 300) fits
// 1625..4075 at 2850 − 300 + 10; the last segment (175 wide) is too narrow:
// its label starts at 4250 + 30.
TEST(PilePlan, CrowdedLabelsGoBelowTheLines) {
  Overlay o;
  o.plan.perp = {0.0, 0.5, 1.0, 15.0, 16.0};
  o.Refresh();
  o.Draw().DrawPilePlanDimensions(0, 0);
  const std::vector<DrawRecord> texts = o.pic.Of(Kind::Text);
  const double width = o.pic.TextWidth("0.500");
  EXPECT_TRUE(Near(texts[0].a, 1493.75 + 10 - width, 5580)) << texts[0].ToString();
  EXPECT_TRUE(Near(texts[1].a, 1493.75 + 10 + 60, 5580)) << texts[1].ToString();
  EXPECT_LE(texts[1].a.x(), 1581.25);
  EXPECT_EQ(texts[2].text.toStdString(), "14.000");
  EXPECT_TRUE(Near(texts[2].a, 2560, 5250));
  EXPECT_TRUE(Near(texts[3].a, 4280, 5250)) << texts[3].ToString();
}

// Whatever the rows, no chain label is crossed by a line of the chains or
// the block's left edge, nor stands on a pile marker; the dimension line
// along may run under a label only where a black box drawn after it breaks
// the line behind the label.
TEST(PilePlan, NoChainLabelIsCrossedByALineOrAMarker) {
  const std::vector<std::vector<double>> rows = {
      {0.0, 0.5, 8.0, 15.5, 16.0}, {0.0, 0.0, 8.0, 8.0, 16.0}, {0.0, 1.5, 8.5, 14.5, 16.0}, {0.0, 0.0, 16.0, 16.0}};
  for (const std::vector<double>& perp : rows) {
    Overlay o;
    o.plan.perp = perp;
    o.Refresh();
    o.Draw().RedrawPilePlan();
    std::vector<DrawRecord> lines = o.pic.Of(Kind::Line);
    DrawRecord edge;
    edge.a = QPointF(1450, 1250);
    edge.b = QPointF(1450, 4750);
    lines.push_back(edge);
    for (const DrawRecord& text : o.pic.Of(Kind::Text)) {
      if (text.text.isEmpty()) continue;
      const QRectF ink(text.a, QSizeF(o.pic.TextWidth(text.text), o.pic.TextHeight(text.text)));
      const std::vector<DrawRecord> boxes = o.pic.Coloured(Kind::Box, kBlack);
      const bool broken = std::any_of(boxes.begin(), boxes.end(), [&](const DrawRecord& b) {
        return b.fill.isValid() && QRectF(b.a, b.b).adjusted(-1.5, -1.5, 1.5, 1.5).contains(ink.adjusted(30, 0, 0, 0)) &&
               b.a.x() < 950 && b.b.x() > 950;
      });
      for (const DrawRecord& line : lines) {
        // The dimension line across carries its labels' lower edges.
        if (line.a.y() == 5450 && line.b.y() == 5450) continue;
        if (broken && line.a.x() == 950 && line.b.x() == 950) continue;
        const QRectF inside = ink.adjusted(1.5, 1.5, -1.5, -1.5);
        for (int k = 0; k <= 200; ++k)
          if (inside.contains(line.a + (line.b - line.a) * (k / 200.0))) {
            ADD_FAILURE() << text.ToString() << " crossed by " << line.ToString();
            break;
          }
      }
      for (const DrawRecord& marker : o.pic.Of(Kind::Ellipse))
        EXPECT_FALSE(ink.intersects(QRectF(marker.a - QPointF(60, 60), QSizeF(120, 120)))) << text.ToString();
    }
  }
}

// Crowded plans, where no segment holds its 10-point label:
// - a pier 113.6 m long and 107.8 m wide with 20 rows each way 0.6 to 7.7 m
//   apart (3500 / 113.6 twips a metre);
// - population pier 5, 4.0 m long and 100.5 m wide on 1 × 14 rows, 2.000
//   from both edges and 6.5 to 8.5 m apart across (3500 / 100.5 twips a
//   metre): its labels below the lines crowd so that one moved right past
//   the one before it stood exactly a blank from it, was found touching by
//   a rounding and moved to the same place again, and the window froze.
// The least and most chain labels that read beside the block's sides: of
// the largest, most but not all of the 21 segments each way.
struct CrowdedPlan {
  const char* name;
  PlanCase plan;
  int leastAcross, mostAcross, leastAlong, mostAlong;
};

std::vector<CrowdedPlan> CrowdedPlans() {
  const std::vector<double> along = {0.0,  1.9,  9.1,  14.8, 19.0, 23.1, 29.4,  36.3,  42.3,  48.7,  55.4,
                                     62.7, 67.7, 75.2, 80.3, 85.8, 91.2, 95.3, 100.4, 106.4, 111.5, 113.6};
  const std::vector<double> across = {0.0,  0.6,  4.1,  7.6,  12.9, 16.9, 24.6, 31.8,  36.7,  41.3, 48.1,
                                      52.4, 59.2, 62.4, 69.1, 76.4, 80.4, 86.1, 93.1, 98.6, 106.2, 107.8};
  const std::vector<double> pier5 = {0.0,  2.0,  9.0,  16.0, 23.5, 30.5, 39.0,  46.5,
                                     54.5, 61.5, 68.0, 76.5, 84.0, 91.0, 98.5, 100.5};
  // Rows 3 and 4 along, 4.5 m apart each, too close for their values and
  // taken as one run: selected, either shows its own spacing.
  const std::vector<double> pier60Along = {0.0, 1.0, 6.5, 11.0, 15.5, 19.5, 24.0, 25.0};
  const std::vector<double> pier60Across = {0.0,  1.0,  6.5,  13.5, 19.0, 24.0, 29.5,
                                            36.0, 42.0, 48.5, 53.5, 59.0, 64.0, 65.0};
  return {{"largest", {113.6, 107.8, 0.0, along, across}, 6, 20, 10, 20},
          {"pier5", {4.0, 100.5, 0.0, {0.0, 2.0, 4.0}, pier5}, 7, 15, 0, 0},
          {"pier60", {25.0, 65.0, 0.0, pier60Along, pier60Across}, 1, 13, 1, 7}};
}

// Each chain label that is printed reads whole and alone: inside the
// picture, a blank (60 twips) clear of every other chain label, on no pile
// marker, on no line that is not broken behind it by a black box drawn
// after the line, and beside the middle of its own segment (across: under
// it; along: level with it), except the end labels set beside the block.
// The labels with no such place are left out: some are, and most of them
// still read.
TEST(PilePlan, ACrowdedChainPrintsOnlyTheLabelsThatRead) {
  // Ends the test program, naming the plan, where a chain never finishes.
  testkit::Watchdog dog(std::chrono::seconds(20));
  for (const CrowdedPlan& crowded : CrowdedPlans()) {
    SCOPED_TRACE(crowded.name);
    dog.Step(std::string("the pile plan of ") + crowded.name);
    const std::vector<double>& along = crowded.plan.par;
    const std::vector<double>& across = crowded.plan.perp;
    Overlay o;
    o.plan = crowded.plan;
    o.Refresh();
    o.frame = DrawBlockPlan(o.pic, o.view);
    o.pic.Log().Reset();
    o.Draw().RedrawPilePlan();
    const PlanFigureFrame& f = *o.frame;
    const std::vector<DrawRecord>& records = o.pic.Records();
    std::vector<QRectF> labels;
    int shownAcross = 0, shownAlong = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
      const DrawRecord& text = records[i];
      if (text.kind != Kind::Text || text.text.isEmpty()) continue;
      const QRectF cell(text.a, QSizeF(o.pic.TextWidth(text.text), o.pic.TextHeight(text.text)));
      EXPECT_TRUE(QRectF(0, 0, kFigurePictureWidth, kFigurePictureHeight).contains(cell)) << text.ToString();
      for (const QRectF& other : labels)
        EXPECT_FALSE(cell.adjusted(-59, -59, 59, 59).intersects(other)) << text.ToString() << " stands near another";
      labels.push_back(cell);
      for (const DrawRecord& marker : o.pic.Of(Kind::Ellipse))
        EXPECT_FALSE(cell.intersects(QRectF(marker.a - QPointF(60, 60), QSizeF(120, 120)))) << text.ToString();
      const QRectF inside = cell.adjusted(1.5, 1.5, -1.5, -1.5);
      for (std::size_t l = 0; l < i; ++l) {
        const DrawRecord& line = records[l];
        if (line.kind != Kind::Line) continue;
        // The dimension line across carries its labels' lower edges.
        if (line.a.y() == f.bottom + 700 && line.b.y() == f.bottom + 700) continue;
        bool broken = false;
        for (std::size_t b = l + 1; b < i && !broken; ++b)
          broken = records[b].kind == Kind::Box && records[b].fill == kBlack &&
                   QRectF(records[b].a, records[b].b).normalized().adjusted(-1.5, -1.5, 1.5, 1.5).contains(cell);
        if (broken) continue;
        for (int k = 0; k <= 200; ++k)
          if (inside.contains(line.a + (line.b - line.a) * (k / 200.0))) {
            ADD_FAILURE() << text.ToString() << " crossed by " << line.ToString();
            break;
          }
      }
      // Beside its own segment; a mark of values left out is no value.
      if (text.text == "*") continue;
      const double value = text.text.toDouble();
      const bool isAcross = cell.top() > f.bottom + 400;
      const bool isAlong = cell.right() <= f.left && cell.top() >= f.top && cell.bottom() <= f.bottom;
      if (isAcross) {
        ++shownAcross;
        if (cell.right() <= f.left || cell.left() >= f.jointX) continue;  // an end label beside the block
        bool own = false;
        for (std::size_t k = 1; k < across.size(); ++k) {
          const double middle = f.X((across[k - 1] + across[k]) / 2);
          own = own || (std::fabs(across[k] - across[k - 1] - value) < 1e-9 && cell.left() <= middle &&
                        cell.right() >= middle);
        }
        EXPECT_TRUE(own) << text.ToString() << " stands under no segment of its length";
      } else if (isAlong) {
        ++shownAlong;
        bool own = false;
        for (std::size_t k = 1; k < along.size(); ++k) {
          const double middle = f.Y((along[k - 1] + along[k]) / 2);
          own = own || (std::fabs(along[k] - along[k - 1] - value) < 1e-9 && cell.top() <= middle &&
                        cell.bottom() >= middle);
        }
        EXPECT_TRUE(own) << text.ToString() << " stands beside no segment of its length";
      }
    }
    EXPECT_GE(shownAcross, crowded.leastAcross);
    EXPECT_LE(shownAcross, crowded.mostAcross);
    EXPECT_GE(shownAlong, crowded.leastAlong);
    EXPECT_LE(shownAlong, crowded.mostAlong);
  }
}

// Rows 1.5 m inside the block's edges and a spacing apart, as the large
// piers of the timing tools are laid out; with `rounded` the positions carry
// three decimals, as the row-count handler stores them.
std::vector<double> SpacedRows(int count, double spacing, bool rounded = false) {
  std::vector<double> rows{0.0};
  for (int i = 0; i < count; ++i) {
    const double p = 1.5 + spacing * i;
    rows.push_back(rounded ? std::round(p * 1000.0) / 1000.0 : p);
  }
  rows.push_back(rows.back() + 1.5);
  return rows;
}

// 20 rows each way at one spacing, too close for a label a segment: the
// 19 equal segments of each chain carry one label, the count and the
// spacing, and the two 1.5 m end segments their own. The run's label
// stands whole between the extension lines at the run's ends (across:
// from row 1 to row 20; along: level within them). Rows stored with three
// decimals, 39/19 m apart, differ by a unit of the last decimal (2.052 and
// 2.053 by turns): still one run, of 39/19 = 2.0526 m, "19@2.053".
TEST(PilePlan, EqualSpacingsFormOneRunLabelledWithinItsSpan) {
  struct Case {
    std::vector<double> along, across;
    const char *runAlong, *runAcross;
  };
  const Case cases[] = {{SpacedRows(20, 6.0), SpacedRows(20, 7.0), "19@6.000", "19@7.000"},
                        {SpacedRows(20, 39.0 / 19.0, true), SpacedRows(20, 2.5, true), "19@2.053", "19@2.500"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.runAlong);
    Overlay o;
    o.plan = {c.along.back(), c.across.back(), 0.0, c.along, c.across};
    o.Refresh();
    o.frame = DrawBlockPlan(o.pic, o.view);
    o.pic.Log().Reset();
    o.Draw().DrawPilePlanDimensions(0, 0);
    const PlanFigureFrame& f = *o.frame;
    const DrawRecord across = o.pic.Text(c.runAcross);
    const double x1 = f.X(c.across[1]), x2 = f.X(c.across[20]);
    EXPECT_GE(across.a.x(), x1) << across.ToString();
    EXPECT_LE(across.a.x() + o.pic.TextWidth(across.text), x2) << across.ToString();
    EXPECT_GT(across.a.y(), f.bottom + 400);
    const DrawRecord along = o.pic.Text(c.runAlong);
    EXPECT_GE(along.a.y(), f.Y(c.along[1])) << along.ToString();
    EXPECT_LE(along.a.y() + o.pic.TextHeight(along.text), f.Y(c.along[20])) << along.ToString();
    EXPECT_LT(along.a.x(), f.left);
    // Besides the runs, only the two end segments of each chain are labelled.
    int values = 0;
    for (const DrawRecord& r : o.pic.Of(Kind::Text)) values += r.text.isEmpty() ? 0 : 1;
    EXPECT_EQ(values, 6) << o.pic.Dump();
    EXPECT_EQ(o.pic.TextsEqual("1.500").size(), 4u);
  }
}

// The crowded rows of the largest pier, no two segments alike: no run, and
// every value set under the ends of the extension lines across hangs from a
// leader that runs from the middle of a segment of that length on the
// dimension line (4750 + 700) down to the value's top edge, inside its
// width. A value on the dimension line has no leader.
TEST(PilePlan, AValueBelowTheLinesHangsFromItsSegmentsMiddle) {
  const std::vector<double> along = {0.0,  1.9,  9.1,  14.8, 19.0, 23.1, 29.4,  36.3,  42.3,  48.7,  55.4,
                                     62.7, 67.7, 75.2, 80.3, 85.8, 91.2, 95.3, 100.4, 106.4, 111.5, 113.6};
  const std::vector<double> across = {0.0,  0.6,  4.1,  7.6,  12.9, 16.9, 24.6, 31.8,  36.7,  41.3, 48.1,
                                      52.4, 59.2, 62.4, 69.1, 76.4, 80.4, 86.1, 93.1, 98.6, 106.2, 107.8};
  Overlay o;
  o.plan = {113.6, 107.8, 0.0, along, across};
  o.Refresh();
  o.frame = DrawBlockPlan(o.pic, o.view);
  o.pic.Log().Reset();
  o.Draw().DrawPilePlanDimensions(0, 0);
  const PlanFigureFrame& f = *o.frame;
  const double yd = f.bottom + 700;
  int hanging = 0;
  for (const DrawRecord& text : o.pic.Of(Kind::Text)) {
    // Marks of values left out hang from no segment.
    if (text.text.isEmpty() || text.text.contains('@') || text.text == "*") continue;
    if (text.a.y() <= f.bottom + 800) continue;  // on the line, or along
    const double right = text.a.x() + o.pic.TextWidth(text.text);
    if (right <= f.left || text.a.x() >= f.jointX) continue;  // an end value beside the block
    ++hanging;
    bool tied = false;
    for (std::size_t k = 1; k < across.size(); ++k) {
      const double m = f.X((across[k - 1] + across[k]) / 2);
      tied = tied || (std::fabs(across[k] - across[k - 1] - text.text.toDouble()) < 1e-9 && text.a.x() <= m &&
                      m <= right && o.pic.HasLine(m, yd, m, text.a.y()));
    }
    EXPECT_TRUE(tied) << text.ToString();
  }
  EXPECT_GE(hanging, 3);
  int leaders = 0;
  for (const DrawRecord& line : o.pic.Of(Kind::Line))
    leaders += line.a.y() == yd && line.b.y() > yd && line.a.x() == line.b.x() ? 1 : 0;
  EXPECT_EQ(leaders, hanging);
}

// The crowded plans, whose chains leave values out: each row selected in turn (as a click on its row of the position grid or
// the editor opened on it draws the plan) shows its spacing on its chain in
// the highlight colour, whatever the crowding: the one value of that
// length, read whole inside the picture, near no other value (a blank
// clear), crossed by no line drawn before it that no black box breaks, and
// tied to its segment: across, standing over the segment's middle, or
// hanging from a leader down from it; along, level with the segment's
// middle; a first or last segment too short for its value may have it
// beside the block's edge instead.
TEST(PilePlan, EverySpacingOfACrowdedPlanShowsWhenItsRowIsSelected) {
  // Ends the test program, naming the plan and the row, where a chain never
  // finishes.
  testkit::Watchdog dog(std::chrono::seconds(20));
  for (const CrowdedPlan& crowded : CrowdedPlans()) {
    for (int direction : {0, 1}) {
      const std::vector<double>& rows = direction == 0 ? crowded.plan.par : crowded.plan.perp;
      for (int r = 1; r + 1 < static_cast<int>(rows.size()); ++r) {
        const std::string where =
            std::string(crowded.name) + (direction == 0 ? ", along, row " : ", across, row ") + std::to_string(r);
        SCOPED_TRACE(where);
        dog.Step("the pile plan of " + where + " selected");
        Overlay o;
        o.plan = crowded.plan;
        o.Refresh();
        o.view.selectedRows[static_cast<std::size_t>(direction)] = r;
        QImage image(360, 387, QImage::Format_RGB32);
        image.fill(Qt::black);
        {
          ImageDevice device(image);
          o.pic.AddDevice(&device);
          o.frame = DrawBlockPlan(o.pic, o.view);
          o.pic.Log().Reset();
          o.Draw().DrawWithRowSelected(direction, r);
          o.pic.RemoveDevice(&device);
        }
        const PlanFigureFrame& f = *o.frame;
        const std::vector<DrawRecord>& records = o.pic.Records();
        const double spacing = rows[static_cast<std::size_t>(r)] - rows[static_cast<std::size_t>(r) - 1];
        const QString value = QString::fromStdString(PlanLengthText(spacing));
        std::vector<std::size_t> cyan;
        for (std::size_t i = 0; i < records.size(); ++i)
          if (records[i].kind == Kind::Text && records[i].color == kCyan) cyan.push_back(i);
        ASSERT_EQ(cyan.size(), 1u) << o.pic.Dump();
        const DrawRecord& text = records[cyan[0]];
        EXPECT_EQ(text.text, value);
        const QRectF cell(text.a, QSizeF(o.pic.TextWidth(text.text), o.pic.TextHeight(text.text)));
        EXPECT_TRUE(QRectF(0, 0, kFigurePictureWidth, kFigurePictureHeight).contains(cell)) << text.ToString();
        for (const DrawRecord& other : o.pic.Of(Kind::Text)) {
          if (other.text.isEmpty() || other.a == text.a) continue;
          const QRectF near(other.a, QSizeF(o.pic.TextWidth(other.text), o.pic.TextHeight(other.text)));
          EXPECT_FALSE(cell.adjusted(-59, -59, 59, 59).intersects(near)) << other.ToString() << " near " << text.ToString();
        }
        const QRectF inside = cell.adjusted(1.5, 1.5, -1.5, -1.5);
        for (std::size_t l = 0; l < records.size(); ++l) {
          const DrawRecord& line = records[l];
          if (line.kind != Kind::Line || line.color == kCyan) continue;
          if (line.a.y() == f.bottom + 700 && line.b.y() == f.bottom + 700) continue;  // carries its labels
          bool broken = false;
          for (std::size_t b = l + 1; b < records.size() && !broken; ++b)
            broken = records[b].kind == Kind::Box && records[b].fill == kBlack &&
                     QRectF(records[b].a, records[b].b).normalized().adjusted(-1.5, -1.5, 1.5, 1.5).contains(cell);
          if (broken) continue;
          for (int k = 0; k <= 200; ++k)
            if (inside.contains(line.a + (line.b - line.a) * (k / 200.0))) {
              ADD_FAILURE() << text.ToString() << " crossed by " << line.ToString();
              break;
            }
        }
        const bool end = r == 1;  // the segment from the block's edge
        if (direction == 1) {
          const double m = f.X((rows[static_cast<std::size_t>(r) - 1] + rows[static_cast<std::size_t>(r)]) / 2);
          const bool over = cell.left() <= m && m <= cell.right();
          const bool leader = o.pic.HasLine(m, f.bottom + 700, m, cell.top());
          const bool beside = end && cell.right() <= f.left;
          EXPECT_TRUE((over && (cell.bottom() <= f.bottom + 700 + 1 || leader)) || beside) << text.ToString();
        } else {
          const double m = f.Y((rows[static_cast<std::size_t>(r) - 1] + rows[static_cast<std::size_t>(r)]) / 2);
          const bool level = cell.top() <= m && m <= cell.bottom() && cell.right() <= f.left;
          const bool beside = end && cell.bottom() <= f.top;
          EXPECT_TRUE(level || beside) << text.ToString();
        }
        if (r == 1 || r == 2 || r == 11) {
          EXPECT_FALSE(testkit::Figshot(image, QString("page1_pile_plan_%1_%2_row_%3")
                                                           .arg(crowded.name)
                                                           .arg(direction == 0 ? "along" : "across")
                                                           .arg(r))
                           .isEmpty());
        }
      }
    }
  }
}

TEST(PilePlan, SelectedLabelIsCyanAndTheLastSegmentNever) {
  struct Case {
    int par, perp;
    std::size_t cyan;  // index of the cyan text; 99 none
  };
  const Case cases[] = {{2, 0, 5}, {0, 3, 2}, {0, 4, 99}, {5, 0, 99}, {0, 1, 0}, {4, 0, 7}};
  for (const Case& c : cases) {
    // `cyan` counts in the order the labels are drawn with none selected
    // (the four across, then the five along); the selected one is drawn
    // first of its chain, the others in that order.
    Overlay plain;
    plain.Draw().DrawPilePlanDimensions(0, 0);
    std::vector<DrawRecord> order = plain.pic.Of(Kind::Text);
    const std::size_t chainStart = c.par > 0 ? 4 : 0;
    if (c.cyan < order.size())
      std::rotate(order.begin() + static_cast<std::ptrdiff_t>(chainStart),
                  order.begin() + static_cast<std::ptrdiff_t>(c.cyan), order.begin() + static_cast<std::ptrdiff_t>(c.cyan) + 1);
    Overlay o;
    o.Draw().DrawPilePlanDimensions(c.par, c.perp);
    const std::vector<DrawRecord> texts = o.pic.Of(Kind::Text);
    ASSERT_EQ(texts.size(), order.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const bool selected = c.cyan < order.size() && i == chainStart;
      EXPECT_EQ(texts[i].color, selected ? kCyan : kMagenta) << c.par << " " << c.perp << " " << i;
      EXPECT_EQ(texts[i].text, order[i].text) << c.par << " " << c.perp << " " << i;
      EXPECT_EQ(texts[i].a, order[i].a) << c.par << " " << c.perp << " " << i;
    }
  }
}

TEST(PilePlan, ZeroSegmentHasBlankLabelAndNoHeadOnThatSide) {
  Overlay o;
  o.plan.perp = {0.0, 0.0, 8.0, 8.0, 16.0};
  o.Refresh();
  o.Draw().DrawPilePlanDimensions(0, 0);
  const std::vector<DrawRecord> texts = o.pic.Of(Kind::Text);
  EXPECT_EQ(texts[0].text, "");
  EXPECT_EQ(texts[1].text, "8.000");
  EXPECT_EQ(texts[2].text, "");
  EXPECT_EQ(texts[3].text, "8.000");
  // Row 1 on the edge: the edge head, and no head closing segment 1 at x 1450
  // other than it; row 2 closes segment 2, row 3 does not close segment 3.
  EXPECT_TRUE(o.pic.HasLine(1450, 5450, 1530, 5420));
  EXPECT_FALSE(o.pic.HasLine(1450, 5450, 1370, 5420));
  EXPECT_TRUE(o.pic.HasLine(2850, 5450, 2770, 5420));
  int closing = 0;
  for (const DrawRecord& r : o.pic.Of(Kind::Line))
    if (Near(r.a, 2850, 5450) && Near(r.b, 2770, 5420)) ++closing;
  EXPECT_EQ(closing, 1);
  EXPECT_FALSE(o.pic.HasLine(2850, 5450, 2930, 5420) && closing > 1);
}

// ---- Slab-thickness plan -------------------------------------------------------

TEST(SlabThicknessPlan, ZonesOfCaseB) {
  const PlanCase b = CaseB();
  {
    Picture pic;
    DrawSlabThicknessPlan(pic, b.View(), 0);
    std::vector<DrawRecord> boxes = pic.Of(Kind::Box);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_TRUE(Near(boxes[0].a, 950, 1150) && Near(boxes[0].b, 3750, 4650));
    EXPECT_TRUE(Near(boxes[1].a, 1037.5, 1237.5) && Near(boxes[1].b, 3662.5, 4562.325));
    EXPECT_EQ(boxes[1].fill, kGreen);
    EXPECT_EQ(boxes[2].color, kWhite);
    EXPECT_EQ(pic.Count(Kind::Line), 7);
  }
  {
    Picture pic;
    DrawSlabThicknessPlan(pic, b.View(), 1);
    std::vector<DrawRecord> boxes = pic.Of(Kind::Box);
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[1].fill, kGreen);
    EXPECT_TRUE(Near(boxes[1].a, 950, 1150) && Near(boxes[1].b, 3750, 4650));
    EXPECT_EQ(boxes[2].fill, kBlack);
    EXPECT_TRUE(Near(boxes[2].a, 1037.5, 1237.5));
  }
  PlanCase none = b;
  none.par = {0.0, 20.0};
  Picture outline;
  DrawSlabThicknessPlan(outline, none.View(), 0);
  EXPECT_EQ(outline.Count(Kind::Box), 1);
  EXPECT_EQ(outline.Count(Kind::Line), 0);
}

TEST(SlabThicknessPlan, LeavesTheBlockPlanFrameAlone) {
  Overlay o;
  DrawSlabThicknessPlan(o.pic, o.view, 0);
  o.pic.Log().Reset();
  o.Draw().RedrawPilePlan();
  EXPECT_TRUE(Near(o.pic.Of(Kind::Ellipse)[0].a, 1537.5, 1337.5));  // left 1450
}

// ---- Slab support --------------------------------------------------------------

PlanCase TenByTen() { return {10, 10, 0, {0.0, 1.0, 9.0, 10.0}, {0.0, 1.0, 9.0, 10.0}}; }

TEST(SlabSupport, RegionsAndLegendByPattern) {
  const PlanCase c = TenByTen();
  {
    Picture pic;
    DrawSlabSupportFigure(pic, c.View(), 1);
    std::vector<DrawRecord> boxes = pic.Of(Kind::Box);
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[1].fill, kGrey);
    EXPECT_TRUE(Near(boxes[1].a, 950, 1150) && Near(boxes[1].b, 4450, 4650));
    EXPECT_EQ(boxes[2].fill, kBlue);
    EXPECT_TRUE(Near(boxes[2].a, 1300, 1500) && Near(boxes[2].b, 4100, 4300));
    const std::vector<DrawRecord> texts = pic.Of(Kind::Text);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_TRUE(Near(texts[0].a, 2700, 5000));
    EXPECT_EQ(texts[0].text, "■");
    EXPECT_EQ(texts[0].color, kBlue);
    EXPECT_TRUE(Near(texts[1].a, 2880, 5000));
    EXPECT_EQ(texts[1].text, "：四辺固定版");
    EXPECT_EQ(texts[2].color, kGrey);
    EXPECT_TRUE(Near(texts[3].a, 2880, 5250));
    EXPECT_EQ(texts[3].text, "：検討しない");
    EXPECT_EQ(pic.Coloured(Kind::Line, kCyan).size(), 4u);
  }
  for (int pattern : {2, 3}) {
    Picture pic;
    DrawSlabSupportFigure(pic, c.View(), pattern);
    std::vector<DrawRecord> boxes = pic.Of(Kind::Box);
    ASSERT_EQ(boxes.size(), 8u);
    EXPECT_EQ(boxes[1].fill, kYellow);
    const double corners[4][2] = {{950, 1150}, {1300 + 2800, 1150}, {950, 1500 + 2800}, {4100, 4300}};
    for (int i = 0; i < 4; ++i) {
      const DrawRecord& r = boxes[static_cast<std::size_t>(3 + i)];
      EXPECT_EQ(r.fill, kRed);
      EXPECT_NEAR(r.b.x() - r.a.x(), 350, kTol);
      EXPECT_NEAR(r.b.y() - r.a.y(), 350, kTol);
      EXPECT_TRUE(Near(r.a, corners[i][0], corners[i][1]) || Near(r.a, corners[i][0], corners[i][1] - 350))
          << r.ToString();
    }
    EXPECT_TRUE(Near(boxes[3].a, 950, 1150));  // top-left first
    EXPECT_TRUE(Near(boxes[6].b, 4450, 4650));  // bottom-right last
    pic.ExpectText("：二辺固定二辺自由版(片持)", 2880, 5500, kWhite);
  }
  {
    Picture pic;
    DrawSlabSupportFigure(pic, c.View(), 0);
    EXPECT_EQ(pic.Count(Kind::Box), 4);
    EXPECT_EQ(pic.Of(Kind::Box)[1].fill, kYellow);
    EXPECT_EQ(pic.Count(Kind::Text), 4);
    pic.ExpectText("：三辺固定一辺自由版", 2880, 5250, kWhite);
  }
}

TEST(SlabSupport, EmptyWithoutABlockOutlineOnlyWithoutRows) {
  PlanCase c = TenByTen();
  c.width = 0;
  Picture empty;
  DrawSlabSupportFigure(empty, c.View(), 1);
  EXPECT_EQ(empty.Records().size(), 1u);
  c = TenByTen();
  c.perp = {0.0, 10.0};
  Picture outline;
  DrawSlabSupportFigure(outline, c.View(), 1);
  EXPECT_EQ(outline.Count(Kind::Box), 1);
  EXPECT_EQ(outline.Count(Kind::Text), 0);
}

// ---- Elevation -----------------------------------------------------------------

TEST(Elevation, BaseDrawingOnlyForUnknownItems) {
  for (int item : {-1, 11, 9}) {
    Picture pic;
    DrawSuperstructureFigure(pic, item);
    std::vector<DrawRecord> boxes = pic.Of(Kind::Box);
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_FALSE(boxes[0].fill.isValid());
    EXPECT_FALSE(boxes[1].fill.isValid());
    EXPECT_EQ(boxes[2].fill, kWhite);
    EXPECT_EQ(boxes[3].fill, kWhite);
    EXPECT_EQ(pic.Count(Kind::Line), 3 + 202);
    EXPECT_TRUE(pic.HasLine(3600, 1400, 2900, 4900));
    EXPECT_TRUE(pic.HasLine(3500, 1400, 4200, 4900));  // the landward one, i = 0
    EXPECT_TRUE(pic.HasLine(3600, 1400, 4300, 4880));  // and i = 100
    EXPECT_EQ(pic.Count(Kind::Text), 0);
    EXPECT_TRUE(pic.Coloured(Kind::Line, kCyan).empty());
  }
}

TEST(Elevation, HighlightedItems) {
  {
    Picture pic;
    DrawSuperstructureFigure(pic, 8);
    std::vector<DrawRecord> boxes = pic.Of(Kind::Box);
    ASSERT_EQ(boxes.size(), 5u);
    EXPECT_TRUE(Near(boxes[4].a, 2500, 2500) && Near(boxes[4].b, 3900, 2690));
    EXPECT_EQ(boxes[4].fill, kBlack);
    pic.ExpectText("法勾配終点位置", 2500, 2500, kCyan);
    std::vector<DrawRecord> dots = pic.Of(Kind::Ellipse);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_TRUE(Near(dots[0].a, 3100, 2900));
    EXPECT_EQ(dots[0].b.x(), 40);
    EXPECT_EQ(dots[0].fill, kCyan);
    EXPECT_TRUE(pic.HasLine(2900, 2700, 2500, 2700, kCyan));
    EXPECT_EQ(pic.Fill(), FillStyle::Transparent);
  }
  {
    Picture pic;
    DrawSuperstructureFigure(pic, 1);
    pic.ExpectText("ブロック幅", 2000, 650, kCyan);
    EXPECT_TRUE(pic.HasLine(1300, 850, 3700, 850, kCyan));
    EXPECT_TRUE(pic.HasLine(1300, 850, 1380, 880, kCyan));
    EXPECT_TRUE(pic.HasLine(1300, 850, 1380, 820, kCyan));
    EXPECT_TRUE(pic.HasLine(3700, 850, 3620, 880, kCyan));
  }
  struct Caption {
    int item;
    const char* text;
    double x, y;
  };
  const Caption captions[] = {{0, "ブロック延長", 300, 1900},   {2, "上部工天端高", 500, 700},
                              {3, "上部工下端高", 500, 1610},   {4, "連接版幅", 3800, 650},
                              {5, "設計水深　前面", 100, 3200}, {6, "設計水深　背面", 3300, 2690},
                              {7, "法勾配始点位置", 900, 3000}};
  for (const Caption& c : captions) {
    Picture pic;
    DrawSuperstructureFigure(pic, c.item);
    pic.ExpectText(c.text, c.x, c.y, kCyan);
    EXPECT_EQ(pic.Text(c.text).fontSize, 10.0);
    EXPECT_EQ(pic.Fill(), FillStyle::Transparent) << c.item;
  }
}

}  // namespace
}  // namespace dravik::kelvane::ui
