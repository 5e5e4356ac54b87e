#pragma once
// Nodes and members of the plane-frame model that the builder makes for the
// studied beam line. X runs across, Y is the elevation, Z runs along the face
// line (m). The model steps add their per-case load data to these records.

namespace dravik::sandrix {

class CBuilderNode {
 public:
  double X = 0.0;
  double Y = 0.0;
  double Z = 0.0;
  // Restraint values written for the node in the analysis input.
  int SupportCode = 3;
  int SupportVariant = 0;
  int SupportCode2 = 3;
  // Node number in the analysis input; −1 until the model is numbered.
  int Number = -1;
  // Distributed self weight of the slab from this point on (kN/m²), for the
  // self-weight change points.
  double SelfWeight = 0.0;
};

class CBuilderMember {
 public:
  // End nodes, owned by the document; for a pile segment NodeA is the lower end.
  CBuilderNode* NodeA = nullptr;
  CBuilderNode* NodeB = nullptr;
  double Length = 0.0;
  int NodeANumber = -1;
  int NodeBNumber = -1;
  int Number = -1;
  int SectionIndex = 0;
  int SoilIndex = 0;
  // The corrosion zone, wall-thickness part and soil layer the segment lies in.
  int CorrosionCursor = 0;
  int ThicknessCursor = 0;
  int SoilCursor = 0;
  // 1 when the segment's upper end is the pile joint.
  int JointMark = 0;
  double PileAngle = 0.0;

  // Sets and returns Length from the two end nodes (both must be set).
  double MemberLength();
};

}  // namespace dravik::sandrix
