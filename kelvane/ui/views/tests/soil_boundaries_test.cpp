#include "kelvane/ui/views/soil_boundaries.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "kelvane/ui/views/tests/section_fixtures.h"

namespace dravik::kelvane::ui {
namespace {

using testing::LoadProject;

// A layer by its top elevation and its N value (sandy: the N value alone
// tells layers apart).
using Layer = std::pair<double, double>;

void SetSoil(PileRecord& pile, const std::vector<Layer>& layers) {
  PileSoilGroup& soil = pile.soil;
  soil = PileSoilGroup{};
  soil.SoilLayerCount = static_cast<std::int16_t>(layers.size());
  for (std::size_t s = 0; s < layers.size(); ++s) {
    soil.LayerTopElevation[s + 1] = layers[s].first;
    soil.NValue[s + 1] = layers[s].second;
  }
}

// The template across the face line, row 1: two vertical piles at 1.5 and
// 8.5 m, tips at −31.75 m, so their filler slots lie at −33.75 m.
struct TwoPiles {
  testing::LoadedProject p = LoadProject("support/NEWFILE.QDM");
  SectionGeometry g;
  ViewWindow w;

  TwoPiles(const std::vector<Layer>& left, const std::vector<Layer>& right) {
    SetSoil(p.state.data.PileGrid[1].Piles[1], left);
    SetSoil(p.state.data.PileGrid[1].Piles[2], right);
    DrawSectionView(p.Input(), p.Choice(true, 0), g, w, 473, 385);
  }
  PicturePoint At(double x, double y) const { return ModelToPixel(w, x, y); }
  PictureLine Join(double y1, double y2) const { return {At(1.5, y1), At(8.5, y2)}; }
  PictureLine Right(double y) const { return {At(8.5, y), {999, At(8.5, y).y}}; }
  PictureLine Left(double y) const { return {At(1.5, y), {-999, At(1.5, y).y}}; }
  std::vector<PictureLine> Lines() const { return SoilBoundaryLines(p.state.data, g, w); }
};

constexpr double A = 10, B = 20, C = 30, D = 40, X = 5, Y = 6, Z = 7;

TEST(SoilBoundaryLines, TemplateJoinsTheTwoLayerTops) {
  TwoPiles t({{-10, 10}, {-18, 4}}, {{-10, 10}, {-18, 4}});
  const auto lines = t.Lines();
  // px 205 and 267, py 229 worked from the window of the template.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], (PictureLine{{205, 229}, {267, 229}}));
  EXPECT_EQ(lines[1], (PictureLine{{267, 229}, {999, 229}}));
  EXPECT_EQ(lines[2], (PictureLine{{205, 229}, {-999, 229}}));
}

TEST(SoilBoundaryLines, ALayerOnlyTheRightPileHasIsReachedBack) {
  // [A, B, C] with [A, X, B, C].
  TwoPiles t({{-10, A}, {-15, B}, {-20, C}}, {{-10, A}, {-13, X}, {-16, B}, {-22, C}});
  const std::vector<PictureLine> expected = {
      t.Join(-15, -13),  // first pass: below A on both
      t.Join(-20, -22),  // below B on both
      t.Join(-15, -16),  // second pass: the top of B on the right back to the top of B on the left
      t.Right(-13), t.Right(-16), t.Right(-22), t.Left(-15), t.Left(-20)};
  EXPECT_EQ(t.Lines(), expected);
}

TEST(SoilBoundaryLines, ALineThatWouldCrossStartsFromTheCarrySlot) {
  // [A, B, C] with [A, C, D].
  TwoPiles t({{-10, A}, {-15, B}, {-20, C}}, {{-10, A}, {-14, C}, {-19, D}});
  const std::vector<PictureLine> expected = {
      t.Join(-15, -14), t.Join(-20, -14),
      // The top of D aimed at boundary 1 of the left pile would cross the
      // line before: it comes from 2 m below the left tip, on the axis at the
      // deck bottom.
      {t.At(1.5, -33.75), t.At(8.5, -19)},
      t.Right(-14), t.Right(-19), t.Left(-15), t.Left(-20)};
  EXPECT_EQ(t.Lines(), expected);
}

TEST(SoilBoundaryLines, ConsecutiveUnmatchedBoundariesStopAtBoundaryOne) {
  // Right layers out of order, so the reaching-back lines pass above the
  // first-pass line: the second unmatched boundary would fall to slot 0.
  TwoPiles t({{-10, A}, {-15, B}}, {{-10, A}, {-12, X}, {-11, Y}, {-11.5, Z}});
  const std::vector<PictureLine> expected = {
      t.Join(-15, -12), t.Join(-10, -11), t.Join(-10, -11.5),
      t.Right(-12), t.Right(-11), t.Right(-11.5), t.Left(-15)};
  EXPECT_EQ(t.Lines(), expected);
}

TEST(SoilBoundaryLines, TheCarrySlotOfANineteenLayerPileLiesBelowItsTip) {
  std::vector<Layer> left, right;
  for (int s = 1; s <= 20; ++s) left.push_back({-5.0 - s, 100.0 + s});
  right.assign(left.begin(), left.begin() + 19);
  TwoPiles t(left, right);
  const auto lines = t.Lines();
  // Boundaries 2..19 join their counterparts; boundary 20 of the left pile
  // has none and ends at the right pile's carry slot, 2 m below its tip.
  ASSERT_GE(lines.size(), 19u);
  for (int j = 2; j <= 19; ++j) EXPECT_EQ(lines[static_cast<std::size_t>(j - 2)], t.Join(-5.0 - j, -5.0 - j));
  EXPECT_EQ(lines[18], t.Join(-25.0, -33.75));
  // Right continuation: boundaries 2..19, then the filler slot 20 and the
  // carry slot 21 from the carry's x, both at −33.75 m.
  std::vector<PictureLine> right_;
  for (int s = 2; s <= 19; ++s) right_.push_back(t.Right(-5.0 - s));
  right_.push_back(t.Right(-33.75));
  right_.push_back(t.Right(-33.75));
  EXPECT_EQ(std::vector<PictureLine>(lines.begin() + 19, lines.begin() + 39), right_);
}

TEST(SoilBoundaryLines, ASinglePileRunsOnToBothSides) {
  auto p = LoadProject("support/NEWFILE.QDM");
  InputData& d = p.state.data;
  d.pier.PileRowsPerp = 1;
  d.pier.PileSpacingPerp = {0.0, 5.0, 10.0};
  ResizePileGrid(d.PileGrid, d.pier.PileRowsPar, 1, true);
  SetSoil(d.PileGrid[1].Piles[1], {{-8, A}, {-12, B}, {-20, C}, {2, D}});
  SectionGeometry g;
  ViewWindow w;
  ASSERT_TRUE(DrawSectionView(p.Input(), p.Choice(true, 0), g, w, 473, 385));
  const auto at = [&](double y) { return ModelToPixel(w, 5.0, y); };
  // Boundary 4 lies above elevation 0 and is not continued.
  const std::vector<PictureLine> expected = {{at(-12), {999, at(-12).y}},
                                             {at(-20), {999, at(-20).y}},
                                             {at(-12), {-999, at(-12).y}},
                                             {at(-20), {-999, at(-20).y}}};
  EXPECT_EQ(SoilBoundaryLines(d, g, w), expected);
}

TEST(SoilBoundaryLines, AnInclinedPileTakesItsAxisAtTheDeckBottomBelowItsTip) {
  auto p = LoadProject("support/NEWFILE.QDM");
  p.state.data.PileGrid[1].Piles[2].dimensions.InclinationAngle = 10.0;
  SetSoil(p.state.data.PileGrid[1].Piles[1], {{-10, A}, {-40, B}});
  SetSoil(p.state.data.PileGrid[1].Piles[2], {{-10, A}, {-40, B}});
  SectionGeometry g;
  ViewWindow w;
  ASSERT_TRUE(DrawSectionView(p.Input(), p.Choice(true, 0), g, w, 473, 385));
  const auto lines = SoilBoundaryLines(p.state.data, g, w);
  ASSERT_FALSE(lines.empty());
  // −40 m lies below both tips: each end sits where its axis meets the deck
  // bottom (8.5 + 0.75 tan 10° for the inclined pile).
  EXPECT_EQ(lines[0], (PictureLine{ModelToPixel(w, 1.5, -40), ModelToPixel(w, 8.5 + 0.75 * 0.176326980708465, -40)}));
}

}  // namespace
}  // namespace dravik::kelvane::ui
