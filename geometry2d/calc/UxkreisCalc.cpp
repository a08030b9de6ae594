#include "UxkreisCalc.h"

#include <algorithm>
#include <cmath>

#include "core/calc/UFigure.h"
#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"
#include "core/draw/UChartDraw.h"
#include "core/settings/Uinit.h"
#include "core/text/UText.h"
#include "geometry2d/calc/UPlaneChart.h"

TXKreisResult SolveXKreis(const TXKreisTyped& t) {
  TXKreisResult res;
  // A term that is 0 up to its rounding counts as 0.
  std::array<mpq_class, 6> v;
  for (int i = 0; i < 6; ++i) v[i] = DecidedValue(t[i]);
  const TXKreisGivens g{{ToExtended(v[0]), ToExtended(v[1])}, ToExtended(v[2]), {ToExtended(v[3]), ToExtended(v[4])}, ToExtended(v[5])};
  res.givens = g;
  const bool exact = std::all_of(t.begin(), t.end(), [](const TTypedValue& x) { return x.Exact(); });
  const mpq_class &qr1 = v[2], &qr2 = v[5];
  const mpq_class qdx = v[3] - v[0], qdy = v[4] - v[1], d2 = qdx * qdx + qdy * qdy;
  const Extended r1 = g.r1, r2 = g.r2;
  const Extended dx = g.m2.x - g.m1.x, dy = g.m2.y - g.m1.y;
  const Extended D = hypotl(dx, dy);
  if (!std::isfinite(D)) {
    res.message = 21;
    return res;
  }
  // Givens with a rounding bound: the distance of the centres and the radii agree with each
  // other up to the rounding of the radii and of the centres' coordinates; the figure's own
  // size decides, not an absolute bound.
  const Extended tol = FigureTolerance(D + r1 + r2, fabsl(g.m1.x) + fabsl(g.m1.y) + fabsl(g.m2.x) + fabsl(g.m2.y));
  if (exact ? sgn(d2) == 0 && qr1 == qr2 : FigureEqual(D, 0, tol) && FigureEqual(r1, r2, tol)) {
    res.message = 6;  // one circle typed twice
    return res;
  }
  // The foot of the common chord M1 + t·d and its half length |d|·sqrt(q).
  const mpq_class tq = sgn(d2) == 0 ? mpq_class(0) : (d2 + qr1 * qr1 - qr2 * qr2) / (2 * d2);
  const mpq_class q = sgn(d2) == 0 ? mpq_class(-1) : qr1 * qr1 / d2 - tq * tq;
  int count = 0;
  mpq_class k = tq;  // the foot is M1 + k·d
  if (exact) {
    count = sgn(d2) == 0 ? 0 : (sgn(q) > 0 ? 2 : (sgn(q) == 0 ? 1 : 0));
  } else if (D != 0) {
    Extended along = 0, half = 0;
    count = CircleCut(D, r1, r2, tol, along, half);
    // Touching at the rounding: the point on the first circle (t would carry the difference
    // of distance and radii, divided by the distance).
    if (count == 1) k = ExtendedRational(along / D);
  }
  // Centres on one level (or one above the other): the common chord is vertical (or level).
  const bool level = exact ? sgn(qdy) == 0 : fabsl(dy) <= tol;
  const bool upright = !level && (exact ? sgn(qdx) == 0 : fabsl(dx) <= tol);
  TVec2 s1{0, 0}, s2{0, 0};
  mpq_class A = 0, B = 0, C = 0;  // the common chord's line, A·x + B·y = C
  constexpr int kDigits = (27 - 4) / 2;  // of PointText2 at the width 27
  const mpq_class footX = v[0] + k * qdx, footY = v[1] + k * qdy;
  // S1 is the point further right, or the upper one on a vertical chord.
  const int sigma = level ? (sgn(qdx) > 0 ? 1 : -1) : (sgn(qdy) > 0 ? -1 : 1);
  const mpq_class root = count == 2 ? q : mpq_class(0);
  const auto point = [&](int side, int digits) {
    return TVec2{ShownRootSum(footX, -side * sigma * qdy, root, digits), ShownRootSum(footY, side * sigma * qdx, root, digits)};
  };
  if (count > 0) {
    s1 = point(1, kDigits);
    s2 = point(-1, kDigits);
    A = upright ? mpq_class(0) : mpq_class(sigma * qdx);
    B = level ? mpq_class(0) : mpq_class(sigma * qdy);
    C = A * footX + B * footY;
    for (const Extended x : {s1.x, s1.y, s2.x, s2.y, ToExtended(C)})
      if (!std::isfinite(x)) {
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
    return "  y = " + ScaledFloatText(8, ShownValue(mpq_class(-A / B), 8), 0) + "x" + SignedFloatText(8, ShownValue(mpq_class(C / B), 8));
  };
  if (count == 0) {
    res.lines.push_back(T(7));
  } else if (count == 1) {
    std::string tangent;
    if (level)
      tangent = "  x = " + ScaledFloatText(8, ShownValue(footX, 8), size);
    else if (upright)
      tangent = "  y = " + ScaledFloatText(8, ShownValue(footY, 8), size);
    else
      tangent = explicitForm();
    res.lines.insert(res.lines.end(), {T(5), U(5), "  " + PointText2("B", s1, 27, size), "", T(6), U(6), tangent});
  } else {
    std::string line = "  " + LineEqTextXY(ToExtended(A), ToExtended(B), ToExtended(C), 8, size);
    if (!level) {
      const std::string other = explicitForm();
      if (CharCount(other) < CharCount(line)) line = other;
    }
    res.lines.insert(res.lines.end(), {T(3), U(3), "  " + PointText2("S1", s1, 27, size),
                                       "  " + PointText2("S2", s2, 27, size), "", T(4), U(4), line});
  }
  res.count = count;
  if (count > 0) {
    res.s1 = point(1, 18);
    res.s2 = point(-1, 18);
  }
  return res;
}

TXKreisResult SolveXKreis(const TXKreisGivens& g) {
  return SolveXKreis(TXKreisTyped{ComputedValue(g.m1.x), ComputedValue(g.m1.y), ComputedValue(g.r1),
                                  ComputedValue(g.m2.x), ComputedValue(g.m2.y), ComputedValue(g.r2)});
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
