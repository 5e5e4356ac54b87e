#pragma once
// A pier of 2 parallel by 3 perpendicular pile rows whose piles, corrosion
// rows and soil layers exercise every pattern of the pile sections, and the
// lines a writer must make of one pile, worked out by hand.

#include <cstddef>
#include <string>
#include <vector>

#include "kelvane/data/input_data.h"
#include "kelvane/data/input_sections.h"
#include "kelvane/data/pile_catalogue.h"
#include "sample_input.h"

namespace dravik::kelvane::testing {

inline PileDimensionGroup SamplePile(int i, int k) {
  PileDimensionGroup p;
  p.PileType = {0, 1};
  p.PileLength = 30.0 + i + 0.25 * k;  // m
  p.NonlinearModel = 2;
  p.EmbedmentLength = 1.5;
  p.PlasticMomentCorrection = 1.15;
  p.InclinationAngle = 5.0;
  p.YieldStress = 235.5;
  p.Diameter = 318.5;
  p.WallThickness = {6.9, 6.0};
  p.Moments = {100.25, 200.5, -300.75};
  p.Curvatures = {0.12, 0.34, 0.56};
  p.PunchingThickness = 0.35;
  p.PullOutThickness = 0.25;
  p.SectionChangePosition = 12.0 + k;
  p.JointStressReduction = 20.0;
  p.PushRebarRatio = 0.0123457;
  p.PullRebarRatio = 0.0098765;
  p.EdgeDistancePar = {0.4, 0.5};
  p.EdgeDistancePerp = {0.6, 0.7};
  p.UseCatalogue = 0;
  return p;
}

// The seventeen dimension lines of SamplePile(1, 1), after its header.
inline std::vector<std::string> SamplePileLines() {
  return {
      "          0     $杭種類（接合より上）",
      "          1     $杭種類（接合より下）",
      "     31.250          2     $杭全長,鋼管杭の非線形モデル",
      "      1.500       1.15     $埋め込み長,全塑性モーメントの補正値",
      "        5.0     235.50     $傾斜角,降伏応力度",
      "    318.500     $杭径",
      "      6.900     100.25     200.50    -300.75     $肉厚（接合より上）,各モーメント",
      "      6.000       0.12       0.34       0.56     $肉厚（接合より下）,各曲率",
      "      0.350     $押し抜き有効厚",
      "      0.250     $引き抜き有効厚",
      "     13.000     $断面変化位置",
      "     20.000     $継手位置許容応力度低減率",
      "  0.0123457     $押込み鉄筋比",
      "  0.0098765     $引抜き鉄筋比",
      "      0.400      0.500     $法線平行方向有効縁端距離",
      "      0.600      0.700     $法線直角方向有効縁端距離",
      "          0",
  };
}

// SampleInput with 2 × 3 piles, corrosion on rows 1 and 3 and soil layers
// that differ from pile to pile.
inline InputData PileSampleInput() {
  InputData in = SampleInput();
  PierDimensions& p = in.pier;
  p.PileRowsPar = 2;
  p.PileRowsPerp = 3;
  p.PileSpacingPar = {0, 5, 10, 15};
  p.PileSpacingPerp = {0, 6, 12, 18, 24};
  p.CheckPositionRowsPerp = {{}, {1, 0}, {2, 0}, {3, 0}};
  ResizePileGrid(in.PileGrid, 2, 3, false);
  for (std::size_t k = 1; k <= 3; ++k) in.PileGrid[0].Piles[k].PileCount = static_cast<std::int16_t>(k);

  in.pileOptions = {1, 1, 1, 1, 1, 1, 3, 4, 1};
  in.conditions.PileValue200 = 200.0;
  in.conditions.ClayQuDivisor = 0.08;
  in.conditions.SeismicCoefficientMethod = 1;
  in.conditions.SeismicCoefficients = {0.0, 0.15, 1.0, 1.2};

  PileCorrosionGroup& c1 = in.PileGrid[0].Piles[1].corrosion;
  c1.CorrosionSegmentCount = 2;
  c1.CorrosionUpperLimit[1] = 2.5;
  c1.CorrosionRate[1] = 0.3;
  c1.CorrosionProtection[1] = 1;
  c1.CorrosionUpperLimit[2] = -1.0;
  c1.CorrosionRate[2] = 0.1;
  c1.CorrosionUpperLimitMethod[2] = 2;
  PileCorrosionGroup& c3 = in.PileGrid[0].Piles[3].corrosion;
  c3.CorrosionSegmentCount = 1;
  c3.CorrosionUpperLimitMethod[1] = 1;
  c3.CorrosionRate[1] = 0.02;

  for (int i = 1; i <= 2; ++i) {
    for (int k = 1; k <= 3; ++k) {
      PileRecord& pile = in.PileGrid[static_cast<std::size_t>(i)].Piles[static_cast<std::size_t>(k)];
      pile.dimensions = SamplePile(i, k);
      PileSoilGroup& s = pile.soil;
      s.SoilLayerCount = static_cast<std::int16_t>(k - 1);  // 0, 1, 2 layers
      s.SkinFrictionCheck = static_cast<std::int16_t>(i - 1);
      for (std::size_t L = 1; L < static_cast<std::size_t>(k); ++L) {
        s.LayerTopElevation[L] = -5.5 - 10.0 * static_cast<double>(L - 1);
        s.Cohesion[L] = 0.0;
        s.SoilUnitWeight[L] = 18.0;
        s.CohesionGradient[L] = 1.25;
        s.InternalFrictionAngle[L] = 30.0;
        s.CohesionBaseElevation[L] = -5.5;
        s.WallFrictionAngle[L] = 15.0;
        s.KhMethod[L] = static_cast<std::int16_t>(L == 1 ? 1 : 6);
        s.NValue[L] = 10.0;
        s.SubgradeReactionCoefficient[L] = 15000.0;
        s.DeformationModulus[L] = 2800.0 * static_cast<double>(i);
      }
    }
  }
  return in;
}

// A catalogue group of 318.5 mm with the rows 6.0, 6.9 and 7.9 and made-up
// values that tell the rows apart.
inline PileCatalogue SampleCatalogue() {
  PileCatalogue c;
  c.LastGroup = 0;
  PileCatalogueGroup& g = c.Groups[0];
  g.Diameter = 318.5;
  g.RowCount = 3;
  g.Thickness = {6.0, 6.9, 7.9, 0.0};
  g.Prop1 = {58.91, 67.55, 77.09, 0.0};
  g.Prop2 = {7190.0, 8202.0, 9300.0, 0.0};
  g.Prop3 = {451.0, 515.0, 584.0, 0.0};
  g.Prop4 = {11.05, 11.02, 10.98, 0.0};
  return c;
}

}  // namespace dravik::kelvane::testing
