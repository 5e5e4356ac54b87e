#include "kelvane/checks/slab_fatigue_check.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "common/fatigue_check_rule.h"
#include "common/punching_shear_capacity.h"
#include "kelvane/checks/rounding.h"
#include "kelvane/checks/slab_check_coefficients.h"

namespace dravik::kelvane {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kWidth = 1000.0;  // mm, the slab strip

// A load state scales the variable stresses by numerator / denominator; the
// wheel-load states are formed as σ·W / Wm, multiplication first.
struct StateScale {
  double Numerator = 1.0;
  double Denominator = 1.0;
};

// The load states of the fatigue vehicle, or nothing when the kind is not one
// of 0 to 3 or lists more wheel loads than the record holds.
std::optional<std::vector<StateScale>> VehicleStates(const SlabCheckPointLimit& point) {
  const double wu = point.UnladenWheelLoad;
  const double wm = point.MaxWheelLoad;
  switch (point.FatigueVehicleKind) {
    case 0:
      return std::vector<StateScale>{{1.0, 1.0}, {wu, wm}};
    case 1:
      return std::vector<StateScale>{{1.0, 1.0}, {0.9, 1.0}, {0.8, 1.0}, {0.7, 1.0}, {wu, wm}};
    case 2: {
      if (point.FatigueLoadCount > kFatigueListSize) return std::nullopt;
      std::vector<StateScale> states;
      for (int t = 0; t < point.FatigueLoadCount; ++t) states.push_back({point.FatigueLoads[t], wm});
      return states;
    }
    case 3:
      return std::vector<StateScale>{{1.0, 1.0}, {1.0, 1.0}};
    default:
      return std::nullopt;
  }
}

// φ of the bar fatigue strength: the designation number itself, the larger
// or (FatigueBarChoice set) the smaller of two sizes.
double FatigueBarSize(double size1, double size2, std::int16_t fatigueBarChoice) {
  if (size2 == 0.0) return size1;
  if (fatigueBarChoice == 0) return size1 <= size2 ? size2 : size1;
  return size2 <= size1 ? size2 : size1;
}

}  // namespace

void SlabFatigueCheck(SlabCheckPointLimit& point, const SlabCheckHeader& header,
                      const SectionCheckRules& rules, int i, int j, int side) {
  const double n = ModularRatio(header);
  const double fcd = header.ConcreteDesignStrength[2];
  const double fud = header.SteelDesignTensileStrength[2];
  const double gammaS = header.MaterialFactor[1][2];
  const double gammaI = header.StructureFactor[5];
  const double gammaB = header.MemberFactor[0][3];
  const int other = 1 - side;

  const double phi =
      FatigueBarSize(point.BarSize1[i][j][side], point.BarSize2[i][j][side], header.FatigueBarChoice);

  const double as = SteelAreaPerMetre(rules.Bars, point.BarSize1[i][j][side],
                                      point.BarSize2[i][j][side], point.BarSpacing[i][j][side],
                                      rules.RoundHalfUp);
  point.FatigueSteelArea[i][j] = as;
  const double asc = SteelAreaPerMetre(rules.Bars, point.BarSize1[i][j][other],
                                       point.BarSize2[i][j][other], point.BarSpacing[i][j][other],
                                       rules.RoundHalfUp);

  const double d = point.CrackDepth[i][j];
  const double dc = point.CompressionSteelDepth[i][j];
  const double p = as / d / 1000.0;
  point.FatigueSteelRatio[i][j] = p;
  const double pc = asc / d / 1000.0;

  // Neutral axis of the doubly reinforced cracked section.
  const double k = std::sqrt(n * n * (p + pc) * (p + pc) + 2.0 * n * (p + pc * dc / d)) - n * (p + pc);
  point.FatigueNeutralAxisRatio[i][j] = k;
  const double jz = 1.0 - k / 3.0;

  // Stresses under the permanent (l = 0) and the variable (l = 1) moment.
  const double k1 = ConcreteFatigueFactor(point.FatigueMoment[i][j][0], point.FatigueMoment[i][j][1]);
  std::array<double, 2> steel{};
  std::array<double, 2> concrete{};
  for (int l = 0; l < 2; ++l) {
    const double moment = point.FatigueMoment[i][j][l];
    const double m = std::fabs(moment) * 1e6;  // N·mm
    const double sigmaC =
        (m / (kWidth * d * d)) / (jz * k / 2.0 + n * pc * (k - dc / d) * (1.0 - dc / d) / k);
    const double sigmaTension = n * sigmaC * (1.0 - k) / k;
    const double sigmaCompression = n * sigmaC * (1.0 - dc / (k * d));
    const double sigmaS = sigmaCompression > sigmaTension ? sigmaCompression : sigmaTension;
    concrete[l] = sigmaC;
    steel[l] = sigmaS;
    point.FatigueConcreteStress[i][j][l] = sigmaC;
    point.FatigueSteelStress[i][j][l] = sigmaS;
  }
  const double sigmaSp = steel[0];
  const double sigmaCp = concrete[0];
  const double sigmaSr = steel[1];
  const double sigmaCr = concrete[1];

  // Load states of the fatigue vehicle. States the kind does not define are
  // zero here and keep their record entries.
  std::array<double, kFatigueListSize> stateSteel{};
  std::array<double, kFatigueListSize> stateConcrete{};
  std::array<double, kFatigueListSize> stateFactor{};
  const auto states = VehicleStates(point);
  if (states) {
    for (std::size_t t = 0; t < states->size(); ++t) {
      const StateScale& s = (*states)[t];
      stateFactor[t] = s.Numerator / s.Denominator;
      stateSteel[t] = sigmaSr * s.Numerator / s.Denominator;
      stateConcrete[t] = sigmaCr * s.Numerator / s.Denominator;
      point.StateSteelStress[i][j][t] = stateSteel[t];
      point.StateConcreteStress[i][j][t] = stateConcrete[t];
    }
  }

  // 0.75·σcp is the permanent stress σ'p = 3/4·σp of the concrete fatigue rule.
  const double slope = 17.0 / (k1 * fcd * (1.0 - 0.75 * sigmaCp / fcd));
  point.ConcreteFatigueCoefficient[i][j] = slope;

  // Equivalent numbers of cycles at the variable stress (Miner's rule).
  double steelCycles = kNaN;
  double concreteCycles = kNaN;
  const auto stateCount = FatigueStatesInSums(point.FatigueStateCount[i][j]);
  if (states && stateCount) {
    steelCycles = 0.0;
    concreteCycles = 0.0;
    for (int t = 0; t < *stateCount; ++t) {
      const double cycles = point.StateCycles[i][j][t];
      // A state's steel stress over the variable one is the state's factor.
      // Where the vehicle puts no moment on the section both stresses are 0
      // and the factor alone weighs the state: a zero moment does no damage,
      // and the sums stay those of the vehicle's states.
      const double relative = sigmaSr != 0.0 ? stateSteel[t] / sigmaSr : stateFactor[t];
      const double steelTerm = std::pow(relative, 1.0 / 0.12) * cycles;
      point.SteelMinerTerm[i][j][t] = steelTerm;
      steelCycles += steelTerm;
      const double concreteTerm = std::pow(10.0, slope * (stateConcrete[t] - sigmaCr)) * cycles;
      point.ConcreteMinerTerm[i][j][t] = concreteTerm;
      concreteCycles += concreteTerm;
    }
  }
  steelCycles = RoundDecimal(steelCycles, 3, rules.RoundHalfUp);
  concreteCycles = RoundDecimal(concreteCycles, 3, rules.RoundHalfUp);
  point.SteelEquivalentCycles[i][j] = steelCycles;
  point.ConcreteEquivalentCycles[i][j] = concreteCycles;

  // Without cycles nothing is damaged (NoFatigueCycles); negative cycles
  // leave the strengths without meaning.
  if (NoFatigueCycles(steelCycles)) {
    point.SteelFatigueStrength[i][j] = 0.0;
    point.SteelFatigueRatio[i][j] = 0.0;
  } else {
    const double steelStrength =
        steelCycles > 0.0 ? 190.0 * std::pow(10.0, 0.81 - 0.003 * phi) / std::pow(steelCycles, 0.12) *
                                (1.0 - sigmaSp / fud) / gammaS
                          : kNaN;
    point.SteelFatigueStrength[i][j] = steelStrength;
    point.SteelFatigueRatio[i][j] = gammaI * sigmaSr / (steelStrength / gammaB);
  }

  if (NoFatigueCycles(concreteCycles)) {
    point.ConcreteFatigueStrength[i][j] = 0.0;
    point.ConcreteFatigueRatio[i][j] = 0.0;
  } else {
    const double concreteStrength =
        concreteCycles > 0.0
            ? k1 * fcd * (1.0 - 0.75 * sigmaCp / fcd) * (1.0 - Log10(concreteCycles) / 17.0)
            : kNaN;
    point.ConcreteFatigueStrength[i][j] = concreteStrength;
    point.ConcreteFatigueRatio[i][j] = gammaI * 0.75 * sigmaCr / (concreteStrength / gammaB);
  }

  SlabPunchingFatigueCheck(point, header, rules);
}

void SlabPunchingFatigueCheck(SlabCheckPointLimit& point, const SlabCheckHeader& header,
                              const SectionCheckRules& rules) {
  // Np: the larger of the span parts' concrete cycles, direction 0 on a tie;
  // undefined when either is.
  const double cycles0 = point.ConcreteEquivalentCycles[0][1];
  const double cycles1 = point.ConcreteEquivalentCycles[1][1];
  const double np = std::isnan(cycles0) || std::isnan(cycles1) ? kNaN
                    : cycles1 > cycles0                        ? cycles1
                                                               : cycles0;

  const double capacity = RoundDecimal(
      section::DesignPunchingCapacityKn(point.PunchBetaD, point.PunchBetaP, point.PunchBetaR,
                                        header.PunchingShearDesignStrength[2], point.PunchPerimeterP,
                                        point.PunchDepth, header.MemberFactor[1][3]),
      3, rules.RoundHalfUp);
  const double variableForce = header.LoadFactor[1][3] * point.PunchShearForce[0];

  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 2; ++j) {
      point.FatiguePunchCapacity[i][j] = capacity;
      if (NoFatigueCycles(np)) {
        point.PunchFatigueStrength[i][j] = 0.0;
        point.PunchFatigueRatio[i][j] = 0.0;
        continue;
      }
      const double permanent = point.PermanentPunchForce[i][j];
      // A panel without punching capacity keeps none for fatigue either; no
      // punching force does no fatigue damage, any force against nothing is
      // N.G., as the builder of the slab check file judges.
      const double strength = section::PunchingFatigueCapacityKn(capacity, permanent, np);
      point.PunchFatigueStrength[i][j] = strength;
      point.PunchFatigueRatio[i][j] = RatioToLimit(header.StructureFactor[5] * variableForce, strength);
    }
  }
}

bool NoFatigueCycles(double equivalentCycles) { return section::NoFatigueCycles(equivalentCycles); }

}  // namespace dravik::kelvane
