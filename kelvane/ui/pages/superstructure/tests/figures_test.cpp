// The five drawn figures of page 2, checked in twips on the recording canvas
// against the coordinates worked out from the figures' layouts (offsets from
// the picture's centre), and written as PNGs for the eye.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <QPainter>

#include "kelvane/ui/common/application_setup.h"
#include "kelvane/ui/common/picture_box.h"
#include "kelvane/ui/common/recording_canvas.h"
#include "kelvane/ui/common/testkit/figshot.h"
#include "kelvane/ui/pages/figures/cover_figure.h"
#include "kelvane/ui/pages/figures/deck_slab_figure.h"
#include "kelvane/ui/pages/figures/figure_marks.h"
#include "kelvane/ui/pages/figures/joint_slab_figure.h"
#include "kelvane/ui/pages/figures/shape_pictures.h"
#include "kelvane/ui/pages/figures/slab_weight_figure.h"
#include "kelvane/ui/pages/figures/superstructure_section_figure.h"

namespace dravik::kelvane::ui::figures {
namespace {

using Kind = DrawRecord::Kind;

// The pictures have no border: (5) and (8) are 6825 × 2715, (6) and (7)
// 6945 × 2715.
constexpr double kShapeW = 6825, kSlabW = 6945, kH = 2715;

// Pairs a recording canvas with its centre, so that the tests can give coordinates as offsets from
// the middle. At width kShapeW the centre is (3412.5, 1357.5), and the offset −2000 means x =
// 1412.5. The queries go through Last, so they see the newest drawing; canvas.Records() still
// holds the earlier ones.
struct Figure {
  explicit Figure(double width) : canvas(width, kH), cx(width / 2), cy(kH / 2) {}
  RecordingCanvas canvas;
  double cx, cy;
  // The records of the last drawing (after its Clear).
  std::vector<DrawRecord> Last(Kind kind) const {
    std::vector<DrawRecord> found;
    for (const DrawRecord& r : canvas.Records()) {
      // A Clear drops what was collected so far, so one canvas can be drawn on several times and
      // only the last figure is checked. The reset comes before the push, so asking for
      // Kind::Clear itself yields at most one record.
      if (r.kind == Kind::Clear) found.clear();
      if (r.kind == kind) found.push_back(r);
    }
    return found;
  }
  bool HasLine(double x1, double y1, double x2, double y2, const QColor& color) const {
    for (const DrawRecord& r : Last(Kind::Line)) {
      // Either direction is accepted, as the order of the ends does not show in the picture. The
      // tolerance of 1e-6 takes up the rounding from adding offsets to the centre. The colour must
      // match exactly.
      auto near = [](QPointF p, double x, double y) { return std::abs(p.x() - x) < 1e-6 && std::abs(p.y() - y) < 1e-6; };
      bool forward = near(r.a, cx + x1, cy + y1) && near(r.b, cx + x2, cy + y2);
      bool backward = near(r.b, cx + x1, cy + y1) && near(r.a, cx + x2, cy + y2);
      if ((forward || backward) && r.color == color) return true;
    }
    return false;
  }
  // The top-left corner of the text, as an offset from the centre.
  std::optional<QPointF> TextAt(const QString& text) const {
    // The first record with the text wins. A label drawn twice, such as 有効かぶり(横) in the cover
    // figure, has to be checked with HasText, which looks through all the matches for one at the
    // given place.
    for (const DrawRecord& r : Last(Kind::Text))
      if (r.text == text) return QPointF(r.a.x() - cx, r.a.y() - cy);
    return std::nullopt;
  }
  bool HasText(const QString& text, double x, double y) const {
    for (const DrawRecord& r : Last(Kind::Text))
      if (r.text == text && r.a == QPointF(cx + x, cy + y)) return true;
    return false;
  }
  int Circles(double radius, double y) const {
    int n = 0;
    // The record holds the centre in a and the radius in b. The x position and the fill are not
    // looked at, so a test that cares about them walks Last(Kind::Ellipse) itself.
    for (const DrawRecord& r : Last(Kind::Ellipse))
      if (r.b.x() == radius && r.a.y() == cy + y) ++n;
    return n;
  }
};

// The top of a label whose font's whole line stands kLabelClearance above
// `lowerEdge`.
double Above(const Figure& f, double lowerEdge, const QString& text) {
  // A point is 20 twips, so a 12 point font counts as at least 240 even if its measured height is
  // smaller. The font size is the one the canvas has at the time of the call, so call this after
  // the drawing that placed the label.
  return lowerEdge - std::max(20.0 * f.canvas.FontSize(), f.canvas.TextHeight(text)) - kLabelClearance;
}

void ExpectText(const Figure& f, const QString& text, double x, double y) {
  std::optional<QPointF> at = f.TextAt(text);
  // A failed ASSERT leaves only this helper; the calling test goes on with its next check. The
  // dump lists what was drawn instead.
  ASSERT_TRUE(at) << text.toStdString() << "\n" << f.canvas.Dump();
  EXPECT_DOUBLE_EQ(at->x(), x) << text.toStdString();
  EXPECT_DOUBLE_EQ(at->y(), y) << text.toStdString();
}

// Draws on a picture box of the figure's size and writes it.
template <class Draw>
void Shot(double width, const QString& name, Draw draw) {
  // Uses a real PictureBox instead of the recording canvas, so the drawing code also runs against
  // pixels. Coordinates are not checked here; the test fails only if Figshot returns an empty
  // result.
  PictureBox box;
  box.SetSizeTwips(static_cast<int>(width), static_cast<int>(kH));
  box.SetBackColor(Qt::black);
  draw(static_cast<Canvas&>(box));
  EXPECT_FALSE(testkit::Figshot(box.Image(), name).isEmpty());
}

// ---- Section figure -------------------------------------------------------------

TEST(SectionFigure, SlabWeightDrawsTwentyOneArrowsThroughTheBlock) {
  Figure f(kShapeW);
  DrawSuperstructureSectionFigure(f.canvas, 8);
  // The arrows stand 200 apart from −2000 to 2000, both edges of the block included: i = 20 gives
  // x = 2000. Each shaft ends at its tip at y = 200, and the two head strokes run back from there,
  // 30 to the side and 80 up.
  for (int i = 0; i <= 20; ++i) {
    const double x = -2000 + 200.0 * i;
    EXPECT_TRUE(f.HasLine(x, -200, x, 200, kCyan)) << i;
    EXPECT_TRUE(f.HasLine(x, 200, x - 30, 120, kCyan)) << i;
    EXPECT_TRUE(f.HasLine(x, 200, x + 30, 120, kCyan)) << i;
  }
  // One step beyond either edge there must be no arrow, which catches a loop that runs too far.
  EXPECT_FALSE(f.HasLine(-2200, -200, -2200, 200, kCyan));
  EXPECT_FALSE(f.HasLine(2200, -200, 2200, 200, kCyan));
  ExpectText(f, "床版自重", -400, Above(f, -400, "床版自重"));
  // Subtracting the centre turns the fixed corner position (50, 50) into the offset that
  // ExpectText compares.
  ExpectText(f, "ブロック", 50 - f.cx, 50 - f.cy);
}

TEST(SectionFigure, PavementThicknessFillsTheBandAboveTheBlock) {
  Figure f(kShapeW);
  DrawSuperstructureSectionFigure(f.canvas, 9);
  std::vector<DrawRecord> boxes = f.Last(Kind::Box);
  ASSERT_EQ(boxes.size(), 2u);
  // Boxes are recorded in drawing order: the block outline first, then the band. The band's lower
  // edge at −300 is the top of the block, so the two touch without overlapping.
  EXPECT_EQ(boxes[1].a, QPointF(f.cx - 2000, f.cy - 500));
  EXPECT_EQ(boxes[1].b, QPointF(f.cx + 2000, f.cy - 300));
  EXPECT_EQ(boxes[1].fill, kCyan);
  EXPECT_TRUE(f.HasLine(-2200, -500, -2200, -800, kCyan));
  EXPECT_TRUE(f.HasLine(-2200, -500, -2230, -580, kCyan));  // points down onto the band
  EXPECT_TRUE(f.HasLine(-2200, -300, -2170, -220, kCyan));  // points up onto its underside
  ExpectText(f, "上部工舗装厚", -2150, -900);
}

TEST(SectionFigure, UnknownItemsDrawTheBlockOnly) {
  // Items 8, 9 and 10 have drawings of their own. The values here are the "no field" value −1,
  // another low number and the first one past the range; they must leave the plain block with a
  // single text.
  for (int item : {-1, 0, 11}) {
    Figure f(kShapeW);
    DrawSuperstructureSectionFigure(f.canvas, item);
    EXPECT_TRUE(f.Last(Kind::Line).empty()) << item;
    ASSERT_EQ(f.Last(Kind::Box).size(), 1u);
    EXPECT_EQ(f.Last(Kind::Box)[0].a, QPointF(f.cx - 2000, f.cy - 300));
    EXPECT_EQ(f.Last(Kind::Box)[0].b, QPointF(f.cx + 2000, f.cy + 300));
    EXPECT_EQ(f.Last(Kind::Text).size(), 1u);
  }
}

TEST(SectionFigure, TheNextItemClearsTheLastOne) {
  Figure f(kShapeW);
  DrawSuperstructureSectionFigure(f.canvas, 8);
  // Both items go to the same canvas on purpose. If the second drawing did not start with a Clear,
  // Last would still return the arrows and the label of item 8, and the two negative checks below
  // would fail.
  DrawSuperstructureSectionFigure(f.canvas, 10);
  EXPECT_FALSE(f.HasLine(-2000, -200, -2000, 200, kCyan));
  EXPECT_TRUE(f.HasLine(-2000, -500, -2000, -300, kCyan));
  EXPECT_TRUE(f.HasLine(-2000, -500, 2000, -500, kCyan));
  EXPECT_FALSE(f.TextAt("床版自重"));
  ExpectText(f, "舗装自重", -400, Above(f, -600, "舗装自重"));
}

// ---- Connecting-slab figure ------------------------------------------------------

TEST(JointSlabFigure, SlabWeightDrawsNineteenArrowsWithTheLargerHead) {
  Figure f(kShapeW);
  DrawJointSlabFigure(f.canvas, 2, "0.050");
  // The slab is narrower than the block of the section figure, so 19 arrows cover it: i = 18 gives
  // x = 1800, its right edge. The head strokes go back 45 to the side and 120 up, against 30 and
  // 80 there.
  for (int i = 0; i <= 18; ++i) {
    const double x = -1800 + 200.0 * i;
    EXPECT_TRUE(f.HasLine(x, -100, x, 300, kCyan)) << i;
    EXPECT_TRUE(f.HasLine(x, 300, x - 45, 180, kCyan)) << i;
    EXPECT_TRUE(f.HasLine(x, 300, x + 45, 180, kCyan)) << i;
  }
  EXPECT_FALSE(f.HasLine(2000, -100, 2000, 300, kCyan));
  // The text "0.050" puts the pavement band on the slab, so the label has to clear the band's top
  // at −400 and not the slab's top at −200.
  ExpectText(f, "連接版自重", -500, Above(f, -400, "連接版自重"));
  // Its whole line clear above the pavement band (−400 to −200).
  EXPECT_LE(f.TextAt("連接版自重")->y() + f.canvas.TextHeight("連接版自重"), -400.0 - kLabelClearance);
}

TEST(JointSlabFigure, ThePavementBandFollowsTheBox) {
  struct Case {
    const char* text;
    bool band;
  } cases[] = {{"", false}, {"0", false}, {"abc", false}, {"0.000", false}, {"0.05", true}, {"-1", false}};
  // Only a number above zero gives a band. Empty text, text without a number, zero in either
  // spelling and a negative number all leave it out. Item −1 keeps the item's own drawing away, so
  // a white box can only come from the text.
  for (const Case& c : cases) {
    Figure f(kShapeW);
    DrawJointSlabFigure(f.canvas, -1, c.text);
    std::vector<DrawRecord> white;
    for (const DrawRecord& r : f.Last(Kind::Box))
      if (r.fill == kWhite) white.push_back(r);
    ASSERT_EQ(white.size(), c.band ? 1u : 0u) << c.text;
    if (c.band) {
      EXPECT_EQ(white[0].a, QPointF(f.cx - 1800, f.cy - 400));
      EXPECT_EQ(white[0].b, QPointF(f.cx + 1800, f.cy - 200));
    }
    // The slab outline is always there.
    EXPECT_EQ(f.Last(Kind::Box).back().a, QPointF(f.cx - 1800, f.cy - 200));
    // The outline is looked up with back(), so it must stay the last box drawn when no item is
    // chosen; the band goes before it.
    EXPECT_EQ(f.Last(Kind::Box).back().b, QPointF(f.cx + 1800, f.cy + 400));
  }
}

TEST(JointSlabFigure, ThicknessAndPavementItems) {
  Figure f(kShapeW);
  // The thickness is measured at x = −2100, left of the slab. One arrow comes down to the top at
  // −200, the other comes up to the underside at 400, and each head stroke starts at the edge that
  // is measured.
  DrawJointSlabFigure(f.canvas, 1, "");
  EXPECT_TRUE(f.HasLine(-1900, 400, -2200, 400, kCyan));
  EXPECT_TRUE(f.HasLine(-2100, -500, -2100, -200, kCyan));
  EXPECT_TRUE(f.HasLine(-2100, -200, -2130, -280, kCyan));
  EXPECT_TRUE(f.HasLine(-2100, 400, -2070, 480, kCyan));
  ExpectText(f, "連接版厚", -2050, 500);
  // The same canvas takes items 3 and 4 as well; each drawing clears the one before, so the box
  // count of 2 belongs to item 3 alone.
  DrawJointSlabFigure(f.canvas, 3, "0");
  std::vector<DrawRecord> boxes = f.Last(Kind::Box);
  ASSERT_EQ(boxes.size(), 2u);  // no white band; the cyan pavement anyway
  EXPECT_EQ(boxes[1].fill, kCyan);
  ExpectText(f, "連接版舗装厚", -2050, -900);
  DrawJointSlabFigure(f.canvas, 4, "0");
  // Item 4 needs its label above −500, 100 higher than the label of item 2, even though the text
  // "0" draws no white band.
  ExpectText(f, "連接版舗装自重", -700, Above(f, -500, "連接版舗装自重"));
}

// ---- Deck slab figure ----------------------------------------------------------

// Where a cover's letter starts, from the centre, left of the dimension line
// at `x`: 144 twips (twelve a point at 12 points), or further so that its
// right edge keeps the clearance from the line.
double LetterX(double x, const char* letter) {
  // Measured here from the font itself instead of through LetterLeft, so the figure is checked
  // against a second calculation. A letter whose width plus clearance stays under 144 starts at
  // 2450 − 144 = 2306 for the line at 2450.
  const double width = TextWidthTwips(JapaneseFont(12), letter);
  return x - std::max(144.0, width + kLetterClearance);
}

TEST(DeckSlabFigure, ALetterKeepsClearOfItsDimensionLine) {
  // The wide letters m and W are included because their width can make the clearance outweigh the
  // fixed 144. Both limits are checked for every letter, whichever one decides.
  for (const char* letter : {"a", "b", "c", "d", "m", "W"}) {
    RecordingCanvas canvas(6945, 2715);
    canvas.SetFontSize(12);
    const double left = LetterLeft(canvas, 2000, letter);
    EXPECT_LE(left + canvas.TextWidth(letter), 2000 - kLetterClearance + 1e-9) << letter;
    EXPECT_LE(left, 2000 - 144.0) << letter;
  }
}

TEST(DeckSlabFigure, TheSmallerCoverPutsItsBarsNearerTheFace) {
  Figure f(kSlabW);
  // The first text is the upper cover of the perpendicular bars, the second that of the parallel
  // bars. As 40 is less than 60, the perpendicular bars (circles of radius 50) take the level −700
  // nearer the face at −1000, and the parallel ones go to −500.
  DrawDeckSlabFigure(f.canvas, {"40", "60", "", "", false});
  EXPECT_EQ(f.Circles(50, -700), 3);
  for (double x : {-1750.0, -250.0, 1250.0}) {
    bool found = false;
    for (const DrawRecord& r : f.Last(Kind::Ellipse))
      if (r.a == QPointF(f.cx + x, f.cy - 700) && r.b.x() == 50 && r.fill == kGreen) found = true;
    EXPECT_TRUE(found) << x;
  }
  bool bar = false;
  // The parallel bar seen from the side is 80 deep, from −540 to −460: twice the radius 40 of its
  // circles, centred on the same level −500.
  for (const DrawRecord& r : f.Last(Kind::Box))
    if (r.a == QPointF(f.cx - 2460, f.cy - 540) && r.b == QPointF(f.cx + 1960, f.cy - 460) && r.fill == kGreen) bar = true;
  EXPECT_TRUE(bar) << f.canvas.Dump();
  EXPECT_EQ(f.Circles(40, -500), 2);
  // A letter stands 120 above the middle of its dimension: (−1000 − 700)/2 − 120 = −970 for a, and
  // (−1000 − 500)/2 − 120 = −870 for b. The nearer level takes the line at 2450, the farther one
  // the line at 2900.
  ExpectText(f, "a", LetterX(2450, "a"), -970);
  ExpectText(f, "b", LetterX(2900, "b"), -870);
  // The upper leader starts at the perpendicular bars.
  EXPECT_TRUE(f.HasLine(-1750, -700, -1550, -150, kCyan));
  // Near level: face extension, bar extension from the perpendicular bars' x0.
  EXPECT_TRUE(f.HasLine(2100, -1000, 3000, -1000, kCyan));
  EXPECT_TRUE(f.HasLine(1390, -700, 2550, -700, kCyan));
  EXPECT_TRUE(f.HasLine(2100, -500, 3000, -500, kCyan));
  EXPECT_TRUE(f.HasLine(2450, -1000, 2420, -920, kCyan));
  EXPECT_TRUE(f.HasLine(2450, -700, 2480, -780, kCyan));
}

TEST(DeckSlabFigure, ATieEmptyBoxesAndTheMissingMarker) {
  struct Case {
    DeckSlabFigureInput input;
    double upperParallel, lowerParallel;
  } cases[] = {
      {{"50", "50", "70", "70", false}, -700, 200},   // ties: the parallel bar nearer the face
      {{"", "", "", "", false}, -700, 200},           // all empty read as ties
      {{"-99999", "40", "30", "-99999", false}, -500, 200},  // the marker is the smaller cover
      {{"60", "40", "30", "50", false}, -700, 0},
  };
  // Each case names the level of the parallel bars above and below. −99999 is compared like any
  // other number, so it wins as the smaller cover. In the last case 40 < 60 puts the parallel bars
  // near the upper face, while 50 > 30 moves them away from the lower one.
  for (const Case& c : cases) {
    Figure f(kSlabW);
    DrawDeckSlabFigure(f.canvas, c.input);
    EXPECT_EQ(f.Circles(40, c.upperParallel), 2) << c.input.upperPerpendicular;
    // The perpendicular bars must sit on whichever of the two levels the parallel ones leave free,
    // so the expected level is derived from the other.
    EXPECT_EQ(f.Circles(50, c.upperParallel == -700 ? -500 : -700), 3) << c.input.upperPerpendicular;
    EXPECT_EQ(f.Circles(40, c.lowerParallel), 2) << c.input.lowerPerpendicular;
    EXPECT_EQ(f.Circles(50, c.lowerParallel == 200 ? 0 : 200), 3) << c.input.lowerPerpendicular;
  }
  Figure tie(kSlabW);
  DrawDeckSlabFigure(tie.canvas, {"", "", "", "", false});
  // With a tie the parallel bars lie nearer the face, so b and d move to the inner line at 2450
  // and a and c to the outer one: the reverse of the letters in the test above.
  ExpectText(tie, "b", LetterX(2450, "b"), -970);
  ExpectText(tie, "a", LetterX(2900, "a"), -870);
  ExpectText(tie, "d", LetterX(2450, "d"), 230);  // (500 + 200)/2 − 120
  ExpectText(tie, "c", LetterX(2900, "c"), 130);
  EXPECT_TRUE(tie.HasLine(-2500, 500, 2000, 500, kWhite));
  EXPECT_TRUE(tie.HasLine(-1750, 200, -1550, 800, kCyan));
}

TEST(DeckSlabFigure, TheHaunch) {
  Figure f(kSlabW);
  DrawDeckSlabFigure(f.canvas, {"", "", "", "", true});
  // With a haunch the underside starts at −1900 instead of −2500, and the full-length line must be
  // gone.
  EXPECT_TRUE(f.HasLine(-1900, 500, 2000, 500, kWhite));
  EXPECT_FALSE(f.HasLine(-2500, 500, 2000, 500, kWhite));
  // The face of the haunch falls 600 over a width of 600. The cyan line from the same corner falls
  // only 200 over that width, which is the 1：3 of the label.
  EXPECT_TRUE(f.HasLine(-1900, 500, -2500, 1100, kWhite));
  EXPECT_TRUE(f.HasLine(-1900, 500, -2500, 700, kCyan));
  ExpectText(f, "1：3", -2400, 400);
  bool lowerBar = false;  // still across the haunch
  for (const DrawRecord& r : f.Last(Kind::Box))
    if (r.a == QPointF(f.cx - 2460, f.cy + 160)) lowerBar = true;
  // The box is found by its top-left corner alone: the level 200 less the half depth 40 gives 160,
  // and the left end −2460 is the same as without a haunch.
  EXPECT_TRUE(lowerBar);
}

// ---- Cover figure --------------------------------------------------------------

TEST(CoverFigure, LayersAndDimensions) {
  struct Case {
    int upper, lower;
    double upperDepth, lowerDepth;
  } cases[] = {{2, 1, 360, 200}, {3, 3, 420, 320}, {1, 2, 300, 260}, {5, 4, 420, 320}};
  // The depth runs from the face to the mean level of the layers. Above, the rows lie 300, 420 and
  // 540 below the face, so two layers give (300 + 420)/2 = 360 and three give 420. Below, they lie
  // 200, 320 and 440 from the face, giving 200, 260 and 320.
  for (const Case& c : cases) {
    Figure f(kSlabW);
    DrawCoverFigure(f.canvas, c.upper, c.lower, -1, "");
    // At most three layers are drawn, so 5 and 4 give the same picture and the same depths as 3
    // and 3.
    const int upper = std::min(c.upper, 3), lower = std::min(c.lower, 3);
    for (int k = 1; k <= upper; ++k) EXPECT_EQ(f.Circles(30, -760 + 120.0 * (k - 1)), 11) << c.upper << " " << k;
    for (int k = 1; k <= lower; ++k) EXPECT_EQ(f.Circles(30, 740 - 120.0 * (k - 1)), 11) << c.lower << " " << k;
    // The total count proves that no further row is drawn at a level the two loops do not look at.
    EXPECT_EQ(static_cast<int>(f.Last(Kind::Ellipse).size()), 11 * (upper + lower));
    EXPECT_TRUE(f.HasLine(1200, -1060, 1200, -1060 + c.upperDepth, kCyan)) << c.upper;
    EXPECT_TRUE(f.HasLine(-1200, 940, -1200, 940 - c.lowerDepth, kCyan)) << c.lower;
    EXPECT_TRUE(f.HasLine(1200, -1060, 1170, -980, kCyan));
    EXPECT_TRUE(f.HasText("有効かぶり(横)", -2100, 160));
    EXPECT_TRUE(f.HasText("有効かぶり(横)", 800, -240));
  }
  Figure f(kSlabW);
  DrawCoverFigure(f.canvas, 2, 1, -1, "");
  EXPECT_TRUE(f.HasLine(1200, -1060, 1200, -700, kCyan));
  // The label sits 100 above the middle of its dimension. Above, the depth is 360, so −1060 + 180
  // − 100 = −980; below, the depth is 200, so 940 − 100 − 100 = 740.
  EXPECT_TRUE(f.HasText("有効かぶり(縦)", 1300, -1060 + 180 - 100));
  EXPECT_TRUE(f.HasText("有効かぶり(縦)", -2600, 740)) << f.canvas.Dump();
}

TEST(CoverFigure, NoLayersDrawTheOutlineOnly) {
  Figure f(kSlabW);
  // Without layers there is no mean level to measure to, so the dimensions and their labels must
  // stay away on both sides.
  DrawCoverFigure(f.canvas, 0, 0, -1, "");
  EXPECT_TRUE(f.Last(Kind::Line).empty());
  EXPECT_EQ(f.Last(Kind::Box).size(), 1u);
  EXPECT_EQ(f.Last(Kind::Text).size(), 1u);
}

TEST(CoverFigure, TheRecessAndTheReductionDimension) {
  struct Case {
    const char* text;
    int item;
    bool recess, dimension;
  } cases[] = {{"5", -1, true, false},  {"0", -1, false, false}, {"-3", -1, false, false}, {"x", -1, false, false},
               {"", 5, false, true},    {"5", 5, true, true},    {"5", 3, true, false}};
  // The two parts are independent. The recess follows the text and needs a number above zero,
  // whatever the item; the dimension follows item 5, even when the text is empty.
  for (const Case& c : cases) {
    Figure f(kSlabW);
    DrawCoverFigure(f.canvas, 1, 1, c.item, c.text);
    bool recess = false;
    for (const DrawRecord& r : f.Last(Kind::Box))
      if (r.a == QPointF(f.cx - 300, f.cy - 1060) && r.b == QPointF(f.cx + 300, f.cy - 960)) recess = true;
    EXPECT_EQ(recess, c.recess) << c.text << " " << c.item;
    // The black line runs along the face across the width of the recess, from −300 to 300, so that
    // the recess is open at the top. It must come and go together with the recess box.
    EXPECT_EQ(f.HasLine(-300, -1060, 300, -1060, kBlack), c.recess) << c.text;
    // The recess is 100 deep, too little for arrows inside it, so they point at its two levels
    // from outside: one down to −1060, the other up to −960.
    EXPECT_EQ(f.HasLine(-1200, -1060, -1200, -1260, kCyan), c.dimension) << c.text << " " << c.item;
    EXPECT_EQ(f.HasLine(-1200, -960, -1200, -760, kCyan), c.dimension);
    EXPECT_EQ(f.HasLine(-1200, -1060, -1230, -1140, kCyan), c.dimension);
  }
}

// ---- Slab self-weight profile ------------------------------------------------------

TEST(SlabWeightFigure, ALevelProfileOverTheWholeBlock) {
  Figure f(kShapeW);
  // The block's 4000 units stand for 10 m, or 400 per metre, so the row at 5 m falls on x = 0. The
  // weight 20 rises 200 at 10 units each. After the last row the weight stays level up to the
  // block's end.
  DrawSlabWeightFigure(f.canvas, {{"0", "20"}, {"5", "20"}}, 10.0);
  const double y0 = -300;
  EXPECT_TRUE(f.HasLine(-2000, y0, -2000, y0 - 200, kYellow));  // the rise at the start edge
  EXPECT_TRUE(f.HasLine(-2000, y0 - 200, 0, y0 - 200, kYellow));
  EXPECT_TRUE(f.HasLine(0, y0 - 200, 2000, y0 - 200, kYellow));
  EXPECT_TRUE(f.HasLine(2000, y0 - 200, 2000, y0, kYellow));
  EXPECT_TRUE(f.HasLine(-2000, y0, 2000, y0, kWhite));
  std::vector<DrawRecord> areas = f.Last(Kind::Polygon);
  ASSERT_EQ(areas.size(), 2u);  // the zero-width rise encloses nothing
  EXPECT_EQ(areas[0].points,
            (std::vector<QPointF>{{f.cx - 2000, f.cy + y0}, {f.cx - 2000, f.cy + y0 - 200}, {f.cx, f.cy + y0 - 200},
                                  {f.cx, f.cy + y0}}));
  EXPECT_EQ(areas[0].fill, kYellow);
}

// Block 8 m wide: 500 units per metre; the largest weight 40 kN/m² gives
// 10 units per kN/m². Rows (2, 10), (4, 30), (4, 40): the profile rises from
// the start edge to (−1000, −400), slopes to (0, −600), steps straight up at
// the repeated position to (0, −700), stays level to the block end and drops
// there. Each segment of some width is filled down to the base line; the
// step and the first rise enclose nothing of their own.
TEST(SlabWeightFigure, ASlopeAStepAndTheLevelEnd) {
  Figure f(kShapeW);
  // "4.00" and "4" are spelled differently on purpose: positions are compared as numbers, so the
  // two rows still make one vertical step.
  DrawSlabWeightFigure(f.canvas, {{"2", "10"}, {"4.00", "30"}, {"4", "40.00"}}, 8.0);
  EXPECT_TRUE(f.HasLine(-2000, -300, -1000, -400, kYellow));
  EXPECT_TRUE(f.HasLine(-1000, -400, 0, -600, kYellow));
  EXPECT_TRUE(f.HasLine(0, -600, 0, -700, kYellow));
  EXPECT_TRUE(f.HasLine(0, -700, 2000, -700, kYellow));
  EXPECT_TRUE(f.HasLine(2000, -700, 2000, -300, kYellow));
  EXPECT_TRUE(f.HasLine(-2000, -300, 2000, -300, kWhite));
  int yellow = 0;
  for (const DrawRecord& r : f.Last(Kind::Line)) yellow += r.color == kYellow ? 1 : 0;
  EXPECT_EQ(yellow, 5);
  auto at = [&f](double x, double y) { return QPointF(f.cx + x, f.cy + y); };
  std::vector<DrawRecord> areas = f.Last(Kind::Polygon);
  ASSERT_EQ(areas.size(), 3u);
  // The first segment starts on the base line, so its two left corners coincide and the area is
  // really a triangle. It is still recorded with four points.
  EXPECT_EQ(areas[0].points, (std::vector<QPointF>{at(-2000, -300), at(-2000, -300), at(-1000, -400), at(-1000, -300)}));
  EXPECT_EQ(areas[1].points, (std::vector<QPointF>{at(-1000, -300), at(-1000, -400), at(0, -600), at(0, -300)}));
  EXPECT_EQ(areas[2].points, (std::vector<QPointF>{at(0, -300), at(0, -700), at(2000, -700), at(2000, -300)}));
  for (const DrawRecord& area : areas) EXPECT_EQ(area.fill, kYellow);
  // Nothing is cleared: the profile stands over the section figure.
  EXPECT_TRUE(f.canvas.Of(Kind::Clear).empty());
}

TEST(SlabWeightFigure, EmptyGridOrNoLayoutDrawsTheBaseLineOnly) {
  // Each pass takes away one half of the input: first the rows are empty while the block is 10 m
  // wide, then there is a row but no block width to scale it with.
  for (std::optional<double> dimension : {std::optional<double>(10.0), std::optional<double>()}) {
    Figure f(kShapeW);
    DrawSlabWeightFigure(f.canvas, dimension ? SlabWeightRowTexts{} : SlabWeightRowTexts{{"1", "5"}}, dimension);
    std::vector<DrawRecord> lines = f.canvas.Of(Kind::Line);
    std::vector<DrawRecord> white;
    for (const DrawRecord& r : lines)
      if (r.color == kWhite) white.push_back(r);
    ASSERT_EQ(white.size(), 1u);
    EXPECT_EQ(white[0].a, QPointF(f.cx - 2000, f.cy - 300));
    EXPECT_EQ(white[0].b, QPointF(f.cx + 2000, f.cy - 300));
    EXPECT_TRUE(f.canvas.Of(Kind::Polygon).empty());
    // The two zero segments of an empty grid with a layout are yellow lines on the base.
    for (const DrawRecord& r : lines) {
      if (r.color == kYellow) {
        EXPECT_EQ(r.a.y(), f.cy - 300);
      }
    }
  }
}

TEST(SlabWeightFigure, VerticalScale) {
  struct Case {
    double weight, height;
  } cases[] = {{100, 1000}, {1999, 19990}, {2000, 200}, {5000, 200}, {0, 0}};
  // With a single row the drop at the block's end is as long as the weight is high, so that one
  // line shows the scale. Below 2000 a unit of weight is 10 high; from 2000 on the largest weight
  // is drawn 200 high. Weight 0 still records a line of no length.
  for (const Case& c : cases) {
    Figure f(kShapeW);
    DrawSlabWeightFigure(f.canvas, {{"0", std::to_string(c.weight)}}, 10.0);
    EXPECT_TRUE(f.HasLine(2000, -300 - c.height, 2000, -300, kYellow)) << c.weight;
  }
  // Rows below the first one without a position are not drawn.
  Figure f(kShapeW);
  // The empty position in the second row ends the profile, so only the weight 10 counts and the
  // drop starts at −300 − 100 = −400. Had the row with 80 been read, it would start at −1100.
  DrawSlabWeightFigure(f.canvas, {{"0", "10"}, {"", "50"}, {"5", "80"}}, 10.0);
  EXPECT_TRUE(f.HasLine(2000, -400, 2000, -300, kYellow));
  EXPECT_EQ(LeadingPositionRows({{"0", "10"}, {"", "50"}, {"5", "80"}}), 1);
}

// ---- Pictures for the eye --------------------------------------------------------------

TEST(Figures, Figshots) {
  for (int item : {-1, 8, 9, 10})
    Shot(kShapeW, QString("page2_section_item%1").arg(item), [&](Canvas& c) {
      // The section figure has to come first: it clears the picture, while the weight profile
      // draws over what is there. In the other order the profile would be lost.
      DrawSuperstructureSectionFigure(c, item);
      if (item == -1) DrawSlabWeightFigure(c, {{"0", "12"}, {"5", "12"}, {"9", "14"}}, 15.0);
    });
  Shot(kShapeW, "page2_slab_weight_profile", [](Canvas& c) {
    DrawSuperstructureSectionFigure(c, -1);
    DrawSlabWeightFigure(c, {{"2", "10"}, {"4", "30"}, {"4", "40"}}, 8.0);
  });
  for (int item : {-1, 1, 2, 3, 4})
    Shot(kShapeW, QString("page2_joint_slab_item%1").arg(item),
         [&](Canvas& c) { DrawJointSlabFigure(c, item, "0.050"); });
  Shot(kSlabW, "page2_deck_slab", [](Canvas& c) { DrawDeckSlabFigure(c, {"40", "60", "50", "50", false}); });
  Shot(kSlabW, "page2_deck_slab_haunch", [](Canvas& c) { DrawDeckSlabFigure(c, {"", "", "", "", true}); });
  // The text "5" gives both pictures the recess; item 5 adds its dimension.
  for (int item : {-1, 5})
    Shot(kSlabW, QString("page2_cover_item%1").arg(item), [&](Canvas& c) { DrawCoverFigure(c, 2, 3, item, "5"); });
  for (int picture : {0, 1, 2, 3, 4, 9, 10})
    Shot(kShapeW, QString("page2_picture%1").arg(picture), [&](Canvas& c) { DrawShapePicture(c, picture); });
}

}  // namespace
}  // namespace dravik::kelvane::ui::figures
