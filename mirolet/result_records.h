#pragma once
// The records of the combination file, the moving-load results and the
// analysis model with its section forces, as the report reads them.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "mirolet/pier_limits.h"
#include "mirolet/slab_records.h"

namespace dravik::mirolet {

// ---------------------------------------------------------------- combinations

// Eleven rows of fifteen load-column flags: rows 0-6 and 7-10 are the two
// groups of beam combinations of one beam line.
struct CombinationRecord {
  Table2<int, 11, 15> Flags{};
};

// An active load-case list: up to `capacity` indexes and their count.
template <int N>
struct ActiveCases {
  std::array<int, N> Cases{};
  int Count = 0;
};

// ---------------------------------------------------------------- moving loads

// The axles of one load line of the input (pier_limits.h).
inline constexpr int kMaxAxles = kInputLoadLinePoints;
inline constexpr int kEffectLabelBytes = 63;

struct InfluenceTable {
  int SectionRow = 0;
  std::vector<double> MomentPosition, MomentValue, ShearPosition, ShearValue;
};

struct LoadPositionRecord {
  int PointCount = 0;
  double Position = 0.0;
  int Orientation = 0;
  std::array<double, kMaxAxles> FirstValues{}, SecondValues{}, ThirdValues{};
};

using LoadGroup = std::vector<LoadPositionRecord>;

struct MovingLoadEffectRecord {
  int Kind = 0;
  std::string Label;  // the rest of the header line, at most 63 bytes
  std::array<double, 2> AxleLength{};
  std::array<LoadPositionRecord, 4> Axles{};  // [d], reversed at [d + 2]
  Table2<std::vector<LoadGroup>, 2, 2> MomentGroups, ShearGroups;  // [d][s]
  Table2<std::vector<double>, 2, 2> MomentGroupValues, ShearGroupValues;
  const LoadGroup* CurrentGroup = nullptr;

  // The group k of (d, s) of the shear (shear != 0) or moment groups.
  void SelectLoadGroup(int d, int s, int shear, int k);
  // Appends a new empty group to (d, s) and makes it the current group.
  LoadGroup& AddLoadGroup(int d, int s, int shear);
  // Axles[d + 2]: the arrangement of direction d driven the other way.
  void ReverseAxles(int d);
};

// ---------------------------------------------------------------- analysis model

// The load cases the frame analysis lists (pier_limits.h). The nodes and
// members of the model have no limit: the frame analysis divides the beam
// line into pieces of 1 m (or a tenth of a span), so their count follows
// the line's length.
inline constexpr int kMaxModelCases = kModelLoadCases;

struct DatalistNode {
  int Number = 0;
  std::array<double, 3> Coordinate{};
  std::array<int, 3> Fixity{};
  std::array<double, kMaxModelCases> HorizontalLoad{}, VerticalLoad{};
};

struct DatalistMember {
  int NodeI = 0, NodeJ = 0;
  double ElasticModulus = 0.0, Area = 0.0, Inertia = 0.0, NValue = 0.0;
  double SpringKh = 0.0, SpringIn = 0.0, SpringOut = 0.0;
  std::array<double, 2> Beta{};
  double AxialLoad = 0.0;
  double E0Value = 0.0;
  int KhMethod = 0;
  int ExponentE = 0, ExponentA = 0, ExponentI = 0, ExponentKh = 0, ExponentIn = 0, ExponentOut = 0;
  std::array<double, kMaxModelCases> LoadI{}, LoadJ{}, LoadFactor{}, HorizontalLoadI{}, HorizontalLoadJ{};
};

struct DatalistModel {
  std::vector<DatalistNode> Nodes;
  std::vector<DatalistMember> Members;
  int CaseCount = 0;
};

struct JbkForceRecord {
  std::vector<double> Position, Displacement, Moment, Shear;
};

// [0][c] loaded nodes, [1][c] loaded members of load case c.
using LoadedCaseCounts = Table2<int, 2, kMaxModelCases>;

}  // namespace dravik::mirolet
