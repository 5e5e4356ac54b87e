#include "sandrix/slab/slab_vehicle_loads.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/batch_helpers.h"

namespace dravik::sandrix {
namespace {

const double kHalfTurn = std::acos(-1.0);

// The rectangle in which one patch group's wheels around a centre count
// together: l along the vehicle's x, w across it; phi the angle of its
// diagonal.
struct Reach {
  double w = 0.0;
  double l = 0.0;
  double phi = 0.0;
};

// The quadrant of a patch seen from the centre: 0 for dx ≥ 0 and dy ≥ 0,
// 1 for dx < 0 and dy ≥ 0, 2 for dx < 0 and dy < 0, 3 for dx ≥ 0 and dy < 0.
int QuadrantOf(double dx, double dy) {
  if (dy >= 0.0) return dx >= 0.0 ? 0 : 1;
  return dx < 0.0 ? 2 : 3;
}

// The second quadrant of a patch on an axis (it belongs to both), or −1.
int SecondQuadrantOf(double dx, double dy) {
  if (dy == 0.0 && dx > 0.0) return 3;
  if (dy == 0.0 && dx < 0.0) return 2;
  if (dx == 0.0 && dy > 0.0) return 1;
  if (dx == 0.0 && dy < 0.0) return 2;
  return -1;
}

// Distance from the centre to the edge of the reach rectangle of quadrant a
// along the direction θ (0 .. 2π from +x).
double ReachAlong(int a, double theta, const Reach& r) {
  double d = 0.0;
  switch (a) {
    case 0: d = theta <= r.phi ? r.l / std::cos(theta) : r.w / std::sin(theta); break;
    case 1: d = theta < kHalfTurn - r.phi ? r.w / std::sin(theta) : r.l / std::cos(theta); break;
    case 2: d = theta <= kHalfTurn + r.phi ? r.l / std::cos(theta) : r.w / std::sin(theta); break;
    default: d = theta < 2.0 * kHalfTurn - r.phi ? r.w / std::sin(theta) : r.l / std::cos(theta); break;
  }
  return std::fabs(d);
}

// Angle of (dx, dy) from +x, 0 .. 2π; r > 0.
double AngleOf(double dx, double dy, double r) {
  const double theta = std::acos(std::clamp(dx / r, -1.0, 1.0));
  return dy < 0.0 ? 2.0 * kHalfTurn - theta : theta;
}

// Every patch of the group taken as centre: the load within reach in each
// quadrant. A patch standing on the centre itself (r = 0) is within any
// reach and, like the centre, counts in all four quadrants.
GroupPlacement PlaceGroup(const std::vector<ContactPatch>& patches, const Reach& reach) {
  GroupPlacement p;
  const int n = static_cast<int>(patches.size());
  p.PlacedPatchCount = n;
  p.CentreSum.assign(static_cast<std::size_t>(n), 0.0);
  p.CentreQuadrant.assign(static_cast<std::size_t>(n), 0);
  p.QuadrantMembers.resize(static_cast<std::size_t>(n));
  if (reach.w == 0.0) return p;
  for (int j = 0; j < n; ++j) {
    const ContactPatch& c = patches[j];
    std::array<double, 4> sum{};
    auto& members = p.QuadrantMembers[j];
    for (int a = 0; a < 4; ++a) {
      sum[a] = c.Load;
      members[a].push_back(j);
    }
    for (int k = 0; k < n; ++k) {
      if (k == j) continue;
      const double dx = patches[k].X - c.X;
      const double dy = patches[k].Y - c.Y;
      const double r = std::sqrt(dx * dx + dy * dy);
      if (r == 0.0) {
        for (int a = 0; a < 4; ++a) {
          sum[a] += patches[k].Load;
          members[a].push_back(k);
        }
        continue;
      }
      const int a = QuadrantOf(dx, dy);
      if (r > ReachAlong(a, AngleOf(dx, dy, r), reach)) continue;
      sum[a] += patches[k].Load;
      members[a].push_back(k);
      if (const int b = SecondQuadrantOf(dx, dy); b >= 0) {
        sum[b] += patches[k].Load;
        members[b].push_back(k);
      }
    }
    // The upper pair (0 only when strictly larger) against the lower pair
    // (2 only when strictly larger); the lower one only when strictly larger.
    const int upper = sum[0] > sum[1] ? 0 : 1;
    const int lower = sum[2] > sum[3] ? 2 : 3;
    const int best = sum[upper] < sum[lower] ? lower : upper;
    p.CentreSum[j] = sum[best];
    p.CentreQuadrant[j] = best;
  }
  p.BestCentre = IndexOfLargest(p.CentreSum, n);
  p.BestCentreSum = n > 0 ? p.CentreSum[p.BestCentre] : 0.0;
  return p;
}

// The wheel-group rectangle of a patch spread through depth e; corners 0
// (x1, y1), 1 (x2, y1), 2 (x2, y2), 3 (x1, y2).
struct SpreadRect {
  std::array<double, 4> x{};
  std::array<double, 4> y{};
};

SpreadRect SpreadOf(const ContactPatch& p, double e) {
  const double x1 = p.X - p.WidthX / 2.0 - e;
  const double x2 = p.X + p.WidthX / 2.0 + e;
  const double y1 = p.Y - p.WidthY / 2.0 - e;
  const double y2 = p.Y + p.WidthY / 2.0 + e;
  return {{x1, x2, x2, x1}, {y1, y1, y2, y2}};
}

struct WheelGroup {
  double Wx = 0.0;
  double Wy = 0.0;
  double Load = 0.0;
};

bool OnSideOf(int a, double dx, double dy) {
  switch (a) {
    case 0: return dx >= 0.0 && dy >= 0.0;
    case 1: return dx <= 0.0 && dy >= 0.0;
    case 2: return dx <= 0.0 && dy <= 0.0;
    default: return dx >= 0.0 && dy <= 0.0;
  }
}

// Grows a wheel group from reference patch q into quadrant a, within the
// spans a1 (along x) and a2 (along y): members whose spread rectangles lie
// wholly on the quadrant's side of q's reference corner and within reach.
WheelGroup GrowWheelGroup(const std::vector<ContactPatch>& patches, const std::vector<int>& members, int q,
                          int a, double e, double a1, double a2) {
  const double phi = std::atan(a1 / a2);
  const double u = a == 1 ? kHalfTurn - phi : a == 2 ? kHalfTurn + phi : 2.0 * kHalfTurn - phi;
  const ContactPatch& ref = patches[q];
  const SpreadRect refRect = SpreadOf(ref, e);
  const double x0 = refRect.x[a];
  const double y0 = refRect.y[a];
  const double wx = 2.0 * e + ref.WidthX;
  const double wy = 2.0 * e + ref.WidthY;
  double xmin = 0.0, xmax = 0.0, ymin = 0.0, ymax = 0.0;
  if (a == 0 || a == 3) xmax = wx; else xmin = -wx;
  if (a == 0 || a == 1) ymax = wy; else ymin = -wy;

  WheelGroup g;
  g.Load = ref.Load;
  for (int m : members) {
    if (m == q) continue;
    const SpreadRect rect = SpreadOf(patches[m], e);
    bool accepted = true;
    for (int c = 0; c < 4 && accepted; ++c) {
      const double dx = rect.x[c] - x0;
      const double dy = rect.y[c] - y0;
      if (!OnSideOf(a, dx, dy)) {
        accepted = false;
        break;
      }
      const double r = std::sqrt(dx * dx + dy * dy);
      if (r == 0.0) continue;  // the reference corner itself
      double theta = std::acos(std::clamp(dx / r, -1.0, 1.0));
      if (a == 2 || a == 3) theta = 2.0 * kHalfTurn - theta;
      double d = 0.0;
      if (a == 0 || a == 2) {
        d = theta <= u ? a2 / std::cos(theta) : a1 / std::sin(theta);
      } else {
        d = theta <= u ? a2 / std::sin(theta) : a1 / std::cos(theta);
      }
      if (r > std::fabs(d)) accepted = false;
    }
    if (!accepted) continue;
    g.Load += patches[m].Load;
    for (int c = 0; c < 4; ++c) {
      xmin = std::min(xmin, rect.x[c] - x0);
      xmax = std::max(xmax, rect.x[c] - x0);
      ymin = std::min(ymin, rect.y[c] - y0);
      ymax = std::max(ymax, rect.y[c] - y0);
    }
  }
  g.Wx = std::min(xmax - xmin, a1);
  g.Wy = std::min(ymax - ymin, a2);
  return g;
}

// The members of the best centre's governing quadrant, or none.
const std::vector<int>* BestMembers(const GroupPlacement& p, int& quadrant) {
  if (p.PlacedPatchCount <= 0 || p.BestCentre >= static_cast<int>(p.QuadrantMembers.size())) return nullptr;
  quadrant = p.CentreQuadrant[p.BestCentre];
  const std::vector<int>& members = p.QuadrantMembers[p.BestCentre][quadrant];
  return members.empty() ? nullptr : &members;
}

void AppendGroup(CSlabPanel& panel, int g, const WheelGroup& w) {
  panel.GroupWidthX[g].push_back(w.Wx);
  panel.GroupWidthY[g].push_back(w.Wy);
  panel.GroupLoad[g].push_back(w.Load);
}

}  // namespace

const std::vector<ContactPatch>& PatchGroup(const CInputVehicle& vehicle, int g) {
  return g < 2 ? vehicle.PatchGroups[g] : vehicle.Patches;
}

int IndexOfLargest(const std::vector<double>& values, int count) {
  count = std::min(count, static_cast<int>(values.size()));
  if (count <= 0) return 0;
  if (std::all_of(values.begin(), values.begin() + count, [](double v) { return v == 0.0; })) return 0;
  // One bubble pass carries the largest value to the end; a neighbour is
  // passed only when strictly larger, so of equal maxima the last stays last.
  std::vector<double> v(values.begin(), values.begin() + count);
  std::vector<int> index(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k) index[k] = k;
  for (int k = 0; k + 1 < count; ++k) {
    if (v[k] > v[k + 1]) {
      std::swap(v[k], v[k + 1]);
      std::swap(index[k], index[k + 1]);
    }
  }
  return index[count - 1];
}

double LoadAcrossPanel(int n, double m01, double m2, bool group1Fits) {
  if (n == 0) return group1Fits ? m01 : 0.0;
  const double t = 2.0 * m01;  // two vehicle halves side by side
  if (n % 2 == 0) return m2 > t ? (n - 1) * m2 : (n - 2) * m2 + t;
  return (n - 1) / 2.0 * m2 + m01;
}

int VehicleUniformLoad(CSlabPanel& panel, const CInputVehicle& vehicle, VehiclePlacement& placement) {
  if (vehicle.SlabUse == 0) return -1;
  placement = VehiclePlacement{};

  // S the shorter, L the longer span; N the vehicle halves across S. A
  // vehicle without a width has no halves to place: its wheel groups are
  // then formed from the patches alone, as for a vehicle wider than twice
  // the span, and it gives no uniform load.
  const bool hasWidth = vehicle.TotalWidth > 0.0;
  double s = panel.SpanX;
  double l = panel.SpanY;
  if (s > l) std::swap(s, l);
  int n = hasWidth ? batch::TruncToInt(s / (vehicle.TotalWidth * 0.5)) : 0;

  // Reach across the vehicle of each group: one N-th of the span per half
  // (two for the whole vehicle). With N = 0 a side group reaches as far as
  // its widest patch fits across the span (S / trunc(S / m)). An empty group
  // brings no wheels, and a group of patches without width (m = 0) fits any
  // number of times, so its reach shrinks to nothing; neither divides by 0.
  std::array<Reach, 3> reach{};
  bool group1Fits = true;
  for (int g = 0; g < 2; ++g) {
    double w = 0.0;
    if (n != 0) {
      w = s / n;
    } else {
      const auto& patches = PatchGroup(vehicle, g);
      double m = 0.0;
      for (const ContactPatch& p : patches) m = std::max(m, p.WidthY);
      bool fits = true;
      if (m > 0.0) {
        const int n2 = batch::TruncToInt(s / m);
        w = n2 != 0 ? s / n2 : 0.0;
        fits = n2 != 0;
      }
      if (g == 1) group1Fits = fits;
    }
    reach[g] = {w, l, std::atan(w / l)};
  }
  {
    const double w = (n == 0 || n == 1) ? 0.0 : 2.0 * s / n;
    reach[2] = {w, l, std::atan(w / l)};
  }

  // A cantilever takes one vehicle half over its full size; the diagonal
  // angles stay those of the spans as above.
  if (panel.IsCantilever != 0) {
    n = 1;
    const double longer = panel.SpanX > panel.SpanY ? panel.SpanX : panel.SpanY;
    const double shorter = panel.SpanX > panel.SpanY ? panel.SpanY : panel.SpanX;
    reach[0].w = reach[1].w = shorter;
    reach[0].l = reach[1].l = longer;
    reach[2].w = longer;
    reach[2].l = shorter;
    s = longer;
    l = shorter;
  }

  for (int g = 0; g < 3; ++g) placement.Groups[g] = PlaceGroup(PatchGroup(vehicle, g), reach[g]);

  const double sum0 = placement.Groups[0].BestCentreSum;
  const double sum1 = placement.Groups[1].BestCentreSum;
  const double m01 = sum0 > sum1 ? sum0 : sum1;
  const double m2 = placement.Groups[2].BestCentreSum;
  double load = LoadAcrossPanel(n, m01, m2, group1Fits);
  double q = 0.0;
  if (hasWidth) {
    q = load / (0.25 * l + 0.5 * s) / vehicle.TotalWidth;
  } else {
    load = 0.0;
  }
  placement.HalvesAcross = n;
  placement.LoadAcross = load;

  panel.VehicleLoadSums.push_back(load);
  panel.VehicleUniformLoads.push_back(q);
  panel.VehicleSeries.push_back(vehicle.Series);
  panel.VehicleRatedLoads.push_back(vehicle.RatedLoad);
  panel.VehicleWidths.push_back(vehicle.TotalWidth);
  return 0;
}

int PlaceWheelGroup(CSlabPanel& panel, const CInputVehicle& vehicle, const VehiclePlacement& placement) {
  if (vehicle.SlabUse == 0) return -1;
  if (panel.IsCantilever != 0) {
    PlaceWheelGroupCantilever(panel, vehicle, placement);
    return -1;
  }
  const double e = panel.SpreadDepth;
  for (int g = 0; g < 3; ++g) {
    const auto& patches = PatchGroup(vehicle, g);
    int a = 0;
    const std::vector<int>* members = BestMembers(placement.Groups[g], a);
    WheelGroup chosen;
    if (members != nullptr) {
      // The heaviest member (the first of equal loads) is the reference.
      int q = members->front();
      for (int m : *members) {
        if (patches[m].Load > patches[q].Load) q = m;
      }
      const WheelGroup o0 = GrowWheelGroup(patches, *members, q, a, e, panel.SpanX, panel.SpanY);
      const WheelGroup o1 = GrowWheelGroup(patches, *members, q, a, e, panel.SpanY, panel.SpanX);
      chosen = o0.Wx * o0.Wy < o1.Wx * o1.Wy ? o0 : o1;
    }
    AppendGroup(panel, g, chosen);
  }
  panel.WheelVehicleSeries.push_back(vehicle.Series);
  panel.WheelVehicleRatedLoads.push_back(vehicle.RatedLoad);
  return 0;
}

void PlaceWheelGroupCantilever(CSlabPanel& panel, const CInputVehicle& vehicle, const VehiclePlacement& placement) {
  const double e = panel.SpreadDepth;
  const double shorter = std::min(panel.SpanX, panel.SpanY);
  const double longer = std::max(panel.SpanX, panel.SpanY);
  for (int g = 0; g < 3; ++g) {
    const auto& patches = PatchGroup(vehicle, g);
    int a = 0;
    const std::vector<int>* members = BestMembers(placement.Groups[g], a);
    WheelGroup w;
    if (members != nullptr) {
      // The heaviest member; among equal loads the one nearest the origin of
      // the vehicle (smallest x · y). The first member starts the search, so
      // a group whose loads are all 0 also has a reference.
      int q = members->front();
      for (int m : *members) {
        const ContactPatch& p = patches[m];
        const ContactPatch& r = patches[q];
        if (p.Load > r.Load || (p.Load == r.Load && p.X * p.Y < r.X * r.Y)) q = m;
      }
      w = g < 2 ? GrowWheelGroup(patches, *members, q, a, e, shorter, longer)
                : GrowWheelGroup(patches, *members, q, a, e, longer, shorter);
      if (g == 2) std::swap(w.Wx, w.Wy);
    }
    AppendGroup(panel, g, w);
    // Width across the cantilever over which the group's load spreads at
    // its root: the group's own width plus its distance to the root on
    // either side.
    const double spread = shorter > w.Wx ? 2.0 * (shorter - w.Wx / 2.0) + w.Wy : w.Wy + shorter;
    panel.GroupSpreadWidth[g].push_back(spread);
  }
  panel.WheelVehicleSeries.push_back(vehicle.Series);
  panel.WheelVehicleRatedLoads.push_back(vehicle.RatedLoad);
}

int SelectVehicleUniformLoad(CSlabPanel& panel) {
  if (panel.IsCantilever != 0) {
    SelectVehicleUniformLoadCantilever(panel);
    return 1;
  }
  double best = 0.0;
  int index = 0;
  for (std::size_t v = 0; v < panel.VehicleUniformLoads.size(); ++v) {
    if (panel.VehicleUniformLoads[v] > best) {
      best = panel.VehicleUniformLoads[v];
      index = static_cast<int>(v);
    }
  }
  panel.LoadIntensity[2] = best;
  panel.GovUniformIndex = index;
  panel.GovUniformSeries = index < static_cast<int>(panel.VehicleSeries.size()) ? panel.VehicleSeries[index] : 0;
  panel.GovUniformRatedLoad =
      index < static_cast<int>(panel.VehicleRatedLoads.size()) ? panel.VehicleRatedLoads[index] : 0.0;
  return 0;
}

void SelectVehicleUniformLoadCantilever(CSlabPanel& panel) {
  // Each vehicle's load over the cantilever of either span, spread over the
  // span plus the width of its wheel group.
  struct Best {
    double value = 0.0;
    int index = 0;
    double length = 0.0;
  };
  auto bestAlong = [&panel](double span) {
    Best b;
    const std::size_t n = std::min(panel.VehicleUniformLoads.size(), panel.GroupWidthY[0].size());
    for (std::size_t v = 0; v < n; ++v) {
      const double t = span + panel.GroupWidthY[0][v];
      const double value = span * panel.VehicleUniformLoads[v] / t * 0.5;
      if (value > b.value) b = {value, static_cast<int>(v), t};
    }
    return b;
  };
  const Best x = bestAlong(panel.SpanX);
  const Best y = bestAlong(panel.SpanY);
  const Best& b = x.value > y.value ? x : y;
  panel.LoadIntensity[2] = b.value;
  panel.GovUniformIndex = b.index;
  panel.CantileverSpreadLength = b.length;
  panel.GovUniformSeries = b.index < static_cast<int>(panel.VehicleSeries.size()) ? panel.VehicleSeries[b.index] : 0;
  panel.GovUniformRatedLoad =
      b.index < static_cast<int>(panel.VehicleRatedLoads.size()) ? panel.VehicleRatedLoads[b.index] : 0.0;
}

}  // namespace dravik::sandrix
