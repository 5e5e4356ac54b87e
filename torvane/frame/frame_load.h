#pragma once
// One concentrated (SYUTYU) or distributed (TOBUNP) load record of the
// analysis input: six values in file order. A node load holds H along the
// beam line, V (downward positive), three zeros and M in the frame plane
// (kN, kN·m); a member load holds the axial, transverse and lateral
// intensities at end I and end J (kN/m).

#include <array>

namespace dravik::torvane {

class CFrameLoad {
 public:
  explicit CFrameLoad(const std::array<double, 6>& values) : Values(values) {}
  std::array<double, 6> Values{};
};

}  // namespace dravik::torvane
