// Limit-state checks of the beam section: ultimate limit state and
// serviceability limit state of one candidate, the choice of the bars of both
// sides, and the step of the normal analysis.

#include <cmath>
#include <string>

#include "common/batch_helpers.h"
#include "common/bending_capacity.h"
#include "common/shear_capacity_factors.h"
#include "torvane/checks/beam_section_checks.h"

namespace dravik::torvane {

using namespace beam_checks_detail;

namespace {

double RoundedTo(double x, int n) { return batch::RoundTo(x, n); }

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

bool StirrupsPresent(const CDesignData& design) { return design.StirrupDiameter[0] != 0; }

// sin θ + cos θ of the stirrups of group 0.
double StirrupAngleTerm(const CDesignData& design) {
  const double theta = design.StirrupAngle[0] * kRadiansPerDegree;
  return std::sin(theta) + std::cos(theta);
}

void MarkNoCandidate(std::array<std::array<int, 2>, 6>& codes, int side) {
  for (auto& c : codes) c[side] = kNoBarCandidateCode;
}

}  // namespace

namespace beam_checks_detail {

Status BothSidesChosen(const std::array<int, 2>& chosen) {
  static const char* const kSide[2] = {"upper", "lower"};
  for (int s = 0; s < 2; ++s) {
    if (chosen[s] < 0) {
      return Fail(std::string("the ") + kSide[s] +
                  " side of the beam takes no bar of the bar table: the beam width, the side cover and the "
                  "number of bars per layer leave no room for one; the beam cannot be checked");
    }
  }
  return {};
}

bool HasCandidate(const CDesignData& design, int side, int candidate) {
  if (side < 0 || side > 1 || candidate < 0) return false;
  const auto n = design.ArrangementArea[side].size();
  if (static_cast<std::size_t>(candidate) >= n) return false;
  for (int k = 0; k < 3; ++k) {
    if (design.ArrangementBar[side][k].size() != n || design.ArrangementSpacing[side][k].size() != n) return false;
  }
  return true;
}

double ChlorideRatio(double structureFactor, double concentration, double limit) {
  return batch::RatioToLimit(structureFactor * concentration, limit);
}

BeamChlorideAtBar BeamChloride(const CDesignData& design, double cover, double crackWidth, double allowableWidth,
                               double crackStrain) {
  BeamChlorideAtBar r;
  // The cracks add (w / wa)²·εcr·D0 to the diffusion. Without a crack, or
  // without strain or effect of one, they add nothing; a crack against an
  // allowable width of nothing (no cover left, or no width allowed) lets the
  // chloride through at the surface concentration.
  const double crackEffect = crackStrain * design.DiffusionCrack;
  const bool openCrack = crackWidth != 0 && crackEffect != 0;
  const bool nothingAllowed = openCrack && !(allowableWidth > 0);
  double crackTerm = 0;
  if (openCrack && !nothingAllowed) {
    const double ratio = crackWidth / allowableWidth;
    crackTerm = ratio * ratio * crackEffect;
  }
  r.Diffusion = RoundedTo(crackTerm + design.MaterialFactorConcrete[1] * design.DiffusionCoef, 6);
  // 0.1·c is the cover in cm, the unit of the diffusion coefficients. With
  // no diffusion (Dd·t not positive) nothing penetrates: the error function
  // is 1; with no cover the chloride stands at the bar as at the surface.
  const double dt = r.Diffusion * design.ServiceLife;
  const double erf = nothingAllowed || !(cover > 0) ? 0.0
                     : dt > 0                       ? batch::ErrorFunction(0.1 * cover / (2 * std::sqrt(dt)))
                                                    : 1.0;
  r.Concentration = RoundedTo((1 - erf) * design.SurfaceChloride * design.ChlorideSafetyFactor, 3);
  return r;
}

CandidateBars CandidateOf(const CDesignData& design, int side, int candidate) {
  CandidateBars b;
  b.Area = design.ArrangementArea[side][candidate];
  for (int k = 0; k < 3; ++k) {
    const double bar = design.ArrangementBar[side][k][candidate];
    const double spacing = design.ArrangementSpacing[side][k][candidate];
    b.Bar[k] = bar;
    if (bar > b.MaxBar) b.MaxBar = bar;
    if (bar != 0 && bar < b.MinBar) b.MinBar = bar;
    if (spacing != 0 && spacing < b.MinSpacing) b.MinSpacing = spacing;
  }
  return b;
}

double EffectiveDepth(const CDesignData& design, int side) {
  return side == 0 ? design.EffectiveDepth0 : design.EffectiveDepth1;
}

double CompressionDepth(const CDesignData& design, int side) {
  return side == 0 ? design.CompressionDepth0 : design.CompressionDepth1;
}

}  // namespace beam_checks_detail

section::BendingStrengths BeamBendingStrengths(const CDesignData& design) {
  return {design.DesignCompressive[0], design.DesignYield[0], design.RebarModulus};
}

int LastCandidateInBendingRange(const CDesignData& design, int side) {
  const section::BendingStrengths st = BeamBendingStrengths(design);
  const double largest = section::LargestSteelRatio(st.Fcd, st.Fyd, st.RebarModulus);
  const double bd = EffectiveDepth(design, side) * design.BeamWidth;
  int last = 0;
  for (std::size_t c = 0; c < design.ArrangementArea[side].size(); ++c) {
    if (RoundedTo(design.ArrangementArea[side][c] / bd, 8) <= largest) last = static_cast<int>(c);
  }
  return last;
}

int SituationStructureFactor(int j) {
  static constexpr int kIndex[6] = {0, 1, 0, 1, 2, 3};
  return kIndex[j];
}

bool SeismicSituation(int j) { return j == 1 || j == 3; }

int CheckUltimate(const CDesignData& design, CLimitCheckResults& r, int side, int candidate) {
  const int s = side;
  if (!HasCandidate(design, s, candidate)) {
    MarkNoCandidate(r.UltimateCode, s);
    return 6 * kNoBarCandidateCode;
  }
  const CandidateBars bars = CandidateOf(design, s, candidate);
  const double b = design.BeamWidth;
  const double d = EffectiveDepth(design, s);
  for (int k = 0; k < 3; ++k) r.LayerDiameter[s][k] = bars.Bar[k];
  r.MaxDiameter[s] = bars.MaxBar;
  r.MinDiameter[s] = bars.MinBar;
  r.MinSpacing[s] = bars.MinSpacing;
  r.EffectiveDepth[s] = d;
  r.SteelArea[s] = bars.Area;
  const double as = bars.Area;
  const double pw = RoundedTo(as / (d * b), 8);
  r.SteelRatio[s] = pw;

  const double fcd = design.DesignCompressive[0];
  const double fyd = design.DesignYield[0];
  const section::BendingStrengths strengths = BeamBendingStrengths(design);
  // The shear factors do not depend on the situation.
  r.BetaD[s] = RoundedTo(section::ShearDepthFactor(d), 3);
  r.BetaP[s] = RoundedTo(section::ShearSteelRatioFactor(pw), 3);
  r.BetaN[s] = RoundedTo(1, 3);
  const double beta = r.BetaD[s] * r.BetaP[s] * r.BetaN[s];

  int sum = 0;
  for (int j = 0; j < 6; ++j) {
    const double gi = design.StructureFactor[SituationStructureFactor(j)];
    const int col = SeismicSituation(j) ? 1 : 0;
    const double gbm = design.MemberFactorBending[col];
    const double gbv = design.MemberFactorShear[col];
    const double md = RoundedTo(std::fabs(design.Forces.DesignUltimateM[j][1 - s]), 3);
    const double vd = RoundedTo(std::fabs(design.Forces.DesignUltimateV[j][1 - s]), 3);
    r.Md[j][s] = md;
    r.Vd[j][s] = vd;
    int code = 0;

    // A moment beyond what the section can take leaves no root: the required
    // area is not a number, sets no code, and the bending ratio decides.
    const double asreq = RoundedTo(section::RequiredTensionAreaMm2(md, b, d, fcd, fyd, gi, gbm), 3);
    r.RequiredArea[j][s] = asreq;
    const double mud = RoundedTo(section::DesignBendingCapacityKnm(as, fyd, d, pw, fcd, gbm), 3);
    r.Mud[j][s] = mud;
    r.RatioM[j][s] = RoundedTo(section::BendingCheckRatio(gi * md, mud), 3);
    if (asreq > as) code = 1;
    if (Exceeds(r.RatioM[j][s], 1)) code = 2;
    const bool bendingInRange = section::BendingCapacityRange(pw, mud, strengths) == section::BendingRange::Holds;

    r.Vcd[j][s] = RoundedTo(beta * b * design.ShearStrength[0] * d / gbv * 1e-3, 3);
    // The member factor for bending divides the stirrups' share.
    const double vsd = StirrupsPresent(design)
                           ? RoundedTo(design.StirrupArea[0] * design.RebarShearYield * StirrupAngleTerm(design) *
                                   (d / 1.15) / design.StirrupSpacing[0] / gbm * 1e-3,
                               3)
                           : 0.0;
    r.Vsd[s][0] = vsd;
    r.Vyd[j][s] = r.Vcd[j][s] + vsd;
    r.RatioV[j][s] = RoundedTo(gi * vd / r.Vyd[j][s], 3);
    if (Exceeds(r.RatioV[j][s], 1)) code = 3;

    r.Vwcd[j][s] = RoundedTo(design.WebCrushingStrength[0] * b * d / gbv * 1e-3, 3);
    r.RatioW[j][s] = RoundedTo(gi * vd / r.Vwcd[j][s], 3);
    if (Exceeds(r.RatioW[j][s], 1)) code = 4;
    // Last, so that no other code hides it.
    if (!bendingInRange) code = kBendingOutOfRangeCode;

    r.UltimateCode[j][s] = code;
    sum += code;
  }
  return sum;
}

int CheckServiceability(const CDesignData& design, CLimitCheckResults& r, int side, int candidate) {
  const int s = side;
  if (!HasCandidate(design, s, candidate)) {
    MarkNoCandidate(r.ServiceCode, s);
    return 6 * kNoBarCandidateCode;
  }
  const double n = design.ModularRatio;
  const double pw = r.SteelRatio[s];
  const double b = design.BeamWidth;
  const double d = r.EffectiveDepth[s];
  const double as = r.SteelArea[s];
  const int m = design.BarLayers[s];

  const double k = RoundedTo(std::sqrt((n * pw) * (n * pw) + 2 * n * pw) - n * pw, 6);
  const double jz = RoundedTo(1 - k / 3, 6);
  r.K[s] = k;
  r.Jz[s] = jz;

  double cover;
  if (design.CoverMode == 0) {
    cover = s == 0 ? 50 : 70;
  } else {
    // Bars rounded up to the next 10 mm of their outer diameter.
    auto outer = [](double bar) { return (std::floor(0.05 * bar) + 1) * 10; };
    const double p0 = outer(r.LayerDiameter[s][0]);
    const double p1 = outer(r.LayerDiameter[s][1]);
    const double psi = outer(r.MaxDiameter[s]);
    const double dc = s == 0 ? design.ReinforcementDepth0 : design.ReinforcementDepth1;
    double e;
    switch (m) {
      case 1: e = dc - p0; break;
      case 2: e = dc - 2 * p0; break;
      case 3: e = dc - 2 * p0 - p1; break;
      default: e = p0; break;
    }
    const double side_limit = design.SideCover[s] - psi;
    cover = e < side_limit ? e : side_limit;
  }
  r.Cover[s] = cover;
  const double kw = s == 0 ? design.CrackWidthCoefUpper : design.CrackWidthCoefLower;
  r.AllowableCrackWidth[s] = kw * cover;
  r.K1[s] = 1.0;
  r.K2[s] = RoundedTo(15 / (design.DesignCompressive[1] + 20) + 0.7, 6);
  r.K3[s] = RoundedTo(5.0 * (m + 2) / (7.0 * m + 8), 6);

  const double es = design.RebarModulus;
  const double beta = r.BetaD[s] * r.BetaP[s] * r.BetaN[s];
  const double vpd = design.Forces.ShearParts[0][s][0];
  int sum = 0;
  for (int j = 0; j < 6; ++j) {
    int code = 0;
    const double ms = RoundedTo(std::fabs(design.Forces.DesignServiceM[j][1 - s]), 3);
    r.Ms[j][s] = ms;
    // In kN/mm², the unit of the Young's moduli.
    const double sse = RoundedTo(ms * 1000 / (as * jz * d), 3);
    r.SteelStressSe[j][s] = sse;
    const double w = RoundedTo(1.1 * r.K1[s] * r.K2[s] * r.K3[s] * (4 * cover + 0.7 * (r.MinSpacing[s] - r.MinDiameter[s])) *
                           (sse / es + design.ShrinkageStrain),
                       3);
    r.CrackWidth[j][s] = w;
    if (Exceeds(w, r.AllowableCrackWidth[s])) code = 1;

    const double vs = RoundedTo(std::fabs(design.Forces.DesignServiceV[j][1 - s]), 3);
    r.Vs[j][s] = vs;
    const double vcds = RoundedTo(beta * b * design.ShearStrength[1] * d / design.MemberFactorShear[2] * 1e-3, 3);
    r.Vcds[j][s] = vcds;
    // The stirrup stress is needed only where the concrete alone is short.
    if (0.7 * vcds < vs) {
      if (StirrupsPresent(design)) {
        const double swpd = RoundedTo((vpd + vcds) / (vs + vcds) * (vs - design.ShearReduction * vcds) *
                                  design.StirrupSpacing[0] * 1000 /
                                  (StirrupAngleTerm(design) * (d / 1.15) * design.StirrupArea[0]),
                              3);
        r.StirrupStress[j][s] = swpd;
        if (Exceeds(swpd, design.StirrupStressLimit)) code = 3;
      } else {
        r.StirrupStress[j][s] = 0;
        code = 2;
      }
    } else {
      // Not needed: 0, not the stress an earlier candidate left here.
      r.StirrupStress[j][s] = 0;
    }

    if (design.ChlorideCheck != 0 && s == 1) {
      r.ChlorideCover[1] = cover;
      const double ecr = RoundedTo(3 * sse / es + design.ShrinkageStrain, 6);
      r.CrackStrain[j][1] = ecr;
      const BeamChlorideAtBar at = BeamChloride(design, cover, w, r.AllowableCrackWidth[1], ecr);
      r.DiffusionDesign[j][1] = at.Diffusion;
      const double cd = at.Concentration;
      r.ChlorideDesign[j][1] = cd;
      r.RatioCl[j][1] = RoundedTo(ChlorideRatio(design.StructureFactor[4], cd, design.ChlorideLimit), 3);
      if (Exceeds(r.RatioCl[j][1], 1)) code = 4;
    }
    r.ServiceCode[j][s] = code;
    sum += code;
  }
  return sum;
}

void SelectLimitStateBars(const CDesignData& design, CLimitCheckResults& r) {
  for (int s = 0; s < 2; ++s) {
    const int count = static_cast<int>(design.ArrangementArea[s].size());
    r.Chosen[s] = count - 1;
    if (count == 0) {
      MarkNoCandidate(r.UltimateCode, s);
      MarkNoCandidate(r.ServiceCode, s);
      continue;
    }
    bool passed = false;
    for (int c = 0; c < count && !passed; ++c) {
      // Both checks run for every candidate tried, so the record ends with
      // the values of the chosen one.
      const int ultimate = CheckUltimate(design, r, s, c);
      const int service = CheckServiceability(design, r, s, c);
      if (ultimate == 0 && service == 0) {
        r.Chosen[s] = c;
        passed = true;
      }
    }
    if (!passed) {
      // None passes: the largest candidate the capacity formula holds for
      // stays, N.G., checked once more so that the record holds its values.
      r.Chosen[s] = LastCandidateInBendingRange(design, s);
      CheckUltimate(design, r, s, r.Chosen[s]);
      CheckServiceability(design, r, s, r.Chosen[s]);
    }
  }
  r.FatigueCycles = design.CraneTravel == 1 ? design.ServiceLife * 600 : design.ContainerCount;
  for (int s = 0; s < 2; ++s) r.FatigueCode[s] = CheckFatigue(design, r, s, r.Chosen[0], r.Chosen[1]);
}

}  // namespace dravik::torvane
