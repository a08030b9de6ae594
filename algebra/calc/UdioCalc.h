// Integer solutions of a·x + b·y + c = 0 for whole a, b, c: the computation of the Diophantine
// worksheet. The arithmetic is exact; the solution set is x = x0 + xt·t, y = y0 + yt·t.
#pragma once

#include <string>
#include <vector>

#include "UBigInt.h"
#include "core/calc/ZfTypes.h"

struct TDioSolution {
  int state = 0;  // 0 no solution, 1 the family in t, 2 every pair (0 = 0)
  TBigInt x0, xt, y0, yt;
};

// A greatest common divisor g of A and B (it can come out negative) with A·u + B·v = g; B != 0.
void ExtEuclid(const TBigInt& A, const TBigInt& B, TBigInt& g, TBigInt& u, TBigInt& v);

// The solutions of a·x + b·y + c = 0. When the particular solution's x0 has more than 15
// digits it is moved along the set to the smallest x0 >= 0.
TDioSolution SolveDiophantine(const TBigInt& a, const TBigInt& b, const TBigInt& c);

// The header "a·x + b·y + c = 0 ;   x,y " + integerWord of the worksheet.
std::string DioHeader(Extended a, Extended b, Extended c, const std::string& integerWord);

// The solution line ("L = {}", "L = { ( t | s ) }" or "L = { ( x0 + xt·t | y0 + yt·t ) }"
// with every digit).
std::string DioSolutionLine(const TDioSolution& s);
