#pragma once
// Records of the influence-line pass: the extreme member forces of a check
// point per load item, and the influence lines of one support family as
// taken from the nodes once every unit-load position has been solved.

#include <array>
#include <vector>

namespace dravik::torvane {

// The influence-line run has 12 basic load cases.
inline constexpr int kInfluenceCases = 12;

// Load items of the moving-load pass; the influence run fills 0 to 6 and 14.
inline constexpr int kLoadItems = 15;

// The load item of each of the 12 load cases.
inline constexpr std::array<int, kInfluenceCases> kItemOfCase{0, 1, 2, 2, 3, 3, 4, 5, 6, 6, 14, 14};

// The member forces of one check position. Each pair holds the largest value
// first and the smallest second; both start at 0, so [0] is never below 0 and
// [1] never above 0.
struct CCheckPointForces {
  using Pair = std::array<double, 2>;
  std::array<Pair, kLoadItems> ItemShear{};
  std::array<Pair, kLoadItems> ItemMoment{};

  static void Update(Pair& pair, double value) {
    if (value > pair[0]) pair[0] = value;
    if (value < pair[1]) pair[1] = value;
  }
};

// The four influence lists of a node at one support point or span point,
// one entry per unit-load position: the moment and shear force at end I of
// the member that starts at the node (just right of it along the line) and
// at end J of the member that ends at it (just left of it).
struct NodeInfluenceLines {
  double Position = 0;  // m along the beam line
  int PileHeadMark = 0;
  std::vector<double> MomentI;
  std::vector<double> MomentJ;
  std::vector<double> ShearI;
  std::vector<double> ShearJ;
};

// One family of influence lines: the frame on its piles, or the beam line on
// rigid supports at the pile heads.
struct InfluenceFamily {
  std::vector<double> LoadPositions;  // of the unit-load nodes, in order
  std::vector<NodeInfluenceLines> Supports;
  std::vector<NodeInfluenceLines> Spans;
};

}  // namespace dravik::torvane
