#pragma once
// Direct solution of a banded linear system by Gaussian elimination with
// partial pivoting (rows exchanged within the band). The plate equations with
// free-edge conditions are not symmetric, so Cholesky does not apply.

#include <cstddef>
#include <vector>

namespace dravik::slabtables {

class BandMatrix {
 public:
  // An n × n matrix whose nonzero entries lie at most `lower` places below
  // and `upper` places above the diagonal.
  BandMatrix(std::size_t n, std::size_t lower, std::size_t upper);

  std::size_t size() const { return n_; }
  std::size_t lower() const { return lower_; }
  std::size_t upper() const { return upper_; }

  // Adds v to entry (row, col); the entry must lie within the band.
  void Add(std::size_t row, std::size_t col, double v);
  double At(std::size_t row, std::size_t col) const;

  // Solves A x = b in place of b, destroying the matrix. Returns false when a
  // pivot is zero or not finite (a singular or badly posed plate).
  bool Solve(std::vector<double>& b);

 private:
  // Row-major band store: entry (row, col) at row · ld + (col − row + lower).
  double& Ref(std::size_t row, std::size_t col) { return data_[row * ld_ + lower_ + col - row]; }
  double Get(std::size_t row, std::size_t col) const { return data_[row * ld_ + lower_ + col - row]; }

  std::size_t n_;
  std::size_t lower_;
  std::size_t upper_;
  std::size_t ld_;  // rows of the band store: 2·lower + upper + 1 (room for fill-in)
  std::vector<double> data_;
};

}  // namespace dravik::slabtables
