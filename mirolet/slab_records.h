#pragma once
// The design-condition record of a report run and the slab records: one
// record per deck-slab panel and one per vehicle of the slab design file.
//
// Indexes of the slab values: [dir] 0 法線平行方向, 1 法線直角方向; [part]
// 0 支点部 (support), 1 支間部 (span); [side] 0 上側, 1 下側; [arr] vehicle
// arrangement 0..2; [row] 0..1; [k] 0 permanent, 1 variable action; [i] load
// state 0..11. Every member starts at zero.

#include <array>
#include <string>
#include <vector>

#include "mirolet/pier_limits.h"

namespace dravik::mirolet {

template <class T, std::size_t A, std::size_t B>
using Table2 = std::array<std::array<T, B>, A>;
template <class T, std::size_t A, std::size_t B, std::size_t C>
using Table3 = std::array<Table2<T, B, C>, A>;

using DirPart = Table2<double, 2, 2>;             // [dir][part]
using DirPartSide = Table3<double, 2, 2, 2>;      // [dir][part][side]
using DirPartLoad = Table3<double, 2, 2, 2>;      // [dir][part][k]

// The vehicles of the input, the contact patches of one vehicle and the
// fatigue load levels of the slab check (pier_limits.h).
inline constexpr int kMaxVehicles = kInputMovingLoads;
inline constexpr int kMaxVehiclePoints = kInputVehiclePatches;
inline constexpr int kMaxLoadStates = kSlabFatigueLevels;
inline constexpr int kVehicleNameBytes = 127;
inline constexpr int kSgpNameBytes = 255;

struct ReportConditions {
  // Head of the slab check file.
  Table2<double, 2, 3> CheckHeadA{};
  Table2<double, 10, 4> CheckHeadB{};
  std::array<double, 6> StructureFactor{};  // γi
  std::array<double, 8> MemberFactor{};     // γb
  int PlanLabelStyle = 0;
  int HeadDesignMethod = 0;
  int UpliftIncluded = 0;
  int UpliftFactorFour = 0;
  int UpliftFactorOne = 0;
  std::vector<double> GridCoordX;
  std::vector<double> GridCoordY;
  double ChlorideHeadValue = 0.0;
  int ChlorideHeadFlag = 0;
  int ChlorideCheck = 0;
  std::array<double, 5> ShearCrackParams{};
  std::array<double, 4> ChlorideValues{};  // Clim, C0, Dk, D0
  double ChlorideValue5 = 0.0;
  int FatigueCheckOff = 0;
  // The check direction the builder writes: non-zero labels the load
  // directions left/right, zero sea/land.
  int LeftRightLabels = 0;
  double PlanExtentX = 0.0;
  double PlanExtentY = 0.0;
  double SelfWeightLayer = 0.0;
  double UnitWeightSlab = 0.0;
  double UnitWeightLayer = 0.0;
  std::array<double, 3> UpliftValues{};
  int LimitStateDesign = 0;
  double AllowableConcreteStress = 0.0;  // σca, N/mm²
  double AllowableSteelStress = 0.0;     // σsa
  double AllowableShearStress = 0.0;     // τa of the slab
  std::array<double, 2> BeamAllowableShearStress{};
  Table2<double, 5, 3> DesignStrength{};  // [kind][limit state]
  double RebarModulus = 0.0;               // Es, kN/mm²
  double StrengthLineValue = 0.0;

  // DATA/<name>.sgp.
  int VehicleCount = 0;
  std::array<std::string, kMaxVehicles> VehicleNames{};

  // rc_shgn.csv.
  int UniformSelfWeight = 0;
  double SlabThickness = 0.0;
  double EndSlabThickness = 0.0;
  int ExtraCasesPresent = 0;
  double GridCount1 = 0.0;
  double GridCount2 = 0.0;
  std::array<int, 3> ShgnInts{};
  std::array<double, 4> FrameGeometry{};
  int RowCount1 = 0;
  int RowCount2 = 0;
  double SpecValue = 0.0;
  int GridLineCountA = 0;
  int GridLineCountB = 0;
  int ShgnUnusedInt = 0;
  int LastFrameIndex = 0;
  std::array<double, 7> ShgnReals{};
  int FigureInt = 0;
  int GantryCraneTable = 0;
  int EffectFigureFlagA = 0;
  int MemberForceFlag = 0;
  int EffectFigureFlagB = 0;
  int SlabCheckOn = 0;
  int BeamCheckOn = 0;
  std::array<int, 2> HeaderCopy{};

  // The beam check result file.
  double BeamWidth = 0.0;  // b, mm
  std::array<double, 11> BeamSection{};
  std::array<int, 2> BarLayerCount{};
  Table2<int, 2, 3> BarsPerLayer{};
  // [p][m]: p 0 support, 1 span; m 0 diameter (0 none), 1 spacing (mm),
  // 2 angle (degrees), 3 area Aw (mm²).
  Table2<double, 2, 4> ShearBar{};
  std::array<int, 2> BeamFileInts{};
  std::array<int, 12> CasePresent{};
  std::array<int, 6> CaseFlags{};
  std::array<int, 2> SideChecked{};
};

struct SlabPanelRecord {
  // DATA/<name>.sgp, part 2.
  double SpanX = 0.0;
  double SpanY = 0.0;
  double SpanRatio = 0.0;
  int SupportType = 0;
  int PanelCode = 0;
  double PanelValue = 0.0;
  double PunchingOffset = 0.0;

  // Part 1.
  std::vector<double> VehicleWheelLoad;
  std::vector<double> VehicleEquivalentLoad;
  std::vector<double> VehicleLaneWidth;
  std::array<double, 4> UniformLoads{};
  std::array<double, 3> CoefX{};
  std::array<double, 3> CoefY{};
  Table2<double, 4, 3> CoefMx{};
  Table2<double, 4, 3> CoefMy{};
  std::array<double, 2> CoefQ{};
  std::array<double, 4> ExtraCoefA{};
  std::array<double, 4> ExtraCoefB{};
  using ByArrangement = Table2<std::vector<double>, 3, 2>;  // [arr][row], entry per vehicle
  ByArrangement VehicleMx, VehicleMy, VehicleSx, VehicleSy, VehicleU, VehicleV, VehicleP;
  std::array<double, 3> GoverningLoad{};  // P, u, v
  int GoverningArrangement = 0;
  std::array<double, 3> ExtraPairA{};
  std::array<double, 3> ExtraPairB{};
  std::array<double, 2> ExtraPair{};

  // Part 2: cases D, S, M1, Wu, M2.
  Table2<double, 5, 2> CaseMx{};
  Table2<double, 5, 2> CaseMy{};
  std::array<double, 5> CaseSx{};
  std::array<double, 5> CaseSy{};
  Table2<double, 4, 2> CombMx{};
  Table2<double, 4, 2> CombMy{};
  std::array<double, 4> CombSx{};
  std::array<double, 4> CombSy{};
  Table2<double, 4, 5> CombFactors{};  // cases D, S, M1, M2, Wu
  Table3<double, 5, 4, 5> CombFactorsKept{};  // factors after the other five values
  Table2<double, 3, 2> SvcMx{};
  Table2<double, 3, 2> SvcMy{};
  std::array<double, 3> SvcSx{};
  std::array<double, 3> SvcSy{};
  Table2<double, 3, 4> SvcFactors{};
  Table2<double, 2, 2> FatMx{};
  Table2<double, 2, 2> FatMy{};
  std::array<double, 2> FatSx{};
  std::array<double, 2> FatSy{};
  Table2<double, 2, 2> FatFactors{};

  // The slab check file, both design methods.
  DirPartSide BendDepth{}, BendMoment{}, BendSteelRequired{}, BendBarDia1{}, BendBarDia2{}, BendBarPitch{},
      BendSteel{}, BendSteelRatio{};
  // Allowable-stress design.
  DirPartSide NeutralAxisRatio{}, LeverArmRatio{}, ConcreteStress{}, SteelStress{};
  Table2<double, 2, 2> ShearForceS{};     // [dir][side]
  Table2<double, 2, 2> ShearStressTau{};  // [dir][side]
  // Limit-state design.
  DirPartSide BendCapacity{}, BendCheckRatio{};
  double PunchBetaD = 0.0, PunchBetaP = 0.0, PunchBetaR = 0.0, PunchDepth = 0.0, PunchSteelRatio = 0.0;
  double PunchValueA = 0.0, PunchValueB = 0.0, PunchWheelLoad = 0.0, PunchShear = 0.0;
  double PunchLoadPerimeter = 0.0, PunchSectionPerimeter = 0.0, PunchCapacity = 0.0;
  DirPart SvcDepth{}, CrackMoment{}, CrackBarDia1{}, CrackBarDia2{}, CrackBarPitch{}, CrackSteel{},
      CrackSteelRatio{}, CrackNeutralAxisRatio{}, CrackSteelStress{}, CrackWidth{}, CrackWidthLimit{};
  std::array<double, 2> ShearBetaD{}, ShearBetaP{}, ShearBetaN{}, ShearDepth{}, ShearSteelRatio{}, ShearSteel{},
      ShearForce{}, ShearCapacity{}, ShearRatio{};
  // The fourth value of each direction's second shear line: the shear
  // reinforcement σwd of that direction was worked for (0: none, or none
  // worked for the bars the line shows).
  std::array<double, 2> ShearFileValue{};
  std::array<double, 2> ShearExtra{};
  DirPart ChlorideCover{}, ChlorideCrackRatio{}, ChlorideDiffusion{}, ChlorideConcentration{}, ChlorideRatio{};
  DirPart FatigueExtraA{}, FatigueExtraB{}, FatigueBarDia1{}, FatigueBarDia2{}, FatigueBarPitch{}, FatigueSteel{},
      FatigueExtraC{};
  DirPartLoad FatigueMoment{}, FatigueSteelStress{}, FatigueConcreteStress{};
  int FatigueLoadKind = 0;
  Table2<int, 2, 2> FatigueStateCount{};
  DirPart FatigueLifeSteel{}, FatigueLifeConcrete{}, FatigueB{};
  using ByState = Table3<double, 2, 2, kMaxLoadStates>;
  ByState FatigueCycles{}, FatigueSteelStressRange{}, FatigueConcreteStressRange{}, FatigueSteelCycles{},
      FatigueConcreteCycles{};
  DirPart FatigueSteelStrength{}, FatigueSteelRatio{}, FatigueConcreteStrength{}, FatigueConcreteRatio{};
  DirPart FatiguePunchCapacity{}, FatiguePermanentShear{}, FatiguePunchStrength{}, FatiguePunchRatio{};
};

struct SgpExtraRecord {
  int TypeCode1 = 0;
  int TypeCode2 = 0;
  std::string Name;  // at most 255 bytes, without the line end
  double Value1 = 0.0;
  double Value2 = 0.0;
  int PointCount = 0;
  Table2<double, 5, kMaxVehiclePoints> Points{};
};

}  // namespace dravik::mirolet
