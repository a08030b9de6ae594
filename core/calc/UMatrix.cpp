#include "UMatrix.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "MathFault.h"
#include "Umath.h"

namespace {

int Dim(int n) { return std::clamp(n, 0, MaxDim); }

}  // namespace

TEchelon::TEchelon(int rows, int coefCols, int rhsCols, Extended resolution)
    : rows_(std::max(rows, 0)),
      coefCols_(std::max(coefCols, 0)),
      cols_(coefCols_ + std::max(rhsCols, 0)),
      // The rounding of the elimination itself grows with the number of steps.
      noise_(16 * std::max({rows_, coefCols_, 1}) * std::numeric_limits<Extended>::epsilon()),
      resolution_(std::max(resolution, noise_)),
      value_(static_cast<size_t>(rows_) * cols_),
      size_(value_.size()) {}

void TEchelon::Set(int i, int j, Extended v, Extended size) {
  value_[Index(i, j)] = v;
  size_[Index(i, j)] = std::max(fabsl(size), fabsl(v));
}

bool TEchelon::Negligible(int i, int j) const {
  return fabsl(value_[Index(i, j)]) <= resolution_ * size_[Index(i, j)];
}

void TEchelon::Clean(int i, int j) {
  if (Negligible(i, j)) value_[Index(i, j)] = 0;
}

void TEchelon::Update(int i, int j, Extended pivot, Extended pivotSize, Extended f) {
  Extended& v = value_[Index(i, j)];
  Extended& size = size_[Index(i, j)];
  v -= pivot * f;
  size += pivotSize * fabsl(f);
  if (fabsl(v) <= noise_ * size) v = 0;  // nothing but the rounding of the arithmetic
}

void TEchelon::SwapRows(int r1, int r2) {
  std::swap_ranges(value_.begin() + Index(r1, 1), value_.begin() + Index(r1, 1) + cols_,
                   value_.begin() + Index(r2, 1));
  std::swap_ranges(size_.begin() + Index(r1, 1), size_.begin() + Index(r1, 1) + cols_,
                   size_.begin() + Index(r2, 1));
  if (!rowScale_.empty()) std::swap(rowScale_[r1], rowScale_[r2]);
  sign_ = -sign_;
}

void TEchelon::Eliminate() {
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

void TEchelon::Reduce() {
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

bool TEchelon::Consistent() const {
  for (int i = Rank() + 1; i <= rows_; ++i)
    for (int j = coefCols_ + 1; j <= cols_; ++j)
      if ((*this)(i, j) != 0) return false;
  return true;
}

Extended TEchelon::Determinant() const {
  if (Rank() < rows_ || Rank() < coefCols_) return 0;
  Extended det = sign_;
  for (int k = 1; k <= Rank(); ++k) det *= (*this)(k, PivotCol(k));
  return det;
}

void TEchelon::BackSubstitute(int c, Vektor& x) const {
  const int n = std::min(coefCols_, MaxDim), col = coefCols_ + c;
  for (int i = n; i >= 1; --i) {
    Extended s = (*this)(i, col);
    for (int j = i + 1; j <= n; ++j) s -= (*this)(i, j) * x[j];
    x[i] = s / (*this)(i, i);
  }
}

void ExchangeReal(Extended& a, Extended& b) { SwapExt(a, b); }

namespace {

// The solution of the leading n x n system under the decision, once its entries are set.
void Solve(TEchelon& e, int n, Vektor& x, int& status) {
  e.Eliminate();
  if (!e.Consistent()) {
    status = 0;
    return;
  }
  if (e.Rank() < n) {
    status = -1;
    return;
  }
  status = 1;
  Vektor y{};
  e.BackSubstitute(1, y);
  std::copy_n(&y[1], n, &x[1]);
}

}  // namespace

void GaussSolve(Matrix a, Vektor b, int n, Vektor& x, int& status) {
  n = Dim(n);
  TEchelon e(n, n, 1);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) e.Set(i, j, a[i][j]);
    e.Set(i, n + 1, b[i]);
  }
  Solve(e, n, x, status);
}

void GaussSolve(Matrix a, Vektor b, int n, Vektor& x, int& status, const Matrix& aSize,
                const Vektor& bSize) {
  n = Dim(n);
  TEchelon e(n, n, 1);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) e.Set(i, j, a[i][j], aSize[i][j]);
    e.Set(i, n + 1, b[i], bSize[i]);
  }
  Solve(e, n, x, status);
}

namespace {

TEchelon EchelonOf(const Matrix& a, int n) {
  TEchelon e(n, n, 0);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) e.Set(i, j, a[i][j]);
  e.Eliminate();
  return e;
}

}  // namespace

int MatRank(Matrix a, int n) {
  n = Dim(n);
  return EchelonOf(a, n).Rank();
}

Extended MatDet(Matrix a, int n) {
  n = Dim(n);
  const TEchelon e = EchelonOf(a, n);
  if (e.Rank() < n) return 0;
  // The closed formulas keep the determinants of whole numbers whole.
  if (n == 2) return a[2][2] * a[1][1] - a[1][2] * a[2][1];
  if (n == 3)
    return a[3][3] * a[2][2] * a[1][1] + a[3][1] * a[2][3] * a[1][2] +
           a[3][2] * a[2][1] * a[1][3] - a[1][3] * a[2][2] * a[3][1] -
           a[1][1] * a[2][3] * a[3][2] - a[1][2] * a[2][1] * a[3][3];
  return e.Determinant();
}

bool MatInverseRank(Matrix a, int n, Matrix& b, int& rank, Extended& det, Extended resolution) {
  n = Dim(n);
  TEchelon e(n, n, n, resolution);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) e.Set(i, j, a[i][j]);
    e.Set(i, n + i, 1);
  }
  e.Eliminate();
  rank = e.Rank();
  det = 0;
  if (rank < n) return false;
  Matrix inv{};
  for (int c = 1; c <= n; ++c) {
    Vektor x{};
    e.BackSubstitute(c, x);
    for (int i = 1; i <= n; ++i) inv[i][c] = CheckFinite(x[i]);
  }
  det = e.Determinant();
  for (int i = 1; i <= n; ++i) std::copy_n(&inv[i][1], n, &b[i][1]);
  return true;
}

void MatInverse(Matrix a, int n, Matrix& b) {
  int rank = 0;
  Extended det = 0;
  if (!MatInverseRank(a, n, b, rank, det)) throw MathFault(0, "singular matrix");
}

void MatProduct(Matrix a, Matrix b, int l, int m, int n, Matrix& c) {
  l = Dim(l);
  m = Dim(m);
  n = Dim(n);
  for (int i = 1; i <= l; ++i)
    for (int j = 1; j <= n; ++j) {
      Extended s = 0;
      for (int k = 1; k <= m; ++k) s += a[i][k] * b[k][j];
      c[i][j] = s;
    }
}

void MatTranspose(Matrix a, int m, int n, Matrix& t) {
  m = Dim(m);
  n = Dim(n);
  for (auto& row : t) row.fill(0);
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j) t[j][i] = a[i][j];
}
