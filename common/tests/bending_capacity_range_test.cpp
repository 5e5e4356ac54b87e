// The range of the bending capacity formula, worked by hand for
// f'cd = 18.5 N/mm², fyd = 345 N/mm², Es = 200 kN/mm²:
//   εyd = 345 / 200 000 = 0.001725
//   pb = 0.68 · 18.5 / 345 · 0.0035 / (0.0035 + 0.001725)
//      = 0.036464 · 0.669856 = 0.024425
//   0.75·pb = 0.018319

#include "common/bending_capacity_range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace dravik::section {
namespace {

constexpr BendingStrengths kStrengths{18.5, 345.0, 200.0};

TEST(BendingCapacityRange, BalancedRatioOfTheDesignStrengths) {
  EXPECT_NEAR(BalancedSteelRatio(18.5, 345.0, 200.0), 0.024425, 5e-7);
  EXPECT_NEAR(LargestSteelRatio(18.5, 345.0, 200.0), 0.018319, 5e-7);
  // SD390 bars (fyd 390) in f'cd 24 concrete: 0.68·24/390·0.0035/(0.0035 + 0.00195)
  // = 0.041846·0.642202 = 0.026874.
  EXPECT_NEAR(BalancedSteelRatio(24.0, 390.0, 200.0), 0.026874, 5e-7);
}

struct RangeCase {
  const char* what;
  double steelRatio;
  double capacity;
  BendingRange expected;
};

class BendingRangeCases : public testing::TestWithParam<RangeCase> {};

TEST_P(BendingRangeCases, JudgesTheSection) {
  const RangeCase& c = GetParam();
  EXPECT_EQ(BendingCapacityRange(c.steelRatio, c.capacity, kStrengths), c.expected) << c.what;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Sections, BendingRangeCases,
    testing::Values(
        RangeCase{"under-reinforced, D19 @ 150 on d = 320: pw = 0.005970", 0.005970, 150.0, BendingRange::Holds},
        RangeCase{"just under 0.75·pb", 0.018318, 400.0, BendingRange::Holds},
        // pw = 0.0290 of D41 @ 125 (8 · 1340.6 / 370 000): the steel does not
        // yield, the formula overstates Mud although it is still positive.
        RangeCase{"over-reinforced with a positive capacity", 0.0290, 847.7, BendingRange::OverReinforced},
        // D51 + D41 @ 100 on d = 320: As = 33 665, pw = 0.105203;
        // Mud = 33 665·345·320·(1 − 0.105203·345 / 31.45) / 1.3 · 10⁻⁶
        //     = 3716.616·(1 − 1.154055) / 1.3 = −440.438 kN·m.
        RangeCase{"negative capacity", 0.105203, -440.438, BendingRange::OverReinforced},
        RangeCase{"no bars", 0.0, 0.0, BendingRange::NoCapacity},
        RangeCase{"a capacity that is not a number", 0.01, kNaN, BendingRange::NoCapacity},
        RangeCase{"a ratio that is not a number", kNaN, 100.0, BendingRange::OverReinforced}));

TEST(BendingCapacityRange, TheLimitItselfHolds) {
  const double limit = LargestSteelRatio(kStrengths.Fcd, kStrengths.Fyd, kStrengths.RebarModulus);
  EXPECT_EQ(BendingCapacityRange(limit, 1.0, kStrengths), BendingRange::Holds);
}

// A slab strip of 1000 mm is judged on As / (1000·d) of the area and depth
// its check file holds, never on the four-place pw that is printed. SD345
// bars in f'cd 24 concrete:
//   0.75·pb = 0.75 · 0.68·24/345 · 0.0035/(0.0035 + 0.001725)
//           = 0.75 · 0.0473043 · 0.6698565 = 0.0237653,
// on d = 250 mm an area of 0.0237653 · 250 000 = 5941.3 mm² per metre:
// 5941.3 mm² (pw 0.0237652) holds and 5941.4 mm² (pw 0.0237656) does not,
// though both print as pw 0.0238.
TEST(BendingCapacityRange, ASlabIsJudgedOnItsAreaAndDepthNotOnThePrintedRatio) {
  constexpr BendingStrengths kSd345{24.0, 345.0, 200.0};
  EXPECT_NEAR(LargestSteelRatio(24.0, 345.0, 200.0), 0.0237653, 5e-8);
  EXPECT_NEAR(SlabSteelRatio(5941.3, 250.0), 0.0237652, 1e-12);
  EXPECT_NEAR(SlabSteelRatio(5941.4, 250.0), 0.0237656, 1e-12);
  EXPECT_EQ(BendingCapacityRange(SlabSteelRatio(5941.3, 250.0), 100.0, kSd345), BendingRange::Holds);
  EXPECT_EQ(BendingCapacityRange(SlabSteelRatio(5941.4, 250.0), 100.0, kSd345), BendingRange::OverReinforced);
  // D19 @ 150 (286.5 mm² · 1000/150 = 1910 mm²) on d = 320: pw = 1910 / 320 000.
  EXPECT_NEAR(SlabSteelRatio(1910.0, 320.0), 0.00596875, 1e-12);
}

TEST(BendingCapacityRange, RatioIsNeverTakenAgainstANegativeCapacity) {
  // −x / −y would read 0.03 and pass.
  EXPECT_EQ(BendingCheckRatio(13.2, -440.438), kBendingRatioWithoutCapacity);
  EXPECT_EQ(BendingCheckRatio(-13.2, -440.438), -kBendingRatioWithoutCapacity);
  EXPECT_EQ(BendingCheckRatio(13.2, 0.0), kBendingRatioWithoutCapacity);
  EXPECT_EQ(BendingCheckRatio(0.0, -440.438), 0.0);
  EXPECT_DOUBLE_EQ(BendingCheckRatio(110.0, 220.0), 0.5);
  EXPECT_TRUE(std::isnan(BendingCheckRatio(1.0, kNaN)));
}

TEST(BendingCapacityRange, ReasonNamesTheLimit) {
  EXPECT_EQ(BendingRangeReason(BendingRange::OverReinforced, 0.018319),
            "鉄筋比が曲げ耐力式の適用範囲（pw ≦ 0.75pb = 0.0183）を超えています");
  EXPECT_EQ(BendingRangeReason(BendingRange::NoCapacity, 0.018319), "曲げ耐力が正の値になりません");
  EXPECT_EQ(BendingRangeReason(BendingRange::Holds, 0.018319), "");
}

}  // namespace
}  // namespace dravik::section
