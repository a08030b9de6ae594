/*
 * Finds the sphere through four points from three linear equations and writes its equation, centre
 * and radius. The unknown is the vector from A to the centre, which serves twice: added to A it
 * gives M, and its squared length is r². Values stay TTypedValue during the algebra and become
 * plain numbers for display.
 */
#include "Ukugel2Calc.h"

#include "core/calc/MathFault.h"
#include "core/calc/UMatrix.h"
#include "core/calc/Uformat.h"
#include "core/text/UText.h"
#include "geometry3d/calc/USpaceCalc.h"

namespace {

constexpr int Coplanar = 9;

// A point with each coordinate rounded once to the digits of PointText3 at the width.
std::string Point(const std::string& name, const TTypedVec3& p, int width) {
  // Whole-number division: width 15 gives 3 digits, width 21 gives 5.
  const int digits = (width - 4) / 3;
  return PointText3(name, {ShownValue(p[0], digits), ShownValue(p[1], digits), ShownValue(p[2], digits)}, width, 0);
}

}  // namespace

std::vector<std::string> Kugel2Lines(const std::array<TTypedVec3, 4>& p) {
  // The centre relative to A, c = M - A, from 2·(Q - A)·c = |Q - A|² for Q = B, C, D.
  TTypedMatrix system(3, 4);
  for (int k = 1; k <= 3; ++k) {
    // M is equally far from A and Q, so the squares of c cancel and one linear equation remains. A
    // = (0, 0, 0) and B = (2, 0, 0) give 4·c[1] = 4, hence c[1] = 1.
    TTypedVec3 e;
    for (int j = 0; j < 3; ++j) e[j] = p[k][j] - p[0][j];
    const TTypedValue two{2, 0};
    for (int j = 1; j <= 3; ++j) system(k, j) = two * e[j - 1];
    system(k, 4) = e[0] * e[0] + e[1] * e[1] + e[2] * e[2];
  }
  std::vector<TTypedValue> c;
  CheckMath(TypedSolve(system, c) == 1, Coplanar);
  TTypedVec3 m;
  for (int j = 0; j < 3; ++j) m[j] = p[0][j] + c[j + 1];
  // A lies on the sphere, so the length of c is already the radius; c counts from 1, like the
  // matrix.
  const TTypedValue r2 = c[1] * c[1] + c[2] * c[2] + c[3] * c[3];
  const Extended r = ShownSqrt(r2, 8);

  std::vector<std::string> lines;
  lines.push_back(GetText(IKugel2, 2));
  lines.push_back(Point("A", p[0], 15) + ", " + Point("B", p[1], 15) + ", " + Point("C", p[2], 15) + ", " +
                  Point("D", p[3], 15));
  lines.push_back("");
  std::string s1, s2, s3;
  ColumnCells(s1, s2, s3, ShownValue(m[0], 12), ShownValue(m[1], 12), ShownValue(m[2], 12), 0);
  AddHeading(lines, IKugel2, 3);
  lines.push_back("     | ->    " + s1 + " |2 ");
  lines.push_back(" K : | x   - " + s2 + " |   = " + ScaledFloatText(8, ShownValue(r2, 8), 0));
  lines.push_back("     |       " + s3 + " |");
  lines.push_back("");
  AddHeading(lines, IKugel2, 4);
  lines.push_back(Point("  M", m, 21));
  lines.push_back("  r = " + ScaledFloatText(8, r, 0));
  return lines;
}
