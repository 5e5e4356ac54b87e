// The bending capacity and the required tension steel, worked by hand for a
// section 1 000 mm wide with d = 400 mm, f'cd = 20 N/mm², fyd = 345 N/mm²:
//   As = 1 000 mm²: pw = 0.0025, pw·fyd / (1.7·f'cd) = 0.8625 / 34 = 0.0253676
//   As·fyd·d = 138 000 000 N·mm; × 0.9746324 = 134 499 265 N·mm
//   Mud = 134.4993 kN·m with γb = 1.0, 122.2721 kN·m with γb = 1.1.
// The block of that steel is As·fyd / (1.7·f'cd·b) = 345 000 / 34 000
// = 10.147 mm deep, so 134.4993 kN·m needs exactly As = 1 000 mm².

#include "common/bending_capacity.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dravik::section {
namespace {

TEST(BendingCapacity, CapacityOfASinglyReinforcedSection) {
  EXPECT_NEAR(DesignBendingCapacityKnm(1000.0, 345.0, 400.0, 0.0025, 20.0, 1.0), 134.4993, 5e-5);
  EXPECT_NEAR(DesignBendingCapacityKnm(1000.0, 345.0, 400.0, 0.0025, 20.0, 1.1), 122.2721, 5e-5);
  EXPECT_EQ(DesignBendingCapacityKnm(0.0, 345.0, 400.0, 0.0, 20.0, 1.1), 0.0);
}

TEST(BendingCapacity, RequiredAreaIsTheSteelWhoseCapacityTakesTheMoment) {
  EXPECT_NEAR(RequiredTensionAreaMm2(134.4992647, 1000.0, 400.0, 20.0, 345.0, 1.0, 1.0), 1000.0, 1e-3);
  // γi·γb = 1.1 × 1.0 on 122.2721 kN·m is the same 134.4993 kN·m.
  EXPECT_NEAR(RequiredTensionAreaMm2(122.2720588, 1000.0, 400.0, 20.0, 345.0, 1.1, 1.0), 1000.0, 1e-3);
  EXPECT_EQ(RequiredTensionAreaMm2(0.0, 1000.0, 400.0, 20.0, 345.0, 1.1, 1.1), 0.0);
}

// The largest moment the concrete can balance, c·d² / 4 = 34 000 · 160 000 / 4
// = 1 360 kN·m: the term under the root is zero there and negative beyond,
// where the required area is not a number and no section of that depth will do.
TEST(BendingCapacity, NoRootBeyondTheMomentTheConcreteCanBalance) {
  EXPECT_NEAR(RequiredAreaRootTermMm2(1360.0, 1000.0, 400.0, 20.0, 1.0, 1.0), 0.0, 1e-6);
  EXPECT_LT(RequiredAreaRootTermMm2(1361.0, 1000.0, 400.0, 20.0, 1.0, 1.0), 0.0);
  EXPECT_TRUE(std::isnan(RequiredTensionAreaMm2(1361.0, 1000.0, 400.0, 20.0, 345.0, 1.0, 1.0)));
}

}  // namespace
}  // namespace dravik::section
