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
// window around a tie and no set tried by trial:
//
// - The largest file sum of the sets whose copies lie before a start is
//   reached by folding a copy onto the largest file sum of the sets before
//   it: F(largest) ≥ F(s) for every smaller s. A walk from the line start
//   gives the largest file sum of all, hence the best as printed, in one
//   step per start and load line.
// - For a file sum to reach a value y after a copy, the running sum before
//   it must reach the least s with F(s) ≥ y, which exists among the doubles
//   and is found by bisection on their order. A walk from the line end gives,
//   for every start and number of copies r, the least running sum from
//   which some r copies or fewer from that start on reach the least value
//   that prints as the best. The fewest copies are the least r for which
//   0.0 reaches that from the first start; the copies are then taken one by
//   one, each the earliest after which the rest can still reach it.
//
// Cost: one fold per start and line for the best, and per number of copies
// up to the fewest, one bisection per start and line (a few folds: a
// copy's step lies within a few roundings of s plus its gain, where the
// bisection begins), with one double per start and number of copies kept.
// No limit: the cost is bounded by the starts times the fewest copies.
//
// `Starts` lays out the starts a copy may take, in order from the line
// start:
//   std::size_t Count() const;               how many there are
//   std::size_t Next(std::size_t n) const;   the first a gap after start n
//   int Lines() const;                       load lines tried (1 or 2)
//   bool Gains(std::size_t n, int c) const;  a copy of line c at n gains:
//                                            only such copies are placed
//   double Fold(double s, std::size_t n, int c) const;
//                                            the file's running sum s, in
//                                            gains, after the copy's
//                                            products are added to it
//   double Printed(double v) const;          v as the file prints it
//   void Take(std::size_t n, int c);         a copy of line c at n recorded

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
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

// The set of the best as printed, then the fewest copies, then the earliest,
// recorded through Take. `levels` is storage, reused.
template <class Starts>
PrintingChoice ChooseAsPrinted(Starts& starts, std::vector<std::vector<double>>& levels) {
  using printing_sets::LeastReaching;
  constexpr double inf = std::numeric_limits<double>::infinity();
  const std::size_t count = starts.Count();
  const int lines = starts.Lines();
  // The largest file sum of the sets whose copies start before n, for each
  // n, from the line start on; `before` counts the starts a copy at n may
  // follow (those whose next start is no later than n).
  std::vector<double> largest(count + 1, 0.0);
  std::size_t before = 0;
  for (std::size_t n = 0; n < count; ++n) {
    while (before < n && starts.Next(before) <= n) ++before;
    double most = largest[n];
    for (int c = 0; c < lines; ++c) {
      if (!starts.Gains(n, c)) continue;
      const double with = starts.Fold(largest[before], n, c);
      if (with > most) most = with;
    }
    largest[n + 1] = most;
  }
  PrintingChoice choice;
  choice.Printed = starts.Printed(largest[count]);
  // The least file sum that prints as the best.
  const double printed = choice.Printed;
  const double least = LeastReaching(printed, [&](double v) { return starts.Printed(v) >= printed; });
  // need[r][n]: the least running sum from which r copies or fewer from
  // start n on reach `least` (+∞: none do); need[r][count] = least.
  levels.resize(1);
  levels[0].assign(count + 1, least);
  std::size_t r = 0;
  while (!(0.0 >= levels[r][0])) {
    // Each set takes a start of its own: none of more copies than starts.
    if (r == count) return choice;
    ++r;
    if (levels.size() <= r) levels.emplace_back();
    const std::vector<double>& fewer = levels[r - 1];
    std::vector<double>& need = levels[r];
    need.assign(count + 1, least);
    for (std::size_t n = count; n-- > 0;) {
      double lowest = need[n + 1];
      const double after = fewer[starts.Next(n)];
      for (int c = 0; c < lines && after != inf; ++c) {
        if (!starts.Gains(n, c)) continue;
        // A copy's step lies within a few roundings of s plus its own sum.
        const double own = starts.Fold(0.0, n, c);
        const double from = after == -inf ? -inf : LeastReaching(after - own, [&](double s) {
          return starts.Fold(s, n, c) >= after;
        });
        if (from < lowest) lowest = from;
      }
      need[n] = lowest;
    }
  }
  // The copies, one by one from the line start: the earliest copy after
  // which the rest, one copy fewer, still reach the least printing sum.
  double sum = 0.0;
  std::size_t from = 0;
  for (std::size_t left = r; left > 0; --left) {
    bool taken = false;
    for (std::size_t n = from; n < count && !taken; ++n) {
      for (int c = 0; c < lines && !taken; ++c) {
        if (!starts.Gains(n, c)) continue;
        const double with = starts.Fold(sum, n, c);
        if (!(with >= levels[left - 1][starts.Next(n)])) continue;
        starts.Take(n, c);
        sum = with;
        from = starts.Next(n);
        taken = true;
      }
    }
    // The walk from the line end showed that some copy reaches it.
    if (!taken) return choice;
    ++choice.Copies;
  }
  return choice;
}

}  // namespace dravik::fennick
