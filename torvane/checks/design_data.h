#pragma once
// The design-control record of the beam checks: the values of the GAIBU block
// of the analysis input and the design values derived from them (strengths,
// effective depths, the bar table, the candidate main-bar arrangements and the
// stirrup areas).
//
// Units: strengths N/mm², section lengths mm, areas mm². Index k of the
// strength arrays is the limit state (0 ultimate, 1 serviceability,
// 2 fatigue); side s is 0 upper, 1 lower; layer j 0 to 2.

#include <array>
#include <vector>

#include "torvane/frame/normal_run_forces.h"

namespace dravik::torvane {

inline constexpr int kBarCount = 13;

class CDesignData {
 public:
  // Design strengths of the three limit states and the effective depths.
  void PrepareDesignStrengths();
  // The 13 deformed bars; runs before the two steps below.
  void InitFrameBarTable();
  // Candidate bars per layer and their arrangements per side, ascending in
  // steel area.
  void BuildBarArrangements();
  void CalcStirrupAreas();

  // --- From the GAIBU block ---
  int LimitStateDesign = 0;  // 0 allowable-stress design
  int PileRowsPar = 0;
  int PileRowsPerp = 0;
  int StudyCountPar = 0;
  int StudyCountPerp = 0;
  double ConcreteStrength = 0;  // f'ck
  double RebarYield = 0;
  double RebarTensile = 0;
  double ConcreteModulus = 0;  // kN/mm²
  double RebarModulus = 0;     // kN/mm²
  double BeamDepth = 0;        // mm
  double BeamWidth = 0;        // mm
  std::array<double, 9> LoadValues{};  // uplift flags of the nine situation slots
  int LoadValue9 = 0;                  // berthing mode
  std::array<double, 3> MaterialFactorConcrete{};
  std::array<double, 3> MaterialFactorRebar{};
  std::array<double, 6> StructureFactor{};
  std::array<std::array<double, 4>, 10> LoadFactor{};
  std::array<double, 4> MemberFactorBending{};
  std::array<double, 4> MemberFactorShear{};
  std::array<int, 2> BarLayers{};
  std::array<std::array<int, 3>, 2> BarCount{};
  double ReinforcementDepth0 = 0;  // cover to the upper bars, mm
  double ReinforcementDepth1 = 0;  // cover to the lower bars, mm
  double ReinforcementOffset = 0;
  std::array<double, 2> SideCover{};
  // Stirrup groups: 0 support, 1 span.
  std::array<int, 2> StirrupUsed{};
  std::array<double, 2> StirrupDiameter{};  // bar designation
  std::array<double, 2> StirrupSpacing{};
  std::array<double, 2> StirrupAngle{};
  std::array<int, 2> StirrupLegs{};
  double ShearReduction = 0;
  double StirrupStressLimit = 0;
  int CombineLayers = 0;
  double AllowableConcreteStress = 0;
  double AllowableRebarStress = 0;
  double AllowableStress3 = 0;
  int SmallestBarIndex = 0;
  int BarSizeChoice = 0;
  int CoverMode = 0;
  double ShrinkageStrain = 0;
  double CrackWidthCoefUpper = 0;
  double CrackWidthCoefLower = 0;
  double AllowableShear1 = 0;
  double AllowableShear2 = 0;
  int ChlorideCheck = 0;
  double ChlorideSafetyFactor = 0;
  double ChlorideLimit = 0;
  double SurfaceChloride = 0;
  double DiffusionCoef = 0;   // Dk of the concrete
  double DiffusionCrack = 0;  // D0 of the cracks
  double ServiceLife = 0;
  int CraneTravel = 0;
  double CargoVolume = 0;
  double ContainerCount = 0;
  int FatigueFlag2 = 0;
  int FatigueCheckOff = 0;
  // Load situations: 0 常時, 1 地震時, 2 クレーン設置時, 3 クレーン設置時＋地震時,
  // 4 牽引時, 5 接岸時.
  std::array<int, 6> SituationChecked{};
  // The situation flags expanded to the combinations the pass checks.
  std::array<int, 10> CombinationChecked{};
  std::array<int, 2> FatigueSwitch{};

  // --- Derived ---
  std::array<double, 3> DesignCompressive{};  // f'cd
  std::array<double, 3> DesignYield{};
  std::array<double, 3> DesignTensile{};
  std::array<double, 3> PunchingStrength{};
  std::array<double, 3> ShearStrength{};  // fvcd
  double RebarShearYield = 0;
  std::array<double, 3> WebCrushingStrength{};  // fwcd
  double ModularRatio = 0;
  std::array<double, kBarCount> BarDesignation{};
  std::array<double, kBarCount> BarDiameter{};
  std::array<double, kBarCount> BarArea{};
  // Candidates of each layer: total area of the layer, bar designation, spacing.
  std::array<std::array<std::vector<double>, 3>, 2> LayerArea;
  std::array<std::array<std::vector<double>, 3>, 2> LayerBar;
  std::array<std::array<std::vector<double>, 3>, 2> LayerSpacing;
  // Arrangements of each side: total area, and bar and spacing of each layer
  // (bar 0 and spacing 0 for a layer without bars).
  std::array<std::vector<double>, 2> ArrangementArea;
  std::array<std::array<std::vector<double>, 3>, 2> ArrangementBar;
  std::array<std::array<std::vector<double>, 3>, 2> ArrangementSpacing;
  double EffectiveDepth0 = 0;
  double EffectiveDepth1 = 0;
  double CompressionDepth0 = 0;
  double CompressionDepth1 = 0;
  std::array<double, 2> StirrupArea{};

  // The design section forces of the normal analysis.
  DesignForceBlock Forces;
};

}  // namespace dravik::torvane
