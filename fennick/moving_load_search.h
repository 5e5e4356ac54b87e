#pragma once
// The governing-position search: for one checking point, vehicle, load
// direction, sign and force kind, the copies of the vehicle that together give
// the largest positive (sign 0) or negative (sign 1) effect, placed one at a
// time at the first position of best effect in the first free stretch of the
// influence line that admits one, until no free stretch can take a vehicle
// that adds to the effect.
//
// The end rules follow InfluenceLinePattern (0 "パターン１": every axle on
// the line, 1 "パターン２": the vehicle may enter and leave partly, any other
// value "パターン３": as 0 at the start and as 1 at the end), and
// MovingLoadPattern (non-zero: the vehicle may also stand turned end for end).
//
// Results are the ones of a trial-by-trial scan of the 0.001 m grid, compared
// strictly in IEEE doubles; the tables only avoid evaluating a trial twice.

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

  // Number of interval scans that were evaluated trial by trial because the
  // tables did not cover them (for tests of the tabulated path).
  std::int64_t TrialByTrialScans() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The threads the searches of a run use: one per processor, at most 8.
int EffectSearchThreads();

// Every checking point × vehicle × direction: moment sign 0 and 1, then shear
// sign 0 and 1, each appended to the vehicle's containers. The checking
// points are shared out among `threads` threads; the containers are the
// same whatever their number.
void DispatchEffectSearch(CEffectDoc& doc, int threads = EffectSearchThreads());

}  // namespace dravik::fennick
