#include "UxebkuCalc.h"

#include <cmath>

#include "core/calc/MathFault.h"
#include "core/calc/UFigure.h"
#include "core/calc/UGeometry.h"
#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"
#include "core/text/UText.h"
#include "geometry3d/calc/USpaceCalc.h"
#include "geometry3d/calc/Ugeo3d.h"

void XEbKuCalculate(TXEbKu& x) {
  const TVec3 n{x.e.x, x.e.y, x.e.z};
  const Extended k = VecDot(n, n);
  CheckMath(k != 0, 22);
  try {
    const Extended norm = CheckFinite(sqrtl(k)), r = fabsl(x.r);
    x.rr = CheckFinite(x.r * x.r);
    const Extended f = CheckFinite(x.e.t - VecDot(n, x.M));
    const Extended dist = fabsl(f) / norm;  // the distance of M from E
    x.m = {CheckFinite(x.M.x + f / k * n.x), CheckFinite(x.M.y + f / k * n.y), CheckFinite(x.M.z + f / k * n.z)};
    // Touching is decided at the rounding of the radius and the distance; the terms the distance
    // was formed from add their own (as a line and a circle of the plane decide).
    const Extended places = (fabsl(x.e.t) + fabsl(n.x * x.M.x) + fabsl(n.y * x.M.y) + fabsl(n.z * x.M.z)) / norm;
    CheckMath(ChordCut(dist, r, TouchBound(r + dist, places), x.r1) != 0, 16);
  } catch (const MathFault& f) {
    throw MathFault(f.message() == 16 ? 16 : 22);
  }
}

std::vector<std::string> XEbKuLines(const TXEbKu& x) {
  std::vector<std::string> lines;
  AddHeading(lines, IXEbKu, 2);
  // The givens as typed, however small.
  lines.push_back(" E : " + PlaneEqText(x.e, 0, 15));
  lines.push_back("");
  AddHeading(lines, IXEbKu, 3);
  std::string xs, ys, zs;
  ColumnCells(xs, ys, zs, x.M.x, x.M.y, x.M.z, 0);
  lines.push_back("     | ->   " + xs + "|2");
  // The sizes of lengths and of points; r² is a product, never rounding noise.
  const Extended r = fabsl(x.r), place = r + Place(x.M);
  lines.push_back(" K : | x  - " + ys + "| = " + ScaledFloatText(8, x.rr, x.rr));
  lines.push_back("     |      " + zs + "|");
  lines.push_back("");
  AddHeading(lines, IXEbKu, 4);
  lines.push_back(PointText3("  M", x.m, 27, place));
  lines.push_back("  r = " + ScaledFloatText(8, x.r1, r));
  return lines;
}

Extended XEbKuExtent(const TXEbKu& x) { return FMax(1, SphereExtent(x.M, x.r)); }

void DrawXEbKu(Rot3DModel& scene, const TXEbKu& x, Extended L, Extended s) {
  DrawSphere3D(scene, x.M, clNavy, fabsl(x.r), s);
  DrawPlaneInCube(scene, x.e, 2, L, s, clGreen);
  if (x.r1 != 0)
    DrawCircle3D(scene, 2, clRed, x.m, x.r1, {x.e.x, x.e.y, x.e.z}, s);
  else
    DrawMark3D(scene, clRed, x.m, s);
}
