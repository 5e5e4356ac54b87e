// The model of the normal analysis: the members of every beam member group
// (a PILE record analysed without a characteristic value) are divided into
// pieces of one segment length, counted along the whole group, so that the
// section forces come out at regular points of the beam line. Piles and
// members of no group are taken over as they are.

#include <cmath>

#include "common/batch_helpers.h"
#include "torvane/analysis/frame_analysis_doc.h"

namespace dravik::torvane {

void CFrameAnalysisDoc::BuildNormalRunModel() {
  SegmentLength = 1.0;
  const int nodesBefore = static_cast<int>(Nodes.size());
  Members.clear();

  CFramePile* runPile = nullptr;  // the group of the previous divided member
  MemberDivision how;
  how.Step = SegmentLength;
  how.EndTolerance = 0;
  how.MemberLoadCases = 0;  // the member's own count, set per member
  how.NodeLoadCases = kMaxLoadCases;
  how.ListInFrameMembers = true;
  // The offset is the length of the next piece of the group.
  DivisionProgress progress{SegmentLength, false};

  for (CFrameMember* p : InputMembers) {
    CFramePile* pile = p->PileIndex >= 0 ? Piles[p->PileIndex].get() : nullptr;
    if (pile == nullptr || pile->UsesCharacteristicValue != 0) {
      Members.push_back(p);
      FrameMembers.push_back(p);
      continue;
    }

    if (pile != runPile) {
      runPile = pile;
      progress.Started = false;
      pile->ModelSegments.clear();
      pile->ModelSegmentCount = 0;
      pile->SegmentsCopy.insert(pile->SegmentsCopy.end(), pile->Segments.begin(), pile->Segments.end());
      // The first piece takes the odd part of the group's length, so that the
      // whole pieces end at the group's far end.
      progress.Offset = batch::RoundTo(pile->TotalLength - std::trunc(pile->TotalLength), 3);
    }
    if (progress.Offset == 0) progress.Offset = SegmentLength;

    how.MemberLoadCases = p->MemberLoadCount;
    DivideGroupMember(*p, *pile, how, progress);
  }

  NodeCount += static_cast<int>(Nodes.size()) - nodesBefore;
  MemberCount = static_cast<int>(Members.size());

  for (auto& pile : Piles) {
    if (pile->UsesCharacteristicValue != 0) continue;
    pile->Segments = pile->ModelSegments;
    pile->SegmentCount = static_cast<int>(pile->Segments.size());
  }
}

}  // namespace dravik::torvane
