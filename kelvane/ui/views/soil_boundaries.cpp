#include "kelvane/ui/views/soil_boundaries.h"

#include <array>
#include <optional>
#include <cstdint>

#include "kelvane/ui/views/plane_geometry.h"
#include "kelvane/ui/views/section_labels.h"

namespace dravik::kelvane::ui {
namespace {

// Slots 1..LayerCount hold the layers; the slots below them up to 20 (and
// the carry slot beyond) lie 2 m below the tip; the carry slot LayerCount + 2
// is where boundaries without a counterpart at this pile end.
constexpr int kSlots = 31;
constexpr int kFillerTop = 20;
constexpr double kBelowTip = 2.0;

struct SoilProfile {
  int LayerCount = 0;
  std::array<double, kSlots> TopElevation{};
  std::array<double, kSlots> BoundaryX{};  // 0: not placed
  std::array<double, kSlots> NValue{};
  std::array<double, kSlots> Cohesion{};
  std::array<double, kSlots> CohesionGradient{};
  std::array<double, kSlots> SubgradeCoefficient{};
  std::array<double, kSlots> DeformationModulus{};
  std::array<double, kSlots> CohesionBaseElevation{};
  std::array<std::int16_t, kSlots> KhMethod{};
  std::array<std::int16_t, kSlots> LinkedFrom{};  // right pile: the left boundary whose line ended here

  int Carry() const { return LayerCount + 2; }
};

std::size_t ClampedSlot(int slot) { return static_cast<std::size_t>(slot < 0 ? 0 : (slot >= kSlots ? kSlots - 1 : slot)); }

// Two layers are the same soil when these three values are exactly equal.
bool SameSoil(const SoilProfile& a, int i, const SoilProfile& b, int j) {
  return a.NValue[ClampedSlot(i)] == b.NValue[ClampedSlot(j)] && a.Cohesion[ClampedSlot(i)] == b.Cohesion[ClampedSlot(j)] &&
         a.CohesionGradient[ClampedSlot(i)] == b.CohesionGradient[ClampedSlot(j)];
}

struct Segment {
  double xa = 0.0, ya = 0.0, xb = 0.0, yb = 0.0;
};

class BoundaryDrawer {
 public:
  BoundaryDrawer(const InputData& data, const SectionGeometry& g, const ViewWindow& w)
      : g_(g), w_(w), n_(static_cast<int>(g.PileTipPoint.size())), profiles_(static_cast<std::size_t>(n_) + 1) {
    for (int i = 1; i <= n_; ++i) {
      SoilProfile& pr = profiles_[static_cast<std::size_t>(i)];
      const PileRecord* pile = SectionPile(data, g, i);
      if (pile) {
        const PileSoilGroup& soil = pile->soil;
        pr.LayerCount = soil.SoilLayerCount < 0 ? 0 : (soil.SoilLayerCount > 20 ? 20 : soil.SoilLayerCount);
        for (int s = 1; s <= pr.LayerCount; ++s) {
          const auto k = static_cast<std::size_t>(s);
          pr.TopElevation[k] = soil.LayerTopElevation[k];
          pr.NValue[k] = soil.NValue[k];
          pr.Cohesion[k] = soil.Cohesion[k];
          pr.CohesionGradient[k] = soil.CohesionGradient[k];
          pr.SubgradeCoefficient[k] = soil.SubgradeReactionCoefficient[k];
          pr.DeformationModulus[k] = soil.DeformationModulus[k];
          pr.CohesionBaseElevation[k] = soil.CohesionBaseElevation[k];
          pr.KhMethod[k] = soil.KhMethod[k];
        }
      }
      const double tipY = g.SectionPoints.YAt(g.PileTipPoint[static_cast<std::size_t>(i - 1)]);
      // The carry slot of a pile of 19 or 20 layers lies below slot 20, at
      // the same depth as every other pile's.
      const int last = pr.Carry() > kFillerTop ? pr.Carry() : kFillerTop;
      for (int s = pr.LayerCount + 1; s <= last; ++s) pr.TopElevation[ClampedSlot(s)] = tipY - kBelowTip;
    }
  }

  std::vector<BoundaryLine> Lines() {
    if (n_ < 1) return {};
    if (n_ == 1) {
      SoilProfile& only = Profile(1);
      for (int s = 2; s <= only.LayerCount; ++s) only.BoundaryX[ClampedSlot(s)] = AxisX(g_, 1, only.TopElevation[ClampedSlot(s)]);
    } else {
      for (int i = 1; i < n_; ++i) JoinPair(i, i + 1);
    }
    Continue(n_, kContinuationEnd);
    Continue(1, -kContinuationEnd);
    return lines_;
  }

 private:
  SoilProfile& Profile(int i) { return profiles_[static_cast<std::size_t>(i)]; }

  void Draw(const Segment& s, int left, int right) {
    lines_.push_back({{ModelToPixel(w_, s.xa, s.ya), ModelToPixel(w_, s.xb, s.yb)}, left, right});
  }

  void JoinPair(int left, int right) {
    SoilProfile& L = Profile(left);
    SoilProfile& R = Profile(right);
    // First pass: each boundary of the left pile to the boundary of the
    // right pile below the same soil.
    std::optional<Segment> saved;
    int m = 2;
    for (int j = 2; j <= L.LayerCount; ++j) {
      const double ya = L.TopElevation[ClampedSlot(j)];
      const double xa = AxisX(g_, left, ya);
      L.BoundaryX[ClampedSlot(j)] = xa;
      int end = -1;
      if (SameSoil(L, j - 1, R, m - 1)) {
        end = m;
      } else if (R.LayerCount == 1 && AnySame(L, R, 1)) {
        end = 1;
      } else {
        for (int k = m; k <= R.LayerCount; ++k) {
          if (SameSoil(R, k - 1, L, j - 1)) {
            end = k;
            break;
          }
        }
        if (end < 0) {
          if (m <= R.LayerCount) {
            end = m - 1;
          } else {
            end = R.Carry();
            const std::size_t c = ClampedSlot(end), from = ClampedSlot(j);
            R.NValue[c] = L.NValue[from];
            R.Cohesion[c] = L.Cohesion[from];
            R.CohesionGradient[c] = L.CohesionGradient[from];
            R.SubgradeCoefficient[c] = L.SubgradeCoefficient[from];
            R.DeformationModulus[c] = L.DeformationModulus[from];
            R.CohesionBaseElevation[c] = L.CohesionBaseElevation[from];
          }
        }
      }
      m = end;
      const double yb = R.TopElevation[ClampedSlot(m)];
      const double xb = AxisX(g_, right, yb);
      R.BoundaryX[ClampedSlot(m)] = xb;
      R.LinkedFrom[ClampedSlot(m)] = static_cast<std::int16_t>(j);
      saved = Segment{xa, ya, xb, yb};
      Draw(*saved, left, right);
      m = m + 1;
      if (m > R.LayerCount) m = R.LayerCount + 2;
    }
    // Second pass: the right pile's boundaries no line reached, back to the
    // left pile; a line that would cross the last line of the first pass
    // starts from the left pile's carry slot instead.
    m = 2;
    for (int u = 2; u <= R.LayerCount; ++u) {
      if (R.LinkedFrom[ClampedSlot(u)] != 0) continue;
      const double yb = R.TopElevation[ClampedSlot(u)];
      const double xb = AxisX(g_, right, yb);
      R.BoundaryX[ClampedSlot(u)] = xb;
      int e = -1;
      for (int k = m; k <= L.LayerCount + 2; ++k) {
        if (SameSoil(L, k, R, u)) {
          e = k;
          break;
        }
      }
      if (L.LayerCount == 1 && AnySame(R, L, 1)) e = 1;
      if (e < 0) e = m > L.LayerCount ? L.Carry() : (m - 1 < 1 ? 1 : m - 1);
      m = e;
      double ya = L.TopElevation[ClampedSlot(e)];
      double xa = AxisX(g_, left, ya);
      if (saved) {
        double cx = 0.0, cy = 0.0;
        const int code = IntersectSegments(xa, ya, xb, yb, saved->xa, saved->ya, saved->xb, saved->yb, cx, cy);
        if (code != 3 && code != -1) {
          e = m = L.Carry();
          ya = L.TopElevation[ClampedSlot(e)];
          xa = AxisX(g_, left, ya);
        }
      }
      Draw({xa, ya, xb, yb}, left, right);
    }
  }

  // Some layer of `a` is the same soil as layer `layer` of `b`.
  static bool AnySame(const SoilProfile& a, const SoilProfile& b, int layer) {
    for (int q = 1; q <= a.LayerCount; ++q)
      if (SameSoil(a, q, b, layer)) return true;
    return false;
  }

  // The boundaries of pile p below elevation 0, on to picture x `toX`.
  void Continue(int p, int toX) {
    SoilProfile& pr = Profile(p);
    for (int s = 2; s < kSlots; ++s) {
      const double y = pr.TopElevation[ClampedSlot(s)];
      if (!(y < 0.0)) continue;
      double x = pr.BoundaryX[ClampedSlot(s)];
      if (x == 0.0) x = pr.BoundaryX[ClampedSlot(pr.Carry())];
      if (x == 0.0) continue;
      const PicturePoint a = ModelToPixel(w_, x, y);
      lines_.push_back({{a, {toX, a.y}}, p, 0});
    }
  }

  const SectionGeometry& g_;
  const ViewWindow& w_;
  int n_;
  std::vector<SoilProfile> profiles_;
  std::vector<BoundaryLine> lines_;
};

}  // namespace

std::vector<BoundaryLine> SoilBoundaryLinesByPile(const InputData& data, const SectionGeometry& g, const ViewWindow& w) {
  return BoundaryDrawer(data, g, w).Lines();
}

std::vector<PictureLine> SoilBoundaryLines(const InputData& data, const SectionGeometry& g, const ViewWindow& w) {
  std::vector<PictureLine> lines;
  for (const BoundaryLine& b : SoilBoundaryLinesByPile(data, g, w)) lines.push_back(b.line);
  return lines;
}

}  // namespace dravik::kelvane::ui
