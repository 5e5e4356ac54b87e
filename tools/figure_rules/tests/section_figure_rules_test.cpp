// The 模式図 of the window population's sample in every view an engineer
// reaches keeps the rules of every figure (section_figure_views.h): piers 5,
// 10, 320, 340 and 470 of the population, the generated 20 × 20 pier and the
// shared largest pier. And the cases found by looking at the pictures, each
// level's text checked as numbers against its line worked out from the
// window: y = floor((Ymax − elevation) · Scale) pixels.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>

#include "kelvane/runcontrol/study_positions.h"
#include "kelvane/ui/common/picture_box.h"
#include "kelvane/ui/common/recording_canvas.h"
#include "kelvane/ui/common/testkit/figshot.h"
#include "kelvane/ui/views/section_labels.h"
#include "kelvane/ui/views/section_painting.h"
#include "kelvane/ui/views/section_texts.h"
#include "platform/sanitized_build.h"
#include "tools/figure_rules/section_figure_views.h"
#include "tools/project_files/project_files.h"

namespace dravik::tools {
namespace {

using namespace kelvane::ui;

constexpr double kTwips = 15.0;

// The largest pier kept beside the repository, when it is there.
std::optional<kelvane::InputData> SharedLargestPierIfThere() {
  for (const char* up : {"../", "../../"}) {
    const std::filesystem::path path =
        std::filesystem::path(DRAVIK_SOURCE_DIR) / up / "shared/cases/performance/largest-pier.qdm";
    kelvane::InputData data;
    if (std::filesystem::exists(path) && ReadPier(path.string(), data)) return data;
  }
  return std::nullopt;
}

kelvane::InputData SharedLargestPier() { return SharedLargestPierIfThere().value_or(LargestPier()); }

struct SamplePier {
  const char* name;
  std::function<kelvane::InputData()> data;
  // Levels in view left unnamed, in all its views together, that no place
  // can hold without crossing a line or reading as another's, and that are
  // not left out for a zoom as below.
  long unnamedAccepted = 0;
  // Levels left out of a view, under the note, that zooming in on them
  // names.
  long leftOutForAZoom = 0;
  // Levels unnamed in a zoomed view that the view one step out names.
  long namedOneStepOut = 0;
  // The levels of both faults by why they stay unnamed: a band thinner than
  // a text, no text-wide gap between piles, at the picture's edge, at the
  // maximum zoom, other.
  std::array<long, kUnnamedReasonCount> reasons{};
  // Levels' texts tied by a leader across another level's line, in all its
  // views together, where their own band holds no place (a band thinner
  // than a text, the piles closer than a text is wide in it, the texts of
  // the levels next to theirs standing there in their order).
  long tiedAcross = 0;
};

class SectionFigureRules : public ::testing::TestWithParam<SamplePier> {};

TEST_P(SectionFigureRules, EveryViewKeepsTheRules) {
  // The largest pier's zoom walks paint thousands of views: minutes under
  // the sanitizers, which the smaller piers' walks exercise as well.
  if (dravik::platform::kSanitizedBuild && std::string(GetParam().name) == "SharedLargest")
    GTEST_SKIP() << "left to the builds without sanitizers";
  FigureRuleCounts counts;
  CheckSectionViews(GetParam().data(), GetParam().name, counts, 10);
  EXPECT_GT(counts.views, 0);
  for (int r = 0; r < kFigureRuleCount; ++r) {
    const auto rule = static_cast<std::size_t>(r);
    std::string cases;
    for (const std::string& c : counts.cases[rule]) cases += "\n  " + c;
    const long accepted = static_cast<FigureRule>(r) == FigureRule::LevelUnnamed ? GetParam().unnamedAccepted
                          : static_cast<FigureRule>(r) == FigureRule::LevelNamedOneStepOut ? GetParam().namedOneStepOut
                          : static_cast<FigureRule>(r) == FigureRule::TiedAcrossLevel      ? GetParam().tiedAcross
                                                                                          : 0;
    EXPECT_EQ(counts.broken[rule], accepted) << FigureRuleName(static_cast<FigureRule>(r)) << cases;
  }
  EXPECT_EQ(counts.leftOutNamedOnZoom, GetParam().leftOutForAZoom);
  // Every level left out under the note is reached by zooming in on it.
  EXPECT_EQ(counts.unnamedAtMaximumZoom, 0) << (counts.maximumZoomCases.empty() ? "" : counts.maximumZoomCases[0]);
  long walked = 0;
  for (const auto& [steps, n] : counts.leftOutBySteps) {
    EXPECT_GE(steps, 1);
    walked += n;
  }
  EXPECT_EQ(walked, counts.leftOutNamedOnZoom);
  std::array<long, kUnnamedReasonCount> reasons{};
  for (std::size_t c = 0; c < reasons.size(); ++c) reasons[c] = counts.unnamedReasons[0][c] + counts.unnamedReasons[1][c];
  EXPECT_EQ(reasons, GetParam().reasons);
}

INSTANTIATE_TEST_SUITE_P(
    Sample, SectionFigureRules,
    ::testing::Values(
        // Fitted across, the layer top -8.000 runs 7 pixels under the sea
        // bed, piles 28 pixels apart: no room beside its line, it is tied
        // by an upright leader between two piles to a text under their
        // tips, the first line the leader meets being its own.
        // Fitted across, the layer top -8.000 tied to a text under the
        // changes of section at -11.750 (see below): no place in its own
        // band, 7 pixels under the sea bed, holds it.
        SamplePier{"Pier5", [] { return PopulationPier(5); }, 0, 0, 0, {}, 1},
        SamplePier{"Pier10", [] { return PopulationPier(10); }},
        SamplePier{"Pier320", [] { return PopulationPier(320); }},
        SamplePier{"Pier340", [] { return PopulationPier(340); }},
        SamplePier{"Pier470", [] { return PopulationPier(470); }},
        // Zoomed twice and panned right, the change of section -11.750 of
        // the first pile stands 3 pixels over the picture's foot at the
        // left, under the note's place: the note yields to the bottom right
        // and the level is named over its mark. 78 levels fitted left for
        // a zoom, which names them.
        SamplePier{"Generated10", [] { return LargePier(10, kMaxVehicles); }, 0, 78, 0, {}, 4},
        // Twenty layers 1.2 m apart, a boundary every 3 to 8 pixels, under
        // piles 20 to 45 pixels apart, narrower than a level's text with
        // its clearance: fitted and zoomed once only the sea bed (fitted)
        // and the levels at the outer piles find room; zoomed once the sea
        // bed is tied through the deck to a text over it. Zoomed once, the
        // layer tops down to -32.800, 10 pixels over the picture's foot,
        // stand over the deck tied to their points by leaders with a dot.
        // The tips -31.750 have no such place: a leader from over the deck
        // to a tip runs down its pile's axis and reads as the pile, so in 6
        // views zoomed once they stay unnamed between the boundaries a few
        // pixels apart over them, named one step out. The layer tops left
        // out under the note, 278 in all, are named one or two zoom steps
        // in on their marks.
        // The layer tops over the deck stand across the sea bed and the
        // layers over their own: 62 texts in all.
        SamplePier{"Generated20", [] { return LargePier(20, kMaxVehicles); }, 0, 278, 6, {6, 0, 0, 0, 0}, 62},
        // Every pile with its own twenty layer tops, their boundaries
        // fanning across every place beside the piles: the levels left out
        // under the note stand between others closer than a text is high or
        // where the piles leave no gap as wide as a text, and are named one
        // to five zoom steps in on their marks. 5 zoomed in that the view one
        // step out names. 28 texts tied across another level's line.
        SamplePier{"SharedLargest", SharedLargestPier, 0, 3755, 5, {1, 2, 0, 0, 2}, 28}),
    [](const ::testing::TestParamInfo<SamplePier>& info) { return std::string(info.param.name); });

// ---- A level left out of a whole view, for the engineer to zoom in on ----

// Records of a 100 × 80 pixel picture with the level -10.000 running across
// it at y 40; `named` prints its text standing on the line, `note` the note.
FigureRecords LevelPicture(bool named, bool note) {
  FigureRecords r;
  r.width = 100 * kTwips;
  r.height = 80 * kTwips;
  FigureTag level;
  level.text = "-10.000";
  level.a = {10 * kTwips, 40 * kTwips};
  level.b = {90 * kTwips, 40 * kTwips};
  r.tags.push_back(level);
  FigureTag noteTag;
  noteTag.kind = FigureTag::Kind::Note;
  noteTag.text = "note";
  r.tags.push_back(noteTag);
  if (named) r.texts.push_back({"-10.000", {20 * kTwips, 27 * kTwips, 60 * kTwips, 39 * kTwips}, 0});
  if (note) r.texts.push_back({"note", {2 * kTwips, 66 * kTwips, 40 * kTwips, 78 * kTwips}, 0});
  return r;
}

TEST(LeftOutForAZoom, OnlyWhereTheNoteSaysSoAndZoomingInOnTheLevelNamesIt) {
  const FigureRecords whole = LevelPicture(false, true);
  const std::vector<BrokenRule> broken = CheckFigure(whole, {kTwips});
  ASSERT_EQ(broken.size(), 1u);
  ASSERT_EQ(broken[0].rule, FigureRule::LevelUnnamed);
  // The zoom asked on the middle of the level's part in view.
  std::vector<std::pair<double, double>> asked;
  auto zoomNaming = [&](bool names) {
    return [&asked, names](const BrokenRule& level) {
      asked.emplace_back(level.at.x / kTwips, level.at.y / kTwips);
      ZoomInWalk walk;
      walk.named = names;
      walk.steps = names ? 3 : 7;
      walk.last.Scale = 100.0;
      return walk;
    };
  };
  ZoomInWalk walked;
  EXPECT_EQ(JudgeUnnamed(whole, broken[0], {}, zoomNaming(true), &walked), UnnamedVerdict::LeftOutForAZoom);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], std::make_pair(50.0, 40.0));
  EXPECT_EQ(walked.steps, 3);
  // Zooming in that names it in no view is no excuse; neither is a view
  // without the note, whatever a zoom would show (nothing is asked).
  EXPECT_EQ(JudgeUnnamed(whole, broken[0], {}, zoomNaming(false), &walked), UnnamedVerdict::Unnamed);
  EXPECT_EQ(walked.steps, 7);
  EXPECT_EQ(JudgeUnnamed(LevelPicture(false, false), broken[0], {}, zoomNaming(true)), UnnamedVerdict::Unnamed);
  EXPECT_EQ(asked.size(), 2u);
}

// A level unnamed in a zoomed view that the view one step out names is the
// fault of zooming in to see less: never left for another zoom, whatever
// the note says and a zoom would show.
TEST(LeftOutForAZoom, NeverALevelNamedOneStepOut) {
  const FigureRecords zoomed = LevelPicture(false, true);
  const std::vector<BrokenRule> broken = CheckFigure(zoomed, {kTwips});
  ASSERT_EQ(broken.size(), 1u);
  int zoomsAsked = 0;
  auto zoomNaming = [&](const BrokenRule&) {
    ++zoomsAsked;
    ZoomInWalk walk;
    walk.named = true;
    walk.steps = 1;
    return walk;
  };
  std::vector<std::string> askedOut;
  auto namedOut = [&](bool names) {
    return [&askedOut, names](const std::string& value) {
      askedOut.push_back(value);
      return names;
    };
  };
  EXPECT_EQ(JudgeUnnamed(zoomed, broken[0], namedOut(true), zoomNaming), UnnamedVerdict::NamedOneStepOut);
  EXPECT_EQ(askedOut, std::vector<std::string>{"-10.000"});
  EXPECT_EQ(zoomsAsked, 0);
  // Unnamed one step out too, or in a view that is not zoomed in (none to
  // ask): left for the zoom, which names it.
  EXPECT_EQ(JudgeUnnamed(zoomed, broken[0], namedOut(false), zoomNaming), UnnamedVerdict::LeftOutForAZoom);
  EXPECT_EQ(JudgeUnnamed(zoomed, broken[0], {}, zoomNaming), UnnamedVerdict::LeftOutForAZoom);
  EXPECT_EQ(zoomsAsked, 2);
  // Without the note, unnamed.
  EXPECT_EQ(JudgeUnnamed(LevelPicture(false, false), broken[0], namedOut(false), zoomNaming),
            UnnamedVerdict::Unnamed);
}

// ---- Zooming in on a level's mark, step by step, to the maximum zoom ----

// A picture of 480 by 384 pixels at 10 pixels a metre, x 0 to 48 m and y 0
// to 38.4 m, with the mark at its centre (240, 192), the model point
// (24.0, 19.2). Each step is a band of 200 by 170 pixels centred on the
// mark, so every window stays centred on it; the band's height governs.
// Worked by hand: step 1 spans 17.0 m, with 1 % margins 17.34 m, so 384 /
// 17.34 = 22.145 px/m; step 2 spans 170 / 22.145 = 7.677 m, under 10 m so
// 0.1 m margins, 7.877 m: 48.752 px/m; likewise 104.149, 209.576 and 379.761
// px/m; step 6 spans 0.448 m: 592.913 px/m; there 170 pixels span 0.287 m,
// less than the window takes, so step 7 drags the least band, ceil(0.3 ·
// 592.913) + 1 = 179 pixels high: 0.3019 m, 0.5019 m with margins, 765.093
// px/m. A step 8 (231 pixels, 0.3019 m again) magnifies by less than a
// hundredth: the maximum zoom, near 384 / 0.5 = 768 px/m.
ViewWindow CentredWindow() {
  ViewWindow w;
  w.PicWidth = 480;
  w.PicHeight = 384;
  w.Xmax = 48.0;
  w.Ymax = 38.4;
  w.Scale = 10.0;
  return w;
}

constexpr std::array<double, 7> kScalesByHand{22.145, 48.752, 104.149, 209.576, 379.761, 592.913, 765.093};

TEST(ZoomInOnMark, StepsInOnTheMarkUntilAViewNamesIt) {
  std::vector<ViewWindow> asked;
  // A level the figure names from 40 pixels a metre on: at step 2.
  const ZoomInWalk walk = ZoomInOnMark(CentredWindow(), {240.0, 192.0}, [&](const ViewWindow& w) {
    asked.push_back(w);
    return w.Scale >= 40.0;
  });
  EXPECT_TRUE(walk.named);
  EXPECT_EQ(walk.steps, 2);
  EXPECT_EQ(walk.scrolls, 0);
  ASSERT_EQ(asked.size(), 2u);
  for (std::size_t k = 0; k < asked.size(); ++k) {
    EXPECT_NEAR(asked[k].Scale, kScalesByHand[k], 0.001) << "step " << k + 1;
    EXPECT_NEAR((asked[k].Xmin + asked[k].Xmax) / 2.0, 24.0, 1e-9);
    EXPECT_NEAR((asked[k].Ymin + asked[k].Ymax) / 2.0, 19.2, 1e-9);
  }
  // Step 1's window by hand: x 14 to 34 m with 0.2 m margins, widened to
  // the picture's aspect about x 24: 480 / 22.145 = 21.675 m.
  EXPECT_NEAR(asked[0].Xmax - asked[0].Xmin, 480.0 / (384.0 / 17.34), 1e-9);
  EXPECT_NEAR(asked[0].Ymax - asked[0].Ymin, 17.34, 1e-9);
  EXPECT_NEAR(walk.last.Scale, kScalesByHand[1], 0.001);
}

TEST(ZoomInOnMark, ALevelNeverNamedIsWalkedToTheMaximumZoom) {
  std::vector<double> scales;
  const ZoomInWalk walk = ZoomInOnMark(CentredWindow(), {240.0, 192.0}, [&](const ViewWindow& w) {
    scales.push_back(w.Scale);
    return false;
  });
  EXPECT_FALSE(walk.named);
  EXPECT_EQ(walk.steps, 7);
  ASSERT_EQ(scales.size(), kScalesByHand.size());
  for (std::size_t k = 0; k < scales.size(); ++k) EXPECT_NEAR(scales[k], kScalesByHand[k], 0.001) << "step " << k + 1;
  EXPECT_LT(walk.last.Scale, 768.0);
  // A view already at the maximum zoom takes no step.
  int asked = 0;
  const ZoomInWalk none = ZoomInOnMark(walk.last, {240.0, 192.0}, [&](const ViewWindow&) { return ++asked, true; });
  EXPECT_FALSE(none.named);
  EXPECT_EQ(none.steps, 0);
  EXPECT_EQ(asked, 0);
}

// A mark 40 pixels from the left edge (x 4 m): the band of 200 pixels
// centred on it would reach 60 pixels past the edge, so six clicks on the
// left arrow strip (10 pixels, 1 m each) bring it to 100 pixels first, with
// the window from x -6 m; the band, centred to the nearest 8 pixels at 104,
// spans 4 to 204 pixels, x -5.6 to 14.4 m, about x 4.4 m.
TEST(ZoomInOnMark, ScrollsAMarkNearTheEdgeInBeforeTheBand) {
  std::vector<ViewWindow> asked;
  const ZoomInWalk walk = ZoomInOnMark(CentredWindow(), {40.0, 192.0}, [&](const ViewWindow& w) {
    asked.push_back(w);
    return true;
  });
  EXPECT_TRUE(walk.named);
  EXPECT_EQ(walk.steps, 1);
  EXPECT_EQ(walk.scrolls, 6);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NEAR((asked[0].Xmin + asked[0].Xmax) / 2.0, 4.4, 1e-9);
  EXPECT_NEAR((asked[0].Ymin + asked[0].Ymax) / 2.0, 19.2, 1e-9);
  EXPECT_NEAR(asked[0].Scale, kScalesByHand[0], 0.001);
}

// A mark 44 pixels from the right edge of a picture 484 pixels wide (x 44
// m): six clicks on the right arrow strip bring it to 380 pixels, where the
// band centred to the nearest 8 pixels (384) would end on pixel 484, past
// the last the pointer reaches (483); a seventh brings it to 370, the band
// centred at 368 spans 268 to 468 pixels, x 33.8 to 53.8 m with the window
// from x 7 m, about x 43.8 m.
TEST(ZoomInOnMark, TheBandsFarCornerStandsOnAPixelOfThePicture) {
  ViewWindow window = CentredWindow();
  window.PicWidth = 484;
  window.Xmax = 48.4;
  std::vector<ViewWindow> asked;
  const ZoomInWalk walk = ZoomInOnMark(window, {440.0, 192.0}, [&](const ViewWindow& w) {
    asked.push_back(w);
    return true;
  });
  EXPECT_TRUE(walk.named);
  EXPECT_EQ(walk.scrolls, 7);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NEAR((asked[0].Xmin + asked[0].Xmax) / 2.0, 43.8, 1e-9);
  EXPECT_NEAR((asked[0].Ymin + asked[0].Ymax) / 2.0, 19.2, 1e-9);
}

// ---- What the engineer meets at a level named one step out ----

// The level -10.000 of LevelPicture across x 10 to 90 at y 40, under the
// note, its mark (50, 40) in the window of CentredWindow (10 pixels a
// metre). The side nearest the mark is the top (40 pixels; the left is
// 50): one click on the upper arrow strip shows a metre more over it, the
// window's top from 38.4 to 39.4 m. Zooming in: the band of 200 by 170
// pixels centred on the mark reaches past the left and the top, so the
// walk first clicks left 5 times (the mark to x 100, gridded 104, the band
// from 4) and up 5 times (to y 90, gridded 88, from 3), then zooms to
// 22.145 and 48.752 pixels a metre (as worked above): a view naming the
// level from 40 pixels a metre names it after 2 steps. Room: no pile, so
// the text may stand anywhere from x 0 to 100 (48 pixels past its ends, cut
// at the picture's sides): 100 pixels for a text of 7 characters of 6, 42,
// 45 with 1.5 clear either side; 40 pixels from the top and the foot, 10
// from either side.
TEST(TellNamedOneStepOut, NoteZoomStepsOneClickAndRoom) {
  const FigureRecords zoomed = LevelPicture(false, true);
  const std::vector<BrokenRule> broken = CheckFigure(zoomed, {kTwips});
  ASSERT_EQ(broken.size(), 1u);
  std::vector<ViewWindow> clicked;
  const NamedOneStepOutTold told =
      TellNamedOneStepOut(zoomed, broken[0], CentredWindow(), kTwips, [&](const ViewWindow& w) {
        if (w.Scale == 10.0) {
          clicked.push_back(w);
          return w.Ymax > 38.4 + 0.5;
        }
        return w.Scale >= 40.0;
      });
  EXPECT_TRUE(told.note);
  EXPECT_TRUE(told.zoom.named);
  EXPECT_EQ(told.zoom.steps, 2);
  EXPECT_EQ(told.zoom.scrolls, 10);
  EXPECT_EQ(told.scrollDirection, 1);
  EXPECT_TRUE(told.scrollNames);
  ASSERT_EQ(clicked.size(), 1u);
  EXPECT_NEAR(clicked[0].Ymax, 39.4, 1e-9);
  EXPECT_NEAR(clicked[0].Xmin, 0.0, 1e-9);
  EXPECT_DOUBLE_EQ(told.room.widestGap, 100.0);
  EXPECT_DOUBLE_EQ(told.room.textWidth, 42.0);
  EXPECT_DOUBLE_EQ(told.room.needed, 45.0);
  EXPECT_DOUBLE_EQ(told.room.toTop, 40.0);
  EXPECT_DOUBLE_EQ(told.room.toFoot, 40.0);
  EXPECT_DOUBLE_EQ(told.room.toLeft, 10.0);
  EXPECT_DOUBLE_EQ(told.room.toRight, 10.0);
  EXPECT_EQ(OutcomeOf(told), "note shown, zooming in names it after 2 steps, a click names it, a gap holds its text");
  // A gap of 44 pixels holds the text of 42 but not its 45 with clearance;
  // one of 45 holds it.
  NamedOneStepOutTold narrower = told;
  narrower.room.widestGap = 44.0;
  EXPECT_EQ(OutcomeOf(narrower), "note shown, zooming in names it after 2 steps, a click names it, no gap holds its text");
  narrower.room.widestGap = 45.0;
  EXPECT_EQ(OutcomeOf(narrower), OutcomeOf(told));
  // Without the note, named by neither.
  const NamedOneStepOutTold none =
      TellNamedOneStepOut(LevelPicture(false, false), broken[0], CentredWindow(), kTwips,
                          [](const ViewWindow&) { return false; });
  EXPECT_FALSE(none.note);
  EXPECT_FALSE(none.zoom.named);
  EXPECT_FALSE(none.scrollNames);
  EXPECT_EQ(OutcomeOf(none), "no note, zooming in never names it, a click does not, a gap holds its text");
}

// The arrow strip towards the nearest side of a 480 by 384 picture.
TEST(ScrollTowards, TheSideNearestTheMark) {
  EXPECT_EQ(ScrollTowards(CentredWindow(), {30.0, 192.0}), 3);   // left
  EXPECT_EQ(ScrollTowards(CentredWindow(), {460.0, 192.0}), 2);  // right
  EXPECT_EQ(ScrollTowards(CentredWindow(), {240.0, 20.0}), 1);   // top
  EXPECT_EQ(ScrollTowards(CentredWindow(), {240.0, 370.0}), 0);  // foot
}

// A view zoomed in as far as it goes: the band of a zoom step (200 by 170
// pixels) spans less than 0.3 m at 1 000 pixels a metre, and the window
// zooms no further; at 100 pixels a metre it spans 2 m and zooms.
TEST(ReasonInView, AtTheMaximumZoomWhereNoOtherReasonHolds) {
  const FigureRecords open = LevelPicture(false, true);
  const std::vector<BrokenRule> broken = CheckFigure(open, {kTwips});
  ASSERT_EQ(broken.size(), 1u);
  auto window = [](double scale) {
    ViewWindow w;
    w.PicWidth = 473;
    w.PicHeight = 385;
    w.Xmin = 0.0;
    w.Xmax = 473.0 / scale;
    w.Ymin = 0.0;
    w.Ymax = 385.0 / scale;
    w.Scale = scale;
    return w;
  };
  EXPECT_EQ(ReasonInView(open, broken[0], window(1000.0), kTwips), UnnamedReason::MaximumZoom);
  EXPECT_EQ(ReasonInView(open, broken[0], window(100.0), kTwips), UnnamedReason::Other);
  // A band too thin is told first: lines 4 pixels over and under the level
  // across the picture.
  FigureRecords thin = open;
  for (double y : {36.0, 44.0}) {
    FigureTag other;
    other.text = y < 40 ? "-9.000" : "-11.000";
    other.a = {0.0, y * kTwips};
    other.b = {100 * kTwips, y * kTwips};
    thin.tags.push_back(other);
  }
  const std::vector<BrokenRule> thinBroken = CheckFigure(thin, {kTwips});
  const auto level = std::find_if(thinBroken.begin(), thinBroken.end(),
                                  [](const BrokenRule& b) { return b.what == "-10.000"; });
  ASSERT_NE(level, thinBroken.end());
  EXPECT_EQ(ReasonInView(thin, *level, window(1000.0), kTwips), UnnamedReason::ThinBand);
}

// ---- The cases looked at ----

constexpr double kPx = 15.0;

struct Shown {
  kelvane::InputData data;
  kelvane::StudyRowTables rows;
  SectionGeometry g;
  ViewWindow w;
  RecordingCanvas canvas{473 * kPx, 385 * kPx};

  // Row `entry` (0 the first, -1 the last) of a direction, fitted, then
  // zoomed in by the bands of the walk.
  Shown(kelvane::InputData pier, bool perpendicular, int zooms, int entry = 0) : data(std::move(pier)) {
    const std::array<std::int16_t, 2> counts{data.pier.PileRowsPar, data.pier.PileRowsPerp};
    kelvane::FillStudyPositionLists(data, counts, rows);
    SectionChoice c;
    c.perpendicular = perpendicular;
    c.entryCount = perpendicular ? counts[0] : counts[1];
    c.entry = entry < 0 ? c.entryCount - 1 : entry;
    c.parRows = &rows.Perp;
    c.perpRows = &rows.Par;
    EXPECT_TRUE(DrawSectionView({&data, 0.0, 0}, c, g, w, 473, 385));
    if (zooms >= 1) {
      EXPECT_EQ(ZoomViewIn(w, 100, 80, 300, 250), ZoomOutcome::Zoomed);
    }
    if (zooms >= 2) {
      EXPECT_EQ(ZoomViewIn(w, 150, 120, 250, 220), ZoomOutcome::Zoomed);
    }
    canvas.Scale(0, 0, 473, 385);
    canvas.SetBackColor(Qt::black);
    canvas.Cls();
    PaintSectionView(canvas, {{&data, 0.0, 0}, &g, &w, 12}, 0);
  }
  // The line of an elevation, in pixels from the picture's top.
  double LineY(double elevation) const { return std::floor((w.Ymax - elevation) * w.Scale); }
  // The glyphs of the texts `value`, in pixels.
  std::vector<FigureBox> Texts(const std::string& value) const {
    std::vector<FigureBox> found;
    for (const FigureText& t : canvas.ForRules().texts)
      if (t.text == value) found.push_back({t.ink.left / kPx, t.ink.top / kPx, t.ink.right / kPx, t.ink.bottom / kPx});
    return found;
  }
  bool NoteShown() const { return !canvas.TextsEqual(QString::fromUtf8(kLeftOutNote)).empty(); }
  // The picture as the page shows it, written as a figshot.
  void Figshot(const char* name) const {
    QImage image(473, 385, QImage::Format_RGB32);
    image.fill(Qt::black);
    RecordingCanvas shown(473 * kPx, 385 * kPx);
    shown.Scale(0, 0, 473, 385);
    ImageDevice device(image);
    shown.AddDevice(&device);
    PaintSectionView(shown, {{&data, 0.0, 0}, &g, &w, 12}, 0);
    shown.RemoveDevice(&device);
    EXPECT_FALSE(testkit::Figshot(image, name).isEmpty());
  }
};

// A text of `value` stands inside the picture at its line (the line passes
// no more than 3 pixels over its top or under its foot), or tied to it by a
// leader from its edge to the line.
::testing::AssertionResult NamedAtItsLine(const Shown& s, const std::string& value, double elevation) {
  const double y = s.LineY(elevation);
  if (y < 0 || y > 385) return ::testing::AssertionFailure() << value << " is not in view (y " << y << ")";
  const FigureRecords r = s.canvas.ForRules();
  for (const FigureBox& b : s.Texts(value)) {
    if (b.left < 0 || b.right > 473) continue;
    if (y >= b.top - 3.0 && y <= b.bottom + 3.0) return ::testing::AssertionSuccess();
    for (const FigureLine& l : r.lines) {
      const FigurePoint p = l.a.y / kPx == y ? l.a : l.b, q = l.a.y / kPx == y ? l.b : l.a;
      const double qx = q.x / kPx, qy = q.y / kPx;
      if (p.y / kPx == y && qx >= b.left - 1.0 && qx <= b.right + 1.0 && qy >= b.top - 1.0 && qy <= b.bottom + 1.0)
        return ::testing::AssertionSuccess();
    }
  }
  auto failure = ::testing::AssertionFailure() << value << " at y " << y << " is not named at its line:";
  for (const FigureBox& b : s.Texts(value)) failure << " text at (" << b.left << ", " << b.top << ")";
  return failure;
}

// Of two levels close together, the text of the higher stands over the
// other's where they stand one over the other.
void ExpectInOrder(const Shown& s, const std::string& higher, double higherAt, const std::string& lower,
                   double lowerAt) {
  ASSERT_TRUE(NamedAtItsLine(s, higher, higherAt));
  ASSERT_TRUE(NamedAtItsLine(s, lower, lowerAt));
  for (const FigureBox& a : s.Texts(higher))
    for (const FigureBox& b : s.Texts(lower)) {
      if (std::min(a.right, b.right) - std::max(a.left, b.left) <= 1.0) continue;
      EXPECT_LT(a.top + a.bottom, b.top + b.bottom) << higher << " stands under " << lower;
    }
}

// Two levels whose lines fall on one pixel row: the row cannot tell which
// is higher, the values can. Wherever their texts stand one over the other,
// the higher level's stands over the lower's.
struct OneRowCase {
  const char* name;
  std::function<std::optional<kelvane::InputData>()> pier;
  bool perpendicular;
  int zooms, entry;
  double higher, lower;  // the two levels, m
};

class LevelsOnOneRow : public ::testing::TestWithParam<OneRowCase> {};

TEST_P(LevelsOnOneRow, StandInTheOrderOfTheirValues) {
  const OneRowCase& c = GetParam();
  std::optional<kelvane::InputData> pier = c.pier();
  if (!pier) GTEST_SKIP() << "the largest pier is not beside the repository";
  const Shown s(std::move(*pier), c.perpendicular, c.zooms, c.entry);
  ASSERT_EQ(s.LineY(c.higher), s.LineY(c.lower)) << "the case is two levels on one row";
  char higher[16], lower[16];
  std::snprintf(higher, sizeof higher, "%.3f", c.higher);
  std::snprintf(lower, sizeof lower, "%.3f", c.lower);
  // Both are still named, now in order.
  EXPECT_TRUE(NamedAtItsLine(s, higher, c.higher));
  EXPECT_TRUE(NamedAtItsLine(s, lower, c.lower));
  for (const FigureBox& a : s.Texts(higher))
    for (const FigureBox& b : s.Texts(lower)) {
      if (std::min(a.right, b.right) - std::max(a.left, b.left) <= 1.0) continue;
      EXPECT_LT(a.top + a.bottom, b.top + b.bottom)
          << higher << " at (" << a.left << ", " << a.top << ") stands under " << lower << " at (" << b.left << ", "
          << b.top << ")";
    }
  s.Figshot((std::string("section_rules_one_row_") + c.name).c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelsOnOneRow,
    ::testing::Values(
        // Along the face line, the last row, zoomed once on the middle band.
        OneRowCase{"LargestAlongLastRowZoomedOnce", SharedLargestPierIfThere, false, 1, -1, -3.660, -3.720},
        // Across, the first row, fitted.
        OneRowCase{"Pier109AcrossFitted", [] { return std::optional(PopulationPier(109)); }, true, 0, 0, -18.168,
                   -18.250}),
    [](const ::testing::TestParamInfo<OneRowCase>& info) { return std::string(info.param.name); });

TEST(SectionFigureCases, Pier10NamesItsTipOverTheLayerJustBelow) {
  for (bool perpendicular : {true, false}) {
    SCOPED_TRACE(perpendicular ? "across" : "along");
    const Shown s(PopulationPier(10), perpendicular, 0);
    ExpectInOrder(s, "-28.250", -28.25, "-28.500", -28.5);
    s.Figshot(perpendicular ? "section_rules_pier10_across_fitted" : "section_rules_pier10_along_fitted");
  }
}

TEST(SectionFigureCases, Pier470AlongNamesItsTipOverTheLayerBelow) {
  const Shown s(PopulationPier(470), false, 0);
  ExpectInOrder(s, "-32.250", -32.25, "-33.000", -33.0);
  s.Figshot("section_rules_pier470_along_fitted");
}

TEST(SectionFigureCases, Pier320NamesItsJointOverTheSeaBedFittedAndZoomedTheLayerInView) {
  // The joint at -11.750 stands 0.25 m over the sea bed at -12.000.
  for (int zooms : {0, 1}) {
    SCOPED_TRACE(zooms);
    const Shown s(PopulationPier(320), true, zooms);
    ASSERT_EQ(s.data.pier.DesignDepthFront, -12.0);
    ExpectInOrder(s, "-11.750", -11.75, "-12.000", -12.0);
    if (zooms == 1) {
      EXPECT_TRUE(NamedAtItsLine(s, "-15.500", -15.5));
    }
    s.Figshot(zooms == 0 ? "section_rules_pier320_across_fitted" : "section_rules_pier320_across_zoomed_once");
  }
}

// Zoomed once across, the first layers' tops under the raked piles stand in
// wedges between piles narrower than their texts; those with room in the
// wedge a little up the pile are tied to it by a leader. The change of
// section at -11.522, its mark aslant across pile 5 in a wedge 25 to 30
// pixels wide, has no place in the open whose leader keeps off pile 6's
// mark at -10.845 above the boundary under its mark: it is tied through
// pile 6 and that boundary, below pile 6's mark, on a leader ending in a dot
// on its own mark, and with every level named the note is not shown.
TEST(SectionFigureCases, Pier7ZoomedOnceTiesTheLevelsBetweenItsRakedPiles) {
  const Shown s(PopulationPier(7), true, 1);
  EXPECT_TRUE(NamedAtItsLine(s, "-11.239", -11.239));
  EXPECT_TRUE(NamedAtItsLine(s, "-10.845", -10.845));
  const FigureRecords r = s.canvas.ForRules();
  EXPECT_TRUE(NamesLevelInView(r, "-11.522"));
  EXPECT_FALSE(s.NoteShown());
  s.Figshot("section_rules_pier7_across_zoomed_once");
}

TEST(SectionFigureCases, Pier340ZoomedTwiceNamesTheSeaBedAndTheLayerWithNoPileInView) {
  const Shown s(PopulationPier(340), true, 2);
  ASSERT_EQ(s.data.pier.DesignDepthFront, -8.0);
  EXPECT_TRUE(NamedAtItsLine(s, "-8.000", -8.0));
  EXPECT_TRUE(NamedAtItsLine(s, "-10.500", -10.5));
  s.Figshot("section_rules_pier340_across_zoomed_twice");
}

// Fitted, piles 20 pixels apart leave no room beside the sea bed: its text
// stands over the water beyond the deck, tied to the sea bed by a leader.
// Zoomed once, piles 45 pixels apart still hold no text of 41 pixels with
// its clearance, and a boundary runs every 3 pixels under the sea bed: its
// text stands over the deck, tied to the sea bed between two piles by a
// leader through the deck.
TEST(SectionFigureCases, Generated20NamesItsSeaBedFittedAndZoomedOnce) {
  const Shown fitted(LargePier(20, kMaxVehicles), true, 0);
  ASSERT_EQ(fitted.data.pier.DesignDepthFront, -10.0);
  EXPECT_TRUE(NamedAtItsLine(fitted, "-10.000", -10.0));
  fitted.Figshot("section_rules_generated20_across_fitted");
  const Shown zoomed(LargePier(20, kMaxVehicles), true, 1);
  EXPECT_TRUE(NamedAtItsLine(zoomed, "-10.000", -10.0));
  zoomed.Figshot("section_rules_generated20_across_zoomed_once");
}

TEST(SectionFigureCases, TheLargestPierZoomedOnceNamesItsSlopingSeaBed) {
  // Across the face line the sea bed slopes down to the front; zoomed on
  // the middle, the first layer's top is named at piles it passes, and
  // where the fanning boundaries leave no room the note says so.
  // The case is that pier's own sloping sea bed: without it there is
  // nothing to look at.
  const std::optional<kelvane::InputData> largest = SharedLargestPierIfThere();
  if (!largest) GTEST_SKIP() << "the largest pier is not beside the repository";
  const Shown s(*largest, true, 1);
  int inView = 0, named = 0;
  for (int i = 1; i <= static_cast<int>(s.g.PileTipPoint.size()); ++i) {
    const kelvane::PileRecord* pile = SectionPile(s.data, s.g, i);
    if (!pile || pile->soil.SoilLayerCount < 1) continue;
    const double bed = pile->soil.LayerTopElevation[1];
    const double y = s.LineY(bed);
    const double x = std::floor((AxisX(s.g, i, bed) - s.w.Xmin) * s.w.Scale);
    if (x < 0 || x > 473 || y < 0 || y > 385) continue;
    ++inView;
    char text[16];
    std::snprintf(text, sizeof text, "%.3f", bed);
    if (NamedAtItsLine(s, text, bed)) ++named;
  }
  EXPECT_GE(inView, 1);
  EXPECT_GE(named, 1);
  EXPECT_TRUE(named == inView || s.NoteShown());
  s.Figshot("section_rules_largest_across_zoomed_once");
}

}  // namespace
}  // namespace dravik::tools
