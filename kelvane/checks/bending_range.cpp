#include "kelvane/checks/bending_range.h"

#include "kelvane/checks/check_verdict.h"

namespace dravik::kelvane {

section::BendingStrengths UltimateBendingStrengths(const SlabCheckHeader& header) {
  return {header.ConcreteDesignStrength[0], header.SteelDesignYieldStrength[0], header.SteelYoungModulus};
}

section::BendingRange BendingRangeOf(double steelRatio, double capacity, const SlabCheckHeader& header) {
  return section::BendingCapacityRange(steelRatio, capacity, UltimateBendingStrengths(header));
}

double SlabJudgedSteelRatio(const SlabCheckPointLimit& point, int i, int j, int k) {
  return section::SlabSteelRatio(point.SteelArea[i][j][k], point.EffectiveDepth[i][j][k]);
}

bool SlabBendingHolds(const SlabCheckPointLimit& point, const SlabCheckHeader& header, int i, int j, int k) {
  return BendingRangeOf(SlabJudgedSteelRatio(point, i, j, k), point.MomentCapacity[i][j][k], header) ==
             section::BendingRange::Holds &&
         RatioHolds(point.BendingRatio[i][j][k]);
}

std::string BendingRangeNote(section::BendingRange range, const SlabCheckHeader& header) {
  const section::BendingStrengths s = UltimateBendingStrengths(header);
  return section::BendingRangeReason(range, section::LargestSteelRatio(s.Fcd, s.Fyd, s.RebarModulus));
}

void BendingNotes::Add(double steelRatio, double capacity) {
  const std::string note = BendingRangeNote(BendingRangeOf(steelRatio, capacity, header_), header_);
  if (note.empty() || text_.find(note) != std::string::npos) return;
  if (!text_.empty()) text_ += "　";
  text_ += note;
}

}  // namespace dravik::kelvane
