#include "Udrei3Calc.h"

#include <cfloat>
#include <cmath>

#include "core/calc/Umath.h"

namespace {

constexpr int Collinear = 8;

Extended Dist(TVec2 p, TVec2 q) { return hypotl(p.x - q.x, p.y - q.y); }

// The angle at p between the rays to q and r in radians; twice the area as its sine part keeps
// small angles and those near 180° exact.
Extended AngleAt(TVec2 p, TVec2 q, TVec2 r, Extended twiceArea) {
  return atan2l(twiceArea, (q.x - p.x) * (r.x - p.x) + (q.y - p.y) * (r.y - p.y));
}

// The values of a triangle that the sides alone give with too few digits in a slim triangle,
// worked out from its vertices: angles, area, heights, medians, angle bisectors, circumcentre
// and the incircle's radius.
void FromVertices(TTriangle& t, Extended twiceArea) {
  const TVec2 A = t.p1, B = t.p2, C = t.p3;
  const Extended a = t.s.a, b = t.s.b, c = t.s.c;
  const Extended alpha = AngleAt(A, B, C, twiceArea), beta = AngleAt(B, C, A, twiceArea),
                 gamma = AngleAt(C, A, B, twiceArea);
  t.w = {ToDegrees(alpha), ToDegrees(beta), ToDegrees(gamma)};
  const Extended area = twiceArea / 2;
  t.uf.a = area;
  t.h = {twiceArea / a, twiceArea / b, twiceArea / c};
  t.sh = {Dist(A, {(B.x + C.x) / 2, (B.y + C.y) / 2}), Dist(B, {(C.x + A.x) / 2, (C.y + A.y) / 2}),
          Dist(C, {(A.x + B.x) / 2, (A.y + B.y) / 2})};
  // The bisector from A is 2bc·cos(α/2)/(b + c), with cos(α/2) = sin((β + γ)/2).
  t.wh = {2 * b * c * sinl((beta + gamma) / 2) / (b + c), 2 * c * a * sinl((gamma + alpha) / 2) / (c + a),
          2 * a * b * sinl((alpha + beta) / 2) / (a + b)};
  // The circumcentre from the vertex P at the largest angle, with u and v the shorter sides
  // from P (from a vertex of a slim angle the formula would cancel away its digits).
  const TVec2 P = a >= b && a >= c ? A : (b >= c ? B : C);
  const TVec2 Q = a >= b && a >= c ? B : (b >= c ? C : A);
  const TVec2 R = a >= b && a >= c ? C : (b >= c ? A : B);
  const Extended ux = Q.x - P.x, uy = Q.y - P.y, vx = R.x - P.x, vy = R.y - P.y;
  const Extended cross = ux * vy - uy * vx, uu = ux * ux + uy * uy, vv = vx * vx + vy * vy;
  t.ku = {P.x + (vy * uu - uy * vv) / (2 * cross), P.y + (ux * vv - vx * uu) / (2 * cross),
          a * b * c / (2 * twiceArea)};
  t.ki.c = twiceArea / (a + b + c);
}

}  // namespace

TDrei3Result SolveDrei3(TVec2 A, TVec2 B, TVec2 C) {
  TDrei3Result r;
  const TDrei s{Dist(B, C), Dist(C, A), Dist(A, B)};
  const Extended ux = B.x - A.x, uy = B.y - A.y, vx = C.x - A.x, vy = C.y - A.y;
  const Extended cross = ux * vy - uy * vx;
  Extended size = 0;
  for (const TVec2& p : {A, B, C}) size = fmaxl(size, fmaxl(fabsl(p.x), fabsl(p.y)));
  // The rounding of the cross product: coordinates rounded at their size move it by up to
  // size·(|AB| + |AC|), its two products by their own size.
  const Extended rounding = size * (s.c + s.b) + fabsl(ux * vy) + fabsl(uy * vx);
  // The sides alone cannot tell: a needle's two short sides add up to the long one in their
  // last digit. Only the cross product decides.
  if (!(fabsl(cross) > 8 * LDBL_EPSILON * rounding)) {
    r.message = Collinear;
    return r;
  }
  r.t.s = s;
  r.t.p1 = A;
  r.t.p2 = B;
  r.t.p3 = C;
  const Extended perimeter = s.a + s.b + s.c;
  r.t.uf = {0, perimeter, 0};
  // The incentre: the vertices weighted by the opposite sides.
  r.t.ki = {(s.a * A.x + s.b * B.x + s.c * C.x) / perimeter, (s.a * A.y + s.b * B.y + s.c * C.y) / perimeter, 0};
  FromVertices(r.t, fabsl(cross));
  const TTriangle& t = r.t;
  for (const Extended v : {t.w.a, t.w.b, t.w.c, t.h.a, t.h.b, t.h.c, t.sh.a, t.sh.b, t.sh.c, t.wh.a, t.wh.b,
                           t.wh.c, t.ku.a, t.ku.b, t.ku.c, t.ki.a, t.ki.b, t.ki.c, t.uf.a, t.uf.b})
    if (!std::isfinite(v)) {
      r.message = Collinear;
      return r;
    }
  r.lines.emplace_back();
  const std::vector<std::string> report = TriangleReport(t);
  r.lines.insert(r.lines.end(), report.begin(), report.end());
  return r;
}
