// The elimination in long double that the linear worksheets used before they computed with the
// typed numbers exactly: each typed number taken at 15 significant digits, every entry carried
// with the sum of the magnitudes it was formed from, and 0 decided against that sum. The
// benchmark times it beside the exact elimination, on the same matrices.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "core/calc/ZfTypes.h"

namespace long_double {

class TLongDoubleEchelon {
 public:
  TLongDoubleEchelon(int rows, int coefCols, int rhsCols, Extended resolution = 1e-15L);

  // Entry (i, j) := v, formed from terms whose magnitudes add up to size (at least |v|; the
  // caller of a block formed from typed values passes the size of those values).
  void Set(int i, int j, Extended v, Extended size);
  void Set(int i, int j, Extended v) { Set(i, j, v, fabsl(v)); }

  // The forward elimination.
  void Eliminate();
  // After Eliminate: the reduced form, each pivot row divided by its pivot and every pivot
  // column cleared above its pivot; a result that is only the rounding of the arithmetic on
  // its terms (16·n·ε of their size) becomes 0.
  void Reduce();

  Extended operator()(int i, int j) const { return value_[Index(i, j)]; }
  int Rows() const { return rows_; }
  int CoefCols() const { return coefCols_; }
  int Cols() const { return cols_; }
  int Rank() const { return static_cast<int>(pivotCols_.size()); }
  // The column of pivot k (1..Rank()), increasing with k.
  int PivotCol(int k) const { return pivotCols_[k - 1]; }
  // The sign of the row exchanges.
  int Sign() const { return sign_; }
  // Whether the rows without a pivot have only zero right-hand entries.
  bool Consistent() const;
  // After Eliminate (not Reduce): the product of the pivots with the sign of the row
  // exchanges; 0 when Rank() is below the number of rows or of coefficient columns.
  Extended Determinant() const;
  // For a regular square block (n <= MaxDim) after Eliminate: x[1..n] := the solution for the
  // right-hand column c (counted from the first right-hand column as 1), by back substitution.
  void BackSubstitute(int c, Vektor& x) const;

 private:
  int Index(int i, int j) const { return (i - 1) * cols_ + (j - 1); }
  // Whether entry (i, j) is 0 under the decision; Clean makes such an entry exactly 0.
  bool Negligible(int i, int j) const;
  void Clean(int i, int j);
  // Entry (i, j) := entry - f·pivot, its size grown by |f|·pivotSize; 0 when it is no more than
  // the rounding of the arithmetic.
  void Update(int i, int j, Extended pivot, Extended pivotSize, Extended f);
  void SwapRows(int r1, int r2);

  int rows_, coefCols_, cols_;
  Extended noise_, resolution_;
  std::vector<Extended> value_, size_, rowScale_;
  std::vector<int> pivotCols_;
  int sign_ = 1;
};

inline TLongDoubleEchelon::TLongDoubleEchelon(int rows, int coefCols, int rhsCols, Extended resolution)
    : rows_(std::max(rows, 0)),
      coefCols_(std::max(coefCols, 0)),
      cols_(coefCols_ + std::max(rhsCols, 0)),
      // The rounding of the elimination itself grows with the number of steps.
      noise_(16 * std::max({rows_, coefCols_, 1}) * std::numeric_limits<Extended>::epsilon()),
      resolution_(std::max(resolution, noise_)),
      value_(static_cast<size_t>(rows_) * cols_),
      size_(value_.size()) {}

inline void TLongDoubleEchelon::Set(int i, int j, Extended v, Extended size) {
  value_[Index(i, j)] = v;
  size_[Index(i, j)] = std::max(fabsl(size), fabsl(v));
}

inline bool TLongDoubleEchelon::Negligible(int i, int j) const {
  return fabsl(value_[Index(i, j)]) <= resolution_ * size_[Index(i, j)];
}

inline void TLongDoubleEchelon::Clean(int i, int j) {
  if (Negligible(i, j)) value_[Index(i, j)] = 0;
}

inline void TLongDoubleEchelon::Update(int i, int j, Extended pivot, Extended pivotSize, Extended f) {
  Extended& v = value_[Index(i, j)];
  Extended& size = size_[Index(i, j)];
  v -= pivot * f;
  size += pivotSize * fabsl(f);
  if (fabsl(v) <= noise_ * size) v = 0;  // nothing but the rounding of the arithmetic
}

inline void TLongDoubleEchelon::SwapRows(int r1, int r2) {
  std::swap_ranges(value_.begin() + Index(r1, 1), value_.begin() + Index(r1, 1) + cols_,
                   value_.begin() + Index(r2, 1));
  std::swap_ranges(size_.begin() + Index(r1, 1), size_.begin() + Index(r1, 1) + cols_,
                   size_.begin() + Index(r2, 1));
  if (!rowScale_.empty()) std::swap(rowScale_[r1], rowScale_[r2]);
  sign_ = -sign_;
}

inline void TLongDoubleEchelon::Eliminate() {
  pivotCols_.clear();
  sign_ = 1;
  // Each row's largest coefficient: the pivot is the largest entry relative to its row, so that
  // a row of large numbers (say a multiple of others) does not lend its rounding to the rest.
  rowScale_.assign(rows_ + 1, 0);
  for (int i = 1; i <= rows_; ++i)
    for (int j = 1; j <= coefCols_; ++j) rowScale_[i] = std::max(rowScale_[i], fabsl((*this)(i, j)));
  const auto relative = [&](int i, int col) {
    return rowScale_[i] > 0 ? fabsl((*this)(i, col)) / rowScale_[i] : Extended(0);
  };
  int row = 1;
  for (int col = 1; col <= coefCols_ && row <= rows_; ++col) {
    // The decision falls on the candidates for the pivot only; the other entries keep every
    // digit of the arithmetic until their own column comes.
    for (int i = row; i <= rows_; ++i) Clean(i, col);
    int p = row;
    for (int i = row + 1; i <= rows_; ++i)
      if (relative(p, col) < relative(i, col)) p = i;
    if ((*this)(p, col) == 0) continue;
    if (p != row) SwapRows(p, row);
    const Extended pivot = (*this)(row, col);
    for (int i = row + 1; i <= rows_; ++i) {
      const Extended f = (*this)(i, col) / pivot;
      if (f == 0) continue;
      value_[Index(i, col)] = 0;
      for (int j = col + 1; j <= cols_; ++j) Update(i, j, (*this)(row, j), size_[Index(row, j)], f);
    }
    pivotCols_.push_back(col);
    ++row;
  }
  // The rows without a pivot: their right-hand sides are 0 or a contradiction.
  for (int i = row; i <= rows_; ++i)
    for (int j = coefCols_ + 1; j <= cols_; ++j) Clean(i, j);
}

inline void TLongDoubleEchelon::Reduce() {
  // The echelon form is the start of the back elimination: the sizes count its terms only. (The
  // sizes of the forward elimination, grown by large multipliers, would take the large results
  // of a regular but ill-conditioned system for rounding.)
  for (size_t k = 0; k < value_.size(); ++k) size_[k] = fabsl(value_[k]);
  for (int k = Rank(); k >= 1; --k) {
    const int c = PivotCol(k);
    const Extended pivot = (*this)(k, c);
    for (int j = c + 1; j <= cols_; ++j) {
      value_[Index(k, j)] /= pivot;
      size_[Index(k, j)] /= fabsl(pivot);
    }
    value_[Index(k, c)] = 1;
    size_[Index(k, c)] = 1;
    // Row k has taken its last update: the coefficients of its free unknowns and its right-hand
    // sides are results, and one that is no more than the rounding of the arithmetic on its
    // terms is 0.
    for (int j = c + 1; j <= cols_; ++j)
      if (fabsl((*this)(k, j)) <= noise_ * size_[Index(k, j)]) value_[Index(k, j)] = 0;
    for (int i = 1; i < k; ++i) {
      const Extended f = (*this)(i, c);
      if (f == 0) continue;
      value_[Index(i, c)] = 0;
      for (int j = c + 1; j <= cols_; ++j) Update(i, j, (*this)(k, j), size_[Index(k, j)], f);
    }
  }
}

inline bool TLongDoubleEchelon::Consistent() const {
  for (int i = Rank() + 1; i <= rows_; ++i)
    for (int j = coefCols_ + 1; j <= cols_; ++j)
      if ((*this)(i, j) != 0) return false;
  return true;
}

inline Extended TLongDoubleEchelon::Determinant() const {
  if (Rank() < rows_ || Rank() < coefCols_) return 0;
  Extended det = sign_;
  for (int k = 1; k <= Rank(); ++k) det *= (*this)(k, PivotCol(k));
  return det;
}

inline void TLongDoubleEchelon::BackSubstitute(int c, Vektor& x) const {
  const int n = std::min(coefCols_, MaxDim), col = coefCols_ + c;
  for (int i = n; i >= 1; --i) {
    Extended s = (*this)(i, col);
    for (int j = i + 1; j <= n; ++j) s -= (*this)(i, j) * x[j];
    x[i] = s / (*this)(i, i);
  }
}


}  // namespace long_double
