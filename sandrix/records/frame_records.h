#pragma once
// Nodes and members of the plane-frame model that the builder makes for the
// studied beam line. X runs across, Y is the elevation, Z runs along the face
// line (m). The model steps add their per-case load data to these records.

#include <array>

namespace dravik::sandrix {

// Per-case load tables of the beam line. A node load has six components: H
// along the beam line, V downward positive, three that are always 0, M in the
// frame plane (kN, kN·m). A member load has three linearly varying pairs,
// start then end value: pair 1 (values 0, 1) along the member, pair 2 (values
// 2, 3) vertical, pair 3 (values 4, 5) (kN/m); only pair 2 is ever non-zero.
inline constexpr int kLoadComponents = 6;
// Entries 0 to 5 of a node's base table hold the six situations as the load
// generator places them, entries 0 to 8 the nine situation slots afterwards.
inline constexpr int kBaseEntries = 16;
inline constexpr int kBasicLoadCases = 32;
template <int N>
using LoadTable = std::array<std::array<double, N>, kLoadComponents>;  // [component][entry]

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

  // Loads of the beam line: per base entry the six components and the kind
  // code (0 ordinary; 2, 3, 8, 9 crane load of that load case; 4 traction;
  // 5 berthing), crane state (0 at rest, 1 working) and crane mark of the
  // concentrated load placed there; then the 32 basic load cases.
  LoadTable<kBaseEntries> BaseLoads{};
  std::array<int, kBaseEntries> BaseKind{};
  std::array<int, kBaseEntries> BaseCraneState{};
  std::array<int, kBaseEntries> BaseCraneFlag{};
  // Per basic load case the index of the node's record in the concentrated
  // load table.
  std::array<int, kBasicLoadCases> CaseLoadIndex{};
  LoadTable<kBasicLoadCases> CaseLoads{};
  // 1 on a beam-line node made at a concentrated load: a member group starts here.
  int GroupBreak = 0;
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

  // Beam members: 1 for a member of the beam line (pile segments keep 0).
  int MemberKind = 0;
  // The run of the member along the beam line when the line was built, m.
  double HorizontalLength = 0.0;
  // Width of slab whose load the member carries as a uniform load, m.
  double EquivalentWidth = 0.0;
  // Slab area (m²) and edge-beam length (m) carried by the end node of the
  // first and of the last member.
  double EndArea = 0.0;
  double EndLength = 0.0;
  // 0 for the first and the last member of the line as built, else 1.
  double InnerMember = 0.0;
  // Uplift coefficient k of the span the member lies in.
  double SpanUpliftCoef = 0.0;
  // The six values per basic load case (entries 0 to 8 the situation slots).
  LoadTable<kBasicLoadCases> CaseLoads{};
  // Per basic load case the index of the member's record in the distributed
  // load table.
  std::array<int, kBasicLoadCases> CaseLoadIndex{};

  // Sets and returns Length from the two end nodes (both must be set).
  double MemberLength();
  // EquivalentWidth from the slab panel widths a and b on the two sides of
  // the member (m), with HorizontalLength as the span.
  void EquivalentLoadWidth(double a, double b);
  // EndArea and EndLength of an end member from the panel widths a and b.
  void EndLoadShare(double a, double b);
};

}  // namespace dravik::sandrix
