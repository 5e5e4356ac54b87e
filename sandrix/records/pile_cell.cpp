/*
 * Derives wall losses, the joint node and the free length of one pile, storing them in zone and
 * pile records that cells may share.
 */
#include "sandrix/records/pile_cell.h"

#include <cmath>

namespace dravik::sandrix {

void CPileCell::ApplyCorrosion(double serviceLife, double protectedYears, double protectionRate) {
  for (const std::shared_ptr<CCorrosionZone>& zone : Corrosion) {
    // Replacing the marker settles a shared zone once, by the first cell that has a soil layer.
    if (zone->UpperLimit == kGroundSurfaceLimit && SoilLayers.size() > 1) {
      zone->UpperLimit = SoilLayers[1].TopElevation;
    }
    if (zone->Method == 0) {
      zone->Loss = serviceLife * zone->Rate;
    } else if (zone->Method == 1) {
      // Protected years count by their unprotected share: 30 of 50 years at a rate of 0.9 give 30
      // × 0.1 + 20 = 23 years of loss.
      zone->Loss =
          (protectedYears * (1.0 - protectionRate) + (serviceLife - protectedYears)) * zone->Rate;
    } else {
      zone->Loss = 0.0;
    }
  }
}

void CPileCell::MakeSectionChangeNode(bool alongLine) {
  if (!Pile || Pile->SectionChange <= 0.0 || HeadNode == nullptr) return;
  // The minus sign moves the joint of a positive rake towards larger X or Z: 10° and 5 m along
  // give +0.87 m and a drop of 4.92 m.
  const double theta = -Inclination * std::acos(-1.0) / 180.0;
  // The joint lies SectionChange along the pile below its top, which is
  // HeadOffset above the head node: on the pile axis, as the tip does.
  const double along = Pile->SectionChange + HeadOffset;
  auto node = std::make_unique<CBuilderNode>();
  const double lean = along * std::sin(theta);
  node->X = alongLine ? HeadNode->X : HeadNode->X - lean;
  node->Y = HeadNode->Y - along * std::cos(theta);
  node->Z = alongLine ? HeadNode->Z - lean : HeadNode->Z;
  Pile->SectionChangeNode = std::move(node);
}

void CPileCell::SumFreeLength() {
  if (!Pile) return;
  Pile->FreeLength = 0.0;
  for (auto it = MemberChain.rbegin(); it != MemberChain.rend(); ++it) {
    CBuilderMember& member = **it;
    member.MemberLength();
    // Cursor 0 is the empty layer, the stretch above the ground.
    if (member.SoilCursor == 0) Pile->FreeLength += member.Length;
  }
}

}  // namespace dravik::sandrix
