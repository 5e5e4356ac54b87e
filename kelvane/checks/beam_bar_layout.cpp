#include "kelvane/checks/beam_bar_layout.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace dravik::kelvane {

BeamBarLayout BarLayoutOf(const BeamCheckPoint& point, int side, double usableWidth) {
  const std::array<double, 3> sizes = {point.BarSize1[side], point.BarSize2[side],
                                       point.BarSize3[side]};
  const std::array<std::int16_t, 3> counts = {point.BarCount1[side], point.BarCount2[side],
                                              point.BarCount3[side]};
  BeamBarLayout layout;
  for (int g = 0; g < 3; ++g) {
    double spacing = 0.0;
    if (counts[g] == 1) {
      layout.SpacingDefined = false;
    } else if (counts[g] != 0) {
      spacing = usableWidth / (counts[g] - 1);
    }
    if (sizes[g] > layout.LargestBarSize) layout.LargestBarSize = sizes[g];
    if (sizes[g] != 0.0 && sizes[g] < layout.SmallestBarSize) layout.SmallestBarSize = sizes[g];
    if (spacing != 0.0 && spacing < layout.SmallestBarSpacing) layout.SmallestBarSpacing = spacing;
  }
  if (!layout.SpacingDefined) layout.SmallestBarSpacing = 0.0;
  return layout;
}

double BarCoverAllowance(double designation) {
  return std::floor(designation / 20.0) * 10.0 + 10.0;
}

}  // namespace dravik::kelvane
