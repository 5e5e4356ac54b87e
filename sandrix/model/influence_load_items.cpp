// GenerateInfluenceLoads and GenerateInfluenceLoadsParallel: the loads of the
// 12 basic load cases of the influence-line run on the beam line of the check
// direction, and its member groups. No concentrated load of the input is
// placed and no member is cut: the vehicles are the subject of the run.

#include "sandrix/model/influence_load_items.h"

#include <cmath>

#include "common/batch_helpers.h"
#include "sandrix/model/basic_load_cases.h"
#include "sandrix/model/load_items.h"

namespace dravik::sandrix {
namespace {

// Traction, berthing and wind at the ends of the line, and the seismic
// horizontal loads of the start (end 0) or end node (end 1) of member m.
void SetInfluenceNodeLoads(CDataBuilderDoc& doc, int d, std::size_t m, int end) {
  const CExternalLoads& ext = *doc.ExternalLoads;
  const double kh = doc.Control->SeismicCoefficient;
  CBuilderMember& member = *doc.BeamMembers[m];
  if (m == 0 && end == 0) {
    CBuilderNode& S = *member.NodeA;
    if (d == 0) {
      S.CaseLoads[kH][6] = ext.Traction[0];
      S.CaseLoads[kH][7] = ext.Berthing;
    }
    S.CaseLoads[kH][10] = ext.WindLoad;
  }
  if (m + 1 == doc.BeamMembers.size()) member.NodeB->CaseLoads[kH][11] = -ext.WindLoad;
  CBuilderNode& n = end == 0 ? *member.NodeA : *member.NodeB;
  const double v = n.CaseLoads[kV][0] + n.CaseLoads[kV][2];
  n.CaseLoads[kH][8] = v * kh;
  n.CaseLoads[kH][9] = -v * kh;
}

// Surcharge, uplift and seismic cases of member m (pair 2, both ends).
void SetInfluenceMemberLoads(CDataBuilderDoc& doc, std::size_t m) {
  const CExternalLoads& ext = *doc.ExternalLoads;
  CBuilderMember& member = *doc.BeamMembers[m];
  const double b = member.EquivalentWidth;
  const double k = member.SpanUpliftCoef;
  for (int end : {kPair2Start, kPair2End}) {
    auto& pair = member.CaseLoads[end];
    pair[1] = b * ext.InfluenceSurcharge[0];
    pair[2] = b * ext.InfluenceSurcharge[1];
    pair[3] = b * ext.InfluenceSurcharge[1];
    pair[4] = -k * b * ext.UpliftUnit;
    pair[5] = -k * b * ext.UpliftUnit;
    pair[8] = b * ext.InfluenceSurcharge[1] + pair[0];
    pair[9] = b * ext.InfluenceSurcharge[1] + pair[0];
  }
}

Status GenerateLoads(CDataBuilderDoc& doc) {
  const CControlHeader& c = *doc.Control;
  const CExternalLoads& ext = *doc.ExternalLoads;
  const CSuperstructure& sup = *doc.Superstructure;
  const BeamLineFrame f = DescribeBeamLine(doc);
  const int d = f.Direction;
  if (doc.BeamMembers.empty()) return Fail("the beam line has no member");

  // End nodes: the slab corner and the edge beam as the permanent load, the
  // surcharge and the uplift on the corner.
  CBuilderMember& firstMember = *doc.BeamMembers.front();
  CBuilderMember& lastMember = *doc.BeamMembers.back();
  CBuilderNode& S = *firstMember.NodeA;
  CBuilderNode& E = *lastMember.NodeB;
  auto endLoads = [&](CBuilderNode& n, const CBuilderMember& m, double edgeBeamWeight) {
    auto& V = n.CaseLoads[kV];
    V[0] = m.EndArea * sup.DeadLoadPerArea + m.EndLength * edgeBeamWeight;
    V[1] = ext.InfluenceSurcharge[0] * m.EndArea;
    V[2] = ext.InfluenceSurcharge[1] * m.EndArea;
    V[3] = ext.InfluenceSurcharge[1] * m.EndArea;
    V[4] = -m.SpanUpliftCoef * m.EndArea * ext.UpliftUnit;
    V[5] = -m.SpanUpliftCoef * m.EndArea * ext.UpliftUnit;
  };
  endLoads(S, firstMember, sup.StartEdgeBeamWeight);
  endLoads(E, lastMember, sup.EndEdgeBeamWeight);

  if (d == 0) {
    if (c.JointSlabSeaSide < 4) {
      E.SupportCode = c.JointSlabSeaSide;
    } else {
      E.SupportCode = 2;
      E.SupportVariant = 1;
    }
  }

  FixedCoordinate(S, d) = f.Fixed;
  for (CBuilderMember* m : doc.BeamMembers) FixedCoordinate(*m->NodeB, d) = f.Fixed;

  // The connecting slab, before the seismic loads so that they include it.
  const double w = c.JointSlabWeight * c.JointSlabThickness +
                   c.JointPavementWeight * c.JointPavementThickness;
  const double g = std::sqrt(1.0 + (c.JointSlabApron * 0.01) * (c.JointSlabApron * 0.01));
  if (d == 0 && c.JointSlabWidth > 0.0) {
    if (c.JointSlabMethod == 1) {
      // Half the slab bears on the sea-side end of the line.
      doc.Control->JointSlabLoad =
          batch::RoundTo(w * g * doc.TributaryWidthPerp * c.JointSlabWidth * 0.5, 3);
      E.CaseLoads[kV][0] += doc.Control->JointSlabLoad;
    } else if (c.JointSlabMethod == 0) {
      // As a member in the frame of the normal run; the influence lines are
      // those of the deck beam alone.
      doc.Control->JointSlabLoad =
          batch::RoundTo(w * g * doc.TributaryWidthPerp * c.JointSlabWidth, 3);
    }
  }
  if (d == 1 && doc.StudyPar[1] + 1 == c.StudyCountPar && c.JointSlabWidth > 0.0) {
    if (doc.TributaryWidthPar == 0.0) {
      return Fail("QDM_WIN.CAL: the loading width of the study line of the parallel direction "
                  "is 0, so the connecting slab cannot be spread over it");
    }
    const double R = w * g * c.JointSlabWidth * 0.5;
    for (CBuilderMember* m : doc.BeamMembers) {
      m->CaseLoads[kPair2Start][0] += R / doc.TributaryWidthPar;
      m->CaseLoads[kPair2End][0] += R / doc.TributaryWidthPar;
    }
    doc.Control->JointSlabLoad = batch::RoundTo(c.PlanLength * R, 3);
  }

  SetInfluenceNodeLoads(doc, d, 0, 0);
  for (std::size_t m = 0; m < doc.BeamMembers.size(); ++m) SetInfluenceNodeLoads(doc, d, m, 1);

  GroupMembers(doc, f);

  for (std::size_t m = 0; m < doc.BeamMembers.size(); ++m) SetInfluenceMemberLoads(doc, m);

  ListBeamNodes(doc);
  return {};
}

}  // namespace

Status CDataBuilderDoc::GenerateInfluenceLoads() { return GenerateLoads(*this); }

}  // namespace dravik::sandrix
