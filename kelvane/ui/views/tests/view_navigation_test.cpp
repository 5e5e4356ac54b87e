#include "kelvane/ui/views/view_navigation.h"

#include <gtest/gtest.h>

#include <vector>

namespace dravik::kelvane::ui {
namespace {

// A navigator on a 400 × 200 picture showing x 0..40, y 0..20 at 10 units a
// metre, with what it asked of the view logged.
struct Harness {
  ViewWindow window;
  std::int16_t sw = -1;
  std::int16_t mode = -1;
  int repaints = 0;
  int bandShows = 0;
  int fits = 0;
  int optionClears = 0;
  ViewNavigator nav;

  Harness()
      : nav(ViewNavigation{&window, &sw, &mode, 10.0,
                           [this] {
                             ++fits;
                             SetUp();
                           },
                           [this] { ++repaints; }, [this] { ++bandShows; }, [this] { ++optionClears; }}) {
    SetUp();
  }
  void SetUp() {
    window.PicWidth = 400;
    window.PicHeight = 200;
    window.Xmin = 0;
    window.Xmax = 40;
    window.Ymin = 0;
    window.Ymax = 20;
    SetViewScale(window);
  }
};

TEST(ViewNavigator, LeftClicksWithoutAZoomModeAreIgnored) {
  Harness h;
  h.nav.MouseDown(kLeftButton, 10, 10);
  h.nav.MouseDown(kRightButton, 10, 10);
  EXPECT_EQ(h.sw, -1);
  EXPECT_FALSE(h.nav.Band());
  h.nav.ZoomModeClick(0);
  h.nav.MouseDown(kLeftButton, 10, 10);
  EXPECT_EQ(h.sw, 1);
  // 全　体: idle again, both options cleared, the fit repainted.
  h.nav.FitButton();
  EXPECT_EQ(h.sw, -1);
  EXPECT_EQ(h.mode, -1);
  EXPECT_EQ(h.fits, 1);
  EXPECT_EQ(h.repaints, 1);
  EXPECT_EQ(h.optionClears, 1);
  h.nav.MouseDown(kLeftButton, 10, 10);
  EXPECT_EQ(h.sw, -1);
}

// The state table, row by row.
TEST(ViewNavigator, FollowsTheStateTable) {
  struct Case {
    const char* name;
    std::int16_t sw, mode;
    int button;
    std::int16_t nextSw;
  };
  const Case cases[] = {
      {"idle, no mode, left", -1, -1, kLeftButton, -1},
      {"idle, mode, left", -1, 0, kLeftButton, 1},
      {"idle, mode, right", -1, 1, kRightButton, 0},
      {"ready, left", 0, 0, kLeftButton, 1},
      {"ready, right", 0, 0, kRightButton, 0},
      {"open, right", 1, 0, kRightButton, 0},
      {"open, left", 1, 1, kLeftButton, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    h.sw = c.sw;
    h.mode = c.mode;
    h.nav.MouseDown(c.button, 50, 50);
    EXPECT_EQ(h.sw, c.nextSw);
    EXPECT_EQ(h.mode, c.mode);
  }
}

TEST(ViewNavigator, ABandFollowsThePointerAndZooms) {
  Harness h;
  h.nav.ZoomModeClick(0);
  h.nav.MouseDown(kLeftButton, 100.4, 49.6);  // rounded: (100, 50)
  ASSERT_TRUE(h.nav.Band());
  EXPECT_EQ(*h.nav.Band(), (BandCorners{100, 50, 100, 50}));
  const int shows = h.bandShows;
  h.nav.MouseMove(250.5, 150.5);  // halves to even: (250, 150)
  EXPECT_EQ(*h.nav.Band(), (BandCorners{100, 50, 250, 150}));
  EXPECT_EQ(h.bandShows, shows + 1);
  h.nav.MouseMove(250, 150);  // same place: nothing drawn
  EXPECT_EQ(h.bandShows, shows + 1);
  // Second corner: zoom in to x 10..30 (20 m: 1 % margins, 9.8..30.2) and
  // y 5..15 (10 m: 1 %, 4.9..15.1); both scales are 400 / 20.4.
  h.nav.MouseDown(kLeftButton, 300, 150);
  EXPECT_EQ(h.sw, 0);
  EXPECT_EQ(h.mode, 0);  // the mode stays chosen
  EXPECT_FALSE(h.nav.Band());
  EXPECT_EQ(h.repaints, 1);
  EXPECT_NEAR(h.window.Xmin, 9.8, 1e-9);
  EXPECT_NEAR(h.window.Xmax, 30.2, 1e-9);
  EXPECT_NEAR(h.window.Ymin, 4.9, 1e-9);
  EXPECT_NEAR(h.window.Scale, 400.0 / 20.4, 1e-9);
  // The next left click starts a new band at once.
  h.nav.MouseDown(kLeftButton, 5, 5);
  EXPECT_EQ(h.sw, 1);
  // The mode changed while the band is open: finished as zoom out.
  h.nav.ZoomModeClick(1);
  EXPECT_EQ(h.sw, 1);
  const double before = h.window.Xmax - h.window.Xmin;
  h.nav.MouseDown(kLeftButton, 205, 105);
  EXPECT_GT(h.window.Xmax - h.window.Xmin, before);
}

TEST(ViewNavigator, ASmallZoomInRectangleOnlyRepaints) {
  Harness h;
  h.nav.ZoomModeClick(0);
  h.nav.MouseDown(kLeftButton, 100, 50);
  h.nav.MouseDown(kLeftButton, 102, 150);  // 0.2 m wide
  EXPECT_EQ(h.repaints, 1);
  EXPECT_DOUBLE_EQ(h.window.Xmin, 0.0);
  EXPECT_DOUBLE_EQ(h.window.Xmax, 40.0);
}

TEST(ViewNavigator, ARightClickErasesTheBand) {
  Harness h;
  h.nav.ZoomModeClick(1);
  h.nav.MouseDown(kLeftButton, 100, 50);
  h.nav.MouseMove(200, 100);
  h.nav.MouseDown(kRightButton, 200, 100);
  EXPECT_EQ(h.sw, 0);
  EXPECT_FALSE(h.nav.Band());
  EXPECT_EQ(h.repaints, 0);
  EXPECT_DOUBLE_EQ(h.window.Xmax, 40.0);
}

TEST(ViewNavigator, AnArrowStepsTenPixelsAndCarriesTheBand) {
  Harness h;
  h.nav.ZoomModeClick(0);
  h.nav.MouseDown(kLeftButton, 100, 50);  // model (10, 15)
  h.nav.MouseMove(200, 120);
  h.nav.ArrowClick(true, 1);  // right: the view moves 1 m right
  EXPECT_NEAR(h.window.Xmin, 1.0, 1e-12);
  EXPECT_EQ(h.repaints, 1);
  ASSERT_TRUE(h.nav.Band());
  // The first corner stays on its model point, 10 pixels further left; the
  // pointer end stays where the pointer is.
  EXPECT_EQ(*h.nav.Band(), (BandCorners{90, 50, 200, 120}));
  EXPECT_NEAR(h.nav.HeldCorner().x, 10.0, 1e-12);
  EXPECT_NEAR(h.nav.HeldCorner().y, 15.0, 1e-12);
  h.nav.ArrowClick(false, -1);  // up: the view moves 1 m up
  EXPECT_NEAR(h.window.Ymax, 21.0, 1e-12);
  EXPECT_EQ(*h.nav.Band(), (BandCorners{90, 60, 200, 120}));
  // A value of 0 does nothing.
  h.nav.ScrollChange(true, 0);
  EXPECT_EQ(h.repaints, 2);
}

TEST(ViewNavigator, ArrowsDoNothingBeforeAViewIsSetUp) {
  Harness h;
  h.window = ViewWindow{};
  h.nav.ArrowClick(true, 1);
  h.nav.ArrowClick(false, -1);
  EXPECT_EQ(h.repaints, 0);
  EXPECT_EQ(h.window.Xmin, 0.0);
  h.nav.ZoomModeClick(0);
  h.nav.MouseDown(kLeftButton, 10, 10);
  h.nav.MouseDown(kLeftButton, 300, 150);
  EXPECT_EQ(h.repaints, 0);
  EXPECT_EQ(h.sw, 0);
}

}  // namespace
}  // namespace dravik::kelvane::ui
