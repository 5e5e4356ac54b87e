/*
 * Picks number patterns by box index, one set for filling a box and one for leaving it, and
 * rewrites a left box's text through them. LeavingText chooses the reader with IsSetCountBox and
 * the form with LeavingPattern, so a new index has to be placed in each function that applies to
 * it. An index in no group falls through to a whole-number pattern.
 */
#include "kelvane/ui/pages/superstructure/superstructure_rules.h"

#include "kelvane/ui/common/bound_section.h"
#include "platform/basic_numbers.h"

namespace dravik::kelvane::ui {

std::string ShownPattern(int index) {
  if (index <= 7 || index == 9 || index == 11 || index == 13) return "#0.000";
  if (index == 8 || index == 10 || index == 12 || index == 14 || index == 31 || index == 35 || index == 41) return "#0.0";
  if (index == 15 || index == 30 || index == 34 || index == 40) return "#0";
  if (index == 37 || index == 38) return "0.0";
  return "##0";
}

std::string LeavingPattern(int index) {
  if (index <= 7 || index == 9 || index == 11 || index == 13) return "##0.000";
  if (index == 8 || index == 10 || index == 12 || index == 14 || index == 31 || index == 35 || index == 37 ||
      index == 38 || index == 41)
    return "##0.0";
  if (index == 15) return "#0";
  return "###0";
}

bool IsSetCountBox(int index) { return index == 30 || index == 34 || index == 40; }

std::string LeavingText(int index, const std::string& text) {
  // The count is rounded to an integer before it is formatted: 2.5 becomes 2 and 3.5 becomes 4.
  if (IsSetCountBox(index)) return platform::FormatNumber(IntegerBoxValue(text), LeavingPattern(index));
  return platform::FormatNumber(NumberBoxValue(text), LeavingPattern(index));
}

bool IsDeckSlabBox(int index) {
  return (index >= 16 && index <= 23) || index == 32 || index == 36 || index == 42 || index == 43 || index == 37 ||
         index == 38;
}

}  // namespace dravik::kelvane::ui
