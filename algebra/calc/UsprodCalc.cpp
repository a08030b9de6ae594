/*
 * Turns two typed vectors into the numbers and memo lines of the scalar product. ScalarProduct
 * rounds the product and both lengths separately from unrounded dot products and needs Cross only
 * for the angle. SProdLines adds the vectors through VectorCells and drops the angle line when a
 * length is 0.
 */
#include "UsprodCalc.h"

#include <cmath>

#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"
#include "core/text/UText.h"

std::array<std::string, 3> VectorCells(const TTypedVec3& v) {
  std::array<std::string, 3> c;
  ColumnCells(c[0], c[1], c[2], ShownValue(v[0], 12), ShownValue(v[1], 12), ShownValue(v[2], 12), 0);
  return c;
}

TTypedValue Dot(const TTypedVec3& a, const TTypedVec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

TTypedVec3 Cross(const TTypedVec3& a, const TTypedVec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

TSProdResult ScalarProduct(const TTypedVec3& a, const TTypedVec3& b) {
  TSProdResult r;
  const TTypedValue dot = Dot(a, b), aa = Dot(a, a), bb = Dot(b, b);
  r.product = ShownValue(dot, 8);
  r.lengthA = ShownSqrt(aa, 8);
  r.lengthB = ShownSqrt(bb, 8);
  // A zero vector has no direction; without this test atan2l(0, 0) would show a meaningless angle
  // of 0.
  r.hasAngle = r.lengthA != 0 && r.lengthB != 0;
  if (r.hasAngle) {
    const TTypedVec3 c = Cross(a, b);
    const TTypedValue cc = Dot(c, c);
    // TypedZero decides before the conversion, so a mere rounding remainder does not tilt parallel
    // vectors away from 0° or 180°.
    const Extended sine = TypedZero(cc) ? 0 : sqrtl(ToExtended(cc.q));
    const Extended cosine = TypedZero(dot) ? 0 : ToExtended(dot.q);
    // Sine and cosine both carry the factor |a|·|b|, which cancels here: (1,0,0) and (1,1,0) give
    // 1 and 1, so 45°.
    r.angle = atan2l(sine, cosine) * 180 / Pi;
  }
  return r;
}

std::vector<std::string> SProdLines(const TTypedVec3& a, const TTypedVec3& b) {
  const TSProdResult r = ScalarProduct(a, b);
  const auto A = VectorCells(a), B = VectorCells(b);
  std::vector<std::string> lines{"",
                                 "   ->  " + A[0] + "   ->  " + B[0],
                                 "   a = " + A[1] + "   b = " + B[1],
                                 "       " + A[2] + "       " + B[2],
                                 "",
                                 GetText(ISProd, 2) + ScaledFloatText(8, r.product, 0),
                                 "",
                                 GetText(ISProd, 3) + ScaledFloatText(8, r.lengthA, 0),
                                 "",
                                 GetText(ISProd, 4) + ScaledFloatText(8, r.lengthB, 0)};
  if (r.hasAngle) {
    lines.emplace_back();
    lines.push_back(GetText(ISProd, 5) + FloatText(8, r.angle) + "°");
  }
  return lines;
}
