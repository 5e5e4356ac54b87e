// The beam chapters of conditions, model and forces on records filled in the
// test. Expected values are worked by hand from the load-sharing formulas
// and from the numbers put into the records.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/print_data.h"
#include "mirolet/beam_chapter_driver.h"
#include "mirolet/chapters/beam_force_chapters.h"
#include "slab_chapter_test_support.h"

namespace dravik::mirolet {
namespace {

using testing::ChapterTest;
using testing::Sj;

// Base fixture of the beam chapter tests. It starts from a moving-load pass with current results;
// tests of a normal run set PrintFlag back to 0, and tests of stale results clear
// MovingLoadResultsCurrent.
class BeamChapterTest : public ChapterTest {
 protected:
  BeamChapterTest() {
    report.MovingLoadResultsCurrent = 1;
    report.PrintFlag = 1;
  }

  // A chapter body written by `body` into a file of its own.
  template <class F>
  std::vector<std::string> Body(F body) {
    {
      // The inner scope ends the ChapterFile's life before the file is read back, so the lines
      // returned are those of the finished file. The title "T" is among them, which is why callers
      // look for templates and fields and not for fixed line positions.
      printdata::ChapterFile c(folder / "BODY.PDT");
      c.Title("T");
      body(c);
      EXPECT_TRUE(c.Commit());
    }
    return File("BODY.PDT");
  }
};

// ---------------------------------------------------------------- design conditions

struct ConditionsCase {
  // Becomes the last part of the test's name, so googletest accepts only letters, digits and
  // underscores here.
  const char* what;
  // Copied in this order to UpliftIncluded, UpliftFactorFour and UpliftFactorOne.
  int uplift, factorFour, perSpan;
  // Whole field lines, number and padding included, so a changed column width fails the case just
  // as a wrong value does.
  std::vector<std::string> present, absent;
};

class BeamConditionsTest : public BeamChapterTest, public ::testing::WithParamInterface<ConditionsCase> {
 protected:
  // One panel of length 6.0 with a different slab span on each side, so a single run passes
  // through both sharing formulas: 3.5 is shorter than the panel and gives the trapezoid, 6.0
  // equals it and gives the triangle.
  void Fill() {
    ShgnHeader& h = report.ShgnHead;
    h.SegmentCount = 1;
    h.SegmentLength[0] = 6.0;
    h.SlabSpan = {3.5, 6.0};
    h.SlabDeadLoad = 10.0;
    h.BeamSelfWeight = 30.0;
    h.SurchargeNormal = 10.0;
    h.SurchargeSeismic = 5.0;
    // The first value of each side multiplies the uplift in the reaction rows: with u = 40.4, side
    // 0 gives 40.4 x 1.0 = 40.400 and side 1 gives 40.4 x 3.0 = 121.200.
    h.SideValues[0] = {1.0, 2.0};
    h.SideValues[1] = {3.0, 4.0};
    report.Conditions.UpliftValues = {10.1, 1.0, 0.0};
  }
};

// The sum of the sharing widths is rounded to three decimals before it multiplies a load.
// Unrounded, 3.551505 x 10 would print 35.515, and 3.551505 x 40.4 would print 143.481 instead of
// the expected 143.501.
TEST_P(BeamConditionsTest, SharingWidthsAndLoadsWorkedByHand) {
  const ConditionsCase& c = GetParam();
  Fill();
  report.Conditions.UpliftIncluded = c.uplift;
  report.Conditions.UpliftFactorFour = c.factorFour;
  report.Conditions.UpliftFactorOne = c.perSpan;
  ASSERT_TRUE(WriteBeamConditionsChapter(report));
  const auto lines = File("WDX_05JBK.PDT");
  // Side 0: b 6.0 > a 3.5, a trapezoid: 1.75 (1 - (3.5/6)^2 / 3) = 1.5515;
  // side 1: b = a, a triangle: 6/3 = 2. P = 3.552.
  const auto row = FieldsAfter(lines, "$0  WDX_JGN07.PFM");
  // Fields 01 to 03 follow from P = 3.552: 3.552 x 10 + 30 = 65.520 with the beam's own weight,
  // 3.552 x 10 = 35.520 for the normal surcharge and 3.552 x 5 = 17.760 for the seismic one.
  for (const char* line : {"00    1", "11   1.552", "21   2.000", "01    65.520", "02    35.520", "03    17.760"})
    EXPECT_TRUE(Has(row, line)) << line;
  // Fields 10 and 20 hold the shape word of side 0 and side 1, trapezoid and triangle, so they
  // show which formula was taken and not just its result.
  EXPECT_TRUE(Has(row, Sj("10   台  形 ")));
  EXPECT_TRUE(Has(row, Sj("20  三 角 形")));
  for (const std::string& line : c.present) EXPECT_TRUE(Has(lines, line) || Has(row, line)) << line;
  for (const std::string& line : c.absent) EXPECT_FALSE(Has(lines, line) || Has(row, line)) << line;
  const auto head = File("WDX_JGN06.PFM");
  // Stops the test before head[1] is read from a file that is missing or too short.
  ASSERT_GE(head.size(), 2u);
  // The second number in the template's size line is one higher with uplift than without. The
  // templates are written per run to match, so the uplift row and these numbers have to change
  // together.
  EXPECT_EQ(head[1], c.uplift ? "2,8,2,0" : "2,7,2,0");
  EXPECT_EQ(File("WDX_JGN16.PFM")[1], c.uplift ? "2,7,1,0" : "2,6,1,0");
  EXPECT_EQ(File("WDX_JGN18.PFM")[1], c.uplift ? "1,7,1,0" : "1,6,1,0");
  ExpectSound("WDX_05JBK.PDT", c.uplift ? std::vector<std::string>{}
                                         : std::vector<std::string>{"WDX_JGN06.PFM", "WDX_JGN07.PFM", "WDX_JGN16.PFM",
                                                                    "WDX_JGN18.PFM"});
  ExpectNoNonNumbers();
}

// The cases fix the precedence of the flags: the per-span coefficient beats the factor four, and
// without either the factor is two. NoUplift leaves the factor-four flag on to show that it has no
// effect while uplift is not included.
INSTANTIATE_TEST_SUITE_P(
    Cases, BeamConditionsTest,
    ::testing::Values(
        // u = 4 x 10.1 x 1.0 = 40.4; 3.552 x 40.4 = 143.5008; reaction rows
        // 40.4 x 1.0 and 40.4 x 3.0.
        ConditionsCase{"FactorFour", 1, 1, 0, {"04   143.501", "06    40.400", "06   121.200"}, {}},
        // The per-span coefficient wins: u = 10.1; 3.552 x 10.1 = 35.8752.
        ConditionsCase{"PerSpanWins", 1, 1, 1, {"04    35.875", "06    10.100"}, {}},
        // u = 2 x 10.1 = 20.2; 3.552 x 20.2 = 71.7504.
        ConditionsCase{"FactorTwo", 1, 0, 0, {"04    71.750"}, {}},
        ConditionsCase{"NoUplift", 0, 1, 0, {}, {"04   143.501", "06    40.400"}}),
    [](const auto& info) { return std::string(info.param.what); });

struct BeamLineCase {
  const char* what;
  // The pattern goes to VariantFlag; line and last go to BeamFormCode and count from 0, so with
  // last = 2 the outer lines are 0 and 2.
  int pattern, line, last;
  const char* beamTemplate;
};

class BeamLineTemplateTest : public BeamChapterTest, public ::testing::WithParamInterface<BeamLineCase> {};

// With pattern 1 the outer lines, 0 and last, take WDX_JGN22 and a line between them keeps
// WDX_JGN02. With pattern 0 the first line keeps WDX_JGN02 as well.
TEST_P(BeamLineTemplateTest, PatternBHalvesTheHaunchOfTheOuterLinesOnly) {
  const BeamLineCase& c = GetParam();
  report.ShgnHead.VariantFlag = c.pattern;
  report.ShgnHead.BeamFormCode = {c.line, c.last};
  ASSERT_TRUE(WriteBeamConditionsChapter(report));
  const auto lines = File("WDX_05JBK.PDT");
  EXPECT_TRUE(Has(lines, std::string("$0  ") + c.beamTemplate));
  // Exactly one of the two templates may be placed; finding the expected one would not show that
  // the other was left out.
  EXPECT_EQ(Count(lines, "$0  WDX_JGN02.PFM") + Count(lines, "$0  WDX_JGN22.PFM"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, BeamLineTemplateTest,
                         ::testing::Values(BeamLineCase{"BFirst", 1, 0, 2, "WDX_JGN22.PFM"},
                                           BeamLineCase{"BMiddle", 1, 1, 2, "WDX_JGN02.PFM"},
                                           BeamLineCase{"BLast", 1, 2, 2, "WDX_JGN22.PFM"},
                                           BeamLineCase{"AFirst", 0, 0, 2, "WDX_JGN02.PFM"}),
                         [](const auto& info) { return std::string(info.param.what); });

// Covers a beam with a secondary beam on one side only, the two sets of end words, and a header
// without panels. The report is reused for both directions, so the second pass also checks that
// the chapter is rewritten.
TEST_F(BeamChapterTest, SecondaryBeamsEndWordsAndABeamWithoutPanels) {
  ShgnHeader& h = report.ShgnHead;
  // Both sides have a width but only the second has a load, so it is the zero load that drops side
  // 1. The single row that remains still carries side number 2.
  h.SmallBeamLoad = {0.0, 12.5};
  h.SmallBeamWidth = {0.4, 0.5};
  h.SlabSpan = {6.0, 6.0};
  h.SegmentCount = 0;  // no panel: both ends take a panel of length 0
  for (int direction : {0, 1}) {
    // 0 prints the sea side and land side words at the beam ends, 1 the left and right words.
    report.Conditions.LeftRightLabels = direction;
    ASSERT_TRUE(WriteBeamConditionsChapter(report));
    const auto lines = File("WDX_05JBK.PDT");
    EXPECT_EQ(Count(lines, "$0  WDX_JGN03.PFM"), 1);
    EXPECT_EQ(FieldsAfter(lines, "$0  WDX_JGN03.PFM")[0], "10  2");
    EXPECT_EQ(Count(lines, "$0  WDX_JGN07.PFM"), 0);
    const std::string first = Sj(direction == 0 ? "00  海側" : "00  左側");
    const std::string last = Sj(direction == 0 ? "00  陸側" : "00  右側");
    EXPECT_EQ(FieldsAfter(lines, "$0  WDX_JGN18.PFM", 0)[0], first);
    EXPECT_EQ(FieldsAfter(lines, "$0  WDX_JGN18.PFM", 1)[0], last);
    EXPECT_EQ(FieldsAfter(lines, "$0  WDX_JGN14.PFM", 1)[0], last);
    // b = 0 ≤ a: the triangle branch, S = 0.
    EXPECT_EQ(FieldsAfter(lines, "$0  WDX_JGN11.PFM")[3], "03   0.000");
  }
  // With a panel length of 0 the ratio a/b of the trapezoid formula would be infinite, and it
  // would show up here as a non-number in the files.
  ExpectNoNonNumbers();
}

// Stale results hold back only the chapter text. The call still succeeds and still writes the
// templates and figures, which do not wait for the moving-load results.
TEST_F(BeamChapterTest, ConditionsNotCurrentWriteTemplatesAndFiguresOnly) {
  report.MovingLoadResultsCurrent = 0;
  ASSERT_TRUE(WriteBeamConditionsChapter(report));
  EXPECT_FALSE(std::filesystem::exists(folder / "WDX_05JBK.PDT"));
  for (const char* name : {"WDX_JGN95.PZK", "WDX_JGN00.PZK", "ZM_HKB.PZK", "WDX_JGN19.PFM"})
    EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
  const auto sketch = File("WDX_JGN95.PZK");
  EXPECT_EQ(sketch[1], "46 46");
  int letters = 0;
  // The bound leaves out the last line of the sketch. Lines that begin with "K " are the letters,
  // and their last seven characters must end in 90 and 2.
  for (std::size_t k = 0; k + 1 < sketch.size(); ++k) {
    if (sketch[k].rfind("K ", 0) != 0) continue;
    EXPECT_EQ(sketch[k].substr(sketch[k].size() - 7), "   90 2") << sketch[k];
    ++letters;
    // Inside the blank lines after the two headings of WDX_JGN95.PFM.
    const int y = std::stoi(sketch[k].substr(7, 4));
    EXPECT_TRUE((y > 1500 && y < 2600) || (y > 2700 && y < 3400)) << sketch[k];
  }
  // Without this count the loop would pass on a sketch that has no letters at all.
  EXPECT_EQ(letters, 6);
}

// ---------------------------------------------------------------- specifications

struct ExponentCase {
  double x;
  int n;
};

// The exponent is the whole part, rounded down, of the base-ten logarithm: 0.0123 = 1.23 x 10^-2
// gives -2 and 12345 = 1.2345 x 10^4 gives 4. Zero and negative input has no logarithm and returns
// -20.
class DecimalExponentTest : public ::testing::TestWithParam<ExponentCase> {};

TEST_P(DecimalExponentTest, PowerOfTenOfTheMantissa) { EXPECT_EQ(DecimalExponent(GetParam().x), GetParam().n); }

// 10 and 1 sit exactly on a power of ten, where a rounding slip in the logarithm would move the
// result by one.
INSTANTIATE_TEST_SUITE_P(Cases, DecimalExponentTest,
                         ::testing::Values(ExponentCase{0.0123, -2}, ExponentCase{12345, 4}, ExponentCase{10, 1},
                                           ExponentCase{1, 0}, ExponentCase{0, -20}, ExponentCase{-5, -20}));

// The exponents are stored beside the values, so each must be set again when its value changes.
// Exponent 0 prints the plain number 3.200, while exponent 4 prints 12345 as 1.234 x 10^4; the
// digits 1.2345 are expected as 1.234, not 1.235.
TEST_F(BeamChapterTest, ConstantsAndPileTables) {
  ShgnHeader& h = report.ShgnHead;
  h.SuperstructureA = 3.2;
  h.ExponentA = DecimalExponent(3.2);
  h.SuperstructureI = 12345;
  h.ExponentI = DecimalExponent(12345);
  h.SuperstructureE = 2.8e7;
  h.ExponentE = DecimalExponent(2.8e7);
  // Comes out as 2.000 with exponent 8, that is 200 x 10^6.
  report.Conditions.SpecValue = 200;
  report.Conditions.RowCount2 = 1;
  for (int rows : {0, 1}) {
    // This is the index of the last pile row and not a count, so 0 means one row and 1 means two.
    // The pile records must number one more than it, as the next line arranges.
    report.Conditions.LastFrameIndex = rows;
    report.ShgnMembers.assign(rows + 1, ShgnMember{});
    for (ShgnMember& pile : report.ShgnMembers) {
      pile.LayerCount = 4;
      pile.Layers[0][0] = 2.5;
      pile.Layers[1][0] = -10.0;
    }
    const auto lines = Body([&](printdata::ChapterFile& c) { WriteSpecificationConstants(report, c); });
    const auto constants = FieldsAfter(lines, "$0  WDX_SGN01.PFM");
    EXPECT_EQ(constants[0], "00  $S$Z     3.200");
    EXPECT_EQ(constants[1], Sj("01  1.234×10$U4$Z"));
    EXPECT_EQ(constants[2], Sj("02  2.800×10$U7$Z"));
    EXPECT_EQ(FieldsAfter(lines, "$0  WDX_SGN02.PFM"), (std::vector<std::string>{"00  2.000", "01  $U8$Z"}));
    EXPECT_EQ(Count(lines, "$R  8"), rows + 1);
    // A single pile row has blanks where two rows print the words for front and rear.
    if (rows == 0) {
      EXPECT_EQ(FieldsAfter(lines, "$0  WDX_SGN03.PFM")[0], Sj("00        杭   1列目"));
    } else {
      EXPECT_EQ(FieldsAfter(lines, "$0  WDX_SGN03.PFM", 0)[0], Sj("00  前列  杭   1列目"));
      EXPECT_EQ(FieldsAfter(lines, "$0  WDX_SGN03.PFM", 1)[0], Sj("00  後列  杭   1列目"));
    }
    // The depth range of a layer is made from two records: its own level, Layers[0][0] = 2.5, and
    // that of the next, Layers[1][0] = -10.0.
    EXPECT_EQ(FieldsAfter(lines, "$0  WDX_SGN04.PFM")[0], Sj("00   1層( +2.500～-10.000)"));
  }
  // Pile records the file did not hold end the tables.
  report.Conditions.LastFrameIndex = 1;
  // LastFrameIndex still asks for two tables but one record is left. The writer has to stop at the
  // end of the vector, or it would read past it.
  report.ShgnMembers.resize(1);
  const auto lines = Body([&](printdata::ChapterFile& c) { WriteSpecificationConstants(report, c); });
  EXPECT_EQ(Count(lines, "$0  WDX_SGN03.PFM"), 1);
}

// A small model shared by the list tests: a pile with springs from node 0 to 1, and a beam without
// springs from node 1 to 2 that carries loads. Load case 2 is the only one with counts and loads,
// which leaves case 5 as the empty one.
class ModelTest : public BeamChapterTest {
 protected:
  ModelTest() {
    report.Model = std::make_unique<DatalistModel>();
    DatalistModel& m = *report.Model;
    for (int n = 0; n < 3; ++n) {
      DatalistNode& node = m.Nodes.emplace_back();
      // Numbers are stored from 0 and printed from 1, so the node stored as 2 is expected as 3 in
      // the lists.
      node.Number = n;
      node.Coordinate = {1.0 * n, -2.0 * n, 7.5};
      // First code 3, given to the middle node, marks it as free and keeps it out of the support
      // list. The pair 2 and 1 on the last node prints the words for a vertical roller.
      node.Fixity = {n == 0 ? 0 : (n == 1 ? 3 : 2), n == 2 ? 1 : 0, 0};
    }
    DatalistMember& pile = m.Members.emplace_back();
    pile.NodeI = 0;
    pile.NodeJ = 1;
    pile.ElasticModulus = 2.0e8;
    pile.Area = 3.2;
    pile.Inertia = 0.002006;
    pile.SpringKh = pile.SpringIn = 6000;
    pile.SpringOut = 9000;
    pile.Beta = {0.25, 0.3};
    pile.KhMethod = 1;
    // The list prints mantissa and exponent from these stored powers: 0.002006 with exponent -3
    // becomes 2.006 x 10^-3, and a stale exponent would shift the mantissa.
    pile.ExponentE = DecimalExponent(pile.ElasticModulus);
    pile.ExponentI = DecimalExponent(pile.Inertia);
    pile.ExponentKh = pile.ExponentIn = pile.ExponentOut = 3;
    DatalistMember& beam = m.Members.emplace_back();
    beam.NodeI = 1;
    beam.NodeJ = 2;
    // A code without a word of its own. It stays out of sight until a test gives the beam a
    // spring, because a member without springs gets no row in the spring table.
    beam.KhMethod = 7;
    beam.LoadI[2] = beam.LoadJ[2] = 10.0;
    beam.HorizontalLoadI[2] = 1.5;
    m.Nodes[2].HorizontalLoad[2] = 4.0;
    report.ModelCaseCounts[0][2] = 1;
    report.ModelCaseCounts[1][2] = 1;
    report.Labels[kBeamCaseLabelSlot + 2] = Sj("積載荷重　地震時");
  }
};

TEST_F(ModelTest, NodeAndMemberLists) {
  const auto lines = Body([&](printdata::ChapterFile& c) {
    WriteNodeList(report, c);
    WriteMemberList(report, c);
  });
  // Three nodes: the second row holds one node.
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_SGN07.PFM", 1),
            (std::vector<std::string>{"00    3", "01     2.000", "02    -4.000", "03     7.500"}));
  EXPECT_EQ(Count(lines, "$0  WDX_SGN11.PFM"), 2);  // the free node 2 is not listed
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_SGN11.PFM", 1)[0], "00    3");
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_SGN11.PFM", 1)[1], Sj("01  鉛 直 ロ ー ラ ー"));
  const auto pile = FieldsAfter(lines, "$0  WDX_SGN14.PFM", 0);
  // The elastic modulus is printed with one decimal in its mantissa, the inertia below with three.
  EXPECT_EQ(pile[3], Sj("04  2.0×10$U8$Z"));
  EXPECT_EQ(pile[4], "05         3.200");
  EXPECT_EQ(pile[5], Sj("06  2.006×10$U-3$Z"));
  EXPECT_EQ(Count(lines, "$0  WDX_SGN17.PFM"), 1);  // the beam has no spring
  const auto spring = FieldsAfter(lines, "$0  WDX_SGN17.PFM");
  EXPECT_TRUE(Has(spring, Sj("10  Kh = 1500・N")));
  EXPECT_TRUE(Has(spring, Sj("03  6.000×10$U3$Z")));
  // Fields 04 and 05 hold dashes although SpringIn and SpringOut are both filled in the fixture.
  EXPECT_TRUE(Has(spring, Sj("04  ─────")));
  EXPECT_TRUE(Has(spring, Sj("05  ─────")));
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_SGN20.PFM")[1], "01  0.250000 / 0.300000");
}

// Code 5 is the sixth method of the project file (clay: N from qu, then
// Kh = 1500·N): it has its word like the other five.
TEST_F(ModelTest, TheClayKhMethodPrintsItsWord) {
  // Replaces the fixture's method 1, whose expected word is Kh = 1500・N.
  report.Model->Members[0].KhMethod = 5;
  const auto lines = Body([&](printdata::ChapterFile& c) { WriteMemberList(report, c); });
  EXPECT_TRUE(Has(FieldsAfter(lines, "$0  WDX_SGN17.PFM"), Sj("10  qu→N値→Kh値")));
}

TEST_F(ModelTest, UnknownKhMethodPrintsNoWord) {
  // The spring gives the beam a row in the table; its method code 7 then leaves field 10 in place
  // but empty.
  report.Model->Members[1].SpringKh = 100;
  const auto lines = Body([&](printdata::ChapterFile& c) { WriteMemberList(report, c); });
  EXPECT_TRUE(Has(FieldsAfter(lines, "$0  WDX_SGN17.PFM", 1), "10  "));
}

TEST_F(ModelTest, LoadListsOfACaseWithLoadsAndOfOneWithout) {
  report.FigureIndex = 0;
  const auto lines = Body([&](printdata::ChapterFile& c) {
    // Case 2 has loads and case 5 has none; both lists go into one file, so the counts below cover
    // the two calls together.
    WriteLoadList(report, c, 2, true);
    report.FigureIndex = 1;
    WriteLoadList(report, c, 5, true);
  });
  EXPECT_TRUE(Has(lines, Sj("$M2 積載荷重　地震時")));
  // Of the two lists, one places its heading template with the mark $0 and the other with $1.
  EXPECT_EQ(Count(lines, "$0  QNB_GLT01.PFM"), 1);
  EXPECT_EQ(Count(lines, "$1  QNB_GLT01.PFM"), 1);
  // A node with only a horizontal load lists vertical 0.
  EXPECT_EQ(FieldsAfter(lines, "$0  QNB_GLT04.PFM"),
            (std::vector<std::string>{"00    3", "01      0.000", "02      4.000"}));
  // A member with vertical and horizontal loads: two rows of one number.
  EXPECT_EQ(Count(lines, "$0  QNB_GLT07.PFM"), 2);
  EXPECT_EQ(FieldsAfter(lines, "$0  QNB_GLT07.PFM", 1)[1], Sj("01   水平方向 "));
  // The figure line of the loaded case only.
  EXPECT_EQ(Count(lines, "$1                  ZM_FLD3.PZK"), 1);
  EXPECT_EQ(Count(lines, "$1                  ZM_FLD6.PZK"), 0);
  EXPECT_EQ(Count(lines, "$0  QNB_GLT02.PFM"), 2);
  // A normal run draws no load figure, and names none.
  const auto normal = Body([&](printdata::ChapterFile& c) { WriteLoadList(report, c, 2, false); });
  for (const std::string& l : normal) EXPECT_EQ(l.find("ZM_FLD"), std::string::npos) << l;
}

// ---------------------------------------------------------------- section forces

class SectionForceTest : public BeamChapterTest {
 protected:
  // Adds one member to case c with the same three values at each point. Displacement, moment and
  // shear must be as long as the positions, since they are read point by point.
  void AddMember(int c, std::vector<double> x) {
    JbkForceRecord& r = report.CaseForces[c].emplace_back();
    r.Position = x;
    r.Displacement.assign(x.size(), 1.0);
    r.Moment.assign(x.size(), -2.0);
    r.Shear.assign(x.size(), 3.0);
  }
};

// In a normal run the cases come from BzhData's CaseCount. Cases 0, 3 and 7 leave gaps between
// them, so the loop over the files shows that an absent case writes none.
TEST_F(SectionForceTest, NormalRunFilesOfThePresentCases) {
  report.PrintFlag = 0;
  report.BzhData = std::make_unique<BzhDataRecord>();
  for (int c : {0, 3, 7}) {
    report.BzhData->CaseCount[c] = 1;
    report.Labels[kBeamCaseLabelSlot + c] = Sj("常時");
    AddMember(c, {0.0, 1.5});
    AddMember(c, {0.0, 2.0});
  }
  // A member with one point has no length of its own between points; its range starts and ends at
  // 3.5 + 0.25 = 3.75.
  AddMember(3, {0.25});
  ASSERT_TRUE(WriteSectionForceChapters(report));
  for (int c = 0; c < 9; ++c)
    EXPECT_EQ(std::filesystem::exists(folder / ("WDX_06JB" + std::to_string(c) + ".PDT")), c == 0 || c == 3 || c == 7);
  EXPECT_TRUE(Has(File("WDX_06JB0.PDT"), Sj("$M0 上部工  断面力")));
  // The main heading belongs to the first chapter written, here case 0, and is not repeated in the
  // later ones.
  EXPECT_FALSE(Has(File("WDX_06JB3.PDT"), Sj("$M0 上部工  断面力")));
  const auto lines = File("WDX_06JB3.PDT");
  // The label padded to 20 bytes.
  EXPECT_EQ(lines[0], Sj("上部工  断面力  常時                "));
  EXPECT_TRUE(Has(lines, Sj("$M1 上部工　断面力  常時                ")));
  // Ranges accumulate: 0-1.5, 1.5-3.5, then the one-point member at 3.75.
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_JBK06.PFM", 1), (std::vector<std::string>{"00    1.500", "01    3.500"}));
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_JBK06.PFM", 2), (std::vector<std::string>{"00    3.750", "01    3.750"}));
  EXPECT_TRUE(Has(lines, "$R   6"));
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_JBK13.PFM"),
            (std::vector<std::string>{"01    0.000", "02      1.000", "03     -2.000", "04      3.000"}));
  EXPECT_EQ(lines.back(), "$1                  ZM_JB3.PZK");
  ExpectSound("WDX_06JB3.PDT");
}

TEST_F(SectionForceTest, MovingLoadPassNamesTheCaseWithTwoDigits) {
  for (int c : {9, 10}) {
    // In this pass the cases come from Conditions.CasePresent, and BzhData is not set at all.
    report.Conditions.CasePresent[c] = 1;
    AddMember(c, {0.0, 1.0});
  }
  ASSERT_TRUE(WriteSectionForceChapters(report));
  EXPECT_TRUE(std::filesystem::exists(folder / "WDX_06JB09.PDT"));
  EXPECT_TRUE(std::filesystem::exists(folder / "WDX_06JB10.PDT"));
  // A one-digit name for case 9 would be a second name for the same chapter.
  EXPECT_FALSE(std::filesystem::exists(folder / "WDX_06JB9.PDT"));
  // Case 9 is the first one present here, so it carries the main heading: what counts is the first
  // case written, not case 0.
  EXPECT_TRUE(Has(File("WDX_06JB09.PDT"), Sj("$M0 上部工  断面力")));
}

// ---------------------------------------------------------------- moving-load forces

TEST_F(BeamChapterTest, MovingLoadTablesAndFigures) {
  // The fixture and these counts lead to one support table and one span table per vehicle.
  report.FrameResultCounts = {1, 1, 1};
  for (int v = 0; v < 2; ++v) {
    MovingLoadEffectRecord& e = report.EffectRecords.emplace_back();
    e.Label = "CAR" + std::to_string(v);
    for (int d = 0; d < 2; ++d)
      for (int g = 0; g < 2; ++g) {
        // Support values 2i (left), 2i+1 (right); the span value at 2.
        const double base = 100.0 * (d + 1) + 10.0 * g;
        // Each number spells out where it came from: hundreds for the direction, tens for the sign
        // group, units for the section and the force. Thus 212 is direction 1, group 1, section 1
        // of the moments, and a swapped index shows in the printed value.
        e.MomentGroupValues[d][g] = {base + 1, base + 2, base + 3};
        e.ShearGroupValues[d][g] = {base + 4, base + 5, base + 6};
        // Three empty placement lists, one per section; a section whose list stays empty gets no
        // figure.
        e.MomentGroups[d][g].resize(3);
        e.ShearGroups[d][g].resize(3);
      }
    // One placement at section 1 of direction 0, positive moment only.
    e.MomentGroups[0][0][1].emplace_back().PointCount = 1;
  }
  ASSERT_TRUE(WriteMovingLoadForceChapters(report));
  const auto m = File("WDX_06TKM.PDT");
  EXPECT_TRUE(Has(m, "$M1 CAR0" + Sj(" - 曲げモーメント")));
  EXPECT_TRUE(Has(File("WDX_06TKS.PDT"), "$M1 CAR1" + Sj(" -せん断力")));
  // One placement of the template for the chapter and three for each of the two vehicles, with
  // either mark.
  EXPECT_EQ(Count(m, "$0  WDX_ETK99.PFM") + Count(m, "$1  WDX_ETK99.PFM"), 1 + 2 * 3);
  EXPECT_EQ(Count(m, "$1  WDX_ETK99.PFM"), 2);  // the chapter's and the second vehicle's
  // The second digit of a field is the direction. The first is 1 or 2 for the two sign groups at
  // the left side of the support and 3 or 4 at the right, so field 41 is right, second group,
  // direction 1, or 212.
  EXPECT_EQ(FieldsAfter(m, "$0  WDX_ETK01.PFM"),
            (std::vector<std::string>{Sj("00  支点部 1"), "10     101.000", "30     102.000", "20     111.000",
                                      "40     112.000", "11     201.000", "31     202.000", "21     211.000",
                                      "41     212.000"}));
  EXPECT_EQ(FieldsAfter(m, "$0  WDX_ETK02.PFM"),
            (std::vector<std::string>{Sj("00  支間部 1"), "10     103.000", "20     113.000", "11     203.000",
                                      "21     213.000"}));
  // Only the section with a placement has its figure, once per vehicle.
  EXPECT_EQ(Count(m, "$1                  ZM_EK0010.PZK"), 1);
  EXPECT_EQ(Count(m, "$1                  ZM_EK0011.PZK"), 1);
  // Counts every figure in the chapter, so one drawn for a section without placements would fail
  // here whatever its name.
  int figures = 0;
  for (const std::string& l : m) figures += l.rfind("$1                  ", 0) == 0 ? 1 : 0;
  EXPECT_EQ(figures, 2);
  // No shear placement was filled in, so the shear chapter must not name a figure.
  for (const std::string& l : File("WDX_06TKS.PDT")) EXPECT_EQ(l.find("ZS_EK"), std::string::npos) << l;
  ExpectSound("WDX_06TKM.PDT");
  ExpectSound("WDX_06TKS.PDT");
}

// ---------------------------------------------------------------- member forces

class MemberForceTest : public BeamChapterTest {
 protected:
  MemberForceTest() {
    report.Conditions.LimitStateDesign = 1;
    // PositionMembers keeps pointers into this vector. It is sized once, before the addresses are
    // taken; growing it later would leave them dangling. Two members are support points and the
    // third is a span point.
    members.resize(3);
    report.PositionMembers[0] = {&members[0], &members[1]};
    report.PositionMembers[1] = {&members[2]};
  }
  // Stores the characteristic values of load k as neighbouring plus and minus slots, moments from
  // 67 and shears from 97. That leaves room for k from 0 to 14; k = 15 of the moments would land
  // on the first shear slot.
  static void Char(BeamMemberResult& m, bool shear, int k, double plus, double minus) {
    m.MemberValues[(shear ? 97 : 67) + 2 * k] = plus;
    m.MemberValues[(shear ? 98 : 68) + 2 * k] = minus;
  }
  // Stores the design values of combination c, moments from 206 and shears from 220, which allows
  // seven combinations. Which of the two signs is non-zero decides which table the combination
  // gets.
  static void Design(BeamMemberResult& m, bool shear, int c, double plus, double minus) {
    m.MemberValues[(shear ? 220 : 206) + 2 * c] = plus;
    m.MemberValues[(shear ? 221 : 207) + 2 * c] = minus;
  }
  // Stores value and factor of one load in a combination; s is 0 for plus and 1 for minus. Each
  // block holds 7 combinations x 7 loads x 2 signs = 98 slots, so shear with c = 0, d = 1, s = 1
  // has its value in 335 and its factor in 531. d is the load's place in the combination's list,
  // not the load number.
  static void Entry(BeamMemberResult& m, bool shear, int c, int d, int s, double factor, double value) {
    m.MemberValues[(shear ? 332 : 234) + 14 * c + 2 * d + s] = value;
    m.MemberValues[(shear ? 528 : 430) + 14 * c + 2 * d + s] = factor;
  }
  void Combination(int c, std::vector<int> loads) {
    ActiveCases<7>& list = report.BeamCombinationCases[c];
    list.Count = static_cast<int>(loads.size());
    for (std::size_t d = 0; d < loads.size(); ++d) list.Cases[d] = loads[d];
  }
  std::vector<std::string> Write() {
    // EXPECT and not ASSERT, because a googletest ASSERT returns without a value and cannot be
    // used in a function that returns one.
    EXPECT_TRUE(WriteBeamMemberForceChapter(report));
    return File("WDX_07HRD.PDT");
  }
  std::vector<BeamMemberResult> members;
};

TEST_F(MemberForceTest, NotCurrentWritesNothing) {
  report.MovingLoadResultsCurrent = 0;
  // Stale results are not an error: the call reports success and leaves no file whose name begins
  // with WDX_.
  ASSERT_TRUE(WriteBeamMemberForceChapter(report));
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    EXPECT_NE(entry.path().filename().string().rfind("WDX_", 0), 0u) << entry.path();
}

TEST_F(MemberForceTest, NoCheckPointsLeaveTheHeadingsOnly) {
  report.PositionMembers[0].clear();
  report.PositionMembers[1].clear();
  const auto lines = Write();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], Sj("設計部材力－梁"));
  // The title's following line is passed over; the four after it are the two headings and their
  // template marks.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()),
            (std::vector<std::string>{Sj("$M0 梁の設計部材力"), "$1  WDX_HRP00.PFM",
                                      Sj("$M1 検討パターンと荷重の組み合わせ"), "$0  WDX_HRP00.PFM"}));
}

TEST_F(MemberForceTest, LabelsCaptionsAndOneSignedTables) {
  BeamMemberResult& m = members[0];
  Char(m, false, 0, 150.0, -20.0);
  // Load 11 is the crane load of the seismic case and is expected below in table [10].
  Char(m, false, 11, 7.0, -8.0);
  report.Conditions.SideChecked = {0, 1};  // crane-seismic only
  // Combination 0: loads 0, uplift and pile heads (normal); moment "+"
  // only, shear "-" only.
  Combination(0, {0, 3, 7});
  // A zero on one side counts as no value of that sign, which sends the moment to the plus-only
  // table WDX_HRP34 and the shear to the minus-only table WDX_HRP35.
  Design(m, false, 0, 100.0, 0.0);
  Design(m, true, 0, 0.0, -50.0);
  Entry(m, false, 0, 0, 0, 1.1, 90.0);
  Entry(m, false, 0, 2, 0, 1.0, 10.0);
  Entry(m, true, 0, 1, 1, 1.2, -50.0);
  // Combination 1: no design value at all; combination 2: both signs.
  Combination(1, {0, 1});
  Combination(2, {0, 2});
  // Both signs are present, so this combination goes to the two-signed table WDX_HRP33.
  Design(m, false, 2, 5.0, -6.0);
  Entry(m, false, 2, 1, 1, 1.2, -6.0);
  const auto lines = Write();
  ExpectSound("WDX_07HRD.PDT");
  ExpectNoNonNumbers();
  // Captions: the first on the current page, later ones (span included, from 1) on new pages.
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_HRP02.PFM", 0)[0], Sj("00  支点部 1"));
  EXPECT_EQ(Count(lines, "$1  WDX_HRP02.PFM"), 2);
  EXPECT_EQ(FieldsAfter(lines, "$1  WDX_HRP02.PFM", 1)[0], Sj("00  支間部 1"));
  const auto chars = FieldsAfter(lines, "$0  WDX_HRP03.PFM");
  EXPECT_EQ(chars[1], Sj("50  [1]永久荷重"));
  EXPECT_TRUE(Has(chars, "10     150.000"));
  EXPECT_TRUE(Has(chars, "30     -20.000"));
  // Flags 0: the seismic force is the next table, [7]; the crane-seismic
  // load alone takes [10]; the pile head in use is tabled with zeros as [12].
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_HRP05.PFM", 0)[0], Sj("00  [7]地 震 力"));
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_HRP05.PFM", 2),
            (std::vector<std::string>{Sj("00  [10]クレーン荷重"), "10       7.000", "30      -8.000"}));
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_HRP09.PFM", 0),
            (std::vector<std::string>{Sj("99  杭頭断面力"), Sj("00  [12]常  時"), "10       0.000", "30       0.000"}));
  EXPECT_EQ(Count(lines, "$0  WDX_HRP09.PFM"), 2 * 3);  // per pass, per check point
  // The combination lines keep the reserved number of the uplift.
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_HRP31.PFM", 0), (std::vector<std::string>{"00  case-1", "01   [1]+[4]+[12]"}));
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_HRP31.PFM", 1), (std::vector<std::string>{"00  case-2", "01   [1]+[2]"}));
  EXPECT_TRUE(Has(lines, "00  " + Sj("終局限界状態")));
  EXPECT_TRUE(Has(lines, "00  " + Sj("使用限界状態")));
  // Moments: "+" only in HRP34, the "18" line first, no "28".
  const auto plus = FieldsAfter(lines, "$0  WDX_HRP34.PFM");
  // Field 10 + d is the factor, and 40 + d serves first for the label and then for the value. The
  // second load has no entry but is still listed, with factor 0.00 and value 0.000.
  EXPECT_EQ(plus, (std::vector<std::string>{"18     100.000", "00  case-1", "40  [1]", "10  1.10", "40    90.000",
                                            "41  [4]", "11  0.00", "41     0.000", "42  [12]", "12  1.00",
                                            "42    10.000"}));
  // Shears: "-" only in HRP35, fields 10 + d and 40 + d.
  const auto minus = FieldsAfter(lines, "$0  WDX_HRP35.PFM");
  EXPECT_EQ(minus[0], "18     -50.000");
  EXPECT_TRUE(Has(minus, "11  1.20"));
  EXPECT_TRUE(Has(minus, "41   -50.000"));
  // The combination without design values has no table but keeps its
  // number: the two-signed table is case-3.
  const auto both = FieldsAfter(lines, "$0  WDX_HRP33.PFM");
  EXPECT_EQ(both[0], "00  case-3");
  EXPECT_TRUE(Has(both, "51    -6.000"));
  EXPECT_TRUE(Has(both, "18       5.000"));
  EXPECT_TRUE(Has(both, "28      -6.000"));
  EXPECT_EQ(Count(lines, "$0  WDX_HRP33.PFM"), 1);
  EXPECT_TRUE(Has(lines, "99  " + Sj("支点部 1  [ モーメント - 終局限界状態 ]")));
}

// Each flag adds tables without moving the other numbers: the seismic force is [7] here just as it
// is with all flags 0. With both crane cases checked, [9] and [10] share one WDX_HRP06 table
// instead of a table of their own.
TEST_F(MemberForceTest, FlagsNumberTheOptionalTables) {
  report.Conditions.CaseFlags = {0, 0, 0, 1, 1, 1};
  report.Conditions.SideChecked = {1, 1};
  report.Conditions.ExtraCasesPresent = 1;
  const auto lines = Write();
  const std::vector<std::string> expected = {Sj("00  [4]揚 圧 力"), Sj("00  [5]牽 引 力"), Sj("00  [6]接 岸 力"),
                                             Sj("00  [7]地 震 力"), Sj("00  [8]車輌荷重"), Sj("00  [11]風 荷 重")};
  for (std::size_t k = 0; k < expected.size(); ++k)
    EXPECT_EQ(FieldsAfter(lines, "$0  WDX_HRP05.PFM", static_cast<int>(k))[0], expected[k]) << k;
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_HRP06.PFM")[0], Sj("00  [9]常  時"));
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_HRP06.PFM")[1], Sj("01  [10]地震時"));
  EXPECT_EQ(Count(lines, "$0  WDX_HRP09.PFM"), 0);  // no pile head in use and all zero
}

// Allowable-stress design changes the wording as well as the content: load [1] is called own
// weight instead of permanent load, the captions drop the limit state, and the serviceability part
// is left out.
TEST_F(MemberForceTest, AllowableStressHasSectionForcesAndNoServiceability) {
  report.Conditions.LimitStateDesign = 0;
  Combination(0, {0});
  Design(members[0], false, 0, 12.0, -13.0);
  Entry(members[0], false, 0, 0, 0, 1.0, 12.0);
  Entry(members[0], false, 0, 0, 1, 1.0, -13.0);
  const auto lines = Write();
  ExpectSound("WDX_07HRD.PDT");
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_HRP03.PFM")[1], Sj("50  [1]自　　重"));
  EXPECT_TRUE(Has(lines, Sj("00  断 面 力(kN・m)")));
  EXPECT_TRUE(Has(lines, Sj("00  断 面 力 ( kN )")));
  EXPECT_TRUE(Has(lines, "99  " + Sj("支点部 1  [ モーメント ]")));
  EXPECT_FALSE(Has(lines, "00  " + Sj("終局限界状態")));
  for (const std::string& l : lines) EXPECT_EQ(l.find(Sj("使用限界状態")), std::string::npos) << l;
  // No factor cells in these tables.
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_HRP33.PFM"),
            (std::vector<std::string>{"00  case-1", "40  [1]", "40    12.000", "50   -13.000", "18      12.000",
                                      "28     -13.000"}));
}

// With MemberForceFlag set, the load cells show the characteristic values and not the stored
// entries: 150 appears under both signs and 165 does not. The factors still come from the entries.
TEST_F(MemberForceTest, FixedLoadMethodPrintsTheOneSignedValueForBothSigns) {
  report.Conditions.MemberForceFlag = 1;
  BeamMemberResult& m = members[0];
  Char(m, false, 0, 150.0, 0.0);
  // Load 3 has a value of each sign and stands second in the combination, so fields 41 and 51 show
  // it crossed over: -30 in the plus table cell and 40 in the minus one.
  Char(m, true, 3, 40.0, -30.0);  // both signs: the uplift shear takes the other sign
  Combination(0, {0, 3});
  // Design values of both signs are needed here to reach the two-signed table.
  Design(m, false, 0, 200.0, -210.0);
  Design(m, true, 0, 60.0, -70.0);
  Entry(m, false, 0, 0, 0, 1.1, 165.0);
  Entry(m, false, 0, 0, 1, 0.9, -1.0);
  Entry(m, true, 0, 1, 0, 1.0, 40.0);
  Entry(m, true, 0, 1, 1, 1.0, -30.0);
  const auto lines = Write();
  const auto moment = FieldsAfter(lines, "$0  WDX_HRP33.PFM", 0);
  EXPECT_EQ(moment[0], "00  case-1");
  EXPECT_TRUE(Has(moment, "40   150.000"));
  EXPECT_TRUE(Has(moment, "50   150.000"));
  EXPECT_TRUE(Has(moment, "10  1.10"));
  EXPECT_FALSE(Has(moment, "40  [1]"));  // no labels in the two-signed ultimate tables
  const auto shear = FieldsAfter(lines, "$0  WDX_HRP33.PFM", 1);
  EXPECT_TRUE(Has(shear, "41   -30.000"));
  EXPECT_TRUE(Has(shear, "51    40.000"));
}

// ---------------------------------------------------------------- force summary

TEST_F(BeamChapterTest, ForceSummaryAfterANormalRun) {
  report.PrintFlag = 0;
  report.BzhData = std::make_unique<BzhDataRecord>();
  BzhDataRecord& b = *report.BzhData;
  // Situation 1 is left out on purpose, so the second block in the file has to be situation 2.
  b.CaseCount[0] = b.CaseCount[2] = 1;
  b.PointForce1[0][0][4] = 11.0;  // uplift of situation 0
  b.PointForce2[0][0][4] = 1.1;
  b.PointForce1[2][1][2] = -22.0;  // seismic force of situation 2
  // The index order differs from PointForce1: there the situation comes first, here it is the
  // second index, so this value belongs to situation 2 and appears in the second block.
  b.EndForce1[0][2][0] = 33.0;
  b.CasePresent[1] = 1;
  b.CombForce1[2][1][1] = -44.0;  // fatigue moment "-" of check case 1
  b.CombForce2[0][1][0] = 55.0;
  // The labels are made by the driver's own function and copied to the slots the chapter reads, so
  // the test compares with what a run would print.
  const auto labels = BeamCaseLabels(0, 1, 1, 0);
  for (int k = 0; k < 9; ++k) report.Labels[kBeamCaseLabelSlot + k] = labels[k];
  // The file is written again for each setting and read afresh. Without limit states the force
  // blocks remain, but the limit state word and the summary of the checks disappear.
  for (int limitState : {1, 0}) {
    report.Conditions.LimitStateDesign = limitState;
    ASSERT_TRUE(WriteBeamMemberForceChapter(report));
    const auto lines = File("WDX_07HRD.PDT");
    ExpectSound("WDX_07HRD.PDT");
    const auto first = FieldsAfter(lines, "$0  WDX_HRP02.PFM", 0);
    const auto second = FieldsAfter(lines, "$0  WDX_HRP02.PFM", 1);
    EXPECT_EQ(first[0], Sj("00  常時"));
    EXPECT_EQ(Has(first, Sj("01  終局限界状態")), limitState == 1);
    EXPECT_TRUE(Has(first, Sj("02  揚 圧 力")));
    EXPECT_TRUE(Has(first, "12     11.000"));
    EXPECT_TRUE(Has(first, "22  1.10"));
    // The driver's label of case 2: the left/right words of the run.
    EXPECT_EQ(second[0], "00  " + labels[2]);
    // Makes sure the label really contains the direction words; otherwise the comparison before it
    // could pass on a label without them.
    EXPECT_NE(labels[2].find(Sj("(右 → 左)")), std::string::npos);
    EXPECT_TRUE(Has(second, Sj("02  地 震 力")));
    EXPECT_TRUE(Has(second, "17    -22.000"));
    EXPECT_TRUE(Has(second, "14     33.000"));
    EXPECT_EQ(Has(lines, "$1  WDX_HRP03.PFM"), limitState == 1);
    if (limitState == 1) {
      const auto summary = FieldsAfter(lines, "$0  WDX_HRP04.PFM");
      EXPECT_EQ(summary[0], Sj("00  地震時"));
      EXPECT_TRUE(Has(summary, "31    -44.000"));
      EXPECT_TRUE(Has(summary, "12     55.000"));
    }
  }
}

}  // namespace
}  // namespace dravik::mirolet
