/*
 * Draws a pier's pile plan on a recording canvas, with nothing selected and then with each row of
 * either direction selected, and runs the figure rules over the records. The checks, the records
 * and the picture share one drawing routine, so they treat a view alike. Its order matters: the
 * block plan yields the frame, the frame places the caption, and the overlay must know the caption
 * before it draws. Counts and kept cases add up in the caller's object from pier to pier.
 */
#include "tools/figure_rules/pile_plan_views.h"

#include <QColor>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include "kelvane/ui/common/picture_box.h"
#include "kelvane/ui/common/recording_canvas.h"
#include "kelvane/ui/pages/conditions/block_plan_figure.h"
#include "kelvane/ui/pages/conditions/pile_plan_figure.h"
#include "kelvane/ui/pages/conditions/row_caption.h"

namespace dravik::tools {
namespace {

using namespace kelvane::ui;

// Divides the rules' positions for the case texts: 1500 prints as 100.
constexpr double kTwipsPerPixel = 15.0;

// The positions of a direction as the page holds them: 0, the rows, the
// block's dimension.
struct PlanPositions {
  std::vector<double> par, perp;
};

std::optional<PlanPositions> PositionsOf(const kelvane::PierDimensions& d) {
  if (d.PlanLength <= 0 || d.PlanWidth <= 0 || d.PileRowsPar < 1 || d.PileRowsPerp < 1) return std::nullopt;
  PlanPositions p{d.PileSpacingPar, d.PileSpacingPerp};
  // Three rows make five entries: 0 at index 0, the rows at 1 to 3, the block's dimension at 4.
  // Resizing fills missing spacings with 0 and drops surplus ones; both ends are then overwritten.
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
  // The view gets the addresses of these vectors, so p must outlive it.
  v.positions = {&p.par, &p.perp};
  // Direction -1 selects nothing and must not be used as an index.
  if (direction >= 0) v.selectedRows[static_cast<std::size_t>(direction)] = row;
  return v;
}

// What one view shows: the frame of the plan drawn, and the caption of the
// row selected, a label laid over the picture that the plan keeps clear of
// (none where it finds no room).
struct DrawnView {
  std::optional<PlanFigureFrame> frame;
  std::optional<RowCaption> caption;
  // The caption stands elsewhere than the editor's rule puts it, or not at
  // all.
  bool captionMoved = false;
};

// Draws one view as the page does, the caption where the page puts its
// label; `caption` is logged on `shown` as the label shows it.
DrawnView Draw(Canvas& canvas, const kelvane::PierDimensions& d, const PlanFigureView& view, int direction, int row,
               CanvasDevice& shown) {
  QColor colour;
  DrawnView drawn;
  drawn.frame = DrawBlockPlan(canvas, view);
  PilePlanOverlay overlay(canvas, drawn.frame, view, colour);
  if (direction < 0) {
    overlay.RedrawPilePlan();
    return drawn;
  }
  if (drawn.frame) {
    kelvane::PileLayoutPage page;
    page.PlanRowCounts = {static_cast<std::int16_t>(d.PileRowsPar), static_cast<std::int16_t>(d.PileRowsPerp)};
    const RowCaption atRule = RowCaptionAtRule(direction, row, kelvane::PileRowCaption(row), *drawn.frame, d, page);
    drawn.caption = PlaceRowCaption(atRule, view, direction, row);
    drawn.captionMoved = !drawn.caption || drawn.caption->label != atRule.label;
    // This has to come before the row is drawn, or the overlay would lay out its texts without
    // regard to the caption.
    if (drawn.caption) overlay.KeepClearOf(drawn.caption->label, drawn.caption->breaks);
  }
  overlay.DrawWithRowSelected(direction, row);
  if (drawn.caption) ShowRowCaption(shown, *drawn.caption);
  return drawn;
}

}  // namespace

void CheckPilePlanViews(const kelvane::InputData& data, const std::string& pier, FigureRuleCounts& counts,
                        std::size_t casesKept, const std::string& shots) {
  const kelvane::PierDimensions& d = data.pier;
  const std::optional<PlanPositions> positions = PositionsOf(d);
  if (!positions) return;
  for (int direction : {-1, 0, 1}) {
    // With nothing selected the inner loop runs once, with row 0; otherwise rows count from 1.
    // Four rows along and three across give 1 + 4 + 3 = 8 views.
    const int last = direction < 0 ? 0 : (direction == 0 ? d.PileRowsPar : d.PileRowsPerp);
    for (int row = direction < 0 ? 0 : 1; row <= last; ++row) {
      const PlanFigureView view = ViewOf(d, *positions, direction, row);
      // A new canvas for each view keeps one view's records out of the next one's check.
      RecordingCanvas canvas(kFigurePictureWidth, kFigurePictureHeight);
      const DrawnView drawn = Draw(canvas, d, view, direction, row, canvas.Log());
      if (!drawn.frame) continue;
      ++counts.views;
      if (direction >= 0 && !drawn.caption) ++counts.captionsLeftOut;
      const std::string name = pier + ", pile plan, " +
                               (direction < 0 ? "nothing selected"
                                              : (direction == 0 ? "along row " : "across row ") + std::to_string(row));
      bool broke = false;
      for (const BrokenRule& b : CheckFigure(canvas.ForRules())) {
        const auto r = static_cast<std::size_t>(b.rule);
        ++counts.broken[r];
        broke = true;
        // Each break is counted above; the limit only stops the texts from being kept. It applies
        // to each rule over all piers that share counts.
        if (counts.cases[r].size() >= casesKept) continue;
        char where[64];
        std::snprintf(where, sizeof where, " at (%.0f, %.0f)", b.at.x / kTwipsPerPixel, b.at.y / kTwipsPerPixel);
        counts.cases[r].push_back(name + ": " + b.what + where);
      }
      // The limit on pictures likewise spans all piers sharing counts.
      if ((broke || drawn.captionMoved) && !shots.empty() && counts.shotsWritten < static_cast<long>(casesKept)) {
        std::string file = name;
        // A pier may be named by its path, whose slashes would otherwise lead into other folders:
        // a/b.qdm becomes a_b_qdm.
        for (char& c : file)
          if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        PilePlanPicture(data, direction, row).save(QString::fromStdString(shots + "/" + file + ".png"));
        ++counts.shotsWritten;
      }
    }
  }
}

std::optional<FigureRecords> PilePlanRecords(const kelvane::InputData& data, int direction, int row) {
  const std::optional<PlanPositions> positions = PositionsOf(data.pier);
  if (!positions) return std::nullopt;
  RecordingCanvas canvas(kFigurePictureWidth, kFigurePictureHeight);
  if (!Draw(canvas, data.pier, ViewOf(data.pier, *positions, direction, row), direction, row, canvas.Log()).frame)
    return std::nullopt;
  return canvas.ForRules();
}

QImage PilePlanPicture(const kelvane::InputData& data, int direction, int row) {
  QImage image(360, 387, QImage::Format_RGB32);
  // A pier without a plan gets this black picture back as it is.
  image.fill(Qt::black);
  const std::optional<PlanPositions> positions = PositionsOf(data.pier);
  if (!positions) return image;
  RecordingCanvas canvas(kFigurePictureWidth, kFigurePictureHeight);
  ImageDevice device(image);
  canvas.AddDevice(&device);
  Draw(canvas, data.pier, ViewOf(data.pier, *positions, direction, row), direction, row, device);
  // The device is declared after the canvas and so destroyed first; detaching it keeps the canvas
  // from holding a pointer to a dead object.
  canvas.RemoveDevice(&device);
  return image;
}

}  // namespace dravik::tools
