#include "kelvane/data/external_loads.h"

#include <gtest/gtest.h>

namespace dravik::kelvane {
namespace {

TEST(ClearExternalLoads, EmptiesWhatTheFileFillsAndKeepsTheRest) {
  ExternalLoadData loads;
  for (int c = 0; c < kLoadCaseCount; ++c) {
    loads.CaseSurcharge[c] = 10;
    loads.SeismicMomentApplied[c] = 1;
    loads.MomentHeight[c] = 2.5;
    loads.UpliftConsidered[c] = 1.0;
    loads.ConcentratedLoadCount[c] = 3;
    for (int m = 0; m <= 20; ++m) {
      auto& set = loads.ConcentratedLoads[c];
      set.X[m] = set.V[m] = set.H[m] = set.M[m] = 1.0;
      set.IsCrane[m] = set.CraneOperating[m] = 1;
    }
  }
  loads.SeaWaterUnitWeight = 10.1;
  loads.WaveHeight = 1.5;
  loads.ImportedUpliftFormula = 1;
  loads.TractionForce = 100;
  loads.BerthingForce = 200;
  loads.BerthingMethod = 1;
  // Kept:
  loads.WindLoad = 30;
  loads.CraneState = {1, 2};
  loads.CraneHorizontalLoad = {50, 60};
  loads.SpanCount = {2, 1};
  loads.CoefficientsPar = {0, 1.2, 1.3};
  loads.InfluenceSurcharge = {10, 5};
  loads.InfluenceUpliftPressure = 13;

  ExternalLoadData expected;
  expected.WindLoad = 30;
  expected.CraneState = {1, 2};
  expected.CraneHorizontalLoad = {50, 60};
  expected.SpanCount = {2, 1};
  expected.CoefficientsPar = {0, 1.2, 1.3};
  expected.InfluenceSurcharge = {10, 5};
  expected.InfluenceUpliftPressure = 13;

  ClearExternalLoads(loads);
  EXPECT_EQ(loads, expected);
}

}  // namespace
}  // namespace dravik::kelvane
