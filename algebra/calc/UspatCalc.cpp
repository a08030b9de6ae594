#include "UspatCalc.h"

#include "UsprodCalc.h"
#include "core/calc/UMatrix.h"
#include "core/calc/Uformat.h"

Extended TripleProduct(const TVec3& a, const TVec3& b, const TVec3& c) {
  Matrix m{};
  const TVec3* v[3] = {&a, &b, &c};
  for (int j = 1; j <= 3; ++j) {
    m[1][j] = v[j - 1]->x;
    m[2][j] = v[j - 1]->y;
    m[3][j] = v[j - 1]->z;
  }
  return MatDet(m, 3);
}

std::vector<std::string> SpatLines(const TVec3& a, const TVec3& b, const TVec3& c) {
  const auto A = VectorCells(a), B = VectorCells(b), C = VectorCells(c);
  return {"",
          "  ->  " + A[0] + "     ->  " + B[0] + "   ->  " + C[0],
          "  a = " + A[1] + "     b = " + B[1] + "   c = " + C[1],
          "      " + A[2] + "         " + B[2] + "       " + C[2],
          "",
          "    ->  ->    ->  ",
          "  ( a x b ) · c = " + FloatText(8, TripleProduct(a, b, c))};
}
