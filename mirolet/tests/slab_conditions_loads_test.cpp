// The slab conditions chapter with the slab plan, and the slab loads chapter,
// on records filled in the test. Expected figure coordinates and values are
// worked by hand from the drawing rules and the load formulas.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include <cmath>
#include <limits>

#include "slab_chapter_test_support.h"

namespace dravik::mirolet {
namespace {

using testing::ChapterTest;
using testing::Sj;

// The legend of a plan that leaves values out: it sends the reader to the
// input check list's pile positions, under that list's own titles.
constexpr const char* kLeftOutLegend = "* 寸法値を省略（入力データチェックリストの杭配置位置を参照）";

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// ---------------------------------------------------------------- scale to fit

struct ScaleCase {
  const char* what;
  double xMin, xMax, yMin, yMax;
  bool keepBottom;
  double scale, yMinAfter;
};

class FitFigureScaleTest : public ChapterTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(FitFigureScaleTest, TheSmallerScaleOfTheBoxAndTheCentredHeight) {
  const ScaleCase& c = GetParam();
  report.FigXMin = c.xMin;
  report.FigXMax = c.xMax;
  report.FigYMin = c.yMin;
  report.FigYMax = c.yMax;
  report.FitFigureScale(c.keepBottom);
  EXPECT_EQ(report.FigTextSize, 70);
  EXPECT_EQ(report.FigSmallTextSize, 60);
  EXPECT_DOUBLE_EQ(report.FigScale, c.scale);
  EXPECT_DOUBLE_EQ(report.FigYMin, c.yMinAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitFigureScaleTest,
    ::testing::Values(
        // 2500 / 20 = 125 < 4500 / 5; (4500 - 625) / 2 / 125 = 15.5 lower.
        ScaleCase{"Wide", 0, 20, 0, 5, false, 125, -15.5},
        ScaleCase{"WideKeepsBottom", 0, 20, 0, 5, true, 125, 0},
        // The slab plan of 10 by 6: min(250, 750).
        ScaleCase{"Plan", 0, 10, 0, 6, true, 250, 0},
        // A side of zero does not limit the scale; neither side: 1.
        ScaleCase{"ZeroWidth", 0, 0, 0, 9, true, 500, 0},
        ScaleCase{"ZeroBoth", 0, 0, 0, 0, false, 1, -2250},
        ScaleCase{"NaNHeight", 0, 10, 0, kNaN, true, 250, 0}),
    [](const ::testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.what); });

// ---------------------------------------------------------------- slab plan

class SlabPlanTest : public ChapterTest {
 protected:
  void Plan(std::vector<double> x, std::vector<double> y, int style = 0) {
    report.Conditions.PlanExtentX = x.back();
    report.Conditions.PlanExtentY = y.back();
    report.Conditions.GridCoordX = std::move(x);
    report.Conditions.GridCoordY = std::move(y);
    report.Conditions.PlanLabelStyle = style;
    ASSERT_TRUE(report.WriteSlabPlanFigure());
    figure = File("ZK_FSGN.PZK");
  }
  // The texts of the figure, each with its K line.
  std::vector<std::pair<std::string, std::string>> Texts() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (std::size_t i = 0; i + 1 < figure.size(); ++i)
      if (figure[i].rfind("K ", 0) == 0) out.emplace_back(figure[i], figure[i + 1]);
    return out;
  }
  bool HasText(const std::string& k, const std::string& text) const {
    for (const auto& t : Texts())
      if (t.first == k && t.second == text) return true;
    return false;
  }
  int CountText(const std::string& text) const {
    int n = 0;
    for (const auto& t : Texts()) n += t.second == text;
    return n;
  }
  std::vector<std::string> figure;
};

TEST_F(SlabPlanTest, DimensionsAndLabelsOfTwoPanels) {
  AddPanel(6, 4);
  AddPanel(6, 6);
  Plan({0, 6}, {0, 4, 10});
  EXPECT_DOUBLE_EQ(report.FigScale, 250);
  ASSERT_GE(figure.size(), 2u);
  EXPECT_EQ(figure[0], Sj("ZK_FSGN.PZK   床版図"));
  EXPECT_EQ(figure[1], "46 65");
  // Overall 6 at x 550 - 14, y (5000 + 3500) / 2 + 5 * 70 / 4.
  EXPECT_TRUE(HasText("K  536 4337   70   70   90 2", "6.000"));
  // Overall 10 below: x (1000 + 3500) / 2 + 6 * 70 / 4, y 5450 + 14.
  EXPECT_TRUE(HasText("K 2355 5464   70   70  180 2", "10.000"));
  // Span texts below: 4 between x 1000 and 2000, 6 between 2000 and 3500.
  EXPECT_TRUE(HasText("K 1587 5264   70   70  180 2", "4.000"));
  EXPECT_TRUE(HasText("K 2837 5264   70   70  180 2", "6.000"));
  // Cell 1: centre of 0..4 is x 1500 + 35, of 0..6 is y 5000 - 750.
  EXPECT_TRUE(HasText("K 1535 4250   35   35   90 2", "1"));
  EXPECT_TRUE(HasText("K 1535 4285   70   70   90 2", "S "));
  // Cell 2: centre of 4..10 is x 1000 + 1750 + 35.
  EXPECT_TRUE(HasText("K 2785 4250   35   35   90 2", "2"));
  EXPECT_TRUE(Has(figure, "L 1000 5000 1000 3500 0 2"));
  EXPECT_TRUE(Has(figure, "L 2000 5000 2000 3500 0 2"));
  EXPECT_EQ(Sj("〔床版形状図〕"), Texts().front().second);
}

// Short spans at both ends and inside both chains: 0.4 m at a scale that
// makes them narrower than "0.400" and than a cell label in the text size,
// and three 1 m spans in a row that hold their values only set smaller. Each span's value stands clear of every
// line of the plan and of every other value: the end spans' beyond the
// chain's ends, the inner one's past the extension lines.
TEST_F(SlabPlanTest, ShortSpansValuesStandClearOfTheLinesAndOfEachOther) {
  // Every cell a panel: its label set small enough for the narrow cells.
  for (double a : {0.4, 1.0, 3.6, 6.6})
    for (double b : {0.4, 1.0, 5.6, 8.6}) AddPanel(a, b);
  Plan({0, 0.4, 1.4, 2.4, 3.4, 7, 7.4, 14, 14.4}, {0, 0.4, 1.4, 2.4, 3.4, 9, 9.4, 18, 18.4});
  const int T = report.FigTextSize;
  ASSERT_LT(report.FigScale * 0.4, T - T / 5) << "the short spans must be narrower than their values and labels";
  // Three 1 m spans in a row, 136 wide: "1.000" (5 half-width characters)
  // fits only smaller, (136 - 17) x 2 / 5 = 47, above half the text size.
  ASSERT_DOUBLE_EQ(report.FigScale, 2500 / 18.4);
  int smaller = 0;
  for (const auto& [k, text] : Texts())
    smaller += text == "1.000" && k.find("   47   47 ") != std::string::npos;
  EXPECT_EQ(smaller, 6);
  struct Box {
    double left, top, right, bottom;
    std::string text;
  };
  std::vector<Box> values, labels;
  for (const auto& [k, text] : Texts()) {
    int x, y, w, h, angle, pen;
    if (std::sscanf(k.c_str(), "K %d %d %d %d %d %d", &x, &y, &w, &h, &angle, &pen) != 6) continue;
    if (text == "S " || (text.find_first_not_of("0123456789") == std::string::npos)) {
      // A cell label: "S" and its number, turned by 90.
      const double length = (text == "S " ? 1 : text.size()) * w / 2.0, in = h / 10.0;
      labels.push_back({x - h + in, y - length + in, x - in, y - in, text});
      continue;
    }
    if (text.find('.') == std::string::npos) continue;
    const double length = text.size() * w / 2.0;
    // The glyphs less a tenth of their height at each side: turned by 90
    // they stand left of x and above the foot y, by 180 left of x and below y.
    const double in = h / 10.0;
    if (angle == 90) values.push_back({x - h + in, y - length + in, x - in, y - in, text});
    if (angle == 180) values.push_back({x - length + in, y + in, x - in, y + h - in, text});
  }
  ASSERT_EQ(values.size(), 18u);  // 8 + 8 spans and the 2 overall values
  ASSERT_EQ(labels.size(), 2u * 64);
  std::vector<Box> all = values;
  all.insert(all.end(), labels.begin(), labels.end());
  for (const std::string& l : figure) {
    int x1, y1, x2, y2, kind, pen;
    if (std::sscanf(l.c_str(), "L %d %d %d %d %d %d", &x1, &y1, &x2, &y2, &kind, &pen) != 6) continue;
    for (const Box& b : all) {
      // Lines of the plan are level or plumb, but for the arrow heads.
      const bool through = std::max(x1, x2) > b.left && std::min(x1, x2) < b.right && std::max(y1, y2) > b.top &&
                           std::min(y1, y2) < b.bottom && (x1 == x2 || y1 == y2);
      EXPECT_FALSE(through) << l << " through " << b.text;
    }
  }
  for (std::size_t a = 0; a < values.size(); ++a)
    for (std::size_t b = a + 1; b < values.size(); ++b)
      EXPECT_FALSE(values[a].left < values[b].right && values[b].left < values[a].right &&
                   values[a].top < values[b].bottom && values[b].top < values[a].bottom)
          << values[a].text << " over " << values[b].text;
}

// A deck 2 m wide and 50 m long: 50 per m, its width 100 across the page,
// too narrow for "2.000" (5 x 35 and a gap of 17) even at half the text
// size ((100 - 17) x 2 / 5 = 33 < 35). The overall value and the single
// span's stand beyond the chains' start (y 5000), from 5000 + 17 to 5192,
// in their columns (x 550 - 14 and 750 - 14), clear of the extension lines
// at 5000 and 4900.
TEST_F(SlabPlanTest, ANarrowDecksWidthStandsBeyondItsChains) {
  AddPanel(2, 50);
  Plan({0, 2}, {0, 50});
  ASSERT_DOUBLE_EQ(report.FigScale, 50);
  EXPECT_TRUE(HasText("K  536 5192   70   70   90 2", "2.000"));
  EXPECT_TRUE(HasText("K  736 5192   70   70   90 2", "2.000"));
  EXPECT_EQ(CountText("2.000"), 2);
}

// Narrow middle spans side by side, 0.4 m (50 wide at 125 per m) against
// "0.400" 175 long: each value moved out of its span takes the first row
// (5250 + 101 below, 750 - 101 left: 17 beyond the chain's values in the text
// size, 14 to 84 out) or the second, beyond the overall value
// (5450 + 14 + 70 + 17 below, 550 - 14 - 70 - 17 left), centred on its span
// where it is free; a value that would reach past the chain's end into the
// overall extension lines takes the second. A value in the second row is
// tied to its span's middle by a leader from the chain's dimension line
// (y 5250, x 750) to its near edge, through a slot 17 wide (middle +- 8) the
// first row leaves free; it takes that row only where its glyphs still stand
// over that middle, the slot is free of the first row's values placed
// before, and the leader passes clear of the overall value; where no row
// leaves a value over its span or an upright leader to it, the leader
// slants on along the chain, as little as the others allow, passing the
// first row's values and the overall value 8 clear.
// Below: spans 2 and 3 at x 1050..1100 and 1100..1150 (middles 1075, 1125),
// centred glyphs 987..1162 (past x 1000: second row, leader at 1075) and
// 1037..1212, pushed in the first row past the slot's end 1083 (by 46, to
// 1083..1258, against 142 in the second). Spans 5, 6, 7 at 2250..2400
// (middles 2275, 2325, 2375) under the overall value "20.000" (2145..2355):
// 2187..2362 stays in the first row. Span 6's value cannot follow it there
// over its middle (past 2362 + 17 = 2379 > 2325), and an upright leader at
// 2325 would cross 2187..2362 and the overall value: its leader from
// (2325, 5250) reaches the first row's near edge (101 out of 301) at
// 2362 + 8 at the least, so it ends 45 * 301 / 101 = 134.1, rounded up 135,
// on: at 2460, the value centred there (2373..2548); it passes the overall
// value at 2325 + 135 * 214 / 301 = 2420 > 2355 + 8 and leaves the first row
// at 2325 + 135 * 171 / 301 + 8 = 2409. Span 7's value cannot take the first
// row past 2409 > 2375 either: in the second past 2548 + 17 (2565..2740), its
// leader from 2375 to the near corner 2565 + 8 = 2573 (the first row passed at
// 2375 + 198 * 101 / 301 = 2441 >= 2370). Left: spans 2 and 3 at y 4950..4900
// and 4900..4850, centred glyphs 4837..5012 (past y 5000: second column,
// leader at y 4925 from x 750 to 449) and 4787..4962, pushed in the first
// column past the slot's end 4917 (by 45, foot 4917).
TEST_F(SlabPlanTest, NarrowMiddleSpansValuesTakeTwoRowsClearOfEachOther) {
  AddPanel(0.4, 0.4);
  Plan({0, 0.4, 0.8, 1.2, 6}, {0, 0.4, 0.8, 1.2, 10, 10.4, 10.8, 11.2, 20});
  ASSERT_DOUBLE_EQ(report.FigScale, 125);
  // Below: the first span beyond the start, then rows one and two.
  EXPECT_TRUE(HasText("K  983 5264   70   70  180 2", "0.400"));
  EXPECT_TRUE(HasText("K 1162 5551   70   70  180 2", "0.400"));
  EXPECT_TRUE(HasText("K 1258 5351   70   70  180 2", "0.400"));
  EXPECT_TRUE(HasText("K 1787 5264   70   70  180 2", "8.800"));
  EXPECT_TRUE(HasText("K 2362 5351   70   70  180 2", "0.400"));
  EXPECT_TRUE(HasText("K 2548 5551   70   70  180 2", "0.400"));
  EXPECT_TRUE(HasText("K 2740 5551   70   70  180 2", "0.400"));
  EXPECT_TRUE(HasText("K 3037 5264   70   70  180 2", "8.800"));
  EXPECT_TRUE(HasText("K 2355 5464   70   70  180 2", "20.000"));
  EXPECT_EQ(Count(figure, "L 1075 5250 1075 5551 0 2"), 1);
  EXPECT_EQ(Count(figure, "L 2325 5250 2460 5551 0 2"), 1);
  EXPECT_EQ(Count(figure, "L 2375 5250 2573 5551 0 2"), 1);
  // Left: the first span beyond the start, then columns two and one.
  EXPECT_TRUE(HasText("K  736 5192   70   70   90 2", "0.400"));
  EXPECT_TRUE(HasText("K  449 5012   70   70   90 2", "0.400"));
  EXPECT_TRUE(HasText("K  649 4917   70   70   90 2", "0.400"));
  EXPECT_TRUE(HasText("K  736 4637   70   70   90 2", "4.800"));
  EXPECT_TRUE(HasText("K  536 4712   70   70   90 2", "6.000"));
  EXPECT_EQ(Count(figure, "L  750 4925  449 4925 0 2"), 1);
  EXPECT_EQ(CountText("0.400"), 9);  // six below, three left
  // No other leader: every other line of the plan runs along a grid line,
  // an extension or a dimension line, or is an arrow head.
  int leaders = 0;
  for (const std::string& l : figure) {
    int x1, y1, x2, y2, kind, pen;
    if (std::sscanf(l.c_str(), "L %d %d %d %d %d %d", &x1, &y1, &x2, &y2, &kind, &pen) != 6) continue;
    if ((y1 == 5250 && y2 > 5450) || (x1 == 750 && x2 < 550)) ++leaders;
  }
  EXPECT_EQ(leaders, 4);
}

// A moved middle span's value reads as its own span's where its glyphs stand
// over the span's middle, or where a leader runs from that middle on the
// chain's dimension line (y 5250 below, x 750 left) to the value's near edge
// (the first row at y 5351 / x 649, the second at y 5551 / x 449), never as
// a neighbour's it was pushed over. The middles are worked out from the grid
// at 125 per m; "0.400" is 175 long. Dense: the fixture above. Look-ahead:
// spans 2 and 3 below at x 1500..1550 and 1550..1600 (middles 1525, 1575),
// clear of the overall value 2145..2355; centred in the first row span 2's
// value (1437..1612) would cover span 3's slot 1567..1583 and push span 3's
// past its middle, so span 2's takes the second row upright at 1525 and span
// 3's the first, past the slot's end 1533 (1533..1708, over 1575).
struct MovedValuesCase {
  const char* what;
  std::vector<double> x, y;
  std::vector<int> middlesBelow, middlesLeft;
};

void PrintTo(const MovedValuesCase& c, std::ostream* os) { *os << c.what; }

class SlabPlanMovedValuesTest : public SlabPlanTest, public ::testing::WithParamInterface<MovedValuesCase> {};

TEST_P(SlabPlanMovedValuesTest, EachValueStandsOverItsSpanOrIsTiedToItsMiddle) {
  const MovedValuesCase& c = GetParam();
  AddPanel(0.4, 0.4);
  Plan(c.x, c.y);
  ASSERT_DOUBLE_EQ(report.FigScale, 125);
  struct Value {
    int along, depth;  // glyphs from along - 175 to along; the near edge's x (left) or y (below)
    int tiedTo = -1;
  };
  for (const bool below : {true, false}) {
    std::vector<Value> values;
    for (const auto& [k, text] : Texts()) {
      int x, y, w, h, angle, pen;
      if (text != "0.400" || std::sscanf(k.c_str(), "K %d %d %d %d %d %d", &x, &y, &w, &h, &angle, &pen) != 6) continue;
      if (below && angle == 180 && y > 5300) values.push_back({x, y});
      if (!below && angle == 90 && x < 700) values.push_back({y, x});
    }
    const std::vector<int>& middles = below ? c.middlesBelow : c.middlesLeft;
    ASSERT_EQ(values.size(), middles.size()) << (below ? "below" : "left");
    std::vector<bool> tied(middles.size(), false);
    for (const std::string& l : figure) {
      int x1, y1, x2, y2, kind, pen;
      if (std::sscanf(l.c_str(), "L %d %d %d %d %d %d", &x1, &y1, &x2, &y2, &kind, &pen) != 6) continue;
      const bool leader = below ? y1 == 5250 && y2 > 5300 : x1 == 750 && x2 < 700;
      if (!leader) continue;
      const int from = below ? x1 : y1, endAlong = below ? x2 : y2, endDepth = below ? y2 : x2;
      const auto m = std::find(middles.begin(), middles.end(), from);
      ASSERT_NE(m, middles.end()) << l << ": a leader from no narrow span's middle";
      tied[static_cast<std::size_t>(m - middles.begin())] = true;
      int ends = 0;
      for (Value& v : values)
        if (v.depth == endDepth && v.along - 175 <= endAlong && endAlong <= v.along) {
          v.tiedTo = from;
          ++ends;
        }
      EXPECT_EQ(ends, 1) << l << ": a leader ends on the near edge of one value";
    }
    // The values without a leader, in their order along the chain, belong to
    // the spans without one, in theirs.
    std::vector<int> along, rest;
    for (const Value& v : values)
      if (v.tiedTo < 0) along.push_back(v.along);
    for (std::size_t i = 0; i < middles.size(); ++i)
      if (!tied[i]) rest.push_back(middles[i]);
    std::sort(along.begin(), along.end());
    if (!below) std::reverse(along.begin(), along.end());
    ASSERT_EQ(along.size(), rest.size());
    for (std::size_t i = 0; i < rest.size(); ++i)
      EXPECT_TRUE(along[i] - 175 <= rest[i] && rest[i] <= along[i])
          << (below ? "below" : "left") << ": the value " << along[i] - 175 << ".." << along[i]
          << " stands off its span's middle " << rest[i];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SlabPlanMovedValuesTest,
    ::testing::Values(MovedValuesCase{"Dense",
                                      {0, 0.4, 0.8, 1.2, 6},
                                      {0, 0.4, 0.8, 1.2, 10, 10.4, 10.8, 11.2, 20},
                                      {1075, 1125, 2275, 2325, 2375},
                                      {4925, 4875}},
                      MovedValuesCase{"LookAhead", {0, 6}, {0, 4, 4.4, 4.8, 20}, {1525, 1575}, {}}),
    [](const ::testing::TestParamInfo<MovedValuesCase>& info) { return std::string(info.param.what); });

TEST_F(SlabPlanTest, TheRowsAreChosenForTheValuesThatFollow) {
  AddPanel(0.4, 0.4);
  Plan({0, 6}, {0, 4, 4.4, 4.8, 20});
  ASSERT_DOUBLE_EQ(report.FigScale, 125);
  EXPECT_TRUE(HasText("K 1612 5551   70   70  180 2", "0.400"));
  EXPECT_EQ(Count(figure, "L 1525 5250 1525 5551 0 2"), 1);
  EXPECT_TRUE(HasText("K 1708 5351   70   70  180 2", "0.400"));
}

// Five narrow middle spans (0.4 m, 50 wide at 125 per m, middles x 2275,
// 2325, 2375, 2425, 2475) before a 1.6 m span whose value stands on the chain
// in the text size ("1.600" glyphs x 2512..2687, 14 to 84 below y 5250). Span
// 2's value keeps the first row (2187..2362); the others take the second
// (5551), each 17 past the last: 2373..2548, 2565..2740, 2757..2932,
// 2949..3124, their leaders ending 8 into them: at 2460 (135 on, the least
// that passes 2362 + 8 at the first row, 101 out: 45 * 301 / 101 rounded up),
// 2573, 2765, 2957. Straight, span 5's leader (340 on) would pass 84 out at
// 2425 + 340 * 84 / 301 = 2519, into "1.600": it is bent, upright to 92 out
// (past the chain's values, 84, and 8) and slanting from there, and so is span
// 6's. Span 4's, which would pass 2375 + 198 * 84 / 301 = 2430 and cross
// nothing, is bent too: straight, it stands 2375 + 198 * 92 / 301 = 2435 on at
// 92 out, over span 5's middle 2425, where that leader's stem rises. Span 3's
// stays straight, 60 on at 92 out.
TEST_F(SlabPlanTest, ALeaderThatWouldCrossAValueOnTheChainIsBentPastIt) {
  AddPanel(0.4, 0.4);
  Plan({0, 6}, {0, 10, 10.4, 10.8, 11.2, 11.6, 12.0, 13.6, 20});
  ASSERT_DOUBLE_EQ(report.FigScale, 125);
  EXPECT_TRUE(HasText("K 2687 5264   70   70  180 2", "1.600"));
  EXPECT_TRUE(HasText("K 2362 5351   70   70  180 2", "0.400"));
  EXPECT_TRUE(HasText("K 2548 5551   70   70  180 2", "0.400"));
  EXPECT_TRUE(HasText("K 2740 5551   70   70  180 2", "0.400"));
  EXPECT_TRUE(HasText("K 2932 5551   70   70  180 2", "0.400"));
  EXPECT_TRUE(HasText("K 3124 5551   70   70  180 2", "0.400"));
  EXPECT_EQ(Count(figure, "L 2325 5250 2460 5551 0 2"), 1);
  for (const char* bent : {"L 2375 5250 2375 5342 0 2", "L 2375 5342 2573 5551 0 2", "L 2425 5250 2425 5342 0 2",
                           "L 2425 5342 2765 5551 0 2", "L 2475 5250 2475 5342 0 2", "L 2475 5342 2957 5551 0 2"})
    EXPECT_EQ(Count(figure, bent), 1) << bent;
  // No leader runs into "1.600" (x 2512..2687, y 5264..5334): one from the
  // chain's dimension line, slanting on, stands farthest along at y 5334.
  for (const std::string& l : figure) {
    int x1, y1, x2, y2, kind, pen;
    if (std::sscanf(l.c_str(), "L %d %d %d %d %d %d", &x1, &y1, &x2, &y2, &kind, &pen) != 6 || y1 != 5250 ||
        y2 <= 5300)
      continue;
    EXPECT_LT(x1 + (x2 - x1) * (5334 - 5250) / (y2 - y1), 2512) << l;
  }
}

// Five narrow middle spans crowd the chain's far end (0.4 m, 50 wide at 125
// per m, middles x 3225 to 3425, the last span 3450..3500 with its value
// beyond the end, 3517..3692). Moving on along the chain their values would
// end past the frame (x 4000; the fifth at 3905..4080 before): they move back
// instead, each over its middle or tied to it by a leader, all within x 466
// (17 past the left chain's second column) and 4000 - 17. The last narrow
// span's value stands as the first one's would at the start: centred, upright
// leader at 3425 (3337..3512).
TEST_F(SlabPlanTest, ValuesCrowdingTheChainsFarEndMoveBackWithinTheFrame) {
  AddPanel(0.4, 0.4);
  Plan({0, 6}, {0, 17.6, 18, 18.4, 18.8, 19.2, 19.6, 20});
  ASSERT_DOUBLE_EQ(report.FigScale, 125);
  const std::vector<int> middles{3225, 3275, 3325, 3375, 3425};
  EXPECT_TRUE(HasText("K 3692 5264   70   70  180 2", "0.400"));
  EXPECT_TRUE(HasText("K 3512 5551   70   70  180 2", "0.400"));
  EXPECT_EQ(Count(figure, "L 3425 5250 3425 5551 0 2"), 1);
  struct Value {
    int right, y;
    bool tied = false;
  };
  std::vector<Value> values;
  for (const auto& [k, text] : Texts()) {
    int x, y, w, h, angle, pen;
    if (text != "0.400" || std::sscanf(k.c_str(), "K %d %d %d %d %d %d", &x, &y, &w, &h, &angle, &pen) != 6) continue;
    if (angle == 180 && y > 5300) {
      values.push_back({x, y});
      EXPECT_GE(x - 175, 466) << k;
      EXPECT_LE(x, 4000 - 17) << k;
    }
  }
  ASSERT_EQ(values.size(), middles.size());
  // A leader from a middle on the dimension line (y 5250), straight or bent
  // at 5342, ends on the near edge of one value.
  std::vector<std::array<int, 4>> lines;
  for (const std::string& l : figure) {
    int x1, y1, x2, y2, kind, pen;
    if (std::sscanf(l.c_str(), "L %d %d %d %d %d %d", &x1, &y1, &x2, &y2, &kind, &pen) == 6)
      lines.push_back({x1, y1, x2, y2});
  }
  std::vector<int> untied;
  for (const int m : middles) {
    int endX = -1, endY = -1;
    for (const auto& l : lines)
      if (l[0] == m && l[1] == 5250 && l[3] > 5300) endX = l[2], endY = l[3];
    if (endY == 5342)
      for (const auto& l : lines)
        if (l[0] == m && l[1] == 5342) endX = l[2], endY = l[3];
    if (endX < 0) {
      untied.push_back(m);
      continue;
    }
    int ends = 0;
    for (Value& v : values)
      if (v.y == endY && v.right - 175 <= endX && endX <= v.right) {
        v.tied = true;
        ++ends;
      }
    EXPECT_EQ(ends, 1) << "the leader from " << m;
  }
  std::vector<int> rest;
  for (const Value& v : values)
    if (!v.tied) rest.push_back(v.right);
  std::sort(rest.begin(), rest.end());
  ASSERT_EQ(rest.size(), untied.size());
  for (std::size_t i = 0; i < rest.size(); ++i)
    EXPECT_TRUE(rest[i] - 175 <= untied[i] && untied[i] <= rest[i]) << "the value ending " << rest[i];
}

// A narrow middle span (0.4 m, 50 wide at 125 per m) between two spans just
// wide enough for their values in the text size (1.6 m, 200 >= 5 * 35 + 17).
// Its value, centred on its span in the first row, reaches 87 - 25 = 62 over
// each neighbour, whose value stands 14 to 84 out from the chain's dimension
// line: the first row lies 17 beyond, 101 out. Below: lines x 1000, 1200,
// 1250, 1450; "1.600" at 1100 + 87 and 1350 + 87, glyphs y 5264..5334;
// "0.400" glyphs 1137..1312, y 5351..5421. Left: lines y 5000, 4800, 4750,
// 4550; "1.600" feet 4900 + 87 and 4650 + 87, glyphs x 666..736; "0.400"
// foot 4775 + 87, glyphs x 579..649.
TEST_F(SlabPlanTest, AFirstRowValueStandsClearOfItsNeighboursValues) {
  AddPanel(0.4, 0.4);
  Plan({0, 1.6, 2.0, 3.6, 6}, {0, 1.6, 2.0, 3.6, 20});
  ASSERT_DOUBLE_EQ(report.FigScale, 125);
  EXPECT_TRUE(HasText("K 1187 5264   70   70  180 2", "1.600"));
  EXPECT_TRUE(HasText("K 1312 5351   70   70  180 2", "0.400"));
  EXPECT_TRUE(HasText("K 1437 5264   70   70  180 2", "1.600"));
  EXPECT_TRUE(HasText("K  736 4987   70   70   90 2", "1.600"));
  EXPECT_TRUE(HasText("K  649 4862   70   70   90 2", "0.400"));
  EXPECT_TRUE(HasText("K  736 4737   70   70   90 2", "1.600"));
  EXPECT_EQ(CountText("0.400"), 2);
}

// Nineteen narrow middle spans (0.4 m, 50 wide at 125 per m, middles x 1525
// to 2425) after a 4 m span, on a deck 12 m wide (x 1000..2500), and a last
// 0.4 m span whose value stands beyond the chain's end (x 2517..2692). The
// second row below holds at most (2983 - 437 + 17) / 192 = 13 values, 175
// long and 17 apart, from the first narrow span's centred place (x 1437) to
// 17 short of the frame (x 3983); the first row at most five, each over its
// own span's middle and 17 past the last (x 1437, 1629, 1821, 2013, 2205;
// the next would end past 2483). 13 + 5 < 19: some values are left out.
// A value of the first row stands over three or four middles, and reads as
// the value of any of them whose span has no leader: those spans' values
// must have leaders, so that no value is left out under it. Thirteen values
// print, six are left out. The second row holds the values of the spans
// with middles 1525 (upright leader, x 1525 + 87 = 1612) and 1625 (1612 +
// 192 = 1804, its leader bent: upright to 5342, then slanting to 1637 at the
// second row, crossing the first row's far edge at 1625 + 12 * 79 / 209 =
// 1629). The first row holds the fourth narrow span's value (middle 1675),
// pushed on from its centred place (glyphs from 1587) to 8 past that
// leader, 1637 + 175 = 1812, over the middles 1675, 1725 and 1775. The
// second row then holds the values of 1725, whose leader passes the first
// row's value 8 clear at the row's near edge (101 of 301 out: 1725 + (p -
// 1725) * 101 / 301 >= 1820, p = 2009, the value 2009 - 87 + 175 = 2097),
// 1775 (2097 + 192 = 2289) and the eight from 2075 to 2425 (2289 + 192k,
// the last 3825). The values of 1575 and of
// 1825 to 2025 are left out, two runs, each marked "*" in the first row (y
// 5351): 1575 centred, 1575 - 17 + 35 = 1593; the other past the leader
// from 1775 to 2122, which crosses the first row's far edge (171 of 301 out)
// at 1775 + 347 * 171 / 301 = 1972, 8 clear: 1980 + 35 = 2015. The legend
// stands at the frame's right side, 17 in from its top corner, and names
// where the values left out are listed: the input check list's pile
// positions, which print every spacing between two pile rows. Its text is
// two half-width characters and 29 full-width, 60 halves of 35 each: x
// 4000 - 17, foot 300 + 17 + 60 * 35 = 2417.
TEST_F(SlabPlanTest, ValuesNoRowHoldsAreLeftOutAndMarked) {
  AddPanel(0.4, 0.4);
  Plan({0, 36}, {0,   4,   4.4, 4.8,  5.2,  5.6,  6,    6.4,  6.8,  7.2,  7.6, 8,
                 8.4, 8.8, 9.2, 9.6,  10,   10.4, 10.8, 11.2, 11.6, 12});
  ASSERT_DOUBLE_EQ(report.FigScale, 125);
  EXPECT_TRUE(HasText("K 2692 5264   70   70  180 2", "0.400"));
  std::vector<int> second, first, marks;
  for (const auto& [k, text] : Texts()) {
    int x, y, w, h, angle, pen;
    if (std::sscanf(k.c_str(), "K %d %d %d %d %d %d", &x, &y, &w, &h, &angle, &pen) != 6 || angle != 180) continue;
    if (text == "0.400" && y == 5551) second.push_back(x);
    if (text == "0.400" && y == 5351) first.push_back(x);
    if (text == "*") {
      EXPECT_EQ(y, 5351) << k;
      marks.push_back(x);
    }
  }
  std::sort(second.begin(), second.end());
  std::sort(marks.begin(), marks.end());
  EXPECT_EQ(second, (std::vector<int>{1612, 1804, 2097, 2289, 2481, 2673, 2865, 3057, 3249, 3441, 3633, 3825}));
  EXPECT_EQ(first, std::vector<int>{1812});
  EXPECT_EQ(marks, (std::vector<int>{1593, 2015}));
  int leaders = 0;
  for (const std::string& l : figure) {
    int x1, y1, x2, y2, kind, pen;
    if (std::sscanf(l.c_str(), "L %d %d %d %d %d %d", &x1, &y1, &x2, &y2, &kind, &pen) == 6 && y1 == 5250 &&
        y2 > 5300 && x1 >= 1525 && x1 <= 2425 && (x1 - 1525) % 50 == 0)
      ++leaders;
  }
  EXPECT_EQ(leaders, 12);
  EXPECT_LE(first.size(), 5u);
  EXPECT_LT(first.size() + second.size(), 19u);
  ASSERT_FALSE(marks.empty());
  for (const int m : marks) {
    EXPECT_GE(m - 35, 1000 + 17);
    EXPECT_LE(m, 2500 - 17);
    for (const int v : first) EXPECT_TRUE(m - 35 >= v + 17 || m + 17 <= v - 175) << m << " against " << v;
  }
  EXPECT_TRUE(HasText("K 3983 2417   70   70   90 2", Sj(kLeftOutLegend)));
  EXPECT_EQ(CountText(Sj(kLeftOutLegend)), 1);
}

// Plans crowded with short spans, down to a thousandth of a metre and 0
// (two rows at one place), such as a pier of 20 pile rows each way can
// have. On both chains every value and mark stands within the frame (x
// 300..4000, y 300..6200), no two overlap, and no leader (a line from a
// chain's dimension line out past its values) runs through one: a value
// the rows cannot hold so is left out and marked instead. Glyph boxes as
// the figure writes them: turned 180 degrees, length x size / 2 left of x
// and size below y; turned 90, size left of x and length x size / 2 up
// from the foot.
struct DensePlanCase {
  const char* what;
  std::vector<double> x, y;
};

void PrintTo(const DensePlanCase& c, std::ostream* os) { *os << c.what; }

class SlabPlanDenseTest : public SlabPlanTest, public ::testing::WithParamInterface<DensePlanCase> {};

TEST_P(SlabPlanDenseTest, ChainTextsStayInTheFrameClearOfEachOtherAndOfLeaders) {
  const DensePlanCase& c = GetParam();
  Plan(c.x, c.y);
  struct Box {
    int left, top, right, bottom;
    std::string text;
  };
  std::vector<Box> texts;
  for (const auto& [k, text] : Texts()) {
    int x, y, w, h, angle, pen;
    if (std::sscanf(k.c_str(), "K %d %d %d %d %d %d", &x, &y, &w, &h, &angle, &pen) != 6 || w == 120) continue;
    const int length = static_cast<int>(text.size()) * w / 2;
    if (angle == 180 && y >= 5250) texts.push_back({x - length, y, x, y + h, text});
    if (angle == 90 && (x <= 750 || x >= 3900)) texts.push_back({x - h, y - length, x, y, text});
  }
  ASSERT_FALSE(texts.empty());
  for (const Box& b : texts) {
    EXPECT_TRUE(b.left >= 300 && b.right <= 4000 && b.top >= 300 && b.bottom <= 6200)
        << b.text << " at " << b.left << ".." << b.right << ", " << b.top << ".." << b.bottom;
  }
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const Box &a = texts[i], &b = texts[j];
      EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
          << a.text << " at " << a.left << ", " << a.top << " over " << b.text << " at " << b.left << ", " << b.top;
    }
  // A segment meets a box's inside (a leader ending on a value's edge only
  // touches it): clipped against the box shrunk by 1.
  auto through = [](double x1, double y1, double x2, double y2, const Box& b) {
    double t0 = 0.0, t1 = 1.0;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {x1 - (b.left + 1), (b.right - 1) - x1, y1 - (b.top + 1), (b.bottom - 1) - y1};
    for (int k = 0; k < 4; ++k) {
      if (p[k] == 0.0) {
        if (q[k] < 0.0) return false;
      } else if (p[k] < 0.0) {
        t0 = std::max(t0, q[k] / p[k]);
      } else {
        t1 = std::min(t1, q[k] / p[k]);
      }
    }
    return t0 < t1;
  };
  for (const std::string& l : figure) {
    int x1, y1, x2, y2, kind, pen;
    if (std::sscanf(l.c_str(), "L %d %d %d %d %d %d", &x1, &y1, &x2, &y2, &kind, &pen) != 6) continue;
    const bool below = std::min(y1, y2) >= 5250 && std::max(y1, y2) > 5300;
    const bool left = std::max(x1, x2) <= 750 && std::min(x1, x2) < 700;
    if (!below && !left) continue;
    for (const Box& b : texts) EXPECT_FALSE(through(x1, y1, x2, y2, b)) << l << " through " << b.text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Plans, SlabPlanDenseTest,
    ::testing::Values(
        DensePlanCase{"CrowdedBothWays",
                      {0, 6.998, 7.248, 7.548, 7.798, 7.799, 8.199, 8.249, 8.749, 9.499, 9.999, 10.749},
                      {0,      6.724,  6.725,  6.775,  6.825,  7.425,  7.425,  8.175,  8.775,  9.075, 9.475,
                       10.225, 10.425, 10.426, 10.426, 11.026, 11.326, 11.326, 11.326, 11.726, 12.126}},
        DensePlanCase{"ShortSpansAmongLongOnes",
                      {0, 10.564, 15.658, 19.742, 30.915, 41.153, 48.101, 53.413, 59.619, 65.687, 68.012, 68.062,
                       68.162, 69.960, 70.160, 70.660},
                      {0,      0.1,    3.867,  6.989,  8.933,  12.564, 15.258, 18.378, 21.523, 28.544, 30.172,
                       32.621, 34.227, 34.477, 39.025, 39.325, 41.018, 41.318, 49.468, 49.718, 49.968}},
        DensePlanCase{"ZeroSpansAmongShortOnes",
                      {0, 6.775, 16.582, 19.3, 23.254, 29.613, 39.023, 39.123, 42.997, 48.927, 56.989, 59.662,
                       63.337, 74.895, 79.321, 85.715, 96.452},
                      {0,      1.25,   3.196,  12.238, 22.36,  22.36,  22.36,  22.361, 23.611, 25.938, 31.069,
                       31.069, 31.269, 31.369, 34.091, 34.091, 40.53,  40.73,  44.308, 45.058, 53.563, 57.346}},
        DensePlanCase{"CrowdedNearEnd",
                      {0, 5.243, 5.293, 5.493, 6.243, 6.243, 6.293, 6.493, 6.993, 7.993, 7.994, 8.094, 8.694,
                       9.294, 9.694, 9.695, 9.745, 9.746, 10.996, 11.196},
                      {0, 3.908, 4.158, 4.208, 4.258, 4.658, 4.658, 5.158, 13.615, 20.604, 21.854, 23.628, 23.928,
                       34.275}},
        DensePlanCase{"ACrowdAtTheLeftChainsStart",
                      {0, 0.001, 0.051, 0.251, 0.351, 4.931, 4.932, 5.932, 5.933, 9.172, 12.563, 21.905, 28.378,
                       31.382, 38.91, 42.307, 47.275},
                      {0, 7.893, 18.731, 23.399, 23.899, 24.399, 32.564, 33.564, 36.743, 45.683, 54.993, 60.612,
                       62.639, 66.875, 68.97}},
        DensePlanCase{"ACrowdAtTheLeftChainsFarEnd",
                      {0, 11.082, 11.682, 15.558, 26.777, 26.778, 26.779, 27.079, 27.279},
                      {0, 1, 7.96, 12.332, 16.483, 25.473, 35.669, 43.809, 44.309, 44.31, 49.76, 57.938, 61.041,
                       61.091, 72.041, 72.041, 72.541, 72.791, 72.841, 72.891, 73.491, 76.211}},
        // Decks a metre or two across at a long deck's scale: chains 30 to 40
        // long, too short for a mark, whose middle values stand on leaders.
        DensePlanCase{"AShortChainsValuesPastItsStart",
                      {0, 1, 1.2, 1.2, 1.45, 1.55},
                      {0,      5.393,  13.048, 22.006, 22.206, 25.083, 30.857, 35.837, 41.861, 42.061, 51.251,
                       58.923, 62.386, 66.706, 73.362, 73.363, 78.404, 82.567, 91.948, 92.198, 95.023}},
        DensePlanCase{"FourValuesOfAChain30Long",
                      {0, 0.1, 0.101, 0.101, 0.301, 0.401, 0.451, 0.751},
                      {0, 11.362, 14.027, 20.821, 25.381, 28.942, 31.809, 36.256, 47.868, 48.868, 60.386, 60.386,
                       60.886, 60.936}},
        DensePlanCase{"FourValuesOfAChain32Long",
                      {0, 0.5, 0.7, 1.1, 1.101, 1.201, 1.701},
                      {0,      9.019,   14.457, 23.817, 30.812, 42.403,  48.809,  52.443,  52.743, 55.106, 66.056,
                       73.353, 74.603,  83.322, 92.95,  95.335, 100.52, 103.492, 115.177, 120.373, 126.072, 131.276}},
        DensePlanCase{"NineteenNarrowSpansAtTheFarEnd",
                      {0, 36},
                      {0,   4,   4.4, 4.8,  5.2,  5.6,  6,    6.4,  6.8,  7.2,  7.6, 8,
                       8.4, 8.8, 9.2, 9.6,  10,   10.4, 10.8, 11.2, 11.6, 12}}),
    [](const ::testing::TestParamInfo<DensePlanCase>& info) { return std::string(info.param.what); });

// A mark tells the reader that the values of the spans under it are left
// out, so it must stand over such spans and nowhere else: never over a span
// wide enough for its value, which stands printed in it. The middle spans
// too narrow for their values (narrower than 17 + length x 35 / 2, the
// value at half the text size 70 and a quarter of it clear) or of length 0
// lie in clusters between such wide spans. A cluster that prints fewer
// values (leaders from it, values of the first row over it) than it has
// spans of a length has at least one mark over it (half a text size either
// side). Plans where the crowded spans of one chain lie on both sides of a
// wide span whose value stands in it.
struct MarkedPlanCase {
  const char* what;
  std::vector<double> x, y;
};

void PrintTo(const MarkedPlanCase& c, std::ostream* os) { *os << c.what; }

class SlabPlanMarksTest : public SlabPlanTest, public ::testing::WithParamInterface<MarkedPlanCase> {};

TEST_P(SlabPlanMarksTest, EachMarkStandsOverTheClusterWhoseValuesItLeavesOut) {
  const MarkedPlanCase& c = GetParam();
  Plan(c.x, c.y);
  const double s = std::min(2500 / c.y.back(), 4500 / c.x.back());
  ASSERT_DOUBLE_EQ(report.FigScale, s);
  // Along each chain from its start (0 at the deck's edge), as the plan maps
  // a coordinate: the chain below along y (figure x), the chain on the left
  // along x (figure y, upwards).
  struct Chain {
    const std::vector<double>* coords;
    bool below;
  };
  int marked = 0;
  for (const Chain& chain : {Chain{&c.y, true}, Chain{&c.x, false}}) {
    const std::vector<double>& g = *chain.coords;
    std::vector<int> at;
    for (double v : g) at.push_back(static_cast<int>(v * s));
    // Values of the first row (between the chain's own values and the
    // overall dimension line) and marks, as ranges along the chain; the
    // roots on the chain of leaders to the second row.
    struct Range {
      int from, to;
    };
    std::vector<Range> firstRow, marks;
    for (const auto& [k, text] : Texts()) {
      int x, y, w, h, angle, pen;
      if (std::sscanf(k.c_str(), "K %d %d %d %d %d %d", &x, &y, &w, &h, &angle, &pen) != 6) continue;
      const int length = static_cast<int>(text.size()) * w / 2;
      if (chain.below && angle == 180 && y > 5300 && y < 5450) {
        (text == "*" ? marks : firstRow).push_back({x - 1000 - length, x - 1000});
      } else if (!chain.below && angle == 90 && x > 550 && x < 700) {
        (text == "*" ? marks : firstRow).push_back({5000 - y, 5000 - y + length});
      }
    }
    std::vector<int> roots;
    for (const std::string& l : figure) {
      int x1, y1, x2, y2, kind, pen;
      if (std::sscanf(l.c_str(), "L %d %d %d %d %d %d", &x1, &y1, &x2, &y2, &kind, &pen) != 6) continue;
      if (chain.below && y1 == 5250 && y2 > 5260) roots.push_back(x1 - 1000);
      if (!chain.below && x1 == 750 && x2 < 740) roots.push_back(5000 - y1);
    }
    marked += static_cast<int>(marks.size());
    // The legend sends the reader for a value left out to the input check
    // list's pile spacings, which hold every span but the last (the last
    // pile row to the deck's edge): so the end spans' values always print,
    // on the chain's own line, in their span or beyond the chain's end.
    for (const std::size_t j : {std::size_t{1}, g.size() - 1}) {
      if (g[j] == g[j - 1]) continue;
      char value[32];
      std::snprintf(value, sizeof value, "%.3f", g[j] - g[j - 1]);
      const int middle = (at[j - 1] + at[j]) / 2;
      bool printed = false;
      for (const auto& [k, text] : Texts()) {
        int x, y, w, h, angle, pen;
        if (text != value || std::sscanf(k.c_str(), "K %d %d %d %d %d %d", &x, &y, &w, &h, &angle, &pen) != 6)
          continue;
        const int length = static_cast<int>(text.size()) * w / 2;
        Range r{};
        if (chain.below && angle == 180 && y == 5250 + 14) r = {x - 1000 - length, x - 1000};
        else if (!chain.below && angle == 90 && x == 750 - 14) r = {5000 - y, 5000 - y + length};
        else continue;
        printed = printed || (r.from <= middle && middle <= r.to) || (j == 1 ? r.to <= 0 : r.from >= at.back());
      }
      EXPECT_TRUE(printed) << (chain.below ? "below" : "left") << ": the end span " << g[j - 1] << ".." << g[j]
                           << " has no value of its own";
    }
    auto narrow = [&](std::size_t j) {
      char text[32];
      const int length = std::snprintf(text, sizeof text, "%.3f", g[j] - g[j - 1]);
      return g[j] == g[j - 1] || (at[j] - at[j - 1] - 17) * 2 / length < 35;
    };
    for (const Range& m : marks)
      for (std::size_t j = 2; j + 1 < g.size(); ++j)
        if (!narrow(j)) {
          const int middle = (at[j - 1] + at[j]) / 2;
          EXPECT_FALSE(m.from <= middle && middle <= m.to)
              << (chain.below ? "below" : "left") << ": a mark at " << m.from << ".." << m.to
              << " over the span " << g[j - 1] << ".." << g[j] << ", whose value stands in it";
        }
    for (std::size_t j = 2; j + 1 < g.size();) {
      if (!narrow(j)) {
        ++j;
        continue;
      }
      const std::size_t first = j;
      int spans = 0;
      for (; j + 1 < g.size() && narrow(j); ++j) spans += g[j] != g[j - 1];
      const int lo = at[first - 1], hi = at[j - 1];
      const int printed =
          static_cast<int>(std::count_if(roots.begin(), roots.end(), [&](int r) { return lo <= r && r <= hi; })) +
          static_cast<int>(std::count_if(firstRow.begin(), firstRow.end(),
                                         [&](const Range& v) { return v.from <= hi && v.to >= lo; }));
      if (printed >= spans) continue;
      const bool over = std::any_of(marks.begin(), marks.end(),
                                    [&](const Range& m) { return m.from <= hi + 35 && m.to >= lo - 35; });
      EXPECT_TRUE(over) << (chain.below ? "below" : "left") << ": the spans " << g[first - 1] << ".." << g[j - 1]
                        << " print " << printed << " of " << spans << " values and bear no mark";
    }
    // A value of the first row reads as the value of the spans whose
    // middles it stands over: besides its own, only spans whose values a
    // leader ties elsewhere from their middles.
    for (const Range& v : firstRow) {
      int untied = 0;
      for (std::size_t j = 2; j + 1 < g.size(); ++j) {
        // As the figure halves its own coordinates (y downwards on the left).
        const int middle = chain.below ? (at[j - 1] + at[j]) / 2 : 5000 - (10000 - at[j - 1] - at[j]) / 2;
        if (narrow(j) && g[j] != g[j - 1] && v.from <= middle && middle <= v.to &&
            std::find(roots.begin(), roots.end(), middle) == roots.end())
          ++untied;
      }
      EXPECT_LE(untied, 1) << (chain.below ? "below" : "left") << ": a value of the first row at " << v.from
                           << ".." << v.to << " over " << untied << " spans without a leader";
    }
  }
  EXPECT_GT(marked, 0);
  EXPECT_EQ(CountText(Sj(kLeftOutLegend)), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Plans, SlabPlanMarksTest,
    ::testing::Values(
        MarkedPlanCase{"SevenLeftOutBeforeAWideSpan",
                       {0, 0.05, 1.841, 2.041, 2.291, 6.569, 6.569, 12.621, 24.231, 24.281, 31.815, 31.915, 37.492,
                        43.387, 49.884, 59.109, 59.11, 69.37, 72.081, 75.909, 82.137, 90.958},
                       {0, 5.495, 5.545, 5.845, 6.245, 6.295, 6.345, 6.545, 6.645, 6.845, 7.345, 7.346, 7.396, 12.605,
                        13.105, 13.705, 13.805, 13.905}},
        MarkedPlanCase{"OneLeftOutEachSideOfAWideSpan",
                       {0, 7.692, 8.442, 9.042, 9.792, 9.792, 9.892, 9.892, 9.892, 11.142, 11.142, 12.142, 12.242,
                        12.492, 13.242, 13.742, 14.042, 14.142, 15.392, 15.492},
                       {0, 0.4, 10.273, 15.136, 15.236, 15.286, 15.386, 25.431, 26.681, 27.181, 27.481, 31.409, 33.685,
                        43.334, 54.314, 58.123, 64.511, 67.42, 67.67, 70.069, 80.641}},
        MarkedPlanCase{"LeftOutOnTheLeftChainBothSidesOfAWideSpan",
                       {0, 1.25, 1.85, 2.6, 3.1, 3.6, 4, 4.2, 4.95, 13.028, 14.028, 14.128, 14.129, 14.879},
                       {0, 0.5, 10.555, 17.622, 18.872, 22.58, 22.88, 22.93, 29.298, 35.251, 45.38, 47.76, 55.773,
                        57.838, 66.108, 68.631}},
        MarkedPlanCase{"ACrowdAtTheLeftChainsStart",
                       {0, 0.001, 0.051, 0.251, 0.351, 4.931, 4.932, 5.932, 5.933, 9.172, 12.563, 21.905, 28.378,
                        31.382, 38.91, 42.307, 47.275},
                       {0, 7.893, 18.731, 23.399, 23.899, 24.399, 32.564, 33.564, 36.743, 45.683, 54.993, 60.612,
                        62.639, 66.875, 68.97}},
        MarkedPlanCase{"ACrowdAtTheLeftChainsFarEnd",
                       {0, 11.082, 11.682, 15.558, 26.777, 26.778, 26.779, 27.079, 27.279},
                       {0, 1, 7.96, 12.332, 16.483, 25.473, 35.669, 43.809, 44.309, 44.31, 49.76, 57.938, 61.041,
                        61.091, 72.041, 72.041, 72.541, 72.791, 72.841, 72.891, 73.491, 76.211}},
        MarkedPlanCase{"AFirstRowValueBeforeARunLeftOut",
                       {0, 10.253, 20.955, 27.05, 35.427, 39.637, 39.638, 44.471, 44.671, 52.775, 64.603, 71.128,
                        81.92, 92.679, 99.668, 105.049, 106.861, 113.323, 119.205, 121.852, 129.065},
                       {0, 8.11, 8.51, 8.51, 8.81, 9.01, 9.26, 9.86, 9.91, 9.96, 10.96, 11.36, 11.96, 12.96, 13.96,
                        14.21, 14.46, 14.66, 14.86, 14.91, 15.91, 16.21}},
        MarkedPlanCase{"AFirstRowValueAfterARunLeftOut",
                       {0, 7.42, 7.52, 8.52, 9.27, 9.52, 10.12, 10.52, 11.27, 11.87, 12.62, 13.02, 14.02, 14.62,
                        14.92, 14.921, 15.321, 16.071, 16.571, 17.571, 17.871, 17.921},
                       {0, 1.25, 1.25, 1.35, 1.4, 1.4, 2.65, 7.033, 15.794, 26.582, 38.575, 48.172, 56.646}},
        MarkedPlanCase{"LeftOutFarApartOnTheLeftChain",
                       {0, 10.415, 10.665, 10.765, 11.165, 11.915, 12.315, 12.315, 24.21, 30.831, 30.832, 31.832,
                        31.832, 32.232, 32.233, 32.533, 32.733, 33.233},
                       {0, 10.014, 10.514, 11.114, 14.645, 15.395, 23.159, 23.409, 34.237, 35.487, 36.737, 36.787,
                        40.138, 40.888, 42.523, 51.287, 56.9, 56.95}}),
    [](const ::testing::TestParamInfo<MarkedPlanCase>& info) { return std::string(info.param.what); });

// A deck 1 m across beside one 100 m long (25 per m): the left chain 25
// long (y 5000, 4998, 4993, 4985, 4975), too short for a mark "*" (35 long,
// 17 clear of either end). The end spans' values stand beyond its ends
// (0.100 up to 5192, 0.400 from 4958 up to 4783), the overall value beyond
// its start one column out (to 5192). The middle spans' values take the
// second row (x 449): 0.200 centred on its middle 4995 (along 5) on an
// upright leader, glyphs along -82..93; 0.300 past it, from 93 + 17 = 110
// along (foot 5000 - 110 = 4890), its leader from its middle 4989 (along 11)
// to 110 + 8 = 118 (y 4882). A straight leader there would run through
// 0.400 (at x 666, depth 84 out, it stands 11 + 107 * 84 / 301 = 40 along,
// within 8 of 0.400's 42): it rises upright past the values beyond the ends
// to x 750 - 92 = 658 first, 6 beside the upright leader, as the spans are
// drawn, before it slants. Every value stands; no mark, no legend.
TEST_F(SlabPlanTest, AChainTooShortForAMarkHasItsValuesOnLeadersBentPastItsEnds) {
  Plan({0, 0.1, 0.3, 0.6, 1.0}, {0, 100});
  ASSERT_DOUBLE_EQ(report.FigScale, 25);
  EXPECT_TRUE(HasText("K  536 5192   70   70   90 2", "1.000"));
  EXPECT_TRUE(HasText("K  736 5192   70   70   90 2", "0.100"));
  EXPECT_TRUE(HasText("K  736 4958   70   70   90 2", "0.400"));
  EXPECT_TRUE(HasText("K  449 5082   70   70   90 2", "0.200"));
  EXPECT_TRUE(HasText("K  449 4890   70   70   90 2", "0.300"));
  for (const char* leader : {"L  750 4995  449 4995 0 2", "L  750 4989  658 4989 0 2", "L  658 4989  449 4882 0 2"})
    EXPECT_EQ(Count(figure, leader), 1) << leader;
  EXPECT_EQ(Count(figure, "L  750 4989  449 4882 0 2"), 0);
  EXPECT_EQ(CountText("*"), 0);
  EXPECT_EQ(CountText(Sj(kLeftOutLegend)), 0);
}

// A deck 1.55 m across beside one 95 m long: the left chain 40 long, the
// overall value beyond its start one column out (x 466..536, y 5017..5192).
// Taken back past the start, the middle values' leaders would run through
// it (as one did, from 4971 to x 449 at 5077); no leader does, 8 clear.
TEST_F(SlabPlanTest, NoLeaderRunsThroughTheOverallValueBeyondAShortChainsStart) {
  Plan({0, 1, 1.2, 1.2, 1.45, 1.55}, {0, 95.023});
  for (const std::string& l : figure) {
    int x1, y1, x2, y2, kind, pen;
    if (std::sscanf(l.c_str(), "L %d %d %d %d %d %d", &x1, &y1, &x2, &y2, &kind, &pen) != 6 || x2 >= 700 ||
        x1 > 750 || x1 < 600)
      continue;
    // Where the leader stands across the overall value's column, x 466..536.
    for (const int x : {466, 500, 536}) {
      if (x < std::min(x1, x2) || x > std::max(x1, x2)) continue;
      const int y = y1 + (y2 - y1) * (x - x1) / (x2 - x1);
      EXPECT_FALSE(y > 5017 - 8 && y < 5192 + 8) << l << " at x " << x;
    }
  }
  EXPECT_EQ(CountText("0.200"), 1);
  EXPECT_EQ(CountText("0.250"), 1);
  EXPECT_EQ(CountText("*"), 0);
}

// Where the rows hold every value, nothing is marked and no legend stands.
TEST_F(SlabPlanTest, NoMarkNorLegendWhereEveryValueStands) {
  AddPanel(0.4, 0.4);
  Plan({0, 0.4, 0.8, 1.2, 6}, {0, 0.4, 0.8, 1.2, 10, 10.4, 10.8, 11.2, 20});
  ASSERT_DOUBLE_EQ(report.FigScale, 125);
  EXPECT_EQ(CountText("0.400"), 3 + 6);
  EXPECT_EQ(CountText("*"), 0);
  EXPECT_EQ(CountText(Sj(kLeftOutLegend)), 0);
}

// An edge cell 0.1 m across at 250 per m (25 wide, 11 inside the lines'
// tenth of T each side, under a third of T 70) has its label "S 1" beside it,
// outside the outline in the band the chains' extension lines leave free,
// 17 (T / 4) clear of the outline: 100 - 2 * 17 = 66 deep, so "S " set 66 and
// its number 33, "S 1" 66 long ("S" and the blank half as long as the
// number's half-size digit could need). A leader runs from the cell's middle
// to the label's near edge. Left: the cell x 1000..1025 (middle 1012), y
// 5000..3500 (middle 4250): glyphs x 917..983, foot 4250 + 33. Right: x
// 3475..3500 (middle 3487): glyphs 3517..3583. Below: the cell y
// 5000..4975 (middle 4988), x 1000..3500 (middle 2250): glyphs centred on
// x 2250, from y 5017 to 5083. Above: y 3525..3500 (middle 3513): glyphs up
// from y 3500 - 17. Corner: the cell x 1000..1025, y 5000..4975 (middles
// 1012, 4988), too low for "S 1" 66 long beside it, which runs on past the
// deck's corner: from 7 (T / 10) below the cell's upper line, 4975 + 7, to
// 4982 + 66 = 5048, short of the band's end 5000 + 83.
struct EdgeLabelCase {
  const char* what;
  std::vector<double> x, y;
  std::pair<double, double> narrow, wide;  // the panels' spans
  const char* number;
  const char* letter;
  const char* leader;
};

void PrintTo(const EdgeLabelCase& c, std::ostream* os) { *os << c.what; }

class SlabPlanEdgeLabelTest : public SlabPlanTest, public ::testing::WithParamInterface<EdgeLabelCase> {};

TEST_P(SlabPlanEdgeLabelTest, ANarrowEdgeCellsLabelStandsBesideItWithALeader) {
  const EdgeLabelCase& c = GetParam();
  AddPanel(c.narrow.first, c.narrow.second);
  AddPanel(c.wide.first, c.wide.second);
  Plan(c.x, c.y);
  ASSERT_DOUBLE_EQ(report.FigScale, 250);
  EXPECT_TRUE(HasText(c.number, "1"));
  EXPECT_TRUE(HasText(c.letter, "S "));
  EXPECT_EQ(Count(figure, c.leader), 1);
  EXPECT_EQ(CountText("S "), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, SlabPlanEdgeLabelTest,
    ::testing::Values(EdgeLabelCase{"Left", {0, 6}, {0, 0.1, 10}, {6, 0.1}, {6, 9.9},
                                    "K  983 4250   33   33   90 2", "K  983 4283   66   66   90 2",
                                    "L 1012 4250  983 4250 0 2"},
                      EdgeLabelCase{"Right", {0, 6}, {0, 9.9, 10}, {6, 0.1}, {6, 9.9},
                                    "K 3583 4250   33   33   90 2", "K 3583 4283   66   66   90 2",
                                    "L 3487 4250 3517 4250 0 2"},
                      EdgeLabelCase{"Below", {0, 0.1, 6}, {0, 10}, {0.1, 10}, {5.9, 10},
                                    "K 2283 5050   33   33   90 2", "K 2283 5083   66   66   90 2",
                                    "L 2250 4988 2250 5017 0 2"},
                      EdgeLabelCase{"Above", {0, 5.9, 6}, {0, 10}, {0.1, 10}, {5.9, 10},
                                    "K 2283 3450   33   33   90 2", "K 2283 3483   66   66   90 2",
                                    "L 2250 3513 2250 3483 0 2"},
                      EdgeLabelCase{"Corner", {0, 0.1, 6}, {0, 0.1, 10}, {0.1, 0.1}, {5.9, 9.9},
                                    "K  983 5015   33   33   90 2", "K  983 5048   66   66   90 2",
                                    "L 1012 4988  983 4988 0 2"}),
    [](const ::testing::TestParamInfo<EdgeLabelCase>& info) { return std::string(info.param.what); });

TEST_F(SlabPlanTest, EqualSpansTakeTheFirstPanel) {
  AddPanel(6, 4);
  AddPanel(6, 4);
  Plan({0, 6}, {0, 4, 8});
  EXPECT_EQ(CountText("1"), 2);
  EXPECT_EQ(CountText("2"), 0);
}

TEST_F(SlabPlanTest, ACellMatchingNoPanelHasNoLabel) {
  AddPanel(6, 4);
  AddPanel(6.0002, 6);  // outside 0.0001
  Plan({0, 6}, {0, 4, 10});
  EXPECT_EQ(CountText("1"), 1);
  EXPECT_EQ(CountText("S "), 1);
  EXPECT_EQ(CountText("2"), 0);
}

TEST_F(SlabPlanTest, AZeroSpanGetsArrowHeadsButNoTextOrLabel) {
  AddPanel(6, 4);
  AddPanel(6, 0);
  Plan({0, 6}, {0, 4, 4, 10});
  // Spans below: 4.000 and 6.000, none for the zero span; arrows at x 2000
  // for all three spans (two heads each end).
  EXPECT_EQ(CountText("4.000"), 1);
  EXPECT_EQ(CountText("0.000"), 0);
  EXPECT_EQ(Count(figure, "L 2000 5250 2040 5260 0 2"), 2);  // x1 of spans 2 and 3
  EXPECT_EQ(Count(figure, "L 2000 5250 1960 5260 0 2"), 2);  // x2 of spans 1 and 2
  EXPECT_EQ(CountText("S "), 1);
}

TEST_F(SlabPlanTest, StyleOneLabelsInnerCellsOnly) {
  AddPanel(1, 1);
  AddPanel(6, 4);
  Plan({0, 1, 7, 8}, {0, 1, 5, 6}, 1);
  EXPECT_EQ(CountText("[1]"), 0);
  EXPECT_EQ(CountText("[2]"), 1);
  EXPECT_EQ(CountText("S "), 0);
}

// ---------------------------------------------------------------- conditions chapter

TEST_F(ChapterTest, ConditionsChapterRowsAndFigurePage) {
  SlabPanelRecord& p = AddPanel(6, 4);
  p.SupportType = 0;
  AddPanel(6, 6).SupportType = 7;  // no shape of that number: an empty cell
  report.Conditions.PlanExtentX = 6;
  report.Conditions.PlanExtentY = 10;
  report.Conditions.GridCoordX = {0, 6};
  report.Conditions.GridCoordY = {0, 4, 10};
  ASSERT_TRUE(report.WriteSlabConditionsChapter());
  const auto lines = File("WDX_01FBK.PDT");
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], Sj("床版の設計条件"));
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_FBK02.PFM", 0),
            (std::vector<std::string>{"00  S$S1$Z", "10   6.000", "11   4.000", "12   1.500",
                                      Sj("13  四  辺  固  定  版")}));
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_FBK02.PFM", 1).back(), "13  ");
  EXPECT_EQ(lines[lines.size() - 2], Sj("$N1 床版形状図"));
  EXPECT_EQ(lines.back(), "$1                  ZK_FSGN.PZK");
  ExpectSound("WDX_01FBK.PDT");
}

// No panels, one grid line across and none along: the heads of the table
// without a row, and a plan of its outline, its one grid line and the two
// overall dimensions alone (no span, no arrow head on the span chains, no
// label). 6 by 10 at min(2500 / 10, 4500 / 6) = 250 per m: the outline x
// 1000..3500, y 5000..3500; the grid line at 3 m, y 5000 - 750 = 4250.
TEST_F(ChapterTest, NoPanelsAndTooFewGridLinesGiveHeadsAndOutlineAlone) {
  report.Conditions.PlanExtentX = 6;
  report.Conditions.PlanExtentY = 10;
  report.Conditions.GridCoordX = {3};
  report.Conditions.GridCoordY = {};
  ASSERT_TRUE(report.WriteSlabConditionsChapter());
  const auto lines = File("WDX_01FBK.PDT");
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()),
            (std::vector<std::string>{Sj("$M0 床版の設計条件"), "$0  WDX_FBK00.PFM", Sj("$M1 構造概要"),
                                      "$0  WDX_FBK00.PFM", "$0  WDX_FBK01.PFM", "$H  WDX_FBK01.PFM", "$H  ",
                                      "$0  WDX_FBK00.PFM", Sj("$N1 床版形状図"), "$1                  ZK_FSGN.PZK"}));
  const auto figure = File("ZK_FSGN.PZK");
  std::vector<std::string> texts;
  for (std::size_t i = 0; i + 1 < figure.size(); ++i)
    if (figure[i].rfind("K ", 0) == 0) texts.push_back(figure[i] + " " + figure[i + 1]);
  // The overall values at 550 - 14 and 5450 + 14, centred by a quarter of
  // their length times 70: 4250 + 5 x 70 / 4 = 4337, 2250 + 6 x 70 / 4 = 2355.
  EXPECT_EQ(texts, (std::vector<std::string>{"K  260 6100  120  120   90 2 " + Sj("〔床版形状図〕"),
                                             "K  536 4337   70   70   90 2 6.000",
                                             "K 2355 5464   70   70  180 2 10.000"}));
  EXPECT_EQ(std::count(figure.begin(), figure.end(), "L 1000 4250 3500 4250 0 2"), 1);
  EXPECT_EQ(std::count(figure.begin(), figure.end(), "L  700 4250  900 4250 0 2"), 1);
  EXPECT_EQ(std::count(figure.begin(), figure.end(), "L  750 5000  750 3500 0 2"), 1);
  EXPECT_EQ(std::count(figure.begin(), figure.end(), "L 1000 5250 3500 5250 0 2"), 1);
  for (const std::string& l : figure) {
    EXPECT_EQ(l.rfind("L  750 5000  760", 0), std::string::npos) << l;
    EXPECT_EQ(l.rfind("L 1000 5250 1040", 0), std::string::npos) << l;
  }
}

// ---------------------------------------------------------------- loads chapter

class LoadsTest : public ChapterTest {
 protected:
  LoadsTest() {
    auto& k = report.Conditions;
    k.SlabThickness = 0.40;
    k.EndSlabThickness = 0.40;
    k.SelfWeightLayer = 0.05;
    k.UnitWeightSlab = 24.5;
    k.UnitWeightLayer = 22.5;
    report.FigTextSize = 70;
  }
  std::vector<std::string> Write() {
    EXPECT_TRUE(report.WriteSlabLoadsChapter());
    if (report.Conditions.UpliftIncluded != 0) {
      ExpectSound("WDX_02FBP.PDT");
    } else {
      ExpectSound("WDX_02FBP.PDT", {"WDX_FBP01.PFM", "WDX_FBP02.PFM", "WDX_FBP06.PFM", "WDX_FBP08.PFM"});
    }
    return File("WDX_02FBP.PDT");
  }
  // One vehicle of the sgp data and its arrangements on panel p.
  void Vehicle(SlabPanelRecord& p, const std::string& name, std::array<std::array<double, 3>, 3> puv) {
    const std::size_t v = report.SgpExtras.size();
    report.SgpExtras.emplace_back().Name = name;
    report.Conditions.VehicleNames[v] = name;
    report.Conditions.VehicleCount = static_cast<int>(v) + 1;
    for (int n = 0; n < 3; ++n) {
      for (int r = 0; r < 2; ++r) {
        p.VehicleP[n][r].push_back(puv[n][0]);
        p.VehicleU[n][r].push_back(puv[n][1]);
        p.VehicleV[n][r].push_back(puv[n][2]);
        for (auto* list : {&p.VehicleMx, &p.VehicleMy, &p.VehicleSx, &p.VehicleSy}) (*list)[n][r].push_back(1.0);
      }
    }
  }
};

TEST_F(LoadsTest, SelfWeightOfOneThickness) {
  AddPanel(6, 4);
  const auto lines = Write();
  // (0.40 - 0.05) x 24.5 + 0.05 x 22.5 = 8.575 + 1.125 = 9.700
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_FBP14.PFM"),
            (std::vector<std::string>{"00   0.350", "01  24.5", "02   0.050", "03  22.5", "04   9.700"}));
  EXPECT_FALSE(Has(lines, "$0  WDX_FBP26.PFM"));
}

// The list of uniform loads shows the dead load as derived above it and as
// the slab is designed with: (0.50 − 0.05) × 24.5 + 0.05 × 22.5 = 11.025 +
// 1.125 = 12.150, not 12.2; the surcharge and the vehicle load stay at one
// decimal.
TEST_F(LoadsTest, UniformLoadListShowsTheDeadLoadAsDerived) {
  report.Conditions.SlabThickness = 0.50;
  report.Conditions.EndSlabThickness = 0.50;
  SlabPanelRecord& p = AddPanel(6, 4);
  p.UniformLoads = {12.15, 10.0, 34.8, -20.2};
  const auto lines = Write();
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_FBP14.PFM")[4], "04  12.150");
  const auto row = FieldsAfter(lines, "$0  WDX_FBP02.PFM");
  ASSERT_EQ(row.size(), 4u);
  EXPECT_EQ(row[1], "01  12.150");
  EXPECT_EQ(row[2], "02    10.0");
  EXPECT_EQ(row[3], "03    34.8");
}

TEST_F(LoadsTest, SelfWeightOfTwoThicknesses) {
  AddPanel(6, 4);
  report.Conditions.EndSlabThickness = 0.45;
  const auto lines = Write();
  // (0.45 - 0.05) x 24.5 + 1.125 = 10.925
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_FBP26.PFM"),
            (std::vector<std::string>{"00   0.350", "01  24.5", "02   0.050", "03  22.5", "04   9.700", "05   0.400",
                                      "06  24.5", "07   0.050", "08  22.5", "09  10.925"}));
  const auto two = File("WDX_FBP26.PFM");
  ASSERT_EQ(two.size(), 6u);
  EXPECT_EQ(two[1], "4");
  // A uniform self weight keeps the one-line form.
  report.Conditions.UniformSelfWeight = 1;
  EXPECT_TRUE(Has(Write(), "$0  WDX_FBP14.PFM"));
}

TEST_F(LoadsTest, ColumnCountsFollowTheUplift) {
  AddPanel(6, 4);
  for (int u = 0; u < 2; ++u) {
    report.Conditions.UpliftIncluded = u;
    const auto lines = Write();
    EXPECT_EQ(File("WDX_FBP01.PFM")[1], u ? "2,5,1,0" : "2,4,1,0");
    EXPECT_EQ(File("WDX_FBP02.PFM")[1], u ? "1,5,1,0" : "1,4,1,0");
    EXPECT_EQ(File("WDX_FBP06.PFM")[1], u ? "6,11,1,0" : "6,9,1,0");
    EXPECT_EQ(File("WDX_FBP08.PFM")[1], u ? "5,11,1,0" : "5,9,1,0");
    EXPECT_EQ(Has(lines, "$0  WDX_FBP18.PFM"), u == 1);
    EXPECT_EQ(FieldsAfter(lines, "$0  WDX_FBP02.PFM").size(), u ? 5u : 4u);
    EXPECT_EQ(FieldsAfter(lines, "$0  WDX_FBP06.PFM").size(), 3u + 3 * (u ? 10 : 8));
    EXPECT_EQ(FieldsAfter(lines, "$0  WDX_FBP08.PFM").size(), 5u + 2 * (u ? 8 : 6) - 0);
  }
}

// The shear table heads its value columns with the shear forces it holds,
// the moment table with the moments.
TEST_F(LoadsTest, ShearTableHeadsItsColumnsWithShearForces) {
  AddPanel(6, 4);
  Write();
  const auto shear = File("WDX_FBP08.PFM");
  // Line 10: the texts of row 3 (name, shape, widths, then three lines a row).
  ASSERT_GE(shear.size(), 11u);
  EXPECT_EQ(shear[10], ",Q,@,Sx,Sy,Sx,Sy,Sx,Sy,Sx,Sy");
  const auto moment = File("WDX_FBP06.PFM");
  ASSERT_GE(moment.size(), 11u);
  EXPECT_EQ(moment[10], ",X,Y,Mx,My,Mx,My,Mx,My,Mx,My");
}

TEST_F(LoadsTest, UpliftLine) {
  AddPanel(6, 4);
  report.Conditions.UpliftIncluded = 1;
  report.Conditions.UpliftFactorFour = 1;
  report.Conditions.UpliftValues = {10.1, 1.0, 40.4};
  EXPECT_EQ(FieldsAfter(Write(), "$0  WDX_FBP18.PFM"),
            (std::vector<std::string>{"00  4.0", "01  10.1", "02  1.000", "03   40.4"}));
}

TEST_F(LoadsTest, ConvertedVehicleLoads) {
  SlabPanelRecord& p = AddPanel(1.5, 1.5);
  p.UniformLoads[1] = 10.0;
  report.SgpExtras.resize(2);
  report.SgpExtras[0].Name = "A";
  report.SgpExtras[1].Name = "B";
  p.VehicleWheelLoad = {98.0, 50.0};
  p.VehicleLaneWidth = {2.5, 2.5};
  // 98 / (2.5 x (0.25 x 1.5 + 0.5 x 1.5)) = 34.844, rounded to one decimal.
  p.VehicleEquivalentLoad = {98.0 / (2.5 * 1.125), 0.0};
  const auto lines = Write();
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_FBP25.PFM"), std::vector<std::string>{"05  10.000"});
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_FBP16.PFM"),
            (std::vector<std::string>{"10  A", "00    98.000", "01   2.500", "02   1.500", "03   1.500", "04  34.800"}));
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_FBP24.PFM"), (std::vector<std::string>{"10  B", "04   0.000"}));
}

TEST_F(LoadsTest, AnEmptyPanelListPlacesTheSuperimposedLoadWithoutValue) {
  const auto lines = Write();
  EXPECT_TRUE(Has(lines, "$0  WDX_FBP25.PFM"));
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_FBP25.PFM"), std::vector<std::string>{});
}

TEST_F(LoadsTest, PrintedArrangementsAndBlockSize) {
  SlabPanelRecord& p = AddPanel(6, 4);
  Vehicle(p, "SAME", {{{10, 0.5, 0.4}, {10, 0.5, 0.4}, {10, 0.5, 0.4}}});   // one row, FBP13
  Vehicle(p, "NONE", {{{0, 0.5, 0.4}, {0, 0.5, 0.4}, {0, 0.2, 0.2}}});      // J 2, M 2: none
  Vehicle(p, "THREE", {{{10, 0.5, 0.4}, {20, 0.5, 0.4}, {30, 0.5, 0.4}}});  // FBP11, 12, 13
  const auto lines = Write();
  EXPECT_TRUE(Has(lines, "$R  13"));  // 2 x 4 rows + 5
  const auto rows = FieldsAfter(lines, "$0  WDX_FBP13.PFM", 0);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0], "00  SAME");
  EXPECT_EQ(rows[1], "01    10.0");
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_FBP11.PFM")[0], "00  THREE");
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_FBP12.PFM")[0], "01    20.0");
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_FBP13.PFM", 1)[0], "01    30.0");
  for (const std::string& l : lines) EXPECT_NE(l, "00  NONE");
}

TEST_F(LoadsTest, NoVehiclesGiveTheHeadsAlone) {
  AddPanel(6, 4);
  const auto lines = Write();
  EXPECT_TRUE(Has(lines, "$R   5"));
  EXPECT_FALSE(Has(lines, "$0  WDX_FBP13.PFM"));
}

TEST_F(LoadsTest, ConcentratedLoadFigure) {
  AddPanel(6, 4);
  Write();
  const auto f = File("ZK_FBP00.PZK");
  for (const char* k : {"K 1515  336   70   70    0 2", "K 1532  336   35   35    0 2", "K 1036 1085   70   70   90 2",
                        "K 1036 1068   35   35   90 2"})
    EXPECT_TRUE(Has(f, k)) << k;
  EXPECT_EQ(f.back(), "L 1600 1150 1600 1150 0 2");
  EXPECT_EQ(f[1], "46 18");
}

TEST_F(LoadsTest, ValuesThatAreNotNumbersPrintAsAsterisks) {
  SlabPanelRecord& p = AddPanel(6, 4);
  report.Conditions.UnitWeightSlab = kNaN;
  p.CoefX[0] = kNaN;
  p.UniformLoads[0] = std::numeric_limits<double>::infinity();
  report.SgpExtras.resize(1);
  p.VehicleLaneWidth = {2.5};
  p.VehicleWheelLoad = {kNaN};
  p.VehicleEquivalentLoad = {kNaN};
  const auto lines = Write();
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_FBP14.PFM")[4], "04  ******");
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_FBP02.PFM")[1], "01  ******");
  EXPECT_EQ(FieldsAfter(lines, "$0  WDX_FBP16.PFM")[1], "00  ********");
  ExpectNoNonNumbers();
}

}  // namespace
}  // namespace dravik::mirolet
