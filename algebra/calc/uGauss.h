// Gauss-Jordan elimination of a square linear system with its solution set.
//
// The augmented matrix holds the coefficients of equation i in A[i][1..n] and its right-hand
// side in A[i][n + 1]. The elimination pivots on rows (the largest magnitude in the column, the
// upper row on ties) and, where a column has no pivot left, exchanges columns, so that the
// unknowns without a pivot end up in the last column positions as the free parameters t, s, r,
// q and p (named from the last position backwards). Rows without any coefficient left move below
// the others before a column is exchanged.
#pragma once

#include <string>

#include "core/calc/ZfTypes.h"

// Solves the system of n equations in n unknowns (1 <= n < MaxDim). On return L holds the
// solution line ("L = { ( 2; 1)}", "L = { ( 3-2t; t ) | t ϵ R }", "L = { }" for no solution),
// Ref the row echelon form and Rref the reduced row echelon form, both in rows 1..n, columns
// 1..n + 1 with the coefficient columns in the order of the unknowns; other entries of Ref and
// Rref are left as they were. A system whose entries are all 0 gives message 37 ("allgemeingültig")
// as L and leaves Ref and Rref untouched.
void GaussJordan(Matrix A, int n, Matrix& Ref, std::string& L, Matrix& Rref);

// x rounded to 14 decimals: trunc(x * 1e14 + 0.5) / 1e14.
Extended RoundTo14(Extended x);

// One parameter term of a solution entry: the coefficient x cut after 14 decimals, then "-t"
// for -1, "" for 0, "t" for 1, else the coefficient with 9 significant digits and the name
// ("2.5t", "-0.333333333t"). SignedParamTerm puts "+" before a positive coefficient.
std::string ParamTerm(const std::string& name, Extended x);
std::string SignedParamTerm(const std::string& name, Extended x);
