#pragma once
// The moving-load pass (mode 2): the check points of the studied beam line
// with their load items from the influence-line pass (jbp_data.csv), the
// vehicles placed by the moving-load effect program (jtp_data.csv), the
// pile-head items and the combination flag tables (ktp_data.csv), combined
// with the load factors of every combination, the worst choice of factors
// kept; then the checks with these forces, the rewritten combination file
// DATA/<name>.cmb and the DATA beam check file.
//
// Pairs hold the value of side 1 (lower) first and of side 0 (upper) second;
// a value per side ([s]) holds side 0 first. Pair index i fills side 1 − i.
// Units: kN, kN·m, mm, mm², N/mm².

#include <array>
#include <filesystem>
#include <vector>

#include "common/combination_file.h"
#include "platform/result.h"
#include "torvane/checks/beam_check_results.h"
#include "torvane/checks/design_data.h"

namespace dravik::torvane {

class CFrameAnalysisDoc;

inline constexpr int kPlacedItems = 15;
inline constexpr int kUltimateCombinations = 7;
inline constexpr int kServiceCombinations = 4;
inline constexpr int kUltimateSlots = 7;
inline constexpr int kServiceSlots = 5;
inline constexpr int kFlagColumns = 15;
inline constexpr int kMaxSpectrumLevels = 5;
// Series of the vehicles of jtp_data.csv.
inline constexpr int kGantryCraneSeries = 3;

// The load item of each column of the flag tables.
inline constexpr std::array<int, kFlagColumns> kItemOfColumn{0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 7, 8, 12, 13, 14};

using ForcePair = std::array<double, 2>;
using SideValue = std::array<double, 2>;
using SideInt = std::array<int, 2>;

// Placed vehicles of one pair index: one entry per placement value.
struct PlacedVehicleList {
  std::vector<int> Series;
  std::vector<double> Total;
  std::vector<double> Rated;
  std::vector<double> Moment;
  std::vector<double> Shear;
};

// The fatigue values of one side of a check point.
struct PlacedFatigue {
  int SeriesM = 0;
  int SeriesV = 0;
  int LevelsM = 0;
  int LevelsV = 0;
  double N0M = 0;
  double N0V = 0;
  double RatedV = 0;
  double RatedM = 0;
  double TotalV = 0;
  double TotalM = 0;
  double Mp = 0;
  double Mr = 0;
  double Vp = 0;
  double Vr = 0;
  std::array<double, 4> StressMp{};  // σc, σs, σs', larger of σs and σs'
  std::array<double, 4> StressMr{};
  double Slope = 0;
  std::array<double, kMaxSpectrumLevels> NsLevel{};
  std::array<double, kMaxSpectrumLevels> NcLevel{};
  double SumNs = 0;
  double SumNc = 0;
  double Frds = 0;
  double Frdc = 0;
  double RatioS = 0;
  double RatioC = 0;
  double Vpd = 0;
  double Vrd = 0;
  double Vcdf = 0;
  double Vrcd = 0;
  double RatioVf = 0;
  std::array<double, kMaxSpectrumLevels> NvLevel{};
  double SumNv = 0;
  std::array<double, kMaxSpectrumLevels> NwLevel{};
  double SumNw = 0;
  double SigmaWrd = 0;
  double SigmaWr = 0;
  double Frdw = 0;
  double RatioWf = 0;
};

// One check point of the studied beam line in the moving-load pass.
struct CPlacedCheckPoint {
  std::array<double, 6> FixedMoment{};
  std::array<double, 6> FixedShear{};
  std::array<ForcePair, kPlacedItems> ItemMoment{};
  std::array<ForcePair, kPlacedItems> ItemShear{};

  // Placed loads per pair index; cranes per condition (0 常時, 1 地震時).
  std::array<PlacedVehicleList, 2> Vehicles;
  std::array<std::array<PlacedVehicleList, 2>, 2> Cranes;  // [condition][p]

  // Section of the chosen bars.
  std::array<std::array<double, 3>, 2> LayerDiameter{};
  SideValue MaxDiameter{};
  SideValue MinDiameter{};
  SideValue MinSpacing{};
  double StirrupDiameter = 0;
  double StirrupArea = 0;
  SideInt BarLayers{};
  std::array<std::array<int, 3>, 2> BarCount{};
  SideValue EffectiveDepth{};
  SideValue SteelArea{};
  SideValue SteelRatio{};
  SideValue BetaD{};
  SideValue BetaP{};
  SideValue BetaN{};
  SideValue K{};
  SideValue Jz{};
  SideValue Cover{};
  SideValue AllowableCrackWidth{};
  SideValue K1{};
  SideValue K2{};
  SideValue K3{};
  SideValue TensionRatio{};      // pT
  SideValue CompressionRatio{};  // pC
  SideValue Kf{};
  SideValue Jf{};
  SideValue Kappa{};

  // Governing forces and the codes of their combinations.
  SideInt MomentCode{};
  SideInt ShearCode{};
  SideValue Md{};
  SideValue Vd{};
  std::array<ForcePair, kUltimateCombinations> UltMoment{};
  std::array<ForcePair, kUltimateCombinations> UltShear{};
  std::array<std::array<ForcePair, kUltimateSlots>, kUltimateCombinations> UltMomentItems{};
  std::array<std::array<ForcePair, kUltimateSlots>, kUltimateCombinations> UltShearItems{};
  std::array<std::array<ForcePair, kUltimateSlots>, kUltimateCombinations> UltMomentFactors{};
  std::array<std::array<ForcePair, kUltimateSlots>, kUltimateCombinations> UltShearFactors{};
  SideValue Ms{};
  SideValue Vs{};
  std::array<ForcePair, kServiceCombinations> SvcMoment{};
  std::array<ForcePair, kServiceCombinations> SvcShear{};
  std::array<std::array<ForcePair, kServiceSlots>, kServiceCombinations> SvcMomentItems{};
  std::array<std::array<ForcePair, kServiceSlots>, kServiceCombinations> SvcShearItems{};
  std::array<std::array<ForcePair, kServiceSlots>, kServiceCombinations> SvcMomentFactors{};
  std::array<std::array<ForcePair, kServiceSlots>, kServiceCombinations> SvcShearFactors{};

  // Check results per side; allowable-stress design uses RequiredArea and
  // the four values after it.
  SideValue RequiredArea{};  // Asreq
  SideValue Mud{};
  SideValue RatioM{};
  SideValue Vcd{};
  SideValue Vsd{};
  SideValue Vyd{};
  SideValue RatioV{};
  SideValue Vwcd{};
  SideValue RatioW{};
  SideValue SteelStressSe{};  // σse, kN/mm²
  SideValue CrackWidth{};
  SideValue Vcds{};
  SideValue StirrupStress{};  // σwpd
  double ChlorideCover = 0;   // lower side only
  double CrackStrain = 0;
  double DiffusionDesign = 0;
  double ChlorideDesign = 0;
  double RatioCl = 0;
  SideValue SigmaC{};
  SideValue SigmaS{};
  SideValue Tau{};
  SideValue RequiredStirrupArea{};

  std::array<PlacedFatigue, 2> Fatigue{};
};

// One entry of a combination: the load item and its row of the load factor
// table.
struct CombinationEntry {
  int Item = 0;
  int FactorRow = 0;
};

struct CombinationTables {
  std::array<std::array<int, kFlagColumns>, kUltimateCombinations> Ultimate{};
  std::array<std::array<int, kFlagColumns>, kServiceCombinations> Service{};
  std::array<std::vector<CombinationEntry>, kUltimateCombinations> UltimateEntries;
  std::array<std::vector<CombinationEntry>, kServiceCombinations> ServiceEntries;
};

// The combination file as read, to be written back.
using CombinationFile = batch::CombinationFile;

// The check points and result records of one study position.
struct BeamLineHolder {
  CLimitCheckResults Limit;
  CAllowableCheckResults Allowable;
  std::vector<CPlacedCheckPoint> Supports;
  std::vector<CPlacedCheckPoint> Spans;
};

// Everything the pass keeps for the run.
struct MovingLoadState {
  CombinationFile Cmb;
  std::vector<BeamLineHolder> BeamLines;
  std::vector<CPlacedCheckPoint> Supports;
  std::vector<CPlacedCheckPoint> Spans;
  CombinationTables Tables;
  std::filesystem::path BeamFile;  // DATA/<name>.HTk, .HTg, .HHk or .HHg
};

// The steps, each on the state of the pass; the folder is the program folder.
// The combination file, the selected record of each direction one of its
// list.
Status ReadCombinationFile(const std::filesystem::path& file, CombinationFile& cmb);
Status WriteCombinationFile(const std::filesystem::path& file, const CombinationFile& cmb, int checkDirection,
                            const CombinationTables& tables);
// Per study position of the check direction: empty records, m support
// points and m − 1 span points.
void CreateBeamLineHolders(MovingLoadState& state, const CDesignData& design, int checkDirection);
Status ReadMemberForceFile(const std::filesystem::path& file, MovingLoadState& state, const CDesignData& design);
Status ReadLoadPositions(const std::filesystem::path& file, MovingLoadState& state, CDesignData& design);
Status ReadCombinationTables(const std::filesystem::path& file, MovingLoadState& state, const CDesignData& design);
Status BuildCombinationIndex(CombinationTables& tables, const CDesignData& design);
void TakeGoverningPlacedLoads(std::vector<CPlacedCheckPoint>& points);
// variant 0 "各諸元の最大値を採用する", else "固定荷重の値を採用する".
void CombineLoadItems(MovingLoadState& state, const CDesignData& design, int variant);

}  // namespace dravik::torvane
