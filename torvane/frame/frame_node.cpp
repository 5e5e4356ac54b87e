/*
 * Turns a node's support codes into free or held flags and collects its loads in load-case order.
 * The constructor sets the flags of the normal analysis, while those of the influence-line model
 * are filled only when SetInfluenceFree is called. A code and variant that yield no flags leave
 * the stored entries as they were.
 */
#include "torvane/frame/frame_node.h"

#include <optional>

namespace dravik::torvane {

namespace {

using Flags = std::array<double, 3>;

// Free components of set A (`setB` false) or set B for a restraint code.
// Nothing for code 2 with a variant that names no set A.
std::optional<Flags> FreeFlagsFor(int code, int variant, bool setB) {
  switch (code) {
    case 3: return Flags{1, 1, 1};
    case 0: return Flags{0, 0, 0};
    case 1: return Flags{0, 0, 1};
    case 2:
      // Variant 0 frees the same components in both sets; with any other variant set B always gets
      // 1, 1, 0, and set A has an answer only for variant 1.
      if (variant == 0) return Flags{1, 0, 1};
      if (setB) return Flags{1, 1, 0};
      if (variant == 1) return Flags{0, 1, 1};
      return std::nullopt;
    default: return Flags{-1, -1, -1};
  }
}

// The influence-line model's flags: group P from code, group Q from code2.
std::optional<Flags> InfluenceFlagsFor(int code, int variant, bool groupQ) {
  switch (code) {
    case 3: return Flags{1, 1, 1};
    case 0: return Flags{0, 0, 0};
    case 1:
      if (variant == 0) return Flags{0, 0, 1};
      if (variant == 1) return Flags{1, 0, 0};
      // Group Q takes this pattern for every remaining variant, group P only for variant 2.
      if (variant == 2 || groupQ) return Flags{0, 1, 0};
      return std::nullopt;
    case 2:
      if (variant == 0) return Flags{1, 0, 1};
      if (variant == 1) return Flags{0, 1, 1};
      if (groupQ) return Flags{1, 1, 0};
      return std::nullopt;
    default: return std::nullopt;
  }
}

}  // namespace

CFrameNode::CFrameNode(double x, double y, double z, int code, int variant, int code2)
    : X(x), Y(y), Z(z), SupportCode(code), SupportVariant(variant), SupportCode2(code2) {
  ResetFreeFlags();
}

void CFrameNode::ResetFreeFlags() {
  const int codes[2] = {SupportCode, SupportCode2};
  for (int set = 0; set < 2; ++set) {
    const auto flags = FreeFlagsFor(codes[set], SupportVariant, set == 1);
    if (!flags) continue;
    // Every solved case gets the same flags, including the extra permanent-load case.
    for (int c = 0; c < 3; ++c) FreeByCase[set][c].fill((*flags)[c]);
  }
}

void CFrameNode::SetInfluenceFree() {
  if (auto p = InfluenceFlagsFor(SupportCode, SupportVariant, false)) {
    InfluenceFree[0] = (*p)[0];
    InfluenceFree[1] = (*p)[1];
    // The third flag of group P goes to the last slot, behind the three of group Q.
    InfluenceFree[5] = (*p)[2];
  }
  if (auto q = InfluenceFlagsFor(SupportCode2, SupportVariant, true)) {
    InfluenceFree[2] = (*q)[0];
    InfluenceFree[3] = (*q)[1];
    InfluenceFree[4] = (*q)[2];
  }
}

void CFrameNode::AddNodeLoad(const CFrameLoad& load) {
  // Loads beyond the 32 load cases are dropped.
  if (LoadCount >= kMaxLoadCases) return;
  NodeLoads[LoadCount] = load.Values;
  ++LoadCount;
}

}  // namespace dravik::torvane
