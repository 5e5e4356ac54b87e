// The tabulated search against the reference trial-by-trial search on generated
// cases: random load points (some ending off the grid), ordinates of both
// signs, flat stretches, jumps, random vehicles (zero-axle lines, axles on one
// spot, zero extents), all end patterns, both moving-load patterns, both
// table pairs, both signs and force kinds. Values and placements must agree to
// the last bit.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <sstream>

#include "fennick/effect_control_files.h"
#include "fennick/influence_ordinates.h"
#include "fennick/influence_tables.h"
#include "fennick/moving_load_search.h"
#include "fennick/reference_search.h"
#include "fennick/vehicle_file.h"
#include "test_cases.h"

namespace dravik::fennick {
namespace {

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

struct Tally {
  int searches = 0;
  int placements = 0;
  int reversed = 0;
  int emptyLists = 0;
};

// Compares one search; returns a description of the first difference.
std::string Difference(const SearchOutcome& fast, const SearchOutcome& slow, Tally& tally) {
  std::ostringstream why;
  ++tally.searches;
  if (Bits(fast.Value) != Bits(slow.Value)) {
    why << "value " << fast.Value << " vs " << slow.Value;
    return why.str();
  }
  if (fast.Placements.size() != slow.Placements.size()) {
    why << "placement count " << fast.Placements.size() << " vs " << slow.Placements.size();
    return why.str();
  }
  if (fast.Placements.empty()) ++tally.emptyLists;
  for (std::size_t n = 0; n < fast.Placements.size(); ++n) {
    const CLoadPlacement& a = fast.Placements[n];
    const CLoadPlacement& b = slow.Placements[n];
    ++tally.placements;
    tally.reversed += a.Reversed;
    if (a.AxleCount != b.AxleCount || Bits(a.StartPosition) != Bits(b.StartPosition) || a.Reversed != b.Reversed) {
      why << "placement " << n << " start " << a.StartPosition << "/" << a.Reversed << " vs " << b.StartPosition
          << "/" << b.Reversed;
      return why.str();
    }
    for (int j = 0; j < a.AxleCount; ++j) {
      if (Bits(a.Positions[j]) != Bits(b.Positions[j]) || Bits(a.Ordinates[j]) != Bits(b.Ordinates[j]) ||
          Bits(a.Products[j]) != Bits(b.Products[j])) {
        why << "placement " << n << " axle " << j;
        return why.str();
      }
    }
  }
  return {};
}

void CompareAllSearches(const CEffectDoc& doc, Tally& tally, const std::string& label,
                        bool handEveryDecision = false, bool handBackEveryChoice = false) {
  MovingLoadSearch search(doc);
  if (handEveryDecision) search.HandEveryDecisionToTheSums();
  if (handBackEveryChoice) search.HandBackEveryChoice();
  for (int i = 0; i < doc.CheckingPointCount; ++i) {
    for (int v = 0; v < static_cast<int>(doc.Vehicles.size()); ++v) {
      for (int k = 0; k < 2; ++k) {
        for (ForceKind kind : {ForceKind::Moment, ForceKind::Shear}) {
          for (int s = 0; s < 2; ++s) {
            const SearchOutcome fast = search.Search(i, v, k, s, kind);
            const SearchOutcome slow = reference::Search(doc, i, v, k, s, kind);
            const std::string diff = Difference(fast, slow, tally);
            ASSERT_TRUE(diff.empty()) << label << " line " << i << " vehicle " << v << " k " << k << " kind "
                                      << static_cast<int>(kind) << " sign " << s << ": " << diff;
          }
        }
      }
    }
  }
}

TEST(SearchEquivalence, TabulatedSearchEqualsPlainOnGeneratedCases) {
  std::mt19937_64 rng(20261213);
  Tally tally;
  constexpr int kCases = 1200;
  for (int c = 0; c < kCases; ++c) {
    const CEffectDoc doc = testing::RandomDoc(rng);
    CompareAllSearches(doc, tally, "case " + std::to_string(c));
    if (HasFatalFailure()) return;
  }
  RecordProperty("searches", tally.searches);
  RecordProperty("placements", tally.placements);
  RecordProperty("reversed", tally.reversed);
  RecordProperty("empty_lists", tally.emptyLists);
  // The cases must reach what they are meant to compare.
  EXPECT_GT(tally.placements, 5 * kCases);
  EXPECT_GT(tally.reversed, kCases / 4);
  EXPECT_GT(tally.emptyLists, kCases);
}

TEST(SearchEquivalence, LongerLinesWithManyPlacementsAgree) {
  // Lines of up to some 17 m for vehicles of a metre or two: many passes,
  // many intervals.
  std::mt19937_64 rng(1213);
  Tally tally;
  for (int c = 0; c < 60; ++c) {
    const CEffectDoc doc = testing::RandomDoc(rng, 6);
    CompareAllSearches(doc, tally, "case " + std::to_string(c));
    if (HasFatalFailure()) return;
  }
  RecordProperty("placements", tally.placements);
  EXPECT_GT(tally.placements, 60 * 20);
}

TEST(SearchEquivalence, UntabulatedLoadLinesAgreeToo) {
  // Axle positions with more than three decimals, on the rounding threshold:
  // whether an axle rounds up then depends on the start, so these lines are
  // searched trial by trial.
  std::mt19937_64 rng(7);
  Tally tally;
  std::int64_t trialByTrial = 0;
  for (int c = 0; c < 40; ++c) {
    CEffectDoc doc = testing::RandomDoc(rng);
    for (CEffectVehicle& v : doc.Vehicles) {
      for (int k = 0; k < 2; ++k) {
        CLoadPlacement& line = v.LoadLines[k];
        for (int j = 0; j < line.AxleCount; ++j) line.Ordinates[j] += 0.000499;
      }
      BuildReversedLoadLines(v);
    }
    CompareAllSearches(doc, tally, "case " + std::to_string(c));
    if (HasFatalFailure()) return;
    MovingLoadSearch search(doc);
    for (int i = 0; i < doc.CheckingPointCount; ++i) search.Search(i, 0, 1, 0, ForceKind::Moment);
    trialByTrial += search.TrialByTrialScans();
  }
  EXPECT_GT(tally.placements, 40);
  EXPECT_GT(trialByTrial, 0);
}

TEST(SearchEquivalence, TheSumsTakingOverAtAnyDecisionAgree) {
  // Where a decision of the placing pass lies within the margin of the
  // straight pieces' totals, the walk back is made again with the sums as
  // far as that decision reads: here at the first decision of every search.
  std::mt19937_64 rng(1216);
  Tally tally;
  for (int c = 0; c < 300; ++c) {
    const CEffectDoc doc = testing::RandomDoc(rng, c % 3 == 0 ? 4 : 1);
    CompareAllSearches(doc, tally, "case " + std::to_string(c), true);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(tally.placements, 300);
}

TEST(SearchEquivalence, ChoicesHandingTheirStorageBackAgree) {
  // Every choice among the sets hands back its storage and the walk back's
  // once made: the searches after it make theirs again, and the choice
  // reads the first tolled total kept aside. Lines long and short, and with
  // every decision handed to the sums, so that walks made again come
  // before choices too.
  std::mt19937_64 rng(1218);
  Tally tally;
  for (int c = 0; c < 300; ++c) {
    const CEffectDoc doc = testing::RandomDoc(rng, c % 3 == 0 ? 6 : 1);
    CompareAllSearches(doc, tally, "case " + std::to_string(c), c % 2 == 1, true);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(tally.placements, 300);
}

TEST(SearchEquivalence, ChoicesHandingTheirStorageBackAgreeAcrossShortAndLongLines) {
  // One search object for a line of 32.6 m under "パターン２", where each
  // vehicle's first start lies its last axle before the line start: one
  // load line of each vehicle has all its axles on one spot (32 601 starts,
  // a short line, whose choices hand their storage back), the other spans
  // 0.5 m (33 101 starts, a long line, whose storage is made to its room
  // alone). The searches go short, long, short, so that each makes its
  // storage again after a choice of another line length handed it back.
  // On the odd cases ordinates that sum with rounding leave many sets
  // printing alike.
  std::mt19937_64 rng(1219);
  Tally tally;
  for (int c = 0; c < 6; ++c) {
    const std::vector<double> xs = {0.0, 8.1, 16.3, 24.2, 32.6};
    CEffectDoc doc = testing::MakeDoc(xs, 1);
    std::vector<double> m(xs.size()), s(xs.size());
    // Flat lines on even cases: every start takes a copy alike, and with
    // loads of half a printed digit the best total lies at the half of one.
    for (std::size_t p = 0; p < xs.size(); ++p) {
      m[p] = c % 2 == 0 ? 1.0 : std::uniform_int_distribution<int>(0, 4)(rng) * 0.1 + 0.3;
      s[p] = c % 2 == 0 ? -1.0 : std::uniform_int_distribution<int>(-4, 4)(rng) * 0.1 + 0.05;
    }
    testing::SetMoment(doc, 0, m);
    testing::SetShear(doc, 0, s);
    doc.InfluenceLinePattern = 1;
    doc.MovingLoadPattern = c / 2 % 2;
    const double load = c % 2 == 0 ? 0.0005 : 10.0;
    const testing::Axles spot = {{0.0, load}, {0.0, 0.33 * load}};
    const testing::Axles spanned = {{0.0, 0.7 * load}, {0.5, 0.33 * load}};
    testing::AddVehicle(doc, 1.7, 2.3, spot, spanned);
    testing::AddVehicle(doc, 2.1, 1.3, spanned, spot);
    CompareAllSearches(doc, tally, "case " + std::to_string(c), c % 3 == 2, true);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(tally.placements, 6 * 100);
}

// Every search of the fixture's pier made with the straight pieces and with
// the sums alone gives the same value and the same copies.
void ExpectThePiecesGiveWhatTheSumsGive(const std::string& fixture, int leastSearches, int leastPlacements) {
  testing::TempFolder dir;
  testing::CopyFixture(fixture, dir.path());
  CEffectDoc doc;
  ASSERT_TRUE(ReadEffectCalcFlags(dir.path(), doc));
  ASSERT_TRUE(ReadInfluenceLines(dir.path(), doc));
  ASSERT_TRUE(ReadVehicleFile(dir.path(), doc));
  ASSERT_GT(doc.CheckingPointCount, 10);
  MovingLoadSearch pieces(doc);
  MovingLoadSearch sums(doc);
  sums.UseTheSumsOnly();
  int searches = 0;
  int placements = 0;
  for (int i = 0; i < doc.CheckingPointCount; ++i) {
    for (int v = 0; v < static_cast<int>(doc.Vehicles.size()); ++v) {
      for (int k = 0; k < 2; ++k) {
        for (ForceKind kind : {ForceKind::Moment, ForceKind::Shear}) {
          for (int s = 0; s < 2; ++s) {
            const SearchOutcome a = pieces.Search(i, v, k, s, kind);
            const SearchOutcome b = sums.Search(i, v, k, s, kind);
            ++searches;
            placements += static_cast<int>(a.Placements.size());
            ASSERT_EQ(Bits(a.Value), Bits(b.Value)) << i << " " << v << " " << k << " " << s << ": " << a.Value
                                                    << " vs " << b.Value;
            ASSERT_EQ(a.Placements.size(), b.Placements.size()) << i << " " << v << " " << k << " " << s;
            for (std::size_t n = 0; n < a.Placements.size(); ++n) {
              ASSERT_EQ(Bits(a.Placements[n].StartPosition), Bits(b.Placements[n].StartPosition)) << i << " " << n;
              ASSERT_EQ(a.Placements[n].Reversed, b.Placements[n].Reversed) << i << " " << n;
            }
          }
        }
      }
    }
  }
  EXPECT_GT(searches, leastSearches);
  EXPECT_GT(placements, leastPlacements);
}

TEST(SearchEquivalence, AGeneratedPierWhoseTotalsTieOftenGivesWhatTheSumsAloneGive) {
  // The influence tables and vehicles of a generated 10 x 10 pier: ordinates
  // of the frame analysis and loads of few decimals, whose sets of copies
  // total the half of the last printed digit below the best again and again
  // (over a hundred of its searches hand a decision to the sums, some fifty
  // are made again with them throughout).
  ExpectThePiecesGiveWhatTheSumsGive("generated_10x10", 4000, 10000);
}

TEST(SearchEquivalence, AFallBackAfterAWalkMadeAgainPartWayGivesWhatTheSumsAloneGive) {
  // A pier of the population with a quay crane: one of its searches hands a
  // decision to the sums, which walk back again only as far as it reads,
  // and then falls back on the best total's own set. That set must read
  // best totals of the sums throughout: read from the rest of the walk, it
  // stopped short (no copy and 0.000 where sixteen copies give -169.573).
  ExpectThePiecesGiveWhatTheSumsGive("population_227", 900, 6000);
}

// The run goes influence table by influence table within a checking point
// (settlement, moment, shear of either sign) and keeps one ordinate table
// and two effect tables per thread: every container must still hold what
// the reference search gives for that search alone, with vehicles of both table
// pairs in one run.
TEST(SearchThreads, TheRunFillsWhatThePlainSearchGives) {
  std::mt19937_64 rng(91);
  Tally tally;
  int mixedRuns = 0;
  for (int c = 0; c < 24; ++c) {
    CEffectDoc doc = testing::RandomDoc(rng);
    // Three vehicles, the gantry crane in the middle: without settlement
    // considered but with the crane option asking for it, the crane reads
    // the cj pair and the others the fb pair.
    for (int extra = 0; extra < 2; ++extra) doc.Vehicles.push_back(testing::RandomDoc(rng).Vehicles.front());
    for (std::size_t v = 0; v < doc.Vehicles.size(); ++v) doc.Vehicles[v].Series = v == 1 ? 3 : static_cast<int>(v);
    if (c % 2 == 0) {
      doc.InfluenceSettlement = 0;
      doc.CraneInfluenceOption = 0;
    }
    bool pairs[2] = {false, false};
    for (const CEffectVehicle& v : doc.Vehicles) pairs[UsesSettlementTables(doc, v) ? 1 : 0] = true;
    mixedRuns += pairs[0] && pairs[1] ? 1 : 0;
    CEffectDoc run = doc;
    DispatchEffectSearch(run, 2);
    for (std::size_t v = 0; v < doc.Vehicles.size(); ++v) {
      for (int k = 0; k < 2; ++k) {
        for (ForceKind kind : {ForceKind::Moment, ForceKind::Shear}) {
          for (int s = 0; s < 2; ++s) {
            for (int i = 0; i < doc.CheckingPointCount; ++i) {
              const SearchOutcome fast{run.Vehicles[v].SelectValue(k, s, kind, i),
                                       run.Vehicles[v].SelectPlacementList(k, s, kind, i)};
              const SearchOutcome slow = reference::Search(doc, i, static_cast<int>(v), k, s, kind);
              const std::string diff = Difference(fast, slow, tally);
              ASSERT_TRUE(diff.empty()) << "case " << c << " vehicle " << v << " k " << k << " sign " << s
                                        << " line " << i << ": " << diff;
            }
          }
        }
      }
    }
  }
  EXPECT_GT(mixedRuns, 0);
  EXPECT_GT(tally.placements, 24);
}

TEST(SearchThreads, AnyNumberOfThreadsFillsTheSameContainers) {
  // Longer lines, so that the checking points are many and the threads
  // take them in varying order.
  std::mt19937_64 rng(55);
  for (int c = 0; c < 8; ++c) {
    const CEffectDoc doc = testing::RandomDoc(rng, 4);
    CEffectDoc one = doc;
    DispatchEffectSearch(one, 1);
    for (int threads : {2, 3, 7}) {
      CEffectDoc many = doc;
      DispatchEffectSearch(many, threads);
      for (std::size_t v = 0; v < doc.Vehicles.size(); ++v) {
        for (int k = 0; k < 2; ++k) {
          for (ForceKind kind : {ForceKind::Moment, ForceKind::Shear}) {
            for (int s = 0; s < 2; ++s) {
              for (int i = 0; i < doc.CheckingPointCount; ++i) {
                const SearchOutcome a{one.Vehicles[v].SelectValue(k, s, kind, i),
                                      one.Vehicles[v].SelectPlacementList(k, s, kind, i)};
                SearchOutcome b;
                b.Value = many.Vehicles[v].SelectValue(k, s, kind, i);
                b.Placements = many.Vehicles[v].SelectPlacementList(k, s, kind, i);
                Tally tally;
                const std::string diff = Difference(a, b, tally);
                ASSERT_TRUE(diff.empty()) << "case " << c << " threads " << threads << " vehicle " << v << " line "
                                          << i << ": " << diff;
              }
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace dravik::fennick
