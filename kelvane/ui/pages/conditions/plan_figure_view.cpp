/*
 * Turns the page's layout and pier data into a view of block sizes, row counts and row positions,
 * then fits that view to the picture as a scale and edges in twips. PlanFigureViewOf comes first,
 * as SetPilePlanFrame reads the view it builds. Position is meant to follow a HasPositions test,
 * since it answers 0 for a row it cannot find.
 */
#include "kelvane/ui/pages/conditions/plan_figure_view.h"

#include <algorithm>

#include "platform/basic_numbers.h"

namespace dravik::kelvane::ui {

int PlanFigureView::Count(int direction) const { return std::max(rowCounts[direction == 0 ? 0 : 1], 0); }

double PlanFigureView::Dimension(int direction) const { return direction == 0 ? blockLength : blockWidth; }

bool PlanFigureView::HasPositions(int direction) const {
  const int n = Count(direction);
  if (n == 0) return true;
  const std::vector<double>* p = positions[direction == 0 ? 0 : 1];
  // Strictly more than n, because row k is stored at index k and slot 0 is not read: 3 rows need 4
  // elements.
  return p && p->size() > static_cast<std::size_t>(n);
}

double PlanFigureView::Position(int direction, int k) const {
  const int n = Count(direction);
  if (k <= 0) return 0.0;
  if (k > n) return Dimension(direction);
  const std::vector<double>* p = positions[direction == 0 ? 0 : 1];
  if (!p || static_cast<std::size_t>(k) >= p->size()) return 0.0;
  return (*p)[static_cast<std::size_t>(k)];
}

PlanFigureView PlanFigureViewOf(const PileLayoutPage& page, const PierDimensions& pier, double enteredJointSlabWidth,
                                const std::array<std::int16_t, 2>& orientation) {
  PlanFigureView view;
  view.blockLength = page.PlanBlockLength;
  view.blockWidth = page.PlanBlockWidth;
  view.jointSlabWidth = enteredJointSlabWidth;
  view.rowCounts = {page.PlanRowCounts[0], page.PlanRowCounts[1]};
  // Pointers into pier, not copies: pier must outlive the view, and later edits to its positions
  // show through.
  view.positions = {&pier.PileSpacingPar, &pier.PileSpacingPerp};
  view.selectedRows = {page.SelectedPileRowPar, page.SelectedPileRowPerp};
  view.orientation = orientation;
  return view;
}

std::optional<PlanFigureFrame> SetPilePlanFrame(const PlanFigureView& view, double dx, double dy) {
  PlanFigureFrame f;
  f.centreX = kFigurePictureWidth / 2.0 + dx;
  f.centreY = kFigurePictureHeight / 2.0 + dy;
  const double length = view.blockLength;
  if (length <= 0.0 || view.blockWidth <= 0.0) return std::nullopt;
  const double overall = view.blockWidth + view.jointSlabWidth;
  // Length 7 m, block 4 m and slab 1 m give 3500 / 7 = 500 twips per metre; with centreX 3200,
  // left is 1950, jointX 3950 and right 4450.
  f.scale = overall >= length ? kPlanSpanTwips / overall : kPlanSpanTwips / length;
  f.left = f.centreX - overall * f.scale / 2.0;
  f.top = f.centreY - f.scale * length / 2.0;
  f.jointX = f.left + f.scale * view.blockWidth;
  f.bottom = f.top + f.scale * length;
  f.right = f.centreX + overall * f.scale / 2.0;
  f.bottomAll = f.centreY + f.scale * length / 2.0;
  return f;
}

std::string PlanLengthText(double metres) { return platform::FormatNumber(metres, "0.000"); }

int CharacterCount(const std::string& utf8) {
  // Skips UTF-8 continuation bytes (10xxxxxx), so a three-byte kanji counts as one character.
  return static_cast<int>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace dravik::kelvane::ui
