#pragma once
// The bar arrangements and the check results of one slab panel, kept beside
// the panel for the slab check file.
//
// Naming as for the panel: direction i, part j, side s, check cell
// n = s + 2j + 4i, position m = j + 2i. Lengths mm, moments kN·m and shears
// kN per metre width; stresses N/mm² unless a field says otherwise.

#include <array>
#include <vector>

namespace dravik::sandrix {

inline constexpr int kMaxFatigueLevels = 12;

// Every check cell offers the same arrangements in the same order (sorted by
// steel area), so an index names the same bars in every cell; only the areas
// differ with the cell's pitch.
struct SlabBarCandidates {
  std::array<std::vector<double>, 8> Area;  // mm² per metre
  std::array<std::vector<double>, 8> Bar1;  // designation
  std::array<std::vector<double>, 8> Bar2;  // designation, 0 for none
  int Count() const { return static_cast<int>(Area[0].size()); }
};

using CellValues = std::array<double, 8>;
using PositionValues = std::array<double, 4>;
using DirectionValues = std::array<double, 2>;
using LevelValues = std::array<std::array<double, kMaxFatigueLevels>, 4>;

struct SlabPanelChecks {
  SlabBarCandidates Candidates;
  std::array<int, 8> SelectedCandidate{};

  // Ultimate limit state in bending (and, in allowable-stress design, the
  // same fields of the allowable-stress check).
  PositionValues UltimateBar1{}, UltimateBar2{};
  CellValues UltimatePitch{}, UltimateMaxBar{}, UltimateDepth{}, RequiredArea{}, ProvidedArea{},
      ReinforcementRatio{}, BendingCapacity{}, BendingRatio{};
  // Punching shear of the governing wheel group.
  double PunchingDepth = 0.0, PunchingReinforcementRatio = 0.0;
  double LoadedPerimeter = 0.0, CriticalPerimeter = 0.0;
  double PunchingBetaD = 0.0, PunchingBetaP = 0.0, PunchingBetaR = 0.0;
  double PunchingCapacity = 0.0, PunchingLoad = 0.0;

  // Serviceability: crack width on the tension side of each position.
  PositionValues ServiceBar1{}, ServiceBar2{}, ServicePitch{}, ServiceMaxBar{}, ServiceDepth{},
      ServiceArea{}, ServiceReinforcementRatio{}, ServiceNeutralAxis{};
  PositionValues ServiceSteelStress{};  // kN/mm²
  PositionValues CrackCover{}, CrackBarSpacing{}, CrackBarDiameter{}, CrackWidth{},
      AllowableCrackWidth{};
  // Shear at the support of direction i.
  DirectionValues ShearDepth{}, ShearArea{}, ShearReinforcementRatio{}, ShearBetaD{}, ShearBetaP{},
      ShearBetaN{}, ShearCapacity{}, ShearCapacityRatio{};
  DirectionValues StirrupStress{};  // N/mm²
  double SlabStirrupArea = 0.0;     // mm²
  double SlabStirrupLeverArm = 0.0;  // mm
  // Chloride-ion penetration (lower face only; zeros at the upper face).
  PositionValues ChlorideCover{}, CrackStrainRatio{}, DiffusionCoefficient{},
      ChlorideConcentration{}, ChlorideRatio{};

  // Fatigue, per position; [m][c] c = 0 permanent load, 1 vehicle.
  int FatigueVehiclePosition = -1;  // index in Vehicles, −1 none
  double FatigueVehicleLoad = 0.0;  // kN
  PositionValues FatigueBar1{}, FatigueBar2{}, FatiguePitch{}, FatigueBarSize{},
      FatigueCompressionDepth{}, FatigueArea{}, FatigueNeutralAxis{};
  std::array<std::array<double, 2>, 4> FatigueCellMoment{}, FatigueSteelStress{},
      FatigueConcreteStress{};
  PositionValues ConcreteFatigueFactor{};
  std::array<int, 4> FatigueLevelCount{};
  LevelValues LevelCycles{}, LevelSteelStress{}, LevelConcreteStress{}, LevelSteelCycles{},
      LevelConcreteCycles{};
  PositionValues SteelEquivalentCycles{}, ConcreteEquivalentCycles{}, ConcreteCycleSlope{},
      SteelFatigueStrength{}, ConcreteFatigueStrength{}, SteelFatigueRatio{},
      ConcreteFatigueRatio{};
  PositionValues FatiguePunchingCapacity{}, FatiguePunchingPermanent{}, FatiguePunchingReduced{},
      FatiguePunchingRatio{};

  // Allowable-stress design.
  CellValues AllowableNeutralAxis{}, AllowableLeverArm{}, ConcreteStress{}, SteelStress{};
  std::array<std::array<double, 2>, 2> ShearStress{};  // [i][s]
};

inline int CellOf(int s, int j, int i) { return s + 2 * j + 4 * i; }
inline int PositionOf(int j, int i) { return j + 2 * i; }

// A ratio or stress passes only when it is a number at or below its limit:
// a NaN from a degenerate section never passes.
inline bool Exceeds(double value, double limit) { return !(value <= limit); }

}  // namespace dravik::sandrix
