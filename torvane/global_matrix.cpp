#include "torvane/global_matrix.h"

#include <algorithm>
#include <cmath>

namespace dravik::torvane {

namespace {

// A pivot this small against the stiffness the degree of freedom had before
// elimination is rounding noise: nothing holds the frame in that direction.
constexpr double kVanishingPivot = 1e-12;

}  // namespace

void GlobalMatrix::Reset(int n) {
  n_ = n;
  a_.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), 0.0);
  rowEnd_.clear();
  columnEnd_.clear();
  norm_ = 0;
  factorized_ = false;
}

int GlobalMatrix::Factorize() {
  rowEnd_.assign(n_, -1);
  columnEnd_.assign(n_, -1);
  std::vector<double> diagonal(n_);
  norm_ = 0;
  for (int r = 0; r < n_; ++r) {
    double rowSum = 0;
    for (int c = 0; c < n_; ++c) {
      const double v = At(r, c);
      if (v == 0) continue;
      rowSum += std::fabs(v);
      rowEnd_[r] = c;
      columnEnd_[c] = std::max(columnEnd_[c], r);
    }
    norm_ = std::max(norm_, rowSum);
    diagonal[r] = At(r, r);
  }

  for (int i = 0; i < n_; ++i) {
    const double pivot = At(i, i);
    if (!std::isfinite(pivot) || !(pivot > kVanishingPivot * std::fabs(diagonal[i]))) return i;
    for (int j = i + 1; j <= columnEnd_[i]; ++j) {
      double& lower = At(j, i);
      if (lower == 0) continue;
      lower /= pivot;
      const double m = lower;
      for (int k = i + 1; k <= rowEnd_[i]; ++k) At(j, k) -= At(i, k) * m;
      // Fill-in: row j now reaches as far as row i, and so do the columns.
      if (rowEnd_[i] > rowEnd_[j]) rowEnd_[j] = rowEnd_[i];
      for (int k = i + 1; k <= rowEnd_[i]; ++k) columnEnd_[k] = std::max(columnEnd_[k], j);
    }
  }
  factorized_ = true;
  return -1;
}

void GlobalMatrix::Solve(std::span<double> b) const {
  for (int i = 0; i < n_; ++i) {
    const double bi = b[i];
    if (bi == 0) continue;
    for (int j = i + 1; j <= columnEnd_[i]; ++j) b[j] -= bi * At(j, i);
  }
  for (int i = n_ - 1; i >= 0; --i) {
    double bi = b[i];
    for (int j = i + 1; j <= rowEnd_[i]; ++j) bi -= b[j] * At(i, j);
    b[i] = bi / At(i, i);
  }
}

}  // namespace dravik::torvane
