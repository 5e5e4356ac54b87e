/*
 * Checks the fatigue of a slab section in reinforcement and concrete, and the punching shear under
 * repeated wheel loads. CheckSlabFatigue works out cracked-section stresses for the permanent and
 * the vehicle load, converts the vehicle's stress levels into equivalent cycles at its full
 * stress, and compares stress with fatigue strength. CheckSlabFatiguePunching then reuses the
 * concrete cycles of the span positions. Both share SlabPanelChecks, whose ServiceDepth,
 * SelectedCandidate and punching fields must already be filled.
 */
#include "sandrix/slab/slab_fatigue_checks.h"

#include <cmath>
#include <string>

#include "common/batch_helpers.h"
#include "common/fatigue_check_rule.h"
#include "common/punching_shear_capacity.h"

namespace dravik::sandrix {

using batch::RoundTo;

// The index counts only vehicles with SlabUse set: with flags 1, 0, 1, index 1 is position 2. An
// index that is negative or too large gives -1.
int FatigueVehiclePosition(const std::vector<CInputVehicle>& vehicles, int index) {
  int count = 0;
  for (int v = 0; v < static_cast<int>(vehicles.size()); ++v) {
    if (vehicles[v].SlabUse == 0) continue;
    if (count == index) return v;
    ++count;
  }
  return -1;
}

namespace {

// The S-N exponent of the reinforcement, 1 / 0.12.
constexpr double kSteelSlopeInverse = 8.333333333333334;

// One block of load cycles at a common stress; a factor of 0.8 on a vehicle stress of 100 N/mm²
// means 80 N/mm².
struct Level {
  double Cycles;
  double Factor;  // on the vehicle's stresses
};

// The stress levels of the vehicle's series, as cycles and a factor on the
// stresses of the fatigue vehicle.
Result<std::vector<Level>> StressLevels(const SlabCheckContext& ctx, const CInputVehicle& vehicle,
                                        double& vehicleLoad) {
  const CControlHeader& ctl = ctx.Control;
  std::vector<Level> levels;
  // With this flag set, the container count at full stress replaces the levels of the series, and
  // neither the rated load nor the vehicle load is tested.
  if (ctl.FatigueFlag2 != 0) {
    levels.push_back({ctl.ContainerCount, 1.0});
    return levels;
  }
  const double r = vehicle.RatedLoad;
  const int series = vehicle.Series;
  // These three series divide by the rated load. The negated comparison also turns away a NaN.
  if (series >= 0 && series <= 2 && !(r > 0.0)) {
    return Fail("the fatigue vehicle " + vehicle.Name + " has no rated load");
  }
  switch (series) {
    case 0: {
      if (!(vehicleLoad > 0.0)) return Fail("the fatigue vehicle " + vehicle.Name + " carries no load");
      const double n = RoundTo(ctl.CargoVolume / r, 0);
      levels = {{n, 1.0}, {n, r / vehicleLoad}};
      break;
    }
    case 1: {
      if (!(vehicleLoad > 0.0)) return Fail("the fatigue vehicle " + vehicle.Name + " carries no load");
      // A cargo volume of 30000 and a rated load of 20 give n = 600: four levels of 600 cycles
      // from full stress down to 0.7, and one of 2400 at the rated load's share of the vehicle
      // load.
      const double n = RoundTo(0.4 * ctl.CargoVolume / r, 0);
      levels = {{n, 1.0}, {n, 0.9}, {n, 0.8}, {n, 0.7}, {4.0 * n, r / vehicleLoad}};
      break;
    }
    case 2: {
      double pmax = 0.0;
      for (const ContactPatch& patch : vehicle.Patches) pmax = patch.Load > pmax ? patch.Load : pmax;
      if (!(pmax > 0.0)) return Fail("the fatigue vehicle " + vehicle.Name + " carries no load");
      // The stresses of this series are scaled to the heaviest patch, so the caller's total is
      // replaced through the reference and FatigueVehicleLoad later records this patch load.
      vehicleLoad = pmax;
      const double n = RoundTo(0.5 * ctl.CargoVolume / (0.2 * r), 0);
      for (int g = 0; g < 2; ++g) {
        for (const ContactPatch& patch : vehicle.PatchGroups[g]) levels.push_back({n, patch.Load / pmax});
      }
      // The level arrays of SlabPanelChecks hold 12 entries per position; the caller's loop would
      // write past their end with more.
      if (vehicle.PatchCount() > kMaxFatigueLevels || static_cast<int>(levels.size()) > kMaxFatigueLevels) {
        return Fail("the fatigue vehicle " + vehicle.Name + " has more than 12 contact patches");
      }
      break;
    }
    case 3:
      if (ctl.CraneTravel == 0) {
        levels = {{ctl.ContainerCount, 1.0}};
      } else {
        levels = {{600.0 * ctl.ServiceLife, 1.0}, {600.0 * ctl.ServiceLife, 1.0}};
      }
      break;
    default:
      return Fail("the fatigue vehicle " + vehicle.Name + " is of series " + std::to_string(series) +
                  ", which has no stress levels");
  }
  return levels;
}

}  // namespace

// The section:: qualifier is needed, since without it the function would call itself.
bool NoFatigueCycles(double equivalentCycles) { return section::NoFatigueCycles(equivalentCycles); }

// Checks arrangement k on side f, part j, direction i, and returns 1 when a ratio fails, 0 when
// both pass. Results are stored per position, so another k or side overwrites them. After a
// failure the fields already written remain.
Result<int> CheckSlabFatigue(const SlabCheckContext& ctx, const CSlabPanel& panel,
                             SlabPanelChecks& c, int f, int i, int j, int k) {
  const CControlHeader& ctl = ctx.Control;
  const CSuperstructure& sup = ctx.Superstructure;
  const int m = PositionOf(j, i);
  const int cell = CellOf(f, j, i);
  const int compression = CellOf(1 - f, j, i);
  const double n = ctl.ModularRatio;

  c.FatigueBar1[m] = c.Candidates.Bar1[cell][k];
  c.FatigueBar2[m] = c.Candidates.Bar2[cell][k];
  c.FatiguePitch[m] = panel.BarPitch[j][f][i];
  const double b1 = c.FatigueBar1[m];
  const double b2 = c.FatigueBar2[m];
  if (b2 == 0.0) {
    c.FatigueBarSize[m] = b1;
  } else if (sup.BarSizeChoice == 0) {
    // The bar size lowers the steel strength further down, so choosing the larger of two bars is
    // the stricter option.
    c.FatigueBarSize[m] = b1 > b2 ? b1 : b2;
  } else {
    c.FatigueBarSize[m] = b1 < b2 ? b1 : b2;
  }

  // The opposite face enters with the arrangement already selected for it, not with k.
  const int kc = c.SelectedCandidate[compression];
  double dc = sup.SlabCover[1 - f][i];
  if (f == 0 && j == 0 && sup.HaunchThird != 0) {
    // This is the same third of the haunch that SlabEffectiveDepthMm adds at an upper support
    // face, taken from the haunch of the direction checked.
    dc += RoundTo((i == 0 ? sup.ShapeF : sup.ShapeL) * 333.3333333333333, 0);
  }
  c.FatigueCompressionDepth[m] = dc;
  const double as = c.Candidates.Area[cell][k];
  c.FatigueArea[m] = as;
  const double d = c.ServiceDepth[m];
  // The area is per metre of width, hence the 0.001: 1000 mm² at d = 200 mm gives 0.005.
  const double p = as / d * 0.001;
  const double pc = c.Candidates.Area[compression][kc] / d * 0.001;
  // Neutral axis depth as a fraction of d for a cracked elastic section with steel on both faces.
  // With n = 15, p = 0.005 and pc = 0 it is about 0.32.
  const double kx = std::sqrt(n * n * (p + pc) * (p + pc) + 2.0 * n * (p + pc * dc / d)) - n * (p + pc);
  c.FatigueNeutralAxis[m] = kx;

  const int position = FatigueVehiclePosition(ctx.Vehicles, panel.FatigueVehicleIndex);
  if (position < 0) {
    return Fail("no fatigue vehicle: slab vehicle " + std::to_string(panel.FatigueVehicleIndex) +
                " does not exist");
  }
  const CInputVehicle& vehicle = ctx.Vehicles[position];
  c.FatigueVehiclePosition = position;
  double vehicleLoad = 0.0;
  for (const ContactPatch& patch : vehicle.Patches) vehicleLoad += patch.Load;

  // Moment factor of the section: the first term is the concrete's share, the second that of the
  // compression steel. Continuing with kx = 0.32 it is about 0.143, so 20 kN·m at d = 200 mm gives
  // roughly 3.5 N/mm² in the concrete.
  const double y = kx * (1.0 - kx / 3.0) / 2.0 + n * pc * (kx - dc / d) * (1.0 - dc / d) / kx;
  const auto& design = i == 0 ? panel.DesignMomentX : panel.DesignMomentY;
  // The vehicle moment comes from the load item behind the governing fatigue combination: item 2
  // as distributed load, item 4 as wheel group.
  const double moments[2] = {design[0][j], design[panel.FatigueCombination == 0 ? 2 : 4][j]};
  for (int load = 0; load < 2; ++load) {
    if (load == 1) c.ConcreteFatigueFactor[m] = moments[1] > 0.0 ? 0.85 : 1.0;
    c.FatigueCellMoment[m][load] = moments[load];
    const double sc = std::fabs(moments[load]) * 1e6 / (1000.0 * d * d * y);
    c.FatigueConcreteStress[m][load] = sc;
    const double ss = n * sc * (1.0 - kx) / kx;
    const double ssc = n * sc * (1.0 - dc / (kx * d));
    // The tension and the compression bars are both evaluated and the larger stress is kept.
    c.FatigueSteelStress[m][load] = ss > ssc ? ss : ssc;
  }

  Result<std::vector<Level>> levels = StressLevels(ctx, vehicle, vehicleLoad);
  if (!levels) return Fail(levels.error());
  c.FatigueVehicleLoad = vehicleLoad;
  const double ss1 = c.FatigueSteelStress[m][1];
  const double sc1 = c.FatigueConcreteStress[m][1];
  const int count = static_cast<int>(levels->size());
  c.FatigueLevelCount[m] = count;

  const double fd = ctl.ConcreteDesign[2];
  const double sp = 0.75 * c.FatigueConcreteStress[m][0];
  const double k1f = c.ConcreteFatigueFactor[m];
  // Decades of cycles per N/mm² of stress. With fd = 20, sp = 2 and k1f = 0.85 it is 1.11, so a
  // level 0.9 N/mm² lower counts a tenth of its cycles.
  const double slope = 17.0 / ((1.0 - sp / fd) * fd * k1f);
  c.ConcreteCycleSlope[m] = slope;
  double steelCycles = 0.0;
  double concreteCycles = 0.0;
  for (int q = 0; q < count; ++q) {
    const Level& level = (*levels)[q];
    c.LevelCycles[m][q] = level.Cycles;
    c.LevelSteelStress[m][q] = ss1 * level.Factor;
    c.LevelConcreteStress[m][q] = sc1 * level.Factor;
    // The level's stress over the vehicle's is its factor; without a vehicle
    // stress the factor still says how the levels compare.
    const double relative = ss1 != 0.0 ? c.LevelSteelStress[m][q] / ss1 : level.Factor;
    // Cycles at a lower stress become fewer cycles at the full vehicle stress, which lets the
    // levels be added up: 1000 cycles at factor 0.9 count as about 416.
    c.LevelSteelCycles[m][q] = level.Cycles * std::pow(relative, kSteelSlopeInverse);
    c.LevelConcreteCycles[m][q] = level.Cycles * std::pow(10.0, (c.LevelConcreteStress[m][q] - sc1) * slope);
    steelCycles += c.LevelSteelCycles[m][q];
    concreteCycles += c.LevelConcreteCycles[m][q];
  }
  c.SteelEquivalentCycles[m] = RoundTo(steelCycles, 3);
  c.ConcreteEquivalentCycles[m] = RoundTo(concreteCycles, 3);

  const double ssp = c.FatigueSteelStress[m][0];
  const double gammaI = ctl.StructureFactor[5];
  const double gammaB = ctl.MemberFactor[0][3];
  // No cycles means no damage: the ratio is set to zero and passes, and the power below and the
  // logarithm for concrete are not taken.
  if (NoFatigueCycles(c.SteelEquivalentCycles[m])) {
    c.SteelFatigueStrength[m] = 0.0;
    c.SteelFatigueRatio[m] = 0.0;
  } else {
    // Strength falls with bar size and cycles: size 16 at a million cycles gives about 209 N/mm²
    // before the reductions for permanent stress and material.
    c.SteelFatigueStrength[m] = 190.0 * std::pow(10.0, 0.81 - 0.003 * c.FatigueBarSize[m]) /
                                std::pow(c.SteelEquivalentCycles[m], 0.12) *
                                (1.0 - ssp / ctl.RebarTensileDesign[2]) / ctl.MaterialFactor[1][2];
    c.SteelFatigueRatio[m] = gammaI * ss1 / (c.SteelFatigueStrength[m] / gammaB);
  }
  if (NoFatigueCycles(c.ConcreteEquivalentCycles[m])) {
    c.ConcreteFatigueStrength[m] = 0.0;
    c.ConcreteFatigueRatio[m] = 0.0;
  } else {
    c.ConcreteFatigueStrength[m] = k1f * fd * (1.0 - sp / fd) *
                                   (1.0 - std::log10(c.ConcreteEquivalentCycles[m]) / 17.0);
    c.ConcreteFatigueRatio[m] = gammaI * 0.75 * sc1 / (c.ConcreteFatigueStrength[m] / gammaB);
  }
  // Exceeds also reports a NaN ratio, so a degenerate section returns 1.
  return (Exceeds(c.SteelFatigueRatio[m], 1.0) || Exceeds(c.ConcreteFatigueRatio[m], 1.0)) ? 1 : 0;
}

// The indexes i and j only choose the slot written. Both directions of part 1 must have been
// through CheckSlabFatigue, because their concrete cycles are read here.
void CheckSlabFatiguePunching(const SlabCheckContext& ctx, const CSlabPanel& panel,
                              SlabPanelChecks& c, int i, int j) {
  const CControlHeader& ctl = ctx.Control;
  const int t = PositionOf(j, i);
  const double vpcd =
      RoundTo(section::DesignPunchingCapacityKn(c.PunchingBetaD, c.PunchingBetaP, c.PunchingBetaR, ctl.ConcreteTerm1[2],
                                                c.CriticalPerimeter, PunchingDepth(ctx, panel), ctl.MemberFactor[1][3]),
              3);
  c.FatiguePunchingCapacity[t] = vpcd;
  // Permanent load on the area of the wheel group alone: 6 kN/m² on 0.5 by 1.0 m is 3 kN.
  const double vpd = panel.LoadIntensity[0] * panel.WheelGroupWidthY * panel.WheelGroupWidthX;
  c.FatiguePunchingPermanent[t] = vpd;
  const double nx = c.ConcreteEquivalentCycles[PositionOf(1, 0)];
  const double ny = c.ConcreteEquivalentCycles[PositionOf(1, 1)];
  // The direction with more equivalent cycles decides for the whole panel.
  const double cycles = nx > ny ? nx : ny;
  if (NoFatigueCycles(cycles)) {
    c.FatiguePunchingReduced[t] = 0.0;
    c.FatiguePunchingRatio[t] = 0.0;
    return;
  }
  const double reduced = RoundTo(section::PunchingFatigueCapacityKn(vpcd, vpd, cycles), 3);
  c.FatiguePunchingReduced[t] = reduced;
  // No punching force does no fatigue damage, also where nothing is left to
  // take it; any force against nothing is N.G.
  c.FatiguePunchingRatio[t] =
      batch::RatioToLimit(ctl.StructureFactor[5] * ctl.LoadFactor[1][3] * panel.WheelGroupLoad, reduced);
}

}  // namespace dravik::sandrix
