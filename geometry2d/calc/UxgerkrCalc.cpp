#include "UxgerkrCalc.h"

#include <cmath>

#include "core/calc/UFigure.h"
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
  const Extended a = g.a, b = g.b, r = g.r;
  const Extended n = hypotl(a, b);
  // The line relative to the centre, a·x' + b·y' = e with x' = x - Mx, y' = y - My: its
  // distance from the centre is |e|/n, the foot of the perpendicular M + e/n² · (a, b).
  const Extended e = g.c - a * g.m.x - b * g.m.y;
  const Extended dist = fabsl(e) / n;
  // The distance is known to the rounding of r, of itself and of the terms e was formed from.
  const Extended places = (fabsl(g.c) + fabsl(a * g.m.x) + fabsl(b * g.m.y)) / n;
  Extended half = 0;
  const int count = std::isfinite(dist) && std::isfinite(places) ? ChordCut(dist, r, FigureTolerance(r + dist, places), half) : 0;
  TVec2 s1{0, 0}, s2{0, 0};
  if (count > 0) {
    const Extended k = e / n;
    const TVec2 u{a / n, b / n};  // the unit normal; the line runs along (u.y, -u.x)
    const TVec2 foot{g.m.x + k * u.x, g.m.y + k * u.y};
    // S1 is the point further right, or the upper one on a vertical line.
    const Extended sigma = b != 0 ? (b > 0 ? 1 : -1) : (a > 0 ? -1 : 1);
    s1 = {foot.x + sigma * half * u.y, foot.y - sigma * half * u.x};
    s2 = {foot.x - sigma * half * u.y, foot.y + sigma * half * u.x};
  }
  for (const Extended v : {dist, places, s1.x, s1.y, s2.x, s2.y})
    if (!std::isfinite(v)) {
      res.message = 21;
      return res;
    }
  // Givens are shown as typed, the points at the size of the circle.
  const auto T = [](int i) { return GetText(IXGerKr, i); };
  const auto U = [](int i) { return GetTextUnderline(IXGerKr, i); };
  res.lines = {T(3), U(3), "  k : " + PointText2("M", g.m, 27, 0) + "   r = " + ScaledFloatText(8, r, 0),
               "  g : " + LineEqTextXY(g.a, g.b, g.c, 15, 0), ""};
  if (count == 0) {
    res.lines.push_back(T(8));
  } else if (count == 1) {
    res.lines.insert(res.lines.end(), {T(7), U(7), "  " + PointText2("B", s1, 27, r)});
  } else {
    res.lines.insert(res.lines.end(), {T(5), U(5), "  " + PointText2("S1", s1, 27, r), "  " + PointText2("S2", s2, 27, r)});
  }
  res.count = count;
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
