// The external-load sections: all ten case blocks whatever is selected, a
// line per concentrated load in its own case, every value read back, and the
// refusal of more loads than a case holds.

#include <gtest/gtest.h>

#include "section_lines.h"

namespace dravik::kelvane {
namespace {

using testing::Line;
using testing::ReadSection;
using testing::WriteSection;

InputData ExternalLoadsSample() {
  InputData in;
  in.LoadDirectionFlag = -1;
  ExternalLoadData& e = in.externalLoads;
  e.SeaWaterUnitWeight = 10.1;
  e.WaveHeight = 1.5;
  e.ImportedUpliftFormula = 1;
  e.TractionForce = 150;
  e.WindLoad = 30.25;
  e.BerthingForce = 200.5;
  e.BerthingMethod = 1;
  e.CraneState = {2, 1};
  e.CraneLoadPositionMode = {1, 2};
  e.CraneLoadPosition = {3.25, 6.75};
  e.CraneHorizontalLoad = {45, 65};
  e.CraneSeismicState = {3, 0};
  e.CraneSeismicLoadPositionMode = {0, 1};
  e.CraneSeismicLoadPosition = {4.5, 7.125};
  e.CraneSeismicHorizontalLoad = {55, 75};
  for (int c = 0; c < kLoadCaseCount; ++c) {
    auto i = static_cast<std::size_t>(c);
    e.CaseSurcharge[i] = 10 + c;
    e.SeismicMomentApplied[i] = static_cast<std::int16_t>(c % 2);
    e.MomentHeight[i] = 0.5 * c;
    e.UpliftConsidered[i] = c % 2;
  }
  return in;
}

// The first 43 lines (everything up to the parallel direction) worked out by
// hand for ExternalLoadsSample() without concentrated loads.
std::vector<std::string> PerpendicularLines() {
  std::vector<std::string> lines = {
      "$他外力",
      Line({"-1"}),
      Line({"10.10"}, "     $海水の単位体積重量"),
      Line({"1.50", "1"}, "     $入射波高"),
      "$法線直角方向",
      Line({"150.000", "30.250"}, "     $牽引力"),
      Line({"200.500", "1"}, "     $接岸力及び接岸時の考え方"),
      Line({"2"}, "     $クレーンの状態"),
      Line({"1", "3.250"}, "     $クレーン水平荷重作用位置"),
      Line({"45.000"}, "     $クレーン水平荷重"),
      Line({"3"}, "     $クレーン＋地震時の状態"),
      Line({"0", "4.500"}, "     $クレーン水平荷重作用位置"),
      Line({"55.000"}, "     $クレーン水平荷重"),
  };
  const char* keywords[] = {"$常時", "$常時＋地震時", "$クレーン設置時", "$クレーン設置時＋地震時", "$牽引時", "$接岸時"};
  const char* surcharge[] = {"10.000", "11.000", "12.000", "13.000", "14.000", "15.000"};
  const char* height[] = {"0.000", "0.500", "1.000", "1.500", "2.000", "2.500"};
  for (int c = 0; c < 6; ++c) {
    std::vector<std::string> block = {
        keywords[c],
        Line({surcharge[c], c % 2 ? "1" : "0", height[c]}, "     $上載荷重(kN)"),
        Line({c % 2 ? "1" : "0"}, "     $揚圧力の考慮    0:しない        1:する"),
        "$集中荷重",
        Line({"0"}),
    };
    lines.insert(lines.end(), block.begin(), block.end());
  }
  return lines;
}

constexpr std::size_t kParallelStart = 43;
std::size_t CaseStart(int c) { return c < 6 ? 13 + 5 * static_cast<std::size_t>(c) : 50 + 5 * static_cast<std::size_t>(c - 6); }

TEST(ExternalLoadsSection, WithoutConcentratedLoadsAllTenCasesTakeSeventyLines) {
  InputData data = ExternalLoadsSample();
  data.conditions.SituationChecked = {};  // no situation selected: every case is still written
  auto written = WriteSection(WriteExternalLoadsSection, data);
  ASSERT_TRUE(written.status) << written.status.error();
  ASSERT_EQ(written.lines.size(), 70u);
  std::vector<std::string> perpendicular(written.lines.begin(), written.lines.begin() + kParallelStart);
  EXPECT_EQ(perpendicular, PerpendicularLines());
  std::vector<std::string> parallel(written.lines.begin() + kParallelStart, written.lines.begin() + 50);
  EXPECT_EQ(parallel, (std::vector<std::string>{
                          "$法線平行方向",
                          Line({"1"}, "     $クレーンの状態"),
                          Line({"2", "6.750"}, "     $クレーン水平荷重作用位置"),
                          Line({"65.000"}, "     $クレーン水平荷重"),
                          Line({"0"}, "     $クレーン＋地震時の状態"),
                          Line({"1", "7.125"}, "     $クレーン水平荷重作用位置"),
                          Line({"75.000"}, "     $クレーン水平荷重"),
                      }));
  const char* keywords[] = {"$常時", "$常時＋地震時", "$クレーン設置時", "$クレーン設置時＋地震時"};
  for (int c = 6; c < 10; ++c) {
    std::size_t at = CaseStart(c);
    EXPECT_EQ(written.lines[at], keywords[c - 6]);
    EXPECT_EQ(written.lines[at + 3], "$集中荷重");
    EXPECT_EQ(written.lines[at + 4], Line({"0"}));
  }
  EXPECT_EQ(written.lines[CaseStart(9) + 1], Line({"19.000", "1", "4.500"}, "     $上載荷重(kN)"));
}

TEST(ExternalLoadsSection, EachConcentratedLoadAddsOneLineInItsCase) {
  InputData data = ExternalLoadsSample();
  ExternalLoadData& e = data.externalLoads;
  e.ConcentratedLoadCount[3] = 2;
  e.ConcentratedLoads[3].X = {99, 1.5, 12.25};  // element 0 is never written
  e.ConcentratedLoads[3].V = {99, 100, 250.5};
  e.ConcentratedLoads[3].H = {99, 0, 20};
  e.ConcentratedLoads[3].M = {99, 0, -15.75};
  e.ConcentratedLoads[3].IsCrane = {1, 0, 1};
  e.ConcentratedLoads[3].CraneOperating = {1, 0, 1};
  e.ConcentratedLoadCount[7] = 1;
  e.ConcentratedLoads[7].X[1] = 3;
  e.ConcentratedLoads[7].V[1] = 80;
  auto written = WriteSection(WriteExternalLoadsSection, data);
  ASSERT_TRUE(written.status);
  ASSERT_EQ(written.lines.size(), 73u);
  std::size_t at = CaseStart(3);
  EXPECT_EQ(written.lines[at + 4], Line({"2"}));
  EXPECT_EQ(written.lines[at + 5], Line({"1.500", "100.000", "0.000", "0.000", "0", "0"}));
  EXPECT_EQ(written.lines[at + 6], Line({"12.250", "250.500", "20.000", "-15.750", "1", "1"}));
  EXPECT_EQ(written.lines[at + 7], "$牽引時");
  at = CaseStart(7) + 2;  // behind the two lines of case 3
  EXPECT_EQ(written.lines[at + 4], Line({"1"}));
  EXPECT_EQ(written.lines[at + 5], Line({"3.000", "80.000", "0.000", "0.000", "0", "0"}));
  EXPECT_EQ(written.lines[at + 6], "$クレーン設置時");
}

TEST(ExternalLoadsSection, ARoundTripKeepsEveryValue) {
  InputData data = ExternalLoadsSample();
  ExternalLoadData& e = data.externalLoads;
  for (int c = 0; c < kLoadCaseCount; ++c) {
    auto ci = static_cast<std::size_t>(c);
    e.ConcentratedLoadCount[ci] = static_cast<std::int16_t>(2 * c);  // up to 18
    for (std::size_t j = 1; j <= ci * 2; ++j) {
      auto& set = e.ConcentratedLoads[ci];
      set.X[j] = 0.25 * static_cast<double>(j);
      set.V[j] = 100.0 + static_cast<double>(c) + 0.125 * static_cast<double>(j);
      set.H[j] = -static_cast<double>(j);
      set.M[j] = 3.5 * static_cast<double>(c);
      set.IsCrane[j] = static_cast<std::int16_t>(j % 2);
      set.CraneOperating[j] = static_cast<std::int16_t>(j % 2);
    }
  }
  e.ConcentratedLoadCount[9] = 20;
  for (std::size_t j = 1; j <= 20; ++j) e.ConcentratedLoads[9].V[j] = static_cast<double>(j);
  auto written = WriteSection(WriteExternalLoadsSection, data);
  ASSERT_TRUE(written.status);
  EXPECT_EQ(written.lines.size(), 70u + 2 * (0 + 1 + 2 + 3 + 4 + 5 + 6 + 7 + 8) + 20);

  InputData back;
  ClearExternalLoads(back.externalLoads);
  auto read = ReadSection(ReadExternalLoadsSection, written.lines, back);
  ASSERT_TRUE(read.status) << read.status.error();
  EXPECT_EQ(read.linesLeft, 0);
  EXPECT_EQ(back.LoadDirectionFlag, -1);
  EXPECT_EQ(back.externalLoads, data.externalLoads);
}

TEST(ExternalLoadsSection, UpliftAndDirectionFlagReadBackAsWritten) {
  InputData data = ExternalLoadsSample();
  auto written = WriteSection(WriteExternalLoadsSection, data);
  ASSERT_TRUE(written.status);
  EXPECT_EQ(written.lines[CaseStart(1) + 2].substr(0, 11), "          1");
  EXPECT_EQ(written.lines[1], "         -1");
  InputData back;
  ASSERT_TRUE(ReadSection(ReadExternalLoadsSection, written.lines, back).status);
  EXPECT_EQ(back.externalLoads.UpliftConsidered[1], 1.0);
  EXPECT_EQ(back.LoadDirectionFlag, -1);
}

TEST(ExternalLoadsSection, MoreThanTwentyLoadsInACaseAreRefusedBothWays) {
  InputData data = ExternalLoadsSample();
  data.externalLoads.ConcentratedLoadCount[4] = 21;
  auto written = WriteSection(WriteExternalLoadsSection, data);
  ASSERT_FALSE(written.status);
  EXPECT_NE(written.status.error().find("集中荷重の数が 20 を超えています"), std::string::npos);

  // The same file with 21 load lines in case 4: the reader must not reach
  // past the twenty loads a case holds.
  InputData twenty = ExternalLoadsSample();
  twenty.externalLoads.ConcentratedLoadCount[4] = 20;
  auto lines = WriteSection(WriteExternalLoadsSection, twenty).lines;
  std::size_t countLine = CaseStart(4) + 4;
  lines[countLine] = Line({"21"});
  lines.insert(lines.begin() + static_cast<long>(countLine) + 1,
               Line({"1.000", "1.000", "0.000", "0.000", "0", "0"}));
  InputData back;
  auto read = ReadSection(ReadExternalLoadsSection, lines, back);
  ASSERT_FALSE(read.status);
  EXPECT_NE(read.status.error().find("集中荷重の数が 20 を超えている"), std::string::npos);
}

}  // namespace
}  // namespace dravik::kelvane
