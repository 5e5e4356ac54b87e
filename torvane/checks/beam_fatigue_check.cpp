// Fatigue limit state of the chosen beam section under the crane situations:
// stresses of the doubly reinforced cracked section under the permanent and
// the variable moments, equivalent cycles, fatigue strengths of the bars and
// the concrete, and the shear fatigue of the concrete and of the stirrups.

#include <algorithm>
#include <cmath>

#include "common/batch_helpers.h"
#include "torvane/checks/beam_section_checks.h"

namespace dravik::torvane {

using namespace beam_checks_detail;

namespace {

double R(double x, int n) { return batch::RoundTo(x, n); }

constexpr double kDegree = 3.14159265358979323846 / 180.0;
// 1 / 0.12, the slope of the bars' and stirrups' S-N line.
constexpr double kBarSlopeExponent = 8.333333333333334;

// The first value unless the second is greater.
double Larger(double a, double b) { return b > a ? b : a; }

// A state's share of the equivalent cycles of bars or stirrups at their S-N
// slope, from the state's stress and the largest stress of the case. A stress
// range of zero does no fatigue damage, and neither does a state whose steel
// is not in tension (a negative stirrup stress: the concrete alone carries
// the shear), nor any state of a case whose largest stress is no tension:
// such a state adds no cycles rather than a quotient 0/0 or a negative base
// raised to a fractional power.
double SteelStateCycles(double stress, double largest, double cycles) {
  if (!(stress > 0 && largest > 0)) return 0;
  return R(std::pow(stress / largest, kBarSlopeExponent) * cycles, 0);
}

}  // namespace

namespace beam_checks_detail {

bool ConcreteShareExhausted(double vcdf, double vpd) { return !(vcdf - vpd > 0) || vcdf == 0; }

double ConcreteShearLife(double v, double vcdf, double vpd) {
  if (ConcreteShareExhausted(vcdf, vpd)) return 0;
  return std::pow(10.0, 11 * (1 - v / (vcdf - vpd)));
}

double GuardedLifeSum(double lifeSum) { return std::fabs(lifeSum) < 0.0001 ? 1.0 : lifeSum; }

double ReducedConcreteShear(double vcdf, double vpd, double lifeSum) {
  if (ConcreteShareExhausted(vcdf, vpd)) return 0;
  return R(vcdf * (1 - std::log10(GuardedLifeSum(lifeSum)) / 11) * (1 - vpd / vcdf), 3);
}

double FatigueCapacityRatio(double load, double capacity) {
  return capacity == 0 ? kNoCapacityRatio : R(load / capacity, 3);
}

}  // namespace beam_checks_detail

int CheckFatigue(const CDesignData& design, CLimitCheckResults& r, int side, int chosen0, int chosen1) {
  if (design.FatigueSwitch[0] == 0 && design.FatigueSwitch[1] == 0) return 0;
  const int s = side;
  const int chosen = s == 0 ? chosen0 : chosen1;
  if (!HasCandidate(design, s, chosen)) return 2 * kNoBarCandidateCode;
  const double phiMin = CandidateOf(design, s, chosen).MinBar;

  const double b = design.BeamWidth;
  const double d = r.EffectiveDepth[s];
  const double dc = CompressionDepth(design, s);
  const double n = design.ModularRatio;
  // The side's own bars are in tension, the other side's in compression.
  const double pt = R(r.SteelArea[s] / (d * b), 6);
  const double pc = R(r.SteelArea[1 - s] / (d * b), 6);
  const double dd = R(dc / d, 6);
  r.TensionRatio[s] = pt;
  r.CompressionRatio[s] = pc;
  r.DepthRatio[s] = dd;
  const double kf = R(std::sqrt(n * (2 * (pt + pc * dd) + n * (pt + pc) * (pt + pc))) - n * (pt + pc), 6);
  const double jf = R(1 - kf / 3, 6);
  const double kappa = R(n * pc / kf * (kf - dd) * (1 - dd) + kf * (1 - kf / 3) / 2, 6);
  r.Kf[s] = kf;
  r.Jf[s] = jf;
  r.Kappa[s] = kappa;

  struct Stresses {
    double c, s, s2;
  };
  auto stresses = [&](double m) {
    Stresses st;
    st.c = R(m * 1e6 / (d * d * b) / kappa, 3);
    st.s = R((1 - kf) * st.c * n / kf, 3);
    st.s2 = R((1 - dc / (kf * d)) * st.c * n, 3);
    return st;
  };

  const double fcd = design.DesignCompressive[2];
  const double fud = design.DesignTensile[2];
  const double gi = design.StructureFactor[5];
  const double cycles = r.FatigueCycles;
  const bool travels = design.CraneTravel == 1;
  const auto& f = design.Forces;

  int sum = 0;
  for (int u = 0; u < 2; ++u) {
    int code = 0;
    Stresses p[2], v[2];
    for (int t = 0; t < 2; ++t) {
      const int slot = 3 + 2 * u + t;
      r.Mp[u][s][t] = R(std::fabs(f.MomentParts[slot][1 - s][0]), 3);
      r.Mr[u][s][t] = R(std::fabs(f.MomentParts[slot][1 - s][3]), 3);
      p[t] = stresses(r.Mp[u][s][t]);
      v[t] = stresses(r.Mr[u][s][t]);
      r.SigmaCMp[u][s][t] = p[t].c;
      r.SigmaSMp[u][s][t] = p[t].s;
      r.SigmaS2Mp[u][s][t] = p[t].s2;
      r.SigmaCMr[u][s][t] = v[t].c;
      r.SigmaSMr[u][s][t] = v[t].s;
      r.SigmaS2Mr[u][s][t] = v[t].s2;
    }
    const double scp = Larger(p[0].c, p[1].c);
    const double ssp = Larger(p[0].s, p[1].s);
    const double ssp2 = Larger(p[0].s2, p[1].s2);
    const double scr = Larger(v[0].c, v[1].c);
    const double ssr = Larger(v[0].s, v[1].s);
    const double ssr2 = Larger(v[0].s2, v[1].s2);
    const double ssrMax = Larger(ssr, ssr2);
    r.SigmaCp[u][s] = scp;
    r.SigmaSp[u][s] = ssp;
    r.SigmaSp2[u][s] = ssp2;
    r.SigmaCr[u][s] = scr;
    r.SigmaSr[u][s] = ssr;
    r.SigmaSr2[u][s] = ssr2;
    r.SigmaSrMax[u][s] = ssrMax;

    const double k1f = s == 0 ? 1.0 : 0.85;
    const double slope = R(17 / (k1f * fcd * (1 - 0.75 * scp / fcd)), 6);
    r.K1f[u][s] = k1f;
    r.Slope[u][s] = slope;
    double ns = 0, nc = 0;
    for (int t = 0; t < 2; ++t) {
      const double srt = Larger(v[t].s, v[t].s2);
      r.SigmaSrState[u][s][t] = srt;
      double nst, nct;
      if (travels) {
        nst = SteelStateCycles(srt, ssrMax, cycles);
        nct = R(std::pow(10.0, (v[t].c - scr) * slope) * cycles, 0);
      } else {
        nst = t == 0 ? cycles : 0;
        nct = t == 0 ? cycles : 0;
      }
      r.NsState[u][s][t] = nst;
      r.NcState[u][s][t] = nct;
      ns += nst;
      nc += nct;
    }
    r.Ns[u][s] = ns;
    r.Nc[u][s] = nc;

    // Bars without a single stress cycle have no fatigue check: strength
    // and ratio stay 0, as for stirrups without cycles.
    const double frds = ns == 0 ? 0.0
                                : R(std::pow(10.0, 0.81 - 0.003 * phiMin) * 190 / std::pow(ns, 0.12) *
                                        (1 - Larger(ssp, ssp2) / fud) / design.MaterialFactorRebar[2],
                                    3);
    // Nor has the concrete (no containers handled, no service life): the
    // logarithm of no cycles would make its strength infinite.
    const double frdc = nc == 0 ? 0.0 : R(fcd * (1 - std::log10(nc) / 17) * (1 - 0.75 * scp / fcd) * k1f, 3);
    r.Frds[u][s] = frds;
    r.Frdc[u][s] = frdc;
    r.RatioS[u][s] = ns == 0 ? 0.0 : R(gi * ssr / (frds / design.MemberFactorBending[3]), 3);
    r.RatioC[u][s] = nc == 0 ? 0.0 : R(gi * 0.75 * scr / (frdc / design.MemberFactorBending[3]), 3);
    if (Exceeds(r.RatioS[u][s], 1)) code = 1;
    if (Exceeds(r.RatioC[u][s], 1)) code = 2;

    // Shear.
    double vp[2], vr[2];
    for (int t = 0; t < 2; ++t) {
      const int slot = 3 + 2 * u + t;
      vp[t] = R(std::fabs(f.ShearParts[slot][1 - s][0]), 3);
      vr[t] = R(std::fabs(f.ShearParts[slot][1 - s][3]), 3);
      r.Vp[u][s][t] = vp[t];
      r.Vr[u][s][t] = vr[t];
    }
    const double vpd = Larger(vp[0], vp[1]);
    const double vrd = Larger(vr[0], vr[1]);
    r.Vpd[u][s] = vpd;
    r.Vrd[u][s] = vrd;
    // The member factor multiplies the concrete's share here.
    const double vcdf = R(r.BetaN[s] * r.BetaP[s] * r.BetaD[s] * design.MemberFactorShear[3] * b *
                              design.ShearStrength[2] * d * 1e-3,
                          3);
    r.Vcdf[u][s] = vcdf;
    double nv = 0;
    for (int t = 0; t < 2; ++t) {
      r.NvState[u][s][t] = ConcreteShearLife(vr[t], vcdf, vpd);
      nv += r.NvState[u][s][t];
    }
    r.Nv[u][s] = GuardedLifeSum(nv);
    r.Vrcd[u][s] = ReducedConcreteShear(vcdf, vpd, r.Nv[u][s]);
    r.RatioVf[u][s] = FatigueCapacityRatio(vrd * gi, r.Vrcd[u][s]);

    if (design.StirrupDiameter[0] != 0) {
      const double theta = design.StirrupAngle[0] * kDegree;
      const double a = design.StirrupArea[0] * (d / 1.15) * (std::sin(theta) + std::cos(theta));
      const double kr = design.ShearReduction;
      const double sw = design.StirrupSpacing[0];
      r.SigmaWrd[u][s] = R(1000 * vrd * (vpd + vrd - kr * vcdf) * sw / a / (vrd + vcdf + vpd), 3);
      auto stirrupStress = [&](double vrt) {
        return R(1000 * (vpd + vrt - kr * vcdf) * sw / a * (vcdf + vpd) / (vrt + vcdf + vpd), 3);
      };
      const double swMax = stirrupStress(vrd);
      r.SigmaWMax[u][s] = swMax;
      double nw = 0;
      for (int t = 0; t < 2; ++t) {
        r.SigmaW[u][s][t] = stirrupStress(vr[t]);
        double nwt;
        if (travels) {
          nwt = SteelStateCycles(r.SigmaW[u][s][t], swMax, cycles);
        } else {
          nwt = t == 0 ? cycles : 0;
        }
        r.NwState[u][s][t] = nwt;
        nw += nwt;
      }
      r.Nw[u][s] = nw;
      // Stirrups never in tension have no stress cycle and no fatigue check.
      if (nw != 0) {
        r.Frdw[u][s] = R(std::pow(10.0, 0.81 - 0.003 * design.StirrupDiameter[0]) * 190 / std::pow(nw, 0.12) *
                             (1 - r.SigmaWrd[u][s] / fud) / design.MaterialFactorRebar[2],
                         3);
        r.RatioWf[u][s] = R(swMax * gi / (r.Frdw[u][s] / design.MemberFactorShear[3]), 3);
      } else {
        r.Frdw[u][s] = 0;
        r.RatioWf[u][s] = 0;
      }
      if (Exceeds(r.RatioWf[u][s], 1)) code = 4;
    } else if (Exceeds(r.RatioVf[u][s], 1)) {
      code = 3;
    }
    sum += code;
  }
  return sum;
}

}  // namespace dravik::torvane
