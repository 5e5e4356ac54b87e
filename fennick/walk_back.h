#pragma once
// One chunk of the walk back of the governing-position search, in the
// processor's lanes: the best totals of the copies from each start of the
// chunk on, from its last start back (see fennick/search_walk.cpp for the
// recurrences), and the gains a search takes from the effects.

#include <cstdint>
#include <span>

#include "fennick/effect_precision.h"
#include "fennick/start_effects.h"

namespace dravik::fennick {

// The starts of the search go in chunks of this many: four blocks of the
// tables' bounds. Finer chunks or blocks leave out a few more starts, but
// the starts cost little on the straight pieces, while every chunk and
// block costs its bounds and steps.
inline constexpr std::int64_t kChunk = 4 * kBoundBlock;

// The placing pass sums the gains of this many starts at a time from the
// first start, where it looks: it looks at a few here and there.
inline constexpr std::int64_t kLook = 32;
static_assert(kChunk % kLook == 0);

// What each copy gives up in the best total of the gains that bounds the
// sets of fewer copies: twice the printed digit, so that where every copy
// of the best sets adds more, no set of one copy fewer comes within the
// digit.
inline constexpr double kFewerToll = 2.0 * kPrintedDigit;

// One chunk's walk back: what it reads and where it writes, each run of
// starts by its name and length, so that two runs cannot change places
// unnoticed at the call.
struct ChunkWalk {
  // The gains of the chunk's starts with a copy of either load line (0 or
  // more, never NaN).
  std::span<const double, kChunk> gains0;
  std::span<const double, kChunk> gains1;
  // The best totals a gap after each start (0 or more, never NaN), and the
  // best total after the chunk.
  std::span<const double, kChunk> later;
  double onward = 0.0;
  // The same for the gains less kFewerToll (−∞ past the chunk's last
  // start), and what each gain is raised by first: what it may be off by.
  std::span<const double, kChunk> tolledLater;
  double tolledOnward = 0.0;
  double off = 0.0;
  // The best totals a gap later are one value throughout the chunk,
  // later[0] and tolledLater[0] (where no copy was summed a gap later).
  bool level = false;
  // Written: the best total from each start on, of the gains and of the
  // tolled gains, and per kLook starts the largest gain plus best total a
  // gap later.
  std::span<double, kChunk> best;
  std::span<double, kChunk> tolled;
  std::span<double, kChunk / kLook> look;
};

// The walk back over one chunk of kChunk starts: the best total from each
// start on, the largest of the totals with a copy from t to the chunk's end
// and the best total after the chunk; the tolled walk beside it. Returns
// the largest total with a copy in the chunk. A copy that gains nothing is
// never better than leaving it out: its total counts as 0.
double BestFromChunk(const ChunkWalk& walk);

// The gains of n effects in place: the effect for sign 0, its negation for
// sign 1, where that is above 0, and 0 elsewhere (a NaN gains nothing).
void ToGains(double* v, int n, int sign);

}  // namespace dravik::fennick
