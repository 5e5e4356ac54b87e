#include "kelvane/checks/beam_check_dispatch.h"

#include <gtest/gtest.h>

#include "beam_check_test_data.h"

namespace dravik::kelvane {
namespace {

using namespace beam_test;

constexpr int kDispatchLower = 1;
constexpr int kDispatchSpanPoint = 1;

// The line as the file gives it: the worked point at both check points with
// the results the frame analysis left (areas, bar sizes, βp, Aw) in place.
BeamCheckData FileData(std::int16_t format = 12) {
  BeamCheckData data = LineData(format);
  for (int j = 0; j < 2; ++j) data.CurrentBeamLine.CheckPoints[j] = WorkedPointAfterUltimate();
  return data;
}

TEST(BeamFormatRechecks, OnlyFormatValuesAboveTen) {
  for (std::int16_t format : {-3, 0, 1, 5, 9, 10})
    EXPECT_FALSE(BeamFormatRechecks(format)) << format;
  for (std::int16_t format : {11, 12, 19, 30}) EXPECT_TRUE(BeamFormatRechecks(format)) << format;
}

TEST(CheckBeamSection, FormatValuesUpToTenLeaveEveryRecordUnchanged) {
  for (std::int16_t format : {0, 10, 5, -3}) {
    BeamCheckData data = FileData(format);
    const BeamCheckData before = data;
    EXPECT_FALSE(CheckBeamSection(data, LimitHeader(), Rules(), kDispatchLower, kDispatchSpanPoint)) << format;
    RecheckAllBeamSections(data, LimitHeader(), Rules());
    EXPECT_EQ(data, before) << format;
  }
}

TEST(CheckBeamSection, FormatElevenRunsTheChecks) {
  BeamCheckData data = FileData(11);
  EXPECT_TRUE(CheckBeamSection(data, LimitHeader(), Rules(), kDispatchLower, kDispatchSpanPoint));
  EXPECT_DOUBLE_EQ(data.CurrentBeamLine.CheckPoints[kDispatchSpanPoint].BendingRatio[kDispatchLower], 1.055);
}

TEST(CheckBeamSection, LimitStateRunsUltimateServiceabilityAndFatigueInOrder) {
  BeamCheckData data = FileData();
  ASSERT_TRUE(CheckBeamSection(data, LimitHeader(), Rules(), kDispatchLower, kDispatchSpanPoint));
  const BeamCheckPoint& p = data.CurrentBeamLine.CheckPoints[kDispatchSpanPoint];
  // The worked values of the three checks (see their tests): the
  // serviceability check reads Pw, the spacing and Aw the ultimate check
  // has just stored, the fatigue check the areas and sizes.
  EXPECT_DOUBLE_EQ(p.BendingRatio[kDispatchLower], 1.055);
  EXPECT_DOUBLE_EQ(p.ShearRatio[kDispatchLower], 1.417);
  EXPECT_DOUBLE_EQ(p.SmallestBarSpacing[kDispatchLower], 140.0);
  EXPECT_DOUBLE_EQ(p.CrackWidth[kDispatchLower], 0.349);
  EXPECT_DOUBLE_EQ(p.StirrupStress[kDispatchLower], 68.824);
  EXPECT_DOUBLE_EQ(p.ChlorideRatio[kDispatchLower], 4.161);
  EXPECT_DOUBLE_EQ(p.SteelFatigueRatio[kDispatchLower], 0.3);
  EXPECT_DOUBLE_EQ(p.StirrupFatigueRatio[kDispatchLower], 0.126);
  // The allowable-stress results are not touched.
  EXPECT_EQ(p.ConcreteStress[kDispatchLower], 0.0);
  // Only the given side and point.
  EXPECT_EQ(p.BendingRatio[0], 0.0);
  EXPECT_EQ(data.CurrentBeamLine.CheckPoints[0].BendingRatio[kDispatchLower], 0.0);
}

TEST(CheckBeamSection, FatigueCheckOffSkipsTheFatigueCheck) {
  BeamCheckData data = FileData();
  SlabCheckHeader header = LimitHeader();
  header.FatigueCheckOff = 1;
  ASSERT_TRUE(CheckBeamSection(data, header, Rules(), kDispatchLower, kDispatchSpanPoint));
  const BeamCheckPoint& p = data.CurrentBeamLine.CheckPoints[kDispatchSpanPoint];
  EXPECT_DOUBLE_EQ(p.CrackWidth[kDispatchLower], 0.349);
  EXPECT_EQ(p.SteelFatigueRatio[kDispatchLower], 0.0);
  EXPECT_EQ(p.FatigueNeutralAxisRatio[kDispatchLower], 0.0);
}

TEST(CheckBeamSection, AllowableStressDesignRunsOnlyTheAllowableStressCheck) {
  BeamCheckData data = FileData();
  ASSERT_TRUE(CheckBeamSection(data, AllowableHeader(), Rules(), kDispatchLower, kDispatchSpanPoint));
  const BeamCheckPoint& p = data.CurrentBeamLine.CheckPoints[kDispatchSpanPoint];
  EXPECT_GT(p.ConcreteStress[kDispatchLower], 0.0);
  EXPECT_EQ(p.BendingRatio[kDispatchLower], 0.0);
  EXPECT_EQ(p.CrackWidth[kDispatchLower], 0.0);
  EXPECT_EQ(p.SteelFatigueRatio[kDispatchLower], 0.0);
}

TEST(CheckBeamSection, RefusesSidesAndPointsOutsideTheLine) {
  BeamCheckData data = FileData();
  const BeamCheckData before = data;
  EXPECT_FALSE(CheckBeamSection(data, LimitHeader(), Rules(), 2, 0));
  EXPECT_FALSE(CheckBeamSection(data, LimitHeader(), Rules(), -1, 0));
  EXPECT_FALSE(CheckBeamSection(data, LimitHeader(), Rules(), 0, -1));
  EXPECT_FALSE(CheckBeamSection(data, LimitHeader(), Rules(), 0, 2));  // the spare element
  EXPECT_EQ(data, before);
}

TEST(RecheckAllBeamSections, EverySideOfEveryCheckPointAndNotTheSpare) {
  BeamCheckData data = FileData();
  RecheckAllBeamSections(data, LimitHeader(), Rules());
  const BeamLineRecord& line = data.CurrentBeamLine;
  for (int j = 0; j < 2; ++j)
    for (int s = 0; s < 2; ++s) EXPECT_NE(line.CheckPoints[j].MomentCapacity[s], 0.0) << j << s;
  EXPECT_EQ(line.CheckPoints[2], BeamCheckPoint{});
  // Support point: two legs of D13, 506.7 mm²; span point one leg, 253.4.
  EXPECT_DOUBLE_EQ(line.CheckPoints[0].StirrupSetArea, 506.7);
  EXPECT_DOUBLE_EQ(line.CheckPoints[1].StirrupSetArea, 253.4);
}

TEST(CheckBeamSection, StirrupSizeZeroChangesNoStirrupResult) {
  BeamCheckData data = FileData();
  BeamCheckPoint& p = data.CurrentBeamLine.CheckPoints[kDispatchSpanPoint];
  p.StirrupSize = 0;
  p.StirrupStress[kDispatchLower] = 11.0;
  p.StirrupPermanentStress[kDispatchLower] = 12.0;
  p.StirrupVariableStress[kDispatchLower] = 13.0;
  p.StirrupMinerTerm[0][kDispatchLower] = 14.0;
  p.StirrupFatigueStrength[kDispatchLower] = 15.0;
  p.StirrupFatigueRatio[kDispatchLower] = 0.16;
  ASSERT_TRUE(CheckBeamSection(data, LimitHeader(), Rules(), kDispatchLower, kDispatchSpanPoint));
  EXPECT_EQ(p.StirrupStress[kDispatchLower], 11.0);
  EXPECT_EQ(p.StirrupPermanentStress[kDispatchLower], 12.0);
  EXPECT_EQ(p.StirrupVariableStress[kDispatchLower], 13.0);
  EXPECT_EQ(p.StirrupMinerTerm[0][kDispatchLower], 14.0);
  EXPECT_EQ(p.StirrupFatigueStrength[kDispatchLower], 15.0);
  EXPECT_EQ(p.StirrupFatigueRatio[kDispatchLower], 0.16);
  // No stirrups: no set area, no stirrup capacity, no stirrup cycles.
  EXPECT_EQ(p.StirrupSetArea, 0.0);
  EXPECT_EQ(p.StirrupShearCapacity[kDispatchLower], 0.0);
  EXPECT_EQ(p.StirrupEquivalentCycles[kDispatchLower], 0.0);
}

}  // namespace
}  // namespace dravik::kelvane
