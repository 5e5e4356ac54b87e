#include "kelvane/ui/pages/conditions/pile_plan_figure.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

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

// The label of segments first..last of a chain (segment k runs from row
// k − 1 to row k). Where rows stand so close that their labels do not fit
// their segments, a run of equal segments carries one label, the count and
// the length ("19@1.000"), as a drafter dimensions equally spaced rows.
struct ChainLabel {
  int first = 1, last = 1;
  std::string text;
};

// The labels of a chain of n rows; `fits(k1, k2, text)` tells whether a
// label fits between the ends of segments k1..k2. A run is labelled once
// only where its own label fits it.
template <typename Fits>
std::vector<ChainLabel> ChainLabels(int n, const std::function<double(int)>& position, Fits fits) {
  std::vector<ChainLabel> labels;
  for (int k = 1; k <= n + 1;) {
    const std::string text = SegmentText(position(k) - position(k - 1));
    int last = k;
    while (last <= n && SegmentText(position(last + 1) - position(last)) == text) ++last;
    bool crowded = false;
    for (int j = k; j <= last; ++j) crowded = crowded || !fits(j, j, text);
    const std::string runText = std::to_string(last - k + 1) + "@" + text;
    if (last > k && crowded && !text.empty() && fits(k, last, runText)) {
      labels.push_back({k, last, runText});
    } else {
      for (int j = k; j <= last; ++j) labels.push_back({j, j, text});
    }
    k = last + 1;
  }
  return labels;
}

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
// stands on the dimension line over its segment (or its run of equal
// segments, whose label stands under the extension lines' ends, clear of
// the lines inside the run); one that does not fit between the segment's
// extension lines
// would be crossed by them: the first segment's label goes left of the left
// one, the last segment's right of the right one (below the extension lines
// where the picture's edge would cut it), any other's below the ends of the
// extension lines, as does a label that would reach the label before it.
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
  // Where the label of segments k1..k2 (from P(k1 − 1) to P(k2); the last
  // ends at the joint) is printed, given the right end of the label before
  // it on the line.
  auto place = [&](int k1, int k2, const std::string& text, double& end) -> QPointF {
    const double from = k1 == 1 ? f.left : f.X(P(k1 - 1));
    const double to = k2 == n + 1 ? f.jointX : f.X(P(k2));
    const double m = f.X((P(k1 - 1) + P(k2)) / 2);
    const double w = HalfWidth(text, F);
    const double left = k2 == n + 1 ? m - w : m - w + 10;
    const double width = c_.TextWidth(QString::fromStdString(text));
    const bool fits = text.empty() || (left >= from + kLabelGap && left + width <= to - kLabelGap);
    // A run's label would be crossed by the extension lines inside the run:
    // it stands under their ends, centred on the run.
    if (k2 > k1) {
      const double rightEdge = c_.ScaleLeft() + c_.ScaleWidth() - kLabelGap;
      const QPointF at(std::clamp(m - width / 2, c_.ScaleLeft() + kLabelGap, rightEdge - width), belowLines);
      end = at.x() + width + kLabelGap;
      return at;
    }
    QPointF at(left, onLine);
    if (!fits && k1 == 1) at.setX(from - kLabelGap - width);
    else if (!fits && k2 == n + 1) at.setX(to + kLabelGap);
    if (at.x() <= end || (!fits && k1 != 1 && k2 != n + 1)) at.setY(belowLines);
    // An end label beside its extension line that would run past the
    // picture's edge, and be cut there, goes under the extension lines
    // instead, its end at the edge.
    const double leftEdge = c_.ScaleLeft() + kLabelGap, rightEdge = c_.ScaleLeft() + c_.ScaleWidth() - kLabelGap;
    if (!fits && k1 == 1 && at.x() < leftEdge) at = QPointF(leftEdge, belowLines);
    if (!fits && k2 == n + 1 && at.x() + width > rightEdge) at = QPointF(rightEdge - width, belowLines);
    end = k1 == 1 && !fits ? at.x() + width + kLabelGap : m + w + 30;
    return at;
  };
  const std::vector<ChainLabel> labels = ChainLabels(n, P, [&](int k1, int k2, const std::string& text) {
    const double from = k1 == 1 ? f.left : f.X(P(k1 - 1));
    const double to = k2 == n + 1 ? f.jointX : f.X(P(k2));
    return c_.TextWidth(QString::fromStdString(text)) + 2 * kLabelGap <= to - from;
  });
  std::size_t next = 0;  // the first label not printed yet
  auto printUpTo = [&](int k, int selectedRow, double& end) {
    for (; next < labels.size() && labels[next].last <= k; ++next) {
      const ChainLabel& label = labels[next];
      const QPointF at = place(label.first, label.last, label.text, end);
      if (selectedRow >= label.first && selectedRow <= std::min(label.last, n)) c_.SetForeColor(kCyan);
      c_.PrintAt(at.x(), at.y(), QString::fromStdString(label.text));
      c_.SetForeColor(kMagenta);
    }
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
    printUpTo(k, selected, end);
  }
  printUpTo(n + 1, selected, end);
}

// Along the length, left of the block: rows of PileSpacingPar. A label
// stands right of the dimension line and ends kLabelGap short of the
// block's edge (and of the markers of piles standing on it). Where that
// leaves too little room it reaches over the dimension line, which then
// breaks behind it, as a dimension line does under its text. A label
// taller than its segment would be crossed by the extension lines: the
// first segment's label goes above the block, the last one's below it, and
// a run of equal segments carries one label, which breaks the extension
// lines behind it. That label stands in the upper half of its run where the
// run holds the block length's text at its middle.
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
  auto print = [&](int k1, int k2, const std::string& label) {
    const QString text = QString::fromStdString(label);
    const double width = c_.TextWidth(text);
    const double height = c_.TextHeight(text);
    const double from = k1 == 1 ? f.top : f.Y(Q(k1 - 1));
    const double to = k2 == n + 1 ? f.bottom : f.Y(Q(k2));
    double top = f.Y((Q(k1 - 1) + Q(k2)) / 2) - 10 * F;
    // The block length's text stands on its own line further left, at the
    // block's mid-height; a run's label wide enough to reach it moves up
    // into the upper half of the run.
    const double middle = (f.top + f.bottom) / 2;
    if (k2 > k1 && top < middle + height && top + height > middle - height && to - from >= 4 * height)
      top = (from + (from + to) / 2) / 2 - height / 2;
    bool beside = false;  // above or below the block, clear of the dimension line
    if (!text.isEmpty() && to - from < height + 2 * kLabelGap && (k1 == 1 || k2 == n + 1)) {
      top = k1 == 1 ? f.top - kLabelGap - height : f.bottom + kLabelGap;
      beside = true;
    }
    const double left = std::min(labelLeft, rightEnd - width);
    // A run's label also breaks the extension lines of the rows inside it.
    if (!text.isEmpty() && !beside && (left < xd + kLabelGap || k2 > k1) && to - from >= height + 2 * kLabelGap)
      c_.Box(left - kLabelGap, top, left + width, top + height, kBlack, true);
    c_.PrintAt(left, top, text);
  };
  const std::vector<ChainLabel> labels = ChainLabels(n, Q, [&](int k1, int k2, const std::string& text) {
    const double from = k1 == 1 ? f.top : f.Y(Q(k1 - 1));
    const double to = k2 == n + 1 ? f.bottom : f.Y(Q(k2));
    return c_.TextHeight(QString::fromStdString(text)) + 2 * kLabelGap <= to - from;
  });
  std::size_t next = 0;  // the first label not printed yet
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
    for (; next < labels.size() && labels[next].last <= k; ++next) {
      if (selected >= labels[next].first && selected <= labels[next].last) c_.SetForeColor(kCyan);
      print(labels[next].first, labels[next].last, labels[next].text);
      c_.SetForeColor(kMagenta);
    }
  }
  for (; next < labels.size(); ++next) {
    if (selected >= labels[next].first && selected <= std::min(labels[next].last, n)) c_.SetForeColor(kCyan);
    print(labels[next].first, labels[next].last, labels[next].text);
    c_.SetForeColor(kMagenta);
  }
}

}  // namespace dravik::kelvane::ui
