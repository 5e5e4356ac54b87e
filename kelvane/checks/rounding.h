#pragma once
// The decimal rounding rule of the desktop program's section checks, and the
// decimal logarithm it is built on.
//
// This is not the batch programs' RoundTo: the two rules have different
// constants and give different results near halves; they are kept apart on
// purpose.

namespace dravik::kelvane {

// x rounded to `decimals` decimals. The rule works on the magnitude, so it is
// symmetric in the sign.
//
// roundHalfUp (the engineer's rounding option on the basic-conditions page):
//   true  — halves go away from zero; a tiny lift of 10^(e − 14), e the
//           decimal exponent of the scaled magnitude, takes values that fall
//           just below a half through binary representation (1.005 → 1.01)
//           up to the half.
//   false — a fraction within 0.4999 … 0.5001 (bounds excluded) of the last
//           kept digit is a tie and goes to the even neighbour (2.50005 → 2,
//           1.005 → 1.00); any other fraction is rounded as above.
//
// Zero stays zero, and a result that rounds to zero is +0, never −0, so that
// it prints as "0".
[[nodiscard]] double RoundDecimal(double x, double decimals, bool roundHalfUp);

// ln(x) / ln(10) in double precision; x > 0.
double Log10(double x);

}  // namespace dravik::kelvane
