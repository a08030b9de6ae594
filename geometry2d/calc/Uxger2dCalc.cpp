#include "Uxger2dCalc.h"

#include "core/calc/UGeometry.h"
#include "core/calc/UMatrix.h"
#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"
#include "core/draw/UChartDraw.h"
#include "core/settings/Uinit.h"
#include "core/text/UText.h"
#include "geometry2d/calc/UPlaneChart.h"

TXGer2dResult SolveXGer2d(const TXGer2dGivens& g) {
  TXGer2dResult r;
  if (g.a2 == 0 && g.b2 == 0) {
    r.message = 11;
    return r;
  }
  if (g.a1 == 0 && g.b1 == 0) {
    r.message = 10;
    return r;
  }
  Matrix m{};
  Vektor v{}, x{};
  m[1][1] = g.a1;
  m[1][2] = g.b1;
  m[2][1] = g.a2;
  m[2][2] = g.b2;
  v[1] = g.c1;
  v[2] = g.c2;
  int status = 0;
  GaussSolve(m, v, 2, x, status);
  if (status != 1) {
    r.message = 12;
    return r;
  }
  r.s = {x[1], x[2]};
  const TVec3 u1{g.b1, -g.a1, 0}, u2{g.b2, -g.a2, 0}, s{r.s.x, r.s.y, 0};
  const Extended angle = LineAngle(u1, u2);
  const Extended dg = LineOriginDist(s, u1), dh = LineOriginDist(s, u2);
  const Extended size = FMax3(fabsl(r.s.x), fabsl(r.s.y), FMax(dg, dh));
  const auto T = [](int n) { return GetText(IXGer2d, n); };
  // The givens as typed; the results at the size of the lines.
  r.lines = {"g : " + LineEqTextXY(g.a1, g.b1, g.c1, 15, 0),
             "h : " + LineEqTextXY(g.a2, g.b2, g.c2, 15, 0),
             "",
             T(2) + "  " + PointText2("S", r.s, 21, size),
             "",
             T(3) + "  α = " + FloatText(8, angle) + "°",
             "",
             T(4),
             "  d(g,O) = " + ScaledFloatText(8, dg, size),
             "  d(h,O) = " + ScaledFloatText(8, dh, size)};
  return r;
}

void ResetXGer2dChart(RChartModel& chart, TVec2 s) { ResetChartRange(chart, 1, s.x - 5, s.y - 4, s.x + 5, s.y + 4); }

void DrawXGer2dChart(RChartModel& chart, const TXGer2dGivens& g) {
  chart.ClearGraf();
  DrawAxes(chart);
  DrawLineEq(chart, GraphColors[1], GraphWidths[1], g.a1, g.b1, g.c1);
  DrawLineEq(chart, GraphColors[2], GraphWidths[2], g.a2, g.b2, g.c2);
}
