/*
 * Appends members to a pile's two lists, keeping each count equal to its list's size and totalling
 * length and embedded members for the named ones.
 */
#include "torvane/frame/frame_pile.h"

namespace dravik::torvane {

void CFramePile::AddModelSegment(CFrameMember* member) {
  ModelSegments.push_back(member);
  ModelSegmentCount = static_cast<int>(ModelSegments.size());
}

void CFramePile::AddSegment(CFrameMember* member) {
  Segments.push_back(member);
  SegmentCount = static_cast<int>(Segments.size());
  TotalLength += member->Length;
  if (member->Soil->NValue > 0 || member->Soil->CohesionTop > 0) ++EmbeddedSegments;
}

}  // namespace dravik::torvane
