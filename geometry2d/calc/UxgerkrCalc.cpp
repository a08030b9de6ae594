#include "UxgerkrCalc.h"

#include <cfloat>
#include <cmath>
#include <utility>

#include "core/calc/Uformat.h"
#include "core/draw/UChartDraw.h"
#include "core/settings/Uinit.h"
#include "core/text/UText.h"
#include "geometry2d/calc/UPlaneChart.h"

TXGerKrResult SolveXGerKr(const TXGerKrGivens& g) {
  TXGerKrResult res;
  if (g.a == 0 && g.b == 0) {
    res.message = 10;
    return res;
  }
  Extended a = g.a, b = g.b, c = g.c, mx = g.m.x, my = g.m.y;
  const Extended r = g.r;
  // A vertical line: x and y exchanged.
  const bool mirrored = b == 0;
  if (mirrored) {
    std::swap(a, b);
    std::swap(mx, my);
  }
  const Extended n = a * a + b * b;
  // The line relative to the centre, a·x' + b·y' = e with x' = x - mx, y' = y - my, put into k:
  // x'² + 2p·x' + q = 0 with the discriminant d = p² - q = b²·(r²·n - e²)/n².
  const Extended e = c - a * mx - b * my;
  const Extended p = -e * a / n;
  const Extended rn = r * sqrtl(n), ae = fabsl(e);
  Extended d = b * b * ((rn - ae) * (rn + ae)) / (n * n);
  // Coefficients so small that their squares vanish.
  if (!std::isfinite(d) || !std::isfinite(p)) {
    res.message = 21;
    return res;
  }
  // The line touches where its distance |e|/√n from the centre is r up to the rounding of e
  // (a tangent typed in decimals, 3x + 4y = 0.5 to the circle of radius 0.1).
  if (fabsl(rn - ae) <= 16 * LDBL_EPSILON * (fabsl(c) + fabsl(a * mx) + fabsl(b * my) + rn)) d = 0;
  TVec2 s1{0, 0}, s2{0, 0};
  if (d >= 0) {
    const Extended x1 = -p + sqrtl(d), x2 = -p - sqrtl(d);
    s1 = {mx + x1, my + (e - a * x1) / b};
    s2 = {mx + x2, my + (e - a * x2) / b};
    if (mirrored) {
      std::swap(s1.x, s1.y);
      std::swap(s2.x, s2.y);
    }
  }
  const auto T = [](int i) { return GetText(IXGerKr, i); };
  const auto U = [](int i) { return GetTextUnderline(IXGerKr, i); };
  res.lines = {T(3), U(3), "  k : " + PointText2("M", g.m, 27) + "   r = " + FloatText(8, r),
               "  g : " + LineEqTextXY(g.a, g.b, g.c), ""};
  if (d < 0) {
    res.lines.push_back(T(8));
  } else if (d == 0) {
    res.count = 1;
    res.lines.insert(res.lines.end(), {T(7), U(7), "  " + PointText2("B", s1, 27)});
  } else {
    res.count = 2;
    res.lines.insert(res.lines.end(), {T(5), U(5), "  " + PointText2("S1", s1, 27), "  " + PointText2("S2", s2, 27)});
  }
  res.s1 = s1;
  res.s2 = s2;
  return res;
}

void ResetXGerKrChart(RChartModel& chart, const TXGerKrGivens& g) {
  ResetChartRange(chart, 1, g.m.x - 2 * g.r, g.m.y - 2 * g.r, g.m.x + 2 * g.r, g.m.y + 2 * g.r);
}

void DrawXGerKrChart(RChartModel& chart, const TXGerKrGivens& g) {
  chart.ClearGraf();
  DrawAxes(chart);
  DrawLineEq(chart, GraphColors[1], GraphWidths[1], g.a, g.b, g.c);
  DrawCircle(chart, g.m, GraphColors[2], g.r, GraphWidths[2]);
}
