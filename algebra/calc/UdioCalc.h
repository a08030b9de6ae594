// Integer solutions of a·x + b·y + c = 0 for whole a, b, c: the computation of the Diophantine
// worksheet. The arithmetic is exact; the solution set is x = x0 + xt·t, y = y0 + yt·t.
#pragma once

#include <gmpxx.h>

#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"

struct TDioSolution {
  int state = 0;  // 0 no solution, 1 the family in t, 2 every pair (0 = 0)
  mpz_class x0, xt, y0, yt;
};

// A greatest common divisor g of A and B (it can come out negative) with A·u + B·v = g; B != 0.
// Quotients are truncated toward zero, as the solution set's particular solution relies on.
void ExtEuclid(const mpz_class& A, const mpz_class& B, mpz_class& g, mpz_class& u, mpz_class& v);

// The solutions of a·x + b·y + c = 0. When the particular solution's x0 has more than 15
// digits it is moved along the set to the smallest x0 >= 0.
TDioSolution SolveDiophantine(const mpz_class& a, const mpz_class& b, const mpz_class& c);

// The header "a·x + b·y + c = 0 ;   x,y " + integerWord of the worksheet.
std::string DioHeader(Extended a, Extended b, Extended c, const std::string& integerWord);

// The solution line ("L = {}", "L = { ( t | s ) }" or "L = { ( x0 + xt·t | y0 + yt·t ) }"
// with every digit).
std::string DioSolutionLine(const TDioSolution& s);
