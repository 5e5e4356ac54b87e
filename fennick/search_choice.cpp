// The choice among the sets of copies: the best as printed, then the
// fewest copies, then the one whose copies come first from the line start
// (copy by copy, line k before its turned line at one start). Totals print
// as the result files print them (PrintedTotal; gains print as the effects
// negated for sign 1), summed as the file sums them.

#include <algorithm>
#include <cmath>
#include <limits>

#include "fennick/effect_precision.h"
#include "fennick/effect_records.h"
#include "fennick/printing_sets.h"
#include "fennick/search_grid.h"
#include "fennick/search_pass.h"

namespace dravik::fennick {

namespace {

// The least total that prints as `printed` (a value as the file prints it)
// or above. The bisection on the doubles' order starts from the half of the
// digit below it, a few steps from the answer: from `printed` itself it took
// some sixty conversions through the C library's text each time, a third of
// the exact choice's work on the largest pier.
double LeastPrintingAs(double printed) {
  return printing_sets::LeastReaching(printed - kHalfDigit, [&](double v) { return PrintedTotal(v) >= printed; });
}

}  // namespace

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
  const double most = (fewerKept_ ? fewerFromFirst_ : FewerFrom(0)) + kFewerToll * static_cast<double>(copies);
  return most + kSumMargin * (1.0 + most);
}

// Whether no set of fewer than `copies` copies reaches `asked`, as far as
// the tolled totals show.
bool SearchPass::NoFewerReach(std::size_t copies, double asked) const {
  if (copies <= 1) return true;
  return gap_ >= kChunk && TolledMost(copies - 1) < asked;
}

bool SearchPass::SettleEarliest() {
  // Most searches are settled at little cost, where the walk back's totals
  // show the set the rule asks for; elsewhere ChooseFirstPrinting decides
  // on the file's own sums. Why the set taken here is that set:
  // - The file's sum of a set and its total as the walk back sums it (the
  //   same products in another order) differ by less than noise_. Where
  //   the best total less and plus noise_ prints alike, no set's sum prints
  //   above printedBest_ and the best set's prints it: it is the best as
  //   printed.
  // - A set whose sum prints as printedBest_ sums to its half at least, so
  //   its total reaches `alike`: the sets that print so are among those that
  //   reach it. Earliest takes the first of those read copy by copy from the
  //   line start; where the file's sum of it prints as printedBest_, no set
  //   that prints so comes before it.
  // - A set of no more than c copies totals no more than the best total of
  //   the gains less a toll each (for any toll of 0 or more) plus c tolls;
  //   with kFewerToll, whose best totals the walk back made beside its own,
  //   this shows that no set of fewer copies reaches `alike` (where each
  //   copy of the best sets adds more than the toll), so none prints so: the
  //   set is also of the fewest copies.
  // A set summing to the half to within noise_ is left to the file's sums.
  const double alike = printedBest_ - kHalfDigit - noise_;
  return PrintedTotal(best_ + noise_) == printedBest_ && PrintedTotal(best_ - noise_) == printedBest_ &&
         Earliest(alike) && Printed() == printedBest_ && NoFewerReach(store_.recorded.size(), alike);
}

// The starts that may hold a copy of a set whose total lies within `window`
// (and a little) of the best, from the line start on: a set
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
void SearchPass::GatherCandidates(double window) {
  std::vector<Candidate>& candidates = store_.candidates;
  const std::vector<std::int32_t>& slot = store_.chunkSlot;
  candidates.clear();
  const double within = window + noise_ + 2.0 * WalkSlack(best_) + WalkOff();
  // Per candidate, the largest best total of the candidates' copies up to
  // and through it: in the choice's storage per start, which the choice
  // takes over only once they are gathered. On a short line the room of
  // both vectors is made once, for the starts of the chunks kept, rather
  // than by doubling, each step of which held the storage of the step
  // before as well.
  std::vector<double>& reach = store_.printing.perStart;
  reach.clear();
  if (size_ <= kShortLineStarts) {
    candidates.reserve(keptChunks_ * static_cast<std::size_t>(kChunk));
    reach.reserve(keptChunks_ * static_cast<std::size_t>(kChunk));
  }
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

// The candidates, as the choice of the set the file shows reads them: the
// products of each copy there, summed onto the file's running sum, made
// where a copy is first folded.
struct SearchPass::PrintingCandidates {
  SearchPass& pass;
  const std::vector<Candidate>& candidates = pass.store_.candidates;
  std::vector<double>& products = pass.store_.candidateProducts;
  std::vector<std::uint32_t>& slot = pass.store_.productsSlot;
  const std::size_t axles = static_cast<std::size_t>(pass.run_.AxleCount());
  const int lines = pass.ChoiceLines();
  std::size_t Count() const { return candidates.size(); }
  std::size_t Next(std::size_t n) const { return candidates[n].next; }
  int Lines() const { return lines; }
  double Gain(std::size_t n, int c) const { return candidates[n].g[c]; }
  // The products of a copy folded once are made where it is folded and not
  // kept: the walk of the largest file sums folds every candidate's copies,
  // and kept they took as many doubles again as the candidates' own
  // storage, with the room of the vector's growth on top.
  double FoldOnce(double s, std::size_t n, int c) const {
    if (axles == 0) return s;
    if (const std::uint32_t at = slot[n * static_cast<std::size_t>(lines) + static_cast<std::size_t>(c)]; at != 0) {
      const double* p = products.data() + (at - 1) * axles;
      for (std::size_t j = 0; j < axles; ++j) s = s + p[j];
      return s;
    }
    double p[kMaxAxles];
    pass.run_.ProductsAt(c, pass.first_ + candidates[n].t, p);
    // Negated as Fold keeps them.
    for (std::size_t j = 0; j < axles; ++j) s = s + (pass.sign_ != 0 ? -p[j] : p[j]);
    return s;
  }
  double Fold(double s, std::size_t n, int c) {
    if (axles == 0) return s;
    std::uint32_t& at = slot[n * static_cast<std::size_t>(lines) + static_cast<std::size_t>(c)];
    if (at == 0) {
      // In gains: negated for sign 1 (the rounding of a sum of negated
      // terms is the negated rounding).
      const std::size_t made = products.size();
      products.resize(made + axles);
      double* p = products.data() + made;
      pass.run_.ProductsAt(c, pass.first_ + candidates[n].t, p);
      if (pass.sign_ != 0) {
        for (std::size_t j = 0; j < axles; ++j) p[j] = -p[j];
      }
      at = static_cast<std::uint32_t>(made / axles + 1);
    }
    const double* p = products.data() + (at - 1) * axles;
    for (std::size_t j = 0; j < axles; ++j) s = s + p[j];
    return s;
  }
  double Printed(double v) const { return PrintedTotal(v); }
  double LeastPrinting(double p) const { return LeastPrintingAs(p); }
  std::size_t FewestReaching(double asked) const {
    std::size_t c = 0;
    if (pass.gap_ < kChunk) return c;
    while (c < candidates.size() && pass.TolledMost(c) < asked) ++c;
    return c;
  }
  std::size_t FirstAtGaps(std::size_t g) const {
    const std::int64_t t = static_cast<std::int64_t>(g) * pass.gap_;
    return static_cast<std::size_t>(
        std::partition_point(candidates.begin(), candidates.end(), [&](const Candidate& k) { return k.t < t; }) -
        candidates.begin());
  }
  bool NoFewerReach(std::size_t c, double asked) const { return pass.NoFewerReach(c, asked); }
  void Clear() { pass.store_.recorded.clear(); }
  void Take(std::size_t n, int c) {
    pass.store_.recorded.push_back(
        Recorded{GridValue(pass.first_ + candidates[n].t), pass.run_.LoadLine(c) >= 2 ? 1 : 0});
  }
};

// The load lines the choice tries at a start. A turned line alike with the
// line as read (TurnedAsRead) gives every set the same file sum as the
// set with the line as read at that start, which comes first: no set that
// takes it can be the one chosen, and the choice tries the line as read
// alone, with half the copies to fold.
int SearchPass::ChoiceLines() const { return run_.TurnedAsRead() ? 1 : run_.LineCount(); }

// Of the sets of the candidates' copies, the best as printed, then the
// fewest copies, then the earliest, into `recorded`. Every set whose total
// comes within a digit of the best has all its copies among the candidates,
// and so has every set that prints as the best. Where the best total lies
// clear of the half of its digit, the best as printed is its own.
void SearchPass::ChooseFirstPrinting() {
  // Where the best total lies clear of the half of its digit, the sets that
  // may print as the best total no less than the least sum that prints so,
  // less the noise: the candidates are the starts of those. Else those of
  // every set within a digit of the best, which the sets printing as the
  // best, whichever digit it is, are among.
  const bool clear = PrintedTotal(best_ + noise_) == printedBest_ && PrintedTotal(best_ - noise_) == printedBest_;
  const double digit = printedBest_;
  const double window = clear ? best_ - LeastPrintingAs(digit) + noise_ : kPrintedWindow;
  GatherCandidates(window);
  // The choice reads no total of the walk back but the first of the tolled
  // gains: on a short line, among many candidates, the walk back's storage
  // goes before the choice's own is made, which takes its room, so that the
  // two are never held together.
  const bool many = size_ <= kShortLineStarts && store_.candidates.size() > manyCandidates_;
  if (many) {
    fewerFromFirst_ = FewerFrom(0);
    fewerKept_ = true;
    store_.ReleaseWalkRoom();
  }
  store_.candidateProducts.clear();
  store_.productsSlot.assign(store_.candidates.size() * static_cast<std::size_t>(ChoiceLines()), 0);
  store_.recorded.clear();
  PrintingCandidates starts{*this};
  ChooseAsPrinted(starts, clear ? printedBest_ : std::numeric_limits<double>::quiet_NaN(), noise_, store_.printing);
  if (many) store_.ReleaseChoiceRoom();
}

void SearchStore::ReleaseWalkRoom() {
  bestFrom.reset();
  lookTop.reset();
  fewerAt.reset();
  bestRoom = 0;
  // Not trimmed: the blocks stay resident and the choice's storage is made
  // in them. Handed to the system and faulted in again a page at a time,
  // they cost the template's run some forty page faults, a large share of
  // a small search's time.
}

void SearchStore::ReleaseChoiceRoom() {
  std::vector<Candidate>().swap(candidates);
  std::vector<double>().swap(candidateProducts);
  std::vector<std::uint32_t>().swap(productsSlot);
  std::vector<double>().swap(printing.perStart);
  std::vector<double>().swap(printing.anyNeed);
  std::vector<std::vector<double>>().swap(printing.totals);
  // Not trimmed either: the next search's walk back is made in the room.
}

}  // namespace dravik::fennick
