// The set of copies a search shows where many sets sum to the half of the
// last printed digit: the best as the file sums and prints it, then the
// fewest copies, then the earliest.
//
// Hand-worked cases on lines whose ordinates are binary fractions, where
// every sum but those at the half is exact: with T = 2^-4 = 0.0625 and
// e = 2^-57 (half a unit in the last place of T), T + e rounds to T (the
// tie goes to the even T), but e + e = 2^-56 is exact and T + 2^-56 is the
// double after T. A total of exactly T prints "0.062" (printf's tie goes to
// the even digit), T + 2^-56 prints "0.063". The file sums the copies from
// the line start: copies of e before a copy of T carry it over the half,
// while each copy's own sum (e, or T) leaves the best total at T.
//
// And a population of small lines whose stretches of equal ordinates give
// many sets of the same total, with ordinates and loads whose sums land on
// the half of the digit and a rounding either side of it: the search of the
// program against the reference written from the rule, copy for copy.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "fennick/moving_load_search.h"
#include "fennick/reference_search.h"
#include "test_cases.h"

namespace dravik::fennick {
namespace {

using testing::AddVehicle;
using testing::MakeDoc;

double Printed(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", v);
  return std::atof(text);
}

// A line with a load point at every millimetre, `values[x]` at x mm: each
// axle on the grid stands on a point, where the ordinate is the point's own
// (a flat or binary-fraction step interpolates exactly at its ends).
CEffectDoc MillimetreLine(const std::vector<double>& values) {
  std::vector<double> xs;
  for (std::size_t x = 0; x < values.size(); ++x) xs.push_back(static_cast<double>(x) / 1000.0);
  CEffectDoc doc = MakeDoc(xs, 1);
  testing::SetMoment(doc, 0, values);
  return doc;
}

struct HandCase {
  const char* what;
  // (from mm, to mm, ordinate): stretches of the line, 0 elsewhere.
  std::vector<std::tuple<int, int, double>> stretches;
  int length;     // mm
  int extent;     // mm, one axle of 1 kN at the vehicle start
  int sign;       // 0: the ordinates as given, 1: negated
  double printed;                 // the best as printed
  std::vector<int> copies;        // starts, mm
};

TEST(SearchPrinting, HandWorkedSetsAtTheHalfOfTheDigit) {
  const double T = 0.0625;
  const double e = std::ldexp(1.0, -57);
  const std::vector<HandCase> cases = {
      // e + e + T = T + 2^-56 prints 0.063; each copy's sum and the best
      // total T print 0.062.
      {"the file's order carries the sum over the half", {{0, 0, e}, {3, 3, e}, {6, 6, T}}, 10, 3, 0, 0.063,
       {0, 3, 6}},
      {"the same negated", {{0, 0, e}, {3, 3, e}, {6, 6, T}}, 10, 3, 1, -0.063, {0, 3, 6}},
      // Three hundred starts of e before T: every pair of them a gap apart
      // with T prints 0.063 (some ten thousand sets of three copies, and far
      // more of more copies); no set of two does (e + T = T). The fewest: 3,
      // the earliest: 0 and 3.
      {"many sets at the half: the fewest copies, the earliest", {{0, 299, e}, {310, 310, T}}, 320, 3, 0, 0.063,
       {0, 3, 310}},
      // One copy alone prints 0.063 (T + 2^-56 at 7 mm, too close to the T
      // at 6 to stand beside it): fewer copies than the earlier set of
      // three. e + (T + 2^-56) prints 0.063 too, with two.
      {"fewer copies before earlier ones", {{0, 0, e}, {3, 3, e}, {6, 6, T}, {7, 7, T + 2.0 * e}}, 10, 3, 0, 0.063,
       {7}},
      // Only one e fits before T: e + T = T prints 0.062, and so does T
      // alone; the fewest copies, T.
      {"no set reaches the half", {{0, 0, e}, {3, 3, T}}, 6, 3, 0, 0.062, {3}},
      // q = e / 4 at 0 and 3, e at 1 and 4, T at 7: q + q + T rounds to T
      // (q + q = e / 2), q + e + T to T + 2^-56 (5/8 of the step above T).
      // The earliest set of three copies is 0, 4, 7, not 0, 3, 7 (whose
      // total is as near the half) nor 1, 4, 7.
      {"the earliest of as many copies, by the file's sum", {{0, 0, e / 4.0}, {1, 1, e}, {3, 3, e / 4.0}, {4, 4, e},
        {7, 7, T}}, 9, 3, 0, 0.063, {0, 4, 7}},
      // The first case with copies 600 mm long, on stretches 100 mm long:
      // the earliest three, a gap apart.
      {"copies a long gap apart", {{0, 100, e}, {600, 700, e}, {1200, 1300, T}}, 1400, 600, 0, 0.063,
       {0, 600, 1200}},
      // And T + 2^-56 from 1300 to 1350, too close to every T to stand
      // beside one: one copy at 1300.
      {"one copy a long gap apart", {{0, 100, e}, {600, 700, e}, {1200, 1300, T}, {1300, 1350, T + 2.0 * e}}, 1400,
       600, 0, 0.063, {1300}},
  };
  for (const HandCase& c : cases) {
    std::vector<double> values(static_cast<std::size_t>(c.length) + 1, 0.0);
    for (const auto& [a, b, v] : c.stretches)
      for (int x = a; x <= b; ++x) values[static_cast<std::size_t>(x)] = c.sign == 0 ? v : -v;
    CEffectDoc doc = MillimetreLine(values);
    AddVehicle(doc, c.extent / 1000.0, c.extent / 1000.0, {{0.0, 1.0}}, {{0.0, 1.0}});
    MovingLoadSearch search(doc);
    const SearchOutcome fast = search.Search(0, 0, 0, c.sign, ForceKind::Moment);
    const SearchOutcome plain = reference::Search(doc, 0, 0, 0, c.sign, ForceKind::Moment);
    for (const SearchOutcome* out : {&fast, &plain}) {
      const char* who = out == &fast ? "search" : "reference";
      EXPECT_EQ(Printed(out->Value), c.printed) << c.what << " (" << who << ") " << out->Value;
      std::vector<int> starts;
      for (const CLoadPlacement& p : out->Placements) starts.push_back(static_cast<int>(std::lround(p.StartPosition * 1000.0)));
      EXPECT_EQ(starts, c.copies) << c.what << " (" << who << ")";
    }
  }
}

// ---------------------------------------------------------------------------
// The population.

struct PopulationTally {
  long long searches = 0;
  // Searches whose best total or best set lies within a few roundings of
  // the half of the digit.
  long long onHalf = 0;
  long long multiple = 0;
  // The search of the program against the reference: printed lower,
  // printed higher, as printed but more copies, as many copies but a later
  // set, and any other difference of a bit.
  long long below = 0, above = 0, moreCopies = 0, laterSet = 0, otherBits = 0;
};

// A small line of stretches of equal ordinates, with steps between: the
// levels are odd multiples of half the printed digit divided by the sum of
// the vehicle's loads (a copy on a stretch sums to the half, to the rounding
// of its products), or of the digit's half itself, or binary fractions; now
// and then a point of either sign off the levels.
CEffectDoc HalfLine(std::mt19937_64& rng, double loadSum) {
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const int length = pick(18, 44);
  std::vector<double> xs;
  for (int x = 0; x <= length; ++x) xs.push_back(x / 1000.0);
  const int lines = 3;
  CEffectDoc doc = MakeDoc(xs, lines);
  for (int i = 0; i < lines; ++i) {
    std::vector<double> m(xs.size()), s(xs.size());
    for (std::vector<double>* values : {&m, &s}) {
      double level = 0.0;
      for (std::size_t p = 0; p < xs.size(); ++p) {
        if (p == 0 || pick(0, 5) == 0) {
          const int odd = 2 * pick(0, 40) + 1;
          const int sign = pick(0, 4) == 0 ? -1 : 1;
          switch (pick(0, 4)) {
            case 0:
            case 1:
              level = sign * odd * 0.0005 / loadSum;
              break;
            case 2:
              level = sign * odd * 0.0005;
              break;
            case 3:
              level = sign * std::ldexp(static_cast<double>(odd), -pick(4, 9));
              break;
            default:
              level = sign * pick(1, 9) * 0.1;
          }
        }
        (*values)[p] = pick(0, 15) == 0 ? pick(-999, 999) / 1000.0 : level;
      }
    }
    for (std::size_t p = 0; p < xs.size(); ++p) {
      doc.Points[p].MomentCJ[i] = doc.Points[p].MomentFB[i] = m[p];
      doc.Points[p].ShearCJ[i] = doc.Points[p].ShearFB[i] = s[p];
    }
    if (pick(0, 2) == 0) {
      const int at = pick(1, static_cast<int>(xs.size()) - 2);
      testing::SetJump(doc, i, at, s[static_cast<std::size_t>(at)] + pick(-500, 500) / 1000.0);
    }
  }
  doc.InfluenceLinePattern = pick(0, 2);
  doc.MovingLoadPattern = pick(0, 1);
  doc.InfluenceSettlement = pick(0, 1);
  return doc;
}

// `alikeBothWays`: every vehicle's first load line alike turned end for
// end (one axle at its middle, two of one load at its ends, or a heavier
// one between them), tried turned too: the choice then tries the line as
// read alone, and the set must still be the reference's, which tries both.
void Population(int docs, std::uint64_t stream, PopulationTally& tally, bool alikeBothWays = false) {
  std::mt19937_64 rng(stream);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const double loadChoices[] = {1.0, 2.0, 1.5, 0.5, 2.5, 3.0};
  for (int d = 0; d < docs; ++d) {
    // One to three axles of decimal loads on whole millimetres, extents of
    // two to nine millimetres; every seventh vehicle 9 mm wide with 1.0,
    // 2.0 and 1.5 kN at 0, 4 and 9 mm across.
    testing::Axles axles[2];
    double extents[2];
    double loadSum = 0.0;
    for (int k = 0; k < 2; ++k) {
      extents[k] = pick(2, 9) / 1000.0;
      const int count = pick(1, 3);
      for (int j = 0; j < count; ++j) {
        const double load = loadChoices[pick(0, 5)];
        axles[k].push_back({pick(0, static_cast<int>(std::lround(extents[k] * 1000.0))) / 1000.0, load});
        if (k == 0) loadSum += load;
      }
      std::sort(axles[k].begin(), axles[k].end());
    }
    if (d % 7 == 0) {
      axles[0] = {{0.0, 1.0}, {0.004, 2.0}, {0.009, 1.5}};
      extents[0] = 0.009;
      loadSum = 4.5;
    }
    if (alikeBothWays) {
      // The middle and the extent are exact doubles of the half: every
      // turned position, extent less position, is one of the three.
      const double half = pick(1, 4) / 1000.0;
      const double end = half + half;
      const double load = loadChoices[pick(0, 5)];
      switch (pick(0, 2)) {
        case 0:
          axles[0] = {{half, load}};
          loadSum = load;
          break;
        case 1:
          axles[0] = {{0.0, load}, {end, load}};
          loadSum = 2.0 * load;
          break;
        default:
          axles[0] = {{0.0, load}, {half, 2.0 * load}, {end, load}};
          loadSum = 4.0 * load;
      }
      extents[0] = end;
    }
    CEffectDoc doc = HalfLine(rng, loadSum);
    if (alikeBothWays) doc.MovingLoadPattern = 1;
    AddVehicle(doc, extents[0], extents[1], axles[0], axles[1]);
    if (alikeBothWays) {
      const CLoadPlacement& read = doc.Vehicles.back().LoadLines[0];
      const CLoadPlacement& turned = doc.Vehicles.back().LoadLines[2];
      for (int j = 0; j < read.AxleCount; ++j) {
        ASSERT_EQ(read.Ordinates[j], turned.Ordinates[j]);
        ASSERT_EQ(read.Products[j], turned.Products[j]);
      }
    }
    MovingLoadSearch search(doc);
    for (int i = 0; i < doc.CheckingPointCount; ++i)
      for (int k = 0; k < 2; ++k)
        for (ForceKind kind : {ForceKind::Moment, ForceKind::Shear})
          for (int s = 0; s < 2; ++s) {
            const SearchOutcome fast = search.Search(i, 0, k, s, kind);
            const SearchOutcome plain = reference::Search(doc, i, 0, k, s, kind);
            ++tally.searches;
            const double a = Printed(s == 0 ? fast.Value : -fast.Value);
            const double b = Printed(s == 0 ? plain.Value : -plain.Value);
            const double v = s == 0 ? plain.Value : -plain.Value;
            const double near = 1e-12 * (1.0 + std::fabs(v));
            if (Printed(v - near) != Printed(v + near) || Printed(v + 0.0005 + near) == Printed(v)) ++tally.onHalf;
            if (plain.Placements.size() > 1) ++tally.multiple;
            if (a < b) {
              ++tally.below;
              continue;
            }
            if (a > b) {
              ++tally.above;
              continue;
            }
            if (fast.Placements.size() != plain.Placements.size()) {
              ++(fast.Placements.size() > plain.Placements.size() ? tally.moreCopies : tally.otherBits);
              continue;
            }
            bool same = std::bit_cast<std::uint64_t>(fast.Value) == std::bit_cast<std::uint64_t>(plain.Value);
            bool later = false;
            for (std::size_t n = 0; n < fast.Placements.size(); ++n) {
              const CLoadPlacement& x = fast.Placements[n];
              const CLoadPlacement& y = plain.Placements[n];
              if (x.StartPosition != y.StartPosition || x.Reversed != y.Reversed) {
                later = x.StartPosition > y.StartPosition ||
                        (x.StartPosition == y.StartPosition && x.Reversed > y.Reversed);
                same = false;
                break;
              }
            }
            if (!same) ++(later ? tally.laterSet : tally.otherBits);
          }
  }
}

std::string Describe(const PopulationTally& t) {
  std::ostringstream text;
  text << t.searches << " searches, " << t.onHalf << " on the half of the digit, " << t.multiple
       << " with more than one copy; below the best as printed " << t.below << ", above it " << t.above
       << ", more copies " << t.moreCopies << ", a later set " << t.laterSet << ", other differences "
       << t.otherBits;
  return text.str();
}

void ExpectNoBreach(const PopulationTally& t) {
  std::printf("%s\n", Describe(t).c_str());
  EXPECT_EQ(t.below, 0) << Describe(t);
  EXPECT_EQ(t.above, 0) << Describe(t);
  EXPECT_EQ(t.moreCopies, 0) << Describe(t);
  EXPECT_EQ(t.laterSet, 0) << Describe(t);
  EXPECT_EQ(t.otherBits, 0) << Describe(t);
  // The population reaches what it is meant to: many searches on the half.
  EXPECT_GT(t.onHalf, t.searches / 20) << Describe(t);
  EXPECT_GT(t.multiple, t.searches / 4) << Describe(t);
}

TEST(SearchPrinting, SearchEqualsReferenceWhereManySetsLieAtTheHalf) {
  PopulationTally tally;
  Population(60, 121, tally);
  ExpectNoBreach(tally);
}

TEST(SearchPrinting, SearchEqualsReferenceForVehiclesAlikeBothWaysRound) {
  PopulationTally tally;
  Population(60, 1210, tally, true);
  ExpectNoBreach(tally);
}

// The same over some thirty thousand searches more: run by hand
// (--gtest_also_run_disabled_tests) when the choice changes.
TEST(SearchPrinting, DISABLED_ThirtyThousandSearchesWhereManySetsLieAtTheHalf) {
  PopulationTally tally;
  Population(1300, 20261217, tally);
  ExpectNoBreach(tally);
}

}  // namespace
}  // namespace dravik::fennick
