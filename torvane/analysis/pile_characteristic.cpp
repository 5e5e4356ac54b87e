#include "torvane/analysis/pile_characteristic.h"

#include <cmath>

#include "torvane/analysis/frame_analysis_doc.h"

namespace dravik::torvane {

namespace {

constexpr double kStartBeta = 0.2;  // 1/m
constexpr double kTolerance = 5e-6;
constexpr int kMaxIterations = 20;

// Mean kH over the depth 1/β times 1/β, with the member moduli g evaluated at
// the loaded width BH = √(D/β): kH = (BH/0.3)^(−3/4) E0/0.3, E0 = 2800 N for
// a layer of type 3 and the layer's own E0 for type 4. A member of another
// type keeps the modulus of the member above it (0 at the top).
double CoveredModulus(CFramePile& pile, double beta, double& g) {
  const double depth = 1.0 / beta;
  const double loadedWidth = std::sqrt(pile.CurrentSegment->Section->OuterDiameter / beta);
  const double widthFactor = std::pow(loadedWidth * 3.3333333333333335, -0.75);
  double S = 0;
  double z = 0;
  double remainder = depth;
  for (int k = pile.EmbeddedSegments - 1; k >= 0; --k) {
    CFrameMember* m = pile.Segments[k];
    pile.CurrentSegment = m;
    if (m->Soil->SoilType == 3) {
      g = 9333.333333333334 * m->NValue * widthFactor;
    } else if (m->Soil->SoilType == 4) {
      g = m->Soil->DeformationModulus * 3.3333333333333335 * widthFactor;
    }
    z += m->LengthExact;
    if (z - depth < 0) {
      S += g * m->LengthExact;
      remainder = std::fabs(z - depth);
    } else {
      S += g * remainder;
      break;
    }
  }
  return S;
}

}  // namespace

void CalcPileCharacteristic(CFramePile& pile) {
  double beta = kStartBeta;
  pile.Beta = beta;
  if (pile.Segments.empty()) {
    pile.Beta = 0;
    return;
  }
  pile.CurrentSegment = pile.Segments.front();
  double g = 0;
  double next = beta;
  for (int n = 0; n < kMaxIterations; ++n) {
    pile.InverseBeta = 1.0 / beta;
    const double S = CoveredModulus(pile, beta, g);
    const CFrameSection& section = *pile.CurrentSegment->Section;
    next = std::pow(S * beta * section.OuterDiameter * 0.25 / section.YoungsModulus / section.Inertia, 0.25);
    // Without soil (or with soil that gives no modulus) there is no
    // characteristic value; the iteration would go on with 1/β infinite.
    if (!(next > 0) || !std::isfinite(next)) {
      next = 0;
      break;
    }
    if (std::fabs(next - beta) < kTolerance) break;
    beta = next;
  }
  pile.Beta = next;
}

Status CFrameAnalysisDoc::CalcAllPileCharacteristics() {
  for (auto& pile : Piles) {
    if (pile->UsesCharacteristicValue == 0) continue;
    // The N value of a member in a cohesive layer comes from its cohesion;
    // it must be in place before the iteration reads it.
    for (CFrameMember* m : pile->Segments) {
      if (m->Soil->CohesionTop > 0) m->CalcSegmentCohesion(CohesiveDivisor);
    }
    CalcPileCharacteristic(*pile);
    for (CFrameMember* m : pile->ModelSegments) {
      pile->CurrentSegment = m;
      m->Beta = pile->Beta;
    }
    for (CFrameMember* m : pile->Segments) {
      pile->CurrentSegment = m;
      m->Beta = pile->Beta;
    }
  }
  return {};
}

}  // namespace dravik::torvane
