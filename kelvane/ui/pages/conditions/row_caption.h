#pragma once
// The caption of the pile row being edited (Lbl_gm01, "3列目"): a label laid
// over the block plan on Pic_bm1(2), transparent, its text in cyan. It is not
// drawn on the picture, so the plan's drawing does not know it; what it
// covers is worked out here, in twips of the picture, for the page that
// places the label and for the checks that read the plan as the engineer
// sees it.

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>

#include "kelvane/data/pier_dimensions.h"
#include "kelvane/data/pile_layout.h"
#include "kelvane/ui/common/canvas.h"
#include "kelvane/ui/pages/conditions/plan_figure_view.h"

namespace dravik::kelvane::ui {

struct RowCaption {
  QString text;
  // The label's place, whole pixels as the widget takes it, in twips.
  QRectF label;
  // Where the caption stands across dimension lines: the box, around its
  // glyphs, that the plan clears behind it (PilePlanOverlay::KeepClearOf).
  std::optional<QRectF> breaks;
};

// The label's font: the Japanese face at kPileRowLabelFontSize.
QFont RowCaptionFont();

// The caption of row `row` of `direction` where the position editor's rule
// puts it (PileRowLabelPlace): its width the caption's characters and one
// more at the line height, its height one and a half lines.
RowCaption RowCaptionAtRule(int direction, int row, const std::string& caption, const PlanFigureFrame& frame,
                            const PierDimensions& pier, const PileLayoutPage& page);

// Where a canvas text must stand (the top-left corner of its cell) for its
// glyphs to fall where the label draws them: at the label's left, the line
// centred in the label's height on the face's own metrics.
QPointF RowCaptionTextAt(const RowCaption& caption);

// Logs the caption on `device` as the label shows it over the picture, in
// cyan, where it stands: for the checks and the pictures that stand for the
// page, not for the page's picture, which the label covers itself.
void ShowRowCaption(CanvasDevice& device, const RowCaption& caption);

// The caption moved, where its place by the rule would touch a text of the
// plan that stays where it is (the annotations, the edited row's value), be
// crossed by a line or a pile's marker, or be cut at the picture's edge, to
// the nearest place where it is clear of them and still names its row:
// level with the row along the length (left or right of it, above or below
// its line by no more than a line), centred on the row across under or over
// it, and nearer the row than any other row of its direction by a quarter
// of a line. Where every such place is crossed by a line, the nearest where
// only the straight dimension and direction lines beside the block pass,
// which break behind it as they do behind a chain's value. The plan's other
// values make way for it (PilePlanOverlay::KeepClearOf). Where no place will
// do (rows so crowded that no line's height by the row is free of markers,
// arrowheads and texts) there is none: the
// caption is left out rather than laid over the piles or another text, as a
// chain's value with no room is, and the row is still named by its cyan
// markers and value and by the grid beside the plan. Without a block, or
// for a row the view does not hold, the caption stays where the rule put it.
std::optional<RowCaption> PlaceRowCaption(const RowCaption& atRule, const PlanFigureView& view, int direction,
                                          int row);

}  // namespace dravik::kelvane::ui
