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

// What is integrated for a line of the result: f1 - f2 (the areas), (f1² - f2²)/2 (Mx and Vx)
// or x·(f1 - f2) (My and Vy).
enum TIntegrand { inDifference, inSquares, inMoment };
constexpr int Integrands = 3;

Extended IntegrandValue(TIntegrand kind, Extended x, Extended y1, Extended y2) {
  const Extended d = y1 - y2;
  switch (kind) {
    case inDifference: return d;
    case inSquares: return (y1 + y2) * d / 2;
    case inMoment: break;
  }
  return x * d;
}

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
    // Steps that shrink towards the peak (order below 0) level off at a finite top: a bounded
    // cusp (x^0.01 at 0, order -0.01), no pole. A logarithm's stay alike but for the place of
    // the peak within its bracket, which shifts the order by less than 0.001.
    if (order < -0.003L) continue;
    const TIntegPole kind = order >= 0.98L ? ipDivergent : ipImproper;
    if (pole == ipNone || (kind == ipDivergent && pole == ipImproper)) {
      pole = kind;
      poleAt = l <= 0 && r >= 0 ? 0 : c;
    }
  }
}

// Whether f1 - f2 is unbounded in [lo, hi], from its samples y at x (ascending or descending).
void FindPole(const TDifference& d, Extended lo, Extended hi, const std::vector<Extended>& x,
              const std::vector<Extended>& y, TIntegPole& pole, Extended& poleAt) {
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

// The four integrals of one cell: of f1 - f2, |f1 - f2|, (f1² - f2²)/2 and x·(f1 - f2).
struct TSums {
  Extended v[4] = {0, 0, 0, 0};
};

// Adaptive quadrature of the four integrands over the cells where the midpoint rule cannot be
// trusted (a narrow peak, a cusp): a cell's midpoint value against the midpoint values of its
// three thirds (the middle one is the cell's own), each third divided again until the two
// agree, within a budget of evaluations (MathFault(21) beyond it: values too wild to
// integrate). Like the midpoint rule it never evaluates the ends of a cell. A negative
// tolerance leaves its integrand out of the agreement (one with a pole gets no number).
class TRefiner {
 public:
  TRefiner(const std::string& f1, const std::string& f2, const Extended (&tol)[4])
      : f1_(f1), f2_(f2), tol_{tol[0], tol[1], tol[2], tol[3]} {}

  // The four integrals over [a, b] (oriented: b < a negates them), from the value fm at the
  // middle.
  TSums Cell(Extended a, Extended b, const TSums& fm) {
    TSums out;
    Adapt(a, b, fm, 0, out);
    return out;
  }
  TSums At(Extended x) {
    CheckMath(++evaluations_ <= Budget, 21);
    Extended y1 = 0, y2 = 0;
    int c1 = 0, c2 = 0;
    f1_.Evaluate(x, y1, c1);
    f2_.Evaluate(x, y2, c2);
    if (c1 > 0 || c2 > 0) throw MathFault(20, "integrand not defined");
    const Extended d = y1 - y2;
    negative_ = negative_ || d < 0;
    TSums s;
    s.v[0] = d;
    s.v[1] = fabsl(d);
    s.v[2] = IntegrandValue(inSquares, x, y1, y2);
    s.v[3] = IntegrandValue(inMoment, x, y1, y2);
    return s;
  }
  // Whether f1 - f2 was below 0 at a point of the refinement.
  bool Negative() const { return negative_; }

 private:
  static constexpr int MaxDepth = 40;
  static constexpr long Budget = 400000;

  void Adapt(Extended a, Extended b, const TSums& fm, int depth, TSums& out) {
    const Extended w = (b - a) / 3;
    const Extended l = a + w / 2, r = b - w / 2;
    const TSums fl = At(l), fr = At(r);
    bool agree = true;
    // Each third gets a third of the tolerance, but never less than a thousandth of it (values
    // that rounding makes jump, 1/x^2+1 - 1/x^2 near 0, never agree); and a part within 1e-7
    // of its own size agrees too (a narrow peak is measured against itself).
    const Extended share = std::max(powl(3.0L, -depth), 1e-3L);
    TSums thirds;
    for (int k = 0; k < 4; ++k) {
      thirds.v[k] = w * (fl.v[k] + fm.v[k] + fr.v[k]);
      const Extended whole = (b - a) * fm.v[k];
      agree = agree && (tol_[k] < 0 || fabsl(thirds.v[k] - whole) <= 8 * (tol_[k] * share + 1e-7L * fabsl(thirds.v[k])));
    }
    if (agree || depth >= MaxDepth || !(a + w != a && l != r)) {
      // The midpoint rule's error falls with the square of the width: nine times less for the
      // thirds, which leaves their difference over 8 as the correction.
      for (int k = 0; k < 4; ++k) out.v[k] += thirds.v[k] + (thirds.v[k] - (b - a) * fm.v[k]) / 8;
      return;
    }
    Adapt(a, a + w, fl, depth + 1, out);
    Adapt(a + w, b - w, fm, depth + 1, out);
    Adapt(b - w, b, fr, depth + 1, out);
  }

  TCompiledTerm f1_, f2_;
  Extended tol_[4];
  long evaluations_ = 0;
  bool negative_ = false;
};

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
  // Each integrand at the samples (f1 - f2, (f1² - f2²)/2, x·(f1 - f2)). Each line of the
  // result needs its own integrand bounded: f1 - f2 for all of them; (f1 - f2)(f1 + f2)/2 for
  // Mx and Vx, unbounded where f1 or f2 is unless f1 - f2 vanishes there (tested on f1 and f2
  // themselves: their difference is lost to rounding next to a pole they share, 1/x^2 + 1 and
  // 1/x^2); x·(f1 - f2) is bounded where f1 - f2 is.
  std::vector<Extended> v[Integrands];
  for (int k = 0; k < Integrands; ++k) {
    v[k].resize(IntegSteps);
    for (int i = 0; i < IntegSteps; ++i) v[k][i] = IntegrandValue(static_cast<TIntegrand>(k), x[i], y1[i], y2[i]);
  }
  const TCompiledTerm c1(IntegTerm(f1)), c2(IntegTerm(f2)), zero("0");
  const Extended lo = std::min(a, b), hi = std::max(a, b);
  FindPole(TDifference{c1, c2}, lo, hi, x, v[inDifference], out.pole, out.poleAt);
  if (out.pole != ipNone) {
    r = out;
    return true;
  }
  Extended largest = 0;
  for (const Extended d : v[inDifference]) largest = std::max(largest, fabsl(d));
  const std::pair<const TCompiledTerm*, const std::vector<Extended>*> terms[] = {{&c1, &y1}, {&c2, &y2}};
  for (const auto& [term, y] : terms) {
    TIntegPole pole = ipNone;
    Extended at = 0;
    FindPole(TDifference{*term, zero}, lo, hi, x, *y, pole, at);
    if (pole == ipNone || (out.squaresPole == ipDivergent && pole == ipImproper)) continue;
    // f1 - f2 vanishing towards the pole: at the sample next to it a thousandth of its largest.
    const std::size_t near = static_cast<std::size_t>(
        std::min_element(x.begin(), x.end(), [at](Extended p, Extended q) { return fabsl(p - at) < fabsl(q - at); }) -
        x.begin());
    if (fabsl(v[inDifference][near]) <= 1e-3L * largest) continue;
    out.squaresPole = pole;
    out.squaresPoleAt = at;
  }
  // The midpoint rule, but where a cell's midpoint value bends too sharply against its
  // neighbours (its error, h/24 times the second difference, above 1e-6 of the integrand's
  // whole size shared among the cells and above 1e-5 of the cell's own part: a narrow peak, a
  // cusp) the cell is integrated adaptively. Smooth integrands keep the plain midpoint rule.
  Extended scale[4] = {0, 0, 0, 0};
  const std::vector<Extended>* comp[4] = {&v[inDifference], nullptr, &v[inSquares], &v[inMoment]};
  for (int i = 0; i < IntegSteps; ++i) {
    scale[0] += fabsl(v[0][i]);
    scale[2] += fabsl(v[inSquares][i]);
    scale[3] += fabsl(v[inMoment][i]);
  }
  scale[1] = scale[0];
  // An integrand with a pole takes no part (its lines get no number).
  const bool pole[4] = {false, false, out.squaresPole != ipNone, false};
  Extended tol[4];
  for (int k = 0; k < 4; ++k) {
    scale[k] *= fabsl(h);
    tol[k] = pole[k] ? -1 : 1e-10L * scale[k] + LDBL_MIN;
  }
  TRefiner refiner(IntegTerm(f1), IntegTerm(f2), tol);
  TSums sums;
  bool negative = false;
  for (int i = 0; i < IntegSteps; ++i) {
    bool bends = false;
    if (IntegSteps >= 3) {
      const int c = std::clamp(i, 1, IntegSteps - 2);
      for (int k : {0, 2, 3}) {
        if (pole[k]) continue;
        const std::vector<Extended>& y = *comp[k];
        const Extended error = fabsl(y[c - 1] - 2 * y[c] + y[c + 1]) * fabsl(h) / 24;
        bends = bends || (error > 1e-6L * scale[k] / IntegSteps && error > 1e-5L * fabsl(y[i] * h));
      }
    }
    if (bends) {
      TSums mid;
      mid.v[0] = v[inDifference][i];
      mid.v[1] = fabsl(mid.v[0]);
      mid.v[2] = v[inSquares][i];
      mid.v[3] = v[inMoment][i];
      negative = negative || mid.v[0] < 0;
      const TSums cell = refiner.Cell(x[i] - h / 2, x[i] + h / 2, mid);
      for (int k = 0; k < 4; ++k) sums.v[k] += cell.v[k];
    } else {
      const Extended d = v[inDifference][i];
      negative = negative || d < 0;
      sums.v[0] += d * h;
      sums.v[1] += fabsl(d) * h;
      sums.v[2] += v[inSquares][i] * h;
      sums.v[3] += v[inMoment][i] * h;
    }
  }
  negative = negative || refiner.Negative();
  // A sum that cancels to below the rounding of its parts is 0: the moment of a symmetric
  // area about its axis.
  for (int k = 0; k < 4; ++k)
    if (std::isfinite(scale[k]) && fabsl(sums.v[k]) <= 64 * IntegSteps * LDBL_EPSILON * scale[k]) sums.v[k] = 0;
  const Extended A1 = sums.v[0], A2 = sums.v[1], Mx = sums.v[2], My = sums.v[3];
  // An area of 0 (f1 = f2 at every sample, or a = b) has no centroid, nor one whose moment Mx
  // does not exist.
  out.centroid = !negative && A1 != 0 && h != 0 && out.squaresPole == ipNone;
  if (out.centroid) {
    out.xs = CheckFinite(My / A1, 22);
    out.ys = CheckFinite(Mx / A1, 22);
  }
  out.A1 = CheckFinite(A1, 22);
  out.A2 = CheckFinite(A2, 22);
  if (out.squaresPole == ipNone) {
    out.Mx = CheckFinite(Mx, 22);
    out.Vx = CheckFinite(2 * Pi * out.Mx, 22);
  }
  out.My = CheckFinite(My, 22);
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
  // A quantity whose integrand is unbounded shows "---", and a line below says where.
  auto number = [](TIntegPole pole, Extended value) { return pole == ipNone ? FloatText(6, value) : std::string("---"); };
  lines.insert(lines.end(), {
      head(4) + "A1 = " + FloatText(6, r.A1),
      head(5) + "A2 = " + FloatText(6, r.A2),
      "",
      head(6) + "Mx = " + PadRight(number(r.squaresPole, r.Mx), 10) + "   My = " + FloatText(6, r.My),
      "",
      head(7) + "Vx = " + PadRight(number(r.squaresPole, r.Vx), 10) + "   Vy = " + FloatText(6, r.Vy),
      ""});
  if (r.centroid) lines.push_back(head(8) + PointText2("S", {r.xs, r.ys}, 16));
  if (r.squaresPole != ipNone)
    lines.push_back("  " + GetText(IInteg, r.squaresPole == ipDivergent ? 9 : 10) + FloatText(6, r.squaresPoleAt));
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
