/*
 * Derives design strengths for three sets of material factors, fills the table of bar sizes, and
 * uses that table to build candidate bar arrangements and stirrup areas. The table has to be
 * filled first, because the arrangements and the stirrup areas both read designations and areas
 * from it. Each arrangement is spread over parallel lists of bar, spacing and total area, so one
 * index must mean the same arrangement in all of them. The lists are appended to without being
 * cleared here, so they must be empty beforehand.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include "common/batch_helpers.h"
#include "common/shear_capacity_factors.h"
#include "torvane/checks/design_data.h"

namespace dravik::torvane {

void CDesignData::PrepareDesignStrengths() {
  // Shear yield by the von Mises criterion, fy/√3, with no material factor and no rounding: 345
  // gives about 199.19.
  RebarShearYield = RebarYield / std::pow(3.0, 0.5);
  for (int k = 0; k < 3; ++k) {
    const double fcd = batch::RoundTo(ConcreteStrength / MaterialFactorConcrete[k], 3);
    // The rounded fcd also feeds the three concrete strengths below, so they agree with the stored
    // value.
    DesignCompressive[k] = fcd;
    DesignYield[k] = batch::RoundTo(RebarYield / MaterialFactorRebar[k], 3);
    DesignTensile[k] = batch::RoundTo(RebarTensile / MaterialFactorRebar[k], 3);
    PunchingStrength[k] = batch::RoundTo(section::PunchingShearStrengthNmm2(fcd), 3);
    ShearStrength[k] = batch::RoundTo(section::ShearStrengthNmm2(fcd), 3);
    WebCrushingStrength[k] = batch::RoundTo(1.25 * std::pow(fcd, 0.5), 3);
  }
  ModularRatio = RebarModulus / ConcreteModulus;
  // The two layers swap roles between bending senses: the tension steel of one is the compression
  // steel of the other. In sense 1 the depths are measured from a face moved inward by the offset,
  // so both lose it: depth 1000, layers 100 and 150, offset 50 give an effective depth of 800 and
  // a compression depth of 50.
  CompressionDepth0 = ReinforcementDepth1;
  EffectiveDepth0 = BeamDepth - ReinforcementDepth0;
  EffectiveDepth1 = BeamDepth - ReinforcementDepth1 - ReinforcementOffset;
  CompressionDepth1 = ReinforcementDepth0 - ReinforcementOffset;
}

void CDesignData::InitFrameBarTable() {
  // Ascending order matters: BuildBarArrangements stops at the first bar that is too large.
  constexpr std::array<double, kBarCount> designations{6, 10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41, 51};
  constexpr std::array<double, kBarCount> diameters{6.35, 9.53, 12.7, 15.9, 19.1, 22.2, 25.4,
                                                    28.6, 31.8, 34.9, 38.1, 41.3, 50.8};
  const double pi = std::acos(-1.0);
  for (int i = 0; i < kBarCount; ++i) {
    BarDesignation[i] = designations[i];
    BarDiameter[i] = diameters[i];
    // The area comes from the diameter, not the designation: bar 13 has π · 12.7² / 4 = 126.677.
    BarArea[i] = batch::RoundTo(pi * diameters[i] * diameters[i] * 0.25, 3);
  }
}

void CDesignData::BuildBarArrangements() {
  for (int s = 0; s < 2; ++s) {
    // 1. Candidate bars of each layer: every bar from the smallest allowed
    // one upward whose designation is below the bar spacing.
    const int layers = std::clamp(BarLayers[s], 0, 3);
    for (int j = 0; j < layers; ++j) {
      const int n = BarCount[s][j];
      const double clearWidth = BeamWidth - 2.0 * SideCover[s];
      // A single bar has no neighbour: it has the whole width between the
      // side covers.
      const double a = n == 1 ? clearWidth : clearWidth / (n - 1);
      for (int i = std::max(SmallestBarIndex, 0); i < kBarCount; ++i) {
        // The unrounded spacing decides: 17 bars over a clear width of 800 give 50, which admits
        // 41 and stops at 51. A count of zero makes the spacing negative for a positive width, so
        // the layer gets no candidates.
        if (a <= BarDesignation[i]) break;
        LayerSpacing[s][j].push_back(batch::RoundTo(a, 0));
        LayerBar[s][j].push_back(BarDesignation[i]);
        LayerArea[s][j].push_back(n * BarArea[i]);
      }
    }

    // 2. Arrangements: one candidate per layer (-1 for a layer without bars).
    const auto count = [&](int j) { return static_cast<int>(LayerArea[s][j].size()); };
    const int c0 = count(0), c1 = count(1), c2 = count(2);
    // Writes an entry for all three layers, zeros where a layer is absent, to keep the lists as
    // long as ArrangementArea.
    auto add = [&](int p, int q, int r) {
      const int pick[3] = {p, q, r};
      double area = 0;
      for (int j = 0; j < 3; ++j) {
        const int t = pick[j];
        ArrangementBar[s][j].push_back(t < 0 ? 0.0 : LayerBar[s][j][t]);
        ArrangementSpacing[s][j].push_back(t < 0 ? 0.0 : LayerSpacing[s][j][t]);
        if (t >= 0) area += LayerArea[s][j][t];
      }
      ArrangementArea[s].push_back(area);
    };
    if (CombineLayers != 0) {
      // Every combination of the layers' candidates.
      for (int p = 0; p < c0; ++p) {
        // An empty layer ends the arrangement, so candidates of a layer beyond it are not used; an
        // empty first layer gives no arrangements.
        if (c1 == 0) {
          add(p, -1, -1);
          continue;
        }
        for (int q = 0; q < c1; ++q) {
          if (c2 == 0) {
            add(p, q, -1);
            continue;
          }
          for (int r = 0; r < c2; ++r) add(p, q, r);
        }
      }
    } else {
      // One bar size in all layers: candidates paired by position.
      for (int t = 0; t < c0; ++t) {
        if (c1 == 0) {
          add(t, -1, -1);
          continue;
        }
        // Every layer starts at the same smallest bar, so equal positions mean equal bars; pairing
        // ends with the shortest list.
        if (t >= c1) break;
        if (c2 == 0) {
          add(t, t, -1);
          continue;
        }
        if (t >= c2) break;
        add(t, t, t);
      }
    }

    // 3. Ascending total area; equal areas keep the order they were built in.
    std::vector<std::size_t> order(ArrangementArea[s].size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t x, std::size_t y) { return ArrangementArea[s][x] < ArrangementArea[s][y]; });
    auto permute = [&](std::vector<double>& values) {
      std::vector<double> sorted;
      sorted.reserve(values.size());
      for (std::size_t i : order) sorted.push_back(values[i]);
      values = std::move(sorted);
    };
    // The order is complete before the areas it was sorted by are moved, and the same order is
    // applied to every list.
    permute(ArrangementArea[s]);
    for (int j = 0; j < 3; ++j) {
      permute(ArrangementBar[s][j]);
      permute(ArrangementSpacing[s][j]);
    }
  }
}

void CDesignData::CalcStirrupAreas() {
  for (int g = 0; g < 2; ++g) {
    StirrupArea[g] = 0;
    if (StirrupDiameter[g] == 0) continue;
    // A designation outside the bar table gives no stirrup area.
    for (int i = 0; i < kBarCount; ++i) {
      // StirrupDiameter is matched exactly against the designation, so 13 is found and 12.7 is
      // not.
      if (BarDesignation[i] == StirrupDiameter[g]) {
        // The leg value is doubled: 1 with bar 13 gives 2 · 126.677, rounded to 253.4.
        StirrupArea[g] = batch::RoundTo(2.0 * StirrupLegs[g] * BarArea[i], 1);
        break;
      }
    }
  }
}

}  // namespace dravik::torvane
