#pragma once
// The beam line of the check direction as the load-item steps see it: the
// values that differ between the perpendicular and the parallel direction.

#include <vector>

#include "sandrix/records/builder_doc.h"

namespace dravik::sandrix {

struct BeamLineFrame {
  int Direction = 0;     // Control.CheckDirection: 0 perpendicular, 1 parallel
  double Fixed = 0.0;    // the horizontal coordinate that does not change along the line
  double Length = 0.0;   // m
  // The piles whose heads lie on the line, in order along it.
  std::vector<CPileCell*> Piles;
  // Pile-head nodes at which a member group begins.
  const std::vector<CBuilderNode*>* GroupBreaks = nullptr;
  // Uplift coefficient k per span.
  const std::vector<double>* UpliftCoef = nullptr;
  // Loading width of the line, m.
  double LoadingWidth = 0.0;
  // Situations of the direction (6 perpendicular, 4 parallel) and the load
  // case of each, −1 when not checked.
  int SituationCount = 0;
  int LoadCaseOf[6] = {-1, -1, -1, -1, -1, -1};
};

BeamLineFrame DescribeBeamLine(CDataBuilderDoc& doc);

// Appends a member group of the beam line (a group, not a pile column) to
// doc.MemberGroups.
void NewMemberGroup(CDataBuilderDoc& doc);
// Cuts doc.BeamMembers into member groups: a group starts at every pile head
// of f.GroupBreaks and at every node made for a concentrated load.
void GroupMembers(CDataBuilderDoc& doc, const BeamLineFrame& f);

// doc.BeamNodes: the start node of the first beam member, then the end node
// of every beam member in order.
void ListBeamNodes(CDataBuilderDoc& doc);

// Position of a node along the line and its fixed coordinate.
inline double LineCoordinate(const CBuilderNode& n, int direction) {
  return direction == 0 ? n.X : n.Z;
}
inline double& LineCoordinateRef(CBuilderNode& n, int direction) {
  return direction == 0 ? n.X : n.Z;
}
inline double& FixedCoordinate(CBuilderNode& n, int direction) {
  return direction == 0 ? n.Z : n.X;
}

}  // namespace dravik::sandrix
