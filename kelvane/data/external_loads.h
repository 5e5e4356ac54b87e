#pragma once
// External forces other than the moving loads: per load case the surcharge,
// the uplift switch and up to 20 concentrated loads; per direction traction,
// berthing, wind, sea water, waves and crane data; the uplift coefficients per
// span and the load settings of the influence-line calculation.
// Units kN, m, kN/m², kN/m³.

#include <array>
#include <cstdint>
#include <vector>

namespace dravik::kelvane {

// Index of the ten external-load cases: 0..5 perpendicular to the face line,
// 6..9 parallel.
enum LoadCase : int {
  PerpOrdinary = 0,      // 常時
  PerpSeismic = 1,       // 常時＋地震時
  PerpCrane = 2,         // クレーン設置時
  PerpCraneSeismic = 3,  // クレーン設置時＋地震時
  PerpTraction = 4,      // 牽引時
  PerpBerthing = 5,      // 接岸時
  ParOrdinary = 6,
  ParSeismic = 7,
  ParCrane = 8,
  ParCraneSeismic = 9,
};
inline constexpr int kLoadCaseCount = 10;

// The concentrated loads of one case: elements 1..ConcentratedLoadCount[case];
// element 0 is never used.
struct ConcentratedLoadSet {
  std::array<double, 21> X{};  // m
  std::array<double, 21> V{};  // kN
  std::array<double, 21> H{};  // kN
  std::array<double, 21> M{};  // kN·m
  std::array<std::int16_t, 21> IsCrane{};
  std::array<std::int16_t, 21> CraneOperating{};  // 0 at rest, 1 operating

  bool operator==(const ConcentratedLoadSet&) const = default;
};

struct ExternalLoadData {
  std::array<std::int16_t, kLoadCaseCount> ConcentratedLoadCount{};  // 0..20
  std::array<ConcentratedLoadSet, kLoadCaseCount> ConcentratedLoads{};
  std::array<double, kLoadCaseCount> CaseSurcharge{};  // kN/m²
  std::array<double, kLoadCaseCount> UpliftConsidered{};  // 1.0 する, 0.0 しない
  std::array<std::int16_t, kLoadCaseCount> SeismicMomentApplied{};
  std::array<double, kLoadCaseCount> MomentHeight{};  // m

  // Uplift coefficients per beam span: [0] parallel-direction beams,
  // [1] perpendicular. Arrays 0..SpanCount; element 0 is never used.
  std::array<std::int16_t, 2> SpanCount{};
  std::vector<double> CoefficientsPar{0.0};
  std::vector<double> CoefficientsPerp{0.0};

  std::int16_t BerthingMethod = 0;  // 0 常時, 1 異常時
  double BerthingForce = 0.0;       // kN per pile row
  double TractionForce = 0.0;       // kN per pile row
  double WindLoad = 0.0;            // kN per pile row
  double SeaWaterUnitWeight = 0.0;  // γw
  double WaveHeight = 0.0;          // H
  std::int16_t ImportedUpliftFormula = 0;  // carried only

  // Influence-line load settings.
  double InfluenceUpliftPressure = 0.0;  // no page sets it; carried from the template or file
  std::array<double, 2> InfluenceSurcharge{};  // 0 常時, 1 地震時
  std::int16_t InfluenceUpliftConsidered = 0;
  std::int16_t InfluenceUpliftFormula = 0;  // 0 P = 2・γw・H, 1 P = 4・γw・H
  std::int16_t InfluenceUpliftCoefficientsSet = 0;

  // Crane data per direction (0 perpendicular, 1 parallel); codes are passed on as they are.
  std::array<std::int16_t, 2> CraneState{};
  std::array<std::int16_t, 2> CraneSeismicState{};
  std::array<double, 2> CraneHorizontalLoad{};
  std::array<double, 2> CraneSeismicHorizontalLoad{};
  std::array<std::int16_t, 2> CraneLoadPositionMode{};
  std::array<double, 2> CraneLoadPosition{};
  std::array<std::int16_t, 2> CraneSeismicLoadPositionMode{};
  std::array<double, 2> CraneSeismicLoadPosition{};

  bool operator==(const ExternalLoadData&) const = default;
};

// Empties what an input data file fills of the external loads before it is
// read: per case the surcharge, moment switch and height, uplift switch, load
// count and all 21 load slots; then sea water, wave height, the imported
// uplift formula, traction, berthing force and berthing method. Wind, crane
// data, uplift coefficients and influence-line settings keep their values.
void ClearExternalLoads(ExternalLoadData& loads);

}  // namespace dravik::kelvane
