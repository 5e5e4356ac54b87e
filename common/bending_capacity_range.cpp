/*
 * Judges whether a section's bending capacity may be used and expresses demand against it. The
 * range follows from the steel limit and the sign of the capacity, while BendingCheckRatio sees
 * only the capacity, so a caller needs both results to judge an over-reinforced section.
 */
#include "common/bending_capacity_range.h"

#include <cmath>

#include "platform/basic_numbers.h"

namespace dravik::section {

double BalancedSteelRatio(double fcd, double fyd, double rebarModulus) {
  const double yieldStrain = fyd / (rebarModulus * 1000.0);
  // With f'cd 20, fyd 300 and Es 200 the yield strain is 0.0015, so pb = 0.68·20/300·0.7 = 0.0317.
  return kCompressionBlockShare * fcd / fyd * kUltimateConcreteStrain / (kUltimateConcreteStrain + yieldStrain);
}

double LargestSteelRatio(double fcd, double fyd, double rebarModulus) {
  return kUsableShareOfBalanced * BalancedSteelRatio(fcd, fyd, rebarModulus);
}

double SlabSteelRatio(double steelArea, double depth) { return steelArea / (1000.0 * depth); }

BendingRange BendingCapacityRange(double steelRatio, double capacity, const BendingStrengths& strengths) {
  const double largest = LargestSteelRatio(strengths.Fcd, strengths.Fyd, strengths.RebarModulus);
  // Negated so that a NaN ratio or limit is refused too; a plain > would let it through.
  if (!(steelRatio <= largest)) return BendingRange::OverReinforced;
  if (!(capacity > 0.0)) return BendingRange::NoCapacity;
  return BendingRange::Holds;
}

double BendingCheckRatio(double demand, double capacity) {
  // A NaN capacity is divided as well, so the result stays NaN instead of becoming the fixed
  // figure below.
  if (capacity > 0.0 || std::isnan(capacity)) return demand / capacity;
  if (demand == 0.0) return 0.0;
  return std::copysign(kBendingRatioWithoutCapacity, demand);
}

std::string BendingRangeReason(BendingRange range, double largestSteelRatio) {
  switch (range) {
    case BendingRange::Holds: return {};
    case BendingRange::OverReinforced:
      return "鉄筋比が曲げ耐力式の適用範囲（pw ≦ 0.75pb = " + platform::FormatNumber(largestSteelRatio, "0.0000") +
             "）を超えています";
    case BendingRange::NoCapacity: return "曲げ耐力が正の値になりません";
  }
  return {};
}

}  // namespace dravik::section
