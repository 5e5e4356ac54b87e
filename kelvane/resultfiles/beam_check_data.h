#pragma once
// The beam check records of the desktop program: what the frame analysis
// computed for the studied beam, read from the beam check file, shown and
// rechecked by the results window and written back.
//
// Two families of records, chosen by the format value (the first item of the
// file):
//   0         results by load case        BeamCaseResults
//   any other results by check point      BeamLines, CurrentBeamLine
//
// Indexes, wherever they appear:
//   side s — 0 upper side (上側), 1 lower side (下側)
//   part p — 0 support part (支点部): the first SupportPointCount check
//            points of a line; 1 span part (支間部): the others
//   load case c — 0 常時, 1 地震時, 2 クレーン時, 3 クレーン＋地震時, 4 牽引時,
//            5 接岸時
//   fatigue case a — 0 クレーン時, 1 クレーン＋地震時
//
// A value described as carried means nothing to the desktop program: it is
// read, kept and written back unchanged for the report program. The fields of
// the design method not in use stay zero.

#include <array>
#include <cstdint>
#include <string>
#include <vector>


namespace dravik::kelvane {

using BySide = std::array<double, 2>;             // [s]
using IntBySide = std::array<std::int16_t, 2>;    // [s]
using ByLoadSide = std::array<BySide, 2>;         // [load 0 permanent, 1 variable][s]
using ByStateSide = std::array<BySide, 5>;        // [load state t][s]

inline constexpr int kBeamLoadStates = 5;     // rows of a fatigue state list
inline constexpr int kLineValueSlots = 28;    // slots of LineValues

// ---------------------------------------------------------------- check point

struct BeamCheckPoint {
  // Reinforcement of the side.
  IntBySide BarLayerCode{};  // 1 to 3, for the net cover of the tension face
  IntBySide BarCount1{};     // 使用本数１
  IntBySide BarCount2{};
  IntBySide BarCount3{};
  BySide BarSize1{};  // designation as in the bar table; 0 = none (鉄筋径１)
  BySide BarSize2{};
  BySide BarSize3{};
  BySide LargestBarSize{};
  BySide SmallestBarSize{};
  BySide SmallestBarSpacing{};  // mm

  // Section values.
  BySide EffectiveDepth{};  // d, mm
  BySide SteelArea{};       // As, mm²
  BySide SteelRatio{};      // Pw
  BySide NeutralAxisRatio{};  // k, allowable-stress design
  BySide LeverArmRatio{};     // j, allowable-stress design
  BySide ShearBetaD{};
  BySide ShearBetaP{};
  BySide ShearBetaN{};
  BySide ServiceNeutralAxisRatio{};  // k of the serviceability check
  BySide ServiceLeverArmRatio{};     // j of the serviceability check
  BySide NetCover{};                 // c, mm
  BySide CrackWidthLimit{};          // 許容ひび割れ幅, mm
  BySide CrackFactorK1{};
  BySide CrackFactorK2{};
  BySide CrackFactorK3{};
  BySide FatigueUpperSteelRatio{};
  BySide FatigueLowerSteelRatio{};
  BySide FatigueNeutralAxisRatio{};
  BySide FatigueLeverArmRatio{};
  BySide FatigueSectionFactor{};

  std::int16_t StirrupSize = 0;  // designation; 0 = no stirrups
  double StirrupSetArea = 0.0;   // Aw of one stirrup set, mm²

  // Combination tables, carried. [a][k]: value a of load column or
  // combination k; [a][k][l]: entry l of table a for combination k.
  std::array<std::array<double, 15>, 4> LoadColumnValues{};
  std::array<std::array<double, 7>, 4> CombinationValues7{};
  std::array<std::array<std::array<double, 7>, 7>, 8> CombinationDetail7{};
  std::array<std::array<double, 4>, 4> CombinationValues4{};
  std::array<std::array<std::array<double, 5>, 4>, 8> CombinationDetail4{};

  // Allowable-stress design.
  BySide SteelStress{};          // σs, N/mm²
  BySide ConcreteStress{};       // σc
  BySide ShearStress{};          // τ
  BySide RequiredStirrupArea{};  // Awsn per 1000 mm

  // Codes of the governing load cases; 5 and 6 are seismic.
  IntBySide GoverningCaseCode{};
  IntBySide ShearCaseCode{};

  // Ultimate limit state (M and S also of allowable-stress design).
  BySide DesignMoment{};       // M or Md, kN·m, signed
  BySide RequiredSteelArea{};  // mm²
  BySide MomentCapacity{};     // Mu, kN·m
  BySide BendingRatio{};       // γi·Md/Mu
  BySide DesignShear{};        // S or Vd, kN, signed
  BySide ConcreteShearCapacity{};  // Vcd
  BySide StirrupShearCapacity{};   // Vsd
  BySide TotalShearCapacity{};     // Vyd
  BySide ShearRatio{};             // γi·Vd/Vyd
  BySide WebCrushingCapacity{};    // Vwcd
  BySide WebCrushingRatio{};       // γi·Vd/Vwcd

  // Serviceability.
  BySide ServiceMoment{};
  BySide SteelStressSe{};  // σse
  BySide CrackWidth{};     // W
  BySide ServiceShear{};
  BySide ServiceShearOther{};
  BySide ServiceConcreteShear{};
  BySide StirrupStress{};  // σwd
  // Chloride check: only the lower side is read and written.
  BySide ChlorideNetCover{};
  BySide CrackWidthRatio{};  // w/L
  BySide DiffusionCoefficient{};  // Dd
  BySide ChlorideConcentration{};  // Cd
  BySide ChlorideRatio{};          // γi·Cd/Clim

  // Fatigue.
  ByLoadSide FatigueMoment{};
  std::array<BySide, 2> FatigueMomentCarried{};  // [pair][s], carried
  BySide BendingStateCycles{};
  BySide ShearStateCycles{};
  ByLoadSide FatigueConcreteStress{};
  ByLoadSide FatigueTensionSteelStress{};
  ByLoadSide FatigueCompressionSteelStress{};
  ByLoadSide FatigueSteelStress{};
  BySide MaxWheelLoad{};        // Wm
  BySide UnladenWheelLoad{};    // Wu
  BySide FatigueVehicleKind{};
  IntBySide FatigueStateCount{};  // bending load states, at most 5
  ByStateSide SteelMinerTerm{};
  ByStateSide ConcreteMinerTerm{};
  BySide ConcreteFatigueCoefficient{};  // B
  BySide SteelEquivalentCycles{};       // Ns
  BySide ConcreteEquivalentCycles{};    // Nc
  BySide SteelFatigueStrength{};        // fsrd
  BySide ConcreteFatigueStrength{};     // fcrd
  BySide SteelFatigueRatio{};
  BySide ConcreteFatigueRatio{};
  BySide ShearMaxWheelLoad{};
  BySide ShearUnladenWheelLoad{};
  BySide PermanentShearForce{};   // Vpd, kN
  BySide VariableShearForce{};    // Vrd
  BySide FatigueShearCapacity{};  // Vcd
  BySide ShearVehicleKind{};
  BySide ShearStateCount{};  // a real in the file: rows follow its rounded value
  ByStateSide StirrupMinerTerm{};
  ByStateSide ShearStateLife{};
  BySide StirrupEquivalentCycles{};
  BySide ShearLifeSum{};
  BySide ShearFatigueStrength{};  // Vrcd
  BySide ShearFatigueRatio{};     // γi·Vrd/Vrcd
  BySide StirrupPermanentStress{};  // σwpd
  BySide StirrupVariableStress{};   // σwrd
  BySide StirrupFatigueStrength{};  // f'srd
  BySide StirrupFatigueRatio{};

  bool operator==(const BeamCheckPoint&) const = default;
};

// The check points of a beam line.
using CheckPointTable = std::vector<BeamCheckPoint>;

// ---------------------------------------------------------------- beam line

struct BeamLineRecord {
  std::int16_t LineFlag = 0;    // non-zero: the line carries check results
  std::int16_t EditMethod = 0;  // spread of a bar edit: 0 whole beam, 1 part, 2 point
  // Line-wide section values [q][s] of the older layouts (formats 1 to 9):
  // they reach the check points of the current line after a read.
  std::array<BySide, kLineValueSlots> LineValues{};
  std::int16_t SupportPointCount = 0;
  std::int16_t SpanPointCount = 0;
  std::int16_t CheckPointCount = 0;
  // Indexes 0 to CheckPointCount; the last element is a spare that stays zero.
  CheckPointTable CheckPoints;

  // The results window's check-point selector of each of its three beam
  // pages: the number of entries and, per list position, the check point it
  // names. Never in a file; they travel with every copy of the record.
  std::array<std::int16_t, 3> CheckPointListCount{};
  std::vector<std::int16_t> CheckPointOfListPos;

  bool operator==(const BeamLineRecord&) const = default;
};

// ---------------------------------------------------------------- head values

struct StirrupGroup {
  std::int16_t Size = 0;  // designation; 0 = none
  double Spacing = 0.0;   // mm
  double Angle = 0.0;     // degrees
  std::int16_t Legs = 0;
  double Area = 0.0;      // mm²

  bool operator==(const StirrupGroup&) const = default;
};

struct BeamCheckConditions {
  double SectionWidth = 0.0;  // 部材幅 b, mm
  BySide SideCover{};         // side face to the centre of the outer bar, mm
  BySide FaceCover{};         // tension face to the bar centre, mm
  BySide FatigueEffectiveDepth{};         // d of the fatigue section
  BySide FatigueCompressionSteelDepth{};  // d' of the fatigue section
  // [s][m]: m 0 bar arrangement code, 1 to 3 bar counts of groups 1 to 3.
  std::array<std::array<std::int16_t, 4>, 2> LineBarInts{};
  std::array<StirrupGroup, 2> StirrupGroups{};  // [p]
  double ServiceShearReduction = 0.0;  // factor on Vcd in the stirrup stress
  // Carried, numbered in file order from 1: reals 1 and 2, integers 1 to 20.
  std::array<double, 2> CarriedReals{};
  std::array<std::int16_t, 20> CarriedInts{};
  // Carried by the saved copy of format 10 and above after BeamLineCount.
  std::int16_t SavedCheckPointCount = 0;

  bool operator==(const BeamCheckConditions&) const = default;
};

// ---------------------------------------------------------------- by load case

using CaseTable = std::array<BySide, 6>;     // [c][s]
using FatigueTable = std::array<BySide, 2>;  // [a][s]

inline constexpr int kFatigueTables = 58;

struct BeamCaseResults {
  std::array<std::int16_t, 6> CaseChecked{};  // 1 or more: case c has results
  double MemberWidth = 0.0;                   // 部材幅 b, mm
  std::array<double, 2> HeadCarried1{};
  std::array<double, 5> HeadCarried2{};
  std::array<double, 4> HeadCarried3{};
  // [s][m]: m 1 to 3 bar counts of groups 1 to 3; m 0 carried.
  std::array<std::array<std::int16_t, 4>, 2> CaseBarCounts{};
  BySide CaseBarSize1{};
  BySide CaseBarSize2{};
  BySide CaseBarSize3{};
  std::array<BySide, 3> CaseLimitBarValues{};  // carried
  BySide CaseEffectiveDepth{};  // mm
  BySide CaseSteelArea{};
  BySide CaseSteelRatio{};
  BySide CaseNeutralAxisRatio{};  // allowable-stress design
  BySide CaseLeverArmRatio{};     // allowable-stress design
  BySide CaseBetaD{};
  BySide CaseBetaP{};
  BySide CaseBetaN{};
  std::int16_t CaseStirrupSize = 0;  // 補強鉄筋径; 0 = no stirrups
  double CaseStirrupSpacing = 0.0;   // 配置間隔, mm
  double CaseStirrupCarried = 0.0;
  double CaseStirrupArea = 0.0;      // Aw of one set, mm²
  BySide CaseStirrupShear{};         // Vsd
  BySide CaseCrackK{};
  BySide CaseCrackJ{};
  BySide CaseCrackCarried{};
  BySide CaseCrackWidthLimit{};
  std::array<BySide, 3> CaseLimitCarried{};
  double CaseTailCarried = 0.0;
  std::int16_t CaseTailInt = 0;  // carried
  std::array<std::int16_t, 2> CraneFatigueUsed{};  // [a] non-zero: fatigue results

  CaseTable UltMoment{};
  CaseTable UltRequiredSteel{};
  CaseTable UltMomentCapacity{};
  CaseTable UltMomentRatio{};
  CaseTable UltShear{};
  CaseTable UltConcreteShear{};
  CaseTable UltShearCapacity{};
  CaseTable UltShearRatio{};
  CaseTable UltWebCrushing{};
  CaseTable UltWebRatio{};
  CaseTable SvcMoment{};
  CaseTable SvcSteelStressIncrease{};
  CaseTable SvcCrackWidth{};
  CaseTable SvcShear{};
  CaseTable SvcCarried{};
  CaseTable SvcConcreteShear{};
  CaseTable SvcStirrupStress{};
  double CaseNetCover = 0.0;  // 純かぶり of the chloride check
  // Chloride check: only the lower side is used.
  CaseTable CaseChlorideWL{};
  CaseTable CaseDiffusionCoefficient{};
  CaseTable CaseChlorideConcentration{};
  CaseTable CaseChlorideRatio{};

  std::array<BySide, 6> FatigueHeadCarried{};  // [i][s]
  // Fatigue results of the two crane cases. Tables 16, 17 and 24 are not in
  // the file.
  std::array<FatigueTable, kFatigueTables> FatigueTables{};

  // Allowable-stress design.
  CaseTable CaseMoment{};          // M, kN·m
  CaseTable CaseBendingCarried{};
  CaseTable CaseConcreteStress{};  // σc
  CaseTable CaseSteelStress{};     // σs
  CaseTable CaseShear{};           // S, kN
  CaseTable CaseShearStress{};     // τ
  CaseTable CaseRequiredStirrupArea{};  // Awsn

  bool operator==(const BeamCaseResults&) const = default;
};

// ---------------------------------------------------------------- state

// Everything the beam check file carries between the programs, held by the
// desktop program from the show-results command until the next read.
struct BeamCheckData {
  // First item of the file last read; raised by 10 by a write when it lies
  // below 10 and is not 0.
  std::int16_t BeamFileFormat = 0;
  // Name in the DATA folder ("<data name>.HTk" …) and its saved copy (the
  // same with "B"), set by a read whose run flag names a DATA file. Empty
  // until then.
  std::string BeamFileName;
  std::string SavedBeamFileName;

  BeamCheckConditions Conditions;
  std::int16_t BeamLineCount = 0;
  std::vector<BeamLineRecord> BeamLines;  // indexes 0 to BeamLineCount
  // The line the engineer works on: a full copy of BeamLines[SelectedBeamLine].
  BeamLineRecord CurrentBeamLine;

  BeamCaseResults CaseResults;

  bool operator==(const BeamCheckData&) const = default;
};

}  // namespace dravik::kelvane
