// The limit-state beam grids filled from the results by check point: one
// BeamCheckPoint of CurrentBeamLine. The verdicts are those the stored
// results allow (JudgeBeamLimitSide): a ratio on its magnitude against a
// positive capacity, and no verdict but N.G. for a side without depth.
//
// Fields by the caption of the row that shows them (all [s] unless said):
//   b Conditions.SectionWidth (one value); 鉄筋径 BarSize1..3; 使用本数
//   BarCount1..3; d EffectiveDepth; As SteelArea; Pw SteelRatio;
//   ultimate: Md DesignMoment, Asn RequiredSteelArea, Mu MomentCapacity,
//   γi･Md/Mu BendingRatio, Vd DesignShear, Bd, Bp, Bn ShearBetaD, ShearBetaP,
//   ShearBetaN, 補強鉄筋径 StirrupSize (one value; 0: no stirrups),
//   配置間隔 Conditions.StirrupGroups[part].Spacing, Aw StirrupSetArea (one
//   value), Vcd ConcreteShearCapacity, Vsd StirrupShearCapacity, Vyd
//   TotalShearCapacity, γi･Vd/Vyd ShearRatio, Vwcd WebCrushingCapacity,
//   γi･Vd/Vwcd WebCrushingRatio;
//   crack width: Md ServiceMoment, k ServiceNeutralAxisRatio, j
//   ServiceLeverArmRatio, σse SteelStressSe, W CrackWidth, 許容ひび割れ幅
//   CrackWidthLimit;
//   serviceability shear: Vd ServiceShear, Vcd ServiceConcreteShear, σwd
//   StirrupStress;
//   chloride: 純かぶり ChlorideNetCover (0: no check on that side), w/L
//   CrackWidthRatio, Dd DiffusionCoefficient, Cd ChlorideConcentration,
//   γi･Cd/Clim ChlorideRatio;
//   fatigue ([0] permanent, [1] variable load): Md FatigueMoment, σps
//   FatigueSteelStress, σpc FatigueConcreteStress, Ns－曲げ
//   SteelEquivalentCycles, Nc－曲げ ConcreteEquivalentCycles, fsrd, fcrd
//   SteelFatigueStrength, ConcreteFatigueStrength, their ratios
//   SteelFatigueRatio, ConcreteFatigueRatio; Vpd PermanentShearForce, Vrd
//   VariableShearForce, Vcd FatigueShearCapacity, Ns－せん断
//   StirrupEquivalentCycles, Nc－せん断 and Nc(回) ShearLifeSum, Vrcd
//   ShearFatigueStrength, Vrd/Vrcd ShearFatigueRatio, σwpd
//   StirrupPermanentStress, σwrd StirrupVariableStress, f'srd
//   StirrupFatigueStrength, γi･σwrd/(f'srd/γb) StirrupFatigueRatio.
// The part of a point (0 support, 1 span) picks Conditions.StirrupGroups.

#include "kelvane/checks/beam_check_verdict.h"
#include "kelvane/checks/bending_range.h"
#include "kelvane/checks/check_verdict.h"
#include "kelvane/ui/results/beam_limit_cells.h"
#include "kelvane/ui/results/beam_limit_views.h"
#include "kelvane/ui/results/result_cells.h"
#include "kelvane/ui/results/results_view.h"

namespace dravik::kelvane::ui {

namespace {

struct PointFill {
  const BeamCheckPoint& p;
  const BeamCheckConditions& conditions;
  const SlabCheckHeader& h;
  ResultGrid& g;
  const StirrupGroup& part;  // the stirrups of the point's part
  std::array<BeamLimitVerdicts, 2> verdicts;
  std::string& note;  // why each N.G. of the grid is one
};

// Why a verdict of side s is N.G.: `why` (its ratio or value against its
// limit) when that says it, else the reason the side has no result.
std::string Why(const PointFill& f, int s, std::string why, bool fatigue = false) {
  if (!why.empty()) return why;
  const std::string side = std::string(SideName(s)) + "：";
  if (fatigue && !BeamFatigueSectionHasDepth(f.p, f.conditions, s))
    return side + "疲労の検討断面の有効高さが 0 以下のため照査できません";
  if (!fatigue && !BeamSideHasDepth(f.p, s)) return side + "有効高さ d が 0 以下のため照査できません";
  return side + "照査できません";
}

std::array<BeamSideBars, 2> BarsAtPoint(const BeamCheckPoint& p) {
  std::array<BeamSideBars, 2> sides;
  for (std::size_t s = 0; s < 2; ++s) {
    sides[s].size = {p.BarSize1[s], p.BarSize2[s], p.BarSize3[s]};
    sides[s].count = {double(p.BarCount1[s]), double(p.BarCount2[s]), double(p.BarCount3[s])};
  }
  return sides;
}

void UltimateBendingAtPoint(const PointFill& f) {
  const BeamCheckPoint& p = f.p;
  ResultGrid& g = f.g;
  WriteBothColumns(g, 1, f.conditions.SectionWidth, "##0");
  WriteSideColumns(g, 2, p.EffectiveDepth, "##0");
  WriteSideColumns(g, 3, p.DesignMoment, "##0.000");
  WriteSideColumns(g, 4, p.RequiredSteelArea, "##0.0");
  WriteBeamBarRows(g, 5, BarsAtPoint(p));
  WriteSideColumns(g, 11, p.SteelArea, "##0.0");
  WriteSideColumns(g, 12, p.SteelRatio, "0.0000");
  WriteBothColumns(g, 13, f.h.ConcreteDesignStrength[0], "##0.0");
  WriteBothColumns(g, 14, f.h.SteelDesignYieldStrength[0], "##0.0");
  WriteSideColumns(g, 15, p.MomentCapacity, "##0.0");
  WriteSideColumns(g, 16, p.BendingRatio, "0.000");
  for (int s = 0; s < 2; ++s) WriteVerdict(g, 17, s + 1, f.verdicts[s].Bending);
}

// Rows 6 to 9 of the shear grids 3 and 4: the stirrups, editable, and the
// lever arm.
void StirrupRowsAtPoint(const PointFill& f) {
  for (int s = 0; s < 2; ++s) MarkEditable(f.g, 6, s + 1);
  WriteBothColumns(f.g, 6, f.p.StirrupSize, "##0");
  WriteBothColumns(f.g, 7, f.part.Spacing, "##0");
  WriteBothColumns(f.g, 8, f.p.StirrupSetArea, "##0.0");
  for (int s = 0; s < 2; ++s) WriteValue(f.g, 9, s + 1, f.p.EffectiveDepth[s] / kLeverArmDivisor, "##0.0");
}

void UltimateShearAtPoint(const PointFill& f) {
  const BeamCheckPoint& p = f.p;
  ResultGrid& g = f.g;
  WriteSideColumns(g, 1, p.DesignShear, "##0.000");
  WriteSideColumns(g, 2, p.ShearBetaD, "#0.000");
  WriteSideColumns(g, 3, p.ShearBetaP, "#0.000");
  WriteSideColumns(g, 4, p.ShearBetaN, "#0.000");
  WriteBothColumns(g, 5, f.h.ShearDesignStrength[0], "#0.000");
  if (p.StirrupSize != 0) {
    StirrupRowsAtPoint(f);
    WriteSideColumns(g, 11, p.StirrupShearCapacity, "##0.0");
  } else {
    for (int row : {6, 7, 8, 9, 11}) WriteNotApplicableRow(g, row);
  }
  WriteSideColumns(g, 10, p.ConcreteShearCapacity, "##0.0");
  WriteSideColumns(g, 12, p.TotalShearCapacity, "##0.0");
  WriteSideColumns(g, 13, p.ShearRatio, "0.000");
  for (int s = 0; s < 2; ++s) {
    WriteVerdict(g, 14, s + 1, f.verdicts[s].Shear);
    if (!f.verdicts[s].Shear)
      AddNote(f.note, Why(f, s, RatioNote(SideName(s), "γi・Vd/Vyd", p.ShearRatio[s], true, "Vyd", p.TotalShearCapacity[s])));
  }
  WriteSideColumns(g, 15, p.WebCrushingCapacity, "##0.0");
  WriteSideColumns(g, 16, p.WebCrushingRatio, "0.000");
  for (int s = 0; s < 2; ++s) {
    WriteVerdict(g, 17, s + 1, f.verdicts[s].WebCrushing);
    if (!f.verdicts[s].WebCrushing)
      AddNote(f.note, Why(f, s, RatioNote(SideName(s), "γi・Vd/Vwcd", p.WebCrushingRatio[s], true, "Vwcd",
                                          p.WebCrushingCapacity[s])));
  }
}

void CrackWidthAtPoint(const PointFill& f) {
  const BeamCheckPoint& p = f.p;
  ResultGrid& g = f.g;
  WriteBothColumns(g, 1, f.conditions.SectionWidth, "##0");
  WriteSideColumns(g, 2, p.EffectiveDepth, "##0");
  WriteSideColumns(g, 3, p.ServiceMoment, "##0.000");
  WriteBeamBarRows(g, 4, BarsAtPoint(p));
  WriteSideColumns(g, 10, p.SteelArea, "##0.0");
  WriteSideColumns(g, 11, p.SteelRatio, "0.0000");
  WriteSideColumns(g, 12, p.ServiceNeutralAxisRatio, "0.000");
  WriteSideColumns(g, 13, p.ServiceLeverArmRatio, "0.000");
  WriteSideColumns(g, 14, p.SteelStressSe, "##0.00");
  WriteSideColumns(g, 15, p.CrackWidth, "##0.000");
  WriteSideColumns(g, 16, p.CrackWidthLimit, "##0.000");
  for (int s = 0; s < 2; ++s) {
    const bool holds = f.verdicts[s].CrackWidthDefined && WithinLimit(p.CrackWidth[s], p.CrackWidthLimit[s]);
    WriteVerdict(g, 17, s + 1, holds);
    if (holds) continue;
    if (BeamSideHasDepth(p, s) && !f.verdicts[s].CrackWidthDefined)
      AddNote(f.note, std::string(SideName(s)) + "：鉄筋 1 本だけの段があり、鉄筋間隔とひび割れ幅が定まりません");
    else
      AddNote(f.note, Why(f, s, LimitNote(SideName(s), "W", p.CrackWidth[s], "許容ひび割れ幅", p.CrackWidthLimit[s], "##0.000")));
  }
}

void ServiceShearAtPoint(const PointFill& f) {
  const BeamCheckPoint& p = f.p;
  ResultGrid& g = f.g;
  const bool stirrups = p.StirrupSize != 0;
  WriteSideColumns(g, 1, p.ServiceShear, "##0.000");
  WriteSideColumns(g, 2, p.ShearBetaD, "#0.000");
  WriteSideColumns(g, 3, p.ShearBetaP, "#0.000");
  WriteSideColumns(g, 4, p.ShearBetaN, "#0.000");
  WriteBothColumns(g, 5, f.h.ShearDesignStrength[1], "#0.000");
  if (stirrups) {
    StirrupRowsAtPoint(f);
    WriteSideColumns(g, 12, p.StirrupStress, "##0.0");
    WriteBothColumns(g, 13, f.h.StirrupStressLimit, "##0.0");
  } else {
    for (int row : {6, 7, 8, 9, 12, 13}) WriteNotApplicableRow(g, row);
  }
  WriteSideColumns(g, 10, p.ServiceConcreteShear, "##0.000");
  for (int s = 0; s < 2; ++s)
    WriteValue(g, 11, s + 1, kServiceConcreteShare * p.ServiceConcreteShear[s], "##0.000");
  for (int s = 0; s < 2; ++s) {
    // The concrete alone carries the shear, or else the stirrups do within
    // their stress limit.
    const bool concrete = WithinLimit(p.ServiceShear[s], kServiceConcreteShare * p.ServiceConcreteShear[s]);
    const bool byStirrups = stirrups && WithinLimit(p.StirrupStress[s], f.h.StirrupStressLimit);
    const bool holds = f.verdicts[s].StirrupStressDefined && (concrete || byStirrups);
    WriteVerdict(g, 14, s + 1, holds);
    if (!holds)
      AddNote(f.note, Why(f, s, f.verdicts[s].StirrupStressDefined
                                    ? ServiceShearNote(s, p.ServiceShear[s], p.ServiceConcreteShear[s], stirrups,
                                                       p.StirrupStress[s], f.h.StirrupStressLimit)
                                    : std::string()));
  }
}

void ChlorideAtPoint(const PointFill& f) {
  const BeamCheckPoint& p = f.p;
  const SlabCheckHeader& h = f.h;
  ResultGrid& g = f.g;
  for (int s = 0; s < 2; ++s) {
    const int col = s + 1;
    if (p.ChlorideNetCover[s] == 0.0) {
      for (int row = 1; row <= 11; ++row) WriteNotApplicable(g, row, col);
      continue;
    }
    WriteValue(g, 1, col, p.ChlorideNetCover[s], "##0.0");
    WriteValue(g, 2, col, p.SteelStressSe[s], "##0.00");
    WriteValue(g, 3, col, p.CrackWidthRatio[s], "0.000000");
    WriteValue(g, 4, col, h.DiffusionCoefficientD0, "##0.0");
    WriteValue(g, 5, col, h.DiffusionCoefficientDk, "##0.0");
    WriteValue(g, 6, col, p.DiffusionCoefficient[s], "##0.000");
    WriteValue(g, 7, col, h.SurfaceChloride, "##0.000");
    WriteValue(g, 8, col, p.ChlorideConcentration[s], "##0.000");
    WriteValue(g, 9, col, h.ChlorideLimit, "##0.000");
    WriteValue(g, 10, col, p.ChlorideRatio[s], "0.000");
    const bool holds = f.verdicts[s].Chloride && BeamRatioHolds(p.ChlorideRatio[s]);
    WriteVerdict(g, 11, col, holds);
    if (holds) continue;
    if (BeamSideHasDepth(p, s) && !f.verdicts[s].CrackWidthDefined)
      AddNote(f.note, std::string(SideName(s)) + "：鉄筋 1 本だけの段があり、鉄筋間隔とひび割れ幅が定まりません");
    else
      AddNote(f.note, Why(f, s, RatioNote(SideName(s), "γi・Cd/Clim", p.ChlorideRatio[s])));
  }
}

void FatigueStressesAtPoint(const PointFill& f) {
  const BeamCheckPoint& p = f.p;
  ResultGrid& g = f.g;
  const bool partStirrups = f.part.Size != 0;
  WriteBothColumns(g, 1, f.conditions.SectionWidth, "##0");
  WriteSideColumns(g, 2, p.EffectiveDepth, "##0");
  WriteBeamBarRows(g, 3, BarsAtPoint(p));
  WriteSideColumns(g, 9, p.FatigueMoment[0], "##0.000");
  WriteSideColumns(g, 10, p.FatigueSteelStress[0], "##0.000");
  WriteSideColumns(g, 11, p.FatigueConcreteStress[0], "##0.000");
  WriteSideColumns(g, 12, p.FatigueMoment[1], "##0.000");
  WriteSideColumns(g, 13, p.FatigueSteelStress[1], "##0.000");
  WriteSideColumns(g, 14, p.FatigueConcreteStress[1], "##0.000");
  WriteSideColumns(g, 15, p.SteelEquivalentCycles, "##0");
  WriteSideColumns(g, 16, p.ConcreteEquivalentCycles, "##0");
  WriteSideColumns(g, 17, partStirrups ? p.StirrupEquivalentCycles : p.ShearLifeSum, "##0");
  WriteFatigueLifeCaption(g, partStirrups);
}

void BendingFatigueAtPoint(const PointFill& f) {
  const BeamCheckPoint& p = f.p;
  ResultGrid& g = f.g;
  WriteSideColumns(g, 1, p.SteelFatigueStrength, "##0.000");
  WriteSideColumns(g, 2, p.SteelFatigueRatio, "0.000");
  WriteSideColumns(g, 4, p.ConcreteFatigueStrength, "##0.000");
  WriteSideColumns(g, 5, p.ConcreteFatigueRatio, "0.000");
  for (int s = 0; s < 2; ++s) {
    // A side without a variable moment, or without cycles, had no check:
    // its strength and ratio of 0 are no result, and no O.K.
    const bool depth = BeamFatigueSectionHasDepth(p, f.conditions, s);
    const bool runs = depth && BeamBendingFatigueRuns(p, s);
    if (depth && (!runs || p.SteelEquivalentCycles[s] == 0.0)) {
      WriteNotCheckedSide(g, s, {1, 2, 3});
    } else {
      WriteVerdict(g, 3, s + 1, f.verdicts[s].SteelFatigue);
      if (!f.verdicts[s].SteelFatigue)
        AddNote(f.note, Why(f, s, depth ? RatioNote(SideName(s), "γi・σrd/(fsrd/γb)", p.SteelFatigueRatio[s], true, "fsrd",
                                                    p.SteelFatigueStrength[s])
                                        : std::string(),
                            true));
    }
    if (depth && (!runs || p.ConcreteEquivalentCycles[s] == 0.0)) {
      WriteNotCheckedSide(g, s, {4, 5, 6});
    } else {
      WriteVerdict(g, 6, s + 1, f.verdicts[s].ConcreteFatigue);
      if (!f.verdicts[s].ConcreteFatigue)
        AddNote(f.note, Why(f, s, depth ? RatioNote(SideName(s), "γi・σrd/(fcrd/γb)", p.ConcreteFatigueRatio[s], true,
                                                    "fcrd", p.ConcreteFatigueStrength[s])
                                        : std::string(),
                            true));
    }
  }
}

void ShearFatigueAtPoint(const PointFill& f) {
  const BeamCheckPoint& p = f.p;
  ResultGrid& g = f.g;
  const bool stirrups = p.StirrupSize != 0;
  WriteShearFatigueCaptions(g, stirrups, false);
  WriteSideColumns(g, 1, p.PermanentShearForce, "##0.000");
  WriteSideColumns(g, 2, p.VariableShearForce, "##0.000");
  WriteSideColumns(g, 3, p.FatigueShearCapacity, "##0.000");
  if (stirrups) {
    WriteSideColumns(g, 4, p.StirrupPermanentStress, "##0.000");
    WriteSideColumns(g, 5, p.StirrupVariableStress, "##0.000");
    WriteSideColumns(g, 6, p.StirrupFatigueStrength, "##0.000");
    WriteSideColumns(g, 7, p.StirrupFatigueRatio, "0.000");
  } else {
    WriteSideColumns(g, 4, p.VariableShearForce, "##0.000");
    WriteSideColumns(g, 5, p.ShearLifeSum, "##0");
    WriteSideColumns(g, 6, p.ShearFatigueStrength, "##0.000");
    WriteSideColumns(g, 7, p.ShearFatigueRatio, "0.000");
  }
  for (int s = 0; s < 2; ++s) {
    const bool depth = BeamFatigueSectionHasDepth(p, f.conditions, s);
    // Stirrups that no state stresses had no check.
    if (stirrups && depth && p.StirrupEquivalentCycles[s] == 0.0) {
      WriteNotCheckedSide(g, s, {6, 7, 8});
      continue;
    }
    const bool holds = stirrups ? f.verdicts[s].StirrupFatigue : f.verdicts[s].ShearFatigue;
    WriteVerdict(g, 8, s + 1, holds);
    if (holds) continue;
    const std::string why =
        !depth     ? std::string()
        : stirrups ? RatioNote(SideName(s), "γi・σwrd/(f'srd/γb)", p.StirrupFatigueRatio[s], true, "f'srd",
                               p.StirrupFatigueStrength[s])
                   : RatioNote(SideName(s), "Vrd/Vrcd", p.ShearFatigueRatio[s], true, "Vrcd", p.ShearFatigueStrength[s]);
    AddNote(f.note, Why(f, s, why, true));
  }
}

}  // namespace

void ShowBeamLimitResultsByCheckPoint(ResultsView& view, int grid, int checkPoint) {
  if (grid < 0 || grid > 8 || grid == 6) return;
  if (checkPoint < 0 || checkPoint >= view.BeamCheckPointCount()) return;
  const BeamCheckData& beam = view.results().beam;
  const BeamLineRecord& line = beam.CurrentBeamLine;
  const BeamCheckPoint& p = line.CheckPoints[static_cast<std::size_t>(checkPoint)];
  const int span = checkPoint >= line.SupportPointCount ? 1 : 0;
  std::string& note = view.BeamNotes[static_cast<std::size_t>(grid)];
  note.clear();
  const PointFill f{p,
                    beam.Conditions,
                    view.results().slab.Header,
                    view.GridofGnk_h[static_cast<std::size_t>(grid)],
                    beam.Conditions.StirrupGroups[static_cast<std::size_t>(span)],
                    {JudgeBeamLimitSide(p, beam.Conditions, view.results().slab.Header, 0),
                     JudgeBeamLimitSide(p, beam.Conditions, view.results().slab.Header, 1)},
                    note};
  switch (grid) {
    case 0: {
      UltimateBendingAtPoint(f);
      BendingNotes notes(f.h);
      for (int s = 0; s < 2; ++s) notes.Add(p.SteelRatio[s], p.MomentCapacity[s]);
      note = notes.Text();
      // A side the ratio fails says by how much, against what.
      for (int s = 0; s < 2; ++s)
        if (!f.verdicts[s].Bending)
          AddNote(note, BeamSideHasDepth(p, s) ? BendingRatioNote(SideName(s), p.BendingRatio[s]) : Why(f, s, {}));
      break;
    }
    case 1: CrackWidthAtPoint(f); break;
    case 2: FatigueStressesAtPoint(f); break;
    case 3: UltimateShearAtPoint(f); break;
    case 4: ServiceShearAtPoint(f); break;
    case 5: BendingFatigueAtPoint(f); break;
    case 7: ChlorideAtPoint(f); break;
    case 8: ShearFatigueAtPoint(f); break;
    default: break;
  }
}

}  // namespace dravik::kelvane::ui
