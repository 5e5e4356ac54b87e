// Allowable-stress checks of the beam section: concrete and bar stresses of
// the cracked section without compression bars and the shear stress, with
// the allowable stresses raised by half in the seismic situations (σ only,
// never τ).

#include <cmath>

#include "torvane/checks/beam_section_checks.h"
#include "common/batch_helpers.h"

namespace dravik::torvane {

using namespace beam_checks_detail;

// Overwrites side s of the results with this candidate's values and returns the sum of its six
// situation codes, so 0 means that every situation passes.
int CheckAllowableStress(const CDesignData& design, CAllowableCheckResults& r, int side, int candidate) {
  const int s = side;
  if (!HasCandidate(design, s, candidate)) {
    for (auto& c : r.Code) c[s] = kNoBarCandidateCode;
    // Equals the sum of the six codes just set, 6 × 9 = 54.
    return 6 * kNoBarCandidateCode;
  }
  const CandidateBars bars = CandidateOf(design, s, candidate);
  const double b = design.BeamWidth;
  const double d = EffectiveDepth(design, s);
  const double n = design.ModularRatio;
  for (int k = 0; k < 3; ++k) r.LayerDiameter[s][k] = bars.Bar[k];
  r.EffectiveDepth[s] = d;
  r.SteelArea[s] = bars.Area;
  const double p = batch::RoundTo(bars.Area / (d * b), 8);
  r.SteelRatio[s] = p;
  // Neutral axis ratio, the positive root of k² + 2npk − 2np = 0: n = 15 and p = 0.01 give np =
  // 0.15, k = 0.418 and jz = 0.861.
  const double k = std::sqrt(n * p * (n * p + 2)) - n * p;
  const double jz = 1 - k / 3;
  r.K[s] = k;
  r.Jz[s] = jz;

  const double sca = design.AllowableConcreteStress;
  const double ssa = design.AllowableRebarStress;
  int sum = 0;
  for (int j = 0; j < 6; ++j) {
    const double f = SeismicSituation(j) ? 1.5 : 1.0;
    // The forces hold the two sides in the opposite order to the results, hence 1 - s.
    const double md = std::fabs(design.Forces.DesignUltimateM[j][1 - s]);
    const double vd = std::fabs(design.Forces.DesignUltimateV[j][1 - s]);
    int code = 0;
    r.M[j][s] = batch::RoundTo(md, 3);
    r.RequiredArea[j][s] = md * 1e6 / (ssa * 0.875 * d);  // lever arm 7/8 d
    r.SigmaC[j][s] = 2 * md * 1e6 / (b * d * d * k * jz);
    r.SigmaS[j][s] = md * 1e6 / (b * d * d * jz * p);
    // Later tests overwrite earlier ones: a situation failing in concrete, bars and shear keeps
    // only the shear code.
    if (Exceeds(r.SigmaC[j][s], f * sca)) code = 1;
    if (Exceeds(r.SigmaS[j][s], f * ssa)) code = 2;
    r.S[j][s] = vd;
    r.Tau[j][s] = vd * 1000 / (b * d * jz);
    // kN to N gives mm² per mm of length; the last factor 1000 makes it per metre.
    r.RequiredStirrupArea[j][s] = vd * 1000 / (f * ssa * d * jz) * 1000;  // per metre
    // The allowable shear stress is never raised.
    if (design.StirrupUsed[0] != 0) {
      if (Exceeds(r.Tau[j][s], design.AllowableShear2)) code = 4;
    } else if (Exceeds(r.Tau[j][s], design.AllowableShear1)) {
      code = 3;
    }
    r.Code[j][s] = code;
    sum += code;
  }
  return sum;
}

void SelectAllowableBars(const CDesignData& design, CAllowableCheckResults& r) {
  for (int s = 0; s < 2; ++s) {
    const int count = static_cast<int>(design.ArrangementArea[s].size());
    // Stays the last candidate if none passes, matching the values left in r; −1 without
    // candidates.
    r.Chosen[s] = count - 1;
    if (count == 0) {
      for (auto& c : r.Code) c[s] = kNoBarCandidateCode;
      continue;
    }
    for (int c = 0; c < count; ++c) {
      // Stopping at the first pass keeps that candidate's values in r.
      if (CheckAllowableStress(design, r, s, c) == 0) {
        r.Chosen[s] = c;
        break;
      }
    }
  }
}

}  // namespace dravik::torvane
