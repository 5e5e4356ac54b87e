#pragma once
// The equilibrium of a solved frame: the applied loads of a load case and the
// support and soil reactions, summed in global components, for tests that
// check that the two balance.

#include <cmath>

#include "torvane/analysis/frame_analysis_doc.h"
#include "torvane/frame/member_loads.h"

namespace dravik::torvane::testing {

// Forces in global components 0 (X, across), 1 (vertical, downward
// positive) and 2 (set B 1: along +Z; the horizontal along the beam line in
// the parallel check direction, whose frame lies in the Y-Z plane).
struct Force {
  double X = 0;
  double V = 0;
  double Z = 0;
  Force& operator+=(const Force& f) {
    X += f.X;
    V += f.V;
    Z += f.Z;
    return *this;
  }
};

// A local (axial, transverse v, lateral w) triple of a member turned to
// global components: Tᵀ f with T = T1 T2, written out from the member's
// direction terms. For a member in the X-Y plane T2 is the identity; for one
// in the Y-Z plane it is the quarter turn that takes its axis to component 2.
inline Force Global(const CFrameMember& m, double axial, double transverse, double lateral = 0) {
  const double a = m.DirectionA, b = m.DirectionB, p = m.PlaneYZ, c = m.PlaneXY;
  const double first = a * axial - b * transverse;
  return {c * first - p * lateral, b * axial + a * transverse, p * first + c * lateral};
}

inline bool InSoilLayer(const CFrameMember& m) { return m.NValue > 0 || m.CohesionTop > 0; }

// The loads of case h as given: node loads, and along each member the
// resultants of its trapezoids (given and seismic) and uniform intensities
// (own weight and seismic weight, with the case factors of the mode in
// ModeCopy, which must be the mode whose loads were solved), by
// ∫q = (s + e) L / 2 and ∫u = u L.
inline Force AppliedLoads(const CFrameAnalysisDoc& doc, int h, double& scale) {
  Force total;
  auto add = [&](Force f) {
    total += f;
    scale += std::fabs(f.X) + std::fabs(f.V) + std::fabs(f.Z);
  };
  for (const auto& n : doc.Nodes) add({n->NodeLoads[h][0], n->NodeLoads[h][1], n->NodeLoads[h][2]});
  const SpanFactors f = CaseSpanFactors(doc.ModeCopy, h);
  for (const CFrameMember* m : doc.Members) {
    const double L = m->LengthExact;
    const auto& seismic = m->SeismicLoadTerms[h];
    const auto& weight = m->SeismicWeightTerms[h];
    const double own = doc.SelfWeightFactor * m->Weight * f.OwnWeight;
    const double axial = f.Given * (m->MemberLoads[0][h] + m->MemberLoads[1][h]) / 2 * L +
                         (seismic[0] + seismic[1]) / 2 * L + (own * m->PileCos + weight[0]) * L;
    const double transverse = f.Given * (m->MemberLoads[2][h] + m->MemberLoads[3][h]) / 2 * L +
                              (seismic[2] + seismic[3]) / 2 * L +
                              ((InSoilLayer(*m) ? 0.0 : own * m->PileSin) + weight[1]) * L;
    const double lateral = f.Given * (m->MemberLoads[4][h] + m->MemberLoads[5][h]) / 2 * L +
                           (seismic[4] + seismic[5]) / 2 * L + weight[2] * L;
    add(Global(*m, axial, transverse, lateral));
  }
  return total;
}

// Reactions on the frame: at each held component of a node, the forces the
// members put into the node less the load standing on it; along a member in
// soil, the spring forces of its displacements, −(g_I + g_J), where g = F + R
// are the end forces from the displacements alone.
inline Force Reactions(const CFrameAnalysisDoc& doc, int h) {
  Force total;
  for (const auto& n : doc.Nodes) {
    Force onNode;
    for (const CFrameMember* m : doc.Members) {
      const auto& ef = m->EndForces[h];
      if (m->NodeI == n.get()) onNode += Global(*m, -ef[0], -ef[1], -ef[2]);
      if (m->NodeJ == n.get()) onNode += Global(*m, ef[6], ef[7], ef[8]);
    }
    if (n->DofNumbers[0] == 0) total.X += onNode.X - n->NodeLoads[h][0];
    if (n->DofNumbers[1] == 0) total.V += onNode.V - n->NodeLoads[h][1];
    if (n->DofNumbers[2] == 0) total.Z += onNode.Z - n->NodeLoads[h][2];
  }
  for (const CFrameMember* m : doc.Members) {
    if (!InSoilLayer(*m)) continue;
    const auto& ef = m->EndForces[h];
    const auto& R = m->LocalEquivalentLoads[h];
    const double axial = (-ef[0] + R[0]) + (ef[6] + R[6]);
    const double transverse = (-ef[1] + R[1]) + (ef[7] + R[7]);
    const double lateral = (-ef[2] + R[2]) + (ef[8] + R[8]);
    const Force spring = Global(*m, -axial, -transverse, -lateral);
    total += spring;
  }
  return total;
}

}  // namespace dravik::torvane::testing
