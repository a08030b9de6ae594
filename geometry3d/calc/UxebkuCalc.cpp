#include "UxebkuCalc.h"

#include <cmath>

#include "core/calc/MathFault.h"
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
    x.rr = CheckFinite(x.r * x.r);
    const Extended f = x.e.t - VecDot(n, x.M);
    const Extended dist = fabsl(f) / sqrtl(k);  // the distance of M from E
    const Extended q = CheckFinite(f * f / k);
    x.m = {CheckFinite(x.M.x + f / k * n.x), CheckFinite(x.M.y + f / k * n.y), CheckFinite(x.M.z + f / k * n.z)};
    // The rounding of the distance grows with |e.t| and |n|·|M|.
    const Extended size = FMax(fabsl(x.r), (fabsl(x.e.t) + sqrtl(k) * VecNorm(x.M)) / sqrtl(k));
    if (Negligible(dist - fabsl(x.r), size)) {
      x.r1 = 0;
    } else {
      CheckMath(x.rr >= q, 16);
      x.r1 = sqrtl(x.rr - q);
    }
  } catch (const MathFault& f) {
    throw MathFault(f.message() == 16 ? 16 : 22);
  }
}

std::vector<std::string> XEbKuLines(const TXEbKu& x) {
  std::vector<std::string> lines;
  AddHeading(lines, IXEbKu, 2);
  lines.push_back(" E : " + PlaneEqText(x.e));
  lines.push_back("");
  AddHeading(lines, IXEbKu, 3);
  std::string xs, ys, zs;
  ColumnCells(xs, ys, zs, x.M.x, x.M.y, x.M.z);
  lines.push_back("     | ->   " + xs + "|2");
  lines.push_back(" K : | x  - " + ys + "| = " + FloatText(8, x.rr));
  lines.push_back("     |      " + zs + "|");
  lines.push_back("");
  AddHeading(lines, IXEbKu, 4);
  lines.push_back(PointText3("  M", x.m, 27));
  lines.push_back("  r = " + FloatText(8, x.r1));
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
