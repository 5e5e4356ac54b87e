#pragma once
// The pile layout drawn over the block plan on Pic_bm1(2): one marker per
// pile (a disc where a row stands at the position of the row before it),
// the row being edited in cyan, and the dimension chains of the rows below
// and left of the block. Nothing here clears the picture: the callers that
// start a fresh plan draw the block plan first.
//
// Everything is drawn in the block plan frame the last DrawBlockPlan made;
// while there is none (no block applied) nothing is drawn, and neither when a
// direction's positions do not hold its rows.

#include <QColor>
#include <QRectF>
#include <QString>
#include <optional>

#include "kelvane/ui/common/canvas.h"
#include "kelvane/ui/pages/conditions/plan_figure_view.h"

namespace dravik::kelvane::ui {

// The legend of the marks of values left out, printed in 10 points centred
// at the top of the plan, 50 twips down, when a chain leaves values out.
inline const QString kPilePlanLeftOutLegend = QString::fromUtf8("* 寸法値を省略（杭の位置の表を参照）");

class PilePlanOverlay {
 public:
  // `markerColour` is the page's PileMarkerColour: the marker procedures
  // draw in it, the redraw procedures set it and it keeps the last value.
  PilePlanOverlay(Canvas& canvas, const std::optional<PlanFigureFrame>& blockPlanFrame, const PlanFigureView& view,
                  QColor& markerColour);

  // The marker of the pile at (u, v) m: a circle of radius 60 twips and a
  // cross of ±60.
  void DrawPileMarker(double u, double v);
  // The same with a disc of radius 30, for a row at its previous row's place.
  void DrawCoincidentPileMarker(double u, double v);
  // Every marker in white and both chains, when both directions have rows.
  void RedrawPilePlan();
  // Every marker in white, without the chains.
  void DrawPileMarkers();
  // The same without the test on the counts.
  void RedrawPilePlanAfterEdit();
  // Every marker white, then the selected row of direction 0 (any other
  // value: 1) in cyan. A selected row outside 1..count adds nothing.
  void HighlightSelectedPile(int direction);
  // Both chains; the label of row selectedRowPar (vertical chain) and
  // selectedRowPerp (horizontal chain) in cyan, 0 for none.
  void DrawPilePlanDimensions(int selectedRowPar, int selectedRowPerp);
  // The plan while row `row` of direction 0 (any other value: 1) is edited:
  // every marker, both chains with that row's value, the row in cyan.
  void DrawWithRowSelected(int direction, int row);
  // A place on the picture, in twips, that the chains' values and marks
  // keep clear of from now on: the caption of the row being edited, a label
  // laid over the picture, which would hide what stands under it. The
  // selected row's value is placed before it is kept clear of. `breaks`,
  // where the caption stands across dimension lines, is the box around its
  // glyphs cleared once the plan with the row selected is drawn, so that
  // those lines break behind it.
  void KeepClearOf(const QRectF& area, const std::optional<QRectF>& breaks = std::nullopt) {
    clearOf_ = area;
    breaks_ = breaks;
  }

 private:
  bool Drawable() const;
  void AllPiles();
  // Each chain returns whether it marked values it left out.
  bool HorizontalChain(int selected);
  bool VerticalChain(int selected);


  Canvas& c_;
  const std::optional<PlanFigureFrame>& frame_;
  const PlanFigureView& view_;
  QColor& colour_;
  std::optional<QRectF> clearOf_;
  std::optional<QRectF> breaks_;
};

}  // namespace dravik::kelvane::ui
