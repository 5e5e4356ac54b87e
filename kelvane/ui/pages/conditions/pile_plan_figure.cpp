#include "kelvane/ui/pages/conditions/pile_plan_figure.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "kelvane/ui/common/twips.h"
#include "kelvane/ui/pages/conditions/block_plan_figure.h"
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
// How far past the block's edge a mark of the values left out next to it
// may stand: 40 steps of 15 twips, 40 pixels, well within a value's reach.
constexpr int kPastEdgeSteps = 40;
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

// Label `i`, a run's count@spacing, replaced by the labels of its segments
// one by one.
void SplitRun(std::vector<ChainLabel>& labels, std::size_t i, const std::function<double(int)>& position) {
  const ChainLabel run = labels[i];
  std::vector<ChainLabel> single;
  for (int k = run.first; k <= run.last; ++k) single.push_back({k, k, SegmentText(position(k) - position(k - 1))});
  labels.erase(labels.begin() + static_cast<std::ptrdiff_t>(i));
  labels.insert(labels.begin() + static_cast<std::ptrdiff_t>(i), single.begin(), single.end());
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
    if (over_ && !overYields_ && TooNear(label, *over_)) return false;
    return std::none_of(placed_.begin(), placed_.end(), [&](const QRectF& r) { return TooNear(label, r); });
  }
  // A place that a label laid over the picture takes (the caption of the
  // row edited): kept clear like a label printed, except by a mark that
  // finds no other place (Yield), which stands under it rather than not at
  // all.
  void KeepClearOf(const QRectF& area) { over_ = area; }
  bool Yield(bool yield) {
    const bool could = over_ && !overYields_;
    overYields_ = yield;
    return could;
  }
  void Take(const QRectF& label) { placed_.push_back(label); }
  // Gives up the place of a label taken before.
  void Drop(const QRectF& label) {
    const auto found = std::find(placed_.begin(), placed_.end(), label);
    if (found != placed_.end()) placed_.erase(found);
  }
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
  std::optional<QRectF> over_;
  bool overYields_ = false;
};

// What a chain sets where it leaves values out, and what the plan says it
// means. A chain too crowded for all its values leaves some out; without a
// mark the values printed would read as consecutive spacings whose sum
// falls short of the block.
const QString kLeftOutMark = "*";
const QString& kLeftOutLegend = kPilePlanLeftOutLegend;

// The chains as the rules of every figure know them (figure_rules.h).
constexpr int kAcrossChain = 1;
constexpr int kAlongChain = 2;

// The labels of a chain left out (a text, but no place), in runs of
// neighbours: first and last label of each run. Blank labels (rows sharing
// a place) between them belong to the run.
std::vector<std::pair<std::size_t, std::size_t>> LeftOutRuns(const std::vector<ChainLabel>& labels,
                                                            const std::vector<std::optional<QRectF>>& placed) {
  std::vector<std::pair<std::size_t, std::size_t>> runs;
  auto out = [&](std::size_t i) { return !labels[i].text.empty() && !placed[i]; };
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (!out(i)) continue;
    std::size_t last = i;
    for (std::size_t j = i + 1; j < labels.size() && (out(j) || labels[j].text.empty()); ++j)
      if (out(j)) last = j;
    runs.push_back({i, last});
    i = last;
  }
  return runs;
}

// Marks every run of left-out labels with `place`(first, last), which
// gives the marks' places beside the run and whether they mark all of it
// (a run whose values are marked one by one may find room for some only).
// Where a run has no room for its marks, the value printed next to it
// (after it, else before it; never the selected row's, `keep`) is left out
// as well and the run, now longer, tried again: every gap in the values is
// marked, unless the selected row's value alone borders it, where a mark
// under a label laid over the picture (ChainLabelRoom::KeepClearOf), or the
// marks that found room, serve. Of two neighbours the one nearer the run's span
// (`span`(first, last), along the chain) goes. Returns the marks' places.
// The marks found for a run, and whether they mark all of it.
using MarksOfRun = std::pair<std::vector<QRectF>, bool>;

template <typename PlaceMarks, typename Span>
std::vector<QRectF> MarkLeftOut(const std::vector<ChainLabel>& labels, std::vector<std::optional<QRectF>>& placed,
                                ChainLabelRoom& room, std::size_t keep, bool across, Span span, PlaceMarks place) {
  // How far a label stands from a run's span [a, b] along the chain.
  auto apart = [across](const QRectF& r, std::pair<double, double> ab) {
    const double low = across ? r.left() : r.top(), high = across ? r.right() : r.bottom();
    return std::max({0.0, low - ab.second, ab.first - high});
  };
  std::vector<QRectF> marks;
  auto droppable = [&](std::size_t j) {
    return j < labels.size() && placed[j] && !labels[j].text.empty() && j != keep;
  };
  for (std::size_t start = 0;;) {
    std::vector<std::pair<std::size_t, std::size_t>> runs = LeftOutRuns(labels, placed);
    auto run = std::find_if(runs.begin(), runs.end(), [&](const auto& r) { return r.first >= start; });
    if (run == runs.end()) break;
    std::size_t first = run->first, last = run->second;
    auto [got, whole] = place(first, last);
    while (!whole) {
      // The next value that is printed, past any blank labels.
      std::size_t after = last + 1;
      while (after < labels.size() && labels[after].text.empty()) ++after;
      std::size_t before = first;
      while (before > 0 && labels[before - 1].text.empty()) --before;
      // Of the two neighbours, the one that stands nearer the run: it is
      // the one that keeps the mark out.
      std::size_t drop = labels.size();
      const bool next = droppable(after), previous = before > 0 && droppable(before - 1);
      if (next && previous)
        drop = apart(*placed[before - 1], span(first, last)) < apart(*placed[after], span(first, last)) ? before - 1
                                                                                                        : after;
      else if (next)
        drop = after;
      else if (previous)
        drop = before - 1;
      if (drop == labels.size()) {
        // Nothing left to leave out beside the run: the mark stands under a
        // label laid over the picture, where that is its only room.
        if (room.Yield(true)) std::tie(got, whole) = place(first, last);
        room.Yield(false);
        break;
      }
      room.Drop(*placed[drop]);
      placed[drop].reset();
      // The run takes the value dropped, and any run beyond it.
      for (const auto& r : LeftOutRuns(labels, placed))
        if (r.first <= drop && drop <= r.second) first = r.first, last = r.second;
      std::tie(got, whole) = place(first, last);
    }
    for (const QRectF& mark : got) {
      room.Take(mark);
      marks.push_back(mark);
    }
    start = last + 1;
  }
  return marks;
}

// The labels of the chain along the length (rows of PileSpacingPar).
std::vector<ChainLabel> AlongLabels(const Canvas& c, const PlanFigureFrame& f, const PlanFigureView& view) {
  const int n = view.Count(0);
  auto Q = [&view](int k) { return view.Position(0, k); };
  return ChainLabels(n, Q, [&](int k1, int k2, const std::string& text) {
    const double from = k1 == 1 ? f.top : f.Y(Q(k1 - 1));
    const double to = k2 == n + 1 ? f.bottom : f.Y(Q(k2));
    return c.TextHeight(QString::fromStdString(text)) + 2 * kLabelGap <= to - from;
  });
}

// Whether the chain along the length sets its last value under the block,
// its segment too short for it.
bool AlongValueUnderTheBlock(const Canvas& c, const PlanFigureFrame& f, const PlanFigureView& view) {
  const std::vector<ChainLabel> labels = AlongLabels(c, f, view);
  if (labels.empty() || labels.back().first != view.Count(0) + 1 || labels.back().text.empty()) return false;
  const QString text = QString::fromStdString(labels.back().text);
  return f.bottom - f.Y(view.Position(0, view.Count(0))) < c.TextHeight(text) + 2 * kLabelGap;
}

// The places a mark may take along a span [lo, hi] of its axis, nearest
// the wanted one first, a step apart.
std::vector<double> PlacesNearest(double wanted, double lo, double hi, double step) {
  std::vector<double> places;
  if (!(lo <= hi)) return places;
  for (double v = lo; v <= hi; v += step) places.push_back(v);
  places.push_back(std::clamp(wanted, lo, hi));
  std::stable_sort(places.begin(), places.end(),
                   [wanted](double a, double b) { return std::fabs(a - wanted) < std::fabs(b - wanted); });
  return places;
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

void PilePlanOverlay::DrawWithRowSelected(int direction, int row) {
  DrawPileMarkers();
  DrawPilePlanDimensions(direction == 0 ? row : 0, direction == 0 ? 0 : row);
  HighlightSelectedPile(direction);
  if (breaks_ && Drawable()) c_.Box(breaks_->left(), breaks_->top(), breaks_->right(), breaks_->bottom(), kBlack, true);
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
  c_.TagNote(kLeftOutLegend);
  const bool acrossMarked = HorizontalChain(selectedRowPerp);
  const bool alongMarked = VerticalChain(selectedRowPar);
  // The marks of values left out are explained once, in the band above
  // the plan that the annotations leave free (the direction line across
  // stands at least 770 twips above the block, which starts 1250 down).
  if (acrossMarked || alongMarked)
    c_.PrintAt(kFigurePictureWidth / 2 - c_.TextWidth(kLeftOutLegend) / 2, 50, kLeftOutLegend);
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
// Where the chain along the length sets its last value under the block,
// left of the block is that chain's column: the first segment's label then
// goes below the extension lines, ending just past its segment's middle
// (as far right as it may, so that the next value finds room), not under
// the values along, where it would read as one of them.
// Below the lines a label moves right, clear of the one before it by a
// blank, as long as it still stands under the middle of its segment, and
// hangs from a leader down from that middle;
// where rows crowd so that it cannot, it is left out (the position grid
// beside the plan lists every row), rather than printed against another
// value or over the piles, and a mark stands in its place (MarkLeftOut).
bool PilePlanOverlay::HorizontalChain(int selected) {
  const PlanFigureFrame& f = *frame_;
  const double F = c_.FontSize();
  const int n = view_.Count(1);
  auto P = [this](int k) { return view_.Position(1, k); };
  const double yd = f.bottom + 700;
  const double onLine = yd - 20 * F;
  const double belowLines = f.bottom + 800 + kLabelGap;
  const double leftEdge = c_.ScaleLeft() + kLabelGap, rightEdge = c_.ScaleLeft() + c_.ScaleWidth() - kLabelGap;
  const bool alongColumnBelow = AlongValueUnderTheBlock(c_, f, view_);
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
  // Whether the label placed last breaks the lines behind it.
  bool breaking = false;
  auto place = [&](int k1, int k2, const std::string& text, double& end) -> std::optional<QRectF> {
    breaking = false;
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
      const bool underBlock = !fits && k1 == 1 && k2 != n + 1 && alongColumnBelow;
      if (underBlock) at = QPointF(std::max(leftEdge, m - width + 10), belowLines);
      else if (!fits && k1 == 1) at.setX(outerLeft - width);
      else if (!fits && k2 == n + 1) at.setX(outerRight);
      if (at.x() <= end || (!fits && k1 != 1 && k2 != n + 1)) at.setY(belowLines);
      // An end label beside its extension line that would run past the
      // picture's edge, and be cut there, goes under the extension lines
      // instead, its end at the edge.
      if (!fits && k1 == 1 && at.x() < leftEdge) at = QPointF(leftEdge, belowLines);
      // The last label, too wide for the room right of the edge's
      // extension line, stays on its line with its end at the picture's
      // edge, raised clear of the edge's arrowheads; the extension lines it
      // stands across break behind it, as lines break under a dimension's
      // text.
      if (!fits && k2 == n + 1 && at.x() + width > rightEdge) {
        at = QPointF(rightEdge - width, onLine - kHeadHalfWidth - kArrowClearance);
        breaking = !(at.x() <= end) && room.Clear(QRectF(at, QSizeF(width, height)));
        if (!breaking) at = QPointF(rightEdge - width, belowLines);
      }
      end = k1 == 1 && !fits ? at.x() + width + kLabelGap : m + w + 30;
    }
    if (text.empty()) return QRectF(at, QSizeF(0.0, 0.0));
    // On the line a label that would come near another goes below the
    // lines; there it moves right past the one before it.
    if (at.y() <= onLine && !room.Clear(QRectF(at, QSizeF(width, height)))) at.setY(belowLines);
    if (at.y() == belowLines) {
      const double wanted = at.x();
      at.setX(room.ClearLeft(QRectF(at, QSizeF(width, height))));
      // Moved, it must still stand under its segment's middle, and whole
      // inside the picture.
      if ((at.x() > wanted && at.x() > m) || at.x() + width > rightEdge) return std::nullopt;
    }
    // On the line between its extension lines, a label that reaches over
    // the arrowheads at its segment's ends (they rise 30 over the line, 80
    // in from the ends) stands raised clear of them.
    if (at.y() == onLine && k1 == k2 && at.x() >= from && at.x() + width <= to &&
        (at.x() < from + kHeadLength + kArrowClearance || at.x() + width > to - kHeadLength - kArrowClearance))
      at.setY(onLine - kHeadHalfWidth - kArrowClearance);
    const QRectF label(at, QSizeF(width, height));
    if (!room.Clear(label)) return std::nullopt;
    room.Take(label);
    if (k2 > k1) end = at.x() + width + kLabelGap;
    return label;
  };
  std::vector<ChainLabel> labels = ChainLabels(n, P, [&](int k1, int k2, const std::string& text) {
    const double from = k1 == 1 ? f.left : f.X(P(k1 - 1));
    const double to = k2 == n + 1 ? f.jointX : f.X(P(k2));
    return c_.TextWidth(QString::fromStdString(text)) + 2 * kLabelGap <= to - from;
  });
  // The label of the row selected (being edited) is placed before the
  // others: where the rows crowd so that some values are left out, the one
  // the engineer works on is always shown, beside its own segment. Where
  // its run's count@spacing finds no room, its own spacing stands instead,
  // and the run's other segments show or mark their values one by one.
  std::size_t chosen = ChosenLabel(labels, selected, n);
  std::optional<QRectF> chosenPlace;
  bool chosenBreaks = false;
  if (chosen < labels.size()) {
    double alone = 0.0;
    chosenPlace = place(labels[chosen].first, labels[chosen].last, labels[chosen].text, alone);
    if (!chosenPlace && labels[chosen].last > labels[chosen].first) {
      SplitRun(labels, chosen, P);
      chosen = ChosenLabel(labels, selected, n);
      alone = 0.0;
      chosenPlace = place(labels[chosen].first, labels[chosen].last, labels[chosen].text, alone);
    }
    chosenBreaks = breaking;
  }
  std::vector<std::optional<QRectF>> placed(labels.size());
  std::vector<bool> breaks(labels.size(), false);
  if (chosen < labels.size()) {
    placed[chosen] = chosenPlace;
    breaks[chosen] = chosenBreaks;
  }
  if (clearOf_) room.KeepClearOf(*clearOf_);
  {
    double end = 0.0;
    for (std::size_t i = 0; i < labels.size(); ++i)
      if (i != chosen) {
        placed[i] = place(labels[i].first, labels[i].last, labels[i].text, end);
        breaks[i] = breaking && placed[i];
      }
  }
  // Each value left out is marked over the line in its segment where the
  // mark fits between the segment's extension lines (raised clear of the
  // arrowheads, which a segment too short for its value brings near its
  // middle). A run whose every segment cannot take one is marked once under
  // the lines' ends, anywhere under the run, or, from or to the block's
  // edge, beside the edge's extension line over the line; failing that the
  // marks that found room serve.
  const QString markText = kLeftOutMark;
  const double markWidth = c_.TextWidth(markText), markHeight = c_.TextHeight(markText);
  const double raisedTop = yd - kHeadHalfWidth - kArrowClearance - markHeight;
  auto acrossSpan = [&](std::size_t i1, std::size_t i2) {
    return std::make_pair(labels[i1].first == 1 ? f.left : f.X(P(labels[i1].first - 1)),
                          labels[i2].last == n + 1 ? f.jointX : f.X(P(labels[i2].last)));
  };
  const std::vector<QRectF> marks =
      MarkLeftOut(labels, placed, room, chosen, true, acrossSpan, [&](std::size_t i1, std::size_t i2) -> MarksOfRun {
        std::vector<QRectF> got;
        bool every = true;
        for (std::size_t i = i1; i <= i2; ++i) {
          if (labels[i].text.empty() || placed[i]) continue;
          const double from = labels[i].first == 1 ? f.left : f.X(P(labels[i].first - 1));
          const double to = labels[i].last == n + 1 ? f.jointX : f.X(P(labels[i].last));
          const QRectF r((from + to) / 2 - markWidth / 2, raisedTop, markWidth, markHeight);
          const bool fits = labels[i].first == labels[i].last && r.left() >= from + kLabelGap &&
                            r.right() <= to - kLabelGap && room.Clear(r);
          if (fits) got.push_back(r);
          every = every && fits;
        }
        if (every && !got.empty()) return {got, true};
        const double from = labels[i1].first == 1 ? f.left : f.X(P(labels[i1].first - 1));
        const double to = labels[i2].last == n + 1 ? f.jointX : f.X(P(labels[i2].last));
        // Over the line within the run, where the extension lines it stands
        // across break behind it.
        for (double x : PlacesNearest((from + to) / 2 - markWidth / 2, std::max(leftEdge, from + kLabelGap),
                                      std::min(rightEdge, to - kLabelGap) - markWidth, kLabelGap / 2)) {
          const QRectF r(x, raisedTop, markWidth, markHeight);
          if (room.Clear(r)) return {{r}, true};
        }
        // Centred over the run: a mark only touching it stands beside the
        // value next to it and reads as that one's.
        const double lo = std::max(leftEdge, from - markWidth / 2);
        const double hi = std::min(rightEdge - markWidth, to - markWidth / 2);
        for (double x : PlacesNearest((from + to) / 2 - markWidth / 2, lo, hi, kLabelGap / 2)) {
          const QRectF r(x, belowLines, markWidth, markHeight);
          if (room.Clear(r)) return {{r}, true};
        }
        if (labels[i1].first == 1) {
          const QRectF r(f.left - kLabelGap - markWidth, raisedTop, markWidth, markHeight);
          if (r.left() >= leftEdge && room.Clear(r)) return {{r}, true};
        }
        if (labels[i2].last == n + 1) {
          const QRectF r(f.jointX + kLabelGap, raisedTop, markWidth, markHeight);
          if (r.right() <= rightEdge && room.Clear(r)) return {{r}, true};
        }
        // A run from or to the block's edge, under the lines' ends past
        // that edge, nearest it first: the values of the segments beside the
        // edge may take the places above.
        for (int step = 0; step <= kPastEdgeSteps; ++step) {
          if (labels[i1].first == 1) {
            const QRectF r(f.left - kLabelGap - markWidth - step * kLabelGap / 2, belowLines, markWidth, markHeight);
            if (r.left() >= leftEdge && room.Clear(r)) return {{r}, true};
          }
          if (labels[i2].last == n + 1) {
            const QRectF r(f.jointX + kLabelGap + step * kLabelGap / 2, belowLines, markWidth, markHeight);
            if (r.right() <= rightEdge && room.Clear(r)) return {{r}, true};
          }
        }
        return {got, false};
      });
  // What the chain shows and what it marks, for the rules of every figure.
  for (int k = 1; k <= n + 1; ++k)
    c_.TagChainValue(kAcrossChain, QString::fromStdString(SegmentText(P(k) - P(k - 1))), f.X(P(k - 1)), yd,
                     f.X(P(k)), yd);
  for (const auto& [i1, i2] : LeftOutRuns(labels, placed)) {
    const auto [from, to] = acrossSpan(i1, i2);
    c_.TagChainLeftOut(kAcrossChain, from, yd, to, yd, markText);
  }
  std::size_t next = 0;  // the first label not printed yet
  auto printLabel = [&](std::size_t i, int selectedRow) {
    const ChainLabel& label = labels[i];
    if (!placed[i]) return;
    const QPointF at = placed[i]->topLeft();
    // A value under the ends of the extension lines would read as the next
    // of a row of values: a leader from the middle of its segment on the
    // dimension line down to the value ties it to its segment (slanting to
    // its nearer corner where it stands off that middle: the last value
    // ends at the picture's edge). A run's value stands between the
    // extension lines at its ends and needs none.
    const double m = f.X((P(label.first - 1) + P(label.last)) / 2);
    if (label.first == label.last && !label.text.empty() && at.y() == belowLines)
      white(m, yd, std::clamp(m, at.x(), at.x() + c_.TextWidth(QString::fromStdString(label.text))), at.y());
    if (breaks[i]) c_.Box(placed[i]->left(), placed[i]->top(), placed[i]->right(), placed[i]->bottom(), kBlack, true);
    if (selectedRow >= label.first && selectedRow <= std::min(label.last, n)) c_.SetForeColor(kCyan);
    c_.PrintAt(at.x(), at.y(), QString::fromStdString(label.text));
    c_.SetForeColor(kMagenta);
  };
  auto printUpTo = [&](int k, int selectedRow) {
    for (; next < labels.size() && labels[next].last <= k; ++next)
      if (next != chosen) printLabel(next, selectedRow);
  };
  if (chosen < labels.size()) printLabel(chosen, selected);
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
    printUpTo(k, selected);
  }
  printUpTo(n + 1, selected);
  for (const QRectF& mark : marks) {
    bool across = false;
    for (int k = 1; k <= n && !across; ++k) across = f.X(P(k)) > mark.left() - kLabelGap && f.X(P(k)) < mark.right() + kLabelGap;
    if (across && mark.bottom() < yd) c_.Box(mark.left() - kLabelGap, mark.top(), mark.right() + kLabelGap, mark.bottom(), kBlack, true);
    c_.PrintAt(mark.left(), mark.top(), markText);
  }
  return !marks.empty();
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
// against another value, across a line or over the piles, and a mark
// stands beside the values left out (MarkLeftOut).
bool PilePlanOverlay::VerticalChain(int selected) {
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
  const double middle = (f.top + f.bottom) / 2;
  ChainLabelRoom room;
  // The block length's value (a narrow block brings the values along
  // near it): no value or mark stands on it, nor nearer its right end than
  // the gap a label keeps from a line (it stands on a line of its own, and
  // the values beside it at mid-height, the block's length at its widest,
  // stood that far from it before).
  room.Take(BlockLengthValueCell(c_, f, view_).adjusted(0, 0, kLabelGap - kValueSpacing, 0));
  // A label's place and the box that breaks the lines behind it.
  struct Along {
    QRectF label;
    std::optional<QRectF> box;
  };
  // The black box behind a label at `at` where it stands across a line:
  // the dimension line where the label reaches over it, the extension lines
  // of the rows beside it, those inside a run (`run`).
  auto breakBehind = [&](const QRectF& at, bool run) -> std::optional<QRectF> {
    bool crossed = at.left() < xd + kLabelGap || run;
    for (int k = 1; k <= n && !crossed; ++k) {
      const double y = f.Y(Q(k));
      crossed = y > at.top() - kLabelGap && y < at.bottom() + kLabelGap;
    }
    if (!crossed) return std::nullopt;
    // Level with the block length's text (within the gap kept from it,
    // where the extension lines start clear of it) the box stops short of
    // it; above or below it the box reaches as far left as the label, over
    // the extension lines it stands across.
    const double lengthTop = middle - 10 * F, lengthBottom = lengthTop + c_.TextHeight(lengthText);
    const double boxLeft = at.top() < lengthBottom + kLabelGap && at.bottom() > lengthTop - kLabelGap
                               ? std::max(at.left() - kLabelGap, lengthRight + kLabelGap)
                               : at.left() - kLabelGap;
    return QRectF(QPointF(boxLeft, at.top()), at.bottomRight());
  };
  std::vector<std::optional<Along>> along;
  auto place = [&](int k1, int k2, const std::string& label) -> std::optional<QRectF> {
    const QString text = QString::fromStdString(label);
    const double width = c_.TextWidth(text);
    const double height = c_.TextHeight(text);
    const double from = k1 == 1 ? f.top : f.Y(Q(k1 - 1));
    const double to = k2 == n + 1 ? f.bottom : f.Y(Q(k2));
    double top = f.Y((Q(k1 - 1) + Q(k2)) / 2) - 10 * F;
    // The block length's text stands on its own line further left, at the
    // block's mid-height; a run's label wide enough to reach it moves up
    // into the upper half of the run.
    if (k2 > k1 && top < middle + height && top + height > middle - height && to - from >= 4 * height)
      top = (from + (from + to) / 2) / 2 - height / 2;
    bool beside = false;  // above or below the block, clear of the dimension line
    if (!text.isEmpty() && to - from < height + 2 * kLabelGap && (k1 == 1 || k2 == n + 1)) {
      // Clear of the arrowheads of a row so near the edge that they reach
      // past it.
      top = k1 == 1 ? std::min(f.top - kLabelGap, n >= 1 ? f.Y(Q(1)) - kHeadLength - kArrowClearance : f.top) - height
                    : std::max(f.bottom + kLabelGap, n >= 1 ? f.Y(Q(n)) + kHeadLength + kArrowClearance : f.bottom);
      beside = true;
    }
    const double left = std::min(labelLeft, rightEnd - width);
    if (text.isEmpty()) return QRectF(left, top, 0.0, 0.0);
    if (!beside) {
      // Down, clear of the label above, while it still reaches the middle
      // of its segment and its own middle stays a step above the row that
      // ends the segment: lower, a label taller than its segment would
      // stand centred beside the next segment and read as its value.
      // The steps are counted before the first: however the sums round,
      // the label tries no more places than fit between its place and the
      // middle.
      constexpr double kStep = kLabelGap / 2;
      const double reach = std::min((from + to) / 2, std::max(top, to - height / 2 - kStep));
      const double steps = std::floor((reach - top) / kStep);
      if (!(steps >= 0.0)) return std::nullopt;
      const int most = static_cast<int>(std::min(steps, kFigurePictureHeight / kStep));
      double y = top;
      int step = 0;
      for (; step <= most && !room.Clear(QRectF(left, y, width, height)); ++step) y += kStep;
      if (step > most) return std::nullopt;
      top = y;
    }
    const QRectF at(left, top, width, height);
    if (!room.Clear(at)) return std::nullopt;
    room.Take(at);
    return at;
  };
  std::vector<ChainLabel> labels = AlongLabels(c_, f, view_);
  auto beside = [&](std::size_t i, const QRectF& at) {
    return at.bottom() <= f.top || at.top() >= f.bottom || labels[i].text.empty();
  };
  // The lines first: a label breaks those it stands across. An extension
  // line level with the block length's text (at the block's mid-height, on
  // its own line further left) starts clear of it.
  const double lengthHeight = c_.TextHeight(lengthText);
  for (int k = 1; k <= n; ++k) {
    const double y = f.Y(Q(k));
    const bool besideLength = y > middle - 10 * F - kLabelGap && y < middle - 10 * F + lengthHeight + kLabelGap;
    white(besideLength ? std::max(f.left - 600, lengthRight + kLabelGap) : f.left - 600, y, f.left - 100, y);
    if (Q(k - 1) != Q(k)) {
      white(xd, y, xd + kHeadHalfWidth, y - kHeadLength);
      white(xd, y, xd - kHeadHalfWidth, y - kHeadLength);
    }
    if (Q(k) != Q(k + 1)) {
      white(xd, y, xd + kHeadHalfWidth, y + kHeadLength);
      white(xd, y, xd - kHeadHalfWidth, y + kHeadLength);
    }
  }
  // The selected row's label first, as across, its own spacing where its
  // run's count@spacing finds no room.
  std::size_t chosen = ChosenLabel(labels, selected, n);
  std::optional<QRectF> chosenPlace;
  if (chosen < labels.size()) {
    chosenPlace = place(labels[chosen].first, labels[chosen].last, labels[chosen].text);
    if (!chosenPlace && labels[chosen].last > labels[chosen].first) {
      SplitRun(labels, chosen, Q);
      chosen = ChosenLabel(labels, selected, n);
      chosenPlace = place(labels[chosen].first, labels[chosen].last, labels[chosen].text);
    }
  }
  std::vector<std::optional<QRectF>> placed(labels.size());
  if (chosen < labels.size()) placed[chosen] = chosenPlace;
  if (clearOf_) room.KeepClearOf(*clearOf_);
  for (std::size_t i = 0; i < labels.size(); ++i)
    if (i != chosen) placed[i] = place(labels[i].first, labels[i].last, labels[i].text);
  // A run of values left out is marked level with it, in the column of the
  // values.
  const QString markText = kLeftOutMark;
  const double markWidth = c_.TextWidth(markText), markHeight = c_.TextHeight(markText);
  const double markLeft = std::min(labelLeft, rightEnd - markWidth);
  // A second column for the marks, between the block length's dimension
  // line and the start of the extension lines, where no value stands.
  const double outerMarkLeft = f.left - 600 - kLabelGap - markWidth;
  auto alongSpan = [&](std::size_t i1, std::size_t i2) {
    return std::make_pair(labels[i1].first == 1 ? f.top : f.Y(Q(labels[i1].first - 1)),
                          labels[i2].last == n + 1 ? f.bottom : f.Y(Q(labels[i2].last)));
  };
  const std::vector<QRectF> marks =
      MarkLeftOut(labels, placed, room, chosen, false, alongSpan, [&](std::size_t i1, std::size_t i2) -> MarksOfRun {
        const double from = labels[i1].first == 1 ? f.top : f.Y(Q(labels[i1].first - 1));
        const double to = labels[i2].last == n + 1 ? f.bottom : f.Y(Q(labels[i2].last));
        // Level with the run, its middle beside it: a mark only touching it
        // stands level with the value next to it and reads as that one's.
        const double lo = std::max(kLabelGap, from - markHeight / 2);
        const double hi = std::min(kFigurePictureHeight - kLabelGap - markHeight, to - markHeight / 2);
        // The block length's extension lines at the block's top and foot
        // run through both columns and break behind no mark.
        auto onEdgeLine = [&](const QRectF& r) {
          return (r.top() < f.top + kLabelGap && r.bottom() > f.top - kLabelGap) ||
                 (r.top() < f.bottom + kLabelGap && r.bottom() > f.bottom - kLabelGap);
        };
        for (double y : PlacesNearest((from + to) / 2 - markHeight / 2, lo, hi, kLabelGap / 2)) {
          const QRectF r(markLeft, y, markWidth, markHeight);
          if (!onEdgeLine(r) && room.Clear(r)) return {{r}, true};
        }
        // Left of where the extension lines start, level with the run, clear
        // of the block length's lines and value.
        for (double y : PlacesNearest((from + to) / 2 - markHeight / 2, lo, hi, kLabelGap / 2)) {
          const QRectF r(outerMarkLeft, y, markWidth, markHeight);
          if (!onEdgeLine(r) && room.Clear(r)) return {{r}, true};
        }
        // A run from the block's top edge (to its foot) past that edge, in
        // the values' column, where the first (last) value stands when its
        // segment is too short for it: nearest the edge, clear of the
        // arrowheads of a row near it, and of the value beside it.
        for (const bool above : {true, false}) {
          if (above ? labels[i1].first != 1 : labels[i2].last != n + 1) continue;
          const double nearest =
              above ? std::min(f.top - kLabelGap, n >= 1 ? f.Y(Q(1)) - kHeadLength - kArrowClearance : f.top) -
                          markHeight
                    : std::max(f.bottom + kLabelGap, n >= 1 ? f.Y(Q(n)) + kHeadLength + kArrowClearance : f.bottom);
          for (int step = 0; step <= kPastEdgeSteps; ++step) {
            const double y = above ? nearest - step * kLabelGap / 2 : nearest + step * kLabelGap / 2;
            if (y < kLabelGap || y + markHeight > kFigurePictureHeight - kLabelGap) break;
            const QRectF r(markLeft, y, markWidth, markHeight);
            if (room.Clear(r)) return {{r}, true};
          }
        }
        return {{}, false};
      });
  for (int k = 1; k <= n + 1; ++k)
    c_.TagChainValue(kAlongChain, QString::fromStdString(SegmentText(Q(k) - Q(k - 1))), xd, f.Y(Q(k - 1)), xd,
                     f.Y(Q(k)));
  for (const auto& [i1, i2] : LeftOutRuns(labels, placed)) {
    const auto [from, to] = alongSpan(i1, i2);
    c_.TagChainLeftOut(kAlongChain, xd, from, xd, to, markText);
  }
  auto print = [&](const QRectF& at, const QString& text, bool run, bool besideBlock) {
    if (!besideBlock)
      if (const std::optional<QRectF> box = breakBehind(at, run))
        c_.Box(box->left(), box->top(), box->right(), box->bottom(), kBlack, true);
    c_.PrintAt(at.left(), at.top(), text);
  };
  auto printLabel = [&](std::size_t i) {
    if (!placed[i]) return;
    print(*placed[i], QString::fromStdString(labels[i].text), labels[i].last > labels[i].first, beside(i, *placed[i]));
  };
  if (chosen < labels.size()) {
    c_.SetForeColor(kCyan);
    printLabel(chosen);
    c_.SetForeColor(kMagenta);
  }
  for (std::size_t i = 0; i < labels.size(); ++i)
    if (i != chosen) printLabel(i);
  // A mark in the outer column stands across no line.
  for (const QRectF& mark : marks)
    print(mark, markText, false, mark.bottom() <= f.top || mark.top() >= f.bottom || mark.right() < xd - kLabelGap);
  return !marks.empty();
}

}  // namespace dravik::kelvane::ui
