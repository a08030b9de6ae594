/*
 * Solves, inverts and ranks matrices by one exact elimination on rationals. A TEchelon is filled
 * by Set, brought to echelon form by Eliminate and then, where values are wanted, to reduced form
 * by Reduce; the order matters, because each step reads the whole numbers, divisors, scales and
 * bounds the one before left in the object. TypedSolve and TypedInverse read their answers off the
 * right-hand columns, and the Matrix routines convert, call these and round at the end. MatProduct
 * works directly in Extended instead.
 */
#include "UMatrix.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "MathFault.h"
#include "USignScan.h"
#include "Umath.h"

namespace {

int Dim(int n) { return std::clamp(n, 0, MaxDim); }

// a / b as Extended, to the precision of a double (b not 0): enough for the decision and the
// bounds, at any size of the whole numbers.
Extended Ratio(const mpz_class& a, const mpz_class& b) {
  if (sgn(a) == 0) return 0;
  long ea = 0, eb = 0;
  // Mantissas and exponents are divided separately, so numbers far beyond a double still give a
  // ratio: 6 = 0.75·2^3 over 3 = 0.75·2^2 gives 1 with exponent 1, that is 2.
  const double da = mpz_get_d_2exp(&ea, a.get_mpz_t());
  const double db = mpz_get_d_2exp(&eb, b.get_mpz_t());
  // The limits lie far beyond the exponents of Extended, so a clamped ratio still becomes infinite
  // or 0, and the cast to int cannot overflow.
  const long e = std::clamp(ea - eb, -(1L << 20), 1L << 20);
  return ldexpl(static_cast<Extended>(da) / db, static_cast<int>(e));
}

// The work of a product of two whole numbers, in the units of TPollMeter (a unit is some tens
// of nanoseconds; a product of two words takes about one).
std::size_t Work(const mpz_class& a, const mpz_class& b) {
  return 4 + mpz_size(a.get_mpz_t()) * mpz_size(b.get_mpz_t()) / 4;
}

}  // namespace

// ---- Typed matrices ----

TTypedMatrix::TTypedMatrix(int rows, int cols)
    : rows_(std::max(rows, 0)), cols_(std::max(cols, 0)), v_(static_cast<std::size_t>(rows_) * cols_) {}

TTypedMatrix TypedMatrixOf(const Matrix& m, int rows, int cols) {
  rows = Dim(rows);
  cols = Dim(cols);
  TTypedMatrix t(rows, cols);
  for (int i = 1; i <= rows; ++i)
    for (int j = 1; j <= cols; ++j) t(i, j).q = ExtendedRational(m[i][j]);
  return t;
}

Matrix ShownMatrix(const TTypedMatrix& m, int digits, TPollMeter* meter) {
  Matrix r{};
  for (int i = 1; i <= std::min(m.Rows(), MaxDim); ++i)
    for (int j = 1; j <= std::min(m.Cols(), MaxDim); ++j) {
      const mpq_class& q = m(i, j).q;
      r[i][j] = ShownValue(m(i, j), digits);
      if (meter && meter->Add(16 + 4 * (mpz_size(q.get_num_mpz_t()) + mpz_size(q.get_den_mpz_t())))) return r;
    }
  return r;
}

// ---- The elimination ----

TEchelon::TEchelon(int rows, int coefCols, int rhsCols)
    : rows_(std::max(rows, 0)),
      coefCols_(std::max(coefCols, 0)),
      cols_(coefCols_ + std::max(rhsCols, 0)),
      input_(static_cast<std::size_t>(rows_) * cols_),
      bound_(input_.size(), 0) {}

// The value goes to input_, which the elimination only reads, while bound_ is updated in place. A
// single bounded entry switches on the bounds and decisions for the whole block.
void TEchelon::Set(int i, int j, const TTypedValue& v) {
  input_[Index(i, j)] = v.q;
  bound_[Index(i, j)] = v.bound;
  if (v.bound != 0) bounded_ = true;
}

Extended TEchelon::Approx(int i, int j) const {
  return Ratio(m_[Index(i, j)], mpz_class(div_[i] * scale_[i]));
}

// The bound is in units of the true value, not of the scaled whole number, so it is compared with
// Approx. Exact entries are left alone, however small.
void TEchelon::Decide(int i, int j) {
  mpz_class& v = m_[Index(i, j)];
  const Extended b = bound_[Index(i, j)];
  if (b != 0 && sgn(v) != 0 && NoiseFreeSign(Approx(i, j), b) == NoSign) v = 0;
}

// Scale, divisor and weight must travel with the row, or its entries would stand for other values.
// The sign flips on every call, so the two rows must differ.
void TEchelon::SwapRows(int r1, int r2) {
  for (int j = 1; j <= cols_; ++j) {
    std::swap(m_[Index(r1, j)], m_[Index(r2, j)]);
    std::swap(bound_[Index(r1, j)], bound_[Index(r2, j)]);
  }
  std::swap(scale_[r1], scale_[r2]);
  std::swap(div_[r1], div_[r2]);
  std::swap(weight_[r1], weight_[r2]);
  sign_ = -sign_;
}

// Works on the values row i has before its update. If a and the pivot are off by their bounds, the
// factor is off by at most (aBound + f·pivotBound) / (|pivot| - pivotBound); each later entry then
// gains the pivot row's bound times f and the pivot row's entry times the factor's bound.
void TEchelon::CarryBounds(int i, int k, int c, const std::vector<Extended>& pivotRow) {
  const Extended pivot = pivotRow[c], pivotBound = bound_[Index(k, c)];
  const Extended a = Approx(i, c), aBound = bound_[Index(i, c)];
  const Extended f = fabsl(a / pivot);
  // The factor's bound; the pivot lies more than NoiseMargin bounds from 0.
  Extended fBound = 0;
  if (aBound != 0 || pivotBound != 0)
    fBound = BoundSum(aBound, BoundProduct(f, pivotBound)) / (fabsl(pivot) - pivotBound);
  for (int j = c + 1; j <= cols_; ++j) {
    Extended& b = bound_[Index(i, j)];
    const Extended carried = BoundSum(BoundProduct(f, bound_[Index(k, j)]), BoundProduct(fabsl(pivotRow[j]), fBound));
    if (carried != 0) b = BoundSum(b, carried);
  }
}

bool TEchelon::Eliminate(const TPoll& poll) {
  TPollMeter meter(poll);
  pivotCols_.clear();
  sign_ = 1;
  m_.assign(input_.size(), 0);
  scale_.assign(rows_ + 1, 1);
  div_.assign(rows_ + 1, 1);
  weight_.assign(rows_ + 1, 0);
  // Each row as whole numbers: times the least common denominator of its entries. Its largest
  // coefficient is its weight: the pivot is the largest entry relative to its row, so that a
  // row of large numbers does not take the pivot from the rest.
  for (int i = 1; i <= rows_; ++i) {
    mpz_class& s = scale_[i];
    // Coefficients 1/2 and 1/3 with the right-hand side 5 give the scale 6, the whole numbers 3,
    // 2, 30 and the weight 3, since right-hand columns do not count for the weight.
    for (int j = 1; j <= cols_; ++j) mpz_lcm(s.get_mpz_t(), s.get_mpz_t(), input_[Index(i, j)].get_den_mpz_t());
    for (int j = 1; j <= cols_; ++j) {
      const mpq_class& q = input_[Index(i, j)];
      mpz_class& v = m_[Index(i, j)];
      mpz_divexact(v.get_mpz_t(), s.get_mpz_t(), q.get_den_mpz_t());
      v *= q.get_num();
      if (j <= coefCols_ && mpz_cmpabs(v.get_mpz_t(), weight_[i].get_mpz_t()) > 0) weight_[i] = abs(v);
    }
  }
  // Fraction-free elimination: row i := (pivot·row i - m(i, col)·pivot row) / previous pivot,
  // a division without remainder.
  mpz_class prev = 1;
  std::vector<Extended> pivotRow;
  int row = 1;
  for (int col = 1; col <= coefCols_ && row <= rows_; ++col) {
    // The decision must come before the search, or an entry that is only rounding noise could
    // become the pivot.
    if (bounded_)
      for (int i = row; i <= rows_; ++i) Decide(i, col);
    int p = 0;
    for (int i = row; i <= rows_; ++i) {
      // All rows still open have the same divisor, so it cancels in the comparison. With rows (2,
      // 100) and (1, 1) the second wins: 1·100 exceeds 2·1.
      const mpz_class& v = m_[Index(i, col)];
      if (sgn(v) == 0) continue;
      // |v| / weight(i) > |m(p, col)| / weight(p), compared as whole numbers.
      if (p == 0 || mpz_cmpabs(mpz_class(v * weight_[p]).get_mpz_t(),
                               mpz_class(m_[Index(p, col)] * weight_[i]).get_mpz_t()) > 0)
        p = i;
    }
    // Without a pivot the row index stays, and the next column is tried on the same row.
    if (p == 0) continue;
    if (p != row) SwapRows(p, row);
    const mpz_class pivot = m_[Index(row, col)];
    if (bounded_) {
      pivotRow.assign(cols_ + 1, 0);
      for (int j = col; j <= cols_; ++j) pivotRow[j] = Approx(row, j);
    }
    for (int i = row + 1; i <= rows_; ++i) {
      // This must precede the update below, which overwrites the entry and the divisor that the
      // factor is computed from.
      if (bounded_) CarryBounds(i, row, col, pivotRow);
      const mpz_class f = m_[Index(i, col)];
      for (int j = col + 1; j <= cols_; ++j) {
        mpz_class& v = m_[Index(i, j)];
        // A row whose factor is 0 is still multiplied and divided, so that all open rows keep a
        // common divisor. For rows (2, 1 | 4) and (4, 5 | 14) the second becomes 5·2 - 4·1 = 6 and
        // 14·2 - 4·4 = 12.
        v *= pivot;
        if (sgn(f) != 0) mpz_submul(v.get_mpz_t(), f.get_mpz_t(), m_[Index(row, j)].get_mpz_t());
        if (prev != 1) mpz_divexact(v.get_mpz_t(), v.get_mpz_t(), prev.get_mpz_t());
        meter.Add(Work(v, pivot));
      }
      m_[Index(i, col)] = 0;
      // The new whole numbers are the ordinary elimination's values times this pivot: 6 and 12
      // over 2 stand for 3 and 6. The pivot row itself keeps its earlier divisor.
      div_[i] = pivot;
      if (meter.Stopped()) return false;
    }
    prev = pivot;
    pivotCols_.push_back(col);
    ++row;
  }
  lastPivot_ = prev;
  scaleProduct_ = 1;
  for (int i = 1; i <= rows_; ++i) scaleProduct_ *= scale_[i];
  // The rows without a pivot: their right-hand sides are 0 or a contradiction.
  if (bounded_)
    for (int i = row; i <= rows_; ++i)
      for (int j = coefCols_ + 1; j <= cols_; ++j) Decide(i, j);
  state_ = TState::Eliminated;
  return true;
}

// Repeats the back substitution on bounds, from the last pivot up. Each result collects the bound
// of its right-hand entry, of the results below it and of the coefficients they meet, then is
// divided by the smallest size the pivot can have. It needs m_, div_ and scale_ still in echelon
// form.
void TEchelon::ReduceBounds(int j, const std::vector<mpz_class>& y) {
  const int r = Rank();
  std::vector<Extended> z(r + 1), zBound(r + 1, 0);
  for (int k = 1; k <= r; ++k) z[k] = Ratio(y[k], lastPivot_);
  for (int k = r; k >= 1; --k) {
    const int c = PivotCol(k);
    const Extended pivot = Approx(k, c), pivotBound = bound_[Index(k, c)];
    Extended sum = bound_[Index(k, j)];
    for (int l = k + 1; l <= r; ++l) {
      const int cl = PivotCol(l);
      sum = BoundSum(sum, BoundSum(BoundProduct(fabsl(Approx(k, cl)), zBound[l]),
                                   BoundProduct(fabsl(z[l]), bound_[Index(k, cl)])));
    }
    sum = BoundSum(sum, BoundProduct(fabsl(z[k]), pivotBound));
    zBound[k] = sum == 0 ? 0 : sum / (fabsl(pivot) - pivotBound);
  }
  for (int k = 1; k <= r; ++k) bound_[Index(k, j)] = zBound[k];
}

bool TEchelon::Reduce(const TPoll& poll) {
  TPollMeter meter(poll);
  const int r = Rank();
  std::vector<bool> pivotCol(cols_ + 1, false);
  for (int k = 1; k <= r; ++k) pivotCol[PivotCol(k)] = true;
  // Every other column j by fraction-free back substitution over the pivot columns: y(k) is
  // the last pivot times the reduced entry, a whole number (a minor over its determinant).
  std::vector<std::vector<mpz_class>> ys;
  std::vector<int> columns;
  for (int j = 1; j <= cols_; ++j) {
    if (pivotCol[j]) continue;
    std::vector<mpz_class> y(r + 1);
    for (int k = r; k >= 1; --k) {
      // The row's own divisor and scale cancel here. For (2, 1 | 4) and (0, 6 | 12) the last pivot
      // is 6: y(2) = 6·12/6 = 12 and y(1) = (6·4 - 1·12)/2 = 6, which stand for 2 and 1.
      mpz_class t = lastPivot_ * m_[Index(k, j)];
      for (int l = k + 1; l <= r; ++l) {
        mpz_submul(t.get_mpz_t(), m_[Index(k, PivotCol(l))].get_mpz_t(), y[l].get_mpz_t());
        meter.Add(Work(t, y[l]));
      }
      mpz_divexact(y[k].get_mpz_t(), t.get_mpz_t(), m_[Index(k, PivotCol(k))].get_mpz_t());
      if (meter.Stopped()) return false;
    }
    // Zeroing waits until the column is finished: a y changed earlier would enter the sums above
    // it, and the exact division there could leave a remainder.
    if (bounded_) {
      ReduceBounds(j, y);
      for (int k = 1; k <= r; ++k)
        if (NoiseFreeSign(Ratio(y[k], lastPivot_), bound_[Index(k, j)]) == NoSign) y[k] = 0;
    }
    ys.push_back(std::move(y));
    columns.push_back(j);
  }
  // Results are stored only now because every column reads the pivot columns in echelon form; a
  // stop before this point leaves the whole numbers as Eliminate made them.
  for (std::size_t n = 0; n < columns.size(); ++n)
    for (int k = 1; k <= r; ++k) m_[Index(k, columns[n])] = std::move(ys[n][k]);
  for (int k = 1; k <= r; ++k) {
    for (int l = 1; l <= r; ++l) {
      m_[Index(k, PivotCol(l))] = l == k ? lastPivot_ : mpz_class(0);
      bound_[Index(k, PivotCol(l))] = 0;
    }
    div_[k] = lastPivot_;
    // The scales are absorbed in the results. Determinant is unaffected, as Eliminate already
    // saved their product.
    scale_[k] = 1;
  }
  state_ = TState::Reduced;
  return true;
}

mpq_class TEchelon::Value(int i, int j) const {
  if (state_ == TState::Set) return input_[Index(i, j)];
  mpq_class q(m_[Index(i, j)], div_[i] * scale_[i]);
  // The quotient is neither in lowest terms nor sure to have a positive denominator, since pivots
  // can be negative.
  q.canonicalize();
  return q;
}

Extended TEchelon::Bound(int i, int j) const { return bound_[Index(i, j)]; }

bool TEchelon::Consistent() const {
  // Testing for exact 0 is enough, because Eliminate has already decided the bounded right-hand
  // sides of these rows.
  for (int i = Rank() + 1; i <= rows_; ++i)
    for (int j = coefCols_ + 1; j <= cols_; ++j)
      if (sgn(m_[Index(i, j)]) != 0) return false;
  return true;
}

mpq_class TEchelon::Determinant() const {
  if (Rank() < rows_ || Rank() < coefCols_) return 0;
  // The last pivot is the determinant of the rows as whole numbers.
  mpq_class det(lastPivot_ * sign_, scaleProduct_);
  det.canonicalize();
  return det;
}

// ---- Solving, inverting, multiplying ----

int TypedSolve(const TTypedMatrix& ab, std::vector<TTypedValue>& x) {
  const int n = ab.Rows();
  TEchelon e(n, n, 1);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n + 1; ++j) e.Set(i, j, ab(i, j));
  e.Eliminate();
  // Contradiction is tested before rank: x + y = 1 with x + y = 2 also has too few pivots, yet has
  // no solution.
  if (!e.Consistent()) return 0;
  if (e.Rank() < n) return -1;
  e.Reduce();
  x.assign(n + 1, TTypedValue{});
  for (int i = 1; i <= n; ++i) x[i] = e.Typed(i, n + 1);
  return 1;
}

TInverse TypedInverse(const TTypedMatrix& a, TTypedMatrix& inv, int& rank, mpq_class& det,
                      const TPoll& poll) {
  const int n = a.Rows();
  TEchelon e(n, n, n);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) e.Set(i, j, a(i, j));
    e.Set(i, n + i, mpq_class(1));
  }
  if (!e.Eliminate(poll)) return TInverse::Stopped;
  // Rank and determinant are set before the reduction, so a later stop leaves them valid while inv
  // is untouched.
  rank = e.Rank();
  det = e.Determinant();
  if (rank < n) return TInverse::Singular;
  if (!e.Reduce(poll)) return TInverse::Stopped;
  TPollMeter meter(poll);
  TTypedMatrix result(n, n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      result(i, j) = e.Typed(i, n + j);
      const mpq_class& q = result(i, j).q;
      if (meter.Add(16 + 4 * (mpz_size(q.get_num_mpz_t()) + mpz_size(q.get_den_mpz_t())))) return TInverse::Stopped;
    }
  inv = std::move(result);
  return TInverse::Regular;
}

TTypedMatrix TypedProduct(const TTypedMatrix& a, const TTypedMatrix& b, const TPoll& poll) {
  TPollMeter meter(poll);
  const int l = a.Rows(), m = std::min(a.Cols(), b.Rows()), n = b.Cols();
  TTypedMatrix c(l, n);
  for (int i = 1; i <= l; ++i)
    for (int j = 1; j <= n; ++j) {
      TTypedValue s;
      for (int k = 1; k <= m; ++k) {
        const TTypedValue& x = a(i, k);
        const TTypedValue& y = b(k, j);
        // Exact factors add no error, so the sum is extended without touching its bound.
        if (x.bound == 0 && y.bound == 0) {
          s.q += x.q * y.q;
        } else {
          s = s + x * y;
        }
        meter.Add(16 + (mpz_size(x.q.get_num_mpz_t()) + mpz_size(x.q.get_den_mpz_t())) *
                           (mpz_size(y.q.get_num_mpz_t()) + mpz_size(y.q.get_den_mpz_t())));
      }
      c(i, j) = std::move(s);
      if (meter.Stopped()) return TTypedMatrix();
    }
  return c;
}

TTypedMatrix TypedTranspose(const TTypedMatrix& a) {
  TTypedMatrix t(a.Cols(), a.Rows());
  for (int i = 1; i <= a.Rows(); ++i)
    for (int j = 1; j <= a.Cols(); ++j) t(j, i) = a(i, j);
  return t;
}

// ---- The routines on Matrix and Vektor ----

void ExchangeReal(Extended& a, Extended& b) { SwapExt(a, b); }

void GaussSolve(Matrix a, Vektor b, int n, Vektor& x, int& status) {
  n = Dim(n);
  TTypedMatrix ab = TypedMatrixOf(a, n, n + 1);
  for (int i = 1; i <= n; ++i) ab(i, n + 1).q = ExtendedRational(b[i]);
  std::vector<TTypedValue> y;
  status = TypedSolve(ab, y);
  if (status == 1)
    for (int i = 1; i <= n; ++i) x[i] = ToExtended(y[i].q);
}

namespace {

TEchelon EchelonOf(const Matrix& a, int n) {
  TEchelon e(n, n, 0);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) e.Set(i, j, ExtendedRational(a[i][j]));
  // Rank and determinant are complete after the forward pass, so no reduction follows.
  e.Eliminate();
  return e;
}

}  // namespace

int MatRank(Matrix a, int n) { return EchelonOf(a, Dim(n)).Rank(); }

Extended MatDet(Matrix a, int n) { return ToExtended(EchelonOf(a, Dim(n)).Determinant()); }

bool MatInverseRank(Matrix a, int n, Matrix& b, int& rank, Extended& det, Extended resolution) {
  n = Dim(n);
  TTypedMatrix t = TypedMatrixOf(a, n, n);
  // An entry of -4 gets the bound 4·resolution; an entry of 0 gets none and stays exact.
  if (resolution > 0)
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) t(i, j).bound = resolution * fabsl(a[i][j]);
  TTypedMatrix inv;
  mpq_class d;
  rank = 0;
  det = 0;
  if (TypedInverse(t, inv, rank, d) != TInverse::Regular) return false;
  // The inverse is rounded and checked in a local matrix first, so a throw on the way finds b
  // unchanged.
  Matrix r{};
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) r[i][j] = CheckFinite(ToExtended(inv(i, j).q));
  det = ToExtended(d);
  for (int i = 1; i <= n; ++i) std::copy_n(&r[i][1], n, &b[i][1]);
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
      // Each step rounds in Extended, unlike TypedProduct. As a and b are copies, c may be one of
      // the caller's operands.
      Extended s = 0;
      for (int k = 1; k <= m; ++k) s += a[i][k] * b[k][j];
      c[i][j] = s;
    }
}

void MatTranspose(Matrix a, int m, int n, Matrix& t) {
  m = Dim(m);
  n = Dim(n);
  // Clearing first does no harm when t is the caller's a, because a is a copy.
  for (auto& row : t) row.fill(0);
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j) t[j][i] = a[i][j];
}
