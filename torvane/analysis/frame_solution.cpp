// The normal analysis: the frame of the divided model solved for the 32
// basic load cases and the ordinary situation's permanent load, each in the
// stiffness state its case asks for, and the end forces of every member.

#include <algorithm>
#include <string>

#include "common/batch_helpers.h"
#include "torvane/analysis/frame_analysis_doc.h"

namespace dravik::torvane {

MemberLoadSettings CFrameAnalysisDoc::LoadSettings() const { return {ModeCopy, SelfWeightFactor, CheckDirection}; }

void CFrameAnalysisDoc::SectionForcesAt(CFrameMember& member, double x, int h) {
  torvane::SectionForcesAt(member, x, h, LoadSettings());
}

int CFrameAnalysisDoc::SolvedCaseCount() const {
  return ModeCopy == 0 ? kSolvedCases : std::min(LoadCaseCount, kInfluenceCases);
}

void CFrameAnalysisDoc::CopyOrdinaryPermanentLoad() {
  // The loads of case 9 as read, before any member turns its loads to its
  // own axes.
  for (const auto& node : Nodes) node->NodeLoads[kOrdinaryPermanentCase] = node->NodeLoads[9];
  for (CFrameMember* m : Members) {
    for (auto& values : m->MemberLoads) values[kOrdinaryPermanentCase] = values[9];
    m->SeismicByCase[kOrdinaryPermanentCase] = m->SeismicByCase[9];
  }
}

Status CFrameAnalysisDoc::SolveNormalRun() {
  BuildNormalRunModel();
  if (auto ok = BuildMemberMatrices(); !ok) return ok;
  if (auto ok = NumberDegreesOfFreedom(); !ok) return ok;
  CopyOrdinaryPermanentLoad();

  const MemberLoadSettings settings = LoadSettings();
  for (CFrameMember* m : Members) {
    CopyNodeDofNumbers(*m);
    CalcEquivalentLoads(*m, settings);
  }
  AssembleGlobalMatrices(Members);

  const int n = DofCount;
  const int cases = SolvedCaseCount();
  for (int h = 0; h < cases; ++h) {
    std::vector<double>& f = CaseRhs[h];
    f.assign(n, 0.0);
    // A load on a held component goes straight into the support.
    for (const auto& node : Nodes) {
      for (int k = 0; k < 6; ++k) {
        const int dof = node->DofNumbers[k];
        if (dof > 0) f[dof - 1] = node->NodeLoads[h][k];
      }
    }
    for (const CFrameMember* m : Members) {
      for (int i = 0; i < kMemberDofs; ++i) {
        const int dof = static_cast<int>(m->DofNumbers[i]);
        if (dof > 0) f[dof - 1] += m->GlobalEquivalentLoads[h][i];
      }
    }
  }

  if (auto ok = SolveCasesIntoNodes(cases, ModeCopy); !ok) return ok;
  CalcMemberEndForces();
  return {};
}

Status CFrameAnalysisDoc::SolveCasesIntoNodes(int cases, int mode) {
  for (int s = 0; s < kStiffnessStates; ++s) {
    if (auto ok = FactorizeMatrix(s); !ok) return ok;
  }
  for (int h = 0; h < cases; ++h) {
    const Result<int> state = CaseState(mode, h);
    if (!state) return Error{state.error()};
    std::vector<double> u = CaseRhs[h];
    if (auto ok = SolveInState(*state, u, Members, "load case " + std::to_string(h)); !ok) return ok;
    // Each free component of the case holds its displacement, each held one 0.
    for (const auto& node : Nodes) {
      for (int k = 0; k < 6; ++k) {
        const NodeComponent c = kNodeComponentOrder[k];
        const int dof = node->DofNumbers[k];
        node->FreeByCase[c.Set][c.Component][h] = dof > 0 ? u[dof - 1] : 0.0;
      }
    }
  }
  return {};
}

void CFrameAnalysisDoc::CalcMemberEndForces() {
  const MemberLoadSettings settings = LoadSettings();
  const int cases = SolvedCaseCount();
  for (CFrameMember* m : Members) {
    for (int h = 0; h < cases; ++h) {
      torvane::SectionForcesAt(*m, 0, h, settings);
      Vector12 d{};
      for (int k = 0; k < 6; ++k) {
        const NodeComponent c = kNodeComponentOrder[k];
        d[k] = m->NodeI->FreeByCase[c.Set][c.Component][h];
        d[6 + k] = m->NodeJ->FreeByCase[c.Set][c.Component][h];
      }
      const Vector12 g = Multiply(m->EndForceSet.LocalMatrix(CaseState(settings.Mode, h).value()), d);
      const Vector12& R = m->LocalEquivalentLoads[h];
      // Section forces at both ends in one sign convention (see member_loads.h):
      // forces (0, 1, 2) −F at end I and +F at end J, moments (3, 4, 5) F at
      // end I and −F at end J. The w-θy plane is the frame plane of a pile in
      // the parallel direction.
      auto& out = m->EndForces[h];
      for (int k = 0; k < 3; ++k) {
        out[k] = -g[k] + R[k];
        out[6 + k] = g[6 + k] - R[6 + k];
        out[3 + k] = g[3 + k] - R[3 + k];
        out[9 + k] = -(g[9 + k] - R[9 + k]);
      }
    }
    m->Length = batch::RoundTo(m->Length, 3);
  }
}

}  // namespace dravik::torvane
