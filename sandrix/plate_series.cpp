#include "sandrix/plate_series.h"

#include <cmath>

namespace dravik::sandrix {
namespace {

const double kPi = std::acos(-1.0);
constexpr int kTerms = 10;

}  // namespace

PlateMoments PlateCentreMoments(double a, double b, double u, double v, double p, double nu, double eta) {
  if (u == 0.0 || v == 0.0) return {};
  const double r = b / a;
  double sx = 0.0;
  double sy = 0.0;
  for (int m = 1; m <= kTerms; ++m) {
    for (int n = 1; n <= kTerms; ++n) {
      // Load coefficient of the sine term (m, n) of a centred patch, times
      // the value of that term at the centre.
      const double atCentre = std::sin(m * kPi / 2.0) * std::sin(n * kPi / 2.0);
      const double c = 16.0 * p / (kPi * kPi * u * v * m * n) * atCentre * std::sin(m * kPi * u / (2.0 * a)) *
                       std::sin(n * kPi * v / (2.0 * b));
      const double mr2 = (m * r) * (m * r);
      const double n2 = static_cast<double>(n) * n;
      const double denominator = (mr2 + n2) * (mr2 + n2);
      sx += c * atCentre * mr2 / denominator;
      sy += c * atCentre * n2 / denominator;
    }
  }
  const double k = r * r * a * a / (kPi * kPi);  // b² / π²
  return {k * (sx + nu * sy) * eta, k * (sy + nu * sx) * eta};
}

WheelShears WheelLoadShears(double u, double v, double p) {
  if (u == 0.0 || v == 0.0) return {};
  if (u >= v) return {p / (2.0 * u + v), p / (3.0 * u)};
  return {p / (3.0 * v), p / (2.0 * v + u)};
}

}  // namespace dravik::sandrix
