// The rules of every figure on hand-made records: a picture 100 × 80 pixels
// (1500 × 1200 twips), texts 12 pixels high, every position worked out by
// hand in pixels and written in twips.

#include "kelvane/ui/common/figure_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

namespace dravik::kelvane::ui {
namespace {

constexpr double kPx = 15.0;

FigureRecords Picture() {
  FigureRecords r;
  r.width = 100 * kPx;
  r.height = 80 * kPx;
  return r;
}

// A text whose glyphs take [left, left + width] × [top, top + 12] pixels.
void Text(FigureRecords& r, const std::string& text, double left, double top, double width = 30.0) {
  r.texts.push_back({text, {left * kPx, top * kPx, (left + width) * kPx, (top + 12.0) * kPx},
                     static_cast<int>(r.texts.size() + r.lines.size())});
}
void Line(FigureRecords& r, double x1, double y1, double x2, double y2) {
  r.lines.push_back({{x1 * kPx, y1 * kPx}, {x2 * kPx, y2 * kPx}, static_cast<int>(r.texts.size() + r.lines.size())});
}
void Level(FigureRecords& r, const std::string& text, double x1, double y1, double x2, double y2) {
  FigureTag tag;
  tag.kind = FigureTag::Kind::Level;
  tag.text = text;
  tag.a = {x1 * kPx, y1 * kPx};
  tag.b = {x2 * kPx, y2 * kPx};
  r.tags.push_back(tag);
}
void Note(FigureRecords& r) {
  FigureTag tag;
  tag.kind = FigureTag::Kind::Note;
  tag.text = "note";
  r.tags.push_back(tag);
}

std::vector<FigureRule> Rules(const FigureRecords& r) {
  std::vector<FigureRule> rules;
  for (const BrokenRule& b : CheckFigure(r)) rules.push_back(b.rule);
  std::sort(rules.begin(), rules.end());
  return rules;
}

using Rules_ = std::vector<FigureRule>;

// A level line at y = 40 from x = 10 to 50, its value "-12.000".
struct LevelCase {
  const char* name;
  double textLeft, textTop;  // pixels
  bool leader;               // a line from (textLeft, textTop + 6) to (50, 40)
  Rules_ broken;
};

class LevelNamed : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelNamed, IsNamedBesideItOrByALeaderOnly) {
  const LevelCase& c = GetParam();
  FigureRecords r = Picture();
  Level(r, "-12.000", 10, 40, 50, 40);
  Text(r, "-12.000", c.textLeft, c.textTop);
  if (c.leader) Line(r, c.textLeft, c.textTop + 6, 50, 40);
  EXPECT_EQ(Rules(r), c.broken);
}

INSTANTIATE_TEST_SUITE_P(
    Places, LevelNamed,
    ::testing::Values(
        // Foot 1.5 pixels over the line.
        LevelCase{"OnItsLine", 20, 26.5, false, {}},
        // Centred on the line's height right of its end.
        LevelCase{"RightOfItsEnd", 52, 34, false, {}},
        // The line passes 3 pixels under the foot: still its height.
        LevelCase{"ThreePixelsOver", 20, 25, false, {}},
        // 4 pixels: another line could pass between.
        LevelCase{"FourPixelsOver", 20, 24, false, {FigureRule::LevelUnnamed}},
        // 19 pixels off its end, at its height.
        LevelCase{"OffItsEnd", 69, 34, false, {}},
        LevelCase{"TwoLinesHigher", 20, 4, false, {FigureRule::LevelUnnamed}},
        LevelCase{"TwoLinesHigherWithALeader", 60, 4, true, {}}),
    [](const ::testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });

// A leader from a text at (60, 4)–(90, 16) to the level's point (50, 40),
// and a pile's line from (x, 0) to (x + dx, 80) it may cross on its way.
struct CrossingCase {
  const char* name;
  bool pile;
  double x, dx;      // the pile's line
  bool dot;          // a filled disc at (50, 40)
  double dotRadius;  // pixels
  Rules_ broken;
};

class LeaderAcrossLines : public ::testing::TestWithParam<CrossingCase> {};

TEST_P(LeaderAcrossLines, NamesItsLevelOnlyEndingInADot) {
  const CrossingCase& c = GetParam();
  FigureRecords r = Picture();
  Level(r, "-12.000", 10, 40, 50, 40);
  Text(r, "-12.000", 60, 4);
  Line(r, 60, 10, 50, 40);
  if (c.pile) Line(r, c.x, 0, c.x + c.dx, 80);
  if (c.dot) r.rings.push_back({{50 * kPx, 40 * kPx}, c.dotRadius * kPx, c.dotRadius * kPx, true, 9});
  EXPECT_EQ(Rules(r), c.broken);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeaderAcrossLines,
    ::testing::Values(
        CrossingCase{"CrossingNothing", false, 0, 0, false, 0, {}},
        // Crossed at (58, 16), 25.3 pixels from the level's point: without
        // a dot its end reads as pointing at the pile as well.
        CrossingCase{"AcrossAPileWithoutADot", true, 55, 15, false, 0, {FigureRule::LevelUnnamed}},
        CrossingCase{"AcrossAPileEndingInADot", true, 55, 15, true, 2, {}},
        // A disc wider than a dot is a pile's marker, not the leader's end.
        CrossingCase{"AcrossAPileEndingInADisc", true, 55, 15, true, 6, {FigureRule::LevelUnnamed}},
        // Crossed at (52, 34), 6.3 pixels from the level's point: the
        // outline of the level's own pile, which it points at.
        CrossingCase{"LeavingItsOwnPile", true, 52, 0, false, 0, {}}),
    [](const ::testing::TestParamInfo<CrossingCase>& info) { return std::string(info.param.name); });

// The level -12.000 at y 40 from x 10 to 50, its text at (60, top)–(90,
// top + 12) tied by a leader from (60, top + 6) to (50, 40); another
// level's line at y `otherY` from `otherFrom` to `otherTo`, named by its
// text beside its left end, (2, otherY - 13)–(32, otherY - 1).
struct BandCase {
  const char* name;
  double top;
  const char* other;
  double otherY, otherFrom, otherTo;
  Rules_ broken;
};

class TiedTextInItsBand : public ::testing::TestWithParam<BandCase> {};

TEST_P(TiedTextInItsBand, StandsBetweenTheLinesOfTheLevelsNextToItsOwn) {
  const BandCase& c = GetParam();
  FigureRecords r = Picture();
  Level(r, "-12.000", 10, 40, 50, 40);
  Level(r, c.other, c.otherFrom, c.otherY, c.otherTo, c.otherY);
  Text(r, c.other, 2, c.otherY - 13);
  Text(r, "-12.000", 60, c.top);
  Line(r, 60, c.top + 6, 50, 40);
  EXPECT_EQ(Rules(r), c.broken);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TiedTextInItsBand,
    ::testing::Values(
        // Middle at y 30, between -8.000 at y 20 and its own line: in its
        // band (its foot 4 pixels over its line, named by the leader only).
        BandCase{"UnderTheHigherLevelsLine", 24, "-8.000", 20, 0, 100, {}},
        // Middle at y 10, the line of the higher -8.000 at y 20 under it:
        // read row by row -12.000 stands over -8.000.
        BandCase{"OverTheHigherLevelsLine", 4, "-8.000", 20, 0, 100, {FigureRule::TiedAcrossLevel}},
        // Middle at y 18, the line 2 pixels under it, through its glyphs'
        // foot: still more over the line than under it.
        BandCase{"OverTheHigherLevelsLineByTwoPixels", 12, "-8.000", 20, 0, 100, {FigureRule::TiedAcrossLevel}},
        // Middle at y 70, the line of the lower -16.000 at y 60 over it.
        BandCase{"UnderTheLowerLevelsLine", 64, "-16.000", 60, 0, 100, {FigureRule::TiedAcrossLevel}},
        BandCase{"OverTheLowerLevelsLine", 44, "-16.000", 60, 0, 100, {}},
        // The other line ends at x 59, a pixel short of the text: it
        // spans no part of it, and the text stands beside it, not across.
        BandCase{"PastTheOtherLinesEnd", 4, "-8.000", 20, 0, 59, {}},
        // It spans the text's first pixel only.
        BandCase{"OverlappingTheTextByAPixel", 4, "-8.000", 20, 0, 61, {}},
        BandCase{"OverlappingTheTextByTwoPixels", 4, "-8.000", 20, 0, 62, {FigureRule::TiedAcrossLevel}}),
    [](const ::testing::TestParamInfo<BandCase>& info) { return std::string(info.param.name); });

// A text named beside its own line keeps to its line, whatever other line
// spans it: -12.000 at (55, 30)–(85, 42) over its line at y 40, the line of
// -11.900 at y 38 under its middle (y 36) is no tie across bands.
TEST(FigureRules, ATextBesideItsLineIsNoTiedText) {
  FigureRecords r = Picture();
  Level(r, "-12.000", 10, 40, 50, 40);
  Level(r, "-11.900", 0, 38, 100, 38);
  Text(r, "-11.900", 2, 25);
  Text(r, "-12.000", 55, 30);
  EXPECT_EQ(Rules(r), Rules_{});
  // Tied off it, 24 pixels higher, the same text stands across.
  r.texts.back().ink.top -= 24 * kPx;
  r.texts.back().ink.bottom -= 24 * kPx;
  Line(r, 55, 12, 50, 40);
  EXPECT_EQ(Rules(r), Rules_{FigureRule::TiedAcrossLevel});
  EXPECT_STREQ(FigureRuleName(FigureRule::TiedAcrossLevel), "tied text across another level's line");
}

TEST(FigureRules, ATextFarOffALevelsEndDoesNotNameIt) {
  // The line ends at x 10; the text starts 49 pixels right of it.
  FigureRecords r = Picture();
  Level(r, "-12.000", 0, 40, 10, 40);
  Text(r, "-12.000", 59, 34);
  EXPECT_EQ(Rules(r), Rules_{FigureRule::LevelUnnamed});
  r.texts.back().ink.left -= 1.5 * kPx;  // 47.5 pixels off: beside it
  EXPECT_EQ(Rules(r), Rules_{});
}

TEST(FigureRules, ATextCentredUnderAPointNamesIt) {
  // A tip at (40, 30): a text across it starting 6 pixels under it names
  // it; 8 pixels under, or beside it but not across, it does not.
  for (const auto& [left, top, named] : {std::tuple(25.0, 36.0, true), std::tuple(25.0, 38.0, false),
                                          std::tuple(45.0, 36.0, false)}) {
    FigureRecords r = Picture();
    Level(r, "-28.250", 40, 30, 40, 30);
    Text(r, "-28.250", left, top);
    EXPECT_EQ(Rules(r), named ? Rules_{} : Rules_{FigureRule::LevelUnnamed}) << left << ", " << top;
  }
}

TEST(FigureRules, ALevelBeyondThePictureNeedsNoName) {
  FigureRecords r = Picture();
  Level(r, "-30.000", 10, 90, 50, 90);
  Level(r, "-31.000", 120, 10, 120, 10);
  EXPECT_EQ(Rules(r), Rules_{});
}

TEST(FigureRules, TextsStandInTheOrderOfTheirLines) {
  // A tip at y 40 and a layer top at y 43 below it: their texts one over
  // the other, the higher line's above; swapped they read the wrong way.
  for (bool swapped : {false, true}) {
    FigureRecords r = Picture();
    Level(r, "-28.250", 20, 40, 20, 40);
    Level(r, "-28.500", 10, 43, 60, 43);
    Text(r, "-28.250", 25, swapped ? 42 : 27);
    Text(r, "-28.500", 25, swapped ? 29 : 42.5);
    // Swapped: -28.250 stands 2 pixels under its line (its top 42), named;
    // -28.500 with its foot 2 over its line (41), named: only the order breaks.
    EXPECT_EQ(Rules(r), swapped ? Rules_{FigureRule::LevelsOutOfOrder} : Rules_{}) << swapped;
  }
}

TEST(FigureRules, TextsOfLevelsOnOneRowStandInTheOrderOfTheirValues) {
  // Two levels whose lines fall on one pixel row (y 40, or a third of a
  // pixel apart either way): their rows cannot tell which is higher, their
  // values can. Texts one over the other, the upper with its foot 1.5
  // pixels over the lines (top 26.5), the lower 2 pixels under (top 42):
  // -3.660 is the higher level, so its text must be the upper one.
  struct Case {
    double yHigh, yLow;  // the rows of -3.660's line and of -3.720's
    bool higherOnTop;
  };
  for (const Case& c : {Case{40, 40, true}, Case{40, 40, false}, Case{40.3, 40, true}, Case{40.3, 40, false},
                        Case{40, 40.3, true}, Case{40, 40.3, false}}) {
    FigureRecords r = Picture();
    Level(r, "-3.660", 10, c.yHigh, 60, c.yHigh);
    Level(r, "-3.720", 10, c.yLow, 60, c.yLow);
    Text(r, "-3.660", 20, c.higherOnTop ? 26.5 : 42);
    Text(r, "-3.720", 22, c.higherOnTop ? 42 : 26.5);
    EXPECT_EQ(Rules(r), c.higherOnTop ? Rules_{} : Rules_{FigureRule::LevelsOutOfOrder})
        << c.yHigh << " " << c.yLow << " " << c.higherOnTop;
  }
}

TEST(FigureRules, TextsSideBySideHaveNoOrder) {
  FigureRecords r = Picture();
  Level(r, "-28.250", 20, 40, 20, 40);
  Level(r, "-28.500", 10, 43, 90, 43);
  Text(r, "-28.250", 22, 36);
  Text(r, "-28.500", 60, 30);
  EXPECT_EQ(Rules(r), Rules_{});
}

TEST(FigureRules, ALineThroughATextCrossesIt) {
  FigureRecords r = Picture();
  Text(r, "N=12", 20, 20);
  Line(r, 0, 26, 100, 26);  // through the middle of the glyphs
  Line(r, 0, 32.2, 100, 32.2);  // 0.2 pixels under the foot: a hair
  Line(r, 19, 0, 19, 80);   // a pixel left of it
  EXPECT_EQ(Rules(r), Rules_{FigureRule::TextCrossed});
}

// A stroke inks half its width either side of its middle line. A hairline
// may lie half a pixel inside a text's glyphs, its ink a pixel deep; a
// wider stroke may reach no deeper. The text's glyphs take [20, 50] x
// [20, 32] pixels.
TEST(FigureRules, AWideStrokeCrossesATextItsMiddleLineMisses) {
  struct Case {
    double width;  // pixels
    double x1, y1, x2, y2;
    bool crossed;
  };
  const Case cases[] = {
      {0.0, 0, 32.2, 100, 32.2, false},  // a hairline 0.2 under the foot
      {1.0, 0, 32.2, 100, 32.2, false},  // one pixel wide: the same
      {3.0, 0, 32.2, 100, 32.2, true},   // 1.5 either side: up to 30.7, 1.3 deep
      {3.0, 0, 32.6, 100, 32.6, false},  // up to 31.1, 0.9 deep
      {4.0, 0, 32.6, 100, 32.6, true},   // up to 30.6, 1.4 deep
      {4.0, 19.2, 0, 19.2, 80, true},    // left of the glyphs: up to 21.2, 1.2 deep
      {4.0, 18.4, 0, 18.4, 80, false},   // up to 20.4, 0.4 deep
  };
  for (const Case& c : cases) {
    FigureRecords r = Picture();
    Text(r, "N=12", 20, 20);
    Line(r, c.x1, c.y1, c.x2, c.y2);
    r.lines.back().width = c.width * kPx;
    EXPECT_EQ(Rules(r), c.crossed ? Rules_{FigureRule::TextCrossed} : Rules_{}) << c.width << " " << c.x1 << " "
                                                                                 << c.y1;
  }
}

TEST(FigureRules, ALineHiddenByABoxFilledLaterDoesNotCross) {
  FigureRecords r = Picture();
  Line(r, 0, 26, 100, 26);
  r.covers.push_back({{19 * kPx, 19 * kPx, 51 * kPx, 33 * kPx}, 5});
  Text(r, "note", 20, 20);
  r.texts.back().order = 6;
  EXPECT_EQ(Rules(r), Rules_{});
  // A line drawn after the box crosses it again.
  Line(r, 30, 0, 30, 80);
  r.lines.back().order = 7;
  EXPECT_EQ(Rules(r), Rules_{FigureRule::TextCrossed});
}

TEST(FigureRules, TextsThatCoverEachOtherOverlapAndTouchingOnesDoNot) {
  FigureRecords r = Picture();
  Text(r, "A", 10, 10);
  Text(r, "B", 40, 10);  // touches A's right side
  Text(r, "C", 10, 22);  // touches A's foot
  EXPECT_EQ(Rules(r), Rules_{});
  Text(r, "D", 41, 15);  // a pixel into B, clear of A and C
  EXPECT_EQ(Rules(r), Rules_{FigureRule::TextsOverlap});
}

TEST(FigureRules, ATextPastTheEdgeIsCut) {
  FigureRecords r = Picture();
  Text(r, "+4.000", 71, 0);   // ends at 101: a pixel past
  Text(r, "+5.000", 0, 68);   // ends at the foot exactly
  EXPECT_EQ(Rules(r), Rules_{FigureRule::TextPastEdge});
}

TEST(FigureRules, TheNoteStandsExactlyWhenAValueInViewIsLeftOut) {
  for (bool named : {false, true})
    for (bool noted : {false, true}) {
      FigureRecords r = Picture();
      Note(r);
      Level(r, "-12.000", 10, 40, 50, 40);
      if (named) Text(r, "-12.000", 20, 26.5);
      if (noted) Text(r, "note", 2, 66);
      Rules_ expected;
      if (!named) expected.push_back(FigureRule::LevelUnnamed);
      if (!named && !noted) expected.push_back(FigureRule::NoteMissing);
      if (named && noted) expected.push_back(FigureRule::NoteNeedless);
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(Rules(r), expected) << named << noted;
    }
}

TEST(FigureRules, ASoilValueLeftOutCallsForTheNote) {
  FigureRecords r = Picture();
  Note(r);
  FigureTag value;
  value.kind = FigureTag::Kind::Value;
  value.text = "N=12";
  value.a = {20 * kPx, 50 * kPx};
  value.area = {30 * kPx, 44 * kPx, 70 * kPx, 56 * kPx};
  r.tags.push_back(value);
  EXPECT_EQ(Rules(r), Rules_{FigureRule::NoteMissing});
  Text(r, "N=12", 35, 44);
  EXPECT_EQ(Rules(r), Rules_{});
  // Out of view it asks nothing.
  r.texts.clear();
  r.tags.back().a = {20 * kPx, 90 * kPx};
  EXPECT_EQ(Rules(r), Rules_{});
}

TEST(FigureRules, AChainShowsEveryValueOrMarksThoseLeftOut) {
  FigureRecords r = Picture();
  auto chain = [&](FigureTag::Kind kind, const std::string& text, double x1, double x2) {
    FigureTag tag;
    tag.kind = kind;
    tag.group = 1;
    tag.text = text;
    tag.a = {x1 * kPx, 10 * kPx};
    tag.b = {x2 * kPx, 10 * kPx};
    r.tags.push_back(tag);
  };
  chain(FigureTag::Kind::ChainValue, "6000", 0, 60);
  chain(FigureTag::Kind::ChainValue, "500", 60, 64);
  Text(r, "6000", 20, 12);
  EXPECT_EQ(Rules(r), Rules_{FigureRule::ChainValueMissing});
  chain(FigureTag::Kind::ChainLeftOut, "", 58, 66);
  EXPECT_EQ(Rules(r), Rules_{});
  // A mark of another chain says nothing of this one.
  r.tags.back().group = 2;
  EXPECT_EQ(Rules(r), Rules_{FigureRule::ChainValueMissing});
}

// A chain along x at y = 40 in pixels: spans 0–20, 20–26, 26–32, 32–60,
// 60–66 with values "2.000", "0.600", "0.600", "2.800", "0.600".
struct ChainPicture {
  FigureRecords r = Picture();
  ChainPicture() {
    const std::pair<double, double> spans[] = {{0, 20}, {20, 26}, {26, 32}, {32, 60}, {60, 66}};
    const char* values[] = {"2.000", "0.600", "0.600", "2.800", "0.600"};
    for (int k = 0; k < 5; ++k) Value(values[k], spans[k].first, spans[k].second);
  }
  void Value(const std::string& text, double x1, double x2) {
    FigureTag tag;
    tag.kind = FigureTag::Kind::ChainValue;
    tag.group = 3;
    tag.text = text;
    tag.a = {x1 * kPx, 40 * kPx};
    tag.b = {x2 * kPx, 40 * kPx};
    r.tags.push_back(tag);
  }
  void Mark(double x1, double x2, const std::string& mark) {
    FigureTag tag;
    tag.kind = FigureTag::Kind::ChainLeftOut;
    tag.group = 3;
    tag.text = mark;
    tag.a = {x1 * kPx, 40 * kPx};
    tag.b = {x2 * kPx, 40 * kPx};
    r.tags.push_back(tag);
  }
  // The values of the spans 0–20 and 32–60 on the line over their middles.
  void TheLongOnes() {
    Text(r, "2.000", 2, 28, 16);
    Text(r, "2.800", 38, 28, 16);
  }
};

TEST(FigureRules, AChainValueStandsAcrossItsSpansMiddleOnTheLineOrHungFromIt) {
  // 0.600 of 20–26 (middle 23) is its own across 23 on the line (its foot
  // 1 pixel over it), or anywhere under it tied by a leader from (23, 40)
  // to its nearest corner or edge; standing across 29, the middle of the
  // next 0.600, it is that one's. That one's across 29 but centred over
  // 32–60 (2.800) reads as 2.800's and shows neither.
  struct Case {
    double left, top;
    bool leader;
    int missing;  // of the three 0.600
  };
  for (const Case& c : {Case{17, 27, false, 2}, Case{17, 49, false, 3}, Case{17, 49, true, 2},
                        Case{24, 27, false, 2}, Case{40, 27, false, 3}, Case{40, 49, true, 2},
                        Case{28, 27, false, 3}}) {
    ChainPicture p;
    p.TheLongOnes();
    Text(p.r, "0.600", c.left, c.top, 10);
    if (c.leader) Line(p.r, 23, 40, std::clamp(23.0, c.left, c.left + 10), c.top);
    const std::vector<FigureRule> rules = Rules(p.r);
    EXPECT_EQ(std::count(rules.begin(), rules.end(), FigureRule::ChainValueMissing), c.missing)
        << c.left << ", " << c.top << ", " << c.leader;
  }
}

TEST(FigureRules, AnEndSpansValueMayStandPastTheChainsEnd) {
  // 60–66 ends the chain: its 0.600 on the line right of 66, or from 64
  // (past its row at 60, not across its middle 63) reaching past 66, shows
  // it; 8 pixels under the line, or past the chain's other end, it does
  // not.
  for (const auto& [left, top, shown] : {std::tuple(68.0, 28.0, true), std::tuple(64.0, 28.0, true),
                                         std::tuple(68.0, 48.0, false), std::tuple(-12.0, 28.0, false)}) {
    ChainPicture p;
    p.TheLongOnes();
    Text(p.r, "0.600", 18, 27, 10);  // 20–26's, across 23
    Text(p.r, "0.600", 27, 49, 10);  // 26–32's, under 29,
    Line(p.r, 29, 40, 29, 49);       // hung from it
    Text(p.r, "0.600", left, top, 10);
    const std::vector<FigureRule> rules = Rules(p.r);
    EXPECT_EQ(std::count(rules.begin(), rules.end(), FigureRule::ChainValueMissing), shown ? 0 : 1) << top;
  }
}

TEST(FigureRules, ARunOfEqualSpansCarriesOneValue) {
  // "2@0.600" under the run 20–32 shows its two spans, but not 60–66,
  // which a longer span parts from them.
  ChainPicture p;
  p.TheLongOnes();
  Text(p.r, "2@0.600", 20, 49, 14);
  EXPECT_EQ(Rules(p.r), Rules_{FigureRule::ChainValueMissing});
}

TEST(FigureRules, AValueLeftOutIsMarkedByItsChainsMarkBesideItsRun) {
  // The three 0.600 left out, in two runs (20–32 and 60–66): each run needs
  // its chain's mark over it and the mark printed beside the run.
  ChainPicture p;
  p.TheLongOnes();
  p.Mark(20, 32, "*");
  p.Mark(60, 66, "*");
  EXPECT_EQ(Rules(p.r), (Rules_{FigureRule::ChainValueMissing, FigureRule::ChainValueMissing,
                                FigureRule::ChainValueMissing}));
  Text(p.r, "*", 25, 28, 2);  // beside 20–32
  EXPECT_EQ(Rules(p.r), Rules_{FigureRule::ChainValueMissing});
  Text(p.r, "*", 68, 28, 2);  // past the chain's end, which 60–66 reaches
  EXPECT_EQ(Rules(p.r), Rules_{});
  // The legend says what the marks mean: it stands exactly when a value is
  // left out.
  Note(p.r);
  EXPECT_EQ(Rules(p.r), Rules_{FigureRule::NoteMissing});
  Text(p.r, "note", 2, 2);
  EXPECT_EQ(Rules(p.r), Rules_{});
}

TEST(FigureRules, AMarkBesideAnotherRunDoesNotMarkThisOne) {
  ChainPicture p;
  p.TheLongOnes();
  Text(p.r, "0.600", 18, 27, 10);
  p.Mark(26, 32, "*");
  p.Mark(60, 66, "*");
  Text(p.r, "*", 62, 28, 2);  // beside 60–66 only
  EXPECT_EQ(Rules(p.r), Rules_{FigureRule::ChainValueMissing});
  // Touching 26–32 by half a pixel, centred beside 32–60 (2.800 shown): it
  // reads as that span's.
  Text(p.r, "*", 31.5, 28, 2);
  EXPECT_EQ(Rules(p.r), Rules_{FigureRule::ChainValueMissing});
  Text(p.r, "*", 28, 28, 2);  // centred beside 26–32
  EXPECT_EQ(Rules(p.r), Rules_{});
}

TEST(FigureRules, ARingThroughATextCrossesItAndADiscUnderItToo) {
  // A ring of radius 4 about (50, 26): its outline through the text's right
  // part crosses it; a ring wholly inside the glyphs' box too; one 5 pixels
  // clear of it does not; a disc under the corner does.
  struct Case {
    double x, y, radius;
    bool filled, crossed;
  };
  for (const Case& c : {Case{50, 26, 4, false, true}, Case{35, 26, 3, false, true}, Case{60, 26, 4, false, false},
                        Case{51, 34, 3, true, true}, Case{53, 37, 3, true, false}}) {
    FigureRecords r = Picture();
    Text(r, "N=12", 20, 20);
    r.rings.push_back({{c.x * kPx, c.y * kPx}, c.radius * kPx, c.radius * kPx, c.filled, 5});
    EXPECT_EQ(Rules(r), c.crossed ? Rules_{FigureRule::TextCrossed} : Rules_{}) << c.x << ", " << c.y;
  }
}

TEST(FigureRules, ABoxHidesOnlyWhatItCoversOfALineAndOnlyUnderALaterText) {
  // The line through the text is covered where it crosses the glyphs by a
  // box narrower than the text (a dimension's value breaking the lines
  // behind it stops short of another text): hidden. A box drawn after the
  // text hides nothing under it.
  FigureRecords r = Picture();
  Line(r, 35, 0, 35, 80);
  r.covers.push_back({{33 * kPx, 19 * kPx, 37 * kPx, 33 * kPx}, 5});
  Text(r, "note", 20, 20);
  r.texts.back().order = 6;
  EXPECT_EQ(Rules(r), Rules_{});
  r.covers.back().second = 7;
  EXPECT_EQ(Rules(r), Rules_{FigureRule::TextCrossed});
}

// ---- Why a level stays unnamed, told from the records ----

// The rule broken on the level "-12.000", which the records leave unnamed.
BrokenRule UnnamedTwelve(const FigureRecords& r) {
  for (const BrokenRule& b : CheckFigure(r))
    if (b.rule == FigureRule::LevelUnnamed && b.what == "-12.000") return b;
  ADD_FAILURE() << "-12.000 is named";
  return {};
}

TEST(WhyUnnamed, OtherLevelLinesCloserThanATextIsHighAllAlongItsStretch) {
  // The level from x 50 to 70 at y 40; a text beside it may stand from
  // x 2 to 100 (48 pixels past its ends, the picture's right side). Level lines over the whole
  // width 5 pixels over it and 5 under: a band of 10 pixels, texts 12 high.
  FigureRecords r = Picture();
  Level(r, "-12.000", 50, 40, 70, 40);
  Level(r, "-11.000", 0, 35, 100, 35);
  Level(r, "-13.000", 0, 45, 100, 45);
  EXPECT_EQ(WhyUnnamed(r, UnnamedTwelve(r)), UnnamedReason::ThinBand);
  // The band of 10 pixels holds a text 9 high, measured on a number
  // printed in the picture (away from the lines).
  FigureRecords measured = r;
  measured.texts.push_back({"+4.000", {0, 0, 30 * kPx, 9 * kPx}, 0});
  EXPECT_EQ(WhyUnnamed(measured, UnnamedTwelve(measured)), UnnamedReason::Other);
  // Lines 13 pixels apart leave room for a text 12 high.
  FigureRecords wider = r;
  wider.tags.back().a.y = wider.tags.back().b.y = 48 * kPx;
  EXPECT_EQ(WhyUnnamed(wider, UnnamedTwelve(wider)), UnnamedReason::Other);
  // The lower line ends at x 20: a text more than 48 pixels past its end
  // reads no more as its, and from x 69 to 100 the band reaches the
  // picture's foot. Ending at x 60, it is near enough all along.
  FigureRecords shorter = r;
  shorter.tags.back().b.x = 20 * kPx;
  EXPECT_EQ(WhyUnnamed(shorter, UnnamedTwelve(shorter)), UnnamedReason::Other);
  shorter.tags.back().b.x = 60 * kPx;
  EXPECT_EQ(WhyUnnamed(shorter, UnnamedTwelve(shorter)), UnnamedReason::ThinBand);
}

TEST(WhyUnnamed, PointLevelsCloserThanATextIsHighAtOnePile) {
  // Layer tops marked on a pile at x 50: -12.000 at y 40 between -11.000
  // at 35 and -13.000 at 45. A text beside it within 48 pixels of the pile
  // stands beside one of the others as well.
  FigureRecords r = Picture();
  Level(r, "-12.000", 50, 40, 50, 40);
  Level(r, "-11.000", 50, 35, 50, 35);
  Level(r, "-13.000", 50, 45, 50, 45);
  EXPECT_EQ(WhyUnnamed(r, UnnamedTwelve(r)), UnnamedReason::ThinBand);
  // The others marked on a pile at x 95 reach back to x 47 only: left of
  // it the band is open.
  for (std::size_t i = 1; i < 3; ++i) r.tags[i].a.x = r.tags[i].b.x = 95 * kPx;
  EXPECT_EQ(WhyUnnamed(r, UnnamedTwelve(r)), UnnamedReason::Other);
}

TEST(WhyUnnamed, PilesCloserThanItsTextIsWideAtItsHeight) {
  // The level across the picture at y 40; "-12.000" is 7 characters of 6
  // pixels: 42 pixels. Piles (two outlines 2 pixels apart) from y 20 to
  // 70 every 30 pixels leave gaps of 28.
  auto piles = [](double spacing, double foot) {
    FigureRecords r = Picture();
    Level(r, "-12.000", 0, 40, 100, 40);
    for (double x = 5; x < 100; x += spacing) {
      Line(r, x, 20, x, foot);
      Line(r, x + 2, 20, x + 2, foot);
    }
    return r;
  };
  FigureRecords r = piles(30, 70);
  EXPECT_EQ(WhyUnnamed(r, UnnamedTwelve(r)), UnnamedReason::NoGapBetweenPiles);
  // Every 45 pixels: gaps of 43.
  r = piles(45, 70);
  EXPECT_EQ(WhyUnnamed(r, UnnamedTwelve(r)), UnnamedReason::Other);
  // Piles ending over the level (y 35) leave it the whole width.
  r = piles(30, 35);
  EXPECT_EQ(WhyUnnamed(r, UnnamedTwelve(r)), UnnamedReason::Other);
  // Numbers printed 4 pixels a character wide: a text of 28 fits a gap of 28.
  r = piles(30, 70);
  r.texts.push_back({"+4.000", {40 * kPx, 0, 64 * kPx, 12 * kPx}, 0});
  EXPECT_EQ(WhyUnnamed(r, UnnamedTwelve(r)), UnnamedReason::Other);
  // A sloping level meets the piles where it passes them: from y 30 at the
  // left to 60 at the right, under piles from y 20 to 45 only the first
  // two reach it, and the gap right of them is open.
  r = Picture();
  Level(r, "-12.000", 0, 30, 100, 60);
  for (double x : {5.0, 35.0, 65.0, 95.0}) Line(r, x, 20, x, 45);
  EXPECT_EQ(WhyUnnamed(r, UnnamedTwelve(r)), UnnamedReason::Other);
  r.lines.clear();
  for (double x : {5.0, 35.0, 65.0, 95.0}) Line(r, x, 20, x, 70);
  EXPECT_EQ(WhyUnnamed(r, UnnamedTwelve(r)), UnnamedReason::NoGapBetweenPiles);
}

TEST(MeasuredRoom, TheWidestGapAtItsLevelAgainstItsTextAndItsDistanceToEachEdge) {
  // The level from x 20 to 60 at y 70, 10 pixels over the picture's foot;
  // a text of it may stand from x 0 (48 pixels before its start, cut at
  // the picture's side) to 100 (the other side). Piles from y 20 to 75,
  // outlines at x 5 and 7, 35 and 37, 65 and 67, 95 and 97: gaps of 5, 2,
  // 28, 2, 28, 2, 28, 2 and 3 pixels; the widest 28. "-12.000" is 7
  // characters of 6 pixels, 42 pixels, 45 with 1.5 pixels clear of a line
  // either side.
  FigureRecords r = Picture();
  Level(r, "-12.000", 20, 70, 60, 70);
  for (double x = 5; x < 100; x += 30) {
    Line(r, x, 20, x, 75);
    Line(r, x + 2, 20, x + 2, 75);
  }
  LevelRoom room = MeasuredRoom(r, UnnamedTwelve(r));
  EXPECT_DOUBLE_EQ(room.widestGap, 28.0);
  EXPECT_DOUBLE_EQ(room.textWidth, 42.0);
  EXPECT_DOUBLE_EQ(room.needed, 45.0);
  EXPECT_DOUBLE_EQ(room.toTop, 70.0);
  EXPECT_DOUBLE_EQ(room.toFoot, 10.0);
  EXPECT_DOUBLE_EQ(room.toLeft, 20.0);
  EXPECT_DOUBLE_EQ(room.toRight, 40.0);
  EXPECT_EQ(WhyUnnamed(r, UnnamedTwelve(r)), UnnamedReason::NoGapBetweenPiles);
  // Piles ending at y 65, over the level: nothing crosses it, the whole
  // width of 100 is open.
  for (FigureLine& l : r.lines) l.b.y = 65 * kPx;
  room = MeasuredRoom(r, UnnamedTwelve(r));
  EXPECT_DOUBLE_EQ(room.widestGap, 100.0);
  // A number printed 4 pixels a character wide (24 for "+4.000"): the
  // text of "-12.000" is 28 pixels, 31 with its clearance.
  r.texts.push_back({"+4.000", {40 * kPx, 0, 64 * kPx, 12 * kPx}, 0});
  room = MeasuredRoom(r, UnnamedTwelve(r));
  EXPECT_DOUBLE_EQ(room.textWidth, 28.0);
  EXPECT_DOUBLE_EQ(room.needed, 31.0);
}

TEST(WhyUnnamed, ABandTooThinGoesBeforePilesTooClose) {
  FigureRecords r = Picture();
  Level(r, "-12.000", 0, 40, 100, 40);
  Level(r, "-11.000", 0, 35, 100, 35);
  Level(r, "-13.000", 0, 45, 100, 45);
  for (double x = 5; x < 100; x += 30) Line(r, x, 20, x, 70);
  EXPECT_EQ(WhyUnnamed(r, UnnamedTwelve(r)), UnnamedReason::ThinBand);
}

TEST(WhyUnnamed, ALevelWithinATextOfThePicturesEdge) {
  // A joint's end 3 pixels over the picture's foot (80), texts 12 high;
  // 13 pixels over it, clear of the edge. A line from x 2 to 30 at y 40
  // lies within a text's width (42) of the left side; to x 50 it does not.
  struct Case {
    double x1, y1, x2, y2;
    UnnamedReason reason;
  };
  for (const Case& c : {Case{50, 77, 50, 77, UnnamedReason::AtTheEdge}, Case{50, 67, 50, 67, UnnamedReason::Other},
                        Case{2, 40, 30, 40, UnnamedReason::AtTheEdge}, Case{2, 40, 50, 40, UnnamedReason::Other}}) {
    FigureRecords r = Picture();
    Level(r, "-12.000", c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(WhyUnnamed(r, UnnamedTwelve(r)), c.reason) << c.x1 << ", " << c.y1 << " to " << c.x2;
  }
}

TEST(FigureRules, TheLevelsNamedInViewAreThoseATextNames) {
  FigureRecords r = Picture();
  Level(r, "-12.000", 10, 40, 50, 40);
  Level(r, "-14.000", 10, 60, 50, 60);
  Level(r, "-16.000", 10, 90, 50, 90);  // out of view
  Text(r, "-12.000", 20, 27);
  Text(r, "-16.000", 20, 77);
  EXPECT_EQ(LevelsNamedInView(r), std::set<std::string>{"-12.000"});
  EXPECT_STREQ(FigureRuleName(FigureRule::LevelNamedOneStepOut), "level named one step out, unnamed here");
}

}  // namespace
}  // namespace dravik::kelvane::ui
