#include "UnormverCalc.h"

#include <algorithm>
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
  // The cells first: each column is as wide as its widest cell and a blank, at least as wide
  // as its head, so the columns line up for whole and fractional x alike.
  struct Cells {
    std::string x, f, phi;
  };
  std::vector<Cells> cells;
  cells.reserve(static_cast<size_t>(rows));
  size_t wx = 10, wf = 15;
  for (long i = 0; i < static_cast<long>(rows); ++i) {
    Extended xi = from + i * step;
    if (fabsl(xi) < 1e-12L * step) xi = 0;
    Extended P;
    int ok;
    NormalCdf(xi, mu, sigma, P, ok);
    Cells c{GeneralFloatText(15, xi), FixedFloatText(10, 8, NormalDensity(xi, mu, sigma)),
            ok == 1 ? FixedFloatText(10, 8, P) : std::string("---")};
    wx = std::max(wx, c.x.size() + 1);
    wf = std::max(wf, c.f.size() + 1);
    cells.push_back(std::move(c));
  }
  const int x = static_cast<int>(wx), f = static_cast<int>(wf);
  std::vector<std::string> lines = {
      "  My = " + PadRight(muText, 15) + "Sigma = " + sigmaText, "",
      "  " + PadRight("  x", x) + PadRight("  f(x)", f) + PadRight(" Phi(x))", 11),
      "  " + PadRight("------", x) + PadRight("----------", f) + "----------"};
  for (const Cells& c : cells) lines.push_back("  " + PadRight(c.x, x) + PadRight(c.f, f) + PadRight(c.phi, 10));
  return lines;
}

void ResetNormalChart(RChartModel& chart, Extended x1, Extended x2, Extended mu, Extended sigma) {
  CheckMath(sigma > 0, 22);
  chart.ClearGraf();
  const TRange x = WidenedRange(static_cast<double>(x1), static_cast<double>(x2));
  // The bell fills the height below a tenth to spare; a bell of 0.2 or more leaves room for
  // the whole distribution function as well.
  const double peak = static_cast<double>(NormalDensity(mu, mu, sigma));
  double top = 1.1 * peak;
  if (peak >= 0.2) top = std::max(top, 1.05);
  if (!(top > 0) || !std::isfinite(top)) top = 1;
  chart.SetRange(1, x.lo, 0, x.hi, top);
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
