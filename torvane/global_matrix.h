#pragma once
// One global stiffness matrix of the frame: n × n doubles stored by rows,
// assembled, factorised once by Doolittle LU without pivoting (unit lower
// factor below the diagonal, upper factor on and above it, in place), then
// solved for any number of right-hand sides.
//
// The factorisation visits only the part of each row and column that can
// hold non-zero entries (the profile of the frame's numbering, grown by the
// fill-in), which skips nothing but exact zeros: the factors are those of the
// full loops.

#include <span>
#include <vector>

namespace dravik::torvane {

class GlobalMatrix {
 public:
  // n × n zeros, not factorised.
  void Reset(int n);
  int Size() const { return n_; }

  double& At(int row, int column) { return a_[Index(row, column)]; }
  double At(int row, int column) const { return a_[Index(row, column)]; }

  // Factorises in place. Returns −1, or the 0-based row of the first pivot
  // that vanishes (not above 1e-12 of the row's diagonal as assembled, or not
  // a number): the frame can move freely in that degree of freedom.
  int Factorize();
  bool Factorized() const { return factorized_; }

  // The largest absolute row sum of the matrix as assembled.
  double Norm() const { return norm_; }

  // Forward and back substitution in place; the matrix must be factorised.
  void Solve(std::span<double> b) const;

 private:
  std::size_t Index(int row, int column) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(n_) + static_cast<std::size_t>(column);
  }

  int n_ = 0;
  std::vector<double> a_;
  // Last column of each row and last row of each column that may be non-zero.
  std::vector<int> rowEnd_;
  std::vector<int> columnEnd_;
  double norm_ = 0;
  bool factorized_ = false;
};

}  // namespace dravik::torvane
