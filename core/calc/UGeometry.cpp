#include "UGeometry.h"

#include <cmath>
#include <numbers>

#include "MathFault.h"

namespace {

// Two directions whose sine of the angle between them is below this count as parallel.
constexpr Extended ParallelSine = 1e-16L;

TVec3 Along(TVec3 p, Extended t, TVec3 u) { return {p.x + t * u.x, p.y + t * u.y, p.z + t * u.z}; }

Extended Length(TVec3 a) { return sqrtl(VecDot(a, a)); }

}  // namespace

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

Extended LineAngle(TVec3 u, TVec3 v) {
  CheckMath(VecDot(u, u) != 0 && VecDot(v, v) != 0);
  if (DirectionsParallel(u, v)) return 0;
  // atan2 keeps small angles exact where the arc cosine of a value near 1 would lose them.
  return atan2l(Length(VecCross(u, v)), fabsl(VecDot(u, v))) * 180 / std::numbers::pi_v<Extended>;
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
