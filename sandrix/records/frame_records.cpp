/*
 * Measures a member from the current coordinates of its nodes, so Length must be refreshed after
 * one moves.
 */
#include "sandrix/records/frame_records.h"

#include <cmath>

namespace dravik::sandrix {

double CBuilderMember::MemberLength() {
  const CBuilderNode& a = *NodeA;
  const CBuilderNode& b = *NodeB;
  Length = std::sqrt((b.Z - a.Z) * (b.Z - a.Z) + (b.Y - a.Y) * (b.Y - a.Y) +
                     (b.X - a.X) * (b.X - a.X));
  return Length;
}

}  // namespace dravik::sandrix
