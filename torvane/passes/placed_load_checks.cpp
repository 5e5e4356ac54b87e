/*
 * Checks the beam's bar arrangements against the forces at the support and span points of the
 * moving-load pass, and chooses one arrangement per side. For every candidate the section check of
 * the normal analysis first fills the result record with the section quantities; the placed check
 * then applies them to every point and returns 0 or a failure code. Points and record are shared
 * by all candidates and overwritten by each, so the candidate run last must be the one chosen. In
 * the limit state method fatigue follows once both sides are settled. At the end the section
 * values are copied from the record into the points.
 */
#include "torvane/passes/placed_load_checks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "common/batch_helpers.h"
#include "common/bending_capacity.h"
#include "torvane/checks/beam_section_checks.h"

namespace dravik::torvane {

using namespace beam_checks_detail;

namespace {

// Rounded values go on into the next formulas, so moving, adding or dropping a call can change
// later results and even the candidate that is chosen.
double PlacedRound(double x, int n) { return batch::RoundTo(x, n); }

constexpr double kPlacedDegree = 3.14159265358979323846 / 180.0;
// The inverse of the 0.12 in the bar strength formulas, used to turn cycles at a lower stress into
// cycles at full stress. At factor 0.9 the weight is 0.9^8.333, about 0.416, so 100,000 cycles
// count as about 41,600.
constexpr double kPlacedBarSlopeExponent = 8.333333333333334;  // 1 / 0.12

// Every check point with the stirrup group of its list: 0 support, 1 span.
template <class F>
void ForEachPoint(MovingLoadState& state, F f) {
  for (CPlacedCheckPoint& pt : state.Supports) f(pt, 0);
  for (CPlacedCheckPoint& pt : state.Spans) f(pt, 1);
}

// Angle factor of the stirrups' shear capacity: 1 for vertical stirrups at 90 degrees and about
// 1.414 at 45 degrees.
double AngleTerm(const CDesignData& d, int g) {
  const double theta = d.StirrupAngle[g] * kPlacedDegree;
  return std::sin(theta) + std::cos(theta);
}

// One level of a load spectrum: the stress factor and the cycle count.
struct SpectrumLevel {
  double Factor = 0;
  double Count = 0;
};

// Cycles of a vehicle: the cargo volume over the vehicle's rated load. A
// placement without a rated load carries no cargo and gives no cycles.
double CargoCycles(double share, double volume, double rated) {
  // A share of 0.4, a volume of 100,000 and a rated load of 200 give 200 cycles; the count is
  // rounded to whole cycles.
  return rated > 0 ? PlacedRound(share * volume / rated, 0) : 0.0;
}

// Every branch starts with a level of factor 1 and none returns an empty list, which the fatigue
// check relies on when it reads levels[0]. There are at most five levels, so the level arrays of a
// point need room for five.
std::vector<SpectrumLevel> Spectrum(int series, double rated, double total, const CDesignData& d, bool bending) {
  const double rho = total != 0 ? rated / total : 0.0;
  const double v = d.CargoVolume;
  // With this flag set, the bending spectrum no longer depends on the series; shear still follows
  // it.
  if (bending && d.FatigueFlag2 != 0) return {{1, d.ContainerCount}};
  switch (series) {
    case 1: {
      const double c = CargoCycles(0.4, v, rated);
      // The last level has a share of 1.6, as much as the four before it together (4 times 0.4),
      // at the load ratio rho.
      return {{1, c}, {0.9, c}, {0.8, c}, {0.7, c}, {rho, CargoCycles(1.6, v, rated)}};
    }
    // Half the volume over a fifth of the rated load, that is 2.5 times volume over rated load.
    case 2: return {{1, CargoCycles(0.5, v, 0.2 * rated)}};
    case 3:
      if (bending && d.CraneTravel == 1) return {{1, d.ServiceLife * 600}, {1, d.ServiceLife * 600}};
      return {{1, d.ContainerCount}};
    default: {
      const double c = CargoCycles(1, v, rated);
      return {{1, c}, {rho, c}};
    }
  }
}

// The section quantities of a bar candidate the placed checks start from:
// b, d, As and βd·βp·βn.
struct CandidateSection {
  double B = 0, D = 0, As = 0, Beta = 0;
};

// Runs `check`, the normal analysis' section check of the limit state, for
// the candidate on side s and gives its section quantities; none when the
// candidate has no bars.
template <class Check>
std::optional<CandidateSection> CheckedCandidate(Check check, const CDesignData& design, CLimitCheckResults& r, int s,
                                                 int candidate) {
  // Only a code this high means that there are no bars. A lower one is the verdict for the normal
  // analysis' own forces and is ignored, since here only the section quantities left in r matter.
  if (check(design, r, s, candidate) >= 6 * kNoBarCandidateCode) return std::nullopt;
  return CandidateSection{design.BeamWidth, r.EffectiveDepth[s], r.SteelArea[s], r.BetaD[s] * r.BetaP[s] * r.BetaN[s]};
}

void CopyBars(const CDesignData& d, CPlacedCheckPoint& pt, int g) {
  pt.BarLayers = d.BarLayers;
  pt.BarCount = d.BarCount;
  pt.StirrupDiameter = d.StirrupDiameter[g];
  pt.StirrupArea = d.StirrupArea[g];
}

}  // namespace

int CodeStructureFactor(int code) {
  // Codes 0 to 2 take the ordinary factor, 3 traction, 4 berthing, 5 and 6
  // the seismic one. Code 2 (a combination with the berthing force) and
  // code 4 (with uplift) are mapped as the desktop program's recheck of the
  // same file maps them, so that its ratios agree with the ones written
  // here.
  switch (code) {
    case 3: return 2;
    case 4: return 3;
    case 5:
    case 6: return 1;
    default: return 0;
  }
}

// Codes: 1 too little steel area, 2 bending ratio, 3 shear ratio, 4 web crushing, or the
// out-of-range code. A later failure overwrites an earlier one, so the code names the last failure
// met, not the worst; 0 means that no point failed.
int CheckPlacedUltimate(const CDesignData& design, CLimitCheckResults& r, MovingLoadState& state, int side,
                        int candidate) {
  const int s = side;
  const std::optional<CandidateSection> sec = CheckedCandidate(CheckUltimate, design, r, s, candidate);
  if (!sec) return kNoBarCandidateCode;
  const double b = sec->B, d = sec->D, as = sec->As, beta = sec->Beta;
  const double pw = r.SteelRatio[s];
  const double fcd = design.DesignCompressive[0];
  const double fyd = design.DesignYield[0];
  int code = 0;
  ForEachPoint(state, [&](CPlacedCheckPoint& pt, int g) {
    const double md = pt.Md[s];
    const double vd = pt.Vd[s];
    const int col = pt.MomentCode[s] > 4 ? 1 : 0;
    const double gi = design.StructureFactor[CodeStructureFactor(pt.MomentCode[s])];
    const double gbm = design.MemberFactorBending[col];
    // Moment and shear carry their own combination codes, as different combinations may govern
    // them, so the factors are looked up again for shear.
    const int colV = pt.ShearCode[s] > 4 ? 1 : 0;
    const double giV = design.StructureFactor[CodeStructureFactor(pt.ShearCode[s])];
    const double gbv = design.MemberFactorShear[colV];
    const double gbmV = design.MemberFactorBending[colV];

    pt.RequiredArea[s] = PlacedRound(section::RequiredTensionAreaMm2(md, b, d, fcd, fyd, gi, gbm), 3);
    pt.Mud[s] = PlacedRound(section::DesignBendingCapacityKnm(as, fyd, d, pw, fcd, gbm), 3);
    pt.RatioM[s] = PlacedRound(section::BendingCheckRatio(gi * md, pt.Mud[s]), 3);
    if (pt.RequiredArea[s] > as) code = 1;
    if (Exceeds(pt.RatioM[s], 1)) code = 2;
    const bool bendingInRange =
        section::BendingCapacityRange(pw, pt.Mud[s], BeamBendingStrengths(design)) == section::BendingRange::Holds;

    // Stress in N/mm² times mm² gives N, and 1e-3 turns it into kN.
    pt.Vcd[s] = PlacedRound(beta * b * design.ShearStrength[0] * d / gbv * 1e-3, 3);
    double vsd = 0;
    // Without stirrups the division by their spacing is skipped and the concrete alone carries the
    // shear. With 400 mm² of vertical stirrups, a yield of 345, d = 1150 (lever arm 1000), spacing
    // 200 and a member factor of 1, the result is 690 kN.
    if (design.StirrupDiameter[g] != 0) {
      vsd = PlacedRound(design.StirrupArea[g] * design.RebarShearYield * AngleTerm(design, g) * (d / 1.15) /
                  design.StirrupSpacing[g] / gbmV * 1e-3,
              3);
    }
    r.Vsd[s][g] = vsd;
    pt.Vsd[s] = vsd;
    pt.Vyd[s] = pt.Vcd[s] + vsd;
    pt.RatioV[s] = PlacedRound(giV * vd / pt.Vyd[s], 3);
    if (Exceeds(pt.RatioV[s], 1)) code = 3;
    pt.Vwcd[s] = PlacedRound(design.WebCrushingStrength[0] * b * d / gbv * 1e-3, 3);
    pt.RatioW[s] = PlacedRound(giV * vd / pt.Vwcd[s], 3);
    if (Exceeds(pt.RatioW[s], 1)) code = 4;
    // Tested last so that it outranks the other codes of the same point.
    if (!bendingInRange) code = kBendingOutOfRangeCode;
  });
  return code;
}

// Codes: 1 crack width, 2 shear beyond the concrete's part at a point without stirrups, 3 stirrup
// stress, 4 chloride. As in the ultimate check, the last failure met is the one returned.
int CheckPlacedServiceability(const CDesignData& design, CLimitCheckResults& r, MovingLoadState& state, int side,
                              int candidate) {
  const int s = side;
  const double es = design.RebarModulus;
  // Also k, jz, the cover, wa and k1 to k3 of the candidate.
  const std::optional<CandidateSection> sec = CheckedCandidate(CheckServiceability, design, r, s, candidate);
  if (!sec) return kNoBarCandidateCode;
  const double b = sec->B, d = sec->D, as = sec->As, beta = sec->Beta;
  const double jz = r.Jz[s];
  const double cover = r.Cover[s];
  int code = 0;
  ForEachPoint(state, [&](CPlacedCheckPoint& pt, int g) {
    const double ms = pt.Ms[s];
    const double vs = pt.Vs[s];
    // In kN/mm², the unit of the Young's moduli.
    const double sse = PlacedRound(ms * 1000 / (d * jz * as), 3);
    pt.SteelStressSe[s] = sse;
    // With k1 to k3 at 1, cover 60, bar spacing 150 and diameter 22, the bracket is 329.6. A steel
    // stress of 0.12 over a modulus of 200 plus a shrinkage strain of 0.00015 is 0.00075, and the
    // width becomes 0.272.
    const double w = PlacedRound(r.K1[s] * 1.1 * r.K2[s] * r.K3[s] * (4 * cover + 0.7 * (r.MinSpacing[s] - r.MinDiameter[s])) *
                           (sse / es + design.ShrinkageStrain),
                       3);
    pt.CrackWidth[s] = w;
    if (Exceeds(w, r.AllowableCrackWidth[s])) code = 1;

    const double vcds = PlacedRound(beta * b * design.ShearStrength[1] * d / design.MemberFactorShear[2] * 1e-3, 3);
    pt.Vcds[s] = vcds;
    // Up to 70 % of the concrete's shear capacity no stirrup stress is worked out: with 300 kN the
    // limit is 210 kN.
    if (0.7 * vcds < vs) {
      if (design.StirrupDiameter[g] != 0) {
        // The self weight's shear at the side's pair index, at its
        // serviceability factor.
        const double vpd = std::fabs(pt.ItemShear[0][1 - s]) * design.LoadFactor[0][2];
        const double swpd = PlacedRound((vpd + vcds) * (vs - design.ShearReduction * vcds) * design.StirrupSpacing[g] * 1000 /
                                  (AngleTerm(design, g) * design.StirrupArea[g] * (d / 1.15)) / (vcds + vs),
                              3);
        pt.StirrupStress[s] = swpd;
        if (Exceeds(swpd, design.StirrupStressLimit)) code = 3;
      } else {
        pt.StirrupStress[s] = 0;
        code = 2;
      }
    } else {
      // The concrete carries the shear: no stirrup stress to check. An
      // earlier candidate's stress, which this point may hold, is not this
      // candidate's.
      pt.StirrupStress[s] = 0;
    }
    // The chloride fields of a point have no index for the side, because side 1 alone writes them.
    if (design.ChlorideCheck != 0 && s == 1) {
      pt.ChlorideCover = r.Cover[1];
      pt.CrackStrain = PlacedRound(3 * sse / es + design.ShrinkageStrain, 6);
      const BeamChlorideAtBar at = BeamChloride(design, pt.ChlorideCover, w, r.AllowableCrackWidth[1], pt.CrackStrain);
      pt.DiffusionDesign = at.Diffusion;
      pt.ChlorideDesign = at.Concentration;
      pt.RatioCl = PlacedRound(ChlorideRatio(design.StructureFactor[4], pt.ChlorideDesign, design.ChlorideLimit), 3);
      if (Exceeds(pt.RatioCl, 1)) code = 4;
    }
  });
  return code;
}

// Takes no candidate: it works on the quantities the chosen bars left in r, and side s also reads
// the steel area of the other side. Both sides must therefore be chosen before it runs. Codes: 1
// bars in bending, 2 concrete in bending, 3 shear without stirrups, 4 stirrups.
int CheckPlacedFatigue(const CDesignData& design, CLimitCheckResults& r, MovingLoadState& state, int side) {
  const int s = side;
  const double b = design.BeamWidth;
  const double d = r.EffectiveDepth[s];
  const double n = design.ModularRatio;
  const double pt_ = PlacedRound(r.SteelArea[s] / (d * b), 6);
  // The bars of the opposite side act as compression steel.
  const double pc = PlacedRound(r.SteelArea[1 - s] / (d * b), 6);
  const double dd = PlacedRound(CompressionDepth(design, s) / d, 6);
  r.TensionRatio[s] = pt_;
  r.CompressionRatio[s] = pc;
  r.DepthRatio[s] = dd;
  // Neutral axis depth over d for a section with steel on both sides. With n = 15, a tension ratio
  // of 0.01 and no compression steel it is √(0.3 + 0.0225) − 0.15 = 0.4179, which gives Jf =
  // 0.8607 and Kappa = 0.1798.
  const double kf = PlacedRound(std::sqrt(n * (2 * (pt_ + pc * dd) + n * (pt_ + pc) * (pt_ + pc))) - n * (pt_ + pc), 6);
  const double kappa = PlacedRound(n * pc / kf * (kf - dd) * (1 - dd) + kf * (1 - kf / 3) / 2, 6);
  r.Kf[s] = kf;
  r.Jf[s] = PlacedRound(1 - kf / 3, 6);
  r.Kappa[s] = kappa;
  // The bar size of the fatigue strength of the bars.
  const double phi = design.BarSizeChoice != 0 ? std::min(r.MinDiameter[0], r.MinDiameter[1])
                                               : std::max(r.MaxDiameter[0], r.MaxDiameter[1]);
  // Gives the concrete stress, the stress of the bars on side s, that of the bars on the other
  // side, and the larger of the two. With kf = 0.4, n = 15 and a concrete stress of 5, the bars of
  // side s get 0.6 · 5 · 15 / 0.4 = 112.5.
  auto stresses = [&](double m) {
    std::array<double, 4> st{};
    st[0] = PlacedRound(m * 1e6 / (d * d * b) / kappa, 3);
    st[1] = PlacedRound((1 - kf) * st[0] * n / kf, 3);
    st[2] = PlacedRound((1 - CompressionDepth(design, s) / (kf * d)) * st[0] * n, 3);
    st[3] = std::max(st[1], st[2]);
    return st;
  };
  const double fcd = design.DesignCompressive[2];
  const double fud = design.DesignTensile[2];
  const double gs = design.MaterialFactorRebar[2];
  const double gi = design.StructureFactor[5];
  const double k1f = s == 0 ? 1.0 : 0.85;
  const double beta = r.BetaD[s] * r.BetaP[s] * r.BetaN[s];
  const double kr = design.ShearReduction;
  int code = 0;
  ForEachPoint(state, [&](CPlacedCheckPoint& pt, int g) {
    PlacedFatigue& f = pt.Fatigue[s];
    f.StressMp = stresses(f.Mp);
    f.StressMr = stresses(f.Mr);
    const double scp = f.StressMp[0];
    const double ssp = f.StressMp[3];
    const double scr = f.StressMr[0];
    const double ssr = f.StressMr[3];
    f.NsLevel = {};
    f.NcLevel = {};
    f.SumNs = f.SumNc = 0;
    if ((f.RatedM != 0 && f.TotalM != 0) || f.Mr != 0) {
      const auto levels = Spectrum(f.SeriesM, f.RatedM, f.TotalM, design, true);
      f.LevelsM = static_cast<int>(levels.size());
      f.N0M = levels[0].Count;
      // Slope of the logarithm of the concrete's life over stress, steeper the more the permanent
      // stress uses up of the strength.
      f.Slope = PlacedRound(17 / (fcd * (1 - 0.75 * scp / fcd) * k1f), 6);
      for (std::size_t i = 0; i < levels.size(); ++i) {
        f.NsLevel[i] = PlacedRound(std::pow(levels[i].Factor, kPlacedBarSlopeExponent) * levels[i].Count, 0);
        // Converts cycles to the full variable stress: with a stress of 5, a slope of 1 and factor
        // 0.8 the exponent is −1, so 10,000 cycles count as 1,000. Unlike for the bars, a level of
        // factor 0 still counts with a small share.
        f.NcLevel[i] = PlacedRound(std::pow(10.0, (levels[i].Factor - 1) * scr * f.Slope) * levels[i].Count, 0);
        f.SumNs += f.NsLevel[i];
        f.SumNc += f.NcLevel[i];
      }
      // A spectrum without cycles (no cargo, no containers) does no fatigue
      // damage: strength and ratio stay 0 rather than infinite.
      f.Frds = f.Frdc = f.RatioS = f.RatioC = 0;
      if (f.SumNs != 0) {
        // A larger bar diameter phi, more cycles and a higher permanent stress all lower the
        // strength. The test for a zero sum also keeps the division by its power finite.
        f.Frds = PlacedRound(std::pow(10.0, 0.81 - 0.003 * phi) * 190 / std::pow(f.SumNs, 0.12) * (1 - ssp / fud) / gs, 3);
        f.RatioS = PlacedRound(ssr * gi / (f.Frds / design.MemberFactorBending[3]), 3);
      }
      if (f.SumNc != 0) {
        // The test for zero is needed because the logarithm of 0 has no finite value.
        f.Frdc = PlacedRound(fcd * (1 - std::log10(f.SumNc) / 17) * (1 - 0.75 * scp / fcd) * k1f, 3);
        f.RatioC = PlacedRound(scr * gi * 0.75 / (f.Frdc / design.MemberFactorBending[3]), 3);
      }
      if (Exceeds(f.RatioS, 1)) code = 1;
      if (Exceeds(f.RatioC, 1)) code = 2;
    } else {
      f.LevelsM = 1;
    }

    // Shear has its own series, rated load and total, so its levels may differ from those of
    // bending and are built even when the bending part was skipped.
    const auto levels = Spectrum(f.SeriesV, f.RatedV, f.TotalV, design, false);
    f.LevelsV = static_cast<int>(levels.size());
    f.N0V = levels[0].Count;
    f.Vpd = std::fabs(f.Vp);
    f.Vrd = f.Vr;
    f.Vcdf = PlacedRound(beta * design.MemberFactorShear[3] * b * design.ShearStrength[2] * d * 1e-3, 3);
    f.NvLevel = {};
    f.NwLevel = {};
    f.SumNv = f.SumNw = 0;
    // The levels' lives as listed, rounded; their sum is the one log10
    // takes, guarded where the lives vanish.
    for (std::size_t i = 0; i < levels.size(); ++i) {
      f.NvLevel[i] = PlacedRound(ConcreteShearLife(levels[i].Factor * f.Vrd, f.Vcdf, f.Vpd), 3);
      f.SumNv += f.NvLevel[i];
    }
    f.SumNv = GuardedLifeSum(f.SumNv);
    f.Vrcd = ReducedConcreteShear(f.Vcdf, f.Vpd, f.SumNv);
    f.RatioVf = FatigueCapacityRatio(f.Vrd * gi, f.Vrcd);
    // Cleared first, so a point without stirrups, or one whose spectrum has no stirrup cycles,
    // shows 0.
    f.SigmaWrd = f.SigmaWr = f.Frdw = f.RatioWf = 0;
    if (design.StirrupDiameter[g] != 0) {
      const double a = design.StirrupArea[g] * (d / 1.15) * AngleTerm(design, g);
      const double sw = design.StirrupSpacing[g];
      const double sum = f.Vpd + f.Vcdf + f.Vrd;
      // The two values split one stirrup stress in the ratio of Vrd to Vcdf + Vpd. With 100, 200
      // and 200 kN they take 20 % and 80 % of it.
      f.SigmaWrd = PlacedRound(1000 * f.Vrd * (f.Vrd + f.Vpd - kr * f.Vcdf) * sw / a / sum, 3);
      f.SigmaWr = PlacedRound(1000 * (f.Vcdf + f.Vpd) * (f.Vrd + f.Vpd - kr * f.Vcdf) * sw / a / sum, 3);
      for (std::size_t i = 0; i < levels.size(); ++i) {
        const double vi = levels[i].Factor * f.Vrd;
        // At factor 1 this is SigmaWr before rounding, so the full level keeps practically its
        // whole count and lower levels shrink by the power of the stress ratio.
        const double sigma = 1000 * (f.Vpd + vi - kr * f.Vcdf) * sw / a * (f.Vcdf + f.Vpd) / (f.Vpd + vi + f.Vcdf);
        // A stirrup stress of zero has no cycles to count.
        f.NwLevel[i] = sigma >= 0 && f.SigmaWr > 0
                           ? PlacedRound(std::pow(sigma / f.SigmaWr, kPlacedBarSlopeExponent) * levels[i].Count, 0)
                           : 0.0;
        f.SumNw += f.NwLevel[i];
      }
      if (f.SumNw != 0) {
        f.Frdw = PlacedRound(std::pow(10.0, 0.81 - 0.003 * design.StirrupDiameter[g]) * 190 / std::pow(f.SumNw, 0.12) *
                       (1 - f.SigmaWrd / fud) / gs,
                   3);
        f.RatioWf = PlacedRound(f.SigmaWr * gi / (f.Frdw / design.MemberFactorShear[3]), 3);
        if (Exceeds(f.RatioWf, 1)) code = 4;
      }
    } else if (Exceeds(f.RatioVf, 1)) {
      // The concrete's shear ratio decides only where there are no stirrups; with stirrups RatioVf
      // is stored but sets no code.
      code = 3;
    }
  });
  return code;
}

// Codes: 1 concrete stress, 2 bar stress, 3 shear stress without stirrups, 4 shear stress with
// them, 5 steel area. The points are compared with allowable stresses and no load factor is
// applied here.
int CheckPlacedAllowableStress(const CDesignData& design, CAllowableCheckResults& r, MovingLoadState& state,
                               int side, int candidate) {
  const int s = side;
  // φk, d, As, p, k and jz of the candidate.
  if (CheckAllowableStress(design, r, s, candidate) >= 6 * kNoBarCandidateCode) return kNoBarCandidateCode;
  const double b = design.BeamWidth;
  const double d = r.EffectiveDepth[s];
  const double as = r.SteelArea[s];
  const double p = r.SteelRatio[s];
  const double k = r.K[s];
  const double jz = r.Jz[s];
  const double sca = design.AllowableConcreteStress;
  const double ssa = design.AllowableRebarStress;
  int code = 0;
  ForEachPoint(state, [&](CPlacedCheckPoint& pt, int g) {
    const int mc = pt.MomentCode[s];
    // Moment codes 5 and 6 raise the allowable concrete and bar stresses by half, for example from
    // 180 to 270. The shear stress limit below is not raised.
    const double f = mc == 5 || mc == 6 ? 1.5 : 1.0;
    const double m = std::fabs(pt.Md[s]);
    const double v = std::fabs(pt.Vd[s]);
    // Uses a fixed lever arm of 0.875 d rather than the candidate's jz: 300 kNm with an allowable
    // stress of 180 and d = 900 needs about 2116 mm².
    pt.RequiredArea[s] = m * 1e6 / (ssa * d * 0.875);
    pt.SigmaC[s] = PlacedRound(2 * m * 1e6 / (k * jz * d * d * b), 2);
    pt.SigmaS[s] = PlacedRound(m * 1e6 / (p * jz * d * d * b), 2);
    pt.Tau[s] = PlacedRound(v * 1000 / (jz * d * b), 2);
    // The second factor of 1000 gives the area per metre of beam.
    pt.RequiredStirrupArea[s] = PlacedRound(v * 1000 / (f * ssa * d * jz) * 1000, 1);
    if (Exceeds(pt.SigmaC[s], f * sca)) code = 1;
    if (Exceeds(pt.SigmaS[s], f * ssa)) code = 2;
    if (Exceeds(pt.RequiredArea[s], as)) code = 5;
    // The limit and the code both depend on whether the point's own stirrup group is used, so
    // support and span points may be held to different limits.
    const double limit = design.StirrupUsed[g] != 0 ? design.AllowableShear2 : design.AllowableShear1;
    if (Exceeds(pt.Tau[s], limit)) code = design.StirrupUsed[g] != 0 ? 4 : 3;
  });
  return code;
}

namespace {

// Marks r as computed with the design's header and the combination tables,
// then chooses on each side the first bar candidate c for which passes(s, c)
// holds; when none does, the candidate kept(s) names, tried once more so that
// the points hold its values.
template <typename Results, typename Passes, typename Kept>
void ChooseBarCandidates(const CDesignData& design, const MovingLoadState& state, Results& r, Passes passes,
                         Kept kept) {
  r.Computed = 1;
  r.Header.SituationChecked = design.SituationChecked;
  r.Header.CombinationChecked = design.CombinationChecked;
  r.Header.FatigueSwitch = design.FatigueSwitch;
  r.UltimateCombinations = state.Tables.Ultimate;
  r.ServiceCombinations = state.Tables.Service;
  for (int s = 0; s < 2; ++s) {
    const int count = static_cast<int>(design.ArrangementArea[s].size());
    // A side without candidates gets −1 here and skips both the loop and the retry, which is what
    // BothSidesChosen is later asked about.
    r.Chosen[s] = count - 1;
    bool passed = false;
    // Stops at the first pass, so the order of the arrangement list decides. If candidates 0 and 1
    // fail and 2 passes, 3 is never tried, and r and the points hold the values of 2.
    for (int c = 0; c < count && !passed; ++c) {
      if (passes(s, c)) {
        r.Chosen[s] = c;
        passed = true;
      }
    }
    if (!passed && count > 0) {
      r.Chosen[s] = kept(s);
      // After a full round of failures the points hold the last candidate, so another run is
      // needed only for a different one: of five candidates, index 4 needs none but index 3 does.
      // The verdict of this run is not used.
      if (r.Chosen[s] != count - 1) passes(s, r.Chosen[s]);
    }
  }
}

}  // namespace

Status CheckPlacedLimitStates(const CDesignData& design, MovingLoadState& state, CLimitCheckResults& r) {
  r = CLimitCheckResults{};
  ChooseBarCandidates(design, state, r, [&](int s, int c) {
    // Both checks run for every candidate tried, so the points end with the
    // values of the chosen one.
    const int ultimate = CheckPlacedUltimate(design, r, state, s, c);
    const int service = CheckPlacedServiceability(design, r, state, s, c);
    return ultimate == 0 && service == 0;
  }, [&](int s) {
    // None passes: the largest candidate the bending capacity formula holds
    // for stays, N.G.
    return LastCandidateInBendingRange(design, s);
  });
  // Must come before fatigue, which reads the bars of both sides.
  if (auto ok = BothSidesChosen(r.Chosen); !ok) return ok;
  // Fatigue has no say in the choice of bars; its code is only recorded for each side.
  for (int s = 0; s < 2; ++s) r.FatigueCode[s] = CheckPlacedFatigue(design, r, state, s);
  // Copied after both sides and fatigue are done, since the arrays cover both sides and some of
  // their values, such as Kf and Kappa, come from the fatigue check.
  ForEachPoint(state, [&](CPlacedCheckPoint& pt, int g) {
    CopyBars(design, pt, g);
    pt.LayerDiameter = r.LayerDiameter;
    pt.MaxDiameter = r.MaxDiameter;
    pt.MinDiameter = r.MinDiameter;
    pt.MinSpacing = r.MinSpacing;
    pt.EffectiveDepth = r.EffectiveDepth;
    pt.SteelArea = r.SteelArea;
    pt.SteelRatio = r.SteelRatio;
    pt.BetaD = r.BetaD;
    pt.BetaP = r.BetaP;
    pt.BetaN = r.BetaN;
    pt.K = r.K;
    pt.Jz = r.Jz;
    pt.Cover = r.Cover;
    pt.AllowableCrackWidth = r.AllowableCrackWidth;
    pt.K1 = r.K1;
    pt.K2 = r.K2;
    pt.K3 = r.K3;
    pt.TensionRatio = r.TensionRatio;
    pt.CompressionRatio = r.CompressionRatio;
    pt.Kf = r.Kf;
    pt.Jf = r.Jf;
    pt.Kappa = r.Kappa;
  });
  return {};
}

Status CheckPlacedAllowable(const CDesignData& design, MovingLoadState& state, CAllowableCheckResults& r) {
  r = CAllowableCheckResults{};
  ChooseBarCandidates(design, state, r,
                      [&](int s, int c) { return CheckPlacedAllowableStress(design, r, state, s, c) == 0; },
                      [&](int s) { return static_cast<int>(design.ArrangementArea[s].size()) - 1; });
  if (auto ok = BothSidesChosen(r.Chosen); !ok) return ok;
  ForEachPoint(state, [&](CPlacedCheckPoint& pt, int g) {
    CopyBars(design, pt, g);
    pt.LayerDiameter = r.LayerDiameter;
    pt.EffectiveDepth = r.EffectiveDepth;
    pt.SteelArea = r.SteelArea;
    pt.SteelRatio = r.SteelRatio;
    pt.K = r.K;
    pt.Jz = r.Jz;
  });
  return {};
}

}  // namespace dravik::torvane
