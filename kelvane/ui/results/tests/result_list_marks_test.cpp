// The result list marks: tables of the edge cases, each mark decided as the
// result grids decide the same check.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kelvane/ui/results/result_list_marks.h"
#include "results_fakes.h"

namespace dravik::kelvane::ui {
namespace {

using namespace results_test;

// The tests compare marks as whole strings, so an expected mark has to be the exact character the
// list shows, not a look-alike.
const std::string O = "○";
const std::string X = "×";
// Comparing NaN with a limit is false in either direction, so a check written as "fails when above
// the limit" would let it through. The tables expect a NaN result to be marked as failed.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// ---------------------------------------------------------------- allowable

SlabCheckData AllowableSlab() {
  // The allowables come from AllowableResults. The cases below count on σca = 8.0, σsa = 180 and
  // τa = 0.39, so changing those there shifts the edges tested here.
  SlabCheckData slab = AllowableResults().slab;
  slab.Header.SlabCheckPointCount = 1;
  SlabCheckPointAllowable panel;
  // All eight stresses are set well inside their allowables, 4.0 against 8.0 and 100 against 180.
  // A failed mark in a case can then only come from the entry that case changes.
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j)
      for (int k = 0; k < 2; ++k) {
        panel.ConcreteStress[i][j][k] = 4.0;
        panel.SteelStress[i][j][k] = 100.0;
      }
  // One panel, in step with the SlabCheckPointCount of 1 set above; the test expects one row of
  // marks for it.
  slab.SlabAllowablePoints = {panel};
  return slab;
}

// Each case changes one stress of a passing panel and gives the whole row. The first mark covers
// σc and σs, the second τ, so a case also shows that the other check is left alone.
TEST(AllowableMarks, Slab) {
  struct Case {
    const char* name;
    // A plain function pointer accepts only lambdas without captures, so a case has to write its
    // numbers in its own body.
    void (*change)(SlabCheckPointAllowable&);
    std::vector<std::string> marks;
  };
  const Case cases[] = {
      {"within", [](SlabCheckPointAllowable&) {}, {O, O}},
      {"σc equal to σca passes", [](SlabCheckPointAllowable& p) { p.ConcreteStress[1][1][0] = 8.0; }, {O, O}},
      {"σs above σsa, lower side", [](SlabCheckPointAllowable& p) { p.SteelStress[0][1][1] = 180.01; }, {X, O}},
      {"σc not a number", [](SlabCheckPointAllowable& p) { p.ConcreteStress[0][0][0] = kNaN; }, {X, O}},
      {"τ equal to τa passes", [](SlabCheckPointAllowable& p) { p.ShearStress[1][1] = 0.39; }, {O, O}},
      {"τ above τa", [](SlabCheckPointAllowable& p) { p.ShearStress[0][1] = 0.4; }, {O, X}},
  };
  for (const Case& c : cases) {
    SlabCheckData slab = AllowableSlab();
    c.change(slab.SlabAllowablePoints[0]);
    // The first argument 0 asks for the slab marks. An empty BeamCheckData is enough, as these
    // marks depend on the slab results alone.
    const ListMarks marks = AllowableListMarks(0, slab, BeamCheckData{});
    // ASSERT, because marks[0] would be read out of range on an empty result. It leaves the whole
    // test, so the cases after a failing one don't run.
    ASSERT_EQ(marks.size(), 1u) << c.name;
    EXPECT_EQ(marks[0], c.marks) << c.name;
  }
}

// The case changes the first of two check points and the second stays as built. The pairs in the
// cases hold the upper side at index 0 and the lower side at index 1, and one failing side is
// enough for an X.
TEST(AllowableMarks, BeamByCheckPoint) {
  struct Case {
    const char* name;
    // The results are passed along with the point because stirrup spacing belongs to the beam
    // conditions, not to the check point.
    void (*change)(BeamCheckPoint&, ResultsData&);
    std::vector<std::string> marks;
  };
  const Case cases[] = {
      {"within", [](BeamCheckPoint&, ResultsData&) {}, {O, O}},
      // The grids let a stress equal to f × its allowable pass.
      {"σc equal to σca", [](BeamCheckPoint& p, ResultsData&) { p.ConcreteStress[0] = 8.0; }, {O, O}},
      {"σc above σca", [](BeamCheckPoint& p, ResultsData&) { p.ConcreteStress[0] = 8.01; }, {X, O}},
      {"seismic lower side: 1.5 σsa",
       [](BeamCheckPoint& p, ResultsData&) {
         // Code 6 on the lower side raises its limit to 1.5 × 180 = 270, and a stress of exactly
         // 270.0 still passes.
         p.GoverningCaseCode = {0, 6};
         p.SteelStress[1] = 270.0;
       },
       {O, O}},
      {"upper side not seismic: σsa",
       [](BeamCheckPoint& p, ResultsData&) {
         // The same codes as in the case before, with the stress on the upper side. Its code 0
         // leaves the limit at 180, so 181 fails: the factor is chosen side by side, not once for
         // the point.
         p.GoverningCaseCode = {0, 6};
         p.SteelStress[0] = 181.0;
       },
       {X, O}},
      {"τ never gets the factor",
       [](BeamCheckPoint& p, ResultsData&) {
         // With the factor, the limit would be 1.5 × 1.8 = 2.7 and 1.81 would pass. The expected X
         // shows that τ is held to the plain 1.8.
         p.GoverningCaseCode = {5, 5};
         p.ShearStress[1] = 1.81;
       },
       {O, X}},
      {"τ equal to τa passes", [](BeamCheckPoint& p, ResultsData&) { p.ShearStress[1] = 1.8; }, {O, O}},
      // Support zone: ⌊1000 / 150⌋ × 506.8 = 3040.8 provided.
      {"stirrups equal to the required area",
       [](BeamCheckPoint& p, ResultsData&) { p.RequiredStirrupArea = {3040.8, 0}; },
       {O, O}},
      {"stirrups short of it", [](BeamCheckPoint& p, ResultsData&) { p.RequiredStirrupArea = {3040.9, 0}; }, {O, X}},
      {"no stirrups: τ against τa(0) only",
       [](BeamCheckPoint& p, ResultsData&) {
         // Undoes the size of 13 given to all points before the change. The required area of 1e9
         // could not be met by real stirrups, so the O for shear proves that the area is not
         // compared when there are none.
         p.StirrupSize = 0;
         p.ShearStress = {0.39, 0.2};
         p.RequiredStirrupArea = {1e9, 1e9};
       },
       {O, O}},
      {"stirrups at a spacing of 0",
       [](BeamCheckPoint&, ResultsData& r) { r.beam.Conditions.StirrupGroups[0].Spacing = 0; },
       {O, X}},
      {"a side without depth", [](BeamCheckPoint& p, ResultsData&) { p.EffectiveDepth[1] = 0; }, {X, X}},
  };
  for (const Case& c : cases) {
    ResultsData r = CheckPointResults(1, 1);
    // Gives both points stirrups so that the area check applies. This has to come before the
    // change, or the case without stirrups would have its 0 overwritten.
    for (BeamCheckPoint& p : r.beam.CurrentBeamLine.CheckPoints) p.StirrupSize = 13;
    c.change(r.beam.CurrentBeamLine.CheckPoints[0], r);
    const ListMarks marks = AllowableListMarks(1, r.slab, r.beam);
    ASSERT_EQ(marks.size(), 2u) << c.name;
    EXPECT_EQ(marks[0], c.marks) << c.name;
    // The second point was not changed and must still pass, which catches a mark written to the
    // wrong row or a value carried over from the first point.
    EXPECT_EQ(marks[1], (std::vector<std::string>{O, O})) << c.name;
  }
}

// Rows are packed: only cases in use get one. With the flags {0, 0, 1, 1, 0, 1}, marks[0] is case
// 2, marks[1] is case 3 and marks[2] is case 5.
TEST(AllowableMarks, BeamByLoadCase) {
  // 常時 and 地震時 not in use: クレーン時 is the first entry.
  ResultsData r = CaseResults({0, 0, 1, 1, 0, 1});
  BeamCaseResults& c = r.beam.CaseResults;
  c.CaseSteelStress[2] = {200.0, 100.0};  // クレーン時: plain σsa 180
  c.CaseSteelStress[3] = {200.0, 100.0};  // クレーン＋地震時: 1.5 × 180
  c.CaseShearStress[5] = {1.8, 0.2};      // equal to τa(1) passes
  // ⌊1000 / 150⌋ × 126.7 = 760.2 provided.
  c.CaseRequiredStirrupArea[3] = {760.2, 760.3};
  const ListMarks marks = AllowableListMarks(1, r.slab, r.beam);
  ASSERT_EQ(marks.size(), 3u);
  EXPECT_EQ(marks[0], (std::vector<std::string>{X, O}));
  // Case 3 passes bending, as 200 lies under 1.5 × 180 = 270, and fails shear on one side only:
  // 760.3 required against 760.2 provided.
  EXPECT_EQ(marks[1], (std::vector<std::string>{O, X}));
  EXPECT_EQ(marks[2], (std::vector<std::string>{O, O}));
  // Written beside the labels: row k + 1 for the k-th case in use.
  ResultGrid grid;
  // One heading row and three cases, one label column and two marks. The mark at marks[k][m] is
  // therefore found at row k + 1, column m + 1.
  grid.SetRows(4);
  grid.SetCols(3);
  Set_GridofRTList_Kyok_Data(grid, 1, r.slab, r.beam);
  EXPECT_EQ(grid.Text(1, 1), X);
  EXPECT_EQ(grid.Text(2, 2), X);
  EXPECT_EQ(grid.Text(3, 1), O);
  // The heading row is not written by the fill, so it is still blank here.
  EXPECT_EQ(grid.Text(0, 1), "");
}

// ---------------------------------------------------------------- limit state

SlabCheckData LimitSlab(bool chloride, bool fatigueOff) {
  SlabCheckData slab;
  // Selects the limit state method, for which LimitListMarks is used.
  slab.Header.DesignMethod = 1;
  slab.Header.SlabCheckPointCount = 1;
  slab.Header.ChlorideCheckOn = chloride ? 1 : 0;
  slab.Header.FatigueCheckOff = fatigueOff ? 1 : 0;
  UltimateStrengths(slab.Header);
  SlabCheckPointLimit p;
  for (int i = 0; i < 2; ++i) {
    // Kept under 0.7, not just under 1, since the Vd/Vcd column fails above 0.7.
    p.ShearRatio[i] = 0.5;
    for (int j = 0; j < 2; ++j) {
      for (int k = 0; k < 2; ++k) {
        p.BendingRatio[i][j][k] = 0.5;
        // pw = As / (1000 d) = 2000 / (1000 · 400) = 0.005, on which the
        // range of the bending formula is judged.
        p.SteelRatio[i][j][k] = 0.005;
        p.SteelArea[i][j][k] = 2000.0;
        p.EffectiveDepth[i][j][k] = 400.0;
        p.MomentCapacity[i][j][k] = 100.0;
      }
      p.CrackWidth[i][j] = 0.1;
      p.CrackWidthLimit[i][j] = 0.2;
      p.NetCover[i][j] = 50;
      p.ChlorideRatio[i][j] = 0.5;
      p.SteelFatigueRatio[i][j] = 0.5;
      p.ConcreteFatigueRatio[i][j] = 0.5;
      p.PunchFatigueRatio[i][j] = 0.5;
    }
  }
  // The punching cases move the capacity around this force: 100 against 100 passes, 99.9 fails.
  p.PunchShearForce[1] = 100;
  p.PunchCapacity = 200;
  slab.SlabLimitPoints = {p};
  return slab;
}

// A row has six marks, or seven with the chloride check on. The chloride mark goes in at index 4,
// before the two fatigue marks, and pushes them one place right.
TEST(LimitMarks, Slab) {
  struct Case {
    const char* name;
    bool chloride;
    bool fatigueOff;
    void (*change)(SlabCheckPointLimit&);
    std::vector<std::string> marks;
  };
  const Case cases[] = {
      {"within", false, false, [](SlabCheckPointLimit&) {}, {O, O, O, O, O, O}},
      {"one ratio above 1 on the side not shown", false, false,
       [](SlabCheckPointLimit& p) { p.BendingRatio[1][0][1] = 1.01; }, {X, O, O, O, O, O}},
      {"a steel ratio beyond the capacity formula, its ratio 0.5", false, false,
       [](SlabCheckPointLimit& p) {
         // Ratio and area are changed together so that pw comes out the same whether it is read
         // directly or worked out from the area and depth.
         p.SteelRatio[1][0][1] = 0.0184;
         p.SteelArea[1][0][1] = 7360.0;  // 7360 / (1000 · 400) = 0.0184
       },
       {X, O, O, O, O, O}},
      {"a negative capacity, its ratio 0.5", false, false,
       [](SlabCheckPointLimit& p) { p.MomentCapacity[0][1][0] = -100.0; }, {X, O, O, O, O, O}},
      {"punching capacity equal to the force", false, false, [](SlabCheckPointLimit& p) { p.PunchCapacity = 100; },
       {O, O, O, O, O, O}},
      {"punching capacity below the force", false, false, [](SlabCheckPointLimit& p) { p.PunchCapacity = 99.9; },
       {O, X, O, O, O, O}},
      {"crack width equal to its limit", false, false, [](SlabCheckPointLimit& p) { p.CrackWidth[1][1] = 0.2; },
       {O, O, O, O, O, O}},
      {"Vd/Vcd exactly 0.7", false, false, [](SlabCheckPointLimit& p) { p.ShearRatio[1] = 0.7; },
       {O, O, O, O, O, O}},
      {"Vd/Vcd above 0.7", false, false, [](SlabCheckPointLimit& p) { p.ShearRatio[1] = 0.71; },
       {O, O, O, X, O, O}},
      {"chloride column", true, false, [](SlabCheckPointLimit& p) { p.ChlorideRatio[0][1] = 1.2; },
       {O, O, O, O, X, O, O}},
      {"fatigue moves right with chloride", true, false,
       [](SlabCheckPointLimit& p) { p.ConcreteFatigueRatio[0][0] = 1.2; }, {O, O, O, O, O, X, O}},
      {"fatigue switched off", false, true, [](SlabCheckPointLimit& p) { p.SteelFatigueRatio[0][0] = 9; },
       {O, O, O, O, "─", "─"}},
      {"a ratio not a number", false, false, [](SlabCheckPointLimit& p) { p.PunchFatigueRatio[0][0] = kNaN; },
       {O, O, O, O, O, X}},
  };
  for (const Case& c : cases) {
    SlabCheckData slab = LimitSlab(c.chloride, c.fatigueOff);
    c.change(slab.SlabLimitPoints[0]);
    const ListMarks marks = LimitListMarks(0, slab, BeamCheckData{});
    ASSERT_EQ(marks.size(), 1u) << c.name;
    EXPECT_EQ(marks[0], c.marks) << c.name;
  }
}

// A check point that passes every limit-state check on both sides.
ResultsData PassingLimitPoint(bool chloride, bool fatigueOff) {
  // With these arguments there is a single check point, where the allowable table's (1, 1) gives
  // two.
  ResultsData r = CheckPointResults(1, 0);
  r.slab.Header.DesignMethod = 1;
  r.slab.Header.ChlorideCheckOn = chloride ? 1 : 0;
  r.slab.Header.FatigueCheckOff = fatigueOff ? 1 : 0;
  r.slab.Header.StirrupStressLimit = 120;
  UltimateStrengths(r.slab.Header);
  r.beam.Conditions.FatigueEffectiveDepth = {900, 900};
  BeamCheckPoint& p = r.beam.CurrentBeamLine.CheckPoints[0];
  p.StirrupSize = 0;
  p.FatigueUpperSteelRatio = {0.004, 0.004};
  p.FatigueLowerSteelRatio = {0.004, 0.004};
  // The lower ratio is negative on purpose. It has to pass on its magnitude of 0.5, so the sign
  // alone must not decide the mark.
  p.BendingRatio = {0.5, -0.5};
  p.MomentCapacity = {100, 100};
  p.ShearRatio = {0.5, 0.5};
  p.TotalShearCapacity = {100, 100};
  p.WebCrushingRatio = {0.5, 0.5};
  p.WebCrushingCapacity = {100, 100};
  p.CrackWidth = {0.1, 0.1};
  p.CrackWidthLimit = {0.2, 0.2};
  // Vd = 50 is compared with 0.7 × 100 = 70, which is why the cases below use 70 for the edge and
  // 70.1 for the failure.
  p.ServiceShear = {50, 50};
  p.ServiceConcreteShear = {100, 100};
  p.ChlorideRatio = {0.5, 0.5};
  p.ShearFatigueRatio = {0.5, 0.5};
  p.ShearFatigueStrength = {100, 100};
  return r;
}

// In a row, web crushing is at index 2, crack width at 3 and 0.7 Vcd at 4. Chloride, when on,
// takes index 5, and the two fatigue marks end the row.
TEST(LimitMarks, BeamByCheckPoint) {
  struct Case {
    const char* name;
    bool chloride;
    bool fatigueOff;
    void (*change)(BeamCheckPoint&);
    std::vector<std::string> marks;
  };
  const Case cases[] = {
      {"within", false, false, [](BeamCheckPoint&) {}, {O, O, O, O, O, O, O}},
      {"a signed ratio beyond 1 in magnitude", false, false, [](BeamCheckPoint& p) { p.BendingRatio[1] = -1.1; },
       {X, O, O, O, O, O, O}},
      {"a negative capacity", false, false, [](BeamCheckPoint& p) { p.WebCrushingCapacity[0] = -5; },
       {O, O, X, O, O, O, O}},
      // The check-point grid lets a crack width equal to its limit pass.
      {"crack width equal to its limit", false, false, [](BeamCheckPoint& p) { p.CrackWidth[1] = 0.2; },
       {O, O, O, O, O, O, O}},
      {"a bar group of one bar: no crack width", false, false, [](BeamCheckPoint& p) { p.BarCount1[0] = 1; },
       {O, O, O, X, O, O, O}},
      {"0.7 Vcd equal to Vd", false, false, [](BeamCheckPoint& p) { p.ServiceShear[0] = 70; },
       {O, O, O, O, O, O, O}},
      {"0.7 Vcd below Vd", false, false, [](BeamCheckPoint& p) { p.ServiceShear[0] = 70.1; },
       {O, O, O, O, X, O, O}},
      {"upper chloride beyond 1 is not judged", true, false, [](BeamCheckPoint& p) { p.ChlorideRatio[0] = 2; },
       {O, O, O, O, O, O, O, O}},
      {"lower chloride beyond 1", true, false, [](BeamCheckPoint& p) { p.ChlorideRatio[1] = 1.2; },
       {O, O, O, O, O, X, O, O}},
      {"fatigue switched off", false, true, [](BeamCheckPoint& p) { p.ShearFatigueRatio[0] = 3; },
       {O, O, O, O, O, "─", "─"}},
      {"shear fatigue beyond 1", false, false, [](BeamCheckPoint& p) { p.ShearFatigueRatio[0] = 1.5; },
       {O, O, O, O, O, O, X}},
      // Nothing of the side can be judged, fatigue included.
      {"a side without depth", false, false, [](BeamCheckPoint& p) { p.EffectiveDepth[0] = 0; },
       {X, X, X, X, X, X, X}},
  };
  for (const Case& c : cases) {
    // The switches sit in the slab header, which the change function can't reach, so they are
    // passed in when the results are built.
    ResultsData r = PassingLimitPoint(c.chloride, c.fatigueOff);
    c.change(r.beam.CurrentBeamLine.CheckPoints[0]);
    const ListMarks marks = LimitListMarks(1, r.slab, r.beam);
    ASSERT_EQ(marks.size(), 1u) << c.name;
    EXPECT_EQ(marks[0], c.marks) << c.name;
  }
}

// Cases 0 to 3 are in use, so marks[k] is case k here. The loop also fills the unused cases 4 and
// 5, which must not add rows.
TEST(LimitMarks, BeamByLoadCase) {
  ResultsData r = CaseResults({1, 1, 1, 1, 0, 0});
  r.slab.Header.DesignMethod = 1;
  r.slab.Header.ChlorideCheckOn = 1;
  r.slab.Header.FatigueCheckOff = 1;  // not consulted by load case
  r.slab.Header.StirrupStressLimit = 120;
  UltimateStrengths(r.slab.Header);
  BeamCaseResults& c = r.beam.CaseResults;
  c.CaseNetCover = 50;
  c.CaseCrackWidthLimit = {0.2, 0.2};
  for (int k = 0; k < 6; ++k) {
    c.UltMomentRatio[k] = {0.5, -0.5};  // signed: judged on the magnitude
    c.UltMomentCapacity[k] = {100, 100};
    c.UltShearRatio[k] = {0.5, 0.5};
    c.UltShearCapacity[k] = {100, 100};
    c.UltWebRatio[k] = {0.5, 0.5};
    c.UltWebCrushing[k] = {100, 100};
    c.SvcCrackWidth[k] = {0.1, 0.1};
    // Below the StirrupStressLimit of 120 set in the header.
    c.SvcStirrupStress[k] = {100, 100};
    c.CaseChlorideRatio[k] = {2.0, 0.5};  // the upper side is not judged
  }
  // This and the next assignment must follow the loop, which would otherwise overwrite them with
  // passing values.
  c.SvcCrackWidth[1] = {0.2, 0.1};  // equal to the limit passes by load case
  // Judged on its magnitude, 1.2 is above 1, so this gives the one X, in the first column of
  // marks[0].
  c.UltMomentRatio[0] = {-1.2, 0.5};
  const ListMarks marks = LimitListMarks(1, r.slab, r.beam);
  ASSERT_EQ(marks.size(), 4u);
  // Eight marks, as chloride is on. The two fatigue places hold three dashes here, not the single
  // dash that the check point tables expect when fatigue is switched off.
  EXPECT_EQ(marks[0], (std::vector<std::string>{X, O, O, O, O, O, "───", "───"}));
  EXPECT_EQ(marks[1], (std::vector<std::string>{O, O, O, O, O, O, "───", "───"}));
  // The crane cases are judged: no cycles do no damage.
  EXPECT_EQ(marks[2], (std::vector<std::string>{O, O, O, O, O, O, O, O}));
  // Checks the first fatigue mark alone: this case is judged too, and not given dashes.
  EXPECT_EQ(marks[3][6], O);
}

}  // namespace
}  // namespace dravik::kelvane::ui
