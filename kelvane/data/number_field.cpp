#include "kelvane/data/number_field.h"

#include <cmath>

#include "platform/basic_numbers.h"

namespace dravik::kelvane {

std::optional<std::string> NumberRefusal(const NumberField& field, std::string_view text) {
  if (text.find_first_not_of(" \t") == std::string_view::npos) {
    if (field.needsValue) return std::string(kBadNumberMessage);
    return std::nullopt;
  }
  if (!IsNumericText(text)) return std::string(kBadNumberMessage);
  const double value = platform::Val(text);
  if (!std::isfinite(value)) return std::string(kBadNumberMessage);
  if (field.integer && (value < -32768.5 || value >= 32767.5)) return std::string(kBadNumberMessage);
  if (field.width > 0) {
    const std::size_t shown = field.pattern.empty() ? platform::GeneralNumberText(value).size()
                                                    : platform::FormatNumber(value, field.pattern).size();
    if (shown > static_cast<std::size_t>(field.width)) return std::string(kBadNumberMessage);
  }
  if (!field.InRange(value)) return field.outOfRange;
  return std::nullopt;
}

std::optional<std::string> OutOfRangeText(const NumberField& field, double value) {
  if (field.InRange(value)) return std::nullopt;
  if (value < field.lowest || (field.lowestExcluded && value <= field.lowest))
    return platform::GeneralNumberText(field.lowest) + (field.lowestExcluded ? " 以下です" : " 未満です");
  return platform::GeneralNumberText(field.highest) + (field.highestExcluded ? " 以上です" : " を超えています");
}

}  // namespace dravik::kelvane
