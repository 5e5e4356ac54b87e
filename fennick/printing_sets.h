#pragma once
// The set of copies the result files show, among the starts that may hold
// a copy of it: of all sets, the best as printed, then the fewest copies,
// then the earliest. Earliest: read copy by copy from the line start, the
// first copy at the smaller start, at one start line k before its turned
// line, then the second copy likewise, and so on (the order of two sets of
// as many copies is that of their first differing copy).
//
// A set prints as the file sums it: every product of every copy, copy after
// copy from the line start, axle by axle, from 0.0. That sum is a fold of
// the copies over the running sum, and each step of it, s ↦ s + p rounded,
// never decreases as s grows (rounding to nearest keeps the order of its
// arguments). So is a copy's whole step, the fold of its products over s,
// written F(s) here. Two facts follow that make the choice exact, with no
// limit on the sets looked at and no set tried by trial:
//
// - The largest file sum of the sets whose copies lie before a start is
//   reached by folding a copy onto the largest file sum of the sets before
//   it: F(largest) ≥ F(s) for every smaller s. A walk from the line start
//   gives the largest file sum of all, hence the best as printed, in one
//   step per start and load line (where the caller does not know it
//   already).
// - For a file sum to reach a value y after a copy, the running sum before
//   it must reach the least s with F(s) ≥ y, which exists among the doubles
//   and is found by bisection on their order. For every start and number
//   of copies r, the least running sum from which some r copies or fewer
//   from that start on reach the least value that prints as the best
//   follows from those of r − 1 a gap later. The fewest copies are the
//   least r for which 0.0 reaches that from the first start; the copies are
//   then taken one by one, each the earliest after which the rest can still
//   reach it.
//
// The totals (each copy's own sum, added up) only spare work: a set's file
// sum and its total differ by less than `noise` (the same products summed
// in another order), so a decision whose totals lie farther than that from
// its tie is taken on them, and a copy whose best total falls short of the
// best by more than twice that is never the one the least running sum
// comes from. The least running sums are worked out only where a decision
// lies that close, first for any number of copies (the earliest set that
// prints, which is the answer where no set of fewer copies can reach it),
// else per number of copies.
//
// Cost: one walk of best totals per number of copies up to the fewest
// (from the start that sets of the fewest copies reach it), one double per
// start and number of copies kept; a bisection (a few folds: a copy's step
// lies within a few roundings of s plus its own sum, where it begins) only
// where a decision lies within the noise of its tie. Bounded by the starts
// times the fewest copies, with no limit and no give-up: on the piers the
// programs lay out (copies metres apart on lines of some hundred metres), a
// few thousand starts by some tens of copies; a vehicle of a few
// millimetres on a long line makes it the starts times the thousands of
// copies that fit, as the best totals of the walk back already are. The
// least running sums are worked out one copy deeper per call: no deeper
// than the copies of a set.
//
// `Starts` lays out the starts a copy may take, in order from the line
// start:
//   std::size_t Count() const;               how many there are
//   std::size_t Next(std::size_t n) const;   the first a gap after start n
//   int Lines() const;                       load lines tried (1 or 2)
//   double Gain(std::size_t n, int c) const; the copy's own sum, in gains
//                                            (only copies that gain, above
//                                            0, are placed)
//   double Fold(double s, std::size_t n, int c);
//                                            the file's running sum s, in
//                                            gains, after the copy's
//                                            products are added to it
//   double FoldOnce(double s, std::size_t n, int c);
//                                            the same, for a copy the
//                                            caller folds no more than once
//                                            here (its products need not
//                                            be kept)
//   double Printed(double v) const;          v as the file prints it
//   double LeastPrinting(double p) const;    the least v that prints as p
//                                            or above (p a value as the
//                                            file prints it)
//   std::size_t FewestReaching(double asked) const;
//                                            no set of fewer copies totals
//                                            `asked` or more
//   std::size_t FirstAtGaps(std::size_t g) const;
//                                            the first start g gaps or
//                                            more from the line start
//   bool NoFewerReach(std::size_t c, double asked) const;
//                                            no set of fewer than c copies
//                                            totals `asked` or more
//   void Take(std::size_t n, int c);         a copy of line c at n recorded
//   void Clear();                            the copies recorded undone

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

namespace dravik::fennick {

namespace printing_sets {

// The doubles in their order as integers (NaN left out): −0.0 just below 0.0.
inline std::uint64_t OrderOf(double v) {
  const std::uint64_t u = std::bit_cast<std::uint64_t>(v);
  return u >> 63 ? ~u : u | (std::uint64_t{1} << 63);
}
inline double FromOrder(std::uint64_t k) {
  return std::bit_cast<double>(k >> 63 ? k & ~(std::uint64_t{1} << 63) : ~k);
}

// The least double x with reaches(x), for a test that never turns false as
// x grows and holds at +∞; `guess` where it is likely to lie.
template <class Reaches>
double LeastReaching(double guess, Reaches reaches) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  const std::uint64_t bottom = OrderOf(-inf), top = OrderOf(inf);
  if (!(guess == guess)) guess = 0.0;
  std::uint64_t at = OrderOf(guess);
  // lo fails, hi holds: galloping out from the guess, then halving.
  std::uint64_t lo, hi;
  if (reaches(guess)) {
    hi = at;
    std::uint64_t step = 1;
    for (;;) {
      if (hi - bottom <= step) {
        if (reaches(-inf)) return -inf;
        lo = bottom;
        break;
      }
      const std::uint64_t below = hi - step;
      if (!reaches(FromOrder(below))) {
        lo = below;
        break;
      }
      hi = below;
      step *= 2;
    }
  } else {
    lo = at;
    std::uint64_t step = 1;
    for (;;) {
      if (top - lo <= step) {
        hi = top;
        break;
      }
      const std::uint64_t above = lo + step;
      if (reaches(FromOrder(above))) {
        hi = above;
        break;
      }
      lo = above;
      step *= 2;
    }
  }
  while (hi - lo > 1) {
    const std::uint64_t mid = lo + (hi - lo) / 2;
    (reaches(FromOrder(mid)) ? hi : lo) = mid;
  }
  return FromOrder(hi);
}

}  // namespace printing_sets

// What the choice found: the best as printed and the copies of the set
// chosen (left recorded through Take).
struct PrintingChoice {
  double Printed = 0.0;
  std::size_t Copies = 0;
};

// The storage of a choice, reused from one to the next: per number of
// copies r, per start n, the best total of r copies or fewer from n on, and
// the least running sum from which r copies or fewer from n on print as
// the best.
struct PrintingLevels {
  std::vector<std::vector<double>> totals;
  // The least running sums worked out, by number of copies and start
  // (few: only where a decision lies near its tie).
  std::unordered_map<std::uint64_t, double> needs;
  std::vector<std::size_t> lo;
  // Per start: the largest file sums before it, and once the best as
  // printed is known (they are not read again) the best totals from it
  // on; the caller may use it before the choice begins. One double per
  // start less held at once: on a short line a start of most of the grid.
  std::vector<double> perStart;
  std::vector<double> anyNeed;
};

// The set of the best as printed, then the fewest copies, then the earliest,
// recorded through Take. `printed` is the best as printed where it is
// known already (NaN: worked out here). `noise` bounds what a set's file
// sum, from any running sum, and its total (a running sum plus the copies'
// own sums, added from the last copy back) differ by: a copy whose best
// total from its start falls short of the best from there by more than
// twice that is never the one whose least running sum is the least, nor
// can its file sum reach what a set needs, and is passed over unfolded.
template <class Starts>
PrintingChoice ChooseAsPrinted(Starts& starts, double printed, double noise, PrintingLevels& store) {
  using printing_sets::LeastReaching;
  constexpr double inf = std::numeric_limits<double>::infinity();
  const std::size_t count = starts.Count();
  const int lines = starts.Lines();
  PrintingChoice choice;
  if (!(printed == printed)) {
    // The largest file sum of the sets whose copies start before n, for
    // each n, from the line start on; `before` counts the starts a copy at
    // n may follow (those whose next start is no later than n). Each copy
    // is folded here once, and few of them again below.
    std::vector<double>& largest = store.perStart;
    largest.assign(count + 1, 0.0);
    std::size_t before = 0;
    for (std::size_t n = 0; n < count; ++n) {
      while (before < n && starts.Next(before) <= n) ++before;
      double most = largest[n];
      for (int c = 0; c < lines; ++c) {
        if (!(starts.Gain(n, c) > 0.0)) continue;
        const double with = starts.FoldOnce(largest[before], n, c);
        if (with > most) most = with;
      }
      largest[n + 1] = most;
    }
    printed = starts.Printed(largest[count]);
  }
  choice.Printed = printed;
  // The least file sum that prints as the best.
  const double least = starts.LeastPrinting(printed);
  // First the earliest set of any number of copies that prints so, taking
  // no copy once those taken print so: where no set of fewer copies
  // reaches `least` less the noise, it is also of the fewest. any[n]: the
  // best total of copies from start n on; anyNeed[n]: the least running sum
  // from which copies from n on reach `least` (worked out as needs[r]
  // below are).
  {
    std::vector<double>& any = store.perStart;
    std::vector<double>& anyNeed = store.anyNeed;
    any.assign(count + 1, 0.0);
    anyNeed.assign(count + 1, std::numeric_limits<double>::quiet_NaN());
    anyNeed[count] = least;
    for (std::size_t n = count; n-- > 0;) {
      const std::size_t next = starts.Next(n);
      double best = any[n + 1];
      for (int c = 0; c < lines; ++c) {
        const double g = starts.Gain(n, c);
        if (g > 0.0 && g + any[next] > best) best = g + any[next];
      }
      any[n] = best;
    }
    auto need = [&](auto& self, std::size_t m) -> double {
      if (anyNeed[m] == anyNeed[m]) return anyNeed[m];
      const double floor = any[m] - 2.0 * noise;
      double lowest = least;
      for (std::size_t n = m; n < count && any[n] >= floor; ++n) {
        const std::size_t next = starts.Next(n);
        for (int c = 0; c < lines; ++c) {
          const double g = starts.Gain(n, c);
          if (!(g > 0.0) || g + any[next] < floor) continue;
          const double after = self(self, next);
          if (after == inf || !(starts.Fold(std::nextafter(lowest, -inf), n, c) >= after)) continue;
          lowest = LeastReaching(after - g, [&](double s) { return starts.Fold(s, n, c) >= after; });
        }
      }
      anyNeed[m] = lowest;
      return lowest;
    };
    double sum = 0.0;
    std::size_t from = 0;
    std::size_t copies = 0;
    bool whole = true;
    while (!(sum >= least) && whole) {
      bool taken = false;
      for (std::size_t n = from; n < count && !taken; ++n) {
        const std::size_t next = starts.Next(n);
        for (int c = 0; c < lines && !taken; ++c) {
          const double g = starts.Gain(n, c);
          if (!(g > 0.0)) continue;
          const double total = sum + g + any[next];
          if (total < least - 2.0 * noise) continue;
          const double with = starts.Fold(sum, n, c);
          if (total < least + 2.0 * noise && !(with >= need(need, next))) continue;
          starts.Take(n, c);
          sum = with;
          from = next;
          taken = true;
          ++copies;
        }
      }
      whole = taken;
    }
    if (whole && starts.NoFewerReach(copies, least - noise)) {
      choice.Copies = copies;
      return choice;
    }
    starts.Clear();
  }
  // totals[r][n]: the best total of r copies or fewer from start n on (0
  // past the last). needs[r][n]: the least running sum from which r copies
  // or fewer from start n on reach `least` (NaN until worked out; `least`
  // past the last start), which lies within `noise` of `least` less
  // totals[r][n]. No set of fewer than `fewest` copies reaches `least`: a
  // set of C copies, C ≥ fewest, reads level r only from its copy C − r + 1
  // on, which stands at least C − r gaps from the line start, so level r is
  // kept from the start fewest − r − 1 gaps on (one to spare), lo[r].
  const std::size_t fewest = starts.FewestReaching(least - noise);
  std::vector<std::vector<double>>& totals = store.totals;
  std::unordered_map<std::uint64_t, double>& needs = store.needs;
  needs.clear();
  std::vector<std::size_t>& lo = store.lo;
  totals.resize(1);
  lo.assign(1, 0);
  totals[0].assign(count + 1, 0.0);
  auto totalOf = [&](std::size_t r, std::size_t n) { return totals[r][n - lo[r]]; };
  // needs[r][m], worked out where first asked for: the least of `least`
  // (no copy more) and, for each copy from m on, the least running sum
  // before it from which it reaches needs[r − 1] a gap later. Only copies
  // whose best totals come within twice the noise of the best from m on
  // can give the least (the others need more by more than the noise both
  // ways), and they lie at the starts from m on whose best totals do so. A
  // copy is worked out exactly only where it gives less than the least so
  // far (one fold shows it).
  auto need = [&](auto& self, std::size_t r, std::size_t m) -> double {
    if (r == 0 || m >= count) return least;
    const std::uint64_t key = static_cast<std::uint64_t>(r) * (count + 1) + m;
    if (const auto known = needs.find(key); known != needs.end()) return known->second;
    const double floor = totalOf(r, m) - 2.0 * noise;
    double lowest = least;
    for (std::size_t n = m; n < count && totalOf(r, n) >= floor; ++n) {
      const std::size_t next = starts.Next(n);
      for (int c = 0; c < lines; ++c) {
        const double g = starts.Gain(n, c);
        if (!(g > 0.0) || g + totalOf(r - 1, next) < floor) continue;
        const double after = self(self, r - 1, next);
        if (after == inf || !(starts.Fold(std::nextafter(lowest, -inf), n, c) >= after)) continue;
        // A copy's step lies within a few roundings of s plus its own sum.
        lowest = LeastReaching(after - g, [&](double s) { return starts.Fold(s, n, c) >= after; });
      }
    }
    needs.emplace(key, lowest);
    return lowest;
  };
  // The fewest copies: the least r for which 0.0 reaches needs[r][0].
  std::size_t r = 0;
  for (;;) {
    if (r >= fewest) {
      const double most = totalOf(r, 0);
      if (r == 0 ? 0.0 >= least
                 : most >= least + noise || (most >= least - noise && 0.0 >= need(need, r, 0))) {
        break;
      }
    }
    // Each set takes a start of its own: none of more copies than starts.
    if (r == count) return choice;
    ++r;
    if (totals.size() <= r) totals.emplace_back();
    const std::size_t from = fewest > r + 1 ? starts.FirstAtGaps(fewest - r - 1) : 0;
    lo.push_back(from);
    std::vector<double>& total = totals[r];
    total.assign(count + 1 - from, 0.0);
    for (std::size_t n = count; n-- > from;) {
      const std::size_t next = starts.Next(n);
      double best = total[n + 1 - from];
      for (int c = 0; c < lines; ++c) {
        const double g = starts.Gain(n, c);
        if (g > 0.0 && g + totalOf(r - 1, next) > best) best = g + totalOf(r - 1, next);
      }
      total[n - from] = best;
    }
  }
  // The copies, one by one from the line start: the earliest copy after
  // which the rest, one copy fewer, still reach the least printing sum.
  // The totals decide where they lie clear of it by twice the noise.
  double sum = 0.0;
  std::size_t from = 0;
  for (std::size_t left = r; left > 0; --left) {
    bool taken = false;
    for (std::size_t n = from; n < count && !taken; ++n) {
      const std::size_t next = starts.Next(n);
      for (int c = 0; c < lines && !taken; ++c) {
        const double g = starts.Gain(n, c);
        if (!(g > 0.0)) continue;
        const double total = sum + g + totalOf(left - 1, next);
        if (total < least - 2.0 * noise) continue;
        const double with = starts.Fold(sum, n, c);
        if (total < least + 2.0 * noise && !(with >= need(need, left - 1, next))) continue;
        starts.Take(n, c);
        sum = with;
        from = next;
        taken = true;
      }
    }
    // The levels showed that some copy reaches it.
    if (!taken) return choice;
    ++choice.Copies;
  }
  return choice;
}

}  // namespace dravik::fennick
