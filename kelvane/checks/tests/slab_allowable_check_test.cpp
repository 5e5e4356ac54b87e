#include "kelvane/checks/slab_allowable_check.h"

#include <gtest/gtest.h>

#include "kelvane/checks/check_verdict.h"
#include "slab_check_test_data.h"

namespace dravik::kelvane {
namespace {

using namespace slab_test;

// n = 15, b = 1000 mm, d = 200 mm, M = 30 kN·m, σsa = 180 N/mm², D16 at 125:
//   Asreq = 30·10⁶ / (180 · 7/8 · 200) = 30·10⁶ / 31 500 = 952.380952…
//   one D16: 15.9² · π / 4 = 198.556510 → 198.557; 1000 / 125 = 8 bars
//   As = 8 · 198.557 = 1588.456
//   p = 1588.456 / 1000 / 200 = 0.00794228
//   n·p = 0.1191342; k = √(0.1191342² + 2 · 0.1191342) − 0.1191342
//     = √(0.01419296 + 0.2382684) − 0.1191342 = 0.5024553 − 0.1191342 = 0.3833211
//   j = 1 − 0.3833211 / 3 = 0.8722263
//   σc = 2 · 30·10⁶ / (0.3833211 · 0.8722263 · 1000 · 200²) = 60·10⁶ / 13 373 703 = 4.486414
//   σs = 30·10⁶ / (0.00794228 · 0.8722263 · 1000 · 200²) = 30·10⁶ / 277 099.3 = 108.2647
//   (108.26 to two decimals)
//   τ (S = 60 kN) = 60 · 1000 / (0.8722263 · 1000 · 200) = 60 000 / 174 445.3 = 0.343947
struct AllowableExpected {
  double required = 952.380952381;
  double steelArea = 1588.456;
  double ratio = 0.00794228;
  double k = 0.3833211290;
  double j = 0.8722262903;
  double concrete = 4.4864137976;
  double steel = 108.2647049666;
  double shear = 0.3439474404;
};

void ExpectCell(const SlabCheckPointAllowable& p, int i, int j, int k) {
  const AllowableExpected e;
  EXPECT_NEAR(p.RequiredSteelArea[i][j][k], e.required, 1e-8);
  EXPECT_NEAR(p.SteelArea[i][j][k], e.steelArea, 1e-9);
  EXPECT_NEAR(p.SteelRatio[i][j][k], e.ratio, 1e-14);
  EXPECT_NEAR(p.NeutralAxisRatio[i][j][k], e.k, 1e-10);
  EXPECT_NEAR(p.LeverArmRatio[i][j][k], e.j, 1e-10);
  EXPECT_NEAR(p.ConcreteStress[i][j][k], e.concrete, 1e-9);
  EXPECT_NEAR(p.SteelStress[i][j][k], e.steel, 1e-8);
}

TEST(SlabAllowableStressCheck, WorkedCaseD16At125) {
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j)
      for (int k = 0; k < 2; ++k) {
        SlabCheckPointAllowable p = AllowablePoint();
        SlabAllowableStressCheck(p, AllowableHeader(), Rules(), i, j, k);
        ExpectCell(p, i, j, k);
      }
}

TEST(SlabAllowableStressCheck, NegativeMomentAndShearActByMagnitude) {
  SlabCheckPointAllowable p = AllowablePoint();
  p.DesignMoment[1][0][1] = -30.0;
  p.ShearForce[1][1] = -60.0;
  SlabAllowableStressCheck(p, AllowableHeader(), Rules(), 1, 0, 1);
  ExpectCell(p, 1, 0, 1);
  EXPECT_NEAR(p.ShearStress[1][1], AllowableExpected{}.shear, 1e-10);
}

TEST(SlabAllowableStressCheck, OnlySupportCellsWriteTheShearStressOfTheirSideAndDirection) {
  SlabCheckPointAllowable p = AllowablePoint();
  for (auto& bySide : p.ShearStress)
    for (auto& s : bySide) s = -7.0;  // marks untouched cells

  SlabAllowableStressCheck(p, AllowableHeader(), Rules(), 0, 1, 1);  // span cell
  for (const auto& bySide : p.ShearStress)
    for (double s : bySide) EXPECT_EQ(s, -7.0);

  SlabAllowableStressCheck(p, AllowableHeader(), Rules(), 0, 0, 1);  // support, lower, direction 0
  EXPECT_NEAR(p.ShearStress[0][1], AllowableExpected{}.shear, 1e-10);
  EXPECT_EQ(p.ShearStress[0][0], -7.0);
  EXPECT_EQ(p.ShearStress[1][0], -7.0);
  EXPECT_EQ(p.ShearStress[1][1], -7.0);
}

TEST(SlabAllowableStressCheck, TouchesOnlyTheCellItChecks) {
  SlabCheckPointAllowable p = AllowablePoint();
  SlabAllowableStressCheck(p, AllowableHeader(), Rules(), 1, 1, 0);
  EXPECT_EQ(p.SteelArea[1][1][1], 0.0);
  EXPECT_EQ(p.SteelStress[0][1][0], 0.0);
  EXPECT_GT(p.SteelArea[1][1][0], 0.0);
}

TEST(SlabAllowableStressCheck, ZeroEffectiveDepthOrNoSteelIsNeverOk) {
  const SlabCheckHeader h = AllowableHeader();
  SlabCheckPointAllowable p = AllowablePoint();
  p.EffectiveDepth[0][0][0] = 0.0;
  SlabAllowableStressCheck(p, h, Rules(), 0, 0, 0);
  EXPECT_FALSE(WithinLimit(p.ConcreteStress[0][0][0], h.AllowableConcreteStress));
  EXPECT_FALSE(WithinLimit(p.SteelStress[0][0][0], h.AllowableSteelStress));
  EXPECT_FALSE(WithinLimit(p.ShearStress[0][0], h.AllowableShearStress));

  // No bars and no moment: 0 / 0 in both stresses.
  p = AllowablePoint();
  p.BarSize1[0][1][1] = 0.0;
  p.DesignMoment[0][1][1] = 0.0;
  SlabAllowableStressCheck(p, h, Rules(), 0, 1, 1);
  EXPECT_FALSE(WithinLimit(p.ConcreteStress[0][1][1], h.AllowableConcreteStress));
  EXPECT_FALSE(WithinLimit(p.SteelStress[0][1][1], h.AllowableSteelStress));
}

}  // namespace
}  // namespace dravik::kelvane
