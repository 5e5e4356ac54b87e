#include "kelvane/checks/slab_check_dispatch.h"

#include <algorithm>
#include <cstddef>

#include "kelvane/checks/slab_allowable_check.h"
#include "kelvane/checks/slab_fatigue_check.h"
#include "kelvane/checks/slab_serviceability_check.h"
#include "kelvane/checks/slab_ultimate_check.h"

namespace dravik::kelvane {

namespace {

bool IsBinaryIndex(int index) { return index == 0 || index == 1; }

std::size_t PositionCount(const SlabCheckData& data) {
  const std::size_t records = data.Header.DesignMethod == 0 ? data.SlabAllowablePoints.size()
                                                            : data.SlabLimitPoints.size();
  const std::size_t count =
      data.Header.SlabCheckPointCount > 0 ? static_cast<std::size_t>(data.Header.SlabCheckPointCount) : 0;
  return std::min(records, count);
}

}  // namespace

int TensionSideOf(double signedMoment) { return signedMoment > 0.0 ? 1 : 0; }

bool CheckSlabSection(SlabCheckData& data, const SectionCheckRules& rules, int position, int i,
                      int j, int k) {
  if (!IsBinaryIndex(i) || !IsBinaryIndex(j) || !IsBinaryIndex(k)) return false;
  if (position < 0 || static_cast<std::size_t>(position) >= PositionCount(data)) return false;
  const SlabCheckHeader& header = data.Header;

  if (header.DesignMethod == 0) {
    SlabAllowableStressCheck(data.SlabAllowablePoints[position], header, rules, i, j, k);
    return true;
  }

  SlabCheckPointLimit& point = data.SlabLimitPoints[position];
  SlabUltimateCheck(point, header, rules, i, j, k);
  SlabServiceabilityCheck(point, header, rules, i, j, TensionSideOf(point.CrackMoment[i][j]));
  if (header.FatigueCheckOff == 0) {
    SlabFatigueCheck(point, header, rules, i, j, TensionSideOf(point.FatigueSideValue[i][j]));
  }
  return true;
}

void RecheckAllSlabSections(SlabCheckData& data, const SectionCheckRules& rules) {
  const int count = static_cast<int>(PositionCount(data));
  for (int position = 0; position < count; ++position) {
    for (int i = 0; i < 2; ++i) {
      for (int j = 0; j < 2; ++j) {
        for (int k = 0; k < 2; ++k) CheckSlabSection(data, rules, position, i, j, k);
      }
    }
  }
}

}  // namespace dravik::kelvane
