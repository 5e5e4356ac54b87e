#include "sandrix/slab/slab_limit_state_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/batch_helpers.h"
#include "common/bending_capacity.h"
#include "common/bending_capacity_range.h"
#include "common/punching_shear_capacity.h"
#include "common/shear_capacity_factors.h"
#include "common/shear_cracking_rule.h"
#include "sandrix/slab/slab_bar_candidates.h"
#include "sandrix/slab/slab_fatigue_checks.h"

namespace dravik::sandrix {

using batch::RoundTo;

namespace {

// A value as the check file holds it ("%.3f") and its readers read it back.
double AsWritten(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", value);
  return std::strtod(text, nullptr);
}

// pw of a section as its range is judged, here and by every reader of the
// check file: of the As and d the file holds.
double JudgedSteelRatio(double steelArea, double depth) {
  return section::SlabSteelRatio(AsWritten(steelArea), AsWritten(depth));
}

double Haunch(const CSuperstructure& sup, int i) { return i == 0 ? sup.ShapeF : sup.ShapeL; }

// βd and βp of the concrete shear and punching capacities to 3 decimals, the
// values the capacities are worked with and the slab check file holds.
double DepthFactor(double d) { return RoundTo(section::ShearDepthFactor(d), 3); }
double SteelRatioFactor(double p) { return RoundTo(section::ShearSteelRatioFactor(p), 3); }

// Cover of the crack-width and chloride checks: the input cover less the
// bar's own radius rounded up to 10 mm, or the fixed covers 50 (upper) and
// 70 mm (lower) when the input covers are not used.
double NetCover(const SlabCheckContext& ctx, int s, int i, double maxBar, double fixedCover) {
  if (ctx.Control.CoverFromInput == 0) return fixedCover;
  return ctx.Superstructure.SlabCover[s][i] - (std::floor(0.05 * maxBar) + 1.0) * 10.0;
}

// The punching shear of the governing wheel group on the two lower span
// cells; 1 when the design load exceeds the capacity.
int CheckPunching(const SlabCheckContext& ctx, const CSlabPanel& panel, SlabPanelChecks& c) {
  const CControlHeader& ctl = ctx.Control;
  double p[2];
  for (int t = 0; t < 2; ++t) {
    p[t] = RoundTo(c.ProvidedArea[CellOf(1, 1, t)] / (1000.0 * CellEffectiveDepth(ctx, panel, 1, t, 1)), 6);
  }
  const double depth = PunchingDepth(ctx, panel);
  c.PunchingDepth = depth;
  c.PunchingReinforcementRatio = RoundTo((p[0] + p[1]) / 2.0, 5);
  const double u = panel.WheelGroupWidthX;
  const double v = panel.WheelGroupWidthY;
  const double e = panel.SpreadDepth;
  c.LoadedPerimeter = 2000.0 * ((u - 2.0 * e) + (v - 2.0 * e));
  c.CriticalPerimeter = 2000.0 * (u + v);
  c.PunchingBetaD = DepthFactor(depth);
  c.PunchingBetaP = SteelRatioFactor(c.PunchingReinforcementRatio);
  c.PunchingBetaR = RoundTo(section::PunchingLoadedAreaFactor(c.LoadedPerimeter, depth), 3);
  c.PunchingCapacity =
      RoundTo(section::DesignPunchingCapacityKn(c.PunchingBetaD, c.PunchingBetaP, c.PunchingBetaR, ctl.ConcreteTerm1[0],
                                                c.CriticalPerimeter, depth, ctl.MemberFactor[1][0]),
              3);
  c.PunchingLoad = ctl.LoadFactor[1][0] * panel.WheelGroupLoad;
  return Exceeds(c.PunchingLoad, c.PunchingCapacity) ? 1 : 0;
}

}  // namespace

double CellEffectiveDepth(const SlabCheckContext& ctx, const CSlabPanel& panel, int s, int i, int j) {
  return SlabEffectiveDepthMm(panel.Thickness, ctx.Superstructure.SlabCover[s][i], s, j,
                              ctx.Superstructure.HaunchThird, Haunch(ctx.Superstructure, i));
}

double PunchingDepth(const SlabCheckContext& ctx, const CSlabPanel& panel) {
  return (CellEffectiveDepth(ctx, panel, 1, 0, 1) + CellEffectiveDepth(ctx, panel, 1, 1, 1)) / 2.0;
}

namespace {

// The slab is checked a metre wide.
constexpr double kSlabWidthMm = 1000.0;

// The term under the root of the required area, d² − 4·γi·γb·Md / (1.7·f'cd·b).
double DepthTerm(const SlabCheckContext& ctx, const CSlabPanel& panel, int s, int i, int j) {
  const CControlHeader& ctl = ctx.Control;
  const double md = std::fabs(panel.DesignMoment[CellOf(s, j, i)]);
  const double d = CellEffectiveDepth(ctx, panel, s, i, j);
  return section::RequiredAreaRootTermMm2(md, kSlabWidthMm, d, ctl.ConcreteDesign[0], ctl.StructureFactor[0],
                                          ctl.MemberFactor[0][0]);
}

}  // namespace

section::BendingStrengths SlabBendingStrengths(const SlabCheckContext& ctx) {
  return {ctx.Control.ConcreteDesign[0], ctx.Control.RebarYieldDesign[0], ctx.Control.RebarModulus};
}

int LastArrangementInBendingRange(const SlabCheckContext& ctx, const CSlabPanel& panel, const SlabPanelChecks& c,
                                  int s, int i, int j) {
  const int n = CellOf(s, j, i);
  const double d = CellEffectiveDepth(ctx, panel, s, i, j);
  const section::BendingStrengths strengths = SlabBendingStrengths(ctx);
  const double largest = section::LargestSteelRatio(strengths.Fcd, strengths.Fyd, strengths.RebarModulus);
  int last = 0;
  for (int k = 0; k < c.Candidates.Count(); ++k) {
    if (JudgedSteelRatio(c.Candidates.Area[n][k], d) <= largest) last = k;
  }
  return last;
}

int CheckSlabDepth(const SlabCheckContext& ctx, const CSlabPanel& panel, int s, int i, int j) {
  // A term that is not a number (no concrete strength) is as good as too thin.
  return !(DepthTerm(ctx, panel, s, i, j) > 0.0) ? 1 : 0;
}

int CheckSlabUltimate(const SlabCheckContext& ctx, const CSlabPanel& panel, SlabPanelChecks& c,
                      int s, int i, int j, int k) {
  const CControlHeader& ctl = ctx.Control;
  const int n = CellOf(s, j, i);
  const int m = PositionOf(j, i);
  const double gammaI = ctl.StructureFactor[0];
  const double gammaB = ctl.MemberFactor[0][0];
  const double fcd = ctl.ConcreteDesign[0];
  const double fyd = ctl.RebarYieldDesign[0];
  const double md = std::fabs(panel.DesignMoment[n]);

  c.UltimateBar1[m] = c.Candidates.Bar1[n][k];
  c.UltimateBar2[m] = c.Candidates.Bar2[n][k];
  c.UltimateMaxBar[n] = c.UltimateBar1[m] > c.UltimateBar2[m] ? c.UltimateBar1[m] : c.UltimateBar2[m];
  c.UltimatePitch[n] = panel.BarPitch[j][s][i];
  const double d = CellEffectiveDepth(ctx, panel, s, i, j);
  c.UltimateDepth[n] = d;
  c.RequiredArea[n] = section::RequiredTensionAreaMm2(md, kSlabWidthMm, d, fcd, fyd, gammaI, gammaB);
  const double as = c.Candidates.Area[n][k];
  c.ProvidedArea[n] = as;
  const double p = as * 0.001 / d;
  c.ReinforcementRatio[n] = p;
  const double mud = section::DesignBendingCapacityKnm(as, fyd, d, p, fcd, gammaB);
  c.BendingCapacity[n] = mud;
  c.BendingRatio[n] = section::BendingCheckRatio(gammaI * md, mud);
  // Beyond the range of the capacity formula the ratio says nothing.
  const bool inRange = section::BendingCapacityRange(JudgedSteelRatio(as, d), mud, SlabBendingStrengths(ctx)) ==
                       section::BendingRange::Holds;
  int verdict = (!inRange || Exceeds(c.RequiredArea[n], as) || Exceeds(c.BendingRatio[n], 1.0)) ? 1 : 0;

  if (s == 1 && c.UltimateMaxBar[CellOf(1, 1, 0)] != 0.0 && c.UltimateMaxBar[CellOf(1, 1, 1)] != 0.0) {
    if (CheckPunching(ctx, panel, c) != 0) return 1;
  }
  return verdict;
}

Result<int> CheckSlabServiceability(const SlabCheckContext& ctx, const CSlabPanel& panel,
                                    SlabPanelChecks& c, int s, int i, int j, int k) {
  const CControlHeader& ctl = ctx.Control;
  const CSuperstructure& sup = ctx.Superstructure;
  const int cell = CellOf(s, j, i);
  const int m = PositionOf(j, i);

  c.ServiceBar1[m] = c.Candidates.Bar1[cell][k];
  c.ServiceBar2[m] = c.Candidates.Bar2[cell][k];
  c.ServicePitch[m] = panel.BarPitch[j][s][i];
  const double ms = std::fabs(panel.ServiceMoment[i][j]) * 1000.0;  // kN·mm
  c.ServiceMaxBar[m] = c.ServiceBar1[m] > c.ServiceBar2[m] ? c.ServiceBar1[m] : c.ServiceBar2[m];
  const double d = CellEffectiveDepth(ctx, panel, s, i, j);
  c.ServiceDepth[m] = d;
  const double as = c.Candidates.Area[cell][k];
  c.ServiceArea[m] = as;
  const double p = as * 0.001 / d;
  c.ServiceReinforcementRatio[m] = p;
  const double np = ctl.ModularRatio * p;
  const double kx = std::sqrt(np * np + 2.0 * np) - np;
  c.ServiceNeutralAxis[m] = kx;
  c.ServiceSteelStress[m] = ms / (as * (1.0 - kx / 3.0) * d);  // kN/mm²

  const double cover = NetCover(ctx, s, i, c.ServiceMaxBar[m], s == 0 ? 50.0 : 70.0);
  c.CrackCover[m] = cover;
  const double pitch = c.ServicePitch[m];
  c.CrackBarSpacing[m] = c.ServiceBar2[m] == 0.0 ? pitch : pitch / 2.0;
  const double smaller = (c.ServiceBar2[m] == 0.0 || c.ServiceBar1[m] < c.ServiceBar2[m])
                             ? c.ServiceBar1[m]
                             : c.ServiceBar2[m];
  const int bar = BarIndexOf(ctx.Bars, smaller);
  if (bar < 0) return Fail("slab bar D" + std::to_string(static_cast<int>(smaller)) + " is not in the bar table");
  c.CrackBarDiameter[m] = ctx.Bars.BarDiameter[bar];
  const double fc = ctl.ConcreteDesign[1];
  c.CrackWidth[m] = 1.1 * (15.0 / (fc + 20.0) + 0.7) *
                    (4.0 * cover + 0.7 * (c.CrackBarSpacing[m] - c.CrackBarDiameter[m])) *
                    (c.ServiceSteelStress[m] / ctl.RebarModulus + ctl.ShrinkageCoef[0]);
  c.AllowableCrackWidth[m] = ctl.CrackWidthCoef[s] * cover;
  int verdict = Exceeds(c.CrackWidth[m], c.AllowableCrackWidth[m]) ? 1 : 0;

  if (j == 0) {
    // The shear at the support is carried by the upper section of the
    // support, whichever face the crack check took.
    const double dv = CellEffectiveDepth(ctx, panel, 0, i, 0);
    c.ShearDepth[i] = dv;
    c.ShearArea[i] = as;
    const double pw = as / (dv * 1000.0);
    c.ShearReinforcementRatio[i] = pw;
    c.ShearBetaD[i] = DepthFactor(dv);
    c.ShearBetaP[i] = SteelRatioFactor(pw);
    c.ShearBetaN[i] = 1.0;
    const double vcd = ctl.ConcreteTerm2[1] * c.ShearBetaN[i] * c.ShearBetaP[i] * c.ShearBetaD[i] *
                       dv * 1000.0 / ctl.MemberFactor[1][2] * 0.001;
    c.ShearCapacity[i] = vcd;
    const double ratio = panel.ServiceShear[i] / vcd;
    c.ShearCapacityRatio[i] = ratio;
    const StirrupSet& stirrup = sup.SlabStirrup;
    // σwd is worked only where the concrete alone does not carry the shear
    // and there is shear reinforcement to carry it.
    if (!(ratio <= section::kShearCrackingConcreteShare) && stirrup.Bar != 0) {
      const int index = BarIndexOf(ctx.Bars, stirrup.Bar);
      if (index < 0) {
        return Fail("slab stirrup bar D" + std::to_string(stirrup.Bar) + " is not in the bar table");
      }
      const double aw = stirrup.Sets * ctx.Bars.BarArea[index] * 2.0;
      c.SlabStirrupArea = aw;
      const double z = dv / 1.15;
      c.SlabStirrupLeverArm = z;
      const double theta = stirrup.Angle * std::acos(-1.0) / 180.0;
      // Shear in N (kN × 1000) over mm² gives N/mm², the unit of the limit.
      c.StirrupStress[i] = (panel.ServiceShear[i] - sup.FatigueK2 * vcd) * 1000.0 *
                           stirrup.Spacing / (aw * z * (std::sin(theta) + std::cos(theta)));
    }
    if (!section::ShearCrackingHolds(
            section::SlabShearCracking(ratio, stirrup.Bar, c.StirrupStress[i], sup.StressIncreaseLimit)))
      verdict += 1;
  }

  if (ctl.ChlorideCheck != 0) verdict += CheckSlabChloride(ctx, c, s, i, j);
  return verdict;
}

int CheckSlabChloride(const SlabCheckContext& ctx, SlabPanelChecks& c, int s, int i, int j) {
  const CControlHeader& ctl = ctx.Control;
  const int m = PositionOf(j, i);
  if (s == 0) {
    // Chlorides reach the bars through the lower face only.
    c.ChlorideCover[m] = c.CrackStrainRatio[m] = c.DiffusionCoefficient[m] = 0.0;
    c.ChlorideConcentration[m] = c.ChlorideRatio[m] = 0.0;
    return 0;
  }
  const double cover = NetCover(ctx, s, i, c.ServiceMaxBar[m], 70.0);
  c.ChlorideCover[m] = cover;
  const double x = RoundTo(3.0 * (c.ServiceSteelStress[m] / ctl.RebarModulus + ctl.ShrinkageCoef[0]), 6);
  c.CrackStrainRatio[m] = x;
  const double limit = ctl.ChlorideValues[0];
  const double surface = ctl.ChlorideValues[1];
  const double dk = ctl.ChlorideValues[2];
  const double d0 = ctl.ChlorideValues[3];
  const double w = c.CrackWidth[m] / c.AllowableCrackWidth[m];
  const double dd = RoundTo(w * w * d0 * x + dk * ctl.MaterialFactor[0][1], 6);
  c.DiffusionCoefficient[m] = dd;
  // Cover in cm against Dd in cm²/year over the service life in years. With
  // no diffusion (Dd·t not positive) nothing penetrates: the argument is
  // infinite and the error function 1.
  const double dt = dd * ctl.ServiceLife;
  // A coefficient that is not a number leaves a concentration that is not
  // one, which never passes.
  const double erf = std::isnan(dt) ? dt
                     : dt > 0.0     ? batch::ErrorFunction(0.1 * cover / (2.0 * std::sqrt(dt)))
                                    : 1.0;
  c.ChlorideConcentration[m] = (1.0 - erf) * surface * ctl.ChlorideSafetyFactor;
  c.ChlorideRatio[m] = ChlorideRatio(c.ChlorideConcentration[m], ctl.StructureFactor[4], limit);
  return Exceeds(c.ChlorideRatio[m], 1.0) ? 1 : 0;
}

double ChlorideRatio(double concentration, double structureFactor, double limit) {
  return batch::RatioToLimit(concentration * structureFactor, limit);
}

Result<int> CheckSlabLimitStates(const SlabCheckContext& ctx, const std::vector<CSlabPanel>& panels,
                                 std::vector<SlabPanelChecks>& checks) {
  checks.clear();
  checks.reserve(panels.size());
  for (const CSlabPanel& panel : panels) {
    SlabPanelChecks& c = checks.emplace_back();
    Result<SlabBarCandidates> candidates =
        BuildBarCandidates(panel.BarPitch, ctx.Bars, ctx.Superstructure.SmallestBarIndex,
                           ctx.Superstructure.TwoBarTypes);
    if (!candidates) return Fail(candidates.error());
    c.Candidates = std::move(*candidates);
    const int last = c.Candidates.Count() - 1;

    std::array<std::array<int, 2>, 2> chosen{};  // [i][j]
    for (int i = 0; i < 2; ++i) {
      for (int j = 0; j < 2; ++j) {
        const int s = j;
        // Both faces of the position are designed for the ultimate moment:
        // a face too thin for its moment has no required area either.
        if (CheckSlabDepth(ctx, panel, s, i, j) != 0 || CheckSlabDepth(ctx, panel, 1 - s, i, j) != 0) return 1;
        // When no arrangement satisfies the ultimate limit state the largest
        // one the capacity formula holds for stays, N.G.: a larger one
        // would only show a capacity its bars cannot give.
        auto firstUltimate = [&](int side) {
          for (int k = 0; k <= last; ++k) {
            if (CheckSlabUltimate(ctx, panel, c, side, i, j, k) == 0) return k;
          }
          // Once more, so that the cell holds the kept arrangement's results.
          const int kept = LastArrangementInBendingRange(ctx, panel, c, side, i, j);
          CheckSlabUltimate(ctx, panel, c, side, i, j, kept);
          return kept;
        };
        const int k1 = firstUltimate(s);
        c.SelectedCandidate[CellOf(1 - s, j, i)] = firstUltimate(1 - s);
        const int side = panel.ServiceMoment[i][j] > 0.0 ? 1 : 0;
        int k2 = last;
        for (int k = 0; k <= last; ++k) {
          Result<int> verdict = CheckSlabServiceability(ctx, panel, c, side, i, j, k);
          if (!verdict) return Fail(verdict.error());
          if (*verdict == 0) {
            k2 = k;
            break;
          }
        }
        // Neither does the serviceability search take the position beyond
        // the formula's range: its N.G. then stands on the crack width.
        const int k2InRange = std::min(k2, LastArrangementInBendingRange(ctx, panel, c, s, i, j));
        const int kf = k1 > k2InRange ? k1 : k2InRange;
        c.SelectedCandidate[CellOf(s, j, i)] = kf;
        chosen[i][j] = kf;
        // Once more, so that the stored results are the chosen arrangement's.
        CheckSlabUltimate(ctx, panel, c, s, i, j, kf);
        if (Result<int> again = CheckSlabServiceability(ctx, panel, c, side, i, j, kf); !again) {
          return Fail(again.error());
        }
      }
    }

    for (int i = 0; i < 2; ++i) {
      for (int j = 0; j < 2; ++j) {
        const int f = panel.FatigueMoment[i][j] > 0.0 ? 1 : 0;
        if (Result<int> r = CheckSlabFatigue(ctx, panel, c, f, i, j, chosen[i][j]); !r) {
          return Fail(r.error());
        }
      }
    }
    for (int i = 0; i < 2; ++i) {
      for (int j = 0; j < 2; ++j) CheckSlabFatiguePunching(ctx, panel, c, i, j);
    }
  }
  return 0;
}

}  // namespace dravik::sandrix
