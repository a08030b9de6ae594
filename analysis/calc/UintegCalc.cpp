#include "UintegCalc.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "core/calc/MathFault.h"
#include "core/calc/UCalc.h"
#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"
#include "core/draw/UChartDraw.h"
#include "core/settings/Uinit.h"
#include "core/text/UText.h"

namespace {

// f1 - f2 at x; -infinity where either cannot be evaluated (never the largest value).
struct TDifference {
  TCompiledTerm f1, f2;
  Extended operator()(Extended x) const {
    Extended y1 = 0, y2 = 0;
    int c1 = 0, c2 = 0;
    f1.Evaluate(x, y1, c1);
    f2.Evaluate(x, y2, c2);
    const Extended d = y1 - y2;
    return c1 == 0 && c2 == 0 && std::isfinite(d) ? d : -std::numeric_limits<Extended>::infinity();
  }
};

// The distances at which the growth towards a peak is read: 8, each twice the one before, the
// nearest this many bracket widths away from the peak, so that where in the bracket the pole
// lies changes them by a 256th at most.
constexpr int PoleProbes = 8;
constexpr Extended NearestProbe = 256;

// Examines the peak of s·(f1 - f2) at the sample c between its neighbours l and r (l < c < r,
// an end of the interval for the first and last sample); top is the largest sampled s·(f1 - f2)
// anywhere. Sets pole (and poleAt) when the peak is a pole.
void ExaminePeak(const TDifference& d, int s, Extended lo, Extended hi, Extended l, Extended c, Extended r,
                 Extended top, TIntegPole& pole, Extended& poleAt) {
  auto g = [&](Extended x) {
    const Extended v = d(x);
    return std::isinf(v) && v < 0 ? v : s * v;
  };
  // Where the peak lies: keep the largest of the middle and the two quarter points, with the
  // half of the bracket around it, down to 1e-15 of the interval or until the numbers there
  // cannot be told apart.
  const Extended finest = (hi - lo) * 1e-15L;
  Extended gc = g(c);
  for (int step = 0; step < 200 && r - l > finest; ++step) {
    const Extended lq = (l + c) / 2, rq = (c + r) / 2;
    if (!(l < lq && lq < c && c < rq && rq < r)) break;
    const Extended gl = g(lq), gr = g(rq);
    // A smooth top: the quarter points as high as the middle but for a few rounding errors.
    // (Near a pole they stay far below it, however close the middle lies to the pole.)
    const Extended flat = 8 * LDBL_EPSILON * fabsl(gc);
    if (fabsl(gl - gc) <= flat && fabsl(gr - gc) <= flat) return;
    if (gl > gc && gl >= gr) {
      r = c;
      c = lq;
      gc = gl;
    } else if (gr > gc) {
      l = c;
      c = rq;
      gc = gr;
    } else {
      l = lq;
      r = rq;
    }
  }
  const Extended width = r - l;
  for (int side : {-1, 1}) {
    Extended v[PoleProbes];
    bool read = true;
    Extended delta = NearestProbe * width;
    for (int m = 0; m < PoleProbes && read; ++m, delta *= 2) {
      const Extended x = c + side * delta;
      read = x > lo && x < hi;
      if (read) v[m] = g(x);
      read = read && std::isfinite(v[m]);
    }
    if (!read) continue;
    bool growing = v[0] > top;  // above every sample
    for (int m = 0; m + 1 < PoleProbes; ++m) growing = growing && v[m] > v[m + 1];
    // Not levelling off: the last step of growth at least 0.98^6 of the one six steps before.
    // Near a pole of order α the steps grow by 2^α each (a logarithm's stay alike), whatever
    // is added to the pole; so their ratio is the order.
    const Extended nearStep = v[0] - v[1], farStep = v[PoleProbes - 2] - v[PoleProbes - 1];
    if (!growing || !(nearStep >= 0.885L * farStep)) continue;
    const Extended order = log2l(nearStep / farStep) / (PoleProbes - 2);
    const TIntegPole kind = order >= 0.98L ? ipDivergent : ipImproper;
    if (pole == ipNone || (kind == ipDivergent && pole == ipImproper)) {
      pole = kind;
      poleAt = l <= 0 && r >= 0 ? 0 : c;
    }
  }
}

// Whether f1 - f2 is unbounded in [lo, hi], from its samples y at x (ascending or descending).
void FindPole(const std::string& f1, const std::string& f2, Extended lo, Extended hi,
              const std::vector<Extended>& x, const std::vector<Extended>& y, TIntegPole& pole,
              Extended& poleAt) {
  const TDifference d{TCompiledTerm(f1), TCompiledTerm(f2)};
  const std::size_t n = x.size();
  if (n < 2) return;
  for (int s : {1, -1}) {
    Extended top = -std::numeric_limits<Extended>::infinity();
    for (Extended v : y) top = std::max(top, s * v);
    for (std::size_t i = 0; i < n && pole != ipDivergent; ++i) {
      const Extended v = s * y[i];
      // A peak: above the sample before it and not below the one after it; the first and last
      // sample above their one neighbour.
      const bool peak = i == 0 ? v > s * y[1]
                        : i + 1 == n ? v > s * y[i - 1]
                                     : v > s * y[i - 1] && v >= s * y[i + 1];
      if (!peak) continue;
      const Extended e1 = i == 0 ? (x[1] > x[0] ? lo : hi) : x[i - 1];
      const Extended e2 = i + 1 == n ? (x[n - 2] > x[n - 1] ? lo : hi) : x[i + 1];
      ExaminePeak(d, s, lo, hi, std::min(e1, e2), x[i], std::max(e1, e2), top, pole, poleAt);
    }
  }
}

}  // namespace

std::string IntegTerm(const std::string& typed) { return Trim(typed).empty() ? "0" : typed; }

bool Integrate(const std::string& f1, const std::string& f2, Extended a, Extended b, TIntegResult& r) {
  const Extended h = (b - a) / IntegSteps;
  // Each sample from a, so that the rounding of h does not pile up along the interval.
  auto sampleX = [a, h](int i) { return a + (i + 0.5L) * h; };
  std::vector<Extended> x(IntegSteps), y1(IntegSteps), y2(IntegSteps);
  for (int i = 0; i < IntegSteps; ++i) x[i] = sampleX(i);
  // Each term at many samples at once; false when one sample fails, found within the first
  // block of samples that holds one (a term that fails everywhere is not read 2000 times).
  constexpr int Block = 256;
  int codes[Block];
  auto sample = [&](const std::string& term, std::vector<Extended>& y) {
    for (int start = 0; start < IntegSteps; start += Block) {
      const int m = std::min(Block, IntegSteps - start);
      EvaluateMany(term, x.data() + start, y.data() + start, codes, static_cast<std::size_t>(m));
      if (std::any_of(codes, codes + m, [](int c) { return c > 0; })) return false;
    }
    return true;
  };
  if (!sample(IntegTerm(f1), y1) || !sample(IntegTerm(f2), y2)) return false;
  TIntegResult out;
  {
    std::vector<Extended> d(IntegSteps);
    for (int i = 0; i < IntegSteps; ++i) d[i] = y1[i] - y2[i];
    FindPole(IntegTerm(f1), IntegTerm(f2), std::min(a, b), std::max(a, b), x, d, out.pole, out.poleAt);
  }
  if (out.pole != ipNone) {
    r = out;
    return true;
  }
  Extended A1 = 0, A2 = 0, Mx = 0, My = 0;
  for (int i = 0; i < IntegSteps; ++i) {
    const Extended d = y1[i] - y2[i];
    A1 += d;
    A2 += std::fabs(d);
    Mx += (y1[i] + y2[i]) * d;
    My += d * x[i];
  }
  Mx /= 2;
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
      ""};
  if (r.pole != ipNone) {
    lines.push_back("  " + GetText(IInteg, r.pole == ipDivergent ? 9 : 10) + FloatText(6, r.poleAt));
    return lines;
  }
  lines.insert(lines.end(), {
      head(4) + "A1 = " + FloatText(6, r.A1),
      head(5) + "A2 = " + FloatText(6, r.A2),
      "",
      head(6) + "Mx = " + PadRight(FloatText(6, r.Mx), 10) + "   My = " + FloatText(6, r.My),
      "",
      head(7) + "Vx = " + PadRight(FloatText(6, r.Vx), 10) + "   Vy = " + FloatText(6, r.Vy),
      ""});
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
