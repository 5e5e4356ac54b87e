#pragma once
// The slab self-weight profile drawn over the section figure (Pic_bm2(8)):
// the change points of the grid 'RC床板自重' as a yellow load profile standing
// on the block's top edge, 4000 twips for the block's dimension of the study
// direction. The area under each segment is filled as one polygon. The
// figure only reads: it counts the grid's leading rows with a position for
// drawing and leaves the input data to the page's store.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kelvane/ui/common/canvas.h"

namespace dravik::kelvane::ui::figures {

// The rows 1.. of the grid as (position, weight) texts.
using SlabWeightRowTexts = std::vector<std::pair<std::string, std::string>>;

// The number of leading rows whose position is not empty.
int LeadingPositionRows(const SlabWeightRowTexts& rows);

// `blockDimension`: the plan width (perpendicular direction) or length
// (parallel) of the pile layout; nothing when the layout has no positive
// length or width, which draws the base line only.
void DrawSlabWeightFigure(Canvas& canvas, const SlabWeightRowTexts& rows, std::optional<double> blockDimension);

// The vertical scale: 10 units per kN/m² up to a largest weight of 2000,
// above that the profile is 200 units high at its largest.
double SlabWeightVerticalScale(double largestWeight);

}  // namespace dravik::kelvane::ui::figures
