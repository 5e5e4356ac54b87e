#pragma once
// The reinforced-concrete superstructure: unit weights and pavement, shape
// dimensions of both directions, slab covers, pitches and factors, beam bars
// and covers, shear reinforcement, bar-selection settings and the connecting
// slab. m for shapes and thicknesses, mm for covers and pitches, kN/m³ for
// unit weights, degrees for angles.

#include <array>
#include <cstdint>

namespace dravik::kelvane {

// Beams of one direction. Index of side: 0 upper, 1 lower.
struct BeamSpec {
  std::array<std::int16_t, 2> LayerCount{};  // 0..3 per side
  std::array<std::array<std::int16_t, 3>, 2> BarsPerLayer{};  // [side][layer]
  std::array<double, 2> HorizontalCover{};
  std::array<double, 2> VerticalCover{};
  double CoverReduction = 0.0;

  bool operator==(const BeamSpec&) const = default;
};

struct ShearBarSet {
  // 0 なし, 1 D 6, 2 D10, ... 12 D41
  std::int16_t BarSize = 0;
  double Spacing = 0.0;  // mm
  double Angle = 0.0;    // degrees
  std::int16_t Sets = 0;

  bool operator==(const ShearBarSet&) const = default;
};

struct SuperstructureData {
  double PavementThickness = 0.0;
  double PavementUnitWeight = 0.0;
  std::int16_t SectionPattern = 0;
  std::int16_t BeamShapePattern = 0;
  double SlabUnitWeight = 0.0;
  // Rows 0..CheckPositionCounts[0]−1 of the figure of the parallel direction.
  std::array<double, 21> DimA{};
  std::array<double, 21> DimB{};
  double DimC = 0.0, DimD = 0.0, DimE = 0.0, DimF = 0.0;
  // Rows 0..CheckPositionCounts[1]−1 of the figure of the perpendicular direction.
  std::array<double, 21> DimG{};
  std::array<double, 21> DimH{};
  double DimI = 0.0, DimJ = 0.0, DimK = 0.0, DimL = 0.0;
  // [side 0 upper, 1 lower][bar direction 0 parallel bars, 1 perpendicular bars]
  std::array<std::array<double, 2>, 2> SlabCover{};
  // [zone 0 support, 1 span][side][bar direction]
  std::array<std::array<std::array<double, 2>, 2>, 2> SlabBarPitch{};
  double SlabCorrectionFactor = 0.0;
  double SlabBeamFactor = 0.0;
  std::int16_t HaunchThird = 0;
  std::array<BeamSpec, 2> Beams{};  // 0 perpendicular-direction beams, 1 parallel
  // 0 slab; 1, 2 perpendicular beams at supports / in spans; 3, 4 parallel beams
  std::array<ShearBarSet, 5> ShearBars{};
  double FatigueFrequencyFactor = 0.0;
  double StressIncreaseLimit = 0.0;  // N/mm²
  std::int16_t MultipleBarCheck = 0;
  std::int16_t BarSizeRule = 0;     // 0 largest, 1 smallest
  std::int16_t MinimumBarSize = 0;  // 0 D 6 .. 11 D41
  double ConnectingSlabThickness = 0.0;
  double ConnectingSlabUnitWeight = 0.0;
  double ConnectingSlabPavementThickness = 0.0;
  double ConnectingSlabPavementUnitWeight = 0.0;
  double ConnectingSlabGradient = 0.0;  // percent

  bool operator==(const SuperstructureData&) const = default;
};

}  // namespace dravik::kelvane
