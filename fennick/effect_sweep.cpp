#include "fennick/effect_sweep.h"

#include <algorithm>
#include <cmath>

#include "fennick/lanes.h"
#include "fennick/search_grid.h"

namespace dravik::fennick {

GridPieces PiecesOfRuns(const std::vector<SegmentRun>& runs) {
  GridPieces pieces;
  for (const SegmentRun& run : runs) {
    if (run.Count == 0) continue;
    pieces.Starts.push_back(run.First);
    pieces.Segment.push_back(run.Segment);
    pieces.Hi = run.First + static_cast<std::int64_t>(run.Count) - 1;
  }
  return pieces;
}

bool CrossingsFit(const LoadLinePlan& plan, std::size_t pieceCount) {
  return plan.StartHi < plan.StartLo ||
         (static_cast<std::uint64_t>(plan.StartHi - plan.StartLo) < kCrossingStarts && pieceCount <= kCrossingPieces);
}

CrossingList CrossingsOf(const LoadLinePlan& plan, const GridPieces& pieces) {
  CrossingList list;
  if (!plan.Tabulated || !CrossingsFit(plan, pieces.Starts.size())) return list;
  std::vector<Crossing>& steps = list.Steps;
  // Axle j crosses onto piece i (from the second on) at Starts[i] −
  // AxleOffset[j]: onto the pieces lowest[j] … beyond[j] − 1 between the
  // plan's first start (not counted) and its last. Counted first, so that
  // the list is laid out once.
  const std::vector<std::int64_t>& starts = pieces.Starts;
  std::size_t lowest[kMaxAxles] = {};
  std::size_t beyond[kMaxAxles] = {};
  std::size_t count = 0;
  for (int j = 0; j < plan.Axles && starts.size() >= 2; ++j) {
    auto after = [&](std::int64_t m) {
      return static_cast<std::size_t>(std::upper_bound(starts.begin() + 1, starts.end(), m) - starts.begin());
    };
    lowest[j] = after(plan.StartLo + plan.AxleOffset[j]);
    beyond[j] = after(plan.StartHi + plan.AxleOffset[j]);
    count += beyond[j] - lowest[j];
  }
  steps.reserve(count);
  for (int j = 0; j < plan.Axles; ++j) {
    for (std::size_t i = lowest[j]; i < beyond[j]; ++i) {
      steps.push_back({static_cast<std::uint32_t>(starts[i] - plan.AxleOffset[j] - plan.StartLo),
                       static_cast<std::uint32_t>(j) << kCrossingPieceBits | static_cast<std::uint32_t>(i)});
    }
  }
  std::sort(steps.begin(), steps.end(), [](const Crossing& a, const Crossing& b) {
    return a.After != b.After ? a.After < b.After : a.AxleAndPiece < b.AxleAndPiece;
  });
  list.Base = plan.StartLo;
  const std::int64_t blocks = (plan.StartHi - plan.StartLo) / kCrossingStep + 2;
  list.Before.resize(static_cast<std::size_t>(blocks));
  std::size_t k = 0;
  for (std::int64_t i = 0; i < blocks; ++i) {
    while (k < steps.size() && steps[k].After < i * kCrossingStep) ++k;
    list.Before[static_cast<std::size_t>(i)] = k;
  }
  return list;
}

void SetPieceLine(const InfluenceLine& line, const GridPieces& pieces, double reach, PieceLine& out) {
  const std::size_t n = pieces.Starts.size();
  out.First.resize(n);
  out.Rise.resize(n);
  out.Jumps.clear();
  out.Largest = 0.0;
  out.Slip = 0.0;
  out.Steepest = 0.0;
  out.Usable = n > 0 && std::isfinite(reach);
  // The straight line of the run's segment (off the line: 0 or the last
  // segment carried on), which a jump's value replaces only at the jump.
  auto straight = [&](int segment, std::int64_t m) {
    return segment >= 0 ? line.OnSegment(segment, GridValue(m)) : line.OnSegmentOrOff(segment, GridValue(m));
  };
  for (std::size_t i = 0; i < n; ++i) {
    const std::int64_t a = pieces.Starts[i];
    const std::int64_t b = i + 1 < n ? pieces.Starts[i + 1] - 1 : pieces.Hi;
    const int segment = pieces.Segment[i];
    const double first = straight(segment, a);
    const double last = b > a ? straight(segment, b) : first;
    out.First[i] = first;
    out.Rise[i] = b > a ? (last - first) / static_cast<double>(b - a) : 0.0;
    out.Largest = std::max({out.Largest, std::fabs(first), std::fabs(last)});
    if (!std::isfinite(first) || !std::isfinite(last) || !std::isfinite(out.Rise[i])) out.Usable = false;
    // An ordinate is worked out from the position in metres and the
    // segment's start, whose roundings move it by a few units of their last
    // bit times the slope.
    const double far = std::max(std::fabs(GridValue(a)), std::fabs(GridValue(b))) + reach;
    out.Slip = std::max(out.Slip, std::fabs(out.Rise[i]) * 1000.0 * far);
    out.Steepest = std::max(out.Steepest, std::fabs(out.Rise[i]));
  }
  out.Enter.assign(n, 0.0);
  out.Turn.assign(n, 0.0);
  for (std::size_t q = 1; q < n; ++q) {
    const double carried =
        out.First[q - 1] + out.Rise[q - 1] * static_cast<double>(pieces.Starts[q] - pieces.Starts[q - 1]);
    out.Enter[q] = out.First[q] - carried;
    out.Turn[q] = out.Rise[q] - out.Rise[q - 1];
    if (!std::isfinite(out.Enter[q]) || !std::isfinite(out.Turn[q])) out.Usable = false;
  }
  for (const InfluenceLine::GridJump& jump : line.JumpsOnGrid()) {
    if (n == 0 || jump.Index < pieces.Starts.front() || jump.Index > pieces.Hi) continue;
    const std::size_t i = static_cast<std::size_t>(
        std::upper_bound(pieces.Starts.begin(), pieces.Starts.end(), jump.Index) - pieces.Starts.begin() - 1);
    // A load takes the jump's value only where the index lies on the
    // jump's own segment.
    if (pieces.Segment[i] != jump.Segment) continue;
    const double step = jump.Value - straight(jump.Segment, jump.Index);
    out.Largest = std::max(out.Largest, std::fabs(jump.Value));
    if (!std::isfinite(step)) out.Usable = false;
    if (step != 0.0) out.Jumps.push_back({jump.Index, step});
  }
  if (!std::isfinite(out.Slip)) out.Usable = false;
}

bool EffectSweep::Begin(const LoadLinePlan& plan, const CLoadPlacement& loadLine, const GridPieces& pieces,
                        const CrossingList& crossings, const PieceLine& line, std::int64_t lo, std::int64_t hi) {
  if (!plan.Tabulated || !line.Usable || hi < lo || lo < plan.StartLo || hi > plan.StartHi) return false;
  const std::vector<std::int64_t>& starts = pieces.Starts;
  if (starts.empty()) return false;
  double weight = 0.0;
  for (int j = 0; j < plan.Axles; ++j) {
    if (!std::isfinite(loadLine.Products[j])) return false;
    weight += std::fabs(loadLine.Products[j]);
    if (lo + plan.AxleOffset[j] < starts.front() || hi + plan.AxleOffset[j] > pieces.Hi) return false;
  }
  plan_ = &plan;
  loadLine_ = &loadLine;
  pieces_ = &pieces;
  crossings_ = &crossings;
  line_ = &line;
  // The state at the last start; the calls go down from there.
  for (int j = 0; j < plan.Axles; ++j) {
    const std::int64_t m = hi + plan.AxleOffset[j];
    piece_[j] = static_cast<std::uint32_t>(std::upper_bound(starts.begin(), starts.end(), m) - starts.begin() - 1);
  }
  passed_ = static_cast<std::size_t>(
      std::upper_bound(crossings.Steps.begin(), crossings.Steps.end(), hi - crossings.Base,
                       [](std::int64_t t, const Crossing& c) { return t < c.After; }) -
      crossings.Steps.begin());
  at_ = hi;
  points_.clear();
  for (const PieceLine::Jump& jump : line.Jumps) {
    for (int j = 0; j < plan.Axles; ++j) {
      const std::int64_t t = jump.Index - plan.AxleOffset[j];
      if (t >= lo && t <= hi) points_.push_back({t, loadLine.Products[j] * jump.Step});
    }
  }
  std::stable_sort(points_.begin(), points_.end(), [](const Point& a, const Point& b) { return a.At < b.At; });
  // The ordinates the search works out lie within a few units of the last
  // bit (each about 1.1e-16 of the value rounded) of the largest ordinate
  // and of the slip from the pieces' straight lines (64 at most), the
  // search's sum and the jumps' values round by no more than kMaxAxles + 4
  // units of the weight times the largest ordinate: some three times that
  // is left for them, with a floor for products that underflow. The walk's
  // own roundings are bounded after each walk (see Walk).
  fixedMargin_ = weight * (line.Largest + line.Slip) * 3e-14 + 1e-300;
  margin_ = fixedMargin_;
  // An ordinate on a piece's line lies between its ends, within a few units
  // of their last bit.
  size_ = weight * line.Largest * 3.0001;
  sizeSlope_ = weight * line.Steepest * 1.0001;
  // At a crossing an axle of load w adds w times Enter (the new piece's
  // first ordinate less the old piece's line one step past its end: below
  // 2·Largest + Steepest) to the effect, and w times Turn (below 2·Steepest)
  // to its rise, each rounded, with the roundings of Enter and Turn
  // themselves (below 16 units of the largest ordinate, and 2 of the
  // rises): see Walk.
  constexpr double kUnit = 0x1p-53;
  double heaviest = 0.0;
  for (int j = 0; j < plan.Axles; ++j) heaviest = std::max(heaviest, std::fabs(loadLine.Products[j]));
  crossing_ = kUnit * (heaviest * (2.0001 * line.Largest + 1.0001 * line.Steepest) + size_) +
              16.0 * kUnit * heaviest * line.Largest;
  crossingSlope_ = kUnit * (4.0002 * heaviest * line.Steepest + sizeSlope_) + 4.0 * kUnit * heaviest * line.Steepest;
  return true;
}

template <int N, class Stretch>
void EffectSweep::Walk(std::int64_t a, std::int64_t b, EffectSweep* const (&sweeps)[N], double (&worst)[N],
                       Stretch&& stretch) {
  const Crossing* steps = crossings_->Steps.data();
  // The starts of the crossings are counted from the plan's first, which no
  // start of a walk is below.
  const std::int64_t base = crossings_->Base;
  const std::int64_t* starts = pieces_->Starts.data();
  const std::size_t pieceCount = pieces_->Starts.size();
  // Back to start a: an axle that entered a piece after a stands on the
  // piece before it. Far back (past chunks left out), the crossings passed
  // are counted afresh among the few of a's step of the index, and each
  // axle's piece is looked up from the one of the axle before it, which
  // stands no farther along.
  if (at_ - a > 2 * kCrossingStep) {
    const std::size_t i = static_cast<std::size_t>((a - crossings_->Base) / kCrossingStep);
    const std::size_t* before = crossings_->Before.data();
    passed_ = static_cast<std::size_t>(std::upper_bound(steps + before[i], steps + before[i + 1], a - base,
                                                        [](std::int64_t t, const Crossing& c) { return t < c.After; }) -
                                       steps);
    std::size_t p = 0;
    for (int j = 0; j < plan_->Axles; ++j) {
      const std::int64_t m = a + plan_->AxleOffset[j];
      if (j == 0 || plan_->AxleOffset[j] < plan_->AxleOffset[j - 1]) {
        p = static_cast<std::size_t>(std::upper_bound(starts, starts + pieceCount, m) - starts - 1);
      }
      while (p + 1 < pieceCount && starts[p + 1] <= m) ++p;
      piece_[j] = static_cast<std::uint32_t>(p);
    }
  }
  while (passed_ > 0 && base + steps[passed_ - 1].After > a) {
    --passed_;
    piece_[steps[passed_].Axle()] = steps[passed_].Piece() - 1;
  }
  at_ = a;
  const double* first = line_->First.data();
  const double* rise = line_->Rise.data();
  const double* enter = line_->Enter.data();
  const double* turn = line_->Turn.data();
  const int axles = plan_->Axles;
  const double* load[N];
  for (int l = 0; l < N; ++l) load[l] = sweeps[l]->loadLine_->Products.data();
  // The effect at a and its rise per start, summed axle by axle, in four
  // partial sums (whatever the order, a sum of the products is off by no
  // more than its count of units of the last bit of their magnitudes).
  // Each load line's own operations are those of a walk of it alone.
  double value[N];
  double slope[N];
  {
    double part[N][4] = {};
    double partSlope[N][4] = {};
    for (int j = 0; j < axles; ++j) {
      const std::uint32_t p = piece_[j];
      const double ordinate = first[p] + rise[p] * static_cast<double>(a + plan_->AxleOffset[j] - starts[p]);
      for (int l = 0; l < N; ++l) {
        part[l][j & 3] = part[l][j & 3] + load[l][j] * ordinate;
        partSlope[l][j & 3] = partSlope[l][j & 3] + load[l][j] * rise[p];
      }
    }
    for (int l = 0; l < N; ++l) {
      value[l] = (part[l][0] + part[l][1]) + (part[l][2] + part[l][3]);
      slope[l] = (partSlope[l][0] + partSlope[l][1]) + (partSlope[l][2] + partSlope[l][3]);
    }
  }
  // Then on to b, stretch by stretch between crossings; the state stays at
  // a for the next call.
  std::size_t k = passed_;
  const std::size_t count = crossings_->Steps.size();
  for (std::int64_t s = a;;) {
    const std::int64_t end = k < count && base + steps[k].After <= b ? base + steps[k].After : b + 1;
    const std::int64_t n = end - s;
    stretch(s, n, value, slope);
    if (end > b) break;
    // Carried to the crossing, and each axle that steps onto its next piece
    // there changes the effect by its load times the difference between the
    // new piece's first ordinate and the old piece's line carried on to it,
    // and the rise by its load times the change of rise.
    for (int l = 0; l < N; ++l) value[l] = value[l] + slope[l] * static_cast<double>(n);
    for (; k < count && base + steps[k].After == end; ++k) {
      const std::uint32_t q = steps[k].Piece();
      for (int l = 0; l < N; ++l) {
        const double w = load[l][steps[k].Axle()];
        value[l] = value[l] + w * enter[q];
        slope[l] = slope[l] + w * turn[q];
      }
    }
    s = end;
  }
  // What the effects given may be off by: each operation's rounding is at
  // most kUnit of its result, and the errors carried. The effect and its
  // rise never exceed size_ and sizeSlope_ (an ordinate on a piece's line
  // lies between its ends), nor a step the rise times the starts walked;
  // the errors only grow as the walk goes, so the last bound them all.
  // With m crossings and no more than m + 1 stretches over the L starts:
  //   the rise's error  ≤ 2(axles + 1)·kUnit·sizeSlope_ + m·crossingSlope_,
  //   the effect's      ≤ 2(axles + 3)·kUnit·size_ + the rise's error·L
  //                       + kUnit·(sizeSlope_·L + (m + 1)·size_) + m·crossing_,
  // and an effect given on a stretch, the effect at its start plus the rise
  // times its place, is off by those two and the rounding of that product
  // and sum.
  constexpr double kUnit = 0x1p-53;
  const double m = static_cast<double>(k - passed_);
  const double span = static_cast<double>(b - a + 1);
  for (int l = 0; l < N; ++l) {
    const EffectSweep& sweep = *sweeps[l];
    const double errSlope = 2.0 * (axles + 1) * kUnit * sweep.sizeSlope_ + m * sweep.crossingSlope_;
    const double err = 2.0 * (axles + 3) * kUnit * sweep.size_ + errSlope * span +
                       kUnit * (sweep.sizeSlope_ * span + (m + 1.0) * sweep.size_) + m * sweep.crossing_;
    worst[l] = err + errSlope * span + 2.0 * kUnit * (sweep.size_ + sweep.sizeSlope_ * span);
  }
  // The other load lines stand where this one does.
  for (int l = 1; l < N; ++l) {
    std::copy(piece_, piece_ + axles, sweeps[l]->piece_);
    sweeps[l]->passed_ = passed_;
    sweeps[l]->at_ = at_;
  }
}

void EffectSweep::Effects(std::int64_t a, std::int64_t b, double* out) {
  EffectSweep* const self[1] = {this};
  double worst[1];
  Walk(a, b, self, worst, [&](std::int64_t s, std::int64_t n, const double (&value)[1], const double (&slope)[1]) {
    double* row = out + (s - a);
    for (int i = 0; i < static_cast<int>(n); ++i) row[i] = value[0] + slope[0] * static_cast<double>(i);
  });
  // Where an axle stands on a jump, the jump's value in place of the
  // straight line.
  auto point = std::lower_bound(points_.begin(), points_.end(), a,
                                [](const Point& p, std::int64_t t) { return p.At < t; });
  for (; point != points_.end() && point->At <= b; ++point) out[point->At - a] += point->Add;
  margin_ = std::max(margin_, fixedMargin_ + 2.0 * worst[0]);
}

namespace {

// The gains value + slope·i for i < n: the effect (sign 0) or its negation
// (sign 1) where that is above 0, and 0 elsewhere; in whatever lanes the
// processor has (the same operations, so the same values, in each). Eight
// at a time, up to kGainsOverrun past n: a stretch is some forty starts, and
// its last few one by one would cost as much as the rest.
FENNICK_LANES("avx512f", "avx2", "default") void StretchGains(double* __restrict row, int n,
                                                                       double value, double slope, int sign) {
  static_assert(kGainsOverrun == 7);
  if (sign == 0) {
    for (int i0 = 0; i0 < n; i0 += 8) {
      // i0 + j, exactly, as a double (i0 below 2^31).
      const double at = static_cast<double>(i0);
      for (int j = 0; j < 8; ++j) {
        const double v = value + slope * (at + static_cast<double>(j));
        row[i0 + j] = v > 0.0 ? v : 0.0;
      }
    }
  } else {
    for (int i0 = 0; i0 < n; i0 += 8) {
      const double at = static_cast<double>(i0);
      for (int j = 0; j < 8; ++j) {
        const double v = -(value + slope * (at + static_cast<double>(j)));
        row[i0 + j] = v > 0.0 ? v : 0.0;
      }
    }
  }
}

}  // namespace

template <int N>
void EffectSweep::GainsOf(EffectSweep* const (&sweeps)[N], std::int64_t a, std::int64_t b, int sign,
                          double* const (&out)[N]) {
  using Points = std::vector<Point>::const_iterator;
  Points point[N];
  for (int l = 0; l < N; ++l) {
    const std::vector<Point>& points = sweeps[l]->points_;
    point[l] = std::lower_bound(points.begin(), points.end(), a,
                                [](const Point& p, std::int64_t t) { return p.At < t; });
  }
  double worst[N];
  auto stretch = [&](std::int64_t s, std::int64_t n, const double (&value)[N], const double (&slope)[N]) {
    for (int l = 0; l < N; ++l) {
      StretchGains(out[l] + (s - a), static_cast<int>(n), value[l], slope[l], sign);
      // Where an axle stands on a jump, the jump's value in place of
      // the straight line, before the gain is taken.
      const Points points = sweeps[l]->points_.end();
      for (Points& p = point[l]; p != points && p->At < s + n && p->At <= b;) {
        const std::int64_t t = p->At;
        double v = value[l] + slope[l] * static_cast<double>(t - s);
        for (; p != points && p->At == t; ++p) v += p->Add;
        if (sign != 0) v = -v;
        out[l][t - a] = v > 0.0 ? v : 0.0;
      }
    }
  };
  sweeps[0]->Walk(a, b, sweeps, worst, stretch);
  for (int l = 0; l < N; ++l) {
    sweeps[l]->margin_ = std::max(sweeps[l]->margin_, sweeps[l]->fixedMargin_ + 2.0 * worst[l]);
  }
}

void EffectSweep::GainsInto(std::int64_t a, std::int64_t b, int sign, double* out) {
  EffectSweep* const self[1] = {this};
  double* const outs[1] = {out};
  GainsOf(self, a, b, sign, outs);
}

void EffectSweep::GainsAlongsideInto(EffectSweep& other, std::int64_t a, std::int64_t b, int sign, double* out,
                                     double* otherOut) {
  EffectSweep* const both[2] = {this, &other};
  double* const outs[2] = {out, otherOut};
  GainsOf(both, a, b, sign, outs);
}

}  // namespace dravik::fennick
