// The generated figures of the beam chapters on records filled in the test:
// the value-axis scale rule and its ticks, the section-force diagrams, the
// moving-load placements, the frame model with its support symbols, the load
// figures and the load-sharing plan. Coordinates are worked by hand from the
// mappings of each figure.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "common/batch_helpers.h"
#include "common/cp932_text.h"
#include "common/print_file_names.h"
#include "common/print_data_checker.h"
#include "mirolet/figures/beam_figure_helpers.h"
#include "slab_chapter_test_support.h"

namespace dravik::mirolet {
namespace {

using batch::Sj;
using testing::ChapterTest;

// The lines of a figure after the text `head` (a command line), up to the
// end; empty when `head` is not there.
std::vector<std::string> After(const std::vector<std::string>& lines, const std::string& head) {
  auto it = std::find(lines.begin(), lines.end(), head);
  if (it == lines.end()) return {};
  return {it + 1, lines.end()};
}

bool HasText(const std::vector<std::string>& lines, const std::string& command, const std::string& text) {
  for (std::size_t k = 0; k + 1 < lines.size(); ++k)
    if (lines[k] == command && lines[k + 1] == text) return true;
  return false;
}

// The lines whose last number (the pen) is `pen`, in order.
std::vector<std::string> LinesOfPen(const std::vector<std::string>& lines, const std::string& tail) {
  std::vector<std::string> out;
  for (const std::string& l : lines)
    if (l.rfind("L ", 0) == 0 && l.size() >= tail.size() && l.compare(l.size() - tail.size(), tail.size(), tail) == 0)
      out.push_back(l);
  return out;
}

// The ticks of a section-force figure's length scale in the margin beyond
// the value axes' ends, in order.
std::vector<std::string> MarginTicks(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& l : lines)
    if (l.rfind("L 3900 ", 0) == 0 && l.find(" 3912 ") != std::string::npos) out.push_back(l);
  return out;
}

void ExpectFigureSound(const std::filesystem::path& file) {
  std::vector<std::string> problems;
  printdata::testing::CheckFigure(file, problems);
  EXPECT_EQ(problems, std::vector<std::string>{}) << file;
  EXPECT_EQ(printdata::testing::CheckTextBytes(file), std::vector<std::string>{}) << file;
}

// ---------------------------------------------------------------- value axis

struct AxisCase {
  std::vector<double> values;
  double step;
  int divisions;
  double max;
};

class ValueAxisTest : public ChapterTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(ValueAxisTest, TakesTheFirstStepThatFitsInFiveDivisions) {
  const AxisCase& c = GetParam();
  report.SetValueAxisScale(1, c.values);
  EXPECT_DOUBLE_EQ(report.FigValueStep[1], c.step);
  EXPECT_EQ(report.FigValueDivisions[1], c.divisions);
  EXPECT_DOUBLE_EQ(report.FigValueMax[1], c.max);
  EXPECT_DOUBLE_EQ(report.FigValueMin[1], -c.max);
  EXPECT_DOUBLE_EQ(report.FigValueScale[1], 3400.0 / (2 * c.max));
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Cases, ValueAxisTest,
    ::testing::Values(AxisCase{{-50.0, 123.4}, 25.0, 5, 125.0},  // 3400 / 250 = 13.6
                      AxisCase{{-123.4, -3.0}, 25.0, 5, 125.0},  // all negative: the same
                      AxisCase{{1.0}, 0.25, 5, 1.25}, AxisCase{{7.0, -2.0}, 2.0, 4, 8.0},
                      AxisCase{{30.0}, 10.0, 4, 40.0},           // a multiple still gets the next one
                      AxisCase{{kNaN, 7.0, kInf, -kInf}, 2.0, 4, 8.0}));  // not a number sizes nothing

TEST_F(ChapterTest, ValueAxisTicksRunFromTheLowerToTheUpperEnd) {
  report.SetValueAxisScale(1, {123.4});
  EXPECT_DOUBLE_EQ(report.FigValueScale[1], 13.6);
  report.FigTextSize = 70;
  report.FigOriginX = 500;
  report.FigOriginY = 5050;
  {
    printdata::FigureFile f(folder / "T.PZK");
    f.NameLine("T.PZK");
    f.SizeLine("46  65");
    report.WriteValueAxisTicks(f, 1);
    ASSERT_TRUE(f.Commit());
  }
  const auto lines = File("T.PZK");
  ASSERT_EQ(lines.size(), 2u + 11 * 3);
  EXPECT_EQ(lines[2], "L  500 5050  500 5070 0 2");
  EXPECT_EQ(lines[3], "K  535 5316   70   70   90 2");
  EXPECT_EQ(lines[4], "-125.00");
  EXPECT_EQ(lines[2 + 5 * 3], "L 2200 5050 2200 5070 0 2");
  EXPECT_EQ(lines[4 + 5 * 3], "0.00");
  EXPECT_EQ(lines[2 + 10 * 3], "L 3900 5050 3900 5070 0 2");
  EXPECT_EQ(lines.back(), "125.00");
}

// Values too long for the 280 under the axis start lower, so that the axis
// line and the ticks do not run through their ends; the others keep their
// common foot. Moments up to 1900 give the scale -2000 .. 2000 in steps of
// 500: "-2000.00" is 8 characters of 35, 280 long, from a foot at
// 5050 + 20 + 280 = 5350 up to the tick's end at 5070.
TEST_F(ChapterTest, LongAxisValuesStartBelowTheTickNotOverTheAxis) {
  report.SetValueAxisScale(1, {1900.0});
  ASSERT_DOUBLE_EQ(report.FigValueMax[1], 2000.0);
  report.FigTextSize = 70;
  report.FigOriginX = 500;
  report.FigOriginY = 5050;
  {
    printdata::FigureFile f(folder / "T.PZK");
    f.NameLine("T.PZK");
    f.SizeLine("46  65");
    report.WriteValueAxisTicks(f, 1);
    ASSERT_TRUE(f.Commit());
  }
  const auto lines = File("T.PZK");
  EXPECT_TRUE(HasText(lines, "K  535 5350   70   70   90 2", "-2000.00"));
  EXPECT_TRUE(HasText(lines, "K 2235 5316   70   70   90 2", "0.00"));
  EXPECT_TRUE(HasText(lines, "K 3935 5316   70   70   90 2", "2000.00"));
  for (std::size_t k = 2; k + 1 < lines.size(); ++k) {
    int x, foot, w, h, angle, pen;
    if (std::sscanf(lines[k].c_str(), "K %d %d %d %d %d %d", &x, &foot, &w, &h, &angle, &pen) != 6) continue;
    EXPECT_GE(foot - static_cast<int>(lines[k + 1].size()) * 35, 5070) << lines[k + 1];
  }
}

// ---------------------------------------------------------------- interpolation

TEST(LagrangeInterpolateTest, PolynomialThroughThePoints) {
  const double s[] = {0, 1, 2}, f[] = {0, 1, 4};
  EXPECT_DOUBLE_EQ(LagrangeInterpolate(3, s, f, 1.5), 2.25);
  EXPECT_DOUBLE_EQ(LagrangeInterpolate(2, s, f, 0.25), 0.25);  // two points: the straight line
  const double repeated[] = {0, 0, 1}, g[] = {0, 5, 1};
  EXPECT_DOUBLE_EQ(LagrangeInterpolate(3, repeated, g, 0.5), 0.5);  // the repeated position left out
  const double same[] = {2, 2}, h[] = {3, 7};
  EXPECT_DOUBLE_EQ(LagrangeInterpolate(2, same, h, 9.0), 3.0);  // one point left: its value
  EXPECT_DOUBLE_EQ(LagrangeInterpolate(0, s, f, 1.0), 0.0);
}

// ---------------------------------------------------------------- section forces

class SectionForceFigureTest : public ChapterTest {
 protected:
  SectionForceFigureTest() {
    report.FigTextSize = 70;
    report.Labels[kBeamCaseLabelSlot + 0] = Sj("常時");
  }
  JbkForceRecord& Add(int c, std::vector<double> s, std::vector<double> shear, std::vector<double> moment) {
    JbkForceRecord& r = report.CaseForces[c].emplace_back();
    r.Position = s;
    r.Displacement.assign(s.size(), 0.0);
    r.Shear = shear;
    r.Moment = moment;
    return r;
  }
};

TEST_F(SectionForceFigureTest, LengthLabelsEveryTenMetres) {
  Add(0, {0, 5, 10}, {1, 0, -1}, {0, 2, 0});
  Add(0, {0, 6.7, 13.4}, {1, 0, -1}, {0, 2, 0});
  ASSERT_TRUE(report.WriteSectionForceFigure(0));
  EXPECT_EQ(report.FigureFileName(), "ZM_JB0.PZK");
  EXPECT_DOUBLE_EQ(report.FigYMax, 24.0);  // 23.4 rounded up
  const auto lines = File("ZM_JB0.PZK");
  EXPECT_EQ(lines[0], "ZM_JB0.PZK" + Sj("   モーメント図"));
  EXPECT_EQ(lines[1], "46  65");
  // Turned by 90 degrees a label's glyphs stand left of its baseline, 70
  // wide: at 2200 + 70 / 4 + 70 = 2287 they run from 2217, right of the
  // zero line at 2200 and clear of it; on the left, at 2200 - 17 = 2183,
  // from 2113. 5050 - trunc(10 x 4700 / 24) = 3092. A label stands centred
  // on its station (its foot half its length below it) where it can.
  // At 0 m and at 10 m a member starts with moment 0 rising to the right
  // (680 per kN·m): 0.1 m on, 0.8 x 0.1 - 0.08 x 0.01 = 0.079 kN·m, x = 2254,
  // through the label's places on the right, and the first member ends so
  // below 10 m; the shear's join from -1 to 1 at 10 m runs through both
  // places centred on 10 m, and the moment axis' base line at 5050 through
  // both centred on 0 m. Those labels start at their station on the left
  // (the join runs along the foot of "10", through no glyph), each on its
  // tick from the zero line. At 20 m the moment (1.51, x = 3230) and the
  // shear (-0.49, x = 1533) are far off both places: centred on the right,
  // foot 1134 + 35.
  EXPECT_TRUE(HasText(lines, "K 2183 5050   70   70   90 2", "0"));
  EXPECT_TRUE(HasText(lines, "K 2183 3092   70   70   90 2", "10"));
  EXPECT_TRUE(HasText(lines, "K 2287 1169   70   70   90 2", "20"));
  EXPECT_EQ(LinesOfPen(lines, " 0 1"),
            (std::vector<std::string>{"L 2200 5050 2183 5050 0 1", "L 2200 3092 2183 3092 0 1"}));
  EXPECT_TRUE(HasText(lines, "K  260 6100  120  120   90 2", Sj("〔上部工〕常時")));
  EXPECT_EQ(Count(lines, "#" + Sj("    せん断力  S")), 2);
  EXPECT_EQ(Count(lines, "#" + Sj("   モーメント M")), 2);
  ExpectFigureSound(folder / "ZM_JB0.PZK");
}

// The dashed zero line runs from the shear axis (5700) to the top of the
// diagram (550) but not through the values the moment axis prints between
// its ticks (5050) and their baseline 280 below: the middle one, "0.00",
// stands across x = 2200 (2165 to 2235, 5176 to 5316).
TEST_F(SectionForceFigureTest, TheZeroLineLeavesTheMomentScalesZeroClear) {
  Add(0, {0, 5, 10}, {1, 0, -1}, {0, 2, 0});
  ASSERT_TRUE(report.WriteSectionForceFigure(0));
  const auto lines = File("ZM_JB0.PZK");
  EXPECT_TRUE(HasText(lines, "K 2235 5316   70   70   90 2", "0.00"));
  EXPECT_TRUE(Has(lines, "L 2200 5700 2200 5350 1 3"));
  EXPECT_TRUE(Has(lines, "L 2200 5050 2200  550 1 3"));
  for (const std::string& line : lines) {
    int x1, y1, x2, y2, kind, pen;
    if (std::sscanf(line.c_str(), "L %d %d %d %d %d %d", &x1, &y1, &x2, &y2, &kind, &pen) != 6) continue;
    if (x1 != 2200 || x2 != 2200) continue;
    EXPECT_FALSE(std::min(y1, y2) < 5316 && std::max(y1, y2) > 5176) << line;
  }
}

// Where curves run through both places above a length label's station
// (and so through both centred on it) it ends there instead, on its tick.
// Beam 20 m, FigYMax 21, 4700 / 21 = 223.8 per m; 10 m at 5050 - 2238 =
// 2812. Above 10 m the moment of the second member rises to the right
// (0.06 kN·m at 10.1 m, x = 2240) through the right place
// (2217 to 2287) and its shear, -0.05 kN at 1360 per kN, stands at x = 2132
// in the left place (2113 to 2183); below 10 m the first member's moment is
// 0 (on the zero line) and its shear 1 (x = 3560): the label ends at 2812
// on the right, its foot 70 lower, a tick from the zero line to 2217 at
// 2812. "0" starts at its station on the right, on its tick (centred it
// would reach over the moment axis' base line at 5050); "20" at 574 too:
// centred, it would reach down to where the second member's moment comes
// back to the zero line from the right (0.04 at 19.95 m, x = 2227, about
// 585), and the shear's dashes at 2132 run on the left.
TEST_F(SectionForceFigureTest, ALengthLabelCrossedAboveOnBothSidesEndsAtItsStationOnItsTick) {
  Add(0, {0, 5, 10}, {1, 1, 1}, {0, 0, 0});
  Add(0, {0, 5, 10}, {-0.05, -0.05, -0.05}, {0, 2, 0});
  ASSERT_TRUE(report.WriteSectionForceFigure(0));
  const auto lines = File("ZM_JB0.PZK");
  EXPECT_TRUE(HasText(lines, "K 2287 5050   70   70   90 2", "0"));
  EXPECT_TRUE(HasText(lines, "K 2287 2882   70   70   90 2", "10"));
  EXPECT_TRUE(HasText(lines, "K 2287  574   70   70   90 2", "20"));
  EXPECT_EQ(LinesOfPen(lines, " 0 1"), (std::vector<std::string>{"L 2200 5050 2217 5050 0 1", "L 2200 2812 2217 2812 0 1",
                                                                 "L 2200  574 2217  574 0 1"}));
  ExpectFigureSound(folder / "ZM_JB0.PZK");
}

// The last label of a beam just short of a multiple of 10 m stands at the
// top of the diagram. The moment 0 runs along the zero line and the shear 1
// stands at x = 3560: no curve comes near either side. Beam 89.5 m,
// FigYMax 90, 90 m at 5050 - 4700 = 350: "90" (70 long) centred on it,
// foot 385, has its glyphs from 381.5 up to 318.5, under the frame's top
// line at 300; 80 m (5050 - 4177 = 873) centred too, foot 908. Beam 99.5
// m, FigYMax 100, 100 m at 350: "100" (105 long) centred, foot 350 + 52,
// would reach 300, and from its station 248: it ends at its station, foot
// 455, on its tick; 90 m at 5050 - 4230 = 820, centred, foot 855.
TEST_F(SectionForceFigureTest, TheLastLengthLabelStaysBelowTheFramesTop) {
  Add(0, {0, 89.5}, {1, 1}, {0, 0});
  ASSERT_TRUE(report.WriteSectionForceFigure(0));
  auto lines = File("ZM_JB0.PZK");
  EXPECT_TRUE(HasText(lines, "K 2287  908   70   70   90 2", "80"));
  EXPECT_TRUE(HasText(lines, "K 2287  385   70   70   90 2", "90"));
  EXPECT_EQ(LinesOfPen(lines, " 0 1"), std::vector<std::string>{"L 2200 5050 2217 5050 0 1"});
  report.CaseForces[0].clear();
  Add(0, {0, 99.5}, {1, 1}, {0, 0});
  ASSERT_TRUE(report.WriteSectionForceFigure(0));
  lines = File("ZM_JB0.PZK");
  EXPECT_TRUE(HasText(lines, "K 2287  855   70   70   90 2", "90"));
  EXPECT_TRUE(HasText(lines, "K 2287  455   70   70   90 2", "100"));
  EXPECT_EQ(LinesOfPen(lines, " 0 1"),
            (std::vector<std::string>{"L 2200 5050 2217 5050 0 1", "L 2200  350 2217  350 0 1"}));
  ExpectFigureSound(folder / "ZM_JB0.PZK");
}

// Where curves run through every place beside the zero line, a length
// label moves away from it at its station to the first place clear of them,
// tied to the station by a thin line from the zero line. Beam 20 m,
// FigYMax 21, 10 m at 5050 - trunc(10 x 4700 / 21) = 2812. Both kinds are
// constant, 0.01: each axis runs -0.3 to 0.3 (step 0.1, 3 divisions),
// 5666.7 per unit. The moment +0.01 stands at x = 500 + trunc(0.31 x
// 5666.7) = 2256, through the glyphs of the right places (left + 7 to
// left + 63, left = 2217: 2224 to 2280); the shear -0.01 at x = 2143
// through the left ones (2120 to 2176). A quarter height (17) further out
// the glyphs run 2241 to 2297 on the right and 2103 to 2159 on the left,
// both still crossed. Half a height out the right glyphs run 2258 to 2314:
// the moment's middle line passes 2 left of them, but its stroke (pen 6,
// 15 wide) reaches 7.5 either side, into them; the left ones run 2086 to
// 2142, and the shear's stroke (pen 2, 5 wide) reaches from 2143 to 2140.5,
// into them. Three quarters out on the right, left = 2268, they run 2275
// to 2331, 19 off the moment: the label stands from its position there
// (baseline 2268 + 70 = 2338), the line from (2200, 2812) to its near edge
// 2268, under the moment's stroke only from 2248.5 to 2263.5.
TEST_F(SectionForceFigureTest, ALengthLabelCrossedBesideTheZeroLineMovesAwayAtItsStation) {
  Add(0, {0, 10, 20}, {-0.01, -0.01, -0.01}, {0.01, 0.01, 0.01});
  ASSERT_TRUE(report.WriteSectionForceFigure(0));
  const auto lines = File("ZM_JB0.PZK");
  EXPECT_TRUE(HasText(lines, "K 2338 2812   70   70   90 2", "10"));
  EXPECT_TRUE(Has(lines, "L 2200 2812 2268 2812 0 1"));
  ExpectFigureSound(folder / "ZM_JB0.PZK");
}

// A label moves only so far that its near edge stays within four heights
// (280) of the zero line, short of the first value of the densest axis
// (340): further out it would read as a value at a curve's tip. Beam of
// three members, 9.9 m, 0.2 m and 9.95 m, of constant moment 0.35, -0.081
// and 0.081; shear 0. FigYMax 21, 223.8 per m: 10 m at 2812, the joins at
// 9.9 m at 5050 - trunc(2215.7) = 2835 and at 10.1 m at 5050 -
// trunc(2260.5) = 2790. The moment axis runs -0.4 to 0.4 (0.35: step 0.1,
// 4 divisions), 4250 per unit: 0.35 at 500 + trunc(3187.5) = 3687, -0.081
// at 500 + trunc(1355.75) = 1855, 0.081 at 500 + trunc(2044.25) = 2544.
// The join at 2835 runs from 3687 to 1855 through every place ending at
// the station (glyphs 2815 to 2879) within the cap (shifts up to 255, a
// near edge 2200 +- 272) on either side; the one at 2790, 1855 to 2544,
// through every place starting there (2745 to 2809). The first clear place
// lies further out than the cap: no place beside the zero line is left to
// the label, and the figure's whole length scale stands in the margin
// beyond the axes' ends: a length axis at 3900 from 5050 to 5050 - 4700,
// at each station a tick from it to 3912 and its
// label, glyphs 70 high from 3915 (baseline 3985), centred on it: "0" (35
// long) foot 5050 + 17, "10" 2812 + 35, "20" at 5050 - trunc(4476.2) = 574,
// foot 609. No label stays by the zero line and none is tied to it.
TEST_F(SectionForceFigureTest, ALengthLabelMovesNoFurtherThanFourHeightsFromTheZeroLine) {
  Add(0, {0, 9.9}, {0, 0}, {0.35, 0.35});
  Add(0, {0, 0.2}, {0, 0}, {-0.081, -0.081});
  Add(0, {0, 9.95}, {0, 0}, {0.081, 0.081});
  ASSERT_TRUE(report.WriteSectionForceFigure(0));
  const auto lines = File("ZM_JB0.PZK");
  EXPECT_TRUE(Has(lines, "L 3687 2835 1855 2835 0 6"));
  EXPECT_TRUE(Has(lines, "L 1855 2790 2544 2790 0 6"));
  EXPECT_TRUE(HasText(lines, "K 3985 5067   70   70   90 2", "0"));
  EXPECT_TRUE(HasText(lines, "K 3985 2847   70   70   90 2", "10"));
  EXPECT_TRUE(HasText(lines, "K 3985  609   70   70   90 2", "20"));
  EXPECT_TRUE(Has(lines, "L 3900 5050 3900  350 0 2"));  // the length axis, 5050 - 4700 at its top
  EXPECT_EQ(MarginTicks(lines), (std::vector<std::string>{"L 3900 5050 3912 5050 0 2", "L 3900 2812 3912 2812 0 2",
                                                          "L 3900  574 3912  574 0 2"}));
  EXPECT_EQ(LinesOfPen(lines, " 0 1"), std::vector<std::string>{});
  ExpectFigureSound(folder / "ZM_JB0.PZK");
}

// A label takes no place whose station line would run more than half its
// length under a curve's stroke (pen 6: 15 wide, 7.5 either side), where
// it is not seen. Members of 9.9, 0.1, 0.1 and 9.95 m, constant moments
// 0.35, -0.061, 0.0121 and -0.35 (axis as above: x 3687, 1940,
// 500 + trunc(1751.4) = 2251 and 500 + trunc(212.5) = 712); shear 0. The
// joins stand at 9.9 m (2835, 3687 to 1940: every place ending at the
// station crossed), at 10 m (2812, 1940 to 2251: along the station) and at
// 10.1 m (2790, 2251 to 712: the places starting there on the left, and on
// the right while their glyphs begin at or before 2251). The first clear
// place is 34 out on the right, left edge 2251; the station line from 2200
// to it lies under the stroke of the 10 m join up to 2251 + 7.5, its
// first 59 units (2200 to 2258): all of it at 2251, more than half at
// 2268, 2285 and 2302 (69, 86, 103 units), less at 2319 (120 units), 102
// out: the label stands from its position there, baseline 2389.
TEST_F(SectionForceFigureTest, ALengthLabelTakesNoPlaceWhoseStationLineACurveCovers) {
  Add(0, {0, 9.9}, {0, 0}, {0.35, 0.35});
  Add(0, {0, 0.1}, {0, 0}, {-0.061, -0.061});
  Add(0, {0, 0.1}, {0, 0}, {0.0121, 0.0121});
  Add(0, {0, 9.95}, {0, 0}, {-0.35, -0.35});
  ASSERT_TRUE(report.WriteSectionForceFigure(0));
  const auto lines = File("ZM_JB0.PZK");
  EXPECT_TRUE(Has(lines, "L 1940 2812 2251 2812 0 6"));
  EXPECT_TRUE(Has(lines, "L 2251 2790  712 2790 0 6"));
  EXPECT_TRUE(HasText(lines, "K 2389 2812   70   70   90 2", "10"));
  // "0" starts at its station on the right on its tick (the shear, 0 on an
  // axis of -0.3 to 0.3, runs along the zero line; the moment 0.35 at 3687).
  EXPECT_EQ(LinesOfPen(lines, " 0 1"),
            (std::vector<std::string>{"L 2200 5050 2217 5050 0 1", "L 2200 2812 2319 2812 0 1"}));
  ExpectFigureSound(folder / "ZM_JB0.PZK");
}

// A label centred on its station has no tick; one that starts or ends there
// has one, a quarter of a height long from the zero line to its near edge.
// The beam of LengthLabelsEveryTenMetres: "0" and "10" start at their
// stations on the left, "20" stands centred on the right.
TEST_F(SectionForceFigureTest, ALabelOffItsStationsCentreHasItsTickAndACentredOneNone) {
  Add(0, {0, 5, 10}, {1, 0, -1}, {0, 2, 0});
  Add(0, {0, 6.7, 13.4}, {1, 0, -1}, {0, 2, 0});
  ASSERT_TRUE(report.WriteSectionForceFigure(0));
  const auto lines = File("ZM_JB0.PZK");
  EXPECT_TRUE(HasText(lines, "K 2287 1169   70   70   90 2", "20"));
  EXPECT_EQ(LinesOfPen(lines, " 0 1"),
            (std::vector<std::string>{"L 2200 5050 2183 5050 0 1", "L 2200 3092 2183 3092 0 1"}));
}

// A thick stroke reaches further than a thin one. Two members of 10 m,
// beam 20 m, FigYMax 21: 10 m at 2812, 20 m at 574. The moment is 0 on the
// first (x = 2200, the axis -1.25 to 1.25 at 1360 per unit) and 1 on the
// second (x = 500 + trunc(2.25 x 1360) = 3560); the join at 10 m runs from
// 2200 to 3560 along the station. The shear is -1 throughout (x = 840).
// The label 10 centred on its station on the right has the join through its
// glyphs (2224 to 2280 across, 2780 to 2844 along); on the left (2113,
// glyphs 2120 to 2176) the join's middle line ends 24 right of them, and
// its stroke (pen 6, 15 wide) reaches 7.5 beyond that end, 16.5 short of
// them: the label stands there, foot 2812 + 35. "0" starts at its station
// on the right on its tick (centred it would reach over the moment axis'
// line), "20" stands centred on the right, foot 609.
TEST_F(SectionForceFigureTest, ALengthLabelKeepsClearOfAThickStrokeBesideIt) {
  Add(0, {0, 10}, {-1, -1}, {0, 0});
  Add(0, {0, 10}, {-1, -1}, {1, 1});
  ASSERT_TRUE(report.WriteSectionForceFigure(0));
  const auto lines = File("ZM_JB0.PZK");
  EXPECT_TRUE(Has(lines, "L 2200 2812 3560 2812 0 6"));
  EXPECT_TRUE(HasText(lines, "K 2287 5050   70   70   90 2", "0"));
  EXPECT_TRUE(HasText(lines, "K 2183 2847   70   70   90 2", "10"));
  EXPECT_TRUE(HasText(lines, "K 2287  609   70   70   90 2", "20"));
  EXPECT_EQ(MarginTicks(lines), std::vector<std::string>{});
  EXPECT_EQ(LinesOfPen(lines, " 0 1"), std::vector<std::string>{"L 2200 5050 2217 5050 0 1"});
  ExpectFigureSound(folder / "ZM_JB0.PZK");
}

// The margin scale of a beam 129.5 m long: FigYMax 130, 36.15 per m. The
// moment is -1 on the first 10 m (x = 840) and 1 on the rest (x = 3560),
// shear 0; the join at 10 m lies on the station, 4689, from 840 to 3560,
// and its stroke (7.5 either side) reaches into every place of the label
// 10 beside the zero line and moved out (glyphs from 4622 to 4686
// starting there, from 4692 to 4756 ending there): the scale stands in the
// margin, along a length axis from 5050 to 350. Labels centred on their ticks: "0" foot 5050 + 17 = 5067, "10"
// 4689 + 35 = 4724, "120" (105 long) at 5050 - trunc(4338.5) = 712, foot
// 712 + 52 = 764; "130" at 5050 - 4700 = 350 would reach from 402 to 297,
// over the frame's top line (300): it ends at 310, foot 415, still over its
// tick.
TEST_F(SectionForceFigureTest, TheMarginScaleCentresItsLabelsOnTheirTicksBelowTheFramesTop) {
  Add(0, {0, 10}, {0, 0}, {-1, -1});
  Add(0, {0, 119.5}, {0, 0}, {1, 1});
  ASSERT_TRUE(report.WriteSectionForceFigure(0));
  EXPECT_DOUBLE_EQ(report.FigYMax, 130.0);
  const auto lines = File("ZM_JB0.PZK");
  EXPECT_TRUE(Has(lines, "L  840 4689 3560 4689 0 6"));
  EXPECT_TRUE(HasText(lines, "K 3985 5067   70   70   90 2", "0"));
  EXPECT_TRUE(HasText(lines, "K 3985 4724   70   70   90 2", "10"));
  EXPECT_TRUE(HasText(lines, "K 3985  764   70   70   90 2", "120"));
  EXPECT_TRUE(HasText(lines, "K 3985  415   70   70   90 2", "130"));
  EXPECT_TRUE(Has(lines, "L 3900 5050 3900  350 0 2"));  // the length axis
  const auto ticks = MarginTicks(lines);
  ASSERT_EQ(ticks.size(), 14u);
  EXPECT_EQ(ticks[0], "L 3900 5050 3912 5050 0 2");
  EXPECT_EQ(ticks[1], "L 3900 4689 3912 4689 0 2");
  EXPECT_EQ(ticks[12], "L 3900  712 3912  712 0 2");
  EXPECT_EQ(ticks[13], "L 3900  350 3912  350 0 2");
  // Every length label in the margin: none left by the zero line.
  int texts = 0;
  for (std::size_t k = 0; k + 1 < lines.size(); ++k)
    if (lines[k].rfind("K 3985 ", 0) == 0) ++texts;
  EXPECT_EQ(texts, 14);
  for (const std::string& l : lines) EXPECT_NE(l.rfind("K 2287 ", 0), 0u) << l;
  for (const std::string& l : lines) EXPECT_NE(l.rfind("K 2183 ", 0), 0u) << l;
  EXPECT_EQ(LinesOfPen(lines, " 0 1"), std::vector<std::string>{});
  ExpectFigureSound(folder / "ZM_JB0.PZK");
}

TEST_F(SectionForceFigureTest, EmptyCaseGivesTheFrameAndTheLabelZero) {
  ASSERT_TRUE(report.WriteSectionForceFigure(10));
  EXPECT_EQ(report.FigureFileName(), "ZM_JB10.PZK");
  EXPECT_DOUBLE_EQ(report.FigLengthScale, 4700.0);
  const auto lines = File("ZM_JB10.PZK");
  // Centred on 5050 it would reach over the moment axis' base line: it
  // starts there, on its tick.
  EXPECT_TRUE(HasText(lines, "K 2287 5050   70   70   90 2", "0"));
  EXPECT_TRUE(Has(lines, "L 2200 5050 2217 5050 0 1"));
  EXPECT_EQ(Count(lines, "#" + Sj("    せん断力  S")), 0);
  // The labels run while v <= 1: no "10".
  EXPECT_EQ(Count(lines, "10"), 0);
}

TEST_F(SectionForceFigureTest, TwoPointMemberIsStraight) {
  // Moment 0 to 10 over 1 m: axis +-12.5 (scale 136), L = 2 (scale 2350).
  // At 0.5 m: x = 500 + (5 + 12.5) x 136 = 2880, y = 5050 - 1175 = 3875.
  Add(0, {0, 1}, {0, 0}, {0, 10});
  ASSERT_TRUE(report.WriteSectionForceFigure(0));
  const auto lines = File("ZM_JB0.PZK");
  const auto moment = After(lines, "#" + Sj("   モーメント M"));
  ASSERT_EQ(moment.size(), 20u);  // 19 steps and the end point
  bool found = false;
  for (const std::string& l : moment) found = found || l.find("2880 3875 0 6") != std::string::npos;
  EXPECT_TRUE(found);
  // The end point: 10 kN·m at 1 m, x = 500 + 22.5 x 136 = 3560, y = 2700.
  EXPECT_NE(moment.back().find("3560 2700 0 6"), std::string::npos) << moment.back();
}

TEST_F(SectionForceFigureTest, StepBeyondTheLastPointKeepsThePreviousInterval) {
  // Positions from 1 m: the steps run to 1 + 69 x 0.05 = 4.45 m beyond the
  // last point (3 m). At 3.5 m the cubic through the last four points
  // (0, 0, 0, 1 at 1.5 ... 3) gives 4: x = 500 + (4 + 1.25) x 1360 = 7640
  // (the cubic through the first four would give 0); y = 5050 - trunc(3.5 x
  // 1175) = 938.
  Add(0, {1, 1.5, 2, 2.5, 3}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 1});
  ASSERT_TRUE(report.WriteSectionForceFigure(0));
  const auto moment = After(File("ZM_JB0.PZK"), "#" + Sj("   モーメント M"));
  int x = 0;
  for (const std::string& l : moment) {
    int x1, y1, x2, y2;
    if (std::sscanf(l.c_str(), "L %d %d %d %d", &x1, &y1, &x2, &y2) == 4 && y2 == 938) x = x2;
  }
  EXPECT_GE(x, 7639);
  EXPECT_LE(x, 7640);
}

TEST_F(SectionForceFigureTest, ShearIsDashedAndMembersAreJoined) {
  Add(0, {0, 1}, {5, 5}, {1, 1});
  Add(0, {0, 1}, {-5, -5}, {1, 1});
  ASSERT_TRUE(report.WriteSectionForceFigure(0));
  const auto lines = File("ZM_JB0.PZK");
  // Shear: 10 figure units a step; of the segments every second is drawn.
  // Moment: the join of two members is a solid line of pen 6.
  const auto shear = After(lines, "#" + Sj("    せん断力  S"));
  ASSERT_FALSE(shear.empty());
  // axis +-6 (step 2, scale 283.33); L = 3, 1566.67 per metre: 156 steps of 10 units per member.
  std::vector<std::string> secondMember = After(shear, "#" + Sj("    せん断力  S"));
  ASSERT_FALSE(secondMember.empty());
  // The join of the two shear curves: dashed (kind 1), from +5 to -5 at 1 m.
  EXPECT_EQ(secondMember[0], "L 3616 3484  783 3484 1 2");
}

TEST_F(SectionForceFigureTest, NoCoordinateFromAValueThatIsNotANumber) {
  Add(0, {0, 1, 2}, {1, kNaN, 1}, {kInf, 2, 3});
  ASSERT_TRUE(report.WriteSectionForceFigure(0));
  ExpectNoNonNumbers();
  ExpectFigureSound(folder / "ZM_JB0.PZK");
}

// ---------------------------------------------------------------- moving loads

TEST(MovingLoadFigureNameTest, SectionInTwoDigitsTheOthersAsTheyAre) {
  EXPECT_EQ(printdata::MovingLoadFigureName(false, 0, 3, 12), "ZM_EK00312.PZK");
  EXPECT_EQ(printdata::MovingLoadFigureName(false, 1, 9, 0), "ZM_EK1090.PZK");
  EXPECT_EQ(printdata::MovingLoadFigureName(true, 0, 10, 2), "ZS_EK0102.PZK");
}

class MovingLoadFigureTest : public ChapterTest {
 protected:
  MovingLoadFigureTest() {
    report.FigTextSize = 70;
    report.FigSmallTextSize = 60;
    report.FrameResultCounts[0] = 2;  // two supports: sections 0-3 at supports
    report.Conditions.PlanExtentY = 10.0;
    // A symmetric influence line over 10 m in both families: z = 2200, L = 11.
    for (auto& family : report.InfluenceTables) {
      for (int g = 0; g < 5; ++g) {
        InfluenceTable& t = family.emplace_back();
        t.MomentPosition = t.ShearPosition = {0, 5, 10};
        t.MomentValue = t.ShearValue = {0, 1, -1};
      }
    }
    effect = &report.EffectRecords.emplace_back();
    effect->Label = "T-25";
    effect->AxleLength = {3.0, 3.0};
    effect->Axles[0].PointCount = 2;
    effect->Axles[0].FirstValues[0] = 98.0;
    effect->Axles[0].FirstValues[1] = 98.0;
    report.CurrentEffect = effect;
  }
  // A placement in the load group of section g (the group's index).
  LoadPositionRecord& Place(int side, bool shear, int g, double position, std::vector<double> axles) {
    auto& groups = (shear ? effect->ShearGroups : effect->MomentGroups)[0][side];
    while (static_cast<int>(groups.size()) <= g) groups.emplace_back();
    LoadPositionRecord& r = groups[g].emplace_back();
    r.Position = position;
    r.PointCount = static_cast<int>(axles.size());
    for (std::size_t k = 0; k < axles.size(); ++k) {
      r.ThirdValues[k] = axles[k];
      r.SecondValues[k] = 0.5;
      r.FirstValues[k] = 49.0;
    }
    return r;
  }
  MovingLoadEffectRecord* effect = nullptr;
};

TEST_F(MovingLoadFigureTest, AxleArrowsLabelsAndChains) {
  Place(0, false, 0, 4.0, {5.0, 10.0});
  Place(1, false, 0, 8.0, {9.0});
  ASSERT_TRUE(report.WriteMovingLoadMomentFigure(0, 0, 12));
  EXPECT_EQ(report.FigureFileName(), "ZM_EK00012.PZK");
  const auto lines = File("ZM_EK00012.PZK");
  EXPECT_EQ(lines[0], "ZM_EK00012.PZK" + Sj("   モーメント図"));
  EXPECT_TRUE(HasText(lines, "K  260 6100  120  120   90 2",
                      Sj("〔曲げモーメント - 支点部 1 - 左〕T-25 - 全幅方向")));
  // y(5) = 5500 - trunc(5 x 5200 / 11) = 3137; side 0: the arrow from the
  // axis 2200 to 1800, the label at 1800 - 35 - 29 x 35 = 750.
  EXPECT_TRUE(Has(lines, "L 2200 3137 1800 3137 0 8"));
  EXPECT_TRUE(Has(lines, "L 2200 3137 2120 3167 0 8"));
  EXPECT_TRUE(Has(lines, "L 2200 3137 2120 3107 0 8"));
  EXPECT_TRUE(HasText(lines, "K  750 3172   70   70    0 2", "0.500000 x  98.000 =   49.000"));
  // At 10 m (y 773) the influence line closes onto the axis along the
  // arrow's height (840 to 2200): the label stands above it, its foot 13
  // clear of the line (a clearance of 12 around every label): baseline 760.
  EXPECT_TRUE(Has(lines, "L  840  773 2200  773 0 2"));
  EXPECT_TRUE(HasText(lines, "K  750  760   70   70    0 2", "0.500000 x  98.000 =   49.000"));
  // The vehicle's extent 4 to 7 m: 3610 to 2191 at x 1800.
  EXPECT_TRUE(Has(lines, "L 1800 3610 1800 2191 0 6"));
  // Side 1: 9 m, y = 5500 - 4254 = 1246, the label right of 2600 + 35.
  EXPECT_TRUE(HasText(lines, "K 2635 1281   70   70    0 2", "0.500000 x  98.000 =   49.000"));
  // Chains: side 0 at x 500 from 0 to 5 and 5 to 10, side 1 at 3900: 0-9
  // and 9-10; each text 12 left of its chain, its middle at its piece's
  // ((5500 + 3137) / 2 + 5 x 60 / 4 = 4393).
  EXPECT_TRUE(HasText(lines, "K  488 4393   60   60   90 2", "5.000"));
  EXPECT_TRUE(HasText(lines, "K  488 2030   60   60   90 2", "5.000"));
  EXPECT_TRUE(Has(lines, "L  500 5500  500 3137 0 1"));
  EXPECT_TRUE(HasText(lines, "K 3888 3448   60   60   90 2", "9.000"));
  EXPECT_TRUE(HasText(lines, "K 3888 1084   60   60   90 2", "1.000"));
  // Every value stands on the figure: no list.
  EXPECT_TRUE(report.FigureAxleList.empty());
  ExpectFigureSound(folder / "ZM_EK00012.PZK");
}

TEST_F(MovingLoadFigureTest, NumbersTheVehiclesWhenALineRunsThroughAValue) {
  // At 2.5 m on side 1 (y 4319) the influence line rising from (2200, 5500)
  // to (3560, 3137) crosses x 2880, inside the label's 2635 to 3650; moved
  // away from the axis past the line (its left edge beyond 2908 + 12) the
  // label would reach 2920 + 1015 = 3935, over the chain's ticks (3900 - 50).
  Place(0, false, 0, 4.0, {5.0, 10.0});
  LoadPositionRecord& r = Place(1, false, 0, 0.0, {2.5});
  r.SecondValues[0] = 0.25;
  r.FirstValues[0] = 24.5;
  ASSERT_TRUE(report.WriteMovingLoadMomentFigure(0, 0, 12));
  const auto lines = File("ZM_EK00012.PZK");
  for (std::size_t k = 0; k + 1 < lines.size(); ++k)
    EXPECT_EQ(lines[k + 1].find(" x "), std::string::npos) << lines[k + 1];
  // Numbered by vehicle along the beam, side 0 first: 1 beside the middle
  // of its arrows at 5 m (y 3137) and 10 m (y 773), (3137 + 773) / 2 =
  // 1955, its right edge 35 short of the tail 1800, baseline 1955 + 35; 2
  // at 2.5 m right of the tail 2600.
  EXPECT_TRUE(HasText(lines, "K 1730 1990   70   70    0 2", "1"));
  EXPECT_TRUE(HasText(lines, "K 2635 4354   70   70    0 2", "2"));
  // Each number where it belongs: no leader from a tail (1800 - 5, 2600 + 5).
  for (const std::string& l : LinesOfPen(lines, " 0 1"))
    EXPECT_TRUE(l.rfind("L 1795", 0) != 0 && l.rfind("L 2605", 0) != 0) << l;
  // The list the chapter prints: 0.5 x 98 = 49 at both axles of vehicle 1
  // on side 0 (98), 0.25 x 98 = 24.5 at the axle of vehicle 2 on side 1.
  const auto& list = report.FigureAxleList;
  ASSERT_EQ(list.size(), 3u);
  const char* vehicles[] = {"1", "1", "2"};
  const int axles[] = {0, 1, 0};
  const double positions[] = {5.0, 10.0, 2.5};
  const char* values[] = {"0.500000 x  98.000 =   49.000", "0.500000 x  98.000 =   49.000",
                          "0.250000 x  98.000 =   24.500"};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(list[i].Vehicle, vehicles[i]);
    EXPECT_EQ(list[i].Axle, axles[i]);
    EXPECT_EQ(list[i].Side, i < 2 ? 0 : 1);
    EXPECT_DOUBLE_EQ(list[i].Position, positions[i]);
    EXPECT_EQ(list[i].Label, values[i]);
  }
  EXPECT_EQ(list[0].Placement, list[1].Placement);
  EXPECT_NE(list[1].Placement, list[2].Placement);
  EXPECT_DOUBLE_EQ(list[0].Value + list[1].Value, 98.0);
  ExpectFigureSound(folder / "ZM_EK00012.PZK");
}

// A number pushed down the column beside the anchor of the next, whose own
// place a line keeps it off, is not tied to its arrows by a leader through
// that number. Ten vehicles of two axles 0.1 m apart stand 0.12 m apart on
// side 1 from 4.1 m on (57 figure units, less than a number's 80): the
// column drifts down from their anchors, and the influence line of the
// section spikes out to 1 (x 3560) at 3.95 m, just below them, across the
// column's place beside the tails (2635 onwards). Every leader (pen 1, from
// the tail at 2605) is checked against every number's box.
TEST_F(MovingLoadFigureTest, NoLeaderCrossesANumber) {
  for (auto& family : report.InfluenceTables) {
    family[0].MomentPosition = {0, 3.9, 3.95, 4.0, 10};
    family[0].MomentValue = {0, 0, 1, 0, 0};
  }
  for (int v = 0; v < 10; ++v) {
    const double p = 4.1 + 0.12 * v;
    Place(1, false, 0, p, {p, p + 0.1});
  }
  ASSERT_TRUE(report.WriteMovingLoadMomentFigure(0, 0, 12));
  const auto lines = File("ZM_EK00012.PZK");
  struct Box {
    int left, top, right, bottom;
    std::string text;
  };
  std::vector<Box> numbers;
  for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
    int x, y, w, h, angle;
    if (std::sscanf(lines[k].c_str(), "K %d %d %d %d %d", &x, &y, &w, &h, &angle) != 5 || angle != 0) continue;
    const int width = static_cast<int>(lines[k + 1].size()) * (w / 2);
    numbers.push_back({x, y - h, x + width, y, lines[k + 1]});
  }
  ASSERT_GE(numbers.size(), 10u);
  int leaders = 0;
  for (const std::string& l : LinesOfPen(lines, " 0 1")) {
    int x1, y1, x2, y2;
    if (std::sscanf(l.c_str(), "L %d %d %d %d", &x1, &y1, &x2, &y2) != 4 || x1 != 2605) continue;
    ++leaders;
    for (const Box& b : numbers) {
      // Sampled finely along the leader: no point inside a number's box.
      for (int s = 0; s <= 200; ++s) {
        const double x = x1 + (x2 - x1) * s / 200.0, y = y1 + (y2 - y1) * s / 200.0;
        EXPECT_FALSE(x > b.left && x < b.right && y > b.top && y < b.bottom) << l << " through " << b.text;
        if (x > b.left && x < b.right && y > b.top && y < b.bottom) break;
      }
    }
  }
  EXPECT_GT(leaders, 0);
  EXPECT_FALSE(report.FigureAxleList.empty());
  ExpectFigureSound(folder / "ZM_EK00012.PZK");
}

TEST_F(MovingLoadFigureTest, AxlesTooCloseForANumberEachAreNumberedByVehicle) {
  // Two vehicles of 20 axles 0.1 m apart (4.7 units on the figure) on side
  // 0, their values crossed by the line closing at 10 m: a number each
  // would stand up to 20 heights from its arrow.
  std::vector<double> first, second;
  for (int k = 0; k < 20; ++k) {
    first.push_back(1.0 + 0.1 * k);
    second.push_back(8.0 + 0.1 * k);
  }
  second.back() = 10.0;
  Place(0, false, 0, 1.0, first);
  Place(0, false, 0, 8.0, second);
  ASSERT_TRUE(report.WriteMovingLoadMomentFigure(0, 0, 1));
  const auto& list = report.FigureAxleList;
  ASSERT_EQ(list.size(), 40u);
  for (std::size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(list[i].Vehicle, i < 20 ? "1" : "2");
    EXPECT_EQ(list[i].Axle, static_cast<int>(i % 20));
    EXPECT_FALSE(list[i].Turned);
  }
  const auto lines = File("ZM_EK0001.PZK");
  // Vehicle 1 from 1.0 to 2.9 m: y 5500 - trunc(472.7) = 5028 to 5500 -
  // trunc(1370.9) = 4130, middle 4579; its number at the tail 1800 (1730),
  // baseline 4579 + 35.
  EXPECT_TRUE(HasText(lines, "K 1730 4614   70   70    0 2", "1"));
  // The runs of equal spacings too short for their texts: 19@0.100.
  int runs = 0;
  for (const std::string& l : lines) runs += l == "19@0.100" ? 1 : 0;
  EXPECT_EQ(runs, 1);
  ExpectFigureSound(folder / "ZM_EK0001.PZK");
}

TEST_F(MovingLoadFigureTest, SpacingsRoundedByTurnsAreOneRun) {
  // 20 axles over 2.5 m: 19 spacings of 0.131579 m, the positions with
  // three decimals (as the effect files hold them), so that the pieces are
  // 0.132 and 0.131 by turns; the chain writes them as one run, 2.5 / 19 =
  // 0.132 (three decimals).
  std::vector<double> axles;
  for (int k = 0; k < 20; ++k) axles.push_back(std::round((3.0 + 2.5 * k / 19.0) * 1000.0) / 1000.0);
  Place(0, false, 0, 3.0, axles);
  ASSERT_TRUE(report.WriteMovingLoadMomentFigure(0, 0, 1));
  const auto lines = File("ZM_EK0001.PZK");
  int runs = 0, pieces = 0;
  for (const std::string& l : lines) {
    runs += l == "19@0.132" ? 1 : 0;
    pieces += l == "0.132" || l == "0.131" || l.find("0.1320.131") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(pieces, 0);
  ExpectFigureSound(folder / "ZM_EK0001.PZK");
}

TEST_F(MovingLoadFigureTest, AxlesOfZeroValueAreNeitherLabelledNorListed) {
  // Two axles of value zero (ordinate 0, and 0.00001 x 49 = 0.00049, which
  // prints as 0.000) beside two that count: the figure labels the two.
  LoadPositionRecord& r = Place(0, false, 0, 4.0, {5.0, 6.0, 8.0, 10.0});
  r.SecondValues[1] = 0.0;
  r.FirstValues[1] = 0.0;
  r.SecondValues[2] = 0.00001;
  r.FirstValues[2] = 0.00049;
  ASSERT_TRUE(report.WriteMovingLoadMomentFigure(0, 0, 1));
  const auto lines = File("ZM_EK0001.PZK");
  EXPECT_EQ(LinesOfPen(lines, " 0 8").size(), 12u);  // four arrows drawn
  int labels = 0;
  for (const std::string& l : lines) labels += l.find(" x ") != std::string::npos ? 1 : 0;
  EXPECT_EQ(labels, 2);
  EXPECT_TRUE(report.FigureAxleList.empty());
  ExpectFigureSound(folder / "ZM_EK0001.PZK");
}

TEST_F(MovingLoadFigureTest, ListedAxlesOfAVehicleKeepTheirNumbersAlongIt) {
  // 20 axles 0.1 m apart: numbered by vehicle; the first two are of value
  // zero, so that the list starts at the vehicle's third axle.
  std::vector<double> axles;
  for (int k = 0; k < 20; ++k) axles.push_back(1.0 + 0.1 * k);
  effect->Axles[0].PointCount = 20;
  for (int k = 0; k < 20; ++k) effect->Axles[0].FirstValues[k] = 98.0;
  LoadPositionRecord& r = Place(0, false, 0, 1.0, axles);
  for (int k = 0; k < 2; ++k) r.SecondValues[k] = r.FirstValues[k] = 0.0;
  ASSERT_TRUE(report.WriteMovingLoadMomentFigure(0, 0, 1));
  const auto& list = report.FigureAxleList;
  ASSERT_EQ(list.size(), 18u);
  EXPECT_EQ(list.front().Vehicle, "1");
  EXPECT_EQ(list.front().Axle, 2);
  EXPECT_EQ(list.back().Vehicle, "1");
  EXPECT_EQ(list.back().Axle, 19);
  // Each entry the ordinate, the axle load and their product.
  EXPECT_DOUBLE_EQ(list.front().Ordinate, 0.5);
  EXPECT_DOUBLE_EQ(list.front().Load, 98.0);
  EXPECT_DOUBLE_EQ(list.front().Value, 49.0);
}

TEST_F(MovingLoadFigureTest, TenMetresPrintWithSixDigitsAndZeroOnce) {
  Place(0, true, 9, 0.0, {0.0, 10.0});
  ASSERT_TRUE(report.WriteMovingLoadShearFigure(0, 9, 1));
  EXPECT_EQ(report.FigureFileName(), "ZS_EK0091.PZK");
  const auto lines = File("ZS_EK0091.PZK");
  EXPECT_EQ(lines[0], "ZS_EK0091.PZK" + Sj("   モーメント図"));  // the moment figure's title line
  // 0, 10 and the deck's 10: one dimension of 10.000 and nothing else.
  int chains = 0;
  for (std::size_t k = 0; k + 1 < lines.size(); ++k)
    if (lines[k].rfind("K  488", 0) == 0 && lines[k].find("60   60   90 2") != std::string::npos) {
      ++chains;
      EXPECT_EQ(lines[k + 1], "10.000");
    }
  EXPECT_EQ(chains, 1);
  EXPECT_TRUE(HasText(lines, "K  260 6100  120  120   90 2", Sj("〔せん断力 - 支間部 6〕T-25 - 全幅方向")));
}

TEST_F(MovingLoadFigureTest, ArrowsOutsideTheBandAreLeftOutTheExtentIsClamped) {
  // An axle at -1 m lies at 5972, beyond 5700: no arrow, no label; the
  // extent -2 .. 1 m runs from 6445 (clamped to 5700) to 5028.
  Place(0, false, 2, -2.0, {-1.0, 0.5});
  ASSERT_TRUE(report.WriteMovingLoadMomentFigure(0, 2, 0));
  const auto lines = File("ZM_EK0020.PZK");
  EXPECT_TRUE(Has(lines, "L 1800 5700 1800 5028 0 6"));
  EXPECT_EQ(LinesOfPen(lines, " 0 8").size(), 3u);  // the axle at 0.5 m only
  EXPECT_TRUE(Has(lines, "L 2200 5264 1800 5264 0 8"));
}

TEST_F(MovingLoadFigureTest, NoTableNoInfluenceLineNoFamiliesLengthOne) {
  for (auto& family : report.InfluenceTables) family.clear();
  Place(0, false, 0, 0.0, {0.5});
  ASSERT_TRUE(report.WriteMovingLoadMomentFigure(0, 0, 0));
  EXPECT_DOUBLE_EQ(report.FigYMax, 1.0);
  const auto lines = File("ZM_EK0000.PZK");
  EXPECT_TRUE(LinesOfPen(lines, " 0 2").size() > 0);
  // The axle at 0.5 m of a 1 m beam: 5500 - 2600.
  EXPECT_TRUE(Has(lines, "L 2200 2900 1800 2900 0 8"));
  ExpectFigureSound(folder / "ZM_EK0000.PZK");
}

TEST_F(MovingLoadFigureTest, InfluenceLineOfTheSectionClosedOntoTheAxis) {
  ASSERT_TRUE(report.WriteMovingLoadMomentFigure(1, 1, 0));
  const auto lines = File("ZM_EK1010.PZK");
  // Axis +-1.25 (scale 1360): x(1) = 3560, x(-1) = 840; y(5) = 3137, y(10) = 773.
  EXPECT_TRUE(Has(lines, "L 2200 5500 2200 5500 0 2"));
  EXPECT_TRUE(Has(lines, "L 2200 5500 3560 3137 0 2"));
  EXPECT_TRUE(Has(lines, "L 3560 3137  840  773 0 2"));
  EXPECT_TRUE(Has(lines, "L  840  773 2200  773 0 2"));
}

}  // namespace
}  // namespace dravik::mirolet
