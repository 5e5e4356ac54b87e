#include "kelvane/checks/beam_fatigue_check.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

#include "kelvane/checks/bar_table.h"
#include "kelvane/checks/beam_bar_layout.h"
#include "kelvane/checks/beam_check_verdict.h"
#include "kelvane/checks/check_constants.h"
#include "kelvane/checks/rounding.h"
#include "kelvane/checks/slab_check_coefficients.h"

namespace dravik::kelvane {

namespace {

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

// Rounding of the fatigue values by the engineer's rounding option.
struct Rounder {
  bool HalfUp;
  double operator()(double x, double decimals) const { return RoundDecimal(x, decimals, HalfUp); }
};

// A load state's value: the variable value times its factor, multiplication
// first for the wheel-load states.
double StateValue(double value, const FatigueLoadState& state) {
  return value * state.Numerator / state.Denominator;
}

// The states of a list by index; a state the kind does not define has the
// value 0 and no cycles.
FatigueLoadState StateAt(const std::vector<FatigueLoadState>& states, int t) {
  if (t < static_cast<int>(states.size())) return states[static_cast<std::size_t>(t)];
  return {0.0, 1.0, 0.0};
}

void ClearSide(BeamCheckPoint& p, int s) {
  p.FatigueUpperSteelRatio[s] = 0.0;
  p.FatigueLowerSteelRatio[s] = 0.0;
  p.FatigueNeutralAxisRatio[s] = 0.0;
  p.FatigueLeverArmRatio[s] = 0.0;
  p.FatigueSectionFactor[s] = 0.0;
  for (int l = 0; l < 2; ++l) {
    p.FatigueConcreteStress[l][s] = 0.0;
    p.FatigueTensionSteelStress[l][s] = 0.0;
    p.FatigueCompressionSteelStress[l][s] = 0.0;
    p.FatigueSteelStress[l][s] = 0.0;
  }
  for (int t = 0; t < kBeamLoadStates; ++t) {
    p.SteelMinerTerm[t][s] = 0.0;
    p.ConcreteMinerTerm[t][s] = 0.0;
    p.ShearStateLife[t][s] = 0.0;
    p.StirrupMinerTerm[t][s] = 0.0;
  }
  p.ConcreteFatigueCoefficient[s] = 0.0;
  p.SteelEquivalentCycles[s] = 0.0;
  p.ConcreteEquivalentCycles[s] = 0.0;
  p.SteelFatigueStrength[s] = 0.0;
  p.ConcreteFatigueStrength[s] = 0.0;
  p.SteelFatigueRatio[s] = 0.0;
  p.ConcreteFatigueRatio[s] = 0.0;
  p.FatigueShearCapacity[s] = 0.0;
  p.ShearLifeSum[s] = 0.0;
  p.ShearFatigueStrength[s] = 0.0;
  p.ShearFatigueRatio[s] = 0.0;
  p.StirrupEquivalentCycles[s] = 0.0;
  p.StirrupPermanentStress[s] = 0.0;
  p.StirrupVariableStress[s] = 0.0;
  p.StirrupFatigueStrength[s] = 0.0;
  p.StirrupFatigueRatio[s] = 0.0;
}

// Equivalent cycles of the bars and of the concrete at the variable stresses,
// fatigue strengths and ratios.
void BendingFatigue(BeamCheckPoint& p, const BeamCheckInputs& in, int s, double phi,
                    const std::array<double, 2>& steel, const std::array<double, 2>& concrete) {
  const SlabCheckHeader& h = in.Header;
  const Rounder rd{in.Rules.RoundHalfUp};
  const double fcd = h.ConcreteDesignStrength[2];
  const double fud = h.SteelDesignTensileStrength[2];
  const double gammaS = h.MaterialFactor[1][2];
  const double gammaI = h.StructureFactor[5];
  const double gammaB = h.MemberFactor[0][3];
  const double sigmaSp = steel[0];
  const double sigmaCp = concrete[0];
  const double sigmaSr = steel[1];
  const double sigmaCr = concrete[1];

  // The concrete of the upper face is checked with k1 = 1.0, that of the
  // lower face with 0.85.
  const double k1 = s == 1 ? 0.85 : 1.0;
  const auto states = BendingLoadStates(p.FatigueVehicleKind[s], p.BendingStateCycles[s],
                                        p.UnladenWheelLoad[s], p.MaxWheelLoad[s]);

  // 0.75·σcp is the permanent stress of the concrete fatigue rule.
  double slope = 17.0 / ((1.0 - 0.75 * sigmaCp / fcd) * (fcd * k1));
  p.ConcreteFatigueCoefficient[s] = rd(slope, 6);
  slope = p.ConcreteFatigueCoefficient[s];

  const int count = p.FatigueStateCount[s];
  double steelCycles = 0.0;
  double concreteCycles = 0.0;
  for (int t = 0; t < count && t < kBeamLoadStates; ++t) {
    const FatigueLoadState state = StateAt(states, t);
    double steelTerm = std::pow(StateValue(sigmaSr, state) / sigmaSr, 1.0 / 0.12) * state.Cycles;
    p.SteelMinerTerm[t][s] = rd(steelTerm, 0);
    steelCycles += p.SteelMinerTerm[t][s];
    double concreteTerm =
        std::pow(10.0, (StateValue(sigmaCr, state) - sigmaCr) * slope) * state.Cycles;
    p.ConcreteMinerTerm[t][s] = rd(concreteTerm, 0);
    concreteCycles += p.ConcreteMinerTerm[t][s];
  }
  if (count > kBeamLoadStates) {
    steelCycles = kNotANumber;
    concreteCycles = kNotANumber;
  }
  p.SteelEquivalentCycles[s] = steelCycles;
  p.ConcreteEquivalentCycles[s] = concreteCycles;

  // No cycles, no damage: strength and ratio 0.
  p.SteelFatigueStrength[s] = 0.0;
  p.SteelFatigueRatio[s] = 0.0;
  if (steelCycles != 0.0) {
    double steelStrength = 190.0 * std::pow(10.0, 0.81 - 0.003 * phi) /
                           std::pow(steelCycles, 0.12) * (1.0 - sigmaSp / fud) / gammaS;
    p.SteelFatigueStrength[s] = rd(steelStrength, 3);
    double steelRatio = gammaI * sigmaSr / (p.SteelFatigueStrength[s] / gammaB);
    p.SteelFatigueRatio[s] = rd(steelRatio, 3);
  }
  p.ConcreteFatigueStrength[s] = 0.0;
  p.ConcreteFatigueRatio[s] = 0.0;
  if (concreteCycles != 0.0) {
    double concreteStrength =
        (1.0 - Log10(concreteCycles) / 17.0) * (1.0 - 0.75 * sigmaCp / fcd) * fcd * k1;
    p.ConcreteFatigueStrength[s] = rd(concreteStrength, 3);
    double concreteRatio = gammaI * sigmaCr * 0.75 / (p.ConcreteFatigueStrength[s] / gammaB);
    p.ConcreteFatigueRatio[s] = rd(concreteRatio, 3);
  }
}

// The concrete's share left for the variable shear, Vcd − Vpd: none where
// the permanent shear takes all of it (or the concrete has no capacity).
bool ConcreteShareExhausted(double vcd, double vpd) { return !(vcd - vpd > 0.0) || vcd == 0.0; }

}  // namespace

std::vector<FatigueLoadState> BendingLoadStates(double kind, double cycles, double unladen,
                                                double maxWheel) {
  if (kind == 0.0) return {{1.0, 1.0, cycles}, {unladen, maxWheel, cycles}};
  if (kind == 1.0)
    return {{1.0, 1.0, cycles},
            {0.9, 1.0, cycles},
            {0.8, 1.0, cycles},
            {0.7, 1.0, cycles},
            {unladen, maxWheel, 4.0 * cycles}};
  if (kind == 2.0) return {{1.0, 1.0, cycles}};
  if (kind == 3.0) return {{1.0, 1.0, cycles}, {1.0, 1.0, cycles}};
  return {};
}

std::vector<FatigueLoadState> ShearLoadStates(double kind, double cycles, double unladen,
                                              double maxWheel) {
  if (kind == 3.0) return {{1.0, 1.0, cycles}};
  return BendingLoadStates(kind, cycles, unladen, maxWheel);
}

double BeamFatigueBarSize(const BySide& largest, const BySide& smallest,
                          std::int16_t fatigueBarChoice) {
  if (fatigueBarChoice == 0) return largest[0] <= largest[1] ? largest[1] : largest[0];
  return smallest[0] >= smallest[1] ? smallest[1] : smallest[0];
}

double LastShearState(double stateCount) {
  // nearbyint rounds halves to even in the default rounding mode.
  const double last = std::nearbyint(stateCount - 1.0);
  return last < 0.0 ? -1.0 : last;
}

void BeamFatigueCheck(BeamCheckPoint& p, const BeamCheckInputs& in, int side, int pointIndex) {
  const int s = side;
  const SlabCheckHeader& h = in.Header;
  const BeamCheckConditions& cond = in.Conditions;
  const Rounder rd{in.Rules.RoundHalfUp};

  if (!BeamFatigueSectionHasDepth(p, cond, s)) {
    ClearSide(p, s);
    return;
  }

  const double b = cond.SectionWidth;
  const double n = ModularRatio(h);
  const double fud = h.SteelDesignTensileStrength[2];
  const double fvcd = h.ShearDesignStrength[2];
  const double gammaS = h.MaterialFactor[1][2];
  const double gammaI = h.StructureFactor[5];
  const double gammaBShear = h.MemberFactor[1][3];

  // The other face's bars are the compression steel. Its area and bar sizes
  // are taken from its bars as they now stand: its stored results may
  // predate an edit of those bars (a side is rechecked alone, and after a
  // read of saved bars the upper side is rechecked before the lower one).
  const int other = 1 - s;
  BySide area{};
  area[s] = p.SteelArea[s];
  area[other] =
      BeamBarArea(in.Rules.Bars, p.BarSize1[other], p.BarSize2[other], p.BarSize3[other],
                  p.BarCount1[other], p.BarCount2[other], p.BarCount3[other], in.Rules.RoundHalfUp);
  const BeamBarLayout otherLayout = BarLayoutOf(p, other, b - 2.0 * cond.SideCover[other]);
  BySide largest{};
  BySide smallest{};
  largest[s] = p.LargestBarSize[s];
  smallest[s] = p.SmallestBarSize[s];
  largest[other] = otherLayout.LargestBarSize;
  smallest[other] = otherLayout.SmallestBarSize;

  // Steel ratios of both faces over this side's depth.
  double upper = area[0] / (b * p.EffectiveDepth[s]);
  p.FatigueUpperSteelRatio[s] = rd(upper, 6);
  double lower = area[1] / (b * p.EffectiveDepth[s]);
  p.FatigueLowerSteelRatio[s] = rd(lower, 6);
  const double pt = s == 0 ? p.FatigueUpperSteelRatio[s] : p.FatigueLowerSteelRatio[s];
  const double pc = s == 0 ? p.FatigueLowerSteelRatio[s] : p.FatigueUpperSteelRatio[s];

  const double phi = BeamFatigueBarSize(largest, smallest, h.FatigueBarChoice);

  // Doubly reinforced cracked section.
  const double d = cond.FatigueEffectiveDepth[s];
  const double dc = cond.FatigueCompressionSteelDepth[s];
  double k =
      std::sqrt(n * n * (pt + pc) * (pt + pc) + 2.0 * n * (pt + pc * dc / d)) - n * (pt + pc);
  p.FatigueNeutralAxisRatio[s] = rd(k, 6);
  k = p.FatigueNeutralAxisRatio[s];
  double lever = 1.0 - k / 3.0;
  p.FatigueLeverArmRatio[s] = rd(lever, 6);
  double factor = (k - dc / d) * (n * pc / k) * (1.0 - dc / d) + (1.0 - k / 3.0) * (k / 2.0);
  p.FatigueSectionFactor[s] = rd(factor, 6);
  factor = p.FatigueSectionFactor[s];

  // Stresses under the permanent (l = 0) and the variable (l = 1) moment.
  std::array<double, 2> steel{};
  std::array<double, 2> concrete{};
  for (int l = 0; l < 2; ++l) {
    const double moment = std::fabs(p.FatigueMoment[l][s]) * 1000000.0;  // N·mm
    double sigmaC = moment / (d * b * d) / factor;
    p.FatigueConcreteStress[l][s] = rd(sigmaC, 3);
    sigmaC = p.FatigueConcreteStress[l][s];
    double tension = n * sigmaC * (1.0 - k) / k;
    p.FatigueTensionSteelStress[l][s] = rd(tension, 3);
    double compression = n * sigmaC * (1.0 - dc / (k * d));
    p.FatigueCompressionSteelStress[l][s] = rd(compression, 3);
    p.FatigueSteelStress[l][s] =
        p.FatigueTensionSteelStress[l][s] > p.FatigueCompressionSteelStress[l][s]
            ? p.FatigueTensionSteelStress[l][s]
            : p.FatigueCompressionSteelStress[l][s];
    steel[l] = p.FatigueSteelStress[l][s];
    concrete[l] = sigmaC;
  }

  if (BeamBendingFatigueRuns(p, s)) BendingFatigue(p, in, s, phi, steel, concrete);

  // Shear fatigue of the concrete.
  const double vrd = p.VariableShearForce[s];
  const double vpd = p.PermanentShearForce[s];
  const auto states = ShearLoadStates(p.ShearVehicleKind[s], p.ShearStateCycles[s],
                                      p.ShearUnladenWheelLoad[s], p.ShearMaxWheelLoad[s]);
  double vcd =
      p.ShearBetaD[s] * p.ShearBetaP[s] * p.ShearBetaN[s] * fvcd * b * d / gammaBShear / 1000.0;
  p.FatigueShearCapacity[s] = rd(vcd, 3);
  vcd = p.FatigueShearCapacity[s];

  p.StirrupEquivalentCycles[s] = 0.0;
  p.ShearLifeSum[s] = 0.0;
  const double last = LastShearState(p.ShearStateCount[s]);
  const bool beyondRecord = !(last < kBeamLoadStates);  // NaN included
  const int lastState = beyondRecord ? kBeamLoadStates - 1 : static_cast<int>(last);
  const bool exhausted = ConcreteShareExhausted(vcd, vpd);
  double lifeSum = 0.0;
  for (int t = 0; t <= lastState; ++t) {
    const double v = StateValue(vrd, StateAt(states, t));
    double life = exhausted ? 0.0 : std::pow(10.0, 11.0 * (1.0 - v / (vcd - vpd)));
    p.ShearStateLife[t][s] = rd(life, 3);
    lifeSum += p.ShearStateLife[t][s];
  }
  if (beyondRecord) lifeSum = kNotANumber;
  if (std::fabs(lifeSum) < 0.0001) lifeSum = 1.0;
  p.ShearLifeSum[s] = lifeSum;
  if (exhausted) {
    p.ShearFatigueStrength[s] = 0.0;
    p.ShearFatigueRatio[s] = kNoShearCapacityRatio;
  } else {
    double shearStrength = (1.0 - Log10(lifeSum) / 11.0) * (1.0 - vpd / vcd) * vcd;
    p.ShearFatigueStrength[s] = rd(shearStrength, 3);
    double shearRatio = gammaI * vrd / p.ShearFatigueStrength[s];
    p.ShearFatigueRatio[s] = rd(shearRatio, 3);
  }

  if (p.StirrupSize == 0) return;

  // Fatigue of the stirrups.
  const StirrupGroup& group = cond.StirrupGroups[StirrupPartOf(pointIndex, in.SupportPointCount)];
  const double aw = p.StirrupSetArea;
  const double alpha = group.Angle * kCheckPi / 180.0;
  const double z = d / 1.15;
  const double k2 = cond.ServiceShearReduction;
  auto base = [&](double v) {
    return (v + vpd - k2 * vcd) * group.Spacing / ((std::cos(alpha) + std::sin(alpha)) * (z * aw));
  };
  double permanent = base(vrd) * vrd / (vrd + vpd + vcd) * 1000.0;
  p.StirrupPermanentStress[s] = rd(permanent, 3);
  double variable = base(vrd) * (vcd + vpd) / (vrd + vpd + vcd) * 1000.0;
  p.StirrupVariableStress[s] = rd(variable, 3);
  const double sigmaWrd = p.StirrupVariableStress[s];

  double stirrupCycles = 0.0;
  for (int t = 0; t <= lastState; ++t) {
    const FatigueLoadState state = StateAt(states, t);
    const double v = StateValue(vrd, state);
    const double sigma = base(v) * (vcd + vpd) / (v + vpd + vcd) * 1000.0;
    double term = 0.0;
    if (sigma >= 0.0 && sigmaWrd >= 0.0) {
      term = std::pow(sigma / sigmaWrd, 1.0 / 0.12) * state.Cycles;
      term = RoundDecimal(term, 0, in.Rules.RoundHalfUp);
    }
    p.StirrupMinerTerm[t][s] = term;
    stirrupCycles += term;
  }
  if (beyondRecord) stirrupCycles = kNotANumber;
  p.StirrupEquivalentCycles[s] = stirrupCycles;

  if (stirrupCycles == 0.0) {
    p.StirrupFatigueStrength[s] = 0.0;
    p.StirrupFatigueRatio[s] = 0.0;
    return;
  }
  double strength = 190.0 * std::pow(10.0, 0.81 - 0.003 * p.StirrupSize) /
                    std::pow(stirrupCycles, 0.12) * (1.0 - p.StirrupPermanentStress[s] / fud) /
                    gammaS;
  p.StirrupFatigueStrength[s] = rd(strength, 3);
  double ratio = gammaI * sigmaWrd / (p.StirrupFatigueStrength[s] / gammaBShear);
  p.StirrupFatigueRatio[s] = rd(ratio, 3);
}

}  // namespace dravik::kelvane
