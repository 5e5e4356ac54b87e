#pragma once
// One chunk of the walk back of the governing-position search, in the
// processor's lanes: the best totals of the copies from each start of the
// chunk on, from its last start back (see fennick/search_walk.cpp for the
// recurrences), and the gains a search takes from the effects.

#include <cstdint>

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

// Over one chunk of kChunk starts whose starts t gain g0[t] and g1[t] (0 or
// more, never NaN) with a copy of either load line, and with the best totals
// a gap later in with[t] (0 or more, never NaN): the best total from each
// start on into best[t], the largest of the totals with a copy from t to the
// chunk's end and the best total after the chunk, `onward`, and for each
// kLook starts from the chunk's first the largest gain plus best total a gap
// later into look[]. Returns the largest total with a copy in the chunk. A
// copy that gains nothing is never better than leaving it out: its total
// counts as 0. The same for the gains less kFewerToll (each gain raised
// first by `off`, what it may be off by), with their best totals a gap later
// in tolledWith[t] (−∞ past the chunk's last start) and after the chunk in
// `tolledOnward`, into tolled[t]: the two walks go side by side. With
// `level`, the best totals a gap later are one value throughout the chunk,
// with[0] and tolledWith[0] (where no copy was summed a gap later).
double BestFromChunk(const double* g0, const double* g1, const double* with, double onward, double* best,
                     double* look, double off, const double* tolledWith, double tolledOnward, double* tolled,
                     bool level);

// The gains of n effects in place: the effect for sign 0, its negation for
// sign 1, where that is above 0, and 0 elsewhere (a NaN gains nothing).
void ToGains(double* v, int n, int sign);

}  // namespace dravik::fennick
