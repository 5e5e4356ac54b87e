#include "fennick/start_effects.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "fennick/lanes.h"
#include "fennick/search_grid.h"

namespace dravik::fennick {

namespace {

// The grid index offset q of RoundTo3(m/1000 + p) − m when it is the same for
// every m in [lo, hi]. A p within 1e-6 m of q/1000 (every three-decimal value
// of the files) needs no check: for |p| ≤ 1e6 and |m| ≤ 1e9 the rounding
// errors of the sum and of the scaling stay below 1e-5 grid steps, far from
// the rounding threshold of 0.499 steps. Any other p is checked start by
// start.
bool ConstantOffset(double p, std::int64_t lo, std::int64_t hi, std::int64_t& q) {
  const double scaled = p * 1000.0;
  const double nearest = std::nearbyint(scaled);
  if (std::fabs(p) <= 1e6 && lo >= -1000000000 && hi <= 1000000000 && std::fabs(scaled - nearest) <= 1e-6) {
    q = static_cast<std::int64_t>(nearest);
    return true;
  }
  q = RoundTo3Index(GridValue(lo) + p) - lo;
  for (std::int64_t m = lo; m <= hi; ++m) {
    if (RoundTo3Index(GridValue(m) + p) - m != q) return false;
  }
  return true;
}

}  // namespace

LoadLinePlan PlanLoadLine(const CLoadPlacement& line, std::int64_t trialLo, std::int64_t trialHi,
                          std::int64_t startCeiling, std::int64_t maxStarts) {
  LoadLinePlan plan;
  plan.Axles = line.AxleCount;
  plan.TrialLo = trialLo;
  plan.TrialHi = trialHi;
  if (line.AxleCount <= 0 || trialHi < trialLo) return plan;
  for (int j = 0; j < line.AxleCount; ++j) {
    if (!OnIndexedGrid(line.Ordinates[j])) return plan;
  }

  // A trial shifted back by the first axle starts at RoundTo3(x − p0).
  if (!ConstantOffset(0.0 - line.Ordinates[0], trialLo, trialHi, plan.ShiftOffset)) return plan;
  plan.StartLo = std::min(trialLo, trialLo + plan.ShiftOffset) - 1;
  plan.StartHi = std::min(std::max(trialHi, trialHi + plan.ShiftOffset) + 1, startCeiling);
  if (plan.StartHi < plan.StartLo || plan.StartHi - plan.StartLo + 1 > maxStarts) return plan;

  // Axle j of a start at m0 stands at RoundTo3(m0/1000 + pj).
  for (int j = 0; j < line.AxleCount; ++j) {
    if (!ConstantOffset(line.Ordinates[j], plan.StartLo, plan.StartHi, plan.AxleOffset[j])) return plan;
  }
  plan.Tabulated = true;
  return plan;
}

std::vector<SegmentRun> SegmentRunsOnGrid(const InfluenceLine& anyLine, std::int64_t lo, std::int64_t hi) {
  std::vector<SegmentRun> runs;
  if (!anyLine.SegmentsInOrder()) {
    for (std::int64_t m = lo; m <= hi; ++m) {
      const int segment = anyLine.SegmentAt(GridValue(m));
      if (runs.empty() || runs.back().Segment != segment) runs.push_back(SegmentRun{segment, m, 0});
      ++runs.back().Count;
    }
    return runs;
  }
  // Each segment holds one stretch of the grid, in order, and so does the
  // part after the last point when it counts as a segment after all the
  // others: from the start of a run, the indexes of the same rank are a
  // leading part of the rest, whose end steps of growing length and then
  // halving find.
  auto rankOf = [&](std::int64_t m) { return anyLine.SegmentRankAt(GridValue(m)); };
  for (std::int64_t m = lo; m <= hi;) {
    const int rank = rankOf(m);
    std::int64_t in = m;        // of that rank
    std::int64_t out = hi + 1;  // past the run
    for (std::int64_t step = 1; in + step <= hi; step *= 2) {
      if (rankOf(in + step) != rank) {
        out = in + step;
        break;
      }
      in += step;
    }
    while (out - in > 1) {
      const std::int64_t mid = in + (out - in) / 2;
      if (rankOf(mid) == rank) {
        in = mid;
      } else {
        out = mid;
      }
    }
    const int segment = rank < anyLine.SegmentCount() ? rank : -1;
    const std::size_t count = static_cast<std::size_t>(in - m + 1);
    // No grid index between the first point and the last: the parts before
    // and after them make one run.
    if (!runs.empty() && runs.back().Segment == segment) {
      runs.back().Count += count;
    } else {
      runs.push_back(SegmentRun{segment, m, count});
    }
    m = in + 1;
  }
  return runs;
}

void TabulateOrdinates(const InfluenceLine& line, const std::vector<SegmentRun>& runs, std::int64_t lo,
                       OrdinateTable& table) {
  table.Lo = lo;
  table.Line = &line;
  table.Runs = &runs;
  std::size_t n = 0;
  for (const SegmentRun& run : runs) n += run.Count;
  // Left unfilled: FillBlocks fills the blocks the effects read.
  if (table.Room < n) {
    table.Values = std::make_unique_for_overwrite<double[]>(n);
    table.Room = n;
  }
  table.Count = n;
  const std::size_t blocks = (n + kBoundBlock - 1) / kBoundBlock;
  table.Filled.assign(blocks, 0);
  table.PairMax.resize(blocks);
  table.PairMin.resize(blocks);
  table.PairMagnitude.resize(blocks);
  const double inf = std::numeric_limits<double>::infinity();
  std::fill(table.PairMax.begin(), table.PairMax.end(), -inf);
  std::fill(table.PairMin.begin(), table.PairMin.end(), inf);
  // The extremes of each block, taken piece by piece: a piece is the part of
  // a block on one run. Where the ordinates of a run rise or fall throughout
  // (every usual line), its first and last ordinate on the piece are the
  // extremes; otherwise every ordinate of the piece is worked out and
  // looked at.
  for (const SegmentRun& run : runs) {
    const bool monotone = line.MonotoneOnRun(run.Segment);
    std::size_t t = static_cast<std::size_t>(run.First - lo);
    const std::size_t runEnd = t + run.Count;
    while (t < runEnd) {
      const std::size_t q = t / kBoundBlock;
      const std::size_t pieceEnd = std::min(runEnd, (q + 1) * kBoundBlock);
      const std::int64_t m = lo + static_cast<std::int64_t>(t);
      double hi = table.PairMax[q];
      double low = table.PairMin[q];
      if (monotone) {
        // The ordinates of the run, bit for bit.
        const double first = line.OnSegmentOrOff(run.Segment, GridValue(m));
        const double last =
            line.OnSegmentOrOff(run.Segment, GridValue(m + static_cast<std::int64_t>(pieceEnd - t - 1)));
        hi = std::max({hi, first, last});
        low = std::min({low, first, last});
      } else {
        double* values = table.Values.get() + t;
        line.OnSegmentOrOffRun(run.Segment, m, pieceEnd - t, values);
        bool nan = false;
        for (std::size_t i = 0; i < pieceEnd - t; ++i) {
          const double v = values[i];
          hi = v > hi ? v : hi;
          low = v < low ? v : low;
          nan = nan || std::isnan(v);
        }
        // A NaN bounds nothing.
        if (nan) {
          hi = inf;
          low = -inf;
        }
      }
      table.PairMax[q] = hi;
      table.PairMin[q] = low;
      t = pieceEnd;
    }
  }
  for (std::size_t q = 0; q < blocks; ++q) {
    if (q + 1 < blocks) {
      table.PairMax[q] = std::max(table.PairMax[q], table.PairMax[q + 1]);
      table.PairMin[q] = std::min(table.PairMin[q], table.PairMin[q + 1]);
    }
    table.PairMagnitude[q] = std::max(std::fabs(table.PairMax[q]), std::fabs(table.PairMin[q]));
  }
  table.Largest = 0.0;
  for (const double m : table.PairMagnitude) table.Largest = m > table.Largest || std::isnan(m) ? m : table.Largest;
}

void OrdinateTable::FillMissingBlocks(std::size_t first, std::size_t last) {
  if (Filled.empty()) return;
  last = std::min(last, Filled.size() - 1);
  for (std::size_t q = first; q <= last; ++q) {
    if (Filled[q]) continue;
    Filled[q] = 1;
    std::size_t t = q * kBoundBlock;
    const std::size_t end = std::min(Count, t + kBoundBlock);
    // The run that holds index t: the last that starts at or before it.
    const std::int64_t m0 = Lo + static_cast<std::int64_t>(t);
    auto run = std::upper_bound(Runs->begin(), Runs->end(), m0,
                                [](std::int64_t m, const SegmentRun& r) { return m < r.First; }) -
               1;
    while (t < end) {
      const std::size_t runEnd = static_cast<std::size_t>(run->First - Lo) + run->Count;
      const std::size_t pieceEnd = std::min(end, runEnd);
      Line->OnSegmentOrOffRun(run->Segment, Lo + static_cast<std::int64_t>(t), pieceEnd - t, Values.get() + t);
      t = pieceEnd;
      ++run;
    }
  }
}

namespace {

// The effects of the starts StartLo + from … StartLo + to, into sum[0] …
// sum[to − from]. Each start's sum is formed in axle order, ordinate × load
// added to a running sum that begins at 0.0. Eight starts at a time are
// carried through all the axles side by side (wider vectors where the
// processor has them), so that the running sums stay in registers: every
// lane still rounds each product and each sum on its own, in axle order.
FENNICK_LANES("avx512f", "avx2", "default") void SumAxles(const LoadLinePlan& plan,
                                                                   const CLoadPlacement& line,
                                                                   const OrdinateTable& ordinates,
                                                                   double* __restrict sum, std::size_t from,
                                                                   std::size_t to) {
  const std::size_t count = to - from + 1;
  const int axles = plan.Axles;
  const double* ordinate[kMaxAxles];
  for (int j = 0; j < axles; ++j) {
    ordinate[j] = ordinates.Values.get() +
                  (plan.StartLo + static_cast<std::int64_t>(from) + plan.AxleOffset[j] - ordinates.Lo);
  }
  constexpr std::size_t kLanes = 8;
  std::size_t t = 0;
  for (; t + kLanes <= count; t += kLanes) {
    double running[kLanes];
    for (std::size_t k = 0; k < kLanes; ++k) running[k] = 0.0;
    for (int j = 0; j < axles; ++j) {
      const double* __restrict o = ordinate[j] + t;
      const double load = line.Products[j];
      for (std::size_t k = 0; k < kLanes; ++k) running[k] = running[k] + o[k] * load;
    }
    for (std::size_t k = 0; k < kLanes; ++k) sum[t + k] = running[k];
  }
  for (; t < count; ++t) {
    double running = 0.0;
    for (int j = 0; j < axles; ++j) running = running + ordinate[j][t] * line.Products[j];
    sum[t] = running;
  }
}

// Where one axle's share of the block bounds comes from: the ordinate
// extremes (top for the upper bound, bottom for the lower) and their larger
// magnitude, for block b at b.
struct AxleShare {
  const double* Top;
  const double* Bottom;
  const double* Size;
  double Load;
};

// Four blocks side by side, the same operation on each, lane by lane: the
// width of the lanes of the processors that have any.
using BoundLanes = double __attribute__((vector_size(32)));

// The bounds of blocks from the sums of their axles' shares, h and l (from
// the tops and the bottoms), and of their ordinates' magnitudes, size: one
// block (double) or four (BoundLanes), into hi and lo. A block whose axles
// all stand on ordinates 0 (their magnitudes, 0 or more or NaN, sum to 0
// only then) has every effect +0.0 (0 × a finite load is ±0, and 0.0 + ±0
// is +0.0) and is bounded by its sums of zeros; every other bound gets its
// margin, and one that is not a number (infinite ordinates or loads) bounds
// nothing, so that the block is always evaluated. Without a branch, so that
// the lanes take the bounds side by side.
template <class V>
[[gnu::always_inline]] inline void FinishBounds(V& hi, V& lo, const V& h, const V& l, const V& size, double margin,
                                                bool finiteLoads) {
  const V none = V{} + std::numeric_limits<double>::infinity();
  const V up = h + margin;
  const V down = l - margin;
  hi = up == up ? up : none;
  lo = down == down ? down : -none;
  if (finiteLoads) {
    const auto zero = (h == 0.0) & (l == 0.0) & (size == 0.0);
    hi = zero ? h : hi;
    lo = zero ? l : lo;
  }
}

// The bounds of the blocks, each summed from 0.0 in axle order, with their
// margin. Four blocks at a time are carried through all the axles side by
// side, so that the running sums stay in registers, and finished in the
// lanes: a block at a time, the look at the magnitudes of a bound of zeros
// cost more than the sums where the lines are 0 over long stretches.
FENNICK_LANES("avx512f", "avx2", "default") void SumAxleBounds(double* __restrict hi, double* __restrict lo,
                                                               const AxleShare* axles, int axleCount,
                                                               std::size_t blocks, double margin,
                                                               bool finiteLoads) {
  constexpr std::size_t kLanes = sizeof(BoundLanes) / sizeof(double);
  std::size_t b = 0;
  for (; b + kLanes <= blocks; b += kLanes) {
    BoundLanes h{}, l{}, size{};
    for (int j = 0; j < axleCount; ++j) {
      const AxleShare& a = axles[j];
      BoundLanes top, bottom, magnitude;
      std::memcpy(&top, a.Top + b, sizeof top);
      std::memcpy(&bottom, a.Bottom + b, sizeof bottom);
      std::memcpy(&magnitude, a.Size + b, sizeof magnitude);
      h = h + top * a.Load;
      l = l + bottom * a.Load;
      size = size + magnitude;
    }
    BoundLanes up, down;
    FinishBounds(up, down, h, l, size, margin, finiteLoads);
    std::memcpy(hi + b, &up, sizeof up);
    std::memcpy(lo + b, &down, sizeof down);
  }
  for (; b < blocks; ++b) {
    double h = 0.0;
    double l = 0.0;
    double size = 0.0;
    for (int j = 0; j < axleCount; ++j) {
      h = h + axles[j].Top[b] * axles[j].Load;
      l = l + axles[j].Bottom[b] * axles[j].Load;
      size = size + axles[j].Size[b];
    }
    FinishBounds(hi[b], lo[b], h, l, size, margin, finiteLoads);
  }
}

// The margin added to a bound: the rounding of a sum of at most kMaxAxles
// products stays below 1e-14 of the sum of their magnitudes, and an
// underflow below 1e-300.
constexpr double kRelativeMargin = 1e-9;
constexpr double kAbsoluteMargin = 1e-300;

}  // namespace

void StartEffects::Tabulate(const LoadLinePlan& plan, const CLoadPlacement& line, OrdinateTable& ordinates) {
  plan_ = &plan;
  line_ = &line;
  ordinates_ = &ordinates;
  lo_ = plan.StartLo;
  count_ = plan.StartHi - plan.StartLo + 1;
  const std::size_t sumBlocks = static_cast<std::size_t>((count_ + kSumBlock - 1) / kSumBlock);
  if (sumBlocks > summedRoom_) {
    summed_ = std::make_unique_for_overwrite<double[]>(sumBlocks * kSumBlock);
    summedRoom_ = sumBlocks;
  }
  summedBlocks_ = 0;
  blockSlot_.resize(sumBlocks);
  evaluated_.assign(sumBlocks, 0);
  const std::size_t blocks = static_cast<std::size_t>((count_ + kBoundBlock - 1) / kBoundBlock);
  upper_.resize(blocks);
  lower_.resize(blocks);

  // Every axle's ordinate lies between the extremes of the blocks it
  // stands on.
  double* hi = upper_.data();
  double* lo = lower_.data();
  bool finiteLoads = true;
  double weight = 0.0;
  AxleShare shares[kMaxAxles];
  for (int j = 0; j < plan.Axles; ++j) {
    // Axle j of the starts of block b stands on the ordinates of blocks q
    // and q + 1 for q = q0 + b.
    const std::int64_t first = plan.StartLo + plan.AxleOffset[j] - ordinates.Lo;
    const std::size_t q0 = static_cast<std::size_t>(first / kBoundBlock);
    const double load = line.Products[j];
    finiteLoads = finiteLoads && std::isfinite(load);
    shares[j].Top = (load >= 0.0 ? ordinates.PairMax.data() : ordinates.PairMin.data()) + q0;
    shares[j].Bottom = (load >= 0.0 ? ordinates.PairMin.data() : ordinates.PairMax.data()) + q0;
    shares[j].Size = ordinates.PairMagnitude.data() + q0;
    shares[j].Load = load;
    weight += std::fabs(load);
  }
  // The loads' magnitudes times the largest ordinate magnitude of the line
  // bound the magnitudes of the products of every start.
  const double margin = weight * ordinates.Largest * kRelativeMargin + kAbsoluteMargin;
  SumAxleBounds(hi, lo, shares, plan.Axles, blocks, margin, finiteLoads);
}

void StartEffects::Evaluate(std::int64_t block) {
  const std::size_t b = static_cast<std::size_t>(block);
  if (evaluated_[b] == 1) return;
  const std::int64_t from = block * kSumBlock;
  const std::int64_t to = std::min(from + kSumBlock, count_) - 1;
  // Every block is summed at most once per tabulation: the room suffices.
  blockSlot_[b] = static_cast<std::uint32_t>(summedBlocks_++);
  double* values = summed_.get() + static_cast<std::size_t>(blockSlot_[b]) * kSumBlock;
  // Axle j of these starts stands on the ordinates from first_j + from to
  // first_j + to (first_j = StartLo + AxleOffset[j] − Lo): at most two blocks
  // of them.
  const LoadLinePlan& plan = *plan_;
  OrdinateTable& ordinates = *ordinates_;
  for (int j = 0; j < plan.Axles; ++j) {
    const std::int64_t first = plan.StartLo + plan.AxleOffset[j] - ordinates.Lo;
    ordinates.FillBlocks(static_cast<std::size_t>(first + from) / kBoundBlock,
                         static_cast<std::size_t>(first + to) / kBoundBlock);
  }
  SumAxles(plan, *line_, ordinates, values, static_cast<std::size_t>(from), static_cast<std::size_t>(to));
  evaluated_[b] = 1;
}

}  // namespace dravik::fennick
