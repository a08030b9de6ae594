#include "UintegCalc.h"

#include <algorithm>
#include <cmath>

#include "core/calc/MathFault.h"
#include "core/calc/UCalc.h"
#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"
#include "core/draw/UChartDraw.h"
#include "core/settings/Uinit.h"
#include "core/text/UText.h"

std::string IntegTerm(const std::string& typed) { return Trim(typed).empty() ? "0" : typed; }

bool Integrate(const std::string& f1, const std::string& f2, Extended a, Extended b, TIntegResult& r) {
  const Extended h = (b - a) / IntegSteps;
  // Each sample from a, so that the rounding of h does not pile up along the interval.
  auto sampleX = [a, h](int i) { return a + (i + 0.5L) * h; };
  // One term at every sample in a row, so the evaluator keeps running the same compiled term.
  auto sample = [&](const std::string& term, std::vector<Extended>& y) {
    for (int i = 0; i < IntegSteps; ++i) {
      int code = 0;
      Evaluate(term, y[i], code, sampleX(i));
      if (code > 0) return false;
    }
    return true;
  };
  std::vector<Extended> y1(IntegSteps), y2(IntegSteps);
  if (!sample(IntegTerm(f1), y1) || !sample(IntegTerm(f2), y2)) return false;
  Extended A1 = 0, A2 = 0, Mx = 0, My = 0;
  for (int i = 0; i < IntegSteps; ++i) {
    const Extended d = y1[i] - y2[i];
    A1 += d;
    A2 += std::fabs(d);
    Mx += (y1[i] + y2[i]) * d;
    My += d * sampleX(i);
  }
  Mx /= 2;
  TIntegResult out;
  // An area of 0 (f1 = f2 at every sample, or a = b) has no centroid.
  out.centroid = A1 == A2 && A1 != 0 && h != 0;
  if (out.centroid) {
    out.xs = CheckFinite(My / A1, 22);
    out.ys = CheckFinite(Mx / A1, 22);
  }
  out.A1 = CheckFinite(A1 * h, 22);
  out.A2 = CheckFinite(A2 * h, 22);
  out.Mx = CheckFinite(Mx * h, 22);
  out.My = CheckFinite(My * h, 22);
  out.Vx = CheckFinite(2 * Pi * out.Mx, 22);
  out.Vy = CheckFinite(2 * Pi * out.My, 22);
  r = out;
  return true;
}

std::vector<std::string> IntegLines(const TIntegGivens& g) {
  TIntegResult r;
  if (!Integrate(g.f1, g.f2, g.a, g.b, r)) throw MathFault(20);
  int w = 0;
  for (int i = 4; i <= 8; ++i) w = std::max(w, CharCount(GetText(IInteg, i)));
  auto head = [w](int i) { return "  " + PadRight(GetText(IInteg, i), w) + " :  "; };
  std::vector<std::string> lines = {
      "",
      "  f1(x) = " + IntegTerm(g.f1),
      "  f2(x) = " + IntegTerm(g.f2),
      "",
      "  " + GetTextBlank(IInteg, 2) + Trim(g.aText) + GetTextPadded(IInteg, 3) + Trim(g.bText),
      "",
      head(4) + "A1 = " + FloatText(6, r.A1),
      head(5) + "A2 = " + FloatText(6, r.A2),
      "",
      head(6) + "Mx = " + PadRight(FloatText(6, r.Mx), 10) + "   My = " + FloatText(6, r.My),
      "",
      head(7) + "Vx = " + PadRight(FloatText(6, r.Vx), 10) + "   Vy = " + FloatText(6, r.Vy),
      ""};
  if (r.centroid) lines.push_back(head(8) + PointText2("S", {r.xs, r.ys}, 16));
  return lines;
}

void ResetIntegChart(RChartModel& chart) {
  chart.ClearGraf();
  chart.SetRange(1, -10, -8, 10, 8);
  EqualizeAxes(chart);
  InitChartScale(chart);
  InitChartColors(chart);
}

void DrawIntegChart(RChartModel& chart, const TIntegGivens& g) {
  chart.ClearGraf();
  DrawAxes(chart);
  if (g.a < g.b) HatchArea(IntegTerm(g.f1), IntegTerm(g.f2), chart, g.a, g.b);
  if (!Trim(g.f1).empty()) PlotTerm(g.f1, chart, GraphColors[1], GraphWidths[1]);
  if (!Trim(g.f2).empty()) PlotTerm(g.f2, chart, GraphColors[2], GraphWidths[2]);
}
