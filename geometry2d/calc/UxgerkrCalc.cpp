#include "UxgerkrCalc.h"

#include <algorithm>
#include <cmath>

#include "core/calc/UFigure.h"
#include "core/calc/Uformat.h"
#include "core/draw/UChartDraw.h"
#include "core/settings/Uinit.h"
#include "core/text/UText.h"
#include "geometry2d/calc/UPlaneChart.h"

TXGerKrResult SolveXGerKr(const TXGerKrTyped& t) {
  TXGerKrResult res;
  // A term that is 0 up to its rounding counts as 0.
  std::array<mpq_class, 6> v;
  for (int i = 0; i < 6; ++i) v[i] = DecidedValue(t[i]);
  const TXGerKrGivens g{ToExtended(v[0]), ToExtended(v[1]), ToExtended(v[2]), {ToExtended(v[3]), ToExtended(v[4])}, ToExtended(v[5])};
  res.givens = g;
  if (sgn(v[0]) == 0 && sgn(v[1]) == 0) {
    res.message = 10;
    return res;
  }
  const mpq_class &qa = v[0], &qb = v[1], &qr = v[5];
  // The line relative to the centre, a·x' + b·y' = e with x' = x - Mx, y' = y - My: the foot of
  // the perpendicular is M + e/n² · (a, b), n² = a² + b², and the points lie
  // sqrt(r²n² − e²)/n² · (b, −a) to either side.
  const mpq_class n2 = qa * qa + qb * qb, e = v[2] - qa * v[3] - qb * v[4];
  const mpq_class k = e / n2, q = (qr * qr * n2 - e * e) / (n2 * n2);
  const mpq_class footX = v[3] + k * qa, footY = v[4] + k * qb;
  const Extended a = g.a, b = g.b, r = g.r;
  const Extended n = hypotl(a, b);
  const Extended dist = fabsl(g.c - a * g.m.x - b * g.m.y) / n;
  // The distance is known to the rounding of r, of itself and of the terms e was formed from.
  const Extended places = (fabsl(g.c) + fabsl(a * g.m.x) + fabsl(b * g.m.y)) / n;
  int count = 0;
  if (std::all_of(t.begin(), t.end(), [](const TTypedValue& v) { return v.Exact(); })) {
    count = sgn(q) > 0 ? 2 : (sgn(q) == 0 ? 1 : 0);
  } else if (std::isfinite(dist) && std::isfinite(places)) {
    Extended half = 0;
    count = ChordCut(dist, r, FigureTolerance(r + dist, places), half);
  }
  // S1 is the point further right, or the upper one on a vertical line.
  const int sigma = sgn(qb) != 0 ? sgn(qb) : (sgn(qa) > 0 ? -1 : 1);
  const mpq_class dx = sigma * qb, dy = -sigma * qa, root = count == 2 ? q : mpq_class(0);
  const auto point = [&](int side, int digits) {
    return TVec2{ShownRootSum(footX, side * dx, root, digits), ShownRootSum(footY, side * dy, root, digits)};
  };
  constexpr int kDigits = (27 - 4) / 2;  // of PointText2 at the width 27
  const TVec2 shown1 = count > 0 ? point(1, kDigits) : TVec2{0, 0}, shown2 = count > 0 ? point(-1, kDigits) : TVec2{0, 0};
  for (const Extended v : {dist, places, shown1.x, shown1.y, shown2.x, shown2.y})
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
    res.lines.insert(res.lines.end(), {T(7), U(7), "  " + PointText2("B", shown1, 27, r)});
  } else {
    res.lines.insert(res.lines.end(), {T(5), U(5), "  " + PointText2("S1", shown1, 27, r), "  " + PointText2("S2", shown2, 27, r)});
  }
  res.count = count;
  if (count > 0) {
    res.s1 = point(1, 18);
    res.s2 = point(-1, 18);
  }
  return res;
}

TXGerKrResult SolveXGerKr(const TXGerKrGivens& g) {
  return SolveXGerKr(TXGerKrTyped{ComputedValue(g.a), ComputedValue(g.b), ComputedValue(g.c), ComputedValue(g.m.x),
                                  ComputedValue(g.m.y), ComputedValue(g.r)});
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
