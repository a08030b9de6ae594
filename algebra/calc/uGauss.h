// Gauss-Jordan elimination of a square linear system with its solution set.
//
// The augmented matrix holds the coefficients of equation i in A[i][1..n] and its right-hand
// side in A[i][n + 1]. The elimination is the shared one of the matrix routines (TEchelon:
// row pivoting, the largest magnitude in the column, the upper row on ties, and its decision of
// what is 0), so the linear-systems worksheet finds the rank and solvability that the other
// solvers find for the same numbers. The unknowns without a pivot are the free parameters t, s,
// r, q and p, named from the last of them backwards.
#pragma once

#include <string>

#include "core/calc/ZfTypes.h"

// Solves the system of n equations in n unknowns (1 <= n < MaxDim). On return L holds the
// solution line ("L = { ( 2; 1)}", "L = { ( 3-2t; t ) | t ϵ R }", "L = { }" for no solution,
// "L = {  Dimension > 5 }" for more free parameters than names), Ref the row echelon form and
// Rref the reduced row echelon form, both in rows 1..n, columns 1..n + 1; other entries of Ref
// and Rref are left as they were. A system whose entries are all 0 gives message 37
// ("allgemeingültig") as L and leaves Ref and Rref untouched.
void GaussJordan(Matrix A, int n, Matrix& Ref, std::string& L, Matrix& Rref);

// One parameter term of a solution entry: "" for 0, "t" and "-t" for a coefficient that is 1
// or -1 to 15 significant digits, else the coefficient with 9 significant digits and the name
// ("2.5t", "-0.333333333t"). SignedParamTerm puts "+" before a positive coefficient.
std::string ParamTerm(const std::string& name, Extended x);
std::string SignedParamTerm(const std::string& name, Extended x);
