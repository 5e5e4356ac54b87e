#pragma once
// What the section checks need besides the check records: the bar table and
// the engineer's rounding option. Both are program state that the caller
// holds and passes in; the checks keep none of their own.

#include "kelvane/checks/bar_table.h"

namespace dravik::kelvane {

struct SectionCheckRules {
  const BarTable& Bars;
  // The rounding option of the basic-conditions page: true rounds halves away
  // from zero, false to the even digit (RoundDecimal).
  bool RoundHalfUp = false;
};

}  // namespace dravik::kelvane
