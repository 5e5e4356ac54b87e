// The choice among the sets of copies that print as the best: of those, the
// fewest copies, and of them the one whose copies come first from the line
// start (copy by copy, the earliest start at which some set of the rest
// still prints so, line k before its turned line at one start, and no
// further copy once the copies taken print so). Totals print as the result
// files print them (PrintedTotal; gains print as the effects negated for
// sign 1), summed as the file sums them.

#include <algorithm>
#include <cmath>
#include <limits>

#include "fennick/effect_precision.h"
#include "fennick/printing_sets.h"
#include "fennick/search_grid.h"
#include "fennick/search_pass.h"

namespace dravik::fennick {

// What the file prints of the copies recorded, summed as the file sums
// them, in gains.
double SearchPass::Printed() const {
  const double value = run_.ValueOf(store_.recorded);
  return PrintedTotal(sign_ == 0 ? value : -value);
}

// The set whose copies come first from the line start among those whose
// totals reach `asked`, into `recorded`: the first copy the earliest from
// which some set of the rest still reaches it, and so on, no copy once the
// copies taken reach it. False when none is found.
bool SearchPass::Earliest(double asked) {
  std::vector<Recorded>& recorded = store_.recorded;
  const std::vector<std::int32_t>& slot = store_.chunkSlot;
  recorded.clear();
  double taken = 0.0;
  std::int64_t gainsOf = -1;
  GainsRow<kLook> g0;
  GainsRow<kLook> g1;
  // What a gain of the walk back may be off by.
  const double sweptSlack = fromPieces_ ? Delta() : 0.0;
  for (std::int64_t pos = 0;;) {
    if (taken >= asked) return true;
    bool found = false;
    for (std::int64_t t = pos; t < size_ && !found; ++t) {
      const std::size_t x = static_cast<std::size_t>(t / kChunk);
      // A chunk none of whose totals with a copy reaches what is asked is
      // passed over whole, its gains not summed again (the totals are
      // summed in another order here: the margin covers that).
      const double top = store_.chunkTop[x];
      if (slot[x] < 0 || taken + top + kSumMargin * (1.0 + taken + top) + unsure_ < asked) {
        t = static_cast<std::int64_t>(x + 1) * kChunk - 1;
        continue;
      }
      if (fromPieces_ && gap_ >= kChunk) {
        // The gains the walk back took here from the straight pieces, and
        // the best totals after, lie within the margin of the sums': starts
        // whose totals all fall short of what is asked by more are passed
        // over without summing their gains.
        const double lookTop =
            store_.lookTop[(static_cast<std::size_t>(slot[x]) * kChunk + static_cast<std::size_t>(t % kChunk)) /
                           kLook];
        const double total = taken + lookTop;
        if (total + kSumMargin * (1.0 + total) + unsure_ + sweptSlack < asked) {
          t = (t / kLook + 1) * kLook - 1;
          continue;
        }
      }
      double later = From(t + gap_);
      if (gainsOf != t / kLook) {
        gainsOf = t / kLook;
        const std::int64_t a0 = first_ + gainsOf * kLook;
        GainsOver(a0, std::min(a0 + kLook - 1, last_), store_.chunkLines[x], g0, g1, true, false);
      }
      const std::size_t n = static_cast<std::size_t>(t % kLook);
      for (int c = 0; c < run_.LineCount() && !found; ++c) {
        const double g = c == 0 ? g0.At[n] : g1.At[n];
        if (!(g > 0.0)) continue;
        double total = taken + g + later;
        if (fromPieces_ && (handEveryDecision_ || std::fabs(total - asked) <= unsure_)) {
          // With the straight pieces' totals a set this close to a tie is
          // left to the sums: the walk back is made again with them from the
          // last chunk down to the one of t + gap, as far as this and every
          // later decision reads the best totals. The decisions before were
          // those of the sums.
          ToSums();
          WalkDown(std::min(static_cast<std::size_t>((t + gap_) / kChunk), chunks_));
          gainsOf = -1;
          later = From(t + gap_);
          total = taken + g + later;
        }
        found = total >= asked;
        if (found) {
          recorded.push_back(Recorded{GridValue(first_ + t), run_.LoadLine(c) >= 2 ? 1 : 0});
          taken = taken + g;
          pos = t + gap_;
        }
      }
    }
    if (!found) return false;
  }
}

// No set of `copies` copies totals more than this (the walk of the tolled
// gains is made only where the gap is no shorter than a chunk).
double SearchPass::TolledMost(std::size_t copies) const {
  const double most = FewerFrom(0) + kFewerToll * static_cast<double>(copies);
  return most + kSumMargin * (1.0 + most);
}

// Whether no set of fewer than `copies` copies reaches `asked`, as far as
// the tolled totals show.
bool SearchPass::NoFewerReach(std::size_t copies, double asked) const {
  if (copies <= 1) return true;
  return gap_ >= kChunk && TolledMost(copies - 1) < asked;
}

bool SearchPass::SettleEarliest() {
  // Most searches are settled at little cost: where the best total lies
  // clear of the half of its printed digit, so that no set prints above it,
  // the set whose copies come first from the line start among those whose
  // totals may print as the best (those within the rounding of a sum under
  // the half, which the file's sum may carry over) is the one asked for
  // where the file's own sum prints it so, as long as no set of fewer
  // copies prints as the best: it is then the earliest of the fewest. A set
  // of no more than c copies totals no more than the best total of the
  // gains less a toll each (for any toll of 0 or more) plus c tolls; with
  // kFewerToll, whose best totals the walk back made beside its own, this
  // falls short of the half of the digit for one copy fewer wherever each
  // copy of the best sets adds more than the toll, so that none can be left
  // out.
  const double alike = printedBest_ - kHalfDigit - kSumRounding * (1.0 + best_);
  return PrintedTotal(best_ + noise_) == printedBest_ && PrintedTotal(best_ - noise_) == printedBest_ &&
         Earliest(alike) && Printed() == printedBest_ && NoFewerReach(store_.recorded.size(), alike);
}

// The starts that may hold a copy of a set whose total lies within a
// thousandth (and a little) of the best, from the line start on: a set
// through a copy at t has no more than the best total of the copies before
// it, the copy's gain and the best total a gap later. The copies before it
// are of a set as near the best, so they are among these starts: the best
// total of these starts' copies up to a gap before t stands for theirs
// (summed in another order, off by no more than the noise). A start is
// passed over where that falls short of the best by more, or where its copy
// falls short of the best total from t on by more (which may leave no more
// than that before t). Their gains are summed axle by axle; the other
// starts are passed over a look at a time where the walk back's largest
// total with a copy there falls short.
void SearchPass::GatherCandidates() {
  std::vector<Candidate>& candidates = store_.candidates;
  const std::vector<std::int32_t>& slot = store_.chunkSlot;
  candidates.clear();
  const double within = kPrintedWindow + noise_ + 2.0 * WalkSlack(best_) + WalkOff();
  // Per candidate, the largest best total of the candidates' copies up to
  // and through it.
  std::vector<double>& reach = store_.candidateReach;
  reach.clear();
  // The best total of the candidates' copies up to a gap before t, the
  // candidates before `upTo` counted already (t never less than before).
  auto reachBefore = [&](std::int64_t t, std::size_t& upTo) {
    while (upTo < candidates.size() && candidates[upTo].t <= t - gap_) ++upTo;
    return upTo > 0 ? reach[upTo - 1] : 0.0;
  };
  std::size_t counted = 0;
  GainsRow<kLook> g0;
  GainsRow<kLook> g1;
  for (std::int64_t a = 0; a < size_; a += kLook) {
    const std::size_t x = static_cast<std::size_t>(a / kChunk);
    if (slot[x] < 0) {
      a = static_cast<std::int64_t>(x + 1) * kChunk - kLook;
      continue;
    }
    const std::int64_t b = std::min(a + kLook, size_) - 1;
    if (gap_ >= kChunk) {
      const double top =
          store_.lookTop[(static_cast<std::size_t>(slot[x]) * kChunk + static_cast<std::size_t>(a % kChunk)) / kLook];
      std::size_t lookCounted = counted;
      if (top + within < From(b) || reachBefore(b, lookCounted) + top + within + 2.0 * noise_ < best_) continue;
    }
    GainsOver(first_ + a, first_ + b, store_.chunkLines[x], g0, g1, true, false);
    for (std::int64_t t = a; t <= b; ++t) {
      const std::size_t n = static_cast<std::size_t>(t - a);
      const double g = std::max(g0.At[n], g1.At[n]);
      if (!(g > 0.0) || g + From(t + gap_) + within < From(t)) continue;
      const double before = reachBefore(t, counted);
      if (before + g + From(t + gap_) + within + 2.0 * noise_ < best_) continue;
      candidates.push_back(Candidate{t, {g0.At[n], run_.LineCount() > 1 ? g1.At[n] : 0.0}, 0});
      reach.push_back(std::max(reach.empty() ? 0.0 : reach.back(), before + g));
    }
  }
  // The first candidate a gap after each.
  std::size_t after = 0;
  for (Candidate& c : candidates) {
    while (after < candidates.size() && candidates[after].t < c.t + gap_) ++after;
    c.next = after;
  }
}

// Level r: the best total of at most r copies from each candidate on, built
// from level r − 1, the last candidate first. A set of C copies reads level
// r only from the candidate at least C − r gaps from the line start on, and
// no set of fewer than `levelsFrom_` copies reaches what is asked (so C ≥
// levelsFrom_): level r is kept from lo[r], that many gaps less one from the
// line start (to spare). From a candidate after which no r copies fit (from
// hi[r] on) the best total of at most r copies is that of at most r − 1,
// the same double, which the lower level holds.
//
// Level r at candidate n (+∞, which decides nothing, where a set read from
// `levelsFrom_` copies on never reads it).
double SearchPass::LevelOf(std::size_t r, std::size_t n) const {
  if (n >= store_.candidates.size()) return 0.0;
  while (r > 0 && n >= store_.levelHi[r]) --r;
  if (r == 0) return 0.0;
  if (n < store_.levelLo[r]) return std::numeric_limits<double>::infinity();
  return store_.levels[r][n - store_.levelLo[r]];
}

// The first candidate at or after t.
std::size_t SearchPass::FirstFrom(std::int64_t t) const {
  const std::vector<Candidate>& candidates = store_.candidates;
  return static_cast<std::size_t>(
      std::partition_point(candidates.begin(), candidates.end(), [&](const Candidate& k) { return k.t < t; }) -
      candidates.begin());
}

// Levels 1 … R, for sets of `from` copies or more.
void SearchPass::BuildLevels(std::size_t R, std::size_t from) {
  SearchStore& s = store_;
  if (!levelsBegun_ || from < levelsFrom_) {
    levelsBegun_ = true;
    levelsFrom_ = from;
    levelsMade_ = 0;
    s.levels.clear();
    s.levels.emplace_back();
    s.levelLo.assign(1, 0);
    s.levelHi.assign(1, 0);
  }
  const std::int64_t lastCandidate = s.candidates.empty() ? 0 : s.candidates.back().t;
  while (levelsMade_ < R) {
    const std::size_t r = levelsMade_ + 1;
    const std::size_t lo =
        FirstFrom((static_cast<std::int64_t>(levelsFrom_) - static_cast<std::int64_t>(r) - 1) * gap_);
    const std::size_t hi = std::max(lo, FirstFrom(lastCandidate - static_cast<std::int64_t>(r - 1) * gap_ + 1));
    s.levelLo.push_back(lo);
    s.levelHi.push_back(hi);
    s.levels.emplace_back(hi - lo);
    levelsMade_ = r;
    for (std::size_t n = hi; n-- > lo;) {
      const Candidate& k = s.candidates[n];
      const double with = std::max(k.g[0], k.g[1]) + LevelOf(r - 1, k.next);
      const double on = LevelOf(r, n + 1);
      s.levels[r][n - lo] = with > on ? with : on;
    }
  }
}

// No set of fewer copies than this reaches `asked`: each totals no more
// than the best total of the gains less kFewerToll each, plus the toll
// times its copies.
std::size_t SearchPass::FewestBelow(double asked) const {
  std::size_t c = 0;
  if (gap_ < kChunk) return c;
  while (c < store_.candidates.size() && TolledMost(c) < asked) ++c;
  return c;
}

// The candidates, as the enumeration of the sets that print alike reads
// them, for sets of `fewest` copies or more.
struct SearchPass::PrintingCandidates {
  SearchPass& pass;
  std::size_t fewest;
  double digit;
  const std::vector<Candidate>& candidates = pass.store_.candidates;
  std::size_t Count() const { return candidates.size(); }
  std::size_t Next(std::size_t n) const { return candidates[n].next; }
  int Lines() const { return pass.run_.LineCount(); }
  double Gain(std::size_t n, int c) const { return candidates[n].g[c]; }
  double Level(std::size_t r, std::size_t n) const { return pass.LevelOf(r, n); }
  double Reach(std::size_t r) {
    pass.BuildLevels(r, fewest);
    return pass.LevelOf(r, 0);
  }
  void Take(std::size_t n, int c) {
    pass.store_.recorded.push_back(
        Recorded{GridValue(pass.first_ + candidates[n].t), pass.run_.LoadLine(c) >= 2 ? 1 : 0});
  }
  void Drop() { pass.store_.recorded.pop_back(); }
  bool Prints() const { return pass.Printed() >= digit; }
};

// Of the sets whose totals reach `asked`, in the order of the fewest
// copies, then of the earliest read from the line start (line k before its
// turned line at one start), the first that the file prints as `digit` or
// above, into `recorded`.
Printing SearchPass::FirstPrinting(double asked, double digit) {
  const std::vector<Candidate>& candidates = store_.candidates;
  std::vector<Recorded>& recorded = store_.recorded;
  // The earliest set whose total reaches `asked`, where no set of fewer
  // copies reaches it, is the first of the fewest copies that the levels
  // below try: it is tried first without them.
  if (Earliest(asked) && NoFewerReach(recorded.size(), asked) && Printed() >= digit) return Printing::Found;
  recorded.clear();
  const std::size_t fewest = FewestBelow(asked);
  // No set of that many copies fits between the line start and the last
  // candidate: none of fewer reaches what is asked.
  if (fewest > 1 && static_cast<std::int64_t>(fewest - 1) > candidates.back().t / gap_) return Printing::NoneFound;
  PrintingCandidates starts{*this, fewest, digit};
  return FirstSetPrinting(starts, fewest, asked);
}

// The copies of the best total's own set, from the line start on: the
// fall-back where no set found otherwise prints as asked.
void SearchPass::OwnSet() {
  // It reads the best totals everywhere: the walk back is made with the
  // sums where it was not yet.
  if (fromPieces_) ToSums();
  WalkDown(0);
  std::vector<Recorded>& recorded = store_.recorded;
  const std::vector<std::int32_t>& slot = store_.chunkSlot;
  recorded.clear();
  GainsRow<kLook> g0;
  GainsRow<kLook> g1;
  std::int64_t gainsOf = -1;
  for (std::int64_t pos = 0; From(pos) > 0.0;) {
    const double rest = From(pos);
    bool found = false;
    for (std::int64_t t = pos; t < size_ && !found; ++t) {
      const std::size_t x = static_cast<std::size_t>(t / kChunk);
      if (slot[x] < 0 || store_.chunkTop[x] < rest) {
        t = static_cast<std::int64_t>(x + 1) * kChunk - 1;
        continue;
      }
      if (gainsOf != t / kLook) {
        gainsOf = t / kLook;
        const std::int64_t a0 = first_ + gainsOf * kLook;
        GainsOver(a0, std::min(a0 + kLook - 1, last_), store_.chunkLines[x], g0, g1, true, false);
      }
      const std::size_t n = static_cast<std::size_t>(t % kLook);
      const double later = From(t + gap_);
      for (int c = 0; c < run_.LineCount() && !found; ++c) {
        const double g = c == 0 ? g0.At[n] : g1.At[n];
        // Line k on equal gain.
        found = g > 0.0 && std::max(g0.At[n], g1.At[n]) == g && g + later == rest;
        if (found) {
          recorded.push_back(Recorded{GridValue(first_ + t), run_.LoadLine(c) >= 2 ? 1 : 0});
          pos = t + gap_;
        }
      }
    }
    if (!found) break;
  }
}

// The best as the file prints it: the best total's printed value, or the
// digit above it where the best lies within the rounding of a sum under its
// half, or the digit below where it lies as close above the half of its
// own, as some set summed as the file sums it may print. Of the sets that
// print so, summed as the file sums them, the fewest copies, then the
// earliest: the sets tried are those whose totals reach the half of the
// digit less the rounding of a sum, which the file's sum may carry over,
// and the file's own sum decides which of them print so. Where those are
// too many to try, as where many sets total the half to the rounding of a
// sum, those that reach the half are tried (for the digit above, none
// more); failing all, the best total's own set.
void SearchPass::ChooseFirstPrinting() {
  GatherCandidates();
  double tried[3];
  int levelsTried = 0;
  const bool above = PrintedTotal(best_ + noise_) > printedBest_;
  if (above) tried[levelsTried++] = PrintedTotal(best_ + noise_);
  tried[levelsTried++] = printedBest_;
  if (PrintedTotal(best_ - noise_) < printedBest_) tried[levelsTried++] = PrintedTotal(best_ - noise_);
  bool chosen = false;
  for (int n = 0; n < levelsTried && !chosen; ++n) {
    const double half = tried[n] - kHalfDigit;
    Printing found = FirstPrinting(half - kSumRounding * (1.0 + best_), tried[n]);
    if (found == Printing::GaveUp && !(above && n == 0)) found = FirstPrinting(half, tried[n]);
    chosen = found == Printing::Found;
    if (!chosen && n + 1 < levelsTried) {
      OwnSet();
      chosen = Printed() >= tried[n];
    }
  }
  if (!chosen) OwnSet();
}

}  // namespace dravik::fennick
