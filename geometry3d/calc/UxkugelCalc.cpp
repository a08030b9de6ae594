#include "UxkugelCalc.h"

#include <cmath>
#include <utility>

#include "core/calc/MathFault.h"
#include "core/calc/UFigure.h"
#include "core/calc/UGeometry.h"
#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"
#include "core/text/UText.h"
#include "geometry3d/calc/USpaceCalc.h"
#include "geometry3d/calc/Ugeo3d.h"

void XKugelCalculate(TXKugel& x) {
  if (x.r1 <= x.r2) {
    std::swap(x.m1, x.m2);
    std::swap(x.r1, x.r2);
  }
  const TVec3 dm = VecSub(x.m2, x.m1);
  const Extended D = VecNorm(dm);
  // Everything from the centres' difference and the radii: the figure's own lengths. Touching
  // and sameness are decided at the spheres' size; where the centres lie adds only the rounding
  // of their coordinates. One sphere typed twice (centres and radii the same within that bound)
  // has every point in common, not a point of contact.
  const Extended tol = TouchBound(D + x.r1 + x.r2, Places(x.m1) + Places(x.m2));
  CheckMath(!(FigureEqual(D, 0, tol) && FigureEqual(x.r1, x.r2, tol)), 36);
  CheckMath(D != 0, 15);
  try {
    // b is the distance of the circle's centre from M1 towards M2; where the spheres touch,
    // outside or inside (K1 is the larger one), the point lies on K1: b = r1.
    Extended b = 0;
    CheckMath(CircleCut(CheckFinite(D), x.r1, x.r2, CheckFinite(tol), b, x.r) != 0, 15);
    const Extended k = b / D;
    x.m = {CheckFinite(x.m1.x + k * dm.x), CheckFinite(x.m1.y + k * dm.y), CheckFinite(x.m1.z + k * dm.z)};
    TVec3 normal = dm;
    ScaleToInt3(normal.x, normal.y, normal.z);
    x.n = {normal.x, normal.y, normal.z, CheckFinite(VecDot(normal, x.m))};
  } catch (const MathFault& f) {
    throw MathFault(f.message() == 15 ? 15 : 22);
  }
}

std::vector<std::string> XKugelLines(const TXKugel& x) {
  std::vector<std::string> lines;
  AddHeading(lines, IXKugel, 2);
  // The givens as typed, however small; results at the sizes of lengths (the larger radius) and
  // of points.
  const Extended size = x.r1, place = size + FMax(Place(x.m1), Place(x.m2));
  lines.push_back("K1 : " + PointText3("M1", x.m1, 27, 0) + " ,  r1 = " + ScaledFloatText(8, x.r1, 0));
  lines.push_back("K2 : " + PointText3("M2", x.m2, 27, 0) + " ,  r2 = " + ScaledFloatText(8, x.r2, 0));
  lines.push_back("");
  AddHeading(lines, IXKugel, 3);
  lines.push_back("  " + PointText3("M", x.m, 27, place) + " ,  r = " + ScaledFloatText(8, x.r, size));
  lines.push_back("");
  AddHeading(lines, IXKugel, 4);
  lines.push_back("  E : " + PlaneEqText(x.n, place));
  return lines;
}

Extended XKugelExtent(const TXKugel& x) {
  return FMax3(1, SphereExtent(x.m1, x.r1), SphereExtent(x.m2, x.r2));
}

void DrawXKugel(Rot3DModel& scene, const TXKugel& x, Extended /*L*/, Extended s) {
  DrawSphere3D(scene, x.m1, clNavy, x.r1, s);
  DrawSphere3D(scene, x.m2, clTeal, x.r2, s);
  if (x.r != 0)
    DrawCircle3D(scene, 2, clRed, x.m, x.r, {x.n.x, x.n.y, x.n.z}, s);
  else
    DrawMark3D(scene, clRed, x.m, s);
}
