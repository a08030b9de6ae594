#include "Udrei3Calc.h"

#include <cfloat>
#include <cmath>

#include "core/calc/MathFault.h"

namespace {

constexpr int Collinear = 8;

Extended Dist(TVec2 p, TVec2 q) { return hypotl(p.x - q.x, p.y - q.y); }

}  // namespace

TDrei3Result SolveDrei3(TVec2 A, TVec2 B, TVec2 C) {
  TDrei3Result r;
  const TDrei s{Dist(B, C), Dist(C, A), Dist(A, B)};
  const Extended cross = (B.x - A.x) * (C.y - A.y) - (B.y - A.y) * (C.x - A.x);
  Extended size = 0;
  for (const TVec2& p : {A, B, C}) size = fmaxl(size, fmaxl(fabsl(p.x), fabsl(p.y)));
  if (s.c >= s.a + s.b || s.b >= s.a + s.c || s.a >= s.b + s.c || !(fabsl(cross) > 8 * LDBL_EPSILON * size * size)) {
    r.message = Collinear;
    return r;
  }
  try {
    r.t = TriangleAt(s, A, B, C);
  } catch (const MathFault&) {
    r.message = Collinear;
    return r;
  }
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
