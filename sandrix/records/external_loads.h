#pragma once
// External loads of the ten load cases (LoadCase 0 to 5 perpendicular to the
// face line, 6 to 9 parallel), the shared traction, berthing, crane and
// uplift data, and the influence-line loads. Forces kN, moments kN·m,
// positions m, pressures kN/m².

#include <array>
#include <vector>

namespace dravik::sandrix {

inline constexpr int kLoadCaseCount = 10;

struct ConcentratedLoadInput {
  double X = 0.0;
  double V = 0.0;
  double H = 0.0;
  double M = 0.0;
  int CraneFlag = 0;
  // 0 crane at rest: a resting crane load carries no H and no M.
  int CraneState = 0;
  int LoadKind = 0;
};

class CLoadCaseLoads {
 public:
  double Surcharge = 0.0;
  int MomentFlag = 0;
  double ActionHeight = 0.0;
  int UpliftFlag = 0;
  std::vector<ConcentratedLoadInput> Loads;
  double VerticalSum = 0.0;
  double SeismicSum = 0.0;

  int LoadCount() const { return static_cast<int>(Loads.size()); }
};

class CExternalLoads {
 public:
  std::array<CLoadCaseLoads, kLoadCaseCount> Cases;

  double SeaWaterWeight = 0.0;  // γw, kN/m³
  double WaveHeight = 0.0;      // H, m
  // Traction of the perpendicular direction in [0], stored as −|t|.
  std::array<double, 2> Traction{};
  double WindLoad = 0.0;
  int HasWindLoad = 0;
  double Berthing = 0.0;
  int BerthingMode = 0;

  // Crane data per direction (0 perpendicular, 1 parallel). The horizontal
  // loads are read and then set to 0: the builder does not use them.
  std::array<int, 2> CraneState{};
  std::array<int, 2> CraneHPosCode{};
  std::array<double, 2> CraneHPos{};
  std::array<double, 2> CraneH{};
  std::array<int, 2> CraneSeismicState{};
  std::array<int, 2> CraneSeismicPosCode{};
  std::array<double, 2> CraneSeismicPos{};
  std::array<double, 2> CraneSeismicH{};

  // Influence-line loads: surcharge ordinary and seismic, and the uplift
  // P = k γw H with k = 2 (UpliftFormula 0) or 4 (otherwise).
  std::array<double, 2> InfluenceSurcharge{};
  int InfluenceUplift = 0;
  int UpliftFormula = 0;
  double UpliftPressure = 0.0;
  int UpliftPerSpan = 0;  // 1: a coefficient k per span
  // γw H when per-span coefficients are set, else k γw H.
  double UpliftUnit = 0.0;
  // Per direction d = 0, 1 the coefficient of each span; all 1.0 unless set
  // per span.
  std::array<std::vector<double>, 2> UpliftCoef;

  int UpliftCoefCount(int d) const { return static_cast<int>(UpliftCoef[d].size()); }

  // Per situation slot 0 to 8: 1 when the slot's loads include the uplift.
  std::array<int, 9> SlotUpliftFlag{};
};

// A concentrated load of the input that lies before the start of the beam
// line and so could not be applied; kept for the input-data check list.
struct SkippedLoad {
  int LoadCase = 0;   // 0 to 9
  int Situation = 0;  // 0 to 5
  ConcentratedLoadInput Load;
};

}  // namespace dravik::sandrix
