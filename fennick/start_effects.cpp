#include "fennick/start_effects.h"

#include <algorithm>
#include <cmath>

#include "fennick/search_grid.h"

namespace dravik::fennick {

LoadLinePlan PlanLoadLine(const CLoadPlacement& line, std::int64_t trialLo, std::int64_t trialHi,
                          std::int64_t maxStarts) {
  LoadLinePlan plan;
  plan.Axles = line.AxleCount;
  plan.TrialLo = trialLo;
  plan.TrialHi = trialHi;
  if (line.AxleCount <= 0 || trialHi < trialLo) return plan;
  for (int j = 0; j < line.AxleCount; ++j) {
    if (!OnIndexedGrid(line.Ordinates[j])) return plan;
  }

  // A trial shifted back by the first axle starts at RoundTo3(x − p0).
  const double p0 = line.Ordinates[0];
  plan.ShiftOffset = RoundTo3Index(GridValue(trialLo) - p0) - trialLo;
  for (std::int64_t m = trialLo; m <= trialHi; ++m) {
    if (RoundTo3Index(GridValue(m) - p0) - m != plan.ShiftOffset) return plan;
  }
  plan.StartLo = std::min(trialLo, trialLo + plan.ShiftOffset) - 1;
  plan.StartHi = std::max(trialHi, trialHi + plan.ShiftOffset) + 1;
  if (plan.StartHi - plan.StartLo + 1 > maxStarts) return plan;

  // Axle j of a start at m0 stands at RoundTo3(m0/1000 + pj).
  for (int j = 0; j < line.AxleCount; ++j) {
    const double p = line.Ordinates[j];
    const std::int64_t offset = RoundTo3Index(GridValue(plan.StartLo) + p) - plan.StartLo;
    for (std::int64_t m = plan.StartLo; m <= plan.StartHi; ++m) {
      if (RoundTo3Index(GridValue(m) + p) - m != offset) return plan;
    }
    plan.AxleOffset[j] = offset;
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

OrdinateTable TabulateOrdinates(const InfluenceLine& line, const std::vector<int>& segments, std::int64_t lo) {
  OrdinateTable table;
  table.Lo = lo;
  table.Values.resize(segments.size());
  for (std::size_t t = 0; t < segments.size(); ++t) {
    table.Values[t] = line.OnSegmentOrOff(segments[t], GridValue(lo + static_cast<std::int64_t>(t)));
  }
  return table;
}

void FirstBestIndex::Build(const double* values, std::size_t count, bool maximum) {
  values_ = values;
  maximum_ = maximum;
  const std::size_t blocks = (count + kBlock - 1) / kBlock;
  leaves_ = 1;
  while (leaves_ < blocks) leaves_ *= 2;
  tree_.assign(2 * leaves_, -1);
  for (std::size_t b = 0; b < blocks; ++b) {
    const std::int64_t l = static_cast<std::int64_t>(b) * kBlock;
    const std::int64_t r = std::min<std::int64_t>(l + kBlock, static_cast<std::int64_t>(count)) - 1;
    tree_[leaves_ + b] = ScanRange(-1, l, r);
  }
  for (std::size_t n = leaves_ - 1; n >= 1; --n) tree_[n] = Combine(tree_[2 * n], tree_[2 * n + 1]);
}

std::int64_t FirstBestIndex::Combine(std::int64_t earlier, std::int64_t later) const {
  if (later < 0) return earlier;
  if (earlier < 0) return later;
  return Better(values_[later], values_[earlier]) ? later : earlier;
}

std::int64_t FirstBestIndex::ScanRange(std::int64_t best, std::int64_t l, std::int64_t r) const {
  for (std::int64_t c = l; c <= r; ++c) {
    const double v = values_[c];
    if (best < 0 ? !std::isnan(v) : Better(v, values_[best])) best = c;
  }
  return best;
}

std::int64_t FirstBestIndex::Query(std::int64_t l, std::int64_t r) const {
  if (r < l) return -1;
  const std::int64_t bl = l / kBlock;
  const std::int64_t br = r / kBlock;
  if (bl == br) return ScanRange(-1, l, r);
  std::int64_t best = ScanRange(-1, l, (bl + 1) * kBlock - 1);
  // Whole blocks bl + 1 … br − 1, taken in index order.
  std::int64_t a = bl + 1 + static_cast<std::int64_t>(leaves_);
  std::int64_t b = br + static_cast<std::int64_t>(leaves_);
  std::int64_t later[64];
  int laterCount = 0;
  while (a < b) {
    if (a & 1) best = Combine(best, tree_[static_cast<std::size_t>(a++)]);
    if (b & 1) later[laterCount++] = tree_[static_cast<std::size_t>(--b)];
    a >>= 1;
    b >>= 1;
  }
  while (laterCount > 0) best = Combine(best, later[--laterCount]);
  return ScanRange(best, br * kBlock, r);
}

bool StartEffects::FirstBest(std::int64_t l, std::int64_t r, int sign, std::int64_t& start) {
  FirstBestIndex& index = sign == 0 ? Largest : Smallest;
  if (!index.Built()) index.Build(Values.data(), Values.size(), sign == 0);
  const std::int64_t at = index.Query(l - Lo, r - Lo);
  if (at < 0) return false;
  start = at + Lo;
  return true;
}

void TabulateStartEffects(const LoadLinePlan& plan, const CLoadPlacement& line, const OrdinateTable& ordinates,
                          StartEffects& effects) {
  const std::size_t count = static_cast<std::size_t>(plan.StartHi - plan.StartLo + 1);
  effects.Lo = plan.StartLo;
  effects.Values.assign(count, 0.0);
  effects.Largest = FirstBestIndex{};
  effects.Smallest = FirstBestIndex{};
  double* sum = effects.Values.data();
  // Axle by axle over all starts: each start's sum is still formed in axle
  // order, ordinate × load added to the running sum that began at 0.0.
  for (int j = 0; j < plan.Axles; ++j) {
    const double* ordinate = ordinates.Values.data() + (plan.StartLo + plan.AxleOffset[j] - ordinates.Lo);
    const double load = line.Products[j];
    for (std::size_t t = 0; t < count; ++t) sum[t] = sum[t] + ordinate[t] * load;
  }
}

}  // namespace dravik::fennick
