// The governing-position search against every placement there is: on
// small beam lines in millimetres (every start of the 0.001 m grid a few
// dozen steps long) all sets of non-overlapping copies of a vehicle are
// enumerated, and the search must give the largest effect among them
// (the smallest for the negative sign) as printed, with the copies of the
// first set, read from the line start, whose total prints so.
// The lines are beams in miniature with cantilevers at both ends holding
// one, two or three vehicles, shear lines jumping at the first or the last
// support; vehicles of one to three axles, every end pattern, with and
// without the turned load line. The end rules are written here again in
// whole grid steps; the effects are the reference search's.
//
// And a beam line against its mirror image: on longer beams of the same
// outline, with the vehicles running both ways, every governing value of a
// line equals that of the mirrored line (the shear with the other sign,
// negated), whichever end the starts are taken from.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <random>
#include <sstream>
#include <vector>

#include "fennick/moving_load_search.h"
#include "fennick/reference_search.h"
#include "test_cases.h"

namespace dravik::fennick {
namespace {

using testing::AddVehicle;
using testing::Axles;
using testing::MakeDoc;

// One search laid out in grid steps: for each start m and load line c the
// effect, where the end rules allow the start.
struct Grid {
  long long first = 0;
  long long last = -1;
  long long gap = 1;
  int lines = 1;
  std::vector<double> effect[2];
  std::vector<bool> allowed[2];
};

Grid Lay(const CEffectDoc& doc, int i, int v, int k, int sign, ForceKind kind) {
  const CEffectVehicle& vehicle = doc.Vehicles[v];
  const int pattern = doc.InfluenceLinePattern == 0 ? 0 : doc.InfluenceLinePattern == 1 ? 1 : 2;
  Grid g;
  g.lines = doc.MovingLoadPattern != 0 ? 2 : 1;
  g.gap = std::max(1LL, std::llround(vehicle.Extent(k) * 1000.0));
  const long long end = std::llround(doc.WholeLine.End * 1000.0);
  auto step = [](double metres) { return std::llround(metres * 1000.0); };
  const int n = vehicle.LoadLines[k].AxleCount;
  long long farthest = 0;
  for (int c = 0; c < g.lines; ++c) farthest = std::max(farthest, step(vehicle.LoadLines[k + 2 * c].Ordinates[n - 1]));
  g.first = -farthest - 1;
  g.last = end + 1;
  for (int c = 0; c < g.lines; ++c) {
    const CLoadPlacement& line = vehicle.LoadLines[k + 2 * c];
    const long long p0 = step(line.Ordinates[0]);
    const long long pn = step(line.Ordinates[n - 1]);
    for (long long m = g.first; m <= g.last; ++m) {
      // At the start: every axle on the line, or ("パターン２") the last
      // axle of the farther line at the start or later; at the end: the
      // last axle ("パターン１") or the first axle on the line.
      const bool startOk = pattern == 1 ? m >= -farthest : m + p0 >= 0;
      const bool endOk = pattern == 0 ? m + pn <= end : m + p0 <= end;
      g.allowed[c].push_back(startOk && endOk);
      g.effect[c].push_back(startOk && endOk ? reference::StartEffect(doc, i, v, k + 2 * c, sign, kind, m / 1000.0)
                                             : 0.0);
    }
  }
  return g;
}

bool Better(double a, double b, int sign) { return sign == 0 ? a > b : a < b; }

// The best total over every set of copies with starts from `from` on,
// each set looked at unless it cannot beat the best found so far: `bound`
// [t] is what the starts from t on could add at most, one copy in each
// stretch of one gap (two starts closer than a gap cannot both be taken).
void Enumerate(const Grid& g, const std::vector<double>& bound, int sign, std::size_t from, double total,
               double& best, long long& sets) {
  ++sets;
  if (Better(total, best, sign)) best = total;
  for (std::size_t t = from; t < g.effect[0].size(); ++t) {
    if (!Better(total + bound[t], best, sign)) return;
    for (int c = 0; c < g.lines; ++c) {
      // A copy that takes away from the effect is never part of a best set
      // of the others: leaving it out is one of the sets too.
      if (!g.allowed[c][t] || !Better(g.effect[c][t], 0.0, sign)) continue;
      Enumerate(g, bound, sign, t + static_cast<std::size_t>(g.gap), total + g.effect[c][t], best, sets);
    }
  }
}

// A total as the result files print it (three decimals), read back.
double AsPrinted(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", v);
  return std::atof(text);
}

// The rounding of a sum of a few dozen effects of this size, and more.
double Noise(double v) { return 1e-9 * (1.0 + std::fabs(v)); }

// Two totals print alike, or one lies on the half of the last digit, to the
// rounding of its sum, where it prints either way by the last bit.
bool PrintAlike(double a, double b) {
  auto onHalf = [](double v) { return AsPrinted(v - Noise(v)) != AsPrinted(v + Noise(v)); };
  return AsPrinted(a) == AsPrinted(b) || (std::fabs(a - b) < 0.001 + Noise(a) && (onHalf(a) || onHalf(b)));
}

// A set of copies (grid start, 1 for the turned line), read from the line
// start, and its total as the enumeration sums it.
struct NearSet {
  std::vector<std::pair<long long, int>> copies;
  double total = 0.0;
};

// Every set whose total reaches `floor` (no less for sign 0, no more for
// sign 1), each visited before the sets that extend it; false when there
// are more than `cap` of them.
bool NearSets(const Grid& g, const std::vector<double>& bound, int sign, std::size_t from, double total, double floor,
              std::vector<std::pair<long long, int>>& set, std::vector<NearSet>& out, std::size_t cap) {
  if (!Better(floor, total, sign)) {
    out.push_back({set, total});
    if (out.size() > cap) return false;
  }
  for (std::size_t t = from; t < g.effect[0].size(); ++t) {
    if (Better(floor, total + bound[t], sign)) return true;
    for (int c = 0; c < g.lines; ++c) {
      if (!g.allowed[c][t] || !Better(g.effect[c][t], 0.0, sign)) continue;
      set.push_back({g.first + static_cast<long long>(t), c});
      const bool whole = NearSets(g, bound, sign, t + static_cast<std::size_t>(g.gap), total + g.effect[c][t], floor,
                                  set, out, cap);
      set.pop_back();
      if (!whole) return false;
    }
  }
  return true;
}

std::vector<double> Bounds(const Grid& g, int sign) {
  const std::size_t n = g.effect[0].size();
  const std::size_t gap = static_cast<std::size_t>(g.gap);
  std::vector<double> bound(n + gap + 1, 0.0);
  for (std::size_t t = n; t-- > 0;) {
    double most = 0.0;
    for (std::size_t u = t; u < std::min(n, t + gap); ++u)
      for (int c = 0; c < g.lines; ++c)
        if (g.allowed[c][u] && Better(g.effect[c][u], most, sign)) most = g.effect[c][u];
    // A margin for the rounding of the sums.
    bound[t] = most + bound[t + gap] + (sign == 0 ? 1e-9 : -1e-9);
  }
  return bound;
}

// A beam line in miniature: cantilevers of `left` and `right` steps, two
// spans between three supports. Line 0 the shear at the first support,
// line 1 the shear at the last one, line 2 the moment at the first support,
// line 3 a span moment; ordinates in outline of a continuous beam with
// random waves.
CEffectDoc Beam(std::mt19937_64& rng, long long left, long long span1, long long span2, long long right) {
  auto milli = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng) / 1000.0; };
  const long long s1 = left, s2 = left + span1, s3 = s2 + span2, end = s3 + right;
  std::vector<double> xs;
  for (long long x = 0; x <= end;) {
    xs.push_back(x / 1000.0);
    if (x == end) break;
    long long next = x + std::uniform_int_distribution<long long>(1, 6)(rng);
    for (long long s : {s1, s2, s3})
      if (x < s && next > s) next = s;
    x = std::min(next, end);
  }
  CEffectDoc doc = MakeDoc(xs, 4);
  auto index = [&](long long at) {
    for (std::size_t p = 0; p < xs.size(); ++p)
      if (std::llround(xs[p] * 1000.0) == at) return static_cast<int>(p);
    return -1;
  };
  for (std::size_t p = 0; p < xs.size(); ++p) {
    const long long x = std::llround(xs[p] * 1000.0);
    const double wave = milli(-150, 150);
    // Shear at the first support: −1 on the cantilever, falling from 1
    // across the first span, a small wave beyond.
    const double q1 = x <= s1 ? -1.0 + wave * 0.2 : x <= s2 ? 1.0 - double(x - s1) / span1 + wave : wave * 0.5;
    // Shear at the last support, its mirror image.
    const double q2 = x >= s3 ? 1.0 + wave * 0.2 : x >= s2 ? -1.0 + double(s3 - x) / span2 + wave : wave * 0.5;
    const double m1 = x <= s1 ? -double(s1 - x) / 1000.0 * 300.0 : wave;
    const double m2 = x > s1 && x < s2 ? double(std::min(x - s1, s2 - x)) / 1000.0 * 200.0 + wave : wave;
    for (bool cj : {false, true}) {
      const double f = cj ? 1.0 : 0.9;
      CInfluencePoint& pt = doc.Points[p];
      (cj ? pt.ShearCJ : pt.ShearFB)[0] = q1 * f;
      (cj ? pt.ShearCJ : pt.ShearFB)[1] = q2 * f;
      (cj ? pt.MomentCJ : pt.MomentFB)[2] = m1 * f;
      (cj ? pt.MomentCJ : pt.MomentFB)[3] = m2 * f;
      (cj ? pt.MomentCJ : pt.MomentFB)[0] = q1 * f;
      (cj ? pt.MomentCJ : pt.MomentFB)[1] = q2 * f;
      (cj ? pt.ShearCJ : pt.ShearFB)[2] = m1 * f;
      (cj ? pt.ShearCJ : pt.ShearFB)[3] = m2 * f;
    }
  }
  // The jumps: at the first support from −1 to +1, at the last from −1 to
  // +1 (the value before the jump is the point's own).
  const int j1 = index(s1), j3 = index(s3);
  for (bool cj : {false, true}) {
    const double f = cj ? 1.0 : 0.9;
    CInfluencePoint& a = doc.Points[static_cast<std::size_t>(j1)];
    CInfluencePoint& b = doc.Points[static_cast<std::size_t>(j3)];
    (cj ? a.JumpMarkCJ : a.JumpMarkFB)[0] = 1;
    (cj ? a.ShearJumpCJ : a.ShearJumpFB)[0] = 1.0 * f;
    (cj ? a.ShearCJ : a.ShearFB)[0] = -1.0 * f;
    (cj ? b.JumpMarkCJ : b.JumpMarkFB)[1] = 2;
    (cj ? b.ShearJumpCJ : b.ShearJumpFB)[1] = 1.0 * f;
    (cj ? b.ShearCJ : b.ShearFB)[1] = -1.0 * f;
  }
  return doc;
}

// A vehicle of `extent` steps with one to three axles on whole steps.
Axles RandomAxles(std::mt19937_64& rng, long long extent) {
  auto pick = [&](long long lo, long long hi) { return std::uniform_int_distribution<long long>(lo, hi)(rng); };
  const int count = static_cast<int>(pick(1, 3));
  std::vector<long long> at;
  for (int j = 0; j < count; ++j) at.push_back(pick(0, extent));
  std::sort(at.begin(), at.end());
  Axles axles;
  for (long long a : at) axles.push_back({a / 1000.0, static_cast<double>(pick(5, 60))});
  return axles;
}

struct EnumerationTally {
  long long searches = 0, sets = 0, placements = 0, reversed = 0, multiple = 0, onHalf = 0;
  // Searches where the first set read from the line start has more copies
  // than the fewest that print as the best; searches with too many sets
  // near the best to list.
  long long fewerThanEarliest = 0, tooMany = 0;
};

void CheckEverySearch(const CEffectDoc& doc, EnumerationTally& tally, const std::string& label) {
  MovingLoadSearch search(doc);
  for (int i = 0; i < doc.CheckingPointCount; ++i)
    for (int k = 0; k < 2; ++k)
      for (ForceKind kind : {ForceKind::Moment, ForceKind::Shear})
        for (int s = 0; s < 2; ++s) {
          const SearchOutcome out = search.Search(i, 0, k, s, kind);
          const Grid g = Lay(doc, i, 0, k, s, kind);
          double best = 0.0;
          long long sets = 0;
          Enumerate(g, Bounds(g, s), s, 0, 0.0, best, sets);
          ++tally.searches;
          tally.sets += sets;
          std::ostringstream where;
          where << label << " line " << i << " k " << k << " kind " << static_cast<int>(kind) << " sign " << s;
          // The value prints as the best total, which it falls short of by
          // less than the printed precision at most.
          EXPECT_TRUE(PrintAlike(out.Value, best)) << where.str() << ": " << out.Value << " vs " << best;
          ASSERT_NEAR(out.Value, best, 0.001) << where.str();
          // Every set within a digit and a half of the best, each summed as
          // the result file sums it (axle by axle, copy after copy, from
          // the line start): the value printed is the best that any of them
          // prints, never below it.
          const double floor = s == 0 ? best - 0.0015 : best + 0.0015;
          std::vector<NearSet> near;
          std::vector<std::pair<long long, int>> set;
          if (!NearSets(g, Bounds(g, s), s, 0, 0.0, floor, set, near, 100000)) {
            ++tally.tooMany;
            continue;
          }
          auto gain = [&](double v) { return AsPrinted(s == 0 ? v : -v); };
          std::vector<double> printed(near.size());
          double printedBest = -1.0;
          for (std::size_t n = 0; n < near.size(); ++n) {
            std::vector<std::pair<double, int>> copies;
            for (const auto& [m, c] : near[n].copies) copies.push_back({m / 1000.0, c});
            printed[n] = gain(reference::PlaceCopies(doc, i, 0, k, s, kind, copies).Value);
            printedBest = std::max(printedBest, printed[n]);
          }
          ASSERT_EQ(gain(out.Value), printedBest) << where.str() << ": " << out.Value;
          // Of the sets that print so, each summed as the file sums it, the
          // fewest copies, then the first read from the line start: also
          // where some set lies on the half of a digit, to the rounding of
          // its sum, and the order of the sum decides which sets print so.
          const NearSet* fewest = nullptr;
          const NearSet* earliest = nullptr;
          bool onHalf = false;
          for (std::size_t n = 0; n < near.size(); ++n) {
            const double t = s == 0 ? near[n].total : -near[n].total;
            for (double half : {printedBest - 0.0005, printedBest + 0.0005})
              if (std::fabs(t - half) < Noise(best)) onHalf = true;
            if (printed[n] != printedBest) continue;
            const NearSet& c = near[n];
            if (!fewest || c.copies.size() < fewest->copies.size() ||
                (c.copies.size() == fewest->copies.size() && c.copies < fewest->copies))
              fewest = &c;
            if (!earliest || c.copies < earliest->copies) earliest = &c;
          }
          ASSERT_TRUE(fewest) << where.str();
          if (onHalf) ++tally.onHalf;
          if (earliest->copies.size() > fewest->copies.size()) ++tally.fewerThanEarliest;
          ASSERT_EQ(out.Placements.size(), fewest->copies.size()) << where.str();
          for (std::size_t n = 0; n < fewest->copies.size(); ++n) {
            EXPECT_EQ(std::llround(out.Placements[n].StartPosition * 1000.0), fewest->copies[n].first)
                << where.str() << " copy " << n;
            EXPECT_EQ(out.Placements[n].Reversed, fewest->copies[n].second) << where.str() << " copy " << n;
          }
          ASSERT_FALSE(::testing::Test::HasFailure()) << where.str();
          // The copies found: allowed, apart, and their effects the value.
          double sum = 0.0;
          long long previous = g.first - g.gap - 1;
          for (const CLoadPlacement& p : out.Placements) {
            const long long m = std::llround(p.StartPosition * 1000.0);
            const int c = p.Reversed;
            ASSERT_GE(m, previous + g.gap) << where.str();
            ASSERT_TRUE(m >= g.first && m <= g.last && g.allowed[c][static_cast<std::size_t>(m - g.first)])
                << where.str() << " start " << p.StartPosition;
            sum += g.effect[c][static_cast<std::size_t>(m - g.first)];
            previous = m;
            ++tally.placements;
            tally.reversed += c;
          }
          tally.multiple += out.Placements.size() > 1 ? 1 : 0;
          // Sums of the same products in another order: equal to the
          // rounding of a few additions.
          ASSERT_NEAR(sum, out.Value, 1e-9 * (1.0 + std::fabs(best))) << where.str();
        }
}

TEST(SearchEnumeration, TheBestOfEveryPlacementOnSmallBeams) {
  std::mt19937_64 rng(1215);
  EnumerationTally tally;
  int cases = 0;
  // Cantilevers holding one, two and three vehicles at either end, in
  // twelve rounds of random beams and vehicles: some ten thousand searches,
  // enough to meet sets with fewer copies than the first set that prints as
  // the best, and best totals on the half of the last digit.
  for (int round = 0; round < 12; ++round)
  for (int leftHolds = 1; leftHolds <= 3; ++leftHolds)
    for (int rightHolds = 1; rightHolds <= 3; ++rightHolds)
      for (int pattern = 0; pattern < 3; ++pattern)
        for (int turned = 0; turned < 2; ++turned) {
          auto pick = [&](long long lo, long long hi) { return std::uniform_int_distribution<long long>(lo, hi)(rng); };
          const long long width = pick(4, 7), length = pick(5, 8);
          const long long extent = leftHolds == rightHolds ? width : length;
          // A cantilever that holds n vehicles of the direction it is
          // studied in: n extents and a little more.
          const long long left = leftHolds * extent + pick(0, extent - 1);
          const long long right = rightHolds * extent + pick(0, extent - 1);
          CEffectDoc doc = Beam(rng, left, pick(8, 14), pick(8, 14), right);
          doc.InfluenceLinePattern = pattern;
          doc.MovingLoadPattern = turned;
          doc.InfluenceSettlement = static_cast<int>(pick(0, 1));
          AddVehicle(doc, width / 1000.0, length / 1000.0, RandomAxles(rng, width), RandomAxles(rng, length));
          CheckEverySearch(doc, tally, "case " + std::to_string(cases++));
          if (HasFatalFailure()) return;
        }
  RecordProperty("sets", std::to_string(tally.sets));
  std::printf("%lld searches, %lld sets, %lld placements (%lld turned), %lld with more than one copy, %lld on the half "
              "of the last digit, %lld where fewer copies than the first set's print as the best, %lld with too many "
              "sets near the best\n",
              tally.searches, tally.sets, tally.placements, tally.reversed, tally.multiple, tally.onHalf,
              tally.fewerThanEarliest, tally.tooMany);
  // The cases must reach what they are meant to check.
  EXPECT_GT(tally.multiple, tally.searches / 4);
  EXPECT_GT(tally.reversed, 20);
  // Totals on the half of the last digit, whose copies the file's own sums
  // decide, are met and stay few, and so do searches not checked; some
  // searches have a set with fewer copies than the first one that prints as
  // the best.
  EXPECT_GT(tally.onHalf, 0);
  EXPECT_LT(tally.onHalf, tally.searches / 10);
  EXPECT_LT(tally.tooMany, tally.searches / 100);
  EXPECT_GT(tally.fewerThanEarliest, 0);
}

// The beam line seen from its other end: point x at end − x, the moments
// as they were, the shears negated, the two values of a jump swapped.
CEffectDoc Mirrored(const CEffectDoc& doc) {
  CEffectDoc m = doc;
  const double end = doc.WholeLine.End;
  m.Points.clear();
  for (auto it = doc.Points.rbegin(); it != doc.Points.rend(); ++it) {
    CInfluencePoint p = *it;
    p.X = std::llround((end - it->X) * 1000.0) / 1000.0;
    for (int i = 0; i < doc.CheckingPointCount; ++i) {
      for (bool cj : {false, true}) {
        std::vector<double>& shear = cj ? p.ShearCJ : p.ShearFB;
        std::vector<double>& second = cj ? p.ShearJumpCJ : p.ShearJumpFB;
        const bool jump = (cj ? p.JumpMarkCJ : p.JumpMarkFB)[static_cast<std::size_t>(i)] == i + 1;
        const std::size_t n = static_cast<std::size_t>(i);
        if (jump) {
          const double before = shear[n];
          shear[n] = -second[n];
          second[n] = -before;
        } else {
          shear[n] = -shear[n];
        }
      }
    }
    m.Points.push_back(p);
  }
  return m;
}

TEST(SearchMirror, ABeamAndItsMirrorImageGiveMirroredEffects) {
  std::mt19937_64 rng(8200);
  auto pick = [&](long long lo, long long hi) { return std::uniform_int_distribution<long long>(lo, hi)(rng); };
  int compared = 0, multiple = 0;
  for (int c = 0; c < 24; ++c) {
    // Cantilevers of one to three vehicles at either end, in metres.
    const long long width = pick(1800, 3000), length = pick(4000, 9000);
    const long long extent = c % 2 == 0 ? width : length;
    CEffectDoc doc = Beam(rng, pick(1, 3) * extent + pick(0, 900), pick(4000, 8000), pick(4000, 8000),
                          pick(1, 3) * extent + pick(0, 900));
    doc.InfluenceLinePattern = c % 3 == 2 ? 1 : 0;  // the end rules alike at both ends
    doc.MovingLoadPattern = 1;
    doc.InfluenceSettlement = static_cast<int>(pick(0, 1));
    AddVehicle(doc, width / 1000.0, length / 1000.0, RandomAxles(rng, width), RandomAxles(rng, length));
    const CEffectDoc mirror = Mirrored(doc);
    MovingLoadSearch a(doc), b(mirror);
    for (int i = 0; i < doc.CheckingPointCount; ++i)
      for (int k = 0; k < 2; ++k)
        for (ForceKind kind : {ForceKind::Moment, ForceKind::Shear})
          for (int s = 0; s < 2; ++s) {
            const SearchOutcome x = a.Search(i, 0, k, s, kind);
            const bool shear = kind == ForceKind::Shear;
            const SearchOutcome y = b.Search(i, 0, k, shear ? 1 - s : s, kind);
            const double expected = shear ? -y.Value : y.Value;
            // The ordinates at mirrored positions are interpolated from the
            // other end, equal to the rounding of a few operations; of the
            // sets that print as the best, each end takes the one nearest
            // its start.
            ASSERT_TRUE(PrintAlike(x.Value, expected)) << x.Value << " vs " << expected << " "
                << "case " << c << " line " << i << " k " << k << " kind " << static_cast<int>(kind) << " sign " << s;
            ++compared;
            multiple += x.Placements.size() > 1 ? 1 : 0;
          }
  }
  EXPECT_GT(multiple, compared / 4);
}

}  // namespace
}  // namespace dravik::fennick
