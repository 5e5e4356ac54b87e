#include "kelvane/ui/pages/conditions/pile_plan_figure.h"

#include <algorithm>
#include <string>

#include "kelvane/ui/common/twips.h"
#include "kelvane/ui/pages/conditions/figure_colours.h"

namespace dravik::kelvane::ui {

namespace {

using namespace figure_colour;

constexpr double kHeadLength = ArrowHeadLength;
constexpr double kHeadHalfWidth = ArrowHeadHalfWidth;
constexpr double kMarkerRadius = 60.0;
constexpr double kChainFontSize = 10.0;
// Twips a chain label keeps from the lines it would otherwise cross.
constexpr double kLabelGap = 30.0;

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

// Across the width, below the block: rows of PileSpacingPerp. A label
// stands on the dimension line over its segment; one that does not fit
// between the segment's extension lines would be crossed by them: the
// first segment's label goes left of the left one, the last segment's right
// of the right one (below the extension lines where the picture's edge
// would cut it), any other's below the ends of the extension lines, as
// does a label that would reach the label before it.
void PilePlanOverlay::HorizontalChain(int selected) {
  const PlanFigureFrame& f = *frame_;
  const double F = c_.FontSize();
  const int n = view_.Count(1);
  auto P = [this](int k) { return view_.Position(1, k); };
  const double yd = f.bottom + 700;
  const double onLine = yd - 20 * F;
  const double belowLines = f.bottom + 800 + kLabelGap;
  auto white = [this](double x1, double y1, double x2, double y2) { c_.Line(x1, y1, x2, y2, kWhite); };
  white(f.left, yd, f.jointX, yd);
  white(f.left, f.bottom + 100, f.left, f.bottom + 800);
  white(f.jointX, f.bottom + 100, f.jointX, f.bottom + 800);
  white(f.left, yd, f.left + kHeadLength, yd - kHeadHalfWidth);
  white(f.left, yd, f.left + kHeadLength, yd + kHeadHalfWidth);
  white(f.jointX, yd, f.jointX - kHeadLength, yd - kHeadHalfWidth);
  white(f.jointX, yd, f.jointX - kHeadLength, yd + kHeadHalfWidth);
  // Where the label of segment k (from P(k − 1) to P(k); the last ends at
  // the joint) is printed, given the right end of the label before it on
  // the line.
  auto place = [&](int k, const std::string& text, double& end) -> QPointF {
    const double from = k == 1 ? f.left : f.X(P(k - 1));
    const double to = k == n + 1 ? f.jointX : f.X(P(k));
    const double m = f.X((P(k - 1) + P(k)) / 2);
    const double w = HalfWidth(text, F);
    const double left = k == n + 1 ? m - w : m - w + 10;
    const double width = c_.TextWidth(QString::fromStdString(text));
    const bool fits = text.empty() || (left >= from + kLabelGap && left + width <= to - kLabelGap);
    QPointF at(left, onLine);
    if (!fits && k == 1) at.setX(from - kLabelGap - width);
    else if (!fits && k == n + 1) at.setX(to + kLabelGap);
    if (at.x() <= end || (!fits && k != 1 && k != n + 1)) at.setY(belowLines);
    // An end label beside its extension line that would run past the
    // picture's edge, and be cut there, goes under the extension lines
    // instead, its end at the edge.
    const double leftEdge = c_.ScaleLeft() + kLabelGap, rightEdge = c_.ScaleLeft() + c_.ScaleWidth() - kLabelGap;
    if (!fits && k == 1 && at.x() < leftEdge) at = QPointF(leftEdge, belowLines);
    if (!fits && k == n + 1 && at.x() + width > rightEdge) at = QPointF(rightEdge - width, belowLines);
    end = k == 1 && !fits ? at.x() + width + kLabelGap : m + w + 30;
    return at;
  };
  double end = 0.0;
  for (int k = 1; k <= n; ++k) {
    const double x = f.X(P(k));
    white(x, f.bottom + 100, x, f.bottom + 800);
    if (P(k - 1) != P(k)) {
      white(x, yd, x - kHeadLength, yd - kHeadHalfWidth);
      white(x, yd, x - kHeadLength, yd + kHeadHalfWidth);
    }
    if (P(k) != P(k + 1)) {
      white(x, yd, x + kHeadLength, yd - kHeadHalfWidth);
      white(x, yd, x + kHeadLength, yd + kHeadHalfWidth);
    }
    const std::string text = SegmentText(P(k) - P(k - 1));
    const QPointF at = place(k, text, end);
    if (k == selected) c_.SetForeColor(kCyan);
    c_.PrintAt(at.x(), at.y(), QString::fromStdString(text));
    c_.SetForeColor(kMagenta);
  }
  const std::string text = SegmentText(P(n + 1) - P(n));
  const QPointF at = place(n + 1, text, end);
  c_.PrintAt(at.x(), at.y(), QString::fromStdString(text));
}

// Along the length, left of the block: rows of PileSpacingPar. A label
// stands right of the dimension line and ends kLabelGap short of the
// block's edge (and of the markers of piles standing on it). Where that
// leaves too little room it reaches over the dimension line, which then
// breaks behind it, as a dimension line does under its text. A label
// taller than its segment would be crossed by the extension lines: the
// first segment's label goes above the block, the last one's below it.
void PilePlanOverlay::VerticalChain(int selected) {
  const PlanFigureFrame& f = *frame_;
  const double F = c_.FontSize();
  const int n = view_.Count(0);
  auto Q = [this](int k) { return view_.Position(0, k); };
  const double xd = f.left - 500;
  const double labelLeft = f.left - 425;
  auto white = [this](double x1, double y1, double x2, double y2) { c_.Line(x1, y1, x2, y2, kWhite); };
  white(xd, f.top, xd, f.bottom);
  white(xd, f.top, xd - kHeadHalfWidth, f.top + kHeadLength);
  white(xd, f.top, xd + kHeadHalfWidth, f.top + kHeadLength);
  white(xd, f.bottom, xd - kHeadHalfWidth, f.bottom - kHeadLength);
  white(xd, f.bottom, xd + kHeadHalfWidth, f.bottom - kHeadLength);
  bool edgePile = false;
  for (int k = 1; k <= view_.Count(1); ++k) edgePile = edgePile || view_.Position(1, k) == 0.0;
  const double rightEnd = f.left - kLabelGap - (edgePile ? kMarkerRadius : 0.0);
  auto print = [&](int k) {
    const QString text = QString::fromStdString(SegmentText(Q(k) - Q(k - 1)));
    const double width = c_.TextWidth(text);
    const double height = c_.TextHeight(text);
    const double from = k == 1 ? f.top : f.Y(Q(k - 1));
    const double to = k == n + 1 ? f.bottom : f.Y(Q(k));
    double top = f.Y((Q(k - 1) + Q(k)) / 2) - 10 * F;
    bool beside = false;  // above or below the block, clear of the dimension line
    if (!text.isEmpty() && to - from < height + 2 * kLabelGap && (k == 1 || k == n + 1)) {
      top = k == 1 ? f.top - kLabelGap - height : f.bottom + kLabelGap;
      beside = true;
    }
    const double left = std::min(labelLeft, rightEnd - width);
    if (!text.isEmpty() && !beside && left < xd + kLabelGap && to - from >= height + 2 * kLabelGap)
      c_.Box(left - kLabelGap, top, left + width, top + height, kBlack, true);
    c_.PrintAt(left, top, text);
  };
  for (int k = 1; k <= n; ++k) {
    const double y = f.Y(Q(k));
    white(f.left - 600, y, f.left - 100, y);
    if (Q(k - 1) != Q(k)) {
      white(xd, y, xd + kHeadHalfWidth, y - kHeadLength);
      white(xd, y, xd - kHeadHalfWidth, y - kHeadLength);
    }
    if (Q(k) != Q(k + 1)) {
      white(xd, y, xd + kHeadHalfWidth, y + kHeadLength);
      white(xd, y, xd - kHeadHalfWidth, y + kHeadLength);
    }
    if (k == selected) c_.SetForeColor(kCyan);
    print(k);
    c_.SetForeColor(kMagenta);
  }
  print(n + 1);
}

}  // namespace dravik::kelvane::ui
