#include "UxkreisCalc.h"

#include <cfloat>
#include <cmath>
#include <utility>

#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"
#include "core/draw/UChartDraw.h"
#include "core/settings/Uinit.h"
#include "core/text/UText.h"
#include "geometry2d/calc/UPlaneChart.h"

TXKreisResult SolveXKreis(const TXKreisGivens& g) {
  TXKreisResult res;
  const bool concentric = g.m1.x == g.m2.x && g.m1.y == g.m2.y;
  if (concentric && g.r1 == g.r2) {
    res.message = 6;
    return res;
  }
  Extended x1 = g.m1.x, y1 = g.m1.y, x2 = g.m2.x, y2 = g.m2.y;
  const Extended r1 = g.r1, r2 = g.r2;
  // Centres on a horizontal line: x and y exchanged.
  const bool mirrored = y1 == y2;
  if (mirrored) {
    std::swap(x1, y1);
    std::swap(x2, y2);
  }
  Extended a = 0, b = 0, d = -1;
  TVec2 s1{0, 0}, s2{0, 0};
  if (!concentric) {
    // The radical line y = a·x + b, put into k1: x² + 2p·x + q = 0.
    a = -(x1 - x2) / (y1 - y2);
    b = ((x1 + x2) * (x1 - x2) + (y1 + y2) * (y1 - y2) - (r1 + r2) * (r1 - r2)) / (2 * (y1 - y2));
    const Extended p = ((b - y1) * a - x1) / (a * a + 1);
    const Extended q = ((b - y1) * (b - y1) + x1 * x1 - r1 * r1) / (a * a + 1);
    d = p * p - q;
    // Centres whose heights differ by a tiny amount only can overflow the slope.
    if (!std::isfinite(d)) {
      res.message = 21;
      return res;
    }
    if (fabsl(d) < 1e-18L) d = 0;
    // Circles touch where the distance of the centres is the sum or the difference of the radii
    // up to the rounding of the givens (touching circles typed in decimals, at any scale).
    const Extended D = hypotl(x2 - x1, y2 - y1);
    const Extended tol = 16 * LDBL_EPSILON * (fabsl(x1) + fabsl(x2) + fabsl(y1) + fabsl(y2) + r1 + r2);
    if (fabsl(D - (r1 + r2)) <= tol || fabsl(D - fabsl(r1 - r2)) <= tol) d = 0;
    if (d >= 0) {
      s1.x = -p + sqrtl(d);
      s2.x = -p - sqrtl(d);
      s1.y = a * s1.x + b;
      s2.y = a * s2.x + b;
      if (mirrored) {
        std::swap(s1.x, s1.y);
        std::swap(s2.x, s2.y);
      }
    }
  }
  const auto T = [](int i) { return GetText(IXKreis, i); };
  const auto U = [](int i) { return GetTextUnderline(IXKreis, i); };
  res.lines = {T(2), U(2), "  k1 : " + PointText2("M1", g.m1, 27) + "   r1 = " + FloatText(8, r1),
               "  k2 : " + PointText2("M2", g.m2, 27) + "   r2 = " + FloatText(8, r2), ""};
  if (d < 0) {
    res.lines.push_back(T(7));
  } else if (d == 0) {
    res.count = 1;
    std::string tangent;
    if (a == 0)
      tangent = mirrored ? "  x = " + FloatText(8, s1.x) : "  y = " + FloatText(8, s1.y);
    else
      tangent = "  y = " + FloatText(8, a) + "x" + SignedFloatText(8, b);
    res.lines.insert(res.lines.end(), {T(5), U(5), "  " + PointText2("B", s1, 27), "", T(6), U(6), tangent});
  } else {
    res.count = 2;
    std::string line = "  " + LineEqTextXY(s1.y - s2.y, s2.x - s1.x, s1.y * (s2.x - s1.x) + s1.x * (s1.y - s2.y));
    if (!mirrored) {
      const std::string explicitForm = "  y = " + FloatText(8, a) + "x" + SignedFloatText(8, b);
      if (CharCount(explicitForm) < CharCount(line)) line = explicitForm;
    }
    res.lines.insert(res.lines.end(), {T(3), U(3), "  " + PointText2("S1", s1, 27), "  " + PointText2("S2", s2, 27), "",
                                       T(4), U(4), line});
  }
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
