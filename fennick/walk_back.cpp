#include "fennick/walk_back.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "fennick/lanes.h"

namespace dravik::fennick {
namespace {

// Starts of a chunk side by side, four or eight as the processor's lanes
// hold them: the same operation on each, lane by lane. Eight lanes, where
// the processor has them, save a few hundredths of the whole pass.
using Lanes4 = double __attribute__((vector_size(32)));
using Lanes8 = double __attribute__((vector_size(64)));
template <int W>
using Lanes = std::conditional_t<W == 8, Lanes8, Lanes4>;
static_assert(kChunk % (4 * 8) == 0);

// Every lane x.
template <int W>
[[gnu::always_inline]] inline void Spread(Lanes<W>& v, double x) {
  for (int j = 0; j < W; ++j) v[j] = x;
}

// Each lane the largest of itself and the lanes after it (0 or more each):
// the lanes 1, 2, (4) after, a 0 shifted in past the last.
template <int W>
[[gnu::always_inline]] inline void TakeLargestAfter(Lanes<W>& v) {
  const Lanes<W> zero{};
  Lanes<W> shifted;
  if constexpr (W == 4) {
    shifted = __builtin_shufflevector(v, zero, 1, 2, 3, 4);
    v = v < shifted ? shifted : v;
    shifted = __builtin_shufflevector(v, zero, 2, 3, 4, 4);
    v = v < shifted ? shifted : v;
  } else {
    shifted = __builtin_shufflevector(v, zero, 1, 2, 3, 4, 5, 6, 7, 8);
    v = v < shifted ? shifted : v;
    shifted = __builtin_shufflevector(v, zero, 2, 3, 4, 5, 6, 7, 8, 8);
    v = v < shifted ? shifted : v;
    shifted = __builtin_shufflevector(v, zero, 4, 5, 6, 7, 8, 8, 8, 8);
    v = v < shifted ? shifted : v;
  }
}

// BestFromChunk, W lanes wide, with `level` made a constant.
//
// A largest value is one of the values compared, whatever the order they are
// compared in, so every result is the same double as a start-by-start walk
// from the chunk's end gives: the starts go W a vector, from the
// chunk's last vector back, and each vector takes the largest after each of
// its lanes, then the best total after the vector.
//
// With `Level`, the best totals a gap later are one value throughout the
// chunk, later[0] and tolledLater[0] (where no copy was summed a gap later).
template <int W, bool Level>
[[gnu::always_inline]] inline double BestFromChunkIn(const ChunkWalk& walk) {
  const double* __restrict g0 = walk.gains0.data();
  const double* __restrict g1 = walk.gains1.data();
  const double* __restrict with = walk.later.data();
  const double* __restrict tolledWith = walk.tolledLater.data();
  double* __restrict best = walk.best.data();
  double* __restrict tolled = walk.tolled.data();
  double* __restrict look = walk.look.data();
  const double onward = walk.onward;
  const double tolledOnward = walk.tolledOnward;
  const double off = walk.off;
  using V = Lanes<W>;
  constexpr int kRun = 4 * W;
  static_assert(kLook % kRun == 0);
  // Loads and stores of W doubles at any alignment, and std::max lane by
  // lane (the first unless it is less than the second), written out in
  // place: a function taking vectors would not take them in the processor's
  // lanes.
  const V zero{};
  V raise, toll, levelLater, levelTolled;
  Spread<W>(raise, off);
  Spread<W>(toll, kFewerToll);
  if constexpr (Level) {
    Spread<W>(levelLater, with[0]);
    Spread<W>(levelTolled, tolledWith[0]);
  }
  constexpr int kRuns = kChunk / kRun;
  double runMost[kRuns];  // the largest gain plus best total a gap later
  // The best totals after the vector: from the chunk's later starts on, and
  // after the chunk.
  double after = onward;
  double tolledAfter = tolledOnward;
  // Lane by lane, the largest total with a copy in the chunk so far.
  V largest = zero;
  for (int r = kRuns; r-- > 0;) {
    V most = zero;
    for (int i = r * kRun + kRun - W; i >= r * kRun; i -= W) {
      V a, b, later, tolledLater, rest;
      std::memcpy(&a, g0 + i, sizeof a);
      std::memcpy(&b, g1 + i, sizeof b);
      if constexpr (Level) {
        later = levelLater;
        tolledLater = levelTolled;
      } else {
        std::memcpy(&later, with + i, sizeof later);
        std::memcpy(&tolledLater, tolledWith + i, sizeof tolledLater);
      }
      const V g = a < b ? b : a;
      const V less = g + raise - toll;
      V u = less > zero ? less + tolledLater : zero;
      TakeLargestAfter<W>(u);
      Spread<W>(rest, tolledAfter);
      u = u < rest ? rest : u;
      std::memcpy(tolled + i, &u, sizeof u);
      tolledAfter = u[0];
      const V sum = g + later;
      most = most < sum ? sum : most;
      // Totals are 0 or more: a 0 shifted in leaves every largest as it is.
      V v = g > zero ? sum : zero;
      TakeLargestAfter<W>(v);
      largest = largest < v ? v : largest;
      Spread<W>(rest, after);
      v = v < rest ? rest : v;
      std::memcpy(best + i, &v, sizeof v);
      after = v[0];
    }
    runMost[r] = most[0];
    for (int j = 1; j < W; ++j) runMost[r] = std::max(runMost[r], most[j]);
  }
  for (int w = 0; w < kChunk / kLook; ++w) {
    double top = runMost[w * (kLook / kRun)];
    for (int r = 1; r < kLook / kRun; ++r) top = std::max(top, runMost[w * (kLook / kRun) + r]);
    look[w] = top;
  }
  double top = largest[0];
  for (int j = 1; j < W; ++j) top = std::max(top, largest[j]);
  return top;
}

}  // namespace

// Eight lanes where the processor has them, else four: the same doubles.
#ifdef DRAVIK_FENNICK_ONE_INSTRUCTION_SET
#ifdef __AVX512F__
constexpr int kBestLanes = 8;
#else
constexpr int kBestLanes = 4;
#endif
double BestFromChunk(const ChunkWalk& w) {
  return w.level ? BestFromChunkIn<kBestLanes, true>(w) : BestFromChunkIn<kBestLanes, false>(w);
}
#else
namespace {

// The walk W lanes wide, in the instruction sets named: one function a lane
// count, chosen below once the processor is known.
template <int W>
[[gnu::always_inline]] inline double BestFromChunkOf(const ChunkWalk& w) {
  return w.level ? BestFromChunkIn<W, true>(w) : BestFromChunkIn<W, false>(w);
}

[[gnu::target("avx512f")]] double BestFromChunkWide(const ChunkWalk& w) { return BestFromChunkOf<8>(w); }

FENNICK_LANES("avx2", "default")
double BestFromChunkNarrow(const ChunkWalk& w) { return BestFromChunkOf<4>(w); }

}  // namespace

double BestFromChunk(const ChunkWalk& w) {
  static const bool wide = __builtin_cpu_supports("avx512f");
  return (wide ? BestFromChunkWide : BestFromChunkNarrow)(w);
}
#endif

FENNICK_LANES("avx2", "default") void ToGains(double* __restrict v, int n, int sign) {
  if (sign == 0) {
    for (int i = 0; i < n; ++i) v[i] = v[i] > 0.0 ? v[i] : 0.0;
  } else {
    for (int i = 0; i < n; ++i) v[i] = -v[i] > 0.0 ? -v[i] : 0.0;
  }
}

}  // namespace dravik::fennick
