// The allowable-stress beam page, Tab_gm(3): the member list with its map,
// the bending grid GridofKyk_h(0) and the shear grid GridofKyk_h(1), filled
// by load case (format 0) or by check point. Column 1 is the upper side,
// column 2 the lower side.

#include <cmath>
#include <string>

#include "kelvane/checks/beam_allowable_check.h"
#include "kelvane/checks/beam_check_verdict.h"
#include "kelvane/checks/check_verdict.h"
#include "kelvane/ui/results/result_cells.h"
#include "kelvane/ui/results/results_view.h"

namespace dravik::kelvane::ui {

namespace {

// Left edges of the bending grid and the shear grid. SetupBeamAllowGrid makes each grid 4300 wide,
// so the first ends at 4540, clear of the second at 6900.
constexpr int kAllowGridLeft[] = {240, 6900};
constexpr int kAllowGridTop = 1200;

// The position in this table is the grid row, with row 0 left blank beside the side headings. The
// functions below write to fixed row numbers, so moving a label means moving the writes as well,
// and the 18 entries must match the row count in SetupBeamAllowGrid.
const char* const kAllowBendingLabels[] = {
    "",
    "部材幅   b(mm)",
    "有効高さ h(mm)",
    "モーメント M(kN･m)",
    "鉄筋径１(mm)",
    "使用本数１(本)",
    "鉄筋径２(mm)",
    "使用本数２(本)",
    "鉄筋径３(mm)",
    "使用本数３(本)",
    "鉄筋比 Pw",
    "中立軸比 k",
    "応力度 σc",
    "許容応力度 σca",
    "検討結果の照査",
    "応力度 σs",
    "許容応力度 σsa",
    "検討結果の照査",
};

// Row labels of the shear grid, 11 entries under the same rule. Rows 8 to 10 are the ones
// WriteStirrupRows fills.
const char* const kAllowShearLabels[] = {
    "",          "せん断力 S(kN)", "使用鉄筋量 As",   "鉄筋比 Pw",       "中立軸比 j",     "応力度 τ",
    "許容応力度 τa", "検討結果の照査", "補強筋鉄筋量Aws", "必要鉄筋量 Awsn", "検討結果の照査",
};

// The bars of one side: designation and count of groups 1 to 3.
struct SideBars {
  // A size of 0 marks a group that is not there.
  double size[3];
  double count[3];
};

// Rows 4 to 9: group 1 always, groups 2 and 3 only where they hold a bar;
// an absent group's cells are blanked and lose the editable colour, so no
// bar of another member is shown or offered to the editor.
void WriteBars(ResultGrid& g, int col, const SideBars& bars, Rgb editorBack) {
  for (int group = 0; group < 3; ++group) {
    // Each group takes two rows, size above count: group 1 has rows 4 and 5, group 2 rows 6 and 7,
    // group 3 rows 8 and 9.
    const int row = 4 + 2 * group;
    if (group > 0 && bars.size[group] == 0.0) {
      BlankCell(g, row, col);
      BlankCell(g, row + 1, col);
      continue;
    }
    WriteValue(g, row, col, bars.size[group], "##0");
    WriteValue(g, row + 1, col, bars.count[group], "##0");
    // Only the size cell is offered for editing; the count below it is for display.
    MarkEditable(g, row, col, editorBack);
  }
}

// The stirrup rows 8 to 10 of one side. Without stirrups the check does
// not apply; with a spacing that is not positive no provided area can be
// formed, and the side does not pass.
void WriteStirrupRows(ResultGrid& g, int col, bool stirrups, double spacing, double shownSetArea,
                      double judgedSetArea, double required, bool sideDefined) {
  if (!stirrups) {
    for (int row = 8; row <= 10; ++row) WriteNotApplicable(g, row, col);
    return;
  }
  // Written as a negation so that a spacing that is not a number is caught along with zero and
  // negative ones, before it is divided by. The required area is still shown.
  if (!(spacing > 0.0)) {
    WriteNotApplicable(g, 8, col);
    WriteValue(g, 9, col, required, "##0.0");
    WriteVerdict(g, 10, col, false);
    return;
  }
  // Only whole sets within a metre count: a spacing of 150 gives 6.67, taken as 6, and with a set
  // area of 200 the provided area is 1200.0.
  const double perMetre = std::floor(1000.0 / spacing);
  WriteValue(g, 8, col, perMetre * shownSetArea, "##0.0");
  WriteValue(g, 9, col, required, "##0.0");
  // The set area shown and the one judged are separate arguments. The display by load case passes
  // the same value for both, while the one by check point passes the point's area for row 8 and
  // the zone's area for the verdict.
  WriteVerdict(g, 10, col, sideDefined && WithinLimit(required, perMetre * judgedSetArea));
}

}  // namespace

void ResultsView::FillBeamAllowMemberList(int index) {
  if (index != 0) return;
  FillBeamMemberEntries(Cmb_Kyok1, 0, false);
  Cmb_Kyok1.Select(0);
}

// Sets up the shape, size and labels of one grid without any results. It has to run before the
// fill functions, which write to rows and columns without creating them.
void ResultsView::SetupBeamAllowGrid(int grid) {
  if (grid != 0 && grid != 1) return;
  ResultGrid& g = GridofKyk_h[static_cast<std::size_t>(grid)];
  g.SetPlace(kAllowGridLeft[grid], kAllowGridTop);
  const int rows = grid == 0 ? 18 : 11;
  g.SetCols(3);
  g.SetRows(rows);
  g.SetFixedCols(1);
  g.SetFixedRows(1);
  const int widths[] = {1800, 1200, 1200};
  // The outer size is the sum of the rows or columns plus 100. The bending grid comes to 100 + 18
  // x 300 = 5500 high, the shear grid to 3400, and both to 4300 wide.
  int height = 100;
  for (int r = 0; r < rows; ++r) {
    g.SetRowHeight(r, 300);
    height += g.RowHeight(r);
  }
  int width = 100;
  for (int c = 0; c < 3; ++c) {
    g.SetColWidth(c, widths[c]);
    width += g.ColWidth(c);
  }
  g.SetCentred(true);
  g.SetSize(width, height);
  g.SetText(0, 1, kUpperSide);
  g.SetText(0, 2, kLowerSide);
  for (int r = 0; r < rows; ++r) g.SetText(r, 0, grid == 0 ? kAllowBendingLabels[r] : kAllowShearLabels[r]);
}

void ResultsView::ShowBeamAllowResults(int grid, int member) {
  // The meaning of the member number depends on this switch: it is a load case from 0 to 5 or the
  // index of a check point.
  if (beamByCase_)
    ShowBeamAllowResultsByCase(grid, member);
  else
    ShowBeamAllowResultsByCheckPoint(grid, member);
}

void ResultsView::ShowBeamAllowResultsByCase(int grid, int loadCase) {
  // An index out of range leaves the grid as it is; nothing is blanked.
  if ((grid != 0 && grid != 1) || loadCase < 0 || loadCase > 5) return;
  const BeamCaseResults& r = results_.beam.CaseResults;
  const SlabCheckHeader& h = results_.slab.Header;
  const auto c = static_cast<std::size_t>(loadCase);
  // σca and σsa are raised by half in the seismic cases 地震時 and クレーン＋地震時.
  const double f = loadCase == 1 || loadCase == 3 ? 1.5 : 1.0;
  // A stirrup size of 0 means no stirrups. This decides which allowable shear stress applies,
  // entry 1 with and entry 0 without them, and also whether rows 8 to 10 are judged.
  const bool stirrups = r.CaseStirrupSize != 0;
  const double shearAllowable = h.BeamAllowableShearStress[stirrups ? 1 : 0];
  ResultGrid& g = GridofKyk_h[static_cast<std::size_t>(grid)];
  if (grid == 0) {
    const double sca = f * h.AllowableConcreteStress;
    const double ssa = f * h.AllowableSteelStress;
    for (int s = 0; s < 2; ++s) {
      const int col = s + 1;
      WriteValue(g, 1, col, r.MemberWidth, "##0");
      WriteValue(g, 2, col, r.CaseEffectiveDepth[s], "##0");
      WriteValue(g, 3, col, r.CaseMoment[c][s], "##0.000");
    }
    for (int s = 0; s < 2; ++s) {
      // The counts of the groups stand at 1 to 3 in this array, so entry 0 is not read here.
      const auto counts = r.CaseBarCounts[static_cast<std::size_t>(s)];
      const SideBars bars{{r.CaseBarSize1[s], r.CaseBarSize2[s], r.CaseBarSize3[s]},
                          {double(counts[1]), double(counts[2]), double(counts[3])}};
      WriteBars(g, s + 1, bars, kEditorBackColor);
    }
    for (int s = 0; s < 2; ++s) {
      const int col = s + 1;
      WriteValue(g, 10, col, r.CaseSteelRatio[s], "0.0000");
      WriteValue(g, 11, col, r.CaseNeutralAxisRatio[s], "0.000");
      WriteValue(g, 12, col, r.CaseConcreteStress[c][s], "##0.00");
      WriteValue(g, 13, col, sca, "##0.00");
    }
    // By load case the verdict rests on the stress alone. The question whether the side is defined
    // is put only in the display by check point.
    for (int s = 0; s < 2; ++s) WriteVerdict(g, 14, s + 1, WithinLimit(r.CaseConcreteStress[c][s], sca));
    for (int s = 0; s < 2; ++s) {
      WriteValue(g, 15, s + 1, r.CaseSteelStress[c][s], "##0.00");
      WriteValue(g, 16, s + 1, ssa, "##0.00");
    }
    for (int s = 0; s < 2; ++s) WriteVerdict(g, 17, s + 1, WithinLimit(r.CaseSteelStress[c][s], ssa));
    return;
  }
  for (int s = 0; s < 2; ++s) {
    const int col = s + 1;
    WriteValue(g, 1, col, r.CaseShear[c][s], "##0.000");
    WriteValue(g, 2, col, r.CaseSteelArea[s], "##0.0");
    WriteValue(g, 3, col, r.CaseSteelRatio[s], "0.0000");
    WriteValue(g, 4, col, r.CaseLeverArmRatio[s], "0.000");
    WriteValue(g, 5, col, r.CaseShearStress[c][s], "##0.00");
    WriteValue(g, 6, col, shearAllowable, "##0.00");
  }
  for (int s = 0; s < 2; ++s) WriteVerdict(g, 7, s + 1, WithinLimit(r.CaseShearStress[c][s], shearAllowable));
  // With the side passed as defined, the stirrup verdict depends only on the spacing and the
  // areas.
  for (int s = 0; s < 2; ++s)
    WriteStirrupRows(g, s + 1, stirrups, r.CaseStirrupSpacing, r.CaseStirrupArea, r.CaseStirrupArea,
                     r.CaseRequiredStirrupArea[c][s], true);
}

void ResultsView::ShowBeamAllowResultsByCheckPoint(int grid, int point) {
  if ((grid != 0 && grid != 1) || point < 0 || point >= BeamCheckPointCount()) return;
  const BeamCheckPoint& p = results_.beam.CurrentBeamLine.CheckPoints[static_cast<std::size_t>(point)];
  if (grid == 0)
    ShowCheckPointBending(p);
  else
    ShowCheckPointShear(p, point);
}

void ResultsView::ShowCheckPointBending(const BeamCheckPoint& p) {
  const SlabCheckHeader& h = results_.slab.Header;
  ResultGrid& g = GridofKyk_h[0];
  double sca[2];
  double ssa[2];
  // The factor belongs to each side, because the two sides can be governed by different cases. An
  // upper side governed by a seismic case gets 1.5 while the lower side stays at 1.0, so the two
  // columns may show different allowable stresses.
  for (int s = 0; s < 2; ++s) {
    // σca and σsa are raised by half on a side governed by a seismic case.
    const double f = IsSeismicCaseCode(p.GoverningCaseCode[s]) ? 1.5 : 1.0;
    sca[s] = h.AllowableConcreteStress * f;
    ssa[s] = h.AllowableSteelStress * f;
  }
  for (int s = 0; s < 2; ++s) {
    const int col = s + 1;
    WriteValue(g, 1, col, results_.beam.Conditions.SectionWidth, "##0");
    WriteValue(g, 2, col, p.EffectiveDepth[s], "##0");
    WriteValue(g, 3, col, p.DesignMoment[s], "##0.000");
  }
  for (int s = 0; s < 2; ++s) {
    const SideBars bars{{p.BarSize1[s], p.BarSize2[s], p.BarSize3[s]},
                        {double(p.BarCount1[s]), double(p.BarCount2[s]), double(p.BarCount3[s])}};
    WriteBars(g, s + 1, bars, kEditorBackColor);
  }
  for (int s = 0; s < 2; ++s) {
    const int col = s + 1;
    WriteValue(g, 10, col, p.SteelRatio[s], "##0.0000");
    WriteValue(g, 11, col, p.NeutralAxisRatio[s], "##0.000");
    WriteValue(g, 12, col, p.ConcreteStress[s], "##0.00");
    WriteValue(g, 13, col, sca[s], "##0.00");
  }
  // A side that is not defined does not pass, however small its stress; its stress and the
  // allowable value are still written in the rows above.
  for (int s = 0; s < 2; ++s)
    WriteVerdict(g, 14, s + 1, BeamAllowableSideDefined(p, s) && WithinLimit(p.ConcreteStress[s], sca[s]));
  for (int s = 0; s < 2; ++s) {
    WriteValue(g, 15, s + 1, p.SteelStress[s], "##0.00");
    WriteValue(g, 16, s + 1, ssa[s], "##0.00");
  }
  for (int s = 0; s < 2; ++s)
    WriteVerdict(g, 17, s + 1, BeamAllowableSideDefined(p, s) && WithinLimit(p.SteelStress[s], ssa[s]));
}

void ResultsView::ShowCheckPointShear(const BeamCheckPoint& p, int pointIndex) {
  const SlabCheckHeader& h = results_.slab.Header;
  const BeamCheckConditions& conditions = results_.beam.Conditions;
  ResultGrid& g = GridofKyk_h[1];
  const bool stirrups = p.StirrupSize != 0;
  const double shearAllowable = h.BeamAllowableShearStress[stirrups ? 1 : 0];
  // Support points use the stirrups of the support zone, span points those of
  // the span zone.
  const int zone = pointIndex < results_.beam.CurrentBeamLine.SupportPointCount ? 0 : 1;
  // The support points come first in the list. With 2 of them, points 0 and 1 read group 0 and
  // point 2 onwards reads group 1.
  const StirrupGroup& group = conditions.StirrupGroups[static_cast<std::size_t>(zone)];
  for (int s = 0; s < 2; ++s) {
    const int col = s + 1;
    WriteValue(g, 1, col, p.DesignShear[s], "##0.000");
    WriteValue(g, 2, col, p.SteelArea[s], "##0.0");
    WriteValue(g, 3, col, p.SteelRatio[s], "0.0000");
    WriteValue(g, 4, col, p.LeverArmRatio[s], "0.000");
    WriteValue(g, 5, col, p.ShearStress[s], "##0.00");
    WriteValue(g, 6, col, shearAllowable, "##0.00");
  }
  for (int s = 0; s < 2; ++s)
    WriteVerdict(g, 7, s + 1, BeamAllowableSideDefined(p, s) && WithinLimit(p.ShearStress[s], shearAllowable));
  // Spacing comes from the zone, the required area from the point. An undefined side fails in row
  // 10, but without stirrups the three rows read as not applicable before that is considered.
  for (int s = 0; s < 2; ++s)
    WriteStirrupRows(g, s + 1, stirrups, group.Spacing, p.StirrupSetArea, group.Area, p.RequiredStirrupArea[s],
                     BeamAllowableSideDefined(p, s));
}

}  // namespace dravik::kelvane::ui
