#include "torvane/frame/soil_layer.h"

#include <cmath>

namespace dravik::torvane {

CSoilLayer::CSoilLayer(double N, double E0, double kH, int type, double c0, double k, double zOffset, int int7)
    : SpringModulus(kH),
      SpringModulus2(kH),
      NValue(N),
      CohesionTop(c0),
      CohesionRate(k),
      CohesionDepthOffset(zOffset),
      DeformationModulus(E0),
      NSign(N > 0 ? 1.0 : -1.0),
      SoilType(type),
      SoilInt7(int7) {}

void CSoilLayer::CalcLayerSpringModulus(double D, double /*I*/, double /*E*/, double N, double beta) {
  switch (SoilType) {
    case 1:
    case 5: {
      const double kH = 1500.0 * N;
      SpringModulus = kH;
      SpringModulus2 = kH;
      break;
    }
    case 2: {
      // Straight line between kH = 2000 at N = 1 and 100000 at N = 50 on
      // logarithmic scales, with the layer's own N.
      const double slope = (std::log10(100000.0) - std::log10(2000.0)) / (std::log10(50.0) - std::log10(1.0));
      const double kH = std::pow(10.0, std::log10(2000.0) + (std::log10(NValue) - std::log10(1.0)) * slope);
      SpringModulus = kH;
      SpringModulus2 = kH;
      break;
    }
    case 3:
    case 4: {
      if (SoilType == 3) DeformationModulus = 2800.0 * N;
      // kH = (B_H / 0.3)^(-3/4) × E0 / 0.3 with the loaded width B_H = √(D/β).
      const double kH = std::pow(std::sqrt(D / beta) * 3.3333333333333335, -0.75) * DeformationModulus *
                        3.3333333333333335;
      SpringModulus = kH;
      SpringModulus2 = 2.0 * kH;
      break;
    }
    default: break;
  }
}

}  // namespace dravik::torvane
