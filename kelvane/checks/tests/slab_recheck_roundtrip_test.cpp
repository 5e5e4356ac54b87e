// Rechecking a slab check file that the desktop program has rewritten gives
// back the results the file holds: the checks depend on nothing but the
// inputs that the file carries (not, for instance, on the fatigue steel ratio,
// which the file does not hold, or on results left in memory).

#include <gtest/gtest.h>

#include <cmath>

#include "kelvane/checks/slab_check_dispatch.h"
#include "kelvane/resultfiles/slab_check_file.h"
#include "slab_check_test_data.h"
#include "slab_recheck_comparison.h"

namespace dravik::kelvane {
namespace {

using namespace slab_test;

// Writes `data` as the desktop program writes the working copy and reads the
// lines back into fresh records.
SlabCheckData RoundTrip(const SlabCheckData& data) {
  const auto lines = SlabCheckFileLines(data, false);
  EXPECT_TRUE(lines) << lines.error();
  SlabCheckData read;
  if (!lines) return read;
  const auto status = ReadSlabCheckLines(*lines, false, read);
  EXPECT_TRUE(status) << status.error();
  return read;
}

// Two panels under limit-state design: the worked panel, and one with two
// bar sizes, an upper-face crack-width moment, a negative fatigue side value
// and a vehicle of kind 2 with three listed loads.
SlabCheckData TwoLimitPanels() {
  SlabCheckData data = LimitData();
  SlabCheckPointLimit second = LimitPoint();
  FillCells(second.BarSize2, 13.0);
  FillCells(second.BarSpacing, 250.0);
  second.BarSize1[1][1][1] = 22.0;
  second.CrackMoment[0][0] = -15.0;
  second.FatigueSideValue[0][0] = -5.0;
  second.FatigueMoment[0][0] = {-8.0, -20.0};
  second.FatigueVehicleKind = 2;
  second.FatigueVehicleName = "fatigue truck";
  second.FatigueLoadCount = 3;
  second.FatigueLoads = {100.0, 60.0, 30.0};
  FillQuad(second.FatigueStateCount, 3.0);
  for (auto& byPart : second.StateCycles)
    for (auto& byState : byPart) byState = {1e5, 2e5, 4e5};
  data.SlabLimitPoints.push_back(second);
  data.Header.SlabCheckPointCount = 2;
  return data;
}

TEST(SlabRecheck, LimitStateFileRewrittenAndRecheckedKeepsItsResults) {
  for (bool roundHalfUp : {true, false}) {
    SlabCheckData data = TwoLimitPanels();
    RecheckAllSlabSections(data, Rules(roundHalfUp));
    const SlabCheckData recorded = RoundTrip(data);
    ASSERT_EQ(recorded.SlabLimitPoints.size(), 2u);

    SlabCheckData rechecked = recorded;
    RecheckAllSlabSections(rechecked, Rules(roundHalfUp));
    const auto differences = CompareLimitResults(recorded, rechecked, FilePrecision::AsDesktopWrites);
    EXPECT_TRUE(differences.empty()) << Describe(differences);
  }
}

// A panel on which the fatigue vehicle puts no moment in the span parts
// (with a permanent moment in direction 0, none at all in direction 1):
// the recheck stays finite, the working copy is written, and reading and
// rechecking it again keeps the results.
TEST(SlabRecheck, ZeroVehicleMomentIsRecheckedAndSaved) {
  SlabCheckData data = LimitData();
  data.SlabLimitPoints[0].FatigueMoment[0][1] = {10.0, 0.0};
  data.SlabLimitPoints[0].FatigueMoment[1][1] = {0.0, 0.0};
  RecheckAllSlabSections(data, Rules());
  const SlabCheckPointLimit& p = data.SlabLimitPoints[0];
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(p.SteelFatigueRatio[i][1], 0.0) << i;
    EXPECT_EQ(p.ConcreteFatigueRatio[i][1], 0.0) << i;
    EXPECT_DOUBLE_EQ(p.ConcreteEquivalentCycles[i][1], 4e6) << i;
  }
  EXPECT_TRUE(std::isfinite(p.PunchFatigueRatio[0][0]));

  const SlabCheckData recorded = RoundTrip(data);
  ASSERT_EQ(recorded.SlabLimitPoints.size(), 1u);
  SlabCheckData rechecked = recorded;
  RecheckAllSlabSections(rechecked, Rules());
  const auto differences = CompareLimitResults(recorded, rechecked, FilePrecision::AsDesktopWrites);
  EXPECT_TRUE(differences.empty()) << Describe(differences);
}

TEST(SlabRecheck, AllowableStressFileRewrittenAndRecheckedKeepsItsResults) {
  SlabCheckData data = AllowableData();
  SlabCheckPointAllowable second = AllowablePoint();
  FillCells(second.BarSize2, 13.0);
  FillCells(second.BarSpacing, 250.0);
  second.DesignMoment[1][0][0] = -12.5;
  data.SlabAllowablePoints.push_back(second);
  data.Header.SlabCheckPointCount = 2;
  RecheckAllSlabSections(data, Rules());
  const SlabCheckData recorded = RoundTrip(data);
  ASSERT_EQ(recorded.SlabAllowablePoints.size(), 2u);

  SlabCheckData rechecked = recorded;
  RecheckAllSlabSections(rechecked, Rules());
  const auto differences = CompareAllowableResults(recorded, rechecked, FilePrecision::AsDesktopWrites);
  EXPECT_TRUE(differences.empty()) << Describe(differences);
}

TEST(SlabRecheck, TheComparisonFindsAChangedResult) {
  SlabCheckData data = TwoLimitPanels();
  RecheckAllSlabSections(data, Rules());
  SlabCheckData changed = data;
  changed.SlabLimitPoints[1].CrackWidth[1][0] += 0.0006;  // beyond half a unit of "%.3f"
  changed.SlabLimitPoints[0].PunchFatigueRatio[0][0] += 0.0004;  // within it
  const auto differences = CompareLimitResults(data, changed, FilePrecision::AsBuilderPrints);
  ASSERT_EQ(differences.size(), 1u) << Describe(differences);
  EXPECT_EQ(differences[0].Field, "CrackWidth");
  EXPECT_EQ(differences[0].Position, 1u);
  EXPECT_EQ(differences[0].Element, 2u);  // [1][0] of a [2][2] field
}

}  // namespace
}  // namespace dravik::kelvane
