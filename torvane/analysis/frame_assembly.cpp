// The member matrices of the model, the numbering of the free degrees of
// freedom, the assembly of the global stiffness of each stiffness state and
// the solution of one load vector with its equilibrium check.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "torvane/analysis/frame_analysis_doc.h"

namespace dravik::torvane {

namespace {

// An equilibrium residual above this, relative to the size of the stiffness,
// the displacements and the loads, means the solution is not to be trusted.
constexpr double kResidualLimit = 1e-10;

const char* const kComponentNames[6] = {
    "set A component 1 (horizontal)", "set A component 2 (vertical)",
    "set B component 1",              "set B component 3",
    "set B component 2",              "set A component 3 (rotation in the frame plane)"};

std::string MemberName(const CFrameMember& m, std::size_t position) {
  return "member " + std::to_string(position) + " (node " + std::to_string(m.NodeI->NodeIndex) + " to node " +
         std::to_string(m.NodeJ->NodeIndex) + ")";
}

// The largest magnitude; not a number when any entry is not finite.
double MaxAbs(std::span<const double> v) {
  double largest = 0;
  for (double x : v) {
    if (!std::isfinite(x)) return std::numeric_limits<double>::quiet_NaN();
    largest = std::max(largest, std::fabs(x));
  }
  return largest;
}

bool AllFinite(const Matrix12& m) {
  return std::all_of(m.begin(), m.end(), [](double v) { return std::isfinite(v); });
}

void PrepareMemberMatrices(CFrameMember& m, int checkDirection, double cohesiveDivisor) {
  if (m.Soil->NValue != 0 || m.Soil->CohesionTop != 0) m.CalcSegmentSprings(checkDirection, cohesiveDivisor);
  MemberMatrixSet* const sets[] = {&m.StiffnessSet, &m.EndForceSet};
  for (MemberMatrixSet* set : sets) {
    set->A = m.A;
    set->E = m.E;
    set->I = m.I;
    set->IOther = m.IOther;
    set->GJ = m.GJ;
    set->ReleaseI = m.ReleaseI;
    set->ReleaseJ = m.ReleaseJ;
    set->Beta1 = m.BetaByState;
    set->Beta2 = m.BetaByState2;
    set->LengthExact = m.LengthExact;
    set->DirectionA = m.DirectionA;
    set->DirectionB = m.DirectionB;
    set->PlaneYZ = m.PlaneYZ;
    set->PlaneXY = m.PlaneXY;
  }
}

}  // namespace

Status CFrameAnalysisDoc::BuildMemberMatrices() {
  for (std::size_t i = 0; i < Members.size(); ++i) {
    CFrameMember& m = *Members[i];
    // Two nodes at one point make no member: the model is damaged.
    if (!(m.LengthExact > 0) || !std::isfinite(m.LengthExact)) {
      return Fail("the analysis input is damaged: " + MemberName(m, i) + " has no length");
    }
    PrepareMemberMatrices(m, CheckDirection, CohesiveDivisor);
    m.StiffnessSet.BuildStiffnessMatrices();
    m.EndForceSet.BuildEndForceMatrices();
    for (int s = 0; s < kStiffnessStates; ++s) {
      if (!AllFinite(m.StiffnessSet.ResultMatrix(s)) || !AllFinite(m.EndForceSet.LocalMatrix(s))) {
        return Fail("the stiffness of " + MemberName(m, i) + " in stiffness state " + std::to_string(s) +
                    " is not a number: its section or soil values cannot be used");
      }
    }
  }
  return {};
}

Status CFrameAnalysisDoc::NumberDegreesOfFreedom() {
  DofOwners.clear();
  for (const auto& node : Nodes) {
    for (int k = 0; k < 6; ++k) {
      const NodeComponent c = kNodeComponentOrder[k];
      const double flag = node->FreeByCase[c.Set][c.Component][0];
      node->DofNumbers[k] = 0;
      if (flag == 0) continue;
      if (flag != 1) {
        return Fail("the analysis input is damaged: node " + std::to_string(node->NodeIndex) +
                    " has support codes " + std::to_string(node->SupportCode) + ", " +
                    std::to_string(node->SupportVariant) + ", " + std::to_string(node->SupportCode2) +
                    " that free no valid set of components");
      }
      DofOwners.push_back({node->NodeIndex, k});
      node->DofNumbers[k] = static_cast<int>(DofOwners.size());
    }
  }
  DofCount = static_cast<int>(DofOwners.size());
  return {};
}

void CFrameAnalysisDoc::CopyNodeDofNumbers(CFrameMember& member) {
  for (int k = 0; k < 6; ++k) {
    member.DofNumbers[k] = member.NodeI->DofNumbers[k];
    member.DofNumbers[6 + k] = member.NodeJ->DofNumbers[k];
  }
}

void CFrameAnalysisDoc::AssembleGlobalMatrix(int state, const std::vector<CFrameMember*>& members) {
  // The envelope: each row from the first column, and each column from the
  // first row, that a member's stiffness reaches with a non-zero entry.
  const int n = std::max(DofCount, 0);
  std::vector<int> firstColumn(n), firstRow(n);
  for (int d = 0; d < n; ++d) firstColumn[d] = firstRow[d] = d;
  for (const CFrameMember* m : members) {
    const Matrix12& k = m->StiffnessSet.ResultMatrix(state);
    for (int i = 0; i < kMemberDofs; ++i) {
      const int r = static_cast<int>(m->DofNumbers[i]);
      if (r <= 0) continue;
      for (int j = 0; j < kMemberDofs; ++j) {
        const int c = static_cast<int>(m->DofNumbers[j]);
        if (c <= 0 || k[i * kMemberDofs + j] == 0) continue;
        firstColumn[r - 1] = std::min(firstColumn[r - 1], c - 1);
        firstRow[c - 1] = std::min(firstRow[c - 1], r - 1);
      }
    }
  }
  GlobalMatrix& K = GlobalMatrices[state];
  MatrixOfState[state] = state;
  K.Reset(n, firstColumn, firstRow);
  // A zero adds nothing to an entry (none is a negative zero), so skipping
  // it leaves every sum as it was.
  for (const CFrameMember* m : members) {
    const Matrix12& k = m->StiffnessSet.ResultMatrix(state);
    for (int i = 0; i < kMemberDofs; ++i) {
      const int r = static_cast<int>(m->DofNumbers[i]);
      if (r <= 0) continue;
      for (int j = 0; j < kMemberDofs; ++j) {
        const int c = static_cast<int>(m->DofNumbers[j]);
        const double v = k[i * kMemberDofs + j];
        if (c > 0 && v != 0) K.At(r - 1, c - 1) += v;
      }
    }
  }
}

void CFrameAnalysisDoc::AssembleGlobalMatrices(const std::vector<CFrameMember*>& members) {
  auto sameStiffness = [&members](int s, int t) {
    return std::all_of(members.begin(), members.end(), [s, t](const CFrameMember* m) {
      return m->StiffnessSet.ResultMatrix(s) == m->StiffnessSet.ResultMatrix(t);
    });
  };
  for (int s = 0; s < kStiffnessStates; ++s) {
    int shared = s;
    for (int t = 0; t < s && shared == s; ++t) {
      if (MatrixOfState[t] == t && sameStiffness(s, t)) shared = t;
    }
    if (shared == s) {
      AssembleGlobalMatrix(s, members);
    } else {
      // Equal entries make equal sums (a zero, of either sign, is never
      // added): the shared matrix is that of state s to the last bit.
      GlobalMatrices[s].Reset(0);
      MatrixOfState[s] = shared;
    }
  }
}

Status CFrameAnalysisDoc::FactorizeMatrix(int state) {
  GlobalMatrix& K = GlobalMatrices[MatrixOfState[state]];
  const int row = K.Factorized() ? -1 : K.Factorize();
  if (row < 0) return {};
  std::string where = "degree of freedom " + std::to_string(row + 1);
  if (static_cast<std::size_t>(row) < DofOwners.size()) {
    const DofOwner owner = DofOwners[row];
    const CFrameNode& node = *Nodes[owner.Node];
    char position[96];
    std::snprintf(position, sizeof position, " (X %.3f, Y %.3f, Z %.3f)", node.X, node.Y, node.Z);
    where += ", " + std::string(kComponentNames[owner.Component]) + " of node " + std::to_string(owner.Node) +
             position;
  }
  return Fail("the frame is unstable in stiffness state " + std::to_string(state) + ": nothing holds " + where +
              " (a mechanism, or a node that no member stiffens)");
}

Status CFrameAnalysisDoc::SolveInState(int state, std::span<double> b, const std::vector<CFrameMember*>& members,
                                       const std::string& what) const {
  const GlobalMatrix& K = GlobalMatrices[MatrixOfState[state]];
  if (!K.Factorized() || static_cast<std::size_t>(K.Size()) != b.size()) {
    return Fail("stiffness state " + std::to_string(state) + " is not factorised for " + what);
  }
  const std::vector<double> f(b.begin(), b.end());
  K.Solve(b);

  // r = K u − f from the members' own stiffness, independent of the factors.
  std::vector<double> r(f.size());
  for (std::size_t i = 0; i < f.size(); ++i) r[i] = -f[i];
  // Run once per load and unit-load position over every member: each row's
  // sum is carried in a local, its terms added in the same order.
  for (const CFrameMember* m : members) {
    const Matrix12& k = m->StiffnessSet.ResultMatrix(state);
    std::array<int, kMemberDofs> dof;
    for (int i = 0; i < kMemberDofs; ++i) dof[i] = static_cast<int>(m->DofNumbers[i]);
    for (int i = 0; i < kMemberDofs; ++i) {
      if (dof[i] <= 0) continue;
      double sum = r[dof[i] - 1];
      for (int j = 0; j < kMemberDofs; ++j) {
        if (dof[j] > 0) sum += k[i * kMemberDofs + j] * b[dof[j] - 1];
      }
      r[dof[i] - 1] = sum;
    }
  }
  const double residual = MaxAbs(r);
  const double scale = K.Norm() * MaxAbs(b) + MaxAbs(f);
  const double relative = scale > 0 ? residual / scale : residual;
  if (!(relative <= kResidualLimit)) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3g", relative);
    return Fail("the solution of " + what + " in stiffness state " + std::to_string(state) +
                " is not in equilibrium (relative residual " + text + "): the frame is nearly unstable");
  }
  return {};
}

}  // namespace dravik::torvane
