#include "UregrCalc.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "analysis/calc/UkudisCalc.h"
#include "core/calc/MathFault.h"
#include "core/calc/UChartCalc.h"
#include "core/calc/UCheck.h"
#include "core/calc/UExpLn.h"
#include "core/calc/UMatrix.h"
#include "core/calc/UReal.h"
#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"
#include "core/draw/UChartDraw.h"
#include "core/settings/Uinit.h"
#include "core/text/UText.h"

namespace {

constexpr int FitFault = 21;

Extended Finite(Extended x) { return CheckFinite(x, FitFault); }

bool AllEqual(const std::vector<Extended>& v) {
  return std::all_of(v.begin(), v.end(), [&](Extended a) { return a == v.front(); });
}

Extended Mean(const std::vector<Extended>& v) {
  Extended s = 0;
  for (Extended a : v) s += a;
  return s / static_cast<Extended>(v.size());
}

// A straight line v = r0 + r1·u fitted to the pairs, with its R² and residual variance; through
// the origin (v = r1·u) when origin is set.
void FitLine(const std::vector<Extended>& u, const std::vector<Extended>& v, bool origin, TRegrFit& f) {
  const Extended n = static_cast<Extended>(u.size());
  if (origin) {
    Extended suu = 0, svv = 0, suv = 0;
    for (size_t i = 0; i < u.size(); ++i) {
      suu += u[i] * u[i];
      svv += v[i] * v[i];
      suv += u[i] * v[i];
    }
    if (suu == 0 || svv == 0) throw MathFault(FitFault, "all x or all y are 0");
    f.r0 = 0;
    f.r1 = Finite(suv / suu);
    f.r2 = Finite(suv / suu * (suv / svv));
    f.st = Finite(fabsl(svv - suv * f.r1) / (n - 2));
    return;
  }
  if (AllEqual(u) || AllEqual(v)) throw MathFault(FitFault, "all x or all y equal");
  // Sums about the means, so that data far from 0 keeps its digits.
  const Extended mu = Mean(u), mv = Mean(v);
  Extended suu = 0, svv = 0, suv = 0;
  for (size_t i = 0; i < u.size(); ++i) {
    suu += (u[i] - mu) * (u[i] - mu);
    svv += (v[i] - mv) * (v[i] - mv);
    suv += (u[i] - mu) * (v[i] - mv);
  }
  if (suu == 0 || svv == 0) throw MathFault(FitFault, "no spread");
  f.r1 = Finite(suv / suu);
  f.r0 = Finite(mv - mu * f.r1);
  const Extended explained = suv * f.r1;
  f.r2 = Finite(explained / svv);
  f.st = Finite(fabsl(svv - explained) / (n - 2));
}

std::string F(Extended x) { return FloatText(8, x); }
std::string S(Extended x) { return SignedFloatText(8, x); }
std::string P(Extended x) { return ParenFloatText(8, x); }

void FitLineType(const std::vector<Extended>& X, const std::vector<Extended>& Y, TRegrFit& f) {
  const bool lnX = f.type == rtGeometric || f.type == rtLogarithmic;
  const bool lnY = f.type == rtGeometric || f.type == rtExponential;
  std::vector<Extended> u(X), v(Y);
  if (lnX)
    for (Extended& a : u) a = CheckedLn(a, FitFault);
  if (lnY)
    for (Extended& a : v) a = CheckedLn(a, FitFault);
  FitLine(u, v, f.type == rtOrigin, f);
  const Extended a = f.r0, b = f.r1;
  switch (f.type) {
    case rtOrigin:
      f.regText = " y = " + F(b) + " x";
      if (b != 0) f.inverse = " y = " + F(1 / b) + " x";
      break;
    case rtLine:
      f.regText = " y = " + F(b) + " x " + S(a);
      if (b != 0) f.inverse = " y = " + F(1 / b) + " x " + S(-a / b);
      break;
    case rtGeometric:
      f.regText = " y = " + F(Finite(ExpExt(a))) + " x^" + P(b);
      // x = (y / e^r0)^(1 / r1) for every fit with r1 not 0.
      if (b != 0) f.inverse = " y = " + F(Finite(ExpExt(-a / b))) + " x^" + P(1 / b);
      break;
    case rtExponential:
      f.regText = " y = " + F(Finite(ExpExt(a))) + " * " + P(Finite(ExpExt(b))) + "^x";
      if (b != 0) f.inverse = " y = " + F(-a / b) + S(1 / b) + " ln(x)";
      break;
    case rtLogarithmic:
      f.regText = " y = " + F(a) + S(b) + " ln(x)";
      if (b != 0) f.inverse = " y = EXP(" + F(-a / b) + S(1 / b) + " x)";
      break;
  }
}

// The polynomial of degree f.degree by its normal equations. They are set up for
// t = (X - c) / s, c the mean and s the largest |X - c|, which keeps their entries between 0
// and the number of points and data far from 0 well apart, and solved by Gauss-Jordan
// elimination with pivoting. The coefficients of the powers of X follow by expanding the
// powers of t; one that is only the rounding left of its terms is 0.
void FitPolynomial(const std::vector<Extended>& X, const std::vector<Extended>& Y, TRegrFit& f) {
  const int g = f.degree, m = g + 1;
  f.centre = Mean(X);
  f.scale = 0;
  for (Extended x : X) f.scale = std::max(f.scale, fabsl(x - f.centre));
  if (f.scale == 0) throw MathFault(FitFault, "all x equal");
  Matrix a{}, inv{};
  Vektor b{};
  std::array<Extended, 2 * RegrMaxDegree + 1> powerSums{};
  for (size_t i = 0; i < X.size(); ++i) {
    const Extended t = (X[i] - f.centre) / f.scale;
    Extended p = 1;
    for (int k = 0; k <= 2 * g; ++k) {
      powerSums[k] += p;
      if (k <= g) b[k + 1] += p * Y[i];
      p *= t;
    }
  }
  for (int j = 1; j <= m; ++j)
    for (int k = 1; k <= m; ++k) a[j][k] = powerSums[j + k - 2];
  int rank = 0;
  Extended det = 0;
  if (!MatInverseRank(a, m, inv, rank, det, ComputedResolution)) throw MathFault(FitFault, "singular normal equations");
  for (int i = 0; i <= g; ++i)
    for (int k = 1; k <= m; ++k) f.tKoeff[i] += inv[i + 1][k] * b[k];
  // t^k = sum over j of C(k, j) X^j (-c)^(k-j) / s^k.
  for (int j = 0; j <= g; ++j) {
    Extended sum = 0, size = 0, binomial = 1;  // C(k, j), from k = j on
    for (int k = j; k <= g; ++k) {
      if (k > j) binomial = binomial * k / (k - j);
      const Extended term = f.tKoeff[k] * binomial * powl(-f.centre, k - j) / powl(f.scale, k);
      sum += term;
      size += fabsl(term);
    }
    f.koeff[j] = fabsl(sum) <= 1e-14L * size ? 0 : Finite(sum);
  }
  if (g == f.count - 1) {
    f.r2 = 1;
    f.st = 0;
  } else {
    const Extended mean = Mean(Y);
    Extended sst = 0, sse = 0;
    for (size_t i = 0; i < X.size(); ++i) {
      Extended p = 0;
      if (!RegrValue(f, X[i], p)) throw MathFault(FitFault, "polynomial beyond the range");
      sse += (Y[i] - p) * (Y[i] - p);
      sst += (Y[i] - mean) * (Y[i] - mean);
    }
    if (sst == 0) throw MathFault(FitFault, "all y equal");
    f.r2 = Finite((sst - sse) / sst);
    f.st = Finite(sse / (f.count - g - 1));
  }
  f.polyText.assign(1, " y = ");
  for (int i = 0; i <= g; ++i) {
    if (f.koeff[i] == 0) continue;
    if (f.polyText.back() != " y = ") f.polyText.push_back("     ");
    std::string term = S(f.koeff[i]);
    if (i == 1) term += " x";
    if (i >= 2) term += " x^" + std::to_string(i);
    f.polyText.back() += term;
  }
}

}  // namespace

bool TRegrRow::Blank() const { return Trim(x).empty() && Trim(y).empty(); }

TRegrPoints ReadRegrRows(const std::vector<TRegrRow>& rows) {
  TRegrPoints r;
  for (size_t j = 0; j < rows.size(); ++j) {
    if (Trim(rows[j].x).empty()) continue;
    TVec2 p;
    int okX = 0, okY = 0;
    EvalCheck(rows[j].x, p.x, 'f', okX);
    EvalCheck(rows[j].y, p.y, 'f', okY);
    if (!okY || !okX) {
      r.badCol = okY ? 1 : 2;
      r.badRow = static_cast<int>(j) + 1;
    }
    r.points.push_back(p);
  }
  return r;
}

TRegrFit FitRegression(const TRegrGivens& g) {
  TRegrFit f;
  f.type = std::clamp(g.type, 0, 5);
  f.count = static_cast<int>(g.points.size());
  if (f.count < RegrMinPoints) throw MathFault(3, "too few points");
  f.degree = std::min(std::clamp(g.degree, 1, RegrMaxDegree), f.count - 1);
  const Extended sx = g.sx == 0 ? 1 : g.sx, sy = g.sy == 0 ? 1 : g.sy;
  try {
    std::vector<Extended> X, Y;
    for (const TVec2& p : g.points) {
      X.push_back(Finite((p.x + g.dx) * sx));
      Y.push_back(Finite((p.y + g.dy) * sy));
      f.points.push_back({X.back(), Y.back()});
    }
    // The range around the points; a negative stretch turns them round, so the bounds are
    // taken from the transformed points.
    const auto [xlo, xhi] = std::minmax_element(X.begin(), X.end());
    const auto [ylo, yhi] = std::minmax_element(Y.begin(), Y.end());
    f.x1 = *xlo - 1;
    f.x2 = *xhi + 1;
    f.y1 = *ylo - 1;
    f.y2 = *yhi + 1;
    if (f.type == rtOrigin) {
      f.x1 = std::min<Extended>(-1, f.x1);
      f.x2 = std::max<Extended>(1, f.x2);
      f.y1 = std::min<Extended>(-1, f.y1);
      f.y2 = std::max<Extended>(1, f.y2);
    }
    if (f.type == rtPolynomial)
      FitPolynomial(X, Y, f);
    else
      FitLineType(X, Y, f);
    if (f.r2 == 1) f.st = 0;
    f.correlation = f.type == rtPolynomial ? sqrtl(f.r2) : copysignl(sqrtl(f.r2), f.r1);
  } catch (const MathFault&) {
    throw MathFault(FitFault, "data the fit cannot take");
  }
  return f;
}

std::vector<std::string> RegrResultLines(const TRegrFit& f) {
  std::vector<std::string> L;
  L.push_back(GetText(IRegr, f.type + 11));
  L.push_back("");
  if (f.type == rtPolynomial) {
    for (const std::string& line : f.polyText)
      if (!Trim(line).empty()) L.push_back(line);
    L.push_back("");
  } else {
    L.push_back(f.regText);
    L.push_back("");
    L.push_back("");
    L.push_back(std::to_string(f.count) + GetTextPadded(IRegr, 38));
  }
  L.push_back(GetTextEq(IRegr, 34) + FloatText(8, f.r2));
  L.push_back(GetTextEq(IRegr, 35) + FloatText(8, f.correlation));
  L.push_back(GetTextEq(IRegr, 36) + FloatText(8, sqrtl(f.st)));
  if (f.type != rtPolynomial && !f.inverse.empty()) {
    L.push_back("");
    L.push_back(GetText(IRegr, 37));
    L.push_back(f.inverse);
  }
  return L;
}

bool RegrValue(const TRegrFit& f, Extended x, Extended& y) {
  try {
    switch (f.type) {
      case rtOrigin: y = f.r1 * x; break;
      case rtLine: y = f.r1 * x + f.r0; break;
      case rtGeometric: y = ExpExt(f.r0) * SignedPower(x, f.r1); break;
      case rtExponential: y = ExpExt(f.r0) * SignedPower(ExpExt(f.r1), x); break;
      case rtLogarithmic:
        if (!(x > 0)) return false;
        y = LnExt(x) * f.r1 + f.r0;
        break;
      default: {
        const Extended t = (x - f.centre) / f.scale;
        y = 0;
        for (int i = f.degree; i >= 0; --i) y = y * t + f.tKoeff[i];
      }
    }
  } catch (const MathFault&) {
    return false;
  }
  return std::isfinite(y);
}

std::vector<std::string> RegrValueTable(const TRegrFit& f, Extended lo, Extended hi, Extended step) {
  if (!(step > 0) || !std::isfinite(step)) throw MathFault(22, "table step not above 0");
  const Extended start = f.type == rtLogarithmic && lo <= 0 ? step : lo;
  const Extended span = (hi - start) / step;
  if (!(span < MaxTableRows)) throw MathFault(39, "too many table rows");
  std::vector<std::string> L;
  L.push_back("  " + PadRight("x:", 10) + PadRight("f(x):", 10));
  L.push_back("  --------- --------- ");
  // Rows at start + i * step, so that no sum of steps drifts past the end; a row counts as
  // reached when it lies within a billionth of a step of the end.
  const Extended tolerance = step * 1e-9L;
  for (long i = 0; i <= MaxTableRows; ++i) {
    Extended x = start + i * step;
    if (x > hi + tolerance) break;
    if (fabsl(x) < tolerance) x = 0;
    Extended y = 0;
    L.push_back("  " + PadColumn(FloatText(8, x), 10) + PadColumn(RegrValue(f, x, y) ? FloatText(8, y) : "---", 10));
  }
  return L;
}

void ResetRegrChart(RChartModel& chart, const TRegrFit& f) {
  chart.ClearGraf();
  chart.SetRange(1, static_cast<double>(f.x1), static_cast<double>(f.y1), static_cast<double>(f.x2),
                 static_cast<double>(f.y2));
  EqualizeAxes(chart);
  InitChartScale(chart);
  InitChartColors(chart);
}

void DrawRegrChart(RChartModel& chart, const TRegrFit& f) {
  chart.ClearGraf();
  DrawAxes(chart);
  if (chart.HasPlotArea()) {
    const long columns = static_cast<long>(chart.PlotRect().width());
    const Extended lo = chart.Scale1X().RangeLow, hi = chart.Scale1X().RangeHigh;
    const Extended d = (hi - lo) / static_cast<Extended>(std::max(columns, 1L));
    const Extended start = f.type == rtLogarithmic && lo <= 0 ? d : lo;
    if (d > 0 && start < hi) {
      const long steps = std::clamp(static_cast<long>(llroundl((hi - start) / d)), 1L, columns);
      chart.DataColor = GraphColors[1];
      chart.LineWidth = GraphWidths[1];
      SampleGraph(
          start, hi, steps,
          [&f](Extended x, Extended& y) {
            return RegrValue(f, x, y) && fabsl(y) <= static_cast<Extended>(DBL_MAX);
          },
          [&chart](Extended x1, Extended y1, Extended x2, Extended y2) {
            chart.Line(static_cast<double>(x1), static_cast<double>(y1), static_cast<double>(x2),
                       static_cast<double>(y2));
          });
    }
  }
  chart.DataColor = GraphColors[2];
  chart.LineWidth = GraphWidths[2];
  for (const TVec2& p : f.points) chart.MarkAt(static_cast<double>(p.x), static_cast<double>(p.y), 17);
}

std::vector<std::string> RegrCsvLines(const std::vector<TRegrRow>& rows, const std::string& separator,
                                      const std::string& decimal) {
  const bool point = decimal == "." || separator == ",";
  std::vector<std::string> lines;
  std::string x, y;
  for (const TRegrRow& r : rows) {
    if (r.Blank()) continue;
    if (point) {
      CommaToPoint(r.x, x);
      CommaToPoint(r.y, y);
    } else {
      PointToComma(r.x, x);
      PointToComma(r.y, y);
    }
    lines.push_back(x + separator + y);
  }
  return lines;
}

namespace {

// Row i as it stands now, or an empty row.
TRegrRow CurrentRow(const std::vector<TRegrRow>& current, size_t i) {
  return i < current.size() ? current[i] : TRegrRow{};
}

}  // namespace

std::vector<TRegrRow> RegrCsvRows(const std::vector<std::string>& lines, const std::string& separator,
                                  const std::vector<TRegrRow>& current) {
  std::vector<TRegrRow> rows;
  for (const std::string& line : lines) {
    if (static_cast<int>(rows.size()) == RegrGridRows) break;
    const size_t at = separator.empty() ? std::string::npos : line.find(separator);
    if (at == std::string::npos)
      rows.push_back(CurrentRow(current, rows.size()));
    else
      rows.push_back({line.substr(0, at), line.substr(at + separator.size())});
  }
  return rows;
}

std::vector<std::string> RegrExportLines(const std::vector<TRegrRow>& rows) {
  std::vector<std::string> lines;
  for (const TRegrRow& r : rows) {
    const std::string x = Trim(r.x), y = Trim(r.y);
    if (!x.empty() && !y.empty()) lines.push_back(x + ";" + y);
  }
  return lines;
}

std::vector<TRegrRow> RegrImportRows(const TCsvTable& table, const std::vector<TRegrRow>& current) {
  std::vector<TRegrRow> rows;
  for (const auto& items : table.rows) {
    if (static_cast<int>(rows.size()) == RegrGridRows) break;
    rows.push_back(items.size() < 2 ? CurrentRow(current, rows.size()) : TRegrRow{items[0], items[1]});
  }
  return rows;
}
