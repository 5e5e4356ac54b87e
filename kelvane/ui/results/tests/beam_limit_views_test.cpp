// The limit-state beam pages on records built here: member lists and their
// maps, the layouts of both variants, the values, "────" cells, verdicts and
// editable bar cells of every slot. Expected figures are worked by hand from
// the records (Z = d / 1.15, 0.7 × Vcd, the larger fatigue moment).

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <iostream>
#include <limits>

#include "kelvane/ui/results/beam_limit_views.h"
#include "kelvane/ui/results/limit_state_views.h"
#include "kelvane/ui/results/result_cells.h"
#include "results_fakes.h"

namespace dravik::kelvane::ui {
namespace {

using namespace results_test;

// Limit-state design values of the slab check file's head.
void LimitHeader(ResultsData& r) {
  SlabCheckHeader& h = r.slab.Header;
  h.DesignMethod = 1;
  // The first strength is the one the ultimate bending page shows, as "18.5"; it also enters the
  // limit of pw worked out below.
  h.ConcreteDesignStrength = {18.46, 24.0, 24.0};
  h.SteelDesignYieldStrength = {345.0, 345.0, 345.0};
  // The bending capacity formula holds up to pw = 0.75·0.68·18.46/345·
  // 0.0035/(0.0035 + 0.001725) = 0.75·0.0363850·0.669856 = 0.018280.
  h.SteelYoungModulus = 200.0;
  // The first value serves the ultimate shear page and the second the serviceability one. They
  // differ so that a mix-up shows: 0.4567 reads "0.457", 0.5432 reads "0.543".
  h.ShearDesignStrength = {0.4567, 0.5432, 0.5};
  h.StirrupStressLimit = 120.0;
  h.DiffusionCoefficientD0 = 200.0;
  h.DiffusionCoefficientDk = 0.5;
  h.SurfaceChloride = 13.0;
  h.ChlorideLimit = 1.2;
}

// Results by load case: every case in use, both fatigue entries, stirrups,
// every check passing by a margin.
ResultsData LimitCaseResults() {
  // All six cases are marked as checked. Tests that need a shorter list overwrite CaseChecked
  // afterwards, before calling Load.
  ResultsData r = CaseResults({1, 1, 1, 1, 1, 1});
  LimitHeader(r);
  BeamCaseResults& c = r.beam.CaseResults;
  c.CraneFatigueUsed = {1, 1};
  c.CaseBetaD = {1.0, 0.95};
  c.CaseBetaP = {1.1, 1.2};
  c.CaseBetaN = {1.0, 1.0};
  c.CaseStirrupShear = {210.0, 220.0};
  c.CaseCrackK = {0.25, 0.26};
  c.CaseCrackJ = {0.917, 0.913};
  c.CaseCrackWidthLimit = {0.2, 0.2};
  c.CaseNetCover = 40.0;
  for (std::size_t k = 0; k < 6; ++k) {
    // The moments move by 1 with the case, so a page filled from the wrong case shows another
    // figure: case 4 holds -304 and 254.
    c.UltMoment[k] = {-300.0 - k, 250.0 + k};
    c.UltRequiredSteel[k] = {1500.0, 1200.0};
    c.UltMomentCapacity[k] = {700.0, 700.0};
    c.UltMomentRatio[k] = {0.5, 0.4};
    c.UltShear[k] = {200.0, 190.0};
    c.UltConcreteShear[k] = {300.0, 310.0};
    // The capacities add up, 300 + 210 = 510 and 310 + 220 = 530. The ratios are set separately,
    // since the pages show the stored ratio; changing a force here does not change a verdict.
    c.UltShearCapacity[k] = {510.0, 530.0};
    c.UltShearRatio[k] = {0.4, 0.4};
    c.UltWebCrushing[k] = {2000.0, 2000.0};
    c.UltWebRatio[k] = {0.1, 0.1};
    c.SvcMoment[k] = {-150.0, 120.0};
    c.SvcSteelStressIncrease[k] = {80.0, 70.0};
    c.SvcCrackWidth[k] = {0.1, 0.12};
    // 100 is below 0.7 × 200 = 140, so the concrete alone passes and the stirrup stress does not
    // decide.
    c.SvcShear[k] = {100.0, 100.0};
    c.SvcConcreteShear[k] = {200.0, 200.0};
    c.SvcStirrupStress[k] = {0.0, 0.0};
    // Chloride figures exist for side 1 only; by load case the page leaves side 0 unchecked.
    c.CaseChlorideWL[k] = {0.0, 0.000512};
    c.CaseDiffusionCoefficient[k] = {0.0, 0.61};
    c.CaseChlorideConcentration[k] = {0.0, 0.6};
    c.CaseChlorideRatio[k] = {0.0, 0.5};
  }
  for (std::size_t e = 0; e < 2; ++e) {
    auto& t = c.FatigueTables;
    const double entry = static_cast<double>(e);
    // Tables 0 and 1 hold the two candidates for the permanent moment, 2 and 3 those for the
    // variable one. Entry 1 has 11 where entry 0 has 10, so a test can tell which entry filled the
    // page.
    t[0][e] = {10.0 + entry, 10.0};
    t[1][e] = {5.0, 5.0};
    t[2][e] = {40.0, 40.0};
    t[3][e] = {20.0, 20.0};
    t[18][e] = {1.5, 1.5};
    t[19][e] = {30.0, 30.0};
    t[21][e] = {3.0, 3.0};
    t[22][e] = {60.0, 60.0};
    // Tables 27, 30 and 53 are cycles. They have to be non-zero: a 0 makes the page treat the
    // check as not run and show "────".
    t[27][e] = {2000000.0, 2000000.0};
    t[30][e] = {1000000.0, 1000000.0};
    t[33][e] = {150.0, 150.0};
    t[34][e] = {12.0, 12.0};
    t[35][e] = {0.5, 0.5};
    t[36][e] = {0.3, 0.3};
    t[39][e] = {50.0, 50.0};
    t[40][e] = {45.0, 45.0};
    t[41][e] = {80.0, 80.0};
    t[42][e] = {50.0, 50.0};
    t[43][e] = {250.0, 250.0};
    t[44][e] = {3000000.0, 3000000.0};
    t[47][e] = {180.0, 180.0};
    // Table 48 is the ratio without stirrups and 57 the one with them; 0.4 against 0.6 shows which
    // of the two a page has read.
    t[48][e] = {0.4, 0.4};
    t[49][e] = {20.0, 20.0};
    t[50][e] = {35.0, 35.0};
    t[53][e] = {4000000.0, 4000000.0};
    t[56][e] = {140.0, 140.0};
    t[57][e] = {0.6, 0.6};
  }
  return r;
}

// A check point passing every check by a margin, with stirrups.
BeamCheckPoint LimitPoint() {
  // Starts from the general passing point and adds what the limit-state pages read; fields not set
  // here keep the values of PassingPoint.
  BeamCheckPoint p = PassingPoint();
  p.StirrupSize = 13;
  p.StirrupSetArea = 506.8;
  p.RequiredSteelArea = {1500.0, 1300.0};
  p.MomentCapacity = {700.0, 700.0};
  p.BendingRatio = {0.5, 0.4};
  p.ShearBetaD = {1.0, 0.95};
  p.ShearBetaP = {1.1, 1.2};
  p.ShearBetaN = {1.0, 1.0};
  // Concrete 300 and stirrups 210 give the total of 510, but nothing recomputes it: a test that
  // changes one of them leaves the total and the ratio as they are.
  p.ConcreteShearCapacity = {300.0, 300.0};
  p.StirrupShearCapacity = {210.0, 210.0};
  p.TotalShearCapacity = {510.0, 510.0};
  p.ShearRatio = {0.4, 0.4};
  p.WebCrushingCapacity = {2000.0, 2000.0};
  p.WebCrushingRatio = {0.1, 0.1};
  p.ServiceMoment = {-150.0, 120.0};
  p.ServiceNeutralAxisRatio = {0.25, 0.25};
  p.ServiceLeverArmRatio = {0.917, 0.917};
  p.SteelStressSe = {80.0, 70.0};
  p.CrackWidth = {0.1, 0.12};
  p.CrackWidthLimit = {0.2, 0.2};
  p.ServiceShear = {100.0, 100.0};
  p.ServiceConcreteShear = {200.0, 200.0};
  // A net cover of 0 marks the upper side as having no chloride check, so its other chloride
  // figures stay at 0 as well.
  p.ChlorideNetCover = {0.0, 40.0};
  p.CrackWidthRatio = {0.0, 0.000512};
  p.DiffusionCoefficient = {0.0, 0.61};
  p.ChlorideConcentration = {0.0, 0.6};
  p.ChlorideRatio = {0.0, 0.5};
  // The first index is the load, 0 permanent and 1 variable; the second is the side. Setting
  // [1][side] to 0 takes the variable load away from that side.
  p.FatigueMoment = {{{10.0, 10.0}, {40.0, 40.0}}};
  p.FatigueSteelStress = {{{30.0, 30.0}, {60.0, 60.0}}};
  p.FatigueConcreteStress = {{{1.5, 1.5}, {3.0, 3.0}}};
  p.SteelEquivalentCycles = {2000000.0, 2000000.0};
  p.ConcreteEquivalentCycles = {1000000.0, 1000000.0};
  p.SteelFatigueStrength = {150.0, 150.0};
  p.ConcreteFatigueStrength = {12.0, 12.0};
  p.SteelFatigueRatio = {0.5, 0.5};
  p.ConcreteFatigueRatio = {0.3, 0.3};
  p.PermanentShearForce = {80.0, 80.0};
  p.VariableShearForce = {50.0, 50.0};
  p.FatigueShearCapacity = {250.0, 250.0};
  p.ShearLifeSum = {3000000.0, 3000000.0};
  p.ShearFatigueStrength = {180.0, 180.0};
  // Kept apart from the stirrup ratio of 0.6 below, so the two ways of judging shear fatigue
  // cannot be confused.
  p.ShearFatigueRatio = {0.4, 0.4};
  p.StirrupEquivalentCycles = {4000000.0, 4000000.0};
  p.StirrupPermanentStress = {20.0, 20.0};
  p.StirrupVariableStress = {35.0, 35.0};
  p.StirrupFatigueStrength = {140.0, 140.0};
  p.StirrupFatigueRatio = {0.6, 0.6};
  return p;
}

ResultsData LimitPointResults(int supports, int spans) {
  ResultsData r = CheckPointResults(supports, spans);
  LimitHeader(r);
  r.beam.Conditions.FatigueEffectiveDepth = {950.0, 950.0};
  // Every point is replaced by the same record, so what CheckPointResults put into the points is
  // lost and points differ only where a test changes them. The line's counts of supports and spans
  // remain.
  for (BeamCheckPoint& p : r.beam.CurrentBeamLine.CheckPoints) p = LimitPoint();
  return r;
}

// The window logic with the limit-state views.
struct LimitView {
  explicit LimitView(ResultsData data) : results(std::move(data)), view(results, state, host, views) {}
  // The order of the members matters: view is built from the four before it. It reads this results
  // object, so a test may change v.results after construction; the change shows at the next Load,
  // selection or refresh.
  ResultsData results;
  ResultWindowState state;
  FakeHost host;
  LimitStateViews views;
  ResultsView view;
  ResultGrid& Grid(int g) { return view.GridofGnk_h[static_cast<std::size_t>(g)]; }
  // Refers to the record itself, so writing through it changes what the next fill shows. The index
  // is a check point, not a list position, and is not range-checked.
  BeamCheckPoint& Point(int k) { return results.beam.CurrentBeamLine.CheckPoints[static_cast<std::size_t>(k)]; }
};

// Text and colour are checked together, because a refill that changed only one of them would show
// an OK in the colour of an N.G.
void ExpectVerdict(const ResultGrid& g, int row, int col, bool ok) {
  EXPECT_EQ(g.Text(row, col), ok ? kOkText : kNgText) << "(" << row << ", " << col << ")";
  EXPECT_EQ(g.ForeColorAt(row, col), ok ? kOkColor : kNgColor) << "(" << row << ", " << col << ")";
}

// The editor's background colour is the only sign that a cell can be edited. A cell without any
// background compares unequal, so it counts as unmarked.
bool Marked(const ResultGrid& g, int row, int col) { return g.BackColorAt(row, col) == kEditorBackColor; }

// ---------------------------------------------------------------- lists

TEST(BeamLimitLists, LoadCasesInUseAndTheirMap) {
  LimitView v(LimitCaseResults());
  // Only values above 0 put a case in the list: 2 counts as in use, -1 does not. That leaves cases
  // 0, 2, 4 and 5, so positions and cases part from position 1 on.
  v.results.beam.CaseResults.CaseChecked = {1, 0, 2, -1, 1, 1};
  v.view.Load();
  const std::vector<std::string> listed = {"常時", "クレーン時", "牽引時", "接岸時"};
  EXPECT_EQ(v.view.Cmb_Genk1[0].Items(), listed);
  EXPECT_EQ(v.view.Cmb_Genk1[1].Items(), listed);
  EXPECT_EQ(v.state.CaseOfListPos, (std::vector<std::int16_t>{0, 2, 4, 5}));
  EXPECT_EQ(v.view.Cmb_Genk1[0].ListIndex(), 0);
  EXPECT_EQ(v.view.Cmb_Genk1[2].Items(), (std::vector<std::string>{"クレーン時", "クレーン＋地震時"}));
  // Choosing 牽引時 fills the ultimate page from case 4.
  v.results.beam.CaseResults.UltMoment[4] = {-11.0, 44.0};
  // Position 2 maps to case 4. The moment was changed after Load, so this also shows that a
  // selection reads the record anew.
  v.view.Cmb_Genk1[0].Select(2);
  EXPECT_EQ(v.Grid(0).Text(3, 2), "44.000");
  // A second fill leaves one set of entries.
  FillBeamLimitMemberList(v.view, 0);
  // Filling must replace the entries and the map. Appending would leave eight entries, and the
  // positions would no longer fit the map.
  EXPECT_EQ(v.view.Cmb_Genk1[0].Items(), listed);
  EXPECT_EQ(v.state.CaseOfListPos.size(), 4u);
}

TEST(BeamLimitLists, TheCraneEarthquakeEntryAloneShowsEntryOne) {
  ResultsData data = LimitCaseResults();
  // Entry 0 is out of use, so list position 0 stands for entry 1. Taking the position as the entry
  // would show 0.111 instead of 0.777.
  data.beam.CaseResults.CraneFatigueUsed = {0, 1};
  data.beam.CaseResults.FatigueTables[35][1] = {0.777, 0.5};  // fsrd ratio of entry 1
  data.beam.CaseResults.FatigueTables[35][0] = {0.111, 0.5};
  LimitView v(std::move(data));
  v.view.Load();
  EXPECT_EQ(v.view.Cmb_Genk1[2].Items(), (std::vector<std::string>{"クレーン＋地震時"}));
  // The six load cases are listed independently of the fatigue entries; filling page 2 must not
  // shorten the map that pages 0 and 1 use.
  EXPECT_EQ(v.state.CaseOfListPos.size(), 6u);  // pages 0 and 1 built it
  EXPECT_EQ(v.Grid(5).Text(2, 1), "0.777");
  EXPECT_EQ(v.Grid(2).Text(9, 1), "11.000");  // entry 1: candidates 11 and 5
  EXPECT_EQ(v.Grid(8).Text(6, 1), "140.000");
}

TEST(BeamLimitLists, CheckPointsSupportsFirst) {
  // Supports come first in the list and in the record, and the span numbers start again at 1, so
  // the third entry is span 1 and check point 2.
  LimitView v(LimitPointResults(2, 3));
  v.view.Load();
  const std::vector<std::string> listed = {"支点部 1", "支点部 2", "支間部 1", "支間部 2", "支間部 3"};
  for (int p = 0; p < 3; ++p) EXPECT_EQ(v.view.Cmb_Genk1[p].Items(), listed) << p;
  EXPECT_EQ(v.results.beam.CurrentBeamLine.CheckPointOfListPos, (std::vector<std::int16_t>{0, 1, 2, 3, 4}));
  FillBeamLimitMemberList(v.view, 1);
  EXPECT_EQ(v.view.Cmb_Genk1[1].Items(), listed);

  // Without supports the first span is check point 0; an offset left over from the supports would
  // read the wrong record.
  LimitView spans(LimitPointResults(0, 2));
  spans.Point(0).DesignMoment = {-1.0, 77.0};
  spans.view.Load();
  EXPECT_EQ(spans.view.Cmb_Genk1[0].List(0), "支間部 1");
  EXPECT_EQ(spans.Grid(0).Text(3, 2), "77.000");  // check point 0
}

TEST(BeamLimitLists, AnEmptyListSelectsNothingAndKeepsTheLayout) {
  LimitView v(LimitCaseResults());
  // With no case and no fatigue entry in use the three lists are empty. Load then has nothing to
  // select, and no page may be filled from index 0 as a fallback.
  v.results.beam.CaseResults.CaseChecked = {0, 0, 0, 0, 0, 0};
  v.results.beam.CaseResults.CraneFatigueUsed = {0, 0};
  v.view.Load();
  for (int p = 0; p < 3; ++p) {
    EXPECT_EQ(v.view.Cmb_Genk1[p].ListCount(), 0);
    EXPECT_EQ(v.view.Cmb_Genk1[p].ListIndex(), -1);
  }
  // The captions are set up apart from the values, so they are there while the value cells stay
  // blank.
  EXPECT_EQ(v.Grid(0).Text(1, 0), "部材幅   b(mm)");
  EXPECT_EQ(v.Grid(0).Text(1, 1), "");
}

// ---------------------------------------------------------------- layouts

TEST(BeamLimitLayout, SizesOfEverySlot) {
  // One entry per slot; the 0 only holds the place of slot 6, which the loop skips. With 100 for
  // the frame and 300 per row, 5500 gives 18 rows and 2200 gives 7, heading row included, so the
  // last rows are 17 and 6.
  const int heights[] = {5500, 5500, 5500, 5500, 4600, 2200, 0, 3700, 2800};
  for (bool byCase : {true, false}) {
    LimitView v(byCase ? LimitCaseResults() : LimitPointResults(1, 1));
    v.view.Load();
    for (int g = 0; g < 9; ++g) {
      if (g == 6) continue;
      SCOPED_TRACE(std::to_string(g) + (byCase ? " by case" : " by point"));
      EXPECT_EQ(v.Grid(g).Width(), 4300);
      EXPECT_EQ(v.Grid(g).Height(), heights[g]);
      EXPECT_EQ(v.Grid(g).Cols(), 3);
      EXPECT_EQ(v.Grid(g).Rows(), (heights[g] - 100) / 300);
      EXPECT_EQ(v.Grid(g).Text(0, 1), "上　側");
      EXPECT_EQ(v.Grid(g).Text(0, 2), "下　側");
      EXPECT_TRUE(v.Grid(g).Centred());
    }
    // Slot 6 leaves no trace.
    const std::uint64_t before = v.Grid(6).Revision();
    SetupBeamLimitGrid(v.view, 6);
    ShowBeamLimitResults(v.view, 6, 0);
    EXPECT_EQ(v.Grid(6).Revision(), before);
  }
}

struct CaptionCase {
  const char* name;
  bool byCase;
  bool stirrups;
  int grid;
  int row;
  const char* caption;
};

// The table holds captions that depend on the variant or the stirrups, and some that are easily
// confused. In slot 2 the two variants swap the stress rows: row 10 is σpc by load case but σps by
// check point, so the value rows must swap with them.
const CaptionCase kCaptions[] = {
    {"slot 0 depth", true, true, 0, 2, "有効高さ h(mm)"},
    {"slot 0 count", true, true, 0, 6, "使用本数１(本)"},
    {"slot 1 depth", true, true, 1, 2, "有効高さ d(mm)"},
    {"slot 1 count", false, true, 1, 5, "使用本数１"},
    {"slot 2 depth", true, true, 2, 2, "有効高さ d(mm)"},
    {"slot 2 count", true, true, 2, 4, "使用本数１"},
    {"slot 2 row 10 by case", true, true, 2, 10, "(永久荷重) σpc"},
    {"slot 2 row 11 by case", true, true, 2, 11, "(永久荷重) σps"},
    {"slot 2 row 13 by case", true, true, 2, 13, "(変動荷重) σpc"},
    {"slot 2 row 10 by point", false, true, 2, 10, "(永久荷重) σps"},
    {"slot 2 row 11 by point", false, true, 2, 11, "(永久荷重) σpc"},
    {"slot 2 row 14 by point", false, true, 2, 14, "(変動荷重) σpc"},
    {"slot 2 row 17 stirrups", true, true, 2, 17, "Ns－せん断 (回)"},
    {"slot 2 row 17 none", true, false, 2, 17, "Nc－せん断 (回)"},
    {"slot 3 verdicts", true, true, 3, 14, "検討結果の照査"},
    {"slot 4 spacing", true, true, 4, 7, "配置間隔 (mm)"},
    {"slot 4 share", false, true, 4, 11, "Vcd×0.7"},
    {"slot 5 ratio", true, true, 5, 2, "γi･σrd/(fsrd/γb)"},
    {"slot 7 ratio", false, true, 7, 10, "γi･Cd/Clim"},
    {"slot 8 stirrups", true, true, 8, 4, "補強筋応力度 σwpd"},
    {"slot 8 by case row 4", true, false, 8, 4, "Vrd(海→陸)"},
    {"slot 8 by case row 5", true, false, 8, 5, "Vrd(陸→海)"},
    {"slot 8 by point row 4", false, false, 8, 4, "Vrd"},
    {"slot 8 by point row 5", false, false, 8, 5, "Nc(回)"},
    {"slot 8 row 7", false, false, 8, 7, "Vrd/Vrcd"},
};

TEST(BeamLimitLayout, Captions) {
  for (const CaptionCase& c : kCaptions) {
    SCOPED_TRACE(c.name);
    ResultsData data = c.byCase ? LimitCaseResults() : LimitPointResults(1, 1);
    // The stirrup size is held in three places: the case results, the stirrup groups and each
    // point. All are set alike, so the caption does not depend on which of them a layout reads.
    data.beam.CaseResults.CaseStirrupSize = c.stirrups ? 13 : 0;
    for (StirrupGroup& group : data.beam.Conditions.StirrupGroups) group.Size = c.stirrups ? 13 : 0;
    for (BeamCheckPoint& p : data.beam.CurrentBeamLine.CheckPoints) p.StirrupSize = c.stirrups ? 13 : 0;
    LimitView v(std::move(data));
    v.view.Load();
    EXPECT_EQ(v.Grid(c.grid).Text(c.row, 0), c.caption);
  }
}

// ---------------------------------------------------------------- by load case

TEST(BeamLimitByCase, LeverArmAndTheConcreteShare) {
  LimitView v(LimitCaseResults());
  // 575 / 1.15 = 500.0 and 500 / 1.15 = 434.78, shown as 434.8. Both shear pages must give the
  // same lever arm, hence the loop over slots 3 and 4.
  v.results.beam.CaseResults.CaseEffectiveDepth = {575.0, 500.0};
  // 0.7 × 123.456 = 86.4192 reads "86.419" in row 11, below the full value in row 10; the other
  // side gives 0.7 × 200 = 140.
  v.results.beam.CaseResults.SvcConcreteShear[0] = {123.456, 200.0};
  v.view.Load();
  for (int g : {3, 4}) {
    EXPECT_EQ(v.Grid(g).Text(9, 1), "500.0") << g;
    EXPECT_EQ(v.Grid(g).Text(9, 2), "434.8") << g;
  }
  EXPECT_EQ(v.Grid(4).Text(10, 1), "123.456");
  EXPECT_EQ(v.Grid(4).Text(11, 1), "86.419");
  EXPECT_EQ(v.Grid(4).Text(11, 2), "140.000");
  EXPECT_EQ(v.Grid(3).Text(5, 1), "0.457");   // f'vcd, ultimate
  EXPECT_EQ(v.Grid(4).Text(5, 2), "0.543");   // f'vcd, serviceability
  EXPECT_EQ(v.Grid(0).Text(13, 1), "18.5");   // f'cd
}

TEST(BeamLimitByCase, WithoutStirrups) {
  LimitView v(LimitCaseResults());
  BeamCaseResults& c = v.results.beam.CaseResults;
  c.CaseStirrupSize = 0;
  // Side 0: 0.7 × 200 = 140 below 150, σwd far below its limit; side 1:
  // 140 carries 140.
  c.SvcShear[0] = {150.0, 140.0};
  // A stress of 1.0 would meet the limit of 120 if stirrups existed. Side 0 must still fail, which
  // shows that the stress counts only with a stirrup size.
  c.SvcStirrupStress[0] = {1.0, 1.0};
  c.FatigueTables[48][0] = {0.85, 0.5};
  v.view.Load();
  for (int row : {6, 7, 8, 9, 11}) {
    EXPECT_EQ(v.Grid(3).Text(row, 1), kNotApplicableText) << row;
    EXPECT_EQ(v.Grid(3).Text(row, 2), kNotApplicableText) << row;
  }
  // The concrete's share stays a figure; only the rows that depend on stirrups turn to "────".
  EXPECT_EQ(v.Grid(3).Text(10, 1), "300.0");
  for (int row : {6, 7, 8, 9, 12, 13}) EXPECT_EQ(v.Grid(4).Text(row, 2), kNotApplicableText) << row;
  ExpectVerdict(v.Grid(4), 14, 1, false);
  ExpectVerdict(v.Grid(4), 14, 2, true);
  // 0.85 comes from table 48; table 57 still holds 0.6, which would show if the page ignored the
  // missing stirrups.
  EXPECT_EQ(v.Grid(8).Text(7, 1), "0.850");
  EXPECT_EQ(v.Grid(8).Text(4, 1), "50.0");  // Vrd(海→陸)
  EXPECT_EQ(v.Grid(2).Text(17, 1), "3000000");  // Nc in shear
}

TEST(BeamLimitByCase, StirrupStressAtItsLimitPasses) {
  LimitView v(LimitCaseResults());
  BeamCaseResults& c = v.results.beam.CaseResults;
  // 150 is above 0.7 × 200 = 140 on both sides, so the concrete cannot pass them and the stirrup
  // stress alone decides: 120.0 equals the limit and passes, 120.1 does not.
  c.SvcShear[0] = {150.0, 150.0};
  c.SvcStirrupStress[0] = {120.0, 120.1};
  v.view.Load();
  ExpectVerdict(v.Grid(4), 14, 1, true);
  ExpectVerdict(v.Grid(4), 14, 2, false);
  EXPECT_EQ(v.Grid(4).Text(13, 1), "120.0");
}

TEST(BeamLimitByCase, BarGroupsASideLacks) {
  LimitView v(LimitCaseResults());
  BeamCaseResults& c = v.results.beam.CaseResults;
  // A size of 0 means that the side lacks the second bar group. Side 1 keeps it, so both states
  // stand next to each other in the same rows.
  c.CaseBarSize2 = {0.0, 19.0};
  c.CaseBarCounts[1][2] = 3;
  v.view.Load();
  const ResultGrid& g = v.Grid(0);
  EXPECT_EQ(g.Text(7, 2), "19");
  EXPECT_EQ(g.Text(8, 2), "3");
  EXPECT_TRUE(Marked(g, 7, 2));
  // The size cell carries the editor mark, the count cell below it does not.
  EXPECT_FALSE(Marked(g, 8, 2));
  for (int row : {7, 8}) {
    // A missing group is blank, not "0" and not "────", and has no background, so it does not look
    // like something to edit.
    EXPECT_EQ(g.Text(row, 1), "") << row;
    EXPECT_FALSE(g.BackColorAt(row, 1).has_value()) << row;
  }
  EXPECT_TRUE(Marked(g, 5, 1));
  EXPECT_TRUE(Marked(g, 5, 2));
  EXPECT_FALSE(Marked(g, 6, 1));
  EXPECT_TRUE(Marked(v.Grid(1), 6, 2));
  EXPECT_TRUE(Marked(v.Grid(2), 5, 2));
  EXPECT_FALSE(Marked(v.Grid(3), 6, 1));  // no stirrup editor by load case
}

struct CandidateCase {
  double first;
  double second;
  const char* shown;
};

TEST(BeamLimitByCase, TheLargerFatigueMomentWithItsSign) {
  // The candidate with the larger absolute value is shown with its own sign: 3 and -7 give -7. At
  // a tie, as with 12.5 and -12.5, the second candidate is shown.
  const CandidateCase cases[] = {{12.5, -12.5, "-12.500"}, {3.0, -7.0, "-7.000"}, {-9.0, 4.0, "-9.000"}};
  for (const CandidateCase& k : cases) {
    LimitView v(LimitCaseResults());
    auto& t = v.results.beam.CaseResults.FatigueTables;
    t[0][0] = {k.first, 0.0};
    t[1][0] = {k.second, 0.0};
    // The permanent moment is tested on side 0 and the variable one on side 1, so each case covers
    // both pairs of tables and both columns.
    t[2][0] = {0.0, k.first};
    t[3][0] = {0.0, k.second};
    v.view.Load();
    EXPECT_EQ(v.Grid(2).Text(9, 1), k.shown) << k.first << " " << k.second;
    EXPECT_EQ(v.Grid(2).Text(12, 2), k.shown) << k.first << " " << k.second;
  }
}

TEST(BeamLimitByCase, ChlorideOfTheLowerSideOnly) {
  LimitView v(LimitCaseResults());
  v.view.Load();
  const ResultGrid& g = v.Grid(7);
  for (int row = 1; row <= 11; ++row) {
    EXPECT_EQ(g.Text(row, 1), kNotApplicableText) << row;
    // "────" has no verdict colour; a colour left on it would suggest a judgement that was not
    // made.
    EXPECT_FALSE(g.ForeColorAt(row, 1).has_value()) << row;
  }
  EXPECT_EQ(g.Text(1, 2), "40.0");
  EXPECT_EQ(g.Text(3, 2), "0.000512");
  EXPECT_EQ(g.Text(9, 2), "1.200");
  ExpectVerdict(g, 11, 2, true);
  // The current cell ends on the last verdict written, here row 11 of the lower side.
  EXPECT_EQ(g.Row(), 11);
  EXPECT_EQ(g.Col(), 2);
}

TEST(BeamLimitByCase, AFatigueEntryNotListedWritesNothing) {
  ResultsData data = LimitCaseResults();
  data.beam.CaseResults.CraneFatigueUsed = {0, 1};
  LimitView v(std::move(data));
  v.view.Load();
  // ShowBeamLimitResults takes the entry of the record, not a list position. 0 is within the array
  // but out of use; 2 and -1 are outside it. All three must leave the grids untouched.
  for (int entry : {0, 2, -1}) {
    for (int g : {2, 5, 8}) {
      const std::uint64_t before = v.Grid(g).Revision();
      ShowBeamLimitResults(v.view, g, entry);
      EXPECT_EQ(v.Grid(g).Revision(), before) << g << " entry " << entry;
    }
  }
  // The cases run from 0 to 5, so these are the nearest indexes outside on either end.
  for (int c : {-1, 6}) {
    const std::uint64_t before = v.Grid(0).Revision();
    ShowBeamLimitResults(v.view, 0, c);
    EXPECT_EQ(v.Grid(0).Revision(), before) << c;
  }
}

// ---------------------------------------------------------------- by check point

TEST(BeamLimitByPoint, LeverArmSpacingAndConcreteShare) {
  LimitView v(LimitPointResults(1, 1));
  // 1000 / 1.15 = 869.57 and 850 / 1.15 = 739.13, shown with one decimal.
  v.Point(0).EffectiveDepth = {1000.0, 850.0};
  v.Point(1).ServiceConcreteShear = {250.0, 200.0};
  v.view.Load();
  for (int g : {3, 4}) {
    EXPECT_EQ(v.Grid(g).Text(9, 1), "869.6") << g;
    EXPECT_EQ(v.Grid(g).Text(9, 2), "739.1") << g;
    EXPECT_EQ(v.Grid(g).Text(7, 1), "150") << g;  // support part
    EXPECT_TRUE(Marked(v.Grid(g), 6, 1)) << g;
  }
  // Slot 3 is on page 0 and slot 4 on page 1, and each page has its own selection, so both lists
  // must move to the span point.
  for (int p = 0; p < 2; ++p) v.view.Cmb_Genk1[p].Select(1);
  for (int g : {3, 4}) EXPECT_EQ(v.Grid(g).Text(7, 2), "300") << g;  // span part
  // Only point 1 holds 250, so this also proves the page changed points; 0.7 × 250 = 175.
  EXPECT_EQ(v.Grid(4).Text(10, 1), "250.000");
  EXPECT_EQ(v.Grid(4).Text(11, 1), "175.000");
}

TEST(BeamLimitByPoint, CrackWidthAndServiceShearVerdicts) {
  LimitView v(LimitPointResults(1, 0));
  BeamCheckPoint& p = v.Point(0);
  // The limit is 0.2 on both sides: equal passes, 0.201 fails.
  p.CrackWidth = {0.2, 0.201};
  p.ServiceConcreteShear = {100.0, 100.0};
  // 0.7 × 100 = 70 is just enough for side 0 and just too little for side 1. The stirrup stress of
  // 500 is far above 120, so it cannot turn the second verdict into a pass.
  p.ServiceShear = {70.0, 70.001};
  p.StirrupStress = {500.0, 500.0};
  v.view.Load();
  v.view.Cmb_Genk1[1].Select(0);
  ExpectVerdict(v.Grid(1), 17, 1, true);
  ExpectVerdict(v.Grid(1), 17, 2, false);
  ExpectVerdict(v.Grid(4), 14, 1, true);
  ExpectVerdict(v.Grid(4), 14, 2, false);
}

// A side beyond the range of the bending capacity formula (pw above
// 0.018280) is N.G. whatever its ratio, and the page says why; the load-case
// layout judges its sides alike.
TEST(BeamLimitByPoint, BendingBeyondTheFormulasRangeIsNotOkAndSaysWhy) {
  LimitView v(LimitPointResults(1, 0));
  // The bending ratios stay at 0.5 and 0.4, so only the steel ratio can cause the N.G. The limit
  // is 0.018280, which 0.0183 exceeds, though the note rounds the limit to 0.0183 too.
  v.Point(0).SteelRatio = {0.004, 0.0183};
  v.view.Load();
  ExpectVerdict(v.Grid(0), 17, 1, true);
  ExpectVerdict(v.Grid(0), 17, 2, false);
  EXPECT_EQ(v.view.BeamNotes[0], "鉄筋比が曲げ耐力式の適用範囲（pw ≦ 0.75pb = 0.0183）を超えています");
}

// A side whose ratio fails says by how much, against what: the red N.G.
// alone gives no limit.
TEST(BeamLimitByPoint, BendingRatioAboveOneGivesTheRatioAndItsLimit) {
  LimitView v(LimitPointResults(1, 0));
  // The steel ratio is left alone, so the note gives only the failing ratio, not the range of the
  // formula.
  v.Point(0).BendingRatio = {0.5, 9.717};
  v.view.Load();
  ExpectVerdict(v.Grid(0), 17, 1, true);
  ExpectVerdict(v.Grid(0), 17, 2, false);
  EXPECT_EQ(v.view.BeamNotes[0], "下側：γi・Md/Mud = 9.717 > 1.00");
}

TEST(BeamLimitByCase, BendingBeyondTheFormulasRangeIsNotOkAndSaysWhy) {
  ResultsData data = LimitCaseResults();
  // The sides are the other way round from the check-point test, so between them the two tests see
  // an N.G. in either column.
  data.beam.CaseResults.CaseSteelRatio = {0.0183, 0.004};
  LimitView v(std::move(data));
  v.view.Load();
  ExpectVerdict(v.Grid(0), 17, 1, false);
  ExpectVerdict(v.Grid(0), 17, 2, true);
  EXPECT_EQ(v.view.BeamNotes[0], "鉄筋比が曲げ耐力式の適用範囲（pw ≦ 0.75pb = 0.0183）を超えています");
}

TEST(BeamLimitByPoint, ChlorideCoverZeroUpperFortyLower) {
  LimitView v(LimitPointResults(1, 0));
  v.view.Load();
  const ResultGrid& g = v.Grid(7);
  // The upper cover is 0, so its whole column reads "────", the verdict row included.
  for (int row = 1; row <= 11; ++row) EXPECT_EQ(g.Text(row, 1), kNotApplicableText) << row;
  EXPECT_EQ(g.Text(1, 2), "40.0");
  EXPECT_EQ(g.Row(), 11);
  EXPECT_EQ(g.Col(), 2);
}

TEST(BeamLimitByPoint, ShearFatigueWithAndWithoutStirrups) {
  LimitView v(LimitPointResults(1, 1));
  BeamCheckPoint& bare = v.Point(1);
  // Only the point without stirrups changes size; point 0 keeps 13, so moving between the two
  // switches the kind of check on the same page.
  bare.StirrupSize = 0;
  bare.ShearFatigueRatio = {1.2, 0.5};   // judged without stirrups
  bare.StirrupFatigueRatio = {0.5, 1.2};  // not shown
  bare.ShearLifeSum = {2500000.4, 2500000.4};
  // The two ratios fail on opposite sides at each point. A page that read the wrong ratio would
  // get both verdicts wrong, not just one.
  v.Point(0).StirrupFatigueRatio = {0.5, 1.2};
  v.Point(0).ShearFatigueRatio = {1.2, 0.5};
  v.view.Load();
  ExpectVerdict(v.Grid(8), 8, 1, true);
  ExpectVerdict(v.Grid(8), 8, 2, false);
  EXPECT_EQ(v.Grid(8).Text(7, 2), "1.200");
  v.view.Cmb_Genk1[2].Select(1);
  const ResultGrid& g = v.Grid(8);
  // Without stirrups row 4 repeats the variable shear force of row 2, 50.000, as the value set
  // against the capacity.
  EXPECT_EQ(g.Text(4, 1), g.Text(2, 1));
  EXPECT_EQ(g.Text(4, 1), "50.000");
  EXPECT_EQ(g.Text(5, 1), "2500000");
  ExpectVerdict(g, 8, 1, false);
  ExpectVerdict(g, 8, 2, true);
}

TEST(BeamLimitByPoint, FatigueLivesAreWholeCycles) {
  LimitView v(LimitPointResults(1, 0));
  // Cycles are shown without decimals: 2500000.4 reads "2500000" in the steel and in the stirrup
  // row.
  v.Point(0).SteelEquivalentCycles = {2500000.4, 0.0};
  v.Point(0).StirrupEquivalentCycles = {2500000.4, 0.0};
  v.view.Load();
  EXPECT_EQ(v.Grid(2).Text(15, 1), "2500000");
  EXPECT_EQ(v.Grid(2).Text(17, 1), "2500000");
}

// ---------------------------------------------------------------- verdicts

struct RatioCase {
  const char* name;
  bool byCase;
  int grid;
  int ratioRow;
  int verdictRow;
  std::function<void(ResultsData&, double)> set;  // side 1's ratio
  const char* symbol;  // as the note below the grid names the ratio
};

BeamCheckPoint& FirstPoint(ResultsData& r) { return r.beam.CurrentBeamLine.CheckPoints[0]; }
BeamCaseResults& Cases(ResultsData& r) { return r.beam.CaseResults; }

// Each entry names one ratio, where it is shown and how to set it. The setters write side 1 only,
// so side 0 stays at its passing value, and each verdict stands in the row below its ratio.
const std::vector<RatioCase>& RatioCases() {
  static const std::vector<RatioCase> cases = {
      {"bending by case", true, 0, 16, 17, [](ResultsData& r, double x) { Cases(r).UltMomentRatio[0][1] = x; }, "γi・Md/Mud"},
      {"shear by case", true, 3, 13, 14, [](ResultsData& r, double x) { Cases(r).UltShearRatio[0][1] = x; }, "γi・Vd/Vyd"},
      {"web by case", true, 3, 16, 17, [](ResultsData& r, double x) { Cases(r).UltWebRatio[0][1] = x; }, "γi・Vd/Vwcd"},
      {"chloride by case", true, 7, 10, 11, [](ResultsData& r, double x) { Cases(r).CaseChlorideRatio[0][1] = x; }, "γi・Cd/Clim"},
      {"steel fatigue by case", true, 5, 2, 3, [](ResultsData& r, double x) { Cases(r).FatigueTables[35][0][1] = x; }, "γi・σrd/(fsrd/γb)"},
      {"concrete fatigue by case", true, 5, 5, 6,
       [](ResultsData& r, double x) { Cases(r).FatigueTables[36][0][1] = x; }, "γi・σrd/(fcrd/γb)"},
      {"stirrup fatigue by case", true, 8, 7, 8,
       [](ResultsData& r, double x) { Cases(r).FatigueTables[57][0][1] = x; }, "γi・σwrd/(f'srd/γb)"},
      {"bending by point", false, 0, 16, 17, [](ResultsData& r, double x) { FirstPoint(r).BendingRatio[1] = x; }, "γi・Md/Mud"},
      {"shear by point", false, 3, 13, 14, [](ResultsData& r, double x) { FirstPoint(r).ShearRatio[1] = x; }, "γi・Vd/Vyd"},
      {"web by point", false, 3, 16, 17, [](ResultsData& r, double x) { FirstPoint(r).WebCrushingRatio[1] = x; }, "γi・Vd/Vwcd"},
      {"chloride by point", false, 7, 10, 11, [](ResultsData& r, double x) { FirstPoint(r).ChlorideRatio[1] = x; }, "γi・Cd/Clim"},
      {"steel fatigue by point", false, 5, 2, 3,
       [](ResultsData& r, double x) { FirstPoint(r).SteelFatigueRatio[1] = x; }, "γi・σrd/(fsrd/γb)"},
      {"concrete fatigue by point", false, 5, 5, 6,
       [](ResultsData& r, double x) { FirstPoint(r).ConcreteFatigueRatio[1] = x; }, "γi・σrd/(fcrd/γb)"},
      {"stirrup fatigue by point", false, 8, 7, 8,
       [](ResultsData& r, double x) { FirstPoint(r).StirrupFatigueRatio[1] = x; }, "γi・σwrd/(f'srd/γb)"},
  };
  return cases;
}

TEST(BeamLimitVerdicts, EveryRatioPassesAtOneAndFailsJustAbove) {
  for (const RatioCase& c : RatioCases()) {
    SCOPED_TRACE(c.name);
    struct Step {
      double ratio;
      const char* shown;
      bool ok;
    };
    // 1.0 passes. 1.0004 also reads "1.000" but fails, since the verdict uses the stored value and
    // not the rounded text. NaN reads "*****" and has to fail, which a test of the form "ratio >
    // 1" would miss.
    for (const Step& step : {Step{1.0, "1.000", true}, Step{1.0004, "1.000", false},
                             Step{std::numeric_limits<double>::quiet_NaN(), "*****", false}}) {
      // Each step gets a fresh view, so no note or colour of the step before can be taken for the
      // current one.
      LimitView v(c.byCase ? LimitCaseResults() : LimitPointResults(1, 0));
      c.set(v.results, step.ratio);
      v.view.Load();
      EXPECT_EQ(v.Grid(c.grid).Text(c.ratioRow, 2), step.shown) << step.ratio;
      ExpectVerdict(v.Grid(c.grid), c.verdictRow, 2, step.ok);
      // Every N.G. gives below its grid the ratio, the relation and the
      // limit, with the places that tell it from the limit; a pass, none.
      const std::string& note = v.view.BeamNotes[static_cast<std::size_t>(c.grid)];
      // Three decimals would give "1.000 > 1.00", which explains nothing, so the note uses four
      // here. A NaN has no relation to a limit and gets its own wording.
      const std::string said = step.ok                    ? std::string()
                               : std::isnan(step.ratio) ? std::string("下側：") + c.symbol + " が数値になりません"
                                                        : std::string("下側：") + c.symbol + " = 1.0004 > 1.00";
      if (said.empty()) {
        // A pass is checked by the absence of the lower side, not by an empty note, so other text
        // in the note does not upset the test.
        EXPECT_EQ(note.find("下側"), std::string::npos) << note;
      } else {
        EXPECT_NE(note.find(said), std::string::npos) << note;
      }
      // Side 0 keeps its passing verdict (the chloride check has none there).
      if (c.grid != 7) ExpectVerdict(v.Grid(c.grid), c.verdictRow, 1, true);
    }
  }
}

// A fatigue check that did not run on a side (no variable moment: the
// checks store a strength and a ratio of 0; no cycles) reads "────" in its
// strength, ratio and verdict, in the normal colours, not a zero strength
// that passes; the other side keeps its figures and verdict.
TEST(BeamLimitSound, AFatigueCheckThatDidNotRunReadsNotChecked) {
  LimitView v(LimitPointResults(1, 0));
  BeamCheckPoint& p = v.Point(0);
  p.FatigueMoment[1][1] = 0.0;  // lower side: Md of the variable load 0
  // The wheel loads go to 0 on both sides, but side 0 keeps its variable moment of 40. One kind of
  // fatigue load is enough for its check to stand.
  p.UnladenWheelLoad = {0.0, 0.0};
  p.SteelFatigueStrength[1] = 0.0;
  p.SteelFatigueRatio[1] = 0.0;
  p.ConcreteFatigueStrength[1] = 0.0;
  p.ConcreteFatigueRatio[1] = 0.0;
  p.StirrupEquivalentCycles[1] = 0.0;  // no state stresses the stirrups
  v.view.Load();
  const ResultGrid& g = v.Grid(5);
  for (int row = 1; row <= 6; ++row) {
    EXPECT_EQ(g.Text(row, 2), kNotApplicableText) << row;
    // Not even the normal verdict colour may remain, since a stored ratio of 0 would otherwise
    // look like an OK.
    EXPECT_EQ(g.ForeColorAt(row, 2), std::nullopt) << row;
  }
  EXPECT_EQ(g.Text(1, 1), "150.000");
  ExpectVerdict(g, 3, 1, true);
  // Stirrup fatigue follows its own cycles: rows 6 to 8 are its strength, ratio and verdict.
  for (int row : {6, 7, 8}) EXPECT_EQ(v.Grid(8).Text(row, 2), kNotApplicableText) << row;
  ExpectVerdict(v.Grid(8), 8, 1, true);

  // By load case: an entry without cycles on a side (tables 27 Ns, 33 fsrd,
  // 35 the ratio, as hbz_data.csv carries them).
  ResultsData data = LimitCaseResults();
  // Only the steel's cycles are taken away. The concrete has its own in table 30, so row 4 must
  // still show a figure.
  data.beam.CaseResults.FatigueTables[27][0][1] = 0.0;
  data.beam.CaseResults.FatigueTables[33][0][1] = 0.0;
  data.beam.CaseResults.FatigueTables[35][0][1] = 0.0;
  LimitView c(std::move(data));
  c.view.Load();
  for (int row = 1; row <= 3; ++row) EXPECT_EQ(c.Grid(5).Text(row, 2), kNotApplicableText) << row;
  EXPECT_NE(c.Grid(5).Text(4, 2), kNotApplicableText);
}

// The N.G. of a value against its limit, and of a ratio against a capacity
// that is none, say which: "下側：W = 0.201 > 許容ひび割れ幅 = 0.200".
TEST(BeamLimitSound, EveryNotOkSaysWhyBelowItsGrid) {
  LimitView v(LimitPointResults(1, 0));
  BeamCheckPoint& p = v.Point(0);
  p.CrackWidth = {0.2, 0.201};
  p.CrackWidthLimit = {0.2, 0.2};
  // The concrete carries 0.7 × 100 = 70, which 70.5 exceeds, and the stress of 500 exceeds its
  // limit. Both ways to pass are closed, and the note has to name both.
  p.ServiceConcreteShear = {100.0, 100.0};
  p.ServiceShear = {70.0, 70.5};
  p.StirrupStress = {500.0, 500.0};
  p.ShearRatio = {0.5, 1.694};
  // A capacity of 0 on the lower side makes an N.G. although the stored ratio of 0.2 looks like a
  // pass.
  p.WebCrushingCapacity = {500.0, 0.0};
  p.WebCrushingRatio = {0.5, 0.2};
  v.view.Load();
  v.view.Cmb_Genk1[1].Select(0);
  EXPECT_EQ(v.view.BeamNotes[1], "下側：W = 0.201 > 許容ひび割れ幅 = 0.200");
  // Slot 3 has two verdicts, so its note joins two separate reasons, each with its side. In slot 4
  // the two conditions belong to one verdict and follow a single side.
  EXPECT_EQ(v.view.BeamNotes[3], "下側：γi・Vd/Vyd = 1.694 > 1.00　下側：Vwcd = 0.000 ≦ 0");
  // The limit is taken from the grid, so the note must quote it exactly as row 13 shows it.
  const std::string limit = v.Grid(4).Text(13, 2);
  EXPECT_EQ(v.view.BeamNotes[4], "下側：Vd = 70.500 > 0.7Vcd = 70.000、σwd = 500.0 > σwdの制限値 = " + limit);
  // A side without depth has no result to judge, and says so.
  LimitView d(LimitPointResults(1, 0));
  // The stored shear ratio still passes; the missing depth alone must turn the verdict into N.G.
  d.Point(0).EffectiveDepth[1] = 0.0;
  d.view.Load();
  ExpectVerdict(d.Grid(3), 14, 2, false);
  EXPECT_NE(d.view.BeamNotes[3].find("下側：有効高さ d が 0 以下のため照査できません"), std::string::npos)
      << d.view.BeamNotes[3];
}

TEST(BeamLimitVerdicts, TheCurrentCellAfterEachFill) {
  const struct {
    // The row is the last verdict of each slot, the one written last by the fill.
    int grid;
    int row;
  } cells[] = {{0, 17}, {1, 17}, {3, 17}, {4, 14}, {5, 6}, {8, 8}};
  for (bool byCase : {true, false}) {
    LimitView v(byCase ? LimitCaseResults() : LimitPointResults(1, 0));
    v.view.Load();
    for (const auto& cell : cells) {
      // A direct call for member 0, without going through the lists, must leave the current cell
      // in the same place.
      ShowBeamLimitResults(v.view, cell.grid, 0);
      EXPECT_EQ(v.Grid(cell.grid).Row(), cell.row) << cell.grid;
      EXPECT_EQ(v.Grid(cell.grid).Col(), 2) << cell.grid;
    }
  }
}

// ---------------------------------------------------------------- what the text left open

TEST(BeamLimitSound, ABarGroupThePointLacksIsBlankAndNotEditable) {
  LimitView v(LimitPointResults(2, 0));
  // Point 0 has the second group on both sides and the third on the upper side only; point 1 keeps
  // the bars of the passing point.
  v.Point(0).BarSize2 = {22.0, 22.0};
  v.Point(0).BarCount2 = {2, 2};
  v.Point(0).BarSize3 = {19.0, 0.0};
  v.Point(0).BarCount3 = {2, 0};
  v.view.Load();
  for (int p = 0; p < 3; ++p) v.view.Cmb_Genk1[p].Select(0);
  EXPECT_EQ(v.Grid(0).Text(7, 1), "22");
  EXPECT_TRUE(Marked(v.Grid(0), 9, 1));
  // Going from the richer point to the poorer one is the critical direction: text and editor
  // background left over from point 0 have to be cleared.
  for (int p = 0; p < 3; ++p) v.view.Cmb_Genk1[p].Select(1);
  const struct {
    int grid;
    int row;
  } groups[] = {{0, 7}, {0, 9}, {1, 6}, {1, 8}, {2, 5}, {2, 7}};
  for (const auto& group : groups) {
    for (int col = 1; col <= 2; ++col) {
      SCOPED_TRACE(std::to_string(group.grid) + " row " + std::to_string(group.row) + " col " +
                   std::to_string(col));
      EXPECT_EQ(v.Grid(group.grid).Text(group.row, col), "");
      // The count stands in the row below the size and has to be blank with it.
      EXPECT_EQ(v.Grid(group.grid).Text(group.row + 1, col), "");
      EXPECT_FALSE(v.Grid(group.grid).BackColorAt(group.row, col).has_value());
    }
  }
}

TEST(BeamLimitSound, StirrupCellsOfAPointWithoutStirrupsAreNotEditable) {
  LimitView v(LimitPointResults(1, 1));
  v.Point(1).StirrupSize = 0;
  v.view.Load();
  // Point 0 is checked first, so the cells are known to have been marked before the selection
  // moves on.
  EXPECT_TRUE(Marked(v.Grid(3), 6, 1));
  for (int p = 0; p < 2; ++p) v.view.Cmb_Genk1[p].Select(1);
  for (int g : {3, 4}) {
    // Unlike a missing bar group, missing stirrups read "────" and not blank, but they lose the
    // editor background in the same way.
    EXPECT_EQ(v.Grid(g).Text(6, 1), kNotApplicableText) << g;
    EXPECT_FALSE(v.Grid(g).BackColorAt(6, 1).has_value()) << g;
    EXPECT_FALSE(v.Grid(g).BackColorAt(6, 2).has_value()) << g;
  }
}

TEST(BeamLimitSound, CaptionsFollowTheShownPoint) {
  LimitView v(LimitPointResults(1, 1));
  // Group and point are both set to no stirrups, so the change concerns the span part only and the
  // support keeps its captions.
  v.results.beam.Conditions.StirrupGroups[1].Size = 0;
  v.Point(1).StirrupSize = 0;
  v.view.Load();
  EXPECT_EQ(v.Grid(2).Text(17, 0), "Ns－せん断 (回)");
  EXPECT_EQ(v.Grid(8).Text(4, 0), "補強筋応力度 σwpd");
  v.view.Cmb_Genk1[2].Select(1);
  // The selection has to rewrite the caption with the value: 3000000 is the concrete's shear life,
  // and under the stirrup caption it would be read as stirrup cycles.
  EXPECT_EQ(v.Grid(2).Text(17, 0), "Nc－せん断 (回)");
  EXPECT_EQ(v.Grid(2).Text(17, 1), "3000000");
  const char* const bare[] = {"Vrd", "Nc(回)", "Vrcd", "Vrd/Vrcd"};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(v.Grid(8).Text(4 + k, 0), bare[k]);
  // Going back must restore the stirrup captions too; setting them only when the layout is first
  // built would not be enough.
  v.view.Cmb_Genk1[2].Select(0);
  EXPECT_EQ(v.Grid(2).Text(17, 0), "Ns－せん断 (回)");
  EXPECT_EQ(v.Grid(8).Text(7, 0), "γi･σwrd/(f'srd/γb)");
}

TEST(BeamLimitSound, ACheckPointOutsideTheLineWritesNothing) {
  LimitView v(LimitPointResults(1, 1));
  v.view.Load();
  // The line has two points, so 2 is the first index past the end. A plain bounds check on the
  // storage might let it through, as the limit is the line's own count.
  for (int point : {-1, 2, 3}) {
    for (int g = 0; g < 9; ++g) {
      const std::uint64_t before = v.Grid(g).Revision();
      ShowBeamLimitResults(v.view, g, point);
      EXPECT_EQ(v.Grid(g).Revision(), before) << g << " point " << point;
    }
  }
}

TEST(BeamLimitSound, TheRefreshFillsEveryPageFromItsOwnSelection) {
  LimitView v(LimitPointResults(1, 2));
  v.view.Load();
  v.view.Cmb_Genk1[0].Select(2);
  v.view.Cmb_Genk1[1].Select(1);
  // The records are changed after the selections, so the new figures can only come from the
  // refresh.
  v.Point(2).DesignMoment = {-1.0, 222.0};
  v.Point(1).ServiceMoment = {-1.0, 111.0};
  v.Point(0).FatigueMoment[0] = {-1.0, 99.0};
  // Page 0 stands on point 2, page 1 on point 1 and page 2 still on point 0. A refresh that used
  // one selection for all would miss at least two of the figures.
  RefreshBeamLimitPages(v.view);
  EXPECT_EQ(v.Grid(0).Text(3, 2), "222.000");
  EXPECT_EQ(v.Grid(1).Text(3, 2), "111.000");
  EXPECT_EQ(v.Grid(2).Text(9, 2), "99.000");
}

// Choosing another point refills a page well within what the eye notices;
// the time is reported, not asserted (speed goals live in benchmarks).
TEST(BeamLimitSound, ChoosingAnotherPointTime) {
  LimitView v(LimitPointResults(10, 10));
  v.view.Load();
  const auto start = std::chrono::steady_clock::now();
  const int choices = 200;
  // The page changes with every choice and the position runs through all 20 points. A page comes
  // up every third step, so its position moves on by 3 each time and it does not choose the same
  // point twice in a row.
  for (int k = 0; k < choices; ++k) v.view.Cmb_Genk1[k % 3].Select(k % 20);
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / choices;
  std::cout << "one page refilled in " << ms << " ms\n";
}

}  // namespace
}  // namespace dravik::kelvane::ui
