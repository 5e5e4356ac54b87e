#pragma once
// One soil layer of the analysis input (a DOSO line) and its horizontal
// subgrade reaction modulus kH (kN/m³).

namespace dravik::torvane {

class CSoilLayer {
 public:
  CSoilLayer(double N, double E0, double kH, int type, double c0, double k, double zOffset, int int7);

  // kH for a member of this layer: D is the member's outer diameter less twice
  // its corrosion allowance (m), N the member's N value, beta its
  // characteristic value (1/m). I and E are part of the call but take no part
  // in any of the soil types. A type outside 1 to 5 changes nothing.
  void CalcLayerSpringModulus(double D, double I, double E, double N, double beta);

  // kH of the ordinary stiffness states and of the states with the second
  // modulus (twice kH for the types found from E0).
  double SpringModulus = 0;
  double SpringModulus2 = 0;
  double NValue = 0;  // 0 or less: none given
  // c = CohesionTop + CohesionRate × (z + CohesionDepthOffset) at depth z.
  double CohesionTop = 0;
  double CohesionRate = 0;
  double CohesionDepthOffset = 0;
  double DeformationModulus = 0;  // E0, kN/m²
  double NSign = 0;
  int SoilType = 0;
  int SoilInt7 = 0;
};

}  // namespace dravik::torvane
