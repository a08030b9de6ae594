/*
 * Computes binomial probabilities at one point, places the points of a decimal grid without binary
 * rounding, and turns a vector of probabilities into a table, bars and axis ranges. That vector is
 * filled beforehand and holds P(X=k) at the 1-based element k + 1, a shift the functions reading
 * it apply themselves. GridValue rests on the 15-digit decimal form of its arguments, while
 * BinomialPoint combines Stirling remainders with deviances. DistBars collects the bars and
 * DrawBars paints such a list in its order.
 */
#include "UDistCalc.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "core/calc/Uformat.h"
#include "core/settings/Uinit.h"

namespace {

constexpr long double LnSqrt2Pi = 0.918938533204672741780329736405617639861L;
constexpr long double Ln2Pi = 1.837877066409345483560659472811235279723L;

// ln Γ(n + 1) − (n + 1/2) ln n + n − ln √(2π), n > 0.
long double StirlingRemainder(long double n) {
  // The closed form serves small n. Above 30 six terms of the series in 1/n are enough: the first
  // omitted one, n^-13/156, is about 4e-22 at n = 30.
  if (n <= 30) return lgammal(n + 1) - (n + 0.5L) * logl(n) + n - LnSqrt2Pi;
  // B(2j)/(2j (2j-1)) n^(1-2j) for j = 1 .. 6
  static const long double c[] = {1.0L / 12, -1.0L / 360, 1.0L / 1260, -1.0L / 1680, 1.0L / 1188,
                                  -691.0L / 360360};
  const long double nn = 1 / (n * n);
  long double s = 0;
  for (int j = 5; j >= 0; --j) s = c[j] + s * nn;
  return s / n;
}

// x ln(x/m) + m − x, by its series where x is near m.
long double Deviance(long double x, long double m) {
  // Near m the closed form subtracts almost equal numbers. With v = (x-m)/(x+m), ln(x/m) is 2·(v +
  // v³/3 + ...), and |v| < 0.1 shrinks successive powers more than 100 times. For x = 11, m = 10
  // the sum starts at 0.04762 and the first term adds 0.00079, giving 0.0484.
  if (fabsl(x - m) < 0.1L * (x + m)) {
    const long double v = (x - m) / (x + m), v2 = v * v;
    long double s = (x - m) * v, ej = 2 * x * v;
    for (int j = 1; j < 200; ++j) {
      ej *= v2;
      const long double s1 = s + ej / (2 * j + 1);
      if (s1 == s) return s1;
      s = s1;
    }
    return s;
  }
  return x * logl(x / m) + m - x;
}

// A value's decimal form with at most 15 significant digits: the extended value nearest to it
// and the decimal exponent of its last non-zero digit (INT_MAX for 0).
struct TDecimal {
  Extended value = 0;
  int last = INT_MAX;
};

TDecimal Decimal15(Extended x) {
  if (x == 0 || !std::isfinite(x)) return {x, INT_MAX};
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
  const std::string s(buf, r.ptr);  // [-]d.dddddddddddddde[+-]xx
  const std::size_t e = s.find('e');
  int exp = 0;
  const char* digits = s.c_str() + e + 1 + (s[e + 1] == '+' ? 1 : 0);
  std::from_chars(digits, s.c_str() + s.size(), exp);
  std::string mantissa;
  for (std::size_t i = 0; i < e; ++i)
    if (s[i] >= '0' && s[i] <= '9') mantissa += s[i];
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
  TDecimal d;
  // 12.5 is written 1.25e+01: digits 125, exponent 1, so the last digit stands at 1 - 2 = -1. For
  // 1200 it is 3 - 1 = 2.
  d.last = exp - static_cast<int>(mantissa.size() - 1);
  std::from_chars(s.c_str(), s.c_str() + s.size(), d.value);
  return d;
}

// 10^n for n >= 0; exact up to 10^27.
Extended Pow10(int n) {
  Extended p = 1;
  for (int i = 0; i < n && std::isfinite(p); ++i) p *= 10;
  return p;
}

}  // namespace

TGridValue GridValue(Extended start, Extended step, Extended k) {
  const TDecimal s = Decimal15(start), w = Decimal15(step);
  const Extended v = s.value + k * w.value;
  // For start 0.1, step 0.25 and k = 3 the finer grid is hundredths: v = 0.85 becomes n = 85 units
  // and is shown with 2 digits.
  int q = std::min(s.last, w.last);
  if (q == INT_MAX || v == 0 || !std::isfinite(v)) return {v, 2, q == INT_MAX ? 0 : q};
  constexpr int MaxDigits = 18;
  const int msd = static_cast<int>(floorl(log10l(fabsl(v))));
  if (msd - q + 1 > MaxDigits) q = msd - MaxDigits + 1;
  // The point as a whole number n of grid units: v carries rounding of about 1e-19 of the
  // magnitudes it was formed from, far below half a unit of a grid of 18 digits at most.
  const Extended unit = Pow10(q < 0 ? -q : q);
  if (!std::isfinite(unit)) return {v, MaxDigits, q};
  const Extended n = roundl(q < 0 ? v * unit : v / unit);
  TGridValue g;
  g.last = q;
  g.value = q < 0 ? n / unit : n * unit;
  // n·10^q − value, without rounding where it counts: value·unit and n are close, so their
  // difference is exact, and fmal gives the rounding of the product.
  if (unit > 1e27L) {
    // 10^|q| itself is rounded: the rest is below what the point's digits show.
  } else if (q >= 0) {
    g.rest = fmal(n, unit, -g.value);
  } else {
    // p is the rounded product; n - p and the rounding that fmal recovers together give n -
    // value·unit, which the division brings back to the scale of the value.
    const Extended p = g.value * unit;
    g.rest = ((n - p) - fmal(g.value, unit, -p)) / unit;
  }
  int nd = 1;
  for (Extended p = 10; p <= fabsl(n) && nd < 40; p *= 10) ++nd;
  // A grid coarser than one adds its zeros: 1300 in hundreds is n = 13 with q = 2, hence 4 digits.
  g.digits = std::clamp(nd + std::max(q, 0), 2, MaxDigits);
  return g;
}

Extended ShortDecimalRest(Extended x) {
  const TDecimal d = Decimal15(x);
  // A step of 0 has no last digit, so the grid is that of x alone.
  return d.last != INT_MAX && d.value == x ? GridValue(x, 0, 0).rest : 0;
}

TRange WidenedRange(double lo, double hi) {
  if (lo > hi) std::swap(lo, hi);
  const double scale = std::max({1.0, std::fabs(lo), std::fabs(hi)});
  if (hi - lo >= 1e-9 * scale) return {lo, hi};
  // Halving before adding keeps the middle of two huge ends from overflowing.
  const double mid = lo / 2 + hi / 2, half = std::max(1.0, 1e-6 * scale);
  return {mid - half, mid + half};
}

long double BinomialPoint(long double x, long double n, long double p, long double q) {
  if (x < 0 || x > n) return 0;
  if (n == 0) return 1;
  if (p == 0) return x == 0 ? 1 : 0;
  if (q == 0) return x == n ? 1 : 0;
  // Both forms equal n·ln q; the first keeps its digits when q is close to 1.
  if (x == 0) return expl(p < 0.1L ? -Deviance(n, n * q) - n * p : n * logl(q));
  if (x == n) return expl(q < 0.1L ? -Deviance(n, n * p) - n * q : n * logl(p));
  const long double lc = StirlingRemainder(n) - StirlingRemainder(x) - StirlingRemainder(n - x) -
                         Deviance(x, n * p) - Deviance(n - x, n * q);
  // This is ln(2π·x·(n-x)/n), the square-root factor of Stirling's formula.
  const long double lf = Ln2Pi + logl(x) + log1pl(-x / n);
  return expl(lc - 0.5L * lf);
}

const TDistTableStyle BinomialTableStyle = {10, 2, 25, "  ------    ----------     ----------"};
const TDistTableStyle HypergeometricTableStyle = {15, 4, 15,
                                                  "  ----------     ----------     ----------"};

std::vector<std::string> DistTableLines(std::vector<std::string> lines, const TVector& probs,
                                        long long n, long long kmin, long long kmax,
                                        const TDistTableStyle& style) {
  lines.push_back("  " + PadRight("  k", style.kWidth) + PadRight("  P(X=k)", 15) +
                  PadRight("P(0<=X<=k)", 11));
  lines.push_back(style.frame);
  const std::string zero = FixedFloatText(10, 8, 0);
  const std::string indent(style.rowIndent, ' ');
  // Head and rows must end the k column at the same place: 2 + 15 = 4 + 13 in the hypergeometric
  // table.
  const int kColumn = style.kWidth + 2 - style.rowIndent;
  Extended cumulative = 0, sum = 0;
  const long long last = std::min(kmax, n);
  // Starts at 0 even for a larger kmin, because the cumulative column counts from 0.
  for (long long i = 0; i <= last; ++i) {
    const Extended P = probs.GetElement(static_cast<int>(i + 1));
    cumulative += P;
    if (i < kmin) continue;
    // Added before the row may be skipped, so the sum includes probabilities too small to show.
    sum += P;
    const std::string pt = FixedFloatText(10, 8, P);
    if (pt == zero) continue;
    lines.push_back(indent + PadColumn(FloatText(8, static_cast<Extended>(i)), kColumn) +
                    PadColumn(pt, 15) + PadRight(FixedFloatText(10, 8, cumulative), 10));
  }
  lines.push_back(style.frame);
  lines.push_back("  " +
                  PadRight("P(" + std::to_string(kmin) + "<=k<=" + std::to_string(kmax) + ") =",
                           style.sumWidth) +
                  PadRight(FixedFloatText(10, 8, sum), 10));
  return lines;
}

long long DistMode(const TVector& probs, long long n) {
  long long mode = 0;
  for (long long k = 1; k <= n; ++k)
    if (probs.GetElement(static_cast<int>(mode + 1)) < probs.GetElement(static_cast<int>(k + 1))) mode = k;
  return mode;
}

std::vector<TBar> DistBars(const TVector& probs, long long n, long long kmin, long long kmax,
                           int angle) {
  std::vector<TBar> bars;
  const long long last = std::min(kmax, n);
  if (kmin > last) return bars;
  auto add = [&](long long k, long long colourKey) {
    const double P = probs.GetElement(static_cast<int>(k + 1));
    if (P > 0.00001)
      bars.push_back({k - 0.4, 0, k + 0.4, P, static_cast<int>(colourKey % 10) + 1});
  };
  // The order of the list is the order of drawing, and it turns round at 90 degrees. With kmin =
  // 3, k = 12 gets colour 1 ascending and 3 descending.
  if (angle >= 90)
    for (long long k = last; k >= kmin; --k) add(k, k);
  else
    for (long long k = kmin; k <= last; ++k) add(k, k - kmin + 1);
  return bars;
}

void DrawBars(RChartModel& chart, const std::vector<TBar>& bars, int depth, int angle) {
  const TColor fill = chart.FillColor;
  for (const TBar& b : bars) {
    chart.FillColor = b.colour < 0 ? 0xFFFFFF : GraphColors[b.colour];
    chart.Bar3D(b.llx, b.lly, b.urx, b.ury, depth, angle);
  }
  chart.FillColor = fill;
}

void DistRanges(const TVector& probs, long long n, long long kmin, long long kmax, TRange& x,
                TRange& y) {
  const double margin = static_cast<double>(kmax - kmin) / 10;
  x = WidenedRange(static_cast<double>(kmin) - margin, static_cast<double>(kmax) + margin);
  y = WidenedRange(0, 1.5 * probs.GetElement(static_cast<int>(DistMode(probs, n) + 1)));
}
