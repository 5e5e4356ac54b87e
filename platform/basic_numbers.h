#pragma once
// The number texts of the desktop program's files, as the forms run time that
// first wrote them read and wrote numbers. Always the C locale: the decimal
// point is ".", whatever the environment says.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace dravik::platform {

// Leading number of a text. Blanks, tabs and line feeds anywhere are skipped
// ("1 2" is 12); reading stops at the first character that cannot continue
// the number ("12abc" is 12); no number at all is 0. Accepts a sign, a
// decimal point, an exponent introduced by E or D ("1D3" is 1000), and the
// radix prefixes &H (hexadecimal) and &O (octal), which read as 16-bit
// integers when they have at most four (six) digits and fit 16 bits, and as
// 32-bit otherwise (two's complement: "&HFFFF" is -1); more than 32 bits read
// as no number. A decimal number beyond the range of a double reads as an
// infinity (a caller converting it with CInt or writing it with FormatRight
// gets an error), one too small as 0.
double Val(std::string_view text);

// Conversion to a 16-bit integer: halves go to the even neighbour (2.5 → 2,
// 3.5 → 4). A value outside −32768..32767, or not finite, is an error the
// caller sees; it is never clamped.
Result<std::int16_t> CInt(double value);

// Conversion to a 32-bit integer with the same rule as CInt.
Result<std::int32_t> CLng(double value);

// Int: the largest integer not above the value (floor). Fix: the integer part
// (toward zero).
double Int(double value);
double Fix(double value);

// A number formatted with a display pattern ("0", "#0", "##0.000", "+0.000").
// The value is taken at 15 significant digits and rounded in decimal to as
// many places as the pattern has placeholders after the point, halves away
// from zero (0.125 with "0.00" is "0.13", 1.005 with "0.00" is "1.01"). Before
// the point "#" adds no character and the integer part has at least as many
// digits as there are places from the leftmost "0" to the point; all integer
// digits are printed. After the point a "0" always prints its digit and a
// "#" drops a trailing zero. Other characters are copied as they stand. A
// negative value carries a leading "-" in front of everything; a value that
// rounds to zero carries none. An empty pattern gives GeneralNumberText.
std::string FormatNumber(double value, std::string_view pattern);

// The general number text of the files the desktop program writes in free
// format: at most 15 significant digits, the shortest form (0.3 → "0.3",
// 22 → "22"), scientific form below 0.0001 and from 1E+15 upward
// (0.00001 → "1E-05", 1.5E+20 → "1.5E+20"), a leading "-" for negatives.
std::string GeneralNumberText(double value);

}  // namespace dravik::platform
