#pragma once
// One node of the frame (a SETSUTEN line with its load-index line): position,
// restraint codes and the concentrated loads of every load case.

#include <array>
#include <vector>

#include "torvane/frame/frame_load.h"

namespace dravik::torvane {

// Load cases of the normal analysis; the influence-line pass uses the first 12.
inline constexpr int kMaxLoadCases = 32;
// The normal analysis solves its 32 load cases and, once more, the permanent
// load of cases 9 and 10 for the ordinary situation: cases 9 and 10 carry it
// on the springs of the sense of their situation's horizontal load, while
// the ordinary situation has no horizontal sense.
inline constexpr int kOrdinaryPermanentCase = kMaxLoadCases;
inline constexpr int kSolvedCases = kMaxLoadCases + 1;

// The six components of a node in the order of the member degrees of freedom
// and of every global vector and matrix: set A 1, set A 2, set B 1, set B 3,
// set B 2, set A 3, each as (set, component) of FreeByCase. Node loads hold
// their six values in this order too.
struct NodeComponent {
  int Set;
  int Component;
};
inline constexpr std::array<NodeComponent, 6> kNodeComponentOrder{
    {{0, 0}, {0, 1}, {1, 0}, {1, 2}, {1, 1}, {0, 2}}};

class CFrameNode {
 public:
  // Restraint codes: `code` for set A, `code2` for set B, 0 to 3 free
  // components each; `variant` chooses which components code 2 frees.
  CFrameNode(double x, double y, double z, int code, int variant, int code2);

  // FreeByCase again from the codes, for all load cases.
  void ResetFreeFlags();
  // InfluenceFree from the codes.
  void SetInfluenceFree();
  // Copies the load's six values into the next row of NodeLoads.
  void AddNodeLoad(const CFrameLoad& load);

  // X across the study line, Y the elevation, Z along the study line (m).
  double X = 0;
  double Y = 0;
  double Z = 0;
  // [set A = 0, set B = 1][component 0..2][load case]: 1.0 free, 0.0 held,
  // −1.0 code not valid. The solution later stores degree-of-freedom numbers
  // and displacements in these entries.
  std::array<std::array<std::array<double, kSolvedCases>, 3>, 2> FreeByCase{};
  // [load case][component 0..5], rows filled in load-case order.
  std::array<std::array<double, 6>, kSolvedCases> NodeLoads{};
  // Free flags of the influence-line model in the order P1, P2, Q1, Q2, Q3, P3.
  std::array<double, 6> InfluenceFree{};
  // Influence lists, one entry per unit-load position: the moment and the
  // shear force at end I of the member that starts at the node and at end J
  // of the member that ends at it.
  std::vector<double> InfluenceMomentI;
  std::vector<double> InfluenceMomentJ;
  std::vector<double> InfluenceShearI;
  std::vector<double> InfluenceShearJ;
  // Degree-of-freedom numbers of the six components in kNodeComponentOrder,
  // from 1; 0 for a held component.
  std::array<int, 6> DofNumbers{};
  int NodeIndex = 0;  // position in the document's node list
  int SupportCode = 0;
  int SupportVariant = 0;
  int SupportCode2 = 0;
  int LoadCount = 0;
  int PileHeadMark = 0;  // 1 on the head node of a pile (influence-line pass)
};

}  // namespace dravik::torvane
