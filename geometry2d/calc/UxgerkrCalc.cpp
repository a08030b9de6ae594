#include "UxgerkrCalc.h"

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
  const Extended p = ((b * my - c) * a - b * b * mx) / n;
  const Extended q = (b * b * (mx * mx + my * my) - 2 * b * c * my + c * c - r * r * b * b) / n;
  const Extended d = p * p - q;
  // Coefficients so small that their squares vanish.
  if (!std::isfinite(d)) {
    res.message = 21;
    return res;
  }
  TVec2 s1{0, 0}, s2{0, 0};
  if (d >= 0) {
    const Extended x1 = -p + sqrtl(d), x2 = -p - sqrtl(d);
    s1 = {x1, (c - a * x1) / b};
    s2 = {x2, (c - a * x2) / b};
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
