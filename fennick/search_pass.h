#pragma once
// The governing-position search of one checking point, vehicle, direction,
// sign and force kind as one pass over the starts of the line, step by
// step. The copies are chosen in three steps, in gains (the effect for sign
// 0, its negation for sign 1; a copy is placed only where it gains):
//
// 1. BoundChunks: chunks of kChunk starts that cannot hold a copy of a best
//    set are left out unsummed. The bounds of the tables bound the gain of
//    every chunk; the best total of bounds before and after a chunk with a
//    copy in it bounds every set through the chunk. A set of copies at the
//    first starts of the chunks, a gap apart, is a set there is, and the
//    bounds of the tables bound its gains from below: the best total is no
//    less. A chunk (a load line in a chunk) whose bound falls short of that
//    total, less what the printed precision ties, holds no copy of a best
//    set nor of one that prints alike.
// 2. WalkDown: the best total of the copies from each start on, from the
//    last start back to the first (fennick/search_walk.cpp), and beside it
//    the same walk over the gains less kFewerToll each, which bounds the
//    totals of sets of a given number of copies.
// 3. Among the sets whose total prints as the best total (PrintedTotal, as
//    the result files print it), those of the fewest copies, and of them
//    the one with the earliest copies is taken (fennick/search_choice.cpp):
//    SettleEarliest where the walk back's totals show that the earliest set
//    is one of the fewest, else GatherCandidates and the exact choice over
//    the starts near the best (fennick/printing_sets.h).
//
// The copies chosen are those the effects summed axle by axle choose. The
// walk back first takes its gains from the straight pieces of the line
// (EffectSweep), which cost far less than those sums and differ from them
// by no more than a margin: the best totals then differ by no more than
// the margin over the copies of a set, the chunks left out unsummed are
// left out with that much to spare, and every decision of the placing pass
// (which looks at summed gains) and the printed best are kept only where
// they lie farther than that from their ties. Where a decision of the
// placing pass does not, the walk back is made again with the sums as far
// as that decision and the later ones read (the earlier ones were the sums'
// already); where the printed best does not, or the placing pass falls back
// on the best total's own set, on to the first chunk. The value reported is
// summed afresh from the copies chosen.

#include <cstdint>
#include <memory>
#include <vector>

#include "fennick/effect_sweep.h"
#include "fennick/printing_sets.h"
#include "fennick/search_layout.h"
#include "fennick/search_run.h"
#include "fennick/walk_back.h"

namespace dravik::fennick {

// Far above the rounding of a few thousand sums of effects, relative to
// their magnitudes.
inline constexpr double kSumMargin = 1e-9;

// The most starts of a short line (some 30 m), whose search makes the
// storage of its walk back and of its candidates at once for the whole
// line rather than growing it: a small pier's first searches keep few
// chunks, and each step of the growth touched new pages beside those it
// handed back (a fifth of the faults of a run on the template). On a longer
// line the storage grows as the searches ask for it, so that no room is
// made that a search never fills (where the heaps are on huge pages, a huge
// page is resident whole once any of it is touched).
inline constexpr std::int64_t kShortLineStarts = 32768;

// A start that may hold a copy of a set printing as the best: its grid
// index from the search's first start, the gains of either load line there,
// and the first such start a gap after it.
struct Candidate {
  std::int64_t t;
  double g[2];
  std::size_t next;
};

// What a thread's searches keep from one to the next: the storage of a
// pass, grown only, and the copies of the last search.
struct SearchStore {
  // The effects of either load line worked out on the straight pieces.
  EffectSweep sweeps[2];
  std::vector<Recorded> recorded;
  std::vector<Candidate> candidates;
  // The products of the candidates' copies folded so far, in gains, and
  // per candidate and load line where its products stand (from 1; 0: not
  // made yet).
  std::vector<double> candidateProducts;
  std::vector<std::uint32_t> productsSlot;
  // The fall-back's levels (fennick/printing_sets.h).
  PrintingLevels printing;
  // Per chunk of starts: the bound of its gains, no more than the gain of
  // its first start, the best total of those first starts up to it, the
  // best totals of bounds before and after it, its place in the storage
  // where the walk back summed it (−1: not summed), for a chunk not summed
  // the best total of the starts after it, and for a chunk summed the
  // largest total with a copy in it.
  std::vector<double> chunkBound;
  std::vector<double> chunkSample;
  std::vector<double> sampleTotal;
  std::vector<double> boundBefore;
  std::vector<double> boundAfter;
  std::vector<std::int32_t> chunkSlot;
  std::vector<double> chunkCarry;
  std::vector<double> chunkTop;
  // Per chunk summed: the load lines summed in it (bit c for line c); their
  // gains are summed again from the tables where the placing pass looks.
  std::vector<std::uint8_t> chunkLines;
  // Per chunk: 1 where the bounds keep it for the walk back.
  std::vector<std::uint8_t> chunkKept;
  // Per start of the chunks summed, at its chunk's place and its index
  // within the chunk: the best total of the copies from that start on, and
  // of the gains less kFewerToll; and per kLook of those starts, the
  // largest gain plus best total a gap later as the walk back took them.
  // Left unfilled, with room for bestRoom starts, and kept from one search
  // to the next.
  std::unique_ptr<double[]> bestFrom;
  std::unique_ptr<double[]> lookTop;
  std::unique_ptr<double[]> fewerAt;
  // Per chunk not summed: the best total of the gains less kFewerToll from
  // it on.
  std::vector<double> fewerCarry;
  std::size_t bestRoom = 0;
  // Frees the walk back's storage per start, for the choice's storage to
  // take its room: the next search makes it again.
  void ReleaseWalkRoom();
  // Frees the storage of a choice among many candidates, the candidates'
  // and the choice's own, for the next search's walk back to take its room.
  void ReleaseChoiceRoom();
};
// On a short line, a choice among more candidates than this frees the walk
// back's storage before its own is made, and its own once it is made. Kept,
// the few such choices of a small pier's run held their storage beside the
// storage every other search keeps (on the template one choice among some
// 5 000 starts held a third of the heap); the searches after it make the
// walk back's storage again, in the room the choice left.
inline constexpr std::size_t kManyCandidates = 2048;

// The ways a pass may be asked to go, for tests.
struct PassOptions {
  // Every search made with the sums axle by axle alone.
  bool sumsOnly = false;
  // Every decision of the placing pass taken with the straight pieces'
  // totals is taken as if it lay within their margin of its tie.
  bool handEveryDecision = false;
  // A choice among more candidates than this hands its storage back (on a
  // short line).
  std::size_t manyCandidates = kManyCandidates;
};

class SearchPass {
 public:
  // A pass of `run` (its tables in use) for vehicle `vehicle` of the layout,
  // direction k, on the search line's straight pieces `pieceLine`.
  SearchPass(SearchStore& store, const SearchRun& run, const SearchLayout& layout, const PieceLine& pieceLine,
             int vehicle, int k, PassOptions options);
  // False when the starts leave the indexed grid: nothing is placed.
  bool Placeable() const { return placeable_; }

  // The steps, in this order (SettleEarliest first; where it fails,
  // ChooseFirstPrinting). The copies chosen are left in the store's
  // `recorded`.
  void BoundChunks();
  void WalkDown(std::size_t stop);
  void SettleTheBest();
  bool SettleEarliest();
  void ChooseFirstPrinting();

  // Whether some start was summed axle by axle because the tables did not
  // cover it.
  bool SummedByTrial() const { return byTrial_; }

 private:
  // The walk back (fennick/search_walk.cpp).
  double Delta() const;
  double PiecesSlack(double total) const { return copies_ * (Delta() + 1e-15 * total) + 1e-300; }
  double Slack(double total) const { return fromPieces_ ? PiecesSlack(total) : 0.0; }
  double WalkOff() const { return sweepable_ ? Delta() : 0.0; }
  double WalkSlack(double total) const { return sweepable_ ? PiecesSlack(total) : 0.0; }
  std::int64_t ChunkFirst(std::size_t x) const { return first_ + static_cast<std::int64_t>(x) * kChunk; }
  std::int64_t ChunkLast(std::size_t x) const { return std::min(ChunkFirst(x) + kChunk - 1, last_); }
  std::int64_t PriorChunk(std::size_t x) const;
  std::size_t LaterChunk(std::size_t x) const { return x + static_cast<std::size_t>(gap_ / kChunk); }
  double AfterBound(std::size_t x) const;
  double Through(std::size_t x, double gain, double later) const;
  void MakeRoom();
  template <std::int64_t Starts>
  void GainsOver(std::int64_t a0, std::int64_t b0, std::uint8_t lines, GainsRow<Starts>& g0, GainsRow<Starts>& g1,
                 bool summedAxleByAxle, bool othersUntouched);
  double From(std::int64_t t) const;
  double FewerFrom(std::int64_t t) const;
  void RunOf(std::int64_t t, int n, double* out, const std::vector<double>& carried, const double* stored) const;
  void WalkChunk(std::size_t x);
  void WalkWideChunk(std::size_t x, std::int64_t t0, int n, std::size_t base);
  void ToSums();

  // The choice among the sets that print alike
  // (fennick/search_choice.cpp).
  double Printed() const;
  bool Earliest(double asked);
  double TolledMost(std::size_t copies) const;
  bool NoFewerReach(std::size_t copies, double asked) const;
  void GatherCandidates(double window);
  int ChoiceLines() const;
  struct PrintingCandidates;

  SearchStore& store_;
  const SearchRun& run_;
  const int sign_;
  const bool handEveryDecision_;
  const std::size_t manyCandidates_;
  bool placeable_ = true;
  // The starts of either load line, lo … hi, and of both, first … last.
  std::int64_t lo_[2] = {0, 0};
  std::int64_t hi_[2] = {-1, -1};
  std::int64_t first_ = 0;
  std::int64_t last_ = -1;
  // Whether the load lines' effects are worked out on the straight pieces,
  // each and both in one walk.
  bool sweepable_ = false;
  bool swept_[2] = {false, false};
  bool alongside_ = false;
  std::int64_t gap_ = 1;
  std::int64_t size_ = 0;
  // The copies a set can have, and more (for the slack of a total).
  double copies_ = 0.0;
  // Whether the walk back takes its gains from the straight pieces.
  bool fromPieces_ = false;
  std::size_t chunks_ = 0;
  // Copies of two chunks x > y can be a gap apart only when y ≤
  // PriorChunk(x); chunks from LaterChunk(x) on hold the copies after one in
  // x. With a gap shorter than a chunk, two copies may share one: nothing is
  // left out then.
  bool leaveOut_ = false;
  // The chunks the bounds keep, and those of them below `walked_`: the
  // place in the storage of the next kept chunk the walk reaches.
  std::size_t keptChunks_ = 0;
  std::size_t keptBelow_ = 0;
  // What a set through a chunk must reach to print as the best.
  double needed_ = 0.0;
  // The chunks from `walked_` on are walked.
  std::size_t walked_ = 0;
  bool byTrial_ = false;
  // The best total, what sums of the same products in another order differ
  // by, its printed value and what the walk back's totals may be off by.
  double best_ = 0.0;
  double noise_ = 0.0;
  double printedBest_ = 0.0;
  double unsure_ = 0.0;
  // The best total of the tolled gains from the first start on, kept
  // where the choice hands the walk back's storage back before it is done.
  double fewerFromFirst_ = 0.0;
  bool fewerKept_ = false;
};

}  // namespace dravik::fennick
