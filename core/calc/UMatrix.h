// Dense linear algebra: one exact elimination under every solver, rank, determinant and inverse.
//
// A typed number is the rational it writes (UExact.h), so a matrix of typed numbers is
// eliminated exactly: an entry is 0 only when it is exactly 0, and the results are exact
// rationals that the worksheets round once, to the digits they show. An entry that is a term
// with functions (sqrt(2), sin(pi)) has only the evaluator's value and the bound of its
// rounding; the bounds are carried through the elimination, and only such an entry is 0 by
// decision: when it lies within NoiseMargin bounds of 0 (TypedZero, the sign scans' decision).
// So the same matrix has the same rank in every worksheet.
//
// The routines on Matrix / Vektor (indices from 1, sizes 1..MaxDim, a size outside clamped)
// take each Extended entry as the exact number it is; they work on their own copies and give
// their results, rounded to the nearest Extended, through references. Entries outside the
// leading block are neither read nor changed unless a routine says so.
#pragma once

#include <gmpxx.h>

#include <limits>
#include <vector>

#include "UExact.h"
#include "UPoll.h"
#include "ZfTypes.h"

// Exchanges the two values.
void ExchangeReal(Extended& a, Extended& b);

// A matrix of typed values, rows x cols, indices from 1.
class TTypedMatrix {
 public:
  TTypedMatrix(int rows = 0, int cols = 0);
  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  TTypedValue& operator()(int i, int j) { return v_[Index(i, j)]; }
  const TTypedValue& operator()(int i, int j) const { return v_[Index(i, j)]; }

 private:
  std::size_t Index(int i, int j) const { return static_cast<std::size_t>(i - 1) * cols_ + (j - 1); }
  int rows_, cols_;
  std::vector<TTypedValue> v_;
};

// The leading rows x cols block of m, each entry exact.
TTypedMatrix TypedMatrixOf(const Matrix& m, int rows, int cols);
// Each entry rounded to Digits significant digits (ShownValue; 0 where it is 0 by the decision,
// TypedZero), into the leading block of a Matrix (rows and columns up to MaxDim), for the result
// pages; the rest is 0. Long work: with a meter it counts the work and stops when the meter's
// poll says so (the rest of the result then 0; the caller asks meter->Stopped()).
Matrix ShownMatrix(const TTypedMatrix& m, int digits, TPollMeter* meter = nullptr);

// The row echelon form of an augmented block (rows x coefficient columns, then right-hand
// columns) and its reduced form, exactly.
//
// Row pivoting: the entry of the column that is largest relative to the largest coefficient its
// row was given, the upper row on ties; a column without a non-zero entry on or below the
// current row is passed over, so the pivots stand in rows 1..Rank() and the rows below hold only
// zero coefficients. The elimination is fraction-free on whole numbers (each row multiplied by
// the common denominator of its entries; every entry of the work is a minor of that block, so
// their size grows no faster than the determinants), and the values are the exact rationals of
// the usual elimination. Where entries carry bounds, the decision falls on each column's
// candidates for the pivot when the column comes and on the right-hand sides of the rows without
// a pivot: what it calls 0 becomes exactly 0; Reduce then also makes the results within their
// bounds of 0 exactly 0. Long work: Eliminate and Reduce ask the poll and return false when it
// says stop (the form is then unfinished). Indices run from 1.
class TEchelon {
 public:
  TEchelon(int rows, int coefCols, int rhsCols);

  void Set(int i, int j, const TTypedValue& v);
  void Set(int i, int j, const mpq_class& q) { Set(i, j, TTypedValue{q, 0}); }

  // The forward elimination.
  bool Eliminate(const TPoll& poll = {});
  // After Eliminate: the reduced form, each pivot row divided by its pivot and every pivot
  // column cleared above its pivot.
  bool Reduce(const TPoll& poll = {});

  // Entry (i, j) of the current form (as set, the echelon form, the reduced form) and the bound
  // of its rounding (0: exact).
  mpq_class Value(int i, int j) const;
  Extended Bound(int i, int j) const;
  TTypedValue Typed(int i, int j) const { return {Value(i, j), Bound(i, j)}; }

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
  // After Eliminate (and Reduce): the determinant of the coefficient block; 0 when Rank() is
  // below the number of rows or of coefficient columns.
  mpq_class Determinant() const;

 private:
  enum class TState { Set, Eliminated, Reduced };
  std::size_t Index(int i, int j) const { return static_cast<std::size_t>(i - 1) * cols_ + (j - 1); }
  // The value of work entry (i, j) as Extended (for the decision and the bounds).
  Extended Approx(int i, int j) const;
  // The decision on work entry (i, j): a bounded entry within its bounds of 0 becomes 0.
  void Decide(int i, int j);
  void SwapRows(int r1, int r2);
  // The bounds of row i after it takes f times the pivot row k (pivot column c).
  void CarryBounds(int i, int k, int c, const std::vector<Extended>& pivotRow);
  void ReduceBounds(int j, const std::vector<mpz_class>& y);

  int rows_, coefCols_, cols_;
  TState state_ = TState::Set;
  bool bounded_ = false;
  std::vector<mpq_class> input_;
  std::vector<Extended> bound_;
  // The work: entry (i, j) is m_(i, j) / (div_[i] · scale_[i]).
  std::vector<mpz_class> m_;
  std::vector<mpz_class> scale_, div_, weight_;
  mpz_class lastPivot_{1}, scaleProduct_{1};
  std::vector<int> pivotCols_;
  int sign_ = 1;
};

// Solves a·x = b for the n x n block a (n x n + 1: the right-hand side last) with the decision
// above. Status 1: one solution, in x (exact, with bounds); 0: no solution; -1: infinitely many.
int TypedSolve(const TTypedMatrix& ab, std::vector<TTypedValue>& x);

// The inverse of the n x n block under the decision, with rank and determinant: Regular (inv
// and det set), Singular (rank set, det 0, inv left as it was) or Stopped by the poll.
enum class TInverse { Regular, Singular, Stopped };
TInverse TypedInverse(const TTypedMatrix& a, TTypedMatrix& inv, int& rank, mpq_class& det,
                      const TPoll& poll = {});

// a·b exactly (bounds carried); an empty matrix when stopped by the poll.
TTypedMatrix TypedProduct(const TTypedMatrix& a, const TTypedMatrix& b, const TPoll& poll = {});
TTypedMatrix TypedTranspose(const TTypedMatrix& a);

// Solves a·x = b for the leading n x n block. status: 1 one solution (in x), 0 no solution,
// -1 infinitely many. x is written only for status 1.
void GaussSolve(Matrix a, Vektor b, int n, Vektor& x, int& status);

// The rank of the leading n x n block: its number of pivots.
int MatRank(Matrix a, int n);

// The determinant of the leading n x n block (0 for fewer than n pivots), rounded once.
Extended MatDet(Matrix a, int n);

// b's leading n x n block := the inverse of a's. A singular block or a result beyond the range
// throws MathFault and leaves b as it was.
void MatInverse(Matrix a, int n, Matrix& b);

// A block formed by computation in Extended (a Gram matrix of rounded values, normal equations)
// passes the rounding of its entries to MatInverseRank: each entry is then taken as within
// resolution times its magnitude, and decided as a bounded entry. 0: the entries are exact.
constexpr Extended ComputedResolution = 64 * std::numeric_limits<Extended>::epsilon();

// Inversion with its rank and determinant: rank := the number of pivots. When all n are found:
// det := the determinant, b's leading n x n block := the inverse, and the result is true (an
// inverse beyond the range throws MathFault and leaves b as it was). Otherwise det := 0, b is
// left as it was, and the result is false.
bool MatInverseRank(Matrix a, int n, Matrix& b, int& rank, Extended& det, Extended resolution = 0);

// c[i][j] := sum over k = 1..m of a[i][k]·b[k][j] for i = 1..l, j = 1..n; the rest of c stays.
void MatProduct(Matrix a, Matrix b, int l, int m, int n, Matrix& c);

// Every entry of t := 0, then t[j][i] := a[i][j] for i = 1..m, j = 1..n.
void MatTranspose(Matrix a, int m, int n, Matrix& t);
