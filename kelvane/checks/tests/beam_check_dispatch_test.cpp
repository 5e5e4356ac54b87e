#include "kelvane/checks/beam_check_dispatch.h"

#include <gtest/gtest.h>

#include "beam_check_test_data.h"

namespace dravik::kelvane {
namespace {

using namespace beam_test;

constexpr int kLower = 1;
constexpr int kSpanPoint = 1;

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
    EXPECT_FALSE(CheckBeamSection(data, LimitHeader(), Rules(), kLower, kSpanPoint)) << format;
    RecheckAllBeamSections(data, LimitHeader(), Rules());
    EXPECT_EQ(data, before) << format;
  }
}

TEST(CheckBeamSection, FormatElevenRunsTheChecks) {
  BeamCheckData data = FileData(11);
  EXPECT_TRUE(CheckBeamSection(data, LimitHeader(), Rules(), kLower, kSpanPoint));
  EXPECT_DOUBLE_EQ(data.CurrentBeamLine.CheckPoints[kSpanPoint].BendingRatio[kLower], 1.055);
}

TEST(CheckBeamSection, LimitStateRunsUltimateServiceabilityAndFatigueInOrder) {
  BeamCheckData data = FileData();
  ASSERT_TRUE(CheckBeamSection(data, LimitHeader(), Rules(), kLower, kSpanPoint));
  const BeamCheckPoint& p = data.CurrentBeamLine.CheckPoints[kSpanPoint];
  // The worked values of the three checks (see their tests): the
  // serviceability check reads Pw, the spacing and Aw the ultimate check
  // has just stored, the fatigue check the areas and sizes.
  EXPECT_DOUBLE_EQ(p.BendingRatio[kLower], 1.055);
  EXPECT_DOUBLE_EQ(p.ShearRatio[kLower], 1.417);
  EXPECT_DOUBLE_EQ(p.SmallestBarSpacing[kLower], 140.0);
  EXPECT_DOUBLE_EQ(p.CrackWidth[kLower], 0.349);
  EXPECT_DOUBLE_EQ(p.StirrupStress[kLower], 68.824);
  EXPECT_DOUBLE_EQ(p.ChlorideRatio[kLower], 4.161);
  EXPECT_DOUBLE_EQ(p.SteelFatigueRatio[kLower], 0.3);
  EXPECT_DOUBLE_EQ(p.StirrupFatigueRatio[kLower], 0.126);
  // The allowable-stress results are not touched.
  EXPECT_EQ(p.ConcreteStress[kLower], 0.0);
  // Only the given side and point.
  EXPECT_EQ(p.BendingRatio[0], 0.0);
  EXPECT_EQ(data.CurrentBeamLine.CheckPoints[0].BendingRatio[kLower], 0.0);
}

TEST(CheckBeamSection, FatigueCheckOffSkipsTheFatigueCheck) {
  BeamCheckData data = FileData();
  SlabCheckHeader header = LimitHeader();
  header.FatigueCheckOff = 1;
  ASSERT_TRUE(CheckBeamSection(data, header, Rules(), kLower, kSpanPoint));
  const BeamCheckPoint& p = data.CurrentBeamLine.CheckPoints[kSpanPoint];
  EXPECT_DOUBLE_EQ(p.CrackWidth[kLower], 0.349);
  EXPECT_EQ(p.SteelFatigueRatio[kLower], 0.0);
  EXPECT_EQ(p.FatigueNeutralAxisRatio[kLower], 0.0);
}

TEST(CheckBeamSection, AllowableStressDesignRunsOnlyTheAllowableStressCheck) {
  BeamCheckData data = FileData();
  ASSERT_TRUE(CheckBeamSection(data, AllowableHeader(), Rules(), kLower, kSpanPoint));
  const BeamCheckPoint& p = data.CurrentBeamLine.CheckPoints[kSpanPoint];
  EXPECT_GT(p.ConcreteStress[kLower], 0.0);
  EXPECT_EQ(p.BendingRatio[kLower], 0.0);
  EXPECT_EQ(p.CrackWidth[kLower], 0.0);
  EXPECT_EQ(p.SteelFatigueRatio[kLower], 0.0);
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
  BeamCheckPoint& p = data.CurrentBeamLine.CheckPoints[kSpanPoint];
  p.StirrupSize = 0;
  p.StirrupStress[kLower] = 11.0;
  p.StirrupPermanentStress[kLower] = 12.0;
  p.StirrupVariableStress[kLower] = 13.0;
  p.StirrupMinerTerm[0][kLower] = 14.0;
  p.StirrupFatigueStrength[kLower] = 15.0;
  p.StirrupFatigueRatio[kLower] = 0.16;
  ASSERT_TRUE(CheckBeamSection(data, LimitHeader(), Rules(), kLower, kSpanPoint));
  EXPECT_EQ(p.StirrupStress[kLower], 11.0);
  EXPECT_EQ(p.StirrupPermanentStress[kLower], 12.0);
  EXPECT_EQ(p.StirrupVariableStress[kLower], 13.0);
  EXPECT_EQ(p.StirrupMinerTerm[0][kLower], 14.0);
  EXPECT_EQ(p.StirrupFatigueStrength[kLower], 15.0);
  EXPECT_EQ(p.StirrupFatigueRatio[kLower], 0.16);
  // No stirrups: no set area, no stirrup capacity, no stirrup cycles.
  EXPECT_EQ(p.StirrupSetArea, 0.0);
  EXPECT_EQ(p.StirrupShearCapacity[kLower], 0.0);
  EXPECT_EQ(p.StirrupEquivalentCycles[kLower], 0.0);
}

}  // namespace
}  // namespace dravik::kelvane
