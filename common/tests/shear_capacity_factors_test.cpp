// The concrete shear factors and design strengths, worked by hand:
//   βd: d = 1000 mm gives 1; d = 400 mm gives 2.5^(1/4) = √1.5811388 = 1.2574334;
//       d = 1000 / 1.5⁴ = 197.53 mm is where βd reaches 1.5, and d = 100 mm
//       (10^(1/4) = 1.778) stays there.
//   βp: pw = 0.01 gives 1; pw = 0.008 gives 0.8^(1/3) = 0.9283178; pw =
//       0.03375 (3.375 = 1.5³) is where βp reaches 1.5, pw = 0.04 (1.587)
//       stays there.
//   f'vcd: f'cd = 27 gives 0.2·3 = 0.6; f'cd = 18.462 gives 0.2·2.6429742
//       = 0.5285948; 0.72 is reached at 3.6³ = 46.656, f'cd = 64 (0.8) stays
//       there.
//   f'pcd: f'cd = 25 gives 1.0; f'cd = 18.462 gives 0.2·4.2967429 =
//       0.8593486; 1.2 is reached at 36, f'cd = 49 (1.4) stays there.

#include "common/shear_capacity_factors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace dravik::section {
namespace {

constexpr double kNaNValue = std::numeric_limits<double>::quiet_NaN();

struct FactorCase {
  const char* what;
  double (*factor)(double);
  double argument;
  double expected;
};

class ShearFactorCases : public testing::TestWithParam<FactorCase> {};

TEST_P(ShearFactorCases, GivesTheHandWorkedValue) {
  const FactorCase& c = GetParam();
  EXPECT_NEAR(c.factor(c.argument), c.expected, 5e-8) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Values, ShearFactorCases,
    testing::Values(FactorCase{"βd of d = 1000 mm", ShearDepthFactor, 1000.0, 1.0},
                    FactorCase{"βd of d = 400 mm", ShearDepthFactor, 400.0, 1.2574334},
                    FactorCase{"βd where it reaches its limit", ShearDepthFactor, 1000.0 / 5.0625, 1.5},
                    FactorCase{"βd of d = 100 mm, capped", ShearDepthFactor, 100.0, 1.5},
                    FactorCase{"βp of pw = 0.01", ShearSteelRatioFactor, 0.01, 1.0},
                    FactorCase{"βp of pw = 0.008", ShearSteelRatioFactor, 0.008, 0.9283178},
                    FactorCase{"βp where it reaches its limit", ShearSteelRatioFactor, 0.03375, 1.5},
                    FactorCase{"βp of pw = 0.04, capped", ShearSteelRatioFactor, 0.04, 1.5},
                    FactorCase{"βp without steel", ShearSteelRatioFactor, 0.0, 0.0},
                    FactorCase{"f'vcd of f'cd = 27", ShearStrengthNmm2, 27.0, 0.6},
                    FactorCase{"f'vcd of f'cd = 18.462", ShearStrengthNmm2, 18.462, 0.5285948},
                    FactorCase{"f'vcd where it reaches its limit", ShearStrengthNmm2, 46.656, 0.72},
                    FactorCase{"f'vcd of f'cd = 64, capped", ShearStrengthNmm2, 64.0, 0.72},
                    FactorCase{"f'pcd of f'cd = 25", PunchingShearStrengthNmm2, 25.0, 1.0},
                    FactorCase{"f'pcd of f'cd = 18.462", PunchingShearStrengthNmm2, 18.462, 0.8593486},
                    FactorCase{"f'pcd where it reaches its limit", PunchingShearStrengthNmm2, 36.0, 1.2},
                    FactorCase{"f'pcd of f'cd = 49, capped", PunchingShearStrengthNmm2, 49.0, 1.2}));

// A section without depth is as thin as any: βd at its limit. A value that
// is not a number gives none, never a factor that reads as a capacity.
TEST(ShearCapacityFactors, NoDepthTakesTheLimitAndNoNumberGivesNone) {
  EXPECT_EQ(ShearDepthFactor(0.0), kLargestShearFactor);
  EXPECT_TRUE(std::isnan(ShearDepthFactor(kNaNValue)));
  EXPECT_TRUE(std::isnan(ShearSteelRatioFactor(kNaNValue)));
  EXPECT_TRUE(std::isnan(ShearStrengthNmm2(kNaNValue)));
  EXPECT_TRUE(std::isnan(PunchingShearStrengthNmm2(kNaNValue)));
}

}  // namespace
}  // namespace dravik::section
