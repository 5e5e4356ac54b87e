// The effects of a load line worked out on the straight pieces of an
// influence line, against the effects the search sums axle by axle: every
// start of random lines (jumps, lines carried on past their last point or 0
// off them, both force kinds and signs), and lines far from the origin with
// short steep segments, where the rounding of a position moves an ordinate
// most. Each effect must lie within the sweep's margin of the sum, and the
// margin must stay far below what the printed effects can tell apart. The
// gains worked out alongside are those of the effects, bit for bit, also
// where two load lines whose axles stand alike are walked together.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <tuple>
#include <vector>

#include "fennick/effect_sweep.h"
#include "fennick/influence_ordinates.h"
#include "fennick/search_grid.h"
#include "fennick/start_effects.h"
#include "test_cases.h"

namespace dravik::fennick {
namespace {

struct Checked {
  int lines = 0;   // load lines swept
  int starts = 0;  // starts compared
};

// Sweeps every load line of every vehicle of `doc` over every influence line,
// chunk by chunk from the last start back (chunks of `chunk` starts, no more
// than kLongestChunk), and compares each start with the tables' sum.
constexpr std::int64_t kLongestChunk = 128;
void CheckDoc(const CEffectDoc& doc, std::int64_t chunk, Checked& checked) {
  double reach = 0.0;
  for (const CInfluencePoint& p : doc.Points) reach = std::max(reach, std::fabs(p.X));
  // Trials from 3 m before the first point to 3 m past the line end.
  const std::int64_t begin = RoundTo3Index(doc.Points.front().X) - 3000;
  const std::int64_t end = RoundTo3Index(doc.WholeLine.End) + 3000;
  for (const CEffectVehicle& vehicle : doc.Vehicles) {
    for (int L = 0; L < 4; ++L) {
      const CLoadPlacement& loadLine = vehicle.LoadLines[L];
      if (loadLine.AxleCount == 0) continue;
      const LoadLinePlan plan = PlanLoadLine(loadLine, begin, end, end, 10'000'000);
      if (!plan.Tabulated) continue;
      std::int64_t lo = plan.StartLo, hi = plan.StartHi;
      for (int j = 0; j < plan.Axles; ++j) {
        lo = std::min(lo, plan.StartLo + plan.AxleOffset[j]);
        hi = std::max(hi, plan.StartHi + plan.AxleOffset[j]);
      }
      for (int line = 0; line < static_cast<int>(doc.Points[0].MomentCJ.size()); ++line) {
        for (ForceKind kind : {ForceKind::Moment, ForceKind::Shear}) {
          for (int sign = 0; sign < 2; ++sign) {
            for (bool zeroOffLine : {false, true}) {
              const InfluenceLine influence(doc, sign == 1, kind, line, sign, zeroOffLine);
              const std::vector<SegmentRun> runs = SegmentRunsOnGrid(influence, lo, hi);
              OrdinateTable table;
              TabulateOrdinates(influence, runs, lo, table);
              StartEffects sums;
              sums.Tabulate(plan, loadLine, table);
              const GridPieces pieces = PiecesOfRuns(runs);
              const CrossingList crossings = CrossingsOf(plan, pieces);
              PieceLine pieceLine;
              SetPieceLine(influence, pieces, reach, pieceLine);
              EffectSweep sweep;
              ASSERT_TRUE(sweep.Begin(plan, loadLine, pieces, crossings, pieceLine, plan.StartLo, plan.StartHi));
              // The gains for the sign of the table, worked out alongside.
              EffectSweep gainSweep;
              ASSERT_TRUE(
                  gainSweep.Begin(plan, loadLine, pieces, crossings, pieceLine, plan.StartLo, plan.StartHi));
              ++checked.lines;
              std::vector<double> out(static_cast<std::size_t>(chunk));
              GainsRow<kLongestChunk> gains;
              for (std::int64_t b = plan.StartHi, i = 0; b >= plan.StartLo; b -= chunk, ++i) {
                const std::int64_t a = std::max(plan.StartLo, b - chunk + 1);
                sweep.Effects(a, b, out.data());
                // The gains of a few chunks here and there, as the search
                // leaves chunks out: far back, the sweep finds its place
                // afresh.
                const bool gained = i % 61 < 3 || i % 61 == 40;
                if (gained) gainSweep.Gains(a, b, sign, gains, a);
                for (std::int64_t m = a; m <= b; ++m) {
                  std::int64_t count = 0;
                  const double sum = *sums.Run(m, count);
                  const double effect = out[static_cast<std::size_t>(m - a)];
                  const double difference = std::fabs(effect - sum);
                  ASSERT_LE(difference, sweep.Margin()) << "start " << m << " line " << line;
                  // The effect or its negation where above 0, bit for bit.
                  const double signedEffect = sign == 0 ? effect : -effect;
                  const double gain = signedEffect > 0.0 ? signedEffect : 0.0;
                  if (gained) {
                    ASSERT_EQ(std::bit_cast<std::uint64_t>(gains.At[m - a]),
                              std::bit_cast<std::uint64_t>(gain))
                        << "start " << m << " line " << line;
                  }
                  ++checked.starts;
                }
              }
              double weight = 0.0;
              for (int j = 0; j < loadLine.AxleCount; ++j) weight += std::fabs(loadLine.Products[j]);
              // Some ten thousand times the roundings of a sum: far below a
              // unit of the printed effect for any effect of the piers.
              EXPECT_LE(sweep.Margin(), 1e-11 * weight * (pieceLine.Largest + pieceLine.Slip) + 1e-290);
            }
          }
        }
      }
    }
  }
}

TEST(EffectSweep, EveryStartOfRandomLinesLiesWithinItsMarginOfTheSum) {
  std::mt19937_64 rng(20261216);
  Checked checked;
  for (int n = 0; n < 150; ++n) {
    const CEffectDoc doc = testing::RandomDoc(rng, n % 3 == 0 ? 4 : 1);
    CheckDoc(doc, n % 2 == 0 ? 128 : 37, checked);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(checked.lines, 500);
  EXPECT_GT(checked.starts, 1'000'000);
}

TEST(EffectSweep, SteepShortSegmentsFarFromTheOriginStayWithinTheMargin) {
  // Points 900 m from the origin, some 2 mm apart with ordinates that jump
  // by up to 3 over them: the rounding of a position moves an ordinate by
  // its slope times a unit of the position's last bit.
  std::mt19937_64 rng(7);
  Checked checked;
  for (int n = 0; n < 20; ++n) {
    std::vector<double> xs = {900.0};
    for (int p = 1; p < 40; ++p) {
      xs.push_back(xs.back() + (p % 3 == 0 ? 0.002 : 0.001 * std::uniform_int_distribution<int>(50, 400)(rng)));
    }
    CEffectDoc doc = testing::MakeDoc(xs, 1);
    std::vector<double> values(xs.size());
    for (double& v : values) v = std::uniform_real_distribution<double>(-3.0, 3.0)(rng);
    testing::SetMoment(doc, 0, values);
    testing::SetShear(doc, 0, values);
    testing::SetJump(doc, 0, 20, values[20] + 1.5);
    testing::Axles along;
    for (int j = 0; j < 12; ++j) along.push_back({0.317 * j, std::uniform_real_distribution<double>(10.0, 500.0)(rng)});
    testing::AddVehicle(doc, 4.0, 4.0, along, along);
    CheckDoc(doc, 128, checked);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(checked.starts, 100'000);
}

TEST(EffectSweep, TwoLoadLinesWhoseAxlesStandAlikeGainInOneWalkAsEachAlone) {
  // Axles evenly spaced with loads that differ from end to end: turned end
  // for end, the vehicle's axles stand where they stood, with other loads.
  std::mt19937_64 rng(11);
  int compared = 0;
  for (int n = 0; n < 30; ++n) {
    CEffectDoc doc = testing::RandomDoc(rng, n % 3 == 0 ? 4 : 1);
    doc.Vehicles.clear();
    testing::Axles along;
    const int axles = 2 + n % 15;
    for (int j = 0; j < axles; ++j) {
      along.push_back({0.125 * j, std::uniform_real_distribution<double>(5.0, 300.0)(rng)});
    }
    testing::AddVehicle(doc, 1.0, 0.125 * (axles - 1), along, along);
    double reach = 0.0;
    for (const CInfluencePoint& p : doc.Points) reach = std::max(reach, std::fabs(p.X));
    const std::int64_t begin = RoundTo3Index(doc.Points.front().X) - 3000;
    const std::int64_t end = RoundTo3Index(doc.WholeLine.End) + 3000;
    const CEffectVehicle& vehicle = doc.Vehicles[0];
    const LoadLinePlan plan = PlanLoadLine(vehicle.LoadLines[1], begin, end, end, 10'000'000);
    const LoadLinePlan turnedPlan = PlanLoadLine(vehicle.LoadLines[3], begin, end, end, 10'000'000);
    ASSERT_TRUE(plan.Tabulated && turnedPlan.Tabulated);
    ASSERT_TRUE(std::equal(plan.AxleOffset, plan.AxleOffset + plan.Axles, turnedPlan.AxleOffset));
    ASSERT_EQ(plan.StartLo, turnedPlan.StartLo);
    ASSERT_EQ(plan.StartHi, turnedPlan.StartHi);
    const std::int64_t lo = plan.StartLo + plan.AxleOffset[0];
    const std::int64_t hi = plan.StartHi + plan.AxleOffset[plan.Axles - 1];
    for (ForceKind kind : {ForceKind::Moment, ForceKind::Shear}) {
      for (int sign = 0; sign < 2; ++sign) {
        const InfluenceLine influence(doc, sign == 1, kind, 0, sign, n % 2 == 0);
        const std::vector<SegmentRun> runs = SegmentRunsOnGrid(influence, lo, hi);
        const GridPieces pieces = PiecesOfRuns(runs);
        const CrossingList crossings = CrossingsOf(plan, pieces);
        PieceLine pieceLine;
        SetPieceLine(influence, pieces, reach, pieceLine);
        EffectSweep line, turned, alone, turnedAlone;
        for (auto [sweep, which, L] : {std::tuple{&line, &plan, 1}, std::tuple{&turned, &turnedPlan, 3},
                                       std::tuple{&alone, &plan, 1}, std::tuple{&turnedAlone, &turnedPlan, 3}}) {
          ASSERT_TRUE(
              sweep->Begin(*which, vehicle.LoadLines[L], pieces, crossings, pieceLine, plan.StartLo, plan.StartHi));
        }
        constexpr std::int64_t kChunk = 97;
        GainsRow<kChunk> both[2];
        GainsRow<kChunk> each[2];
        for (std::int64_t b = plan.StartHi, i = 0; b >= plan.StartLo; b -= kChunk, ++i) {
          // Chunks here and there, as the search leaves chunks out.
          if (!(i % 23 < 4 || i % 23 == 15)) continue;
          const std::int64_t a = std::max(plan.StartLo, b - kChunk + 1);
          // Mostly together, now and then each alone, as the search sums
          // one line or both in a chunk.
          if (i % 23 == 15) {
            line.Gains(a, b, sign, both[0], a);
            turned.Gains(a, b, sign, both[1], a);
          } else {
            line.GainsAlongside(turned, a, b, sign, both[0], both[1], a);
          }
          alone.Gains(a, b, sign, each[0], a);
          turnedAlone.Gains(a, b, sign, each[1], a);
          for (int l = 0; l < 2; ++l) {
            for (std::int64_t m = 0; m <= b - a; ++m) {
              ASSERT_EQ(std::bit_cast<std::uint64_t>(both[l].At[m]), std::bit_cast<std::uint64_t>(each[l].At[m]))
                  << "case " << n << " line " << l << " start " << a + m;
              ++compared;
            }
          }
        }
        EXPECT_EQ(line.Margin(), alone.Margin());
        EXPECT_EQ(turned.Margin(), turnedAlone.Margin());
      }
    }
  }
  EXPECT_GT(compared, 100'000);
}

// Every crossing of a plan over pieces, counted one by one: axle j steps onto
// piece i (from the second) at start Starts[i] − AxleOffset[j], those after
// the plan's first start up to its last; the list holds them all, by start
// and then axle, with the piece and the axle of each, also for the last axle
// a vehicle may have.
TEST(EffectSweep, CrossingsHoldEveryStepOfEveryAxleOntoItsPiece) {
  LoadLinePlan plan;
  plan.Tabulated = true;
  plan.Axles = kMaxAxles;
  for (int j = 0; j < kMaxAxles; ++j) plan.AxleOffset[j] = 350 * j - (j % 3) * 130;
  plan.StartLo = -2000;
  plan.StartHi = 6000;
  GridPieces pieces;
  pieces.Starts = {-5000, -1200, 700, 701, 2000, 4700, 9000, 11000};
  pieces.Hi = 20000;
  struct Step {
    std::int64_t At;
    int Axle;
    std::uint32_t Piece;
  };
  std::vector<Step> expected;
  for (int j = 0; j < plan.Axles; ++j) {
    for (std::size_t i = 1; i < pieces.Starts.size(); ++i) {
      const std::int64_t at = pieces.Starts[i] - plan.AxleOffset[j];
      if (at > plan.StartLo && at <= plan.StartHi) expected.push_back({at, j, static_cast<std::uint32_t>(i)});
    }
  }
  std::sort(expected.begin(), expected.end(),
            [](const Step& a, const Step& b) { return a.At != b.At ? a.At < b.At : a.Axle < b.Axle; });
  const CrossingList list = CrossingsOf(plan, pieces);
  ASSERT_EQ(list.Steps.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(list.Base + list.Steps[k].After, expected[k].At) << k;
    EXPECT_EQ(list.Steps[k].Axle(), expected[k].Axle) << k;
    EXPECT_EQ(list.Steps[k].Piece(), expected[k].Piece) << k;
  }
  // The index counts the crossings before each step of starts.
  for (std::size_t i = 0; i < list.Before.size(); ++i) {
    const std::int64_t step = plan.StartLo + static_cast<std::int64_t>(i) * kCrossingStep;
    const auto before = std::count_if(expected.begin(), expected.end(), [&](const Step& e) { return e.At < step; });
    EXPECT_EQ(list.Before[i], static_cast<std::size_t>(before)) << i;
  }
}

// A crossing holds a start up to 2^32 − 1 after the plan's first and a piece
// index below 2^24: a plan past either is not tabulated, never wrapped.
TEST(EffectSweep, CrossingsFitOnlyWhereTheirStartsAndPiecesDo) {
  struct Case {
    std::int64_t StartLo;
    std::int64_t StartHi;
    std::size_t Pieces;
    bool Fit;
  };
  constexpr std::int64_t kStarts = std::int64_t{1} << 32;
  constexpr std::size_t kPieces = std::size_t{1} << 24;
  for (const Case& c : {Case{0, 100, 10, true}, Case{-7, kStarts - 8, 10, true}, Case{-7, kStarts - 7, 10, false},
                        Case{5, 5 + kStarts, 10, false}, Case{0, 100, kPieces, true},
                        Case{0, 100, kPieces + 1, false}, Case{0, -1, kPieces + 1, true}}) {
    LoadLinePlan plan;
    plan.Tabulated = true;
    plan.StartLo = c.StartLo;
    plan.StartHi = c.StartHi;
    EXPECT_EQ(CrossingsFit(plan, c.Pieces), c.Fit) << c.StartLo << " " << c.StartHi << " " << c.Pieces;
  }
}

}  // namespace
}  // namespace dravik::fennick
