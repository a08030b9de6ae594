#include "UkudisCalc.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>

#include "analysis/calc/UDerive.h"
#include "core/calc/MathFault.h"
#include "core/calc/UCalc.h"
#include "core/calc/USignScan.h"
#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"
#include "core/draw/UChartDraw.h"
#include "core/settings/Uinit.h"
#include "core/text/UText.h"

namespace {

// A bisection halves a cell down to neighbouring numbers, at every scale: about 64 halvings
// from a cell to the resolution of the numbers in it, more where the place is near 0.
constexpr int MaxBisectSteps = 400;

// The value of a term at x, or nothing when it cannot be evaluated.
std::optional<Extended> Value(const std::string& term, Extended x) {
  Extended v = 0;
  int code = 0;
  Evaluate(term, v, code, x);
  if (code != 0) return std::nullopt;
  return v;
}

// The grid points: from one step below xvon on, each the previous plus the step, up to the
// first beyond xbis. The cell count is about n + 2; rounding of the sums can raise it, but
// never past twice that, so more means the grid is stuck.
std::vector<Extended> ScanGrid(Extended xvon, Extended xbis, int n) {
  Extended o = (xbis - xvon) / n;
  if (!(o > 0)) o = 1;
  const std::size_t maxPoints = 2 * static_cast<std::size_t>(n) + 16;
  std::vector<Extended> grid{xvon - o};
  Extended v;
  do {
    const Extended u = grid.back();
    v = u + o;
    if (!(v > u) || grid.size() >= maxPoints) throw MathFault(39, "scan grid does not advance");
    grid.push_back(v);
  } while (v <= xbis);
  return grid;
}

// A term refined at many points: compiled once, with and without rounding bounds.
class TRefineTerm {
 public:
  explicit TRefineTerm(const std::string& term) : compiled_(term), bounded_(term) {}
  // The value at x, or nothing when the term cannot be evaluated there.
  std::optional<Extended> Value(Extended x) const {
    Extended v = 0;
    int code = 0;
    compiled_.Evaluate(x, v, code);
    if (code != 0) return std::nullopt;
    return v;
  }
  // The value with its rounding bound; false where there is none.
  bool Bounded(Extended x, Extended& value, Extended& bound) const {
    int code = 0;
    bounded_.Evaluate(x, value, bound, code);
    return code == 0;
  }
  // The sign at x, rounding noise apart (USignScan.h); NoSign where it has no value.
  int Sign(Extended x) const {
    Extended value = 0, bound = 0;
    return Bounded(x, value, bound) ? NoiseFreeSign(value, bound) : NoSign;
  }
  // 0 without rounding.
  bool ExactZero(Extended x) const {
    Extended value = 0, bound = 0;
    return Bounded(x, value, bound) && value == 0 && bound == 0;
  }
  // Defined and 0 for all the arithmetic can tell.
  bool Zero(Extended x) const {
    Extended value = 0, bound = 0;
    return Bounded(x, value, bound) && RoundsToZero(value, bound);
  }

 private:
  TCompiledTerm compiled_;
  TBoundedTerm bounded_;
};

// Where the noise around m, a point where the term is 0 to within rounding, ends toward `end`,
// whose sign is endSign: the last point from m on without that sign, to the last digit.
Extended NoiseEdge(const TRefineTerm& term, Extended m, Extended end, int endSign) {
  Extended inner = m, outer = end;
  // The noise is mostly a few numbers wide: steps from m growing fourfold find its edge first,
  // and the halving then runs within the last step.
  const Extended towards = end > m ? 1 : -1;
  for (Extended step = std::max(fabsl(m), LDBL_MIN) * LDBL_EPSILON;; step *= 4) {
    const Extended p = m + towards * step;
    if (!(towards * (end - p) > 0)) break;
    if (term.Sign(p) == endSign) {
      outer = p;
      break;
    }
    inner = p;
  }
  for (int step = 0; step < MaxBisectSteps; ++step) {
    const Extended mid = inner / 2 + outer / 2;
    if (mid == inner || mid == outer) break;
    (term.Sign(mid) == endSign ? outer : inner) = mid;
  }
  return inner;
}

// The outcome of a bisection.
struct TBisection {
  bool ok = false;          // a sign change, no pole, values everywhere
  Extended m = 0, lo = 0, hi = 0;
  // The values at the ends of the last bracket went to 0 (or the bracket met an exact zero or
  // rounding noise): a zero, not a jump of the values across the place (sgn, int).
  bool toZero = false;
};

TBisection Refine(const TRefineTerm& term, Extended a, Extended b) {
  TBisection r;
  r.m = (a + b) / 2;
  r.lo = a;
  r.hi = b;
  std::optional<Extended> fa = term.Value(a), fb = term.Value(b);
  if (!fa || !fb) return r;
  r.ok = true;
  // An exact zero at an end (0 without rounding) is that end.
  if ((*fa == 0 && term.ExactZero(a)) || (*fb == 0 && term.ExactZero(b))) {
    r.m = r.lo = r.hi = *fa == 0 && term.ExactZero(a) ? a : b;
    r.toZero = true;
    return r;
  }
  const Extended a0 = a, b0 = b;
  const Extended start = std::min(fabsl(*fa), fabsl(*fb));
  const int signA = Sgn(*fa), signB = Sgn(*fb);
  // Where a point of the last bracket is 0 for all the arithmetic can tell, the sign change lies
  // in the noise around it: from where the sign of a0 ends to where the sign of b0 begins (the
  // signs of the values in the noise say nothing).
  auto finish = [&] {
    for (const Extended p : {r.m, r.lo, r.hi}) {
      if (term.Sign(p) != NoSign) continue;
      r.lo = NoiseEdge(term, p, a0, signA);
      r.hi = NoiseEdge(term, p, b0, signB);
      r.toZero = true;
      return r;
    }
    r.toZero = std::min(fabsl(*fa), fabsl(*fb)) <= start / 2;
    return r;
  };
  Extended last = LDBL_MAX;
  for (int step = 0; step < MaxBisectSteps; ++step) {
    const Extended d = fabsl(*fb - *fa);
    const Extended mid = (a + b) / 2;
    if (!(mid > a && mid < b)) return finish();  // no number left between the ends
    r.m = mid;
    const std::optional<Extended> fm = term.Value(mid);
    if (!fm) {
      r.ok = false;
      return r;
    }
    if (*fm == 0) {
      if (!term.ExactZero(mid)) return finish();
      r.lo = r.hi = mid;
      r.toZero = true;
      return r;
    }
    // The new end replaces the one of the same sign. Its value must not be larger: growing
    // values in a shrinking bracket are a pole. (The difference d says the same, but loses it
    // to rounding when the other end lies next to the pole.) Values that rounding noise makes
    // grow are no pole.
    std::optional<Extended>& replaced = Sgn(*fa) == Sgn(*fm) ? fa : fb;
    if (d > last || (Sgn(*replaced) == Sgn(*fm) && fabsl(*fm) > fabsl(*replaced))) {
      if (term.Sign(mid) == NoSign) return finish();
      r.ok = false;
      return r;
    }
    last = d;
    if (Sgn(*fa) == Sgn(*fm)) {
      a = r.lo = mid;
      fa = fm;
    } else {
      b = r.hi = mid;
      fb = fm;
    }
  }
  return finish();
}

// The end of the domain between a point d where the term has a value and a point u where it has
// none: the last bracket [d, u] of halving, to neighbouring numbers.
void DomainEdge(const TRefineTerm& term, Extended& d, Extended& u) {
  for (int step = 0; step < MaxBisectSteps; ++step) {
    const Extended mid = d / 2 + u / 2;
    if (mid == d || mid == u) return;
    (term.Value(mid) ? d : u) = mid;
  }
}

// Whether |f'| grows without bound towards x from the side of g (a root's end: sqrt(x+2) at
// -2): f' read at 1/256 and 1/65536 of the way from x to g, the nearer clearly larger.
bool SlopeUnbounded(const TRefineTerm& f1, Extended x, Extended g) {
  const std::optional<Extended> nearer = f1.Value(x + (g - x) / 65536), farther = f1.Value(x + (g - x) / 256);
  return nearer && farther && fabsl(*nearer) > 2 * fabsl(*farther);
}

// Powers of ten, exact up to 10^27.
Extended PowerOfTen(int k) {
  if (k > 27) return powl(10.0L, k);
  Extended p = 1;
  for (int i = 0; i < k; ++i) p *= 10;
  return p;
}

// Two findings of one scan at the same place are one point: a zero, extremum or inflection
// exactly on a grid point is a sign change of the cells on both sides of it, and the end of a
// domain may be found from its grid cell and as a sign change. The same place means the same
// number but for the rounding of the refinements.
bool SamePlace(Extended a, Extended b) { return fabsl(a - b) <= 64 * LDBL_EPSILON * std::max(fabsl(a), fabsl(b)); }

// The significant digits of a place on [xvon, xbis]: 6, or as many more as write it to a
// ten-thousandth of the interval's width (18 at most), so that places the scan tells apart
// show apart far from 0 too (sin x on [1000000; 1000010]).
int PlaceDigits(Extended x, Extended span) {
  if (x == 0 || !(span > 0)) return 6;
  const int own = static_cast<int>(floorl(log10l(fabsl(x))));
  const int unit = static_cast<int>(floorl(log10l(span))) - 4;
  return std::clamp(own - unit + 1, 6, 18);
}

std::string PointLine(const TKudisPoint& p, const std::string& name, Extended span) {
  const std::string x = ScaledFloatText(PlaceDigits(p.x, span), p.x, span);
  const std::string point = name + "(" + x + "|" + (p.yOk ? ScaledFloatText(6, p.y, 0) : std::string("---")) + ")";
  std::string slope = " ---";
  if (p.kind == kkMinimum || p.kind == kkMaximum)
    slope = " 0";
  else if (p.slopeOk)
    SignedFloatText(6, slope, p.slope);
  return "  " + PadRight(point, 22) + " m =" + slope;
}

const char* PointPrefix(TKudisKind kind) {
  switch (kind) {
    case kkZero: return "N";
    case kkMinimum: return "T";
    case kkMaximum: return "H";
    case kkInflection: break;
  }
  return "W";
}

void AddHeading(std::vector<std::string>& lines, int index) {
  lines.push_back(GetText(IKudis, index));
  lines.push_back(GetTextUnderline(IKudis, index));
}

}  // namespace

int KudisCells(int accuracy) {
  switch (accuracy) {
    case 1: return 200;
    case 2: return 400;
    case 3: return 800;
    default: return 100;
  }
}

std::string KudisTerm(const std::string& typed) {
  std::string t = Trim(typed).empty() ? "0" : typed;
  for (char& c : t)
    if (c == ',') c = '.';
  static const std::string nameStart = "(asctlefpxyzASCTLEFPXYZK";
  auto digit = [&t](std::size_t i) { return i < t.size() && t[i] >= '0' && t[i] <= '9'; };
  // "e" followed by a digit, or by a sign and a digit.
  auto exponent = [&](std::size_t i) {
    return (t[i] == 'e' || t[i] == 'E') &&
           (digit(i + 1) || (i + 1 < t.size() && (t[i + 1] == '+' || t[i + 1] == '-') && digit(i + 2)));
  };
  std::string out;
  out.reserve(t.size() * 2);
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (i > 0 && digit(i - 1) && nameStart.find(t[i]) != std::string::npos && !exponent(i)) out += '*';
    out += t[i];
  }
  return out;
}

bool Bisect(const std::string& term, Extended a, Extended b, Extended& m) {
  Extended lo, hi;
  return Bisect(term, a, b, m, lo, hi);
}

bool Bisect(const std::string& term, Extended a, Extended b, Extended& m, Extended& lo, Extended& hi) {
  const TBisection r = Refine(TRefineTerm(term), a, b);
  m = r.m;
  lo = r.lo;
  hi = r.hi;
  return r.ok;
}

Extended SimplestIn(Extended lo, Extended hi, Extended m) {
  if (lo <= 0 && hi >= 0) return 0;
  if (!(lo <= hi)) return m;
  const int e10 = static_cast<int>(floorl(log10l(std::max(fabsl(lo), fabsl(hi)))));
  for (int digits = 1; digits <= 21; ++digits) {
    // The least multiple of 10^-k from lo on: n / 10^k for n = lo * 10^k rounded up (lo may be
    // that decimal itself, a rounding above it), the division by an exact power the same
    // rounding the reading of that decimal makes.
    const int k = digits - 1 - e10;
    const Extended p = PowerOfTen(std::abs(k));
    const Extended n = roundl(k >= 0 ? lo * p : lo / p);
    for (const Extended t : {n, n + 1}) {
      const Extended c = k >= 0 ? t / p : t * p;
      if (c >= lo && c <= hi) return c;
    }
  }
  return m;
}

TKudisResult Discuss(const TKudisGivens& g) {
  if (!(g.xbis > g.xvon)) throw MathFault(22, "empty interval");
  AngleModeScope angle(g.angleMode);
  const std::vector<Extended> grid = ScanGrid(g.xvon, g.xbis, KudisCells(g.accuracy));

  TKudisResult r;
  r.f0 = KudisTerm(g.term);
  r.chartLo = {g.xvon, g.xvon / 2};
  r.chartHi = {g.xbis, g.xbis / 2};
  std::vector<std::string>& L = r.lines;
  L.push_back(GetText(IKudis, 1) + " :");
  L.push_back(GetTextUnderline(IKudis, 1) + "==");
  L.push_back("  f (x) = " + r.f0);
  L.push_back("  " + GetText(IKudis, 12) + "  " + Trim(g.fromText) + "  " + GetText(IKudis, 13) +
              "  " + Trim(g.toText));
  L.push_back("");

  // Signs of f, f' and f'' at the grid points, rounding noise apart (USignScan.h).
  const std::vector<TSignSample> f = SignSamples(r.f0, grid);
  // A term defined at no point of the interval has nothing to discuss, nor derivatives.
  bool defined = Value(r.f0, g.xvon) || Value(r.f0, g.xbis);
  for (std::size_t i = 0; i < grid.size() && !defined; ++i)
    defined = f[i].defined && grid[i] > g.xvon && grid[i] < g.xbis;
  if (!defined) {
    L.push_back("  " + GetText(IKudis, 40));
    L.push_back("");
    return r;
  }

  r.f1 = FirstDerivative(r.f0);
  r.f2 = SecondDerivative(r.f0);
  const TRefineTerm t0(r.f0), t1(r.f1), t2(r.f2);
  const std::vector<TSignSample> d1 = SignSamples(r.f1, grid), d2 = SignSamples(r.f2, grid);
  using TChange = std::pair<std::size_t, std::size_t>;

  // The grid reaches one cell beyond the interval on both sides: findings there, beyond the
  // rounding of the refinement, are left out.
  const Extended slack = 64 * LDBL_EPSILON * std::max(fabsl(g.xvon), fabsl(g.xbis));
  auto inside = [&](Extended m) { return m >= g.xvon - slack && m <= g.xbis + slack; };
  // Where term changes sign between the grid points of c: the simplest number within the last
  // bracket of the bisection (where the term's exact zero, a gap in its domain or an end of it
  // lies when its numbers are short). Nothing when the bisection fails, the place lies outside,
  // or (toZero) the values jump across it rather than going to 0.
  // Its spread is how far the place may lie from x: the last bracket's width, at least the
  // rounding of x.
  Extended spread = 0;
  auto place = [&](const TRefineTerm& term, const TChange& c, bool toZero) -> std::optional<Extended> {
    const TBisection b = Refine(term, grid[c.first], grid[c.second]);
    if (!b.ok || (toZero && !b.toZero)) return std::nullopt;
    const Extended x = SimplestIn(b.lo, b.hi, b.m);
    if (!inside(x)) return std::nullopt;
    spread = std::max(b.hi - b.lo, 2 * LDBL_EPSILON * fabsl(x));
    return x;
  };
  // A finding at x: its point on the graph and the slope there, each 0 where it is 0 for all
  // the arithmetic can tell, the place's spread included (the value of a term whose slope is s
  // may differ by |s|·spread within it: sin x at the number next to π); a slope f' does not
  // have there, or one that grows without bound towards x from the side of g (an end of the
  // domain), is none.
  auto finding = [&](TKudisKind kind, Extended x, std::optional<Extended> g = std::nullopt) {
    TKudisPoint p;
    p.kind = kind;
    p.x = x;
    // Value and bound of a term at x, the bound widened by the spread times the next term's
    // value there.
    auto at = [&](const TRefineTerm& term, const TRefineTerm& next, Extended& value) {
      Extended bound = 0;
      if (!term.Bounded(x, value, bound)) return false;
      if (const std::optional<Extended> s = next.Value(x)) bound += fabsl(*s) * spread / NoiseMargin;
      if (RoundsToZero(value, bound)) value = 0;
      return true;
    };
    if (kind != kkZero) p.yOk = at(t0, t1, p.y);
    if (kind == kkZero || kind == kkInflection)
      p.slopeOk = at(t1, t2, p.slope) && !(g && SlopeUnbounded(t1, x, *g));
    if (!p.slopeOk) p.slope = 0;
    return p;
  };
  // The findings of one kind in the order of x, each place once.
  auto addOnce = [](std::vector<TKudisPoint>& list, const TKudisPoint& p) {
    for (const TKudisPoint& q : list)
      if (SamePlace(q.x, p.x)) return;
    list.push_back(p);
  };
  auto byPlace = [](std::vector<TKudisPoint>& list) {
    std::stable_sort(list.begin(), list.end(), [](const TKudisPoint& a, const TKudisPoint& b) { return a.x < b.x; });
  };

  // Zeros: sign changes of f where its values go to 0; touching zeros, where f' changes sign
  // and f is 0 there; and the ends of f's domain where f is 0 (sqrt(1-x^2) at -1 and 1).
  for (const TChange& c : SignChanges(f))
    if (const auto x = place(t0, c, true); x && t0.Value(*x)) addOnce(r.zeros, finding(kkZero, *x));
  for (const TChange& c : SignChanges(d1, TZeroSample::Between))
    if (const auto x = place(t1, c, false); x && t0.Zero(*x)) addOnce(r.zeros, finding(kkZero, *x));
  for (std::size_t i = 0; i + 1 < grid.size(); ++i) {
    if (f[i].defined == f[i + 1].defined) continue;
    const std::size_t in = f[i].defined ? i : i + 1;
    Extended d = grid[in], u = grid[f[i].defined ? i + 1 : i];
    DomainEdge(t0, d, u);
    Extended x = SimplestIn(std::min(d, u), std::max(d, u), d);
    if (!t0.Value(x)) x = d;
    spread = fabsl(u - d);
    if (inside(x) && t0.Zero(x)) addOnce(r.zeros, finding(kkZero, x, grid[in]));
  }
  byPlace(r.zeros);
  // Extrema and inflection points only where f itself is defined; an exact 0 of f' or f" on a
  // grid point is a change only where the signs on its two sides differ.
  for (const TChange& c : SignChanges(d1, TZeroSample::Between)) {
    const auto x = place(t1, c, false);
    if (!x) continue;
    const TKudisPoint p = finding(d1[c.first].sign < d1[c.second].sign ? kkMinimum : kkMaximum, *x);
    if (p.yOk) addOnce(r.extrema, p);
  }
  for (const TChange& c : SignChanges(d2, TZeroSample::Between)) {
    const auto x = place(t2, c, false);
    if (!x) continue;
    const TKudisPoint p = finding(kkInflection, *x);
    if (p.yOk) addOnce(r.inflections, p);
  }

  // Numbers: zeros and inflection points in order, minima and maxima each on their own.
  int counters[4] = {0, 0, 0, 0};
  for (auto* list : {&r.zeros, &r.extrema, &r.inflections})
    for (TKudisPoint& p : *list) p.number = ++counters[p.kind];

  AddHeading(L, 20);
  L.push_back("  f'(x) = " + r.f1);
  L.push_back("  f\"(x) = " + r.f2);
  const std::pair<int, const std::vector<TKudisPoint>*> sections[] = {
      {31, &r.zeros}, {32, &r.extrema}, {33, &r.inflections}};
  for (const auto& [heading, list] : sections) {
    L.push_back("");
    AddHeading(L, heading);
    // Extrema need f', inflection points f''.
    if ((heading == 32 && DerivativeFailed(r.f1)) || (heading == 33 && DerivativeFailed(r.f2)))
      L.push_back("  " + GetText(IKudis, 41));
    for (const TKudisPoint& p : *list)
      L.push_back(PointLine(p, PointPrefix(p.kind) + std::to_string(p.number), g.xbis - g.xvon));
  }
  L.push_back("");
  return r;
}

Extended KudisTableStep(Extended from, Extended to) {
  if (from == to) return 1;
  const Extended r = fabsl(to - from) / 16;
  for (int k = 10; k >= LDBL_MIN_10_EXP; --k) {
    const Extended p = powl(10.0L, k);
    if (p <= r) return p;
  }
  return powl(10.0L, LDBL_MIN_10_EXP);
}

std::vector<std::string> ValueTable(TKudisTable& t) {
  if (!(t.step > 0) || !std::isfinite(t.step)) throw MathFault(22, "table step not above 0");
  // Rows at start + i * step, so that no sum of steps drifts past the end; a row counts as
  // reached when it lies within a billionth of a step of the end.
  const Extended span = (t.end - t.start) / t.step;
  if (span >= MaxTableRows) throw MathFault(39, "too many table rows");
  AngleModeScope angle(t.angleMode);
  if (t.f1.empty()) {
    t.f1 = FirstDerivative(t.f0);
    t.f2 = SecondDerivative(t.f0);
  }

  std::vector<std::string> L;
  L.push_back(GetText(IKudis, 4));
  L.push_back(GetTextUnderline(IKudis, 4));
  L.push_back("  f(x) = " + t.f0);
  L.push_back("  " + GetText(IKudis, 51) + " " + Trim(t.fromText) + " " + GetText(IKudis, 52) + " " +
              Trim(t.toText));
  L.push_back("");
  L.push_back("  " + PadRight("x:", 10) + PadRight("f(x):", 12) + PadRight("f'(x):", 12) +
              PadRight("f\"(x):", 12));
  L.push_back("  --------- ----------- ----------- -----------");
  const Extended tolerance = t.step * 1e-9L;
  for (long i = 0; i < MaxTableRows; ++i) {
    Extended x = t.start + i * t.step;
    if (i > 0 && x > t.end + tolerance) break;
    if (fabsl(x) < tolerance) x = 0;
    std::string cells[3] = {"---", "---", "---"};
    const std::string* terms[3] = {&t.f0, &t.f1, &t.f2};
    for (int c = 0; c < 3; ++c) {
      const std::optional<Extended> y = Value(*terms[c], x);
      if (!y) break;
      cells[c] = FloatText(8, *y);
    }
    L.push_back("  " + PadColumn(FloatText(8, x), 10) + PadColumn(cells[0], 12) + PadColumn(cells[1], 12) +
                PadColumn(cells[2], 12));
  }
  return L;
}

void ResetKudisChart(RChartModel& chart, const TKudisResult& r) {
  chart.ClearGraf();
  chart.GridStyle = gsNone;
  chart.SetRange(1, static_cast<double>(r.chartLo.x), static_cast<double>(r.chartLo.y),
                 static_cast<double>(r.chartHi.x), static_cast<double>(r.chartHi.y));
  EqualizeAxes(chart);
  InitChartScale(chart);
  InitChartColors(chart);
}

void DrawKudisChart(RChartModel& chart, const TKudisResult& r, int angleMode,
                    const std::array<bool, 3>& graphs) {
  chart.ClearGraf();
  DrawAxes(chart);
  AngleModeScope angle(angleMode);
  const std::string* terms[3] = {&r.f0, &r.f1, &r.f2};
  for (int i = 0; i < 3; ++i)
    if (graphs[i] && !terms[i]->empty()) PlotTerm(*terms[i], chart, GraphColors[i + 1], GraphWidths[i + 1]);
}
