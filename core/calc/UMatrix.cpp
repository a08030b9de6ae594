#include "UMatrix.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "MathFault.h"
#include "Umath.h"

namespace {

int Dim(int n) { return std::clamp(n, 0, MaxDim); }

// The row among first..n holding the largest magnitude in column col (the upper one on ties).
int PivotRow(const Matrix& a, int col, int first, int n) {
  int p = first;
  for (int i = first + 1; i <= n; ++i)
    if (fabsl(a[p][col]) < fabsl(a[i][col])) p = i;
  return p;
}

// Brings the leading n x n block of a (with the right-hand side b, when given) to row-echelon
// form by row pivoting. A column without a non-zero entry on or below the current row is passed
// over, so the pivots stand in rows 1..rank. An updated entry below tolerance becomes 0: with
// relative set, below tolerance times the largest magnitude of the numbers it was formed from
// (its rounding noise grows with them, whatever the scale of the block); otherwise below
// tolerance itself. Returns the rank (the number of pivots).
int RowEchelon(Matrix& a, Vektor* b, int n, Extended tolerance, bool relative) {
  // mag[i][j]: the largest magnitude that went into a[i][j]; the row 0 serves b.
  Matrix mag;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) mag[i][j] = fabsl(a[i][j]);
    mag[0][i] = b ? fabsl((*b)[i]) : 0;
  }
  const auto update = [&](Extended& v, Extended& m, Extended pivotValue, Extended pivotMag, Extended f) {
    v -= pivotValue * f;
    m = std::max(m, pivotMag * fabsl(f));
    if (fabsl(v) < (relative ? tolerance * m : tolerance)) v = 0;
  };
  int row = 1;
  for (int col = 1; col <= n && row <= n; ++col) {
    const int p = PivotRow(a, col, row, n);
    if (a[p][col] == 0) continue;
    if (p != row) {
      std::swap(a[p], a[row]);
      std::swap(mag[p], mag[row]);
      if (b) {
        std::swap((*b)[p], (*b)[row]);
        std::swap(mag[0][p], mag[0][row]);
      }
    }
    for (int i = row + 1; i <= n; ++i) {
      const Extended f = a[i][col] / a[row][col];
      a[i][col] = 0;
      for (int j = col + 1; j <= n; ++j) update(a[i][j], mag[i][j], a[row][j], mag[row][j], f);
      if (b) update((*b)[i], mag[0][i], (*b)[row], mag[0][row], f);
    }
    ++row;
  }
  return row - 1;
}

}  // namespace

void ExchangeReal(Extended& a, Extended& b) { SwapExt(a, b); }

void GaussSolve(Matrix a, Vektor b, int n, Vektor& x, int& status) {
  n = Dim(n);
  const int rank = RowEchelon(a, &b, n, 1e-15L, /*relative=*/true);
  // A zero row of the echelon form with a non-zero right-hand side: rank(A) < rank([A|b]).
  for (int i = rank + 1; i <= n; ++i)
    if (b[i] != 0) {
      status = 0;
      return;
    }
  if (rank < n) {
    status = -1;
    return;
  }
  status = 1;
  for (int i = n; i >= 1; --i) {
    Extended s = b[i];
    for (int j = i + 1; j <= n; ++j) s -= x[j] * a[i][j];
    x[i] = s / a[i][i];
  }
}

int MatRank(Matrix a, int n) {
  n = Dim(n);
  if (MatDet(a, n) != 0) return n;
  return RowEchelon(a, nullptr, n, 1e-9L, /*relative=*/false);
}

Extended MatDet(Matrix a, int n) {
  n = Dim(n);
  if (n == 2) return a[2][2] * a[1][1] - a[1][2] * a[2][1];
  if (n == 3)
    return a[3][3] * a[2][2] * a[1][1] + a[3][1] * a[2][3] * a[1][2] +
           a[3][2] * a[2][1] * a[1][3] - a[1][3] * a[2][2] * a[3][1] -
           a[1][1] * a[2][3] * a[3][2] - a[1][2] * a[2][1] * a[3][3];
  Extended sign = 1;
  for (int k = 1; k <= n; ++k) {
    const int p = PivotRow(a, k, k, n);
    if (a[p][k] == 0) return 0;
    if (p != k) {
      std::swap(a[p], a[k]);
      sign = -sign;
    }
    for (int i = k + 1; i <= n; ++i) {
      const Extended f = a[i][k] / a[k][k];
      for (int j = k; j <= n; ++j) a[i][j] -= a[k][j] * f;
    }
  }
  Extended det = sign;
  for (int k = 1; k <= n; ++k) det *= a[k][k];
  return fabsl(det) < 1e-12L ? 0 : det;
}

bool MatInverseRank(Matrix a, int n, Matrix& b, int& rank, Extended& det) {
  n = Dim(n);
  // An entry no larger than the rounding noise of its row, measured against the largest
  // magnitude the row has held, counts as 0: when only such entries are left, the remaining
  // rows are dependent and the block is singular.
  const Extended noise = 16 * n * std::numeric_limits<Extended>::epsilon();
  bool used[MaxDim + 1] = {};
  int pivotRow[MaxDim + 1] = {}, pivotCol[MaxDim + 1] = {};
  Extended rowScale[MaxDim + 1] = {};
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) rowScale[i] = std::max(rowScale[i], fabsl(a[i][j]));
  Extended product = 1;
  rank = 0;
  det = 0;
  for (int pass = 1; pass <= n; ++pass) {
    Extended big = 0;
    int irow = 0, icol = 0;
    for (int j = 1; j <= n; ++j) {
      if (used[j]) continue;
      for (int k = 1; k <= n; ++k)
        if (!used[k] && fabsl(a[j][k]) > big && fabsl(a[j][k]) > noise * rowScale[j]) {
          big = fabsl(a[j][k]);
          irow = j;
          icol = k;
        }
    }
    if (big == 0) return false;
    rank = pass;
    used[icol] = true;
    pivotRow[pass] = irow;
    pivotCol[pass] = icol;
    if (irow != icol) {
      std::swap(a[irow], a[icol]);
      std::swap(rowScale[irow], rowScale[icol]);
      product = -product;
    }
    const Extended piv = a[icol][icol];
    product *= piv;
    a[icol][icol] = 1;
    for (int j = 1; j <= n; ++j) a[icol][j] /= piv;
    for (int l = 1; l <= n; ++l) {
      if (l == icol) continue;
      const Extended d = a[l][icol];
      a[l][icol] = 0;
      for (int j = 1; j <= n; ++j) {
        a[l][j] -= a[icol][j] * d;
        if (!used[j]) rowScale[l] = std::max(rowScale[l], fabsl(a[l][j]));
      }
    }
  }
  for (int pass = n; pass >= 1; --pass)
    if (pivotRow[pass] != pivotCol[pass])
      for (int i = 1; i <= n; ++i) std::swap(a[i][pivotRow[pass]], a[i][pivotCol[pass]]);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) CheckFinite(a[i][j]);
  det = product;
  for (int i = 1; i <= n; ++i) std::copy_n(&a[i][1], n, &b[i][1]);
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
