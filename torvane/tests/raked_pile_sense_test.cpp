// The permanent load of a directed situation stands on the springs of the
// sense of that situation's horizontal load, as its other parts do, and the
// ordinary situation's permanent load on the springs of no sense.
//
// A two-pile cap worked by hand: pile A vertical, pile B raked by φ = ±10°
// (input angle), both 40 m long in one layer (kH = 1500 N = 150 000 kN/m³,
// D = 1 m, EI = 2 × 10⁸ × 0.00454 kN·m², EA = 2 × 10⁸ × 0.0616 kN), tips held,
// heads joined rigidly at one node. With βL ≥ 16 each pile's head is the head
// of a semi-infinite pile on elastic foundation: in its own axes (axial a
// from tip to head, lateral t = a turned a quarter clockwise, rotation
// counter-clockwise) its head stiffness is
//   N = (EA/L) δa,   F = 4EIβ³ δt + 2EIβ² θ,   M = 2EIβ² δt + 2EIβ θ,
// β = (D kH' / 4EI)^(1/4) with the pile's kH' = kH × the batter factor of the
// angle its state counts: 1 − 0.026 h for 0 < h < 10, 0.98 − 0.024 h for
// 10 ≤ h < 20, 0.95 − 0.039 h for −20 < h ≤ −10 (so 0.74 at +10 and 1.34 at
// −10), 1 for a vertical pile and for a load without a sense. The two heads
// summed in (u, v, θ) and solved for the cap load give each pile's axial
// force and head moment.
//
// The cap carries P = 1000 kN down as permanent load (cases 9 and 10, and the
// ordinary situation's own solve) and H = 150 kN of crane load (case 24 → as
// +H, case 25 ← as −H). A directed slot is then the response of one set of
// springs: slot 3 (cases 9 + 24) to (P, +H) with kH × factor(+φ), slot 4
// (cases 10 + 25) to (P, −H) with kH × factor(−φ). The mirror image (φ
// turned, the tip on the other side) meets in slot 4 what the pier meets in
// slot 3, its moments turned.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <ostream>
#include <string>

#include "torvane/analysis/frame_analysis_doc.h"
#include "torvane/tests/frame_model_builder.h"

namespace dravik::torvane::raked_pile_sense {
namespace {

using testing::FrameModelBuilder;

constexpr double kE = 2.0e8;       // kN/m²
constexpr double kArea = 0.0616;   // m²
constexpr double kInertia = 0.00454;  // m⁴
constexpr double kDiameter = 1.0;  // m
constexpr double kLength = 40.0;   // m, along the pile's axis
constexpr double kSpring = 150000.0;  // kN/m³, 1500 N with N = 100
constexpr double kPermanent = 1000.0;  // kN, down
constexpr double kCrane = 150.0;       // kN, along +X in case 24
constexpr double kPi = 3.14159265358979323846;

// The batter factor of kH for the angle h (degrees) the springs count.
double BatterFactorByHand(double h) {
  if (h == 0) return 1.0;
  if (h > 0 && h < 10) return 1 - 0.026 * h;
  if (h >= 10 && h < 20) return 0.98 - 0.024 * h;
  if (h > -20 && h <= -10) return 0.95 - 0.039 * h;
  return 1 - 0.034 * h;  // −10 < h < 0
}

// One pile's head stiffness in (u, v, θ) of the cap, the pile's tip lying at
// x = tipX below the head: a = (−tipX, L cos)/L, t = (a_y, −a_x).
struct PileHead {
  double ax, ay, tx, ty;
  double axial, ktt, ktr, krr;
};
PileHead HeadOf(double tipX, double springFactor) {
  const double EI = kE * kInertia;
  const double beta = std::pow(kDiameter * kSpring * springFactor / (4 * EI), 0.25);
  const double ax = -tipX / kLength, ay = std::sqrt(1 - ax * ax);
  return {ax, ay, ay, -ax, kE * kArea / kLength, 4 * EI * beta * beta * beta, 2 * EI * beta * beta, 2 * EI * beta};
}

using Matrix3 = std::array<std::array<double, 3>, 3>;
void AddHead(Matrix3& K, const PileHead& p) {
  const double a[3] = {p.ax, p.ay, 0}, t[3] = {p.tx, p.ty, 0}, r[3] = {0, 0, 1};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      K[i][j] += p.axial * a[i] * a[j] + p.ktt * t[i] * t[j] + p.ktr * (t[i] * r[j] + r[i] * t[j]) +
                 p.krr * r[i] * r[j];
    }
  }
}

// Cramer's rule on the 3 × 3 cap stiffness.
std::array<double, 3> Solve3(const Matrix3& K, const std::array<double, 3>& f) {
  auto det = [](const Matrix3& m) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  };
  const double d = det(K);
  std::array<double, 3> x{};
  for (int c = 0; c < 3; ++c) {
    Matrix3 m = K;
    for (int r = 0; r < 3; ++r) m[r][c] = f[r];
    x[c] = det(m) / d;
  }
  return x;
}

struct PileForces {
  double axial;   // kN, tension positive
  double moment;  // kN·m at the head, counter-clockwise on the pile
};

// The raked pile's head forces under the cap load (H along +X, P down) with
// its springs multiplied by `rakedFactor`.
PileForces RakedPileByHand(double rakedTipX, double rakedFactor, double H, double P) {
  const PileHead vertical = HeadOf(0, 1.0);
  const PileHead raked = HeadOf(rakedTipX, rakedFactor);
  Matrix3 K{};
  AddHead(K, vertical);
  AddHead(K, raked);
  const std::array<double, 3> d = Solve3(K, {H, -P, 0});
  const double da = raked.ax * d[0] + raked.ay * d[1];
  const double dt = raked.tx * d[0] + raked.ty * d[1];
  return {raked.axial * da, raked.ktr * dt + raked.krr * d[2]};
}

struct Pier {
  const char* name;
  double angle;  // degrees, as entered: a positive angle puts the tip at the larger X
};
void PrintTo(const Pier& p, std::ostream* os) { *os << p.name; }

double TipX(double angle) { return kLength * std::sin(angle * kPi / 180); }

// Builds and solves the cap with pile B raked by `angle`; returns B's member.
const CFrameMember* SolveCap(FrameModelBuilder& model, double angle) {
  CFrameAnalysisDoc& doc = model.doc;
  CFrameSection* section = model.Section(kDiameter, kArea, kInertia, kE);
  CSoilLayer* soil = model.Soil(100, 1);
  CFrameNode* head = model.Node(0, 0, 3, 3);
  CFrameNode* tipA = model.Node(0, -kLength, 0, 0);
  CFrameNode* tipB = model.Node(TipX(angle), -kLength * std::cos(angle * kPi / 180), 0, 0);
  CFramePile* pileA = model.Pile(1);
  CFramePile* pileB = model.Pile(1);
  model.AddToPile(pileA, model.Member(tipA, head, section, soil));
  CFrameMember* raked = doc.MakeMember(tipB, head, section, soil, 0, 0, 0, angle, 0, 0);
  doc.Members.push_back(raked);
  doc.InputMembers.push_back(raked);
  model.AddToPile(pileB, raked);
  for (int h : {9, 10}) head->NodeLoads[h][1] = kPermanent;
  head->NodeLoads[24][0] = kCrane;
  head->NodeLoads[25][0] = -kCrane;
  EXPECT_TRUE(doc.CalcAllPileCharacteristics());
  EXPECT_TRUE(doc.BuildMemberMatrices());
  const Status solved = doc.SolveNormalRun();
  EXPECT_TRUE(solved) << solved.error();
  return raked;
}

class RakedPileSenseTest : public ::testing::TestWithParam<Pier> {};

// The program's head values of a sum of cases: axial force (tension
// positive) and moment at end J, the head.
PileForces HeadForces(const CFrameMember& m, std::initializer_list<int> cases) {
  PileForces f{0, 0};
  for (int h : cases) {
    f.axial += m.EndForces[h][6];
    f.moment += m.EndForces[h][11];
  }
  return f;
}

void ExpectForces(const PileForces& got, const PileForces& expected, const char* what) {
  EXPECT_NEAR(got.axial, expected.axial, 1e-6 * std::fabs(expected.axial)) << what;
  EXPECT_NEAR(got.moment, expected.moment, 1e-6 * std::fabs(expected.moment) + 1e-9) << what;
}

TEST_P(RakedPileSenseTest, DirectedSlotsStandOnTheSpringsOfTheirSense) {
  const double angle = GetParam().angle;
  FrameModelBuilder model;
  const CFrameMember& raked = *SolveCap(model, angle);
  const double tipX = TipX(angle);
  ExpectForces(HeadForces(raked, {9, 24}),
               RakedPileByHand(tipX, BatterFactorByHand(angle), kCrane, kPermanent), "slot 3: cases 9 + 24");
  ExpectForces(HeadForces(raked, {10, 25}),
               RakedPileByHand(tipX, BatterFactorByHand(-angle), -kCrane, kPermanent), "slot 4: cases 10 + 25");
  // The permanent load alone in each of its three solves.
  ExpectForces(HeadForces(raked, {9}), RakedPileByHand(tipX, BatterFactorByHand(angle), 0, kPermanent), "case 9");
  ExpectForces(HeadForces(raked, {10}), RakedPileByHand(tipX, BatterFactorByHand(-angle), 0, kPermanent),
               "case 10");
  ExpectForces(HeadForces(raked, {kOrdinaryPermanentCase}), RakedPileByHand(tipX, 1.0, 0, kPermanent),
               "the ordinary situation's permanent load");
}

INSTANTIATE_TEST_SUITE_P(RakeAndMirror, RakedPileSenseTest,
                         ::testing::Values(Pier{"RakedPlus10", 10.0}, Pier{"RakedMinus10", -10.0}),
                         [](const ::testing::TestParamInfo<Pier>& info) { return std::string(info.param.name); });

// A pier and its mirror image: the mirror's ← slot is the pier's → slot with
// its moments turned, and the ordinary situation's permanent load is alike in
// both.
TEST(RakedPileMirrorSense, MirrorMeetsTheOtherSlot) {
  FrameModelBuilder pierModel, mirrorModel;
  const CFrameMember* pier = SolveCap(pierModel, 10.0);
  const CFrameMember* mirror = SolveCap(mirrorModel, -10.0);
  const PileForces p3 = HeadForces(*pier, {9, 24}), m4 = HeadForces(*mirror, {10, 25});
  EXPECT_NEAR(m4.axial, p3.axial, 1e-9 * std::fabs(p3.axial));
  EXPECT_NEAR(m4.moment, -p3.moment, 1e-9 * std::fabs(p3.moment));
  const PileForces p0 = HeadForces(*pier, {kOrdinaryPermanentCase});
  const PileForces m0 = HeadForces(*mirror, {kOrdinaryPermanentCase});
  EXPECT_NEAR(m0.axial, p0.axial, 1e-9 * std::fabs(p0.axial));
  EXPECT_NEAR(m0.moment, -p0.moment, 1e-9 * std::fabs(p0.moment));
}

}  // namespace
}  // namespace dravik::torvane::raked_pile_sense
