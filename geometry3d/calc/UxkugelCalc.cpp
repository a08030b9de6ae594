#include "UxkugelCalc.h"

#include <algorithm>
#include <array>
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
  std::vector<TTypedValue> t =
      x.typed.size() == 8 ? x.typed
                          : std::vector<TTypedValue>{ComputedValue(x.m1.x), ComputedValue(x.m1.y), ComputedValue(x.m1.z),
                                                     ComputedValue(x.r1),   ComputedValue(x.m2.x), ComputedValue(x.m2.y),
                                                     ComputedValue(x.m2.z), ComputedValue(x.r2)};
  std::array<mpq_class, 8> g;
  for (int i = 0; i < 8; ++i) g[i] = DecidedValue(t[i]);
  if (g[3] <= g[7]) {
    std::swap(x.m1, x.m2);
    std::swap(x.r1, x.r2);
    for (int i = 0; i < 4; ++i) {
      std::swap(t[i], t[i + 4]);
      std::swap(g[i], g[i + 4]);
    }
    if (x.typed.size() == 8) x.typed = t;
  }
  const bool exact = std::all_of(t.begin(), t.end(), [](const TTypedValue& e) { return e.Exact(); });
  const std::array<mpq_class, 3> qd{g[4] - g[0], g[5] - g[1], g[6] - g[2]};
  const mpq_class d2 = qd[0] * qd[0] + qd[1] * qd[1] + qd[2] * qd[2];
  const TVec3 dm = VecSub(x.m2, x.m1);
  const Extended D = VecNorm(dm);
  // Everything from the centres' difference and the radii: the figure's own lengths. Touching
  // and sameness are decided at the spheres' size; where the centres lie adds only the rounding
  // of their coordinates. One sphere typed twice (centres and radii the same within that bound)
  // has every point in common, not a point of contact.
  const Extended tol = TouchBound(D + x.r1 + x.r2, Places(x.m1) + Places(x.m2));
  CheckMath(exact ? !(sgn(d2) == 0 && g[3] == g[7]) : !(FigureEqual(D, 0, tol) && FigureEqual(x.r1, x.r2, tol)), 36);
  CheckMath(D != 0 && sgn(d2) != 0, 15);
  try {
    // The centre of the circle M1 + k·d and its radius squared.
    mpq_class k = (d2 + g[3] * g[3] - g[7] * g[7]) / (2 * d2);
    const mpq_class q = g[3] * g[3] - k * k * d2;
    int count = 0;
    Extended r = 0;  // the radius, where the rounding decides
    if (exact) {
      count = sgn(q) > 0 ? 2 : (sgn(q) == 0 ? 1 : 0);
    } else {
      // b is the distance of the circle's centre from M1 towards M2; where the spheres touch,
      // outside or inside (K1 is the larger one), the point lies on K1: b = r1.
      Extended b = 0;
      count = CircleCut(CheckFinite(D), x.r1, x.r2, CheckFinite(tol), b, r);
      if (count == 1) k = ExtendedRational(b / D);
    }
    CheckMath(count != 0, 15);
    const std::array<mpq_class, 3> m{g[0] + k * qd[0], g[1] + k * qd[1], g[2] + k * qd[2]};
    const TCutCircle c = CutCircle(m, q, count, r);
    x.m = c.m;
    x.shownM = c.shownM;
    x.r = c.r;
    x.shownR = c.shownR;
    TVec3 normal = dm;
    ScaleToInt3(normal.x, normal.y, normal.z);
    const mpq_class along = ExtendedRational(normal.x) * m[0] + ExtendedRational(normal.y) * m[1] + ExtendedRational(normal.z) * m[2];
    x.n = {normal.x, normal.y, normal.z, CheckFinite(ToExtended(along))};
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
  lines.push_back("  " + PointText3("M", x.shownM, 27, place) + " ,  r = " + ScaledFloatText(8, x.shownR, size));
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
