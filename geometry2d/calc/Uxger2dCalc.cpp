/*
 * Intersects two lines exactly and formats the page. SolveXGer2d turns away degenerate lines,
 * solves the 2x3 system, then derives the angle and both distances from the same typed
 * coefficients, so no shown figure rests on an already rounded one. The Extended copies in its
 * result feed the chart: ResetXGer2dChart sets the range about S, and DrawXGer2dChart draws the
 * givens into it.
 */
#include "Uxger2dCalc.h"

#include <cmath>

#include "core/calc/UMatrix.h"
#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"
#include "core/draw/UChartDraw.h"
#include "core/settings/Uinit.h"
#include "core/text/UText.h"
#include "geometry2d/calc/UPlaneChart.h"

namespace {

// The distance of the line a·x + b·y = c from the origin, |c| / sqrt(a² + b²), rounded once.
Extended OriginDistance(const TTypedValue& a, const TTypedValue& b, const TTypedValue& c) {
  // A c that counts as zero returns before the root. For 3x + 4y = 10 the root is taken of 100 /
  // 25 = 4, giving 2. The divisor needs a or b to be nonzero, which SolveXGer2d checks before
  // calling.
  if (TypedZero(c)) return 0;
  const TTypedValue n = a * a + b * b;
  return ShownSqrt(c.q * c.q / n.q, 8);
}

}  // namespace

TXGer2dResult SolveXGer2d(const TXGer2dTyped& g) {
  TXGer2dResult r;
  const auto& [a1, b1, c1, a2, b2, c2] = g;
  r.givens = {ToExtended(a1.q), ToExtended(b1.q), ToExtended(c1.q),
              ToExtended(a2.q), ToExtended(b2.q), ToExtended(c2.q)};
  // The givens are already filled at this point, so they are present in the result even when a
  // message ends the computation early.
  if (TypedZero(a2) && TypedZero(b2)) {
    r.message = 11;
    return r;
  }
  if (TypedZero(a1) && TypedZero(b1)) {
    r.message = 10;
    return r;
  }
  TTypedMatrix m(2, 3);
  m(1, 1) = a1;
  m(1, 2) = b1;
  m(1, 3) = c1;
  m(2, 1) = a2;
  m(2, 2) = b2;
  m(2, 3) = c2;
  std::vector<TTypedValue> x;
  // Any return other than 1 means there is no single solution; x is read only after this test,
  // with its unknowns at indices 1 and 2.
  if (TypedSolve(m, x) != 1) {
    r.message = 12;
    return r;
  }
  r.s = {ToExtended(x[1].q), ToExtended(x[2].q)};
  // The angle between the directions (b, -a): from the exact sine and cosine, 0° to 90°.
  const TTypedValue cross = a1 * b2 - a2 * b1, dot = a1 * a2 + b1 * b2;
  // Taking both magnitudes folds the angle into the first quadrant, whichever way the normals
  // point. Normals (1, 0) and (-1, -1) give cross -1 and dot -1, hence atan2l(1, 1) = 45°. Both
  // values carry the same factor, the product of the normals' lengths, so neither needs dividing
  // by it.
  const Extended sine = TypedZero(cross) ? 0 : fabsl(ToExtended(cross.q));
  const Extended cosine = TypedZero(dot) ? 0 : fabsl(ToExtended(dot.q));
  const Extended angle = atan2l(sine, cosine) * 180 / Pi;
  const auto T = [](int n) { return GetText(IXGer2d, n); };
  const TXGer2dGivens& e = r.givens;
  // The givens as typed; the results exact, each rounded once.
  r.lines = {"g : " + LineEqTextXY(e.a1, e.b1, e.c1, 15, 0),
             "h : " + LineEqTextXY(e.a2, e.b2, e.c2, 15, 0),
             "",
             T(2) + "  " + PointText2("S", {ShownValue(x[1], 8), ShownValue(x[2], 8)}, 21, 0),
             "",
             T(3) + "  α = " + FloatText(8, angle) + "°",
             "",
             T(4),
             "  d(g,O) = " + ScaledFloatText(8, OriginDistance(a1, b1, c1), 0),
             "  d(h,O) = " + ScaledFloatText(8, OriginDistance(a2, b2, c2), 0)};
  return r;
}

void ResetXGer2dChart(RChartModel& chart, TVec2 s) { ResetChartRange(chart, 1, s.x - 5, s.y - 4, s.x + 5, s.y + 4); }

void DrawXGer2dChart(RChartModel& chart, const TXGer2dGivens& g) {
  chart.ClearGraf();
  DrawAxes(chart);
  DrawLineEq(chart, GraphColors[1], GraphWidths[1], g.a1, g.b1, g.c1);
  DrawLineEq(chart, GraphColors[2], GraphWidths[2], g.a2, g.b2, g.c2);
}
