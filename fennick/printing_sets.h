#pragma once
// The enumeration of the sets of copies that may print as a given digit,
// shared by the search and its reference: in the order of the fewest
// copies, then of the earliest read from the line start (line k before its
// turned line at one start), each set tried until one prints so. Sets on
// the half of the digit print one way or the other by the order of their
// sums, so the test of a set is the file's own sum, not the totals the sets
// are enumerated by.
//
// `Starts` lays out the starts a copy may take, in order from the line
// start:
//   std::size_t Count() const;               how many there are
//   std::size_t Next(std::size_t n) const;   the first a gap after start n
//   int Lines() const;                       load lines tried (1 or 2)
//   double Gain(std::size_t n, int c) const; what a copy of line c at n adds
//   double Level(std::size_t r, std::size_t n);
//                                            the best total of at most r
//                                            copies from start n on
//   double Reach(std::size_t r);             Level(r, 0), the levels up to r
//                                            made where they are not yet
//   void Take(std::size_t n, int c);         a copy of line c at n recorded
//   void Drop();                             the last copy recorded undone
//   bool Prints();                           the copies recorded print as
//                                            the digit asked for

#include <cstddef>
#include <cstdint>

namespace dravik::fennick {

// The sets tried at most, and the starts looked at, before the enumeration
// gives up (the caller then falls back on the best total's own set).
inline constexpr int kPrintingSetsTried = 256;
inline constexpr std::int64_t kPrintingSetSteps = 100000;

// What the enumeration found: a set that prints (left recorded), none among
// the sets it tried, or none before it tried as many sets as it may.
enum class Printing { Found, NoneFound, GaveUp };

// Of the sets whose totals, as the levels sum them, reach `asked` (the half
// of the digit, less what the order of a sum may take from it), with no
// fewer copies than `fewest`, the first in the order above that Prints(),
// left recorded; NoneFound when none is among the fewest copies that reach
// `asked` and the two counts above.
template <class Starts>
Printing FirstSetPrinting(Starts& starts, std::size_t fewest, double asked) {
  std::size_t copies = fewest;
  for (;;) {
    const double reach = starts.Reach(copies);
    if (reach >= asked) break;
    // A copy more that adds nothing: no number of copies reaches it.
    if ((copies > 0 && reach == starts.Reach(copies - 1)) || copies >= starts.Count()) return Printing::NoneFound;
    ++copies;
  }
  int sets = kPrintingSetsTried;
  std::int64_t steps = kPrintingSetSteps;
  // Sets of `rest` more copies from start n0 on, after those taken.
  auto extend = [&](auto& self, std::size_t n0, std::size_t rest, double taken) -> bool {
    if (rest == 0) return taken >= asked && (--sets, starts.Prints());
    for (std::size_t n = n0; n < starts.Count() && sets > 0 && --steps > 0; ++n) {
      if (taken + starts.Level(rest, n) < asked) return false;
      const std::size_t next = starts.Next(n);
      const double fewer = starts.Level(rest - 1, next);
      for (int c = 0; c < starts.Lines(); ++c) {
        const double g = starts.Gain(n, c);
        if (!(g > 0.0) || taken + g + fewer < asked) continue;
        starts.Take(n, c);
        if (self(self, next, rest - 1, taken + g)) return true;
        starts.Drop();
      }
    }
    return false;
  };
  for (const std::size_t least = copies; copies <= least + 2 && starts.Reach(copies) >= asked; ++copies) {
    if (extend(extend, 0, copies, 0.0)) return Printing::Found;
    if (sets <= 0 || steps <= 0) return Printing::GaveUp;
  }
  return Printing::NoneFound;
}

}  // namespace dravik::fennick
