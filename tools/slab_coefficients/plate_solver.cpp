#include "tools/slab_coefficients/plate_solver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "tools/slab_coefficients/band_solver.h"

namespace dravik::slabtables {
namespace {

constexpr int kMissing = -1;  // no unknown at this grid point

// Index arithmetic of the grid extended by two ghost rows on every side.
class Grid {
 public:
  explicit Grid(const PlateProblem& p) : p_(p), nx_(p.cellsX), ny_(p.cellsY) {
    index_.assign(static_cast<std::size_t>((nx_ + 5) * (ny_ + 5)), kMissing);
    // Unknowns numbered row by row (x fastest), ghosts in place, so that the
    // 13-point stencil stays within a band of about two rows.
    for (int j = -2; j <= ny_ + 2; ++j) {
      for (int i = -2; i <= nx_ + 2; ++i) {
        if (IsUnknown(i, j)) Slot(i, j) = count_++;
      }
    }
  }

  int count() const { return count_; }

  // w(i, j) as a combination of unknowns. Beyond a line of symmetry the
  // value is the mirror image. Beyond a clamped edge it is extrapolated from
  // the quartic through w = w' = 0 on the edge and the three nearest values
  // inside: w₋₁ = 6w₁ − 2w₂ + w₃/3. (The plain mirror w₋₁ = w₁ misses the
  // slope condition by O(h³) and leaves the edge moments only first-order
  // accurate.) False when (i, j) lies outside what the stencils may reach.
  bool Resolve(int i, int j, double weight, std::vector<std::pair<int, double>>& out, int depth = 0) const {
    if (depth > 4) return false;
    if (i < 0 || i > nx_) {
      const bool lo = i < 0;
      const Edge e = lo ? p_.x0 : p_.x1;
      const int d = lo ? -i : i - nx_;
      const int s = lo ? 1 : -1, base = lo ? 0 : nx_;
      if (e == Edge::kSymmetric) return Resolve(base + s * d, j, weight, out, depth + 1);
      if (e == Edge::kClamped) {
        if (d != 1) return false;
        return Resolve(base + s, j, 6.0 * weight, out, depth + 1) &&
               Resolve(base + 2 * s, j, -2.0 * weight, out, depth + 1) &&
               Resolve(base + 3 * s, j, weight / 3.0, out, depth + 1);
      }
    }
    if (j < 0 || j > ny_) {
      const bool lo = j < 0;
      const Edge e = lo ? p_.y0 : p_.y1;
      const int d = lo ? -j : j - ny_;
      const int s = lo ? 1 : -1, base = lo ? 0 : ny_;
      if (e == Edge::kSymmetric) return Resolve(i, base + s * d, weight, out, depth + 1);
      if (e == Edge::kClamped) {
        if (d != 1) return false;
        return Resolve(i, base + s, 6.0 * weight, out, depth + 1) &&
               Resolve(i, base + 2 * s, -2.0 * weight, out, depth + 1) &&
               Resolve(i, base + 3 * s, weight / 3.0, out, depth + 1);
      }
    }
    if (OnClampedLine(i, j)) return true;
    const int k = Own(i, j);
    if (k < 0) return false;
    out.emplace_back(k, weight);
    return true;
  }

  // The unknown numbered at exactly (i, j), mirrors not applied.
  int Own(int i, int j) const {
    if (i < -2 || i > nx_ + 2 || j < -2 || j > ny_ + 2) return kMissing;
    return Slot(i, j);
  }

  bool IsRealNode(int i, int j) const { return i >= 0 && i <= nx_ && j >= 0 && j <= ny_; }

  bool OnClampedLine(int i, int j) const {
    return (i == 0 && p_.x0 == Edge::kClamped) || (i == nx_ && p_.x1 == Edge::kClamped) ||
           (j == 0 && p_.y0 == Edge::kClamped) || (j == ny_ && p_.y1 == Edge::kClamped);
  }

 private:
  bool IsUnknown(int i, int j) const {
    const bool ghostX = i < 0 || i > nx_;
    const bool ghostY = j < 0 || j > ny_;
    if (ghostX && ghostY) return false;
    if (ghostX) {
      const Edge e = i < 0 ? p_.x0 : p_.x1;
      return e == Edge::kFree && !OnClampedLine(i < 0 ? 0 : nx_, j);
    }
    if (ghostY) {
      const Edge e = j < 0 ? p_.y0 : p_.y1;
      return e == Edge::kFree && !OnClampedLine(i, j < 0 ? 0 : ny_);
    }
    return !OnClampedLine(i, j);
  }

  int& Slot(int i, int j) { return index_[static_cast<std::size_t>((j + 2) * (nx_ + 5) + (i + 2))]; }
  int Slot(int i, int j) const { return index_[static_cast<std::size_t>((j + 2) * (nx_ + 5) + (i + 2))]; }

  const PlateProblem& p_;
  int nx_;
  int ny_;
  int count_ = 0;
  std::vector<int> index_;
};

// One equation under assembly: coefficients by grid point.
struct Row {
  std::map<std::pair<int, int>, double> terms;
  double rhs = 0.0;
  void Add(int i, int j, double c) { terms[{i, j}] += c; }
};

// D ∇⁴w = q at node (i, j), multiplied by hx²·hy² to keep the rows of one size.
Row BiharmonicRow(int i, int j, double hx, double hy) {
  Row r;
  const double ax = hy * hy / (hx * hx);
  const double ay = hx * hx / (hy * hy);
  const double d4[5] = {1, -4, 6, -4, 1};
  for (int k = -2; k <= 2; ++k) {
    r.Add(i + k, j, ax * d4[k + 2]);
    r.Add(i, j + k, ay * d4[k + 2]);
  }
  const double d2[3] = {1, -2, 1};
  for (int a = -1; a <= 1; ++a) {
    for (int b = -1; b <= 1; ++b) r.Add(i + a, j + b, 2.0 * d2[a + 1] * d2[b + 1]);
  }
  r.rhs = hx * hx * hy * hy;
  return r;
}

// Free edge with normal n and tangent t at node (i, j): the moment Mn and the
// Kirchhoff edge force Vn vanish. `normalIsX` tells the normal's direction.
Row FreeMomentRow(int i, int j, bool normalIsX, double hn, double ht, double nu) {
  Row r;
  const int ni = normalIsX ? 1 : 0, nj = normalIsX ? 0 : 1;
  const int ti = 1 - ni, tj = 1 - nj;
  const double cn = 1.0, ct = nu * hn * hn / (ht * ht);
  r.Add(i + ni, j + nj, cn);
  r.Add(i, j, -2 * cn - 2 * ct);
  r.Add(i - ni, j - nj, cn);
  r.Add(i + ti, j + tj, ct);
  r.Add(i - ti, j - tj, ct);
  return r;
}

Row FreeShearRow(int i, int j, bool normalIsX, double hn, double ht, double nu) {
  Row r;
  const int ni = normalIsX ? 1 : 0, nj = normalIsX ? 0 : 1;
  const int ti = 1 - ni, tj = 1 - nj;
  // w,nnn ≈ (w₊₂ − 2w₊₁ + 2w₋₁ − w₋₂) / (2hn³); scaled by 2hn³.
  r.Add(i + 2 * ni, j + 2 * nj, 1);
  r.Add(i + ni, j + nj, -2);
  r.Add(i - ni, j - nj, 2);
  r.Add(i - 2 * ni, j - 2 * nj, -1);
  // (2 − ν) w,ntt ≈ (2 − ν) (δ²t w₊₁ − δ²t w₋₁) / (2 hn ht²); same scale.
  const double c = (2.0 - nu) * hn * hn / (ht * ht);
  for (int s = -1; s <= 1; s += 2) {
    const double sign = s;
    r.Add(i + s * ni + ti, j + s * nj + tj, sign * c);
    r.Add(i + s * ni, j + s * nj, -2 * sign * c);
    r.Add(i + s * ni - ti, j + s * nj - tj, sign * c);
  }
  return r;
}

bool AdjacentFreeEdges(const PlateProblem& p) {
  const bool fx = p.x0 == Edge::kFree || p.x1 == Edge::kFree;
  const bool fy = p.y0 == Edge::kFree || p.y1 == Edge::kFree;
  return fx && fy;
}

}  // namespace

Result<PlateSolution> SolvePlate(const PlateProblem& p) {
  if (p.cellsX < 4 || p.cellsY < 4 || !(p.spanX > 0) || !(p.spanY > 0)) {
    return Fail("plate grid too coarse or spans not positive");
  }
  if (AdjacentFreeEdges(p)) return Fail("two free edges meeting at a corner are not supported");
  if ((p.x0 == Edge::kFree && p.x1 == Edge::kFree) || (p.y0 == Edge::kFree && p.y1 == Edge::kFree)) {
    return Fail("a plate free on two opposite edges is not supported");
  }
  const Grid grid(p);
  const int nx = p.cellsX, ny = p.cellsY;
  const double hx = p.spanX / nx, hy = p.spanY / ny;

  // Assemble one row per unknown: the plate equation at a real node, the two
  // free-edge conditions at the ghosts beyond a free-edge node.
  std::vector<Row> rows(static_cast<std::size_t>(grid.count()));
  std::vector<int> owner(rows.size(), -1);
  for (int j = -2; j <= ny + 2; ++j) {
    for (int i = -2; i <= nx + 2; ++i) {
      const int k = grid.Own(i, j);
      if (k < 0) continue;
      const bool real = grid.IsRealNode(i, j);
      Row r;
      if (real) {
        r = BiharmonicRow(i, j, hx, hy);
      } else {
        const bool normalIsX = i < 0 || i > nx;
        const int depth = normalIsX ? (i < 0 ? -i : i - nx) : (j < 0 ? -j : j - ny);
        const int ei = normalIsX ? (i < 0 ? 0 : nx) : i;
        const int ej = normalIsX ? j : (j < 0 ? 0 : ny);
        const double hn = normalIsX ? hx : hy, ht = normalIsX ? hy : hx;
        r = depth == 1 ? FreeMomentRow(ei, ej, normalIsX, hn, ht, p.poisson)
                       : FreeShearRow(ei, ej, normalIsX, hn, ht, p.poisson);
      }
      owner[static_cast<std::size_t>(k)] = 1;
      rows[static_cast<std::size_t>(k)] = std::move(r);
    }
  }

  // Columns of every row, and the band they span.
  std::vector<std::vector<std::pair<int, double>>> cols(rows.size());
  std::size_t lower = 0, upper = 0;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    if (owner[k] < 0) return Fail("plate grid has an unknown without an equation");
    std::map<int, double> merged;
    for (const auto& [ij, c] : rows[k].terms) {
      std::vector<std::pair<int, double>> terms;
      if (!grid.Resolve(ij.first, ij.second, c, terms)) return Fail("plate stencil reaches outside the grid");
      for (const auto& [col, v] : terms) merged[col] += v;
    }
    for (const auto& [col, c] : merged) {
      const auto uc = static_cast<std::size_t>(col);
      if (uc < k) lower = std::max(lower, k - uc);
      if (uc > k) upper = std::max(upper, uc - k);
      cols[k].emplace_back(col, c);
    }
  }
  BandMatrix a(rows.size(), lower, upper);
  std::vector<double> b(rows.size());
  for (std::size_t k = 0; k < rows.size(); ++k) {
    for (const auto& [col, c] : cols[k]) a.Add(k, static_cast<std::size_t>(col), c);
    b[k] = rows[k].rhs;
  }
  if (!a.Solve(b)) return Fail("plate equations are singular");

  PlateSolution s;
  s.problem_ = p;
  s.stride_ = nx + 5;
  s.extended_.assign(static_cast<std::size_t>((nx + 5) * (ny + 5)), std::numeric_limits<double>::quiet_NaN());
  for (int j = -2; j <= ny + 2; ++j) {
    for (int i = -2; i <= nx + 2; ++i) {
      std::vector<std::pair<int, double>> terms;
      double v = std::numeric_limits<double>::quiet_NaN();
      if (grid.Resolve(i, j, 1.0, terms)) {
        v = 0.0;
        for (const auto& [col, c] : terms) v += c * b[static_cast<std::size_t>(col)];
      }
      s.extended_[static_cast<std::size_t>((j + 2) * s.stride_ + (i + 2))] = v;
    }
  }
  return s;
}

double PlateSolution::W(int i, int j) const {
  const int nx = problem_.cellsX, ny = problem_.cellsY;
  if (i < -2 || i > nx + 2 || j < -2 || j > ny + 2) return std::numeric_limits<double>::quiet_NaN();
  return extended_[static_cast<std::size_t>((j + 2) * stride_ + (i + 2))];
}

double PlateSolution::Deflection(int i, int j) const { return W(i, j); }

double PlateSolution::SecondAcross(double w1, double w2, double w3, double h) const {
  // w'' = 2a of the quartic a·s² + b·s³ + c·s⁴ through w(0) = w'(0) = 0
  // and the three values at h, 2h, 3h.
  return (6.0 * w1 - 1.5 * w2 + 2.0 * w3 / 9.0) / (h * h);
}

double PlateSolution::ThirdAcross(double w1, double w2, double w3, double h) const {
  // w = a·s² + b·s³ + c·s⁴ through w(0) = w'(0) = 0 and three values; w''' = 6b.
  return (-15.0 * w1 + 6.0 * w2 - w3) / (h * h * h);
}

double PlateSolution::MomentX(int i, int j) const {
  const double nu = problem_.poisson;
  const int nx = problem_.cellsX, ny = problem_.cellsY;
  const double hx = this->hx(), hy = this->hy();
  const bool clampX0 = i == 0 && problem_.x0 == Edge::kClamped;
  const bool clampX1 = i == nx && problem_.x1 == Edge::kClamped;
  const bool clampY0 = j == 0 && problem_.y0 == Edge::kClamped;
  const bool clampY1 = j == ny && problem_.y1 == Edge::kClamped;
  double wxx, wyy;
  if (clampX0 || clampX1) {
    wxx = (clampY0 || clampY1) ? 0.0 : SecondAcross(W(clampX0 ? 1 : nx - 1, j), W(clampX0 ? 2 : nx - 2, j), W(clampX0 ? 3 : nx - 3, j), hx);
    wyy = 0.0;
  } else if (clampY0 || clampY1) {
    wxx = 0.0;
    wyy = SecondAcross(W(i, clampY0 ? 1 : ny - 1), W(i, clampY0 ? 2 : ny - 2), W(i, clampY0 ? 3 : ny - 3), hy);
  } else {
    wxx = (W(i + 1, j) - 2 * W(i, j) + W(i - 1, j)) / (hx * hx);
    wyy = (W(i, j + 1) - 2 * W(i, j) + W(i, j - 1)) / (hy * hy);
  }
  return -(wxx + nu * wyy);
}

double PlateSolution::MomentY(int i, int j) const {
  // Mirror the plate about its diagonal: the same formula with the roles of
  // x and y exchanged.
  const double nu = problem_.poisson;
  const int nx = problem_.cellsX, ny = problem_.cellsY;
  const double hx = this->hx(), hy = this->hy();
  const bool clampX0 = i == 0 && problem_.x0 == Edge::kClamped;
  const bool clampX1 = i == nx && problem_.x1 == Edge::kClamped;
  const bool clampY0 = j == 0 && problem_.y0 == Edge::kClamped;
  const bool clampY1 = j == ny && problem_.y1 == Edge::kClamped;
  double wxx, wyy;
  if (clampY0 || clampY1) {
    wyy = (clampX0 || clampX1) ? 0.0 : SecondAcross(W(i, clampY0 ? 1 : ny - 1), W(i, clampY0 ? 2 : ny - 2), W(i, clampY0 ? 3 : ny - 3), hy);
    wxx = 0.0;
  } else if (clampX0 || clampX1) {
    wyy = 0.0;
    wxx = SecondAcross(W(clampX0 ? 1 : nx - 1, j), W(clampX0 ? 2 : nx - 2, j), W(clampX0 ? 3 : nx - 3, j), hx);
  } else {
    wxx = (W(i + 1, j) - 2 * W(i, j) + W(i - 1, j)) / (hx * hx);
    wyy = (W(i, j + 1) - 2 * W(i, j) + W(i, j - 1)) / (hy * hy);
  }
  return -(wyy + nu * wxx);
}

double PlateSolution::ReactionOnXEdge(int i, int j) const {
  const int nx = problem_.cellsX, ny = problem_.cellsY;
  const bool lo = i == 0 && problem_.x0 == Edge::kClamped;
  const bool hi = i == nx && problem_.x1 == Edge::kClamped;
  if (!lo && !hi) return 0.0;
  if ((j == 0 && problem_.y0 == Edge::kClamped) || (j == ny && problem_.y1 == Edge::kClamped)) return 0.0;
  // On a clamped edge w,t = w,n = 0 all along, so Qn = −D w,nnn and the
  // twisting moment adds nothing: the reaction is −w''' taken inward.
  const int d = lo ? 1 : -1;
  return -ThirdAcross(W(i + d, j), W(i + 2 * d, j), W(i + 3 * d, j), hx());
}

double PlateSolution::ReactionOnYEdge(int i, int j) const {
  const int nx = problem_.cellsX, ny = problem_.cellsY;
  const bool lo = j == 0 && problem_.y0 == Edge::kClamped;
  const bool hi = j == ny && problem_.y1 == Edge::kClamped;
  if (!lo && !hi) return 0.0;
  if ((i == 0 && problem_.x0 == Edge::kClamped) || (i == nx && problem_.x1 == Edge::kClamped)) return 0.0;
  const int d = lo ? 1 : -1;
  return -ThirdAcross(W(i, j + d), W(i, j + 2 * d), W(i, j + 3 * d), hy());
}

}  // namespace dravik::slabtables
