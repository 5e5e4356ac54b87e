#pragma once
// The ordinate of one influence line at any position, as the governing-
// position search reads it: the first segment in list order whose two load
// points enclose the position (a position on a load point shared by two
// segments belongs to the earlier one) and linear interpolation on it. A
// shear line jumps at its checking point: the segment before it ends at the
// value before the jump, the segment after it starts at the value after it,
// and a load standing exactly on the jump takes the larger of the two values
// for the positive search and the smaller for the negative one.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fennick/effect_records.h"

namespace dravik::fennick {

// The cj pair (settlement considered) serves a vehicle when settlement is
// considered, or when the vehicle is a gantry crane (series 3) and the crane
// option asks for settlement; otherwise the fb pair.
bool UsesSettlementTables(const CEffectDoc& doc, const CEffectVehicle& vehicle);

class InfluenceLine {
 public:
  // Line `line` of the chosen pair and force kind; `sign` 0 positive, 1
  // negative (decides the jump value of a shear line). A position on no
  // segment gets 0.0 when `zeroOffLine`, else the value on the last segment
  // extended.
  InfluenceLine(const CEffectDoc& doc, bool settlement, ForceKind kind, int line, int sign, bool zeroOffLine);

  // The segment of x, or -1.
  int SegmentAt(double x) const;
  // y = yA + (yB − yA)·(x − xA)/(xB − xA) on segment `segment` (also outside
  // its ends).
  double OnSegment(int segment, double x) const {
    const std::size_t j = static_cast<std::size_t>(segment);
    return ay_[j] + (by_[j] - ay_[j]) * (x - ax_[j]) / (bx_[j] - ax_[j]);
  }
  // The ordinate an axle at x gets.
  double At(double x) const { return OnSegmentOrOff(SegmentAt(x), x); }
  // At(x) for the axles of one vehicle, taken in ascending position:
  // `cursor` (0 for the first) keeps where the one before was found, and
  // the search goes on from there.
  double AtAscending(double x, std::size_t& cursor) const;
  // The ordinate of x on `segment` (x's own), the value of the searched sign
  // where x stands on a jump.
  double OnSegmentOrOff(int segment, double x) const;
  int SegmentCount() const { return static_cast<int>(ax_.size()); }
  // OnSegmentOrOff(segment, x) for the `count` grid positions x = m/1000
  // from grid index m0 on, into out[0 … count − 1], bit for bit.
  void OnSegmentOrOffRun(int segment, std::int64_t m0, std::size_t count, double* out) const;
  // Where OnSegmentOrOffRun gives a jump's value in place of the segment's
  // straight line: on the segment, at the grid index (−1 off the grid).
  struct GridJump {
    int Segment;
    std::int64_t Index;
    double Value;
  };
  std::vector<GridJump> JumpsOnGrid() const {
    std::vector<GridJump> out;
    for (const Jump& jump : jumps_) out.push_back({jump.segment, jump.gridIndex, jump.value});
    return out;
  }
  // True when the ordinates OnSegmentOrOffRun gives on `segment` are never
  // a NaN and either never fall or never rise as the grid index grows, so
  // that the first and the last of a run are its extremes.
  bool MonotoneOnRun(int segment) const;
  // True when SegmentAt(x) takes each of its values on one stretch of x
  // only, −1 apart (before the first point and after the last).
  bool SegmentsInOrder() const { return inOrder_; }
  // With SegmentsInOrder: SegmentAt(x), but SegmentCount() after the last
  // point, so that it never falls as x grows.
  int SegmentRankAt(double x) const {
    const int segment = SegmentAt(x);
    return segment >= 0 || x < sortedX_.front() ? segment : SegmentCount();
  }

 private:
  // Per segment: the positions and ordinates of its start and end point.
  std::vector<double> ax_, bx_, ay_, by_;
  // Positions of the points when the segments join consecutive points in
  // ascending order (the lookup may then bisect), else empty.
  std::vector<double> sortedX_;
  bool inOrder_ = false;  // sortedX_ without a NaN
  bool zeroOffLine_ = false;
  // Where the line jumps: the position, the value a load standing there
  // takes, the segment the position belongs to and its grid index (-1 off
  // the grid).
  struct Jump {
    double x = 0.0, value = 0.0;
    int segment = -1;
    std::int64_t gridIndex = -1;
  };
  std::vector<Jump> jumps_;
};

}  // namespace dravik::fennick
