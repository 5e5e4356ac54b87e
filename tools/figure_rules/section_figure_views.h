#pragma once
// The 模式図 of a pier in every view an engineer reaches, each checked against
// the rules of every figure (kelvane/ui/common/figure_rules.h): both
// directions, the first and the last row of each, fitted, zoomed in once and
// twice and out once by the bands of the window walk, and the windows zoomed
// in panned to both ends of the section. The tool figure_rules runs it over
// hundreds of piers; the CI over a sample.

#include <array>
#include <string>
#include <vector>

#include "kelvane/data/input_data.h"
#include "kelvane/ui/common/figure_rules.h"

namespace dravik::tools {

struct FigureRuleCounts {
  long views = 0;
  // Per rule, how many times it was broken.
  std::array<long, kelvane::ui::kFigureRuleCount> broken{};
  // The first cases of each rule, "pier, view: what at (x, y) pixels".
  std::array<std::vector<std::string>, kelvane::ui::kFigureRuleCount> cases;
  long Total() const;
  void Add(const FigureRuleCounts& other);
};

// Checks every view of the 模式図 of `data`, named `pier` in the cases kept;
// keeps up to `casesKept` cases of each rule.
void CheckSectionViews(const kelvane::InputData& data, const std::string& pier, FigureRuleCounts& counts,
                       std::size_t casesKept = 5);

// The pier read from a project file; false when it cannot be read.
bool ReadPier(const std::string& path, kelvane::InputData& data);

}  // namespace dravik::tools
