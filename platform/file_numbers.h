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
#include <string_view>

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

// The one reading of a number field of every file the programs read. A
// field holds one number and nothing else, as the writers print it: blanks,
// tabs and the line end (CR, LF) around it aside, an optional sign, decimal
// digits with at most one decimal point (at least one digit) and an optional
// exponent (E or e, an optional sign, digits), and a value IsFileNumber
// takes. Nothing for an empty field, "abc", "12x", "1 2", "1.0.0", "0x1A",
// "&H10", "1D3", "inf" or "1e308": the C library's leading-number reading
// would take them as 0, 12, 1 or an overflow, a value no writer put there.
// "-0.000" reads as a negative zero, as the C library reads it.
std::optional<double> ReadFileNumber(std::string_view text);

// The item of a field declared to hold no number where its quantity has
// none: the required tension area of a section whose design moment is beyond
// what any bars can give it, so that the area has no root (the bending ratio,
// above 1, then gives the verdict). Only the readers and writers of such a
// field take it, as a value that is not a number; every other field refuses
// it as it refuses any text that is not a number.
inline constexpr std::string_view kNoRootItem = "nan";

// True when a field holds kNoRootItem, blanks, tabs and the line end around
// it aside.
bool IsNoRootItem(std::string_view text);

// True when a field has the form of one number of ReadFileNumber, whatever
// its size: "1e308" has, "12x" has not.
bool HasOneNumberForm(std::string_view text);

// A field that holds a count, a code or a flag: ReadFileNumber, and a whole
// number within the range of an int ("3", "3.000"); nothing for "2.5" or
// "1e10", which no writer puts where it writes a count.
std::optional<int> ReadFileInteger(std::string_view text);

// Why a field is not one number of ReadFileNumber (or, with `integer`, of
// ReadFileInteger): "the field is empty where a number belongs", "\"12x\" is
// not one number", "\"1e308\" is not a finite number of the size these files
// hold", "\"2.5\" is not a whole number".
std::string WhyNotFileNumber(std::string_view text, bool integer = false);

}  // namespace dravik::platform
