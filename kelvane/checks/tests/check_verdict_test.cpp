#include "kelvane/checks/check_verdict.h"

#include <gtest/gtest.h>
#include <limits>

namespace dravik::kelvane {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct RatioCase {
  double ratio;
  bool holds;
};
const RatioCase kRatioCases[] = {{0.0, true},   {0.9999, true}, {1.0, true},  {1.0000001, false},
                                 {-0.2, true},  {-3.5, true},   {kNaN, false}, {kInf, false},
                                 {-kInf, false}};

// The rule of the batch programs' own N.G. codes: N.G. only above the limit.
TEST(RatioHolds, AtMostTheLimitAsTheBatchProgramsJudgeAndNeverForNaN) {
  for (const RatioCase& c : kRatioCases) EXPECT_EQ(RatioHolds(c.ratio), c.holds) << c.ratio;
  EXPECT_TRUE(RatioHolds(0.7, 0.7));
  EXPECT_TRUE(RatioHolds(-0.1, 0.7));
  EXPECT_FALSE(RatioHolds(0.7000001, 0.7));
  EXPECT_FALSE(RatioHolds(kNaN, 0.7));
}

TEST(WithinLimit, AtMostTheLimitAndNeverForNaN) {
  EXPECT_TRUE(WithinLimit(180.0, 180.0));
  EXPECT_TRUE(WithinLimit(4.49, 8.0));
  EXPECT_FALSE(WithinLimit(180.01, 180.0));
  EXPECT_FALSE(WithinLimit(kNaN, 180.0));
  EXPECT_FALSE(WithinLimit(kInf, 180.0));
}

}  // namespace
}  // namespace dravik::kelvane
