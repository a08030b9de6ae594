#include "UxgerkCalc.h"

#include <cmath>

#include "core/calc/MathFault.h"
#include "core/calc/UFigure.h"
#include "core/calc/UGeometry.h"
#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"
#include "core/text/UText.h"
#include "geometry3d/calc/USpaceCalc.h"
#include "geometry3d/calc/Ugeo3d.h"

namespace {

// p + t·u.
TVec3 Along(TVec3 p, Extended t, TVec3 u) {
  return {CheckFinite(p.x + t * u.x), CheckFinite(p.y + t * u.y), CheckFinite(p.z + t * u.z)};
}

}  // namespace

void XGerKCalculate(TXGerK& x) {
  const Extended a = VecDot(x.u, x.u);
  CheckMath(a != 0, 10);
  try {
    CheckFinite(a);
    // v = F - M with F the foot of M on g: p - M without its part along u, taken off twice, so
    // that what the first step leaves of it by rounding goes as well. The chord is worked out
    // from the foot: a point typed far along g costs no digits, and a sphere far from the
    // origin keeps them.
    TVec3 v = VecSub(x.p, x.m);
    for (int step = 0; step < 2; ++step) v = Along(v, -VecDot(v, x.u) / a, x.u);
    const Extended dist = VecNorm(v), r = fabsl(x.r);
    // Touching is decided at the rounding of the radius and the distance; the coordinates add
    // only their own rounding (as a line and a circle of the plane decide).
    Extended half = 0;  // half the chord
    CheckMath(ChordCut(dist, r, TouchBound(r + dist, Places(x.p) + Places(x.m)), half) != 0, 19);
    x.half = half;
    x.d = CheckFinite(a * half * half);
    const TVec3 foot{CheckFinite(x.m.x + v.x), CheckFinite(x.m.y + v.y), CheckFinite(x.m.z + v.z)};
    const Extended k = half / sqrtl(a);
    x.s1 = Along(foot, -k, x.u);
    x.s2 = Along(foot, k, x.u);
  } catch (const MathFault& f) {
    throw MathFault(f.message() == 19 ? 19 : 22);
  }
}

std::vector<std::string> XGerKLines(const TXGerK& x) {
  std::vector<std::string> lines;
  AddHeading(lines, IXGerK, 3);
  // The givens as typed, however small; results at the sizes of lengths and of points.
  const Extended r = fabsl(x.r), place = r + Place(x.m);
  lines.push_back("  K : " + PointText3("M", x.m, 27, 0) + " ,  r = " + ScaledFloatText(8, x.r, 0));
  lines.push_back("");
  AddHeading(lines, IXGerK, 4);
  TVec3 u = x.u;
  ScaleToInt3(u.x, u.y, u.z);
  for (const std::string& row : ColumnRows(" g : x = ", x.p, {{"r", u}}, 0)) lines.push_back(row);
  lines.push_back("");
  if (x.d <= 0) {
    AddHeading(lines, IXGerK, 7);
    lines.push_back("  " + PointText3("S1", x.s1, 27, place));
    return lines;
  }
  AddHeading(lines, IXGerK, 5);
  lines.push_back("  " + PointText3("S1", x.s1, 27, place));
  lines.push_back("  " + PointText3("S2", x.s2, 27, place));
  lines.push_back("");
  AddHeading(lines, IXGerK, 6);
  lines.push_back("  s = " + ScaledFloatText(8, 2 * x.half, r));
  return lines;
}

Extended XGerKExtent(const TXGerK& x) { return FMax(1, SphereExtent(x.m, x.r)); }

void DrawXGerK(Rot3DModel& scene, const TXGerK& x, Extended L, Extended s) {
  DrawSphere3D(scene, x.m, clNavy, x.r, s);
  DrawLineInCube(scene, 2, clGreen, x.p, x.u, L, s);
  DrawMark3D(scene, clRed, x.s1, s);
  if (x.d > 0) DrawMark3D(scene, clRed, x.s2, s);
}
