#include "kelvane/checks/error_function.h"

#include <cmath>

#include "kelvane/checks/check_constants.h"

namespace dravik::kelvane {

namespace {
// Beyond this the step count would run to tens of millions for a value that
// is 1 to the last digit.
constexpr double kSaturated = 100000.0;
}  // namespace

double ErfIntervalCount(double x) {
  double n = std::nearbyint(x * 100.0);  // default rounding: halves to even
  if (std::fmod(std::floor(n), 2.0) == 1.0) n += 1.0;
  // Below x = 0.005 the rule gives no interval at all; two keep the integral
  // defined and are exact to the printed digits there.
  if (n < 2.0) n = 2.0;
  return n;
}

double Erf(double x) {
  if (std::isnan(x)) return x;
  if (x == 0.0) return 0.0;
  if (x < 0.0) return -Erf(-x);
  if (x > kSaturated) return 1.0;

  const double n = ErfIntervalCount(x);
  const double h = x / n;
  const long panels = static_cast<long>(n / 2.0);
  double t = 0.0;
  double sum = 0.0;
  for (long panel = 0; panel < panels; ++panel) {
    const double f0 = std::exp(-t * t);
    t += h;
    const double f1 = std::exp(-t * t);
    t += h;
    const double f2 = std::exp(-t * t);
    sum += (4.0 * f1 + f0 + f2) * h / 3.0;
  }
  return sum * 2.0 / std::sqrt(kCheckPi);
}

}  // namespace dravik::kelvane
