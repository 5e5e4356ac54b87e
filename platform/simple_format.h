#pragma once
// printf's own text for the conversions the batch programs write most: %d,
// %s and %f with an optional '-' flag, a width and (for %f) a precision, and
// %%, produced without the C library's general formatter, which spends most
// of a large table's writing time. std::to_chars gives printf's digits
// exactly: both write the correctly rounded decimal of the binary value,
// halfway cases to even, and nan, inf and the sign of −0 alike.

#include <cstdarg>
#include <cstddef>
#include <optional>
#include <string>

namespace dravik::platform {

// What a writer may ask of the reals as they are formatted, in the same walk
// over the conversions: the first value that may not stand in a run file
// (platform/file_numbers.h) kept in `firstUnwritable` when that holds none
// yet, and a value that prints as a negative zero ("-0.000") printed without
// its sign, since a value that rounds to zero has no sign to show.
struct RealRules {
  std::optional<double>* firstUnwritable = nullptr;
  bool unsignedZeros = false;
};

// Appends `format` with `args` to `out` and returns true, or returns false
// (with `out` holding a part) where the format asks for anything else; the
// caller then formats with vsnprintf from its own copy of the arguments.
// With `crlfLineEnds`, each line end of the text is written as CR LF, as the
// files hold them, and counted there.
bool AppendSimpleFormat(std::string& out, const char* format, va_list args, const RealRules& rules = {},
                        std::size_t* crlfLineEnds = nullptr);

// The longest text of WriteFileNumber: a sign, sixteen whole digits (a
// number just below 1e15 may round up to 1e15), the point and nine decimals.
inline constexpr std::size_t kFileNumberRoom = 27;

// printf's "%.<decimals>f" of `value` (0 to 9 decimals) written at `at`,
// which has room for kFileNumberRoom bytes, returning the end of the text;
// nullptr, with nothing written, for a value no run file may hold
// (platform/file_numbers.h). For a writer of many numbers of known shapes,
// which has no format to read.
char* WriteFileNumber(char* at, double value, int decimals);

// Appends printf's text of `format` with `args` to `out`: the conversions
// above without the C library's formatter, any other format through
// vsnprintf. False (and `out` as it was) when vsnprintf fails.
bool AppendFormat(std::string& out, const char* format, va_list args);

}  // namespace dravik::platform
