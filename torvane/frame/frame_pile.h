#pragma once
// One PILE record of the analysis input: a pile of the grid, analysed with its
// characteristic value, or a beam member group, whose members the model build
// divides into pieces of one segment length. Holds its members, tip first,
// and their running totals.

#include <vector>

#include "torvane/frame/frame_member.h"
#include "torvane/frame/normal_run_forces.h"

namespace dravik::torvane {

class CFramePile {
 public:
  CFramePile() = default;

  void AddModelSegment(CFrameMember* member);
  // Adds a member named on the record's member line and keeps the totals.
  void AddSegment(CFrameMember* member);

  CFrameMember* CurrentSegment = nullptr;
  // The members of the pile in the analysed model.
  std::vector<CFrameMember*> ModelSegments;
  // The members named on the member line, tip first.
  std::vector<CFrameMember*> Segments;
  // Segments as they were before the model build.
  std::vector<CFrameMember*> SegmentsCopy;
  int UsesCharacteristicValue = 0;
  // Members whose layer gives an N value or a cohesion.
  int EmbeddedSegments = 0;
  int ModelSegmentCount = 0;
  int SegmentCount = 0;
  double TotalLength = 0;
  double Beta = 0;  // 1/m
  double InverseBeta = 0;
  // A beam member group's nodes along the line, as the influence-line pass
  // divides it.
  std::vector<CFrameNode*> LineNodes;
  // Span and end values of a beam member group in each situation slot.
  GroupSlotResults Slots;
};

}  // namespace dravik::torvane
