#include "kelvane/ui/pages/conditions/pile_plan_figure.h"

#include "kelvane/ui/common/twips.h"
#include "kelvane/ui/pages/conditions/figure_colours.h"

namespace dravik::kelvane::ui {

namespace {

using namespace figure_colour;

constexpr double A = ArrowHeadLength;
constexpr double H = ArrowHeadHalfWidth;
constexpr double kMarkerRadius = 60.0;
constexpr double kChainFontSize = 10.0;

// The label of a segment: blank when two rows share a place.
std::string SegmentText(double length) { return length == 0.0 ? std::string() : PlanLengthText(length); }

// Half the estimated width of a label; a blank one counts as "0.000".
double HalfWidth(const std::string& text, double f) { return 5.0 * f * (text.empty() ? 5 : CharacterCount(text)); }

}  // namespace

PilePlanOverlay::PilePlanOverlay(Canvas& canvas, const std::optional<PlanFigureFrame>& blockPlanFrame,
                                 const PlanFigureView& view, QColor& markerColour)
    : c_(canvas), frame_(blockPlanFrame), view_(view), colour_(markerColour) {}

bool PilePlanOverlay::Drawable() const { return frame_ && view_.HasPositions(0) && view_.HasPositions(1); }

void PilePlanOverlay::DrawPileMarker(double u, double v) {
  if (!frame_) return;
  const double x = frame_->X(u);
  const double y = frame_->Y(v);
  c_.Circle(x, y, kMarkerRadius, colour_);
  c_.Line(x - kMarkerRadius, y, x + kMarkerRadius, y, colour_);
  c_.Line(x, y - kMarkerRadius, x, y + kMarkerRadius, colour_);
}

void PilePlanOverlay::DrawCoincidentPileMarker(double u, double v) {
  if (!frame_) return;
  const double x = frame_->X(u);
  const double y = frame_->Y(v);
  c_.Circle(x, y, kMarkerRadius, colour_);
  c_.SetFillColor(colour_);
  c_.SetFillStyle(FillStyle::Solid);
  c_.Circle(x, y, kMarkerRadius / 2, colour_);
  c_.Line(x - kMarkerRadius, y, x + kMarkerRadius, y, colour_);
  c_.Line(x, y - kMarkerRadius, x, y + kMarkerRadius, colour_);
  c_.SetFillStyle(FillStyle::Transparent);
}

void PilePlanOverlay::AllPiles() {
  colour_ = kWhite;
  const int q = view_.Count(1);
  const int p = view_.Count(0);
  for (int i = 1; i <= q; ++i) {
    const double u = view_.Position(1, i);
    for (int j = 1; j <= p; ++j) {
      const double v = view_.Position(0, j);
      DrawPileMarker(u, v);
      // The first row of a direction is never coincident, even on the edge.
      const bool coincident = (j != 1 && view_.Position(0, j - 1) == v) || (i != 1 && view_.Position(1, i - 1) == u);
      if (coincident) DrawCoincidentPileMarker(u, v);
    }
  }
  DrawPilePlanDimensions(0, 0);
}

void PilePlanOverlay::RedrawPilePlan() {
  if (view_.Count(0) < 1 || view_.Count(1) < 1) return;
  RedrawPilePlanAfterEdit();
}

void PilePlanOverlay::RedrawPilePlanAfterEdit() {
  if (!Drawable()) return;
  AllPiles();
}

void PilePlanOverlay::HighlightSelectedPile(int direction) {
  if (!Drawable()) return;
  const int p = view_.Count(0);
  const int q = view_.Count(1);
  colour_ = kWhite;
  for (int i = 1; i <= q; ++i)
    for (int j = 1; j <= p; ++j) DrawPileMarker(view_.Position(1, i), view_.Position(0, j));
  colour_ = kCyan;
  const int d = direction == 0 ? 0 : 1;
  const int k = view_.selectedRows[static_cast<std::size_t>(d)];
  if (k < 1 || k > view_.Count(d)) return;
  // Only the coincidence along the selected direction is shown.
  const bool coincident = k != 1 && view_.Position(d, k - 1) == view_.Position(d, k);
  const int others = view_.Count(1 - d);
  for (int m = 1; m <= others; ++m) {
    const double u = d == 0 ? view_.Position(1, m) : view_.Position(1, k);
    const double v = d == 0 ? view_.Position(0, k) : view_.Position(0, m);
    DrawPileMarker(u, v);
    if (coincident) DrawCoincidentPileMarker(u, v);
  }
}

void PilePlanOverlay::DrawPilePlanDimensions(int selectedRowPar, int selectedRowPerp) {
  if (!Drawable()) return;
  c_.SetFontSize(kChainFontSize);
  c_.SetForeColor(kMagenta);
  HorizontalChain(selectedRowPerp);
  VerticalChain(selectedRowPar);
}

// Across the width, below the block: rows of PileSpacingPerp.
void PilePlanOverlay::HorizontalChain(int selected) {
  const PlanFigureFrame& f = *frame_;
  const double F = c_.FontSize();
  const int n = view_.Count(1);
  auto P = [this](int k) { return view_.Position(1, k); };
  const double yd = f.bottom + 700;
  auto white = [this](double x1, double y1, double x2, double y2) { c_.Line(x1, y1, x2, y2, kWhite); };
  white(f.left, yd, f.jointX, yd);
  white(f.left, f.bottom + 100, f.left, f.bottom + 800);
  white(f.jointX, f.bottom + 100, f.jointX, f.bottom + 800);
  white(f.left, yd, f.left + A, yd - H);
  white(f.left, yd, f.left + A, yd + H);
  white(f.jointX, yd, f.jointX - A, yd - H);
  white(f.jointX, yd, f.jointX - A, yd + H);
  // The estimated right end of the label before: a label that would reach
  // it goes below the line.
  double end = 0.0;
  for (int k = 1; k <= n; ++k) {
    const double x = f.X(P(k));
    white(x, f.bottom + 100, x, f.bottom + 800);
    if (P(k - 1) != P(k)) {
      white(x, yd, x - A, yd - H);
      white(x, yd, x - A, yd + H);
    }
    if (P(k) != P(k + 1)) {
      white(x, yd, x + A, yd - H);
      white(x, yd, x + A, yd + H);
    }
    const std::string text = SegmentText(P(k) - P(k - 1));
    const double m = f.X((P(k - 1) + P(k)) / 2);
    const double w = HalfWidth(text, F);
    const double left = m - w + 10;
    const double top = left <= end ? f.bottom + 730 : yd - 20 * F;
    end = m + w + 30;
    if (k == selected) c_.SetForeColor(kCyan);
    c_.PrintAt(left, top, QString::fromStdString(text));
    c_.SetForeColor(kMagenta);
  }
  const std::string text = SegmentText(P(n + 1) - P(n));
  const double m = f.X((P(n) + P(n + 1)) / 2);
  const double left = m - HalfWidth(text, F);
  c_.PrintAt(left, left <= end ? f.bottom + 730 : yd - 20 * F, QString::fromStdString(text));
}

// Along the length, left of the block: rows of PileSpacingPar.
void PilePlanOverlay::VerticalChain(int selected) {
  const PlanFigureFrame& f = *frame_;
  const double F = c_.FontSize();
  const int n = view_.Count(0);
  auto Q = [this](int k) { return view_.Position(0, k); };
  const double xd = f.left - 500;
  const double labelLeft = f.left - 425;
  auto white = [this](double x1, double y1, double x2, double y2) { c_.Line(x1, y1, x2, y2, kWhite); };
  white(xd, f.top, xd, f.bottom);
  white(xd, f.top, xd - H, f.top + A);
  white(xd, f.top, xd + H, f.top + A);
  white(xd, f.bottom, xd - H, f.bottom - A);
  white(xd, f.bottom, xd + H, f.bottom - A);
  for (int k = 1; k <= n; ++k) {
    const double y = f.Y(Q(k));
    white(f.left - 600, y, f.left - 100, y);
    if (Q(k - 1) != Q(k)) {
      white(xd, y, xd + H, y - A);
      white(xd, y, xd - H, y - A);
    }
    if (Q(k) != Q(k + 1)) {
      white(xd, y, xd + H, y + A);
      white(xd, y, xd - H, y + A);
    }
    if (k == selected) c_.SetForeColor(kCyan);
    c_.PrintAt(labelLeft, f.Y((Q(k - 1) + Q(k)) / 2) - 10 * F, QString::fromStdString(SegmentText(Q(k) - Q(k - 1))));
    c_.SetForeColor(kMagenta);
  }
  c_.PrintAt(labelLeft, f.Y((Q(n) + Q(n + 1)) / 2) - 10 * F, QString::fromStdString(SegmentText(Q(n + 1) - Q(n))));
}

}  // namespace dravik::kelvane::ui
