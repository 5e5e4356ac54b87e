#include "torvane/frame/member_loads.h"

#include <cmath>

namespace dravik::torvane {

namespace {

// Load moments ∫q, ∫q x, ∫q x², ∫q x³ over the length of a trapezoid from s
// (end I) to e (end J), and of a uniform intensity u.
std::array<double, 4> TrapezoidMoments(double s, double e, double L) {
  const double L2 = L * L, L3 = L2 * L, L4 = L3 * L;
  return {(s + e) * L / 2, (s + 2 * e) * L2 / 6, (s + 3 * e) * L3 / 12, (s + 4 * e) * L4 / 20};
}
std::array<double, 4> UniformMoments(double u, double L) {
  const double L2 = L * L, L3 = L2 * L, L4 = L3 * L;
  return {u * L, u * L2 / 2, u * L3 / 3, u * L4 / 4};
}

// The polynomial slots of the shape coefficients: 0, 1 axial; 2 to 5 v;
// 8 to 11 w.
Vector12 Slots(const std::array<double, 4>& axial, const std::array<double, 4>& v,
               const std::array<double, 4>& w) {
  Vector12 m{};
  m[0] = axial[0];
  m[1] = axial[1];
  for (int k = 0; k < 4; ++k) {
    m[2 + k] = v[k];
    m[8 + k] = w[k];
  }
  return m;
}

// Corrects the work-equivalent loads F for end releases: a released end
// carries no moment, half of it goes over to the other end and the end
// shears change by the couple that balances the moments let go. In the w-θy
// plane (θy = −dw/dx) the shear correction has the opposite sign.
Vector12 Release(const Vector12& F, int releaseI, int releaseJ, double L) {
  Vector12 R = F;
  if (releaseI != 0 && releaseJ != 0) {
    const double v = F[5] + F[11], w = F[4] + F[10];
    R[1] -= v / L;
    R[7] += v / L;
    R[2] += w / L;
    R[8] -= w / L;
    R[4] = R[5] = R[10] = R[11] = 0;
  } else if (releaseI != 0) {
    R[1] -= 1.5 * F[5] / L;
    R[7] += 1.5 * F[5] / L;
    R[2] += 1.5 * F[4] / L;
    R[8] -= 1.5 * F[4] / L;
    R[10] -= 0.5 * F[4];
    R[11] -= 0.5 * F[5];
    R[4] = R[5] = 0;
  } else if (releaseJ != 0) {
    R[1] -= 1.5 * F[11] / L;
    R[7] += 1.5 * F[11] / L;
    R[2] += 1.5 * F[10] / L;
    R[8] -= 1.5 * F[10] / L;
    R[4] -= 0.5 * F[10];
    R[5] -= 0.5 * F[11];
    R[10] = R[11] = 0;
  }
  return R;
}

// Own weight per metre along and across the member, before the case factor.
double OwnWeightAxial(const CFrameMember& m, const MemberLoadSettings& settings) {
  return settings.SelfWeightFactor * m.Weight * m.PileCos;
}
double OwnWeightTransverse(const CFrameMember& m, const MemberLoadSettings& settings) {
  return InSoil(m) ? 0.0 : settings.SelfWeightFactor * m.Weight * m.PileSin;
}

// The matrices the equivalent loads of every case of one member are formed
// with: the shape coefficients C and the turns back to global components.
struct EquivalentLoadMatrices {
  Matrix12 Shape;
  Matrix12 Turn1Transposed;
  Matrix12 Turn2Transposed;
};

void EquivalentLoadsOfCase(CFrameMember& m, int h, int mode, const MemberLoadSettings& settings,
                           const EquivalentLoadMatrices& matrices) {
  const double L = m.LengthExact;
  const double a = m.DirectionA, b = m.DirectionB;
  const SpanFactors f = CaseSpanFactors(mode, h);
  const double kh = m.SeismicByCase[h];

  const double W = InSoil(m) ? 0.0 : settings.SelfWeightFactor * m.Weight * kh;
  m.SeismicWeight[h] = W;

  // Seismic inertia of the given loads, from the values as given. Every
  // seismic force of a case acts in one sense along the beam line, the sense
  // of the horizontal node loads: global component 0 (+X) for a member in the
  // X-Y plane, global component 2 (+Z) for a member in the Y-Z plane. The
  // axial and transverse terms (a, −b) give +P in that component in either
  // plane.
  const double pI = kh * (b * m.MemberLoads[0][h] + a * m.MemberLoads[2][h]);
  const double pJ = kh * (b * m.MemberLoads[1][h] + a * m.MemberLoads[3][h]);
  auto& seismic = m.SeismicLoadTerms[h];
  seismic = {a * pI, a * pJ, -b * pI, -b * pJ, 0, 0};
  // The seismic force of the own weight, along the beam line: across
  // (component 0) in the perpendicular direction, along (component 2) in the
  // parallel one. A member in the frame plane takes it in its axial and
  // transverse terms; a pile leaning across the frame plane in its lateral
  // w, which is +Z for a member in the X-Y plane and −X for one in the Y-Z
  // plane. (Beam members carry their weight as given loads: their sections
  // weigh nothing.)
  auto& weight = m.SeismicWeightTerms[h];
  if (m.InFramePlane(settings.CheckDirection)) {
    weight = {a * W, -b * W, 0};
  } else {
    weight = {0, 0, m.PlaneYZ != 0 ? -W : W};
  }

  if (m.MemberKind == 1) {
    TurnLoadsToLocal(m, h);
  } else if (m.MemberKind == 2 && settings.CheckDirection != 0) {
    seismic[4] = -seismic[2];
    seismic[5] = -seismic[3];
    seismic[2] = seismic[3] = 0;
  }

  const double gA = f.OwnWeight * OwnWeightAxial(m, settings);
  const double gV = f.OwnWeight * OwnWeightTransverse(m, settings);
  auto given = [&](int k) { return f.Given * m.MemberLoads[k][h]; };
  const Vector12 trapezoid =
      Slots(TrapezoidMoments(given(0) + seismic[0], given(1) + seismic[1], L),
            TrapezoidMoments(given(2) + seismic[2], given(3) + seismic[3], L),
            TrapezoidMoments(given(4) + seismic[4], given(5) + seismic[5], L));
  const Vector12 uniform = Slots(UniformMoments(gA + weight[0], L), UniformMoments(gV + weight[1], L),
                                 UniformMoments(weight[2], L));

  const Vector12 fromTrapezoid = Multiply(matrices.Shape, trapezoid);
  const Vector12 fromUniform = Multiply(matrices.Shape, uniform);
  Vector12 F{};
  for (int i = 0; i < kMemberDofs; ++i) F[i] = fromTrapezoid[i] + fromUniform[i];

  const Vector12 R = Release(F, m.ReleaseI, m.ReleaseJ, L);
  m.LocalEquivalentLoads[h] = R;
  m.GlobalEquivalentLoads[h] = Multiply(matrices.Turn2Transposed, Multiply(matrices.Turn1Transposed, R));
}

void EquivalentLoads(CFrameMember& m, int mode, int cases, const MemberLoadSettings& settings) {
  m.Length = m.LengthExact;
  for (auto& terms : m.SeismicWeightTerms) terms = {};
  const EquivalentLoadMatrices matrices{ShapeCoefficients(m.LengthExact), Transpose(m.StiffnessSet.BuildTurn1()),
                                        Transpose(m.StiffnessSet.BuildTurn2())};
  for (int h = 0; h < cases; ++h) EquivalentLoadsOfCase(m, h, mode, settings, matrices);
}

// ∫₀ˣ q and ∬₀ˣ q of a trapezoid from qs at end I to qe at end J.
double Integral(double qs, double qe, double x, double L) { return x * (qs + (qe - qs) * x / (2 * L)); }
double DoubleIntegral(double qs, double qe, double x, double L) {
  return qs * x * x / 2 + (qe - qs) * x * x * x / (6 * L);
}

// The 12 end values of a node pair in member order.
template <class Entry>
Vector12 EndValues(const CFrameMember& m, Entry entry) {
  Vector12 d{};
  for (int k = 0; k < 6; ++k) {
    d[k] = entry(*m.NodeI, k);
    d[6 + k] = entry(*m.NodeJ, k);
  }
  return d;
}

// True when the v-θz plane of the member bends as a framed member in state s
// (its section forces then carry the lever arm of the end shear).
bool FramedInPlane(const CFrameMember& m, int s) {
  const MemberMatrixSet& set = m.EndForceSet;
  return !set.OnElasticFoundation() || !(set.Beta1[s] > 0 && std::isfinite(set.Beta1[s]));
}

}  // namespace

SpanFactors CaseSpanFactors(int mode, int h) {
  if (mode == 0) {
    const double given = (h >= 20 && h <= 29) ? 0.0 : 1.0;
    // The own weight belongs to the whole situations and to the permanent
    // load, in each of its solves.
    const double ownWeight = (h <= 10 || h == kOrdinaryPermanentCase) ? 1.0 : 0.0;
    return {given, ownWeight};
  }
  // The influence-line cases are load items that the moving-load pass adds
  // to one another (permanent + surcharge + traction, ...): the own weight
  // belongs to the permanent case alone, or a combination would count it
  // once per variable load. The seismic cases carry its inertia through the
  // seismic weight, not through this factor.
  const double given = h <= 7 ? 1.0 : 0.0;
  const double ownWeight = h == 0 ? 1.0 : 0.0;
  return {given, ownWeight};
}

bool InSoil(const CFrameMember& member) { return member.NValue > 0 || member.CohesionTop > 0; }

void TurnLoadsToLocal(CFrameMember& member, int h) {
  const double a = member.DirectionA, b = member.DirectionB;
  for (int end = 0; end < 2; ++end) {
    double& axial = member.MemberLoads[end][h];
    double& transverse = member.MemberLoads[2 + end][h];
    const double x = axial, y = transverse;
    axial = a * x + b * y;
    transverse = -b * x + a * y;
  }
}

void CalcEquivalentLoads(CFrameMember& member, const MemberLoadSettings& settings) {
  EquivalentLoads(member, 0, kSolvedCases, settings);
}

void CalcInfluenceEquivalentLoads(CFrameMember& member, const MemberLoadSettings& settings) {
  EquivalentLoads(member, 1, kInfluenceCases, settings);
}

void SectionForcesAt(CFrameMember& m, double x, int h, const MemberLoadSettings& settings) {
  auto& out = m.SectionForces[h];
  out = {};
  // The solve refused a case without a state, so every case asked for here
  // has one.
  const int s = CaseState(settings.Mode, h).value();
  const Vector12 d = EndValues(m, [h](const CFrameNode& n, int k) {
    const NodeComponent c = kNodeComponentOrder[k];
    return n.FreeByCase[c.Set][c.Component][h];
  });
  // Local end displacements T d = T1 T2 d. T2 is the identity for a member
  // in the X-Y plane; a member in the Y-Z plane (a beam along the line, a
  // pile leaning along it) takes its quarter turn first, so that its v and
  // w are its own, as for its end forces.
  if (x == 0) {
    const Vector12 turned = m.PlaneYZ != 0 ? Multiply(m.EndForceSet.BuildTurn2(), d) : d;
    m.LocalEndDisplacements[h] = Multiply(m.EndForceSet.BuildTurn1(), turned);
  }
  const Vector12 g = Multiply(m.EndForceSet.LocalMatrix(s), d);
  const Vector12& R = m.LocalEquivalentLoads[h];

  const SpanFactors f = CaseSpanFactors(settings.Mode, h);
  const double L = m.Length;
  const auto& seismic = m.SeismicLoadTerms[h];
  const auto& weight = m.SeismicWeightTerms[h];
  const double uniformAxial = f.OwnWeight * OwnWeightAxial(m, settings) + weight[0];
  const double uniformV = f.OwnWeight * OwnWeightTransverse(m, settings) + weight[1];
  const double givenAxial = Integral(m.MemberLoads[0][h], m.MemberLoads[1][h], x, L);
  const double givenV = Integral(m.MemberLoads[2][h], m.MemberLoads[3][h], x, L);
  const double givenM = DoubleIntegral(m.MemberLoads[2][h], m.MemberLoads[3][h], x, L);

  out[0] = -g[0] + R[0] - f.Given * givenAxial - Integral(seismic[0], seismic[1], x, L) - x * uniformAxial;
  out[1] = -g[1] + R[1] - f.Given * givenV - Integral(seismic[2], seismic[3], x, L) - x * uniformV;
  out[5] = g[5] - R[5] + x * R[1] - f.Given * givenM - DoubleIntegral(seismic[2], seismic[3], x, L) -
           x * x / 2 * uniformV;
  // On elastic foundation the soil takes up the lever arm of the end shear.
  if (FramedInPlane(m, s)) out[5] -= x * g[1];
}

void RecordInfluenceEndForces(CFrameMember& m, int flag) {
  for (CFrameNode* node : {m.NodeI, m.NodeJ}) {
    if (node->SupportCode != 3 && node->InfluenceFree[1] == 1.0) node->InfluenceFree[1] = 0.0;
  }
  if (flag != 0) return;
  const Vector12 d = EndValues(m, [](const CFrameNode& n, int k) { return n.InfluenceFree[k]; });
  // The state of the unit-load solves (a beam member is framed, the same in
  // every state).
  const Vector12 g = Multiply(m.EndForceSet.LocalMatrix(kNeutralState), d);
  const double momentJ = FramedInPlane(m, kNeutralState) ? g[5] - m.Length * g[1] : g[5];
  m.NodeI->InfluenceMomentI.push_back(g[5]);
  m.NodeI->InfluenceShearI.push_back(-g[1]);
  m.NodeJ->InfluenceMomentJ.push_back(momentJ);
  m.NodeJ->InfluenceShearJ.push_back(-g[1]);
}

}  // namespace dravik::torvane
