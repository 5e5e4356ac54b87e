#include "fennick/start_effects.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

std::vector<int> SegmentsOnGrid(const InfluenceLine& anyLine, std::int64_t lo, std::int64_t hi) {
  std::vector<int> segments;
  if (hi < lo) return segments;
  segments.resize(static_cast<std::size_t>(hi - lo + 1));
  for (std::int64_t m = lo; m <= hi; ++m) segments[static_cast<std::size_t>(m - lo)] = anyLine.SegmentAt(GridValue(m));
  return segments;
}

void TabulateOrdinates(const InfluenceLine& line, const std::vector<int>& segments, std::int64_t lo,
                       OrdinateTable& table) {
  table.Lo = lo;
  table.Values.resize(segments.size());
  for (std::size_t t = 0; t < segments.size(); ++t) {
    table.Values[t] = line.OnSegmentOrOff(segments[t], GridValue(lo + static_cast<std::int64_t>(t)));
  }
}

void DifferingRange(const OrdinateTable& a, const OrdinateTable& b, std::int64_t& lo, std::int64_t& hi) {
  lo = 0;
  hi = -1;
  const std::size_t n = std::min(a.Values.size(), b.Values.size());
  for (std::size_t t = 0; t < n; ++t) {
    if (std::memcmp(&a.Values[t], &b.Values[t], sizeof(double)) != 0) {
      if (hi < lo) lo = a.Lo + static_cast<std::int64_t>(t);
      hi = a.Lo + static_cast<std::int64_t>(t);
    }
  }
}

void FirstBestIndex::Build(const double* values, std::size_t count) {
  values_ = values;
  const std::size_t blocks = (count + kBlock - 1) / kBlock;
  leaves_ = 1;
  while (leaves_ < blocks) leaves_ *= 2;
  const double inf = std::numeric_limits<double>::infinity();
  largest_.assign(2 * leaves_, -inf);
  smallest_.assign(2 * leaves_, inf);
  // Block extremes: max(v, e) as v > e ? v : e keeps e when v is NaN, so a
  // NaN never counts.
  const std::size_t whole = count / kBlock;
  for (std::size_t b = 0; b < whole; ++b) {
    const double* v = values + b * kBlock;
#if defined(__SSE2__)
    __m128d hi = _mm_set1_pd(-inf);
    __m128d lo = _mm_set1_pd(inf);
    for (std::int64_t c = 0; c < kBlock; c += 2) {
      const __m128d x = _mm_loadu_pd(v + c);
      hi = _mm_max_pd(x, hi);
      lo = _mm_min_pd(x, lo);
    }
    double h[2], l[2];
    _mm_storeu_pd(h, hi);
    _mm_storeu_pd(l, lo);
    largest_[leaves_ + b] = h[1] > h[0] ? h[1] : h[0];
    smallest_[leaves_ + b] = l[1] < l[0] ? l[1] : l[0];
#else
    const std::int64_t first = static_cast<std::int64_t>(b) * kBlock;
    largest_[leaves_ + b] = Extreme(first, first + kBlock - 1, true, -inf);
    smallest_[leaves_ + b] = Extreme(first, first + kBlock - 1, false, inf);
#endif
  }
  if (whole < blocks) {
    const std::int64_t first = static_cast<std::int64_t>(whole) * kBlock;
    const std::int64_t last = static_cast<std::int64_t>(count) - 1;
    largest_[leaves_ + whole] = Extreme(first, last, true, -inf);
    smallest_[leaves_ + whole] = Extreme(first, last, false, inf);
  }
  for (std::size_t n = leaves_ - 1; n >= 1; --n) {
    largest_[n] = std::max(largest_[2 * n], largest_[2 * n + 1]);
    smallest_[n] = std::min(smallest_[2 * n], smallest_[2 * n + 1]);
  }
}

double FirstBestIndex::Extreme(std::int64_t l, std::int64_t r, bool maximum, double best) const {
  if (maximum) {
    for (std::int64_t c = l; c <= r; ++c) best = values_[c] > best ? values_[c] : best;
  } else {
    for (std::int64_t c = l; c <= r; ++c) best = values_[c] < best ? values_[c] : best;
  }
  return best;
}

std::int64_t FirstBestIndex::FirstEqual(std::int64_t l, std::int64_t r, double value) const {
  for (std::int64_t c = l; c <= r; ++c) {
    if (values_[c] == value) return c;
  }
  return -1;
}

std::int64_t FirstBestIndex::FirstBlock(std::size_t node, std::int64_t nodeLo, std::int64_t nodeHi, std::int64_t lo,
                                        std::int64_t hi, double value, bool maximum) const {
  if (nodeHi < lo || nodeLo > hi) return -1;
  const double extreme = maximum ? largest_[node] : smallest_[node];
  if (maximum ? extreme < value : extreme > value) return -1;
  if (node >= leaves_) return nodeLo;
  const std::int64_t mid = nodeLo + (nodeHi - nodeLo) / 2;
  const std::int64_t left = FirstBlock(2 * node, nodeLo, mid, lo, hi, value, maximum);
  return left >= 0 ? left : FirstBlock(2 * node + 1, mid + 1, nodeHi, lo, hi, value, maximum);
}

std::int64_t FirstBestIndex::Query(std::int64_t l, std::int64_t r, bool maximum) const {
  if (r < l) return -1;
  const double none = maximum ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  const std::int64_t bl = l / kBlock;
  const std::int64_t br = r / kBlock;
  if (bl == br) {
    const double best = Extreme(l, r, maximum, none);
    return FirstEqual(l, r, best);
  }
  // The extreme of the range: the two partial blocks and the whole blocks
  // between them (by the tree).
  double best = Extreme(l, (bl + 1) * kBlock - 1, maximum, none);
  best = Extreme(br * kBlock, r, maximum, best);
  const std::vector<double>& tree = maximum ? largest_ : smallest_;
  std::int64_t a = bl + 1 + static_cast<std::int64_t>(leaves_);
  std::int64_t b = br + static_cast<std::int64_t>(leaves_);
  auto take = [&](std::int64_t node) {
    const double v = tree[static_cast<std::size_t>(node)];
    best = maximum ? std::max(best, v) : std::min(best, v);
  };
  while (a < b) {
    if (a & 1) take(a++);
    if (b & 1) take(--b);
    a >>= 1;
    b >>= 1;
  }
  // Its first position.
  std::int64_t at = FirstEqual(l, (bl + 1) * kBlock - 1, best);
  if (at >= 0) return at;
  if (bl + 1 <= br - 1) {
    const std::int64_t block = FirstBlock(1, 0, static_cast<std::int64_t>(leaves_) - 1, bl + 1, br - 1, best, maximum);
    if (block >= 0) return FirstEqual(block * kBlock, block * kBlock + kBlock - 1, best);
  }
  return FirstEqual(br * kBlock, r, best);
}

bool StartEffects::FirstBest(std::int64_t l, std::int64_t r, int sign, std::int64_t& start) {
  if (!Best.Built()) Best.Build(Values.data(), Values.size());
  const std::int64_t at = Best.Query(l - Lo, r - Lo, sign == 0);
  if (at < 0) return false;
  start = at + Lo;
  return true;
}

namespace {

// The effects of the starts StartLo + from … StartLo + to.
void SumAxles(const LoadLinePlan& plan, const CLoadPlacement& line, const OrdinateTable& ordinates, double* values,
              std::size_t from, std::size_t to) {
  double* __restrict sum = values + from;
  const std::size_t count = to - from + 1;
  // Axle by axle over all starts: each start's sum is still formed in axle
  // order, ordinate × load added to the running sum that began at 0.0.
  for (int j = 0; j < plan.Axles; ++j) {
    const double* __restrict ordinate = ordinates.Values.data() +
                                        (plan.StartLo + static_cast<std::int64_t>(from) + plan.AxleOffset[j] -
                                         ordinates.Lo);
    const double load = line.Products[j];
    if (j == 0) {
      for (std::size_t t = 0; t < count; ++t) sum[t] = 0.0 + ordinate[t] * load;
    } else {
      for (std::size_t t = 0; t < count; ++t) sum[t] = sum[t] + ordinate[t] * load;
    }
  }
}

}  // namespace

void TabulateStartEffects(const LoadLinePlan& plan, const CLoadPlacement& line, const OrdinateTable& ordinates,
                          StartEffects& effects) {
  const std::size_t count = static_cast<std::size_t>(plan.StartHi - plan.StartLo + 1);
  effects.Lo = plan.StartLo;
  effects.Values.resize(count);
  effects.Best.Reset();
  SumAxles(plan, line, ordinates, effects.Values.data(), 0, count - 1);
}

void RetabulateStartEffects(const LoadLinePlan& plan, const CLoadPlacement& line, const OrdinateTable& ordinates,
                            const StartEffects& base, std::int64_t differLo, std::int64_t differHi,
                            StartEffects& effects) {
  effects.Lo = base.Lo;
  effects.Values = base.Values;
  effects.Best.Reset();
  if (differHi < differLo) return;
  // A start has an axle on [differLo, differHi] when start + offset lies
  // there for some axle.
  const auto [minOffset, maxOffset] = std::minmax_element(plan.AxleOffset, plan.AxleOffset + plan.Axles);
  const std::int64_t first = std::max(differLo - *maxOffset, plan.StartLo);
  const std::int64_t last = std::min(differHi - *minOffset, plan.StartHi);
  if (last < first) return;
  SumAxles(plan, line, ordinates, effects.Values.data(), static_cast<std::size_t>(first - plan.StartLo),
           static_cast<std::size_t>(last - plan.StartLo));
}

}  // namespace dravik::fennick
