// Dense linear algebra on the leading block of a Matrix / Vektor (indices from 1).
//
// Sizes run from 1 to MaxDim (a size outside is clamped into that range). Matrices and vectors
// come in by value, so each routine works on its own copy; results go out through references.
// Entries outside the leading block are neither read nor changed unless a routine says so.
#pragma once

#include <cmath>
#include <vector>

#include "ZfTypes.h"

// Exchanges the two values.
void ExchangeReal(Extended& a, Extended& b);

// The rank decision of every solver, rank, determinant and inverse.
//
// Typed numbers are taken at 15 significant digits, the digits the program reads and shows: an
// entry stands for any number within TypedResolution of its size. Elimination forms each entry
// as a sum of terms (the entry and the multiples of pivot rows subtracted from it) and keeps,
// beside its value, the sum of the magnitudes of those terms. An entry whose magnitude is at
// most TypedResolution times that sum is 0: its digits are the rounding of the digits it was
// formed from, whatever the scale of its row or column (rows of 1e-9 and of 1e12 in one block
// are judged alike), and a small entry typed as it is stays. A block formed by computation (a
// product of matrices) names its own resolution; the rounding of the elimination itself,
// 16·n·ε, is the least one.
constexpr Extended TypedResolution = 1e-15L;
// The resolution of a Gram matrix Aᵀ·A formed by computation (normal equations too): only the
// rounding of the elimination decides. A's rank at its typed digits shows in Aᵀ·A at the square
// of their resolution, below what the arithmetic resolves.
constexpr Extended ComputedResolution = 0;

// Row echelon form of an augmented block (rows x coefficient columns, then right-hand
// columns), by row pivoting: the entry of the column that is largest relative to the largest
// coefficient its row was given, the upper row on ties (so a row's scale does not choose); a
// column without a non-zero entry on or below the current row is passed over, so the pivots
// stand in rows 1..Rank() and the rows below hold only zero coefficients. The decision falls
// on each column's candidates for the pivot when the column comes, and on the right-hand
// sides of the rows without a pivot: what it calls 0 becomes exactly 0. Any other entry is
// made 0 only when it is no more than the rounding of the arithmetic (16·n·ε of its size), so
// the echelon form keeps every digit the arithmetic gives. Indices run from 1.
class TEchelon {
 public:
  TEchelon(int rows, int coefCols, int rhsCols, Extended resolution = TypedResolution);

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

// Solves a·x = b for the leading n x n block with the decision above. status: 1 one solution
// (in x), 0 no solution (a row without a pivot keeps a right-hand side that is not 0), -1
// infinitely many. x is written only for status 1.
void GaussSolve(Matrix a, Vektor b, int n, Vektor& x, int& status);
// The same for a block the caller formed from typed values: aSize[i][j] and bSize[i] are the
// sums of the magnitudes of the typed values each entry was formed from (the differences of
// far-away coordinates carry the rounding of the coordinates, not of the difference).
void GaussSolve(Matrix a, Vektor b, int n, Vektor& x, int& status, const Matrix& aSize,
                const Vektor& bSize);

// The rank of the leading n x n block: its number of pivots under the decision.
int MatRank(Matrix a, int n);

// The determinant of the leading n x n block: 0 when the decision finds fewer than n pivots;
// otherwise the closed formulas for n = 2 and 3 and the product of the pivots for other n.
Extended MatDet(Matrix a, int n);

// b's leading n x n block := the inverse of a's. A block that the decision finds singular or a
// result beyond the range throws MathFault and leaves b as it was.
void MatInverse(Matrix a, int n, Matrix& b);

// Inversion with its rank and determinant under the decision (resolution: that of the
// entries, TypedResolution for typed ones). rank := the number of pivots. When all n are
// found: det := the product of the pivots with the sign of the row exchanges, b's leading
// n x n block := the inverse, and the result is true (an inverse beyond the range throws
// MathFault and leaves b as it was). Otherwise det := 0, b is left as it was, and the result
// is false. A block whose entries are all of one small scale (0.001 times the unit matrix) is
// regular; one whose rows are dependent up to the rounding of its entries is not.
bool MatInverseRank(Matrix a, int n, Matrix& b, int& rank, Extended& det,
                    Extended resolution = TypedResolution);

// c[i][j] := sum over k = 1..m of a[i][k]·b[k][j] for i = 1..l, j = 1..n; the rest of c stays.
void MatProduct(Matrix a, Matrix b, int l, int m, int n, Matrix& c);

// Every entry of t := 0, then t[j][i] := a[i][j] for i = 1..m, j = 1..n.
void MatTranspose(Matrix a, int m, int n, Matrix& t);
