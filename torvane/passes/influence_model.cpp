// The model of the influence-line pass: every span of the beam line (a beam
// member group whose first member lies inside the line) is divided into ten
// equal steps, so that a unit load can stand at about ten points per span;
// then the unit-load positions, the span points and the support points are
// collected along the line.

#include <algorithm>
#include <string>

#include "common/batch_helpers.h"
#include "torvane/analysis/frame_analysis_doc.h"

namespace dravik::torvane {

Status CFrameAnalysisDoc::BuildInfluenceModel() {
  SegmentLength = 1.0;
  Members.clear();

  CFramePile* runPile = nullptr;  // the group of the previous divided member
  // The step of a group is a tenth of its length; the offset is the distance
  // from node I to the first point.
  MemberDivision how;
  how.Step = SegmentLength;
  how.EndTolerance = 0.001;
  how.MemberLoadCases = kInfluenceCases;
  how.NodeLoadCases = kInfluenceCases;
  how.RecordLineNodes = true;
  DivisionProgress progress{how.Step, false};

  for (CFrameMember* p : InputMembers) {
    CFramePile* group = p->PileIndex >= 0 ? Piles[p->PileIndex].get() : nullptr;
    if (group == nullptr || group->UsesCharacteristicValue != 0) {
      Members.push_back(p);
      if (group != nullptr) group->AddModelSegment(p);
      continue;
    }
    // A group that begins with an end member of the line (a cantilever) is
    // not divided.
    if (group->Segments.front()->InfluenceCode == 0) {
      group->LineNodes.push_back(group->Segments.front()->NodeI);
      group->LineNodes.push_back(group->Segments.front()->NodeJ);
      Members.push_back(p);
      group->AddModelSegment(p);
      continue;
    }

    if (group != runPile) {
      runPile = group;
      how.Step = batch::RoundTo(group->TotalLength * 0.1, 3);
      if (!(how.Step > 0)) {
        return Fail("the analysis input is damaged: a beam member group of length " +
                    std::to_string(group->TotalLength) + " m cannot be divided into steps");
      }
      SegmentLength = how.Step;
      progress = {how.Step, false};
    } else if (progress.Offset == 0) {
      progress.Offset = how.Step;
    }
    if (group->LineNodes.empty()) group->LineNodes.push_back(p->NodeI);

    DivideGroupMember(*p, *group, how, progress);
  }

  NodeCount = static_cast<int>(Nodes.size());
  MemberCount = static_cast<int>(Members.size());
  return {};
}

Status CFrameAnalysisDoc::CollectInfluencePoints() {
  InfluenceBeamMembers.clear();
  UnitLoadNodes.clear();
  SpanPointNodes.clear();
  PileHeadMembers.clear();
  SupportNodes.clear();

  for (std::size_t g = 0; g < Piles.size(); ++g) {
    CFramePile& group = *Piles[g];
    if (group.ModelSegments.empty()) {
      return Fail("the analysis input is damaged: PILE record " + std::to_string(g) + " has no members");
    }
    if (group.UsesCharacteristicValue != 0) {
      // The members of a pile run from its tip to its head.
      CFrameMember* top = group.ModelSegments.back();
      top->NodeJ->PileHeadMark = 1;
      PileHeadMembers.push_back(top);
      if (std::find(SupportNodes.begin(), SupportNodes.end(), top->NodeJ) == SupportNodes.end()) {
        SupportNodes.push_back(top->NodeJ);
      }
      continue;
    }
    for (CFrameMember* m : group.ModelSegments) {
      InfluenceBeamMembers.push_back(m);
      if (UnitLoadNodes.empty()) UnitLoadNodes.push_back(m->NodeI);
      UnitLoadNodes.push_back(m->NodeJ);
    }
    if (group.LineNodes.size() >= 3) SpanPointNodes.push_back(group.LineNodes[(group.LineNodes.size() - 1) / 2]);
  }

  // A pass without a beam line on piles would write empty tables as if they
  // were results.
  if (InfluenceBeamMembers.empty()) return Fail("the analysis input holds no beam member group for the influence lines");
  if (SupportNodes.empty()) return Fail("the analysis input holds no pile under the beam line for the influence lines");
  return {};
}

}  // namespace dravik::torvane
