#pragma once
// Tabulated quantities of the governing-position search. Every axle of a trial
// stands on the 0.001 m grid, so the ordinates of an influence line are
// computed once per grid point, and the effect of a vehicle start (the sum of
// ordinate × load over the axles, in axle order, from 0.0) once per start and
// search rather than once per pass. The passes then ask only for the first
// start with the best effect in a range of starts.

#include <cstdint>
#include <vector>

#include "fennick/effect_records.h"
#include "fennick/influence_ordinates.h"

namespace dravik::fennick {

// Where the axles of one load line fall on the grid. For the usual load line
// (positions with at most three decimals) axle j of a vehicle starting at
// grid index m0 stands at index m0 + AxleOffset[j] for every start, and a
// trial at grid index m shifted back by the first axle starts at m +
// ShiftOffset; a line for which that does not hold everywhere in the
// tabulated range is not tabulated and is evaluated trial by trial.
struct LoadLinePlan {
  bool Tabulated = false;
  int Axles = 0;
  std::int64_t AxleOffset[kMaxAxles] = {};
  std::int64_t ShiftOffset = 0;
  // Vehicle starts covered by the tables (grid indexes).
  std::int64_t StartLo = 0;
  std::int64_t StartHi = -1;
  // Grid indexes of trial positions covered.
  std::int64_t TrialLo = 0;
  std::int64_t TrialHi = -1;
};

// Plans a load line for trial positions between grid indexes trialLo and
// trialHi. The line is left untabulated when its tables would exceed
// `maxStarts` starts.
LoadLinePlan PlanLoadLine(const CLoadPlacement& line, std::int64_t trialLo, std::int64_t trialHi,
                          std::int64_t maxStarts);

// The ordinates of one influence line on the grid indexes lo … lo + size − 1.
struct OrdinateTable {
  std::int64_t Lo = 0;
  std::vector<double> Values;
};

// The segment of every grid index from lo to hi (−1 where none), the same for
// every influence line of the run.
std::vector<int> SegmentsOnGrid(const InfluenceLine& anyLine, std::int64_t lo, std::int64_t hi);

OrdinateTable TabulateOrdinates(const InfluenceLine& line, const std::vector<int>& segments, std::int64_t lo);

// First position of the best value in index ranges of a fixed array: the
// largest (`maximum`) or the smallest; a NaN is never the best, and among
// equal values the first wins, as in a scan that replaces its best only by a
// strictly better value.
class FirstBestIndex {
 public:
  void Build(const double* values, std::size_t count, bool maximum);
  bool Built() const { return values_ != nullptr; }
  // The index in [l, r], or −1 when the range holds no number.
  std::int64_t Query(std::int64_t l, std::int64_t r) const;

 private:
  static constexpr std::int64_t kBlock = 32;
  bool Better(double a, double b) const { return maximum_ ? a > b : a < b; }
  std::int64_t Combine(std::int64_t earlier, std::int64_t later) const;
  std::int64_t ScanRange(std::int64_t best, std::int64_t l, std::int64_t r) const;

  const double* values_ = nullptr;
  bool maximum_ = true;
  std::size_t leaves_ = 0;
  std::vector<std::int64_t> tree_;
};

// The effect of a vehicle start at every start index of a plan, with the two
// range queries.
struct StartEffects {
  std::int64_t Lo = 0;
  std::vector<double> Values;
  FirstBestIndex Largest;
  FirstBestIndex Smallest;

  double At(std::int64_t start) const { return Values[static_cast<std::size_t>(start - Lo)]; }
  bool Covers(std::int64_t start) const {
    return start >= Lo && start - Lo < static_cast<std::int64_t>(Values.size());
  }
  // The first best start in [l, r] (grid indexes), or −1 as a flag with
  // `found` false.
  bool FirstBest(std::int64_t l, std::int64_t r, int sign, std::int64_t& start);
};

void TabulateStartEffects(const LoadLinePlan& plan, const CLoadPlacement& line, const OrdinateTable& ordinates,
                          StartEffects& effects);

}  // namespace dravik::fennick
