// The influence-line section: settings, the moving loads with every field of
// their records, counts beyond the record refused, and no text line that the
// calculation program would skip.

#include <gtest/gtest.h>

#include "kelvane/data/moving_load_record.h"
#include "section_lines.h"

namespace dravik::kelvane {
namespace {

using testing::Line;
using testing::ReadSection;
using testing::WriteSection;

MovingLoad Truck() {
  MovingLoad m;
  m.BeamUse = 1;
  m.SlabUse = 0;
  m.Name = "  トラック 25t ";  // blanks at both ends are kept
  m.Series = 0;
  m.RatedLoad = 245;
  m.Condition = 1;
  m.TotalWidth = 2.75;
  m.TotalLength = 12;
  m.PatchCount = 2;
  m.PatchX = {9, 0, 4};
  m.PatchY = {9, -0.9, 0.9};
  m.PatchWidthX = {9, 0.5, 0.5};
  m.PatchWidthY = {9, 0.2, 0.2};
  m.PatchLoad = {9, 50, 100.125};
  m.Lines[0].Count = 1;
  m.Lines[0].Position[1] = 1.5;
  m.Lines[0].Load[1] = 100;
  m.Lines[1].Count = 2;
  m.Lines[1].Position = {9, 0, 4};
  m.Lines[1].Load = {9, 100, 145};
  m.ListSelected = {1, 0};
  return m;
}

InputData MovingLoadsSample() {
  InputData in;
  ExternalLoadData& e = in.externalLoads;
  e.InfluenceSurcharge = {10, 5};
  e.InfluenceUpliftConsidered = 1;
  e.InfluenceUpliftFormula = 1;
  e.InfluenceUpliftPressure = 12.6;
  e.InfluenceUpliftCoefficientsSet = 1;
  in.MovingLoadCount = 2;
  in.MovingLoads.resize(3);
  in.MovingLoads[1] = Truck();
  in.MovingLoads[2].Name = "";  // an empty name is an empty line
  in.MovingLoads[2].Series = 3;
  in.MovingLoads[2].RatedLoad = 300;
  return in;
}

// Worked out by hand from MovingLoadsSample().
std::vector<std::string> MovingLoadsLines() {
  return {
      "$他外力（影響線）",
      "     10.000      5.000",
      Line({"1", "1", "13", "1"}),
      Line({"2"}),
      "  トラック 25t ",
      Line({"0", "1"}),
      Line({"0", "245.000", "1"}),
      Line({"1", "0"}),
      Line({"2.750", "12.000"}),
      Line({"2"}),
      Line({"0.000", "-0.900", "0.500", "0.200", "50.000"}),
      Line({"4.000", "0.900", "0.500", "0.200", "100.125"}),
      Line({"1"}),
      Line({"1.500", "100.000"}),
      Line({"2"}),
      Line({"0.000", "100.000"}),
      Line({"4.000", "145.000"}),
      "",
      Line({"0", "0"}),
      Line({"3", "300.000", "0"}),
      Line({"0", "0"}),
      Line({"0.000", "0.000"}),
      "          0",
      "          0",
      "          0",
  };
}

TEST(MovingLoadsSection, WritesTheLinesWorkedOutByHand) {
  InputData data = MovingLoadsSample();
  auto written = WriteSection(WriteMovingLoadsSection, data);
  ASSERT_TRUE(written.status) << written.status.error();
  EXPECT_EQ(written.lines, MovingLoadsLines());
}

TEST(MovingLoadsSection, ARecordWithoutPatchesAndPointsTakesEightLines) {
  InputData data = MovingLoadsSample();
  data.MovingLoadCount = 1;
  data.MovingLoads.resize(2);
  data.MovingLoads[1] = MovingLoadsSample().MovingLoads[2];
  auto written = WriteSection(WriteMovingLoadsSection, data);
  ASSERT_TRUE(written.status);
  std::vector<std::string> record(written.lines.begin() + 4, written.lines.end());
  EXPECT_EQ(record, (std::vector<std::string>{"", Line({"0", "0"}), Line({"3", "300.000", "0"}), Line({"0", "0"}),
                                              Line({"0.000", "0.000"}), "          0", "          0",
                                              "          0"}));
}

TEST(MovingLoadsSection, UpliftPressureIsHeldAsAWholeNumber) {
  InputData data = MovingLoadsSample();
  auto written = WriteSection(WriteMovingLoadsSection, data);
  ASSERT_TRUE(written.status);
  EXPECT_EQ(CharSlice(written.lines[2], 22, 11), "         13");
  InputData back;
  ASSERT_TRUE(ReadSection(ReadMovingLoadsSection, written.lines, back).status);
  EXPECT_EQ(back.externalLoads.InfluenceUpliftPressure, 13.0);
}

TEST(MovingLoadsSection, ReadsBackEveryFieldOfEveryRecord) {
  InputData back;
  auto read = ReadSection(ReadMovingLoadsSection, MovingLoadsLines(), back);
  ASSERT_TRUE(read.status) << read.status.error();
  EXPECT_EQ(read.linesLeft, 0);
  InputData expected = MovingLoadsSample();
  EXPECT_EQ(back.externalLoads.InfluenceSurcharge, expected.externalLoads.InfluenceSurcharge);
  EXPECT_EQ(back.externalLoads.InfluenceUpliftConsidered, 1);
  EXPECT_EQ(back.externalLoads.InfluenceUpliftFormula, 1);
  EXPECT_EQ(back.externalLoads.InfluenceUpliftCoefficientsSet, 1);
  EXPECT_EQ(back.MovingLoadCount, 2);
  ASSERT_EQ(back.MovingLoads.size(), 3u);
  // Element 0 of every array is not in the file.
  MovingLoad truck = Truck();
  truck.PatchX[0] = truck.PatchY[0] = truck.PatchWidthX[0] = truck.PatchWidthY[0] = truck.PatchLoad[0] = 0;
  truck.Lines[1].Position[0] = truck.Lines[1].Load[0] = 0;
  EXPECT_EQ(back.MovingLoads[1], truck);
  EXPECT_EQ(back.MovingLoads[2], expected.MovingLoads[2]);
  EXPECT_EQ(WriteSection(WriteMovingLoadsSection, back).lines, MovingLoadsLines());
}

TEST(MovingLoadsSection, RecordsThatRemainKeepWhatTheyHeldBeyondTheirCounts) {
  InputData back;
  back.MovingLoadCount = 3;
  back.MovingLoads.resize(4);
  back.MovingLoads[1].PatchX[5] = 7.5;        // beyond the two patches the file brings
  back.MovingLoads[2].Lines[0].Load[3] = 8.5;
  back.MovingLoads[3].Name = "消える";
  ASSERT_TRUE(ReadSection(ReadMovingLoadsSection, MovingLoadsLines(), back).status);
  ASSERT_EQ(back.MovingLoads.size(), 3u);
  EXPECT_EQ(back.MovingLoads[1].PatchX[5], 7.5);
  EXPECT_EQ(back.MovingLoads[2].Lines[0].Load[3], 8.5);
}

TEST(MovingLoadsSection, NoMovingLoadEndsWithTheCountLine) {
  InputData data = MovingLoadsSample();
  data.MovingLoadCount = 0;
  auto written = WriteSection(WriteMovingLoadsSection, data);
  ASSERT_TRUE(written.status);
  ASSERT_EQ(written.lines.size(), 4u);
  EXPECT_EQ(written.lines[3], "          0");
  InputData back = MovingLoadsSample();
  ASSERT_TRUE(ReadSection(ReadMovingLoadsSection, written.lines, back).status);
  EXPECT_EQ(back.MovingLoadCount, 0);
  EXPECT_EQ(back.MovingLoads.size(), 1u);
}

// Counts beyond the record cannot be written, and a file that holds them is
// refused as damaged rather than read past the arrays or cut short.
TEST(MovingLoadsSection, CountsBeyondTheRecordAreRefusedBothWays) {
  struct Case {
    const char* what;
    std::size_t countLine;  // index in MovingLoadsLines()
    const char* count;
    void (*spoil)(InputData&);
  };
  const Case cases[] = {
      {"13 patches", 9, "13", [](InputData& d) { d.MovingLoads[1].PatchCount = 13; }},
      {"21 points across the width", 12, "21", [](InputData& d) { d.MovingLoads[1].Lines[0].Count = 21; }},
      {"21 points along the length", 14, "21", [](InputData& d) { d.MovingLoads[1].Lines[1].Count = 21; }},
      {"a negative patch count", 9, "-1", [](InputData& d) { d.MovingLoads[1].PatchCount = -1; }},
      {"21 moving loads", 3, "21", [](InputData& d) { d.MovingLoadCount = 21; }},
      {"a negative moving-load count", 3, "-1", [](InputData& d) { d.MovingLoadCount = -1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InputData data = MovingLoadsSample();
    data.MovingLoads.resize(30);
    c.spoil(data);
    EXPECT_FALSE(WriteSection(WriteMovingLoadsSection, data).status);

    std::vector<std::string> lines = MovingLoadsLines();
    lines[c.countLine] = Line({c.count});
    // Enough lines behind it that the file does not simply end early.
    lines.resize(lines.size() + 400, Line({"0"}));
    InputData back;
    auto read = ReadSection(ReadMovingLoadsSection, lines, back);
    ASSERT_FALSE(read.status);
    EXPECT_NE(read.status.error().find("ファイルが壊れています"), std::string::npos);
  }
}

TEST(MovingLoadsSection, WriterRefusesANameTheCalculationWouldSkip) {
  InputData data = MovingLoadsSample();
  data.MovingLoads[2].Name = "$トレーラー";
  auto written = WriteSection(WriteMovingLoadsSection, data);
  ASSERT_FALSE(written.status);
  EXPECT_NE(written.status.error().find("「$」で始まっています"), std::string::npos);
  EXPECT_NE(written.status.error().find("18 行目"), std::string::npos);

  // A "$" later in the name, or after a blank, is data like any other.
  data.MovingLoads[2].Name = " $トレーラー";
  EXPECT_TRUE(WriteSection(WriteMovingLoadsSection, data).status);
}

TEST(MovingLoadsSection, WriterRefusesAJobTitleTheCalculationWouldSkip) {
  InputData data;
  data.conditions.JobTitle = "$桟橋";
  EXPECT_FALSE(WriteSection(WriteTitleLine, data).status);
  data.conditions.JobTitle = "桟橋 $1";
  EXPECT_TRUE(WriteSection(WriteTitleLine, data).status);
}

}  // namespace
}  // namespace dravik::kelvane
