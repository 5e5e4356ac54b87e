// The allowable-stress beam grids, by load case and by check point: values,
// allowables raised in seismic situations, verdicts with their colours, the
// stirrup rows and the cells of absent bar groups.

#include <gtest/gtest.h>

#include <cmath>

#include "results_fakes.h"

namespace dravik::kelvane::ui {
namespace {

using namespace results_test;

// ---------------------------------------------------------------- by load case

struct SteelCase {
  // The two cases sit 0.01 apart across the raised steel allowable of 180 × 1.5 = 270.00, so
  // equality has to pass and the next printable step has to fail.
  double steelStress;
  const char* verdict;
};

TEST(BeamAllowByCase, SeismicCaseRaisesBothAllowablesByHalf) {
  for (const SteelCase& c : {SteelCase{270.00, "O.K."}, SteelCase{270.01, "N.G."}}) {
    OpenView v(CaseResults({1, 1, 0, 0, 0, 0}));
    // Element 0 of each pair lands in grid column 1 and element 1 in column 2. The 100.0 stays far
    // below the limit, so only column 1 changes its steel verdict.
    v.results.beam.CaseResults.CaseSteelStress[1] = {c.steelStress, 100.0};
    v.results.beam.CaseResults.CaseConcreteStress[1] = {12.0, 12.01};
    v.view.Load();
    // Load has already filled the grids for the first listed case. Selecting the second entry
    // refills them from index 1 of the case arrays, which is why the stresses above are set there.
    v.view.Cmb_Kyok1.Select(1);  // 地震時
    const ResultGrid& g = v.view.GridofKyk_h[0];
    for (int col = 1; col <= 2; ++col) {
      EXPECT_EQ(g.Text(13, col), "12.00");
      EXPECT_EQ(g.Text(16, col), "270.00");
    }
    EXPECT_EQ(g.Text(17, 1), c.verdict);
    EXPECT_EQ(g.ForeColorAt(17, 1), std::string(c.verdict) == "O.K." ? kOkColor : kNgColor);
    EXPECT_EQ(g.Text(14, 1), "O.K.");  // 12.00 against 8 × 1.5
    EXPECT_EQ(g.Text(14, 2), "N.G.");  // 12.01
    // τa carries no factor: with stirrups 1.8.
    EXPECT_EQ(v.view.GridofKyk_h[1].Text(6, 1), "1.80");
  }
}

TEST(BeamAllowByCase, NonSeismicCaseShowsTheAllowablesUnchanged) {
  // Only the fifth flag is set, so the list holds one entry and its position 0 stands for case
  // index 4. Taking the list position for the case index would read the wrong case.
  OpenView v(CaseResults({0, 0, 0, 0, 1, 0}));
  v.view.Load();
  EXPECT_EQ(v.view.Cmb_Kyok1.Items(), (std::vector<std::string>{"牽引時"}));
  EXPECT_EQ(v.view.GridofKyk_h[0].Text(13, 1), "8.00");
  EXPECT_EQ(v.view.GridofKyk_h[0].Text(16, 2), "180.00");
}

TEST(BeamAllowByCase, StirrupRows) {
  struct Row {
    const char* name;
    std::int16_t size;
    double spacing;
    double required;
    // Rows 8, 9 and 10 of the shear grid hold the provided stirrup area, the required area and the
    // verdict; tau is the allowable in row 6. The provided 760.2 is six sets of 126.7 mm².
    const char* row8;
    const char* row9;
    const char* row10;
    const char* tau;
  };
  // Size 0 and a spacing of zero or less are different cases. Without stirrups all three rows are
  // dashed and the allowable drops to 0.39. With a size but no usable spacing only the provided
  // area is dashed, while the requirement is still printed and fails.
  const Row rows[] = {
      {"150 mm, six sets", 13, 150, 760.2, "760.2", "760.2", "O.K.", "1.80"},
      {"required above", 13, 150, 760.3, "760.2", "760.3", "N.G.", "1.80"},
      {"no stirrups", 0, 150, 500, "────", "────", "────", "0.39"},
      {"spacing 0", 13, 0, 500, "────", "500.0", "N.G.", "1.80"},
      {"negative spacing", 13, -150, 500, "────", "500.0", "N.G.", "1.80"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    OpenView v(CaseResults({1, 0, 0, 0, 0, 0}));
    v.results.beam.CaseResults.CaseStirrupSize = r.size;
    v.results.beam.CaseResults.CaseStirrupSpacing = r.spacing;
    // Both sides get the same requirement, so the checks below may read either column.
    v.results.beam.CaseResults.CaseRequiredStirrupArea[0] = {r.required, r.required};
    v.view.Load();
    const ResultGrid& g = v.view.GridofKyk_h[1];
    EXPECT_EQ(g.Text(8, 1), r.row8);
    EXPECT_EQ(g.Text(9, 2), r.row9);
    EXPECT_EQ(g.Text(10, 1), r.row10);
    EXPECT_EQ(g.Text(6, 2), r.tau);
    if (std::string(r.row10) == "────") {
      EXPECT_EQ(g.ForeColorAt(10, 1), std::nullopt);
      EXPECT_EQ(g.Row(), 7);  // the last verdict written
    } else {
      // Writing a verdict leaves the grid's current cell on it, so the cursor shows that row 10
      // was the last one judged, in column 2.
      EXPECT_EQ(g.Row(), 10);
    }
    EXPECT_EQ(g.Col(), 2);
  }
}

TEST(BeamAllowByCase, BarGroupsAndPatterns) {
  OpenView v(CaseResults({1, 0, 0, 0, 0, 0}));
  // The second bar group exists on the upper side only. Column 1 must then show its size with the
  // editor colour, while column 2 must stay blank and uncoloured.
  v.results.beam.CaseResults.CaseBarSize2 = {22, 0};
  v.results.beam.CaseResults.CaseBarCounts[0][2] = 3;
  v.view.Load();
  const ResultGrid& g = v.view.GridofKyk_h[0];
  EXPECT_EQ(g.Text(1, 1), "1200");
  EXPECT_EQ(g.Text(3, 1), "-123.457");
  EXPECT_EQ(g.Text(4, 2), "25");
  EXPECT_EQ(g.Text(6, 1), "22");
  EXPECT_EQ(g.Text(7, 1), "3");
  EXPECT_EQ(g.BackColorAt(6, 1), kEditorBackColor);
  EXPECT_EQ(g.Text(6, 2), "");
  EXPECT_EQ(g.BackColorAt(6, 2), std::nullopt);
  EXPECT_EQ(g.BackColorAt(5, 1), std::nullopt);  // counts are never editable
  EXPECT_EQ(g.Text(10, 1), "0.0123");
  // The steel ratio appears in both grids, in row 10 for bending and row 3 for shear, and the two
  // texts must agree.
  EXPECT_EQ(v.view.GridofKyk_h[1].Text(3, 1), g.Text(10, 1));
  EXPECT_EQ(g.Row(), 17);
  EXPECT_EQ(g.Col(), 2);
}

TEST(BeamAllowByCase, AStressThatIsNotANumberIsShownAsStarsAndFails) {
  OpenView v(CaseResults({1, 0, 0, 0, 0, 0}));
  // Every comparison with NaN is false. The verdict therefore has to ask whether the stress is
  // within the allowable; asking whether it exceeds it would let NaN pass.
  v.results.beam.CaseResults.CaseSteelStress[0] = {std::nan(""), 100};
  v.view.Load();
  EXPECT_EQ(v.view.GridofKyk_h[0].Text(15, 1), "*****");
  EXPECT_EQ(v.view.GridofKyk_h[0].Text(17, 1), "N.G.");
  EXPECT_EQ(v.view.GridofKyk_h[0].Text(17, 2), "O.K.");
}

TEST(BeamAllowByCase, OtherGridIndexesChangeNothing) {
  OpenView v(CaseResults({1, 0, 0, 0, 0, 0}));
  v.view.Load();
  // Taken after Load, since filling the grids writes to them too. The sum covers both grids in one
  // comparison.
  const auto before = v.view.GridofKyk_h[0].Revision() + v.view.GridofKyk_h[1].Revision();
  v.view.ShowBeamAllowResults(2, 0);
  // The case flags run from index 0 to 5, so 6 is the first case index out of range; the calls
  // around it use grid index 2, just past the two grids.
  v.view.ShowBeamAllowResults(0, 6);
  v.view.SetupBeamAllowGrid(2);
  EXPECT_EQ(v.view.GridofKyk_h[0].Revision() + v.view.GridofKyk_h[1].Revision(), before);
}

// ---------------------------------------------------------------- by check point

TEST(BeamAllowByPoint, LayoutOfBothGrids) {
  OpenView v(CheckPointResults(1, 1));
  v.view.Load();
  const ResultGrid& b = v.view.GridofKyk_h[0];
  const ResultGrid& s = v.view.GridofKyk_h[1];
  EXPECT_EQ(b.Width(), 4300);
  EXPECT_EQ(b.Height(), 5500);
  EXPECT_EQ(s.Width(), 4300);
  EXPECT_EQ(s.Height(), 3400);
  EXPECT_EQ(b.Text(17, 0), "検討結果の照査");
  EXPECT_EQ(s.Text(10, 0), "検討結果の照査");
  EXPECT_EQ(b.Text(0, 1), "上側");
  EXPECT_EQ(s.Text(0, 2), "下側");
  EXPECT_EQ(b.Text(1, 0), "部材幅   b(mm)");
  EXPECT_EQ(b.Text(3, 0), "モーメント M(kN･m)");
}

TEST(BeamAllowByPoint, SeismicSideOnlyRaisesItsOwnAllowables) {
  OpenView v(CheckPointResults(1, 1));
  BeamCheckPoint& p = v.results.beam.CurrentBeamLine.CheckPoints[0];
  // Each side has its own governing case. Code 5 on the upper side brings the factor 1.5, giving
  // 12.00 and 270.00, while code 1 on the lower side leaves 8.00 and 180.00.
  p.GoverningCaseCode = {5, 1};
  p.SteelStress = {270.0, 180.01};
  p.ConcreteStress = {12.0, 8.0};
  p.ShearStress = {1.8, 1.81};
  // A nonzero size selects the allowable 1.80 instead of 0.39; without it the upper shear stress
  // of 1.8 would fail.
  p.StirrupSize = 13;
  v.view.Load();
  const ResultGrid& g = v.view.GridofKyk_h[0];
  EXPECT_EQ(g.Text(13, 1), "12.00");
  EXPECT_EQ(g.Text(16, 1), "270.00");
  EXPECT_EQ(g.Text(13, 2), "8.00");
  EXPECT_EQ(g.Text(16, 2), "180.00");
  EXPECT_EQ(g.Text(14, 1), "O.K.");
  EXPECT_EQ(g.Text(14, 2), "O.K.");
  EXPECT_EQ(g.Text(17, 1), "O.K.");
  EXPECT_EQ(g.Text(17, 2), "N.G.");
  const ResultGrid& s = v.view.GridofKyk_h[1];
  EXPECT_EQ(s.Text(6, 1), "1.80");  // τa never raised
  EXPECT_EQ(s.Text(7, 1), "O.K.");
  EXPECT_EQ(s.Text(7, 2), "N.G.");
}

TEST(BeamAllowByPoint, StirrupZonesAndEquality) {
  struct Row {
    int point;  // 0 support, 1 span
    double zoneSpacing;
    double required;
    const char* row8;
    const char* row10;
  };
  // Support zone 150 mm: 6 sets; span zone 300 mm: 3 sets, of 253.4 mm².
  const Row rows[] = {
      {0, 150, 1520.4, "1520.4", "O.K."},
      {0, 150, 1520.5, "1520.4", "N.G."},
      {1, 300, 760.2, "760.2", "O.K."},
      {1, 300, 760.3, "760.2", "N.G."},
  };
  for (const Row& r : rows) {
    OpenView v(CheckPointResults(1, 1));
    // Group 0 serves the support point and group 1 the span point; they differ only in spacing, so
    // a difference in row 8 comes from the zone alone.
    v.results.beam.Conditions.StirrupGroups[0] = {13, 150, 90, 2, 253.4};
    v.results.beam.Conditions.StirrupGroups[1] = {13, 300, 90, 2, 253.4};
    BeamCheckPoint& p = v.results.beam.CurrentBeamLine.CheckPoints[static_cast<std::size_t>(r.point)];
    p.StirrupSize = 13;
    p.StirrupSetArea = 253.4;
    p.RequiredStirrupArea = {r.required, 0};
    v.view.Load();
    v.view.Cmb_Kyok1.Select(r.point);
    const ResultGrid& s = v.view.GridofKyk_h[1];
    EXPECT_EQ(s.Text(8, 1), r.row8) << r.point << " " << r.required;
    EXPECT_EQ(s.Text(10, 1), r.row10) << r.point << " " << r.required;
    EXPECT_EQ(s.ForeColorAt(10, 1), std::string(r.row10) == "O.K." ? kOkColor : kNgColor);
  }
}

TEST(BeamAllowByPoint, WithoutStirrupsTheStirrupCheckDoesNotApply) {
  OpenView v(CheckPointResults(2, 0));
  v.results.beam.CurrentBeamLine.CheckPoints[0].StirrupSize = 13;
  // The first point has to leave a red verdict behind, so that the move to the second point proves
  // the old colour is cleared along with the text.
  v.results.beam.CurrentBeamLine.CheckPoints[0].RequiredStirrupArea = {1e6, 0};  // N.G. red
  v.view.Load();
  const ResultGrid& s = v.view.GridofKyk_h[1];
  EXPECT_EQ(s.ForeColorAt(10, 1), kNgColor);
  v.view.Cmb_Kyok1.Select(1);  // no stirrups
  EXPECT_EQ(s.Text(6, 1), "0.39");
  for (int row = 8; row <= 10; ++row)
    for (int col = 1; col <= 2; ++col) {
      EXPECT_EQ(s.Text(row, col), "────");
      EXPECT_EQ(s.ForeColorAt(row, col), std::nullopt);
    }
  // Row 7, the shear stress verdict, is the last one judged here, because dashes in row 10 do not
  // move the current cell.
  EXPECT_EQ(s.Row(), 7);
}

TEST(BeamAllowByPoint, ZoneSpacingZeroFailsTheStirrupCheck) {
  OpenView v(CheckPointResults(1, 0));
  v.results.beam.Conditions.StirrupGroups[0].Spacing = 0;
  v.results.beam.CurrentBeamLine.CheckPoints[0].StirrupSize = 13;
  v.results.beam.CurrentBeamLine.CheckPoints[0].RequiredStirrupArea = {12.3, 0};
  v.view.Load();
  const ResultGrid& s = v.view.GridofKyk_h[1];
  EXPECT_EQ(s.Text(8, 1), "────");
  EXPECT_EQ(s.Text(9, 1), "12.3");
  EXPECT_EQ(s.Text(10, 1), "N.G.");
  // The lower side requires 0 mm² and fails all the same: with no usable spacing the verdict does
  // not depend on the demand.
  EXPECT_EQ(s.Text(10, 2), "N.G.");
}

TEST(BeamAllowByPoint, ASideWithoutDepthFailsEveryVerdict) {
  OpenView v(CheckPointResults(1, 0));
  BeamCheckPoint& p = v.results.beam.CurrentBeamLine.CheckPoints[0];
  p.EffectiveDepth[1] = 0;
  // Needed so that row 10 carries a verdict; with size 0 it would show dashes.
  p.StirrupSize = 13;
  // Zero stresses and a zero requirement would pass any plain comparison with an allowable, so the
  // N.G. in column 2 can only come from the missing depth.
  p.ConcreteStress[1] = p.SteelStress[1] = p.ShearStress[1] = p.RequiredStirrupArea[1] = 0;
  v.view.Load();
  // These are the verdict rows for concrete, steel, shear and stirrups. Column 1 must stay O.K.,
  // as a missing depth on one side must not spill over to the other.
  for (auto [grid, row] : {std::pair{0, 14}, {0, 17}, {1, 7}, {1, 10}}) {
    EXPECT_EQ(v.view.GridofKyk_h[static_cast<std::size_t>(grid)].Text(row, 2), "N.G.") << grid << "," << row;
    EXPECT_EQ(v.view.GridofKyk_h[static_cast<std::size_t>(grid)].Text(row, 1), "O.K.") << grid << "," << row;
  }
}

TEST(BeamAllowByPoint, AnAbsentGroupBlanksTheCellsOfThePointBefore) {
  OpenView v(CheckPointResults(2, 0));
  BeamCheckPoint& first = v.results.beam.CurrentBeamLine.CheckPoints[0];
  // Group 2 is given to the lower side only and group 3 to the upper side only, so presence has to
  // be decided per group and per side. Sizes go to rows 6 and 8, counts to rows 7 and 9.
  first.BarSize2 = {0, 25};
  first.BarCount2 = {0, 4};
  first.BarSize3 = {22, 0};
  first.BarCount3 = {2, 0};
  v.view.Load();
  const ResultGrid& g = v.view.GridofKyk_h[0];
  EXPECT_EQ(g.Text(6, 2), "25");
  EXPECT_EQ(g.Text(7, 2), "4");
  EXPECT_EQ(g.BackColorAt(6, 2), kEditorBackColor);
  EXPECT_EQ(g.BackColorAt(6, 1), std::nullopt);
  EXPECT_EQ(g.BackColorAt(8, 1), kEditorBackColor);
  v.view.NavigationClick(NavigationButtons::Bt_gmk1, 2);  // the point without groups 2 and 3
  for (int row = 6; row <= 9; ++row)
    for (int col = 1; col <= 2; ++col) {
      EXPECT_EQ(g.Text(row, col), "") << row << "," << col;
      EXPECT_EQ(g.BackColorAt(row, col), std::nullopt) << row << "," << col;
    }
  // Row 4, the size of the first group, keeps its editor colour: clearing is limited to groups the
  // point lacks.
  EXPECT_EQ(g.BackColorAt(4, 1), kEditorBackColor);
}

TEST(BeamAllowByPoint, NumberPatterns) {
  OpenView v(CheckPointResults(1, 0));
  BeamCheckPoint& p = v.results.beam.CurrentBeamLine.CheckPoints[0];
  // Ratios are rounded to four decimals, 0.004567 to 0.0046, and moments to three with the sign
  // kept, -123.4567 to -123.457.
  p.SteelRatio = {0.004567, 0.004567};
  p.DesignMoment = {-123.4567, 0};
  // The width belongs to the shared conditions and not to the check point, so the lower column
  // shows it as well.
  v.results.beam.Conditions.SectionWidth = 800;
  v.view.Load();
  EXPECT_EQ(v.view.GridofKyk_h[0].Text(10, 1), "0.0046");
  EXPECT_EQ(v.view.GridofKyk_h[1].Text(3, 1), "0.0046");
  EXPECT_EQ(v.view.GridofKyk_h[0].Text(3, 1), "-123.457");
  EXPECT_EQ(v.view.GridofKyk_h[0].Text(1, 2), "800");
}

}  // namespace
}  // namespace dravik::kelvane::ui
