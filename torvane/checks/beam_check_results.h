#pragma once
// The results of the beam section checks: one record for limit-state design
// and one for allowable-stress design. Each holds the values of the candidate
// bar arrangement tried last on each side, which is the chosen one.
//
// Indexes: side s (0 upper, 1 lower); load situation j (0 常時, 1 地震時,
// 2 クレーン設置時, 3 クレーン設置時＋地震時, 4 牽引時, 5 接岸時); fatigue case u
// (0 クレーン設置時, 1 クレーン設置時＋地震時) and its state t (the two slots of
// the case). Units: mm, mm², kN, kN·m, N/mm²; σse is in kN/mm².

#include <array>

namespace dravik::torvane {

using SideValues = std::array<double, 2>;                    // [s]
using SituationSideValues = std::array<SideValues, 6>;       // [j][s]
using FatigueSideValues = std::array<SideValues, 2>;         // [u][s]
using FatigueStateValues = std::array<std::array<SideValues, 2>, 2>;  // [u][s][t]

// Failure codes of a side without any candidate arrangement: the side fails
// every situation and no candidate is looked up.
inline constexpr int kNoBarCandidateCode = 9;
// Ultimate code of a candidate whose tension steel ratio lies beyond the
// range of the bending capacity formula, or whose capacity is not positive:
// its bending ratio says nothing, and it fails every situation.
inline constexpr int kBendingOutOfRangeCode = 5;

// Header of the moving-load pass; zero in the normal analysis.
struct CheckResultHeader {
  std::array<int, 6> SituationChecked{};
  std::array<int, 10> CombinationChecked{};
  std::array<int, 2> FatigueSwitch{};
};

struct CLimitCheckResults {
  CheckResultHeader Header;

  // Section of the candidate.
  SideValues EffectiveDepth{};  // d
  SideValues SteelRatio{};      // pw
  SideValues MaxDiameter{};     // φmax
  SideValues MinDiameter{};     // φmin, 99999 without bars
  SideValues MinSpacing{};      // smin, 99999 without bars
  SideValues SteelArea{};       // As
  std::array<std::array<double, 3>, 2> LayerDiameter{};  // [s][layer]

  // Ultimate bending and shear.
  SituationSideValues Md{};
  SituationSideValues Vd{};
  SituationSideValues Mud{};
  SituationSideValues RequiredArea{};  // Asreq
  SituationSideValues RatioM{};
  SideValues BetaD{};
  SideValues BetaP{};
  SideValues BetaN{};
  SituationSideValues Vcd{};
  std::array<std::array<double, 2>, 2> Vsd{};  // [s][stirrup group]
  SituationSideValues Vyd{};
  SituationSideValues RatioV{};
  SituationSideValues Vwcd{};
  SituationSideValues RatioW{};

  // Serviceability.
  SituationSideValues Ms{};
  SituationSideValues Vs{};
  SideValues K{};
  SideValues Jz{};
  SituationSideValues SteelStressSe{};  // σse, kN/mm²
  SideValues Cover{};                   // c
  SideValues K1{};
  SideValues K2{};
  SideValues K3{};
  SideValues AllowableCrackWidth{};  // wa
  SituationSideValues CrackWidth{};  // w
  SituationSideValues Vcds{};
  SituationSideValues StirrupStress{};  // σwpd

  // Chloride ion penetration (lower side only).
  SideValues ChlorideCover{};
  SituationSideValues CrackStrain{};  // εcr
  SituationSideValues DiffusionDesign{};  // Dd
  SituationSideValues ChlorideDesign{};   // Cd
  SituationSideValues RatioCl{};

  // Fatigue.
  double FatigueCycles = 0;  // N
  SideValues TensionRatio{};      // pT
  SideValues CompressionRatio{};  // pC
  SideValues DepthRatio{};        // d'/d
  SideValues Kf{};
  SideValues Jf{};
  SideValues Kappa{};

  FatigueStateValues Mp{};
  FatigueStateValues SigmaCMp{};
  FatigueStateValues SigmaSMp{};
  FatigueStateValues SigmaS2Mp{};  // σs' of Mp
  FatigueStateValues Mr{};
  FatigueStateValues SigmaCMr{};
  FatigueStateValues SigmaSMr{};
  FatigueStateValues SigmaS2Mr{};
  FatigueStateValues SigmaSrState{};  // σsr_t
  FatigueStateValues NsState{};
  FatigueStateValues NcState{};

  FatigueSideValues Ns{};
  FatigueSideValues Nc{};
  FatigueSideValues Slope{};
  FatigueSideValues K1f{};
  FatigueSideValues SigmaCp{};
  FatigueSideValues SigmaSp{};
  FatigueSideValues SigmaSp2{};
  FatigueSideValues SigmaCr{};
  FatigueSideValues SigmaSr{};
  FatigueSideValues SigmaSr2{};
  FatigueSideValues SigmaSrMax{};
  FatigueSideValues Frds{};
  FatigueSideValues Frdc{};
  FatigueSideValues RatioS{};
  FatigueSideValues RatioC{};

  FatigueStateValues Vp{};
  FatigueStateValues Vr{};
  FatigueSideValues Vpd{};
  FatigueSideValues Vrd{};
  FatigueSideValues Vcdf{};
  FatigueSideValues Vrcd{};
  FatigueSideValues RatioVf{};
  FatigueSideValues SigmaWrd{};
  FatigueSideValues SigmaWMax{};
  FatigueStateValues SigmaW{};
  FatigueStateValues NvState{};
  FatigueSideValues Frdw{};
  FatigueSideValues RatioWf{};
  FatigueStateValues NwState{};
  FatigueSideValues Nv{};
  FatigueSideValues Nw{};

  int Computed = 0;
  std::array<std::array<int, 15>, 7> UltimateCombinations{};
  std::array<std::array<int, 15>, 4> ServiceCombinations{};

  // The chosen candidate of each side (−1: the side has none) and the codes
  // of its last check, per situation (0 passes).
  std::array<int, 2> Chosen{-1, -1};
  std::array<std::array<int, 2>, 6> UltimateCode{};
  std::array<std::array<int, 2>, 6> ServiceCode{};
  std::array<int, 2> FatigueCode{};
};

struct CAllowableCheckResults {
  int HeaderZero = 0;
  CheckResultHeader Header;

  std::array<std::array<double, 3>, 2> LayerDiameter{};
  SideValues EffectiveDepth{};
  SideValues SteelArea{};
  SideValues SteelRatio{};  // p
  SideValues K{};
  SideValues Jz{};
  SituationSideValues M{};
  SituationSideValues S{};
  SituationSideValues RequiredArea{};  // Asreq
  SituationSideValues SigmaC{};
  SituationSideValues SigmaS{};
  SituationSideValues Tau{};
  SituationSideValues RequiredStirrupArea{};  // Awreq per metre

  std::array<std::array<int, 15>, 7> UltimateCombinations{};
  std::array<std::array<int, 15>, 4> ServiceCombinations{};
  int Computed = 0;

  std::array<int, 2> Chosen{-1, -1};
  std::array<std::array<int, 2>, 6> Code{};
};

}  // namespace dravik::torvane
