// The limit-state beam grids filled from the results by load case
// (BeamCaseResults, format 0): one load case c on the ultimate and
// serviceability slots, one crane fatigue entry e on the fatigue slots.
//
// Fields by the caption of the row that shows them ([s] side, [c] case;
// the case tables are held [c][s]):
//   b MemberWidth; d CaseEffectiveDepth; 鉄筋径 CaseBarSize1..3;
//   使用本数 CaseBarCounts[s][1..3]; As CaseSteelArea; Pw CaseSteelRatio;
//   Bd, Bp, Bn CaseBetaD, CaseBetaP, CaseBetaN; 補強鉄筋径 CaseStirrupSize
//   (0: no stirrups); 配置間隔 CaseStirrupSpacing; Aw CaseStirrupArea;
//   Vsd CaseStirrupShear; k CaseCrackK; j CaseCrackJ; 許容ひび割れ幅
//   CaseCrackWidthLimit;
//   ultimate: Md UltMoment, Asn UltRequiredSteel, Mu UltMomentCapacity,
//   γi･Md/Mu UltMomentRatio, Vd UltShear, Vcd UltConcreteShear, Vyd
//   UltShearCapacity, γi･Vd/Vyd UltShearRatio, Vwcd UltWebCrushing,
//   γi･Vd/Vwcd UltWebRatio;
//   serviceability: Md SvcMoment, σse SvcSteelStressIncrease, W SvcCrackWidth,
//   Vd SvcShear, Vcd SvcConcreteShear, σwd SvcStirrupStress;
//   chloride (lower side only; the upper side has no cover and no check):
//   純かぶり CaseNetCover, w/L CaseChlorideWL, Dd CaseDiffusionCoefficient,
//   Cd CaseChlorideConcentration, γi･Cd/Clim CaseChlorideRatio;
//   fatigue: the numbered FatigueTables below, entry [e][s].
// Design values of the slab check file's head: f'cd ConcreteDesignStrength,
// fyd SteelDesignYieldStrength, f'vcd ShearDesignStrength (element 0
// ultimate, 1 serviceability), σwd limit StirrupStressLimit, D0
// DiffusionCoefficientD0, Dk DiffusionCoefficientDk, C0 SurfaceChloride,
// Clim ChlorideLimit.

#include <cmath>

#include "kelvane/checks/beam_check_verdict.h"
#include "kelvane/checks/bending_range.h"
#include "kelvane/checks/check_verdict.h"
#include "kelvane/ui/results/beam_limit_cells.h"
#include "kelvane/ui/results/beam_limit_views.h"
#include "kelvane/ui/results/result_cells.h"
#include "kelvane/ui/results/results_view.h"

namespace dravik::kelvane::ui {

namespace {


struct CaseFill {
  const BeamCaseResults& r;
  const SlabCheckHeader& h;
  ResultGrid& g;
  bool stirrups;
  std::string& note;  // why each N.G. of the grid is one
};

std::array<BeamSideBars, 2> BarsOf(const BeamCaseResults& r) {
  std::array<BeamSideBars, 2> sides;
  for (std::size_t s = 0; s < 2; ++s) {
    sides[s].size = {r.CaseBarSize1[s], r.CaseBarSize2[s], r.CaseBarSize3[s]};
    const auto& counts = r.CaseBarCounts[s];
    sides[s].count = {double(counts[1]), double(counts[2]), double(counts[3])};
  }
  return sides;
}

// A ratio against a capacity that is positive and finite, judged on its
// magnitude, as the check-point views judge theirs.
// The note says, for a side that fails, the ratio against its limit or the
// capacity that is none.
void WriteRatioVerdicts(const CaseFill& f, int row, const BySide& ratio, const BySide& capacity,
                        const char* ratioSymbol, const char* capacitySymbol) {
  for (int s = 0; s < 2; ++s) {
    const bool holds = BeamRatioHolds(ratio[s], capacity[s]);
    WriteVerdict(f.g, row, s + 1, holds);
    if (!holds) AddNote(f.note, RatioNote(SideName(s), ratioSymbol, ratio[s], true, capacitySymbol, capacity[s]));
  }
}

void UltimateBending(const CaseFill& f, std::size_t c) {
  const BeamCaseResults& r = f.r;
  ResultGrid& g = f.g;
  WriteBothColumns(g, 1, r.MemberWidth, "##0");
  WriteSideColumns(g, 2, r.CaseEffectiveDepth, "##0");
  WriteSideColumns(g, 3, r.UltMoment[c], "##0.000");
  WriteSideColumns(g, 4, r.UltRequiredSteel[c], "##0.0");
  WriteBeamBarRows(g, 5, BarsOf(r));
  WriteSideColumns(g, 11, r.CaseSteelArea, "##0.0");
  WriteSideColumns(g, 12, r.CaseSteelRatio, "0.0000");
  WriteBothColumns(g, 13, f.h.ConcreteDesignStrength[0], "##0.0");
  WriteBothColumns(g, 14, f.h.SteelDesignYieldStrength[0], "##0.0");
  WriteSideColumns(g, 15, r.UltMomentCapacity[c], "##0.0");
  WriteSideColumns(g, 16, r.UltMomentRatio[c], "0.000");
  for (int s = 0; s < 2; ++s)
    WriteVerdict(g, 17, s + 1, BeamBendingHolds(r.CaseSteelRatio[s], r.UltMomentRatio[c][s], r.UltMomentCapacity[c][s], f.h));
}

// Rows 6 to 9 of the shear slots 3 and 4: the stirrups and the lever arm.
void StirrupRows(const CaseFill& f) {
  const BeamCaseResults& r = f.r;
  WriteBothColumns(f.g, 6, r.CaseStirrupSize, "##0");
  WriteBothColumns(f.g, 7, r.CaseStirrupSpacing, "##0");
  WriteBothColumns(f.g, 8, r.CaseStirrupArea, "##0.0");
  for (int s = 0; s < 2; ++s) WriteValue(f.g, 9, s + 1, r.CaseEffectiveDepth[s] / kLeverArmDivisor, "##0.0");
}

void UltimateShear(const CaseFill& f, std::size_t c) {
  const BeamCaseResults& r = f.r;
  ResultGrid& g = f.g;
  WriteSideColumns(g, 1, r.UltShear[c], "##0.000");
  WriteSideColumns(g, 2, r.CaseBetaD, "#0.000");
  WriteSideColumns(g, 3, r.CaseBetaP, "#0.000");
  WriteSideColumns(g, 4, r.CaseBetaN, "#0.000");
  WriteBothColumns(g, 5, f.h.ShearDesignStrength[0], "##0.000");
  if (f.stirrups) {
    StirrupRows(f);
    WriteSideColumns(g, 11, r.CaseStirrupShear, "##0.0");
  } else {
    for (int row : {6, 7, 8, 9, 11}) WriteNotApplicableRow(g, row);
  }
  WriteSideColumns(g, 10, r.UltConcreteShear[c], "##0.0");
  WriteSideColumns(g, 12, r.UltShearCapacity[c], "##0.0");
  WriteSideColumns(g, 13, r.UltShearRatio[c], "0.000");
  WriteRatioVerdicts(f, 14, r.UltShearRatio[c], r.UltShearCapacity[c], "γi・Vd/Vyd", "Vyd");
  WriteSideColumns(g, 15, r.UltWebCrushing[c], "##0.0");
  WriteSideColumns(g, 16, r.UltWebRatio[c], "0.000");
  WriteRatioVerdicts(f, 17, r.UltWebRatio[c], r.UltWebCrushing[c], "γi・Vd/Vwcd", "Vwcd");
}

void CrackWidth(const CaseFill& f, std::size_t c) {
  const BeamCaseResults& r = f.r;
  ResultGrid& g = f.g;
  WriteBothColumns(g, 1, r.MemberWidth, "##0");
  WriteSideColumns(g, 2, r.CaseEffectiveDepth, "##0");
  WriteSideColumns(g, 3, r.SvcMoment[c], "##0.000");
  WriteBeamBarRows(g, 4, BarsOf(r));
  WriteSideColumns(g, 10, r.CaseSteelArea, "##0.0");
  WriteSideColumns(g, 11, r.CaseSteelRatio, "0.0000");
  WriteSideColumns(g, 12, r.CaseCrackK, "0.000");
  WriteSideColumns(g, 13, r.CaseCrackJ, "0.000");
  WriteSideColumns(g, 14, r.SvcSteelStressIncrease[c], "##0.00");
  WriteSideColumns(g, 15, r.SvcCrackWidth[c], "##0.000");
  WriteSideColumns(g, 16, r.CaseCrackWidthLimit, "##0.000");
  for (int s = 0; s < 2; ++s) {
    WriteVerdict(g, 17, s + 1, WithinLimit(r.SvcCrackWidth[c][s], r.CaseCrackWidthLimit[s]));
    AddNote(f.note, LimitNote(SideName(s), "W", r.SvcCrackWidth[c][s], "許容ひび割れ幅", r.CaseCrackWidthLimit[s], "##0.000"));
  }
}

void ServiceShear(const CaseFill& f, std::size_t c) {
  const BeamCaseResults& r = f.r;
  ResultGrid& g = f.g;
  WriteSideColumns(g, 1, r.SvcShear[c], "##0.000");
  WriteSideColumns(g, 2, r.CaseBetaD, "0.000");
  WriteSideColumns(g, 3, r.CaseBetaP, "0.000");
  WriteSideColumns(g, 4, r.CaseBetaN, "0.000");
  WriteBothColumns(g, 5, f.h.ShearDesignStrength[1], "##0.000");
  if (f.stirrups) {
    StirrupRows(f);
    WriteSideColumns(g, 12, r.SvcStirrupStress[c], "##0.0");
    WriteBothColumns(g, 13, f.h.StirrupStressLimit, "##0.0");
  } else {
    for (int row : {6, 7, 8, 9, 12, 13}) WriteNotApplicableRow(g, row);
  }
  WriteSideColumns(g, 10, r.SvcConcreteShear[c], "##0.000");
  for (int s = 0; s < 2; ++s)
    WriteValue(g, 11, s + 1, kServiceConcreteShare * r.SvcConcreteShear[c][s], "##0.000");
  for (int s = 0; s < 2; ++s) {
    // The concrete alone carries the shear, or else the stirrups do within
    // their stress limit.
    const bool concrete = WithinLimit(r.SvcShear[c][s], kServiceConcreteShare * r.SvcConcreteShear[c][s]);
    const bool stirrups = f.stirrups && WithinLimit(r.SvcStirrupStress[c][s], f.h.StirrupStressLimit);
    WriteVerdict(g, 14, s + 1, concrete || stirrups);
    if (!(concrete || stirrups))
      AddNote(f.note, ServiceShearNote(s, r.SvcShear[c][s], r.SvcConcreteShear[c][s], f.stirrups,
                                       r.SvcStirrupStress[c][s], f.h.StirrupStressLimit));
  }
}

void Chloride(const CaseFill& f, std::size_t c) {
  const BeamCaseResults& r = f.r;
  const SlabCheckHeader& h = f.h;
  ResultGrid& g = f.g;
  // The file carries the cover of the lower side only.
  const BySide cover{0.0, r.CaseNetCover};
  for (int s = 0; s < 2; ++s) {
    const int col = s + 1;
    if (cover[s] == 0.0) {
      for (int row = 1; row <= 11; ++row) WriteNotApplicable(g, row, col);
      continue;
    }
    WriteValue(g, 1, col, cover[s], "##0.0");
    WriteValue(g, 2, col, r.SvcSteelStressIncrease[c][s], "##0.00");
    WriteValue(g, 3, col, r.CaseChlorideWL[c][s], "0.000000");
    WriteValue(g, 4, col, h.DiffusionCoefficientD0, "##0.0");
    WriteValue(g, 5, col, h.DiffusionCoefficientDk, "##0.0");
    WriteValue(g, 6, col, r.CaseDiffusionCoefficient[c][s], "##0.000");
    WriteValue(g, 7, col, h.SurfaceChloride, "##0.000");
    WriteValue(g, 8, col, r.CaseChlorideConcentration[c][s], "##0.000");
    WriteValue(g, 9, col, h.ChlorideLimit, "##0.000");
    WriteValue(g, 10, col, r.CaseChlorideRatio[c][s], "0.000");
    WriteVerdict(g, 11, col, BeamRatioHolds(r.CaseChlorideRatio[c][s]));
    AddNote(f.note, RatioNote(SideName(s), "γi・Cd/Clim", r.CaseChlorideRatio[c][s]));
  }
}

// The table value of entry e for both sides.
BySide Table(const BeamCaseResults& r, int table, std::size_t e) {
  return r.FatigueTables[static_cast<std::size_t>(table)][e];
}

// Of two candidates the one of larger magnitude, with its sign; the second
// on a tie.
BySide LargerCandidate(const BySide& first, const BySide& second) {
  BySide shown{};
  for (std::size_t s = 0; s < 2; ++s)
    shown[s] = std::fabs(second[s]) >= std::fabs(first[s]) ? second[s] : first[s];
  return shown;
}

void FatigueStresses(const CaseFill& f, std::size_t e) {
  const BeamCaseResults& r = f.r;
  ResultGrid& g = f.g;
  WriteBothColumns(g, 1, r.MemberWidth, "##0");
  WriteSideColumns(g, 2, r.CaseEffectiveDepth, "##0");
  WriteBeamBarRows(g, 3, BarsOf(r));
  WriteSideColumns(g, 9, LargerCandidate(Table(r, kPermanentMoment1, e), Table(r, kPermanentMoment2, e)),
                   "##0.000");
  WriteSideColumns(g, 10, Table(r, kPermanentConcreteStress, e), "##0.000");
  WriteSideColumns(g, 11, Table(r, kPermanentSteelStress, e), "##0.000");
  WriteSideColumns(g, 12, LargerCandidate(Table(r, kVariableMoment1, e), Table(r, kVariableMoment2, e)),
                   "##0.000");
  WriteSideColumns(g, 13, Table(r, kVariableConcreteStress, e), "##0.000");
  WriteSideColumns(g, 14, Table(r, kVariableSteelStress, e), "##0.000");
  WriteSideColumns(g, 15, Table(r, kBendingLifeNs, e), "###0");
  WriteSideColumns(g, 16, Table(r, kBendingLifeNc, e), "###0");
  WriteSideColumns(g, 17, Table(r, f.stirrups ? kShearLifeNs : kShearLifeNc, e), "###0");
  WriteFatigueLifeCaption(g, f.stirrups);
}


void BendingFatigue(const CaseFill& f, std::size_t e) {
  const BeamCaseResults& r = f.r;
  ResultGrid& g = f.g;
  const BySide ns = Table(r, kBendingLifeNs, e);
  const BySide nc = Table(r, kBendingLifeNc, e);
  const BySide fsrd = Table(r, kSteelFatigueStrength, e);
  const BySide fcrd = Table(r, kConcreteFatigueStrength, e);
  const BySide steel = Table(r, kSteelFatigueRatio, e);
  const BySide concrete = Table(r, kConcreteFatigueRatio, e);
  WriteSideColumns(g, 1, fsrd, "##0.000");
  WriteSideColumns(g, 2, steel, "##0.000");
  WriteSideColumns(g, 4, fcrd, "##0.000");
  WriteSideColumns(g, 5, concrete, "##0.000");
  for (int s = 0; s < 2; ++s) {
    // A side without cycles had no check: its strength and ratio of 0 are
    // no result, and no O.K.
    if (ns[s] == 0.0) {
      WriteNotCheckedSide(g, s, {1, 2, 3});
    } else {
      WriteVerdict(g, 3, s + 1, FatigueHolds(ns[s], steel[s], fsrd[s]));
      AddNote(f.note, RatioNote(SideName(s), "γi・σrd/(fsrd/γb)", steel[s], true, "fsrd", fsrd[s]));
    }
    if (nc[s] == 0.0) {
      WriteNotCheckedSide(g, s, {4, 5, 6});
    } else {
      WriteVerdict(g, 6, s + 1, FatigueHolds(nc[s], concrete[s], fcrd[s]));
      AddNote(f.note, RatioNote(SideName(s), "γi・σrd/(fcrd/γb)", concrete[s], true, "fcrd", fcrd[s]));
    }
  }
}

void ShearFatigue(const CaseFill& f, std::size_t e) {
  const BeamCaseResults& r = f.r;
  ResultGrid& g = f.g;
  WriteShearFatigueCaptions(g, f.stirrups, true);
  WriteSideColumns(g, 1, Table(r, kShearVpd, e), "##0.0");
  WriteSideColumns(g, 2, Table(r, kShearVrd, e), "##0.0");
  WriteSideColumns(g, 3, Table(r, kShearVcd, e), "##0.0");
  if (f.stirrups) {
    const BySide ns = Table(r, kShearLifeNs, e);
    const BySide strength = Table(r, kStirrupFatigueStrength, e);
    const BySide ratio = Table(r, kStirrupFatigueRatio, e);
    WriteSideColumns(g, 4, Table(r, kStirrupPermanentStress, e), "##0.000");
    WriteSideColumns(g, 5, Table(r, kStirrupVariableStress, e), "##0.000");
    WriteSideColumns(g, 6, strength, "##0.000");
    WriteSideColumns(g, 7, ratio, "##0.000");
    for (int s = 0; s < 2; ++s) {
      if (ns[s] == 0.0) {
        WriteNotCheckedSide(g, s, {6, 7, 8});
        continue;
      }
      WriteVerdict(g, 8, s + 1, FatigueHolds(ns[s], ratio[s], strength[s]));
      AddNote(f.note, RatioNote(SideName(s), "γi・σwrd/(f'srd/γb)", ratio[s], true, "f'srd", strength[s]));
    }
    return;
  }
  const BySide capacity = Table(r, kShearFatigueCapacity, e);
  const BySide ratio = Table(r, kShearFatigueRatio, e);
  WriteSideColumns(g, 4, Table(r, kShearVrdSeaToLand, e), "##0.0");
  WriteSideColumns(g, 5, Table(r, kShearVrdLandToSea, e), "##0.0");
  WriteSideColumns(g, 6, capacity, "##0.0");
  WriteSideColumns(g, 7, ratio, "0.000");
  WriteRatioVerdicts(f, 8, ratio, capacity, "Vrd/Vrcd", "Vrcd");
}

}  // namespace

void ShowBeamLimitResultsByCase(ResultsView& view, int grid, int member) {
  if (grid < 0 || grid > 8 || grid == 6) return;
  const BeamCaseResults& r = view.results().beam.CaseResults;
  std::string& note = view.BeamNotes[static_cast<std::size_t>(grid)];
  note.clear();
  const CaseFill f{r, view.results().slab.Header, view.GridofGnk_h[static_cast<std::size_t>(grid)],
                   r.CaseStirrupSize != 0, note};
  if (grid % 3 == 2) {
    // A fatigue entry that is not listed has no results to show.
    if (member < 0 || member > 1 || r.CraneFatigueUsed[static_cast<std::size_t>(member)] == 0) return;
    const auto e = static_cast<std::size_t>(member);
    if (grid == 2) FatigueStresses(f, e);
    if (grid == 5) BendingFatigue(f, e);
    if (grid == 8) ShearFatigue(f, e);
    return;
  }
  if (member < 0 || member > 5) return;
  const auto c = static_cast<std::size_t>(member);
  switch (grid) {
    case 0: {
      UltimateBending(f, c);
      BendingNotes notes(f.h);
      for (int s = 0; s < 2; ++s) notes.Add(r.CaseSteelRatio[s], r.UltMomentCapacity[c][s]);
      note = notes.Text();
      // A side the ratio fails says by how much, against what.
      for (int s = 0; s < 2; ++s) AddNote(note, BendingRatioNote(SideName(s), r.UltMomentRatio[c][s]));
      break;
    }
    case 3: UltimateShear(f, c); break;
    case 1: CrackWidth(f, c); break;
    case 4: ServiceShear(f, c); break;
    case 7: Chloride(f, c); break;
    default: break;
  }
}

}  // namespace dravik::kelvane::ui
