#pragma once
// The records of one moving-load effect run: the load points of the influence
// lines with their ordinates, the vehicles with their load lines and result
// containers, and the document that owns them all for the run.
//
// Checking points (influence lines) are numbered from 0, support lines first
// (two per support), then span lines. Load direction k: 0 the axles across the
// vehicle width, 1 the axles along its length. Sign s: 0 the positive maximum,
// 1 the negative minimum.

#include <array>
#include <memory>
#include <memory_resource>
#include <string>
#include <vector>

namespace dravik::fennick {

// A load line holds at most this many axles.
inline constexpr int kMaxAxles = 20;

// No beam line or vehicle measures more (m): a position or extent beyond it,
// or one that is not a number, is damage in the input. It also keeps every
// trial position on the 0.001 m grid, where a step of 0.001 always advances.
inline constexpr double kMaxLength = 1e6;

inline bool IsUsableLength(double v) { return v >= -kMaxLength && v <= kMaxLength; }

// Force kind of an influence line and of a result container.
enum class ForceKind { Moment = 0, Shear = 1 };

// One load point of the influence lines with its ordinate on every line, from
// both table pairs: cj (settlement considered) and fb (without settlement).
struct CInfluencePoint {
  double X = 0.0;  // position along the beam line (m)
  std::vector<double> MomentCJ;
  std::vector<double> ShearCJ;      // the first of the two values at a jump
  std::vector<double> ShearJumpCJ;  // the second value where line i jumps here
  std::vector<int> JumpMarkCJ;      // i + 1 where line i jumps here, else 0
  std::vector<double> MomentFB;
  std::vector<double> ShearFB;
  std::vector<double> ShearJumpFB;
  std::vector<int> JumpMarkFB;
};

// Segment j joins load points j and j + 1 (indexes into the document's Points).
struct CInfluenceSegment {
  int StartPoint = 0;
  int EndPoint = 0;
};

// Either a vehicle load line (Products: axle loads in kN, Ordinates: axle
// positions from the vehicle start in m, ascending) or one governing vehicle
// placement (per axle: ordinate × load, ordinate, position on the line).
struct CLoadPlacement {
  int AxleCount = 0;
  double StartPosition = 0.0;
  int Reversed = 0;
  std::array<double, kMaxAxles> Products{};
  std::array<double, kMaxAxles> Ordinates{};
  std::array<double, kMaxAxles> Positions{};
};

// The placements of one search, on the heap.
using PlacementList = std::pmr::vector<CLoadPlacement>;

// The placements of one search as a vehicle keeps them for the result files:
// per copy its start, whether it is turned end for end, and the ordinate under
// each axle. The axles' positions and products follow from the vehicle's load
// line (the start plus the line's axle positions, the ordinates times the
// line's loads: the doubles the search summed) and are not kept, since a run
// holds the copies of every search at once.
struct CPlacedCopies {
  struct Copy {
    double StartPosition = 0.0;
    int Reversed = 0;
    int AxleCount = 0;
    std::size_t FirstOrdinate = 0;  // index into Ordinates
  };
  std::vector<Copy> Copies;
  std::vector<double> Ordinates;
};

// What a vehicle keeps of `list`.
CPlacedCopies PlacedCopiesOf(const PlacementList& list);

// The axles' positions and products of `placement`, a copy of load line
// `line` whose start, axle count and ordinates are set: the start plus the
// line's axle positions, the ordinates times the line's loads.
void PlaceAxles(const CLoadPlacement& line, CLoadPlacement& placement);

// A stretch of the influence line still free for loading (m).
struct CLoadInterval {
  int Closed = 0;
  double Start = 0.0;
  double End = 0.0;
};

struct CEffectVehicle {
  int Series = 0;     // 3 = gantry crane
  int Condition = 0;  // 0 常時, 1 地震時
  std::string Name;   // CP932 bytes, at most 127
  double WidthExtent = 0.0;
  double LengthExtent = 0.0;
  double ExtraValue = 0.0;
  double RatedLoad = 0.0;
  // 0 across the width, 1 along the length, 2 and 3 the same turned end for
  // end.
  std::array<CLoadPlacement, 4> LoadLines{};
  // Indexed 2·k + s; entry i of each belongs to checking point i.
  std::array<std::vector<CPlacedCopies>, 4> MomentLists;
  std::array<std::vector<CPlacedCopies>, 4> ShearLists;
  std::array<std::vector<double>, 4> MomentValues;
  std::array<std::vector<double>, 4> ShearValues;

  // Extent of the vehicle along load direction k (also for the reversed
  // line k + 2).
  double Extent(int loadLine) const { return loadLine % 2 == 0 ? WidthExtent : LengthExtent; }

  // Appends the outcome of one search to the containers of (k, s, kind):
  // copies of this vehicle's load line k (turned: k + 2).
  void AddPlacementList(int k, int s, ForceKind kind, const PlacementList& list, double value);
  void AddPlacedCopies(int k, int s, ForceKind kind, CPlacedCopies copies, double value);
  // The placements of checking point i in the container of (k, s, kind):
  // how many, placement n into `placement`, or all of them.
  std::size_t PlacementCount(int k, int s, ForceKind kind, int i) const;
  void SelectPlacement(int k, int s, ForceKind kind, int i, std::size_t n, CLoadPlacement& placement) const;
  PlacementList SelectPlacementList(int k, int s, ForceKind kind, int i) const;
  double SelectValue(int k, int s, ForceKind kind, int i) const;
};

// Builds load lines 2 and 3 from lines 0 and 1: the vehicle turned end for
// end, measured from its other end, again in ascending position.
void BuildReversedLoadLines(CEffectVehicle& vehicle);

struct CEffectDoc {
  std::string DataName;  // CP932 bytes, at most 143
  int InfluenceLinePattern = 0;
  int InfluenceSettlement = 0;
  int MovingLoadPattern = 0;
  int CraneInfluenceOption = 0;
  int SupportLineCount = 0;
  int SpanLineCount = 0;
  int CheckingPointCount = 0;
  CLoadInterval WholeLine;
  std::vector<CEffectVehicle> Vehicles;
  std::vector<CInfluencePoint> Points;
  std::vector<CInfluenceSegment> Segments;
  int CalFlagDirection = 0;
  int CalFlagDesignMethod = 0;
  int SelectedBeamLine = 0;
};

}  // namespace dravik::fennick
