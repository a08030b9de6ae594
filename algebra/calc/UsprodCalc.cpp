#include "UsprodCalc.h"

#include <cmath>

#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"
#include "core/text/UText.h"

std::array<std::string, 3> VectorCells(const TVec3& v) {
  std::array<std::string, 3> c;
  ColumnCells(c[0], c[1], c[2], v.x, v.y, v.z);
  return c;
}

TSProdResult ScalarProduct(const TVec3& a, const TVec3& b) {
  TSProdResult r;
  r.product = a.x * b.x + a.y * b.y + a.z * b.z;
  r.lengthA = sqrtl(a.x * a.x + a.y * a.y + a.z * a.z);
  r.lengthB = sqrtl(b.x * b.x + b.y * b.y + b.z * b.z);
  r.hasAngle = r.lengthA != 0 && r.lengthB != 0;
  if (r.hasAngle) {
    const Extended cx = a.y * b.z - a.z * b.y, cy = a.z * b.x - a.x * b.z,
                   cz = a.x * b.y - a.y * b.x;
    r.angle = atan2l(sqrtl(cx * cx + cy * cy + cz * cz), r.product) * 180 / Pi;
  }
  return r;
}

std::vector<std::string> SProdLines(const TVec3& a, const TVec3& b) {
  const TSProdResult r = ScalarProduct(a, b);
  const auto A = VectorCells(a), B = VectorCells(b);
  std::vector<std::string> lines{"",
                                 "   ->  " + A[0] + "   ->  " + B[0],
                                 "   a = " + A[1] + "   b = " + B[1],
                                 "       " + A[2] + "       " + B[2],
                                 "",
                                 GetText(ISProd, 2) + FloatText(8, r.product),
                                 "",
                                 GetText(ISProd, 3) + FloatText(8, r.lengthA),
                                 "",
                                 GetText(ISProd, 4) + FloatText(8, r.lengthB)};
  if (r.hasAngle) {
    lines.emplace_back();
    lines.push_back(GetText(ISProd, 5) + FloatText(8, r.angle) + "°");
  }
  return lines;
}
