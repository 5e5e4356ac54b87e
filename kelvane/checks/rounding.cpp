#include "kelvane/checks/rounding.h"

#include <cmath>

namespace dravik::kelvane {

double RoundDecimal(double x, double decimals, bool roundHalfUp) {
  if (x == 0.0) return 0.0;

  const bool negative = x < 0.0;
  const double scale = std::pow(10.0, decimals);
  const double y = std::fabs(x) * scale;

  double rounded = 0.0;
  bool tie = false;
  if (!roundHalfUp) {
    const double whole = std::trunc(y);
    const double fraction = y - whole;
    if (fraction > 0.4999 && fraction < 0.5001) {
      tie = true;
      // Parity taken on the real value: the same as the 32-bit integer's
      // below 2^31, and still defined above it.
      rounded = std::fmod(whole, 2.0) == 0.0 ? whole : whole + 1.0;
    }
  }
  if (!tie) {
    const double exponent = std::floor(std::log(y) / std::log(10.0));
    rounded = std::trunc((y + 0.5) + 1.0 / std::pow(10.0, 14.0 - exponent));
  }

  double result = rounded / scale;
  if (negative) result = -result;
  if (result == 0.0) result = 0.0;  // no "-0"
  return result;
}

double Log10(double x) { return std::log(x) / std::log(10.0); }

}  // namespace dravik::kelvane
