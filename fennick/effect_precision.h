#pragma once
// The decimals the effect tables (cj_m_ek.csv, cj_s_ek.csv, jtp_data.csv)
// print an effect with, and what follows from them for the search. The
// engineer reads the printed value: totals that print alike are equal, so
// the search decides its ties on the printed digit, and every window it
// leaves around a tie is a fraction or a multiple of that digit.

#include <cmath>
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

// The printed digits per unit (1000 with three decimals), exact.
inline constexpr double kPrintedScale = [] {
  double scale = 1.0;
  for (int d = 0; d < kEffectDecimals; ++d) scale *= 10.0;
  return scale;
}();
// One unit of the last printed digit (0.001 with three decimals): the
// quotient is correctly rounded, the same double as the literal.
inline constexpr double kPrintedDigit = 1.0 / kPrintedScale;

// The half of the digit: a total at or above the half of a printed value
// (less the half below it) prints as that value.
inline constexpr double kHalfDigit = kPrintedDigit / 2.0;

// Totals that print as the best lie within a digit of it; a tenth more
// covers the roundings of the sums a bound is formed from.
inline constexpr double kPrintedWindow = kPrintedDigit + kPrintedDigit / 10.0;

// A total as the tables print it, read back through the C library's
// conversions: "-0.000" reads as 0 (a zero of v's sign).
inline double PrintedTotalAsText(double v) {
  char text[64];
  std::snprintf(text, sizeof text, FENNICK_EFFECT_CONVERSION, v);
  return std::strtod(text, nullptr);
}

// The same double, without the text where the digit is plain. printf
// rounds v times the scale, exactly, to the nearest whole number n (the
// half only by its own rule), and strtod reads n / scale back correctly
// rounded, which the division of the two exact doubles also is (n and the
// scale are whole numbers far below 2^53). The product as a double lies
// within half an ulp of the exact one, under a·2^−53: where its fraction
// lies farther than twice that from the half, the exact product rounds to
// the same n, and n is the product's nearest whole number. The text is
// left to decide the rest (a product at or near a half, or too large,
// infinite or not a number). A search asks for some ten printed totals,
// each a conversion to text and back, which was a tenth of the work of a
// small pier.
inline double PrintedTotal(double v) {
  const double scaled = v * kPrintedScale;
  const double a = std::fabs(scaled);
  if (a < 0x1p40) {
    const double whole = std::floor(a);
    const double fraction = a - whole;  // exact: whole is a's integral part
    if (std::fabs(fraction - 0.5) > a * 0x1p-52) {
      const double n = fraction > 0.5 ? whole + 1.0 : whole;
      return std::copysign(n, v) / kPrintedScale;
    }
  }
  return PrintedTotalAsText(v);
}

}  // namespace dravik::fennick
