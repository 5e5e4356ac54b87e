// The pile plan of the window population's sample, with nothing selected and
// with each row of either grid selected, keeps the rules of every figure
// (pile_plan_views.h): piers 5, 10, 66, 178, 320, 340 and 470 of the
// population (66: a long narrow block whose values along crowd), the
// generated 20 × 20 pier, the shared largest pier where it is beside the
// repository, and the crane example.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

#include "kelvane/ui/common/recording_canvas.h"
#include "kelvane/ui/common/testkit/figshot.h"
#include "kelvane/ui/pages/conditions/block_plan_figure.h"
#include "kelvane/ui/pages/conditions/pile_plan_figure.h"
#include "kelvane/ui/pages/conditions/row_caption.h"
#include "tools/figure_rules/pile_plan_views.h"
#include "tools/project_files/project_files.h"

namespace dravik::tools {
namespace {

using namespace kelvane::ui;

std::optional<kelvane::InputData> PierBesideTheRepository(const std::string& path) {
  for (const char* up : {"", "../", "../../"}) {
    const std::filesystem::path file = std::filesystem::path(DRAVIK_SOURCE_DIR) / up / path;
    kelvane::InputData data;
    if (std::filesystem::exists(file) && ReadPier(file.string(), data)) return data;
  }
  return std::nullopt;
}

struct SamplePier {
  const char* name;
  std::function<std::optional<kelvane::InputData>()> data;
};

class PilePlanRules : public ::testing::TestWithParam<SamplePier> {};

TEST_P(PilePlanRules, EveryViewKeepsTheRules) {
  const std::optional<kelvane::InputData> data = GetParam().data();
  if (!data) GTEST_SKIP() << "not beside the repository";
  FigureRuleCounts counts;
  CheckPilePlanViews(*data, GetParam().name, counts, 10);
  // Nothing selected and each row of both directions.
  const long views = 1 + data->pier.PileRowsPar + data->pier.PileRowsPerp;
  EXPECT_EQ(counts.views, views);
  for (int r = 0; r < kFigureRuleCount; ++r) {
    const auto rule = static_cast<std::size_t>(r);
    std::string cases;
    for (const std::string& c : counts.cases[rule]) cases += "\n  " + c;
    EXPECT_EQ(counts.broken[rule], 0) << FigureRuleName(static_cast<FigureRule>(r)) << cases;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sample, PilePlanRules,
    ::testing::Values(SamplePier{"Pier5", [] { return std::optional(PopulationPier(5)); }},
                      SamplePier{"Pier10", [] { return std::optional(PopulationPier(10)); }},
                      SamplePier{"Pier66", [] { return std::optional(PopulationPier(66)); }},
                      SamplePier{"Pier178", [] { return std::optional(PopulationPier(178)); }},
                      SamplePier{"Pier320", [] { return std::optional(PopulationPier(320)); }},
                      SamplePier{"Pier340", [] { return std::optional(PopulationPier(340)); }},
                      SamplePier{"Pier470", [] { return std::optional(PopulationPier(470)); }},
                      SamplePier{"Generated20", [] { return std::optional(LargePier(20, kMaxVehicles)); }},
                      SamplePier{"SharedLargest",
                                 [] { return PierBesideTheRepository("shared/cases/performance/largest-pier.qdm"); }},
                      SamplePier{"Crane", [] { return PierBesideTheRepository("examples/inclined_piles_crane.qdm"); }}),
    [](const ::testing::TestParamInfo<SamplePier>& info) { return std::string(info.param.name); });

// Population pier 66 (10 × 134.5 m, 2 × 21 rows): the caption of row 10
// along (Lbl_gm01, a label over the plan, not drawn on it), where the
// editor's rule puts it (left of the first row across, just under the row,
// here at the block's mid-height), stands on the block length's value
// 134.500 and across the chain's lines. The checks read the caption as a
// text of the plan: drawn there they report both; where the page puts it
// they report nothing, and it stands level with its row.
TEST(PilePlanCaption, IsReadAsATextOfThePlan) {
  const kelvane::InputData data = PopulationPier(66);
  const kelvane::PierDimensions& d = data.pier;
  ASSERT_GE(d.PileRowsPar, 10);
  std::vector<double> par = d.PileSpacingPar, perp = d.PileSpacingPerp;
  par.resize(static_cast<std::size_t>(d.PileRowsPar) + 2, 0.0);
  perp.resize(static_cast<std::size_t>(d.PileRowsPerp) + 2, 0.0);
  par.front() = perp.front() = 0.0;
  par.back() = d.PlanLength;
  perp.back() = d.PlanWidth;
  PlanFigureView view;
  view.blockLength = d.PlanLength;
  view.blockWidth = d.PlanWidth;
  view.jointSlabWidth = d.ConnectingSlabWidth;
  view.rowCounts = {d.PileRowsPar, d.PileRowsPerp};
  view.positions = {&par, &perp};
  view.selectedRows[0] = 10;
  RecordingCanvas canvas(kFigurePictureWidth, kFigurePictureHeight);
  const std::optional<PlanFigureFrame> frame = DrawBlockPlan(canvas, view);
  ASSERT_TRUE(frame);
  kelvane::PileLayoutPage page;
  page.PlanRowCounts = {static_cast<std::int16_t>(d.PileRowsPar), static_cast<std::int16_t>(d.PileRowsPerp)};
  const RowCaption atRule = RowCaptionAtRule(0, 10, "10列目", *frame, d, page);
  QColor colour;
  PilePlanOverlay overlay(canvas, frame, view, colour);
  overlay.KeepClearOf(atRule.label);
  overlay.DrawWithRowSelected(0, 10);
  ShowRowCaption(canvas.Log(), atRule);
  bool onLength = false, crossed = false;
  for (const BrokenRule& b : CheckFigure(canvas.ForRules())) {
    onLength = onLength || (b.rule == FigureRule::TextsOverlap && b.what == "134.500 / 10列目");
    crossed = crossed || (b.rule == FigureRule::TextCrossed && b.what == "10列目");
  }
  EXPECT_TRUE(onLength);
  EXPECT_TRUE(crossed);

  const std::optional<FigureRecords> shown = PilePlanRecords(data, 0, 10);
  ASSERT_TRUE(shown);
  const auto caption = std::find_if(shown->texts.begin(), shown->texts.end(),
                                    [](const FigureText& t) { return t.text == "10列目"; });
  ASSERT_NE(caption, shown->texts.end());
  for (const BrokenRule& b : CheckFigure(*shown)) ADD_FAILURE() << FigureRuleName(b.rule) << ": " << b.what;
  // Level with row 10: its line within a line's height (180 twips) of the
  // glyphs.
  const double y = frame->Y(par[10]);
  EXPECT_LE(std::max(caption->ink.top - y, y - caption->ink.bottom), 180.0);
}

// The plans looked at: pier 5 and the largest pier with nothing selected,
// pier 178 with row 2 along its length selected (its first spacing, 1 m,
// left out beside the selected 5 m and marked above the block), the largest
// pier with row 3 across selected (its last spacing, 1.6 m, under the
// lines at the picture's edge, hung from its segment's middle), the crane;
// the captions of pier 66 with row 10 along (beside the block, level with
// the row, off the block length's value), pier 72 with row 3 across (over
// its row's last pile, off the extension line under the block), pier 37
// with row 12 along (off the run's value 3@5.000), and pier 178 with row 3
// along, whose crowded rows leave it no room (left out).
TEST(PilePlanPictures, ForTheEye) {
  struct Shot {
    const char* name;
    std::optional<kelvane::InputData> data;
    int direction, row;
  };
  const Shot shots[] = {
      {"pile_plan_pier5", PopulationPier(5), -1, 0},
      {"pile_plan_pier178_along_2", PopulationPier(178), 0, 2},
      {"pile_plan_largest", PierBesideTheRepository("shared/cases/performance/largest-pier.qdm"), -1, 0},
      {"pile_plan_largest_across_3", PierBesideTheRepository("shared/cases/performance/largest-pier.qdm"), 1, 3},
      {"pile_plan_crane", PierBesideTheRepository("examples/inclined_piles_crane.qdm"), -1, 0},
      {"pile_plan_pier66_along_10", PopulationPier(66), 0, 10},
      {"pile_plan_pier72_across_3", PopulationPier(72), 1, 3},
      {"pile_plan_pier37_along_12", PopulationPier(37), 0, 12},
      {"pile_plan_pier178_along_3", PopulationPier(178), 0, 3},
  };
  for (const Shot& shot : shots) {
    if (!shot.data) continue;
    EXPECT_FALSE(
        testkit::Figshot(PilePlanPicture(*shot.data, shot.direction, shot.row), QString::fromUtf8(shot.name)).isEmpty())
        << shot.name;
  }
}

}  // namespace
}  // namespace dravik::tools
