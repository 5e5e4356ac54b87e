#pragma once
// The matrices of one member of the space frame: its stiffness in local axes
// for each of the four stiffness states (a straight beam-column with optional
// end releases, or the exact stiffness of a beam on elastic foundation for a
// pile segment in soil), the turn to global components, the matrices that
// give local end forces from global end displacements, and the coefficients
// of the cubic shape functions from which the equivalent loads are formed.
//
// Member degrees of freedom, six at each end (end I 0 to 5, end J 6 to 11):
// axial u, transverse v (in the frame plane), transverse w, twist, rotation
// θy, rotation θz. The v-θz plane bends with I, the w-θy plane with IOther;
// in the w-θy plane θy = −dw/dx, hence the opposite sign of its couplings.
// Every 12 × 12 matrix is stored by rows: element (r, c) at r × 12 + c.

#include <array>
#include <vector>

namespace dravik::torvane {

inline constexpr int kMemberDofs = 12;
// States 0 to 3 hold the soil springs of a battered pile for a horizontal
// load in one sense or the other (0 and 2 count the pile angle +, 1 and 3 −;
// 2 and 3 with the second modulus); kNeutralState holds them for the loads
// that have no horizontal sense (the ordinary situation with its permanent
// load, surcharge and uplift, the unit loads of the influence lines), which
// push a battered pile neither towards its batter nor away from it. The
// state of each load case: load_case_states.h.
inline constexpr int kStiffnessStates = 5;
inline constexpr int kNeutralState = 4;

using Matrix12 = std::array<double, kMemberDofs * kMemberDofs>;
using Vector12 = std::array<double, kMemberDofs>;

// a × b and a × v.
Matrix12 Multiply(const Matrix12& a, const Matrix12& b);
Vector12 Multiply(const Matrix12& a, const Vector12& v);
Matrix12 Transpose(const Matrix12& a);

// The values a member's matrices are made from, and what every kind of its
// matrices needs of them. Each kind below keeps only the matrices read
// again and again; the turns and the shape coefficients, cheap to form, are
// formed where they are used. A model holds hundreds of members, and every
// megabyte a run touches for the first time costs it milliseconds.
class MemberMatrixSet {
 public:
  // True when the member bends on elastic foundation: β of the first plane is
  // above 0 in states 0 and 1 (both come from one layer spring with opposite
  // pile angles). Any other member is framed in every state.
  bool OnElasticFoundation() const;

  // k_s in local axes. A framed member has the same matrix in every state. A
  // member on elastic foundation ignores its releases; a plane whose β in
  // this state is not a positive number (a pile battered 30° or more in that
  // plane, or a pile without a projected length in it) bends as a framed
  // member, since the foundation element has no meaning there.
  Matrix12 LocalStiffness(int state) const;

  // T1 and T2 from the direction terms; T = T1 T2 turns global end
  // displacements into local ones.
  Matrix12 BuildTurn1() const;
  Matrix12 BuildTurn2() const;

  // Copies of the member's values.
  double A = 0;
  double E = 0;
  double I = 0;       // bending in the v-θz plane
  double IOther = 0;  // bending in the w-θy plane
  double GJ = 0;
  std::array<double, kStiffnessStates> Beta1{-1.0, -1.0, -1.0, -1.0, -1.0};  // v-θz plane, 1/m
  std::array<double, kStiffnessStates> Beta2{-1.0, -1.0, -1.0, -1.0, -1.0};  // w-θy plane
  double LengthExact = 0;  // every matrix uses the unrounded length
  double DirectionA = 0;
  double DirectionB = 0;
  double PlaneYZ = 0;
  double PlaneXY = 0;
  int ReleaseI = 0;  // not 0: the bending moments are released at end I
  int ReleaseJ = 0;
};

// One matrix per stiffness state, each distinct one held once: a framed
// member has one matrix in every state, and a vertical pile the same one in
// both senses of its angle (states 0 and 1, and 2 and 3).
class StateMatrices {
 public:
  const Matrix12& InState(int state) const { return Distinct[OfState[state]]; }
  // The matrices of the states in order; a matrix equal bit for bit to one
  // already held is taken from it.
  void Assign(const std::array<Matrix12, kStiffnessStates>& byState);

  // Zeros in every state until the member's matrices are built.
  std::vector<Matrix12> Distinct = std::vector<Matrix12>(1);
  std::array<int, kStiffnessStates> OfState{};
};

// The global stiffness per state, for the assembly.
class MemberStiffnessSet : public MemberMatrixSet {
 public:
  // ResultMatrices in state s = Tᵀ k_s T.
  void BuildStiffnessMatrices();
  const Matrix12& ResultMatrix(int state) const { return ResultMatrices.InState(state); }

  StateMatrices ResultMatrices;
};

// The local end forces from the global end displacements.
class MemberEndForceSet : public MemberMatrixSet {
 public:
  // LocalMatrices in state s = k_s T.
  void BuildEndForceMatrices();
  const Matrix12& LocalMatrix(int state) const { return LocalMatrices.InState(state); }

  StateMatrices LocalMatrices;
};

// The coefficients of the cubic shape functions of a member of the given
// length: row r those of the shape function of DOF r over the polynomial
// slots (0, 1: 1, x of u; 2 to 5: 1, x, x², x³ of v; 6, 7 the twist, never
// loaded; 8 to 11: 1, x, x², x³ of w).
Matrix12 ShapeCoefficients(double lengthExact);

// The local stiffness of a framed member (releases as in `set`) and of a
// member on elastic foundation with the characteristic values beta1 (v-θz)
// and beta2 (w-θy).
Matrix12 FramedLocalStiffness(const MemberMatrixSet& set);
Matrix12 ElasticFoundationLocalStiffness(const MemberMatrixSet& set, double beta1, double beta2);

}  // namespace dravik::torvane
