/*
 * Cuts a plane with a line, or measures the signed distance of a parallel line, and turns the
 * results into text and a drawing. XGerEbCalculate has to run first: it sets the flag parallel, by
 * which the page and the drawing choose their branch. The point sp and the angle wi are computed
 * only for a line that is not parallel, so they are read only there.
 */
#include "UxgerebCalc.h"

#include <cmath>

#include "core/calc/MathFault.h"
#include "core/calc/UFigure.h"
#include "core/calc/UGeometry.h"
#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"
#include "core/text/UText.h"
#include "geometry3d/calc/USpaceCalc.h"
#include "geometry3d/calc/Ugeo3d.h"

void XGerEbCalculate(TXGerEb& x) {
  const TVec3 normal{x.n.x, x.n.y, x.n.z};
  CheckMath(!IsZeroVec(normal), 18);
  CheckMath(!IsZeroVec(x.u), 10);
  try {
    x.parallel = ParallelToPlane(normal, x.u);
    if (x.parallel) {
      const Extended h = PointPlaneDist({}, x.n);
      const Extended e = LineOriginDist(x.p, x.u);
      // Half the larger distance, so that the extent 4·d1 is twice that distance: 3 and 5 give d1
      // = 2.5 and the extent 10.
      x.d1 = CheckFinite(0.5L * FMax(fabsl(h), e));
      x.d = CheckFinite(PointPlaneDist(x.p, x.n));
      // A line in the plane: the distance lies within the rounding of the terms it was formed
      // from.
      const Extended places = (fabsl(x.n.t) + fabsl(normal.x * x.p.x) + fabsl(normal.y * x.p.y) +
                               fabsl(normal.z * x.p.z)) / VecNorm(normal);
      if (FigureEqual(x.d, 0, FigureTolerance(0, places))) x.d = 0;
    } else {
      // Putting p + t·u into the plane's equation gives t = (n.t − n·p)/(n·u). For z = 5, p = (0,
      // 0, 1), u = (0, 0, 2): t = 2 and S = (0, 0, 5).
      const Extended t = -CheckedDiv(VecDot(normal, x.p) - x.n.t, VecDot(normal, x.u));
      x.sp = {CheckFinite(x.p.x + t * x.u.x), CheckFinite(x.p.y + t * x.u.y), CheckFinite(x.p.z + t * x.u.z)};
      x.wi = 90 - LineAngle(normal, x.u);
      x.d = CheckFinite(VecNorm(x.sp));
      x.d1 = x.d;
    }
  } catch (const MathFault&) {
    // The checks for 18 and 10 stand before the try block, so their messages are not replaced by
    // 17.
    throw MathFault(17);
  }
}

std::vector<std::string> XGerEbLines(const TXGerEb& x) {
  std::vector<std::string> lines;
  // The givens as typed; the results at the size of the figure (where the plane and the line lie).
  AddHeading(lines, IXGerEb, 5);
  lines.push_back("  E : " + PlaneEqText(x.n, 0, 15));
  lines.push_back("");
  AddHeading(lines, IXGerEb, 6);
  for (const std::string& row : ColumnRows("  g : x = ", x.p, {{"r", x.u}}, 0)) lines.push_back(row);
  lines.push_back("");
  const Extended size = FMax3(fabsl(x.n.t) / VecNorm({x.n.x, x.n.y, x.n.z}), Place(x.p), x.parallel ? 0 : Place(x.sp));
  if (x.parallel) {
    AddHeading(lines, IXGerEb, 9);
    lines.push_back("  d(g,E) = " + ScaledFloatText(8, x.d, size));
  } else {
    AddHeading(lines, IXGerEb, 7);
    lines.push_back("  " + PointText3("S", x.sp, 27, size));
    lines.push_back("");
    AddHeading(lines, IXGerEb, 8);
    lines.push_back("  alpha = " + FloatText(8, fabsl(x.wi)) + "°");
  }
  return lines;
}

Extended XGerEbExtent(const TXGerEb& x) { return FMax(4 * x.d1, 1); }

void DrawXGerEb(Rot3DModel& scene, const TXGerEb& x, Extended L, Extended s) {
  DrawPlaneInCube(scene, x.n, 2, L, s, clBlue);
  DrawLineInCube(scene, 2, clGreen, x.p, x.u, L, s);
  if (!x.parallel) DrawMark3D(scene, clRed, x.sp, s);
}
