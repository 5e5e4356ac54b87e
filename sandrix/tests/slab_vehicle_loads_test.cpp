// Vehicles on a slab panel: the halves of a vehicle placed across the
// shorter span and the equivalent uniform load, the wheels within reach of a
// centre, and the wheel group grown from the governing quadrant. The sums
// are worked by hand in the comments.

#include <gtest/gtest.h>

#include <vector>

#include "common/batch_helpers.h"
#include "sandrix/slab/slab_vehicle_loads.h"

namespace dravik::sandrix {
namespace {

CInputVehicle Vehicle(double totalWidth, const std::vector<ContactPatch>& patches) {
  CInputVehicle v;
  v.SlabUse = 1;
  v.Series = 2;
  v.RatedLoad = 250.0;
  v.TotalWidth = totalWidth;
  v.Patches = patches;
  v.SortVehiclePatches();
  return v;
}

CSlabPanel LoadedPanel(double spanX, double spanY, double spreadDepth = 0.2) {
  CSlabPanel p;
  p.SpanX = spanX;
  p.SpanY = spanY;
  p.SpanRatio = spanX / spanY;
  p.SpreadDepth = spreadDepth;
  return p;
}

class SlabVehicleLoads : public ::testing::Test {
 protected:
  void SetUp() override { batch::SetRoundingSwitch(0); }
};

TEST_F(SlabVehicleLoads, IndexOfLargestTakesTheLastOfEqualMaxima) {
  struct Case {
    std::vector<double> values;
    int count;
    int index;
  };
  const Case cases[] = {
      {{1.0, 3.0, 2.0}, 3, 1},
      {{5.0, 5.0}, 2, 1},
      {{5.0, 3.0, 5.0, 1.0}, 4, 2},
      {{0.0, 0.0, 0.0}, 3, 0},
      {{}, 0, 0},
      {{4.0, 9.0}, 1, 0},  // only the first `count` values take part
      {{-1.0, -3.0}, 2, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(IndexOfLargest(c.values, c.count), c.index);
}

TEST_F(SlabVehicleLoads, LoadAcrossThePanelByTheHalvesThatFit) {
  struct Case {
    int n;
    double m01, m2;
    bool fits;
    double load;
  };
  const Case cases[] = {
      {3, 60.0, 150.0, true, 210.0},   // odd: (N − 1)/2 vehicles and one half: M2 + M01
      {5, 60.0, 150.0, true, 360.0},   // 2 M2 + M01
      {2, 60.0, 150.0, true, 150.0},   // T = 120 < M2: one vehicle
      {2, 60.0, 100.0, true, 120.0},   // T = 120 ≥ M2: two halves
      {1, 60.0, 150.0, true, 60.0},    // one half
      {0, 60.0, 150.0, true, 60.0},    // wider than twice the span: one side
      {0, 60.0, 150.0, false, 0.0},    // and its wheels do not fit across
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(LoadAcrossPanel(c.n, c.m01, c.m2, c.fits), c.load) << c.n;
}

// A truck of two axles 4 m apart with wheels at y = ±0.9 (loads 50 front,
// 100 rear). LoadedPanel 4 × 6, width 2.5: S = 4, L = 6, N = trunc(4 / 1.25) = 3.
// Side groups reach w = 4/3 across, l = 6 along: each side's two wheels lie
// on one line 4 m apart, within reach, so each side sums 150 (M01 = 150).
// The whole truck reaches w = 8/3 ≥ 1.8 across: every centre sums 300 (M2).
TEST_F(SlabVehicleLoads, OddHalvesPlaceOneVehicleAndOneSide) {
  const CInputVehicle truck = Vehicle(2.5, {{0.0, 0.9, 0.2, 0.5, 50.0},
                                            {4.0, 0.9, 0.2, 0.5, 100.0},
                                            {0.0, -0.9, 0.2, 0.5, 50.0},
                                            {4.0, -0.9, 0.2, 0.5, 100.0}});
  CSlabPanel panel = LoadedPanel(4.0, 6.0);
  VehiclePlacement pl;
  ASSERT_EQ(VehicleUniformLoad(panel, truck, pl), 0);
  EXPECT_EQ(pl.HalvesAcross, 3);
  EXPECT_DOUBLE_EQ(pl.Groups[0].BestCentreSum, 150.0);
  EXPECT_DOUBLE_EQ(pl.Groups[1].BestCentreSum, 150.0);
  EXPECT_DOUBLE_EQ(pl.Groups[2].BestCentreSum, 300.0);
  EXPECT_EQ(pl.Groups[2].BestCentre, 3) << "equal sums: the last centre";
  ASSERT_EQ(panel.VehicleLoadSums.size(), 1u);
  EXPECT_DOUBLE_EQ(panel.VehicleLoadSums[0], 450.0);  // M2 + M01
  // q = Ptot / (0.25 L + 0.5 S) / W = 450 / 3.5 / 2.5.
  EXPECT_NEAR(panel.VehicleUniformLoads[0], 450.0 / 3.5 / 2.5, 1e-12);
  EXPECT_EQ(panel.VehicleSeries[0], 2);
  EXPECT_EQ(panel.VehicleRatedLoads[0], 250.0);
  EXPECT_EQ(panel.VehicleWidths[0], 2.5);
}

TEST_F(SlabVehicleLoads, WheelOnTheAxisBeyondTheSpanIsOutOfReach) {
  // One side only, wheels 6.5 m apart along x: the reach along the vehicle
  // is the longer span, 6 m, so each centre keeps its own wheel.
  const CInputVehicle v = Vehicle(2.5, {{0.0, 0.5, 0.2, 0.2, 80.0}, {6.5, 0.5, 0.2, 0.2, 70.0}});
  CSlabPanel panel = LoadedPanel(4.0, 6.0);
  VehiclePlacement pl;
  ASSERT_EQ(VehicleUniformLoad(panel, v, pl), 0);
  EXPECT_EQ(pl.Groups[0].CentreSum, (std::vector<double>{80.0, 70.0}));
  // At 5.5 m they are within reach and count in both quadrants of the axis.
  const CInputVehicle near = Vehicle(2.5, {{0.0, 0.5, 0.2, 0.2, 80.0}, {5.5, 0.5, 0.2, 0.2, 70.0}});
  ASSERT_EQ(VehicleUniformLoad(panel, near, pl), 0);
  EXPECT_EQ(pl.Groups[0].CentreSum, (std::vector<double>{150.0, 150.0}));
  EXPECT_EQ(pl.Groups[0].QuadrantMembers[0][0], (std::vector<int>{0, 1}));
  EXPECT_EQ(pl.Groups[0].QuadrantMembers[0][3], (std::vector<int>{0, 1}));
}

TEST_F(SlabVehicleLoads, PatchesOnTheSameSpotCountTogether) {
  // Twin tyres given as two patches at one point: the second stands on the
  // centre and counts in every quadrant, like the centre itself.
  const CInputVehicle v = Vehicle(2.5, {{1.0, 0.5, 0.2, 0.2, 40.0}, {1.0, 0.5, 0.2, 0.2, 40.0}});
  CSlabPanel panel = LoadedPanel(4.0, 6.0);
  VehiclePlacement pl;
  ASSERT_EQ(VehicleUniformLoad(panel, v, pl), 0);
  EXPECT_EQ(pl.Groups[0].CentreSum, (std::vector<double>{80.0, 80.0}));
  for (int a = 0; a < 4; ++a) EXPECT_EQ(pl.Groups[0].QuadrantMembers[0][a].size(), 2u) << a;
}

// A gantry crane 10.5 m wide, all four wheels at y ≥ 0 (rails at y = 0 and
// 10.5, wheels 1.2 m apart), on a 4 × 5 panel: H = 5.25 > S = 4, so N = 0
// and group 1 is empty. Group 0 reaches S / trunc(S / 0.5) = 0.5 across,
// 5 along: each centre gathers the other wheel of its rail, 200 + 150. The
// empty group brings no wheels and does not divide by zero.
TEST_F(SlabVehicleLoads, WideCraneWithAnEmptyPatchGroupPlacesOneRail) {
  const CInputVehicle crane = Vehicle(10.5, {{0.0, 0.0, 0.3, 0.5, 200.0},
                                             {1.2, 0.0, 0.3, 0.5, 150.0},
                                             {0.0, 10.5, 0.3, 0.5, 200.0},
                                             {1.2, 10.5, 0.3, 0.5, 150.0}});
  ASSERT_EQ(crane.GroupPatchCount(1), 0);
  CSlabPanel panel = LoadedPanel(4.0, 5.0, 0.2);
  VehiclePlacement pl;
  ASSERT_EQ(VehicleUniformLoad(panel, crane, pl), 0);
  EXPECT_EQ(pl.HalvesAcross, 0);
  EXPECT_DOUBLE_EQ(pl.Groups[0].BestCentreSum, 350.0);
  EXPECT_DOUBLE_EQ(pl.Groups[1].BestCentreSum, 0.0);
  EXPECT_DOUBLE_EQ(pl.Groups[2].BestCentreSum, 0.0);  // N = 0: the whole crane reaches nothing
  EXPECT_DOUBLE_EQ(panel.VehicleLoadSums[0], 350.0);
  // q = 350 / (0.25 · 5 + 0.5 · 4) / 10.5.
  EXPECT_NEAR(panel.VehicleUniformLoads[0], 350.0 / 3.25 / 10.5, 1e-12);

  // The wheel group of group 0: the best centre is the last (1.2, 10.5),
  // whose governing quadrant 1 holds it and (0, 10.5); the heavier (0, 10.5)
  // is the reference, grown from its corner (x2, y1) towards −x, +y, where
  // the other wheel does not lie: the group is the wheel spread by 2e = 0.4.
  ASSERT_EQ(PlaceWheelGroup(panel, crane, pl), 0);
  ASSERT_EQ(panel.GroupLoad[0].size(), 1u);
  EXPECT_DOUBLE_EQ(panel.GroupLoad[0][0], 200.0);
  EXPECT_NEAR(panel.GroupWidthX[0][0], 0.7, 1e-12);
  EXPECT_NEAR(panel.GroupWidthY[0][0], 0.9, 1e-12);
  for (int g = 1; g < 3; ++g) {
    EXPECT_EQ(panel.GroupLoad[g], (std::vector<double>{0.0})) << g;
    EXPECT_EQ(panel.GroupWidthX[g], (std::vector<double>{0.0})) << g;
  }
  EXPECT_EQ(panel.WheelVehicleSeries, (std::vector<int>{2}));
}

TEST_F(SlabVehicleLoads, SinglePatchIsItsOwnWheelGroupWithinTheSpans) {
  // Width 2 on a 3 × 4 panel: N = 3, so q = (M2 + M01) / (1 + 1.5) / 2.
  const CInputVehicle v = Vehicle(2.0, {{0.0, 0.5, 0.5, 0.2, 100.0}});
  CSlabPanel panel = LoadedPanel(3.0, 4.0, 0.175);
  VehiclePlacement pl;
  ASSERT_EQ(VehicleUniformLoad(panel, v, pl), 0);
  EXPECT_DOUBLE_EQ(panel.VehicleLoadSums[0], 200.0);
  EXPECT_NEAR(panel.VehicleUniformLoads[0], 200.0 / 2.5 / 2.0, 1e-12);
  ASSERT_EQ(PlaceWheelGroup(panel, v, pl), 0);
  // Group 0 and group 2: 0.5 + 0.35 by 0.2 + 0.35; group 1 has no patch.
  for (int g : {0, 2}) {
    EXPECT_DOUBLE_EQ(panel.GroupLoad[g][0], 100.0) << g;
    EXPECT_NEAR(panel.GroupWidthX[g][0], 0.85, 1e-12) << g;
    EXPECT_NEAR(panel.GroupWidthY[g][0], 0.55, 1e-12) << g;
  }
  EXPECT_DOUBLE_EQ(panel.GroupLoad[1][0], 0.0);

  // A patch longer than the short span: across x it is cut to the span of
  // the orientation with the smaller area, 3 × 0.55 (not 3.85 × 0.55).
  const CInputVehicle wide = Vehicle(2.0, {{0.0, 0.5, 3.5, 0.2, 100.0}});
  CSlabPanel p2 = LoadedPanel(3.0, 4.0, 0.175);
  ASSERT_EQ(VehicleUniformLoad(p2, wide, pl), 0);
  ASSERT_EQ(PlaceWheelGroup(p2, wide, pl), 0);
  EXPECT_NEAR(p2.GroupWidthX[0][0], 3.0, 1e-12);
  EXPECT_NEAR(p2.GroupWidthY[0][0], 0.55, 1e-12);
}

TEST_F(SlabVehicleLoads, WheelGroupGathersTheMembersOfItsQuadrant) {
  // Two wheels 1.0 m apart along x (y = 0.5) on a 3 × 4 panel, e = 0.2:
  // the rectangles span x from −0.35 to 1.35 and y from 0.2 to 0.8, so the
  // group is 1.7 × 0.6 with both loads.
  const CInputVehicle v = Vehicle(2.0, {{0.0, 0.5, 0.3, 0.2, 60.0}, {1.0, 0.5, 0.3, 0.2, 90.0}});
  CSlabPanel panel = LoadedPanel(3.0, 4.0, 0.2);
  VehiclePlacement pl;
  ASSERT_EQ(VehicleUniformLoad(panel, v, pl), 0);
  ASSERT_EQ(PlaceWheelGroup(panel, v, pl), 0);
  EXPECT_DOUBLE_EQ(panel.GroupLoad[0][0], 150.0);
  EXPECT_NEAR(panel.GroupWidthX[0][0], 1.7, 1e-12);
  EXPECT_NEAR(panel.GroupWidthY[0][0], 0.6, 1e-12);
}

TEST_F(SlabVehicleLoads, VehicleWithoutWidthGivesNoUniformLoadButKeepsItsWheels) {
  // No width to spread over: the reach across comes from the patch, 3 / 12.
  const CInputVehicle v = Vehicle(0.0, {{0.0, 0.5, 0.5, 0.25, 100.0}});
  CSlabPanel panel = LoadedPanel(3.0, 4.0, 0.175);
  VehiclePlacement pl;
  ASSERT_EQ(VehicleUniformLoad(panel, v, pl), 0);
  EXPECT_EQ(panel.VehicleLoadSums[0], 0.0);
  EXPECT_EQ(panel.VehicleUniformLoads[0], 0.0);
  ASSERT_EQ(PlaceWheelGroup(panel, v, pl), 0);
  EXPECT_DOUBLE_EQ(panel.GroupLoad[0][0], 100.0);
  EXPECT_NEAR(panel.GroupWidthX[0][0], 0.85, 1e-12);
  EXPECT_NEAR(panel.GroupWidthY[0][0], 0.6, 1e-12);
}

TEST_F(SlabVehicleLoads, VehicleNotUsedForTheSlabAddsNothing) {
  CInputVehicle v = Vehicle(2.0, {{0.0, 0.5, 0.5, 0.2, 100.0}});
  v.SlabUse = 0;
  CSlabPanel panel = LoadedPanel(3.0, 4.0);
  VehiclePlacement pl;
  EXPECT_EQ(VehicleUniformLoad(panel, v, pl), -1);
  EXPECT_EQ(PlaceWheelGroup(panel, v, pl), -1);
  EXPECT_TRUE(panel.VehicleUniformLoads.empty());
  EXPECT_TRUE(panel.GroupLoad[0].empty());
  EXPECT_TRUE(panel.WheelVehicleSeries.empty());
}

TEST_F(SlabVehicleLoads, GoverningUniformLoadIsTheFirstOfEqualMaxima) {
  CSlabPanel panel = LoadedPanel(3.0, 4.0);
  panel.VehicleUniformLoads = {10.0, 25.0, 25.0};
  panel.VehicleSeries = {0, 1, 3};
  panel.VehicleRatedLoads = {200.0, 100.0, 300.0};
  EXPECT_EQ(SelectVehicleUniformLoad(panel), 0);
  EXPECT_EQ(panel.LoadIntensity[2], 25.0);
  EXPECT_EQ(panel.GovUniformIndex, 1);
  EXPECT_EQ(panel.GovUniformSeries, 1);
  EXPECT_EQ(panel.GovUniformRatedLoad, 100.0);

  CSlabPanel none = LoadedPanel(3.0, 4.0);
  EXPECT_EQ(SelectVehicleUniformLoad(none), 0);
  EXPECT_EQ(none.LoadIntensity[2], 0.0);
  EXPECT_EQ(none.GovUniformIndex, 0);
}

TEST_F(SlabVehicleLoads, CantileverTakesTheLoadOverItsSpreadLength) {
  // Spans 1.5 and 2.0. Vehicle 0: q 20, wheel group 0.5 across: along X
  // 1.5 · 20 / 2.0 / 2 = 7.5, along Y 2 · 20 / 2.5 / 2 = 8. Vehicle 1: q 24,
  // 1.0 across: X 1.5 · 24 / 2.5 / 2 = 7.2, Y 2 · 24 / 3 / 2 = 8, not larger.
  CSlabPanel panel = LoadedPanel(1.5, 2.0);
  panel.IsCantilever = 1;
  panel.VehicleUniformLoads = {20.0, 24.0};
  panel.VehicleSeries = {0, 3};
  panel.VehicleRatedLoads = {200.0, 300.0};
  panel.GroupWidthY[0] = {0.5, 1.0};
  EXPECT_EQ(SelectVehicleUniformLoad(panel), 1);
  EXPECT_DOUBLE_EQ(panel.LoadIntensity[2], 8.0);
  EXPECT_EQ(panel.GovUniformIndex, 0);
  EXPECT_DOUBLE_EQ(panel.CantileverSpreadLength, 2.5);
  EXPECT_EQ(panel.GovUniformSeries, 0);
  EXPECT_EQ(panel.GovUniformRatedLoad, 200.0);
}

TEST_F(SlabVehicleLoads, CantileverPlacesOneSideAndSpreadsItAcrossTheRoot) {
  // Cantilever 1.5 × 2.0, one patch 0.3 × 0.2 of 100 kN, width 2, e = 0.2.
  // One half is placed: Ptot = M01 = 100, q = 100 / (0.25 · 1.5 + 0.5 · 2) / 2.
  const CInputVehicle v = Vehicle(2.0, {{0.0, 0.5, 0.3, 0.2, 100.0}});
  CSlabPanel panel = LoadedPanel(1.5, 2.0, 0.2);
  panel.IsCantilever = 1;
  VehiclePlacement pl;
  ASSERT_EQ(VehicleUniformLoad(panel, v, pl), 0);
  EXPECT_EQ(pl.HalvesAcross, 1);
  EXPECT_DOUBLE_EQ(panel.VehicleLoadSums[0], 100.0);
  EXPECT_NEAR(panel.VehicleUniformLoads[0], 100.0 / 1.375 / 2.0, 1e-12);
  EXPECT_EQ(PlaceWheelGroup(panel, v, pl), -1);
  // Group 0: 0.7 × 0.6; spread across the root 2 (1.5 − 0.35) + 0.6 = 2.9.
  EXPECT_NEAR(panel.GroupWidthX[0][0], 0.7, 1e-12);
  EXPECT_NEAR(panel.GroupWidthY[0][0], 0.6, 1e-12);
  EXPECT_NEAR(panel.GroupSpreadWidth[0][0], 2.9, 1e-12);
  // Group 1 has no patch: 2 · 1.5.
  EXPECT_EQ(panel.GroupLoad[1][0], 0.0);
  EXPECT_NEAR(panel.GroupSpreadWidth[1][0], 3.0, 1e-12);
  // Group 2 turned: 0.6 × 0.7, spread 2 (1.5 − 0.3) + 0.7 = 3.1.
  EXPECT_NEAR(panel.GroupWidthX[2][0], 0.6, 1e-12);
  EXPECT_NEAR(panel.GroupWidthY[2][0], 0.7, 1e-12);
  EXPECT_NEAR(panel.GroupSpreadWidth[2][0], 3.1, 1e-12);
}

TEST_F(SlabVehicleLoads, CantileverReferenceAmongEqualLoadsIsNearestTheVehicleOrigin) {
  // Equal wheels at x = 0 and x = 1 (y = 0.5). The best centre is the last,
  // x = 1, whose quadrant 1 holds both. On a supported panel the first
  // member (x = 1) is the reference and the wheel at x = 0 joins it towards
  // −x; on a cantilever the wheel with the smaller x · y (x = 0) is the
  // reference and the other lies on the wrong side of it. (LoadedPanel 3 × 4,
  // e = 0.2: the pair is 1.7 × 0.6 in either orientation.)
  const CInputVehicle v = Vehicle(2.0, {{0.0, 0.5, 0.3, 0.2, 80.0}, {1.0, 0.5, 0.3, 0.2, 80.0}});
  CSlabPanel supported = LoadedPanel(3.0, 4.0, 0.2);
  VehiclePlacement pl;
  ASSERT_EQ(VehicleUniformLoad(supported, v, pl), 0);
  ASSERT_EQ(PlaceWheelGroup(supported, v, pl), 0);
  EXPECT_DOUBLE_EQ(supported.GroupLoad[0][0], 160.0);

  CSlabPanel cantilever = LoadedPanel(3.0, 4.0, 0.2);
  cantilever.IsCantilever = 1;
  ASSERT_EQ(VehicleUniformLoad(cantilever, v, pl), 0);
  ASSERT_EQ(PlaceWheelGroup(cantilever, v, pl), -1);
  EXPECT_DOUBLE_EQ(cantilever.GroupLoad[0][0], 80.0);
  EXPECT_NEAR(cantilever.GroupWidthX[0][0], 0.7, 1e-12);
}

}  // namespace
}  // namespace dravik::sandrix
