#pragma once
// The pier as a whole: plan, elevations, connecting slab, ground, slab
// division, the pile rows of both directions with their positions, the check
// positions (beam lines that are designed), loading width and durability.
// Lengths and elevations in m.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dravik::kelvane {

// One check position: the pile row it stands on (numbered from 1) and whether
// it takes that row and the next one together.
struct CheckPositionEntry {
  std::int16_t FirstRow = 0;
  std::int16_t Paired = 0;

  bool operator==(const CheckPositionEntry&) const = default;
};

// How the input data file holds the plan length and width: "##0.000" in a
// field of 11 characters, so at most 9999999.999 m.
inline constexpr std::string_view kPlanDimensionPattern = "##0.000";
inline constexpr int kPlanDimensionWidth = 11;

struct PierDimensions {
  double DesignDepthFront = 0.0;
  double DesignDepthBack = 0.0;
  std::array<double, 2> SlopePosition{};  // start, end of the slope
  double SeaLevel = 0.0;
  double PlanLength = 0.0;
  double PlanWidth = 0.0;
  // [0] with the superstructure (sea side), [1] with the land; list index
  // 0 固定, 1 ピン, 2 水平ローラー, 3 剛結, 4 鉛直ローラー
  std::array<std::int16_t, 2> JointCondition{};
  double TopElevation = 0.0;
  double BottomElevation = 0.0;
  double ConnectingSlabWidth = 0.0;  // 0 = no connecting slab
  std::int16_t ConnectingSlabMethod = 0;  // 0 as a member, 1 as a load
  std::int16_t PileRowsPar = 0;   // pile rows parallel to the face line
  std::int16_t PileRowsPerp = 0;  // pile rows perpendicular to the face line
  // Copies of the positions taken at every write and read of the input data
  // file; the pile-layout page compares with them. Indexes 0..count+1.
  std::vector<double> SavedPileSpacingPar;
  std::vector<double> SavedPileSpacingPerp;
  std::int16_t SelectedCheckPositionPar = 0;  // list index from 0
  std::string SelectedCheckPositionTextPar;
  std::int16_t SelectedCheckPositionPerp = 0;
  std::string SelectedCheckPositionTextPerp;
  std::int16_t UseInputWidth = 0;
  double LoadingWidth = 0.0;
  std::int16_t SlabCheckPattern = 0;
  std::array<double, 2> SlabThickness{};  // [0] interior, [1] edge
  double ServiceLife = 0.0;      // years
  double ProtectionYears = 0.0;  // effective years of the cathodic protection
  double ProtectionRate = 0.0;
  std::int16_t SuperstructureThicknessMode = 0;  // 0 top − bottom, 1 interior slab thickness

  // Pile row positions as cumulative distances, indexes 0..count+1; element 0 is 0.
  std::vector<double> PileSpacingPar;
  std::vector<double> PileSpacingPerp;
  // Check positions in list order, elements 1..n (element 0 unused).
  std::vector<CheckPositionEntry> CheckPositionRowsPar;
  std::vector<CheckPositionEntry> CheckPositionRowsPerp;
  // [0] check positions of the perpendicular direction, [1] of the parallel one.
  std::array<std::int16_t, 2> CheckPositionCounts{};

  bool operator==(const PierDimensions&) const = default;
};

}  // namespace dravik::kelvane
