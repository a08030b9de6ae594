#include "UnormverCalc.h"

#include <cmath>

#include "analysis/calc/UDistCalc.h"
#include "analysis/calc/UkudisCalc.h"
#include "core/calc/MathFault.h"
#include "core/calc/UReal.h"
#include "core/calc/Uformat.h"
#include "core/draw/UChartDraw.h"
#include "core/settings/Uinit.h"

TNormRange NormalProposal(Extended mu, Extended sigma) {
  CheckMath(sigma > 0, 22);
  TNormRange r;
  r.x1 = mu - 4 * sigma;
  r.x2 = mu + 4 * sigma;
  r.dx = 0.25L / sigma;
  if (r.dx < 0.1L) r.dx = 0.1L;
  return r;
}

std::vector<std::string> NormalTable(const std::string& muText, const std::string& sigmaText,
                                     Extended mu, Extended sigma, Extended from, Extended to,
                                     Extended step) {
  CheckMath(sigma > 0, 22);
  CheckMath(step > 0, 22);
  // The rows x = from + i·step below to.
  long double rows = 0;
  if (to > from) {
    rows = ceill((to - from) / step);
    CheckMath(std::isfinite(rows) && rows <= MaxTableRows + 1, 39);
    if (rows > 0 && from + (rows - 1) * step >= to) --rows;
    if (from + rows * step < to) ++rows;
    CheckMath(rows <= MaxTableRows, 39);
  }
  std::vector<std::string> lines = {
      "  My = " + PadRight(muText, 15) + "Sigma = " + sigmaText, "",
      "  " + PadRight("  x", 10) + PadRight("  f(x)", 15) + PadRight(" Phi(x))", 11),
      "  ------    ----------     ----------"};
  for (long i = 0; i < static_cast<long>(rows); ++i) {
    Extended xi = from + i * step;
    if (fabsl(xi) < 1e-12L * step) xi = 0;
    Extended P;
    int ok;
    NormalCdf(xi, mu, sigma, P, ok);
    lines.push_back("  " + PadColumn(GeneralFloatText(15, xi), 10) +
                    PadColumn(FixedFloatText(10, 8, NormalDensity(xi, mu, sigma)), 15) +
                    PadRight(ok == 1 ? FixedFloatText(10, 8, P) : std::string("---"), 10));
  }
  return lines;
}

void ResetNormalChart(RChartModel& chart, Extended x1, Extended x2) {
  chart.ClearGraf();
  const TRange x = WidenedRange(static_cast<double>(x1), static_cast<double>(x2));
  chart.SetRange(1, x.lo, 0, x.hi, 1);
  EqualizeAxes(chart);
  InitChartScale(chart);
  InitChartColors(chart);
}

void DrawNormalChart(RChartModel& chart, Extended mu, Extended sigma) {
  CheckMath(sigma > 0, 22);
  chart.ClearGraf();
  DrawAxes(chart);
  const TColor colour = chart.DataColor;
  const int width = chart.LineWidth;
  const RPlotRect plot = chart.PlotRect();
  for (int curve = 0; curve < 2; ++curve) {
    chart.DataColor = curve == 0 ? 0x0000FF : 0xFF0000;
    chart.LineWidth = GraphWidths[curve + 1];
    // The value at x; false where Φ cannot be told.
    auto value = [&](double x, double& y) {
      if (curve == 0) {
        y = static_cast<double>(NormalDensity(x, mu, sigma));
        return true;
      }
      Extended P = 0;
      int ok;
      NormalCdf(x, mu, sigma, P, ok);
      y = static_cast<double>(P);
      return ok == 1;
    };
    double x = chart.Scale1X().RangeLow, y;
    value(x, y);
    chart.MoveTo(x, y);
    for (int col = static_cast<int>(plot.left); col <= static_cast<int>(plot.right); ++col) {
      double yPixel;
      if (!chart.M2R(col, 0, x, yPixel)) break;
      if (value(x, y)) chart.DrawTo(x, y);
    }
  }
  chart.DataColor = colour;
  chart.LineWidth = width;
}
