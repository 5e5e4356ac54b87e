#include "kelvane/data/external_loads.h"

namespace dravik::kelvane {

void ClearExternalLoads(ExternalLoadData& loads) {
  for (int c = 0; c < kLoadCaseCount; ++c) {
    loads.CaseSurcharge[c] = 0.0;
    loads.SeismicMomentApplied[c] = 0;
    loads.MomentHeight[c] = 0.0;
    loads.UpliftConsidered[c] = 0.0;
    loads.ConcentratedLoadCount[c] = 0;
    // All 21 slots, whatever the previous count was.
    loads.ConcentratedLoads[c] = ConcentratedLoadSet{};
  }
  loads.SeaWaterUnitWeight = 0.0;
  loads.WaveHeight = 0.0;
  loads.ImportedUpliftFormula = 0;
  loads.TractionForce = 0.0;
  loads.BerthingForce = 0.0;
  loads.BerthingMethod = 0;
}

}  // namespace dravik::kelvane
