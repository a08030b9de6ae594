// Dense linear algebra on the leading block of a Matrix / Vektor (indices from 1).
//
// Sizes run from 1 to MaxDim (a size outside is clamped into that range). Matrices and vectors
// come in by value, so each routine works on its own copy; results go out through references.
// Entries outside the leading block are neither read nor changed unless a routine says so.
#pragma once

#include "ZfTypes.h"

// Exchanges the two values.
void ExchangeReal(Extended& a, Extended& b);

// Solves a·x = b for the leading n x n block by elimination with row pivoting (the largest
// magnitude in the column, the upper row on ties); an updated entry below 1e-15 times the
// largest magnitude of the numbers it was formed from counts as 0, so that the rounding noise of
// a singular block is recognised at any scale (entries of 1e9 as of 1e-16) and small entries
// that are no noise stay. status: 1 one solution (in x), 0 no solution, -1 infinitely many. x
// is written only for status 1.
void GaussSolve(Matrix a, Vektor b, int n, Vektor& x, int& status);

// The rank of the leading n x n block: n when MatDet is not 0, otherwise the number of pivots
// of a row-echelon form by row pivoting, updated entries below 1e-9 in magnitude counting as 0.
int MatRank(Matrix a, int n);

// The determinant of the leading n x n block: the closed formulas for n = 2 and 3, elimination
// with row pivoting otherwise (only then is a result below 1e-12 in magnitude cut to 0).
Extended MatDet(Matrix a, int n);

// b's leading n x n block := the inverse of a's, by Gauss-Jordan elimination with full
// pivoting. A singular block (no pivot left) or a result beyond the range throws MathFault and
// leaves b as it was.
void MatInverse(Matrix a, int n, Matrix& b);

// Inversion with its rank and determinant, singularity judged relative to the block's size:
// Gauss-Jordan elimination with full pivoting in which an entry no larger than 16·n·ε times
// the largest magnitude its row has held counts as 0. rank := the number of pivots found.
// When all n are found: det := the product of the pivots with the sign of the row exchanges,
// b's leading n x n block := the inverse, and the result is true (an inverse beyond the range
// throws MathFault and leaves b as it was). Otherwise det := 0, b is left as it was, and the
// result is false. A block whose entries are all of one small scale (0.001 times the unit
// matrix) is regular; one whose rows are dependent up to the rounding of its entries is not.
bool MatInverseRank(Matrix a, int n, Matrix& b, int& rank, Extended& det);

// c[i][j] := sum over k = 1..m of a[i][k]·b[k][j] for i = 1..l, j = 1..n; the rest of c stays.
void MatProduct(Matrix a, Matrix b, int l, int m, int n, Matrix& c);

// Every entry of t := 0, then t[j][i] := a[i][j] for i = 1..m, j = 1..n.
void MatTranspose(Matrix a, int m, int n, Matrix& t);
