#include "UxgerkCalc.h"

#include <cmath>

#include "core/calc/MathFault.h"
#include "core/calc/UGeometry.h"
#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"
#include "core/text/UText.h"
#include "geometry3d/calc/USpaceCalc.h"
#include "geometry3d/calc/Ugeo3d.h"

void XGerKCalculate(TXGerK& x) {
  const Extended a = VecDot(x.u, x.u);
  CheckMath(a != 0, 10);
  try {
    const TVec3 w = VecSub(x.p, x.m);
    const TVec3 c = VecCross(w, x.u);
    const Extended rr = x.r * x.r;
    x.d = CheckFinite(a * rr - VecDot(c, c));
    // The rounding of d grows with a·r² and with |w × u|² ≤ a·|w|².
    if (Negligible(x.d, a * FMax(rr, VecDot(w, w)))) x.d = 0;
    CheckMath(x.d >= 0, 19);
    const Extended wu = VecDot(w, x.u), root = sqrtl(x.d);
    const Extended t1 = -(wu + root) / a, t2 = -(wu - root) / a;
    x.s1 = {CheckFinite(x.p.x + t1 * x.u.x), CheckFinite(x.p.y + t1 * x.u.y), CheckFinite(x.p.z + t1 * x.u.z)};
    x.s2 = {CheckFinite(x.p.x + t2 * x.u.x), CheckFinite(x.p.y + t2 * x.u.y), CheckFinite(x.p.z + t2 * x.u.z)};
  } catch (const MathFault& f) {
    throw MathFault(f.message() == 19 ? 19 : 22);
  }
}

std::vector<std::string> XGerKLines(const TXGerK& x) {
  std::vector<std::string> lines;
  AddHeading(lines, IXGerK, 3);
  lines.push_back("  K : " + PointText3("M", x.m, 27) + " ,  r = " + FloatText(8, x.r));
  lines.push_back("");
  AddHeading(lines, IXGerK, 4);
  TVec3 u = x.u;
  ScaleToInt3(u.x, u.y, u.z);
  for (const std::string& row : ColumnRows(" g : x = ", x.p, {{"r", u}})) lines.push_back(row);
  lines.push_back("");
  if (x.d <= 0) {
    AddHeading(lines, IXGerK, 7);
    lines.push_back("  " + PointText3("S1", x.s1, 27));
    return lines;
  }
  AddHeading(lines, IXGerK, 5);
  lines.push_back("  " + PointText3("S1", x.s1, 27));
  lines.push_back("  " + PointText3("S2", x.s2, 27));
  lines.push_back("");
  AddHeading(lines, IXGerK, 6);
  lines.push_back("  s = " + FloatText(8, PointDist(x.s1, x.s2)));
  return lines;
}

Extended XGerKExtent(const TXGerK& x) { return FMax(1, SphereExtent(x.m, x.r)); }

void DrawXGerK(Rot3DModel& scene, const TXGerK& x, Extended L, Extended s) {
  DrawSphere3D(scene, x.m, clNavy, x.r, s);
  DrawLineInCube(scene, 2, clGreen, x.p, x.u, L, s);
  DrawMark3D(scene, clRed, x.s1, s);
  if (x.d > 0) DrawMark3D(scene, clRed, x.s2, s);
}
