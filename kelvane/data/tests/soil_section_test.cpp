// The soil lines of every pile, on the section handlers themselves.

#include <gtest/gtest.h>

#include "kelvane/data/input_sections.h"
#include "pile_sample.h"

namespace dravik::kelvane {
namespace {

using testing::PileSampleInput;

std::vector<std::string> WriteSoil(InputData& data) {
  LineWriter out;
  FileContext context;
  Status status = WriteSoilSection(out, data, context);
  EXPECT_TRUE(status) << (status ? "" : status.error());
  return out.lines();
}

const std::string kKhLabel =
    "     $Kh値の計算方法　1:直接入力　2:Kh=1500･N　3:N値→Kh値(横山の図)　4:N値→Kh値(道路橋示方書)　"
    "5:E0値→Kh値(道路橋示方書)　6:粘性土qu→N値→Kh値";

// Pile (i, 1) has no layer, (i, 2) one and (i, 3) two: groups of 3, 11 and 19 lines.
TEST(SoilSection, HeadersCarryThePerpendicularRowAndRepeatForEveryParallelRow) {
  InputData data = PileSampleInput();
  const std::vector<std::string> lines = WriteSoil(data);
  ASSERT_EQ(lines.size(), 1u + 2u * (3u + 11u + 19u));
  EXPECT_EQ(lines[0], "$土質条件");
  std::vector<std::string> headers;
  for (const std::string& line : lines)
    if (line.rfind("$杭", 0) == 0) headers.push_back(line);
  EXPECT_EQ(headers, (std::vector<std::string>{"$杭1", "$杭2", "$杭3", "$杭1", "$杭2", "$杭3"}));
  // A pile without layers: its header, the count and the skin-friction line.
  EXPECT_EQ(lines[2], "          0     $土層数");
  EXPECT_EQ(lines[3], "          0     $周面摩擦の検討の判定定数　0:検討せず　1:検討する");
}

// Layer 1 of pile (1, 2): top −5.5, cohesion 0, unit weight 18, gradient
// 1.25, friction angle 30, base −5.5, wall friction 15, Kh method 1, N 10,
// Kh 15 000 and E0 2 800, the last two in 15 columns.
TEST(SoilSection, LayerLinesHoldTheirFieldsInTheirColumns) {
  InputData data = PileSampleInput();
  const std::vector<std::string> lines = WriteSoil(data);
  const std::vector<std::string> group(lines.begin() + 4, lines.begin() + 15);
  EXPECT_EQ(group, (std::vector<std::string>{
                       "$杭2",
                       "          1     $土層数",
                       "          0     $周面摩擦の検討の判定定数　0:検討せず　1:検討する",
                       "     -5.500     $層上限の標高",
                       "      0.000     18.000     $粘着力（切片）, 単位体積重量",
                       "      1.250       30.0     $粘着力勾配 , 内部摩擦角",
                       "     -5.500       15.0     $粘着力基準高 , 壁面摩擦角",
                       "          1" + kKhLabel,
                       "      10.00     $Ｎ値",
                       "        15000.0     $地盤反力係数",
                       "         2800.0     $変形係数",
                   }));
  // Method 6, which the page does not offer, travels like the others.
  EXPECT_EQ(lines[15 + 3 + 8 + 4], "          6" + kKhLabel);
}

TEST(SoilSection, ReadsEveryLayerBackFromItsColumns) {
  InputData data = PileSampleInput();
  data.PileGrid[2].Piles[3].soil.SubgradeReactionCoefficient[2] = 123456789.0;  // 11 characters and more
  data.PileGrid[2].Piles[3].soil.NValue[2] = 12.345;                             // comes back as 12.35
  std::vector<std::string> lines = WriteSoil(data);
  lines.push_back("$他外力");
  InputData back = PileSampleInput();
  ResizePileGrid(back.PileGrid, 2, 3, false);
  LineReader in(lines);
  FileContext context;
  ASSERT_TRUE(ReadSoilSection(in, back, context));
  EXPECT_EQ(in.NextLineNumber(), static_cast<int>(lines.size()));
  data.PileGrid[2].Piles[3].soil.NValue[2] = 12.35;
  for (std::size_t i = 1; i <= 2; ++i)
    for (std::size_t k = 1; k <= 3; ++k) EXPECT_EQ(back.PileGrid[i].Piles[k].soil, data.PileGrid[i].Piles[k].soil);
  EXPECT_EQ(back.PileGrid[2].Piles[3].soil.SubgradeReactionCoefficient[2], 123456789.0);
}

TEST(SoilSection, LayersAboveTheNewCountKeepTheirValues) {
  InputData data = PileSampleInput();
  std::vector<std::string> lines = WriteSoil(data);
  InputData back = PileSampleInput();
  back.PileGrid[1].Piles[1].soil.NValue[4] = 33.0;
  LineReader in(lines);
  FileContext context;
  ASSERT_TRUE(ReadSoilSection(in, back, context));
  EXPECT_EQ(back.PileGrid[1].Piles[1].soil.SoilLayerCount, 0);
  EXPECT_EQ(back.PileGrid[1].Piles[1].soil.NValue[4], 33.0);
}

// Twenty layers is what a pile holds: a file that announces more is damaged
// and is refused at its count line, a record that holds more is not written.
TEST(SoilSection, TwentyLayersTravelMoreAreRefused) {
  InputData data = PileSampleInput();
  data.PileGrid[2].Piles[1].soil.SoilLayerCount = 20;
  std::vector<std::string> lines = WriteSoil(data);
  ASSERT_EQ(lines.size(), 1u + 2u * (3u + 11u + 19u) + 20u * 8u);
  InputData back = PileSampleInput();
  {
    LineReader in(lines);
    FileContext context;
    ASSERT_TRUE(ReadSoilSection(in, back, context));
    EXPECT_EQ(back.PileGrid[2].Piles[1].soil.SoilLayerCount, 20);
  }

  const std::size_t count = 1 + 3 + 11 + 19 + 1;  // the count line of pile (2, 1)
  ASSERT_EQ(lines[count], "         20     $土層数");
  lines[count] = "         21     $土層数";
  lines.insert(lines.begin() + static_cast<long>(count + 2 + 20 * 8), 8, "          0");
  LineReader in(lines);
  FileContext context;
  Status read = ReadSoilSection(in, back, context);
  ASSERT_FALSE(read);
  EXPECT_NE(read.error().find("壊れています（" + std::to_string(count + 1) + " 行目の土層数 21 は 20 までです）"),
            std::string::npos)
      << read.error();

  data.PileGrid[2].Piles[1].soil.SoilLayerCount = 21;
  LineWriter out;
  Status written = WriteSoilSection(out, data, context);
  ASSERT_FALSE(written);
  EXPECT_NE(written.error().find("土層数 21 は 20 までです"), std::string::npos);
}

TEST(SoilSection, FileEndingInsideALayerIsRefused) {
  InputData data = PileSampleInput();
  std::vector<std::string> lines = WriteSoil(data);
  lines.resize(lines.size() - 1);
  LineReader in(lines);
  FileContext context;
  EXPECT_FALSE(ReadSoilSection(in, data, context));
}

}  // namespace
}  // namespace dravik::kelvane
