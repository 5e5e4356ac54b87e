/*
 * Turns the moments and shears of the five load items of a panel into ultimate, serviceability and
 * fatigue combinations, then reduces each set to the envelope the section checks read. The
 * ultimate step searches factor choices for each force separately, while the other two use fixed
 * factors. The three steps read the same item forces and write separate fields, so none depends on
 * another's result. The item forces and the governing vehicle fields of the panel must be in place
 * first, which CalcSlabForces ensures by running CalcPanelForces before CombineSlabLoads.
 */
#include "sandrix/slab/slab_combinations.h"

#include <cmath>

#include "common/batch_helpers.h"
#include "sandrix/records/builder_doc.h"

namespace dravik::sandrix {
namespace {

using batch::RoundTo;

// Combination slots: the load items they take and the load-factor rows.
constexpr std::array<int, 5> kSlotItem = {0, 1, 2, 4, 3};
// The last two slots cross the item order: slot 3 takes item 4 (wheel group) and slot 4 takes item
// 3 (uplift, row 7), which matches the order of the flags.
constexpr std::array<int, 5> kSlotRow = {0, 1, 1, 1, 7};

// The governing variant of an ultimate combination for one force: the sum
// of largest magnitude over the 32 choices of factor column (0 or 1) per
// slot, slot 0 in the most significant bit; the first of equal magnitudes.
struct Variant {
  // Value and factors stay zero when no choice gives a sum other than zero, even if some flags are
  // set.
  double value = 0.0;
  std::array<double, 5> factors{};
};

template <class ForceOfItem>
Variant GoverningVariant(const LoadFactorTable& lf, const std::array<int, 5>& flags, ForceOfItem force) {
  Variant best;
  for (int w = 0; w < 32; ++w) {
    std::array<double, 5> factors{};
    double sum = 0.0;
    for (int k = 0; k < 5; ++k) {
      // For example w = 9 is 01001 in binary, so slots 1 and 4 use column 1 and the others column
      // 0.
      const int column = (w >> (4 - k)) & 1;
      factors[k] = flags[k] * lf[kSlotRow[k]][column];
      sum += lf[kSlotRow[k]][column] * force(kSlotItem[k]) * flags[k];
    }
    if (std::fabs(sum) > std::fabs(best.value)) best = {sum, factors};
  }
  return best;
}

// Group g fills elements 5g to 5g + 4. CombineUltimate uses group 0 for the support moment, 1 for
// the shear and 2 for the span moment.
void SetGroup(std::array<double, 20>& target, int group, const std::array<double, 5>& factors) {
  for (int k = 0; k < 5; ++k) target[5 * group + k] = factors[k];
}

// Keeps `value` in `target` when its magnitude is strictly larger.
bool KeepLarger(double& target, double value) {
  // On a tie the earlier value stays: 50 followed by -50 keeps 50 and returns false. A NaN value
  // compares false and is not taken.
  if (std::fabs(value) > std::fabs(target)) {
    target = value;
    return true;
  }
  return false;
}

void CombineUltimate(CSlabPanel& p, const LoadFactorTable& lf, const SlabCombinationFlags& flags) {
  for (int c = 0; c < 4; ++c) {
    const std::array<int, 5>& f = flags[c];
    for (int j = 0; j < 2; ++j) {
      const Variant x = GoverningVariant(lf, f, [&](int item) { return p.DesignMomentX[item][j]; });
      const Variant y = GoverningVariant(lf, f, [&](int item) { return p.DesignMomentY[item][j]; });
      p.UltimateMomentX[c][j] = x.value;
      p.UltimateMomentY[c][j] = y.value;
      SetGroup(p.UltimateFactorsX[c], j == 0 ? 0 : 2, x.factors);
      SetGroup(p.UltimateFactorsY[c], j == 0 ? 0 : 2, y.factors);
    }
    const Variant x = GoverningVariant(lf, f, [&](int item) { return p.ShearX[item]; });
    const Variant y = GoverningVariant(lf, f, [&](int item) { return p.ShearY[item]; });
    p.UltimateShearX[c] = x.value;
    p.UltimateShearY[c] = y.value;
    SetGroup(p.UltimateFactorsX[c], 1, x.factors);
    SetGroup(p.UltimateFactorsY[c], 1, y.factors);
  }

  // Upper-side cells design for the most negative moment, lower-side cells
  // for the largest positive one.
  p.DesignMoment = {};
  // The envelopes must start from zero, as KeepLarger compares with what is already there and a
  // larger value of an earlier run would survive.
  p.DesignShear = {};
  for (int c = 0; c < 4; ++c) {
    for (int i = 0; i < 2; ++i) {
      for (int j = 0; j < 2; ++j) {
        const double m = i == 0 ? p.UltimateMomentX[c][j] : p.UltimateMomentY[c][j];
        // The index is side + 2 × part + 4 × direction, so a support moment of -12 in direction 1
        // goes to cell 4, the upper side. A cell that meets no moment of its sign stays zero.
        if (m < 0.0) KeepLarger(p.DesignMoment[0 + 2 * j + 4 * i], m);
        if (m > 0.0) KeepLarger(p.DesignMoment[1 + 2 * j + 4 * i], m);
      }
      const double v = i == 0 ? p.UltimateShearX[c] : p.UltimateShearY[c];
      // Shears are split by sign as well: slot 0 keeps the most negative, slot 1 the largest
      // positive.
      if (v < 0.0) KeepLarger(p.DesignShear[i][0], v);
      if (v > 0.0) KeepLarger(p.DesignShear[i][1], v);
    }
  }
  // Rounding comes after the envelope, so the comparisons above see full precision.
  for (double& m : p.DesignMoment) m = RoundTo(m, 3);
}

void CombineService(CSlabPanel& p, const LoadFactorTable& lf, const SlabCombinationFlags& flags) {
  // Uplift, item 3, takes no part in serviceability; the fourth flag belongs to the wheel group,
  // item 4.
  constexpr std::array<int, 4> kItem = {0, 1, 2, 4};
  for (int c = 0; c < 3; ++c) {
    const std::array<int, 5>& f = flags[4 + c];
    for (int k = 0; k < 4; ++k) p.ServiceFactors[c][k] = f[k] * (k == 0 ? lf[0][2] : lf[1][2]);
    for (int j = 0; j < 2; ++j) {
      double mx = 0.0;
      double my = 0.0;
      for (int k = 0; k < 4; ++k) {
        mx += p.ServiceFactors[c][k] * p.DesignMomentX[kItem[k]][j];
        my += p.ServiceFactors[c][k] * p.DesignMomentY[kItem[k]][j];
      }
      p.ServiceMomentX[c][j] = mx;
      p.ServiceMomentY[c][j] = my;
    }
    double vx = 0.0;
    double vy = 0.0;
    for (int k = 0; k < 4; ++k) {
      vx += p.ServiceFactors[c][k] * p.ShearX[kItem[k]];
      vy += p.ServiceFactors[c][k] * p.ShearY[kItem[k]];
    }
    p.ServiceShearX[c] = vx;
    p.ServiceShearY[c] = vy;
  }
  p.ServiceMoment = {};
  p.ServiceShear = {};
  for (int c = 0; c < 3; ++c) {
    for (int j = 0; j < 2; ++j) {
      // One value per direction and part is kept with its sign, whichever face it puts in tension,
      // unlike the ultimate envelope with its separate cells.
      KeepLarger(p.ServiceMoment[0][j], p.ServiceMomentX[c][j]);
      KeepLarger(p.ServiceMoment[1][j], p.ServiceMomentY[c][j]);
    }
    KeepLarger(p.ServiceShear[0], p.ServiceShearX[c]);
    KeepLarger(p.ServiceShear[1], p.ServiceShearY[c]);
  }
  for (auto& row : p.ServiceMoment) {
    for (double& m : row) m = RoundTo(m, 3);
  }
  for (double& v : p.ServiceShear) v = RoundTo(v, 3);
}

void CombineFatigue(CSlabPanel& p, const LoadFactorTable& lf) {
  // Combination 0 takes the vehicle as a distributed load, 1 as its wheel
  // group, each with the permanent load.
  constexpr std::array<int, 2> kVehicleItem = {2, 4};
  const double permanent = lf[0][3];
  const double vehicle = lf[1][3];
  for (int f = 0; f < 2; ++f) {
    const int item = kVehicleItem[f];
    p.FatigueFactors[f] = {permanent, vehicle};
    for (int j = 0; j < 2; ++j) {
      p.FatigueMomentX[f][j] = vehicle * p.DesignMomentX[item][j] + permanent * p.DesignMomentX[0][j];
      p.FatigueMomentY[f][j] = vehicle * p.DesignMomentY[item][j] + permanent * p.DesignMomentY[0][j];
    }
    p.FatigueShearX[f] = vehicle * p.ShearX[item] + permanent * p.ShearX[0];
    p.FatigueShearY[f] = vehicle * p.ShearY[item] + permanent * p.ShearY[0];
  }
  // The envelope records the vehicle of the combination that set a value
  // last, in the order f, j, direction.
  p.FatigueMoment = {};
  for (int f = 0; f < 2; ++f) {
    for (int j = 0; j < 2; ++j) {
      bool replaced = KeepLarger(p.FatigueMoment[0][j], p.FatigueMomentX[f][j]);
      // KeepLarger stands before the || because it must run for its effect on the envelope; the
      // other way round, a replaced X moment would skip the Y update.
      replaced = KeepLarger(p.FatigueMoment[1][j], p.FatigueMomentY[f][j]) || replaced;
      // If X keeps -20 from combination 0 but Y goes from -15 to -16 in combination 1, the vehicle
      // of combination 1 is recorded. When no moment differs from zero, the vehicle fields keep
      // what they held before the call.
      if (!replaced) continue;
      p.FatigueVehicleSeries = f == 0 ? p.GovUniformSeries : p.GovWheelSeries;
      p.FatigueVehicleRatedLoad = f == 0 ? p.GovUniformRatedLoad : p.GovWheelRatedLoad;
      p.FatigueVehicleIndex = f == 0 ? p.GovUniformIndex : p.GovWheelIndex;
      p.FatigueCombination = f;
    }
  }
  for (auto& row : p.FatigueMoment) {
    for (double& m : row) m = RoundTo(m, 3);
  }
}

}  // namespace

void CombinePanelLoads(CSlabPanel& panel, const LoadFactorTable& loadFactor, const SlabCombinationFlags& flags) {
  CombineUltimate(panel, loadFactor, flags);
  CombineService(panel, loadFactor, flags);
  CombineFatigue(panel, loadFactor);
}

void CDataBuilderDoc::CombineSlabLoads() {
  for (CSlabPanel& panel : SlabPanels) CombinePanelLoads(panel, Control->LoadFactor, SlabCombination);
}

}  // namespace dravik::sandrix
