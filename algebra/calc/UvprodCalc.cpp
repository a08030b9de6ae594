/*
 * Lays out a × b and its length as text columns. The length comes from the unrounded cross
 * product, so it does not inherit the rounding of the cells shown.
 */
#include "UvprodCalc.h"

#include "UsprodCalc.h"
#include "core/calc/Uformat.h"

std::vector<std::string> VProdLines(const TTypedVec3& a, const TTypedVec3& b) {
  const TTypedVec3 c = Cross(a, b);
  const auto A = VectorCells(a), B = VectorCells(b), C = VectorCells(c);
  return {"",
          "     ->  " + A[0] + "     ->  " + B[0],
          "     a = " + A[1] + "     b = " + B[1],
          "         " + A[2] + "         " + B[2],
          "",
          " ->  ->  " + C[0] + "    ->  ->  ",
          " a x b = " + C[1] + "   |a x b|= " + ScaledFloatText(8, ShownSqrt(Dot(c, c), 8), 0),
          "         " + C[2]};
}
