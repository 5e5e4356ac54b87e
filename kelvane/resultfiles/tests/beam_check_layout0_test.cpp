#include "kelvane/resultfiles/beam_check_layout0.h"

#include <gtest/gtest.h>

#include "beam_test_support.h"

namespace dravik::kelvane {
namespace {

using beam_test::FixtureLines;

BeamLayoutSwitches Layout0Switches(std::int16_t designMethod, std::int16_t chlorideCheckOn) {
  BeamLayoutSwitches switches;
  switches.DesignMethod = designMethod;
  switches.ChlorideCheckOn = chlorideCheckOn;
  return switches;
}

// Reads the body of a fixture after its format line; expects every line to
// be taken.
BeamCaseResults ReadLayout0Fixture(const std::string& fixture, const BeamLayoutSwitches& switches,
                            BeamCaseResults results = {}) {
  const auto lines = FixtureLines(fixture);
  BeamItemReader in(lines);
  std::int16_t format = -1;
  in.Line(format);
  EXPECT_EQ(format, 0);
  ReadBeamLayout0(in, results, switches);
  EXPECT_FALSE(in.Failed()) << in.Error();
  EXPECT_EQ(in.LinesRead(), lines.size());
  return results;
}

std::vector<std::string> WriteBody(const BeamCaseResults& results,
                                   const BeamLayoutSwitches& switches) {
  BeamItemWriter out;
  const std::int16_t format = 0;
  out.Line(format);
  WriteBeamLayout0(out, results, switches);
  EXPECT_FALSE(out.Failed()) << out.Error();
  return out.Lines();
}

// A value of the fixtures is line × 10 + item, with the fraction its format
// prints.
TEST(BeamLayout0, AllowableStressItemsLandInTheirFields) {
  const auto r = ReadLayout0Fixture("hbz_allowable.csv", Layout0Switches(0, 0));
  EXPECT_EQ(r.CaseChecked[0], 21);
  EXPECT_EQ(r.CaseChecked[5], 26);
  EXPECT_EQ(r.MemberWidth, 31.123);
  EXPECT_EQ(r.HeadCarried1[1], 33.123);
  EXPECT_EQ(r.HeadCarried2[4], 45.123);
  EXPECT_EQ(r.HeadCarried3[0], 51.123);
  EXPECT_EQ(r.CaseBarCounts[0][0], 2);
  EXPECT_EQ(r.CaseBarCounts[1][3], 74);
  // Side 0: lines 8 to 10; side 1: lines 11 to 13.
  EXPECT_EQ(r.CaseBarSize1[0], 81.1);
  EXPECT_EQ(r.CaseBarSize3[1], 113.1);
  EXPECT_EQ(r.CaseEffectiveDepth[0], 91.1);
  EXPECT_EQ(r.CaseSteelRatio[0], 93.12345678);
  EXPECT_EQ(r.CaseNeutralAxisRatio[1], 131.123456);
  EXPECT_EQ(r.CaseLeverArmRatio[1], 132.123456);
  // Line 14: the stirrup designation "13.0", then the area before the spacing.
  EXPECT_EQ(r.CaseStirrupSize, 13);
  EXPECT_EQ(r.CaseStirrupArea, 142.1);
  EXPECT_EQ(r.CaseStirrupSpacing, 143.1);
  // Case c, side s: lines 15 + 2 (2c + s) and the one after it.
  EXPECT_EQ(r.CaseMoment[0][0], 151.123);
  EXPECT_EQ(r.CaseSteelStress[0][1], 174.123);
  EXPECT_EQ(r.CaseShear[2][1], 261.123);
  EXPECT_EQ(r.CaseRequiredStirrupArea[5][1], 383.123);
}

TEST(BeamLayout0, LimitStateItemsLandInTheirFields) {
  BeamCaseResults before;
  before.FatigueTables[16][0][0] = 7.0;  // not in the file
  before.FatigueTables[24][1][1] = 8.0;
  const auto r = ReadLayout0Fixture("hbz_limit.csv", Layout0Switches(1, 1), before);
  // Side 0: lines 8 to 15 (with the stirrup line 13), side 1: lines 16 to 23.
  EXPECT_EQ(r.CaseLimitBarValues[2][0], 93.1);
  EXPECT_EQ(r.CaseSteelRatio[0], 103.12345678);
  EXPECT_EQ(r.CaseBetaN[0], 113.123456);
  EXPECT_EQ(r.CaseStirrupSize, 13);
  // The single stirrup values stand once per side, the same each time.
  EXPECT_EQ(r.CaseStirrupCarried, 131.1);
  EXPECT_EQ(r.CaseStirrupSpacing, 132.1);
  EXPECT_EQ(r.CaseStirrupArea, 133.123);
  EXPECT_EQ(r.CaseStirrupShear[0], 134.123);
  EXPECT_EQ(r.CaseStirrupShear[1], 214.123);
  EXPECT_EQ(r.CaseCrackWidthLimit[1], 224.123);
  EXPECT_EQ(r.CaseLimitCarried[2][1], 233.123456);
  // Line 24.
  EXPECT_EQ(r.CaseTailCarried, 241.123);
  EXPECT_EQ(r.CaseTailInt, 242);
  EXPECT_EQ(r.CraneFatigueUsed[1], 244);
  // Ultimate: lines 25 to 60, three per case and side.
  EXPECT_EQ(r.UltMoment[0][0], 251.123);
  EXPECT_EQ(r.UltShearRatio[0][0], 264.123);
  EXPECT_EQ(r.UltWebRatio[5][1], 602.123);
  // Serviceability with chloride: five lines per case, lines 61 to 90.
  EXPECT_EQ(r.SvcMoment[0][0], 611.123);
  EXPECT_EQ(r.SvcStirrupStress[0][1], 644.123);
  EXPECT_EQ(r.CaseChlorideWL[0][1], 652.123456);
  EXPECT_EQ(r.CaseChlorideRatio[5][1], 905.123);
  EXPECT_EQ(r.CaseNetCover, 651.123);  // once per case, the same each time
  EXPECT_EQ(r.CaseChlorideWL[0][0], 0.0);  // only the lower side
  EXPECT_EQ(r.FatigueHeadCarried[0][0], 911.123456);
  EXPECT_EQ(r.FatigueHeadCarried[5][1], 926.123456);
  // Fatigue: 22 lines per case and side from line 93.
  EXPECT_EQ(r.FatigueTables[0][0][0], 931.123);
  EXPECT_EQ(r.FatigueTables[2][0][0], 932.123);
  EXPECT_EQ(r.FatigueTables[27][0][0], 1013.1);   // L31, "%.1f"
  EXPECT_EQ(r.FatigueTables[32][0][0], 1022.123456);
  EXPECT_EQ(r.FatigueTables[54][0][0], 1131.1);  // L43: 54, 55 before 51, 52
  EXPECT_EQ(r.FatigueTables[51][0][0], 1133.123);
  EXPECT_EQ(r.FatigueTables[0][0][1], 1151.123);   // a 0, s 1 from line 115
  EXPECT_EQ(r.FatigueTables[0][1][0], 1371.123);   // a 1, s 0 from line 137
  EXPECT_EQ(r.FatigueTables[57][1][1], 1802.123);
  EXPECT_EQ(r.FatigueTables[16][0][0], 7.0);
  EXPECT_EQ(r.FatigueTables[24][1][1], 8.0);
}

TEST(BeamLayout0, RepeatedSingleValueKeepsTheLastRead) {
  auto lines = FixtureLines("hbz_limit.csv");
  lines[20] = "7.5,8.5,9.5,214.123";  // the stirrup line of side 1
  lines[89] = "6.25,902.123456,903.123456,904.123456,905.123";  // chloride, case 5
  BeamItemReader in(lines);
  std::int16_t format = -1;
  in.Line(format);
  BeamCaseResults r;
  ReadBeamLayout0(in, r, Layout0Switches(1, 1));
  ASSERT_FALSE(in.Failed()) << in.Error();
  EXPECT_EQ(r.CaseStirrupCarried, 7.5);
  EXPECT_EQ(r.CaseStirrupSpacing, 8.5);
  EXPECT_EQ(r.CaseStirrupArea, 9.5);
  EXPECT_EQ(r.CaseNetCover, 6.25);
}

TEST(BeamLayout0, WithoutStirrupsTheStirrupLinesAreAbsentAndTheirFieldsKept) {
  BeamCaseResults before;
  before.CaseStirrupSpacing = 5.5;
  before.CaseStirrupArea = 6.5;
  before.FatigueTables[50][1][0] = 7.5;
  const auto r = ReadLayout0Fixture("hbz_limit_no_stirrups.csv", Layout0Switches(1, 0), before);
  EXPECT_EQ(r.CaseStirrupSize, 0);
  EXPECT_EQ(r.CaseStirrupSpacing, 5.5);
  EXPECT_EQ(r.CaseStirrupArea, 6.5);
  EXPECT_EQ(r.FatigueTables[50][1][0], 7.5);
  EXPECT_EQ(r.CaseNetCover, 0.0);
  EXPECT_EQ(r.FatigueTables[48][1][1], 1602.123);  // the last line, 160
}

TEST(BeamLayout0, WritesBackEveryValueLineForLine) {
  const struct {
    const char* fixture;
    std::int16_t designMethod;
    std::int16_t chlorideCheckOn;
  } cases[] = {
      {"hbz_allowable.csv", 0, 0},
      {"hbz_limit.csv", 1, 1},
      {"hbz_limit_no_stirrups.csv", 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    const auto switches = Layout0Switches(c.designMethod, c.chlorideCheckOn);
    const auto written = WriteBody(ReadLayout0Fixture(c.fixture, switches), switches);
    beam_test::ExpectSameItems(FixtureLines(c.fixture), written);
  }
}

TEST(BeamLayout0, StirrupSizeWithADecimalIsWrittenAsAnInteger) {
  const auto switches = Layout0Switches(0, 0);
  const auto written = WriteBody(ReadLayout0Fixture("hbz_allowable.csv", switches), switches);
  ASSERT_GE(written.size(), 14u);
  EXPECT_EQ(written[13], "13,142.1,143.1");
  EXPECT_EQ(written[2], "31.123,32.123,33.123");
}

TEST(BeamLayout0, ChlorideLinesFollowTheSwitchOfTheSlabFile) {
  BeamCaseResults r;
  r.CaseStirrupSize = 0;
  const auto without = WriteBody(r, Layout0Switches(1, 0));
  const auto with = WriteBody(r, Layout0Switches(1, 1));
  EXPECT_EQ(with.size(), without.size() + 6);
}

TEST(BeamLayout0, ShortBodyFails) {
  auto lines = FixtureLines("hbz_allowable.csv");
  lines.resize(14);  // ends after the stirrup line
  BeamItemReader in(lines);
  std::int16_t format = -1;
  in.Line(format);
  BeamCaseResults r;
  ReadBeamLayout0(in, r, Layout0Switches(0, 0));
  EXPECT_TRUE(in.Failed());
}

}  // namespace
}  // namespace dravik::kelvane
