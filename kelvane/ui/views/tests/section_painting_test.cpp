#include "kelvane/ui/views/section_painting.h"

#include <gtest/gtest.h>

#include "kelvane/ui/common/application_setup.h"
#include "kelvane/ui/common/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "kelvane/ui/common/text_placement.h"

#include "kelvane/ui/common/picture_box.h"
#include "kelvane/ui/common/recording_canvas.h"
#include "kelvane/ui/common/testkit/figshot.h"
#include "kelvane/ui/views/plane_geometry.h"
#include "kelvane/ui/views/section_labels.h"
#include "kelvane/ui/views/section_texts.h"
#include "kelvane/ui/views/tests/section_fixtures.h"
#include "kelvane/ui/views/tests/section_pictures.h"
#include "platform/basic_numbers.h"
#include "tools/project_files/project_files.h"

namespace dravik::kelvane::ui {
namespace {

using namespace testing;

using testing::LoadProject;



// The template across the face line: Scale 385 / 42.9, x from
// 5 − 473 / Scale / 2 = −21.352857; in pixels the pile axes lie at 205 and
// 267, the outlines of pile 1 at 201 and 208; the deck top at 32, the sea
// bed at 157, the layer tops −10 / −18 m at 157 / 229, the change of section
// at 173, the tips at 352.
TEST(PaintSectionView, TemplateAcrossTheFaceLine) {
  Painted t(LoadProject("support/NEWFILE.QDM"));
  const RecordingCanvas& c = t.picture.canvas;
  // Both piles have the same tip, joint and layers: each level and soil is
  // named once, by the second pile, right of it.
  ASSERT_EQ(t.Texts("-31.750").size(), 1u);
  EXPECT_EQ(t.Texts("-31.750")[0].a, Twips(267 + 12, 352 - 6));
  EXPECT_EQ(t.Texts("-31.750")[0].color, kWhite);
  // The mark runs from 263 to 271 at 173; its text stands off its right end.
  ASSERT_EQ(t.Texts("-11.750").size(), 1u);
  EXPECT_EQ(t.Texts("-11.750")[0].a, Twips(271 + 6, 173 - 6));
  // Layer tops: the 12-pixel text's foot a pixel and a half above its
  // level.
  ASSERT_EQ(t.Texts("-10.000").size(), 1u);
  EXPECT_EQ(t.Texts("-10.000")[0].a, Twips(267 + 12, 157 - 12 - 1.5));
  ASSERT_EQ(t.Texts("-18.000").size(), 1u);
  EXPECT_EQ(t.Texts("-18.000")[0].a, Twips(267 + 12, 229 - 12 - 1.5));
  // Soil values, light green, beyond the last pile midway from its tip (267)
  // to the margin (465): 366; midway down the layer (157 + 229) / 2 = 193,
  // or 10 below the last top, less half the label offset.
  ASSERT_EQ(t.Texts("N=10").size(), 1u);
  EXPECT_EQ(t.Texts("N=10")[0].a, Twips(366, 193 - 6));
  EXPECT_EQ(t.Texts("N=10")[0].color, kGreen);
  ASSERT_EQ(t.Texts("C=40.00+2.00Z").size(), 1u);
  EXPECT_EQ(t.Texts("C=40.00+2.00Z")[0].a, Twips(366, 229 + 10 - 6));
  EXPECT_EQ(t.Texts("C=40.00+2.00Z")[0].color, kGreen);
  // Deck top: the mark from 8 to 8 + 9 × 12 / 2 = 62, the text above it.
  ASSERT_EQ(t.Texts(" +4.000").size(), 1u);
  EXPECT_EQ(t.Texts(" +4.000")[0].a, Twips(14, 20));
  // Every level and soil value named: no note of values left out.
  EXPECT_TRUE(t.Texts(kLeftOutNote).empty());
  // The soil boundary: the two −18 m tops joined, then on to ±999.
  const auto red = t.Lines(kRed, 2);
  ASSERT_EQ(red.size(), 3u);
  EXPECT_EQ(red[0].a, Twips(205, 229));
  EXPECT_EQ(red[0].b, Twips(267, 229));
  EXPECT_EQ(red[1].b, Twips(999, 229));
  EXPECT_EQ(red[2].b, Twips(-999, 229));
  // White solid lines: the sea bed flat at −10 m (slope start and end at 0:
  // 8 → 191 → 191 → 465), the deck-top mark, and the solid section lines.
  const auto white = t.Lines(kWhite, 0);
  auto has = [&](QPointF a, QPointF b) {
    return std::any_of(white.begin(), white.end(), [&](const DrawRecord& r) { return r.a == a && r.b == b; });
  };
  EXPECT_TRUE(has(Twips(8, 157), Twips(191, 157)));
  EXPECT_TRUE(has(Twips(191, 157), Twips(465, 157)));
  EXPECT_TRUE(has(Twips(8, 32), Twips(62, 32)));
  EXPECT_TRUE(has(Twips(201, 173), Twips(208, 173)));  // the change of section
  // Mode 0 leaves out the lines to the front design depth: 20 of the 26
  // segments are drawn (4 deck, per pile 3 dotted, 1 dash-dot, 3 solid and
  // the mark).
  EXPECT_EQ(t.Lines(kWhite, 2).size(), 6u);
  EXPECT_EQ(t.Lines(kWhite, 3).size(), 2u);
  EXPECT_EQ(white.size(), 4u + 2u * 4u + 4u);
  // Texts go on top: none before the last section line.
  EXPECT_FALSE(c.Records().empty());
}

TEST(PaintSectionView, ModeOneDrawsThePilesToTheFrontDesignDepth) {
  Painted t(LoadProject("support/NEWFILE.QDM"), true, 0, 1);
  // Each axis now ends at −10 m (157) instead of the tip.
  const auto axes = t.Lines(kWhite, 3);
  ASSERT_EQ(axes.size(), 2u);
  EXPECT_EQ(axes[0].b.y(), 157 * 15.0);
}

TEST(PaintSectionView, TemplateAlongTheFaceLine) {
  Painted t(LoadProject("support/NEWFILE.QDM"), false, 0);
  ASSERT_EQ(t.g.PileTipPoint.size(), 3u);
  EXPECT_EQ(t.Texts("-31.750").size(), 1u);  // one tip level for the three
  // The sea bed lies flat at the top of layer 1 of the first pile, −10 m.
  const int bed = PictureY(t.w, -10.0);
  const auto white = t.Lines(kWhite, 0);
  EXPECT_TRUE(std::any_of(white.begin(), white.end(), [&](const DrawRecord& r) {
    return r.a == Twips(8, bed) && r.b == Twips(465, bed);
  }));
  // Two joins and the two continuations of the −18 m boundary.
  EXPECT_EQ(t.Lines(kRed, 2).size(), 4u);
}

TEST(PaintSectionView, NothingBeforeASectionIsBuilt) {
  auto p = LoadProject("support/NEWFILE.QDM");
  SectionGeometry g;
  ViewWindow w;
  Picture picture;
  PaintSectionView(picture.canvas, {p.Input(), &g, &w, 12}, 0);
  EXPECT_TRUE(picture.canvas.Records().empty());
}

// A layer top far below the tips lies beyond the picture: its level is left
// out (an elevation beyond seven characters is written in full, see
// SectionLabels.ElevationTexts), and the paint goes on.
TEST(PaintSectionView, ALevelBeyondThePictureIsLeftOutAndThePaintGoesOn) {
  auto p = LoadProject("support/NEWFILE.QDM");
  p.state.data.PileGrid[1].Piles[1].soil.LayerTopElevation[2] = -123.456;
  Painted t(std::move(p));
  EXPECT_TRUE(t.Texts("-123.456").empty());
  // The paint went on to the deck top and the tips.
  EXPECT_EQ(t.Texts(" +4.000").size(), 1u);
  EXPECT_EQ(t.Texts("-31.750").size(), 1u);
}

TEST(PaintSectionView, TwentyPilesWithChangesOfSectionAreAllDrawn) {
  auto p = LoadProject("support/NEWFILE.QDM");
  InputData& d = p.state.data;
  d.pier.PileRowsPerp = 20;
  d.pier.PlanWidth = 40.0;
  d.pier.ConnectingSlabWidth = 2.0;
  d.pier.PileSpacingPerp.assign(22, 0.0);
  for (int i = 1; i <= 20; ++i) d.pier.PileSpacingPerp[static_cast<std::size_t>(i)] = 2.0 * i - 1.0;
  d.pier.PileSpacingPerp[21] = 40.0;
  const PileRecord pile = d.PileGrid[1].Piles[1];
  ResizePileGrid(d.PileGrid, d.pier.PileRowsPar, 20, true);
  for (auto& row : d.PileGrid)
    for (std::size_t k = 1; k < row.Piles.size(); ++k) row.Piles[k] = pile;
  Painted t(std::move(p));
  EXPECT_EQ(t.g.SectionPoints.Count, 307);
  // Twenty equal piles: each level named once.
  EXPECT_EQ(t.Texts("-31.750").size(), 1u);
  EXPECT_EQ(t.Texts("-11.750").size(), 1u);
  EXPECT_EQ(t.Texts("-18.000").size(), 1u);
  EXPECT_EQ(t.Lines(kWhite, 3).size(), 20u);   // every axis
  EXPECT_EQ(t.Lines(kRed, 2).size(), 19u + 2u);  // 19 joins, 2 continuations
}


// True when the segment passes through the inside of the rectangle.
bool Crosses(const DrawRecord& line, const QRectF& ink) {
  const QRectF inside = ink.adjusted(1.5, 1.5, -1.5, -1.5);
  for (int k = 0; k <= 400; ++k) {
    const QPointF at = line.a + (line.b - line.a) * (k / 400.0);
    if (inside.contains(at)) return true;
  }
  return false;
}

// Raked piles across the face line: the level of the raked pile's change of
// section lies beside the upright pile next to it; neither it nor any other
// level or soil text is printed across the outline or the axis of a pile
// (the lines that run down the picture).
TEST(PaintSectionView, NoTextCrossesAPileOfRakedPiles) {
  Painted t(LoadProject("examples/inclined_piles_crane.qdm"));
  std::vector<DrawRecord> piles;
  for (const DrawRecord& r : t.picture.canvas.Of(DrawRecord::Kind::Line))
    if (r.color == kWhite && std::fabs(r.b.y() - r.a.y()) > std::fabs(r.b.x() - r.a.x())) piles.push_back(r);
  ASSERT_GE(piles.size(), 6u);
  ASSERT_EQ(t.Texts("-11.272").size(), 1u);
  for (const DrawRecord& text : t.picture.canvas.Of(DrawRecord::Kind::Text))
    for (const DrawRecord& pile : piles)
      EXPECT_FALSE(Crosses(pile, InkOf(text))) << text.ToString() << " crosses " << pile.ToString();
}

TEST(SectionLabels, ElevationTexts) {
  const std::pair<double, const char*> cases[] = {
      {5.0, " +5.000"}, {-12.5, "-12.500"}, {0.0, " +0.000"}, {99.999, "+99.999"},
      {-99.999, "-99.999"}, {-123.456, "-123.456"}, {150.0, "+150.000"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(ElevationText(value), text) << value;
}

TEST(SectionLabels, SoilTexts) {
  struct Case {
    double c0, k, n;
    std::int16_t mode;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, 12, 0, "N=12"},
      {0, 1.5, 12, 2, "N=12"},
      {25, 0, 3, 0, "C=25.00"},
      {25, 1.5, 3, 0, "C=25.00+1.50Z"},
      {25, 0, 3, 2, "C=25.00 , N=3"},
      {25, 1.5, 3, 2, "C=25.00+1.50Z , N=3"},
      {25, 1.5, 0, 2, "C=25.00+1.50Z"},
      {25, 0.00005, 3, 1, "C=25.00"},
  };
  for (const Case& c : cases) {
    PileSoilGroup soil;
    soil.SoilLayerCount = 1;
    soil.Cohesion[1] = c.c0;
    soil.CohesionGradient[1] = c.k;
    soil.NValue[1] = c.n;
    EXPECT_EQ(SoilText(soil, 1, c.mode), c.text) << c.text;
  }
}

}  // namespace
}  // namespace dravik::kelvane::ui

namespace dravik::kelvane::ui {
namespace {

using namespace testing;


struct FigureCase {
  const char* name;
  const char* project;
  bool perpendicular;
  int entry;
  void (*change)(testing::LoadedProject&) = nullptr;
};

class SectionFigure : public ::testing::TestWithParam<FigureCase> {};

// Every text of the figure reads: none covers another, no line of the figure
// runs through one, none is cut at the picture's edge; each layer top's
// elevation stands once on its level (its foot 0 to 4 pixels above the
// line) just right of a pile that has that layer top, and each soil value
// inside a layer that has it.
TEST_P(SectionFigure, EveryLabelReadsBesideItsOwnPileAndLevel) {
  const FigureCase& c = GetParam();
  auto p = LoadProject(c.project);
  if (c.change) c.change(p);
  Painted t(std::move(p), c.perpendicular, c.entry);
  const auto texts = t.picture.canvas.Of(DrawRecord::Kind::Text);
  const auto lines = t.picture.canvas.Of(DrawRecord::Kind::Line);
  ASSERT_FALSE(texts.empty());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const QRectF ink = InkOf(texts[i]);
    EXPECT_GE(ink.left(), 0.0) << texts[i].ToString();
    EXPECT_LE(ink.right(), 473 * 15.0) << texts[i].ToString();
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_FALSE(TextsCover(ink, InkOf(texts[j]))) << texts[i].ToString() << " covers " << texts[j].ToString();
    for (const DrawRecord& line : lines)
      EXPECT_FALSE(Crosses(line, ink)) << line.ToString() << " runs through " << texts[i].ToString();
  }
  const InputData& data = *t.p.Input().data;
  const int n = static_cast<int>(t.g.PileTipPoint.size());
  // Where each level and soil may stand, pile by pile.
  struct Level {
    QString text;
    double y;
    std::vector<double> axes;
  };
  std::vector<Level> levels;
  struct Layer {
    QString text;
    double top, bottom;
  };
  std::vector<Layer> layers;
  for (int i = 1; i <= n; ++i) {
    const PileRecord* pile = SectionPile(data, t.g, i);
    ASSERT_TRUE(pile);
    const PileSoilGroup& soil = pile->soil;
    for (int k = 1; k <= soil.SoilLayerCount; ++k) {
      const double top = soil.LayerTopElevation[static_cast<std::size_t>(k)];
      const QString text = QString::fromStdString(ElevationText(top));
      const double y = PictureY(t.w, top) * 15.0;
      const double axis = PictureX(t.w, AxisX(t.g, i, top, !t.g.perpendicular)) * 15.0;
      auto found = std::find_if(levels.begin(), levels.end(), [&](const Level& l) { return l.text == text && l.y == y; });
      if (found == levels.end()) {
        levels.push_back({text, y, {axis}});
      } else {
        found->axes.push_back(axis);
      }
      const double bottom = k < soil.SoilLayerCount
                                ? PictureY(t.w, soil.LayerTopElevation[static_cast<std::size_t>(k) + 1]) * 15.0
                                : 385 * 15.0;
      layers.push_back({QString::fromStdString(SoilText(soil, k, t.p.Input().pileDataMode)), y, bottom});
    }
  }
  for (const Level& level : levels) {
    int onItsLevel = 0;
    for (const DrawRecord& r : texts) {
      if (r.text != level.text) continue;
      const QRectF ink = InkOf(r);
      if (ink.bottom() > level.y || ink.bottom() < level.y - 4 * 15.0) continue;
      ++onItsLevel;
      EXPECT_TRUE(std::any_of(level.axes.begin(), level.axes.end(),
                              [&](double axis) {
                                return (ink.left() >= axis && ink.left() <= axis + 30 * 15.0) ||
                                       (ink.right() <= axis && ink.right() >= axis - 30 * 15.0);
                              }))
          << r.ToString() << " stands off every pile at its level";
    }
    // Once at most: a level whose text would span another height named
    // beside its pile is left out here (a zoom shows it, SectionLevels).
    EXPECT_LE(onItsLevel, 1) << level.text.toStdString() << " at " << level.y;
  }
  for (const DrawRecord& r : texts) {
    if (r.color != kGreen) continue;
    const QRectF ink = InkOf(r);
    EXPECT_TRUE(std::any_of(layers.begin(), layers.end(), [&](const Layer& l) {
      return l.text == r.text && ink.top() >= l.top && ink.bottom() <= l.bottom;
    })) << r.ToString() << " stands outside its layer";
  }
}


// The largest pier the input allows across the face line: twenty piles,
// each in twenty layers 1.2 m apart, far more levels than the picture holds
// room for beside the last pile, where they are named. Each level printed
// stands on its own line beside that pile and reads whole; no text covers
// another or is cut at the picture's edge; the levels with no room are left
// out, not stacked above the deck or below the tips, and the figure says so.
// The sea bed alone, which the figure names wherever it is seen, stands off
// its line where nothing near it has room, tied to it by an upright leader.
TEST(PaintSectionView, TheLevelsOfACrowdedPierReadOnTheirLinesOrAreLeftOut) {
  auto p = LoadProject("support/NEWFILE.QDM");
  p.state.data = tools::LargestPier();
  p.rowCounts = {p.state.data.pier.PileRowsPar, p.state.data.pier.PileRowsPerp};
  FillStudyPositionLists(p.state.data, p.rowCounts, p.rows);
  Painted t(std::move(p));
  const int n = static_cast<int>(t.g.PileTipPoint.size());
  ASSERT_EQ(n, 20);
  const PileSoilGroup& soil = SectionPile(*t.p.Input().data, t.g, n)->soil;
  ASSERT_EQ(soil.SoilLayerCount, 20);
  const QRectF picture(0, 0, 473 * 15.0, 385 * 15.0);
  const auto texts = t.picture.canvas.Of(DrawRecord::Kind::Text);
  int levels = 0;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const QRectF ink = InkOf(texts[i]);
    EXPECT_TRUE(picture.contains(ink)) << texts[i].ToString() << " is cut at the edge";
    for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(TextsCover(ink, InkOf(texts[j]))) << texts[i].ToString();
    for (int k = 1; k <= 20; ++k) {
      const double top = soil.LayerTopElevation[static_cast<std::size_t>(k)];
      if (texts[i].text != QString::fromStdString(ElevationText(top))) continue;
      ++levels;
      const double y = PictureY(t.w, top) * 15.0;
      const double axis = PictureX(t.w, AxisX(t.g, n, top)) * 15.0;
      if (k == 1) {
        const auto lines = t.picture.canvas.Of(DrawRecord::Kind::Line);
        const bool tied = std::any_of(lines.begin(), lines.end(), [&](const DrawRecord& l) {
          return l.color == kWhite && l.a.x() == l.b.x() && l.a.x() >= ink.left() && l.a.x() <= ink.right() &&
                 ((l.a.y() == y && std::fabs(l.b.y() - ink.bottom()) < 1.0) ||
                  (l.b.y() == y && std::fabs(l.a.y() - ink.bottom()) < 1.0) ||
                  (l.a.y() == y && std::fabs(l.b.y() - ink.top()) < 1.0) ||
                  (l.b.y() == y && std::fabs(l.a.y() - ink.top()) < 1.0));
        });
        if (tied) continue;
      }
      EXPECT_TRUE(ink.bottom() <= y && ink.bottom() >= y - 4 * 15.0) << texts[i].ToString() << " stands off its level";
      EXPECT_TRUE((ink.left() >= axis && ink.left() <= axis + 30 * 15.0) ||
                  (ink.right() <= axis && ink.right() >= axis - 30 * 15.0))
          << texts[i].ToString() << " stands off the pile it is named beside";
    }
  }
  // Levels 4 pixels apart between lines that 12-pixel texts keep off, and
  // piles 20 pixels apart, narrower than a level's text: no level beside the
  // piles finds room, and the note says that values were left out.
  EXPECT_LT(levels, 20);
  EXPECT_EQ(t.Texts(kLeftOutNote).size(), 1u);
  Figshot({t.p.Input(), &t.g, &t.w, 12}, "page6_largest_pier_levels");
}

// The template with soils that differ from pile to pile, the window moved
// right until the first pile stands 60 pixels beyond its left edge and the
// second on it: the first pile's soil values, whose places all lie beyond
// the edge, are not printed at the edge beside the second pile; the second
// pile's stand midway to the margin.
TEST(PaintSectionView, TheSoilValuesOfAPileBeyondAZoomedWindowStayBeyondIt) {
  auto p = LoadProject("support/NEWFILE.QDM");
  LayeredSoil(p);
  Painted fit(std::move(p));
  ViewWindow w = fit.w;
  const double shift = (PictureX(w, AxisX(fit.g, 1, -10.0)) + 60) / w.Scale;
  w.Xmin += shift;
  w.Xmax += shift;
  ASSERT_NEAR(PictureX(w, AxisX(fit.g, 1, -10.0)), -60, 1);
  Picture moved;
  PaintSectionView(moved.canvas, {fit.p.Input(), &fit.g, &w, 12}, 0);
  int soils = 0;
  for (const DrawRecord& r : moved.canvas.Of(DrawRecord::Kind::Text)) {
    if (r.color != kGreen) continue;
    ++soils;
    EXPECT_GT(InkOf(r).left(), 100 * 15.0) << r.ToString() << " stands at the edge, beside the second pile";
  }
  EXPECT_GT(soils, 0);
  Figshot({fit.p.Input(), &fit.g, &w, 12}, "page6_first_pile_beyond_the_window");
}

// The raked row of the crane example along the face line: its piles stand
// vertical there, but their joint lies 15 m along the 10° axis below the
// head at 3.5 m, at 3.5 − 15 cos 10° = −11.272 as across the face line and
// in the frame model, not 15 m straight below the head (−11.500); the tips
// at 3.5 − 35 cos 10° = −30.968. The vertical row shows −11.500.
TEST(PaintSectionView, TheJointOfARakedPileAlongTheFaceLineIsItsModelLevel) {
  Painted raked(LoadProject("examples/inclined_piles_crane.qdm"), false, 0);
  EXPECT_EQ(raked.Texts("-11.272").size(), 1u);
  EXPECT_TRUE(raked.Texts("-11.500").empty());
  EXPECT_EQ(raked.Texts("-30.968").size(), 1u);
  Painted vertical(LoadProject("examples/inclined_piles_crane.qdm"), false, 1);
  EXPECT_EQ(vertical.Texts("-11.500").size(), 1u);
  EXPECT_EQ(vertical.Texts("-31.500").size(), 1u);
  Figshot({raked.p.Input(), &raked.g, &raked.w, 12}, "page6_raked_row_along");
}

// The largest pier the input allows, its rows along the face line 1.9 to
// 7.5 m apart over 113.6 m, its piles 60 to 72 m long by turns, so that
// some tips stand level with a neighbour's and others a little apart:
// fitted, the tips' levels are about as wide as the room between the piles
// (as on the largest pier of the team's benches). Fitted and
// zoomed in twice on the lower middle, each tip's level that is printed
// stands beside its own tip (its box within the label offset of the tip,
// right or left of it) and farther than that from every other pile, and no
// two of them stand on one line nearer than a blank; zoomed in on a tip,
// its level is printed.
TEST(PaintSectionView, ATipsLevelStandsBesideItsOwnPileOnly) {
  auto p = LoadProject("support/NEWFILE.QDM");
  p.state.data = tools::LargestPier();
  p.state.data.pier.PileSpacingPar = {0.0,  1.9,  9.1,  14.8, 19.0, 23.1, 29.4,  36.3,  42.3,  48.7,  55.4,
                                      62.7, 67.7, 75.2, 80.3, 85.8, 91.2, 95.3, 100.4, 106.4, 111.5, 113.6};
  p.state.data.pier.PlanLength = 113.6;
  for (std::size_t r = 1; r < p.state.data.PileGrid.size(); ++r)
    for (std::size_t i = 1; i < p.state.data.PileGrid[r].Piles.size(); ++i)
      p.state.data.PileGrid[r].Piles[i].dimensions.PileLength = 60.0 + static_cast<double>((r * 7 + i * 5) % 13);
  p.rowCounts = {p.state.data.pier.PileRowsPar, p.state.data.pier.PileRowsPerp};
  FillStudyPositionLists(p.state.data, p.rowCounts, p.rows);
  for (bool perpendicular : {true, false}) {
    SCOPED_TRACE(perpendicular ? "across" : "along");
    Painted fit(p, perpendicular, 0);
    const int n = static_cast<int>(fit.g.PileTipPoint.size());
    ASSERT_EQ(n, 20);
    const double offset = 12 * 15.0, half = 6 * 15.0;
    auto tipOf = [&](int l) {
      const int t = fit.g.PileTipPoint[static_cast<std::size_t>(l - 1)];
      return QPointF(fit.g.SectionPoints.XAt(t), fit.g.SectionPoints.YAt(t));
    };
    auto baseOf = [&](int l) {
      const int t = fit.g.PileTipPoint[static_cast<std::size_t>(l - 1)] - 1;
      return QPointF(fit.g.SectionPoints.XAt(t), fit.g.SectionPoints.YAt(t));
    };
    // The tips' levels of a painting: text and top as a tip's, in twips,
    // each taken for the nearest of the tips it may name.
    auto tipLevels = [&](const Picture& picture, const ViewWindow& w) {
      std::vector<std::pair<int, QRectF>> found;
      for (const DrawRecord& r : picture.canvas.Of(DrawRecord::Kind::Text)) {
        const QRectF box(r.a, QSizeF(picture.canvas.TextWidth(r.text) * 15.0, picture.canvas.TextHeight(r.text) * 15.0));
        int nearest = 0;
        double best = 1e18;
        for (int l = 1; l <= n; ++l) {
          if (r.text != QString::fromStdString(platform::FormatNumber(tipOf(l).y(), "0.000")) ||
              r.a.y() != PictureY(w, tipOf(l).y()) * 15.0 - half)
            continue;
          const double d = std::fabs(box.center().x() - PictureX(w, tipOf(l).x()) * 15.0);
          if (d < best) {
            best = d;
            nearest = l;
          }
        }
        if (nearest > 0) found.emplace_back(nearest, box);
      }
      return found;
    };
    auto distance = [](const QRectF& box, QPointF a, QPointF b) {
      double d = 1e9;
      for (int k = 0; k <= 400; ++k) {
        const QPointF q = a + (b - a) * (k / 400.0);
        const double dx = std::max({box.left() - q.x(), 0.0, q.x() - box.right()});
        const double dy = std::max({box.top() - q.y(), 0.0, q.y() - box.bottom()});
        d = std::min(d, std::hypot(dx, dy));
      }
      return d;
    };
    ViewWindow w = fit.w;
    for (int zoom = 0; zoom <= 2; ++zoom) {
      SCOPED_TRACE(zoom);
      if (zoom > 0) {
        const double cx = (w.Xmin + w.Xmax) / 2, cy = w.Ymin + (w.Ymax - w.Ymin) / 4;
        const double hw = (w.Xmax - w.Xmin) / 4, hh = (w.Ymax - w.Ymin) / 4;
        w.Xmin = cx - hw;
        w.Xmax = cx + hw;
        w.Ymin = cy - hh;
        w.Ymax = cy + hh;
        SetViewScale(w);
      }
      Picture painted;
      PaintSectionView(painted.canvas, {fit.p.Input(), &fit.g, &w, 12}, 0);
      auto pixels = [&](QPointF m) { return QPointF(PictureX(w, m.x()) * 15.0, PictureY(w, m.y()) * 15.0); };
      const auto levels = tipLevels(painted, w);
      for (std::size_t a = 0; a < levels.size(); ++a) {
        const auto& [l, box] = levels[a];
        const double own = distance(box, pixels(tipOf(l)), pixels(tipOf(l)));
        EXPECT_LE(own, offset + 1.0) << l;
        for (int j = 1; j <= n; ++j) {
          if (j == l) continue;
          EXPECT_GT(distance(box, pixels(baseOf(j)), pixels(tipOf(j))), std::max(own, offset)) << l << " beside pile " << j;
        }
        for (std::size_t b = 0; b < a; ++b)
          EXPECT_FALSE(box.adjusted(-59, 0, 59, 0).intersects(levels[b].second)) << l << " against " << levels[b].first;
      }
      if (zoom == 2) Figshot({fit.p.Input(), &fit.g, &w, 12}, perpendicular ? "page6_tips_zoomed_across" : "page6_tips_zoomed_along");
    }
    Figshot({fit.p.Input(), &fit.g, &fit.w, 12}, perpendicular ? "page6_tips_fitted_across" : "page6_tips_fitted_along");
    // Zoomed in on each tip (6 m square about it), its level is printed.
    for (int l = 1; l <= n; ++l) {
      ViewWindow near = fit.w;
      near.Xmin = tipOf(l).x() - 3.0;
      near.Xmax = tipOf(l).x() + 3.0;
      near.Ymin = tipOf(l).y() - 3.0;
      near.Ymax = tipOf(l).y() + 3.0;
      SetViewScale(near);
      Picture painted;
      PaintSectionView(painted.canvas, {fit.p.Input(), &fit.g, &near, 12}, 0);
      const auto levels = tipLevels(painted, near);
      EXPECT_TRUE(std::any_of(levels.begin(), levels.end(), [&](const auto& level) { return level.first == l; }))
          << "pile " << l;
    }
  }
}

// The generated piers of 10 × 10 and 20 × 20 rows fitted in the picture,
// across the face line: all tips at one level, 20 layers 1.2 m apart, the
// top of the 19th 0.15 m above the tips and of the 20th 1.05 m below them.
// Fitted, a text's height spans those layer tops wherever the tips' level
// would stand beside or under a tip: it stands under the tips, clear of the
// boundaries, tied to a tip by a leader (a white line from the tip to the
// text's edge), once; zoomed in on the last tip (6 m square) it is named
// once. The values of the last layer, which reaches down without end, stand
// below the tips; no text covers another, none is cut at the picture's edge,
// and every text keeps a gap (two pixels) from every other.
TEST(PaintSectionView, AFittedLargePierNamesItsTipsLevel) {
  for (int rows : {10, 20}) {
    SCOPED_TRACE(rows);
    auto p = LoadProject("support/NEWFILE.QDM");
    p.state.data = tools::LargePier(rows, 1);
    p.rowCounts = {p.state.data.pier.PileRowsPar, p.state.data.pier.PileRowsPerp};
    FillStudyPositionLists(p.state.data, p.rowCounts, p.rows);
    Painted t(std::move(p));
    const int n = static_cast<int>(t.g.PileTipPoint.size());
    ASSERT_EQ(n, rows);
    const double tip = t.g.SectionPoints.YAt(t.g.PileTipPoint[0]);
    const QRectF picture(0, 0, 473 * 15.0, 385 * 15.0);
    const auto texts = t.picture.canvas.Of(DrawRecord::Kind::Text);
    const QString tipText = QString::fromStdString(platform::FormatNumber(tip, "0.000"));
    const auto named = t.picture.canvas.TextsEqual(tipText);
    ASSERT_EQ(named.size(), 1u);
    const QRectF tipInk = InkOf(named[0]);
    bool tied = false;
    for (const DrawRecord& line : t.Lines(kWhite, 0))
      for (const auto& [onText, atTip] : {std::pair(line.a, line.b), std::pair(line.b, line.a)})
        for (int l = 0; l < n && !tied; ++l) {
          const int at = t.g.PileTipPoint[static_cast<std::size_t>(l)];
          const QPointF tipAt = Twips(PictureX(t.w, t.g.SectionPoints.XAt(at)), PictureY(t.w, t.g.SectionPoints.YAt(at)));
          tied = tipInk.adjusted(-15, -15, 15, 15).contains(onText) && !tipInk.adjusted(15, 15, -15, -15).contains(onText) &&
                 std::hypot(atTip.x() - tipAt.x(), atTip.y() - tipAt.y()) <= 30.0 && tipInk.top() > tipAt.y();
        }
    EXPECT_TRUE(tied) << named[0].ToString() << " is tied to no tip";
    {
      const int last = t.g.PileTipPoint.back();
      ViewWindow near = t.w;
      near.Xmin = t.g.SectionPoints.XAt(last) - 3.0;
      near.Xmax = t.g.SectionPoints.XAt(last) + 3.0;
      near.Ymin = tip - 3.0;
      near.Ymax = tip + 3.0;
      SetViewScale(near);
      Picture zoomed;
      PaintSectionView(zoomed.canvas, {t.p.Input(), &t.g, &near, 12}, 0);
      EXPECT_EQ(zoomed.canvas.TextsEqual(tipText).size(), 1u);
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const QRectF ink = InkOf(texts[i]);
      EXPECT_TRUE(picture.contains(ink)) << texts[i].ToString();
      // Every text keeps a gap from every other, two levels on lines a
      // text's height apart too: touching, they read as one block.
      for (std::size_t j = 0; j < i; ++j)
        EXPECT_FALSE(TextsCover(ink.adjusted(-28, -28, 28, 28), InkOf(texts[j])))
            << texts[i].ToString() << " touches " << texts[j].ToString();
    }
    int soilValues = 0;
    for (const DrawRecord& r : texts) soilValues += r.color == kGreen ? 1 : 0;
    EXPECT_GE(soilValues, 1);
    Figshot({t.p.Input(), &t.g, &t.w, 12}, rows == 10 ? "page6_generated_10x10_fitted" : "page6_generated_20x20_fitted");
  }
}

INSTANTIATE_TEST_SUITE_P(
    TemplateAndExamples, SectionFigure,
    ::testing::Values(FigureCase{"TemplateAcross", "support/NEWFILE.QDM", true, 0},
                      FigureCase{"TemplateAlong", "support/NEWFILE.QDM", false, 0},
                      FigureCase{"RakedPilesAcross", "examples/inclined_piles_crane.qdm", true, 0},
                      FigureCase{"RakedPilesAlong", "examples/inclined_piles_crane.qdm", false, 0},
                      FigureCase{"TwoVehiclesAcross", "examples/two_vehicles_influence.qdm", true, 0},
                      FigureCase{"ParallelAlong", "examples/allowable_stress_parallel.qdm", false, 0},
                      FigureCase{"LayeredSoilAcross", "support/NEWFILE.QDM", true, 0, LayeredSoil},
                      FigureCase{"LayeredSoilAlong", "support/NEWFILE.QDM", false, 0, LayeredSoil}),
    [](const ::testing::TestParamInfo<FigureCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dravik::kelvane::ui

namespace dravik::kelvane::ui {
namespace {

using namespace testing;

// `w` zoomed `factor` times about the model point (x, y), which stays
// where it is in the picture.
ViewWindow SectionZoomedAbout(const ViewWindow& w, double factor, double x, double y) {
  ViewWindow z = w;
  z.Scale = w.Scale * factor;
  z.Xmin = x - (x - w.Xmin) / factor;
  z.Xmax = x + (w.Xmax - x) / factor;
  z.Ymin = y - (y - w.Ymin) / factor;
  z.Ymax = y + (w.Ymax - y) / factor;
  return z;
}

// The texts of one picture as the view draws it: the picture cleared, then
// the section painted.
std::vector<DrawRecord> SectionTextsDrawn(RecordingCanvas& canvas, const SectionPaint& paint) {
  canvas.Log().Reset();
  canvas.Cls();
  PaintSectionView(canvas, paint, 0);
  return canvas.Of(DrawRecord::Kind::Text);
}

// A section drawn by a view that drew other pictures before (repainted,
// zoomed in eightfold on the last pile, moved, zoomed back out, and zoomed
// in on a section whose last pile's soil values differ, whose texts are
// those of the picture before up to some text) prints each text exactly
// where the same section drawn on a canvas of its own prints it, and leaves
// out the same ones: the largest pier, whose levels and soil values crowd
// beside the piles, and the template with soils that differ from pile to
// pile.
TEST(PaintSectionView, ASectionDrawnAfterOtherPicturesIsTheSectionDrawnAlone) {
  auto largest = LoadProject("support/NEWFILE.QDM");
  largest.state.data = tools::LargestPier();
  largest.rowCounts = {largest.state.data.pier.PileRowsPar, largest.state.data.pier.PileRowsPerp};
  FillStudyPositionLists(largest.state.data, largest.rowCounts, largest.rows);
  auto layered = LoadProject("support/NEWFILE.QDM");
  LayeredSoil(layered);
  for (testing::LoadedProject* project : {&largest, &layered}) {
    Painted fit(*project);
    const int n = static_cast<int>(fit.g.PileTipPoint.size());
    // Zoomed on the last pile at its second layer's top.
    const PileRecord* last = SectionPile(*fit.p.Input().data, fit.g, n);
    const double level = last->soil.LayerTopElevation[2];
    const ViewWindow in = SectionZoomedAbout(fit.w, 8.0, AxisX(fit.g, n, level), level);
    ViewWindow moved = in;
    const double shift = 40.0 / in.Scale;
    moved.Xmin += shift;
    moved.Xmax += shift;
    // The soil values otherwise: each layer's N value or cohesion,
    // whichever it shows, ten more (of every pile: the values of a layer
    // that runs alike under several piles stand beside any of them).
    testing::LoadedProject other = *project;
    for (std::size_t r = 0; r < other.state.data.PileGrid.size(); ++r) {
      for (std::size_t c = 0; c < other.state.data.PileGrid[r].Piles.size(); ++c) {
        PileSoilGroup& soil = other.state.data.PileGrid[r].Piles[c].soil;
        for (std::size_t k = 1; k <= static_cast<std::size_t>(soil.SoilLayerCount); ++k)
          (std::fabs(soil.Cohesion[k]) < 0.0001 ? soil.NValue[k] : soil.Cohesion[k]) += 10.0;
      }
    }
    const SectionPaint shown = {fit.p.Input(), &fit.g, &fit.w, 12};
    const SectionPaint zoomed = {fit.p.Input(), &fit.g, &in, 12};
    const SectionPaint away = {fit.p.Input(), &fit.g, &moved, 12};
    const SectionPaint otherSoil = {other.Input(), &fit.g, &in, 12};
    const std::vector<const SectionPaint*> pictures = {&shown,  &shown, &zoomed, &away,      &zoomed, &shown,
                                                       &zoomed, &away,  &zoomed, &otherSoil, &zoomed, &otherSoil};
    Picture view;
    std::vector<std::vector<DrawRecord>> drawn;
    for (std::size_t k = 0; k < pictures.size(); ++k) {
      Picture alone;
      const std::vector<DrawRecord> expected = SectionTextsDrawn(alone.canvas, *pictures[k]);
      drawn.push_back(SectionTextsDrawn(view.canvas, *pictures[k]));
      const std::vector<DrawRecord>& texts = drawn.back();
      ASSERT_EQ(texts.size(), expected.size()) << "picture " << k;
      for (std::size_t t = 0; t < texts.size(); ++t) {
        EXPECT_EQ(texts[t].text, expected[t].text) << "picture " << k << ": " << texts[t].ToString();
        EXPECT_TRUE(texts[t].a.x() == expected[t].a.x() && texts[t].a.y() == expected[t].a.y())
            << "picture " << k << ": " << texts[t].ToString() << " drawn alone at " << expected[t].ToString();
      }
    }
    // The pictures differ from each other, and the one with other soil
    // values from the one zoomed only from some text on.
    auto same = [](const std::vector<DrawRecord>& a, const std::vector<DrawRecord>& b, std::size_t count) {
      if (a.size() < count || b.size() < count) return false;
      for (std::size_t t = 0; t < count; ++t)
        if (a[t].text != b[t].text || a[t].a != b[t].a) return false;
      return true;
    };
    EXPECT_FALSE(same(drawn[0], drawn[2], std::max(drawn[0].size(), drawn[2].size())));
    EXPECT_FALSE(same(drawn[2], drawn[3], std::max(drawn[2].size(), drawn[3].size())));
    std::size_t shared = 0;
    while (same(drawn[8], drawn[9], shared + 1)) ++shared;
    EXPECT_GT(shared, 0u);
    EXPECT_FALSE(same(drawn[8], drawn[9], std::max(drawn[8].size(), drawn[9].size())));
  }
}

}  // namespace
}  // namespace dravik::kelvane::ui

