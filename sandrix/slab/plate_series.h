#pragma once
// A wheel load on a simply supported rectangular plate: the bending moments
// at the centre of an a × b plate under a load P spread uniformly over a
// centred u × v rectangle, by the double sine series (Navier's solution),
// and the shear forces of the load over its spread width.

namespace dravik::sandrix {

struct PlateMoments {
  double Mx = 0.0;  // kN·m/m, bending in the direction of a
  double My = 0.0;  // kN·m/m, bending in the direction of b
};

// The series summed over m, n = 1 .. 10; nu Poisson's ratio, eta a factor on
// both moments. Zero when u or v is 0 (no load area).
PlateMoments PlateCentreMoments(double a, double b, double u, double v, double p, double nu, double eta);

struct WheelShears {
  double Qx = 0.0;  // kN/m
  double Qy = 0.0;
};

// The shear of a wheel load P over its spread rectangle u × v: the load
// over 2u + v and 3u when u ≥ v, over 3v and 2v + u otherwise. Zero when u or
// v is 0.
WheelShears WheelLoadShears(double u, double v, double p);

}  // namespace dravik::sandrix
