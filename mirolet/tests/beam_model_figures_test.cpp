// The frame model, load and load-sharing figures of the beam chapters on
// records filled in the test, with coordinates worked by hand from the
// model-to-figure mappings.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/cp932_text.h"
#include "common/print_data_checker.h"
#include "mirolet/figures/beam_figure_helpers.h"
#include "model_figure_checks.h"
#include "slab_chapter_test_support.h"

namespace dravik::mirolet {
namespace {

// The legend of a plan that leaves values out: it sends the reader to the
// input check list's pile positions, under that list's own titles.
constexpr const char* kLeftOutLegend = "* 寸法値を省略（入力データチェックリストの杭配置位置を参照）";

using batch::Sj;
using testing::ChapterTest;

bool HasModelText(const std::vector<std::string>& lines, const std::string& command, const std::string& text) {
  for (std::size_t k = 0; k + 1 < lines.size(); ++k)
    if (lines[k] == command && lines[k + 1] == text) return true;
  return false;
}

std::vector<std::string> LinesEndingIn(const std::vector<std::string>& lines, const std::string& tail) {
  std::vector<std::string> out;
  for (const std::string& l : lines)
    if (l.rfind("L ", 0) == 0 && l.size() >= tail.size() && l.compare(l.size() - tail.size(), tail.size(), tail) == 0)
      out.push_back(l);
  return out;
}

// `expected` stands in `lines` in this order, other lines between.
void ExpectInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& expected) {
  std::size_t k = 0;
  for (const std::string& l : lines)
    if (k < expected.size() && l == expected[k]) ++k;
  EXPECT_EQ(k, expected.size()) << "missing from: " << (k < expected.size() ? expected[k] : "");
}

// The boxes of the texts of a figure file: "K x y cw ch a w" and its text
// line, a single-byte character cw/2 wide, all ch high above the baseline.
struct PlacedText {
  std::string text;
  FigureTextRoom::Box box;
};

std::vector<PlacedText> TextsOf(const std::vector<std::string>& lines) {
  std::vector<PlacedText> texts;
  for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
    int x = 0, y = 0, cw = 0, ch = 0, a = 0, w = 0;
    if (std::sscanf(lines[k].c_str(), "K %d %d %d %d %d %d", &x, &y, &cw, &ch, &a, &w) != 6) continue;
    const std::string& text = lines[k + 1];
    texts.push_back({text, {x, y - ch, x + static_cast<int>(text.size()) * (cw / 2), y}});
  }
  return texts;
}

// No two texts of the figure overprint each other.
void ExpectNoTextsOverlap(const std::vector<std::string>& lines) {
  const auto texts = TextsOf(lines);
  for (std::size_t a = 0; a < texts.size(); ++a)
    for (std::size_t b = a + 1; b < texts.size(); ++b)
      EXPECT_FALSE(FigureTextRoom::Overlap(texts[a].box, texts[b].box)) << texts[a].text << " over " << texts[b].text;
}

int CountText(const std::vector<std::string>& lines, const std::string& text) {
  int n = 0;
  for (const PlacedText& t : TextsOf(lines)) n += t.text == text ? 1 : 0;
  return n;
}

void ExpectModelFigureSound(const std::filesystem::path& file) {
  std::vector<std::string> problems;
  printdata::testing::CheckFigure(file, problems);
  EXPECT_EQ(problems, std::vector<std::string>{}) << file;
}

// ---------------------------------------------------------------- support symbols

struct SymbolCase {
  int code, roller, end;
  std::vector<std::string> lines;
};

class SupportSymbolTest : public ChapterTest, public ::testing::WithParamInterface<SymbolCase> {};

TEST_P(SupportSymbolTest, DrawsTheSymbolOfTheCode) {
  const SymbolCase& c = GetParam();
  {
    printdata::FigureFile f(folder / "S.PZK");
    DrawSupportSymbol(f, 1000, 2000, c.code, c.roller, c.end);
    ASSERT_TRUE(f.Commit());
  }
  EXPECT_EQ(File("S.PZK"), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, SupportSymbolTest,
    ::testing::Values(
        SymbolCase{0, 0, 0,
                   {"L  980 2000 1020 2000 0 2", "L  985 2000  975 2026 0 2", "L  995 2000  985 2026 0 2",
                    "L 1005 2000  995 2026 0 2", "L 1015 2000 1005 2026 0 2"}},
        SymbolCase{0, 0, 1,
                   {"L 1000 1980 1000 2020 0 2", "L 1000 1985 1026 1975 0 2", "L 1000 1995 1026 1985 0 2",
                    "L 1000 2005 1026 1995 0 2", "L 1000 2015 1026 2005 0 2"}},
        SymbolCase{1, 0, 0, {"L 1000 2000  980 2035 0 2", "L 1000 2000 1020 2035 0 2", "L  980 2035 1020 2035 0 2"}},
        SymbolCase{2, 0, 1,
                   {"L 1000 2000  980 2035 0 2", "L 1000 2000 1020 2035 0 2", "L  980 2035 1020 2035 0 2",
                    "L  980 2047 1020 2047 0 2"}},
        SymbolCase{2, 1, 0,
                   {"L 1000 2000 1035 1980 0 2", "L 1000 2000 1035 2020 0 2", "L 1035 1980 1035 2020 0 2",
                    "L 1047 1980 1047 2020 0 2"}},
        SymbolCase{3, 0, 0, {"A 1000 2000 15 2"}},
        SymbolCase{7, 0, 0,  // an unknown code is drawn as fixed
                   {"L  980 2000 1020 2000 0 2", "L  985 2000  975 2026 0 2", "L  995 2000  985 2026 0 2",
                    "L 1005 2000  995 2026 0 2", "L 1015 2000 1005 2026 0 2"}}));

// ---------------------------------------------------------------- text room

// A text takes no place a line, a heavy line's margin or another text
// covers, nor one outside the room; touching is not covering.
TEST(FigureTextRoomTest, InkAndTextsKeepTheirPlaces) {
  using Box = FigureTextRoom::Box;
  FigureTextRoom room(0, 0, 1000, 1000);
  room.BlockLine(0, 0, 160, 160);  // y = x, in pieces of 16
  EXPECT_FALSE(room.TryTake(Box{40, 30, 90, 70}));     // the line runs from (40, 40) to (70, 70) inside
  EXPECT_TRUE(room.TryTake(Box{100, 0, 150, 40}));     // the line stands at y 100 and below there
  EXPECT_FALSE(room.TryTake(Box{120, 20, 170, 60}));   // on the text just taken
  room.BlockLine(500, 0, 500, 400, 8);                 // a heavy line, kept clear 8 each side
  EXPECT_FALSE(room.TryTake(Box{505, 100, 540, 170}));
  EXPECT_TRUE(room.TryTake(Box{508, 100, 540, 170}));
  room.Block(Box{700, 700, 760, 760});                 // a symbol
  EXPECT_FALSE(room.TryTake(Box{740, 740, 800, 800}));
  EXPECT_TRUE(room.TryTake(Box{760, 700, 800, 740}));
  EXPECT_FALSE(room.TryTake(Box{980, 500, 1020, 540}));  // past the room's right side
}

// ---------------------------------------------------------------- frame model

class FrameModelFigureTest : public ChapterTest {
 protected:
  FrameModelFigureTest() { report.Model = std::make_unique<DatalistModel>(); }
  int Node(double x, double y, int fixity = 3, double z = 0) {
    DatalistNode& n = report.Model->Nodes.emplace_back();
    n.Coordinate = {x, y, z};
    n.Fixity = {fixity, 0, 0};
    return static_cast<int>(report.Model->Nodes.size()) - 1;
  }
  DatalistMember& Member(int i, int j) {
    DatalistMember& m = report.Model->Members.emplace_back();
    m.NodeI = i;
    m.NodeJ = j;
    return m;
  }
};

// Window 10 x 10 m: scale min(2500 / 10, 4500 / 10) = 250, centred in the
// 4500 height: FigYMin = -4. fx(0) = 1900 - 1250 = 650, fx(10) = 3150;
// fy(0) = 6000 - 1000 = 5000, fy(10) = 2500, where the load figures draw
// the model. The frame-model figure, without loads, stands it in the
// middle of its frame: its middle (5000 + 2500) / 2 = 3750 raised to 3350,
// every y 400 smaller: 4600 and 2100.
TEST_F(FrameModelFigureTest, MembersAtFortyFiveAndOneThirtyFiveDegreesAreLabelledAsFlat) {
  const int a = Node(0, 0, 0), b = Node(10, 10, 1), c = Node(10, 0, 2), d = Node(0, 10, 3);
  Member(a, b);  // 45 degrees
  Member(c, d);  // 135 degrees
  Member(a, d);  // 90 degrees: steep
  ASSERT_TRUE(report.WriteFrameModelFigure());
  EXPECT_DOUBLE_EQ(report.FigScale, 250.0);
  const auto lines = File("ZM_FRM.PZK");
  EXPECT_EQ(lines[0], Sj("zm_frm.pzk    フレームモデル図"));
  EXPECT_EQ(lines[1], "46 64");
  EXPECT_TRUE(HasModelText(lines, "K  300  460  120  120    0 2", Sj("《 解 析 モ デ ル 図 》")));
  EXPECT_EQ(report.FigFrameModelShiftY, -400);
  EXPECT_TRUE(Has(lines, "L  650 4600 3150 2100 0 2"));
  // Node 1 (fixed): up-right of it member 1 rises through the box, so the
  // number goes 20 right of it and 6 below its level, clear of the fixed
  // symbol (x 625 to 670): baseline 4606 + 70. Node 2 (pin, member 1 comes
  // from below left): up-right, 20 right and 6 above, baseline 2094.
  EXPECT_TRUE(HasModelText(lines, "K  670 4676   70   70    0 2", "1"));
  EXPECT_TRUE(HasModelText(lines, "K 3170 2094   70   70    0 2", "2"));
  // Members 1 (45 degrees) and 2 (135) cross at their common middle (1900,
  // 3350), lines y = 5250 - x and y = x + 1450: below, above and on the
  // diagonals the crossing lines run through every box; a flat number tries
  // the right before the left, and clears both lines 37 off the middle
  // (a gap of 20 + 70 / 4) or further, as the pieces of ink along each line
  // allow: "(1)" from x 1937 on, "(2)" left of 1863, both centred on the
  // middle's level (baseline 3350 + 35).
  const auto texts = TextsOf(lines);
  auto box = [&texts](const std::string& text) {
    for (const PlacedText& t : texts)
      if (t.text == text) return t.box;
    ADD_FAILURE() << text << " not printed";
    return FigureTextRoom::Box{};
  };
  EXPECT_EQ(box("(1)").bottom, 3385);
  EXPECT_GE(box("(1)").left, 1937);
  EXPECT_EQ(box("(2)").bottom, 3385);
  EXPECT_LE(box("(2)").right, 1863);
  testing::ExpectModelFigureLegible(report, lines, "ZM_FRM.PZK");
  ExpectNoTextsOverlap(lines);
  // Steep, member 3: left of its middle (650, 3350) by 20, three half
  // characters wide: x 650 - 20 - 105, baseline 3350 + 35.
  EXPECT_TRUE(HasModelText(lines, "K  525 3385   70   70    0 2", "(3)"));
  // Supports: fixed at the start of member 1 and of member 3, pin and
  // roller at their ends, free as a circle.
  EXPECT_EQ(Count(lines, "L  630 4600  670 4600 0 2"), 2);
  EXPECT_TRUE(Has(lines, "A  650 2100 15 2"));
  ExpectModelFigureSound(folder / "ZM_FRM.PZK");
}

// A pile of short segments under a beam: the node numbers of the pile, at
// its nodes 0.25 m apart, and the member numbers beside them would stand on
// one another where they were asked for. Scale 250 (window 10 x 10 m): the
// nodes stand 62 or 63 units apart, less than a number's height and gap
// (70 + 10), so every second node and member of the pile is numbered, the
// head and the tip always and the last member always, and a note says so.
TEST_F(FrameModelFigureTest, CrowdedPileNumbersEverySecondItemBesideItsOwn) {
  const int left = Node(0, 10, 3), right = Node(10, 10, 3);
  const int head = Node(5, 10, 3);
  Member(left, head);
  Member(head, right);
  int upper = head;
  for (int k = 1; k <= 40; ++k) {
    const int lower = Node(5, 10 - 0.25 * k, k == 40 ? 0 : 3);
    Member(lower, upper);
    upper = lower;
  }
  // Lateral loads on every pile node and a vertical load on the head.
  for (int k = 3; k <= 42; ++k) report.Model->Nodes[k].HorizontalLoad[0] = 10;
  report.Model->Nodes[head].VerticalLoad[0] = -30;
  ASSERT_TRUE(report.WriteFrameModelFigure());
  const auto lines = File("ZM_FRM.PZK");
  const auto check = testing::ExpectModelFigureLegible(report, lines, "ZM_FRM.PZK");
  EXPECT_TRUE(check.note);
  // Pile node k (1 to 40, index 2 + k, number k + 3) is numbered for even k
  // below 40 and at the tip; the pile member to node k (index 1 + k,
  // number k + 2) for odd k up to 37 and the last, k = 40. The first, k = 1,
  // cannot be: its middle stands 31 below the beam and the next one's 62
  // further down, and a number 70 high between the beam's line and the
  // next middle would stand no nearer its own.
  for (int k = 1; k <= 40; ++k) {
    EXPECT_EQ(CountText(lines, std::to_string(k + 3)), k % 2 == 0 ? 1 : 0) << k;
    const bool member = (k % 2 == 1 && k >= 3 && k <= 37) || k == 40;
    EXPECT_EQ(CountText(lines, "(" + std::to_string(k + 2) + ")"), member ? 1 : 0) << k;
  }
  // The node shared by the two beam members and the pile is numbered once.
  EXPECT_EQ(CountText(lines, std::to_string(head + 1)), 1);
  EXPECT_EQ(CountText(lines, "(1)"), 1);
  // The loads figure of the same model keeps its numbers off the arrows.
  report.Labels[kBeamCaseLabelSlot + 0] = Sj("自重");
  ASSERT_TRUE(report.WriteLoadFigure(0));
  const auto loads = File("ZM_FLD1.PZK");
  testing::ExpectModelFigureLegible(report, loads, "ZM_FLD1.PZK");
  EXPECT_EQ(CountText(loads, std::to_string(head + 1)), 1);
  ExpectModelFigureSound(folder / "ZM_FRM.PZK");
  ExpectModelFigureSound(folder / "ZM_FLD1.PZK");
}

// A small portal of the template's kind: two columns 1 m apart under a beam,
// the right column on a pin, the left fixed, with loads down on both heads
// and across at the right head. Every node and member is numbered (nothing
// crowds), none on a support symbol or an arrow, and no note.
TEST_F(FrameModelFigureTest, SmallFrameNumbersEveryItemClearOfSymbolsAndArrows) {
  const int a = Node(0, 5, 3), b = Node(1, 5, 3), c = Node(2, 5, 3);
  const int footA = Node(0, 0, 0), footB = Node(1, 0, 1), footC = Node(2, 0, 2);
  Member(a, b);
  Member(b, c);
  Member(footA, a);
  Member(footB, b);
  Member(footC, c);
  report.Model->Nodes[a].VerticalLoad[0] = -100;
  report.Model->Nodes[b].VerticalLoad[0] = -100;
  report.Model->Nodes[c].HorizontalLoad[0] = 50;
  report.Model->Members[0].LoadI[0] = report.Model->Members[0].LoadJ[0] = -20;
  ASSERT_TRUE(report.WriteFrameModelFigure());
  report.Labels[kBeamCaseLabelSlot + 0] = Sj("自重");
  ASSERT_TRUE(report.WriteLoadFigure(0));
  for (const char* name : {"ZM_FRM.PZK", "ZM_FLD1.PZK"}) {
    const auto check = testing::ExpectModelFigureLegible(report, File(name), name);
    EXPECT_EQ(check.nodeNumbers, 6) << name;
    EXPECT_EQ(check.memberNumbers, 5) << name;
    EXPECT_FALSE(check.note) << name;
  }
}

// A pile of free nodes `spacing` metres apart under a 10 m beam (window 10 x
// 10 m, scale 250, FigYMin = -4, so fy(y) = 6000 - trunc((y + 4) x 250)),
// its tip fixed 10 m down. The circles are as large as the closest two free
// nodes leave room for: two circles of radius r drawn with pen p stand
// 2r + 2.5p + 3 apart (their strokes 2.5 units a pen number, 3 units of
// paper between them).
struct NodeMarkCase {
  double spacing;
  int radius, pen;  // of every circle
  int bars;         // lines across the pile, two at each barred node between two members
};

class FrameNodeMarkTest : public FrameModelFigureTest, public ::testing::WithParamInterface<NodeMarkCase> {};

TEST_P(FrameNodeMarkTest, CirclesAsLargeAsTheClosestNodesAllow) {
  const NodeMarkCase& c = GetParam();
  const int left = Node(0, 10), right = Node(10, 10), head = Node(5, 10);
  Member(left, head);
  Member(head, right);
  const int steps = static_cast<int>(10.0 / c.spacing);
  int upper = head;
  for (int k = 1; k <= steps; ++k) {
    const int lower = Node(5, 10 - c.spacing * k, k == steps ? 0 : 3);
    Member(lower, upper);
    upper = lower;
  }
  ASSERT_TRUE(report.WriteFrameModelFigure());
  const auto lines = File("ZM_FRM.PZK");
  testing::ExpectModelFigureLegible(report, lines, "ZM_FRM.PZK");
  const auto circles = testing::CirclesOf(lines);
  ASSERT_FALSE(circles.empty());
  for (const testing::FigureCircle& circle : circles) {
    EXPECT_EQ(circle.r, c.radius) << circle.x << " " << circle.y;
    EXPECT_EQ(circle.pen, c.pen) << circle.x << " " << circle.y;
    // Where the pile's nodes are barred, only the beam's ends keep circles.
    if (c.bars > 0) {
      EXPECT_NE(circle.x, 1900) << circle.y;
    }
  }
  // A bar: 16 long across the vertical pile, centred on its node.
  int bars = 0;
  for (const std::string& l : LinesEndingIn(lines, " 0 2")) {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (std::sscanf(l.c_str(), "L %d %d %d %d", &x1, &y1, &x2, &y2) == 4 && x1 == 1892 && x2 == 1908 && y1 == y2)
      ++bars;
  }
  EXPECT_EQ(bars, c.bars);
}

INSTANTIATE_TEST_SUITE_P(
    Spacings, FrameNodeMarkTest,
    ::testing::Values(
        // 62.5 units apart, more than 2 x 15 + 5 + 3 = 38: the full circles
        // with pen 2, as on any pier whose nodes do not crowd.
        NodeMarkCase{0.25, 15, 2, 0},
        // fy = 2500, 2532, 2563, 2594, 2625, ...: closest 31; radius
        // (31 - 2.5 - 3) / 2 = 12.75, so 12 with pen 1 (13 would need 31.5).
        NodeMarkCase{0.125, 12, 1, 0},
        // 7 or 8 units apart: under 2 x 5 + 2.5 + 3 = 15.5 even at the
        // smallest radius, 5; every node of the pile, its head included,
        // is barred, twice where two members meet (the head: once for the
        // pile; the beam's bars there lie along the beam), and the beam's
        // free ends, far from every node, keep circles of radius 5.
        NodeMarkCase{0.03125, 5, 1, 2 * 319 + 1}));

TEST_F(FrameModelFigureTest, NodeXByThePlanLabelsAndTheLastFrame) {
  const int a = Node(1, 0, 3, 2), b = Node(4, 0, 3, 5);
  Member(a, b);
  struct Case {
    int leftRight, lastFrame;
    double x;
  };
  for (const Case& c : {Case{0, 0, 1}, Case{0, 1, 1}, Case{1, 0, 2}, Case{1, 1, 3}}) {
    report.Conditions.LeftRightLabels = c.leftRight;
    report.Conditions.LastFrameIndex = c.lastFrame;
    ASSERT_TRUE(report.WriteFrameModelFigure());
    EXPECT_DOUBLE_EQ(report.ModelNodeX[a], c.x) << c.leftRight << c.lastFrame;
  }
}

TEST_F(FrameModelFigureTest, LoadRoomFromTheTopmostEndSetOnce) {
  const int a = Node(0, 0), b = Node(10, 10);
  Member(a, b).LoadI[3] = -40.0;
  report.Model->Nodes[a].HorizontalLoad[11] = 25.0;
  ASSERT_TRUE(report.WriteFrameModelFigure());
  EXPECT_DOUBLE_EQ(report.FigMaxLoad, 40.0);
  EXPECT_DOUBLE_EQ(report.FigLoadRoom, 2500 - 600);
  EXPECT_DOUBLE_EQ(report.FigLoadScale, 1900.0 / 40.0);
  // A second figure rewrites the tables but keeps the scale.
  report.Model->Members[0].LoadI[3] = -80.0;
  ASSERT_TRUE(report.WriteFrameModelFigure());
  EXPECT_DOUBLE_EQ(report.FigMaxLoad, 80.0);
  EXPECT_DOUBLE_EQ(report.FigLoadScale, 1900.0 / 40.0);
}

TEST_F(FrameModelFigureTest, NoLoadGivesScaleZeroAndAMemberWithoutANodeIsLeftOut) {
  const int a = Node(0, 0), b = Node(10, 0);
  Member(a, b);
  Member(a, 7);  // names no node
  Member(b, b);  // no length: flat placement
  ASSERT_TRUE(report.WriteFrameModelFigure());
  EXPECT_DOUBLE_EQ(report.FigLoadScale, 0.0);
  const auto lines = File("ZM_FRM.PZK");
  EXPECT_EQ(Count(lines, "(2)"), 0);
  EXPECT_EQ(Count(lines, "(3)"), 1);
  ExpectNoNonNumbers();
}

TEST_F(FrameModelFigureTest, ALongShallowFrameIsStretchedUpwardsAndSaysSo) {
  // 100 m long, 10 m deep: the common scale 2500 / 100 = 25 leaves it 250
  // high, under half of 4500: fitted to the box's height too, 4500 high,
  // 450 a metre, 18 times the horizontal scale; FigYMin stays 0, so fy(0) =
  // 6000 and fy(10) = 6000 - 10 x 450 = 1500 in the load figures; fx(0) =
  // 1900 - 1250 = 650, fx(100) = 3150. The frame-model figure raises its
  // middle 3750 to 3350: 5600 and 1100.
  const int a = Node(0, 0), b = Node(0, 10), c = Node(100, 10), d = Node(100, 0);
  Member(a, b);
  Member(b, c);
  Member(c, d);
  ASSERT_TRUE(report.WriteFrameModelFigure());
  EXPECT_DOUBLE_EQ(report.FigScale, 25.0);
  EXPECT_DOUBLE_EQ(report.FigModelScaleY, 450.0);
  const auto lines = File("ZM_FRM.PZK");
  EXPECT_TRUE(Has(lines, "L  650 5600  650 1100 0 2"));
  EXPECT_TRUE(Has(lines, "L  650 1100 3150 1100 0 2"));
  // Its load figures draw it where the common rule stands it, and their
  // arrows' room is reckoned from there: the top 1500 less 600, less the
  // note's height (60), so that the longest arrow stops short of the note.
  EXPECT_EQ(report.FigLoadRoom, 1500 - 600 - 60);
  EXPECT_EQ(report.ModelFigureY(10), 1500);
  EXPECT_TRUE(HasModelText(lines, "K  200  590   60   60    0 2", Sj("※ 鉛直方向の縮尺は水平方向の18.0倍")));
}

TEST_F(FrameModelFigureTest, AFrameAThirdOfTheBoxHighFillsItsHeight) {
  // 10 m long, 5 m deep: scale min(2500 / 10, 4500 / 5) = 250 leaves it
  // 1250 high, 28 % of 4500 (the 10 × 10 pier took 30 %): its height is
  // fitted to the box, 900 a metre, 3.6 times the horizontal scale; the
  // frame-model figure stands it from 5600 up to 1100, its width 650 to
  // 3150 as before.
  const int a = Node(0, 0), b = Node(10, 5);
  Member(a, b);
  ASSERT_TRUE(report.WriteFrameModelFigure());
  EXPECT_DOUBLE_EQ(report.FigScale, 250.0);
  EXPECT_DOUBLE_EQ(report.FigModelScaleY, 900.0);
  const auto lines = File("ZM_FRM.PZK");
  EXPECT_TRUE(Has(lines, "L  650 5600 3150 1100 0 2"));
  EXPECT_TRUE(HasModelText(lines, "K  200  590   60   60    0 2", Sj("※ 鉛直方向の縮尺は水平方向の3.6倍")));
}

TEST_F(FrameModelFigureTest, AFrameHalfTheBoxHighKeepsOneScale) {
  // 10 m long, 9 m deep: scale min(2500 / 10, 4500 / 9) = 250, 2250 high:
  // half of 4500, not under it, so one scale and no note.
  const int a = Node(0, 0), b = Node(10, 9);
  Member(a, b);
  ASSERT_TRUE(report.WriteFrameModelFigure());
  EXPECT_DOUBLE_EQ(report.FigModelScaleY, report.FigScale);
  for (const std::string& l : File("ZM_FRM.PZK")) EXPECT_EQ(l.find(Sj("※ 鉛直方向")), std::string::npos) << l;
}

// ---------------------------------------------------------------- load figures

class LoadFigureTest : public ChapterTest {
 protected:
  // Node 0 at (1000, 2000), node 1 at (2000, 2000): scale 1, window 0 wide
  // so that fx(X) = 1900 + X, and fy(Y) = 6000 - Y.
  LoadFigureTest() {
    report.FigTextSize = 70;
    report.FigScale = report.FigModelScaleY = 1;
    report.FigXMin = report.FigXMax = report.FigYMin = 0;
    report.SizeModelTables(2, 1);
    report.ModelNodeCount = 2;
    report.ModelMemberCount = 1;
    report.ModelNodeX[0] = -900;
    report.ModelNodeX[1] = 100;
    report.ModelNodeY[0] = report.ModelNodeY[1] = 4000;
    report.ModelNodeSupport[0] = report.ModelNodeSupport[1] = {3, 0};
    report.ModelMemberStart[0] = 0;
    report.ModelMemberEnd[0] = 1;
    report.FigLoadScale = 2;
    report.Labels[kBeamCaseLabelSlot + 0] = Sj("自重");
  }
};

TEST_F(LoadFigureTest, NodeLoadArrows) {
  report.ModelNodeLoadV[0][0] = 100;  // 200 long, toward smaller y
  report.ModelNodeLoadV[1][0] = 0.4;  // truncates to 0: the rule of v <= 0
  report.ModelNodeLoadH[1][0] = -10;  // 20 long toward smaller x
  ASSERT_TRUE(report.WriteLoadFigure(0));
  const auto lines = File("ZM_FLD1.PZK");
  EXPECT_EQ(lines[0], Sj("zm_fld1.pzk    荷重図"));
  EXPECT_EQ(lines[1], "46  64");
  EXPECT_TRUE(HasModelText(lines, "K  300  460  120  120    0 2", Sj("《 荷 重 図 》  自重")));
  ExpectInOrder(lines, {"L 1000 1985 1000 1785 0 8", "L 1000 1985 1020 1945 0 8", "L 1000 1985  980 1945 0 8",
                        "L 2000 2015 2000 2015 0 8", "L 2000 2015 2020 2055 0 8", "L 2000 2015 1980 2055 0 8",
                        "L 1985 2000 1965 2000 0 8", "L 1965 2000 2005 2020 0 8", "L 1965 2000 2005 1980 0 8"});
  EXPECT_EQ(LinesEndingIn(lines, " 0 8").size(), 9u);
  ExpectModelFigureSound(folder / "ZM_FLD1.PZK");
}

TEST_F(LoadFigureTest, MemberLoadOutlinesAndTheirHeads) {
  // Vertical 0 at i and 50 at j: outline, no heads. Horizontal -10 at both
  // ends: outline on the larger-y side with the head at i toward smaller x.
  report.ModelMemberLoadVStart[0][11] = 0;
  report.ModelMemberLoadVEnd[0][11] = 50;
  report.ModelMemberLoadHStart[0][11] = -10;
  report.ModelMemberLoadHEnd[0][11] = -10;
  ASSERT_TRUE(report.WriteLoadFigure(11));
  const auto lines = File("ZM_FLD12.PZK");
  EXPECT_EQ(lines[0], Sj("zm_fld12.pzk    荷重図"));
  EXPECT_EQ(LinesEndingIn(lines, " 0 4"),
            (std::vector<std::string>{"L 1000 2015 1000 2035 0 4", "L 2000 2015 2000 2035 0 4",
                                      "L 1000 2035 2000 2035 0 4", "L 1000 2035 1040 2055 0 4",
                                      "L 1000 2035 1040 2015 0 4", "L 1000 1985 1000 1985 0 4",
                                      "L 2000 1985 2000 1885 0 4", "L 1000 1985 2000 1885 0 4"}));
}

TEST_F(LoadFigureTest, PositiveVerticalPairHasHeadsAtTheMemberAnAxialOneNothing) {
  report.ModelMemberLoadVStart[0][2] = 10;
  report.ModelMemberLoadVEnd[0][2] = 10;
  ASSERT_TRUE(report.WriteLoadFigure(2));
  EXPECT_EQ(LinesEndingIn(File("ZM_FLD3.PZK"), " 0 4").size(), 7u);
  report.ModelMemberAxialFlag[0] = 1;
  ASSERT_TRUE(report.WriteLoadFigure(2));
  EXPECT_EQ(LinesEndingIn(File("ZM_FLD3.PZK"), " 0 4").size(), 0u);
}

// ---------------------------------------------------------------- load sharing

class LoadSharingFigureTest : public ChapterTest {
 protected:
  // A 12 x 10 m plan (scale min(2500 / 10, 4500 / 12) = 250), sea/land
  // labels: the beam line runs along figure x at plan coordinate 6.0, y =
  // 5000 - 1500 = 3500.
  LoadSharingFigureTest() {
    report.Conditions.PlanExtentX = 12;
    report.Conditions.PlanExtentY = 10;
    report.Conditions.GridCoordX = {0, 6, 12};
    report.Conditions.GridCoordY = {0, 5, 10};
    report.ShgnMembers.emplace_back().PlanPosition = {3.0, 6.0};
  }
  void Spans(std::vector<double> lengths, double side0, double side1) {
    report.ShgnHead.SegmentCount = static_cast<int>(lengths.size());
    for (std::size_t r = 0; r < lengths.size(); ++r) report.ShgnHead.SegmentLength[r] = lengths[r];
    report.ShgnHead.SlabSpan = {side0, side1};
  }
};

TEST_F(LoadSharingFigureTest, TrapezoidAndItsHatching) {
  Spans({5}, 4, 4);
  ASSERT_TRUE(report.WriteLoadSharingFigure());
  EXPECT_DOUBLE_EQ(report.FigScale, 250.0);
  EXPECT_EQ(report.FigTextSize, 70);
  const auto lines = File("ZM_HKB.PZK");
  EXPECT_EQ(lines[0], Sj("ZM_HKB.PZK   梁の荷重分担域図"));
  EXPECT_EQ(lines[1], "46 65");
  EXPECT_TRUE(HasModelText(lines, "K  260 6100  120  120   90 2", Sj("〔梁の荷重分担域図〕")));
  ExpectInOrder(lines, {"L 1000 3500 1500 4000 0 2", "L 1500 4000 1750 4000 0 2", "L 1750 4000 2250 3500 0 2",
                        "L 1010 3510 1020 3500 0 1", "L 1520 4000 2020 3500 0 1", "L 1000 4500 1500 4000 0 2",
                        "L 1750 4000 2250 4500 0 2",
                        // side 1 mirrored toward smaller figure y
                        "L 1000 3500 1500 3000 0 2", "L 1500 3000 1750 3000 0 2", "L 1750 3000 2250 3500 0 2"});
  const auto hatch = LinesEndingIn(lines, " 0 1");
  ASSERT_GT(hatch.size(), 51u);
  EXPECT_EQ(hatch[0], "L 1010 3510 1020 3500 0 1");
  EXPECT_EQ(hatch[50], "L 1520 4000 2020 3500 0 1");
  // No cell labels of the slab plan.
  EXPECT_EQ(Count(lines, "S "), 0);
  ExpectModelFigureSound(folder / "ZM_HKB.PZK");
}

TEST_F(LoadSharingFigureTest, SpanAsLongAsTheSideWidthIsATriangleSidesIndependent) {
  Spans({4, 5}, 4, 6);
  ASSERT_TRUE(report.WriteLoadSharingFigure());
  const auto lines = File("ZM_HKB.PZK");
  // Span 0-4, side 0: X = fx(2) = 1500, y1 = fy(4) = 4000; H = fy(2) =
  // 4500, U = fy(6 - 2) = 4000.
  ExpectInOrder(lines, {"L 1000 3500 1500 4000 0 2", "L 1500 4000 2000 3500 0 2", "L 1500 4000 1500 4000 0 2",
                        "L 1000 4500 1500 4000 0 2", "L 1500 4000 2000 4500 0 2"});
  // Span 4-9: side 0 (width 4) a trapezoid, side 1 (width 6) a triangle
  // with its apex at fx(6.5) = 2625, fy(8.5) = 2875.
  ExpectInOrder(lines, {"L 2000 3500 2500 4000 0 2", "L 2500 4000 2750 4000 0 2", "L 2000 3500 2625 2875 0 2",
                        "L 2625 2875 3250 3500 0 2"});
}

TEST_F(LoadSharingFigureTest, NarrowAreaHasNoHatchAndNoBeamLineLeavesThePlan) {
  Spans({0.05}, 4, 4);
  ASSERT_TRUE(report.WriteLoadSharingFigure());
  EXPECT_EQ(LinesEndingIn(File("ZM_HKB.PZK"), " 0 1").size(), 0u);
  report.ShgnMembers.clear();
  ASSERT_TRUE(report.WriteLoadSharingFigure());
  EXPECT_EQ(LinesEndingIn(File("ZM_HKB.PZK"), " 0 1").size(), 0u);
  ExpectModelFigureSound(folder / "ZM_HKB.PZK");
}

TEST_F(LoadSharingFigureTest, BeamAlongFigureYWhenLeftRight) {
  // Left/right labels: the beam line at plan 3.0 is vertical, x = fx(3) =
  // 1750; span 0-5 from y 5000 to 3750; side 0 toward smaller x.
  report.Conditions.LeftRightLabels = 1;
  Spans({5}, 4, 4);
  ASSERT_TRUE(report.WriteLoadSharingFigure());
  const auto lines = File("ZM_HKB.PZK");
  ExpectInOrder(lines, {"L 1750 5000 1250 4500 0 2", "L 1250 4500 1250 4250 0 2", "L 1250 4250 1750 3750 0 2"});
  EXPECT_GT(LinesEndingIn(lines, " 0 1").size(), 0u);
  ExpectModelFigureSound(folder / "ZM_HKB.PZK");
}

// The plan drawing is the slab plan's: a chain too crowded for its rows
// leaves values out and marks them as there. Nineteen narrow middle spans
// (0.4 m, 50 wide at 125 per m, middles x 1525 to 2425) after a 4 m span on
// a deck 12 m wide, as in the slab plan's test of this chain: thirteen of
// them print, twelve in the second row (y 5551) and one in the first (y
// 5351, x 1812, over the middles 1675 to 1775 only, whose other two values
// have leaders), six are left out in two runs marked "*" in the first row
// (x 1593 and 2015); the legend, which names where the values left out
// are listed (two half-width characters and 29 full-width: 60 halves), at
// x 4000 - 17, foot 300 + 17 + 60 * 35 = 2417.
TEST_F(LoadSharingFigureTest, ACrowdedChainMarksWhatItLeavesOutAsTheSlabPlanDoes) {
  report.Conditions.PlanExtentX = 36;
  report.Conditions.PlanExtentY = 12;
  report.Conditions.GridCoordX = {0, 36};
  report.Conditions.GridCoordY = {0,   4,   4.4, 4.8, 5.2, 5.6,  6,    6.4,  6.8,  7.2,  7.6, 8,
                                  8.4, 8.8, 9.2, 9.6, 10,  10.4, 10.8, 11.2, 11.6, 12};
  Spans({5}, 4, 4);
  ASSERT_TRUE(report.WriteLoadSharingFigure());
  EXPECT_DOUBLE_EQ(report.FigScale, 125.0);
  const auto lines = File("ZM_HKB.PZK");
  for (const int x : {1612, 1804, 2097, 2289, 2481, 2673, 2865, 3057, 3249, 3441, 3633, 3825}) {
    char command[64];
    std::snprintf(command, sizeof command, "K %4d 5551   70   70  180 2", x);
    EXPECT_TRUE(HasModelText(lines, command, "0.400")) << command;
  }
  EXPECT_TRUE(HasModelText(lines, "K 1812 5351   70   70  180 2", "0.400"));
  // The last span's value beyond the chain's end besides.
  EXPECT_EQ(Count(lines, "0.400"), 1 + 12 + 1);
  EXPECT_TRUE(HasModelText(lines, "K 1593 5351   70   70  180 2", "*"));
  EXPECT_TRUE(HasModelText(lines, "K 2015 5351   70   70  180 2", "*"));
  EXPECT_TRUE(HasModelText(lines, "K 3983 2417   70   70   90 2", Sj(kLeftOutLegend)));
  ExpectModelFigureSound(folder / "ZM_HKB.PZK");
}

// A chain too short for a mark, as the slab plan draws it: a deck 1 m
// across beside one 100 m long (25 per m), the left chain y 5000, 4998,
// 4993, 4985, 4975. The middle values stand in the second row (x 449):
// 0.200 on an upright leader from its middle 4995, 0.300 from 110 along
// the chain (foot 4890) on a leader from its middle 4989 rising upright to
// x 658, past 0.400 beyond the chain's end, before it slants to 4882.
TEST_F(LoadSharingFigureTest, AShortChainsValuesStandOnLeadersAsTheSlabPlansDo) {
  report.ShgnMembers.clear();
  report.Conditions.PlanExtentX = 1;
  report.Conditions.PlanExtentY = 100;
  report.Conditions.GridCoordX = {0, 0.1, 0.3, 0.6, 1.0};
  report.Conditions.GridCoordY = {0, 100};
  ASSERT_TRUE(report.WriteLoadSharingFigure());
  EXPECT_DOUBLE_EQ(report.FigScale, 25.0);
  const auto lines = File("ZM_HKB.PZK");
  EXPECT_TRUE(HasModelText(lines, "K  449 5082   70   70   90 2", "0.200"));
  EXPECT_TRUE(HasModelText(lines, "K  449 4890   70   70   90 2", "0.300"));
  EXPECT_TRUE(HasModelText(lines, "K  736 4958   70   70   90 2", "0.400"));
  for (const char* leader : {"L  750 4995  449 4995 0 2", "L  750 4989  658 4989 0 2", "L  658 4989  449 4882 0 2"})
    EXPECT_EQ(Count(lines, leader), 1) << leader;
  EXPECT_EQ(Count(lines, "*"), 0);
  ExpectModelFigureSound(folder / "ZM_HKB.PZK");
}

TEST(IntersectSegmentLinesTest, CrossingAndParallelLines) {
  const auto p = IntersectSegmentLines({0, 0}, {10, 10}, {0, 10}, {10, 0});
  ASSERT_TRUE(p);
  EXPECT_DOUBLE_EQ(p->x, 5.0);
  EXPECT_DOUBLE_EQ(p->y, 5.0);
  EXPECT_FALSE(IntersectSegmentLines({0, 0}, {10, 10}, {0, 1}, {10, 11}));
}

}  // namespace
}  // namespace dravik::mirolet
