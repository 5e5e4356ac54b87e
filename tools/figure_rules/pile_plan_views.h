#pragma once
// The pile plan of sub-tab 条件その３ of a pier in every view an engineer
// reaches, each checked against the rules of every figure
// (kelvane/ui/common/figure_rules.h): nothing selected, and each row of
// either position grid selected, as the page draws them (the block plan
// afresh, the markers, the chains with the selected row's spacing first and
// the row highlighted). The tool figure_rules runs it over hundreds of
// piers; the CI over a sample.

#include <QImage>
#include <optional>
#include <string>

#include "kelvane/data/input_data.h"
#include "tools/figure_rules/section_figure_views.h"

namespace dravik::tools {

// Checks every view of the pile plan of `data`, named `pier` in the cases
// kept; keeps up to `casesKept` cases of each rule. A pier without rows in
// either direction has no plan to check. A view with a row selected shows
// the caption of that row (Lbl_gm01) where the page puts it, and the checks
// read it as one of the plan's texts. With `shots` a folder, writes the
// pictures of up to `casesKept` views that break a rule, or whose caption
// the plan moved from the editor's place or left out, there.
void CheckPilePlanViews(const kelvane::InputData& data, const std::string& pier, FigureRuleCounts& counts,
                        std::size_t casesKept = 5, const std::string& shots = {});

// What the checks read of one view (direction and row as for the picture
// below), the caption included; none without a plan.
std::optional<kelvane::ui::FigureRecords> PilePlanRecords(const kelvane::InputData& data, int direction, int row);

// The picture of one view, for the eye: direction −1 nothing selected, 0 a
// row along the length, 1 one across the width, its caption shown. 360 × 387
// pixels.
QImage PilePlanPicture(const kelvane::InputData& data, int direction, int row);

}  // namespace dravik::tools
