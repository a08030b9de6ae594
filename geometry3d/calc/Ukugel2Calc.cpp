#include "Ukugel2Calc.h"

#include <cmath>

#include "core/calc/MathFault.h"
#include "core/calc/UGeometry.h"
#include "core/calc/UMatrix.h"
#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"
#include "core/text/UText.h"
#include "geometry3d/calc/USpaceCalc.h"

namespace {

constexpr int Coplanar = 9;

// Whether the four points lie in one plane up to rounding.
bool InOnePlane(const TVec3 (&p)[4]) {
  const TVec3 e1 = VecSub(p[1], p[0]), e2 = VecSub(p[2], p[0]), e3 = VecSub(p[3], p[0]);
  const Extended l1 = VecNorm(e1), l2 = VecNorm(e2), l3 = VecNorm(e3);
  Extended place = 0;  // the largest coordinate: typed values are rounded relative to it
  for (const TVec3& q : p) place = FMax(place, Place(q));
  // The volume at the size of the figure's edges; where the points lie adds the rounding of
  // their coordinates, carried into the volume by the faces.
  const Extended volume = VecDot(e1, VecCross(e2, e3));
  return Negligible(volume, l1 * l2 * l3, place * (l1 * l2 + l2 * l3 + l3 * l1));
}

}  // namespace

std::vector<std::string> Kugel2Lines(const TVec3 (&p)[4]) {
  CheckMath(!InOnePlane(p), Coplanar);
  Matrix a{}, aSize{};
  Vektor b{}, x{}, bSize{};
  // The centre relative to A, c = M - A, from 2·(Q - A)·c = |Q - A|² for Q = B, C, D: with the
  // points far from the origin their squares would cancel away the digits. The entries carry
  // the rounding of the coordinates they were formed from.
  for (int k = 1; k <= 3; ++k) {
    const TVec3 e = VecSub(p[k], p[0]);
    const Extended ex[3] = {e.x, e.y, e.z};
    const Extended sx[3] = {fabsl(p[k].x) + fabsl(p[0].x), fabsl(p[k].y) + fabsl(p[0].y),
                            fabsl(p[k].z) + fabsl(p[0].z)};
    for (int j = 1; j <= 3; ++j) {
      a[k][j] = 2 * ex[j - 1];
      aSize[k][j] = 2 * sx[j - 1];
      bSize[k] += 2 * fabsl(ex[j - 1]) * sx[j - 1];
    }
    b[k] = VecDot(e, e);
  }
  int status = 0;
  GaussSolve(a, b, 3, x, status, aSize, bSize);
  CheckMath(status == 1, Coplanar);
  const TVec3 c{CheckFinite(x[1], Coplanar), CheckFinite(x[2], Coplanar), CheckFinite(x[3], Coplanar)};
  const TVec3 m{CheckFinite(p[0].x + c.x, Coplanar), CheckFinite(p[0].y + c.y, Coplanar),
                CheckFinite(p[0].z + c.z, Coplanar)};
  const Extended r = CheckFinite(VecNorm(c), Coplanar);
  // The sizes of lengths (the radius) and of points; r² is a product, never rounding noise.
  const Extended place = r + Place(m);
  std::vector<std::string> lines;
  lines.push_back(GetText(IKugel2, 2));
  // The givens as typed, however small.
  lines.push_back(PointText3("A", p[0], 15, 0) + ", " + PointText3("B", p[1], 15, 0) + ", " + PointText3("C", p[2], 15, 0) +
                  ", " + PointText3("D", p[3], 15, 0));
  lines.push_back("");
  std::string s1, s2, s3;
  ColumnCells(s1, s2, s3, m.x, m.y, m.z, place);
  AddHeading(lines, IKugel2, 3);
  lines.push_back("     | ->    " + s1 + " |2 ");
  lines.push_back(" K : | x   - " + s2 + " |   = " + ScaledFloatText(8, r * r, r * r));
  lines.push_back("     |       " + s3 + " |");
  lines.push_back("");
  AddHeading(lines, IKugel2, 4);
  lines.push_back(PointText3("  M", m, 21, place));
  lines.push_back("  r = " + ScaledFloatText(8, r, r));
  return lines;
}
