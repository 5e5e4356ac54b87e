#pragma once
// What a number box or a number cell knows of the field it edits, declared
// once where the box or column is bound: whether the field is a real or a
// 16-bit integer, the pattern its value is written with, the width the input
// data file gives it, whether an empty text stands for 0 or for a value the
// engineer still owes, and the range an engineer may enter. Every place that
// takes a typed text asks the declaration, so refusing is the default: a
// text the field cannot hold never becomes a number silently.

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "kelvane/data/numeric_text.h"

namespace dravik::kelvane {

struct NumberField {
  bool integer = false;
  // The pattern the value is shown and written with ("#0.000"); empty for
  // plain decimal text.
  std::string pattern;
  // The characters the input data file gives the value (11 as a rule); 0 for
  // a value no fixed-width field holds.
  int width = 11;
  // True where an empty text is not 0 but a missing value.
  bool needsValue = false;
  double lowest = -std::numeric_limits<double>::infinity();
  double highest = std::numeric_limits<double>::infinity();
  // What a number outside lowest..highest is refused with.
  std::string outOfRange = kBadNumberMessage;

  NumberField& NeedsValue() {
    needsValue = true;
    return *this;
  }
  NumberField& NotNegative(std::string message = kBadNumberMessage) {
    lowest = 0.0;
    outOfRange = std::move(message);
    return *this;
  }
  NumberField& Within(double low, double high, std::string message = kBadNumberMessage) {
    lowest = low;
    highest = high;
    outOfRange = std::move(message);
    return *this;
  }
};

// A real field shown and written with `pattern` in `width` characters.
inline NumberField RealField(std::string pattern, int width = 11) {
  NumberField field;
  field.pattern = std::move(pattern);
  field.width = width;
  return field;
}
// A 16-bit integer field.
inline NumberField IntegerField(std::string pattern, int width = 11) {
  NumberField field = RealField(std::move(pattern), width);
  field.integer = true;
  return field;
}

// The message that refuses `text` for `field`, or nothing when the field
// takes it. Refused: letters, full-width digits and exponents (see
// IsNumericText); an empty text where the field needs a value; a number whose
// text in the field's pattern is wider than the field, or an integer outside
// −32768..32767; a number outside the field's range.
std::optional<std::string> NumberRefusal(const NumberField& field, std::string_view text);

}  // namespace dravik::kelvane
