// The checks with placed loads on a hand-made section: the structure and
// member factors follow each point's combination code, the stirrups those of
// the point's list, and one failing point rejects a candidate for the
// whole beam line.

#include <gtest/gtest.h>

#include "torvane/placed_load_checks.h"

namespace dravik::torvane {
namespace {

// b = 1000 mm, d = 800 mm on both sides, f'cd = 20, fyd = 300 N/mm²; two
// candidates per side (2000 and 4000 mm²); stirrups in the span group only
// (Aw = 253.4 mm² at 250 mm, vertical, fwyd = 200 N/mm²).
CDesignData Section() {
  CDesignData d;
  d.BeamWidth = 1000;
  d.EffectiveDepth0 = d.EffectiveDepth1 = 800;
  d.DesignCompressive = {20, 20, 20};
  d.DesignYield = {300, 300, 300};
  d.ShearStrength = {0.5, 0.5, 0.5};
  d.WebCrushingStrength = {5, 5, 5};
  d.RebarShearYield = 200;
  d.StructureFactor = {1.0, 1.1, 1.2, 1.3, 1.0, 1.0};
  d.MemberFactorBending = {1.1, 1.0, 1.0, 1.0};
  d.MemberFactorShear = {1.3, 1.2, 1.0, 1.0};
  d.StirrupDiameter = {0, 13};
  d.StirrupArea = {0, 253.4};
  d.StirrupSpacing = {0, 250};
  d.StirrupAngle = {0, 90};
  for (int s = 0; s < 2; ++s) {
    d.ArrangementArea[s] = {2000, 4000};
    for (int k = 0; k < 3; ++k) {
      d.ArrangementBar[s][k] = {k == 0 ? 16.0 : 0.0, k == 0 ? 25.0 : 0.0};
      d.ArrangementSpacing[s][k] = {k == 0 ? 100.0 : 0.0, k == 0 ? 120.0 : 0.0};
    }
  }
  return d;
}

TEST(PlacedUltimate, FactorsByCodeAndStirrupsByList) {
  const CDesignData d = Section();
  MovingLoadState state;
  state.Supports.resize(1);
  state.Spans.resize(1);
  CPlacedCheckPoint& support = state.Supports[0];
  support.Md[1] = 200;
  support.MomentCode[1] = 4;  // uplift: γi of 接岸時, ordinary member factors
  support.Vd[1] = 100;
  CPlacedCheckPoint& span = state.Spans[0];
  span.Vd[1] = 100;
  span.ShearCode[1] = 5;  // seismic: γi 1.1, γbV 1.2, γbM 1.0
  CLimitCheckResults r;
  EXPECT_EQ(CheckPlacedUltimate(d, r, state, 1, 0), 0);

  // pw = 2000/(800·1000) = 0.0025; Mud = 2000·300·800·(1 − 0.0025·300/34)
  // / 1.1 × 10⁻⁶ = 426.738; ratio = 1.3·200 / 426.738 = 0.609.
  EXPECT_DOUBLE_EQ(support.Mud[1], 426.738);
  EXPECT_DOUBLE_EQ(support.RatioM[1], 0.609);
  EXPECT_DOUBLE_EQ(support.Vsd[1], 0);
  // Vsd = 253.4·200·(800/1.15) / 250 / 1.0 × 10⁻³ = 141.023 with the span
  // group's stirrups and the seismic γbM.
  EXPECT_DOUBLE_EQ(span.Vsd[1], 141.023);
  // Vwcd = 5·1000·800 / 1.2 × 10⁻³ = 3333.333; ratio 1.1·100 / 3333.333.
  EXPECT_DOUBLE_EQ(span.Vwcd[1], 3333.333);
  EXPECT_DOUBLE_EQ(span.RatioW[1], 0.033);
}

TEST(PlacedUltimate, OneFailingPointRejectsTheCandidate) {
  const CDesignData d = Section();
  MovingLoadState state;
  state.Supports.resize(2);
  state.Spans.resize(1);
  // 500 kN·m exceeds Mud = 426.738 of 2000 mm² (ratio 1.172) at one point.
  state.Supports[1].Md[0] = 500;
  CLimitCheckResults r;
  EXPECT_EQ(CheckPlacedUltimate(d, r, state, 0, 0), 2);
  EXPECT_DOUBLE_EQ(state.Supports[1].RatioM[0], 1.172);
  EXPECT_EQ(CheckPlacedUltimate(d, r, state, 0, 1), 0);
}

TEST(PlacedUltimate, BerthingAndUpliftCodesMapLikeTheRecheck) {
  EXPECT_EQ(CodeStructureFactor(0), 0);
  EXPECT_EQ(CodeStructureFactor(2), 0);  // berthing force
  EXPECT_EQ(CodeStructureFactor(3), 2);  // traction
  EXPECT_EQ(CodeStructureFactor(4), 3);  // uplift
  EXPECT_EQ(CodeStructureFactor(6), 1);
}

}  // namespace
}  // namespace dravik::torvane
