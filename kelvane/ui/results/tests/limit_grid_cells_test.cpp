// Every value cell of the limit-state result grids read back against the
// record cell it shows, on real results: the template project through the
// whole chain (slab pages, beam pages by check point) and the crane
// example's normal analysis (beam pages by load case). The expected text is
// formed here with printf from the record field the row names and the
// places of the row's display pattern; a value exactly halfway between two
// steps may go either way, and a value that rounds to zero may keep or lose
// its minus. Every verdict cell reads "O.K." in blue or "N.G." in red, or
// "────" in the normal colour.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>

#include "beam_limit_runs.h"
#include "kelvane/ui/results/beam_limit_cells.h"
#include "kelvane/ui/results/limit_state_views.h"
#include "kelvane/ui/results/result_cells.h"
#include "results_fakes.h"

namespace dravik::kelvane::ui {
namespace {

using namespace results_test;

// Owns everything one test's result window needs. Members are built in declaration order, so
// `results`, `state`, `host` and `views` exist before `view` is constructed from them and outlive
// it on destruction; keep `view` last. The constructor argument is moved from, so tests read the
// records back through `results`, which is also what the view was given.
struct LimitView {
  explicit LimitView(ResultsData data) : results(std::move(data)), view(results, state, host, views) {}
  ResultsData results;
  ResultWindowState state;
  FakeHost host;
  LimitStateViews views;
  ResultsView view;
};

// The fixed buffer holds 63 characters plus the terminator. snprintf cuts a longer number short
// instead of overrunning, so a huge value would show up as a mismatch in Shows.
std::string Printed(double value, int places) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", places, value);
  return text;
}

// `text` is `value` with `places` decimals.
::testing::AssertionResult Shows(const std::string& text, double value, int places) {
  // The nudge is a ten-millionth of one display step, pointing away from zero, so it changes the
  // printed text only when the value sits practically on a rounding boundary. With 2 places, 0.125
  // may print as "0.12", while 0.125 + 0.000000001 prints as "0.13"; either text is accepted.
  const double nudge = std::copysign(std::pow(10.0, -places) * 1e-7, value);
  for (double v : {value, value + nudge}) {
    std::string expected = Printed(v, places);
    if (text == expected) return ::testing::AssertionSuccess();
    // Covers a negative value that rounds to zero: -0.0004 with 3 places prints "-0.000", which
    // has no character outside "-0.", so "0.000" passes too. The allowance works only in this
    // direction: a positive value shown with a minus fails.
    if (expected.front() == '-' && expected.find_first_not_of("-0.") == std::string::npos &&
        text == expected.substr(1))
      return ::testing::AssertionSuccess();
  }
  // Four extra decimals in the message let the reader see on which side of the rounding boundary
  // the stored value lies.
  return ::testing::AssertionFailure() << "shows \"" << text << "\" for " << Printed(value, places + 4);
}

// The cell (row, col) of `g` shows `value` with `places` decimals.
#define EXPECT_CELL(g, row, col, value, places) \
  EXPECT_TRUE(Shows((g).Text(row, col), value, places)) << "(" << (row) << ", " << (col) << ")"

// A verdict cell: its text and its colour agree; returns the verdict, or
// nothing for "────".
std::optional<bool> Verdict(const ResultGrid& g, int row, int col) {
  // Only EXPECT is used here, so a wrong text or colour is reported while the caller carries on
  // and still gets a verdict. A text that is neither of the three is reported, compared with the
  // red colour and returned as false.
  const std::string& text = g.Text(row, col);
  if (text == kNotApplicableText) {
    // The dash must leave the cell without a colour of its own. A leftover blue or red from an
    // earlier fill of the same grid would be caught here.
    EXPECT_FALSE(g.ForeColorAt(row, col).has_value()) << "(" << row << ", " << col << ")";
    return std::nullopt;
  }
  EXPECT_TRUE(text == kOkText || text == kNgText) << "(" << row << ", " << col << ") " << text;
  EXPECT_EQ(g.ForeColorAt(row, col), text == kOkText ? kOkColor : kNgColor) << "(" << row << ", " << col << ")";
  return text == kOkText;
}

// Verdict cells whose verdict differs from the bare comparison of the
// stored ratio or value: counted and printed, the rules of the checks
// (range of the capacity formula, checks that did not run) decide them.
struct Tally {
  // The counters feed the summary printed at the end of each test and are not asserted on. `cells`
  // is raised by the check functions in fixed steps per column or grid; `verdicts` and
  // `otherVerdicts` are raised by Judge.
  int cells = 0;
  int verdicts = 0;
  int otherVerdicts = 0;
  std::string where;  // what is shown, for the printed list
  // `bare` is the plain comparison made by the caller from the record. Disagreement does not fail
  // the test, it is listed and counted: a ratio of 0.8 gives true, so a cell reading "N.G." or
  // "────" adds to `otherVerdicts`. A malformed verdict cell still fails, through Verdict.
  void Judge(const ResultGrid& g, int row, int col, bool bare) {
    ++verdicts;
    const std::optional<bool> shown = Verdict(g, row, col);
    if (shown && *shown == bare) return;
    ++otherVerdicts;
    std::cout << "  " << where << " (" << row << ", " << col << "): " << g.Text(row, col) << " where the bare comparison gives "
              << (bare ? kOkText : kNgText) << "\n";
  }
};

// ---------------------------------------------------------------- slab

void CheckSlabBending(const ResultGrid& g, const SlabCheckPointLimit& r, const SlabCheckHeader& h, int k,
                      Tally& t) {
  // Columns 1 to 4 unfold the first two record indices with the second running faster: (0,0),
  // (0,1), (1,0), (1,1). Column 3, for example, gives i = 2 / 2 = 1 and j = 2 % 2 = 0. `k` is the
  // third index and comes from the side the test has selected.
  for (int c = 1; c <= 4; ++c) {
    const int i = (c - 1) / 2;
    const int j = (c - 1) % 2;
    SCOPED_TRACE("grid 0 column " + std::to_string(c));
    // This row is compared as literal text because it is the same in each column and has no record
    // field behind it here.
    EXPECT_EQ(g.Text(2, c), "1000");
    EXPECT_CELL(g, 3, c, r.EffectiveDepth[i][j][k], 0);
    EXPECT_CELL(g, 4, c, r.DesignMoment[i][j][k], 3);
    EXPECT_CELL(g, 5, c, r.RequiredSteelArea[i][j][k], 1);
    EXPECT_CELL(g, 6, c, r.BarSize1[i][j][k], 0);
    // A second bar size of exactly 0 stands for no second bar, and the cell must then be blank,
    // not "0".
    if (r.BarSize2[i][j][k] == 0.0)
      EXPECT_EQ(g.Text(7, c), "");
    else
      EXPECT_CELL(g, 7, c, r.BarSize2[i][j][k], 0);
    EXPECT_CELL(g, 8, c, r.BarSpacing[i][j][k], 0);
    EXPECT_CELL(g, 9, c, r.SteelArea[i][j][k], 1);
    EXPECT_CELL(g, 10, c, r.SteelRatio[i][j][k], 4);
    EXPECT_CELL(g, 11, c, h.ConcreteDesignStrength[0], 1);
    EXPECT_CELL(g, 12, c, h.SteelDesignYieldStrength[0], 1);
    EXPECT_CELL(g, 13, c, r.MomentCapacity[i][j][k], 3);
    EXPECT_CELL(g, 14, c, r.BendingRatio[i][j][k], 3);
    // The bare verdict takes the limit itself as passed: a ratio of exactly 1.0 counts as "O.K.".
    // The stored ratio is compared, not the displayed one, so 1.0004 reads "1.000" in the row
    // above and still gives false.
    t.Judge(g, 15, c, r.BendingRatio[i][j][k] <= 1.0);
    t.cells += 13;
  }
}

// This grid has a single value column and its rows start at 0. The expected values do not depend
// on the selected side, so the test calls this once per side and the grid has to show the same
// numbers both times.
void CheckSlabPunching(const ResultGrid& g, const SlabCheckPointLimit& r, const SlabCheckHeader& h, Tally& t) {
  SCOPED_TRACE("grid 3");
  EXPECT_CELL(g, 0, 1, r.PunchBetaD, 3);
  EXPECT_CELL(g, 1, 1, r.PunchBetaP, 3);
  EXPECT_CELL(g, 2, 1, r.PunchBetaR, 3);
  EXPECT_CELL(g, 3, 1, r.PunchPerimeter, 3);
  EXPECT_CELL(g, 4, 1, r.PunchPerimeterP, 3);
  EXPECT_CELL(g, 5, 1, r.PunchDepth, 1);
  EXPECT_CELL(g, 6, 1, r.PunchSteelRatio, 4);
  EXPECT_CELL(g, 7, 1, h.PunchingShearDesignStrength[0], 3);
  EXPECT_CELL(g, 8, 1, r.PunchShearForce[1], 1);
  EXPECT_CELL(g, 9, 1, r.PunchCapacity, 1);
  // No ratio is stored for this check, so capacity and force are compared directly. The force is
  // element 1 of `PunchShearForce`; element 0 is the one CheckSlabFatigue uses.
  t.Judge(g, 10, 1, r.PunchCapacity >= r.PunchShearForce[1]);
  t.cells += 10;
}

void CheckSlabCrack(const ResultGrid& g, const SlabCheckPointLimit& r, Tally& t) {
  for (int c = 1; c <= 4; ++c) {
    const int i = (c - 1) / 2;
    const int j = (c - 1) % 2;
    // The page of this grid is read without selecting a side, so the side index of the bar fields
    // follows the column instead: columns 1 to 4 read [0][0][0], [0][1][1], [1][0][0] and
    // [1][1][1]. The crack fields themselves have no third index.
    const int k = j;
    SCOPED_TRACE("grid 1 column " + std::to_string(c));
    EXPECT_CELL(g, 2, c, r.CrackDepth[i][j], 0);
    EXPECT_CELL(g, 3, c, r.CrackMoment[i][j], 3);
    EXPECT_CELL(g, 4, c, r.CrackSteelArea[i][j], 1);
    EXPECT_CELL(g, 5, c, r.BarSize1[i][j][k], 0);
    if (r.BarSize2[i][j][k] == 0.0)
      EXPECT_EQ(g.Text(6, c), "");
    else
      EXPECT_CELL(g, 6, c, r.BarSize2[i][j][k], 0);
    EXPECT_CELL(g, 7, c, r.BarSpacing[i][j][k], 0);
    EXPECT_CELL(g, 8, c, r.CrackSteelRatio[i][j], 4);
    EXPECT_CELL(g, 9, c, r.NeutralAxisRatio[i][j], 3);
    EXPECT_CELL(g, 10, c, r.SteelStressSe[i][j], 2);
    EXPECT_CELL(g, 11, c, r.CrackWidth[i][j], 3);
    EXPECT_CELL(g, 12, c, r.CrackWidthLimit[i][j], 3);
    // The test is limit against width, so equality passes. Both are stored values; a width of
    // 0.2004 over a limit of 0.2 is judged false although both cells read "0.200".
    t.Judge(g, 13, c, r.CrackWidthLimit[i][j] >= r.CrackWidth[i][j]);
    t.cells += 11;
  }
}

void CheckSlabShear(const ResultGrid& g, const SlabCheckPointLimit& r, const SlabCheckHeader& h, Tally& t) {
  for (int i = 0; i < 2; ++i) {
    // Unlike the bending and crack grids there are two columns here, one for each value of the
    // first index, so the column is simply i + 1.
    const int c = i + 1;
    SCOPED_TRACE("grid 4 column " + std::to_string(c));
    EXPECT_EQ(g.Text(1, c), "1000");
    EXPECT_CELL(g, 2, c, r.ShearDepth[i], 0);
    EXPECT_CELL(g, 3, c, r.ShearForce[i], 3);
    EXPECT_CELL(g, 4, c, r.ShearBetaD[i], 3);
    EXPECT_CELL(g, 5, c, r.ShearBetaP[i], 3);
    EXPECT_CELL(g, 6, c, r.ShearBetaN[i], 3);
    EXPECT_CELL(g, 7, c, r.ShearSteelArea[i], 1);
    EXPECT_CELL(g, 8, c, r.ShearSteelRatio[i], 4);
    EXPECT_CELL(g, 9, c, h.ShearDesignStrength[1], 3);
    EXPECT_CELL(g, 10, c, r.ShearCapacity[i], 3);
    EXPECT_CELL(g, 11, c, r.ShearRatio[i], 3);
    // The limit for this ratio is 0.7, not 1.0 as in the other slab grids: a ratio of 0.75 gives
    // false here. The strength row likewise takes element 1 of `ShearDesignStrength`, the element
    // the beam grid 4 shows, where 0.7 is applied to the concrete shear.
    t.Judge(g, 12, c, r.ShearRatio[i] <= 0.7);
    t.cells += 11;
  }
}

void CheckSlabChloride(const ResultGrid& g, const SlabCheckPointLimit& r, const SlabCheckHeader& h, Tally& t) {
  for (int c = 1; c <= 4; ++c) {
    const int i = (c - 1) / 2;
    const int j = (c - 1) % 2;
    SCOPED_TRACE("grid 7 column " + std::to_string(c));
    // A net cover of 0 marks a column without a chloride check. Rows 2 to 12, the verdict row
    // included, must then all read the dash, and the column is left out of both the value count
    // and the verdicts.
    if (r.NetCover[i][j] == 0.0) {
      for (int row = 2; row <= 12; ++row) EXPECT_EQ(g.Text(row, c), kNotApplicableText) << row;
      continue;
    }
    EXPECT_CELL(g, 2, c, r.NetCover[i][j], 0);
    // The same stress field appears in the crack grid with 2 decimals and here with none: 123.456
    // reads "123.46" there and "123" here. The places belong to the row, not to the field.
    EXPECT_CELL(g, 3, c, r.SteelStressSe[i][j], 0);
    EXPECT_CELL(g, 4, c, r.ChlorideWL[i][j], 6);
    EXPECT_CELL(g, 5, c, h.DiffusionCoefficientD0, 1);
    EXPECT_CELL(g, 6, c, h.DiffusionCoefficientDk, 1);
    EXPECT_CELL(g, 7, c, r.DiffusionCoefficient[i][j], 3);
    EXPECT_CELL(g, 8, c, h.SurfaceChloride, 3);
    EXPECT_CELL(g, 9, c, r.ChlorideConcentration[i][j], 3);
    EXPECT_CELL(g, 10, c, h.ChlorideLimit, 3);
    EXPECT_CELL(g, 11, c, r.ChlorideRatio[i][j], 3);
    t.Judge(g, 12, c, r.ChlorideRatio[i][j] <= 1.0);
    t.cells += 10;
  }
}

// Takes the whole view instead of one grid because the fatigue page spreads over three: grid 2
// holds the inputs and stresses, grid 5 the bending verdicts for steel and concrete, and grid 8
// the punching check in a single column.
void CheckSlabFatigue(const ResultsView& view, const SlabCheckPointLimit& r, const SlabCheckHeader& h, Tally& t) {
  const ResultGrid& g2 = view.GridofGenk[2];
  const ResultGrid& g5 = view.GridofGenk[5];
  const ResultGrid& g8 = view.GridofGenk[8];
  for (int c = 1; c <= 4; ++c) {
    const int i = (c - 1) / 2;
    const int j = (c - 1) % 2;
    // As in the crack grid, no side is selected for this page, so the side index of the bar fields
    // equals the second index of the column.
    const int k = j;
    SCOPED_TRACE("grids 2 and 5 column " + std::to_string(c));
    EXPECT_EQ(g2.Text(2, c), "1000");
    EXPECT_CELL(g2, 3, c, r.CrackDepth[i][j], 0);
    EXPECT_CELL(g2, 4, c, r.BarSize1[i][j][k], 0);
    if (r.BarSize2[i][j][k] == 0.0)
      EXPECT_EQ(g2.Text(5, c), "");
    else
      EXPECT_CELL(g2, 5, c, r.BarSize2[i][j][k], 0);
    EXPECT_CELL(g2, 6, c, r.BarSpacing[i][j][k], 0);
    EXPECT_CELL(g2, 7, c, r.FatigueSteelArea[i][j], 1);
    // Rows 8 to 10 and rows 11 to 13 repeat the same three quantities, moment, steel stress and
    // concrete stress, for the last index 0 and then 1.
    EXPECT_CELL(g2, 8, c, r.FatigueMoment[i][j][0], 3);
    EXPECT_CELL(g2, 9, c, r.FatigueSteelStress[i][j][0], 3);
    EXPECT_CELL(g2, 10, c, r.FatigueConcreteStress[i][j][0], 3);
    EXPECT_CELL(g2, 11, c, r.FatigueMoment[i][j][1], 3);
    EXPECT_CELL(g2, 12, c, r.FatigueSteelStress[i][j][1], 3);
    EXPECT_CELL(g2, 13, c, r.FatigueConcreteStress[i][j][1], 3);
    EXPECT_CELL(g2, 14, c, r.SteelEquivalentCycles[i][j], 0);
    EXPECT_CELL(g2, 15, c, r.ConcreteEquivalentCycles[i][j], 0);
    t.cells += 13;
    // A column whose check did not run reads "────" where its strength and
    // ratio of 0 would read as a check that passed.
    if (g5.Text(2, c) == kNotApplicableText) {
      // The dash is accepted only where the record really holds zeros; a dash hiding a computed
      // strength or ratio fails here. The ratio of 0 still gives a bare verdict of true, so a dash
      // in the verdict cell is listed by Judge as decided otherwise.
      EXPECT_EQ(r.SteelFatigueStrength[i][j], 0.0);
      EXPECT_EQ(r.SteelFatigueRatio[i][j], 0.0);
      t.Judge(g5, 4, c, r.SteelFatigueRatio[i][j] <= 1.0);
    } else {
      EXPECT_CELL(g5, 2, c, r.SteelFatigueStrength[i][j], 3);
      EXPECT_CELL(g5, 3, c, r.SteelFatigueRatio[i][j], 3);
      t.Judge(g5, 4, c, r.SteelFatigueRatio[i][j] <= 1.0);
      t.cells += 2;
    }
    // Steel and concrete are decided separately: one of them can read the dash while the other
    // shows its strength and ratio in the same column.
    if (g5.Text(5, c) == kNotApplicableText) {
      EXPECT_EQ(r.ConcreteFatigueStrength[i][j], 0.0);
      EXPECT_EQ(r.ConcreteFatigueRatio[i][j], 0.0);
      t.Judge(g5, 7, c, r.ConcreteFatigueRatio[i][j] <= 1.0);
    } else {
      EXPECT_CELL(g5, 5, c, r.ConcreteFatigueStrength[i][j], 3);
      EXPECT_CELL(g5, 6, c, r.ConcreteFatigueRatio[i][j], 3);
      t.Judge(g5, 7, c, r.ConcreteFatigueRatio[i][j] <= 1.0);
      t.cells += 2;
    }
  }
  SCOPED_TRACE("grid 8");
  EXPECT_CELL(g8, 0, 1, r.PermanentPunchForce[0][0], 3);
  EXPECT_CELL(g8, 1, 1, r.FatiguePunchCapacity[0][0], 3);
  // Vrd: the fourth factor of the second line of the factor table times the
  // punching shear of the variable load.
  EXPECT_CELL(g8, 2, 1, h.LoadFactor[1][3] * r.PunchShearForce[0], 3);
  EXPECT_CELL(g8, 3, 1, r.PunchFatigueStrength[0][0], 3);
  EXPECT_CELL(g8, 4, 1, r.PunchFatigueRatio[0][0], 3);
  t.Judge(g8, 5, 1, r.PunchFatigueRatio[0][0] <= 1.0);
  t.cells += 5;
}

// Empty fixture that only carries the project as test parameter. Both TEST_P bodies below run once
// for each project listed in the instantiation.
class LimitGridCellsOf : public ::testing::TestWithParam<testing::ShippedProject> {};

TEST_P(LimitGridCellsOf, SlabPagesShowTheRecordCellOfEveryRow) {
  // The name passed along differs for each test and each project, so no two runs share one.
  LimitView v(ChainResults(GetParam().path, "kelvane_limit_cells_slab_" + GetParam().name));
  if (v.results.slab.Header.DesignMethod == 0) GTEST_SKIP() << "allowable-stress design";
  v.view.Load();
  const SlabCheckData& slab = v.results.slab;
  // Without this an empty record would let the loop below run zero times and the test pass with
  // nothing compared.
  ASSERT_GT(slab.SlabLimitPoints.size(), 0u);
  // The loop runs over the list entries, so the count has to match the header first; a list that
  // is too short would otherwise leave panels unchecked without any failure.
  ASSERT_EQ(v.view.Cmb_Genk0[0].ListCount(), slab.Header.SlabCheckPointCount);
  Tally t;
  for (int p = 0; p < v.view.Cmb_Genk0[0].ListCount(); ++p) {
    const SlabCheckPointLimit& r = slab.SlabLimitPoints[static_cast<std::size_t>(p)];
    SCOPED_TRACE("panel " + v.view.Cmb_Genk0[0].List(p));
    t.where = "slab " + v.view.Cmb_Genk0[0].List(p);
    EXPECT_EQ(v.view.Cmb_Genk0[0].List(p), "S" + std::to_string(p + 1) + " 床版");
    for (int k = 0; k < 2; ++k) {
      // Side and panel are both selected before grids 0 and 3 are read, since the grids show
      // whatever the lists were last set to. Grid 0 changes with the side, grid 3 does not.
      v.view.Cmb_GnP.Select(k);
      v.view.Cmb_Genk0[0].Select(p);
      SCOPED_TRACE("side " + std::to_string(k));
      CheckSlabBending(v.view.GridofGenk[0], r, slab.Header, k, t);
      CheckSlabPunching(v.view.GridofGenk[3], r, slab.Header, t);
    }
    // Each list drives the grids whose number leaves its own index as remainder on division by 3:
    // list 0 grids 0 and 3, list 1 grids 1, 4 and 7, list 2 grids 2, 5 and 8. A grid must be read
    // after a selection in its own list.
    v.view.Cmb_Genk0[1].Select(p);
    CheckSlabCrack(v.view.GridofGenk[1], r, t);
    CheckSlabShear(v.view.GridofGenk[4], r, slab.Header, t);
    CheckSlabChloride(v.view.GridofGenk[7], r, slab.Header, t);
    v.view.Cmb_Genk0[2].Select(p);
    CheckSlabFatigue(v.view, r, slab.Header, t);
  }
  std::cout << "slab: " << t.cells << " value cells, " << t.verdicts << " verdicts, " << t.otherVerdicts
            << " decided otherwise than by the bare comparison\n";
}

// ---------------------------------------------------------------- beam

void CheckBars(const ResultGrid& g, int first, const std::array<BySide, 3>& size,
               const std::array<std::array<double, 2>, 3>& count) {
  // Checks the six bar rows that each beam bending page contains, two rows per bar group, size
  // above count. With `first` = 5 the groups sit in rows 5 and 6, 7 and 8, 9 and 10; the columns
  // are the two sides.
  for (int s = 0; s < 2; ++s) {
    const int c = s + 1;
    EXPECT_CELL(g, first, c, size[0][s], 0);
    EXPECT_CELL(g, first + 1, c, count[0][s], 0);
    // The first group must carry the editor back colour on its size cell whatever the size is,
    // while the two other groups carry it only when they hold a bar.
    EXPECT_EQ(g.BackColorAt(first, c), kEditorBackColor);
    for (int group = 1; group < 3; ++group) {
      const int row = first + 2 * group;
      // A size of 0 means the group is not used on this side. Its size cell must then lack the
      // editor colour; the text of its two cells is not compared.
      if (size[group][s] == 0.0) {
        EXPECT_NE(g.BackColorAt(row, c), kEditorBackColor) << row;
        continue;
      }
      EXPECT_CELL(g, row, c, size[group][s], 0);
      EXPECT_CELL(g, row + 1, c, count[group][s], 0);
      EXPECT_EQ(g.BackColorAt(row, c), kEditorBackColor) << row;
    }
    // The colour belongs to the size row alone. This catches a fill that colours the count cell
    // below it as well.
    EXPECT_NE(g.BackColorAt(first + 1, c), kEditorBackColor);
  }
}

// Checks the grids of one page for one check point. `page` picks the branch (0: grids 0 and 3, 1:
// grids 1, 4 and 7, 2: grids 2, 5 and 8) and `span` picks the stirrup group, 0 for support points
// and 1 for span points. The caller must have selected the same point on the same page beforehand.
void CheckPointGrids(const ResultsView& view, int page, const BeamCheckPoint& p, const BeamCheckData& beam,
                     const SlabCheckHeader& h, int span, Tally& t) {
  const std::array<BySide, 3> sizes{p.BarSize1, p.BarSize2, p.BarSize3};
  // Counts are turned into double so that CheckBars can pass them through the same comparison as
  // the sizes, with 0 decimals.
  const std::array<std::array<double, 2>, 3> counts{{{double(p.BarCount1[0]), double(p.BarCount1[1])},
                                                     {double(p.BarCount2[0]), double(p.BarCount2[1])},
                                                     {double(p.BarCount3[0]), double(p.BarCount3[1])}}};
  // Two separate flags that must not be merged: `stirrups` comes from the check point and decides
  // the stirrup rows of grids 3, 4 and 8, while `partStirrups` comes from the conditions of the
  // support or span part and decides only row 17 of grid 2.
  const bool stirrups = p.StirrupSize != 0;
  const double spacing = beam.Conditions.StirrupGroups[static_cast<std::size_t>(span)].Spacing;
  const bool partStirrups = beam.Conditions.StirrupGroups[static_cast<std::size_t>(span)].Size != 0;
  for (int s = 0; s < 2; ++s) {
    const int c = s + 1;
    if (page == 0) {
      const ResultGrid& g = view.GridofGnk_h[0];
      SCOPED_TRACE("grid 0 side " + std::to_string(s));
      EXPECT_CELL(g, 1, c, beam.Conditions.SectionWidth, 0);
      EXPECT_CELL(g, 2, c, p.EffectiveDepth[s], 0);
      EXPECT_CELL(g, 3, c, p.DesignMoment[s], 3);
      EXPECT_CELL(g, 4, c, p.RequiredSteelArea[s], 1);
      EXPECT_CELL(g, 11, c, p.SteelArea[s], 1);
      EXPECT_CELL(g, 12, c, p.SteelRatio[s], 4);
      EXPECT_CELL(g, 13, c, h.ConcreteDesignStrength[0], 1);
      EXPECT_CELL(g, 14, c, h.SteelDesignYieldStrength[0], 1);
      EXPECT_CELL(g, 15, c, p.MomentCapacity[s], 1);
      EXPECT_CELL(g, 16, c, p.BendingRatio[s], 3);
      t.Judge(g, 17, c, p.BendingRatio[s] <= 1.0);
      const ResultGrid& g3 = view.GridofGnk_h[3];
      SCOPED_TRACE("grid 3");
      EXPECT_CELL(g3, 1, c, p.DesignShear[s], 3);
      EXPECT_CELL(g3, 2, c, p.ShearBetaD[s], 3);
      EXPECT_CELL(g3, 3, c, p.ShearBetaP[s], 3);
      EXPECT_CELL(g3, 4, c, p.ShearBetaN[s], 3);
      EXPECT_CELL(g3, 5, c, h.ShearDesignStrength[0], 3);
      if (stirrups) {
        EXPECT_CELL(g3, 6, c, p.StirrupSize, 0);
        EXPECT_EQ(g3.BackColorAt(6, c), kEditorBackColor);
        EXPECT_CELL(g3, 7, c, spacing, 0);
        EXPECT_CELL(g3, 8, c, p.StirrupSetArea, 1);
        // No record field holds this value; it is the effective depth divided by 1.15. A depth of
        // 920 must read "800.0".
        EXPECT_CELL(g3, 9, c, p.EffectiveDepth[s] / 1.15, 1);
        EXPECT_CELL(g3, 11, c, p.StirrupShearCapacity[s], 1);
      } else {
        // Without stirrups the rows that depend on them read the dash. Row 10 lies between them
        // but shows the concrete's share, which exists either way, so it is checked outside the
        // branch.
        for (int row : {6, 7, 8, 9, 11}) EXPECT_EQ(g3.Text(row, c), kNotApplicableText) << row;
      }
      EXPECT_CELL(g3, 10, c, p.ConcreteShearCapacity[s], 1);
      EXPECT_CELL(g3, 12, c, p.TotalShearCapacity[s], 1);
      EXPECT_CELL(g3, 13, c, p.ShearRatio[s], 3);
      t.Judge(g3, 14, c, p.ShearRatio[s] <= 1.0);
      EXPECT_CELL(g3, 15, c, p.WebCrushingCapacity[s], 1);
      EXPECT_CELL(g3, 16, c, p.WebCrushingRatio[s], 3);
      t.Judge(g3, 17, c, p.WebCrushingRatio[s] <= 1.0);
      t.cells += 26;
    } else if (page == 1) {
      const ResultGrid& g = view.GridofGnk_h[1];
      SCOPED_TRACE("grid 1 side " + std::to_string(s));
      EXPECT_CELL(g, 1, c, beam.Conditions.SectionWidth, 0);
      EXPECT_CELL(g, 2, c, p.EffectiveDepth[s], 0);
      EXPECT_CELL(g, 3, c, p.ServiceMoment[s], 3);
      EXPECT_CELL(g, 10, c, p.SteelArea[s], 1);
      EXPECT_CELL(g, 11, c, p.SteelRatio[s], 4);
      EXPECT_CELL(g, 12, c, p.ServiceNeutralAxisRatio[s], 3);
      EXPECT_CELL(g, 13, c, p.ServiceLeverArmRatio[s], 3);
      EXPECT_CELL(g, 14, c, p.SteelStressSe[s], 2);
      EXPECT_CELL(g, 15, c, p.CrackWidth[s], 3);
      EXPECT_CELL(g, 16, c, p.CrackWidthLimit[s], 3);
      t.Judge(g, 17, c, p.CrackWidthLimit[s] >= p.CrackWidth[s]);
      const ResultGrid& g4 = view.GridofGnk_h[4];
      SCOPED_TRACE("grid 4");
      EXPECT_CELL(g4, 1, c, p.ServiceShear[s], 3);
      EXPECT_CELL(g4, 2, c, p.ShearBetaD[s], 3);
      EXPECT_CELL(g4, 3, c, p.ShearBetaP[s], 3);
      EXPECT_CELL(g4, 4, c, p.ShearBetaN[s], 3);
      EXPECT_CELL(g4, 5, c, h.ShearDesignStrength[1], 3);
      if (stirrups) {
        EXPECT_CELL(g4, 6, c, p.StirrupSize, 0);
        EXPECT_CELL(g4, 7, c, spacing, 0);
        EXPECT_CELL(g4, 8, c, p.StirrupSetArea, 1);
        EXPECT_CELL(g4, 9, c, p.EffectiveDepth[s] / 1.15, 1);
        EXPECT_CELL(g4, 12, c, p.StirrupStress[s], 1);
        EXPECT_CELL(g4, 13, c, h.StirrupStressLimit, 1);
      } else {
        for (int row : {6, 7, 8, 9, 12, 13}) EXPECT_EQ(g4.Text(row, c), kNotApplicableText) << row;
      }
      EXPECT_CELL(g4, 10, c, p.ServiceConcreteShear[s], 3);
      // Derived from the row above: a concrete shear of 200 must read "140.000" here. The same
      // product is the first limit in the verdict below.
      EXPECT_CELL(g4, 11, c, 0.7 * p.ServiceConcreteShear[s], 3);
      // Two ways to pass: the shear stays within 0.7 times the concrete shear, or stirrups exist
      // and their stress is within the limit. With concrete shear 200 and service shear 150 the
      // first fails (140 < 150), so a stirrup stress of 90 against a limit of 100 passes and a
      // section without stirrups does not.
      t.Judge(g4, 14, c,
              0.7 * p.ServiceConcreteShear[s] >= p.ServiceShear[s] ||
                  (stirrups && h.StirrupStressLimit >= p.StirrupStress[s]));
      const ResultGrid& g7 = view.GridofGnk_h[7];
      SCOPED_TRACE("grid 7");
      // Same rule as in the slab grid: a net cover of 0 means no chloride check on this side, and
      // the whole column down to the verdict reads the dash.
      if (p.ChlorideNetCover[s] == 0.0) {
        for (int row = 1; row <= 11; ++row) EXPECT_EQ(g7.Text(row, c), kNotApplicableText) << row;
      } else {
        EXPECT_CELL(g7, 1, c, p.ChlorideNetCover[s], 1);
        EXPECT_CELL(g7, 2, c, p.SteelStressSe[s], 2);
        EXPECT_CELL(g7, 3, c, p.CrackWidthRatio[s], 6);
        EXPECT_CELL(g7, 4, c, h.DiffusionCoefficientD0, 1);
        EXPECT_CELL(g7, 5, c, h.DiffusionCoefficientDk, 1);
        EXPECT_CELL(g7, 6, c, p.DiffusionCoefficient[s], 3);
        EXPECT_CELL(g7, 7, c, h.SurfaceChloride, 3);
        EXPECT_CELL(g7, 8, c, p.ChlorideConcentration[s], 3);
        EXPECT_CELL(g7, 9, c, h.ChlorideLimit, 3);
        EXPECT_CELL(g7, 10, c, p.ChlorideRatio[s], 3);
        t.Judge(g7, 11, c, p.ChlorideRatio[s] <= 1.0);
      }
      t.cells += 32;
    } else {
      const ResultGrid& g = view.GridofGnk_h[2];
      SCOPED_TRACE("grid 2 side " + std::to_string(s));
      EXPECT_CELL(g, 1, c, beam.Conditions.SectionWidth, 0);
      EXPECT_CELL(g, 2, c, p.EffectiveDepth[s], 0);
      EXPECT_CELL(g, 9, c, p.FatigueMoment[0][s], 3);
      EXPECT_CELL(g, 10, c, p.FatigueSteelStress[0][s], 3);
      EXPECT_CELL(g, 11, c, p.FatigueConcreteStress[0][s], 3);
      EXPECT_CELL(g, 12, c, p.FatigueMoment[1][s], 3);
      EXPECT_CELL(g, 13, c, p.FatigueSteelStress[1][s], 3);
      EXPECT_CELL(g, 14, c, p.FatigueConcreteStress[1][s], 3);
      EXPECT_CELL(g, 15, c, p.SteelEquivalentCycles[s], 0);
      EXPECT_CELL(g, 16, c, p.ConcreteEquivalentCycles[s], 0);
      // Row 17 changes both its number and its title with the stirrups of the part: the stirrup
      // cycles under "Ns", or the shear life sum under "Nc". Title and value are checked together
      // so that they cannot drift apart.
      EXPECT_CELL(g, 17, c, partStirrups ? p.StirrupEquivalentCycles[s] : p.ShearLifeSum[s], 0);
      EXPECT_EQ(g.Text(17, 0), partStirrups ? "Ns－せん断 (回)" : "Nc－せん断 (回)");
      const ResultGrid& g5 = view.GridofGnk_h[5];
      SCOPED_TRACE("grid 5");
      // The verdict cell tells whether the check ran. If it reads the dash, strength and ratio are
      // not compared, but Judge is still called, so the column appears in the printed list.
      if (g5.Text(3, c) != kNotApplicableText) {
        EXPECT_CELL(g5, 1, c, p.SteelFatigueStrength[s], 3);
        EXPECT_CELL(g5, 2, c, p.SteelFatigueRatio[s], 3);
      }
      t.Judge(g5, 3, c, p.SteelFatigueRatio[s] <= 1.0);
      if (g5.Text(6, c) != kNotApplicableText) {
        EXPECT_CELL(g5, 4, c, p.ConcreteFatigueStrength[s], 3);
        EXPECT_CELL(g5, 5, c, p.ConcreteFatigueRatio[s], 3);
      }
      t.Judge(g5, 6, c, p.ConcreteFatigueRatio[s] <= 1.0);
      const ResultGrid& g8 = view.GridofGnk_h[8];
      SCOPED_TRACE("grid 8");
      EXPECT_CELL(g8, 1, c, p.PermanentShearForce[s], 3);
      EXPECT_CELL(g8, 2, c, p.VariableShearForce[s], 3);
      EXPECT_CELL(g8, 3, c, p.FatigueShearCapacity[s], 3);
      // Rows 4 to 8 have two meanings. With stirrups they show stirrup stresses, strength and
      // ratio; without, the variable shear once more, the life sum and the shear strength and
      // ratio. The titles in column 0 are checked as well because they are rewritten along with
      // the values.
      if (stirrups) {
        EXPECT_EQ(g8.Text(4, 0), "補強筋応力度 σwpd");
        EXPECT_CELL(g8, 4, c, p.StirrupPermanentStress[s], 3);
        EXPECT_CELL(g8, 5, c, p.StirrupVariableStress[s], 3);
        if (g8.Text(8, c) != kNotApplicableText) {
          EXPECT_CELL(g8, 6, c, p.StirrupFatigueStrength[s], 3);
          EXPECT_CELL(g8, 7, c, p.StirrupFatigueRatio[s], 3);
        }
        t.Judge(g8, 8, c, p.StirrupFatigueRatio[s] <= 1.0);
      } else {
        EXPECT_EQ(g8.Text(4, 0), "Vrd");
        EXPECT_EQ(g8.Text(5, 0), "Nc(回)");
        EXPECT_CELL(g8, 4, c, p.VariableShearForce[s], 3);
        EXPECT_CELL(g8, 5, c, p.ShearLifeSum[s], 0);
        EXPECT_CELL(g8, 6, c, p.ShearFatigueStrength[s], 3);
        EXPECT_CELL(g8, 7, c, p.ShearFatigueRatio[s], 3);
        t.Judge(g8, 8, c, p.ShearFatigueRatio[s] <= 1.0);
      }
      t.cells += 22;
    }
  }
  // The bar rows start at a different row on each page since the number of rows above them
  // differs: 5 on page 0, 4 on page 1, 3 on page 2.
  const int barRow[3] = {5, 4, 3};
  CheckBars(view.GridofGnk_h[static_cast<std::size_t>(page)], barRow[page], sizes, counts);
}

TEST_P(LimitGridCellsOf, BeamPagesByCheckPointShowTheRecordCellOfEveryRow) {
  const ResultsData chain = ChainResults(GetParam().path, "kelvane_limit_cells_points_" + GetParam().name);
  if (chain.slab.Header.DesignMethod == 0) GTEST_SKIP() << "allowable-stress design";
  ASSERT_NE(chain.beam.BeamFileFormat, 0);
  Tally t;
  int points = 0;
  for (const BeamLineRecord& line : chain.beam.BeamLines) {
    // Lines that are switched off or have no check points offer nothing to list, so they are
    // passed over; the check on `points` at the end makes sure that not all of them were.
    if (line.LineFlag == 0 || line.CheckPointCount == 0) continue;
    // The chain runs once and its result is copied for each beam line, because LimitView takes its
    // data over by move. The line to be shown has to be put into `CurrentBeamLine` before Load.
    ResultsData data = chain;
    data.beam.CurrentBeamLine = line;
    LimitView v(std::move(data));
    v.view.Load();
    const BeamLineRecord& shown = v.results.beam.CurrentBeamLine;
    for (int page = 0; page < 3; ++page) {
      ResultList& list = v.view.Cmb_Genk1[static_cast<std::size_t>(page)];
      // Positions in the list are used as indices into `CheckPoints`, support points first and
      // span points after them, so the counts have to agree before the loop starts.
      ASSERT_EQ(list.ListCount(), shown.SupportPointCount + shown.SpanPointCount);
      for (int pos = 0; pos < list.ListCount(); ++pos) {
        // Numbering restarts at 1 for the span points. With 3 support points, position 2 reads
        // "支点部 3" and position 3 reads "支間部 1".
        const bool support = pos < shown.SupportPointCount;
        EXPECT_EQ(list.List(pos), std::string(support ? "支点部 " : "支間部 ") +
                                      std::to_string(support ? pos + 1 : pos - shown.SupportPointCount + 1));
        list.Select(pos);
        SCOPED_TRACE("page " + std::to_string(page) + " " + list.List(pos));
        t.where = "beam page " + std::to_string(page) + " " + list.List(pos);
        CheckPointGrids(v.view, page, shown.CheckPoints[static_cast<std::size_t>(pos)], v.results.beam,
                        v.results.slab.Header, support ? 0 : 1, t);
        ++points;
      }
    }
  }
  // Guards against a pass with nothing compared. `points` counts fills, not check points: a line
  // with 5 check points adds 15, 5 on each of the three pages.
  EXPECT_GT(points, 0);
  std::cout << "beam by check point: " << points << " fills, " << t.cells << " value cells, " << t.verdicts
            << " verdicts, " << t.otherVerdicts << " decided otherwise than by the bare comparison\n";
}

// The project name becomes part of the test name, so it has to be unique and made of letters,
// digits and underscores as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Projects, LimitGridCellsOf, ::testing::ValuesIn(testing::ShippedProjects()),
                         [](const auto& info) { return info.param.name; });

// Counterpart of the check-point test for results listed by load case. Section data such as depth,
// steel area and the beta factors is stored once per side, while moments, shears and ratios are
// also indexed by the case.
TEST(LimitGridCells, BeamPagesByLoadCaseShowTheRecordCellOfEveryRow) {
  LimitView v(NormalAnalysisResults("kelvane_limit_cells_cases"));
  v.view.Load();
  const BeamCaseResults& r = v.results.beam.CaseResults;
  const SlabCheckHeader& h = v.results.slab.Header;
  const bool stirrups = r.CaseStirrupSize != 0;
  const char* const names[] = {"常時", "地震時", "クレーン時", "クレーン＋地震時", "牽引時", "接岸時"};
  Tally t;
  for (int page = 0; page < 2; ++page) {
    ResultList& list = v.view.Cmb_Genk1[static_cast<std::size_t>(page)];
    int pos = 0;
    for (int c = 0; c < 6; ++c) {
      // Only checked cases enter the list, so the list position `pos` and the case index `c` drift
      // apart. If just cases 0 and 2 were checked, position 1 must read names[2], and the record
      // is still read with index 2.
      if (r.CaseChecked[static_cast<std::size_t>(c)] < 1) continue;
      // Has to stop the test, since the next lines read and select the entry at `pos`.
      ASSERT_LT(pos, list.ListCount());
      EXPECT_EQ(list.List(pos), names[c]);
      list.Select(pos++);
      SCOPED_TRACE(std::string("page ") + std::to_string(page) + " " + names[c]);
      t.where = std::string("beam page ") + std::to_string(page) + " " + names[c];
      const auto cc = static_cast<std::size_t>(c);
      for (int s = 0; s < 2; ++s) {
        const int col = s + 1;
        if (page == 0) {
          const ResultGrid& g = v.view.GridofGnk_h[0];
          EXPECT_CELL(g, 1, col, r.MemberWidth, 0);
          EXPECT_CELL(g, 2, col, r.CaseEffectiveDepth[s], 0);
          EXPECT_CELL(g, 3, col, r.UltMoment[cc][s], 3);
          EXPECT_CELL(g, 4, col, r.UltRequiredSteel[cc][s], 1);
          EXPECT_CELL(g, 11, col, r.CaseSteelArea[s], 1);
          EXPECT_CELL(g, 12, col, r.CaseSteelRatio[s], 4);
          EXPECT_CELL(g, 13, col, h.ConcreteDesignStrength[0], 1);
          EXPECT_CELL(g, 14, col, h.SteelDesignYieldStrength[0], 1);
          EXPECT_CELL(g, 15, col, r.UltMomentCapacity[cc][s], 1);
          EXPECT_CELL(g, 16, col, r.UltMomentRatio[cc][s], 3);
          t.Judge(g, 17, col, r.UltMomentRatio[cc][s] <= 1.0);
          const ResultGrid& g3 = v.view.GridofGnk_h[3];
          EXPECT_CELL(g3, 1, col, r.UltShear[cc][s], 3);
          EXPECT_CELL(g3, 2, col, r.CaseBetaD[s], 3);
          EXPECT_CELL(g3, 3, col, r.CaseBetaP[s], 3);
          EXPECT_CELL(g3, 4, col, r.CaseBetaN[s], 3);
          EXPECT_CELL(g3, 5, col, h.ShearDesignStrength[0], 3);
          if (stirrups) {
            EXPECT_CELL(g3, 6, col, r.CaseStirrupSize, 0);
            EXPECT_CELL(g3, 7, col, r.CaseStirrupSpacing, 0);
            EXPECT_CELL(g3, 8, col, r.CaseStirrupArea, 1);
            EXPECT_CELL(g3, 9, col, r.CaseEffectiveDepth[s] / 1.15, 1);
            EXPECT_CELL(g3, 11, col, r.CaseStirrupShear[s], 1);
          } else {
            for (int row : {6, 7, 8, 9, 11}) EXPECT_EQ(g3.Text(row, col), kNotApplicableText) << row;
          }
          EXPECT_CELL(g3, 10, col, r.UltConcreteShear[cc][s], 1);
          EXPECT_CELL(g3, 12, col, r.UltShearCapacity[cc][s], 1);
          EXPECT_CELL(g3, 13, col, r.UltShearRatio[cc][s], 3);
          t.Judge(g3, 14, col, r.UltShearRatio[cc][s] <= 1.0);
          EXPECT_CELL(g3, 15, col, r.UltWebCrushing[cc][s], 1);
          EXPECT_CELL(g3, 16, col, r.UltWebRatio[cc][s], 3);
          t.Judge(g3, 17, col, r.UltWebRatio[cc][s] <= 1.0);
          t.cells += 26;
        } else {
          const ResultGrid& g = v.view.GridofGnk_h[1];
          EXPECT_CELL(g, 1, col, r.MemberWidth, 0);
          EXPECT_CELL(g, 2, col, r.CaseEffectiveDepth[s], 0);
          EXPECT_CELL(g, 3, col, r.SvcMoment[cc][s], 3);
          EXPECT_CELL(g, 10, col, r.CaseSteelArea[s], 1);
          EXPECT_CELL(g, 11, col, r.CaseSteelRatio[s], 4);
          EXPECT_CELL(g, 12, col, r.CaseCrackK[s], 3);
          EXPECT_CELL(g, 13, col, r.CaseCrackJ[s], 3);
          EXPECT_CELL(g, 14, col, r.SvcSteelStressIncrease[cc][s], 2);
          EXPECT_CELL(g, 15, col, r.SvcCrackWidth[cc][s], 3);
          EXPECT_CELL(g, 16, col, r.CaseCrackWidthLimit[s], 3);
          t.Judge(g, 17, col, r.CaseCrackWidthLimit[s] >= r.SvcCrackWidth[cc][s]);
          const ResultGrid& g4 = v.view.GridofGnk_h[4];
          EXPECT_CELL(g4, 1, col, r.SvcShear[cc][s], 3);
          EXPECT_CELL(g4, 2, col, r.CaseBetaD[s], 3);
          EXPECT_CELL(g4, 5, col, h.ShearDesignStrength[1], 3);
          EXPECT_CELL(g4, 10, col, r.SvcConcreteShear[cc][s], 3);
          EXPECT_CELL(g4, 11, col, 0.7 * r.SvcConcreteShear[cc][s], 3);
          if (stirrups) {
            EXPECT_CELL(g4, 12, col, r.SvcStirrupStress[cc][s], 1);
            EXPECT_CELL(g4, 13, col, h.StirrupStressLimit, 1);
          }
          t.Judge(g4, 14, col,
                  0.7 * r.SvcConcreteShear[cc][s] >= r.SvcShear[cc][s] ||
                      (stirrups && h.StirrupStressLimit >= r.SvcStirrupStress[cc][s]));
          const ResultGrid& g7 = v.view.GridofGnk_h[7];
          // The record holds one net cover, and it applies to side 1 only. Side 0 gets 0 and must
          // therefore show the dash in all rows of grid 7.
          const double cover = s == 0 ? 0.0 : r.CaseNetCover;
          if (cover == 0.0) {
            for (int row = 1; row <= 11; ++row) EXPECT_EQ(g7.Text(row, col), kNotApplicableText) << row;
          } else {
            EXPECT_CELL(g7, 1, col, cover, 1);
            EXPECT_CELL(g7, 2, col, r.SvcSteelStressIncrease[cc][s], 2);
            EXPECT_CELL(g7, 3, col, r.CaseChlorideWL[cc][s], 6);
            EXPECT_CELL(g7, 6, col, r.CaseDiffusionCoefficient[cc][s], 3);
            EXPECT_CELL(g7, 8, col, r.CaseChlorideConcentration[cc][s], 3);
            EXPECT_CELL(g7, 10, col, r.CaseChlorideRatio[cc][s], 3);
            t.Judge(g7, 11, col, r.CaseChlorideRatio[cc][s] <= 1.0);
          }
          t.cells += 20;
        }
      }
    }
    // Together with the check inside the loop this fixes the list exactly: no checked case is
    // missing and no extra entry follows.
    EXPECT_EQ(pos, list.ListCount());
  }
  // The fatigue page: the entries in use, crane before crane with earthquake.
  ResultList& fatigue = v.view.Cmb_Genk1[2];
  int pos = 0;
  // Shortens access to the fatigue tables: `k` selects the quantity, `e` the crane entry (0 or 1)
  // and `s` the side.
  const auto table = [&r](int k, int e, int s) {
    return r.FatigueTables[static_cast<std::size_t>(k)][static_cast<std::size_t>(e)][static_cast<std::size_t>(s)];
  };
  for (int e = 0; e < 2; ++e) {
    // As with the load cases, an unused entry is not listed. If only entry 1 is in use, position 0
    // must read names[3].
    if (r.CraneFatigueUsed[static_cast<std::size_t>(e)] == 0) continue;
    EXPECT_EQ(fatigue.List(pos), names[2 + e]);
    fatigue.Select(pos++);
    SCOPED_TRACE(std::string("fatigue ") + names[2 + e]);
    t.where = std::string("beam fatigue ") + names[2 + e];
    for (int s = 0; s < 2; ++s) {
      const int col = s + 1;
      const ResultGrid& g = v.view.GridofGnk_h[2];
      // Picks the moment of larger magnitude and keeps its sign: 120 and -150 give -150. On a tie
      // the second argument wins, so 80 and -80 give -80.
      const auto larger = [](double a, double b) { return std::fabs(b) >= std::fabs(a) ? b : a; };
      EXPECT_CELL(g, 1, col, r.MemberWidth, 0);
      EXPECT_CELL(g, 9, col, larger(table(kPermanentMoment1, e, s), table(kPermanentMoment2, e, s)), 3);
      EXPECT_CELL(g, 10, col, table(kPermanentConcreteStress, e, s), 3);
      EXPECT_CELL(g, 11, col, table(kPermanentSteelStress, e, s), 3);
      EXPECT_CELL(g, 12, col, larger(table(kVariableMoment1, e, s), table(kVariableMoment2, e, s)), 3);
      EXPECT_CELL(g, 13, col, table(kVariableConcreteStress, e, s), 3);
      EXPECT_CELL(g, 14, col, table(kVariableSteelStress, e, s), 3);
      EXPECT_CELL(g, 15, col, table(kBendingLifeNs, e, s), 0);
      EXPECT_CELL(g, 16, col, table(kBendingLifeNc, e, s), 0);
      // The row shows the stirrup life when the beam has stirrups and the concrete life otherwise,
      // decided here by the one stirrup flag of the load-case record.
      EXPECT_CELL(g, 17, col, table(stirrups ? kShearLifeNs : kShearLifeNc, e, s), 0);
      const ResultGrid& g5 = v.view.GridofGnk_h[5];
      if (g5.Text(3, col) != kNotApplicableText) {
        EXPECT_CELL(g5, 1, col, table(kSteelFatigueStrength, e, s), 3);
        EXPECT_CELL(g5, 2, col, table(kSteelFatigueRatio, e, s), 3);
      }
      t.Judge(g5, 3, col, table(kSteelFatigueRatio, e, s) <= 1.0);
      if (g5.Text(6, col) != kNotApplicableText) {
        EXPECT_CELL(g5, 4, col, table(kConcreteFatigueStrength, e, s), 3);
        EXPECT_CELL(g5, 5, col, table(kConcreteFatigueRatio, e, s), 3);
      }
      t.Judge(g5, 6, col, table(kConcreteFatigueRatio, e, s) <= 1.0);
      const ResultGrid& g8 = v.view.GridofGnk_h[8];
      EXPECT_CELL(g8, 1, col, table(kShearVpd, e, s), 1);
      EXPECT_CELL(g8, 2, col, table(kShearVrd, e, s), 1);
      EXPECT_CELL(g8, 3, col, table(kShearVcd, e, s), 1);
      // Without stirrups rows 4 and 5 show the variable shear for the two directions, sea to land
      // and land to sea, as forces with 1 decimal; with stirrups the same rows hold stresses with
      // 3. The verdict in row 8 follows the ratio of the matching table.
      if (stirrups) {
        EXPECT_CELL(g8, 4, col, table(kStirrupPermanentStress, e, s), 3);
        EXPECT_CELL(g8, 5, col, table(kStirrupVariableStress, e, s), 3);
        t.Judge(g8, 8, col, table(kStirrupFatigueRatio, e, s) <= 1.0);
      } else {
        EXPECT_CELL(g8, 4, col, table(kShearVrdSeaToLand, e, s), 1);
        EXPECT_CELL(g8, 5, col, table(kShearVrdLandToSea, e, s), 1);
        EXPECT_CELL(g8, 6, col, table(kShearFatigueCapacity, e, s), 1);
        EXPECT_CELL(g8, 7, col, table(kShearFatigueRatio, e, s), 3);
        t.Judge(g8, 8, col, table(kShearFatigueRatio, e, s) <= 1.0);
      }
      t.cells += 20;
    }
  }
  // Ensures that the list holds no entry beyond the crane entries in use; with none in use it must
  // be empty.
  EXPECT_EQ(pos, fatigue.ListCount());
  std::cout << "beam by load case: " << t.cells << " value cells, " << t.verdicts << " verdicts, "
            << t.otherVerdicts << " decided otherwise than by the bare comparison\n";
}

}  // namespace
}  // namespace dravik::kelvane::ui
