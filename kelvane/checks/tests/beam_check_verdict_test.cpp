#include "kelvane/checks/beam_check_verdict.h"

#include <gtest/gtest.h>

#include <limits>

#include "beam_check_test_data.h"

namespace dravik::kelvane {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct RatioCase {
  double ratio;
  bool holds;
};
// The magnitude decides: a negative design moment is as demanding as a
// positive one.
const RatioCase kRatioCases[] = {{0.0, true},   {1.0, true},    {-1.0, true},    {0.999, true},
                                 {-0.5, true},  {1.001, false}, {-1.055, false}, {kNaN, false},
                                 {kInf, false}, {-kInf, false}};

TEST(BeamRatioHolds, OnTheMagnitudeAndNeverForNaN) {
  for (const RatioCase& c : kRatioCases) EXPECT_EQ(BeamRatioHolds(c.ratio), c.holds) << c.ratio;
}

TEST(BeamRatioHolds, OnlyAgainstAPositiveFiniteCapacity) {
  EXPECT_TRUE(BeamRatioHolds(-0.8, 250.0));
  EXPECT_FALSE(BeamRatioHolds(-0.8, -250.0));  // a capacity below zero
  EXPECT_FALSE(BeamRatioHolds(0.0, 0.0));
  EXPECT_FALSE(BeamRatioHolds(0.0, kInf));  // stirrups at no spacing
  EXPECT_FALSE(BeamRatioHolds(0.5, kNaN));
  EXPECT_FALSE(BeamRatioHolds(kNaN, 250.0));
}

TEST(JudgeBeamLimitSide, UpperSideHasNoChlorideCheck) {
  BeamCheckPoint p = beam_test::WorkedPoint();
  p.ChlorideRatio = {5.0, 5.0};
  const BeamLimitVerdicts upper = JudgeBeamLimitSide(p, beam_test::Conditions(), beam_test::LimitHeader(), 0);
  const BeamLimitVerdicts lower = JudgeBeamLimitSide(p, beam_test::Conditions(), beam_test::LimitHeader(), 1);
  EXPECT_TRUE(upper.Chloride);
  EXPECT_FALSE(lower.Chloride);
}

TEST(JudgeBeamLimitSide, NegativeFatigueStrengthIsNotGood) {
  BeamCheckPoint p = beam_test::WorkedPoint();
  p.SteelEquivalentCycles[1] = 1623.0;
  p.ConcreteEquivalentCycles[1] = 2017.0;
  p.SteelFatigueStrength[1] = -20.0;  // permanent stress beyond fud
  p.SteelFatigueRatio[1] = -0.5;
  p.ConcreteFatigueStrength[1] = 14.5;
  p.ConcreteFatigueRatio[1] = 0.2;
  const BeamLimitVerdicts v = JudgeBeamLimitSide(p, beam_test::Conditions(), beam_test::LimitHeader(), 1);
  EXPECT_FALSE(v.SteelFatigue);
  EXPECT_TRUE(v.ConcreteFatigue);
}

// Without cycles the bending fatigue stores a strength and a ratio of 0 and
// there is nothing to fail; with cycles a strength of 0 is not O.K.
TEST(JudgeBeamLimitSide, NoBendingCyclesPassWithTheirZeros) {
  BeamCheckPoint p = beam_test::WorkedPoint();
  p.SteelFatigueStrength[1] = p.ConcreteFatigueStrength[1] = 0.0;
  p.SteelFatigueRatio[1] = p.ConcreteFatigueRatio[1] = 0.0;
  p.SteelEquivalentCycles[1] = p.ConcreteEquivalentCycles[1] = 0.0;
  BeamLimitVerdicts v = JudgeBeamLimitSide(p, beam_test::Conditions(), beam_test::LimitHeader(), 1);
  EXPECT_TRUE(v.SteelFatigue);
  EXPECT_TRUE(v.ConcreteFatigue);
  p.SteelEquivalentCycles[1] = p.ConcreteEquivalentCycles[1] = 1000.0;
  v = JudgeBeamLimitSide(p, beam_test::Conditions(), beam_test::LimitHeader(), 1);
  EXPECT_FALSE(v.SteelFatigue);
  EXPECT_FALSE(v.ConcreteFatigue);
}

}  // namespace
}  // namespace dravik::kelvane
