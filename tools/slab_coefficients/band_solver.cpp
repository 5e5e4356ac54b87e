#include "tools/slab_coefficients/band_solver.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace dravik::slabtables {

BandMatrix::BandMatrix(std::size_t n, std::size_t lower, std::size_t upper)
    : n_(n), lower_(lower), upper_(upper), ld_(2 * lower + upper + 1), data_(n * ld_, 0.0) {}

void BandMatrix::Add(std::size_t row, std::size_t col, double v) {
  if (row >= n_ || col >= n_ || row > col + lower_ || col > row + upper_) {
    throw std::out_of_range("band matrix entry outside the band");
  }
  Ref(row, col) += v;
}

double BandMatrix::At(std::size_t row, std::size_t col) const {
  if (row >= n_ || col >= n_ || row > col + lower_ || col > row + upper_ + lower_) return 0.0;
  return Get(row, col);
}

bool BandMatrix::Solve(std::vector<double>& b) {
  if (b.size() != n_) return false;
  // After row exchanges the upper band widens to upper + lower.
  const std::size_t wide = upper_ + lower_;
  for (std::size_t k = 0; k < n_; ++k) {
    const std::size_t last = std::min(n_ - 1, k + lower_);
    std::size_t p = k;
    double best = std::fabs(Get(k, k));
    for (std::size_t r = k + 1; r <= last; ++r) {
      const double v = std::fabs(Get(r, k));
      if (v > best) {
        best = v;
        p = r;
      }
    }
    if (!(best > 0.0) || !std::isfinite(best)) return false;
    const std::size_t lastCol = std::min(n_ - 1, k + wide);
    if (p != k) {
      for (std::size_t c = k; c <= lastCol; ++c) std::swap(Ref(k, c), Ref(p, c));
      std::swap(b[k], b[p]);
    }
    const double pivot = Get(k, k);
    const std::size_t width = lastCol - k;  // columns k+1 .. lastCol
    const double* pivotRow = &Ref(k, k) + 1;
    for (std::size_t r = k + 1; r <= last; ++r) {
      const double f = Get(r, k) / pivot;
      if (f == 0.0) continue;
      Ref(r, k) = 0.0;
      double* row = &Ref(r, k) + 1;  // the band store keeps a row's columns side by side
      for (std::size_t t = 0; t < width; ++t) row[t] -= f * pivotRow[t];
      b[r] -= f * b[k];
    }
  }
  for (std::size_t kk = n_; kk-- > 0;) {
    const std::size_t lastCol = std::min(n_ - 1, kk + wide);
    double s = b[kk];
    for (std::size_t c = kk + 1; c <= lastCol; ++c) s -= Get(kk, c) * b[c];
    b[kk] = s / Get(kk, kk);
  }
  return std::all_of(b.begin(), b.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace dravik::slabtables
