#include "fennick/influence_ordinates.h"

#include "fennick/lanes.h"
#include "fennick/search_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace dravik::fennick {

bool UsesSettlementTables(const CEffectDoc& doc, const CEffectVehicle& vehicle) {
  return doc.InfluenceSettlement != 0 || (vehicle.Series == 3 && doc.CraneInfluenceOption == 0);
}

namespace {

// Where a shear line jumps at point p (its checking point), the value just
// before the jump and the value just after it; elsewhere both are the
// point's ordinate.
struct PointValues {
  double before = 0.0, after = 0.0;
  bool jumps = false;
};

PointValues PointOrdinates(const CInfluencePoint& p, bool settlement, ForceKind kind, int i) {
  const std::size_t li = static_cast<std::size_t>(i);
  if (kind == ForceKind::Moment) {
    const double y = settlement ? p.MomentCJ[li] : p.MomentFB[li];
    return {y, y, false};
  }
  const double y = settlement ? p.ShearCJ[li] : p.ShearFB[li];
  const int mark = settlement ? p.JumpMarkCJ[li] : p.JumpMarkFB[li];
  if (mark != i + 1) return {y, y, false};
  return {y, settlement ? p.ShearJumpCJ[li] : p.ShearJumpFB[li], true};
}

}  // namespace

InfluenceLine::InfluenceLine(const CEffectDoc& doc, bool settlement, ForceKind kind, int line, int sign,
                             bool zeroOffLine)
    : zeroOffLine_(zeroOffLine) {
  const std::size_t n = doc.Segments.size();
  ax_.resize(n);
  bx_.resize(n);
  ay_.resize(n);
  by_.resize(n);
  bool consecutive = true;
  for (std::size_t j = 0; j < n; ++j) {
    const CInfluenceSegment& seg = doc.Segments[j];
    const CInfluencePoint& a = doc.Points[static_cast<std::size_t>(seg.StartPoint)];
    const CInfluencePoint& b = doc.Points[static_cast<std::size_t>(seg.EndPoint)];
    ax_[j] = a.X;
    bx_[j] = b.X;
    // A segment runs from the value after a jump at its start to the value
    // before a jump at its end: the line has no other values there.
    ay_[j] = PointOrdinates(a, settlement, kind, line).after;
    by_[j] = PointOrdinates(b, settlement, kind, line).before;
    if (seg.StartPoint != static_cast<int>(j) || seg.EndPoint != static_cast<int>(j) + 1) consecutive = false;
  }
  if (consecutive && n > 0) {
    sortedX_.resize(n + 1);
    for (std::size_t j = 0; j < n; ++j) sortedX_[j] = ax_[j];
    sortedX_[n] = bx_[n - 1];
    if (!std::is_sorted(sortedX_.begin(), sortedX_.end())) sortedX_.clear();
    inOrder_ = !sortedX_.empty() &&
               std::none_of(sortedX_.begin(), sortedX_.end(), [](double x) { return std::isnan(x); });
  }
  // A load standing on the jump itself stands on both of its values and
  // counts with the one the sign searches for (on equality the first).
  for (const CInfluencePoint& p : doc.Points) {
    const PointValues v = PointOrdinates(p, settlement, kind, line);
    if (!v.jumps) continue;
    const double y = (sign == 0 ? v.after > v.before : v.after < v.before) ? v.after : v.before;
    const int segment = SegmentAt(p.X);
    if (segment < 0) continue;
    Jump jump{p.X, y, segment, -1};
    if (OnIndexedGrid(p.X) && GridValue(RoundTo3Index(p.X)) == p.X) jump.gridIndex = RoundTo3Index(p.X);
    jumps_.push_back(jump);
  }
}

double InfluenceLine::OnSegmentOrOff(int segment, double x) const {
  if (segment >= 0) {
    for (const Jump& j : jumps_) {
      if (j.segment == segment && j.x == x) return j.value;
    }
    return OnSegment(segment, x);
  }
  if (zeroOffLine_ || ax_.empty()) return 0.0;
  return OnSegment(static_cast<int>(ax_.size()) - 1, x);
}

int InfluenceLine::SegmentAt(double x) const {
  if (!sortedX_.empty()) {
    // The first segment whose end is not before x; it holds x unless x lies
    // before the first point.
    const auto end = std::lower_bound(sortedX_.begin() + 1, sortedX_.end(), x);
    if (end == sortedX_.end()) return -1;
    const int j = static_cast<int>(end - sortedX_.begin()) - 1;
    return ax_[static_cast<std::size_t>(j)] <= x ? j : -1;
  }
  for (std::size_t j = 0; j < ax_.size(); ++j) {
    if (ax_[j] <= x && x <= bx_[j]) return static_cast<int>(j);
  }
  return -1;
}

double InfluenceLine::AtAscending(double x, std::size_t& cursor) const {
  if (sortedX_.empty() || std::isnan(x)) return At(x);
  // As SegmentAt: the first segment end from the second point on that is
  // not before x, which lies no earlier than that of a position before x.
  // The first position is found by halving where the ends are in order
  // (the same end as the walk from the second point) and many: on a line of
  // some hundred points the walk cost most of a copy's products, on one of
  // a dozen less than the halving.
  constexpr std::size_t kWalkedEnds = 16;
  std::size_t end = std::max<std::size_t>(cursor, 1);
  if (cursor == 0 && inOrder_ && sortedX_.size() > kWalkedEnds) {
    end = static_cast<std::size_t>(std::lower_bound(sortedX_.begin() + 1, sortedX_.end(), x) - sortedX_.begin());
  }
  while (end < sortedX_.size() && sortedX_[end] < x) ++end;
  cursor = end;
  if (end == sortedX_.size()) return OnSegmentOrOff(-1, x);
  const std::size_t j = end - 1;
  return OnSegmentOrOff(ax_[j] <= x ? static_cast<int>(j) : -1, x);
}

namespace {

// y = ay + (by − ay)·(x − ax)/(bx − ax) at x = m/1000 for the grid indexes m =
// m0 … m0 + count − 1, into out. m0 + i is formed as the double m0 plus the
// double i: both whole numbers far below 2^53, so the sum is exact and equal
// to the conversion of m0 + i, and the loop takes wider vectors where the
// processor has them (every lane doing the same operations in the same
// order).
FENNICK_LANES("avx2", "default") void OrdinatesOnSegment(double ax, double bx, double ay, double by,
                                                                 std::int64_t m0, std::size_t count,
                                                                 double* __restrict out) {
  const double first = static_cast<double>(m0);
  constexpr std::size_t kChunk = std::size_t{1} << 30;  // i stays an int
  for (std::size_t done = 0; done < count; done += kChunk) {
    const std::int32_t n = static_cast<std::int32_t>(std::min(kChunk, count - done));
    const double base = first + static_cast<double>(done);
    double* chunk = out + done;
    for (std::int32_t i = 0; i < n; ++i) {
      const double x = (base + static_cast<double>(i)) / 1000.0;
      chunk[i] = ay + (by - ay) * (x - ax) / (bx - ax);
    }
  }
}

}  // namespace

void InfluenceLine::OnSegmentOrOffRun(int segment, std::int64_t m0, std::size_t count, double* out) const {
  if (segment < 0 && (zeroOffLine_ || ax_.empty())) {
    std::fill(out, out + count, 0.0);
    return;
  }
  const std::size_t j = segment >= 0 ? static_cast<std::size_t>(segment) : ax_.size() - 1;
  // m/1000 is GridValue(m) for either sign: a quotient's rounding does not
  // depend on the signs. The same expression as OnSegment, lane by lane.
  OrdinatesOnSegment(ax_[j], bx_[j], ay_[j], by_[j], m0, count, out);
  for (const Jump& jump : jumps_) {
    if (jump.segment == segment && jump.gridIndex >= m0 && jump.gridIndex < m0 + static_cast<std::int64_t>(count)) {
      out[jump.gridIndex - m0] = jump.value;
    }
  }
}

bool InfluenceLine::MonotoneOnRun(int segment) const {
  if (segment < 0 && (zeroOffLine_ || ax_.empty())) return true;  // all 0.0
  // The value on a jump need not continue the segment's straight line.
  for (const Jump& jump : jumps_) {
    if (jump.segment == segment) return false;
  }
  const std::size_t j = segment >= 0 ? static_cast<std::size_t>(segment) : ax_.size() - 1;
  // ay + (by − ay)·(x − ax)/(bx − ax) in doubles, x = m/1000: every step is
  // an operation rounded to the nearest double, which never reverses the
  // order of its varying operand; m/1000 and x − ax grow with m, the product
  // and the quotient follow it or run against it by the sign of their
  // constant operand, and the sum follows the quotient. With every constant
  // finite and bx − ax not zero no step gives a NaN (an overflow to an
  // infinity keeps the order).
  const double rise = by_[j] - ay_[j];
  const double run = bx_[j] - ax_[j];
  return std::isfinite(ay_[j]) && std::isfinite(ax_[j]) && std::isfinite(rise) && std::isfinite(run) && run != 0.0;
}

}  // namespace dravik::fennick
