#include "fennick/influence_ordinates.h"

#include <algorithm>

namespace dravik::fennick {

bool UsesSettlementTables(const CEffectDoc& doc, const CEffectVehicle& vehicle) {
  return doc.InfluenceSettlement != 0 || (vehicle.Series == 3 && doc.CraneInfluenceOption == 0);
}

namespace {

// The ordinate of line i at point p; at a jump of a shear line the value
// that the sign searches for (on equality the first value).
double PointOrdinate(const CInfluencePoint& p, bool settlement, ForceKind kind, int i, int sign) {
  const std::size_t li = static_cast<std::size_t>(i);
  if (kind == ForceKind::Moment) return settlement ? p.MomentCJ[li] : p.MomentFB[li];
  double y = settlement ? p.ShearCJ[li] : p.ShearFB[li];
  const int mark = settlement ? p.JumpMarkCJ[li] : p.JumpMarkFB[li];
  if (mark == i + 1) {
    const double second = settlement ? p.ShearJumpCJ[li] : p.ShearJumpFB[li];
    if (sign == 0 ? second > y : second < y) y = second;
  }
  return y;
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
    ay_[j] = PointOrdinate(a, settlement, kind, line, sign);
    by_[j] = PointOrdinate(b, settlement, kind, line, sign);
    if (seg.StartPoint != static_cast<int>(j) || seg.EndPoint != static_cast<int>(j) + 1) consecutive = false;
  }
  if (consecutive && n > 0) {
    sortedX_.resize(n + 1);
    for (std::size_t j = 0; j < n; ++j) sortedX_[j] = ax_[j];
    sortedX_[n] = bx_[n - 1];
    if (!std::is_sorted(sortedX_.begin(), sortedX_.end())) sortedX_.clear();
  }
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

void InfluenceLine::OnSegmentOrOffRun(int segment, std::int64_t m0, std::size_t count, double* out) const {
  if (segment < 0 && (zeroOffLine_ || ax_.empty())) {
    std::fill(out, out + count, 0.0);
    return;
  }
  const std::size_t j = segment >= 0 ? static_cast<std::size_t>(segment) : ax_.size() - 1;
  const double ax = ax_[j];
  const double bx = bx_[j];
  const double ay = ay_[j];
  const double by = by_[j];
  // m/1000 is GridValue(m) for either sign: a quotient's rounding does not
  // depend on the signs. The same expression as OnSegment, lane by lane.
  for (std::size_t i = 0; i < count; ++i) {
    const double x = static_cast<double>(m0 + static_cast<std::int64_t>(i)) / 1000.0;
    out[i] = ay + (by - ay) * (x - ax) / (bx - ax);
  }
}

}  // namespace dravik::fennick
