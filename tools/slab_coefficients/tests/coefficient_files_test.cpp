// How a plate's coefficients are placed in a table entry: which span is
// short, where the free edge of an edge panel lies, and which values the
// builder reads.

#include <gtest/gtest.h>

#include "tools/slab_coefficients/coefficient_files.h"

namespace dravik::slabtables {
namespace {

// A plate whose every value tells where it came from.
PlateCoefficients Marked() {
  PlateCoefficients p;
  auto fill = [](DirectionCoefficients& d, double base) {
    d.centre = base + 1;
    d.midFirst = base + 2;
    d.span = base + 3;
    d.midSecond = base + 4;
    d.first = base + 5;
    d.second = base + 6;
    for (std::size_t k = 0; k < 7; ++k) d.line[k] = base + 10 + static_cast<double>(k);
    d.reactionFirst = base + 7;
    d.reactionSecond = base + 8;
  };
  fill(p.shortSpan, 100);
  fill(p.longSpan, 200);
  p.deflectionCentre = 1;
  p.deflectionMax = 2;
  return p;
}

TEST(MomentBlock, SpanXShorterPutsTheShortSpanInTheXRows) {
  const MomentBlock b = MomentBlockFor(0.5, Marked());
  EXPECT_EQ(b.key, 0.5);
  // Used values: X = (row 2 col 2, row 0 col 2, row 0 col 4), Y likewise in rows 5, 3.
  EXPECT_EQ(b.values[2][2], 105);  // first support
  EXPECT_EQ(b.values[0][2], 103);  // span
  EXPECT_EQ(b.values[0][4], 106);  // second support
  EXPECT_EQ(b.values[5][2], 205);
  EXPECT_EQ(b.values[3][2], 203);
  EXPECT_EQ(b.values[3][4], 206);
  EXPECT_EQ(b.values[1][6], 116);
  EXPECT_EQ(b.values[6][0], 107);
  EXPECT_EQ(b.values[6][3], 208);
  EXPECT_EQ(b.values[7][1], 2);
  EXPECT_EQ(b.values[11][6], 0);
}

TEST(MomentBlock, SpanXLongerPutsTheShortSpanInTheYRows) {
  const MomentBlock b = MomentBlockFor(2.0, Marked());
  EXPECT_EQ(b.values[2][2], 205);
  EXPECT_EQ(b.values[0][2], 203);
  EXPECT_EQ(b.values[5][2], 105);
  EXPECT_EQ(b.values[3][2], 103);
  EXPECT_EQ(b.values[3][4], 106);
}

TEST(ShearLine, ShortSpanDirectionFirst) {
  const ShearLine s = ShearLineFor(1.5, Marked());
  EXPECT_EQ(s.ratio, 1.5);
  EXPECT_EQ(s.shortSpan, 108);
  EXPECT_EQ(s.longSpan, 208);
}

// An edge panel is free on a long edge: with SpanX the shorter span the free
// edge is the second X support, with SpanY shorter the second Y support. A
// free edge carries no moment, so that support value is 0 while the clamped
// first support hogs.
TEST(EdgePanelTables, FreeEdgeIsTheSecondSupportOfTheShortSpan) {
  auto plate = PlateCoefficientsExtrapolated(1, 2.0, kTableCells);
  ASSERT_TRUE(plate) << plate.error();
  const MomentBlock xShort = MomentBlockFor(0.5, *plate);
  EXPECT_EQ(xShort.values[0][4], 0.0);
  EXPECT_LT(xShort.values[2][2], -0.1);
  EXPECT_LT(xShort.values[3][4], 0.0);
  const MomentBlock yShort = MomentBlockFor(2.0, *plate);
  EXPECT_EQ(yShort.values[3][4], 0.0);
  EXPECT_LT(yShort.values[5][2], -0.1);
  EXPECT_LT(yShort.values[0][4], 0.0);
  // Along the free edge the long-span strip sags more than at the centre.
  EXPECT_GT(plate->longSpan.span, plate->longSpan.centre);
}

}  // namespace
}  // namespace dravik::slabtables
