// The slab plan ZK_FSGN.PZK: the deck outline with its pile-grid lines, the
// dimension lines of both directions and a label in every grid cell that is a
// slab panel. The plan's first direction (X) runs along the figure's y axis.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/batch_helpers.h"
#include "common/cp932_text.h"
#include "mirolet/figures/figure_frame.h"
#include "mirolet/report_generator.h"
#include "mirolet/report_text.h"

namespace dravik::mirolet {

using batch::Sj;
using batch::TruncToInt;
using printdata::Format;

namespace {

constexpr double kMatchTolerance = 0.0001;
// The frame's inner sides that the figure's texts stay within (the frame of
// WriteSlabPlanFrame: x 100..4000, y 300..6200).
constexpr int kFrameTop = 300, kFrameBottom = 6200, kFrameRight = 4000;

// The model-to-figure mapping of the plan box (x 1000..3500, y 500..5000).
struct PlanMap {
  double xMin, yMin, scale;
  int X(double x) const { return 1000 + TruncToInt((x - xMin) * scale); }
  int Y(double y) const { return 5000 - TruncToInt((y - yMin) * scale); }
};

int TextLength(const std::string& text) { return static_cast<int>(text.size()); }

// A value stands centred in its span. One longer than its span would run
// across the extension lines of its ends and into its neighbour's value: it
// is set smaller to fit, down to half the text size T; 0 where it does not
// fit even so.
int SizeFor(const std::string& text, int span, int T, int gap) {
  const int length = TextLength(text);
  if (length * T / 2 + gap <= std::abs(span)) return T;
  const int size = (std::abs(span) - gap) * 2 / length;
  return size >= T / 2 ? size : 0;
}

// A middle span's value moved out of its span, measured along its chain from
// the chain's start: where its glyphs begin when centred on the span, their
// length, and the span's middle.
struct MovedValue {
  int from, length, middle;
};

// The middle spans' values of one chain that do not fit their spans even set
// smaller. `lines` are the chain's grid lines in the figure, from the chain's
// start at `start`; along the chain the figure's coordinate grows (`turn`
// 180, the chain below the plan, its values' glyphs left of their anchor) or
// falls (`turn` 90, the chain left of it, its values reading upwards from
// their anchor). A value's anchor is its span's middle plus half its length.
std::vector<MovedValue> GatherMovedValues(const std::vector<double>& coords, const std::vector<int>& lines, int start,
                                          int turn, int T, int gap) {
  const int direction = turn == 90 ? -1 : 1;
  std::vector<MovedValue> moved;
  for (std::size_t i = 2; i + 1 < coords.size(); ++i) {
    const double d = coords[i] - coords[i - 1];
    const std::string text = Format("%.3f", d);
    if (d == 0.0 || SizeFor(text, lines[i] - lines[i - 1], T, gap) > 0) continue;
    const int length = TextLength(text) * T / 2;
    const int middle = (lines[i - 1] + lines[i]) / 2;
    const int anchor = direction * (middle + length / 2 - start);
    moved.push_back({turn == 90 ? anchor : anchor - length, length, direction * (middle - start)});
  }
  return moved;
}

// Where a value standing on its chain (in its span, or beyond the chain's
// end) has its glyphs, along the chain from its start.
struct AlongSpan {
  int from, to;
};

// The values of one chain that stand on it, as DrawSlabPlan sets them: in
// their spans, or the end spans' beyond the chain's ends. Along the chain as
// in GatherMovedValues.
std::vector<AlongSpan> StandingValues(const std::vector<double>& coords, const std::vector<int>& lines, int start,
                                      int turn, int T, int gap) {
  const int direction = turn == 90 ? -1 : 1;
  std::vector<AlongSpan> standing;
  for (std::size_t i = 1; i < coords.size(); ++i) {
    const double d = coords[i] - coords[i - 1];
    if (d == 0.0) continue;
    const std::string text = Format("%.3f", d);
    const int size = SizeFor(text, lines[i] - lines[i - 1], T, gap);
    const int length = TextLength(text) * (size > 0 ? size : T) / 2;
    if (size > 0) {
      const int anchor = direction * ((lines[i - 1] + lines[i]) / 2 + TextLength(text) * size / 4 - start);
      standing.push_back(turn == 90 ? AlongSpan{anchor, anchor + length} : AlongSpan{anchor - length, anchor});
    } else if (i + 1 == coords.size()) {
      const int end = direction * (lines.back() - start);
      standing.push_back({end + gap, end + gap + length});
    } else if (i == 1) {
      standing.push_back({-gap - length, -gap});
    }
  }
  return standing;
}

// How far out from a chain's dimension line its moved values' rows lie: the
// first row's glyphs between the chain's own values and the overall
// dimension line, the overall value's glyphs, and the near edge of the second
// row beyond them; the chain's own values in the text size, and where a bent
// leader leaves its upright stem, past them and short of the first row.
struct RowDepths {
  int firstNear, firstFar, overallNear, overallFar, secondNear, valuesNear, valuesFar, stem;
};


// Where each moved value stands: in the first row, or in the second with a
// leader from its span's middle on the chain's dimension line to its near
// edge at `leaderEnd` along the chain; and how far along the chain it was
// pushed from its centred place.
struct PlacedValue {
  int row, shift, leaderEnd;
  bool leader;
  bool bent = false;
};

// A chain's moved values as placed: each value in a row, or left out (row
// 0) where no row has room for it; a run of neighbouring values left out has
// one mark in the first row, over the run, where its glyphs begin along the
// chain.
struct ChainPlacement {
  std::vector<PlacedValue> values;
  std::vector<int> marks;
  int leftOut = 0;
  int crossing = 0;  // leaders crossing a value on the chain
};

// Neighbouring narrow spans' values would print over each other in one row,
// and a value pushed along a row stands over another span and reads as that
// span's. A value in the first row keeps its glyphs over its own span's
// middle, within the chain and clear of the overall extension lines at its
// ends. Away from the chain a value in the second row would read as another
// chain's: there it is tied to its span's middle by a leader that passes the
// first row's values and the overall value gap / 2 clear; upright where its
// glyphs still stand over that middle, slanting on along the chain only
// where nothing else ties every value. A slanting leader may instead be
// bent: upright from the middle past the values standing on the chain
// (`standing`), which stand within their spans, slanting only beyond them,
// so that it crosses none of them. Values only move on along the chain, so
// they keep their spans' order in each row and the leaders do not cross.
// The rows are chosen for all values at once, each choice knowing where the
// later values must go: fewest leaders crossing a value on the chain, then
// least slant, then least movement, then fewest values in the second row.
// None where a value of the second row would end past `secondEnd`.
// With `leaveOut`, a value may instead be left out: its run of neighbouring
// values left out, with no value standing on the chain between them, takes
// one mark `markLength` long in the first row, as a value there would,
// centred over the run's middles and starting at the latest at its last;
// no leader then crosses a value on the chain, and fewest values left out
// come first of all. With `closeStems` (a chain too short for a mark, whose
// spans' middles lie closer together than the clearance between stems) a
// bent leader's stem may stand right beside the last leader, as close as
// the spans themselves are drawn, rather than gap / 2 past it.
std::optional<ChainPlacement> PlaceMovedValuesWithin(const std::vector<MovedValue>& values,
                                                     const std::vector<AlongSpan>& standing, int chainLength,
                                                     int gap, int overallFrom, int overallTo,
                                                     const RowDepths& depth, int secondEnd, bool leaveOut,
                                                     int markLength, bool closeStems = false) {
  constexpr int kNone = -1000000;
  struct Cost {
    long leftOut = 0, crossed = 0, slant = 0, shift = 0, second = 0;
    auto operator<=>(const Cost&) const = default;
  };
  // What later values meet: the ends of the two rows' last values, the
  // end of the last leader's passage through the first row and where it
  // stands at a bent leader's stem's end; the run of values left out
  // that the last value ends (the first and last middles), whose mark is
  // placed once the run ends, and the mark placed for the run that ended
  // just before this state's value; where the first row's last value ends
  // and the middle of the last value left out.
  struct State {
    int end1, end2, slotEnd, stemEnd;
    Cost cost;
    int parent;
    PlacedValue choice;
    bool runOpen = false;
    int runFirst = 0, runLast = 0;
    int mark = kNone;
    int valueEnd = kNone, outLast = kNone;
  };
  // The open run's mark in the first row; false where it finds no room.
  auto closeRun = [&](State& s) {
    if (!s.runOpen) return true;
    const int centre = (s.runFirst + s.runLast) / 2;
    const int least = std::max({s.end1 + gap, gap, s.slotEnd});
    // A run crowding the chain's far end has its mark ending where the
    // first row ends, before its centre; one within the first row's start
    // of the chain's start has it where the first row begins, just past
    // the run.
    const int from = std::max(least, std::min(centre - markLength / 2, chainLength - gap - markLength));
    if (from > std::max(s.runLast, gap) || from + markLength > chainLength - gap) return false;
    s.mark = from;
    s.end1 = from + markLength;
    s.runOpen = false;
    return true;
  };
  const int D = depth.secondNear;
  // Where the next bent leader's stem may begin at the earliest, past the
  // last leader at the stems' depth: gap / 2 clear of it, or with
  // `closeStems` just past a slanting one and even on an upright leader or
  // a bent one's stem (the middles of spans drawn with no width between
  // their lines), from which it branches off where it bends.
  const int slantClear = closeStems ? 1 : gap / 2 + 1, stemClear = closeStems ? 0 : gap / 2 + 1;
  std::vector<std::vector<State>> steps(values.size() + 1);
  steps[0].push_back({kNone, kNone, 0, kNone, {}, -1, {}});
  for (std::size_t k = 0; k < values.size(); ++k) {
    const MovedValue& v = values[k];
    std::vector<State> next;
    for (std::size_t si = 0; si < steps[k].size(); ++si) {
      const int parent = static_cast<int>(si);
      if (leaveOut) {
        State out = steps[k][si];
        out.mark = kNone;
        // A value standing on the chain between the open run and this value
        // ends the run there: one mark over both sides of it would stand
        // over that span, whose value is printed, and away from the spans
        // whose values are not.
        const bool standsBetween =
            out.runOpen && std::any_of(standing.begin(), standing.end(), [&](const AlongSpan& o) {
              const int centre = (o.from + o.to) / 2;
              return centre > out.runLast && centre < v.middle;
            });
        // A value of the first row reads as the value of every span whose
        // middle it stands over: one whose span's value is left out would
        // read as that value, the more so as its own span may lie at its
        // far end. So no value is left out under one, nor (below) stands
        // over a middle of one left out.
        if (v.middle > out.valueEnd && (!standsBetween || closeRun(out))) {
          out.cost.leftOut += 1;
          out.outLast = v.middle;
          out.parent = parent;
          out.choice = {0, 0, 0, false};
          if (!out.runOpen) out.runFirst = v.middle;
          out.runOpen = true;
          out.runLast = v.middle;
          next.push_back(out);
        }
      }
      State s = steps[k][si];
      s.mark = kNone;
      if (!closeRun(s)) continue;
      const int from = std::max({v.from, s.end1 + gap, gap, s.slotEnd});
      if (from <= v.middle && from > s.outLast && from + v.length <= chainLength - gap)
        next.push_back({from + v.length, s.end2, s.slotEnd, s.stemEnd,
                        {s.cost.leftOut, s.cost.crossed, s.cost.slant, s.cost.shift + (from - v.from), s.cost.second},
                        parent, {1, from - v.from, 0, false}, false, 0, 0, s.mark, from + v.length, s.outLast});
      // The leader from the middle m to p at the second row's edge stands
      // m + (p - m) * (d - S) / (D - S) along at depth d, S 0 for a straight
      // leader, the stem's end for a bent one; its end p the least that
      // clears the first row's last value and the overall value. A bent
      // leader's stem must pass the last leader, which may slant over it.
      const int second = std::max(v.from, s.end2 + gap);
      for (const bool bent : {false, true}) {
        const int S = bent ? depth.stem : 0, DS = D - S;
        auto at = [&](int p, int d) { return v.middle + (p - v.middle) * (d - S) / DS; };
        auto beyond = [&](int x, int d) {  // the least p with at(p, d) > x
          const int ds = d - S;
          return x < v.middle ? v.middle
                              : v.middle + (x - v.middle + 1) * DS / ds + ((x - v.middle + 1) * DS % ds != 0);
        };
        int p = std::max(v.middle, second + gap / 2);
        p = std::max(p, beyond(s.end1 + gap / 2 - 1, depth.firstNear));
        if (at(p, depth.overallFar) + gap / 2 >= overallFrom && at(p, depth.overallNear) - gap / 2 <= overallTo)
          p = std::max(p, beyond(overallTo + gap / 2, depth.overallNear));
        // An upright leader is straight; a bent one's stem must pass the
        // last leader, which may slant over its middle.
        if (bent && (p == v.middle || v.middle < s.stemEnd)) continue;
        const bool crosses = !bent && std::any_of(standing.begin(), standing.end(), [&](const AlongSpan& o) {
          return o.from > v.middle && at(p, depth.valuesFar) + gap / 2 >= o.from &&
                 at(p, depth.valuesNear) - gap / 2 <= o.to;
        });
        const int place = std::max(second, p == v.middle ? second : p - v.length / 2);
        if (place + v.length > secondEnd || (leaveOut && crosses)) continue;
        next.push_back({s.end1, place + v.length, at(p, depth.firstFar) + gap / 2,
                        bent || p == v.middle ? v.middle + stemClear : at(p, depth.stem) + slantClear,
                        {s.cost.leftOut, s.cost.crossed + crosses, s.cost.slant + (p - v.middle),
                         s.cost.shift + (place - v.from), s.cost.second + 1},
                        parent, {2, place - v.from, p, true, bent}, false, 0, 0, s.mark, s.valueEnd, s.outLast});
      }
    }
    // Keep only the states no other state beats in every respect: the
    // search stays as small as the rows' real alternatives.
    std::sort(next.begin(), next.end(), [](const State& a, const State& b) { return a.cost < b.cost; });
    for (const State& n : next) {
      const bool beaten = std::any_of(steps[k + 1].begin(), steps[k + 1].end(), [&](const State& o) {
        return o.end1 <= n.end1 && o.end2 <= n.end2 && o.slotEnd <= n.slotEnd && o.stemEnd <= n.stemEnd &&
               o.runOpen == n.runOpen && (!o.runOpen || o.runFirst == n.runFirst) &&
               (!leaveOut || (o.valueEnd <= n.valueEnd && o.outLast <= n.outLast));
      });
      if (!beaten) steps[k + 1].push_back(n);
    }
    if (steps[k + 1].empty()) return std::nullopt;
  }
  // The cheapest last state whose run left open finds room for its mark:
  // the first such, sorted by cost.
  std::size_t at = 0;
  int lastMark = kNone;
  for (; at < steps.back().size(); ++at) {
    State s = steps.back()[at];
    s.mark = kNone;
    if (closeRun(s)) {
      lastMark = s.mark;
      break;
    }
  }
  if (at == steps.back().size()) return std::nullopt;
  ChainPlacement placed;
  placed.values.resize(values.size());
  placed.leftOut = static_cast<int>(steps.back()[at].cost.leftOut);
  placed.crossing = static_cast<int>(steps.back()[at].cost.crossed);
  if (lastMark != kNone) placed.marks.push_back(lastMark);
  for (std::size_t k = values.size(); k > 0; --k) {
    const State& s = steps[k][at];
    placed.values[k - 1] = s.choice;
    if (s.mark != kNone) placed.marks.push_back(s.mark);
    at = static_cast<std::size_t>(s.parent);
  }
  std::reverse(placed.marks.begin(), placed.marks.end());
  return placed;
}

// Values that only move on along the chain can run past the figure's frame
// where narrow spans crowd the chain's far end: there they move back along
// it instead, placed as on the chain turned end for end, where the second
// row ends at `secondBack` from the far end. Where neither way holds them
// all, or only with a leader through a value on the chain, the fewest are
// left out, each run of them marked over its spans (`markLength` long).
// A chain too short for a mark (a deck a metre or two across at a long
// deck's scale) has its values on leaders whose stems stand as close as its
// spans are drawn, upright past the values beyond its ends before they
// slant; where even that crosses a value, they run on as far as they need.
ChainPlacement PlaceMovedValues(const std::vector<MovedValue>& values, const std::vector<AlongSpan>& standing,
                                int chainLength, int gap, int overallFrom, int overallTo, const RowDepths& depth,
                                int secondOn, int secondBack, int markLength) {
  const int L = chainLength;
  std::vector<MovedValue> turned;
  for (auto v = values.rbegin(); v != values.rend(); ++v)
    turned.push_back({L - v->from - v->length, v->length, L - v->middle});
  std::vector<AlongSpan> turnedStanding;
  for (const AlongSpan& o : standing) turnedStanding.push_back({L - o.to, L - o.from});
  auto on = [&](bool leaveOut, bool closeStems = false) {
    return PlaceMovedValuesWithin(values, standing, L, gap, overallFrom, overallTo, depth, secondOn, leaveOut,
                                  markLength, closeStems);
  };
  auto back = [&](bool leaveOut, bool closeStems = false) -> std::optional<ChainPlacement> {
    auto placed = PlaceMovedValuesWithin(turned, turnedStanding, L, gap, L - overallTo, L - overallFrom, depth,
                                         secondBack, leaveOut, markLength, closeStems);
    if (!placed) return std::nullopt;
    ChainPlacement p;
    p.leftOut = placed->leftOut;
    p.crossing = placed->crossing;
    p.values.assign(placed->values.rbegin(), placed->values.rend());
    for (PlacedValue& v : p.values) {
      v.shift = -v.shift;
      if (v.leader) v.leaderEnd = L - v.leaderEnd;
    }
    for (auto m = placed->marks.rbegin(); m != placed->marks.rend(); ++m) p.marks.push_back(L - *m - markLength);
    return p;
  };
  const auto onAll = on(false);
  if (onAll && onAll->crossing == 0) return *onAll;
  const auto backAll = back(false);
  if (backAll && backAll->crossing == 0) return *backAll;
  auto onOut = on(true), backOut = back(true);
  if (onOut && (!backOut || onOut->leftOut <= backOut->leftOut)) return *onOut;
  if (backOut) return *backOut;
  for (const bool onward : {true, false}) {
    const auto close = onward ? on(false, true) : back(false, true);
    if (close && close->crossing == 0) return *close;
  }
  if (onAll) return *onAll;
  if (backAll) return *backAll;
  return *PlaceMovedValuesWithin(values, standing, L, gap, overallFrom, overallTo, depth,
                                 std::numeric_limits<int>::max(), false, markLength);
}

}  // namespace

Status ReportGenerator::WriteSlabPlanFigure() {
  FigXMin = 0;
  FigXMax = Conditions.PlanExtentY;
  FigYMin = 0;
  FigYMax = Conditions.PlanExtentX;
  printdata::FigureFile figure(ProgramFile("ZK_FSGN.PZK"));
  figure.NameLine(Sj("ZK_FSGN.PZK   床版図"));
  figure.SizeLine("46 65");
  FitFigureScale(true);
  WriteSlabPlanFrame(figure);
  DrawSlabPlan(figure);
  return figure.Commit();
}

void ReportGenerator::WriteSlabPlanFrame(printdata::FigureFile& figure) const {
  DrawFrameWithTitleColumn(figure, Sj("〔床版形状図〕"));
}

void ReportGenerator::DrawSlabPlan(printdata::FigureFile& f, bool cellLabels) const {
  const PlanMap map{FigXMin, FigYMin, FigScale};
  const int T = FigTextSize;
  const int t = TruncToInt(0.2 * T);
  const int xL = map.X(FigXMin), xR = map.X(FigXMax), yB = map.Y(FigYMin), yT = map.Y(FigYMax);
  const std::vector<double>& A = Conditions.GridCoordX;
  const std::vector<double>& B = Conditions.GridCoordY;
  auto line = [&f](int x1, int y1, int x2, int y2) { f.Line(x1, y1, x2, y2, 0, 2); };

  // 1. Outline; 2. grid lines.
  line(xL, yB, xL, yT);
  line(xR, yB, xR, yT);
  line(xL, yB, xR, yB);
  line(xL, yT, xR, yT);
  for (double a : A) line(xL, map.Y(a), xR, map.Y(a));
  for (double b : B) line(map.X(b), yB, map.X(b), yT);

  // A value that does not fit its span even set smaller (SizeFor) stands,
  // in the text size, beyond the chain's end for the overall, the first and
  // the last span, past the extension lines' ends for any other, in one of
  // two rows (PlaceMovedValues). The first row lies gap beyond the span
  // values that stand in the text size on the chain (t to t + T out), which
  // its values reach over where they run past their narrow span's ends, and
  // short of the overall dimension line (200 out).
  const int gap = T / 4;
  // A value left out where no row has room for it is marked, as the pile
  // plan marks its chains', with "*" in the first row over its span (one for
  // a run of them), and the legend says what the mark means.
  const std::string mark = "*";
  const int markLength = TextLength(mark) * T / 2;
  auto sizeFor = [&](const std::string& text, int span) { return SizeFor(text, span, T, gap); };
  const RowDepths depth{
      t + T + gap, t + T + gap + T, 200 + t, 200 + t + T, 200 + t + T + gap, t, t + T, t + T + gap / 2};
  // 3-5. Extension lines, overall and span dimensions on the left.
  line(500, yB, 900, yB);
  line(500, yT, 900, yT);
  for (double a : A) line(700, map.Y(a), 900, map.Y(a));
  line(550, yB, 550, yT);
  // Along each chain, where the overall value's glyphs stand, on the chain
  // or beyond its start: no leader may cross them.
  int overallXFrom = 0, overallXTo = 0;
  {
    // The overall value as a span's, beyond the chain's start where it
    // does not fit even smaller (a narrow deck at a long deck's scale).
    const std::string text = Format("%.3f", Conditions.PlanExtentX);
    const int size = sizeFor(text, yB - yT);
    if (size > 0) {
      const int foot = (yB + yT) / 2 + TextLength(text) * size / 4;
      overallXFrom = yB - foot;
      overallXTo = overallXFrom + TextLength(text) * size / 2;
      f.Text(550 - t, foot, size, size, 90, 2, text);
    } else {
      overallXTo = -gap;
      overallXFrom = overallXTo - TextLength(text) * T / 2;
      f.Text(550 - t, yB + gap + TextLength(text) * T / 2, T, T, 90, 2, text);
    }
  }
  line(550, yB, 560, yB - 40);
  line(550, yB, 540, yB - 40);
  line(550, yT, 560, yT + 40);
  line(550, yT, 540, yT + 40);
  line(750, yB, 750, yT);
  // Turned by 90 degrees a value reads upwards from its foot, its glyphs
  // left of x: the middle spans' moved values first, to share their rows.
  std::vector<int> linesX;
  for (double a : A) linesX.push_back(map.Y(a));
  const std::vector<MovedValue> movedX = GatherMovedValues(A, linesX, yB, 90, T, gap);
  // Up to the frame's top, or back down to its foot.
  const ChainPlacement placedX =
      PlaceMovedValues(movedX, StandingValues(A, linesX, yB, 90, T, gap), yB - yT, gap, overallXFrom, overallXTo,
                       depth, yB - kFrameTop - gap, kFrameBottom - gap - yT, markLength);
  std::size_t nextX = 0;
  int y1 = yB;
  for (std::size_t i = 1; i < A.size(); ++i) {
    const int from = y1;
    const int y2 = map.Y(A[i]);
    line(750, from, 760, from - 40);
    line(750, from, 740, from - 40);
    line(750, y2, 760, y2 + 40);
    line(750, y2, 740, y2 + 40);
    const double d = A[i] - A[i - 1];
    if (d != 0.0) {
      const std::string text = Format("%.3f", d);
      const int length = TextLength(text) * T / 2;
      int size = sizeFor(text, from - y2);
      int x = 750 - t, foot = (from + y2) / 2 + TextLength(text) * size / 4;
      if (size == 0) {
        size = T;
        if (i == 1) {
          foot = yB + gap + length;
        } else if (i + 1 == A.size()) {
          foot = yT - gap;
        } else {
          // The first row between the chain's values and the overall
          // line, the second beyond the overall value.
          const PlacedValue& p = placedX.values[nextX++];
          if (p.row == 0) {
            y1 = y2;
            continue;
          }
          x = 750 - (p.row == 1 ? depth.firstNear : depth.secondNear);
          foot = (from + y2) / 2 + length / 2 - p.shift;
          // From the span's middle on the chain's dimension line to the
          // value's near edge.
          if (p.leader) {
            const int middle = (from + y2) / 2, end = yB - p.leaderEnd;
            if (!p.bent) {
              line(750, middle, x, end);
            } else {
              line(750, middle, 750 - depth.stem, middle);
              line(750 - depth.stem, middle, x, end);
            }
          }
        }
      }
      f.Text(x, foot, size, size, 90, 2, text);
    }
    y1 = y2;
  }
  for (const int m : placedX.marks) f.Text(750 - depth.firstNear, yB - m, T, T, 90, 2, mark);

  // 6-8. Extension lines, overall and span dimensions below.
  line(xL, 5500, xL, 5100);
  line(xR, 5500, xR, 5100);
  for (double b : B) line(map.X(b), 5300, map.X(b), 5100);
  line(xL, 5450, xR, 5450);
  int overallYFrom = 0, overallYTo = 0;
  {
    const std::string text = Format("%.3f", Conditions.PlanExtentY);
    const int size = sizeFor(text, xR - xL);
    if (size > 0) {
      const int x = (xL + xR) / 2 + TextLength(text) * size / 4;
      overallYTo = x - xL;
      overallYFrom = overallYTo - TextLength(text) * size / 2;
      f.Text(x, 5450 + t, size, size, 180, 2, text);
    } else {
      overallYTo = -gap;
      overallYFrom = overallYTo - TextLength(text) * T / 2;
      f.Text(xL - gap, 5450 + t, T, T, 180, 2, text);
    }
  }
  line(xL, 5450, xL + 40, 5460);
  line(xL, 5450, xL + 40, 5440);
  line(xR, 5450, xR - 40, 5460);
  line(xR, 5450, xR - 40, 5440);
  line(xL, 5250, xR, 5250);
  // Turned by 180 degrees a value's glyphs stand left of x and below its
  // baseline.
  std::vector<int> linesY;
  for (double b : B) linesY.push_back(map.X(b));
  const std::vector<MovedValue> movedY = GatherMovedValues(B, linesY, xL, 180, T, gap);
  // Up to the frame's right side, or back to the left chain's second
  // column, which may run on below the plan.
  const ChainPlacement placedY =
      PlaceMovedValues(movedY, StandingValues(B, linesY, xL, 180, T, gap), xR - xL, gap, overallYFrom, overallYTo,
                       depth, kFrameRight - gap - xL, xR - (750 - depth.secondNear + gap), markLength);
  std::size_t nextY = 0;
  int x1 = xL;
  for (std::size_t j = 1; j < B.size(); ++j) {
    const int x2 = map.X(B[j]);
    line(x1, 5250, x1 + 40, 5260);
    line(x1, 5250, x1 + 40, 5240);
    line(x2, 5250, x2 - 40, 5260);
    line(x2, 5250, x2 - 40, 5240);
    const double d = B[j] - B[j - 1];
    if (d != 0.0) {
      const std::string text = Format("%.3f", d);
      const int length = TextLength(text) * T / 2;
      int size = sizeFor(text, x2 - x1);
      int x = (x1 + x2) / 2 + TextLength(text) * size / 4, y = 5250 + t;
      if (size == 0) {
        size = T;
        if (j == 1) {
          x = xL - gap;
        } else if (j + 1 == B.size()) {
          x = xR + gap + length;
        } else {
          // The first row between the chain's values and the overall
          // line, the second beyond the overall value.
          const PlacedValue& p = placedY.values[nextY++];
          if (p.row == 0) {
            x1 = x2;
            continue;
          }
          x = (x1 + x2) / 2 + length / 2 + p.shift;
          y = 5250 + (p.row == 1 ? depth.firstNear : depth.secondNear);
          if (p.leader) {
            const int middle = (x1 + x2) / 2, end = xL + p.leaderEnd;
            if (!p.bent) {
              line(middle, 5250, end, y);
            } else {
              line(middle, 5250, middle, 5250 + depth.stem);
              line(middle, 5250 + depth.stem, end, y);
            }
          }
        }
      }
      f.Text(x, y, size, size, 180, 2, text);
    }
    x1 = x2;
  }
  for (const int m : placedY.marks) f.Text(xL + m + markLength, 5250 + depth.firstNear, T, T, 180, 2, mark);
  // The legend reads as the title does, at the far end of the frame's right
  // side, where neither chain's values nor the labels beside the deck reach.
  // Every value left out is a spacing between two pile rows, which the input
  // check list prints in its pile positions, so the legend sends the reader
  // there, as the pile plan's legend sends the reader to its own table.
  if (!placedX.marks.empty() || !placedY.marks.empty()) {
    const std::string legend = Sj("* 寸法値を省略（入力データチェックリストの杭配置位置を参照）");
    f.Text(kFrameRight - gap, kFrameTop + gap + TextLength(legend) * T / 2, T, T, 90, 2, legend);
  }

  // 9. Cell labels: the first panel whose spans match the cell's.
  if (!cellLabels) return;
  const bool everyCell = Conditions.PlanLabelStyle == 0;
  const std::size_t firstI = everyCell ? 1 : 2, firstJ = everyCell ? 1 : 2;
  const std::size_t endI = everyCell ? A.size() : (A.size() >= 2 ? A.size() - 1 : 0);
  const std::size_t endJ = everyCell ? B.size() : (B.size() >= 2 ? B.size() - 1 : 0);
  for (std::size_t i = firstI; i < endI; ++i) {
    for (std::size_t j = firstJ; j < endJ; ++j) {
      const double dA = A[i] - A[i - 1], dB = B[j] - B[j - 1];
      if (!(dA > 0.0 && dB > 0.0)) continue;
      int panel = -1;
      for (std::size_t k = 0; k < SlabPanels.size(); ++k) {
        if (std::fabs(SlabPanels[k].SpanX - dA) < kMatchTolerance &&
            std::fabs(SlabPanels[k].SpanY - dB) < kMatchTolerance) {
          panel = static_cast<int>(k);
          break;
        }
      }
      if (panel < 0) continue;
      // The label is set in the text size, or smaller in a cell too small
      // for it (the narrow edge cells of a large deck), so that the cell's
      // lines do not run through it; a third of the text size at the least.
      // Turned by 90 degrees it takes its height across the cell's width
      // and its length along the cell's height, a tenth of T clear of the
      // lines.
      const std::string number = Format("%d", panel + 1);
      const std::string text = Format("[%d]", panel + 1);
      const double across = std::abs(map.X(B[j]) - map.X(B[j - 1])) - T / 5;
      const double along = std::abs(map.Y(A[i]) - map.Y(A[i - 1])) - T / 5;
      // "S " with the number in its blank half as large: "S" and the longer
      // of the blank and the number; "[n]" its characters.
      const double lengthPerSize =
          everyCell ? 0.5 + std::max(0.5, TextLength(number) / 4.0) : TextLength(text) / 2.0;
      const int fit = static_cast<int>(std::min(across, along / lengthPerSize));
      const int midX = map.X((B[j] + B[j - 1]) / 2);
      const int cy = map.Y((A[i] + A[i - 1]) / 2);
      // A cell at the deck's edge too small for a third of the text size
      // (the narrow edge strips of a large deck) has its label beside it,
      // outside the outline in the band the chains' extension lines leave
      // free (x 900..1000 left, y 5000..5100 below; as deep above and right),
      // gap clear of both, with a leader from the cell's middle to its near
      // edge: beside the left or right edge the label's height takes the
      // band and its length the cell's height (lo to hi, a tenth of T clear
      // of its lines), above or below the reverse, so that neighbouring edge
      // cells' labels stay apart. The side that lets it be largest, at least
      // a third of T; failing that, a corner cell's label beside it runs on
      // past the deck's corner as far as the band is deep, where no other
      // label stands; failing that too, it stays in its cell.
      enum class Side { kInCell, kLeft, kRight, kBelow, kAbove } side = Side::kInCell;
      int size = std::clamp(fit, T / 3, T);
      const int band = 100 - 2 * gap;
      int lo = map.Y(A[i]) + T / 10, hi = map.Y(A[i - 1]) - T / 10;
      if (everyCell && fit < T / 3) {
        const int beyond = std::min({T, static_cast<int>(across), static_cast<int>(band / lengthPerSize)});
        for (const bool pastCorner : {false, true}) {
          if (pastCorner) {
            if (i + 1 == A.size()) lo = yT - gap - band;
            if (i == 1) hi = yB + gap + band;
          }
          const int beside = std::min({T, band, static_cast<int>((hi - lo) / lengthPerSize)});
          const std::pair<Side, int> sides[] = {{j == 1 ? Side::kLeft : Side::kInCell, beside},
                                                {j + 1 == B.size() ? Side::kRight : Side::kInCell, beside},
                                                {i == 1 ? Side::kBelow : Side::kInCell, beyond},
                                                {i + 1 == A.size() ? Side::kAbove : Side::kInCell, beyond}};
          int best = T / 3 - 1;
          for (const auto& [s, room] : sides)
            if (s != Side::kInCell && room > best) {
              side = s;
              best = room;
            }
          if (side != Side::kInCell) {
            size = best;
            break;
          }
        }
      }
      // The label reads upwards from its foot, its glyphs left of x.
      const int length = static_cast<int>(lengthPerSize * size);
      int x = midX + size / 2, foot = cy + size / 2;
      switch (side) {
        case Side::kInCell:
          break;
        case Side::kLeft:
          x = xL - gap;
          foot = std::clamp(cy + length / 2, lo + length, hi);
          line(midX, cy, x, cy);
          break;
        case Side::kRight:
          x = xR + gap + size;
          foot = std::clamp(cy + length / 2, lo + length, hi);
          line(midX, cy, xR + gap, cy);
          break;
        case Side::kBelow:
          foot = yB + gap + length;
          line(midX, cy, midX, yB + gap);
          break;
        case Side::kAbove:
          foot = yT - gap;
          line(midX, cy, midX, foot);
          break;
      }
      if (everyCell) {
        f.Text(x, foot - size / 2, size / 2, size / 2, 90, 2, number);
        f.Text(x, foot, size, size, 90, 2, "S ");
      } else {
        f.Text(x, cy + TextLength(text) * size / 4, size, size, 90, 2, text);
      }
    }
  }
}

}  // namespace dravik::mirolet
