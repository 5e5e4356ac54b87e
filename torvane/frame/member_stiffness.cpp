#include "torvane/frame/member_stiffness.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace dravik::torvane {

namespace {

constexpr int N = kMemberDofs;

double& Entry(Matrix12& m, int r, int c) { return m[r * N + c]; }

void SetSymmetric(Matrix12& k, int r, int c, double value) {
  Entry(k, r, c) = value;
  Entry(k, c, r) = value;
}

// The four DOF of one bending plane and the sign of its couplings between
// translation and rotation (+1 for v-θz, −1 for w-θy where θy = −dw/dx).
struct BendingPlane {
  int vI, tI, vJ, tJ;
  double sign;
};
constexpr BendingPlane kPlaneV{1, 5, 7, 11, 1.0};
constexpr BendingPlane kPlaneW{2, 4, 8, 10, -1.0};

// The ten distinct entries of one bending plane, couplings before the sign.
struct BendingEntries {
  double vIvI, vJvJ, vIvJ, vItI, vItJ, tItI, tIvJ, tItJ, vJtJ, tJtJ;
};

void SetBending(Matrix12& k, const BendingPlane& p, const BendingEntries& e) {
  SetSymmetric(k, p.vI, p.vI, e.vIvI);
  SetSymmetric(k, p.vJ, p.vJ, e.vJvJ);
  SetSymmetric(k, p.vI, p.vJ, e.vIvJ);
  SetSymmetric(k, p.vI, p.tI, p.sign * e.vItI);
  SetSymmetric(k, p.vI, p.tJ, p.sign * e.vItJ);
  SetSymmetric(k, p.tI, p.tI, e.tItI);
  SetSymmetric(k, p.tI, p.vJ, p.sign * e.tIvJ);
  SetSymmetric(k, p.tI, p.tJ, e.tItJ);
  SetSymmetric(k, p.vJ, p.tJ, p.sign * e.vJtJ);
  SetSymmetric(k, p.tJ, p.tJ, e.tJtJ);
}

// A straight member bending with EI; a released end carries no moment.
BendingEntries FramedBending(double EI, double L, int releaseI, int releaseJ) {
  const double L2 = L * L, L3 = L2 * L;
  if (releaseI != 0 && releaseJ != 0) return {};
  if (releaseI != 0) {
    const double s = 3 * EI / L3, c = 3 * EI / L2;
    return {s, s, -s, 0, c, 0, 0, 0, -c, 3 * EI / L};
  }
  if (releaseJ != 0) {
    const double s = 3 * EI / L3, c = 3 * EI / L2;
    return {s, s, -s, c, 0, 3 * EI / L, -c, 0, 0, 0};
  }
  const double s = 12 * EI / L3, c = 6 * EI / L2;
  return {s, s, -s, c, c, 4 * EI / L, -c, 2 * EI / L, -c, 4 * EI / L};
}

// Σ terms(m) for m = 0, 1, ... until the terms no longer change the sum.
template <class Term>
double Series(Term term) {
  double sum = 0;
  for (int m = 0; m < 30; ++m) {
    const double t = term(m);
    sum += t;
    if (std::fabs(t) <= 1e-18 * std::fabs(sum)) break;
  }
  return sum;
}

double Factorial(int k) {
  double f = 1;
  for (int i = 2; i <= k; ++i) f *= i;
  return f;
}

// The exact stiffness of a beam on elastic foundation, λ = βL, S = sinh λ,
// C = cosh λ, s = sin λ, c = cos λ, Δ = S² − s². Below λ = 1 the three
// differences that cancel as λ shrinks (Δ, C S − c s, s C − S c) are summed
// from their power series, so that the element passes smoothly into the
// framed one; from λ = 1 on every ratio is divided through by S², so that a
// long member does not overflow (its ends then uncouple, as on a
// semi-infinite beam).
BendingEntries ElasticBending(double EI, double beta, double L) {
  const double lambda = beta * L;
  const double s = std::sin(lambda), c = std::cos(lambda);
  // Each ratio over Δ: (C S + c s), (S² + s²), (S c + s C), S s, (C S − c s),
  // (s C − S c).
  double shearRatio, coupleRatio, farRatio, farCoupleRatio, rotationRatio, carryRatio;
  if (lambda < 1.0) {
    const double S = std::sinh(lambda), C = std::cosh(lambda);
    const double x = 2 * lambda;
    const double delta = Series([&](int m) { return std::pow(x, 4 * m + 4) / Factorial(4 * m + 4); });
    const double csMinus = Series([&](int m) { return std::pow(x, 4 * m + 3) / Factorial(4 * m + 3); });
    const double sCMinusSc = Series([&](int m) {
      const double sign = (m % 2 == 0) ? 1.0 : -1.0;
      return sign * std::pow(4.0, m + 1) * std::pow(lambda, 4 * m + 3) / Factorial(4 * m + 3);
    });
    shearRatio = (C * S + c * s) / delta;
    coupleRatio = (S * S + s * s) / delta;
    farRatio = (S * c + s * C) / delta;
    farCoupleRatio = S * s / delta;
    rotationRatio = csMinus / delta;
    carryRatio = sCMinusSc / delta;
  } else {
    const double r = 1 / std::sinh(lambda);  // 1/S, 0 once sinh overflows
    const double k = 1 / std::tanh(lambda);  // C/S
    const double sr = s * r;
    const double delta = 1 - sr * sr;  // Δ/S²
    shearRatio = (k + c * s * r * r) / delta;
    coupleRatio = (1 + sr * sr) / delta;
    farRatio = (c * r + sr * k) / delta;
    farCoupleRatio = sr / delta;
    rotationRatio = (k - c * s * r * r) / delta;
    carryRatio = (sr * k - c * r) / delta;
  }
  const double b2 = beta * beta, b3 = b2 * beta;
  const double shear = 4 * EI * b3 * shearRatio;
  const double couple = 2 * EI * b2 * coupleRatio;
  const double far = -4 * EI * b3 * farRatio;
  const double farCouple = 4 * EI * b2 * farCoupleRatio;
  const double rotation = 2 * EI * beta * rotationRatio;
  const double carry = 2 * EI * beta * carryRatio;
  return {shear, shear, far, couple, farCouple, rotation, -farCouple, carry, -couple, rotation};
}

bool PositiveNumber(double beta) { return beta > 0 && std::isfinite(beta); }

void SetAxialAndTorsion(Matrix12& k, const MemberMatrixSet& set) {
  const double L = set.LengthExact;
  const double axial = set.E * set.A / L;
  SetSymmetric(k, 0, 0, axial);
  SetSymmetric(k, 6, 6, axial);
  SetSymmetric(k, 0, 6, -axial);
  const double twist = set.GJ / L;
  SetSymmetric(k, 3, 3, twist);
  SetSymmetric(k, 9, 9, twist);
  SetSymmetric(k, 3, 9, -twist);
}

// Places a 3 × 3 block (by rows) on the diagonal at `first`.
void PlaceBlock(Matrix12& m, int first, const std::array<double, 9>& block) {
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) Entry(m, first + r, first + c) = block[r * 3 + c];
  }
}

}  // namespace

Matrix12 Multiply(const Matrix12& a, const Matrix12& b) {
  Matrix12 product{};
  for (int r = 0; r < N; ++r) {
    for (int c = 0; c < N; ++c) {
      double sum = 0;
      for (int k = 0; k < N; ++k) sum += a[r * N + k] * b[k * N + c];
      product[r * N + c] = sum;
    }
  }
  return product;
}

Vector12 Multiply(const Matrix12& a, const Vector12& v) {
  Vector12 product{};
  for (int r = 0; r < N; ++r) {
    double sum = 0;
    for (int k = 0; k < N; ++k) sum += a[r * N + k] * v[k];
    product[r] = sum;
  }
  return product;
}

Matrix12 Transpose(const Matrix12& a) {
  Matrix12 t{};
  for (int r = 0; r < N; ++r) {
    for (int c = 0; c < N; ++c) t[c * N + r] = a[r * N + c];
  }
  return t;
}

Matrix12 FramedLocalStiffness(const MemberMatrixSet& set) {
  Matrix12 k{};
  SetAxialAndTorsion(k, set);
  const double L = set.LengthExact;
  SetBending(k, kPlaneV, FramedBending(set.E * set.I, L, set.ReleaseI, set.ReleaseJ));
  SetBending(k, kPlaneW, FramedBending(set.E * set.IOther, L, set.ReleaseI, set.ReleaseJ));
  return k;
}

Matrix12 ElasticFoundationLocalStiffness(const MemberMatrixSet& set, double beta1, double beta2) {
  Matrix12 k{};
  SetAxialAndTorsion(k, set);
  const double L = set.LengthExact;
  SetBending(k, kPlaneV,
             PositiveNumber(beta1) ? ElasticBending(set.E * set.I, beta1, L)
                                   : FramedBending(set.E * set.I, L, set.ReleaseI, set.ReleaseJ));
  SetBending(k, kPlaneW,
             PositiveNumber(beta2) ? ElasticBending(set.E * set.IOther, beta2, L)
                                   : FramedBending(set.E * set.IOther, L, set.ReleaseI, set.ReleaseJ));
  return k;
}

bool MemberMatrixSet::OnElasticFoundation() const { return Beta1[0] > 0 && Beta1[1] > 0; }

Matrix12 MemberMatrixSet::LocalStiffness(int state) const {
  if (!OnElasticFoundation()) return FramedLocalStiffness(*this);
  return ElasticFoundationLocalStiffness(*this, Beta1[state], Beta2[state]);
}

Matrix12 MemberMatrixSet::BuildTurn1() const {
  const double a = DirectionA, b = DirectionB;
  Matrix12 t{};
  const std::array<double, 9> displacement{a, b, 0, -b, a, 0, 0, 0, 1};
  const std::array<double, 9> rotation{a, -b, 0, b, a, 0, 0, 0, 1};
  PlaceBlock(t, 0, displacement);
  PlaceBlock(t, 3, rotation);
  PlaceBlock(t, 6, displacement);
  PlaceBlock(t, 9, rotation);
  return t;
}

Matrix12 MemberMatrixSet::BuildTurn2() const {
  // A member in the Y-Z plane (the beam line of the parallel direction) turns
  // so that its axis along +Z takes global component 2 as it is and its θz the
  // rotation set B 3 (the in-plane rotation of the piles it meets), without a
  // change of sign. The global components then count in the Y-Z plane as they
  // count in the X-Y plane with Z in the place of X: component 2 towards +Z,
  // the rotation from +Z towards the downward vertical, and a horizontal load
  // and a node moment act on the pier in the sense their names give them in
  // either check direction. Turned the other way (u = −component 2) the frame
  // would count towards −Z, and every horizontal load and node moment of the
  // parallel direction would act as its mirror image.
  const double c = PlaneXY, p = PlaneYZ;
  Matrix12 t{};
  const std::array<double, 9> displacement{c, 0, p, 0, 1, 0, -p, 0, c};
  const std::array<double, 9> rotation{c, 0, -p, 0, 1, 0, p, 0, c};
  PlaceBlock(t, 0, displacement);
  PlaceBlock(t, 3, rotation);
  PlaceBlock(t, 6, displacement);
  PlaceBlock(t, 9, rotation);
  return t;
}

void StateMatrices::Assign(const std::array<Matrix12, kStiffnessStates>& byState) {
  Distinct.clear();
  for (int s = 0; s < kStiffnessStates; ++s) {
    const Matrix12& m = byState[s];
    auto same = std::find_if(Distinct.begin(), Distinct.end(), [&m](const Matrix12& held) {
      return std::memcmp(held.data(), m.data(), sizeof(Matrix12)) == 0;
    });
    if (same == Distinct.end()) same = Distinct.insert(Distinct.end(), m);
    OfState[s] = static_cast<int>(same - Distinct.begin());
  }
}

void MemberStiffnessSet::BuildStiffnessMatrices() {
  const Matrix12 t1 = BuildTurn1(), t2 = BuildTurn2();
  const Matrix12 t1t = Transpose(t1), t2t = Transpose(t2);
  const int states = OnElasticFoundation() ? kStiffnessStates : 1;
  std::array<Matrix12, kStiffnessStates> byState;
  for (int s = 0; s < states; ++s) {
    const Matrix12 kT = Multiply(Multiply(LocalStiffness(s), t1), t2);
    byState[s] = Multiply(t2t, Multiply(t1t, kT));
  }
  for (int s = states; s < kStiffnessStates; ++s) byState[s] = byState[0];
  ResultMatrices.Assign(byState);
}

void MemberEndForceSet::BuildEndForceMatrices() {
  const Matrix12 t1 = BuildTurn1(), t2 = BuildTurn2();
  const int states = OnElasticFoundation() ? kStiffnessStates : 1;
  std::array<Matrix12, kStiffnessStates> byState;
  for (int s = 0; s < states; ++s) byState[s] = Multiply(Multiply(LocalStiffness(s), t1), t2);
  for (int s = states; s < kStiffnessStates; ++s) byState[s] = byState[0];
  LocalMatrices.Assign(byState);
}

Matrix12 ShapeCoefficients(double lengthExact) {
  const double L = lengthExact, L2 = L * L, L3 = L2 * L;
  Matrix12 c{};
  Entry(c, 0, 0) = 1;
  Entry(c, 0, 1) = -1 / L;
  Entry(c, 6, 1) = 1 / L;
  Entry(c, 1, 2) = 1;
  Entry(c, 1, 4) = -3 / L2;
  Entry(c, 1, 5) = 2 / L3;
  Entry(c, 5, 3) = 1;
  Entry(c, 5, 4) = -2 / L;
  Entry(c, 5, 5) = 1 / L2;
  Entry(c, 7, 4) = 3 / L2;
  Entry(c, 7, 5) = -2 / L3;
  Entry(c, 11, 4) = -1 / L;
  Entry(c, 11, 5) = 1 / L2;
  Entry(c, 2, 8) = 1;
  Entry(c, 2, 10) = -3 / L2;
  Entry(c, 2, 11) = 2 / L3;
  Entry(c, 4, 9) = -1;
  Entry(c, 4, 10) = 2 / L;
  Entry(c, 4, 11) = -1 / L2;
  Entry(c, 8, 10) = 3 / L2;
  Entry(c, 8, 11) = -2 / L3;
  Entry(c, 10, 10) = 1 / L;
  Entry(c, 10, 11) = -1 / L2;
  return c;
}

}  // namespace dravik::torvane
