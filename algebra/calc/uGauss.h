// Gauss-Jordan elimination of a square linear system with its solution set.
//
// The augmented matrix holds the coefficients of equation i in A(i, 1..n) and its right-hand
// side in A(i, n + 1), as typed: exact rationals, or terms with their rounding bound. The
// elimination is the shared exact one of the matrix routines (TEchelon: row pivoting, the
// largest entry relative to its row, the upper row on ties; a term's value is 0 only by the
// shared decision), so the linear-systems worksheet finds the rank and solvability that the
// other solvers find for the same numbers, and the forms and the solution hold exact values. The
// unknowns without a pivot are the free parameters t, s, r, q and p, named from the last of them
// backwards.
#pragma once

#include <gmpxx.h>

#include <string>

#include "core/calc/UMatrix.h"
#include "core/calc/UPoll.h"

// Solves the system of n equations in n unknowns (1 <= n < MaxDim). On return L holds the
// solution line ("L = { ( 2; 1)}", "L = { ( 3-2t; t ) | t ϵ R }", "L = { }" for no solution,
// "L = {  Dimension > 5 }" for more free parameters than names), Ref the row echelon form and
// Rref the reduced row echelon form, both n x (n + 1). Constants are rounded once to 15
// significant digits, parameter coefficients to 9. A system whose entries are all 0 gives
// message 37 ("allgemeingültig") as L and leaves Ref and Rref untouched. Long work: false when
// the poll stopped it (L, Ref and Rref then as they were).
bool GaussJordan(const TTypedMatrix& A, int n, TTypedMatrix& Ref, std::string& L, TTypedMatrix& Rref,
                 const TPoll& poll = {});

// One parameter term of a solution entry: "" for 0, "t" and "-t" for a coefficient that is 1
// or -1 to 15 significant digits, else the coefficient rounded to 9 significant digits and the
// name ("2.5t", "-0.333333333t"). SignedParamTerm puts "+" before a positive coefficient.
std::string ParamTerm(const std::string& name, const mpq_class& x);
std::string SignedParamTerm(const std::string& name, const mpq_class& x);
