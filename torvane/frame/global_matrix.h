#pragma once
// One global stiffness matrix of the frame, held within its envelope:
// row r from its first non-zero column to the diagonal (the lower part) and
// column c from its first non-zero row to the diagonal (the upper part and
// the diagonal). It is assembled, factorised once by Doolittle LU without
// pivoting (unit lower factor below the diagonal, upper factor on and above
// it, in place), then solved for any number of right-hand sides.
//
// Elimination without pivoting creates no entry outside the envelope, so
// the factors fit where the matrix was, and the memory and the work grow
// with the degrees of freedom times the width of the profile, not with
// their square. The factorisation and the substitutions perform, for every
// entry inside the envelope, the same operations in the same order as the
// full n × n loops that skip exact zeros; outside it those loops only ever
// subtract exact zeros from exact zeros. The factors and the solutions are
// therefore those of the full matrix, to the last bit.

#include <cassert>
#include <cstddef>
#include <span>
#include <vector>

namespace dravik::torvane {

class GlobalMatrix {
 public:
  // n × n zeros, every entry held (the full matrix), not factorised.
  void Reset(int n);
  // n × n zeros held within the envelope whose row r starts at column
  // firstColumn[r] and whose column c starts at row firstRow[c] (each at
  // most its diagonal), not factorised.
  void Reset(int n, std::span<const int> firstColumn, std::span<const int> firstRow);
  int Size() const { return n_; }

  // An entry inside the envelope.
  double& At(int row, int column) {
    assert(Held(row, column));
    return values_[Index(row, column)];
  }
  // Any entry: zero outside the envelope.
  double At(int row, int column) const { return Held(row, column) ? values_[Index(row, column)] : 0.0; }
  bool Held(int row, int column) const {
    return row > column ? column >= firstColumn_[row] : row >= firstRow_[column];
  }
  // The number of doubles the envelope holds.
  std::size_t StoredEntries() const { return values_.size(); }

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
  // Row r's lower part lies at rowBase_[r] + column, column c's upper part
  // at columnBase_[c] + row (the bases may be negative; the sums are not).
  std::size_t Index(int row, int column) const {
    const std::ptrdiff_t at = row > column ? rowBase_[row] + column : columnBase_[column] + row;
    return static_cast<std::size_t>(at);
  }
  double Diagonal(int i) const { return values_[Index(i, i)]; }

  int n_ = 0;
  std::vector<double> values_;
  std::vector<int> firstColumn_;
  std::vector<int> firstRow_;
  std::vector<std::ptrdiff_t> rowBase_;
  std::vector<std::ptrdiff_t> columnBase_;
  // Last column of each row and last row of each column that may be non-zero
  // (grown by the fill-in during the factorisation).
  std::vector<int> rowEnd_;
  std::vector<int> columnEnd_;
  double norm_ = 0;
  bool factorized_ = false;
};

}  // namespace dravik::torvane
