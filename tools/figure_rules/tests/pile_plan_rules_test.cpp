// The pile plan of the window population's sample, with nothing selected and
// with each row of either grid selected, keeps the rules of every figure
// (pile_plan_views.h): piers 5, 10, 66, 178, 320, 340 and 470 of the
// population (66: a long narrow block whose values along crowd), the
// generated 20 × 20 pier, the shared largest pier where it is beside the
// repository, and the crane example.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "kelvane/ui/common/testkit/figshot.h"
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

// The plans looked at: pier 5 and the largest pier with nothing selected,
// pier 178 with row 2 along its length selected (its first spacing, 1 m,
// left out beside the selected 5 m and marked above the block), the largest
// pier with row 3 across selected (its last spacing, 1.6 m, under the
// lines at the picture's edge, hung from its segment's middle), the crane.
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
