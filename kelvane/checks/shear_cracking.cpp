#include "kelvane/checks/shear_cracking.h"

namespace dravik::kelvane {

section::ShearCracking SlabShearCrackingOf(const SlabCheckPointLimit& point, const SlabCheckHeader& header, int i) {
  return section::SlabShearCracking(point.ShearRatio[i], point.SlabStirrupBar[i], point.StirrupStress[i],
                                    header.StirrupStressLimit);
}

}  // namespace dravik::kelvane
