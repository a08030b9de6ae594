#include "Uxger3dCalc.h"

#include <cmath>

#include "core/calc/MathFault.h"
#include "core/calc/UGeometry.h"
#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"
#include "core/text/UText.h"

namespace {

constexpr int ImproperData = 21;

Extended Norm(TVec3 a) { return sqrtl(VecDot(a, a)); }

bool IsZero(TVec3 a) { return a.x == 0 && a.y == 0 && a.z == 0; }

// The three lines of "name : x = a + param·d" with a and d as column vectors.
void LineRows(std::vector<std::string>& lines, const std::string& name, const std::string& param,
              TVec3 a, TVec3 d) {
  ScaleToInt3(d.x, d.y, d.z);
  std::string a1, a2, a3, d1, d2, d3;
  ColumnCells(a1, a2, a3, a.x, a.y, a.z);
  ColumnCells(d1, d2, d3, d.x, d.y, d.z);
  lines.push_back("    ->  " + a1 + "     " + d1);
  lines.push_back(name + " : x = " + a2 + " + " + param + "·" + d2);
  lines.push_back("        " + a3 + "     " + d3);
  lines.push_back("");
}

}  // namespace

void XGer3dCalculate(TXGer3d& x) {
  CheckMath(!IsZero(x.u) && !IsZero(x.v), ImproperData);
  try {
    Extended r = 0, s = 0, l = 0;
    CommonPerpendicular(x.p, x.u, x.q, x.v, x.s1, x.s2, r, s, l, x.parallel);
    x.r = CheckFinite(r);
    x.s = CheckFinite(s);
    // Lines that are not parallel: the distance from the offset along the common normal, which
    // keeps its digits when the feet lie far away.
    const TVec3 n = VecCross(x.u, x.v);
    if (!x.parallel) l = fabsl(VecDot(VecSub(x.q, x.p), n)) / Norm(n);
    x.l = CheckFinite(l);
    x.wi = CheckFinite(LineAngle(x.u, x.v));
    x.d1 = CheckFinite(LineOriginDist(x.p, x.u));
    x.d2 = CheckFinite(LineOriginDist(x.q, x.v));
  } catch (const MathFault&) {
    throw MathFault(ImproperData);
  }
  const Extended size = x.parallel ? FMax4(Norm(x.p), Norm(x.q), Norm(x.s1), Norm(x.s2))
                                    : FMax(Norm(x.p), Norm(x.q));
  const bool meet = x.l <= LinesMeetTolerance * size;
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
  const std::string distance = T(9) + " d(g,h) = " + FloatText(8, x.l);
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
      lines.push_back(PointText3("  F1", x.s1, 21) + "   " + PointText3("F2", x.s2, 21));
      break;
    case TLinePosition::Intersecting:
      lines.push_back(GetTextColon(IXGer3d, 4) + PointText3("S", x.s1, 21));
      lines.push_back("");
      lines.push_back(GetTextColon(IXGer3d, 5) + FloatText(8, x.wi) + "°");
      break;
  }
  lines.push_back("");
  lines.push_back(GetTextColon(IXGer3d, 11));
  lines.push_back("  d(O,g)=" + FloatText(8, x.d1) + "  d(O,h)=" + FloatText(8, x.d2));
  return lines;
}

Extended XGer3dExtent(const TXGer3d& x) {
  Extended m = FMax3(1, 4 * x.d1, 4 * x.d2);
  if (!x.parallel) {
    m = FMax(m, 4 * Norm(x.s1));
    if (x.position != TLinePosition::Intersecting) m = FMax(m, 4 * Norm(x.s2));
  }
  return m;
}
