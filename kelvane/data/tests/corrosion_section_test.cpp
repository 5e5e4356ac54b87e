// The corrosion lines of the perpendicular pile rows and the seismic lines, on
// the section handlers themselves.

#include <gtest/gtest.h>

#include "kelvane/data/input_sections.h"
#include "pile_sample.h"

namespace dravik::kelvane {
namespace {

using testing::PileSampleInput;

std::vector<std::string> WriteCorrosion(InputData& data) {
  LineWriter out;
  FileContext context;
  Status status = WriteCorrosionSection(out, data, context);
  EXPECT_TRUE(status) << (status ? "" : status.error());
  return out.lines();
}

Status Read(const std::vector<std::string>& lines, InputData& data, int* linesRead = nullptr) {
  LineReader in(lines);
  FileContext context;
  Status status = ReadCorrosionSection(in, data, context);
  if (linesRead) *linesRead = in.NextLineNumber() - 1;
  return status;
}

// Row 1 has two segments, row 2 none, row 3 one on the virtual ground
// surface; the seismic coefficient follows from three factors.
TEST(CorrosionSection, WritesRowsThenDivisorAndFactors) {
  InputData data = PileSampleInput();
  EXPECT_EQ(WriteCorrosion(data), (std::vector<std::string>{
                             "$腐食",
                             "$杭  1",
                             "          2     $杭の腐食設定数",
                             "      2.500      0.300          1          0",
                             "     -1.000      0.100          0          2",
                             "$杭  2",
                             "          0     $杭の腐食設定数",
                             "$杭  3",
                             "          1     $杭の腐食設定数",
                             "      0.000      0.020          0          1",
                             "       0.08     $粘性土C→N値計算時に使用する式の分母の値",
                             "          1     $地震における係数の算定方法",
                             "      0.150     $地域別震度",
                             "      1.000     $地盤種別係数",
                             "      1.200     $重要度係数",
                         }));
}

TEST(CorrosionSection, RoundTripKeepsEveryValueAndClearsTheDirectCoefficient) {
  InputData data = PileSampleInput();
  data.conditions.SeismicCoefficients[0] = 0.2;  // not carried with the factors
  const std::vector<std::string> lines = WriteCorrosion(data);
  InputData back = PileSampleInput();
  ResizePileGrid(back.PileGrid, 2, 3, false);
  back.conditions.SeismicCoefficients = {9, 9, 9, 9};
  int read = 0;
  ASSERT_TRUE(Read(lines, back, &read));
  EXPECT_EQ(read, static_cast<int>(lines.size()));
  for (std::size_t k = 1; k <= 3; ++k) EXPECT_EQ(back.PileGrid[0].Piles[k].corrosion, data.PileGrid[0].Piles[k].corrosion);
  EXPECT_EQ(back.conditions.ClayQuDivisor, 0.08);
  EXPECT_EQ(back.conditions.SeismicCoefficients, (std::array<double, 4>{0.0, 0.15, 1.0, 1.2}));
}

TEST(CorrosionSection, DirectMethodWritesOneLineAndReadingClearsTheFactors) {
  InputData data = PileSampleInput();
  data.conditions.SeismicCoefficientMethod = 0;
  data.conditions.SeismicCoefficients = {0.25, 0.15, 1.0, 1.2};
  const std::vector<std::string> lines = WriteCorrosion(data);
  EXPECT_EQ(lines.back(), "      0.250     $設計震度");
  EXPECT_EQ(lines[lines.size() - 2], "          0     $地震における係数の算定方法");
  InputData back = PileSampleInput();
  ASSERT_TRUE(Read(lines, back));
  EXPECT_EQ(back.conditions.SeismicCoefficients, (std::array<double, 4>{0.25, 0.0, 0.0, 0.0}));
}

// An upper limit of 99909 stood for the virtual ground surface in older files.
TEST(CorrosionSection, SentinelUpperLimitReadsAsVirtualGroundSurface) {
  InputData data = PileSampleInput();
  std::vector<std::string> lines = WriteCorrosion(data);
  lines[3] = "  99909.000      0.300          1          0";
  lines[4] = "  99909.001      0.100          0          2";
  ASSERT_TRUE(Read(lines, data));
  const PileCorrosionGroup& c = data.PileGrid[0].Piles[1].corrosion;
  EXPECT_EQ(c.CorrosionUpperLimitMethod[1], 1);
  EXPECT_EQ(c.CorrosionUpperLimit[1], 0.0);
  EXPECT_EQ(c.CorrosionRate[1], 0.3);
  EXPECT_EQ(c.CorrosionUpperLimitMethod[2], 2);
  EXPECT_EQ(c.CorrosionUpperLimit[2], 99909.001);
}

TEST(CorrosionSection, RowTwelveHeaderHasOneBlank) {
  InputData data;
  data.pier.PileRowsPar = 1;
  data.pier.PileRowsPerp = 12;
  ResizePileGrid(data.PileGrid, 1, 12, false);
  const std::vector<std::string> lines = WriteCorrosion(data);
  ASSERT_EQ(lines.size(), 1u + 12u * 2u + 3u);
  EXPECT_EQ(lines[1], "$杭  1");
  EXPECT_EQ(lines[23], "$杭 12");
}

// Eight segments is what a row holds: a file that announces more is damaged,
// a record that holds more is not written.
TEST(CorrosionSection, EightSegmentsTravelMoreAreRefused) {
  InputData data = PileSampleInput();
  data.PileGrid[0].Piles[2].corrosion.CorrosionSegmentCount = 8;
  std::vector<std::string> lines = WriteCorrosion(data);
  ASSERT_EQ(lines.size(), 15u + 8u);
  InputData back = PileSampleInput();
  ASSERT_TRUE(Read(lines, back));
  EXPECT_EQ(back.PileGrid[0].Piles[2].corrosion.CorrosionSegmentCount, 8);

  lines[6] = "          9     $杭の腐食設定数";
  lines.insert(lines.begin() + 7, "      0.000      0.000          0          0");
  Status read = Read(lines, back);
  ASSERT_FALSE(read);
  EXPECT_NE(read.error().find("壊れています（7 行目の杭の腐食設定数 9 は 8 までです）"), std::string::npos)
      << read.error();

  data.PileGrid[0].Piles[2].corrosion.CorrosionSegmentCount = 9;
  LineWriter out;
  FileContext context;
  Status written = WriteCorrosionSection(out, data, context);
  ASSERT_FALSE(written);
  EXPECT_NE(written.error().find("杭の腐食設定数 9 は 8 までです"), std::string::npos);
}

// A zone begun in the grid and not finished is never written with a value
// in place of the one it lacks; a zone read from a file is whole.
TEST(CorrosionSection, AZoneWithoutItsLevelOrRateIsNotWritten) {
  for (std::uint8_t missing : {kCorrosionLevelMissing, kCorrosionRateMissing}) {
    InputData data = PileSampleInput();
    PileCorrosionGroup& zones = data.PileGrid[0].Piles[1].corrosion;
    ASSERT_EQ(zones.CorrosionSegmentCount, 2);
    zones.CorrosionMissing[2] = missing;
    LineWriter out;
    FileContext context;
    Status written = WriteCorrosionSection(out, data, context);
    ASSERT_FALSE(written);
    EXPECT_NE(written.error().find(missing == kCorrosionLevelMissing ? "杭の腐食区間 2 の範囲上限が入力されていません"
                                                                     : "杭の腐食区間 2 の腐食速度が入力されていません"),
              std::string::npos)
        << written.error();
  }
  InputData data = PileSampleInput();
  const std::vector<std::string> lines = WriteCorrosion(data);
  InputData back = PileSampleInput();
  back.PileGrid[0].Piles[1].corrosion.CorrosionMissing[1] = kCorrosionRateMissing;
  ASSERT_TRUE(Read(lines, back));
  EXPECT_EQ(back.PileGrid[0].Piles[1].corrosion.CorrosionMissing[1], 0);
}

}  // namespace
}  // namespace dravik::kelvane
