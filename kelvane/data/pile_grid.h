#pragma once
// The piles of the pier at the crossings of the two families of pile rows,
// with the header records of each row, and the settings common to all piles.
//
// PileGrid[i].Piles[k]: 1 ≤ i ≤ PileRowsPar, 1 ≤ k ≤ PileRowsPerp is the pile
// at parallel row i and perpendicular row k; [i][0] is the header of parallel
// row i, [0][k] the header of perpendicular row k (pile count, corrosion);
// [0][0] is not used.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace dravik::kelvane {

// The dimensions of one pile (or, for files of version 31199 and older, of a
// perpendicular row while it is read). Copied as one unit by the snapshot.
struct PileDimensionGroup {
  std::array<std::string, 2> PileTypeName;   // grade name above (0) / below (1) the joint; not in the file
  std::array<std::int16_t, 2> PileType{};    // 0 SKK400, 1 SKK490
  double PileLength = 0.0;                   // m
  double EmbedmentLength = 0.0;              // m
  double InclinationAngle = 0.0;             // degrees
  double Diameter = 0.0;                     // outer diameter, mm
  std::array<double, 2> WallThickness{};     // above / below the joint, mm
  double PunchingThickness = 0.0;
  double PullOutThickness = 0.0;
  double PushRebarRatio = 0.0;
  double PullRebarRatio = 0.0;
  std::array<double, 2> EdgeDistancePar{};
  std::array<double, 2> EdgeDistancePerp{};
  double SectionChangePosition = 0.0;        // m
  double JointStressReduction = 0.0;         // percent
  std::int16_t UseCatalogue = 0;             // above 0: the section comes from the catalogue
  double YieldStress = 0.0;
  double PlasticMomentCorrection = 0.0;
  std::int16_t NonlinearModel = 0;
  std::array<double, 3> Moments{};
  std::array<double, 3> Curvatures{};

  bool operator==(const PileDimensionGroup&) const = default;
};

// Corrosion settings of a perpendicular pile row (header cells [0][k]).
// Segments are 1..CorrosionSegmentCount; element 0 is never used.
struct PileCorrosionGroup {
  std::int16_t CorrosionSegmentCount = 0;  // 0..8
  std::array<std::string, 9> CorrosionMethodText;  // not in the file
  std::array<double, 9> CorrosionUpperLimit{};     // m
  std::array<std::int16_t, 9> CorrosionUpperLimitMethod{};  // 0 direct, 1 virtual ground surface, 2 superstructure bottom
  std::array<double, 9> CorrosionRate{};           // mm per year
  std::array<std::int16_t, 9> CorrosionProtection{};  // 0 none, 1 cathodic protection
  // Not in the file: the values of a zone the engineer has begun in the
  // grid and not yet given (kCorrosionLevelMissing, kCorrosionRateMissing).
  // Such a zone is held as typed, neither completed with a value nobody
  // typed nor dropped; the input check refuses it, so no file holds it.
  std::array<std::uint8_t, 9> CorrosionMissing{};

  bool operator==(const PileCorrosionGroup&) const = default;
};
inline constexpr std::uint8_t kCorrosionLevelMissing = 1;  // 範囲上限 (direct input only)
inline constexpr std::uint8_t kCorrosionRateMissing = 2;   // 腐食速度

// The soil at one pile. Layers are 1..SoilLayerCount; element 0 is never used.
struct PileSoilGroup {
  std::int16_t SoilLayerCount = 0;  // 0..20
  std::array<double, 21> LayerTopElevation{};            // m
  std::array<double, 21> Cohesion{};                     // kN/m²
  std::array<double, 21> CohesionGradient{};             // kN/m³
  std::array<double, 21> CohesionBaseElevation{};
  std::array<std::int16_t, 21> KhMethod{};               // codes 1..6
  std::array<double, 21> NValue{};
  std::array<double, 21> SubgradeReactionCoefficient{};  // kN/m³
  std::array<double, 21> DeformationModulus{};           // kN/m²
  std::int16_t SkinFrictionCheck = 0;
  std::array<double, 21> SoilUnitWeight{};
  std::array<double, 21> InternalFrictionAngle{};
  std::array<double, 21> WallFrictionAngle{};

  bool operator==(const PileSoilGroup&) const = default;
};

struct PileRecord {
  std::int16_t PileCount = 0;  // piles counted for the row; header cells only
  PileDimensionGroup dimensions;
  PileCorrosionGroup corrosion;
  PileSoilGroup soil;

  bool operator==(const PileRecord&) const = default;
};

struct PileGridRow {
  std::vector<PileRecord> Piles;  // 0..PileRowsPerp

  bool operator==(const PileGridRow&) const = default;
};

// Settings that apply to all piles.
struct PileOptions {
  std::int16_t TipCondition = 0;          // 0 fixed, 1 pin
  std::int16_t HeadCut = 0;
  std::int16_t BucklingLengthMethod = 0;  // carried only
  std::int16_t InclinationDirection = 0;  // raked piles lean 0 across the face line, 1 along it
  std::int16_t PileSelfWeight = 0;
  std::int16_t RigidZone = 0;             // carried only
  std::int16_t StressCheckMethod = 0;     // carried only
  std::int16_t ReservedOption = 0;        // carried only
  std::int16_t HeadPosition = 0;          // 0 half the superstructure depth, 1 its underside

  bool operator==(const PileOptions&) const = default;
};

// Re-dimensions the grid to [0..par][0..perp]. Without `keep` every record
// starts empty; with it the records that remain keep their values and added
// records start empty. Negative counts give no rows (or no piles).
void ResizePileGrid(std::vector<PileGridRow>& grid, int par, int perp, bool keep);

}  // namespace dravik::kelvane
