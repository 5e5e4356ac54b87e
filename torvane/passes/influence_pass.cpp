// The influence-line pass (mode 1): the divided frame is solved for the 12
// load cases of the influence run, and a unit vertical load is placed at every
// node of the beam line in turn, once on the frame with its piles and once on
// the beam line alone, resting on rigid supports at the pile heads. Each
// stiffness matrix is factorised once; every unit-load position costs one
// forward and one back substitution.

#include <algorithm>
#include <cstdio>
#include <string>

#include "torvane/analysis/frame_analysis_doc.h"
#include "torvane/output/influence_tables.h"
#include "torvane/output/result_tables_influence.h"

namespace dravik::torvane {

namespace {

// Member DOF of the load totals: 0 and 6 horizontal, 1 and 7 vertical, 2 and
// 8 set B 1, 5 and 11 the in-plane moment.
constexpr int kTotalRowOfDof[12] = {4, 0, 2, -1, -1, 6, 4, 0, 2, -1, -1, 6};

// A member of a beam member group (not a pile, not a member of no record).
bool InBeamGroup(const CFrameAnalysisDoc& doc, const CFrameMember& m) {
  return m.PileIndex >= 0 && static_cast<std::size_t>(m.PileIndex) < doc.Piles.size() &&
         doc.Piles[m.PileIndex]->UsesCharacteristicValue == 0;
}

// The displacements of one unit-load position into the nodes' InfluenceFree
// entries (held components 0), where RecordInfluenceEndForces reads them.
void ScatterDisplacements(const std::vector<CFrameNode*>& nodes, const std::vector<double>& u) {
  for (CFrameNode* node : nodes) {
    for (int k = 0; k < 6; ++k) {
      const int dof = node->DofNumbers[k];
      node->InfluenceFree[k] = dof > 0 ? u[dof - 1] : 0.0;
    }
  }
}

// The end nodes of the members, each once.
std::vector<CFrameNode*> EndNodes(const std::vector<CFrameMember*>& members) {
  std::vector<CFrameNode*> nodes;
  for (const CFrameMember* m : members) {
    for (CFrameNode* n : {m->NodeI, m->NodeJ}) {
      if (std::find(nodes.begin(), nodes.end(), n) == nodes.end()) nodes.push_back(n);
    }
  }
  return nodes;
}

std::string PositionName(const CFrameAnalysisDoc& doc, const CFrameNode& node) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", doc.PositionAlongLine(node));
  return std::string("the unit load at ") + text + " m";
}

// The influence lists of a support or span point node, each as long as the
// list of unit-load positions. A side of the node without a member (the end
// of the beam line) carries no force: its lists are zeros.
Result<NodeInfluenceLines> TakeNodeLines(const CFrameAnalysisDoc& doc, const CFrameNode& node,
                                         std::size_t positions) {
  NodeInfluenceLines lines;
  lines.Position = doc.PositionAlongLine(node);
  lines.PileHeadMark = node.PileHeadMark;
  const std::pair<const std::vector<double>*, std::vector<double>*> lists[] = {
      {&node.InfluenceMomentI, &lines.MomentI},
      {&node.InfluenceMomentJ, &lines.MomentJ},
      {&node.InfluenceShearI, &lines.ShearI},
      {&node.InfluenceShearJ, &lines.ShearJ}};
  for (const auto& [from, to] : lists) {
    if (from->empty()) {
      to->assign(positions, 0.0);
    } else if (from->size() == positions) {
      // A force of exactly nothing is written 0, never -0.
      for (double v : *from) to->push_back(v + 0.0);
    } else {
      char text[32];
      std::snprintf(text, sizeof text, "%.3f", lines.Position);
      return Fail(std::string("the beam line branches at the node at ") + text +
                  " m: more than one member of the beam member groups starts or ends there");
    }
  }
  return lines;
}

Result<InfluenceFamily> TakeFamily(const CFrameAnalysisDoc& doc) {
  InfluenceFamily family;
  for (const CFrameNode* n : doc.UnitLoadNodes) family.LoadPositions.push_back(doc.PositionAlongLine(*n));
  const std::size_t positions = doc.UnitLoadNodes.size();
  for (const CFrameNode* n : doc.SupportNodes) {
    auto lines = TakeNodeLines(doc, *n, positions);
    if (!lines) return Error{lines.error()};
    family.Supports.push_back(std::move(*lines));
  }
  for (const CFrameNode* n : doc.SpanPointNodes) {
    auto lines = TakeNodeLines(doc, *n, positions);
    if (!lines) return Error{lines.error()};
    family.Spans.push_back(std::move(*lines));
  }
  return family;
}

void ClearInfluenceLists(CFrameNode& node) {
  node.InfluenceMomentI.clear();
  node.InfluenceMomentJ.clear();
  node.InfluenceShearI.clear();
  node.InfluenceShearJ.clear();
}

// The nodes in an order of small profile (reverse Cuthill-McKee over the
// members): a division node appended at the end of the node list would
// otherwise couple the first rows of the matrix with its last, and every
// factorisation and unit-load solve would sweep the whole matrix. The order
// changes where each degree of freedom sits, not the solution.
std::vector<int> ProfileOrder(const CFrameAnalysisDoc& doc) {
  const int count = static_cast<int>(doc.Nodes.size());
  std::vector<std::vector<int>> neighbours(count);
  for (const CFrameMember* m : doc.Members) {
    const int i = m->NodeI->NodeIndex, j = m->NodeJ->NodeIndex;
    if (i == j) continue;
    neighbours[i].push_back(j);
    neighbours[j].push_back(i);
  }
  for (auto& list : neighbours) {
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
  }
  auto byDegree = [&neighbours](int a, int b) {
    return neighbours[a].size() != neighbours[b].size() ? neighbours[a].size() < neighbours[b].size() : a < b;
  };
  // Breadth-first from `start` over the unvisited nodes, neighbours by
  // ascending degree; appends to `order`.
  std::vector<char> visited(count, 0);
  auto sweep = [&](int start, std::vector<int>& order) {
    const std::size_t first = order.size();
    order.push_back(start);
    visited[start] = 1;
    for (std::size_t k = first; k < order.size(); ++k) {
      std::vector<int> next;
      for (int n : neighbours[order[k]]) {
        if (!visited[n]) next.push_back(n);
      }
      std::sort(next.begin(), next.end(), byDegree);
      for (int n : next) {
        visited[n] = 1;
        order.push_back(n);
      }
    }
  };
  std::vector<int> order;
  for (int start = 0; start < count; ++start) {
    if (visited[start]) continue;
    // Start from a far end of this part of the frame: the last node of
    // a first sweep, which is then undone.
    std::vector<int> trial;
    sweep(start, trial);
    for (int n : trial) visited[n] = 0;
    sweep(trial.back(), order);
  }
  std::reverse(order.begin(), order.end());
  return order;
}

}  // namespace

// Numbers the free components as NumberDegreesOfFreedom does, node by node
// in ProfileOrder.
Status CFrameAnalysisDoc::NumberInfluenceModel() {
  DofOwners.clear();
  for (const auto& node : Nodes) node->DofNumbers.fill(0);
  for (int index : ProfileOrder(*this)) {
    CFrameNode& node = *Nodes[index];
    for (int k = 0; k < 6; ++k) {
      const NodeComponent c = kNodeComponentOrder[k];
      const double flag = node.FreeByCase[c.Set][c.Component][0];
      if (flag == 0) continue;
      if (flag != 1) {
        return Fail("the analysis input is damaged: node " + std::to_string(node.NodeIndex) +
                    " has support codes " + std::to_string(node.SupportCode) + ", " +
                    std::to_string(node.SupportVariant) + ", " + std::to_string(node.SupportCode2) +
                    " that free no valid set of components");
      }
      DofOwners.push_back({node.NodeIndex, k});
      node.DofNumbers[k] = static_cast<int>(DofOwners.size());
    }
  }
  DofCount = static_cast<int>(DofOwners.size());
  return {};
}

Status CFrameAnalysisDoc::RunInfluenceLinePass() {
  if (auto ok = RunInfluenceLines(); !ok) return ok;
  if (auto ok = CalcSupportedBeamInfluenceLines(); !ok) return ok;
  return WriteInfluencePassFiles();
}

Status CFrameAnalysisDoc::RunInfluenceLines() {
  if (auto ok = BuildInfluenceModel(); !ok) return ok;
  if (auto ok = BuildMemberMatrices(); !ok) return ok;
  if (auto ok = CollectInfluencePoints(); !ok) return ok;
  if (auto ok = SolveInfluenceModel(); !ok) return ok;
  CollectInfluencePassForces();
  return CalcInfluenceLines();
}

Status CFrameAnalysisDoc::SolveInfluenceModel() {
  if (auto ok = NumberInfluenceModel(); !ok) return ok;
  const MemberLoadSettings settings = LoadSettings();
  for (CFrameMember* m : Members) {
    CopyNodeDofNumbers(*m);
    CalcInfluenceEquivalentLoads(*m, settings);
  }
  AssembleGlobalMatrices(Members);

  const int n = DofCount;
  for (auto& row : LoadTotals) row.fill(0.0);
  for (int h = 0; h < kInfluenceCases; ++h) {
    std::vector<double>& f = CaseRhs[h];
    f.assign(n, 0.0);
    // A node load on a held component goes straight into the support and is
    // not counted in the totals.
    for (const auto& node : Nodes) {
      for (int k = 0; k < 6; ++k) {
        const int dof = node->DofNumbers[k];
        if (dof <= 0) continue;
        const double value = node->NodeLoads[h][k];
        f[dof - 1] = value;
        if (kTotalRowOfDof[k] >= 0) LoadTotals[kTotalRowOfDof[k]][h] += value;
      }
    }
    // Every equivalent member load counts in the totals, free or held.
    for (const CFrameMember* m : Members) {
      const int pileRow = m->MemberKind == 0 ? 1 : 0;
      for (int i = 0; i < kMemberDofs; ++i) {
        const double value = m->GlobalEquivalentLoads[h][i];
        if (kTotalRowOfDof[i] >= 0) LoadTotals[kTotalRowOfDof[i] + pileRow][h] += value;
        const int dof = static_cast<int>(m->DofNumbers[i]);
        if (dof > 0) f[dof - 1] += value;
      }
    }
  }

  if (auto ok = SolveCasesIntoNodes(kInfluenceCases, 1); !ok) return ok;
  CalcMemberEndForces();
  return {};
}

void CFrameAnalysisDoc::CollectInfluencePassForces() {
  SupportCheckPoints.clear();
  SpanCheckPoints.clear();
  // The first member of a beam member group, in record order, that starts
  // (or ends) at the node; none at an end of the line.
  auto firstMember = [this](const CFrameNode* node, bool starts) -> const CFrameMember* {
    for (const auto& group : Piles) {
      if (group->UsesCharacteristicValue != 0) continue;
      for (const CFrameMember* m : group->ModelSegments) {
        if ((starts ? m->NodeI : m->NodeJ) == node) return m;
      }
    }
    return nullptr;
  };
  auto take = [](CCheckPointForces& point, const CFrameMember* m, int shear, int moment) {
    if (m == nullptr) return;
    for (int h = 0; h < kInfluenceCases; ++h) {
      const int q = kItemOfCase[h];
      CCheckPointForces::Update(point.ItemShear[q], m->EndForces[h][shear]);
      CCheckPointForces::Update(point.ItemMoment[q], m->EndForces[h][moment]);
    }
  };
  for (const CFrameNode* s : SupportNodes) {
    CCheckPointForces& point = SupportCheckPoints.emplace_back();
    take(point, firstMember(s, true), 1, 5);
    take(point, firstMember(s, false), 7, 11);
  }
  for (const CFrameNode* p : SpanPointNodes) {
    CCheckPointForces& point = SpanCheckPoints.emplace_back();
    take(point, firstMember(p, true), 1, 5);
  }
}

Status CFrameAnalysisDoc::CalcInfluenceLines() {
  // The frame's numbering and its factorised matrices are those of the 12
  // load cases. A unit vertical load has no horizontal sense: it is solved
  // in the neutral state, so that a pier and its mirror image give mirrored
  // lines.
  for (CFrameNode* node : UnitLoadNodes) ClearInfluenceLists(*node);
  const std::vector<CFrameNode*> ends = EndNodes(InfluenceBeamMembers);
  std::vector<double> u(DofCount);
  for (CFrameNode* loaded : UnitLoadNodes) {
    std::fill(u.begin(), u.end(), 0.0);
    // A unit load in the sense of the vertical loads of the input, positive
    // like the own weight; on a held vertical component it moves nothing.
    if (const int dof = loaded->DofNumbers[1]; dof > 0) u[dof - 1] = 1.0;
    if (auto ok = SolveInState(kNeutralState, u, Members, PositionName(*this, *loaded)); !ok) return ok;
    ScatterDisplacements(ends, u);
    for (CFrameMember* m : Members) {
      if (InBeamGroup(*this, *m)) RecordInfluenceEndForces(*m, 0);
    }
  }
  auto family = TakeFamily(*this);
  if (!family) return Error{family.error()};
  FrameInfluence = std::move(*family);
  return {};
}

void CFrameAnalysisDoc::HoldLoneSupportRotation() {
  // A pin and rollers hold a beam line only where two of its nodes hold the
  // translation across it. A line on the heads of one pile row (or of
  // coincident rows, one node) has a single support, and the line would turn
  // about its pin, though the piles hold it in the frame: that support is
  // clamped, and the line becomes a cantilever either side of it. The
  // rotation in the frame plane is set A 3 when the line runs along X, set
  // B 3 when it runs along Z (`InfluenceFree` in the stored order).
  constexpr int across = 1;
  const int rotation = CheckDirection == 0 ? 5 : 3;
  const auto held = std::count_if(UnitLoadNodes.begin(), UnitLoadNodes.end(),
                                  [](const CFrameNode* n) { return n->InfluenceFree[across] == 0; });
  if (held < 2 && !SupportNodes.empty()) SupportNodes.front()->InfluenceFree[rotation] = 0.0;
}

Status CFrameAnalysisDoc::CalcSupportedBeamInfluenceLines() {
  for (CFrameNode* node : UnitLoadNodes) ClearInfluenceLists(*node);

  // A pin at the first pile head, rollers at the others; in the parallel
  // direction the frame plane is the Y-Z plane, whose components lie in the
  // other groups of the influence-model flags.
  for (std::size_t k = 0; k < SupportNodes.size(); ++k) {
    CFrameNode& s = *SupportNodes[k];
    if (CheckDirection == 0) {
      s.SupportCode = k == 0 ? 1 : 2;
      s.SupportVariant = 0;
      s.SupportCode2 = 0;
    } else {
      s.SupportCode = 0;
      s.SupportVariant = 2;
      s.SupportCode2 = k == 0 ? 1 : 2;
    }
  }

  // Numbering over the nodes of the beam line alone; any other end node of a
  // beam member is held.
  const std::vector<CFrameNode*> ends = EndNodes(InfluenceBeamMembers);
  for (CFrameNode* node : ends) {
    node->DofNumbers.fill(0);
    node->InfluenceFree.fill(0.0);
  }
  for (CFrameNode* node : UnitLoadNodes) node->SetInfluenceFree();
  HoldLoneSupportRotation();
  DofOwners.clear();
  for (CFrameNode* node : UnitLoadNodes) {
    for (int k = 0; k < 6; ++k) {
      if (node->InfluenceFree[k] == 0) continue;
      DofOwners.push_back({node->NodeIndex, k});
      node->DofNumbers[k] = static_cast<int>(DofOwners.size());
    }
  }
  DofCount = static_cast<int>(DofOwners.size());
  for (CFrameMember* m : InfluenceBeamMembers) CopyNodeDofNumbers(*m);

  AssembleGlobalMatrix(0, InfluenceBeamMembers);
  for (int s = 1; s < kStiffnessStates; ++s) {
    GlobalMatrices[s].Reset(0);
    MatrixOfState[s] = s;
  }
  if (auto ok = FactorizeMatrix(0); !ok) return Fail("the beam line on rigid supports: " + ok.error());

  std::vector<double> u(DofCount);
  for (CFrameNode* loaded : UnitLoadNodes) {
    std::fill(u.begin(), u.end(), 0.0);
    // No unit load on a support.
    const bool onSupport = std::any_of(PileHeadMembers.begin(), PileHeadMembers.end(),
                                       [loaded](const CFrameMember* m) { return m->NodeJ == loaded; });
    if (const int dof = loaded->DofNumbers[1]; dof > 0 && !onSupport) u[dof - 1] = 1.0;
    if (auto ok = SolveInState(0, u, InfluenceBeamMembers, PositionName(*this, *loaded) + " on rigid supports");
        !ok) {
      return ok;
    }
    ScatterDisplacements(ends, u);
    for (CFrameMember* m : Members) {
      if (InBeamGroup(*this, *m)) RecordInfluenceEndForces(*m, 0);
    }
  }
  auto family = TakeFamily(*this);
  if (!family) return Error{family.error()};
  BeamInfluence = std::move(*family);
  return {};
}

Status CFrameAnalysisDoc::WriteInfluencePassFiles() {
  if (auto ok = WriteLoadTotalsFile(*this); !ok) return ok;
  if (auto ok = WritePileResultFiles(*this); !ok) return ok;
  if (auto ok = WriteInfluenceCaseTables(*this); !ok) return ok;
  if (auto ok = WriteMomentInfluenceTable(ProgramFolder, "cj_mmm.csv", FrameInfluence); !ok) return ok;
  if (auto ok = WriteShearInfluenceTable(ProgramFolder, "cj_sss.csv", FrameInfluence); !ok) return ok;
  if (auto ok = WriteCheckPointForceFile(*this); !ok) return ok;
  if (auto ok = WriteMomentInfluenceTable(ProgramFolder, "fb_mmm.csv", BeamInfluence); !ok) return ok;
  return WriteShearInfluenceTable(ProgramFolder, "fb_sss.csv", BeamInfluence);
}

}  // namespace dravik::torvane
