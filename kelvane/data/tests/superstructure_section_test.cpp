// The superstructure sections: the lines of a worked example, every value
// read back, the older form of version 31000 and below, and the limits of
// shape rows and bar layers.

#include <gtest/gtest.h>

#include "section_lines.h"

namespace dravik::kelvane {
namespace {

using testing::Line;
using testing::ReadSection;
using testing::WriteSection;

// Expected values for SuperstructureLines(), which must change together with this function. The
// numbers have no more decimals than their lines print, so a read gives back an equal record.
InputData SuperstructureSample() {
  InputData in;
  // Element 0 is the number of DimA and DimB rows, element 1 that of the DimG and DimH rows: two
  // lines and one line here.
  in.pier.CheckPositionCounts = {2, 1};
  SuperstructureData& s = in.superstructure;
  s.SlabUnitWeight = 24.5;
  s.PavementThickness = 0.05;
  s.PavementUnitWeight = 22.5;
  s.SectionPattern = 2;
  s.BeamShapePattern = 1;
  s.DimA[0] = 1.2;
  s.DimB[0] = 0.3;
  s.DimA[1] = 1.25;
  s.DimB[1] = 0.35;
  s.DimC = 0.5;
  s.DimD = 0.6;
  s.DimE = 0.7;
  s.DimF = -0.8;
  s.DimG[0] = 2.0;
  s.DimH[0] = 0.45;
  s.DimI = 1.1;
  s.DimJ = 1.2;
  s.DimK = 1.3;
  s.DimL = 1.4;
  s.SlabCover = {{{70, 80}, {75, 85}}};
  // The first index is 0 for the support and 1 for the span, the second picks the line. One line
  // therefore joins [0][j] and [1][j]: 125, 250, 150, 300 for j = 0.
  s.SlabBarPitch[0][0] = {125, 250};
  s.SlabBarPitch[1][0] = {150, 300};
  s.SlabBarPitch[0][1] = {12.5, 200};
  s.SlabBarPitch[1][1] = {175, 225};
  s.HaunchThird = 1;
  s.SlabBeamFactor = 0.8;
  s.SlabCorrectionFactor = 1.0;
  // Element 0 belongs to the slab, 1 and 2 to the first beam, 3 and 4 to the second. Element 3
  // stays zero on purpose: its line is still written, filled with zeros.
  s.ShearBars[0] = {3, 250, 90, 2};
  // Two upper layers and one lower give three bar count lines: 8 and 6, then 7. Unused layers stay
  // zero and get no line.
  s.Beams[0].LayerCount = {2, 1};
  s.Beams[0].CoverReduction = 10;
  s.Beams[0].BarsPerLayer = {{{8, 6, 0}, {7, 0, 0}}};
  s.Beams[0].HorizontalCover = {100, 110};
  s.Beams[0].VerticalCover = {120, 130};
  s.ShearBars[1] = {12, 150, 45, 1};
  s.ShearBars[2] = {4, 200, 90, 2};
  // A side without layers writes no bar line, so the lower side's 5, 4 and 3 follow the count line
  // directly.
  s.Beams[1].LayerCount = {0, 3};
  s.Beams[1].BarsPerLayer = {{{0, 0, 0}, {5, 4, 3}}};
  s.Beams[1].HorizontalCover = {90, 95};
  s.Beams[1].VerticalCover = {100, 105};
  s.ShearBars[4] = {5, 300, 60, 3};
  s.FatigueFrequencyFactor = 0.06;
  s.StressIncreaseLimit = 120;
  s.MultipleBarCheck = 1;
  s.MinimumBarSize = 2;
  s.BarSizeRule = 1;
  s.ConnectingSlabThickness = 0.3;
  s.ConnectingSlabUnitWeight = 24.0;
  s.ConnectingSlabPavementThickness = 0.05;
  s.ConnectingSlabPavementUnitWeight = 22.5;
  s.ConnectingSlabGradient = 1.5;
  return in;
}

// Worked out by hand from SuperstructureSample().
std::vector<std::string> SuperstructureLines() {
  // Several tests address these 40 lines by index: shape rows start at 4, the pitches are 12 and
  // 13, and the layer counts of the two beams are 17 and 26. A line added or removed here shifts
  // those numbers.
  return {
      "$ＲＣ上部工",
      Line({"24.500"}, "     $上部工自重"),
      Line({"0.050", "22.500"}, "     $舗装"),
      Line({"2", "1"}),
      Line({"1.200", "0.300"}),
      Line({"1.250", "0.350"}),
      Line({"0.500", "0.600", "0.700", "-0.800"}),
      Line({"2.000", "0.450"}),
      Line({"1.100", "1.200", "1.300", "1.400"}),
      "$床版",
      Line({"70.000", "80.000"}, "     $純かぶり"),
      Line({"75.000", "85.000"}, "     $純かぶり"),
      Line({"125.000", "250.000", "150.000", "300.000"}, "     $配筋ピッチ"),
      "     12.500    200.000    175.000    225.000     $配筋ピッチ",
      Line({"1", "0.8", "1.0"}),
      Line({"3", "250.000", "90.0", "2"}, "     $せん断補強筋"),
      "$梁（法線直角方向）",
      Line({"2", "1", "10"}),
      Line({"8"}),
      Line({"6"}),
      Line({"7"}),
      Line({"100.000", "110.000"}, "     $純かぶり"),
      Line({"120.000", "130.000"}, "     $有効かぶり"),
      "       12.0    150.000       45.0          1     $せん断補強筋",
      Line({"4.0", "200.000", "90.0", "2"}, "     $せん断補強筋"),
      "$梁（法線平行方向）",
      Line({"0", "3", "0"}),
      Line({"5"}),
      Line({"4"}),
      Line({"3"}),
      Line({"90.000", "95.000"}, "     $純かぶり"),
      Line({"100.000", "105.000"}, "     $有効かぶり"),
      Line({"0.0", "0.000", "0.0", "0"}, "     $せん断補強筋"),
      Line({"5.0", "300.000", "60.0", "3"}, "     $せん断補強筋"),
      Line({"0.06", "120.0", "1", "2", "1"}),
      "      0.300     $連接版　厚さ",
      "     24.000     $連接版　自重",
      "      0.050     $連接版舗装厚",
      "     22.500     $連接版舗装　自重",
      "        1.5     $連接版　エプロン",
  };
}

// A project that holds nothing of the sample but the check position counts.
InputData Empty() {
  InputData in;
  // The section's own lines do not hold these counts; the reader takes them from the pier data.
  // Without them it could not tell how many shape rows to expect, so they must be set before the
  // read.
  in.pier.CheckPositionCounts = SuperstructureSample().pier.CheckPositionCounts;
  return in;
}

TEST(SuperstructureSection, WritesTheLinesWorkedOutByHand) {
  InputData data = SuperstructureSample();
  auto written = WriteSection(WriteSuperstructureSection, data);
  ASSERT_TRUE(written.status) << written.status.error();
  EXPECT_EQ(written.lines, SuperstructureLines());
}

TEST(SuperstructureSection, ReadsBackEveryValueAndWritesTheSameLines) {
  InputData data = Empty();
  data.superstructure.SlabCorrectionFactor = 2.5;  // overwritten by the file
  auto read = ReadSection(ReadSuperstructureSection, SuperstructureLines(), data);
  ASSERT_TRUE(read.status) << read.status.error();
  EXPECT_EQ(read.linesLeft, 0);
  EXPECT_EQ(data.superstructure, SuperstructureSample().superstructure);
  // Writing the record just read closes the loop: a value lost or moved by the reader would change
  // a line.
  EXPECT_EQ(WriteSection(WriteSuperstructureSection, data).lines, SuperstructureLines());
}

TEST(SuperstructureSection, OlderFilesTakeTheSpanPitchesFromTheSupports) {
  struct Case {
    std::int16_t version;
    bool spanFromSupports;
  };
  // 31000 is the last version of the older form and 31001 the first of the current one, so the
  // pair pins the boundary; 30500 lies well below it.
  for (Case c : {Case{31000, true}, Case{30500, true}, Case{31001, false}}) {
    SCOPED_TRACE(c.version);
    std::vector<std::string> lines = SuperstructureLines();
    // An older pitch line held only the two support pitches.
    lines[12] = Line({"125.000", "250.000"}, "     $配筋ピッチ");
    lines[13] = Line({"12.500", "200.000"}, "     $配筋ピッチ");
    InputData data = Empty();
    // The version decides how many pitches are expected on a line, two or four, as the lines
    // themselves are the same in all three cases.
    auto read = ReadSection(ReadSuperstructureSection, lines, data, c.version);
    if (!c.spanFromSupports) {
      // A file of the current layout lacks the span pitches: damaged.
      EXPECT_FALSE(read.status);
      EXPECT_NE(read.status.error().find("13 行目の「配筋ピッチ」の 3 番目の値「$配筋ピッチ」が数値ではありません"),
                std::string::npos)
          << read.status.error();
      continue;
    }
    ASSERT_TRUE(read.status) << read.status.error();
    EXPECT_EQ(read.linesLeft, 0);
    const auto& pitch = data.superstructure.SlabBarPitch;
    EXPECT_EQ(pitch[0][0], (std::array<double, 2>{125, 250}));
    EXPECT_EQ(pitch[0][1], (std::array<double, 2>{12.5, 200}));
    if (c.spanFromSupports) {
      // The span takes both pitch lines of the support: 125 and 250, then 12.5 and 200.
      EXPECT_EQ(pitch[1], pitch[0]);
    } else {
      EXPECT_EQ(pitch[1][0], (std::array<double, 2>{0, 0}));
    }
    // Nothing else depends on the version.
    SuperstructureData rest = data.superstructure;
    // Puts the sample's pitches back, so that the comparison covers the remaining fields only.
    rest.SlabBarPitch = SuperstructureSample().superstructure.SlabBarPitch;
    EXPECT_EQ(rest, SuperstructureSample().superstructure);
  }
}

TEST(SuperstructureSection, NoShapeRowPutsTheFourValueLineRightBehind) {
  InputData data = SuperstructureSample();
  data.pier.CheckPositionCounts = {0, 0};
  auto written = WriteSection(WriteSuperstructureSection, data);
  ASSERT_TRUE(written.status);
  // The three lines missing are the two DimA and DimB rows and the single DimG and DimH row.
  ASSERT_EQ(written.lines.size(), SuperstructureLines().size() - 3);
  EXPECT_EQ(written.lines[3], Line({"2", "1"}));
  EXPECT_EQ(written.lines[4], Line({"0.500", "0.600", "0.700", "-0.800"}));
  EXPECT_EQ(written.lines[5], Line({"1.100", "1.200", "1.300", "1.400"}));
}

TEST(SuperstructureSection, ThreeLayersOnBothSidesGiveSixBarCountLinesUpperFirst) {
  InputData data = SuperstructureSample();
  data.superstructure.Beams[1].LayerCount = {3, 3};
  // The tens digit tells the side and the units digit the layer, so a wrong order is visible in
  // the lines.
  data.superstructure.Beams[1].BarsPerLayer = {{{11, 12, 13}, {21, 22, 23}}};
  auto written = WriteSection(WriteSuperstructureSection, data);
  ASSERT_TRUE(written.status);
  // Index 25 is the second beam's heading and 26 its layer counts, which puts the six bar lines at
  // 27 to 32 and the net cover at 33.
  std::vector<std::string> bars(written.lines.begin() + 27, written.lines.begin() + 33);
  EXPECT_EQ(bars, (std::vector<std::string>{Line({"11"}), Line({"12"}), Line({"13"}), Line({"21"}), Line({"22"}),
                                            Line({"23"})}));
  EXPECT_EQ(written.lines[33], Line({"90.000", "95.000"}, "     $純かぶり"));
}

TEST(SuperstructureSection, WriterRefusesCountsBeyondTheRecord) {
  InputData rows = SuperstructureSample();
  // One more than the 21 shape rows the record holds.
  rows.pier.CheckPositionCounts[1] = 22;
  EXPECT_FALSE(WriteSection(WriteSuperstructureSection, rows).status);
  // A fresh sample keeps the excess row count out of this check, so the refusal comes from the
  // fourth layer alone.
  InputData layers = SuperstructureSample();
  layers.superstructure.Beams[0].LayerCount[1] = 4;
  auto written = WriteSection(WriteSuperstructureSection, layers);
  ASSERT_FALSE(written.status);
  EXPECT_NE(written.status.error().find("段数"), std::string::npos);
}

// A layer beyond the third, or a shape row beyond the 21st, is consumed and
// kept nowhere: the lines behind it are still read in step.
TEST(SuperstructureSection, ReaderConsumesLinesBeyondTheRecordAndStaysInStep) {
  std::vector<std::string> lines = SuperstructureLines();
  lines[17] = Line({"4", "1", "10"});
  // Indexes 18 and 19 hold the upper layers 8 and 6. The new lines become layers 3 and 4, ahead of
  // the lower side's 7: 9 is kept and 11 dropped.
  lines.insert(lines.begin() + 20, {Line({"9"}), Line({"11"})});
  InputData data = Empty();
  auto read = ReadSection(ReadSuperstructureSection, lines, data);
  ASSERT_TRUE(read.status);
  EXPECT_EQ(read.linesLeft, 0);
  SuperstructureData expected = SuperstructureSample().superstructure;
  // The stored count is cut from 4 to 3 to match the layers kept; a stored 4 would be refused by
  // the writer.
  expected.Beams[0].LayerCount[0] = 3;
  expected.Beams[0].BarsPerLayer[0] = {8, 6, 9};
  EXPECT_EQ(data.superstructure, expected);

  InputData full = SuperstructureSample();
  full.pier.CheckPositionCounts[0] = 21;
  // Gives each of the 21 rows its own DimA, 0.5 to 20.5, so that a row read into the wrong slot is
  // noticed.
  for (std::size_t k = 0; k < 21; ++k) full.superstructure.DimA[k] = static_cast<double>(k) + 0.5;
  auto written = WriteSection(WriteSuperstructureSection, full);
  ASSERT_TRUE(written.status);
  std::vector<std::string> longer = written.lines;
  // The rows start at index 4, so 4 + 21 is the place right behind the last one.
  longer.insert(longer.begin() + 4 + 21, Line({"99.000", "99.000"}));
  InputData back = Empty();
  // The count must match the lengthened file; with 21 the reader would take the extra row for the
  // line of four values.
  back.pier.CheckPositionCounts = {22, 1};
  auto longRead = ReadSection(ReadSuperstructureSection, longer, back);
  ASSERT_TRUE(longRead.status);
  EXPECT_EQ(longRead.linesLeft, 0);
  EXPECT_EQ(back.superstructure, full.superstructure);
}

}  // namespace
}  // namespace dravik::kelvane
