#include "UvprodCalc.h"

#include <cmath>

#include "UsprodCalc.h"
#include "core/calc/Uformat.h"

TVec3 VectorProduct(const TVec3& a, const TVec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

std::vector<std::string> VProdLines(const TVec3& a, const TVec3& b) {
  const TVec3 c = VectorProduct(a, b);
  const auto A = VectorCells(a), B = VectorCells(b), C = VectorCells(c);
  return {"",
          "     ->  " + A[0] + "     ->  " + B[0],
          "     a = " + A[1] + "     b = " + B[1],
          "         " + A[2] + "         " + B[2],
          "",
          " ->  ->  " + C[0] + "    ->  ->  ",
          " a x b = " + C[1] + "   |a x b|= " + FloatText(8, sqrtl(c.x * c.x + c.y * c.y + c.z * c.z)),
          "         " + C[2]};
}
