#include "kelvane/ui/views/section_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kelvane/ui/views/tests/section_fixtures.h"

namespace dravik::kelvane::ui {
namespace {

using testing::LoadProject;

// The template: a 15 × 10 m deck from +2.5 to +4.0 m, 3 parallel rows at
// 1.5, 7.5, 13.5 m and 2 perpendicular rows at 1.5, 8.5 m; every pile 35 m
// long, vertical, 800 mm, its section changing 15 m below its head; front
// design depth −10 m.
struct Expected {
  int point;
  double x, y;
};

void ExpectPoints(const SectionGeometry& g, const std::vector<Expected>& points) {
  for (const Expected& e : points) {
    SCOPED_TRACE(e.point);
    ASSERT_TRUE(g.SectionPoints.Has(e.point));
    EXPECT_NEAR(g.SectionPoints.XAt(e.point), e.x, 1e-9);
    EXPECT_NEAR(g.SectionPoints.YAt(e.point), e.y, 1e-9);
  }
}

TEST(SectionGeometry, TemplateAcrossTheFaceLine) {
  const auto p = LoadProject("support/NEWFILE.QDM");
  SectionGeometry g;
  ViewWindow w;
  ASSERT_TRUE(DrawSectionView(p.Input(), p.Choice(true, 0), g, w, 473, 385));
  EXPECT_EQ(g.SectionPileRow, 1);
  EXPECT_EQ(g.SectionPoints.Count, 34);
  EXPECT_EQ(g.SectionLines.Count, 26);
  EXPECT_EQ(g.PileTipPoint, (std::vector<std::int16_t>{5, 20}));
  // h = 0.75; the tip 35 − 0.75 = 34.25 below the deck bottom; the change
  // of section 15 m below the head at 3.25; the corners 0.4 m either side.
  ExpectPoints(g, {{0, 0, 4},        {1, 10, 4},       {2, 10, 2.5},     {3, 0, 2.5},
                   {4, 1.5, 2.5},    {5, 1.5, -31.75}, {6, 1.5, 3.25},   {7, 1.1, 3.25},
                   {8, 1.9, 3.25},   {9, 1.1, -31.75}, {10, 1.9, -31.75}, {11, 1.1, 2.5},
                   {12, 1.9, 2.5},   {13, 1.5, -10},   {14, 1.1, -10},    {15, 1.9, -10},
                   {16, 1.5, -11.75}, {17, 1.1, -11.75}, {18, 1.9, -11.75}, {20, 8.5, -31.75}});
  // The section change marks are the last segment of each pile.
  EXPECT_EQ(g.SectionLines.Kind[14], kSectionChangeKind);
  EXPECT_EQ(g.SectionLines.From[14], 17);
  EXPECT_EQ(g.SectionLines.To[14], 18);
  EXPECT_EQ(g.SectionLines.Style[4], kDashDot);  // the axis
  EXPECT_EQ(g.SectionLines.Style[5], kDotted);   // inside the deck
  // Fit x −1 … 11, y −35.325 … 7.575 (10 % of 35.75), then the scale step
  // widens x to the picture's aspect.
  const double scale = 385.0 / 42.9;
  EXPECT_NEAR(w.Scale, scale, 1e-12);
  EXPECT_NEAR(w.Ymin, -35.325, 1e-9);
  EXPECT_NEAR(w.Ymax, 7.575, 1e-9);
  EXPECT_NEAR(w.Xmin, 5.0 - 473.0 / scale / 2.0, 1e-9);
  EXPECT_NEAR(w.Xmax, 5.0 + 473.0 / scale / 2.0, 1e-9);
}

TEST(SectionGeometry, TemplateAlongTheFaceLine) {
  const auto p = LoadProject("support/NEWFILE.QDM");
  SectionGeometry g;
  ViewWindow w;
  ASSERT_TRUE(DrawSectionView(p.Input(), p.Choice(false, 1), g, w, 473, 385));
  EXPECT_EQ(g.SectionPileRow, 2);
  EXPECT_EQ(g.SectionPoints.Count, 49);
  EXPECT_EQ(g.SectionLines.Count, 37);
  ExpectPoints(g, {{1, 15, 4}, {5, 1.5, -31.75}, {20, 7.5, -31.75}, {35, 13.5, -31.75}, {34, 13.5, 2.5}});
  // 0 … 15 m: 10 % margins.
  FitViewExtents(w, g.SectionPoints, g.SectionLines);
  EXPECT_NEAR(w.Xmin, -1.5, 1e-9);
  EXPECT_NEAR(w.Xmax, 16.5, 1e-9);
}

TEST(SectionGeometry, ConnectingSlabAcrossTheFaceLineOnly) {
  auto p = LoadProject("support/NEWFILE.QDM");
  p.state.data.pier.ConnectingSlabWidth = 3.0;
  p.state.data.superstructure.ConnectingSlabThickness = 0.5;
  p.state.data.superstructure.ConnectingSlabGradient = 2.0;  // per cent
  SectionGeometry g;
  ASSERT_TRUE(BuildSectionGeometry(p.Input(), p.Choice(true, 0), g));
  EXPECT_EQ(g.PileTipPoint.front(), 8);  // the first pile starts at point 7
  EXPECT_EQ(g.SectionPoints.Count, 37);
  EXPECT_EQ(g.SectionLines.Count, 30);
  ExpectPoints(g, {{4, 13, 4.06}, {5, 13, 3.56}, {6, 10, 3.5}});
  EXPECT_EQ(g.SectionLines.From[4], 1);
  EXPECT_EQ(g.SectionLines.To[7], 1);
  ASSERT_TRUE(BuildSectionGeometry(p.Input(), p.Choice(false, 0), g));
  EXPECT_EQ(g.PileTipPoint.front(), 5);
}

TEST(SectionGeometry, InclinedPileWithHeadCut) {
  auto p = LoadProject("support/NEWFILE.QDM");
  p.state.data.PileGrid[1].Piles[1].dimensions.InclinationAngle = 10.0;
  p.state.data.pileOptions.HeadCut = 1;
  SectionGeometry g;
  ASSERT_TRUE(BuildSectionGeometry(p.Input(), p.Choice(true, 0), g));
  // e = 0.75 / cos 10° along the axis from the head (1.5, 3.25) to the deck
  // bottom; the tip 35 − e further on, at larger x. The head corner on the
  // lower side lies r sin 10° = 0.0694593 below the head; the head is cut
  // level with it, the axis and the other side followed down to that level.
  const double lower = 3.25 - 0.4 * std::sin(10.0 * M_PI / 180.0);
  ExpectPoints(g, {{4, 1.632245235531, 2.5},
                   {5, 7.577686218342, -31.218271355427},
                   {6, 1.5 + 0.0694592710668 * std::tan(10.0 * M_PI / 180.0), lower},
                   {7, 1.5 - 0.4 * std::cos(10.0 * M_PI / 180.0), lower}});
  EXPECT_NEAR(g.SectionPoints.YAt(8), lower, 1e-9);
  EXPECT_GT(g.SectionPoints.XAt(5), g.SectionPoints.XAt(6));
  // The vertical pile's head is level already; the cut leaves it.
  ExpectPoints(g, {{21, 8.5, 3.25}, {22, 8.1, 3.25}, {23, 8.9, 3.25}});
}

TEST(SectionGeometry, PileLengthFromTheDeckBottom) {
  auto p = LoadProject("support/NEWFILE.QDM");
  p.state.data.pileOptions.HeadPosition = 1;
  SectionGeometry g;
  // The 35 m pile and its joint 15 m down count from the deck bottom at
  // +2.5 in both sections: tip −32.5, joint −12.5.
  for (bool perpendicular : {true, false}) {
    SCOPED_TRACE(perpendicular);
    ASSERT_TRUE(BuildSectionGeometry(p.Input(), p.Choice(perpendicular, 0), g));
    EXPECT_NEAR(g.SectionPoints.YAt(5), 2.5 - 35.0, 1e-9);
    EXPECT_NEAR(g.SectionPoints.YAt(16), 2.5 - 15.0, 1e-9);
  }
}

// The raked piles of the crane example (10°, 35 m, joint 15 m down the axis,
// head node at (4.5 + 2.5) / 2 = 3.5 m) stand where the frame model puts
// their nodes: along the axis from the head node, or from the deck bottom
// where the pile length counts from there (1.0 / cos 10° = 1.015 m further
// down the axis, to the mm). Worked by hand with cos 10° = 0.984807753,
// sin 10° = 0.173648178:
//   joint 3.5 − 15 × cos = −11.272116, tip 3.5 − 35 × cos = −30.968271;
//   from the deck bottom joint 3.5 − 16.015 × cos = −12.271696,
//   tip 3.5 − 36.015 × cos = −31.967851.
// Across the face line the axis leans landward from x = 1.5 (joint at
// 1.5 + 15 × sin = 4.104723, tip 1.5 + 35 × sin = 7.577686; from the deck
// bottom 4.280976 and 7.753939); along it the pile stands vertical at its
// row, 1.5 m, with the same levels.
TEST(SectionGeometry, RakedPileLevelsAreTheModelsNodes) {
  struct Case {
    const char* name;
    std::int16_t headPosition;
    bool perpendicular;
    double jointX, jointY, tipX, tipY;
  };
  const Case cases[] = {
      {"across, from the head", 0, true, 4.104722665, -11.272116295, 7.577686218, -30.968271355},
      {"along, from the head", 0, false, 1.5, -11.272116295, 1.5, -30.968271355},
      {"across, from the deck bottom", 1, true, 4.280975565, -12.271696164, 7.753939119, -31.967851225},
      {"along, from the deck bottom", 1, false, 1.5, -12.271696164, 1.5, -31.967851225},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = LoadProject("examples/inclined_piles_crane.qdm");
    ASSERT_EQ(p.state.data.PileGrid[1].Piles[1].dimensions.InclinationAngle, 10.0);
    p.state.data.pileOptions.HeadPosition = c.headPosition;
    SectionGeometry g;
    ASSERT_TRUE(BuildSectionGeometry(p.Input(), p.Choice(c.perpendicular, 0), g));
    // The first pile: points 4 (deck bottom) to 18, tip 5, joint on the axis 16.
    ASSERT_EQ(g.PileTipPoint.front(), 5);
    EXPECT_NEAR(g.SectionPoints.XAt(16), c.jointX, 1e-6);
    EXPECT_NEAR(g.SectionPoints.YAt(16), c.jointY, 1e-6);
    EXPECT_NEAR(g.SectionPoints.XAt(5), c.tipX, 1e-6);
    EXPECT_NEAR(g.SectionPoints.YAt(5), c.tipY, 1e-6);
    // The joint's mark crosses the pile at the joint.
    const double markY = (g.SectionPoints.YAt(17) + g.SectionPoints.YAt(18)) / 2.0;
    EXPECT_NEAR(markY, c.jointY, 1e-6);
    if (!c.perpendicular) {
      // Every pile of the row along the face line is raked alike.
      for (std::size_t i = 0; i < g.PileTipPoint.size(); ++i)
        EXPECT_NEAR(g.SectionPoints.YAt(g.PileTipPoint[i]), c.tipY, 1e-6) << i;
    }
  }
}

TEST(SectionGeometry, ImportedGradientRaisesTheDeck) {
  auto p = LoadProject("support/NEWFILE.QDM");
  p.state.SectionPointPercent = 2.0;
  SectionGeometry g;
  // Across: the RC deck rises 2 % of its 10 m width; the pile at 8.5 m sits
  // 0.17 m higher.
  ASSERT_TRUE(BuildSectionGeometry(p.Input(), p.Choice(true, 0), g));
  ExpectPoints(g, {{0, 0, 4}, {1, 10, 4.2}, {2, 10, 2.7}, {3, 0, 2.5}, {19, 8.5, 2.67}});
  // Along, on the second row at 8.5 m: the whole section 0.17 m higher.
  ASSERT_TRUE(BuildSectionGeometry(p.Input(), p.Choice(false, 1), g));
  ExpectPoints(g, {{0, 0, 4.17}, {1, 15, 4.17}, {2, 15, 2.67}, {3, 0, 2.67}, {4, 1.5, 2.67}});
}

TEST(SectionGeometry, TwentyPilesWithChangesOfSectionAllFit) {
  auto p = LoadProject("support/NEWFILE.QDM");
  InputData& d = p.state.data;
  d.pier.PileRowsPerp = 20;
  d.pier.PlanWidth = 40.0;
  d.pier.ConnectingSlabWidth = 2.0;
  d.pier.PileSpacingPerp.assign(22, 0.0);
  for (int i = 1; i <= 20; ++i) d.pier.PileSpacingPerp[static_cast<std::size_t>(i)] = 2.0 * i - 1.0;
  d.pier.PileSpacingPerp[21] = 40.0;
  const PileRecord pile = d.PileGrid[1].Piles[1];
  ResizePileGrid(d.PileGrid, d.pier.PileRowsPar, 20, true);
  for (auto& row : d.PileGrid)
    for (std::size_t k = 1; k < row.Piles.size(); ++k) row.Piles[k] = pile;
  SectionGeometry g;
  ASSERT_TRUE(BuildSectionGeometry(p.Input(), p.Choice(true, 2), g));
  EXPECT_EQ(g.SectionPoints.Count, 307);
  EXPECT_EQ(g.SectionLines.Count, 228);
  ASSERT_EQ(g.PileTipPoint.size(), 20u);
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    const int tip = g.PileTipPoint[static_cast<std::size_t>(i)];
    EXPECT_EQ(tip, 7 + 15 * i + 1);
    EXPECT_NEAR(g.SectionPoints.XAt(tip), 2.0 * i + 1.0, 1e-9);
    EXPECT_NEAR(g.SectionPoints.YAt(tip), -31.75, 1e-9);
    EXPECT_EQ(g.SectionLines.Kind[static_cast<std::size_t>(8 + 11 * i + 10)], kSectionChangeKind);
  }
  for (int s = 0; s < g.SectionLines.Count; ++s) {
    EXPECT_LT(g.SectionLines.From[static_cast<std::size_t>(s)], 307);
    EXPECT_LT(g.SectionLines.To[static_cast<std::size_t>(s)], 307);
  }
}

TEST(SectionGeometry, NothingToBuildKeepsTheStore) {
  const auto base = LoadProject("support/NEWFILE.QDM");
  struct Case {
    const char* name;
    void (*change)(InputData&);
    bool perpendicular;
    int entry;
  };
  const Case cases[] = {
      {"empty plan length", [](InputData& d) { d.pier.PlanLength = -99999.0; }, true, 0},
      {"zero plan width", [](InputData& d) { d.pier.PlanWidth = 0.0; }, true, 0},
      {"no parallel rows", [](InputData& d) { d.pier.PileRowsPar = 0; }, true, 0},
      {"no perpendicular rows", [](InputData& d) { d.pier.PileRowsPerp = 0; }, false, 0},
      {"text is no entry", [](InputData&) {}, true, -1},
      {"entry past the list", [](InputData&) {}, false, 2},
      {"grid smaller than the counts", [](InputData& d) { d.pier.PileRowsPerp = 5; }, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = base;
    SectionGeometry g;
    ViewWindow w;
    ASSERT_TRUE(DrawSectionView(p.Input(), p.Choice(true, 0), g, w, 473, 385));
    const ViewWindow before = w;
    c.change(p.state.data);
    EXPECT_FALSE(DrawSectionView(p.Input(), p.Choice(c.perpendicular, c.entry), g, w, 473, 385));
    EXPECT_EQ(g.SectionPoints.Count, 34);
    EXPECT_EQ(g.SectionLines.Count, 26);
    EXPECT_EQ(w.Scale, before.Scale);
    EXPECT_EQ(w.Xmin, before.Xmin);
  }
}

TEST(SectionGeometry, PointsWithoutAnAnswerTakeTheBasePoint) {
  auto p = LoadProject("support/NEWFILE.QDM");
  SectionGeometry g;
  // Fill the store with another build first, so stale values would show.
  p.state.data.PileGrid[1].Piles[1].dimensions.InclinationAngle = 30.0;
  ASSERT_TRUE(BuildSectionGeometry(p.Input(), p.Choice(true, 0), g));
  // A change of section exactly at the deck bottom (t = e = 0.75): the mark
  // has no direction, both its ends are the axis point.
  p.state.data.PileGrid[1].Piles[1].dimensions.InclinationAngle = 0.0;
  p.state.data.PileGrid[1].Piles[1].dimensions.SectionChangePosition = 0.75;
  ASSERT_TRUE(BuildSectionGeometry(p.Input(), p.Choice(true, 0), g));
  ExpectPoints(g, {{16, 1.5, 2.5}, {17, 1.5, 2.5}, {18, 1.5, 2.5}});
}

}  // namespace
}  // namespace dravik::kelvane::ui
