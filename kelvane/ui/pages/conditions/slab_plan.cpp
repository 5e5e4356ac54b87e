/*
 * Brackets the drawing of a slab plan. BeginSlabPlan clears the picture, fixes the frame and
 * measures the rectangle through the outermost rows; the caller then fills its panels, and
 * FinishSlabPlan draws outline and rows last, since a later fill would cover them.
 */
#include "kelvane/ui/pages/conditions/slab_plan.h"

#include "kelvane/ui/pages/conditions/figure_colours.h"

namespace dravik::kelvane::ui {

using namespace figure_colour;

std::optional<SlabPlan> BeginSlabPlan(Canvas& c, const PlanFigureView& view) {
  c.SetBackColor(kBlack);
  c.SetFillStyle(FillStyle::Transparent);
  c.Cls();
  std::optional<PlanFigureFrame> frame = SetPilePlanFrame(view, 0.0, 0.0);
  if (!frame) return std::nullopt;
  const PlanFigureFrame& f = *frame;
  c.Box(f.left, f.top, f.jointX, f.bottom, kWhite);
  SlabPlan plan;
  plan.frame = f;
  plan.parRows = view.Count(0);
  plan.perpRows = view.Count(1);
  // Past this check row 1 and the last row exist in both directions. With a single row they are
  // the same, and the rectangle shrinks to a line or a point.
  if (plan.parRows == 0 || plan.perpRows == 0 || !view.HasPositions(0) || !view.HasPositions(1)) return std::nullopt;
  plan.innerLeft = f.X(view.Position(1, 1));
  plan.innerRight = f.X(view.Position(1, plan.perpRows));
  plan.innerTop = f.Y(view.Position(0, 1));
  plan.innerBottom = f.Y(view.Position(0, plan.parRows));
  return plan;
}

void FinishSlabPlan(Canvas& c, const SlabPlan& plan, const PlanFigureView& view, const QColor& rowColour) {
  const PlanFigureFrame& f = plan.frame;
  c.Box(f.left, f.top, f.jointX, f.bottom, kWhite);
  for (int i = 1; i <= plan.parRows; ++i)
    c.Line(f.left, f.Y(view.Position(0, i)), f.jointX, f.Y(view.Position(0, i)), rowColour);
  for (int k = 1; k <= plan.perpRows; ++k)
    c.Line(f.X(view.Position(1, k)), f.top, f.X(view.Position(1, k)), f.bottom, rowColour);
}

}  // namespace dravik::kelvane::ui
