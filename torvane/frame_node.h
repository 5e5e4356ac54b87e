#pragma once
// One node of the frame (a SETSUTEN line with its load-index line): position,
// restraint codes and the concentrated loads of every load case.

#include <array>

#include "torvane/frame_load.h"

namespace dravik::torvane {

// Load cases of the normal analysis; the influence-line pass uses the first 12.
inline constexpr int kMaxLoadCases = 32;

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
  std::array<std::array<std::array<double, kMaxLoadCases>, 3>, 2> FreeByCase{};
  // [load case][component 0..5], rows filled in load-case order.
  std::array<std::array<double, 6>, kMaxLoadCases> NodeLoads{};
  // Free flags of the influence-line model in the order P1, P2, Q1, Q2, Q3, P3.
  std::array<double, 6> InfluenceFree{};
  int NodeIndex = 0;  // position in the document's node list
  int SupportCode = 0;
  int SupportVariant = 0;
  int SupportCode2 = 0;
  int LoadCount = 0;
};

}  // namespace dravik::torvane
