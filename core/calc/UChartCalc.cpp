#include "UChartCalc.h"

#include <cmath>

#include "UCalc.h"
#include "Umath.h"

namespace {

// Relative tolerance of the grid-step thresholds: a range of exactly 20 steps is 20 steps,
// whatever the last bit of the quotient says.
constexpr Extended StepTolerance = 1e-12L;

// The largest number of powers of ten a range of Extended can span from 0.001 up.
constexpr int MaxDecades = 5000;

}  // namespace

Extended ChartGridStep(Extended range) {
  int e = -3;
  auto step = [&e] { return powl(10.0L, e); };
  for (int i = 0; i < MaxDecades && range / step() > 20 * (1 + StepTolerance); ++i) ++e;
  Extended s = step();
  if (!(range / s >= 8 * (1 - StepTolerance))) s *= 0.5L;
  return s;
}

bool EqualizeRanges(Extended width, Extended height, Extended& xLo, Extended& yLo, Extended& xHi,
                    Extended& yHi) {
  if (!(width > 0) || !(height > 0)) return false;
  for (Extended v : {xLo, yLo, xHi, yHi})
    if (!std::isfinite(v)) return false;
  const Extended xc = (xLo + xHi) * 0.5L, yc = (yLo + yHi) * 0.5L;
  Extended hx = (xHi - xLo) * 0.5L, hy = (yHi - yLo) * 0.5L;
  if (height > width) {
    hy = height * hx / width;
  } else {
    hx = width * hy / height;
  }
  xLo = xc - hx;
  xHi = xc + hx;
  yLo = yc - hy;
  yHi = yc + hy;
  return true;
}

int PlotSamplesPerColumn(int resolution) {
  switch (resolution) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 4;
    default: return 8;
  }
}

void SampleGraph(Extended lo, Extended hi, long n, const TGraphValue& f, const TSegmentSink& line) {
  if (n < 1) return;
  const Extended step = (hi - lo) / n;
  Extended px = lo, py = 0;
  bool prevOk = f(px, py);
  for (long i = 1; i <= n; ++i) {
    const Extended x = i == n ? hi : lo + i * step;
    Extended y = 0;
    const bool ok = f(x, y);
    if (ok && prevOk) line(px, py, x, y);
    px = x;
    py = y;
    prevOk = ok;
  }
}

void SampleCurve(Extended t1, Extended t2, int steps, const TCurvePoint& p, const TSegmentSink& line) {
  if (!(t2 > t1) || steps < 1) return;
  const Extended step = (t2 - t1) / steps;
  Extended px = 0, py = 0;
  bool prevOk = p(t1, px, py);
  for (int i = 1; i <= steps; ++i) {
    const Extended t = i == steps ? t2 : t1 + i * step;
    Extended x = 0, y = 0;
    const bool ok = p(t, x, y);
    if (ok && prevOk) line(px, py, x, y);
    px = x;
    py = y;
    prevOk = ok;
  }
}

bool ColumnSpan(double px1, double px2, int left, int right, int& c1, int& c2) {
  if (std::isnan(px1) || std::isnan(px2)) return false;
  // Rounded and cut in floating point first, so no conversion leaves the int range.
  c1 = px1 < left ? left : px1 > right ? right + 1 : static_cast<int>(std::lround(px1));
  c2 = px2 > right ? right : px2 < left ? left - 1 : static_cast<int>(std::lround(px2));
  if (c1 < left) c1 = left;
  if (c2 > right) c2 = right;
  return true;
}

bool SeriesBounds(Extended k1, Extended k2, long long& K1, long long& K2) {
  if (!std::isfinite(k1) || !std::isfinite(k2)) return false;
  const Extended r1 = nearbyintl(k1), r2 = nearbyintl(k2);  // ties to even
  // Beyond the cap the bounds need not fit the integers; an empty sum is fine whatever its size.
  if (r1 > r2) {
    K1 = 1;
    K2 = 0;
    return true;
  }
  if (r2 - r1 + 1 > MaxSeriesTerms) return false;
  K1 = static_cast<long long>(r1);
  K2 = static_cast<long long>(r2);
  return true;
}

std::vector<Extended> HatchGridLines(Extended lo, Extended hi, Extended spacing, int maxLines) {
  std::vector<Extended> lines{0};
  if (!(spacing > 0) || !std::isfinite(spacing) || !std::isfinite(lo) || !std::isfinite(hi)) return lines;
  // Lines outside the range are drawn outside the plot area and never show, so each side starts
  // at the first multiple that can lie inside.
  Extended k = std::fmax(1.0L, std::ceil(lo / spacing));
  for (; static_cast<int>(lines.size()) < maxLines && k * spacing < hi; ++k) lines.push_back(k * spacing);
  k = std::fmax(1.0L, std::ceil(-hi / spacing));
  for (; static_cast<int>(lines.size()) < maxLines && -k * spacing > lo; ++k) lines.push_back(-k * spacing);
  return lines;
}

int HatchColumnStep(int width) { return width >= 1 ? width : 1; }

std::vector<TVec2> SectorArc(Extended cx, Extended cy, Extended r, Extended angle) {
  std::vector<TVec2> points{{cx + r, cy}};
  if (!std::isfinite(angle)) return points;
  const Extended step = angle / 360;
  Extended sum = 0;
  for (int i = 0; i < 361; ++i) {
    sum += step;
    const Extended a = sum * Pi / 180;
    points.push_back({cx + r * cosl(a), cy + r * sinl(a)});
    if (sum >= angle) break;
  }
  return points;
}

std::vector<TVec2> CirclePoints(Extended cx, Extended cy, Extended r) {
  std::vector<TVec2> points{{cx + r, cy}};
  for (int i = 1; i <= 36; ++i) {
    const Extended a = i * Pi / 18;
    points.push_back({cx + r * cosl(a), cy + r * sinl(a)});
  }
  return points;
}

std::string KToX(const std::string& term) {
  std::string replaced, s;
  AsciiLower(ReplaceVariable(term, 'K', "X", replaced) ? replaced : term, s);
  return s;
}
