#include "sandrix/slab/plate_series.h"

#include <array>
#include <cmath>

namespace dravik::sandrix {
namespace {

const double kPi = std::acos(-1.0);
constexpr int kTerms = 10;

}  // namespace

PlateMoments PlateCentreMoments(double a, double b, double u, double v, double p, double nu, double eta) {
  if (u == 0.0 || v == 0.0) return {};
  const double r = b / a;
  // The sines of one index alone, each taken once for the whole double sum:
  // the value of term k at the centre, and the spread of the patch along a
  // (k = m) and along b (k = n).
  std::array<double, kTerms + 1> centre{};
  std::array<double, kTerms + 1> spreadA{};
  std::array<double, kTerms + 1> spreadB{};
  for (int k = 1; k <= kTerms; ++k) {
    centre[k] = std::sin(k * kPi / 2.0);
    spreadA[k] = std::sin(k * kPi * u / (2.0 * a));
    spreadB[k] = std::sin(k * kPi * v / (2.0 * b));
  }
  double sx = 0.0;
  double sy = 0.0;
  for (int m = 1; m <= kTerms; ++m) {
    for (int n = 1; n <= kTerms; ++n) {
      // Load coefficient of the sine term (m, n) of a centred patch, times
      // the value of that term at the centre.
      const double atCentre = centre[m] * centre[n];
      const double c = 16.0 * p / (kPi * kPi * u * v * m * n) * atCentre * spreadA[m] * spreadB[n];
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
