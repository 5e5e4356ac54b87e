#pragma once
// The RC superstructure of the control file: unit weights, shape dimensions,
// slab covers and pitches, beam bars and covers, shear reinforcement and the
// bar-selection settings of the checks.

#include <array>
#include <vector>

namespace dravik::sandrix {

// One set of shear reinforcement.
struct StirrupSet {
  int BarCode = 0;       // 0 no bar, k ≥ 1 bar table entry k − 1
  double Spacing = 0.0;  // mm
  double Angle = 0.0;    // degrees; always 90 after reading
  int Sets = 0;
  int Bar = 0;  // designation of the bar, 0 for no bar
};

class CSuperstructure {
 public:
  double SlabWeight = 0.0;         // kN/m³
  double PavementThickness = 0.0;  // m
  double PavementWeight = 0.0;     // kN/m³
  int SectionPattern = 0;          // 0, 1, 2 = パターンA, B, C
  int BeamShape = 0;               // 0, 1 = パターンA, B
  // Dimensions a, b per study position of the perpendicular direction, c to f,
  // g, h per study position of the parallel direction, i to l (m).
  std::vector<double> ShapeA, ShapeB;
  double ShapeC = 0.0, ShapeD = 0.0, ShapeE = 0.0, ShapeF = 0.0;
  std::vector<double> ShapeG, ShapeH;
  double ShapeI = 0.0, ShapeJ = 0.0, ShapeK = 0.0, ShapeL = 0.0;
  // Superstructure depth less the pavement, m.
  double NetDepth = 0.0;

  // Slab, mm. [side 0 upper, 1 lower][bars 0 parallel, 1 perpendicular to
  // the face line]; pitches [side][0 support, 1 span][bar direction].
  std::array<std::array<double, 2>, 2> SlabCover{};
  std::array<std::array<std::array<double, 2>, 2>, 2> SlabPitch{};
  int HaunchThird = 0;
  double BeamEffect = 0.0;
  double CorrectionEta = 0.0;
  StirrupSet SlabStirrup;

  // Beams, per block d = 0 perpendicular, 1 parallel direction; side 0
  // upper, 1 lower; covers in mm.
  std::array<std::array<int, 2>, 2> Layers{};  // at most 3 per side
  std::array<double, 2> CoverReduction{};
  std::array<std::array<std::array<int, 3>, 2>, 2> BarsPerLayer{};
  std::array<std::array<double, 2>, 2> CoverHorizontal{};
  std::array<std::array<double, 2>, 2> CoverVertical{};
  // [d][0 support, 1 span].
  std::array<std::array<StirrupSet, 2>, 2> Stirrup{};

  // Bar selection and fatigue settings of the checks.
  double FatigueK2 = 0.0;
  double StressIncreaseLimit = 0.0;  // N/mm²
  int TwoBarTypes = 0;               // 1: the checks use two kinds of bars
  int SmallestBarIndex = 0;          // lowest bar-table index of the slab arrangements
  int BarSizeChoice = 0;             // 0 largest, 1 smallest bar diameter

  // Loads of the beam line of the check direction: the slab panel widths
  // on either side of the line (m), the dead load of slab and pavement per
  // area (kN/m²) and the weights of the beam and of the two edge beams (kN/m).
  double PanelWidthBefore = 0.0;
  double PanelWidthAfter = 0.0;
  double DeadLoadPerArea = 0.0;
  double BeamWeight = 0.0;
  double StartEdgeBeamWeight = 0.0;
  double EndEdgeBeamWeight = 0.0;
};

}  // namespace dravik::sandrix
