#pragma once
// The numbers the system's run files may hold: finite, and below 1e15 in
// magnitude. A double holds 15 significant digits, so a larger value printed
// with decimals shows digits that are not its own, and a few such fields
// overflow the 255-byte line every batch program reads; "inf" and "nan" are
// numbers to no reader of these files. Writers refuse a file that would hold
// another value, readers refuse a file that holds one.

#include <cstdarg>
#include <optional>
#include <string>

namespace dravik::platform {

inline constexpr double kLargestFileNumber = 1e15;

// True when `value` may stand in a run file.
bool IsFileNumber(double value);

// The first floating-point argument of a printf-style argument list that
// may not stand in a run file, found by walking the conversions of `format`
// (flags, width, precision, the length modifiers h, l, ll, L, z, j and t).
// The compiler has checked the arguments against the format; `args` is
// consumed.
std::optional<double> FirstUnwritableNumber(const char* format, va_list args);

// How a refused value reads in a message: "inf", "-inf", "nan" or the value
// in the shortest exponent form ("-1e+308").
std::string UnwritableNumberText(double value);

}  // namespace dravik::platform
