// The slab self-weight and uplift-coefficient sections: the lines of a worked
// example with their direction indexes, the arrays sized by the counts read,
// and the points beyond the record consumed in step.

#include <gtest/gtest.h>

#include "section_lines.h"

namespace dravik::kelvane {
namespace {

using testing::Line;
using testing::ReadSection;
using testing::WriteSection;

// Each direction gets a different shape: direction 1 has two load points, direction 2 none, and
// the two span counts differ, so swapped directions change the lines.
InputData SelfWeightSample() {
  InputData in;
  // Element 1 perpendicular to the face line, 2 parallel.
  in.SlabSelfWeight[1].PointCount = 2;
  // Element 0 is a placeholder, so PointCount = 2 covers elements 1 and 2: 10.8 at 0 and 12.25 at
  // 7.5.
  in.SlabSelfWeight[1].Position = {0, 0, 7.5};
  in.SlabSelfWeight[1].Load = {0, 10.8, 12.25};
  in.SlabSelfWeight[2].PointCount = 0;
  // [0] the parallel-direction beams, [1] the perpendicular ones.
  in.externalLoads.SpanCount = {3, 1};
  // One element more than SpanCount[0] = 3, because the coefficients start at index 1; the
  // perpendicular array likewise holds two for one span.
  in.externalLoads.CoefficientsPar = {0, 1.0, 1.25, 0.5};
  in.externalLoads.CoefficientsPerp = {0, 2.0};
  return in;
}

// The tests below edit these lines by index: 1 is the point count of direction 1, 6 the
// coefficient heading, 7 the parallel span count and 11 the perpendicular one.
std::vector<std::string> SelfWeightLines() {
  return {
      "$ＲＣ床版自重（法線直角方向）",
      Line({"2"}, "     $等分布荷重変化点"),
      Line({"0.000", "10.800"}),
      Line({"7.500", "12.250"}),
      "$ＲＣ床版自重（法線平行方向）",
      Line({"0"}, "     $等分布荷重変化点"),
      "$揚圧力の係数の設定",
      Line({"3"}),
      Line({"1.0"}),
      Line({"1.3"}),  // 1.25 to one decimal, halves away from zero
      Line({"0.5"}),
      Line({"1"}),
      Line({"2.0"}),
  };
}

TEST(SlabSelfWeightSection, WritesTheLinesWorkedOutByHand) {
  InputData data = SelfWeightSample();
  auto written = WriteSection(WriteSlabSelfWeightSection, data);
  ASSERT_TRUE(written.status) << written.status.error();
  EXPECT_EQ(written.lines, SelfWeightLines());
}

TEST(SlabSelfWeightSection, ReadsBackWithCoefficientsToOneDecimal) {
  InputData back;
  back.SlabSelfWeight[1].Position[3] = 9.0;  // the page's end point, not in the file
  auto read = ReadSection(ReadSlabSelfWeightSection, SelfWeightLines(), back);
  ASSERT_TRUE(read.status);
  EXPECT_EQ(read.linesLeft, 0);
  InputData expected = SelfWeightSample();
  // Slot 3 lies above the two points read, so the reader must leave it as it was.
  expected.SlabSelfWeight[1].Position[3] = 9.0;
  // The file holds 1.3 for 1.25, so a write and a read do not give the coefficient back exactly.
  expected.externalLoads.CoefficientsPar[2] = 1.3;
  EXPECT_EQ(back.SlabSelfWeight, expected.SlabSelfWeight);
  EXPECT_EQ(back.externalLoads.SpanCount, expected.externalLoads.SpanCount);
  EXPECT_EQ(back.externalLoads.CoefficientsPar, expected.externalLoads.CoefficientsPar);
  EXPECT_EQ(back.externalLoads.CoefficientsPerp, expected.externalLoads.CoefficientsPerp);
}

TEST(SlabSelfWeightSection, ArraysTakeTheSpanCountsReadKeepingTheLeadingCoefficients) {
  std::vector<std::string> lines = SelfWeightLines();
  // Keeps indexes 0 to 6, up to the coefficient heading; the new tail announces no parallel span
  // and two perpendicular ones.
  lines.resize(7);
  lines.insert(lines.end(), {Line({"0"}), Line({"2"}), Line({"1.5"}), Line({"1.6"})});
  InputData back;
  // Both arrays start longer than the file needs. The read must cut them to count plus one, 3
  // elements to 1 and 5 to 3, leaving no stale coefficient behind.
  back.externalLoads.CoefficientsPar = {0, 1.1, 1.2};
  back.externalLoads.CoefficientsPerp = {0, 2.1, 2.2, 2.3, 2.4};
  ASSERT_TRUE(ReadSection(ReadSlabSelfWeightSection, lines, back).status);
  EXPECT_EQ(back.externalLoads.CoefficientsPar, (std::vector<double>{0}));
  EXPECT_EQ(back.externalLoads.CoefficientsPerp, (std::vector<double>{0, 1.5, 1.6}));
}

TEST(SlabSelfWeightSection, PointsBeyondTheFiftiethAreConsumedAndDropped) {
  InputData full;
  full.SlabSelfWeight[1].PointCount = 50;
  for (std::size_t j = 1; j <= 50; ++j) {
    full.SlabSelfWeight[1].Position[j] = static_cast<double>(j);
    full.SlabSelfWeight[1].Load[j] = 10.0;
  }
  auto written = WriteSection(WriteSlabSelfWeightSection, full);
  ASSERT_TRUE(written.status);
  std::vector<std::string> lines = written.lines;
  lines[1] = Line({"52"}, "     $等分布荷重変化点");
  // The 50 points fill indexes 2 to 51, so index 52 is right behind the last one. A load of 99
  // would show in the comparison if it were stored.
  lines.insert(lines.begin() + 52, {Line({"51.000", "99.000"}), Line({"52.000", "99.000"})});
  InputData back;
  auto read = ReadSection(ReadSlabSelfWeightSection, lines, back);
  ASSERT_TRUE(read.status);
  EXPECT_EQ(read.linesLeft, 0);
  // The file announces 52 points but the record must end with a PointCount of 50, or later loops
  // over the count would pass the points held.
  EXPECT_EQ(back.SlabSelfWeight, full.SlabSelfWeight);

  // The writer is stricter than the reader: a 51st point is an error here, not dropped.
  full.SlabSelfWeight[2].PointCount = 51;
  EXPECT_FALSE(WriteSection(WriteSlabSelfWeightSection, full).status);
}

TEST(SlabSelfWeightSection, SpanCountsThatSizeNoArrayAreRefused) {
  InputData data = SelfWeightSample();
  data.externalLoads.CoefficientsPerp = {0};  // fewer than SpanCount[1] = 1
  EXPECT_FALSE(WriteSection(WriteSlabSelfWeightSection, data).status);
  // Starts again from the sample so that the negative count is the only fault.
  data = SelfWeightSample();
  data.externalLoads.SpanCount[0] = -1;
  EXPECT_FALSE(WriteSection(WriteSlabSelfWeightSection, data).status);

  std::vector<std::string> lines = SelfWeightLines();
  lines[7] = Line({"-1"});
  InputData back;
  EXPECT_FALSE(ReadSection(ReadSlabSelfWeightSection, lines, back).status);
  lines = SelfWeightLines();
  // Only five lines follow the count, so the read has to fail.
  lines[7] = Line({"30000"});  // far more spans than the file has lines
  EXPECT_FALSE(ReadSection(ReadSlabSelfWeightSection, lines, back).status);
}

}  // namespace
}  // namespace dravik::kelvane
