// The punching shear capacity, worked by hand:
//   βr: u = 2400 mm on d = 400 mm: 1 + 1 / (1 + 0.25·6) = 1 + 1 / 2.5 = 1.4;
//       a point load (u = 0) gives 2, a loaded area far larger than d tends
//       to 1.
//   Vpcd of βd = 1.257, βp = 0.928, βr = 1.4, f'pcd = 0.859 N/mm²,
//       up = 4000 mm, d = 400 mm, γb = 1.3:
//       1.257·0.928 = 1.166496; ·1.4 = 1.6330944; ·0.859 = 1.40282809;
//       ·4000·400 = 2 244 524.94 N; / 1.3 = 1 726 557.65 N = 1726.5576 kN.
//   Vrpd of Vpcd = 800 kN under Vpd = 100 kN: 700 kN for one cycle,
//       700·(1 − 7 / 14) = 350 kN for 10⁷ cycles, 700·(1 − 2 / 14) = 600 kN
//       for 100.

#include "common/punching_shear_capacity.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dravik::section {
namespace {

TEST(PunchingShearCapacity, LoadedAreaFactorOfThePerimeterOverTheDepth) {
  EXPECT_NEAR(PunchingLoadedAreaFactor(2400.0, 400.0), 1.4, 1e-12);
  EXPECT_EQ(PunchingLoadedAreaFactor(0.0, 400.0), 2.0);
  EXPECT_NEAR(PunchingLoadedAreaFactor(4.0e6, 400.0), 1.0, 1e-3);
}

TEST(PunchingShearCapacity, CapacityOfTheCriticalSection) {
  EXPECT_NEAR(DesignPunchingCapacityKn(1.257, 0.928, 1.4, 0.859, 4000.0, 400.0, 1.3), 1726.5576, 5e-5);
  // Unit factors: f'pcd·up·d / γb = 1.0·2000·500 / 1.25 N = 800 kN.
  EXPECT_NEAR(DesignPunchingCapacityKn(1.0, 1.0, 1.0, 1.0, 2000.0, 500.0, 1.25), 800.0, 1e-9);
  // No steel in the lower face: βp = 0 leaves no capacity.
  EXPECT_EQ(DesignPunchingCapacityKn(1.257, 0.0, 1.4, 0.859, 4000.0, 400.0, 1.3), 0.0);
}

TEST(PunchingShearCapacity, FatigueCapacityLeftToTheVariableLoad) {
  EXPECT_NEAR(PunchingFatigueCapacityKn(800.0, 100.0, 1.0), 700.0, 1e-9);
  EXPECT_NEAR(PunchingFatigueCapacityKn(800.0, 100.0, 1e7), 350.0, 1e-9);
  EXPECT_NEAR(PunchingFatigueCapacityKn(800.0, 100.0, 100.0), 600.0, 1e-9);
}

// A panel without capacity keeps none, where the formula would give 0/0; no
// cycles give no logarithm, never a capacity that reads as one.
TEST(PunchingShearCapacity, NoFatigueCapacityWithoutCapacityOrCycles) {
  EXPECT_EQ(PunchingFatigueCapacityKn(0.0, 100.0, 1e6), 0.0);
  EXPECT_TRUE(std::isnan(PunchingFatigueCapacityKn(800.0, 100.0, 0.0)));
  EXPECT_TRUE(std::isnan(PunchingFatigueCapacityKn(800.0, 100.0, -5.0)));
}

}  // namespace
}  // namespace dravik::section
