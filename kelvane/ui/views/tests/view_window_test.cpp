/*
 * Checks the window arithmetic on plain ViewWindow records, with no widget or painter. A test
 * fills in the extents, calls SetViewScale where a scale is needed, then reads back what fitting,
 * zooming, scrolling or converting left in the record. The extents 47.3 by 38.5 recur because they
 * give 10 pixels a metre on the 473 by 385 picture, so pixels and metres differ only by a factor
 * of ten.
 */
#include "kelvane/ui/views/view_window.h"

#include <gtest/gtest.h>

namespace dravik::kelvane::ui {
namespace {

// The cross-section picture: 473 × 385 pixels.
ViewWindow Picture() {
  // The extents and Scale stay 0, so a test has to set extents before SetViewScale, which divides
  // by them.
  ViewWindow w;
  w.PicWidth = 473;
  w.PicHeight = 385;
  return w;
}

// A table with one segment per pair of points.
void AddSegment(PointList& p, SegmentList& s, double x1, double y1, double x2, double y2, int kind = 0) {
  // Count is raised last, since the lines before use its old value as the index of the first new
  // point.
  p.Set(p.Count, x1, y1);
  p.Set(p.Count + 1, x2, y2);
  s.Add(0, kind, p.Count, p.Count + 1);
  p.Count = static_cast<std::int16_t>(p.Count + 2);
}

TEST(FitViewExtents, EmptyOrMarksOnlyFitsMinusOneToEleven) {
  PointList points;
  SegmentList lines;
  ViewWindow w = Picture();
  // With no segment both axes fall back to 0..10; that extent is not below 10, so it takes 10 % of
  // itself, 1 on each side.
  FitViewExtents(w, points, lines);
  EXPECT_DOUBLE_EQ(w.Xmin, -1.0);
  EXPECT_DOUBLE_EQ(w.Xmax, 11.0);
  EXPECT_DOUBLE_EQ(w.Ymin, -1.0);
  EXPECT_DOUBLE_EQ(w.Ymax, 11.0);
  EXPECT_EQ(w.Scale, 0.0);  // untouched
  // Were kind 3 counted, this segment would give −60..60; the unchanged −1..11 shows it is
  // skipped.
  AddSegment(points, lines, -50, -50, 50, 50, 3);
  FitViewExtents(w, points, lines);
  EXPECT_DOUBLE_EQ(w.Xmin, -1.0);
  EXPECT_DOUBLE_EQ(w.Ymax, 11.0);
}

// A point on the border is shown: a pile tip or a support at the very edge
// of the window is drawn there, not left out.
TEST(InViewWindow, HoldsTheBorderAndNothingBeyondIt) {
  const ViewWindow w{.Xmin = -2.0, .Xmax = 8.0, .Ymin = -5.0, .Ymax = 3.0};
  struct Case {
    const char* name;
    double x, y;
    bool shown;
  };
  // Each outside point breaks one limit by 0.001 and keeps the other coordinate inside, so the
  // four comparisons are tested one at a time.
  const Case cases[] = {
      {"inside", 1.0, 0.0, true},           {"bottom-left corner", -2.0, -5.0, true},
      {"top-right corner", 8.0, 3.0, true}, {"left of it", -2.001, 0.0, false},
      {"right of it", 8.001, 0.0, false},   {"below it", 1.0, -5.001, false},
      {"above it", 1.0, 3.001, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(InViewWindow(w, c.x, c.y), c.shown);
  }
}

struct MarginCase {
  const char* name;
  double lo, hi;
  double fitLo, fitHi;
};

TEST(FitViewExtents, AddsOneMetreBelowTenElseTenPerCent) {
  // At exactly 10 both rules give 1 m, so the margin does not jump there. The single point has
  // extent 0 and still gets a window 2 m wide, which SetViewScale can divide by.
  const MarginCase cases[] = {
      {"below 10", 2.0, 9.5, 1.0, 10.5},
      {"exactly 10", 0.0, 10.0, -1.0, 11.0},
      {"above 10", -30.0, 10.0, -34.0, 14.0},
      {"a single point", 3.0, 3.0, 2.0, 4.0},
  };
  for (const MarginCase& c : cases) {
    SCOPED_TRACE(c.name);
    PointList points;
    SegmentList lines;
    AddSegment(points, lines, c.lo, c.lo, c.hi, c.hi);
    ViewWindow w = Picture();
    FitViewExtents(w, points, lines);
    EXPECT_DOUBLE_EQ(w.Xmin, c.fitLo);
    EXPECT_DOUBLE_EQ(w.Xmax, c.fitHi);
    EXPECT_DOUBLE_EQ(w.Ymin, c.fitLo);
    EXPECT_DOUBLE_EQ(w.Ymax, c.fitHi);
  }
}

TEST(SetViewScale, KeepsTheTighterAxisAndWidensTheOther) {
  ViewWindow w = Picture();
  w.Xmin = -1;
  w.Xmax = 11;
  w.Ymin = -35.325;
  w.Ymax = 7.575;
  SetViewScale(w);
  // The x axis alone would allow 473 / 12 = 39.4 pixels a metre, the y axis only 385 / 42.9 =
  // 8.97, so y decides and keeps its range.
  EXPECT_NEAR(w.Scale, 385.0 / 42.9, 1e-12);
  EXPECT_NEAR(w.Ymin, -35.325, 1e-9);
  EXPECT_NEAR(w.Ymax, 7.575, 1e-9);
  // x widened about its centre 5 to the picture's 473 pixels.
  EXPECT_NEAR(w.Xmin, 5.0 - 473.0 / w.Scale / 2.0, 1e-9);
  EXPECT_NEAR((w.Xmax - w.Xmin) * w.Scale, 473.0, 1e-9);
}

TEST(Transforms, PixelsAndModelMeetAtTheCorners) {
  ViewWindow w = Picture();
  w.Xmin = 0;
  w.Xmax = 47.3;
  w.Ymin = 0;
  w.Ymax = 38.5;
  SetViewScale(w);
  ASSERT_DOUBLE_EQ(w.Scale, 10.0);
  EXPECT_EQ(ModelToPixel(w, 0, 38.5), (PicturePoint{0, 0}));
  EXPECT_EQ(ModelToPixel(w, 47.3, 0), (PicturePoint{473, 385}));
  // Floor, also left of and above the picture.
  EXPECT_EQ(ModelToPixel(w, -0.05, 38.55), (PicturePoint{-1, -1}));
  const ModelPoint m = PixelToModel(w, 100, 200);
  EXPECT_DOUBLE_EQ(m.x, 10.0);
  EXPECT_DOUBLE_EQ(m.y, 18.5);
  // Far outside: held in 32 bits, not wrapped.
  EXPECT_EQ(ModelToPixel(w, 1e12, -1e12), (PicturePoint{1000000000, 1000000000}));
  // 50000 is more than a signed 16-bit number can hold.
  EXPECT_EQ(PictureX(w, 5000.0), 50000);
}

TEST(ZoomViewIn, ASmallDragOnlyRepaints) {
  ViewWindow w = Picture();
  w.Xmin = 0;
  w.Xmax = 47.3;
  w.Ymin = 0;
  w.Ymax = 38.5;
  SetViewScale(w);
  const ViewWindow before = w;
  // 2 pixels = 0.2 m wide.
  EXPECT_EQ(ZoomViewIn(w, 100, 100, 102, 200), ZoomOutcome::RepaintOnly);
  EXPECT_EQ(w.Xmin, before.Xmin);
  EXPECT_EQ(w.Scale, before.Scale);
  // The same limit on the other axis: 10 m wide but only 0.2 m high, and one short side is enough
  // to refuse.
  EXPECT_EQ(ZoomViewIn(w, 100, 100, 200, 102), ZoomOutcome::RepaintOnly);
}

// The corners are passed bottom-right first, so the zoom has to sort them itself.
TEST(ZoomViewIn, FramesTheRectangleWithItsMargin) {
  ViewWindow w = Picture();
  w.Xmin = 0;
  w.Xmax = 47.3;
  w.Ymin = 0;
  w.Ymax = 38.5;
  SetViewScale(w);
  // Pixels 100..200 across, 100..150 down: x 10..20, y 23.5..28.5.
  EXPECT_EQ(ZoomViewIn(w, 200, 150, 100, 100), ZoomOutcome::Zoomed);
  // Margins 0.1: x 9.9..20.1 (10.2), y 23.4..28.6 (5.2); x is tighter:
  // 473 / 10.2 pixels a metre, y widened about 26.
  EXPECT_NEAR(w.Scale, 473.0 / 10.2, 1e-9);
  EXPECT_NEAR(w.Xmin, 9.9, 1e-9);
  EXPECT_NEAR(w.Xmax, 20.1, 1e-9);
  // Only the centre stays put on y: the scale step widens 5.2 m to about 8.3 m around it.
  EXPECT_NEAR((w.Ymin + w.Ymax) / 2.0, 26.0, 1e-9);
}

TEST(ZoomViewOut, HalfTheWindowDoublesIt) {
  ViewWindow w = Picture();
  w.Xmin = 0;
  w.Xmax = 47.3;
  w.Ymin = 0;
  w.Ymax = 38.5;
  SetViewScale(w);
  // A rectangle of exactly the window leaves it as it was.
  EXPECT_EQ(ZoomViewOut(w, 0, 0, 473, 385), ZoomOutcome::Zoomed);
  EXPECT_NEAR(w.Xmin, 0.0, 1e-9);
  EXPECT_NEAR(w.Xmax, 47.3, 1e-9);
  EXPECT_NEAR(w.Scale, 10.0, 1e-9);

  ViewWindow v = Picture();
  v.PicWidth = 400;
  v.PicHeight = 200;
  v.Xmin = 0;
  v.Xmax = 40;
  v.Ymin = 0;
  v.Ymax = 20;
  SetViewScale(v);
  ASSERT_DOUBLE_EQ(v.Scale, 10.0);
  // Half the width and height about the same centre (20, 10).
  EXPECT_EQ(ZoomViewOut(v, 100, 50, 300, 150), ZoomOutcome::Zoomed);
  // The rectangle is x 10..30, y 5..15, so the ratio is 0.5 on both axes, and each edge moves from
  // 20 or 10 away from the centre to 40 or 20.
  EXPECT_NEAR(v.Xmin, -20.0, 1e-9);
  EXPECT_NEAR(v.Xmax, 60.0, 1e-9);
  EXPECT_NEAR(v.Ymin, -10.0, 1e-9);
  EXPECT_NEAR(v.Ymax, 30.0, 1e-9);
  EXPECT_NEAR(v.Scale, 5.0, 1e-12);
  // Below 0.01 m: a repaint only.
  EXPECT_EQ(ZoomViewOut(v, 100, 50, 100, 150), ZoomOutcome::RepaintOnly);
}

TEST(ZoomAndScroll, DoNothingBeforeAViewIsSetUp) {
  ViewWindow w = Picture();
  EXPECT_EQ(ZoomViewIn(w, 0, 0, 100, 100), ZoomOutcome::Ignored);
  EXPECT_EQ(ZoomViewOut(w, 0, 0, 100, 100), ZoomOutcome::Ignored);
  EXPECT_FALSE(ScrollView(w, 2, 10.0));
  EXPECT_EQ(w.Xmin, 0.0);
}

TEST(ScrollView, StepsTenPictureUnits) {
  struct Case {
    int direction;
    double dx, dy;
  };
  // The 7 stands for any direction without a case of its own, which steps left like 3.
  const Case cases[] = {{0, 0, -1}, {1, 0, 1}, {2, 1, 0}, {3, -1, 0}, {7, -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    ViewWindow w = Picture();
    w.Xmax = 47.3;
    w.Ymax = 38.5;
    SetViewScale(w);
    const PicturePoint before = ModelToPixel(w, 20.0, 20.0);
    EXPECT_TRUE(ScrollView(w, c.direction, 10.0));
    EXPECT_NEAR(w.Xmin, c.dx, 1e-12);  // 10 pixels at 10 pixels a metre
    EXPECT_NEAR(w.Ymin, c.dy, 1e-12);
    const PicturePoint after = ModelToPixel(w, 20.0, 20.0);
    // One axis moves by 10 pixels and the other by 0, so the sum holds for all directions.
    EXPECT_EQ(std::abs(after.x - before.x) + std::abs(after.y - before.y), 10);
  }
}

}  // namespace
}  // namespace dravik::kelvane::ui
