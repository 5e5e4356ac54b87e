#pragma once
// Which texts of the input pages' boxes and in-cell editors count as numbers.

#include <string_view>

namespace dravik::kelvane {

// True for blanks, an optional sign, digits with at most one decimal point
// (at least one digit), and blanks: " 12", "-1.5", ".5", "3.". Exponents,
// thousands separators and radix prefixes are not numbers here, although
// platform::Val reads them: an engineer typing "1e3" meant no count of 1000.
// The value of a numeric text is platform::Val of it.
bool IsNumericText(std::string_view text);

// What a page says when a box or an in-cell editor of a field declared
// without its name holds no number.
inline constexpr const char* kBadNumberMessage = "適切な値を入力して下さい";

// The title of every message that refuses an entered value.
inline constexpr const char* kInputErrorTitle = "入力値エラー";

}  // namespace dravik::kelvane
