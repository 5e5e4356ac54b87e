#include "tools/figure_rules/pile_plan_views.h"

#include <QColor>
#include <cstdio>
#include <optional>
#include <vector>

#include "kelvane/ui/common/picture_box.h"
#include "kelvane/ui/common/recording_canvas.h"
#include "kelvane/ui/pages/conditions/block_plan_figure.h"
#include "kelvane/ui/pages/conditions/pile_plan_figure.h"

namespace dravik::tools {
namespace {

using namespace kelvane::ui;

constexpr double kTwipsPerPixel = 15.0;

// The positions of a direction as the page holds them: 0, the rows, the
// block's dimension.
struct PlanPositions {
  std::vector<double> par, perp;
};

std::optional<PlanPositions> PositionsOf(const kelvane::PierDimensions& d) {
  if (d.PlanLength <= 0 || d.PlanWidth <= 0 || d.PileRowsPar < 1 || d.PileRowsPerp < 1) return std::nullopt;
  PlanPositions p{d.PileSpacingPar, d.PileSpacingPerp};
  p.par.resize(static_cast<std::size_t>(d.PileRowsPar) + 2, 0.0);
  p.perp.resize(static_cast<std::size_t>(d.PileRowsPerp) + 2, 0.0);
  p.par.front() = 0.0;
  p.perp.front() = 0.0;
  p.par.back() = d.PlanLength;
  p.perp.back() = d.PlanWidth;
  return p;
}

PlanFigureView ViewOf(const kelvane::PierDimensions& d, const PlanPositions& p, int direction, int row) {
  PlanFigureView v;
  v.blockLength = d.PlanLength;
  v.blockWidth = d.PlanWidth;
  v.jointSlabWidth = d.ConnectingSlabWidth;
  v.rowCounts = {d.PileRowsPar, d.PileRowsPerp};
  v.positions = {&p.par, &p.perp};
  if (direction >= 0) v.selectedRows[static_cast<std::size_t>(direction)] = row;
  return v;
}

// Draws one view as the page does.
std::optional<PlanFigureFrame> Draw(Canvas& canvas, const PlanFigureView& view, int direction, int row) {
  QColor colour;
  const std::optional<PlanFigureFrame> frame = DrawBlockPlan(canvas, view);
  PilePlanOverlay overlay(canvas, frame, view, colour);
  if (direction < 0) {
    overlay.RedrawPilePlan();
  } else {
    overlay.DrawWithRowSelected(direction, row);
  }
  return frame;
}

}  // namespace

void CheckPilePlanViews(const kelvane::InputData& data, const std::string& pier, FigureRuleCounts& counts,
                        std::size_t casesKept) {
  const kelvane::PierDimensions& d = data.pier;
  const std::optional<PlanPositions> positions = PositionsOf(d);
  if (!positions) return;
  for (int direction : {-1, 0, 1}) {
    const int last = direction < 0 ? 0 : (direction == 0 ? d.PileRowsPar : d.PileRowsPerp);
    for (int row = direction < 0 ? 0 : 1; row <= last; ++row) {
      const PlanFigureView view = ViewOf(d, *positions, direction, row);
      RecordingCanvas canvas(kFigurePictureWidth, kFigurePictureHeight);
      if (!Draw(canvas, view, direction, row)) continue;
      ++counts.views;
      for (const BrokenRule& b : CheckFigure(canvas.ForRules())) {
        const auto r = static_cast<std::size_t>(b.rule);
        ++counts.broken[r];
        if (counts.cases[r].size() >= casesKept) continue;
        char where[64];
        std::snprintf(where, sizeof where, " at (%.0f, %.0f)", b.at.x / kTwipsPerPixel, b.at.y / kTwipsPerPixel);
        const std::string view = direction < 0 ? "nothing selected"
                                               : (direction == 0 ? "along row " : "across row ") + std::to_string(row);
        counts.cases[r].push_back(pier + ", pile plan, " + view + ": " + b.what + where);
      }
    }
  }
}

QImage PilePlanPicture(const kelvane::InputData& data, int direction, int row) {
  QImage image(360, 387, QImage::Format_RGB32);
  image.fill(Qt::black);
  const std::optional<PlanPositions> positions = PositionsOf(data.pier);
  if (!positions) return image;
  RecordingCanvas canvas(kFigurePictureWidth, kFigurePictureHeight);
  ImageDevice device(image);
  canvas.AddDevice(&device);
  Draw(canvas, ViewOf(data.pier, *positions, direction, row), direction, row);
  canvas.RemoveDevice(&device);
  return image;
}

}  // namespace dravik::tools
