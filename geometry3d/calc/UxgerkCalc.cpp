#include "UxgerkCalc.h"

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
    const std::vector<TTypedValue> t =
        x.typed.size() == 10 ? x.typed
                             : std::vector<TTypedValue>{ComputedValue(x.m.x), ComputedValue(x.m.y), ComputedValue(x.m.z),
                                                        ComputedValue(x.r),   ComputedValue(x.p.x), ComputedValue(x.p.y),
                                                        ComputedValue(x.p.z), ComputedValue(x.u.x), ComputedValue(x.u.y),
                                                        ComputedValue(x.u.z)};
    std::array<mpq_class, 10> g;
    for (int i = 0; i < 10; ++i) g[i] = DecidedValue(t[i]);
    const std::array<mpq_class, 3> w{g[4] - g[0], g[5] - g[1], g[6] - g[2]}, u{g[7], g[8], g[9]};
    const mpq_class uu = u[0] * u[0] + u[1] * u[1] + u[2] * u[2];
    CheckMath(sgn(uu) != 0, 10);
    const mpq_class k = (w[0] * u[0] + w[1] * u[1] + w[2] * u[2]) / uu;
    // F − M = w − k·u; the squared half chord r² − |F − M|², over u·u.
    const std::array<mpq_class, 3> v{w[0] - k * u[0], w[1] - k * u[1], w[2] - k * u[2]};
    const mpq_class h2 = g[3] * g[3] - (v[0] * v[0] + v[1] * v[1] + v[2] * v[2]), q = h2 / uu;
    int count = 0;
    Extended half = 0;  // half the chord, where the rounding decides
    if (std::all_of(t.begin(), t.end(), [](const TTypedValue& e) { return e.Exact(); })) {
      count = sgn(h2) > 0 ? 2 : (sgn(h2) == 0 ? 1 : 0);
    } else {
      // v = F - M with F the foot of M on g: p - M without its part along u, taken off twice,
      // so that what the first step leaves of it by rounding goes as well. Touching is decided
      // at the rounding of the radius and the distance; the coordinates add only their own
      // rounding (as a line and a circle of the plane decide).
      TVec3 e = VecSub(x.p, x.m);
      for (int step = 0; step < 2; ++step) e = Along(e, -VecDot(e, x.u) / a, x.u);
      const Extended dist = VecNorm(e), r = fabsl(x.r);
      count = ChordCut(dist, r, TouchBound(r + dist, Places(x.p) + Places(x.m)), half);
    }
    CheckMath(count != 0, 19);
    const std::array<mpq_class, 3> foot{g[0] + v[0], g[1] + v[1], g[2] + v[2]};
    const mpq_class root = count == 2 ? q : mpq_class(0);
    constexpr int kDigits = (27 - 4) / 3;  // of PointText3 at the width 27
    const auto point = [&](int side, int digits) {
      return TVec3{CheckFinite(ShownRootSum(foot[0], side * u[0], root, digits)),
                   CheckFinite(ShownRootSum(foot[1], side * u[1], root, digits)),
                   CheckFinite(ShownRootSum(foot[2], side * u[2], root, digits))};
    };
    x.s1 = point(-1, 18);
    x.s2 = point(1, 18);
    x.shown1 = point(-1, kDigits);
    x.shown2 = point(1, kDigits);
    x.half = count < 2 ? 0 : (sgn(h2) > 0 ? CheckFinite(ShownSqrt(h2, 18)) : half);
    x.chord = count < 2 ? 0 : (sgn(h2) > 0 ? CheckFinite(ShownSqrt(4 * h2, 8)) : 2 * half);
    x.d = CheckFinite(a * x.half * x.half);
  } catch (const MathFault& f) {
    throw MathFault(f.message() == 19 || f.message() == 10 ? f.message() : 22);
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
    lines.push_back("  " + PointText3("S1", x.shown1, 27, place));
    return lines;
  }
  AddHeading(lines, IXGerK, 5);
  lines.push_back("  " + PointText3("S1", x.shown1, 27, place));
  lines.push_back("  " + PointText3("S2", x.shown2, 27, place));
  lines.push_back("");
  AddHeading(lines, IXGerK, 6);
  lines.push_back("  s = " + ScaledFloatText(8, x.chord, r));
  return lines;
}

Extended XGerKExtent(const TXGerK& x) { return FMax(1, SphereExtent(x.m, x.r)); }

void DrawXGerK(Rot3DModel& scene, const TXGerK& x, Extended L, Extended s) {
  DrawSphere3D(scene, x.m, clNavy, x.r, s);
  DrawLineInCube(scene, 2, clGreen, x.p, x.u, L, s);
  DrawMark3D(scene, clRed, x.s1, s);
  if (x.d > 0) DrawMark3D(scene, clRed, x.s2, s);
}
