#include "UnormverCalc.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "analysis/calc/UDistCalc.h"
#include "analysis/calc/UkudisCalc.h"
#include "core/calc/MathFault.h"
#include "core/calc/UReal.h"
#include "core/calc/Uformat.h"
#include "core/draw/UChartDraw.h"
#include "core/settings/Uinit.h"

namespace {

// A grid point as the range fields show it: 8 decimals where those are exact, else its digits.
std::string FieldText(const TGridValue& g) {
  if (g.last >= -8 && fabsl(g.value) < 1e10L) return FixedFloatText(10, 8, g.value);
  return GeneralFloatText(g.digits, g.value);
}

// The largest of 1, 2, 2.5 and 5 times a power of ten not above s > 0 (a few rounding errors
// of s below one of them still count as reaching it).
Extended NiceStep(Extended s) {
  int k = static_cast<int>(floorl(log10l(s)));
  Extended unit = powl(10, k);
  if (unit * 10 <= s * (1 + 1e-15L)) {
    ++k;
    unit = powl(10, k);
  }
  Extended best = unit;
  for (Extended m : {2.0L, 2.5L, 5.0L})
    if (unit * m <= s * (1 + 1e-15L)) best = unit * m;
  // The same step as a decimal: the factor times 10^k formed from exact numbers.
  const Extended factor = roundl(best / unit * 10) / 10;
  return k < 0 && k >= LDBL_MIN_10_EXP ? factor / powl(10, -k) : factor * powl(10, k);
}

// Whether σ gives a distribution the program can show: σ/4 is a number of full precision
// (σ from about 1.4e-4931 on), so the density's peak 1/(σ√(2π)) is one too, and the steps of
// the table (σ/4 rounded down) can be told apart within the 18 digits its x column shows
// around μ ± 4σ.
bool ShowableSigma(Extended mu, Extended sigma) {
  if (!(sigma / 4 >= LDBL_MIN) || !std::isfinite(sigma)) return false;
  const Extended peak = NormalDensity(mu, mu, sigma);
  if (!(peak > 0) || !std::isfinite(peak) || !std::isfinite(mu + 4 * sigma)) return false;
  const Extended top = std::max(fabsl(mu - 4 * sigma), fabsl(mu + 4 * sigma));
  return NiceStep(sigma / 4) >= top * 1e-17L;
}

// x − μ for a row x of the table: the decimals x and μ stand for, so that the rounding of x
// (about 1e-19 of |x|) does not become a part of (x − μ)/σ where σ is small against μ.
Extended Offset(const TGridValue& x, Extended mu, Extended muRest) {
  return (x.value - mu) + (x.rest - muRest);
}

// Whether the chart's numbers (double) hold the bell from x1 to x2 below top: MathFault(22)
// where the span holds fewer than 256 of them (σ below about 7e-15 of |μ|: a bell of steps),
// or where the density's peak is beyond them (σ below about 1e-308).
void CheckChartable(double x1, double x2, double top) {
  CheckMath(std::isfinite(top) && top > 0, 22);
  CheckMath(std::isfinite(x1) && std::isfinite(x2) && x2 - x1 >= 0x1p-44 * std::max(std::fabs(x1), std::fabs(x2)), 22);
}

// The decimals of the density column: 8, or as many more as keep 6 significant digits of the
// peak; above 18, none (the general format instead).
int DensityDecimals(Extended peak) {
  if (!(peak > 0) || !std::isfinite(peak)) return 8;
  return std::max(8, 5 - static_cast<int>(floorl(log10l(peak))));
}

}  // namespace

TNormRange NormalProposal(Extended mu, Extended sigma) {
  CheckMath(ShowableSigma(mu, sigma), 22);
  TNormRange r;
  const TGridValue x1 = GridValue(mu, sigma, -4), x2 = GridValue(mu, sigma, 4);
  const TGridValue dx = GridValue(NiceStep(sigma / 4), 0, 0);
  r.x1 = x1.value;
  r.x2 = x2.value;
  r.dx = dx.value;
  r.x1Text = FieldText(x1);
  r.x2Text = FieldText(x2);
  r.dxText = FieldText(dx);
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
  const Extended peak = NormalDensity(mu, mu, sigma);
  CheckMath(std::isfinite(peak), 22);
  const int decimals = DensityDecimals(peak);
  const Extended muRest = ShortDecimalRest(mu);
  for (long i = 0; i < static_cast<long>(rows); ++i) {
    const TGridValue xi = GridValue(from, step, i);
    const Extended d = Offset(xi, mu, muRest);
    Extended P;
    int ok;
    NormalCdf(d, 0, sigma, P, ok);
    const Extended f = NormalDensity(d, 0, sigma);
    Cells c{GeneralFloatText(xi.digits, xi.value),
            decimals <= 18 ? FixedFloatText(10, decimals, f) : GeneralFloatText(8, f),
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
  // The bell fills the height below a tenth to spare; Φ has its own scale.
  const double top = static_cast<double>(1.1L * NormalDensity(mu, mu, sigma));
  const double lo = static_cast<double>(std::min(x1, x2)), hi = static_cast<double>(std::max(x1, x2));
  CheckChartable(lo, hi, top);
  chart.ClearGraf();
  chart.SetRange(1, lo, 0, hi, top);
  InitChartScale(chart);
  InitChartColors(chart);
}

void DrawNormalChart(RChartModel& chart, Extended mu, Extended sigma) {
  CheckMath(sigma > 0, 22);
  chart.ClearGraf();
  DrawAxes(chart);
  // Φ's scale: layer 1's ranges, y in units of the peak (Φ = 1 at the peak's height).
  const Extended peak = NormalDensity(mu, mu, sigma);
  CheckMath(std::isfinite(static_cast<double>(peak)), 22);
  RLayer& cdf = chart.Layer(NormalCdfLayer);
  cdf.X = chart.Scale1X();
  cdf.Y = chart.Scale1Y();
  if (peak > 0 && std::isfinite(1 / peak)) {
    cdf.Y.RangeLow = static_cast<double>(cdf.Y.RangeLow / peak);
    cdf.Y.RangeHigh = static_cast<double>(cdf.Y.RangeHigh / peak);
  }
  chart.RightScaleLayer = NormalCdfLayer;
  chart.RightScaleColor = 0xFF0000;
  const TColor colour = chart.DataColor;
  const int width = chart.LineWidth, layer = chart.DataLayer;
  const RPlotRect plot = chart.PlotRect();
  for (int curve = 0; curve < 2; ++curve) {
    chart.DataColor = curve == 0 ? 0x0000FF : 0xFF0000;
    chart.LineWidth = GraphWidths[curve + 1];
    chart.DataLayer = curve == 0 ? 1 : NormalCdfLayer;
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
  chart.DataLayer = layer;
}
