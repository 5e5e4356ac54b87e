#include "kelvane/data/number_field.h"

#include <cmath>

#include "platform/basic_numbers.h"

namespace dravik::kelvane {

namespace {

// Why `text` is refused for `field`, in the words of an unnamed field.
std::optional<std::string> RefusalOfText(const NumberField& field, std::string_view text) {
  if (text.find_first_not_of(" \t") == std::string_view::npos) {
    if (field.needsValue) return std::string(kBadNumberMessage);
    return std::nullopt;
  }
  if (!IsNumericText(text)) return std::string(kBadNumberMessage);
  const double value = platform::Val(text);
  if (!std::isfinite(value)) return std::string(kBadNumberMessage);
  if (field.integer && (value < -32768.5 || value >= 32767.5)) return std::string(kBadNumberMessage);
  // A count or a code is a whole number: 2.4 piles or 0.4 bars would be
  // rounded into a value nobody typed.
  if ((field.integer || field.whole) && value != std::floor(value)) return std::string(kBadNumberMessage);
  if (field.width > 0) {
    const std::size_t shown = field.pattern.empty() ? platform::GeneralNumberText(value).size()
                                                    : platform::FormatNumber(value, field.pattern).size();
    if (shown > static_cast<std::size_t>(field.width)) return std::string(kBadNumberMessage);
  }
  if (!field.InRange(value)) return field.outOfRange;
  return std::nullopt;
}

// A bound as the field shows its values.
std::string BoundText(const NumberField& field, double bound) {
  return field.pattern.empty() ? platform::GeneralNumberText(bound) : platform::FormatNumber(bound, field.pattern);
}

}  // namespace

bool IsNotANumber(std::string_view text) {
  if (text.find_first_not_of(" \t") == std::string_view::npos) return false;
  return !IsNumericText(text) || !std::isfinite(platform::Val(text));
}

std::optional<std::string> NumberRefusal(const NumberField& field, std::string_view text) {
  std::optional<std::string> refusal = RefusalOfText(field, text);
  if (!refusal || field.name.empty()) return refusal;
  // "36abc" is no number at all, not 36 outside a range: said so, with what
  // the field takes.
  if (IsNotANumber(text)) return NotANumberText(field, text);
  return FieldRefusalText(field);
}

std::string NotANumberText(const NumberField& field, std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  const std::size_t last = text.find_last_not_of(" \t");
  const std::string_view typed = first == std::string_view::npos ? std::string_view() : text.substr(first, last - first + 1);
  return "「" + std::string(typed) + "」は数値ではありません。" + FieldRefusalText(field);
}

std::string FieldRefusalText(const NumberField& field) {
  if (field.name.empty()) return kBadNumberMessage;
  const std::string unit = field.unit.empty() ? std::string() : " " + field.unit;
  const bool low = std::isfinite(field.lowest);
  const bool high = std::isfinite(field.highest);
  const std::string lo = low ? BoundText(field, field.lowest) : std::string();
  const std::string hi = high ? BoundText(field, field.highest) : std::string();
  std::string range;
  if (low && high && !field.lowestExcluded && !field.highestExcluded) {
    range = lo + "〜" + hi + unit + " の範囲";
  } else if (low && high) {
    range = lo + (field.lowestExcluded ? " を超え " : " 以上 ") + hi + unit + (field.highestExcluded ? " 未満" : " 以下") +
            "の範囲";
  } else if (low) {
    range = lo + unit + (field.lowestExcluded ? " を超える値" : " 以上の値");
  } else if (high) {
    range = hi + unit + (field.highestExcluded ? " 未満の値" : " 以下の値");
  } else {
    return field.name + "に数値を入力して下さい";
  }
  return field.name + "は " + range + "で入力して下さい";
}

std::optional<std::string> OutOfRangeText(const NumberField& field, double value) {
  if (field.InRange(value)) return std::nullopt;
  if (value < field.lowest || (field.lowestExcluded && value <= field.lowest))
    return platform::GeneralNumberText(field.lowest) + (field.lowestExcluded ? " 以下です" : " 未満です");
  return platform::GeneralNumberText(field.highest) + (field.highestExcluded ? " 以上です" : " を超えています");
}

}  // namespace dravik::kelvane
