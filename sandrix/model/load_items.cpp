// GenerateFrameLoads and GenerateFrameLoadsParallel: the loads of the basic
// load cases of the normal run on the beam line of the check direction (edge
// loads, concentrated loads with the members cut at their positions, the
// connecting slab, surcharge and uplift), the member groups, and the spread
// over the 32 basic load cases.

#include <cmath>
#include <string>

#include "common/batch_helpers.h"
#include "sandrix/model/basic_load_cases.h"
#include "sandrix/model/load_items.h"

namespace dravik::sandrix {
namespace {

// Pair-2 values (start, end) of member load entry `entry`.
void AddPair2(CBuilderMember& m, int entry, double start, double end) {
  m.CaseLoads[kPair2Start][entry] += start;
  m.CaseLoads[kPair2End][entry] += end;
}

void AddLoadAt(CBuilderNode& n, int entry, const ConcentratedLoadInput& load) {
  // Only a working load (state 1) passes its horizontal force and moment.
  n.BaseLoads[kH][entry] += load.CraneState * load.H;
  n.BaseLoads[kV][entry] += load.V;
  n.BaseLoads[kM][entry] += load.CraneState * load.M;
  n.BaseKind[entry] = load.LoadKind;
  n.BaseCraneState[entry] = load.CraneState;
  n.BaseCraneFlag[entry] = load.CraneFlag;
}

// Cuts member i at line coordinate x (strictly inside it) and returns the
// new node. The piece after the cut carries the values of the span it was
// cut from; entry 0 (the self weight) is divided linearly.
CBuilderNode* CutMember(CDataBuilderDoc& doc, std::size_t i, double x, int d, double fixed) {
  CBuilderMember& m = *doc.BeamMembers[i];
  const CBuilderNode& s = *m.NodeA;
  const CBuilderNode& e = *m.NodeB;
  const double us = LineCoordinate(s, d);
  const double t = (x - us) / (LineCoordinate(e, d) - us);
  CBuilderNode* n = doc.NewNode();
  LineCoordinateRef(*n, d) = x;
  FixedCoordinate(*n, d) = fixed;
  n->Y = s.Y + (e.Y - s.Y) * t;
  n->GroupBreak = 1;

  CBuilderMember* rest = doc.NewMember();
  rest->MemberKind = 1;
  rest->NodeA = n;
  rest->NodeB = m.NodeB;
  rest->HorizontalLength = m.HorizontalLength;
  rest->EquivalentWidth = m.EquivalentWidth;
  rest->SpanUpliftCoef = m.SpanUpliftCoef;
  rest->InnerMember = m.InnerMember;
  rest->EndArea = m.EndArea;
  rest->EndLength = m.EndLength;
  for (int pair = 0; pair < 3; ++pair) {
    const double start = m.CaseLoads[2 * pair][0];
    const double end = m.CaseLoads[2 * pair + 1][0];
    const double mid = start + (end - start) * t;
    m.CaseLoads[2 * pair + 1][0] = mid;
    rest->CaseLoads[2 * pair][0] = mid;
    rest->CaseLoads[2 * pair + 1][0] = end;
  }
  m.NodeB = n;
  doc.BeamMembers.insert(doc.BeamMembers.begin() + static_cast<std::ptrdiff_t>(i) + 1, rest);
  return n;
}

// Places the concentrated loads of situation s (load case lc) along the
// line, in ascending position, cutting members where a load falls inside.
void PlaceConcentratedLoads(CDataBuilderDoc& doc, const BeamLineFrame& f, int s, int lc) {
  const int d = f.Direction;
  const std::vector<ConcentratedLoadInput>& loads = doc.ExternalLoads->Cases[lc].Loads;
  std::size_t i = 0;
  std::size_t m = 0;
  while (m < loads.size() && i < doc.BeamMembers.size()) {
    const ConcentratedLoadInput& load = loads[m];
    CBuilderMember& member = *doc.BeamMembers[i];
    const double x = load.X;
    const double us = LineCoordinate(*member.NodeA, d);
    const double ue = LineCoordinate(*member.NodeB, d);
    if (x < us) {
      // Before the start of the line: this load alone cannot be applied.
      doc.SkippedLoads.push_back({lc, s, load});
      ++m;
    } else if (us < x && x < ue) {
      AddLoadAt(*CutMember(doc, i, x, d, f.Fixed), s, load);
      ++m;
      ++i;
    } else if (x == us) {
      AddLoadAt(*member.NodeA, s, load);
      ++m;
    } else if (x == ue) {
      AddLoadAt(*member.NodeB, s, load);
      ++m;
      ++i;
    } else {
      ++i;
    }
  }
  // Loads beyond the end of the line are not applied.
}

void SetEndRestraint(CBuilderNode& e, int seaSide) {
  if (seaSide < 4) {
    e.SupportCode = seaSide;
  } else {
    e.SupportCode = 2;
    e.SupportVariant = 1;
  }
}

Status GenerateNormalLoads(CDataBuilderDoc& doc) {
  const CControlHeader& c = *doc.Control;
  CExternalLoads& ext = *doc.ExternalLoads;
  const CSuperstructure& sup = *doc.Superstructure;
  const BeamLineFrame f = DescribeBeamLine(doc);
  const int d = f.Direction;

  // Surcharge q and uplift switch U of each situation; a situation that is
  // not checked has neither.
  bool checked[6] = {};
  double q[6] = {};
  double U[6] = {};
  for (int s = 0; s < f.SituationCount; ++s) {
    const int lc = f.LoadCaseOf[s];
    if (lc < 0) continue;
    checked[s] = true;
    q[s] = ext.Cases[lc].Surcharge;
    U[s] = ext.Cases[lc].UpliftFlag != 0 ? 1.0 : 0.0;
  }
  const int slotSituation[9] = {0, 1, 1, 2, 2, 3, 3, 4, 5};
  for (int slot = 0; slot < 9; ++slot) {
    ext.SlotUpliftFlag[slot] = U[slotSituation[slot]] != 0.0 ? 1 : 0;
  }

  // Edge loads at the two ends: the slab corner and the edge beam, with the
  // surcharge less the uplift of each checked situation on the corner.
  CBuilderMember& firstMember = *doc.BeamMembers.front();
  CBuilderMember& lastMember = *doc.BeamMembers.back();
  CBuilderNode& S = *firstMember.NodeA;
  CBuilderNode& E = *lastMember.NodeB;
  auto edgeLoads = [&](CBuilderNode& n, const CBuilderMember& m, double edgeBeamWeight) {
    const double dead = m.EndArea * sup.DeadLoadPerArea + m.EndLength * edgeBeamWeight;
    n.CaseLoads[kV][9] = dead;
    n.CaseLoads[kV][10] = dead;
    for (int s = 0; s < 6; ++s) {
      n.BaseLoads[kV][s] = dead;
      if (checked[s]) n.BaseLoads[kV][s] += (q[s] - U[s] * ext.UpliftUnit) * m.EndArea;
    }
  };
  edgeLoads(S, firstMember, sup.StartEdgeBeamWeight);
  edgeLoads(E, lastMember, sup.EndEdgeBeamWeight);

  for (int s = 0; s < f.SituationCount; ++s) {
    if (checked[s]) PlaceConcentratedLoads(doc, f, s, f.LoadCaseOf[s]);
  }

  // The restraint of the sea-side end, with or without a connecting slab.
  if (d == 0) SetEndRestraint(E, c.JointSlabSeaSide);

  FixedCoordinate(*doc.BeamMembers.front()->NodeA, d) = f.Fixed;
  for (CBuilderMember* m : doc.BeamMembers) FixedCoordinate(*m->NodeB, d) = f.Fixed;

  // Connecting slab: its weight per area and the slope factor of its apron.
  const double w = c.JointSlabWeight * c.JointSlabThickness +
                   c.JointPavementWeight * c.JointPavementThickness;
  const double g = std::sqrt(1.0 + (c.JointSlabApron * 0.01) * (c.JointSlabApron * 0.01));
  if (d == 0 && c.JointSlabWidth > 0.0 && c.JointSlabMethod == 1) {
    // Half the slab bears on the sea-side end of the line.
    doc.Control->JointSlabLoad =
        batch::RoundTo(w * g * doc.TributaryWidthPerp * c.JointSlabWidth * 0.5, 3);
    E.CaseLoads[kV][9] += doc.Control->JointSlabLoad;
    E.CaseLoads[kV][10] += doc.Control->JointSlabLoad;
    for (int s = 0; s < 6; ++s) E.BaseLoads[kV][s] += doc.Control->JointSlabLoad;
  }

  doc.AssembleNodeLoadCases(0, 0);
  for (int i = 0; i < doc.BeamMemberCount(); ++i) doc.AssembleNodeLoadCases(i, 1);

  if (d == 1 && doc.StudyPar[1] + 1 == c.StudyCountPar && c.JointSlabWidth > 0.0) {
    // The connecting slab along the last line, spread over its loading width.
    if (doc.TributaryWidthPar == 0.0) {
      return Fail("QDM_WIN.CAL: the loading width of the study line of the parallel direction "
                  "is 0, so the connecting slab cannot be spread over it");
    }
    const double R = w * g * c.JointSlabWidth * 0.5;
    for (CBuilderMember* m : doc.BeamMembers) {
      AddPair2(*m, 0, R / doc.TributaryWidthPar, R / doc.TributaryWidthPar);
    }
    doc.Control->JointSlabLoad = batch::RoundTo(c.PlanLength * R, 3);
  }

  for (CBuilderMember* m : doc.BeamMembers) {
    m->Length = batch::RoundTo(m->MemberLength(), 3);
    for (auto& value : m->CaseLoads) {
      for (int entry : {1, 2, 3, 4, 5, 9, 10}) value[entry] = value[0];
    }
    // The uplift case: pairs 1 and 3 nothing, pair 2 upward.
    for (auto& value : m->CaseLoads) {
      value[30] = 0.0;
      value[31] = 0.0;
    }
    const double uplift = -ext.UpliftPressure * m->SpanUpliftCoef * m->EquivalentWidth;
    for (int k : {30, 31}) {
      m->CaseLoads[kPair2Start][k] = uplift;
      m->CaseLoads[kPair2End][k] = uplift;
    }
    for (int s = 0; s < 6; ++s) {
      if (!checked[s]) continue;
      const double v = (q[s] - U[s] * ext.UpliftUnit) * m->EquivalentWidth;
      AddPair2(*m, s, v, v);
    }
  }

  GroupMembers(doc, f);

  if (d == 0 && c.JointSlabWidth > 0.0 && c.JointSlabMethod == 0 && doc.JointSlabMember) {
    // The connecting slab as a member from the sea-side end, sloping with
    // its apron.
    const double W = doc.TributaryWidthPerp;
    doc.Control->JointSlabLoad = batch::RoundTo(w * g * W * c.JointSlabWidth, 3);
    CBuilderMember& slab = *doc.JointSlabMember;
    slab.NodeA = &E;
    SetEndRestraint(E, c.JointSlabSeaSide);
    slab.MemberKind = 1;
    CBuilderNode& far = *slab.NodeB;
    far.Y = E.Y + c.JointSlabApron * c.JointSlabWidth * 0.01;
    FixedCoordinate(far, d) = f.Fixed;
    slab.Length = batch::RoundTo(slab.MemberLength(), 3);
    for (int s = 0; s < 6; ++s) {
      if (!checked[s]) continue;
      for (auto& value : slab.CaseLoads) value[s] = 0.0;
      const double v = (w - U[s] * ext.UpliftUnit + q[s]) * W;
      AddPair2(slab, s, v, v);
    }
    for (int k2 : {9, 10, 30, 31}) {
      for (auto& value : slab.CaseLoads) value[k2] = 0.0;
    }
    AddPair2(slab, 9, w * W, w * W);
    AddPair2(slab, 10, w * W, w * W);
    AddPair2(slab, 30, -ext.UpliftUnit * W, -ext.UpliftUnit * W);
    AddPair2(slab, 31, -ext.UpliftUnit * W, -ext.UpliftUnit * W);
    doc.BeamMembers.push_back(&slab);
    NewMemberGroup(doc);
    doc.MemberGroups.back().MemberChain.push_back(&slab);
  }

  for (int i = 0; i < doc.BeamMemberCount(); ++i) doc.AssembleMemberLoadCases(i);

  ListBeamNodes(doc);
  return {};
}

}  // namespace

Status CDataBuilderDoc::GenerateFrameLoads() { return GenerateNormalLoads(*this); }

}  // namespace dravik::sandrix
