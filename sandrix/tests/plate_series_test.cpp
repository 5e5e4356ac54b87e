// The double sine series of a wheel load on a simply supported plate,
// checked against Navier's solution summed here on its own (odd terms only,
// with the moment written from the curvatures), and the wheel shears.

#include <gtest/gtest.h>

#include <cmath>

#include "sandrix/slab/plate_series.h"

namespace dravik::sandrix {
namespace {

// Centre moments of an a × b plate under P on a centred u × v patch:
// q_mn = 16 q0 / (π² m n) sin(mπu/2a) sin(nπv/2b) with q0 = P / (u v); the
// centre deflection terms are q_mn / (D π⁴ ((m/a)² + (n/b)²)²) (sign of the
// centre value squared away), so Mx = Σ q_mn ((m/a)² + ν (n/b)²) /
// (π² ((m/a)² + (n/b)²)²). Even m or n vanish at the centre.
PlateMoments Navier(double a, double b, double u, double v, double p, double nu) {
  const double pi = std::acos(-1.0);
  const double q0 = p / (u * v);
  PlateMoments out;
  for (int m = 1; m <= 10; m += 2) {
    for (int n = 1; n <= 10; n += 2) {
      const double qmn = 16.0 * q0 / (pi * pi * m * n) * std::sin(m * pi * u / (2 * a)) * std::sin(n * pi * v / (2 * b));
      const double kx = (m / a) * (m / a);
      const double ky = (n / b) * (n / b);
      const double d = pi * pi * (kx + ky) * (kx + ky);
      out.Mx += qmn * (kx + nu * ky) / d;
      out.My += qmn * (ky + nu * kx) / d;
    }
  }
  return out;
}

struct SeriesCase {
  double a, b, u, v, p;
  double mx, my;  // to 3 decimals
};

TEST(PlateSeries, CentreMomentsMatchNaviersSolution) {
  const SeriesCase cases[] = {
      {4.0, 4.0, 1.0, 1.0, 100.0, 14.769, 14.769},
      {4.0, 6.0, 1.2, 0.8, 100.0, 17.354, 13.678},
      {4.0, 6.0, 0.8, 1.2, 100.0, -1.0, -1.0},
      {3.0, 7.5, 2.1, 0.45, 250.0, -1.0, -1.0},
  };
  for (const SeriesCase& c : cases) {
    const PlateMoments got = PlateCentreMoments(c.a, c.b, c.u, c.v, c.p, 0.0, 1.0);
    const PlateMoments want = Navier(c.a, c.b, c.u, c.v, c.p, 0.0);
    EXPECT_NEAR(got.Mx, want.Mx, 1e-9) << c.a << " " << c.b << " " << c.u << " " << c.v;
    EXPECT_NEAR(got.My, want.My, 1e-9) << c.a << " " << c.b << " " << c.u << " " << c.v;
    if (c.mx >= 0) {
      EXPECT_NEAR(got.Mx, c.mx, 0.0005);
      EXPECT_NEAR(got.My, c.my, 0.0005);
    }
  }
}

TEST(PlateSeries, PoissonRatioAndFactorEnterBothMoments) {
  const PlateMoments plain = Navier(4.0, 6.0, 1.2, 0.8, 100.0, 0.0);
  const PlateMoments got = PlateCentreMoments(4.0, 6.0, 1.2, 0.8, 100.0, 0.2, 0.9);
  EXPECT_NEAR(got.Mx, (plain.Mx + 0.2 * plain.My) * 0.9, 1e-9);
  EXPECT_NEAR(got.My, (plain.My + 0.2 * plain.Mx) * 0.9, 1e-9);
}

TEST(PlateSeries, SquarePlateIsSymmetric) {
  const PlateMoments m = PlateCentreMoments(5.0, 5.0, 1.3, 1.3, 80.0, 0.0, 1.0);
  EXPECT_NEAR(m.Mx, m.My, 1e-12);
  const PlateMoments turned = PlateCentreMoments(5.0, 5.0, 0.6, 1.4, 80.0, 0.0, 1.0);
  const PlateMoments back = PlateCentreMoments(5.0, 5.0, 1.4, 0.6, 80.0, 0.0, 1.0);
  EXPECT_NEAR(turned.Mx, back.My, 1e-12);
  EXPECT_NEAR(turned.My, back.Mx, 1e-12);
}

TEST(PlateSeries, NoLoadAreaGivesNoMoment) {
  EXPECT_EQ(PlateCentreMoments(4.0, 4.0, 0.0, 1.0, 100.0, 0.0, 1.0).Mx, 0.0);
  EXPECT_EQ(PlateCentreMoments(4.0, 4.0, 1.0, 0.0, 100.0, 0.0, 1.0).My, 0.0);
}

TEST(PlateSeries, WheelShearsOverTheSpreadWidth) {
  struct Case {
    double u, v, qx, qy;
  };
  const Case cases[] = {
      {1.2, 0.8, 100.0 / 3.2, 100.0 / 3.6},  // u ≥ v: P / (2u + v), P / 3u
      {0.8, 1.2, 100.0 / 3.6, 100.0 / 3.2},  // u < v: P / 3v, P / (2v + u)
      {1.0, 1.0, 100.0 / 3.0, 100.0 / 3.0},  // equal: the first rule
      {0.0, 1.0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    const WheelShears q = WheelLoadShears(c.u, c.v, 100.0);
    EXPECT_DOUBLE_EQ(q.Qx, c.qx) << c.u << " " << c.v;
    EXPECT_DOUBLE_EQ(q.Qy, c.qy) << c.u << " " << c.v;
  }
}

}  // namespace
}  // namespace dravik::sandrix
