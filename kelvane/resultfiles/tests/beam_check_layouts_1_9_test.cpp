#include "kelvane/resultfiles/beam_check_layouts_1_9.h"

#include <gtest/gtest.h>
#include <regex>

#include "beam_test_support.h"

namespace dravik::kelvane {
namespace {

using beam_test::FixtureLines;
using beam_test::Switches;

const BeamLayoutSwitches kAllowable = Switches(0, 0, 1);  // JOB.HTk, line 1 studied
const BeamLayoutSwitches kLimit = Switches(1, 1, 0);      // JOB.HHg, line 0 studied

// Reads lines (format line first) into data; true when the pass took every
// line without failing.
bool ReadLayoutLines(const std::vector<std::string>& lines, BeamCheckData& data,
               const BeamLayoutSwitches& switches, bool saved = false) {
  BeamItemReader in(lines);
  in.Line(data.BeamFileFormat);
  ReadBeamLayout1to9(in, data, switches, saved);
  if (in.Failed()) return false;
  EXPECT_EQ(in.LinesRead(), lines.size());
  return true;
}

BeamCheckData ReadLayoutFixture(const std::string& fixture, const BeamLayoutSwitches& switches) {
  BeamCheckData data;
  EXPECT_TRUE(ReadLayoutLines(FixtureLines(fixture), data, switches));
  return data;
}

std::vector<std::string> WriteLines(BeamCheckData data, const BeamLayoutSwitches& switches,
                                    bool saved = false, std::string* error = nullptr) {
  BeamItemWriter out;
  out.Line(data.BeamFileFormat);
  WriteBeamLayout1to9(out, data, switches, saved);
  if (error) *error = out.Error();
  if (out.Failed()) return {};
  return out.Lines();
}

// ---------------------------------------------------------------- allowable stress

// JOB.HTk: format 5, two beam lines of three check points (one support
// point). Line 0 takes file lines 11 to 528, line 1 lines 529 to 1046. A
// value is line × 10 + item + .123.
TEST(BeamLayouts1to9, AllowableStressItemsLandInTheirFields) {
  const auto data = ReadLayoutFixture("JOB.HTk", kAllowable);
  EXPECT_EQ(data.BeamFileFormat, 5);
  const auto& h = data.Conditions;
  EXPECT_EQ(h.SectionWidth, 21.123);
  EXPECT_EQ(h.CarriedReals[0], 22.123);
  EXPECT_EQ(h.ServiceShearReduction, 23.123);
  EXPECT_EQ(h.CarriedInts[1], 25);
  EXPECT_EQ(h.CarriedReals[1], 35.123);
  EXPECT_EQ(h.FatigueCompressionSteelDepth[1], 44.123);
  EXPECT_EQ(h.LineBarInts[1][3], 64);
  EXPECT_EQ(h.StirrupGroups[0].Size, 10);
  EXPECT_EQ(h.StirrupGroups[1].Area, 74.123);
  EXPECT_EQ(h.StirrupGroups[0].Spacing, 75.123);
  EXPECT_EQ(h.StirrupGroups[1].Angle, 78.123);
  EXPECT_EQ(h.StirrupGroups[1].Legs, 80);
  EXPECT_EQ(h.CarriedInts[2], 81);
  EXPECT_EQ(h.CarriedInts[19], 98);
  ASSERT_EQ(data.BeamLineCount, 2);
  ASSERT_EQ(data.BeamLines.size(), 3u);  // with the spare element

  const auto& line0 = data.BeamLines[0];
  EXPECT_EQ(line0.LineFlag, 0);
  EXPECT_EQ(line0.LineValues[0][0], 121.123);
  EXPECT_EQ(line0.LineValues[8][0], 133.123);
  EXPECT_EQ(line0.LineValues[10][1], 172.123);
  EXPECT_EQ(line0.SupportPointCount, 1);
  EXPECT_EQ(line0.CheckPointCount, 3);
  ASSERT_EQ(line0.CheckPoints.size(), 4u);
  EXPECT_EQ(line0.CheckPoints[3], BeamCheckPoint{});
  const auto& p0 = line0.CheckPoints[0];
  EXPECT_EQ(p0.LoadColumnValues[0][0], 191.123);
  EXPECT_EQ(p0.LoadColumnValues[3][14], 334.123);
  EXPECT_EQ(p0.CombinationValues7[0][0], 341.123);
  EXPECT_EQ(p0.CombinationDetail7[0][0][0], 351.123);
  EXPECT_EQ(p0.CombinationDetail7[7][0][0], 364.123);
  EXPECT_EQ(p0.CombinationDetail7[4][6][6], 1381.123);
  EXPECT_EQ(p0.CombinationValues4[3][0], 1394.123);
  EXPECT_EQ(p0.CombinationDetail4[7][3][4], 1824.123);  // the last line of block C
  // Results after the three C blocks: point c, side s from line 511 + 6c + 3s.
  EXPECT_EQ(p0.GoverningCaseCode[0], 5111);
  EXPECT_EQ(p0.ShearCaseCode[0], 5112);
  EXPECT_EQ(p0.DesignMoment[0], 5121.123);
  EXPECT_EQ(p0.SteelStress[0], 5124.123);
  EXPECT_EQ(p0.RequiredStirrupArea[1], 5163.123);
  EXPECT_EQ(line0.CheckPoints[2].RequiredStirrupArea[1], 5283.123);
  // The check points in the table get no bar data.
  EXPECT_EQ(p0.BarSize1[0], 0.0);
  EXPECT_EQ(data.BeamLines[1].CheckPoints[0].BarCount1[0], 0);
}

TEST(BeamLayouts1to9, AllowableStressCurrentLineTakesTheLineValues) {
  const auto data = ReadLayoutFixture("JOB.HTk", kAllowable);
  const auto& current = data.CurrentBeamLine;
  EXPECT_EQ(current.LineFlag, 1);
  ASSERT_EQ(current.CheckPointCount, 3);
  for (int c = 0; c < 3; ++c) {
    SCOPED_TRACE(c);
    const auto& p = current.CheckPoints[c];
    // Line 1: slot lines 530 to 532 for side 0, 533 to 535 for side 1.
    EXPECT_EQ(p.BarSize1[0], 5301.123);
    EXPECT_EQ(p.BarSize3[1], 5333.123);
    EXPECT_EQ(p.EffectiveDepth[0], 5311.123);  // slot 6
    EXPECT_EQ(p.EffectiveDepth[1], 5341.123);
    EXPECT_EQ(p.SteelArea[0], 5312.123);
    EXPECT_EQ(p.SteelRatio[1], 5343.123);
    EXPECT_EQ(p.NeutralAxisRatio[1], 5351.123);
    EXPECT_EQ(p.LeverArmRatio[0], 5322.123);
    EXPECT_EQ(p.BarLayerCode[0], 2);
    EXPECT_EQ(p.BarCount1[0], 52);
    EXPECT_EQ(p.BarCount3[1], 64);
    // Support point 0 takes stirrup group 0, the span points group 1.
    EXPECT_EQ(p.StirrupSize, c < 1 ? 10 : 13);
    EXPECT_EQ(p.StirrupSetArea, c < 1 ? 73.123 : 74.123);
    // Limit-state section values stay zero.
    EXPECT_EQ(p.LargestBarSize[0], 0.0);
    EXPECT_EQ(p.ShearBetaD[0], 0.0);
  }
  // Apart from the completed fields, the current line is the table's line 1.
  BeamLineRecord table = data.BeamLines[1];
  EXPECT_NE(table, current);
  EXPECT_EQ(table.CheckPoints[0].DesignMoment, current.CheckPoints[0].DesignMoment);
  EXPECT_EQ(table.CheckPoints[3], BeamCheckPoint{});
  EXPECT_EQ(current.CheckPoints[3], BeamCheckPoint{});
}

// ---------------------------------------------------------------- limit state

// JOB.HHg: format −3, limit state with the chloride check; stirrup group 0
// (supports) without stirrups, group 1 with; line 0 has a support and a span
// point, line 1 one span point.
TEST(BeamLayouts1to9, LimitStateCurrentLineTakesTheLineValues) {
  const auto data = ReadLayoutFixture("JOB.HHg", kLimit);
  EXPECT_EQ(data.BeamFileFormat, -3);
  const auto& current = data.CurrentBeamLine;
  ASSERT_EQ(current.CheckPointCount, 2);
  for (int c = 0; c < 2; ++c) {
    SCOPED_TRACE(c);
    const auto& p = current.CheckPoints[c];
    // Slot lines 12 to 19 for side 0 and 20 to 27 for side 1.
    EXPECT_EQ(p.BarSize1[0], 121.123);
    EXPECT_EQ(p.LargestBarSize[0], 131.123);
    EXPECT_EQ(p.SmallestBarSpacing[0], 133.123);
    EXPECT_EQ(p.EffectiveDepth[0], 141.123);  // slot 6
    EXPECT_EQ(p.SteelArea[0], 142.123);
    EXPECT_EQ(p.SteelRatio[0], 143.123);
    EXPECT_EQ(p.ShearBetaD[0], 151.123);
    EXPECT_EQ(p.ShearBetaN[0], 153.123);
    EXPECT_EQ(p.ServiceNeutralAxisRatio[0], 171.123);
    EXPECT_EQ(p.ServiceLeverArmRatio[0], 172.123);
    EXPECT_EQ(p.NetCover[0], 173.123);
    EXPECT_EQ(p.CrackWidthLimit[0], 174.123);
    EXPECT_EQ(p.CrackFactorK1[0], 181.123);
    EXPECT_EQ(p.CrackFactorK3[0], 183.123);
    EXPECT_EQ(p.FatigueUpperSteelRatio[0], 191.123);
    EXPECT_EQ(p.FatigueLowerSteelRatio[0], 192.123);
    EXPECT_EQ(p.FatigueNeutralAxisRatio[0], 193.123);
    EXPECT_EQ(p.FatigueLeverArmRatio[0], 194.123);
    EXPECT_EQ(p.FatigueSectionFactor[1], 275.123);
    EXPECT_EQ(p.BarSize1[1], 201.123);
    EXPECT_EQ(p.EffectiveDepth[1], 221.123);
    EXPECT_EQ(p.NeutralAxisRatio[0], 0.0);  // allowable-stress slots not stored
    EXPECT_EQ(p.StirrupSize, c < 1 ? 0 : 13);
  }
  EXPECT_EQ(current.LineValues[14][0], 161.123);  // kept with the line only
  EXPECT_EQ(current.LineValues[9][0], 0.0);
}

TEST(BeamLayouts1to9, StateCountsGovernTheirRows) {
  const auto data = ReadLayoutFixture("JOB.HHg", kLimit);
  const auto& p0 = data.BeamLines[0].CheckPoints[0];
  const auto& p1 = data.BeamLines[0].CheckPoints[1];
  // Point 0: bending 2 and shear 3.5 on side 0 (three rows: 3.5 − 1 = 2.5
  // rounds to 2), bending 0 and shear 5.5 on side 1 (five rows).
  EXPECT_EQ(p0.FatigueStateCount[0], 2);
  EXPECT_NE(p0.SteelMinerTerm[1][0], 0.0);
  EXPECT_EQ(p0.SteelMinerTerm[2][0], 0.0);
  EXPECT_EQ(p0.ShearStateCount[0], 3.5);
  EXPECT_NE(p0.StirrupMinerTerm[2][0], 0.0);
  EXPECT_EQ(p0.StirrupMinerTerm[3][0], 0.0);
  EXPECT_EQ(p0.SteelMinerTerm[0][1], 0.0);
  EXPECT_NE(p0.ShearStateLife[4][1], 0.0);
  // Point 1: five bending rows on side 0, no shear rows (count 0).
  EXPECT_NE(p1.ConcreteMinerTerm[4][0], 0.0);
  EXPECT_EQ(p1.StirrupMinerTerm[0][0], 0.0);
  // Only the span point has the stirrup fatigue lines.
  EXPECT_EQ(p0.StirrupFatigueRatio[0], 0.0);
  EXPECT_NE(p1.StirrupFatigueRatio[1], 0.0);
  // The chloride line only for the lower side.
  EXPECT_NE(p0.ChlorideRatio[1], 0.0);
  EXPECT_EQ(p0.ChlorideRatio[0], 0.0);
}

TEST(BeamLayouts1to9, WorkingFilesWriteBackEveryValueLineForLine) {
  const struct {
    const char* fixture;
    BeamLayoutSwitches switches;
  } cases[] = {{"JOB.HTk", kAllowable}, {"JOB.HHg", kLimit}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    const auto fixture = FixtureLines(c.fixture);
    beam_test::ExpectSameItems(fixture, WriteLines(ReadLayoutFixture(c.fixture, c.switches), c.switches));
  }
}

TEST(BeamLayouts1to9, WriterStoresTheCurrentLineFirst) {
  auto data = ReadLayoutFixture("JOB.HTk", kAllowable);
  data.CurrentBeamLine.CheckPoints[1].DesignMoment[0] = -77.25;
  BeamCheckData reread;
  ASSERT_TRUE(ReadLayoutLines(WriteLines(data, kAllowable), reread, kAllowable));
  EXPECT_EQ(reread.BeamLines[1].CheckPoints[1].DesignMoment[0], -77.25);
}

TEST(BeamLayouts1to9, ZeroCheckPointsGiveNoPointLines) {
  auto data = ReadLayoutFixture("JOB.HHg", kLimit);
  const auto before = WriteLines(data, kLimit);
  data.BeamLines[1].CheckPointCount = 0;
  data.BeamLines[1].CheckPoints.resize(1);
  const auto lines = WriteLines(data, kLimit);
  // Line 1 had one span point: 164 + 4 + 2 + 1 (chloride) + its fatigue lines.
  ASSERT_LT(lines.size(), before.size());
  BeamCheckData reread;
  ASSERT_TRUE(ReadLayoutLines(lines, reread, kLimit));
  EXPECT_EQ(reread.BeamLines[1].CheckPointCount, 0);
  EXPECT_EQ(reread.BeamLines[1].CheckPoints.size(), 1u);
  EXPECT_EQ(reread.BeamLines[0], data.BeamLines[0]);
}

TEST(BeamLayouts1to9, NoBeamLinesGiveTheEmptyCurrentLine) {
  auto lines = FixtureLines("JOB.HTk");
  lines.resize(10);
  lines[9] = "0";
  BeamCheckData data;
  data.CurrentBeamLine.LineFlag = 9;
  ASSERT_TRUE(ReadLayoutLines(lines, data, Switches(0, 0, 0)));
  EXPECT_EQ(data.CurrentBeamLine, BeamLineRecord{});
  EXPECT_EQ(data.BeamLines.size(), 1u);
  BeamCheckData other;
  EXPECT_FALSE(ReadLayoutLines(lines, other, Switches(0, 0, 1)));
}

TEST(BeamLayouts1to9, StudiedLineEqualToTheCountIsTheSpareElement) {
  BeamCheckData data;
  ASSERT_TRUE(ReadLayoutLines(FixtureLines("JOB.HTk"), data, Switches(0, 0, 2)));
  EXPECT_EQ(data.CurrentBeamLine, BeamLineRecord{});
  BeamCheckData beyond;
  EXPECT_FALSE(ReadLayoutLines(FixtureLines("JOB.HTk"), beyond, Switches(0, 0, 3)));
}

// ---------------------------------------------------------------- failures

// The F5 line of point 1 (side 0) of line 0 announces five bending states.
std::size_t FiveStateLine(const std::vector<std::string>& lines) {
  const std::regex f5(R"(\d+\.123,5)");
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (std::regex_match(lines[i], f5)) return i;
  ADD_FAILURE() << "no F5 line with five states";
  return 0;
}

TEST(BeamLayouts1to9, SixBendingStatesFail) {
  auto lines = FixtureLines("JOB.HHg");
  const std::size_t at = FiveStateLine(lines);
  ASSERT_GT(at, 0u);
  lines[at].back() = '6';
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at) + 6, "1.5,2.5");
  BeamCheckData data;
  EXPECT_FALSE(ReadLayoutLines(lines, data, kLimit));

  auto written = ReadLayoutFixture("JOB.HHg", kLimit);
  written.CurrentBeamLine.CheckPoints[1].FatigueStateCount[0] = 6;
  std::string error;
  EXPECT_TRUE(WriteLines(written, kLimit, false, &error).empty());
  EXPECT_NE(error.find("load states"), std::string::npos) << error;
}

TEST(BeamLayouts1to9, ShearStateCountRoundsHalvesToEven) {
  // count → rows: the count less one rounded (halves to even) is the last row.
  const std::pair<double, int> cases[] = {{3.5, 3}, {5.5, 5}, {2.5, 3}, {0.0, 0},
                                          {-4.0, 0}, {1.0, 1}, {0.5, 1}};
  for (const auto& [count, rows] : cases) {
    SCOPED_TRACE(count);
    auto data = ReadLayoutFixture("JOB.HHg", kLimit);
    auto& p = data.BeamLines[1].CheckPoints[0];
    p.ShearStateCount[1] = count;
    const auto base = WriteLines([&] {
      auto none = data;
      none.BeamLines[1].CheckPoints[0].ShearStateCount[1] = 0.0;
      return none;
    }(), kLimit);
    const auto lines = WriteLines(data, kLimit);
    EXPECT_EQ(lines.size(), base.size() + static_cast<std::size_t>(rows));
    BeamCheckData reread;
    EXPECT_TRUE(ReadLayoutLines(lines, reread, kLimit));
  }
}

TEST(BeamLayouts1to9, IntegerAbove16BitsFails) {
  auto lines = FixtureLines("JOB.HTk");
  lines[4] = "51,32768,53,54";  // H4
  BeamCheckData data;
  EXPECT_FALSE(ReadLayoutLines(lines, data, kAllowable));
}

TEST(BeamLayouts1to9, CountBeyondTheFileFailsBeforeMakingRoom) {
  auto lines = FixtureLines("JOB.HTk");
  lines[17] = "1,2,32767";  // P-last of line 0
  BeamCheckData data;
  EXPECT_FALSE(ReadLayoutLines(lines, data, kAllowable));
  lines[17] = "1,2,-1";
  EXPECT_FALSE(ReadLayoutLines(lines, data, kAllowable));
  lines = FixtureLines("JOB.HTk");
  lines[9] = "-1";
  EXPECT_FALSE(ReadLayoutLines(lines, data, kAllowable));
}

TEST(BeamLayouts1to9, FileEndingInsideACheckPointFails) {
  auto lines = FixtureLines("JOB.HTk");
  lines.resize(700);  // inside block C of line 1
  BeamCheckData data;
  EXPECT_FALSE(ReadLayoutLines(lines, data, kAllowable));
}

TEST(BeamLayouts1to9, WriterFailsForAStudiedLineOutsideTheTable) {
  const auto data = ReadLayoutFixture("JOB.HTk", kAllowable);
  std::string error;
  EXPECT_TRUE(WriteLines(data, Switches(0, 0, 3), false, &error).empty());
  EXPECT_FALSE(error.empty());
}

// ---------------------------------------------------------------- saved copy

// JOB.HTkB: format 3, 16 lines for two beam lines: the head (stirrup line
// without legs), then per line its flag (lines 11, 14) and slots 0 to 2 of
// each side (lines 12, 13 and 15, 16).
TEST(BeamLayouts1to9, SavedCopyGivesBarsToTheCurrentLineOnly) {
  auto data = ReadLayoutFixture("JOB.HTk", kAllowable);
  data.CurrentBeamLine.CheckPoints[0].GoverningCaseCode[0] = 999;  // an edit
  const BeamLineRecord line0Points = data.BeamLines[0];
  ASSERT_TRUE(ReadLayoutLines(FixtureLines("JOB.HTkB"), data, kAllowable, true));
  EXPECT_EQ(data.BeamFileFormat, 3);
  EXPECT_EQ(data.BeamLineCount, 2);
  // The legs are not in the saved copy.
  EXPECT_EQ(data.Conditions.StirrupGroups[0].Legs, 79);
  EXPECT_EQ(data.Conditions.StirrupGroups[1].Legs, 80);
  const auto& current = data.CurrentBeamLine;
  EXPECT_EQ(current.LineFlag, 1);
  for (int c = 0; c < 3; ++c) {
    SCOPED_TRACE(c);
    const auto& p = current.CheckPoints[c];
    EXPECT_EQ(p.BarSize1[0], 151.123);
    EXPECT_EQ(p.BarSize3[1], 163.123);
    EXPECT_EQ(p.BarLayerCode[1], 3);
    EXPECT_EQ(p.StirrupSize, c < 1 ? 10 : 13);
    EXPECT_EQ(p.StirrupSetArea, c < 1 ? 73.123 : 74.123);
    EXPECT_EQ(p.EffectiveDepth[0], 5311.123);  // from the working file
  }
  EXPECT_EQ(current.CheckPoints[0].GoverningCaseCode[0], 999);
  EXPECT_EQ(data.BeamLines[0].LineValues[2][1], 133.123);
  EXPECT_EQ(data.BeamLines[0].CheckPoints, line0Points.CheckPoints);
}

TEST(BeamLayouts1to9, SavedCopyWritesBackLineForLine) {
  auto data = ReadLayoutFixture("JOB.HTk", kAllowable);
  ASSERT_TRUE(ReadLayoutLines(FixtureLines("JOB.HTkB"), data, kAllowable, true));
  beam_test::ExpectSameItems(FixtureLines("JOB.HTkB"), WriteLines(data, kAllowable, true));
}

TEST(BeamLayouts1to9, SavedCopyWithMoreLinesThanTheTableFails) {
  auto data = ReadLayoutFixture("JOB.HTk", kAllowable);
  auto lines = FixtureLines("JOB.HTkB");
  lines[9] = "4";
  for (int i = 0; i < 2; ++i) {
    lines.push_back("1");
    lines.push_back("1,2,3");
    lines.push_back("1,2,3");
  }
  EXPECT_FALSE(ReadLayoutLines(lines, data, kAllowable, true));
}

}  // namespace
}  // namespace dravik::kelvane
