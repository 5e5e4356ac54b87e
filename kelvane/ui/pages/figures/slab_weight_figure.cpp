/*
 * Draws the self-weight change points as a filled yellow profile over the block's top edge. The
 * leading rows become points, the block's dimension sets the horizontal scale and the largest
 * weight the vertical one. It does not clear the canvas, so it has to run after the section
 * figure, which does.
 */
#include "kelvane/ui/pages/figures/slab_weight_figure.h"

#include <algorithm>

#include "kelvane/ui/pages/figures/figure_marks.h"

namespace dravik::kelvane::ui::figures {

int LeadingPositionRows(const SlabWeightRowTexts& rows) {
  // Counting stops at the first empty position, so a row filled in after a gap is not drawn.
  int n = 0;
  while (n < static_cast<int>(rows.size()) && !rows[static_cast<std::size_t>(n)].first.empty()) ++n;
  return n;
}

double SlabWeightVerticalScale(double largestWeight) {
  if (largestWeight < 2000.0) return 10.0;
  // A largest weight of 4000 gives 0.05, and 4000 × 0.05 = 200 units of height.
  return 2000.0 / (10.0 * largestWeight);
}

void DrawSlabWeightFigure(Canvas& canvas, const SlabWeightRowTexts& rows, std::optional<double> blockDimension) {
  const FigureCentre c = CentreOf(canvas);
  const double x0 = c.x - 2000;
  const double y0 = c.y - 300;
  const int n = LeadingPositionRows(rows);
  // The test also keeps the division for the horizontal scale away from zero.
  if (blockDimension && *blockDimension > 0.0) {
    const double dimension = *blockDimension;
    const double sx = 4000.0 / dimension;
    struct Point {
      double x, w;
    };
    std::vector<Point> points{{0.0, 0.0}};
    double largest = 0.0;
    for (int k = 0; k < n; ++k) {
      const auto& row = rows[static_cast<std::size_t>(k)];
      points.push_back({LeadingNumber(row.first), LeadingNumber(row.second)});
      largest = std::max(largest, points.back().w);
    }
    // The last weight is carried on to the block's end. Rows (0, 5) and (4, 8) on a dimension of
    // 10 give (0, 0), (0, 5), (4, 8), (10, 8).
    points.push_back({dimension, n > 0 ? points.back().w : 0.0});
    const double sy = SlabWeightVerticalScale(largest);
    auto px = [&](double x) { return x0 + sx * x; };
    auto py = [&](double w) { return y0 - sy * w; };
    for (std::size_t k = 1; k < points.size(); ++k) {
      const Point& from = points[k - 1];
      const Point& to = points[k];
      canvas.Line(px(from.x), py(from.w), px(to.x), py(to.w), kYellow);
      // A segment that runs backwards, has no width or lies on the base line
      // encloses nothing.
      if (sx * (to.x - from.x) > 0.0 && (from.w != 0.0 || to.w != 0.0))
        canvas.FilledPolygon({QPointF(px(from.x), y0), QPointF(px(from.x), py(from.w)), QPointF(px(to.x), py(to.w)),
                              QPointF(px(to.x), y0)},
                             kYellow);
    }
    // Index n is the last row's point, because the start point occupies index 0.
    if (n > 0) canvas.Line(px(dimension), py(points[static_cast<std::size_t>(n)].w), px(dimension), y0, kYellow);
  }
  canvas.Line(x0, y0, x0 + 4000, y0, kWhite);
}

}  // namespace dravik::kelvane::ui::figures
