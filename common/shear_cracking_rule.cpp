/*
 * Sorts a section into a shear-crack state, the cheapest grounds for passing first, and words the
 * reason for a failing state; the caller hands the same stress limit to both steps.
 */
#include "common/shear_cracking_rule.h"

#include <cmath>

#include "platform/basic_numbers.h"

namespace dravik::section {

ShearCracking SlabShearCracking(double ratio, double stirrupBar, double stirrupStress, double stirrupStressLimit) {
  // No capacity gives no number, or one that is infinite.
  if (!std::isfinite(ratio)) return ShearCracking::NoRatio;
  if (ratio <= kShearCrackingConcreteShare) return ShearCracking::ConcreteCarries;
  if (stirrupBar == 0.0) return ShearCracking::NoStirrups;
  // A stress or limit that is not a number makes this comparison false and so lands on the failing
  // side; testing for > instead would let it pass.
  return stirrupStress <= stirrupStressLimit ? ShearCracking::StirrupsCarry : ShearCracking::StirrupsOverstressed;
}

std::string ShearCrackingReason(ShearCracking state, double stirrupStressLimit) {
  switch (state) {
    case ShearCracking::ConcreteCarries:
    case ShearCracking::StirrupsCarry: return {};
    case ShearCracking::NoStirrups:
      return "せん断補強鉄筋がなく、Vd/Vcd が 0.7 を超えています"
             "（Vd ≦ 0.7Vcd のときに限りせん断ひび割れの検討を省略できます）";
    case ShearCracking::NoRatio: return "Vd/Vcd が数値になりません（せん断耐力 Vcd がありません）";
    case ShearCracking::StirrupsOverstressed:
      return "Vd/Vcd が 0.7 を超え、せん断補強鉄筋の応力度 σwd が制限値（σwd ≦ " +
             platform::FormatNumber(stirrupStressLimit, "##0.0") + " N/mm²）を超えています";
  }
  // Reached only by a value outside the enumerators, as each of the five returns above.
  return {};
}

}  // namespace dravik::section
