#pragma once
// A pier of 2 parallel × 3 perpendicular pile rows in which every value that
// a sister file carries is set, each to a value of its own (no two alike), and
// every value it does not carry is 0; the import-only values that go with it.
// Imported into an empty input, its file must give back exactly this.

#include <cstddef>

#include "kelvane/data/input_data.h"
#include "kelvane/data/sister_import.h"

namespace dravik::kelvane::testing {

// Successive values 1.25, 2.5, 3.75, … for the real fields; small whole
// numbers for the integer fields.
class Distinct {
 public:
  double Real() { return next_ += 1.25; }
  std::int16_t Whole() { return ++whole_; }

 private:
  double next_ = 0.0;
  std::int16_t whole_ = 1;
};

inline void FillDimensions(PileDimensionGroup& p, Distinct& v) {
  p.PileType = {v.Whole(), v.Whole()};
  p.PileLength = v.Real();
  p.NonlinearModel = v.Whole();
  p.EmbedmentLength = v.Real();
  p.PlasticMomentCorrection = v.Real();
  p.InclinationAngle = v.Real();
  p.YieldStress = v.Real();
  p.Diameter = v.Real();
  p.WallThickness = {v.Real(), v.Real()};
  p.Moments = {v.Real(), v.Real(), v.Real()};
  p.Curvatures = {v.Real(), v.Real(), v.Real()};
  p.PunchingThickness = v.Real();
  p.PullOutThickness = v.Real();
  p.SectionChangePosition = v.Real();
  p.JointStressReduction = v.Real();
  p.PushRebarRatio = v.Real();
  p.PullRebarRatio = v.Real();
  p.EdgeDistancePar = {v.Real(), v.Real()};
  p.EdgeDistancePerp = {v.Real(), v.Real()};
  p.UseCatalogue = 0;
}

// `rowBlocks`: the pile dimensions stand in the perpendicular row headers
// (files up to 11302) instead of in the piles.
inline InputData QnbSampleInput(bool rowBlocks = false) {
  Distinct v;
  InputData in;
  DesignConditions& d = in.conditions;
  d.JobTitle = "取り込み用の桟橋 A-1";
  d.PierType = 1;
  d.SlabDesign = 1;
  d.BeamDesign = 1;
  d.HasInclinedPiles = v.Whole();
  d.LimitStateDesign = v.Whole();
  d.CheckDirection = 1;
  d.ConcreteStrength = v.Real();
  d.ConcreteModulus = v.Real();
  d.MaterialFactors[0][0] = v.Real();
  for (int n = 0; n < 8; ++n) d.LoadFactors[n] = {v.Real(), v.Real(), 0.0, 0.0};
  d.StructureFactors = {v.Real(), v.Real(), v.Real(), v.Real(), 0.0, 0.0};
  d.MemberFactors[0][0] = v.Real();
  d.MemberFactors[1][0] = v.Real();
  for (auto& s : d.SituationChecked) s = v.Whole();
  d.RoundingMethod = v.Whole();
  d.ClayQuDivisor = v.Real();
  d.SeismicCoefficientMethod = 1;
  d.SeismicCoefficients = {0.0, v.Real(), v.Real(), v.Real()};
  d.PileValue200 = v.Real();

  PierDimensions& p = in.pier;
  p.PlanLength = v.Real();
  p.PlanWidth = v.Real();
  p.TopElevation = v.Real();
  p.BottomElevation = -v.Real();
  p.ConnectingSlabWidth = v.Real();
  p.ConnectingSlabMethod = v.Whole();
  p.JointCondition = {v.Whole(), v.Whole()};
  p.DesignDepthFront = -v.Real();
  p.DesignDepthBack = -v.Real();
  p.SlopePosition = {v.Real(), v.Real()};
  p.SeaLevel = v.Real();
  p.PileRowsPar = 2;
  p.PileRowsPerp = 3;
  p.PileSpacingPar = {0.0, v.Real(), v.Real(), v.Real()};
  p.PileSpacingPerp = {0.0, v.Real(), v.Real(), v.Real(), v.Real()};
  p.SavedPileSpacingPar = p.PileSpacingPar;
  p.SavedPileSpacingPerp = p.PileSpacingPerp;
  p.UseInputWidth = v.Whole();
  p.LoadingWidth = v.Real();
  p.SelectedCheckPositionPar = v.Whole();
  p.SelectedCheckPositionPerp = v.Whole();
  p.ProtectionRate = v.Real();
  p.ServiceLife = v.Real();
  p.ProtectionYears = v.Real();

  ResizePileGrid(in.PileGrid, 2, 3, false);
  for (std::size_t k = 1; k <= 3; ++k) {
    PileCorrosionGroup& c = in.PileGrid[0].Piles[k].corrosion;
    c.CorrosionSegmentCount = static_cast<std::int16_t>(k);
    for (std::size_t m = 1; m <= k; ++m) {
      c.CorrosionUpperLimit[m] = v.Real();
      c.CorrosionRate[m] = v.Real();
      c.CorrosionProtection[m] = v.Whole();
      c.CorrosionUpperLimitMethod[m] = v.Whole();
    }
    if (rowBlocks) FillDimensions(in.PileGrid[0].Piles[k].dimensions, v);
  }
  for (std::size_t i = 1; i <= 2; ++i) {
    in.PileGrid[i].Piles[0].PileCount = v.Whole();
    for (std::size_t k = 1; k <= 3; ++k) {
      PileRecord& pile = in.PileGrid[i].Piles[k];
      if (!rowBlocks) FillDimensions(pile.dimensions, v);
      PileSoilGroup& s = pile.soil;
      s.SoilLayerCount = static_cast<std::int16_t>((i + k) % 3);  // 0, 1 or 2 layers
      s.SkinFrictionCheck = v.Whole();
      for (std::size_t L = 1; L <= static_cast<std::size_t>(s.SoilLayerCount); ++L) {
        s.LayerTopElevation[L] = -v.Real();
        s.Cohesion[L] = v.Real();
        s.SoilUnitWeight[L] = v.Real();
        s.CohesionGradient[L] = v.Real();
        s.InternalFrictionAngle[L] = v.Real();
        s.CohesionBaseElevation[L] = v.Real();
        s.WallFrictionAngle[L] = v.Real();
        s.KhMethod[L] = v.Whole();
        s.NValue[L] = v.Real();
        s.SubgradeReactionCoefficient[L] = 12345678.5 + v.Real();  // needs the wide field
        s.DeformationModulus[L] = 23456789.25 + v.Real();
      }
    }
  }

  for (std::size_t e = 1; e <= 2; ++e) {
    SlabWeightProfile& w = in.SlabSelfWeight[e];
    w.PointCount = static_cast<std::int16_t>(e + 1);
    for (std::size_t j = 1; j <= e + 1; ++j) w.Position[j] = v.Real(), w.Load[j] = v.Real();
  }
  SuperstructureData& s = in.superstructure;
  s.PavementThickness = v.Real();
  s.ConnectingSlabThickness = v.Real();
  s.ConnectingSlabUnitWeight = v.Real();
  s.ConnectingSlabPavementThickness = v.Real();
  s.ConnectingSlabPavementUnitWeight = v.Real();
  s.ConnectingSlabGradient = v.Real();

  PileOptions& o = in.pileOptions;
  o.TipCondition = v.Whole();
  o.HeadCut = v.Whole();
  o.ReservedOption = v.Whole();
  o.BucklingLengthMethod = v.Whole();
  o.StressCheckMethod = v.Whole();
  o.InclinationDirection = v.Whole();
  o.PileSelfWeight = v.Whole();
  o.RigidZone = v.Whole();

  ExternalLoadData& e = in.externalLoads;
  in.LoadDirectionFlag = v.Whole();
  e.SeaWaterUnitWeight = v.Real();
  e.WaveHeight = v.Real();
  e.ImportedUpliftFormula = 1;
  e.InfluenceUpliftFormula = 1;
  e.TractionForce = v.Real();
  e.BerthingForce = v.Real();
  e.BerthingMethod = v.Whole();
  for (std::size_t dir = 0; dir < 2; ++dir) {
    e.CraneState[dir] = v.Whole();
    e.CraneLoadPositionMode[dir] = v.Whole();
    e.CraneLoadPosition[dir] = v.Real();
    e.CraneHorizontalLoad[dir] = v.Real();
    e.CraneSeismicState[dir] = v.Whole();
    e.CraneSeismicLoadPositionMode[dir] = v.Whole();
    e.CraneSeismicLoadPosition[dir] = v.Real();
    e.CraneSeismicHorizontalLoad[dir] = v.Real();
  }
  for (std::size_t c = 0; c < kLoadCaseCount; ++c) {
    e.CaseSurcharge[c] = v.Real();
    e.SeismicMomentApplied[c] = v.Whole();
    e.MomentHeight[c] = v.Real();
    e.UpliftConsidered[c] = v.Real();
    e.ConcentratedLoadCount[c] = static_cast<std::int16_t>(c % 3);
    ConcentratedLoadSet& set = e.ConcentratedLoads[c];
    for (std::size_t k = 1; k <= c % 3; ++k) {
      set.X[k] = v.Real();
      set.V[k] = v.Real();
      set.H[k] = -v.Real();
      set.M[k] = v.Real();
      set.IsCrane[k] = v.Whole();
      set.CraneOperating[k] = v.Whole();
    }
  }
  e.SpanCount = {3, 2};
  e.CoefficientsPar = {0.0, v.Real(), v.Real(), v.Real()};
  e.CoefficientsPerp = {0.0, v.Real(), v.Real()};
  return in;
}

inline QnbImportValues QnbSampleValues() { return {1, 1, 87.5}; }

}  // namespace dravik::kelvane::testing
