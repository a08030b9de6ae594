#include "Uxger3dCalc.h"

#include <cmath>

#include "core/calc/MathFault.h"
#include "core/calc/UFigure.h"
#include "core/calc/UGeometry.h"
#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"
#include "core/text/UText.h"
#include "geometry3d/calc/USpaceCalc.h"

namespace {

constexpr int ImproperData = 21;

// The three lines of "name : x = a + param·d" with a (as typed) and d as column vectors.
void LineRows(std::vector<std::string>& lines, const std::string& name, const std::string& param,
              TVec3 a, TVec3 d) {
  ScaleToInt3(d.x, d.y, d.z);
  std::string a1, a2, a3, d1, d2, d3;
  ColumnCells(a1, a2, a3, a.x, a.y, a.z, 0);
  ColumnCells(d1, d2, d3, d.x, d.y, d.z);
  lines.push_back("    ->  " + a1 + "     " + d1);
  lines.push_back(name + " : x = " + a2 + " + " + param + "·" + d2);
  lines.push_back("        " + a3 + "     " + d3);
  lines.push_back("");
}

}  // namespace

void XGer3dCalculate(TXGer3d& x) {
  CheckMath(!IsZeroVec(x.u) && !IsZeroVec(x.v), ImproperData);
  try {
    Extended r = 0, s = 0, l = 0;
    CommonPerpendicular(x.p, x.u, x.q, x.v, x.s1, x.s2, r, s, l, x.parallel);
    x.r = CheckFinite(r);
    x.s = CheckFinite(s);
    // Lines that are not parallel: the distance from the offset along the common normal, which
    // keeps its digits when the feet lie far away.
    const TVec3 n = VecCross(x.u, x.v);
    if (!x.parallel) l = fabsl(VecDot(VecSub(x.q, x.p), n)) / VecNorm(n);
    x.l = CheckFinite(l);
    x.wi = CheckFinite(LineAngle(x.u, x.v));
    x.d1 = CheckFinite(LineOriginDist(x.p, x.u));
    x.d2 = CheckFinite(LineOriginDist(x.q, x.v));
  } catch (const MathFault&) {
    throw MathFault(ImproperData);
  }
  // The rounding of the distance: of the offset w of the typed points, along a common normal
  // that the rounding of u and v tilts the more, the smaller the angle between them, and of the
  // coordinates themselves.
  Extended offset = VecNorm(VecSub(x.q, x.p));
  if (!x.parallel) offset *= VecNorm(x.u) * VecNorm(x.v) / VecNorm(VecCross(x.u, x.v));
  const bool meet = x.l <= FigureTolerance(offset, Places(x.p) + Places(x.q));
  if (x.parallel)
    x.position = meet ? TLinePosition::Identical : TLinePosition::Parallel;
  else
    x.position = meet ? TLinePosition::Intersecting : TLinePosition::Skew;
}

std::vector<std::string> XGer3dLines(const TXGer3d& x) {
  auto T = [](int n) { return GetText(IXGer3d, n); };
  std::vector<std::string> lines;
  LineRows(lines, "g", "r", x.p, x.u);
  LineRows(lines, "h", "s", x.q, x.v);
  // The size of the figure: of its points, the feet included.
  const Extended size = FMax4(Place(x.p), Place(x.q), Place(x.s1), Place(x.s2));
  const std::string distance = T(9) + " d(g,h) = " + ScaledFloatText(8, x.l, 0);
  switch (x.position) {
    case TLinePosition::Identical:
      lines.push_back(T(6));
      break;
    case TLinePosition::Parallel:
      lines.push_back(T(7));
      lines.push_back(distance);
      break;
    case TLinePosition::Skew:
      lines.push_back(T(8));
      lines.push_back(distance);
      lines.push_back("");
      lines.push_back(GetTextColon(IXGer3d, 10));
      lines.push_back(PointText3("  F1", x.s1, 21, size) + "   " + PointText3("F2", x.s2, 21, size));
      break;
    case TLinePosition::Intersecting:
      lines.push_back(GetTextColon(IXGer3d, 4) + PointText3("S", x.s1, 21, size));
      lines.push_back("");
      lines.push_back(GetTextColon(IXGer3d, 5) + FloatText(8, x.wi) + "°");
      break;
  }
  lines.push_back("");
  lines.push_back(GetTextColon(IXGer3d, 11));
  lines.push_back("  d(O,g)=" + ScaledFloatText(8, x.d1, size) + "  d(O,h)=" + ScaledFloatText(8, x.d2, size));
  return lines;
}

Extended XGer3dExtent(const TXGer3d& x) {
  Extended m = FMax3(1, 4 * x.d1, 4 * x.d2);
  if (!x.parallel) {
    m = FMax(m, 4 * VecNorm(x.s1));
    if (x.position != TLinePosition::Intersecting) m = FMax(m, 4 * VecNorm(x.s2));
  }
  return m;
}
