// pile_plan_bench
//
// Paints the block plan of page 1 (DrawBlockPlan) and then every pile marker
// with both dimension chains (RedrawPilePlan) for 20 × 20 pile rows into a
// picture box offscreen, and prints the longest and the mean time of a
// complete redraw over a number of rounds after the first, which also loads
// the font. Then the same for the plan as an opened position cell shows it:
// the caption of the row placed clear of the plan (PlaceRowCaption), the plan
// drawn afresh with that row selected, keeping clear of the caption, for
// every row of both directions.

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <vector>

#include "kelvane/ui/common/picture_box.h"
#include "kelvane/ui/pages/conditions/block_plan_figure.h"
#include "kelvane/ui/pages/conditions/pile_plan_figure.h"
#include "kelvane/ui/pages/conditions/row_caption.h"

using namespace dravik::kelvane::ui;
using Clock = std::chrono::steady_clock;

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  PictureBox picture;
  picture.SetSizeTwips(static_cast<int>(kFigurePictureWidth), static_cast<int>(kFigurePictureHeight));
  // 20 rows evenly in a 40 × 30 m block with a 5 m slab.
  auto rows = [](double d) {
    std::vector<double> p = {0.0};
    for (int k = 0; k < 20; ++k) p.push_back(0.5 + k * (d - 1.0) / 19.0);
    p.push_back(d);
    return p;
  };
  const std::vector<double> par = rows(40.0);
  const std::vector<double> perp = rows(30.0);
  PlanFigureView view;
  view.blockLength = 40.0;
  view.blockWidth = 30.0;
  view.jointSlabWidth = 5.0;
  view.rowCounts = {20, 20};
  view.positions = {&par, &perp};
  QColor colour;
  const int rounds = 50;
  double first = 0.0, longest = 0.0, sum = 0.0;
  for (int r = 0; r < rounds; ++r) {
    const auto start = Clock::now();
    std::optional<PlanFigureFrame> frame = DrawBlockPlan(picture, view);
    PilePlanOverlay(picture, frame, view, colour).RedrawPilePlan();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    // The first round also loads the Japanese font.
    if (r == 0) {
      first = ms;
      continue;
    }
    longest = std::max(longest, ms);
    sum += ms;
  }
  std::printf("DrawBlockPlan + RedrawPilePlan, 20 x 20 piles: first %.2f ms (font loaded), then longest %.2f ms, "
              "mean %.2f ms over %d rounds\n",
              first, longest, sum / (rounds - 1), rounds - 1);

  dravik::kelvane::PierDimensions pier;
  pier.PileSpacingPar = par;
  pier.PileSpacingPerp = perp;
  dravik::kelvane::PileLayoutPage page;
  page.PlanRowCounts = {20, 20};
  longest = 0.0;
  sum = 0.0;
  int opened = 0;
  // The frame the page keeps from the plan drawn before the cell opened.
  const std::optional<PlanFigureFrame> kept = DrawBlockPlan(picture, view);
  for (int direction : {0, 1}) {
    for (int row = 1; row <= 20; ++row) {
      PlanFigureView selected = view;
      selected.selectedRows[static_cast<std::size_t>(direction)] = row;
      const auto start = Clock::now();
      const std::optional<RowCaption> caption =
          PlaceRowCaption(RowCaptionAtRule(direction, row, dravik::kelvane::PileRowCaption(row), *kept, pier, page),
                          selected, direction, row);
      const std::optional<PlanFigureFrame> frame = DrawBlockPlan(picture, selected);
      PilePlanOverlay overlay(picture, frame, selected, colour);
      if (caption) overlay.KeepClearOf(caption->label, caption->breaks);
      overlay.DrawWithRowSelected(direction, row);
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      longest = std::max(longest, ms);
      sum += ms;
      ++opened;
    }
  }
  std::printf("a position cell opened (caption placed, plan with the row selected), 20 x 20 piles: longest %.2f ms, "
              "mean %.2f ms over %d rows\n",
              longest, sum / opened, opened);
  return 0;
}
