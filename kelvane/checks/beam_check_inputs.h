#pragma once
// What every beam section check reads besides the check point itself: the
// head values of the beam check file, the design values of the slab check
// file, the bar table with the engineer's rounding option, and where the
// support part of the current beam line ends.

#include <cstdint>

#include "kelvane/checks/section_check_rules.h"
#include "kelvane/resultfiles/beam_check_data.h"
#include "kelvane/resultfiles/slab_check_records.h"

namespace dravik::kelvane {

struct BeamCheckInputs {
  const BeamCheckConditions& Conditions;
  const SlabCheckHeader& Header;
  SectionCheckRules Rules;
  std::int16_t SupportPointCount = 0;
};

// Part of a check point: 0 support part (the first SupportPointCount points),
// 1 span part. It picks the stirrup group of the point.
inline int StirrupPartOf(int point, std::int16_t supportPointCount) {
  return point >= supportPointCount ? 1 : 0;
}

}  // namespace dravik::kelvane
