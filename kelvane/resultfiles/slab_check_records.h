#pragma once
// The slab check records of the desktop program: the design values at the head
// of the slab check file, which every slab and beam check reads, and one
// record per slab panel (check position) for each design method.
//
// Indexes, wherever they appear:
//   direction i — 0 parallel to the face line (法線平行方向), 1 perpendicular
//   part j      — 0 support (支点部), 1 span (支間部)
//   side k      — 0 upper face (上側), 1 lower face (下側)
// The tension side of a part is the upper face at the support and the lower
// face in the span. Four-value lines of the file list (i, j) in the order
// (0, 0), (0, 1), (1, 0), (1, 1).
//
// A value described as carried means nothing to the desktop program: it is
// read, kept and written back unchanged, because the report program or the
// next run of the analysis-data builder relies on it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace dravik::kelvane {

using SlabByDirection = std::array<double, 2>;                           // [i]
using SlabQuad = std::array<std::array<double, 2>, 2>;                   // [i][j]
using SlabCells = std::array<std::array<std::array<double, 2>, 2>, 2>;  // [i][j][k]
using SlabByDirectionSide = std::array<std::array<double, 2>, 2>;        // [i][k]
using SlabByLoad = std::array<std::array<std::array<double, 2>, 2>, 2>; // [i][j][l]

inline constexpr int kFatigueListSize = 12;  // listed wheel loads and load states
using SlabByState =
    std::array<std::array<std::array<double, kFatigueListSize>, 2>, 2>;  // [i][j][t]

struct PierKindTriple {
  std::int16_t Kind = 0;
  std::array<double, 2> Values{};
  bool operator==(const PierKindTriple&) const = default;
};

// The head of the slab check file. Only the reader sets it.
struct SlabCheckHeader {
  // [r][s]: r 0 concrete γc, 1 reinforcement γs; s 0 ultimate, 1 serviceability,
  // 2 fatigue.
  std::array<std::array<double, 3>, 2> MaterialFactor{};
  std::array<std::array<double, 4>, 10> LoadFactor{};
  // γi: 0 slab ultimate, 0 to 3 beam ultimate, 4 serviceability, 5 fatigue.
  std::array<double, 6> StructureFactor{};
  // γb [r][c]: r 0 bending, 1 shear; c 0 ultimate, 1 ultimate (seismic),
  // 2 serviceability, 3 fatigue.
  std::array<std::array<double, 4>, 2> MemberFactor{};

  std::int16_t PanelLayoutSwitch = 0;  // carried: the report's slab figure
  std::int16_t DesignMethod = 0;       // 0 allowable-stress design, else limit state
  std::int16_t SlabShearBarsUsed = 0;  // carried
  std::int16_t SlabShearBarLegs = 0;   // carried
  std::int16_t ShearBarAreaSwitch = 0; // carried: the report's shear-bar texts
  double ChlorideSafetyFactor = 0.0;   // γcl

  // Pile grid lists, carried. PileGridCount[0] values along the face line,
  // PileGridCount[1] perpendicular to it; the vectors hold exactly that many
  // values, the first of the file first.
  std::array<std::int16_t, 2> PileGridCount{};
  std::vector<double> PileGridParallel;
  std::vector<double> PileGridPerpendicular;

  double ConditionValue = 0.0;  // carried
  std::int16_t UseInputCover = 0;
  std::int16_t ChlorideCheckOn = 0;
  std::int16_t ConditionSwitch3 = 0;  // carried
  std::int16_t ConditionSwitch4 = 0;  // carried
  std::int16_t FatigueBarChoice = 0;  // 0 larger of the two bar sizes, else smaller

  std::array<double, 2> CrackWidthCoefficient{};  // [k]
  double SlabShrinkageStrain = 0.0;
  double BeamShrinkageStrain = 0.0;
  double StirrupStressLimit = 0.0;

  double ChlorideLimit = 0.0;
  double SurfaceChloride = 0.0;
  double DiffusionCoefficientDk = 0.0;  // cm²/year
  double DiffusionCoefficientD0 = 0.0;  // cm²/year
  double DesignServiceLife = 0.0;       // years

  double ScaledConditionValue = 0.0;  // carried

  std::array<std::array<double, 2>, 2> EffectiveCover{};  // [k][i], mm
  std::array<std::array<std::array<double, 2>, 2>, 2> CarriedTable{};

  double ConcreteYoungModulus = 0.0;  // carried
  double SteelYoungModulus = 0.0;
  double ModularRatio = 0.0;

  std::array<double, 2> CarriedPair{};
  std::int16_t CarriedSwitch = 0;
  std::int16_t FatigueCheckOff = 0;

  PierKindTriple PierKindValues;  // carried
  std::array<double, 3> CarriedTriple{};
  std::array<double, 3> SlabShearBarValues{};  // carried

  double AllowableConcreteStress = 0.0;  // σca, N/mm²
  double AllowableSteelStress = 0.0;     // σsa
  double AllowableShearStress = 0.0;     // τa of the slabs
  std::array<double, 2> BeamAllowableShearStress{};  // 0 without stirrups, 1 with

  // [s]: limit state 0 ultimate, 1 serviceability, 2 fatigue.
  std::array<double, 3> ConcreteDesignStrength{};
  std::array<double, 3> SteelDesignYieldStrength{};
  std::array<double, 3> SteelDesignTensileStrength{};
  std::array<double, 3> PunchingShearDesignStrength{};
  std::array<double, 3> ShearDesignStrength{};
  std::array<double, 3> CarriedStrength{};
  double StirrupDesignYieldStrength = 0.0;

  std::int16_t SlabCheckPointCount = 0;

  bool operator==(const SlabCheckHeader&) const = default;
};

// One slab panel under allowable-stress design. Bar sizes and spacing are the
// engineer's; d, M and S come from the analysis-data builder; the rest are the
// allowable-stress slab check's results.
struct SlabCheckPointAllowable {
  SlabCells BarSize1{};  // designation
  SlabCells BarSize2{};  // 0 = none
  SlabCells EffectiveDepth{};     // mm
  SlabCells DesignMoment{};       // kN·m, signed
  SlabCells RequiredSteelArea{};  // mm² per 1000 mm
  SlabCells BarSpacing{};         // mm
  SlabCells SteelArea{};          // mm² per 1000 mm
  SlabCells SteelRatio{};
  SlabCells NeutralAxisRatio{};
  SlabCells LeverArmRatio{};
  SlabCells ConcreteStress{};  // N/mm²
  SlabCells SteelStress{};     // N/mm²
  // Shear is a matter of the support part: [i][k].
  SlabByDirectionSide ShearForce{};   // kN
  SlabByDirectionSide ShearStress{};  // N/mm²

  bool operator==(const SlabCheckPointAllowable&) const = default;
};

// One slab panel under limit-state design.
struct SlabCheckPointLimit {
  SlabCells BarSize1{};
  SlabCells BarSize2{};
  SlabCells EffectiveDepth{};
  SlabCells DesignMoment{};
  SlabCells RequiredSteelArea{};
  SlabCells BarSpacing{};
  SlabCells SteelArea{};
  SlabCells SteelRatio{};
  SlabCells MomentCapacity{};
  SlabCells BendingRatio{};

  double PunchBetaD = 0.0;
  double PunchBetaP = 0.0;
  double PunchBetaR = 0.0;
  double PunchDepth = 0.0;
  double PunchSteelRatio = 0.0;
  double PunchLengthA = 0.0;  // carried
  double PunchLengthB = 0.0;  // carried
  std::array<double, 2> PunchShearForce{};  // [0] variable load, [1] design Vd
  double PunchPerimeter = 0.0;              // carried
  double PunchPerimeterP = 0.0;
  double PunchCapacity = 0.0;

  SlabQuad CrackDepth{};
  SlabQuad CrackMoment{};  // > 0: tension at the lower side
  SlabQuad CrackSteelRatio{};
  SlabQuad CrackSteelArea{};
  SlabQuad NeutralAxisRatio{};
  SlabQuad SteelStressSe{};
  SlabQuad CrackWidth{};
  SlabQuad CrackWidthLimit{};

  SlabByDirection ShearBetaD{};
  SlabByDirection ShearBetaP{};
  SlabByDirection ShearBetaN{};
  SlabByDirection ShearDepth{};
  SlabByDirection ShearSteelRatio{};
  SlabByDirection ShearSteelArea{};
  SlabByDirection ShearForce{};
  SlabByDirection ShearCapacity{};
  SlabByDirection ShearRatio{};
  // Carried from the analysis-data builder: the slab stirrup designation it
  // writes after the shear ratio, and the stirrup stress σw of the line that
  // follows when the ratio exceeds 0.7 and a stirrup is given. The report
  // reads both; no check of the desktop program uses them.
  SlabByDirection SlabStirrupBar{};
  SlabByDirection StirrupStress{};

  SlabQuad NetCover{};
  SlabQuad ChlorideWL{};
  SlabQuad DiffusionCoefficient{};
  SlabQuad ChlorideConcentration{};
  SlabQuad ChlorideRatio{};

  SlabQuad CompressionSteelDepth{};
  SlabQuad FatigueSideValue{};  // > 0: tension at the lower side
  SlabQuad FatigueSteelRatio{};  // not held by the file
  SlabQuad FatigueSteelArea{};
  SlabQuad FatigueNeutralAxisRatio{};
  SlabByLoad FatigueMoment{};  // l 0 permanent load, 1 variable load
  SlabByLoad FatigueSteelStress{};
  SlabByLoad FatigueConcreteStress{};

  std::int16_t FatigueVehicleKind = 0;
  std::string FatigueVehicleName;  // carried
  double FatigueVehicleLoad = 0.0;  // carried
  double UnladenWheelLoad = 0.0;
  double MaxWheelLoad = 0.0;
  std::int16_t FatigueLoadCount = 0;  // 0 to 12
  std::array<double, kFatigueListSize> FatigueLoads{};

  SlabQuad FatigueStateCount{};  // whole number 0 to 12 held as a real
  SlabQuad ConcreteEquivalentCycles{};
  SlabQuad SteelEquivalentCycles{};
  SlabQuad ConcreteFatigueCoefficient{};
  SlabByState StateCycles{};
  SlabByState StateSteelStress{};
  SlabByState StateConcreteStress{};
  SlabByState SteelMinerTerm{};
  SlabByState ConcreteMinerTerm{};

  SlabQuad SteelFatigueStrength{};
  SlabQuad SteelFatigueRatio{};
  SlabQuad ConcreteFatigueStrength{};
  SlabQuad ConcreteFatigueRatio{};
  SlabQuad FatiguePunchCapacity{};
  SlabQuad PermanentPunchForce{};
  SlabQuad PunchFatigueStrength{};
  SlabQuad PunchFatigueRatio{};

  bool operator==(const SlabCheckPointLimit&) const = default;
};

// Everything the slab check file puts in memory. Only the array of the
// header's DesignMethod is sized and filled by a read; the other keeps what it
// held.
struct SlabCheckData {
  // "<data name>.sbk" (allowable stress) or ".sbg" (limit state), and the
  // saved copy's name with "B" after the extension; set by each read and used
  // as they stand by the writer.
  std::string SlabFileName;
  std::string SavedSlabFileName;

  SlabCheckHeader Header;
  std::vector<SlabCheckPointAllowable> SlabAllowablePoints;
  std::vector<SlabCheckPointLimit> SlabLimitPoints;

  bool operator==(const SlabCheckData&) const = default;
};

}  // namespace dravik::kelvane
