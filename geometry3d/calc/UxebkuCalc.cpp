#include "UxebkuCalc.h"

#include <algorithm>
#include <array>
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
    const std::vector<TTypedValue> t =
        x.typed.size() == 8 ? x.typed
                            : std::vector<TTypedValue>{ComputedValue(x.e.x), ComputedValue(x.e.y), ComputedValue(x.e.z),
                                                       ComputedValue(x.e.t), ComputedValue(x.M.x), ComputedValue(x.M.y),
                                                       ComputedValue(x.M.z), ComputedValue(x.r)};
    std::array<mpq_class, 8> g;
    for (int i = 0; i < 8; ++i) g[i] = DecidedValue(t[i]);
    const mpq_class nn = g[0] * g[0] + g[1] * g[1] + g[2] * g[2];
    CheckMath(sgn(nn) != 0, 22);
    const mpq_class f = g[3] - (g[0] * g[4] + g[1] * g[5] + g[2] * g[6]), fk = f / nn;
    const mpq_class rr = g[7] * g[7], q = rr - f * fk;  // the circle's radius squared
    const Extended norm = CheckFinite(sqrtl(k)), r = fabsl(x.r);
    x.rr = CheckFinite(ToExtended(rr));
    int count = 0;
    Extended r1 = 0;  // the radius, where the rounding decides
    if (std::all_of(t.begin(), t.end(), [](const TTypedValue& e) { return e.Exact(); })) {
      count = sgn(q) > 0 ? 2 : (sgn(q) == 0 ? 1 : 0);
    } else {
      // Touching is decided at the rounding of the radius and the distance; the terms the
      // distance was formed from add their own (as a line and a circle of the plane decide).
      const Extended dist = fabsl(CheckFinite(x.e.t - VecDot(n, x.M))) / norm;  // the distance of M from E
      const Extended places = (fabsl(x.e.t) + fabsl(n.x * x.M.x) + fabsl(n.y * x.M.y) + fabsl(n.z * x.M.z)) / norm;
      count = ChordCut(dist, r, TouchBound(r + dist, places), r1);
    }
    CheckMath(count != 0, 16);
    const TCutCircle c = CutCircle({g[4] + fk * g[0], g[5] + fk * g[1], g[6] + fk * g[2]}, q, count, r1);
    x.m = c.m;
    x.shownM = c.shownM;
    x.r1 = c.r;
    x.shownR1 = c.shownR;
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
  lines.push_back(PointText3("  M", x.shownM, 27, place));
  lines.push_back("  r = " + ScaledFloatText(8, x.shownR1, r));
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
