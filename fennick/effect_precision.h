#pragma once
// The decimals the effect tables (cj_m_ek.csv, cj_s_ek.csv, jtp_data.csv)
// print an effect with, and what follows from them for the search. The
// engineer reads the printed value: totals that print alike are equal, so
// the search decides its ties on the printed digit, and every window it
// leaves around a tie is a fraction or a multiple of that digit.

#include <cstdio>
#include <cstdlib>

namespace dravik::fennick {

// printf's conversion of an effect in the tables. A macro so that it joins
// the literal formats of the tables' lines, which the compiler then still
// checks against their arguments; everything else follows from its digit.
#define FENNICK_EFFECT_CONVERSION "%.3f"

inline constexpr int kEffectDecimals = FENNICK_EFFECT_CONVERSION[2] - '0';
static_assert(kEffectDecimals >= 0 && kEffectDecimals <= 9 && FENNICK_EFFECT_CONVERSION[3] == 'f' &&
              FENNICK_EFFECT_CONVERSION[4] == '\0');

// One unit of the last printed digit (0.001 with three decimals): the
// quotient is correctly rounded, the same double as the literal.
inline constexpr double kPrintedDigit = [] {
  double scale = 1.0;
  for (int d = 0; d < kEffectDecimals; ++d) scale *= 10.0;
  return 1.0 / scale;
}();

// The half of the digit: a total at or above the half of a printed value
// (less the half below it) prints as that value.
inline constexpr double kHalfDigit = kPrintedDigit / 2.0;

// Totals that print as the best lie within a digit of it; a tenth more
// covers the roundings of the sums a bound is formed from.
inline constexpr double kPrintedWindow = kPrintedDigit + kPrintedDigit / 10.0;

// A total as the tables print it, read back: "-0.000" reads as 0.
inline double PrintedTotal(double v) {
  char text[64];
  std::snprintf(text, sizeof text, FENNICK_EFFECT_CONVERSION, v);
  return std::strtod(text, nullptr);
}

}  // namespace dravik::fennick
