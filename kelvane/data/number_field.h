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
  // True for a count (piles, bars, containers): a number with a fraction is
  // refused rather than rounded into one nobody typed. An integer field is
  // always one.
  bool whole = false;
  // True where the bound itself lies outside: a length above 0, an angle
  // short of 90 degrees.
  bool lowestExcluded = false;
  bool highestExcluded = false;
  // What a number outside lowest..highest is refused with, where the field
  // has no name.
  std::string outOfRange = kBadNumberMessage;
  // The caption and the unit the refusal names ("床版厚", "m"); a field
  // without a name is refused with kBadNumberMessage.
  std::string name;
  std::string unit;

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
  NumberField& Positive(std::string message = kBadNumberMessage) {
    lowest = 0.0;
    lowestExcluded = true;
    outOfRange = std::move(message);
    return *this;
  }
  // Takes the range and whether a value is needed from `range`, keeping
  // this field's kind, pattern and width.
  NumberField& RangeOf(const NumberField& range) {
    needsValue = range.needsValue;
    whole = whole || range.whole;
    lowest = range.lowest;
    highest = range.highest;
    lowestExcluded = range.lowestExcluded;
    highestExcluded = range.highestExcluded;
    outOfRange = range.outOfRange;
    name = range.name;
    unit = range.unit;
    return *this;
  }
  bool InRange(double value) const {
    if (value < lowest || (lowestExcluded && value <= lowest)) return false;
    if (value > highest || (highestExcluded && value >= highest)) return false;
    return true;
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
// text in the field's pattern is wider than the field; for an integer field
// a number outside −32768..32767; for an integer field or a count a number
// with a fraction; a number outside the field's range. A named field answers
// a text that is no number with NotANumberText, each other refusal with
// FieldRefusalText.
std::optional<std::string> NumberRefusal(const NumberField& field, std::string_view text);

// True for a text that holds something and is no number: "36abc", "1e3".
bool IsNotANumber(std::string_view text);

// What a named field answers a text that is no number with: the text, that
// it is no number, and what the field takes: "「36abc」は数値ではありません。
// 杭長は 0 を超え 150 m 以下の範囲で入力して下さい".
std::string NotANumberText(const NumberField& field, std::string_view text);

// What every refusal of a text for `field` says: the field, its range and
// its unit, "床版厚は 0.100〜3.000 m の範囲で入力して下さい", one wording for
// the boxes and the grid cells; kBadNumberMessage for a field declared
// without its name.
std::string FieldRefusalText(const NumberField& field);

// What a stored value outside the field's range is, said after a field's
// name: "0 以下です", "1 未満です", "90 以上です", "100 を超えています";
// nothing for a value within it.
std::optional<std::string> OutOfRangeText(const NumberField& field, double value);

}  // namespace dravik::kelvane
