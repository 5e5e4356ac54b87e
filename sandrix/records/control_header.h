#pragma once
// The design choices, materials, factors, plan geometry and counts of the
// control file, and the material values derived from them.

#include <array>

namespace dravik::sandrix {

class CControlHeader {
 public:
  // Basic conditions.
  int PierType = 0;
  int HasInclinedPiles = 0;
  int ImportLoads = 0;  // always 0 after reading: imported loads are not used
  int SlabDesign = 0;
  int BeamDesign = 0;
  int InfluenceLinePattern = 0;
  int InfluenceSettlement = 0;
  int MovingLoadPattern = 0;
  int CraneInfluenceOption = 0;
  int LimitStateDesign = 0;  // 1 limit-state design, 0 allowable-stress design
  int BeamCalcMethod = 0;    // 1 beams checked with influence lines
  int BeamForceMethod = 0;
  int CheckDirection = 0;  // 0 perpendicular to the face line, 1 parallel

  // Materials: N/mm², Young's moduli kN/mm².
  double ConcreteStrength = 0.0;
  double ConcreteModulus = 0.0;
  double RebarModulus = 0.0;
  double RebarAllowable = 0.0;
  double RebarYield = 0.0;
  double RebarTensile = 0.0;

  // Factors. MaterialFactor rows: concrete, reinforcement; columns: ultimate,
  // serviceability, fatigue. LoadFactor rows: 自重, 常時 積載, 地震時 積載,
  // 地震力, 常時 クレーン, 地震時 クレーン, 接岸力・牽引力, 揚圧力, 杭頭 常時,
  // 杭頭 地震時; columns: ultimate ordinary, ultimate seismic,
  // serviceability, fatigue. StructureFactor: 常時, 地震時, 牽引時, 接岸時,
  // serviceability, fatigue. MemberFactor rows: bending and axial force, shear.
  std::array<std::array<double, 3>, 2> MaterialFactor{};
  std::array<std::array<double, 4>, 10> LoadFactor{};
  std::array<double, 6> StructureFactor{};
  std::array<std::array<double, 4>, 2> MemberFactor{};
  double ChlorideSafetyFactor = 0.0;
  int CoverFromInput = 0;
  std::array<double, 2> CrackWidthCoef{};  // upper, lower side
  std::array<double, 2> ShrinkageCoef{};   // slab, beam
  int ChlorideCheck = 0;
  // Limit and surface concentration, design and base diffusion coefficient.
  std::array<double, 4> ChlorideValues{};
  int CraneTravel = 0;
  double CargoVolume = 0.0;
  double ContainerCount = 0.0;
  int FatigueFlag2 = 0;
  int FatigueCheckOff = 0;
  // In LoadCase order 0..5.
  std::array<int, 6> SituationChecked{};

  // Pier dimensions, m.
  double PlanLength = 0.0;
  double PlanWidth = 0.0;
  double TopElevation = 0.0;
  double BottomElevation = 0.0;
  double JointSlabWidth = 0.0;  // 0: no connecting slab
  int JointSlabMethod = 0;      // 0 as a member, 1 as a load
  int JointSlabSeaSide = 0;
  int JointSlabLandSide = 0;
  double WaterDepthFront = 0.0;
  double WaterDepthBack = 0.0;
  double SlopeStart = 0.0;
  double SlopeEnd = 0.0;
  int SlabDivision = 0;
  double InnerSlabThickness = 0.0;
  double EdgeSlabThickness = 0.0;
  int SlabThicknessMode = 0;
  int PileRowsPar = 0;
  int PileRowsPerp = 0;
  double SuperstructureDepth = 0.0;

  // Study settings and durability.
  int RoundingMethod = 0;  // 0 四捨五入, 1 五捨五入
  int StudyCountPar = 0;
  int StudyCountPerp = 0;
  double CathodicRate = 0.0;
  double ServiceLife = 0.0;    // years
  double CathodicYears = 0.0;  // years

  // Soil conversion and seismic coefficient.
  double CohesiveDivisor = 0.0;  // X of qu = N / X
  int SeismicByFactors = 0;
  double RegionalFactor = 0.0;
  double GroundFactor = 0.0;
  double ImportanceFactor = 0.0;
  double SeismicCoefficient = 0.0;

  // Height of the pile head below the deck top, m.
  double PileHeadLevel = 0.0;

  // Connecting slab and pile options.
  double JointSlabThickness = 0.0;
  double JointSlabWeight = 0.0;
  double JointPavementThickness = 0.0;
  double JointPavementWeight = 0.0;
  double JointSlabApron = 0.0;
  int PileTipCondition = 0;   // 1 hinged tip
  int PileLengthSetting = 0;  // 0 from half the superstructure depth, 1 from its underside
  // The plane in which raked piles lean: 0 across the face line (the tip
  // moves in X), 1 along it (in Z).
  int InclinationDirection = 0;
  int PileSelfWeight = 0;

  // Derived material values, per n = 0 ultimate, 1 serviceability, 2 fatigue.
  std::array<double, 3> ConcreteDesign{};
  std::array<double, 3> RebarYieldDesign{};
  std::array<double, 3> RebarTensileDesign{};
  std::array<double, 3> ConcreteTerm1{};  // f'pcd
  std::array<double, 3> ConcreteTerm2{};  // f'vcd
  std::array<double, 3> ConcreteTerm3{};  // f'wcd
  double RebarShearYield = 0.0;
  double ModularRatio = 0.0;
  double AllowableStressA = 0.0;                // σca
  double AllowableStressB = 0.0;                // τa3
  std::array<double, 2> AllowableStressC{};     // τa1, τa2

  // Switches of the frame load situations: [0] always 1, [1] and [2] from
  // SituationChecked[0] and [1], [3] and [4] from SituationChecked[4] and [5]
  // (perpendicular direction only), [5] the influence-line uplift.
  std::array<int, 6> FrameSituation{};

  double ControlConstant200 = 200.0;

  // Reaction of the connecting slab on the beam line, kN.
  double JointSlabLoad = 0.0;
};

}  // namespace dravik::sandrix
