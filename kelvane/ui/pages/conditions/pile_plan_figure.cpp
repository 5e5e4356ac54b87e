#include "kelvane/ui/pages/conditions/pile_plan_figure.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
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
// Twips a label beside the block keeps from the tail of an arrowhead that
// reaches past the block's edge: half a pixel, so that the two do not touch.
constexpr double kArrowClearance = 7.5;
// Twips between two values of a chain: at least a blank's width, so that
// neighbouring values never read as one number ("4.3004.300").
constexpr double kValueSpacing = 60.0;

// The label of a segment: blank when two rows share a place.
std::string SegmentText(double length) { return length == 0.0 ? std::string() : PlanLengthText(length); }

// Half the estimated width of a label; a blank one counts as "0.000".
double HalfWidth(const std::string& text, double f) { return 5.0 * f * (text.empty() ? 5 : CharacterCount(text)); }

// The label of segments first..last of a chain (segment k runs from row
// k − 1 to row k). Where rows stand so close that their labels do not fit
// their segments, a run of equal segments carries one label, the count and
// the spacing ("19@6.000"), as a drafter dimensions equally spaced rows and
// as the report writes its chains. Positions come with three decimals, so
// the segments of one spacing may differ by a unit of the last decimal
// (2.5 m in 19 segments print 0.132 and 0.131 by turns): segments within
// that of the run's first are one run, its spacing the run's length over
// its count.
struct ChainLabel {
  int first = 1, last = 1;
  std::string text;
};

constexpr double kSameSpacing = 0.0015;

// The labels of a chain of n rows; `fits(k1, k2, text)` tells whether a
// label fits between the ends of segments k1..k2. A run is labelled once
// only where its own label fits it.
template <typename Fits>
std::vector<ChainLabel> ChainLabels(int n, const std::function<double(int)>& position, Fits fits) {
  std::vector<ChainLabel> labels;
  auto length = [&](int k) { return position(k) - position(k - 1); };
  for (int k = 1; k <= n + 1;) {
    const std::string text = SegmentText(length(k));
    int last = k;
    while (last <= n && !text.empty() && std::fabs(length(last + 1) - length(k)) <= kSameSpacing) ++last;
    bool crowded = false;
    for (int j = k; j <= last; ++j) crowded = crowded || !fits(j, j, SegmentText(length(j)));
    const int count = last - k + 1;
    const std::string runText = std::to_string(count) + "@" + PlanLengthText((position(last) - position(k - 1)) / count);
    if (last > k && crowded && fits(k, last, runText)) {
      labels.push_back({k, last, runText});
    } else {
      for (int j = k; j <= last; ++j) labels.push_back({j, j, SegmentText(length(j))});
    }
    k = last + 1;
  }
  return labels;
}

// The label that names segment `selected` (1..n: the segment ending at the
// row selected), or labels.size() when none does.
std::size_t ChosenLabel(const std::vector<ChainLabel>& labels, int selected, int n) {
  if (selected < 1 || selected > n) return labels.size();
  for (std::size_t i = 0; i < labels.size(); ++i)
    if (selected >= labels[i].first && selected <= labels[i].last && !labels[i].text.empty()) return i;
  return labels.size();
}

// Whether two labels stand nearer each other than a value's spacing, on
// both axes. A label moved to exactly a spacing from another is clear of it:
// the sums that place it may round a hair below the spacing, and a hair
// (far under a pixel) does not count.
bool TooNear(const QRectF& a, const QRectF& b) {
  constexpr double kHair = 1e-6;
  const double apart = kValueSpacing - kHair;
  return a.left() - b.right() < apart && b.left() - a.right() < apart && a.top() - b.bottom() < apart &&
         b.top() - a.bottom() < apart;
}

// The labels a chain has printed so far, to keep the next one apart from.
class ChainLabelRoom {
 public:
  bool Clear(const QRectF& label) const {
    return std::none_of(placed_.begin(), placed_.end(), [&](const QRectF& r) { return TooNear(label, r); });
  }
  void Take(const QRectF& label) { placed_.push_back(label); }
  // The left of `label` moved right until it stands a value's spacing
  // clear of every label printed so far. It only moves right, so once past
  // a label it stays past it: each label printed moves it at most once, and
  // it moves at most as often as there are labels, whatever the rounding.
  double ClearLeft(QRectF label) const {
    std::vector<bool> passed(placed_.size(), false);
    for (std::size_t moves = 0; moves < placed_.size(); ++moves) {
      std::size_t near = 0;
      while (near < placed_.size() && (passed[near] || !TooNear(label, placed_[near]))) ++near;
      if (near == placed_.size()) break;
      passed[near] = true;
      label.moveLeft(std::max(label.left(), placed_[near].right() + kValueSpacing));
    }
    return label.left();
  }

 private:
  std::vector<QRectF> placed_;
};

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
  DrawPileMarkers();
  DrawPilePlanDimensions(0, 0);
}

void PilePlanOverlay::DrawPileMarkers() {
  if (!Drawable()) return;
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
// Below the lines a label moves right, clear of the one before it by a
// blank, as long as it still stands under the middle of its segment, and
// hangs from a leader down from that middle;
// where rows crowd so that it cannot, it is left out (the position grid
// beside the plan lists every row), rather than printed against another
// value or over the piles.
void PilePlanOverlay::HorizontalChain(int selected) {
  const PlanFigureFrame& f = *frame_;
  const double F = c_.FontSize();
  const int n = view_.Count(1);
  auto P = [this](int k) { return view_.Position(1, k); };
  const double yd = f.bottom + 700;
  const double onLine = yd - 20 * F;
  const double belowLines = f.bottom + 800 + kLabelGap;
  const double leftEdge = c_.ScaleLeft() + kLabelGap, rightEdge = c_.ScaleLeft() + c_.ScaleWidth() - kLabelGap;
  auto white = [this](double x1, double y1, double x2, double y2) { c_.Line(x1, y1, x2, y2, kWhite); };
  white(f.left, yd, f.jointX, yd);
  white(f.left, f.bottom + 100, f.left, f.bottom + 800);
  white(f.jointX, f.bottom + 100, f.jointX, f.bottom + 800);
  white(f.left, yd, f.left + kHeadLength, yd - kHeadHalfWidth);
  white(f.left, yd, f.left + kHeadLength, yd + kHeadHalfWidth);
  white(f.jointX, yd, f.jointX - kHeadLength, yd - kHeadHalfWidth);
  white(f.jointX, yd, f.jointX - kHeadLength, yd + kHeadHalfWidth);
  ChainLabelRoom room;
  // Where the label of segments k1..k2 (from P(k1 − 1) to P(k2); the last
  // ends at the joint) is printed, given the right end of the label before
  // it on the line; none where it finds no room.
  auto place = [&](int k1, int k2, const std::string& text, double& end) -> std::optional<QPointF> {
    const double from = k1 == 1 ? f.left : f.X(P(k1 - 1));
    const double to = k2 == n + 1 ? f.jointX : f.X(P(k2));
    const double m = f.X((P(k1 - 1) + P(k2)) / 2);
    const double w = HalfWidth(text, F);
    const double left = k2 == n + 1 ? m - w : m - w + 10;
    const QString shown = QString::fromStdString(text);
    const double width = c_.TextWidth(shown);
    const double height = c_.TextHeight(shown);
    const bool fits = text.empty() || (left >= from + kLabelGap && left + width <= to - kLabelGap);
    // Beside the block a label keeps clear of the edge's extension line and
    // of the arrowheads of a row so near the edge that they reach past it.
    const double outerLeft =
        n >= 1 ? std::min(from - kLabelGap, f.X(P(1)) - kHeadLength - kArrowClearance) : from - kLabelGap;
    const double outerRight =
        n >= 1 ? std::max(to + kLabelGap, f.X(P(n)) + kHeadLength + kArrowClearance) : to + kLabelGap;
    QPointF at(left, onLine);
    // A run's label would be crossed by the extension lines inside the run:
    // it stands under their ends, centred on the run.
    if (k2 > k1) {
      at = QPointF(std::clamp(m - width / 2, leftEdge, rightEdge - width), belowLines);
    } else {
      if (!fits && k1 == 1) at.setX(outerLeft - width);
      else if (!fits && k2 == n + 1) at.setX(outerRight);
      if (at.x() <= end || (!fits && k1 != 1 && k2 != n + 1)) at.setY(belowLines);
      // An end label beside its extension line that would run past the
      // picture's edge, and be cut there, goes under the extension lines
      // instead, its end at the edge.
      if (!fits && k1 == 1 && at.x() < leftEdge) at = QPointF(leftEdge, belowLines);
      if (!fits && k2 == n + 1 && at.x() + width > rightEdge) at = QPointF(rightEdge - width, belowLines);
      end = k1 == 1 && !fits ? at.x() + width + kLabelGap : m + w + 30;
    }
    if (text.empty()) return at;
    // On the line a label that would come near another goes below the
    // lines; there it moves right past the one before it.
    if (at.y() == onLine && !room.Clear(QRectF(at, QSizeF(width, height)))) at.setY(belowLines);
    if (at.y() == belowLines) {
      const double wanted = at.x();
      at.setX(room.ClearLeft(QRectF(at, QSizeF(width, height))));
      // Moved, it must still stand under its segment's middle, and whole
      // inside the picture.
      if ((at.x() > wanted && at.x() > m) || at.x() + width > rightEdge) return std::nullopt;
    }
    const QRectF label(at, QSizeF(width, height));
    if (!room.Clear(label)) return std::nullopt;
    room.Take(label);
    if (k2 > k1) end = at.x() + width + kLabelGap;
    return at;
  };
  const std::vector<ChainLabel> labels = ChainLabels(n, P, [&](int k1, int k2, const std::string& text) {
    const double from = k1 == 1 ? f.left : f.X(P(k1 - 1));
    const double to = k2 == n + 1 ? f.jointX : f.X(P(k2));
    return c_.TextWidth(QString::fromStdString(text)) + 2 * kLabelGap <= to - from;
  });
  // The label of the row selected (being edited) is placed before the
  // others: where the rows crowd so that some values are left out, the one
  // the engineer works on is always shown, beside its own segment.
  const std::size_t chosen = ChosenLabel(labels, selected, n);
  std::size_t next = 0;  // the first label not printed yet
  auto printLabel = [&](const ChainLabel& label, int selectedRow, double& end) {
    {
      const std::optional<QPointF> at = place(label.first, label.last, label.text, end);
      if (!at) return;
      // A value under the ends of the extension lines would read as the next
      // of a row of values: a leader from the middle of its segment on the
      // dimension line down to the value ties it to its segment. A run's
      // value stands between the extension lines at its ends and needs none.
      const double m = f.X((P(label.first - 1) + P(label.last)) / 2);
      if (label.first == label.last && !label.text.empty() && at->y() == belowLines && at->x() <= m &&
          m <= at->x() + c_.TextWidth(QString::fromStdString(label.text)))
        white(m, yd, m, at->y());
      if (selectedRow >= label.first && selectedRow <= std::min(label.last, n)) c_.SetForeColor(kCyan);
      c_.PrintAt(at->x(), at->y(), QString::fromStdString(label.text));
      c_.SetForeColor(kMagenta);
    }
  };
  auto printUpTo = [&](int k, int selectedRow, double& end) {
    for (; next < labels.size() && labels[next].last <= k; ++next)
      if (next != chosen) printLabel(labels[next], selectedRow, end);
  };
  if (chosen < labels.size()) {
    double alone = 0.0;
    printLabel(labels[chosen], selected, alone);
  }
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
// breaks behind it, as a dimension line does under its text; so do the
// extension lines of rows that a label taller than its segment reaches.
// The first segment's label, where the segment is too short for it, goes
// above the block, the last one's below it, and a run of equal segments
// carries one label, which breaks the extension lines behind it. That
// label stands in the upper half of its run where the run holds the block
// length's text at its middle. A label that would come near the one above
// it moves down, as long as it still stands beside the middle of its
// segment; where rows crowd so that it cannot, it is left out (the
// position grid beside the plan lists every row), rather than printed
// against another value, across a line or over the piles.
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
  // Clear of the block's edge and of the markers of piles standing on it
  // or so near it that they reach beyond it.
  double edge = f.left;
  for (int k = 1; k <= view_.Count(1); ++k) edge = std::min(edge, f.X(view_.Position(1, k)) - kMarkerRadius);
  const double rightEnd = edge - kLabelGap;
  // The block length's text on its own dimension line further left, at the
  // block's mid-height (the annotations put it there): a box breaking the
  // lines behind a label stops short of it.
  const QString lengthText = QString::fromStdString(PlanLengthText(view_.blockLength));
  const double lengthRight = f.left - 950 - HalfWidth(lengthText.toStdString(), F) + c_.TextWidth(lengthText);
  ChainLabelRoom room;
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
    if (text.isEmpty()) {
      c_.PrintAt(left, top, text);
      return;
    }
    if (!beside) {
      // Down, clear of the label above, while it still reaches the middle
      // of its segment.
      // The steps are counted before the first: however the sums round,
      // the label tries no more places than fit between its place and the
      // middle.
      constexpr double kStep = kLabelGap / 2;
      const double reach = (from + to) / 2;
      const double steps = std::floor((reach - top) / kStep);
      if (!(steps >= 0.0)) return;
      const int most = static_cast<int>(std::min(steps, kFigurePictureHeight / kStep));
      double y = top;
      int step = 0;
      for (; step <= most && !room.Clear(QRectF(left, y, width, height)); ++step) y += kStep;
      if (step > most) return;
      top = y;
    }
    const QRectF at(left, top, width, height);
    if (!room.Clear(at)) return;
    // The lines the label would stand across break behind it: the
    // dimension line where the label reaches over it, the extension lines
    // of the rows beside it, those inside a run.
    bool crossed = left < xd + kLabelGap || k2 > k1;
    for (int k = 1; k <= n && !crossed; ++k) {
      const double y = f.Y(Q(k));
      crossed = y > top - kLabelGap && y < top + height + kLabelGap;
    }
    if (!beside && crossed) {
      const double boxLeft = top < middle + height && top + height > middle - height
                                 ? std::max(left - kLabelGap, lengthRight + kLabelGap)
                                 : left - kLabelGap;
      c_.Box(boxLeft, top, left + width, top + height, kBlack, true);
    }
    room.Take(at);
    c_.PrintAt(left, top, text);
  };
  const std::vector<ChainLabel> labels = ChainLabels(n, Q, [&](int k1, int k2, const std::string& text) {
    const double from = k1 == 1 ? f.top : f.Y(Q(k1 - 1));
    const double to = k2 == n + 1 ? f.bottom : f.Y(Q(k2));
    return c_.TextHeight(QString::fromStdString(text)) + 2 * kLabelGap <= to - from;
  });
  // The lines first: a label breaks those it stands across.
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
  }
  // The selected row's label first, as across.
  const std::size_t chosen = ChosenLabel(labels, selected, n);
  if (chosen < labels.size()) {
    c_.SetForeColor(kCyan);
    print(labels[chosen].first, labels[chosen].last, labels[chosen].text);
    c_.SetForeColor(kMagenta);
  }
  for (std::size_t i = 0; i < labels.size(); ++i)
    if (i != chosen) print(labels[i].first, labels[i].last, labels[i].text);
}

}  // namespace dravik::kelvane::ui
