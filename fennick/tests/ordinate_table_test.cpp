// The search's grid of ordinates: the runs of grid indexes on each segment,
// the block extremes the effect bounds are built from, and the ordinates a
// block gets when the effects first need it, on a line worked by hand:
// points at 0, 0.1 and 0.25 m with ordinates 0, 2 and −1 (0.02 per grid step
// up to the middle point, then 0.02 per step down), 0 off the line; and the
// ordinates of axles taken in ascending order, against those of each alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "fennick/influence_ordinates.h"
#include "fennick/start_effects.h"
#include "test_cases.h"

namespace dravik::fennick {
namespace {

bool SameRuns(const std::vector<SegmentRun>& a, const std::vector<SegmentRun>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t n = 0; n < a.size(); ++n) {
    if (a[n].Segment != b[n].Segment || a[n].First != b[n].First || a[n].Count != b[n].Count) return false;
  }
  return true;
}

CEffectDoc WorkedLine() {
  CEffectDoc doc = testing::MakeDoc({0.0, 0.1, 0.25}, 1);
  testing::SetMoment(doc, 0, {0.0, 2.0, -1.0});
  return doc;
}

TEST(SegmentRuns, EachSegmentAndEitherSideOfTheLineIsOneRun) {
  // Points at 0, 2.5 and 4 mm: indexes −20 … −1 lie before the line, 0 … 2
  // on the first segment, 3 and 4 on the second (4 mm, its end, included),
  // 5 … 20 after the line, as off the line as those before it.
  CEffectDoc doc = testing::MakeDoc({0.0, 0.0025, 0.004}, 1);
  const InfluenceLine inOrder(doc, false, ForceKind::Moment, 0, 0, true);
  EXPECT_TRUE(SameRuns(SegmentRunsOnGrid(inOrder, -20, 20), {{-1, -20, 20}, {0, 0, 3}, {1, 3, 2}, {-1, 5, 16}}));

  // The same segments listed the other way round: a point both share goes to
  // the first listed, now the later one.
  doc.Segments = {{1, 2}, {0, 1}};
  const InfluenceLine listedBackwards(doc, false, ForceKind::Moment, 0, 0, true);
  EXPECT_TRUE(
      SameRuns(SegmentRunsOnGrid(listedBackwards, -20, 20), {{-1, -20, 20}, {1, 0, 3}, {0, 3, 2}, {-1, 5, 16}}));
}

TEST(SegmentRuns, NoIndexBetweenThePointsLeavesOneRunOffTheLine) {
  const CEffectDoc doc = testing::MakeDoc({0.0002, 0.0008}, 1);
  const InfluenceLine line(doc, false, ForceKind::Moment, 0, 0, true);
  EXPECT_TRUE(SameRuns(SegmentRunsOnGrid(line, -2, 3), {{-1, -2, 6}}));
}

TEST(OrdinateTable, BlockExtremesAreThoseOfTheWorkedOrdinates) {
  const CEffectDoc doc = WorkedLine();
  const InfluenceLine line(doc, false, ForceKind::Moment, 0, 0, true);
  // Indexes −10 … 300 in blocks of 128: −10 … 117, 118 … 245, 246 … 300.
  static_assert(kBoundBlock == 128);
  const std::vector<SegmentRun> runs = SegmentRunsOnGrid(line, -10, 300);
  ASSERT_TRUE(SameRuns(runs, {{-1, -10, 10}, {0, 0, 101}, {1, 101, 150}, {-1, 251, 50}}));
  OrdinateTable table;
  TabulateOrdinates(line, runs, -10, table);
  // Per block (max, min): (2, 0), (1.64, −0.9), (0, −1); each bound takes
  // the block and the next.
  const double pairMax[] = {2.0, 1.64, 0.0};
  const double pairMin[] = {-0.9, -1.0, -1.0};
  const double magnitude[] = {2.0, 1.64, 1.0};
  ASSERT_EQ(table.PairMax.size(), 3u);
  for (std::size_t q = 0; q < 3; ++q) {
    EXPECT_NEAR(table.PairMax[q], pairMax[q], 1e-12) << q;
    EXPECT_NEAR(table.PairMin[q], pairMin[q], 1e-12) << q;
    EXPECT_NEAR(table.PairMagnitude[q], magnitude[q], 1e-12) << q;
  }
}

TEST(OrdinateTable, ABlockGetsItsOrdinatesWhenFilled) {
  const CEffectDoc doc = WorkedLine();
  const InfluenceLine line(doc, false, ForceKind::Moment, 0, 0, true);
  const std::vector<SegmentRun> runs = SegmentRunsOnGrid(line, -10, 300);
  OrdinateTable table;
  TabulateOrdinates(line, runs, -10, table);
  table.FillBlocks(1, 1);
  EXPECT_EQ(table.Filled, (std::vector<unsigned char>{0, 1, 0}));
  EXPECT_NEAR(table.Values[128], 1.64, 1e-12);  // index 118
  EXPECT_NEAR(table.Values[255], -0.9, 1e-12);  // index 245
  table.FillBlocks(0, 0);
  EXPECT_NEAR(table.Values[64], 1.08, 1e-12);   // index 54
  EXPECT_EQ(table.Values[110], 2.0);            // index 100, the middle point
  EXPECT_NEAR(table.Values[111], 1.98, 1e-12);  // index 101, on the second segment
  // The last block runs off the line.
  table.FillBlocks(2, 2);
  EXPECT_EQ(table.Values[260], -1.0);  // index 250, the last point
  EXPECT_EQ(table.Values[261], 0.0);
  EXPECT_EQ(table.Values[310], 0.0);
}

TEST(OrdinateTable, ANaNOrdinateLeavesItsBlocksUnbounded) {
  CEffectDoc doc = WorkedLine();
  testing::SetMoment(doc, 0, {0.0, std::numeric_limits<double>::quiet_NaN(), -1.0});
  const InfluenceLine line(doc, false, ForceKind::Moment, 0, 0, true);
  const std::vector<SegmentRun> runs = SegmentRunsOnGrid(line, -10, 300);
  OrdinateTable table;
  TabulateOrdinates(line, runs, -10, table);
  const double inf = std::numeric_limits<double>::infinity();
  // Every block but the first holds NaN ordinates from index 1 on; the first
  // holds index 0 (0) and then NaNs too.
  ASSERT_EQ(table.PairMax.size(), 3u);
  for (std::size_t q = 0; q < 3; ++q) {
    EXPECT_EQ(table.PairMax[q], inf) << q;
    EXPECT_EQ(table.PairMin[q], -inf) << q;
  }
}

// The bounds of the effects, block by block, against every effect of the
// block: each case a line and a load line, with blocks whose axles all
// stand on ordinates 0 and blocks where they stand on ordinates that are
// not 0 but whose shares cancel.
struct BoundsCase {
  const char* name;
  std::vector<double> xs;
  std::vector<double> ordinates;
  testing::Axles axles;  // position, load
};

TEST(EffectBounds, HoldEveryEffectAndAreZeroOnlyWhereEveryAxleStandsOnZeros) {
  const BoundsCase cases[] = {
      // 0 between 0.25 and 0.6 m and off the line: whole blocks of zeros
      // under every axle, and blocks with one axle on them only.
      {"ZeroStretch", {0.0, 0.1, 0.25, 0.6, 0.75}, {0.0, 2.0, 0.0, 0.0, -1.0}, {{0.0, 10.0}, {0.05, 5.0}, {0.3, 3.0}}},
      // 1 throughout the line: where both axles stand on it, their shares
      // cancel (1 × 2 − 1 × 2) but the ordinates are not 0.
      {"SharesCancel", {0.0, 1.0}, {1.0, 1.0}, {{0.0, 2.0}, {0.3, -2.0}}},
  };
  for (const BoundsCase& c : cases) {
    CEffectDoc doc = testing::MakeDoc(c.xs, 1);
    testing::SetMoment(doc, 0, c.ordinates);
    CLoadPlacement loadLine;
    loadLine.AxleCount = static_cast<int>(c.axles.size());
    for (std::size_t j = 0; j < c.axles.size(); ++j) {
      loadLine.Ordinates[j] = c.axles[j].first;
      loadLine.Products[j] = c.axles[j].second;
    }
    const LoadLinePlan plan = PlanLoadLine(loadLine, -700, 1700, 1700, 10'000'000);
    ASSERT_TRUE(plan.Tabulated) << c.name;
    const std::int64_t lo = plan.StartLo + plan.AxleOffset[0];
    const std::int64_t hi = plan.StartHi + plan.AxleOffset[plan.Axles - 1];
    const InfluenceLine line(doc, false, ForceKind::Moment, 0, 0, true);
    const std::vector<SegmentRun> runs = SegmentRunsOnGrid(line, lo, hi);
    OrdinateTable table;
    TabulateOrdinates(line, runs, lo, table);
    StartEffects effects;
    effects.Tabulate(plan, loadLine, table);
    table.FillBlocks(0, table.Filled.size() - 1);
    int zeroBlocks = 0, otherBlocks = 0;
    for (std::int64_t first = plan.StartLo; first <= plan.StartHi; first += kBoundBlock) {
      const double upper = effects.Bound(first, 0);
      const double lower = effects.Bound(first, 1);
      const std::int64_t last = std::min(first + kBoundBlock - 1, plan.StartHi);
      for (std::int64_t m = first; m <= last; ++m) {
        std::int64_t count = 0;
        const double effect = *effects.Run(m, count);
        ASSERT_LE(effect, upper) << c.name << " start " << m;
        ASSERT_GE(effect, lower) << c.name << " start " << m;
      }
      // The starts of a block put an axle on two blocks of ordinates.
      bool zeros = true;
      for (int j = 0; j < plan.Axles; ++j) {
        const std::int64_t q = (first + plan.AxleOffset[j] - lo) / kBoundBlock;
        const std::int64_t end = std::min<std::int64_t>((q + 2) * kBoundBlock, static_cast<std::int64_t>(table.Count));
        for (std::int64_t t = q * kBoundBlock; t < end; ++t) {
          zeros = zeros && table.Values[static_cast<std::size_t>(t)] == 0.0;
        }
      }
      if (zeros) {
        EXPECT_EQ(upper, 0.0) << c.name << " block at " << first;
        EXPECT_EQ(lower, 0.0) << c.name << " block at " << first;
        ++zeroBlocks;
      } else {
        EXPECT_TRUE(upper > 0.0 || lower < 0.0) << c.name << " block at " << first;
        ++otherBlocks;
      }
    }
    EXPECT_GE(zeroBlocks, 2) << c.name;
    EXPECT_GE(otherBlocks, 4) << c.name;
  }
}

TEST(InfluenceLineAscending, AxlesTakenInOrderGetTheOrdinatesOfTheirPositions) {
  // Random lines (jumps, flat stretches, lines carried on or 0 off them),
  // positions ascending from before the first point to past the last, on
  // the load points themselves and repeated: bit for bit those of At.
  std::mt19937_64 rng(31);
  int compared = 0;
  for (int n = 0; n < 200; ++n) {
    const CEffectDoc doc = testing::RandomDoc(rng, n % 3 == 0 ? 4 : 1);
    const double x0 = doc.Points.front().X - 1.0;
    const double x1 = doc.Points.back().X + 1.0;
    for (ForceKind kind : {ForceKind::Moment, ForceKind::Shear}) {
      for (int sign = 0; sign < 2; ++sign) {
        const InfluenceLine line(doc, sign == 1, kind, 0, sign, n % 2 == 0);
        std::vector<double> xs;
        for (const CInfluencePoint& p : doc.Points) xs.push_back(p.X);
        for (int k = 0; k < 60; ++k) xs.push_back(std::uniform_real_distribution<double>(x0, x1)(rng));
        for (int k = 0; k < 20; ++k) xs.push_back(std::round(xs[static_cast<std::size_t>(k)] * 1000.0) / 1000.0);
        std::sort(xs.begin(), xs.end());
        std::size_t cursor = 0;
        for (const double x : xs) {
          const double ascending = line.AtAscending(x, cursor);
          ASSERT_EQ(std::bit_cast<std::uint64_t>(ascending), std::bit_cast<std::uint64_t>(line.At(x)))
              << "case " << n << " x " << x;
          ++compared;
        }
      }
    }
  }
  EXPECT_GT(compared, 50'000);
}

TEST(InfluenceLineAscending, TheFirstAxleOnALineOfManyPointsGetsTheOrdinateOfItsPosition) {
  // A first axle (cursor 0) on a line of 40 points, uneven steps, a jump in
  // shear at every fifth point, is looked up by halving: at and between the
  // points, before the first and past the last, carried on or 0 off the
  // line, bit for bit what At gives; the axles after it go on from there.
  std::mt19937_64 rng(47);
  std::vector<double> xs = {0.0};
  for (int p = 1; p < 40; ++p) xs.push_back(xs.back() + std::uniform_int_distribution<int>(1, 700)(rng) / 1000.0);
  CEffectDoc doc = testing::MakeDoc(xs, 1);
  std::vector<double> moments, shears;
  for (std::size_t p = 0; p < xs.size(); ++p) {
    moments.push_back(std::uniform_int_distribution<int>(-2000, 2000)(rng) / 1000.0);
    shears.push_back(std::uniform_int_distribution<int>(-1000, 1000)(rng) / 1000.0);
  }
  testing::SetMoment(doc, 0, moments);
  testing::SetShear(doc, 0, shears);
  for (int p = 5; p < 40; p += 5) testing::SetJump(doc, 0, p, shears[static_cast<std::size_t>(p)] - 0.5);
  std::vector<double> probes = {xs.front() - 1.0, xs.back() + 1.0, xs.back() + 1e-9, xs.front() - 1e-9};
  for (const double x : xs) {
    probes.push_back(x);
    probes.push_back(std::nextafter(x, -1e9));
    probes.push_back(std::nextafter(x, 1e9));
  }
  for (int k = 0; k < 400; ++k) {
    probes.push_back(std::uniform_real_distribution<double>(xs.front() - 0.5, xs.back() + 0.5)(rng));
  }
  int compared = 0;
  for (ForceKind kind : {ForceKind::Moment, ForceKind::Shear}) {
    for (bool zeroOffLine : {false, true}) {
      const InfluenceLine line(doc, false, kind, 0, 0, zeroOffLine);
      for (const double x : probes) {
        std::size_t cursor = 0;
        const double first = line.AtAscending(x, cursor);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(first), std::bit_cast<std::uint64_t>(line.At(x))) << "x " << x;
        const double next = x + 0.8;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(line.AtAscending(next, cursor)),
                  std::bit_cast<std::uint64_t>(line.At(next)))
            << "x " << x << " then " << next;
        compared += 2;
      }
    }
  }
  EXPECT_GT(compared, 2'000);
}

TEST(InfluenceLineAscending, TheFirstAxleFindsTheSegmentTheWalkInListOrderFinds) {
  // Lines of 17 to 60 points, some with equal consecutive positions (a
  // segment of no length) and some with a jump, probed at every point, a
  // double either side of it, half-way between points, both line ends and
  // beyond: the first axle (cursor 0) gets the ordinate of the first
  // segment in list order whose ends hold its position, walked here one by
  // one, or the ordinate off the line where none does.
  std::mt19937_64 rng(121);
  int compared = 0;
  for (int trial = 0; trial < 300; ++trial) {
    const int n = std::uniform_int_distribution<int>(17, 60)(rng);
    std::vector<double> xs = {0.0};
    for (int p = 1; p < n; ++p) {
      const int step = std::uniform_int_distribution<int>(0, 9)(rng) < 2 && p > 1 && p + 1 < n
                           ? 0
                           : std::uniform_int_distribution<int>(1, 30)(rng);
      xs.push_back(static_cast<double>(static_cast<int>(std::lround(xs.back() * 1000.0)) + step) / 1000.0);
    }
    CEffectDoc doc = testing::MakeDoc(xs, 1);
    std::vector<double> values;
    for (int p = 0; p < n; ++p) values.push_back(std::uniform_int_distribution<int>(-1000, 1000)(rng) / 1000.0);
    testing::SetMoment(doc, 0, values);
    testing::SetShear(doc, 0, values);
    const int jumpAt = std::uniform_int_distribution<int>(0, n - 1)(rng);
    if (trial % 2 == 0) testing::SetJump(doc, 0, jumpAt, values[static_cast<std::size_t>(jumpAt)] + 0.25);
    std::vector<double> probes = {-1.0, -0.0, xs.back() + 1.0, std::nextafter(xs.back(), 1e9)};
    for (std::size_t p = 0; p < xs.size(); ++p) {
      probes.push_back(xs[p]);
      probes.push_back(std::nextafter(xs[p], -1e9));
      probes.push_back(std::nextafter(xs[p], 1e9));
      if (p + 1 < xs.size()) probes.push_back((xs[p] + xs[p + 1]) / 2.0);
    }
    for (ForceKind kind : {ForceKind::Moment, ForceKind::Shear}) {
      for (int sign : {0, 1}) {
        for (bool zeroOffLine : {false, true}) {
          const InfluenceLine line(doc, false, kind, 0, sign, zeroOffLine);
          for (const double x : probes) {
            int walked = -1;
            for (std::size_t j = 0; j + 1 < xs.size(); ++j) {
              if (xs[j] <= x && x <= xs[j + 1]) {
                walked = static_cast<int>(j);
                break;
              }
            }
            std::size_t cursor = 0;
            const double got = line.AtAscending(x, cursor);
            ASSERT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(line.OnSegmentOrOff(walked, x)))
                << "trial " << trial << " x " << x << " segment " << walked;
            ++compared;
          }
        }
      }
    }
  }
  EXPECT_GT(compared, 50'000);
}

}  // namespace
}  // namespace dravik::fennick
