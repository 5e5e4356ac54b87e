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
// trialHi; vehicle starts above `startCeiling` never fit and are not
// tabulated. The line is left untabulated when its tables would exceed
// `maxStarts` starts.
LoadLinePlan PlanLoadLine(const CLoadPlacement& line, std::int64_t trialLo, std::int64_t trialHi,
                          std::int64_t startCeiling, std::int64_t maxStarts);

// The ordinates of one influence line on the grid indexes lo … lo + size − 1.
struct OrdinateTable {
  std::int64_t Lo = 0;
  std::vector<double> Values;
};

// The grid indexes [lo, hi] outside which two tables of the same grid hold
// the same values bit for bit (lo > hi when they are equal everywhere). The
// two shear tables of a line differ only next to its jump.
void DifferingRange(const OrdinateTable& a, const OrdinateTable& b, std::int64_t& lo, std::int64_t& hi);

// The segment of every grid index from lo to hi (−1 where none), the same for
// every influence line of the run.
std::vector<int> SegmentsOnGrid(const InfluenceLine& anyLine, std::int64_t lo, std::int64_t hi);

void TabulateOrdinates(const InfluenceLine& line, const std::vector<int>& segments, std::int64_t lo,
                       OrdinateTable& table);

// The first position of the largest or of the smallest value in index
// ranges of a fixed array, as a scan finds it that replaces its best only by
// a strictly better value: a NaN is never the best, and among equal values
// the first wins.
class FirstBestIndex {
 public:
  void Build(const double* values, std::size_t count);
  bool Built() const { return values_ != nullptr; }
  // Forgets the values; the storage stays for the next build.
  void Reset() { values_ = nullptr; }
  // The index in [l, r] of the first largest (`maximum`) or first smallest
  // value, or −1 when the range holds no number.
  std::int64_t Query(std::int64_t l, std::int64_t r, bool maximum) const;

 private:
  static constexpr std::int64_t kBlock = 32;
  double Extreme(std::int64_t l, std::int64_t r, bool maximum, double best) const;
  std::int64_t FirstEqual(std::int64_t l, std::int64_t r, double value) const;
  std::int64_t FirstBlock(std::size_t node, std::int64_t nodeLo, std::int64_t nodeHi, std::int64_t lo,
                          std::int64_t hi, double value, bool maximum) const;

  const double* values_ = nullptr;
  std::size_t leaves_ = 0;
  // Extremes over the blocks of kBlock values, as trees (node n over nodes
  // 2n and 2n + 1, leaves from index leaves_).
  std::vector<double> largest_;
  std::vector<double> smallest_;
};

// The effect of a vehicle start at every start index of a plan, with the two
// range queries.
struct StartEffects {
  std::int64_t Lo = 0;
  std::vector<double> Values;
  FirstBestIndex Best;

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

// The effects of `base` (tabulated with `baseOrdinates`) turned into those
// with `ordinates`, which differ from `baseOrdinates` only on the grid
// indexes [differLo, differHi]: only the starts with an axle there are
// evaluated again.
void RetabulateStartEffects(const LoadLinePlan& plan, const CLoadPlacement& line, const OrdinateTable& ordinates,
                            const StartEffects& base, std::int64_t differLo, std::int64_t differHi,
                            StartEffects& effects);

}  // namespace dravik::fennick
