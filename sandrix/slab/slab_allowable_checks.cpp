#include "sandrix/slab/slab_allowable_checks.h"

#include <cmath>

#include "common/batch_helpers.h"
#include "sandrix/slab/slab_bar_candidates.h"

namespace dravik::sandrix {

using batch::RoundTo;

int SlabAllowableCell(const SlabCheckContext& ctx, const CSlabPanel& panel, SlabPanelChecks& c,
                      int s, int i, int j, int k) {
  const CControlHeader& ctl = ctx.Control;
  const int n = CellOf(s, j, i);
  const int m = PositionOf(j, i);
  c.UltimateBar1[m] = c.Candidates.Bar1[n][k];
  c.UltimateBar2[m] = c.Candidates.Bar2[n][k];
  c.UltimateMaxBar[n] = c.UltimateBar1[m] > c.UltimateBar2[m] ? c.UltimateBar1[m] : c.UltimateBar2[m];
  c.UltimatePitch[n] = panel.BarPitch[j][s][i];

  // Moment in N·mm; the shear of the side: the most negative for the upper
  // face, the largest positive for the lower, in N.
  const double moment = std::fabs(panel.DesignMoment[n]) * 1e6;
  const double shear = std::fabs(panel.DesignShear[i][s]) * 1000.0;
  const double d = CellEffectiveDepth(ctx, panel, s, i, j);
  c.UltimateDepth[n] = d;
  // Lever arm taken as 7/8 d.
  c.RequiredArea[n] = moment / (ctl.RebarAllowable * d * 0.875);
  const double as = c.Candidates.Area[n][k];
  c.ProvidedArea[n] = as;
  const double p = as * 0.001 / d;
  c.ReinforcementRatio[n] = p;
  const double np = ctl.ModularRatio * p;
  const double kx = std::sqrt(np * (np + 2.0)) - np;
  c.AllowableNeutralAxis[n] = kx;
  const double ja = 1.0 - kx / 3.0;
  c.AllowableLeverArm[n] = ja;
  c.ConcreteStress[n] = RoundTo(2.0 * moment / (1000.0 * kx * ja * d * d), 2);
  c.SteelStress[n] = RoundTo(moment / (1000.0 * p * ja * d * d), 2);

  int code = 0;
  if (Exceeds(c.ConcreteStress[n], ctl.AllowableStressA)) code = 1;
  if (Exceeds(c.SteelStress[n], ctl.RebarAllowable)) code = 2;
  if (Exceeds(c.RequiredArea[n], as)) code = 5;
  if (j == 0) {
    c.ShearStress[i][s] = RoundTo(shear / (1000.0 * ja * d), 2);
    if (Exceeds(c.ShearStress[i][s], ctl.AllowableStressB)) code = 3;
  }
  return code;
}

Status CheckSlabAllowable(const SlabCheckContext& ctx, const std::vector<CSlabPanel>& panels,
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
    for (int i = 0; i < 2; ++i) {
      for (int j = 0; j < 2; ++j) {
        for (int s = 0; s < 2; ++s) {
          int chosen = last;
          for (int k = 0; k <= last; ++k) {
            if (SlabAllowableCell(ctx, panel, c, s, i, j, k) == 0) {
              chosen = k;
              break;
            }
          }
          c.SelectedCandidate[CellOf(s, j, i)] = chosen;
        }
      }
    }
  }
  return {};
}

}  // namespace dravik::sandrix
