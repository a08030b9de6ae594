#include "UGeometry.h"

#include <cmath>

#include "MathFault.h"
#include "Uformat.h"
#include "Umath.h"

namespace {

// Two directions whose sine of the angle between them is below this count as parallel.
constexpr Extended ParallelSine = 1e-16L;

TVec3 Along(TVec3 p, Extended t, TVec3 u) { return {p.x + t * u.x, p.y + t * u.y, p.z + t * u.z}; }

Extended Length(TVec3 a) { return sqrtl(VecDot(a, a)); }

void MakeWhole(TVec3& v) { ScaleToInt3(v.x, v.y, v.z); }

// The plane through p with the normal n made whole.
TVec4 PlaneThrough(TVec3 p, TVec3 n) {
  MakeWhole(n);
  return {n.x, n.y, n.z, VecDot(p, n)};
}

}  // namespace

void CalcTriangle(TDrei s, TVec2 A, TVec2 B, TVec2 C, TDrei& angles, TDrei& heights,
                  TDrei& medians, TDrei& bisectors, TVec3& circum, TVec3& incircle,
                  TVec2& areaPerim) {
  // The sides in units of a power of two near the longest one: the same digits for every
  // triangle of ordinary size, and no products of four sides beyond the range for tiny or huge
  // ones. Lengths are scaled back by u, the area by u².
  const Extended u = ldexpl(1, ilogbl(fmaxl(fmaxl(fabsl(s.a), fabsl(s.b)), fabsl(s.c))));
  CheckMath(std::isfinite(u) && u > 0);
  const Extended a = s.a / u, b = s.b / u, c = s.c / u;
  const Extended cosA = CheckedDiv(b * b + c * c - a * a, 2 * b * c);
  const Extended cosB = CheckedDiv(a * a + c * c - b * b, 2 * a * c);
  angles.a = ArcCosDeg(cosA);
  angles.b = ArcCosDeg(cosB);
  angles.c = 180 - angles.a - angles.b;
  const Extended cosC = CosDeg(angles.c);

  const Extended half = (a + b + c) / 2;
  const Extended area = CheckedSqrt(half * (half - a) * (half - b) * (half - c));  // Heron
  areaPerim = {area * u * u, 2 * half * u};

  // Circumcentre: the vertices weighted by a·cos α, b·cos β, c·cos γ, which add up to 2F/R.
  const Extended R = CheckedDiv(a * b * c, 4 * area);
  const Extended k = R / (2 * area);
  circum = {(a * cosA * A.x + b * cosB * B.x + c * cosC * C.x) * k,
            (a * cosA * A.y + b * cosB * B.y + c * cosC * C.y) * k, R * u};
  // Incentre: the vertices weighted by the opposite sides.
  incircle = {(a * A.x + b * B.x + c * C.x) / (2 * half), (a * A.y + b * B.y + c * C.y) / (2 * half),
              area / half * u};

  heights = {CheckedDiv(2 * area, a) * u, CheckedDiv(2 * area, b) * u, CheckedDiv(2 * area, c) * u};
  medians = {CheckedSqrt(2 * b * b + 2 * c * c - a * a) / 2 * u,
             CheckedSqrt(2 * c * c + 2 * a * a - b * b) / 2 * u,
             CheckedSqrt(2 * b * b + 2 * a * a - c * c) / 2 * u};
  bisectors = {CheckedSqrt(b * c * ((b + c) * (b + c) - a * a)) / (b + c) * u,
               CheckedSqrt(a * c * ((a + c) * (a + c) - b * b)) / (a + c) * u,
               CheckedSqrt(a * b * ((a + b) * (a + b) - c * c)) / (a + b) * u};
}

TVec3 VecSub(TVec3 a, TVec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

TVec3 VecCross(TVec3 a, TVec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Extended VecDot(TVec3 a, TVec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Extended PointDist(TVec3 a, TVec3 b) { return Length(VecSub(a, b)); }

bool DirectionsParallel(TVec3 u, TVec3 v) {
  const TVec3 n = VecCross(u, v);
  return VecDot(n, n) <= ParallelSine * ParallelSine * VecDot(u, u) * VecDot(v, v);
}

void PlaneNormal(TVec4 e, TVec3& n) { n = {e.x, e.y, e.z}; }

void PlaneFrom3Points(TVec3 p1, TVec3 p2, TVec3 p3, TVec3& u, TVec3& v, TVec4& e) {
  u = VecSub(p2, p1);
  MakeWhole(u);
  v = VecSub(p3, p1);
  MakeWhole(v);
  e = PlaneThrough(p1, VecCross(u, v));
}

void PlaneFromPointDirs(TVec3 p, TVec3 u, TVec3 v, TVec4& e) { e = PlaneThrough(p, VecCross(u, v)); }

Extended LineAngle(TVec3 u, TVec3 v) {
  CheckMath(VecDot(u, u) != 0 && VecDot(v, v) != 0);
  if (DirectionsParallel(u, v)) return 0;
  // atan2 keeps small angles exact where the arc cosine of a value near 1 would lose them.
  return ToDegrees(atan2l(Length(VecCross(u, v)), fabsl(VecDot(u, v))));
}

Extended LineOriginDist(TVec3 p, TVec3 u) {
  const Extended t = -CheckedDiv(VecDot(p, u), VecDot(u, u));
  return Length(Along(p, t, u));
}

Extended PointLineDist(TVec3 p0, TVec3 u, TVec3 q) {
  const Extended t = CheckedDiv(VecDot(VecSub(q, p0), u), VecDot(u, u));
  return PointDist(Along(p0, t, u), q);
}

Extended PointPlaneDist(TVec3 p, TVec4 e) {
  const TVec3 n{e.x, e.y, e.z};
  return CheckedDiv(VecDot(p, n) - e.t, Length(n));
}

void CommonPerpendicular(TVec3 a1, TVec3 u1, TVec3 a2, TVec3 u2, TVec3& f1, TVec3& f2,
                         Extended& r, Extended& s, Extended& d, bool& parallel) {
  parallel = DirectionsParallel(u1, u2);
  if (parallel) {
    r = 0;
    s = CheckedDiv(VecDot(VecSub(a1, a2), u1), VecDot(u1, u2));
  } else {
    // a1 + r·u1 + λ·n = a2 + s·u2 with n = u1 × u2, solved through triple products.
    const TVec3 n = VecCross(u1, u2), w = VecSub(a2, a1);
    const Extended nn = VecDot(n, n);
    r = VecDot(VecCross(w, u2), n) / nn;
    s = VecDot(VecCross(w, u1), n) / nn;
  }
  f1 = Along(a1, r, u1);
  f2 = Along(a2, s, u2);
  d = PointDist(f1, f2);
}
