#pragma once
// The head of the design input: job title, kind of pier, what is designed and
// how, materials, partial factors, serviceability, chloride and fatigue
// settings, and the load situations checked.
//
// 0/1 switches are 16-bit integers like every flag of the input data file.

#include <array>
#include <cstdint>
#include <string>

namespace dravik::kelvane {

struct DesignConditions {
  std::string JobTitle;
  std::int16_t SlabDesign = 0;  // 1 = the deck slab is designed
  std::int16_t BeamDesign = 0;  // 1 = the beams are designed
  std::int16_t BeamCalcMethod = 0;  // 0 frame, 1 influence lines
  std::int16_t PierType = 0;        // 0 PC pier, 1 RC pier; only the template or a file sets it
  std::int16_t HasInclinedPiles = 0;
  std::int16_t LimitStateDesign = 0;  // 1 limit-state design, 0 allowable-stress design
  std::int16_t CheckDirection = 0;    // 0 perpendicular to the face line, 1 parallel
  // In the load-case order sandrix reads: [0] 常時, [1] 常時＋地震時,
  // [2] クレーン荷重設置時, [3] クレーン荷重設置時＋地震時, [4] 牽引時, [5] 接岸時
  std::array<std::int16_t, 6> SituationChecked{};
  std::int16_t RoundingMethod = 0;  // JIS Z 8401: 0 rule B (half up), 1 rule A (half to even)
  std::int16_t InfluenceLinePattern = 0;
  std::int16_t InfluenceSettlement = 0;
  std::int16_t MovingLoadPattern = 0;
  std::int16_t CraneInfluenceOption = 0;

  // Clay strength and seismic coefficient, carried by the corrosion section.
  double ClayQuDivisor = 0.0;  // X of qu = N / X
  std::int16_t SeismicCoefficientMethod = 0;  // 0 entered directly, 1 from the factors
  // 0 design seismic coefficient, 1 regional, 2 ground-type factor, 3 importance factor
  std::array<double, 4> SeismicCoefficients{};

  double ConcreteStrength = 0.0;      // N/mm²
  double ConcreteModulus = 0.0;       // kN/mm²
  double RebarModulus = 0.0;          // kN/mm²
  double RebarYieldStrength = 0.0;    // N/mm²
  double RebarTensileStrength = 0.0;  // N/mm²
  // Carried from file to file on the fourth pile option line; 0 becomes 200
  // after a file is read.
  double PileValue200 = 0.0;
  double RebarAllowable = 0.0;  // N/mm²; 0 becomes 176.0 when the file is written
  std::array<std::array<double, 4>, 10> LoadFactors{};       // [row][column]
  std::array<std::array<double, 3>, 2> MaterialFactors{};    // [0 concrete, 1 rebar][column]
  std::array<double, 6> StructureFactors{};
  std::array<std::array<double, 4>, 2> MemberFactors{};
  std::int16_t CoverOption = 0;  // 0 minimum cover, 1 input cover
  std::array<double, 2> CrackWidthFactors{};      // [0] upper side, [1] lower side
  std::array<double, 2> ShrinkageCreepFactors{};
  std::int16_t ChlorideCheck = 0;
  double CorrosionThresholdChloride = 0.0;  // kg/m³
  double SurfaceChloride = 0.0;             // kg/m³
  double ChlorideDiffusion = 0.0;           // cm²/year
  double CrackChlorideEffect = 0.0;         // cm²/year
  double ChlorideSafetyFactor = 0.0;
  double CargoVolume = 0.0;     // kN
  double ContainerCount = 0.0;
  std::int16_t CraneTravel = 0;  // 0 traverse, 1 travel
  std::int16_t AlwaysUseContainerCount = 0;
  std::int16_t ImportLoads = 0;
  std::int16_t SkipFatigueCheck = 0;  // 1 = the fatigue limit state is not checked
  std::int16_t BeamForceMethod = 0;

  bool operator==(const DesignConditions&) const = default;
};

}  // namespace dravik::kelvane
