/*
 * Colours the slab regions by painting over: the whole block first, the inner rectangle on it,
 * then the corners if the pattern has them. BeginSlabPlan must come first, as it clears the
 * picture and gives the rectangle; without a plan neither panels nor legend are drawn.
 */
#include "kelvane/ui/pages/conditions/slab_support_figure.h"

#include <vector>

#include "kelvane/ui/pages/conditions/figure_colours.h"
#include "kelvane/ui/pages/conditions/slab_plan.h"

namespace dravik::kelvane::ui {

namespace {

using namespace figure_colour;

struct SupportType {
  const char* legend;
  QColor colour;
};

const SupportType kFourFixed{"：四辺固定版", kBlue};
const SupportType kThreeFixed{"：三辺固定一辺自由版", kYellow};
const SupportType kCantilever{"：二辺固定二辺自由版(片持)", kRed};
const SupportType kNotStudied{"：検討しない", kGrey};

}  // namespace

void DrawSlabSupportFigure(Canvas& c, const PlanFigureView& view, int pattern) {
  const std::optional<SlabPlan> plan = BeginSlabPlan(c, view);
  if (!plan) return;
  const PlanFigureFrame& f = plan->frame;
  const double xa = plan->innerLeft, ya = plan->innerTop, xb = plan->innerRight, yb = plan->innerBottom;
  const double l = f.left, t = f.top, r = f.jointX, b = f.bottom;
  c.Box(l, t, r, b, pattern == 1 ? kGrey : kYellow, true);
  c.Box(xa, ya, xb, yb, kBlue, true);
  // Each box runs from a block corner to the nearest corner of the inner rectangle, so yellow
  // stays only along the edges between them.
  if (pattern != 0 && pattern != 1) {
    c.Box(l, t, xa, ya, kRed, true);
    c.Box(r, t, xb, ya, kRed, true);
    c.Box(l, b, xa, yb, kRed, true);
    c.Box(r, b, xb, yb, kRed, true);
  }
  FinishSlabPlan(c, *plan, view, kCyan);

  std::vector<SupportType> legend = {kFourFixed};
  if (pattern == 0) {
    legend.push_back(kThreeFixed);
  } else if (pattern == 1) {
    legend.push_back(kNotStudied);
  } else {
    legend.push_back(kThreeFixed);
    legend.push_back(kCantilever);
  }
  const double size = c.FontSize();
  for (std::size_t i = 0; i < legend.size(); ++i) {
    // Lines step down by 250: the third (i = 2) stands 2600 below the centre.
    const double y = f.centreY + 2100 + 250 * static_cast<double>(i);
    c.SetForeColor(legend[i].colour);
    c.PrintAt(f.centreX, y, "■");
    c.SetForeColor(kWhite);
    c.PrintAt(f.centreX + 20 * size, y, QString::fromUtf8(legend[i].legend));
  }
}

}  // namespace dravik::kelvane::ui
