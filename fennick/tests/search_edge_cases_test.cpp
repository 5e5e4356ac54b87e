// The governing-position search on small cases worked out by hand: each case
// is run through the tabulated search and the reference one, and both must give
// the expected placements and value.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "fennick/moving_load_search.h"
#include "fennick/reference_search.h"
#include "test_cases.h"

namespace dravik::fennick {
namespace {

using testing::AddVehicle;
using testing::MakeDoc;
using testing::SetMoment;

struct Expected {
  double Start;
  int Reversed;
};

struct EdgeCase {
  std::string name;
  std::function<CEffectDoc()> build;
  int k;
  int sign;
  ForceKind kind;
  double value;
  std::vector<Expected> placements;
};

// One axle of 10 kN at the vehicle start, extent 2.0 (across the width).
CEffectDoc SingleAxleDoc(std::vector<double> xs, std::vector<double> ordinates, int pattern) {
  CEffectDoc doc = MakeDoc(xs, 1);
  SetMoment(doc, 0, ordinates);
  doc.InfluenceLinePattern = pattern;
  AddVehicle(doc, 2.0, 2.0, {{0.0, 10.0}}, {{0.0, 10.0}});
  return doc;
}

// Axles 20 kN at the start and 10 kN 1.0 behind it, extent 1.0, on a line
// that is 0 up to 9.5 and rises to 1 at the line end 10.
CEffectDoc SpikeAtEndDoc(int pattern) {
  CEffectDoc doc = MakeDoc({0.0, 9.5, 10.0}, 1);
  SetMoment(doc, 0, {0.0, 0.0, 1.0});
  doc.InfluenceLinePattern = pattern;
  AddVehicle(doc, 1.0, 1.0, {{0.0, 20.0}, {1.0, 10.0}}, {{0.0, 20.0}, {1.0, 10.0}});
  return doc;
}

const std::vector<EdgeCase>& Cases() {
  static const std::vector<EdgeCase> cases = {
      // Six vehicles of 2.0 on a 10 m line of ordinate 1: 6 × 10 kN; the
      // last stands with its axle on the line end and its body beyond it,
      // as "パターン１" allows.
      {"SingleAxleFillsTheLine", [] { return SingleAxleDoc({0.0, 10.0}, {1.0, 1.0}, 0); }, 0, 0,
       ForceKind::Moment, 60.0, {{0.0, 0}, {2.0, 0}, {4.0, 0}, {6.0, 0}, {8.0, 0}, {10.0, 0}}},
      {"SingleAxleNegativeSearchOnPositiveLine", [] { return SingleAxleDoc({0.0, 10.0}, {1.0, 1.0}, 0); }, 0, 1,
       ForceKind::Moment, 0.0, {}},
      {"PositiveSearchOnNegativeLine", [] { return SingleAxleDoc({0.0, 10.0}, {-1.0, -0.5}, 0); }, 0, 0,
       ForceKind::Moment, 0.0, {}},
      // Triangle 0 → 1 at 5 → 0: copies 2.0 apart from t on; for t in [0, 1]
      // the sum is (t + 12)/5, for t in [1, 2] (14 − t)/5, so t = 1: 2.6 ×
      // 10 kN, listed from the line start.
      {"TrianglePeakTakesFiveCopies",
       [] { return SingleAxleDoc({0.0, 5.0, 10.0}, {0.0, 1.0, 0.0}, 0); }, 0, 0, ForceKind::Moment, 26.0,
       {{1.0, 0}, {3.0, 0}, {5.0, 0}, {7.0, 0}, {9.0, 0}}},
      // Axle span 12 on a 10 m line: fits nowhere under "パターン１".
      {"AxleSpanLongerThanLineFitsNowhere",
       [] {
         CEffectDoc doc = MakeDoc({0.0, 10.0}, 1);
         SetMoment(doc, 0, {1.0, 1.0});
         AddVehicle(doc, 12.0, 12.0, {{0.0, 10.0}, {12.0, 10.0}}, {{0.0, 10.0}});
         return doc;
       },
       0, 0, ForceKind::Moment, 0.0, {}},
      // Body of 15 on a 10 m line with an axle span of 9: one vehicle at 0.
      {"BodyLongerThanLineStillFits",
       [] {
         CEffectDoc doc = MakeDoc({0.0, 10.0}, 1);
         SetMoment(doc, 0, {1.0, 1.0});
         AddVehicle(doc, 15.0, 15.0, {{0.0, 10.0}, {9.0, 10.0}}, {{0.0, 10.0}});
         return doc;
       },
       0, 0, ForceKind::Moment, 20.0, {{0.0, 0}}},
      // "パターン２": the first trial puts the last axle (3.0) at 0.0; on a
      // peak 1 at 0 falling to 0 at 0.5 it ties with the start at 0, and the
      // earlier wins; the next vehicle then starts at 0.
      {"PatternTwoStartsWithLastAxleAtZero",
       [] {
         CEffectDoc doc = MakeDoc({0.0, 0.5, 10.0}, 1);
         SetMoment(doc, 0, {1.0, 0.0, 0.0});
         doc.InfluenceLinePattern = 1;
         AddVehicle(doc, 3.0, 3.0, {{0.0, 10.0}, {3.0, 10.0}}, {{0.0, 10.0}});
         return doc;
       },
       0, 0, ForceKind::Moment, 20.0, {{-3.0, 0}, {0.0, 0}}},
      // A symmetric load line and its reversed line are equal: line k wins at
      // every position. Rising line 0 → 1: a start s gives 2s + 2 for s from
      // −0.5 (first axle at 0) to 8.5 (last axle at the end); five copies
      // fit, pushed to the end: 3 + 7 + 11 + 15 + 19.
      {"ReversedLineLosesTies",
       [] {
         CEffectDoc doc = MakeDoc({0.0, 10.0}, 1);
         SetMoment(doc, 0, {0.0, 1.0});
         doc.MovingLoadPattern = 1;
         doc.InfluenceLinePattern = 0;
         AddVehicle(doc, 2.0, 2.0, {{0.5, 10.0}, {1.5, 10.0}}, {{0.0, 10.0}});
         return doc;
       },
       0, 0, ForceKind::Moment, 55.0, {{0.5, 0}, {2.5, 0}, {4.5, 0}, {6.5, 0}, {8.5, 0}}},
      // Heavy axle in front: on a line that is 0 up to 8 and rises to 1 at
      // 10 the reversed line (30 kN at its far end) wins at start 8: 30; the
      // part before it gives nothing.
      {"ReversedLineWinsWhereBetter",
       [] {
         CEffectDoc doc = MakeDoc({0.0, 8.0, 10.0}, 1);
         SetMoment(doc, 0, {0.0, 0.0, 1.0});
         doc.MovingLoadPattern = 1;
         AddVehicle(doc, 2.0, 2.0, {{0.0, 30.0}, {2.0, 10.0}}, {{0.0, 10.0}});
         return doc;
       },
       0, 0, ForceKind::Moment, 30.0, {{8.0, 1}}},
      {"NoAxlesAcrossTheWidth",
       [] {
         CEffectDoc doc = MakeDoc({0.0, 10.0}, 1);
         SetMoment(doc, 0, {1.0, 1.0});
         AddVehicle(doc, 2.0, 2.0, {}, {{0.0, 10.0}});
         return doc;
       },
       0, 0, ForceKind::Shear, 0.0, {}},
      // An influence line with a single load point has no segment.
      {"SingleLoadPointGivesNothing",
       [] {
         CEffectDoc doc = MakeDoc({0.0}, 1);
         SetMoment(doc, 0, {1.0});
         AddVehicle(doc, 2.0, 2.0, {{0.0, 10.0}}, {{0.0, 10.0}});
         return doc;
       },
       0, 0, ForceKind::Moment, 0.0, {}},
      {"NoLoadPointGivesNothing",
       [] {
         CEffectDoc doc = MakeDoc({}, 1);
         AddVehicle(doc, 2.0, 2.0, {{0.0, 10.0}}, {{0.0, 10.0}});
         return doc;
       },
       1, 1, ForceKind::Shear, 0.0, {}},
      // The best position at the line end, with the body beyond it: the other
      // vehicles stand wholly before it. "パターン１", single axle at 0, line
      // rising to 1 at the end: 10, 8, 6, 4, 2 (at 0 it adds nothing).
      {"PatternOneBestAtLineEndThenVehiclesBeforeIt",
       [] { return SingleAxleDoc({0.0, 10.0}, {0.0, 1.0}, 0); }, 0, 0, ForceKind::Moment, 30.0,
       {{2.0, 0}, {4.0, 0}, {6.0, 0}, {8.0, 0}, {10.0, 0}}},
      // "パターン２" and "パターン３", first axle (20 kN) at 0 standing on the
      // line end: 20; then the vehicle before it, ending at 10 with its 10 kN
      // axle there: 10.
      {"PatternTwoFirstAxleAtLineEndThenVehicleBeforeIt", [] { return SpikeAtEndDoc(1); }, 0, 0,
       ForceKind::Moment, 30.0, {{9.0, 0}, {10.0, 0}}},
      {"PatternThreeFirstAxleAtLineEndThenVehicleBeforeIt", [] { return SpikeAtEndDoc(2); }, 0, 0,
       ForceKind::Moment, 30.0, {{9.0, 0}, {10.0, 0}}},
      {"PatternThreeAsTwoForOtherValues", [] { return SpikeAtEndDoc(7); }, 0, 0, ForceKind::Moment, 30.0,
       {{9.0, 0}, {10.0, 0}}},
      // A zero extent: copies keep one grid step apart. Line 1 at 0 falling
      // to 0 at 0.005: 10 × (1 + 0.8 + 0.6 + 0.4 + 0.2); at 0.005 it adds
      // nothing.
      {"ZeroExtentCopiesStandOnDistinctStarts",
       [] {
         CEffectDoc doc = MakeDoc({0.0, 0.005}, 1);
         SetMoment(doc, 0, {1.0, 0.0});
         AddVehicle(doc, 0.0, 0.0, {{0.0, 10.0}}, {{0.0, 10.0}});
         return doc;
       },
       0, 0, ForceKind::Moment, 30.0, {{0.0, 0}, {0.001, 0}, {0.002, 0}, {0.003, 0}, {0.004, 0}}},
  };
  return cases;
}

class SearchEdgeCase : public ::testing::TestWithParam<std::size_t> {};

void ExpectOutcome(const EdgeCase& c, double value, const PlacementList& list) {
  EXPECT_DOUBLE_EQ(value, c.value);
  ASSERT_EQ(list.size(), c.placements.size());
  for (std::size_t n = 0; n < list.size(); ++n) {
    EXPECT_EQ(list[n].StartPosition, c.placements[n].Start) << "placement " << n;
    EXPECT_EQ(list[n].Reversed, c.placements[n].Reversed) << "placement " << n;
  }
}

TEST_P(SearchEdgeCase, TabulatedAndPlainGiveTheWorkedResult) {
  const EdgeCase& c = Cases()[GetParam()];
  SCOPED_TRACE(c.name);
  const CEffectDoc doc = c.build();
  MovingLoadSearch search(doc);
  const SearchOutcome fast = search.Search(0, 0, c.k, c.sign, c.kind);
  ExpectOutcome(c, fast.Value, fast.Placements);
  const SearchOutcome slow = reference::Search(doc, 0, 0, c.k, c.sign, c.kind);
  ExpectOutcome(c, slow.Value, slow.Placements);
}

INSTANTIATE_TEST_SUITE_P(Cases, SearchEdgeCase, ::testing::Range<std::size_t>(0, Cases().size()),
                         [](const auto& test) { return Cases()[test.param].name; });

// Ties: totals that print alike (three decimals, as the result files
// print them) are equal, and the copies that come first from the line start
// win, whatever the last bits of the sums. Each case is worked out by hand.
struct TieCase {
  std::string name;
  std::function<CEffectDoc()> build;
  int sign;
  double value;
  const char* printed;
  std::vector<double> starts;
  // The vehicle is its own turned image: tried turned as well.
  bool symmetric = false;
};

// Load points at `xs` with moment ordinates `ys`; "パターン１"; one vehicle
// with `axles` across the width and extent `extent`.
CEffectDoc TieDoc(std::vector<double> xs, std::vector<double> ys, double extent, const testing::Axles& axles) {
  CEffectDoc doc = MakeDoc(xs, 1);
  SetMoment(doc, 0, ys);
  AddVehicle(doc, extent, extent, axles, axles);
  return doc;
}

// Load points every millimetre from 0 to n mm.
std::vector<double> Millimetres(int n) {
  std::vector<double> xs;
  for (int j = 0; j <= n; ++j) xs.push_back(j / 1000.0);
  return xs;
}

// The ordinates step·(j + 1) at point j = 0 … n.
std::vector<double> Rising(int n, double step) {
  std::vector<double> ys;
  for (int j = 0; j <= n; ++j) ys.push_back(step * (j + 1));
  return ys;
}

// A zigzag 0, 1, 0, … at every metre up to `end`, times `scale`.
CEffectDoc ZigzagDoc(int end, double scale) {
  std::vector<double> xs, ys;
  for (int x = 0; x <= end; ++x) {
    xs.push_back(x);
    ys.push_back(x % 2 == 0 ? 0.0 : scale);
  }
  return TieDoc(xs, ys, 2.0, {{0.5, 10.0}, {1.5, 10.0}});
}

const std::vector<TieCase>& TieCases() {
  static const std::vector<TieCase> cases = {
      // Axles at 0.5 and 1.5 of an extent of 2 on a zigzag of period 2: one
      // axle rises as the other falls, every start gives 10 × 1 (the double
      // sums differ in the last bits). Starts run from −0.5 (first axle at
      // 0) to 6.5 (last axle at 8): four copies fit, from starts up to 0.5;
      // those from the line start win.
      {"ZigzagEqualCopiesFromTheLineStart", [] { return ZigzagDoc(8, 1.0); }, 0, 40.0, "40.000",
       {-0.5, 1.5, 3.5, 5.5}, true},
      {"ZigzagNegativeEqualCopiesFromTheLineStart", [] { return ZigzagDoc(8, -1.0); }, 1, -40.0, "-40.000",
       {-0.5, 1.5, 3.5, 5.5}, true},
      // The same across a peak 0 → 1 at 5 → 0: the starts s from 4 to 5
      // give 10 × (s/5 + (9 − s)/5) = 18; extent 10, one copy: the first.
      {"PeakPlateauTakesItsFirstStart",
       [] { return TieDoc({0.0, 5.0, 10.0}, {0.0, 1.0, 0.0}, 10.0, {{0.0, 10.0}, {1.0, 10.0}}); }, 0, 18.0, "18.000",
       {4.0}},
      // Ordinate 1 up to 1, rising to 1.00001 at 2, 0 at 3; one axle of
      // 10 kN: 10.0001 at 2 prints as 10.000 at 0.
      {"BelowThePrintedDigitTheEarlierWins",
       [] { return TieDoc({0.0, 1.0, 2.0, 3.0}, {1.0, 1.0, 1.00001, 0.0}, 10.0, {{0.0, 10.0}}); }, 0, 10.0, "10.000",
       {0.0}},
      // Rising to 1.00006 at 2: 10.0006 prints 10.001, first reached where
      // 10 × (1 + 0.00006 (s − 1)) ≥ 10.0005, s ≥ 1.8333…: at 1.834.
      {"ThePrintedDigitDecides",
       [] { return TieDoc({0.0, 1.0, 2.0, 3.0}, {1.0, 1.0, 1.00006, 0.0}, 10.0, {{0.0, 10.0}}); }, 0,
       10.0 * (1.0 + 0.00006 * 0.834), "10.001", {1.834}},
      // Ordinate 1 up to 1, 0 from 1.5 to 3, rising to 0.00002 at 4; extent
      // 2: a copy at 4 adds 0.0002, which leaves the total printed 10.000,
      // so the copy at 0 stands alone.
      {"ACopyBelowThePrintedDigitIsNotPlaced",
       [] {
         return TieDoc({0.0, 1.0, 1.5, 3.0, 4.0}, {1.0, 1.0, 0.0, 0.0, 0.00002}, 2.0, {{0.0, 10.0}});
       },
       0, 10.0, "10.000", {0.0}},
      // Ordinate 0.00003 from 0 to 1, 0.000006 from 3 to 4, 0.6 from 6 to
      // 7 and from 9 to 10 (0 between, 0.5 m ramps), one axle of 10 kN,
      // extent 2: copies at 0, 3, 6 and 9 give 0.0003 + 0.00006 + 6 + 6 =
      // 12.00036, printed 12.000, as do the two copies at 6 and 9 alone
      // (12.000): the fewest copies win, the earliest of them, where 6 ×
      // (t − 5.5) / 0.5 reaches 5.9995 at 5.99996 and 6 again at 8.99996.
      {"FewerCopiesThatPrintAlikeWin",
       [] {
         return TieDoc({0.0, 1.0, 1.5, 2.5, 3.0, 4.0, 4.5, 5.5, 6.0, 7.0, 7.5, 8.5, 9.0, 10.0},
                       {0.00003, 0.00003, 0.0, 0.0, 0.000006, 0.000006, 0.0, 0.0, 0.6, 0.6, 0.0, 0.0, 0.6, 0.6}, 2.0,
                       {{0.0, 10.0}});
       },
       0, 12.0, "12.000", {6.0, 9.0}},
      {"NegativeFewerCopiesThatPrintAlikeWin",
       [] {
         return TieDoc({0.0, 1.0, 1.5, 2.5, 3.0, 4.0, 4.5, 5.5, 6.0, 7.0, 7.5, 8.5, 9.0, 10.0},
                       {-0.00003, -0.00003, 0.0, 0.0, -0.000006, -0.000006, 0.0, 0.0, -0.6, -0.6, 0.0, 0.0, -0.6, -0.6},
                       2.0, {{0.0, 10.0}});
       },
       1, -12.0, "-12.000", {6.0, 9.0}},
      // On the half of the digit the file's own sum of the copies decides.
      // Load points every millimetre up to 0.007 m, ordinate 0.00005·(j + 1)
      // at point j, one axle of 3 kN, extent 0.001: a copy at j adds
      // 0.00015·(j + 1); all eight 0.0054, printed 0.005; the four largest
      // 0.0039; the five largest (j = 3 … 7) 0.00015·30 = 0.0045, whose
      // products summed from 0.0 in doubles give 0.0045000000000000005,
      // printed 0.005: five copies, not six.
      {"AtTheHalfOfTheDigitTheFewestCopiesThatPrintAlikeWin",
       [] { return TieDoc(Millimetres(7), Rising(7, 0.00005), 0.001, {{0.0, 3.0}}); }, 0, 0.0045, "0.005",
       {0.003, 0.004, 0.005, 0.006, 0.007}},
      // Up to 0.006 m, ordinate 0.0001·(j + 1), 3 kN, extent 0.002: copies
      // at 0, 2, 4 and 6 mm give 0.0003·16 = 0.0048, printed 0.005; three
      // copies at most 0.0003·(3 + 5 + 7) = 0.0045, whose products 0.0009,
      // 0.0015 and 0.0021 summed from 0.0 give 0.0045000000000000005,
      // printed 0.005: three copies, not four.
      {"AtTheHalfOfTheDigitOneCopyFewerPrintsAlike",
       [] { return TieDoc(Millimetres(6), Rising(6, 0.0001), 0.002, {{0.0, 3.0}}); }, 0, 0.0045, "0.005",
       {0.002, 0.004, 0.006}},
      {"NegativeAtTheHalfOfTheDigitOneCopyFewerPrintsAlike",
       [] { return TieDoc(Millimetres(6), Rising(6, -0.0001), 0.002, {{0.0, 3.0}}); }, 1, -0.0045, "-0.005",
       {0.002, 0.004, 0.006}},
      // Up to 0.009 m, ordinate 0.00018·(j + 1), 1 kN, extent 0.002: the
      // best, 0.00018·30 = 0.0054 (copies at 1, 3, 5, 7, 9 mm), prints
      // 0.005; three copies reach 0.00018·24 = 0.00432 at most, so four
      // print as the best only with 25 units, 0.0045, on the half: copies
      // at 0, 5, 7 and 9 mm (1 + 6 + 8 + 10) and at 1, 4, 7 and 9 mm
      // (2 + 5 + 8 + 10) both sum in the file to 0.0045000000000000005,
      // printed 0.005, and the earlier set is taken.
      {"AtTheHalfOfTheDigitTheEarliestSetThatPrintsAlikeWins",
       [] { return TieDoc(Millimetres(9), Rising(9, 0.00018), 0.002, {{0.0, 1.0}}); }, 0, 0.0045, "0.005",
       {0.0, 0.005, 0.007, 0.009}},
      // −0.00001 on a line of 1 m, room for one copy: the best, −0.0001,
      // prints as nothing placed.
      {"NegativeBelowThePrintedDigitPlacesNothing",
       [] { return TieDoc({0.0, 1.0}, {-0.00001, -0.00001}, 2.0, {{0.0, 10.0}}); }, 1, 0.0, "0.000", {}},
  };
  return cases;
}

class SearchTie : public ::testing::TestWithParam<std::size_t> {};

void ExpectTieOutcome(const TieCase& c, double value, const PlacementList& list) {
  EXPECT_NEAR(value, c.value, 1e-9 * (1.0 + std::fabs(c.value)));
  char printed[64];
  std::snprintf(printed, sizeof printed, "%.3f", value);
  EXPECT_STREQ(printed, c.printed);
  ASSERT_EQ(list.size(), c.starts.size());
  for (std::size_t n = 0; n < list.size(); ++n) {
    EXPECT_EQ(list[n].StartPosition, c.starts[n]) << "placement " << n;
    EXPECT_EQ(list[n].Reversed, 0) << "placement " << n;
  }
}

TEST_P(SearchTie, PlacementsThatPrintAlikeGoToTheEarlierStarts) {
  const TieCase& c = TieCases()[GetParam()];
  SCOPED_TRACE(c.name);
  CEffectDoc doc = c.build();
  for (int turned = 0; turned <= (c.symmetric ? 1 : 0); ++turned) {
    // A symmetric vehicle turned ties at every start too: the line as read
    // wins.
    doc.MovingLoadPattern = turned;
    MovingLoadSearch search(doc);
    const SearchOutcome fast = search.Search(0, 0, 0, c.sign, ForceKind::Moment);
    ExpectTieOutcome(c, fast.Value, fast.Placements);
    const SearchOutcome slow = reference::Search(doc, 0, 0, 0, c.sign, ForceKind::Moment);
    ExpectTieOutcome(c, slow.Value, slow.Placements);
  }
}

INSTANTIATE_TEST_SUITE_P(Ties, SearchTie, ::testing::Range<std::size_t>(0, TieCases().size()),
                         [](const auto& test) { return TieCases()[test.param].name; });

TEST(SearchPlacement, SingleAxleRecordsOrdinateAndProductPerAxle) {
  CEffectDoc doc = SingleAxleDoc({0.0, 10.0}, {1.0, 1.0}, 0);
  MovingLoadSearch search(doc);
  const SearchOutcome out = search.Search(0, 0, 0, 0, ForceKind::Moment);
  ASSERT_EQ(out.Placements.size(), 6u);
  for (const CLoadPlacement& p : out.Placements) {
    EXPECT_EQ(p.AxleCount, 1);
    EXPECT_EQ(p.Positions[0], p.StartPosition);
    EXPECT_EQ(p.Ordinates[0], 1.0);
    EXPECT_EQ(p.Products[0], 10.0);
  }
}

TEST(SearchPlacement, PatternTwoRecordsAxlesOffTheLineWithZero) {
  // Vehicle start −3: the axle at −3 is off the line (0.0), the one at 0 on
  // the peak.
  CEffectDoc doc = MakeDoc({0.0, 0.5, 10.0}, 1);
  SetMoment(doc, 0, {1.0, 0.0, 0.0});
  doc.InfluenceLinePattern = 1;
  AddVehicle(doc, 3.0, 3.0, {{0.0, 10.0}, {3.0, 10.0}}, {{0.0, 10.0}});
  MovingLoadSearch search(doc);
  const SearchOutcome out = search.Search(0, 0, 0, 0, ForceKind::Moment);
  ASSERT_FALSE(out.Placements.empty());
  const CLoadPlacement& p = out.Placements[0];
  EXPECT_EQ(p.Positions[0], -3.0);
  EXPECT_EQ(p.Positions[1], 0.0);
  EXPECT_EQ(p.Ordinates[0], 0.0);
  EXPECT_EQ(p.Ordinates[1], 1.0);
  EXPECT_EQ(p.Products[1], 10.0);
}

TEST(SearchShear, AxleOnTheJumpTakesTheValueOfTheSearchedSign) {
  // Shear line −0.4 → jump at 5 from −0.5 to +0.5 → 0.6 at 10 (linear on
  // each side). A single 10 kN axle with extent 20 (one vehicle only).
  CEffectDoc doc = MakeDoc({0.0, 5.0, 10.0}, 1);
  testing::SetShear(doc, 0, {0.0, -0.5, 0.0});
  testing::SetJump(doc, 0, 1, 0.5);
  AddVehicle(doc, 20.0, 20.0, {{0.0, 10.0}}, {{0.0, 10.0}});
  MovingLoadSearch search(doc);
  const SearchOutcome positive = search.Search(0, 0, 0, 0, ForceKind::Shear);
  ASSERT_EQ(positive.Placements.size(), 1u);
  EXPECT_EQ(positive.Placements[0].StartPosition, 5.0);
  EXPECT_EQ(positive.Value, 5.0);
  const SearchOutcome negative = search.Search(0, 0, 0, 1, ForceKind::Shear);
  ASSERT_EQ(negative.Placements.size(), 1u);
  EXPECT_EQ(negative.Placements[0].StartPosition, 5.0);
  EXPECT_EQ(negative.Value, -5.0);
}

// Beside the jump a load takes the ordinate of the line on its own side:
// the segment before the jump ends at the value before it, the one after
// starts at the value after it, and only a load on the jump itself takes
// the value of the searched sign. Two lines with a jump of 1 at a support at
// 5, one flat before it, one flat after it (the shear beside a support).
// Two axles of 10 kN 2.0 apart: the best is one axle on the jump (10 kN ×
// 1) and the other on 0, on both lines; a straight line from the jump's
// other value across the flat side would have given the other axle 0.6
// (16 kN).
TEST(SearchShear, BesideTheJumpALoadTakesTheLineOfItsOwnSide) {
  struct Side {
    const char* name;
    std::vector<double> xs, before;
    int jumpPoint;
    double after;
    int sign;
    double value;
    std::vector<double> ordinates;
  };
  const Side sides[] = {
      // 0 … 0 at 5, jump to −1, back to 0 at 6: the second axle on the jump.
      {"AfterTheSupport", {0.0, 5.0, 6.0, 10.0}, {0.0, 0.0, 0.0, 0.0}, 1, -1.0, 1, -10.0, {0.0, -1.0}},
      // 0 at 4 up to +1 at 5, jump to 0, 0 beyond: again the second axle on
      // the jump (the first start of the best effect).
      {"BeforeTheSupport", {0.0, 4.0, 5.0, 10.0}, {0.0, 0.0, 1.0, 0.0}, 2, 0.0, 0, 10.0, {0.0, 1.0}},
  };
  for (const Side& side : sides) {
    SCOPED_TRACE(side.name);
    CEffectDoc doc = MakeDoc(side.xs, 1);
    testing::SetShear(doc, 0, side.before);
    testing::SetJump(doc, 0, side.jumpPoint, side.after);
    AddVehicle(doc, 20.0, 20.0, {{0.0, 10.0}, {2.0, 10.0}}, {{0.0, 10.0}});
    MovingLoadSearch search(doc);
    const SearchOutcome fast = search.Search(0, 0, 0, side.sign, ForceKind::Shear);
    const SearchOutcome slow = reference::Search(doc, 0, 0, 0, side.sign, ForceKind::Shear);
    for (const PlacementList* list : {&fast.Placements, &slow.Placements}) {
      ASSERT_EQ(list->size(), 1u);
      const CLoadPlacement& p = (*list)[0];
      EXPECT_TRUE(p.Positions[0] == 5.0 || p.Positions[1] == 5.0);
      EXPECT_EQ(std::vector<double>(p.Ordinates.begin(), p.Ordinates.begin() + 2), side.ordinates);
    }
    EXPECT_EQ(fast.Value, side.value);
    EXPECT_EQ(slow.Value, side.value);
  }
}

TEST(SearchArithmetic, ExtentOnTheGridIsItsGridDistance) {
  // 1.3 + 0.4 is 1.7000000000000002 > 1.7 in doubles, yet a vehicle of
  // extent 0.4 at 1.3 ends where the one at 1.7 begins: both stand. The line
  // is 1 from 1.3 to 1.7 and falls to 0 at 1.2 and 1.8: 10 + 10.
  CEffectDoc doc = MakeDoc({0.0, 1.2, 1.3, 1.7, 1.8, 3.0}, 1);
  SetMoment(doc, 0, {0.0, 0.0, 1.0, 1.0, 0.0, 0.0});
  AddVehicle(doc, 0.4, 0.4, {{0.0, 10.0}}, {{0.0, 10.0}});
  MovingLoadSearch search(doc);
  const SearchOutcome out = search.Search(0, 0, 0, 0, ForceKind::Moment);
  const SearchOutcome slow = reference::Search(doc, 0, 0, 0, 0, ForceKind::Moment);
  for (const PlacementList* list : {&out.Placements, &slow.Placements}) {
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].StartPosition, 1.3);
    EXPECT_EQ((*list)[1].StartPosition, 1.7);
  }
  EXPECT_EQ(out.Value, 20.0);
  EXPECT_EQ(slow.Value, 20.0);
}

}  // namespace
}  // namespace dravik::fennick
