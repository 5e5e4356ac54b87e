// GenerateLoadItems: the beam line of the check direction, cut into members
// at the pile heads, with its panel widths, load shares and self weight; then
// the load generator of the run.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/batch_helpers.h"
#include "sandrix/model/basic_load_cases.h"
#include "sandrix/model/load_items.h"

namespace dravik::sandrix {

void CBuilderMember::EquivalentLoadWidth(double a, double b) {
  // The trapezoid (or, on a short member, the triangle) of slab that the
  // member carries on one side, as the width of an equivalent uniform load.
  const double L = HorizontalLength;
  auto share = [L](double x) {
    if (x == 0.0) return 0.0;
    if (L > x) return 0.5 * x * (1.0 - (x / L) * (x / L) / 3.0);
    return L / 3.0;
  };
  EquivalentWidth = batch::RoundTo(share(a), 3) + batch::RoundTo(share(b), 3);
}

void CBuilderMember::EndLoadShare(double a, double b) {
  // The slab corner that the end node carries beside an end member.
  const double L = HorizontalLength;
  auto area = [L](double x) { return L > x ? x * x / 4.0 : (x - L / 2.0) * L / 4.0; };
  EndArea = batch::RoundTo(area(a) + area(b), 3);
  if (L > a && L > b) {
    EndLength = a + b;
  } else if (L > b) {
    EndLength = L / 2.0 + b;
  } else if (L > a) {
    EndLength = L / 2.0 + a;
  } else {
    EndLength = (a + b - L) / 2.0;
  }
}

BeamLineFrame DescribeBeamLine(CDataBuilderDoc& doc) {
  const CControlHeader& c = *doc.Control;
  BeamLineFrame f;
  f.Direction = c.CheckDirection == 0 ? 0 : 1;
  if (f.Direction == 0) {
    const int r = doc.StudyPerp[1];
    f.Fixed = doc.PositionsPar[r + 1];
    f.Length = c.PlanWidth;
    for (int j = 0; j < c.PileRowsPerp; ++j) {
      f.Piles.push_back(&doc.Cell(r, j));
    }
    f.GroupBreaks = &doc.StudyNodesPerp;
    f.UpliftCoef = &doc.ExternalLoads->UpliftCoef[1];
    f.LoadingWidth = doc.TributaryWidthPerp;
    f.SituationCount = 6;
    for (int s = 0; s < 6; ++s) f.LoadCaseOf[s] = doc.SituationCase[s];
  } else {
    const int r = doc.StudyPar[1];
    f.Fixed = doc.PositionsPerp[r + 1];
    f.Length = c.PlanLength;
    for (int i = 0; i < c.PileRowsPar; ++i) {
      f.Piles.push_back(&doc.Cell(i, r));
    }
    f.GroupBreaks = &doc.StudyNodesPar;
    f.UpliftCoef = &doc.ExternalLoads->UpliftCoef[0];
    f.LoadingWidth = doc.TributaryWidthPar;
    f.SituationCount = 4;
    for (int s = 0; s < 4; ++s) f.LoadCaseOf[s] = doc.SituationCasePar[s];
  }
  return f;
}

void NewMemberGroup(CDataBuilderDoc& doc) {
  doc.MemberGroups.emplace_back();
  doc.MemberGroups.back().FullColumn = 0;
}

void GroupMembers(CDataBuilderDoc& doc, const BeamLineFrame& f) {
  doc.MemberGroups.clear();
  NewMemberGroup(doc);
  const std::vector<CBuilderNode*>& B = *f.GroupBreaks;
  std::size_t k = (!B.empty() && B[0] == doc.BeamMembers.front()->NodeA) ? 1 : 0;
  for (std::size_t i = 0; i < doc.BeamMembers.size(); ++i) {
    CBuilderMember* m = doc.BeamMembers[i];
    const bool atPile = k < B.size() && m->NodeA == B[k];
    if (atPile || (m->NodeA->GroupBreak == 1 && i > 0)) {
      NewMemberGroup(doc);
      if (atPile) ++k;
    }
    doc.MemberGroups.back().MemberChain.push_back(m);
  }
}

void ListBeamNodes(CDataBuilderDoc& doc) {
  doc.BeamNodes.clear();
  doc.BeamNodes.push_back(doc.BeamMembers.front()->NodeA);
  for (CBuilderMember* m : doc.BeamMembers) doc.BeamNodes.push_back(m->NodeB);
}

namespace {

// Beam and edge-beam weights of the line (kN/m).
Status SetBeamWeights(CDataBuilderDoc& doc, int direction) {
  CSuperstructure& s = *doc.Superstructure;
  const CControlHeader& c = *doc.Control;
  const double gamma = s.SlabWeight;
  const int b = direction == 0 ? doc.StudyPerp[0] : doc.StudyPar[0];
  const std::vector<double>& ownA = direction == 0 ? s.ShapeA : s.ShapeG;
  const std::vector<double>& ownH = direction == 0 ? s.ShapeB : s.ShapeH;
  if (b < 0 || b >= static_cast<int>(ownA.size()) || b >= static_cast<int>(ownH.size())) {
    return Fail("QDM_WIN.CAL: the selected study position has no beam dimensions");
  }
  const double a = ownA[b];
  const double h = ownH[b];
  const double f = direction == 0 ? s.ShapeF : s.ShapeL;
  const double p = direction == 0 ? s.ShapeI : s.ShapeC;
  const double q = direction == 0 ? s.ShapeJ : s.ShapeD;
  const double t = direction == 0 ? s.ShapeK : s.ShapeE;
  const double l = direction == 0 ? s.ShapeL : s.ShapeF;
  // An edge beam without width and depth has no haunch either.
  const double o = (t == 0.0 && p == 0.0) ? 0.0 : 1.0;
  const double o2 = (t == 0.0 && q == 0.0) ? 0.0 : 1.0;
  s.BeamWeight = (f * f + a * h) * gamma;
  s.StartEdgeBeamWeight = (0.5 * (o * l) * (o * l) + t * p) * gamma;
  s.EndEdgeBeamWeight = (0.5 * (o2 * l) * (o2 * l) + t * q) * gamma;
  if (s.BeamShape != 0) {
    // The outer beams have a haunch on one side only; the edge beams are the
    // first and the last beam of the other direction.
    const int ownLast = (direction == 0 ? c.StudyCountPerp : c.StudyCountPar) - 1;
    if (b == 0 || b == ownLast) s.BeamWeight = (0.5 * f * f + a * h) * gamma;
    const std::vector<double>& otherW = direction == 0 ? s.ShapeG : s.ShapeA;
    const std::vector<double>& otherH = direction == 0 ? s.ShapeH : s.ShapeB;
    const int e = (direction == 0 ? c.StudyCountPar : c.StudyCountPerp) - 1;
    if (e < 0 || e >= static_cast<int>(otherW.size()) || e >= static_cast<int>(otherH.size())) {
      return Fail("QDM_WIN.CAL: the edge beams need a study position of the other direction");
    }
    s.StartEdgeBeamWeight = (0.5 * l * l + otherH[0] * otherW[0]) * gamma;
    s.EndEdgeBeamWeight = (0.5 * l * l + otherH[e] * otherW[e]) * gamma;
  }
  // The edge-beam weights to the 0.001 kN/m that rc_shgn.csv carries: the
  // report works the end reactions out again from that file's values, and
  // the reaction it prints must be the load the frame was given.
  s.StartEdgeBeamWeight = batch::RoundTo(s.StartEdgeBeamWeight, 3);
  s.EndEdgeBeamWeight = batch::RoundTo(s.EndEdgeBeamWeight, 3);
  return {};
}

}  // namespace

Status CDataBuilderDoc::GenerateLoadItems() {
  CSuperstructure& sup = *Superstructure;
  const CControlHeader& c = *Control;
  const BeamLineFrame f = DescribeBeamLine(*this);
  const int d = f.Direction;
  if (!(f.Length > 0.0) || !std::isfinite(f.Length)) {
    return Fail("QDM_WIN.CAL: the beam line of the check direction has no length");
  }

  sup.DeadLoadPerArea = sup.NetDepth * sup.SlabWeight + sup.PavementWeight * sup.PavementThickness;
  if (Status s = SetBeamWeights(*this, d); !s) return s;

  // One member over the whole line, then cut at the pile heads.
  const double elevation = (c.TopElevation + c.BottomElevation) * 0.5;
  BeamNodes.clear();
  BeamMembers.clear();
  for (double u : {0.0, f.Length}) {
    CBuilderNode* n = NewNode();
    LineCoordinateRef(*n, d) = u;
    FixedCoordinate(*n, d) = f.Fixed;
    n->Y = elevation;
    BeamNodes.push_back(n);
  }
  CBuilderMember* first = NewMember();
  first->MemberKind = 1;
  first->NodeA = BeamNodes[0];
  first->NodeB = BeamNodes[1];
  BeamMembers.push_back(first);

  // Slab panel widths on either side of the line. In the parallel direction
  // a coincident next row gives no panel: the one after it counts.
  const std::vector<double>& P = d == 0 ? PositionsPar : PositionsPerp;
  const int r = d == 0 ? StudyPerp[1] : StudyPar[1];
  const double a = P[r + 1] - P[r];
  double b = P[r + 2] - P[r + 1];
  if (d == 1 && b == 0.0 && r + 3 < static_cast<int>(P.size())) b = P[r + 3] - P[r + 2];
  sup.PanelWidthBefore = a;
  sup.PanelWidthAfter = b;

  // Pile heads: a head inside a member cuts it; a head at a member end
  // becomes that end.
  {
    std::size_t i = 0;
    std::size_t j = 0;
    while (j < f.Piles.size() && i < BeamMembers.size()) {
      CBuilderNode* p = f.Piles[j]->HeadNode;
      CBuilderMember* m = BeamMembers[i];
      const double up = LineCoordinate(*p, d);
      const double us = LineCoordinate(*m->NodeA, d);
      const double ue = LineCoordinate(*m->NodeB, d);
      if (us < up && up < ue) {
        CBuilderMember* rest = NewMember();
        rest->MemberKind = 1;
        rest->NodeA = p;
        rest->NodeB = m->NodeB;
        m->NodeB = p;
        BeamMembers.insert(BeamMembers.begin() + static_cast<std::ptrdiff_t>(i) + 1, rest);
        ++j;
        ++i;
      } else if (up == us) {
        m->NodeA = p;
        ++j;
      } else if (up == ue) {
        m->NodeB = p;
        ++i;
      } else {
        ++i;
      }
    }
    // A pile that the walk could not place would stand free of the deck.
    bool placed = true;
    for (const CPileCell* pile : f.Piles) {
      bool onLine = false;
      for (const CBuilderMember* m : BeamMembers) {
        onLine = onLine || m->NodeA == pile->HeadNode || m->NodeB == pile->HeadNode;
      }
      placed = placed && onLine;
    }
    if (!placed) {
      return Fail("QDM_WIN.CAL: the pile heads of the study line do not lie in order on the beam "
                  "line (0 to " + std::to_string(f.Length) + " m)");
    }
  }

  // Uplift coefficient of each span: a new span starts at each pile head
  // after the first member.
  {
    std::size_t j = 0;
    std::size_t k = 0;
    for (std::size_t i = 0; i < BeamMembers.size(); ++i) {
      CBuilderMember& m = *BeamMembers[i];
      if (j < f.Piles.size() && m.NodeA == f.Piles[j]->HeadNode) {
        ++j;
        if (i > 0) ++k;
      }
      m.SpanUpliftCoef = k < f.UpliftCoef->size() ? (*f.UpliftCoef)[k] : 0.0;
    }
  }

  for (CBuilderMember* m : BeamMembers) {
    m->HorizontalLength = LineCoordinate(*m->NodeB, d) - LineCoordinate(*m->NodeA, d);
    m->InnerMember = 1.0;
    m->EquivalentLoadWidth(a, b);
  }
  // Only an end member that reaches beyond the outer pile head is a
  // cantilever; one that ends at a pile head is a span like the others, which
  // the influence-line pass divides and checks at mid-span, so that the line
  // has a span point between every two supports, as many as the span records
  // of the pile-head forces.
  auto atPileHead = [&f](const CBuilderNode* n) {
    return std::any_of(f.Piles.begin(), f.Piles.end(), [n](const CPileCell* p) { return p->HeadNode == n; });
  };
  if (!atPileHead(BeamMembers.front()->NodeA)) BeamMembers.front()->InnerMember = 0.0;
  if (!atPileHead(BeamMembers.back()->NodeB)) BeamMembers.back()->InnerMember = 0.0;
  BeamMembers.front()->EndLoadShare(a, b);
  BeamMembers.back()->EndLoadShare(a, b);

  // Self weight of slab, pavement and beam.
  for (CBuilderMember* m : BeamMembers) {
    const double w = sup.DeadLoadPerArea * m->EquivalentWidth + sup.BeamWeight;
    m->CaseLoads[kPair2Start][0] = w;
    m->CaseLoads[kPair2End][0] = w;
  }

  if (c.BeamCalcMethod != 0) {
    return d == 0 ? GenerateInfluenceLoads() : GenerateInfluenceLoadsParallel();
  }
  return d == 0 ? GenerateFrameLoads() : GenerateFrameLoadsParallel();
}

}  // namespace dravik::sandrix
