// The explanatory figures of page 1 on their pictures: the elevation of
// 条件その２ on Pic_bm1(1); on 条件その３ the block plan with the pile layout
// on Pic_bm1(2) and the slab-thickness and slab-support plans on Pic_bm1(0),
// which share its place. Each figure draws whether its picture is shown or
// not; the picture keeps what was drawn last.

#include <QLabel>

#include "kelvane/ui/common/shown_enabled.h"
#include "kelvane/ui/common/twips.h"
#include "kelvane/ui/pages/conditions/block_plan_figure.h"
#include "kelvane/ui/pages/conditions/conditions_page.h"
#include "kelvane/ui/pages/conditions/elevation_figure.h"
#include "kelvane/ui/pages/conditions/pile_plan_figure.h"
#include "kelvane/ui/pages/conditions/slab_support_figure.h"

namespace dravik::kelvane::ui {

void ConditionsPage::ConnectFigures() {
  hooks.DrawSuperstructureFigure = [this](int item) { DrawSuperstructureFigure(item); };
  hooks.DrawBlockPlan = [this] { DrawBlockPlan(); };
  hooks.DrawSlabThicknessPlan = [this](int zone) { DrawSlabThicknessPlan(zone); };
  hooks.SlabPatternClick = [this](int index) { SlabPatternClick(index); };
  Op_gm02.On(&OptionButton::GotFocus, [this](int index) { SlabPatternGotFocus(index); });
}

PlanFigureView ConditionsPage::PlanView() const {
  return PlanFigureViewOf(layout_, state_.data.pier, EnteredJointSlabWidth, state_.PlanOrientation);
}

void ConditionsPage::DrawSuperstructureFigure(int item) {
  if (PictureBox* picture = Pic_bm1[1]) ui::DrawSuperstructureFigure(*picture, item);
}

void ConditionsPage::DrawBlockPlan() {
  if (PictureBox* picture = Pic_bm1[2]) blockPlanFrame_ = ui::DrawBlockPlan(*picture, PlanView());
}

void ConditionsPage::DrawSlabThicknessPlan(int zone) {
  if (PictureBox* picture = Pic_bm1[0]) ui::DrawSlabThicknessPlan(*picture, PlanView(), zone);
}

void ConditionsPage::DrawSlabSupportFigure(int pattern) {
  if (PictureBox* picture = Pic_bm1[0]) ui::DrawSlabSupportFigure(*picture, PlanView(), pattern);
}

void ConditionsPage::SlabPatternClick(int index) { DrawSlabSupportFigure(index); }

void ConditionsPage::SlabPatternGotFocus(int index) {
  ShowAndEnable(Pic_bm1[0], true);
  ShowAndEnable(Pic_bm1[2], false);
  DrawSlabSupportFigure(index);
}

void ConditionsPage::RedrawPilePlan() {
  if (PictureBox* picture = Pic_bm1[2]) {
    const PlanFigureView view = PlanView();
    PilePlanOverlay(*picture, blockPlanFrame_, view, PileMarkerColour).RedrawPilePlan();
  }
}

void ConditionsPage::RedrawPilePlanAfterEdit() {
  if (PictureBox* picture = Pic_bm1[2]) {
    const PlanFigureView view = PlanView();
    PilePlanOverlay(*picture, blockPlanFrame_, view, PileMarkerColour).RedrawPilePlanAfterEdit();
  }
}

void ConditionsPage::ShowSelectedPileRow(int index, int row) {
  PictureBox* picture = Pic_bm1[2];
  if (!picture) return;
  const PlanFigureView view = PlanView();
  // Drawn afresh rather than over the plan: the selected spacing may take
  // the place of a value shown before, which would stay under it.
  blockPlanFrame_ = ui::DrawBlockPlan(*picture, view);
  PilePlanOverlay overlay(*picture, blockPlanFrame_, view, PileMarkerColour);
  // The caption of the row being edited lies over the picture: the values
  // and marks of the chains keep clear of it rather than stand under it.
  if (Lbl_gm01 && Lbl_gm01->isVisibleTo(picture) && rowCaption_)
    overlay.KeepClearOf(rowCaption_->label, rowCaption_->breaks);
  overlay.DrawWithRowSelected(index, row);
}

}  // namespace dravik::kelvane::ui
