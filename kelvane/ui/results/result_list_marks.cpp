// The result list marks, column by column, with the rules of the result
// grids that show the same checks.

#include "kelvane/ui/results/result_list_marks.h"

#include <algorithm>
#include <cmath>

#include "kelvane/checks/beam_allowable_check.h"
#include "kelvane/checks/beam_check_verdict.h"
#include "kelvane/checks/bending_range.h"
#include "kelvane/checks/check_verdict.h"
#include "kelvane/checks/shear_cracking.h"
#include "kelvane/ui/results/beam_limit_cells.h"

namespace dravik::kelvane::ui {

namespace {

const char* Mark(bool ok) { return ok ? kPassMark : kFailMark; }

// The slab grids' rules: a finite value not above its limit (a negative ratio
// is a value below the limit there).
bool NotAbove(double value, double limit) { return std::isfinite(value) && std::isfinite(limit) && value <= limit; }

// The header's count is held to the records present, so a count too large cannot index past them
// and a negative one gives no rows.
int SlabEntries(const SlabCheckData& slab, bool limit) {
  const int held = static_cast<int>(limit ? slab.SlabLimitPoints.size() : slab.SlabAllowablePoints.size());
  return std::clamp<int>(slab.Header.SlabCheckPointCount, 0, held);
}

int BeamPoints(const BeamCheckData& beam) {
  const BeamLineRecord& line = beam.CurrentBeamLine;
  return std::clamp<int>(line.CheckPointCount, 0, static_cast<int>(line.CheckPoints.size()));
}

// Gives the case positions 0 to 5, not a count: with cases 0, 2 and 3 checked the list has three
// rows, and the second row belongs to case 2. The callers need the position itself to pick the
// result arrays and the rules of the case.
std::vector<int> CasesInUse(const BeamCheckData& beam) {
  std::vector<int> cases;
  for (int c = 0; c < 6; ++c)
    if (beam.CaseResults.CaseChecked[static_cast<std::size_t>(c)] >= 1) cases.push_back(c);
  return cases;
}

// Stirrups of a given spacing and set area against the required area per
// 1000 mm. A spacing of 0 or less forms no number of sets: it fails.
bool StirrupsSuffice(double spacing, double setArea, double required) {
  // Written as a negation so that a spacing that is not a number fails too.
  if (!(spacing > 0.0)) return false;
  // Only whole sets count: a spacing of 300 gives 3.33 and so 3 sets, and with a set area of 250
  // the provided area is 750.
  return WithinLimit(required, std::floor(1000.0 / spacing) * setArea);
}

// ---------------------------------------------------------------- allowable

ListMarks AllowableSlab(const SlabCheckData& slab) {
  // One row per check point with two marks, bending then shear. Each mark starts as passed and is
  // lost for good by the first value over its limit, so a row tells that something fails but not
  // which cell.
  ListMarks marks;
  const SlabCheckHeader& h = slab.Header;
  for (int n = 0; n < SlabEntries(slab, false); ++n) {
    const SlabCheckPointAllowable& r = slab.SlabAllowablePoints[static_cast<std::size_t>(n)];
    bool bending = true;
    bool shear = true;
    for (int i = 0; i < 2; ++i)
      for (int k = 0; k < 2; ++k) {
        // The stresses have this third index, the shear stress does not: eight stress pairs but
        // four shear values are judged per point.
        for (int j = 0; j < 2; ++j)
          bending = bending && WithinLimit(r.ConcreteStress[i][j][k], h.AllowableConcreteStress) &&
                    WithinLimit(r.SteelStress[i][j][k], h.AllowableSteelStress);
        shear = shear && WithinLimit(r.ShearStress[i][k], h.AllowableShearStress);
      }
    marks.push_back({Mark(bending), Mark(shear)});
  }
  return marks;
}

// Judges each check point by its governing results, both sides together. A side that is not
// defined fails bending and shear alike, so missing results never show as a pass.
ListMarks AllowableBeamByPoint(const SlabCheckHeader& h, const BeamCheckData& beam) {
  ListMarks marks;
  const BeamLineRecord& line = beam.CurrentBeamLine;
  for (int n = 0; n < BeamPoints(beam); ++n) {
    const BeamCheckPoint& p = line.CheckPoints[static_cast<std::size_t>(n)];
    const bool stirrups = p.StirrupSize != 0;
    const double ta = h.BeamAllowableShearStress[stirrups ? 1 : 0];
    // The first SupportPointCount points take stirrup group 0, the rest group 1. With a count of
    // 2, points 0 and 1 use group 0 and point 2 uses group 1.
    const StirrupGroup& zone = beam.Conditions.StirrupGroups[n < line.SupportPointCount ? 0 : 1];
    bool bending = true;
    bool shear = true;
    for (int s = 0; s < 2; ++s) {
      // Each side has its own governing case, so one side may get the raised stress limits while
      // the other does not: a limit of 8 becomes 12 on a seismic side. The shear stress limit is
      // not raised.
      const double f = IsSeismicCaseCode(p.GoverningCaseCode[static_cast<std::size_t>(s)]) ? 1.5 : 1.0;
      const bool defined = BeamAllowableSideDefined(p, s);
      bending = bending && defined && WithinLimit(p.ConcreteStress[s], h.AllowableConcreteStress * f) &&
                WithinLimit(p.SteelStress[s], h.AllowableSteelStress * f);
      // The required stirrup area is judged only where stirrups are set; without them the shear
      // stress alone decides.
      shear = shear && defined && WithinLimit(p.ShearStress[s], ta) &&
              (!stirrups || StirrupsSuffice(zone.Spacing, zone.Area, p.RequiredStirrupArea[s]));
    }
    marks.push_back({Mark(bending), Mark(shear)});
  }
  return marks;
}

// The same checks as by point, but one row per case in use. The stirrups belong to the whole
// result set, so the shear limit is chosen once for all rows.
ListMarks AllowableBeamByCase(const SlabCheckHeader& h, const BeamCaseResults& r, const std::vector<int>& cases) {
  ListMarks marks;
  const bool stirrups = r.CaseStirrupSize != 0;
  const double ta = h.BeamAllowableShearStress[stirrups ? 1 : 0];
  for (int c : cases) {
    const auto k = static_cast<std::size_t>(c);
    // The factor hangs on the case position, counted from 0, which is why `cases` must carry
    // positions and not row numbers.
    const double f = c == 1 || c == 3 ? 1.5 : 1.0;
    bool bending = true;
    bool shear = true;
    for (int s = 0; s < 2; ++s) {
      bending = bending && WithinLimit(r.CaseConcreteStress[k][s], h.AllowableConcreteStress * f) &&
                WithinLimit(r.CaseSteelStress[k][s], h.AllowableSteelStress * f);
      shear = shear && WithinLimit(r.CaseShearStress[k][s], ta) &&
              (!stirrups || StirrupsSuffice(r.CaseStirrupSpacing, r.CaseStirrupArea, r.CaseRequiredStirrupArea[k][s]));
    }
    marks.push_back({Mark(bending), Mark(shear)});
  }
  return marks;
}

// ---------------------------------------------------------------- limit state

ListMarks LimitSlab(const SlabCheckData& slab) {
  // The row is built in the order of the list's columns: bending, punching, crack width, shear,
  // chloride if it is checked, then the two fatigue marks.
  ListMarks marks;
  const SlabCheckHeader& h = slab.Header;
  const bool chloride = h.ChlorideCheckOn != 0;
  const bool fatigueOff = h.FatigueCheckOff != 0;
  for (int n = 0; n < SlabEntries(slab, true); ++n) {
    const SlabCheckPointLimit& r = slab.SlabLimitPoints[static_cast<std::size_t>(n)];
    bool bending = true, crack = true, shear = true, chlorideOk = true, steelFatigue = true, shearFatigue = true;
    for (int i = 0; i < 2; ++i) {
      shear = shear && section::ShearCrackingHolds(SlabShearCrackingOf(r, h, i));
      for (int j = 0; j < 2; ++j) {
        for (int k = 0; k < 2; ++k) bending = bending && SlabBendingHolds(r, h, i, j, k);
        crack = crack && NotAbove(r.CrackWidth[i][j], r.CrackWidthLimit[i][j]);
        // A cell without a cover had no chloride check.
        if (r.NetCover[i][j] != 0.0) chlorideOk = chlorideOk && NotAbove(r.ChlorideRatio[i][j], 1.0);
        // Steel and concrete fatigue share one mark; the punching fatigue ratio has its own.
        steelFatigue = steelFatigue && NotAbove(r.SteelFatigueRatio[i][j], 1.0) &&
                       NotAbove(r.ConcreteFatigueRatio[i][j], 1.0);
        shearFatigue = shearFatigue && NotAbove(r.PunchFatigueRatio[i][j], 1.0);
      }
    }
    // Punching is judged once per point, from the second force entry alone, and so stays out of
    // the loops above.
    std::vector<std::string> row{Mark(bending), Mark(NotAbove(r.PunchShearForce[1], r.PunchCapacity)), Mark(crack),
                                 Mark(shear)};
    // Without the chloride check the column is left out altogether, and the fatigue marks move
    // from columns 6 and 7 to 5 and 6. The list layout reads the same header flag; the two must
    // agree or the marks land under the wrong captions.
    if (chloride) row.push_back(Mark(chlorideOk));
    // Unlike chloride, fatigue that is switched off keeps its two columns and gets a mark of its
    // own.
    row.push_back(fatigueOff ? kFatigueOffMark : Mark(steelFatigue));
    row.push_back(fatigueOff ? kFatigueOffMark : Mark(shearFatigue));
    marks.push_back(row);
  }
  return marks;
}

// Takes most verdicts from JudgeBeamLimitSide, once per side, and joins the two sides; crack width
// and service shear are compared with their limits here.
ListMarks LimitBeamByPoint(const SlabCheckHeader& h, const BeamCheckData& beam) {
  ListMarks marks;
  const bool chloride = h.ChlorideCheckOn != 0;
  const bool fatigueOff = h.FatigueCheckOff != 0;
  for (int n = 0; n < BeamPoints(beam); ++n) {
    const BeamCheckPoint& p = beam.CurrentBeamLine.CheckPoints[static_cast<std::size_t>(n)];
    const bool stirrups = p.StirrupSize != 0;
    bool bending = true, shear = true, web = true, crack = true, service = true, bendFatigue = true,
         shearFatigue = true;
    // Keeps the verdicts of side 1 past the loop, because the chloride mark below is judged on
    // that side only.
    BeamLimitVerdicts lower{};
    for (int s = 0; s < 2; ++s) {
      const BeamLimitVerdicts v = JudgeBeamLimitSide(p, beam.Conditions, h, s);
      if (s == 1) lower = v;
      bending = bending && v.Bending;
      shear = shear && v.Shear;
      web = web && v.WebCrushing;
      crack = crack && v.CrackWidthDefined && WithinLimit(p.CrackWidth[s], p.CrackWidthLimit[s]);
      // Service shear holds in either of two ways: the concrete's share carries it, or stirrups
      // are set and their stress is within its limit. The stirrup stress must be defined in both.
      const bool concrete = WithinLimit(p.ServiceShear[s], kServiceConcreteShare * p.ServiceConcreteShear[s]);
      const bool byStirrups = stirrups && WithinLimit(p.StirrupStress[s], h.StirrupStressLimit);
      service = service && v.StirrupStressDefined && (concrete || byStirrups);
      bendFatigue = bendFatigue && v.SteelFatigue && v.ConcreteFatigue;
      // With stirrups their own fatigue verdict decides; without them the shear fatigue verdict
      // does.
      shearFatigue = shearFatigue && (stirrups ? v.StirrupFatigue : v.ShearFatigue);
    }
    std::vector<std::string> row{Mark(bending), Mark(shear), Mark(web), Mark(crack), Mark(service)};
    if (chloride) row.push_back(Mark(lower.Chloride && BeamRatioHolds(p.ChlorideRatio[1])));
    row.push_back(fatigueOff ? kFatigueOffMark : Mark(bendFatigue));
    row.push_back(fatigueOff ? kFatigueOffMark : Mark(shearFatigue));
    marks.push_back(row);
  }
  return marks;
}

// Gives the same columns as the point version, but judges the stored case results directly. The
// ratios for shear and web crushing are passed with their capacities, so that both enter the
// verdict.
ListMarks LimitBeamByCase(const SlabCheckHeader& h, const BeamCaseResults& r, const std::vector<int>& cases) {
  ListMarks marks;
  const bool chloride = h.ChlorideCheckOn != 0;
  const bool stirrups = r.CaseStirrupSize != 0;
  const auto table = [&r](int t, int e) { return r.FatigueTables[static_cast<std::size_t>(t)][static_cast<std::size_t>(e)]; };
  for (int c : cases) {
    const auto k = static_cast<std::size_t>(c);
    bool bending = true, shear = true, web = true, crack = true, service = true;
    for (int s = 0; s < 2; ++s) {
      bending = bending && BeamBendingHolds(r.CaseSteelRatio[s], r.UltMomentRatio[k][s], r.UltMomentCapacity[k][s], h);
      shear = shear && BeamRatioHolds(r.UltShearRatio[k][s], r.UltShearCapacity[k][s]);
      web = web && BeamRatioHolds(r.UltWebRatio[k][s], r.UltWebCrushing[k][s]);
      crack = crack && WithinLimit(r.SvcCrackWidth[k][s], r.CaseCrackWidthLimit[s]);
      const bool concrete = WithinLimit(r.SvcShear[k][s], kServiceConcreteShare * r.SvcConcreteShear[k][s]);
      const bool byStirrups = stirrups && WithinLimit(r.SvcStirrupStress[k][s], h.StirrupStressLimit);
      service = service && (concrete || byStirrups);
    }
    std::vector<std::string> row{Mark(bending), Mark(shear), Mark(web), Mark(crack), Mark(service)};
    // The file carries the cover of the lower side only; without it no check.
    if (chloride) row.push_back(Mark(r.CaseNetCover == 0.0 || BeamRatioHolds(r.CaseChlorideRatio[k][1])));
    // Fatigue results exist for case positions 2 and 3 only, held as table entries 0 and 1. Other
    // cases get a mark of their own in both columns, so every row keeps the same length.
    if (c == 2 || c == 3) {
      const int e = c - 2;
      bool bendFatigue = true, shearFatigue = true;
      for (std::size_t s = 0; s < 2; ++s) {
        // Bending fatigue needs both steel and concrete to hold, each judged from its life, ratio
        // and strength together.
        bendFatigue = bendFatigue &&
                      FatigueHolds(table(kBendingLifeNs, e)[s], table(kSteelFatigueRatio, e)[s],
                                   table(kSteelFatigueStrength, e)[s]) &&
                      FatigueHolds(table(kBendingLifeNc, e)[s], table(kConcreteFatigueRatio, e)[s],
                                   table(kConcreteFatigueStrength, e)[s]);
        shearFatigue = shearFatigue && (stirrups ? FatigueHolds(table(kShearLifeNs, e)[s],
                                                                table(kStirrupFatigueRatio, e)[s],
                                                                table(kStirrupFatigueStrength, e)[s])
                                                 : BeamRatioHolds(table(kShearFatigueRatio, e)[s],
                                                                  table(kShearFatigueCapacity, e)[s]));
      }
      row.push_back(Mark(bendFatigue));
      row.push_back(Mark(shearFatigue));
    } else {
      row.push_back(kNoFatigueCaseMark);
      row.push_back(kNoFatigueCaseMark);
    }
    marks.push_back(row);
  }
  return marks;
}

// Column 0 is left to the row captions. With `firstRow` 2, the second mark of the third row goes
// to row 4, column 2. Only texts are written: colours, and rows beyond the marks, stay as they
// were.
void WriteMarks(ResultGrid& grid, int firstRow, const ListMarks& marks) {
  for (std::size_t n = 0; n < marks.size(); ++n)
    for (std::size_t c = 0; c < marks[n].size(); ++c)
      grid.SetText(firstRow + static_cast<int>(n), static_cast<int>(c) + 1, marks[n][c]);
}

}  // namespace

// Tab 0 is the slab and tab 1 the beams; another tab gives no marks. A beam file format of 0 means
// results held by load case, so the rows follow the cases in use; other formats give one row per
// check point.
ListMarks AllowableListMarks(int tab, const SlabCheckData& slab, const BeamCheckData& beam) {
  if (tab == 0) return AllowableSlab(slab);
  if (tab != 1) return {};
  if (beam.BeamFileFormat == 0) return AllowableBeamByCase(slab.Header, beam.CaseResults, CasesInUse(beam));
  return AllowableBeamByPoint(slab.Header, beam);
}

// Splits by tab and beam file format just as the allowable marks do, so the rows of both design
// methods follow the same points or cases.
ListMarks LimitListMarks(int tab, const SlabCheckData& slab, const BeamCheckData& beam) {
  if (tab == 0) return LimitSlab(slab);
  if (tab != 1) return {};
  if (beam.BeamFileFormat == 0) return LimitBeamByCase(slab.Header, beam.CaseResults, CasesInUse(beam));
  return LimitBeamByPoint(slab.Header, beam);
}

// Marks start at row 1, below a single heading row.
void Set_GridofRTList_Kyok_Data(ResultGrid& grid, int tab, const SlabCheckData& slab, const BeamCheckData& beam) {
  WriteMarks(grid, 1, AllowableListMarks(tab, slab, beam));
}

// Marks start at row 2 here, one lower than in the allowable list; the layout of the list must
// leave two rows above them.
void Set_GridofRTList_Genk_Data(ResultGrid& grid, int tab, const SlabCheckData& slab, const BeamCheckData& beam) {
  WriteMarks(grid, 2, LimitListMarks(tab, slab, beam));
}

}  // namespace dravik::kelvane::ui
