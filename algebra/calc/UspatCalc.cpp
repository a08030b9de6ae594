/*
 * Gets the triple product from the determinant of an exact elimination instead of combining Dot
 * and Cross, and sets it under the three vectors.
 */
#include "UspatCalc.h"

#include "UsprodCalc.h"
#include "core/calc/UMatrix.h"
#include "core/calc/Uformat.h"

mpq_class TripleProduct(const TTypedVec3& a, const TTypedVec3& b, const TTypedVec3& c) {
  TEchelon e(3, 3, 0);
  const TTypedVec3* v[3] = {&a, &b, &c};
  // Set counts rows and columns from 1, the vectors from 0: the second component of b goes to row
  // 2, column 2.
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 3; ++i) e.Set(i, j, (*v[j - 1])[i - 1]);
  e.Eliminate();
  return e.Determinant();
}

std::vector<std::string> SpatLines(const TTypedVec3& a, const TTypedVec3& b, const TTypedVec3& c) {
  const auto A = VectorCells(a), B = VectorCells(b), C = VectorCells(c);
  return {"",
          "  ->  " + A[0] + "     ->  " + B[0] + "   ->  " + C[0],
          "  a = " + A[1] + "     b = " + B[1] + "   c = " + C[1],
          "      " + A[2] + "         " + B[2] + "       " + C[2],
          "",
          "    ->  ->    ->  ",
          "  ( a x b ) · c = " + ScaledFloatText(8, ShownValue(TripleProduct(a, b, c), 8), 0)};
}
