#pragma once
// The governing-position search: for one checking point, vehicle, load
// direction, sign and force kind, how many copies of the vehicle, placed one
// after another without overlapping and at which starts on the 0.001 m grid,
// give the largest positive (sign 0) or negative (sign 1) effect. The search
// is exact over the grid: it does not depend on the end of the line the
// starts are taken from, so a pier and its mirror image give mirrored
// effects. Totals that print alike (to kEffectDecimals, as the result
// files print them) are equal. The set taken is, of all sets of copies that
// gain, summed as the result files sum them (every product, copy after copy
// from the line start, axle by axle, from 0.0) and printed as they print
// them: the one that prints highest; of those, the fewest copies; of those,
// the earliest, read copy by copy from the line start (the first copy at
// the smaller start, at one start line k before its turned line, then the
// second copy, and so on). Sets summing to the half of the printed digit
// print as their own sums print, whatever the order of sums elsewhere
// gives. The rule holds without a limit on the sets looked at
// (fennick/printing_sets.h bounds the cost). Copies are listed from the
// line start on.
//
// The end rules follow InfluenceLinePattern (0 "パターン１": every axle on
// the line, 1 "パターン２": the vehicle may enter and leave partly, any other
// value "パターン３": as 0 at the start and as 1 at the end), and
// MovingLoadPattern (non-zero: the vehicle may also stand turned end for end;
// each load line is held to the end rules by its own axles).
//
// Effects are sums of ordinate × load in axle order from 0.0 in IEEE
// doubles; the tables only avoid evaluating a start twice and summing starts
// whose bounds show that they add nothing, and the effects worked out on the
// straight pieces of the line only stand in for the sums where no decision
// lies within their margin of its tie.

#include <cstdint>
#include <memory>

#include "fennick/effect_records.h"

namespace dravik::fennick {

struct SearchLayout;

struct SearchOutcome {
  double Value = 0.0;
  PlacementList Placements;
};

class MovingLoadSearch {
 public:
  // `doc` must outlive the search and keep its points and vehicles.
  explicit MovingLoadSearch(const CEffectDoc& doc);
  // A search on a layout prepared once for the run and shared by the
  // searches of every thread. With `oneTableAtATime` the caller makes the
  // searches of one checking point that read one influence table (force
  // kind, table sign, settlement) follow each other, and the search keeps
  // only that table.
  MovingLoadSearch(std::shared_ptr<const SearchLayout> layout, bool oneTableAtATime);
  ~MovingLoadSearch();
  MovingLoadSearch(const MovingLoadSearch&) = delete;
  MovingLoadSearch& operator=(const MovingLoadSearch&) = delete;

  SearchOutcome Search(int checkingPoint, int vehicle, int k, int sign, ForceKind kind);

  // Number of searches that summed some start axle by axle because the
  // tables did not cover it (for tests of the tabulated path).
  std::int64_t TrialByTrialScans() const;
  // For tests of the hand-over to the sums: every decision of the placing
  // pass taken with the straight pieces' totals is taken as if it lay
  // within their margin of its tie.
  void HandEveryDecisionToTheSums();
  // For tests of the straight pieces' totals: every search made with the
  // sums axle by axle alone.
  void UseTheSumsOnly();
  // For tests of the storage handed back: every choice among the sets that
  // print alike on a short line hands its storage and the walk back's back
  // once it is made, however few its candidates.
  void HandBackEveryChoice();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The threads the searches of a run use: one per processor, at most 8.
int EffectSearchThreads();

// The fewest starts of a run (checking points × vehicles × grid steps of
// the line) for which its searches are shared out among threads. A thread
// of its own costs its start and tables of its own: on a run smaller than
// this (the template and the shipped examples, 40 000 to 204 000 starts,
// some ten milliseconds) a second thread saved no wall time on two cores
// and held 0.3 to 0.9 MiB more at the peak; from a 5 x 5 pier (6.2 million)
// on, the threads are kept as before.
inline constexpr double kStartsForThreads = 1e6;
// The threads the searches of `doc` are given, `threads` at most: one
// where the run has fewer starts than kStartsForThreads.
int EffectSearchThreadsFor(const CEffectDoc& doc, int threads);

// Every checking point × vehicle × direction: moment sign 0 and 1, then shear
// sign 0 and 1, each appended to the vehicle's containers. The checking
// points are shared out among `threads` threads; the containers are the
// same whatever their number.
void DispatchEffectSearch(CEffectDoc& doc, int threads = EffectSearchThreads());

}  // namespace dravik::fennick
