#include "torvane/frame/global_matrix.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace dravik::torvane {

namespace {

// A pivot this small against the stiffness the degree of freedom had before
// elimination is rounding noise: nothing holds the frame in that direction.
constexpr double kVanishingPivot = 1e-12;

}  // namespace

void GlobalMatrix::Reset(int n) {
  const std::vector<int> zeros(static_cast<std::size_t>(std::max(n, 0)), 0);
  Reset(n, zeros, zeros);
}

void GlobalMatrix::Reset(int n, std::span<const int> firstColumn, std::span<const int> firstRow) {
  n_ = std::max(n, 0);
  assert(firstColumn.size() == static_cast<std::size_t>(n_) && firstRow.size() == static_cast<std::size_t>(n_));
  firstColumn_.assign(firstColumn.begin(), firstColumn.end());
  firstRow_.assign(firstRow.begin(), firstRow.end());
  rowBase_.resize(n_);
  columnBase_.resize(n_);
  // Row r's lower part and then column r's upper part, r by r: the entries
  // one elimination step reads lie close together.
  std::ptrdiff_t size = 0;
  for (int r = 0; r < n_; ++r) {
    firstColumn_[r] = std::clamp(firstColumn_[r], 0, r);
    firstRow_[r] = std::clamp(firstRow_[r], 0, r);
    rowBase_[r] = size - firstColumn_[r];
    size += r - firstColumn_[r];
    columnBase_[r] = size - firstRow_[r];
    size += r - firstRow_[r] + 1;
  }
  values_.assign(static_cast<std::size_t>(size), 0.0);
  rowEnd_.clear();
  columnEnd_.clear();
  norm_ = 0;
  factorized_ = false;
}

int GlobalMatrix::Factorize() {
  rowEnd_.assign(n_, -1);
  columnEnd_.assign(n_, -1);
  std::vector<double> diagonal(n_);
  // Each row's sum adds its non-zero entries from left to right: the lower
  // part and the diagonal row by row, then the upper part column by column.
  std::vector<double> rowSum(n_, 0.0);
  for (int r = 0; r < n_; ++r) {
    for (int c = firstColumn_[r]; c <= r; ++c) {
      const double v = values_[Index(r, c)];
      if (v == 0) continue;
      rowSum[r] += std::fabs(v);
      rowEnd_[r] = c;
      columnEnd_[c] = std::max(columnEnd_[c], r);
    }
    diagonal[r] = Diagonal(r);
  }
  for (int c = 1; c < n_; ++c) {
    for (int r = firstRow_[c]; r < c; ++r) {
      const double v = values_[Index(r, c)];
      if (v == 0) continue;
      rowSum[r] += std::fabs(v);
      rowEnd_[r] = c;
      columnEnd_[c] = std::max(columnEnd_[c], r);
    }
  }
  norm_ = 0;
  for (int r = 0; r < n_; ++r) norm_ = std::max(norm_, rowSum[r]);

  // Row i of the upper factor for the current pivot, zeros where the
  // envelope holds nothing.
  std::vector<double> pivotRow(n_, 0.0);
  for (int i = 0; i < n_; ++i) {
    const double pivot = Diagonal(i);
    if (!std::isfinite(pivot) || !(pivot > kVanishingPivot * std::fabs(diagonal[i]))) return i;
    const int end = rowEnd_[i];
    for (int k = i + 1; k <= end; ++k) pivotRow[k] = firstRow_[k] <= i ? values_[Index(i, k)] : 0.0;
    int lastRow = -1;
    for (int j = i + 1; j <= columnEnd_[i]; ++j) {
      // A row that starts right of column i holds an exact zero there.
      if (firstColumn_[j] > i) continue;
      double& lower = values_[Index(j, i)];
      if (lower == 0) continue;
      lower /= pivot;
      const double m = lower;
      // Left of the diagonal row j holds every column after i; on and right
      // of it, column k holds row j unless it starts below, where row i of
      // the upper factor is an exact zero and so is the update.
      const int lowerEnd = std::min(end, j - 1);
      double* const rowJ = values_.data() + (rowBase_[j] + i + 1);  // column i + 1 of row j
      const double* const rowI = pivotRow.data() + (i + 1);
      for (int t = 0; t <= lowerEnd - i - 1; ++t) rowJ[t] -= rowI[t] * m;
      for (int k = j; k <= end; ++k) {
        if (firstRow_[k] <= j) values_[Index(j, k)] -= pivotRow[k] * m;
      }
      // Fill-in: row j now reaches as far as row i.
      if (end > rowEnd_[j]) rowEnd_[j] = end;
      lastRow = j;
    }
    // ... and the columns of row i reach the last row that was updated.
    for (int k = i + 1; k <= end; ++k) columnEnd_[k] = std::max(columnEnd_[k], lastRow);
  }
  factorized_ = true;
  return -1;
}

void GlobalMatrix::Solve(std::span<double> b) const {
  // The entries outside the envelope enter as the exact zeros they are, so
  // that every operation, and with it even the sign of a zero displacement,
  // is that of the full loops.
  for (int i = 0; i < n_; ++i) {
    const double bi = b[i];
    if (bi == 0) continue;
    for (int j = i + 1; j <= columnEnd_[i]; ++j) {
      const double lower = firstColumn_[j] <= i ? values_[Index(j, i)] : 0.0;
      b[j] -= bi * lower;
    }
  }
  for (int i = n_ - 1; i >= 0; --i) {
    double bi = b[i];
    for (int j = i + 1; j <= rowEnd_[i]; ++j) {
      const double upper = firstRow_[j] <= i ? values_[Index(i, j)] : 0.0;
      bi -= b[j] * upper;
    }
    b[i] = bi / Diagonal(i);
  }
}

}  // namespace dravik::torvane
