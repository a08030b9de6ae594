#include "UxkreisCalc.h"

#include <cmath>

#include "core/calc/UFigure.h"
#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"
#include "core/draw/UChartDraw.h"
#include "core/settings/Uinit.h"
#include "core/text/UText.h"
#include "geometry2d/calc/UPlaneChart.h"

TXKreisResult SolveXKreis(const TXKreisGivens& g) {
  TXKreisResult res;
  const Extended r1 = g.r1, r2 = g.r2;
  const Extended dx = g.m2.x - g.m1.x, dy = g.m2.y - g.m1.y;
  const Extended D = hypotl(dx, dy);
  if (!std::isfinite(D)) {
    res.message = 21;
    return res;
  }
  // The distance of the centres and the radii agree with each other up to the rounding of the
  // radii and of the centres' coordinates; the figure's own size decides, not an absolute bound.
  const Extended tol = FigureTolerance(D + r1 + r2, fabsl(g.m1.x) + fabsl(g.m1.y) + fabsl(g.m2.x) + fabsl(g.m2.y));
  if (FigureEqual(D, 0, tol) && FigureEqual(r1, r2, tol)) {
    res.message = 6;  // one circle typed twice
    return res;
  }
  Extended along = 0, half = 0;
  const int count = D == 0 ? 0 : CircleCut(D, r1, r2, tol, along, half);
  // Centres on one level (or one above the other) up to that rounding: the common chord is
  // vertical (or level).
  const bool level = fabsl(dy) <= tol, upright = !level && fabsl(dx) <= tol;
  TVec2 s1{0, 0}, s2{0, 0};
  Extended A = 0, B = 0, C = 0;  // the common chord's line, A·x + B·y = C
  if (count > 0) {
    const TVec2 e{dx / D, dy / D};
    const TVec2 foot{g.m1.x + along * e.x, g.m1.y + along * e.y};
    // S1 is the point further right, or the upper one on a vertical chord.
    const Extended sigma = level ? (dx > 0 ? 1 : -1) : (dy > 0 ? -1 : 1);
    s1 = {foot.x - sigma * half * e.y, foot.y + sigma * half * e.x};
    s2 = {foot.x + sigma * half * e.y, foot.y - sigma * half * e.x};
    A = upright ? 0 : sigma * dx;
    B = level ? 0 : sigma * dy;
    C = A * foot.x + B * foot.y;
    for (const Extended v : {s1.x, s1.y, s2.x, s2.y, C})
      if (!std::isfinite(v)) {
        res.message = 21;
        return res;
      }
  }
  // Givens are shown as typed, results at the size of the circles.
  const Extended size = fmaxl(r1, r2);
  const auto T = [](int i) { return GetText(IXKreis, i); };
  const auto U = [](int i) { return GetTextUnderline(IXKreis, i); };
  res.lines = {T(2), U(2), "  k1 : " + PointText2("M1", g.m1, 27, 0) + "   r1 = " + ScaledFloatText(8, r1, 0),
               "  k2 : " + PointText2("M2", g.m2, 27, 0) + "   r2 = " + ScaledFloatText(8, r2, 0), ""};
  // The explicit form y = a·x + b of the line.
  const auto explicitForm = [&] {
    const Extended a = -A / B, b = C / B;
    return "  y = " + ScaledFloatText(8, a, 0) + "x" + SignedFloatText(8, b);
  };
  if (count == 0) {
    res.lines.push_back(T(7));
  } else if (count == 1) {
    std::string tangent;
    if (level)
      tangent = "  x = " + ScaledFloatText(8, s1.x, size);
    else if (upright)
      tangent = "  y = " + ScaledFloatText(8, s1.y, size);
    else
      tangent = explicitForm();
    res.lines.insert(res.lines.end(), {T(5), U(5), "  " + PointText2("B", s1, 27, size), "", T(6), U(6), tangent});
  } else {
    std::string line = "  " + LineEqTextXY(A, B, C, 8, size);
    if (!level) {
      const std::string other = explicitForm();
      if (CharCount(other) < CharCount(line)) line = other;
    }
    res.lines.insert(res.lines.end(), {T(3), U(3), "  " + PointText2("S1", s1, 27, size),
                                       "  " + PointText2("S2", s2, 27, size), "", T(4), U(4), line});
  }
  res.count = count;
  res.s1 = s1;
  res.s2 = s2;
  return res;
}

void ResetXKreisChart(RChartModel& chart, const TXKreisGivens& g) {
  ResetPlaneChart(chart, 1, fminl(g.m1.x - 1.2L * g.r1, g.m2.x - 1.2L * g.r2), fminl(g.m1.y - 1.2L * g.r1, g.m2.y - 1.2L * g.r2),
                  fmaxl(g.m1.x + 1.2L * g.r1, g.m2.x + 1.2L * g.r2), fmaxl(g.m1.y + 1.2L * g.r1, g.m2.y + 1.2L * g.r2));
}

void DrawXKreisChart(RChartModel& chart, const TXKreisGivens& g) {
  chart.ClearGraf();
  DrawAxes(chart);
  DrawCircle(chart, g.m1, GraphColors[1], g.r1, GraphWidths[1]);
  DrawCircle(chart, g.m2, GraphColors[2], g.r2, GraphWidths[2]);
}
