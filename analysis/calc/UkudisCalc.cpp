#include "UkudisCalc.h"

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

// A bisection needs about 70 halvings from the widest cell to 1e-8; beyond that the bracket
// has stopped shrinking.
constexpr int MaxBisectSteps = 200;

// The value of a term at x, or nothing when it cannot be evaluated.
std::optional<Extended> Value(const std::string& term, Extended x) {
  Extended v = 0;
  int code = 0;
  Evaluate(term, v, code, x);
  if (code != 0) return std::nullopt;
  return v;
}

// Values below 1e-7 in magnitude are shown as 0.
Extended Snap(Extended v) { return fabsl(v) < 1e-7L ? 0 : v; }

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

// The term's sign at x, rounding noise apart (USignScan.h); NoSign where it has no value.
int SignAt(const TBoundedTerm& term, Extended x) {
  Extended value = 0, bound = 0;
  int code = 0;
  term.Evaluate(x, value, bound, code);
  return code == 0 ? NoiseFreeSign(value, bound) : NoSign;
}

// Where the noise around m, a point where the term is 0 to within rounding, ends toward `end`,
// whose sign is endSign: the last point from m on without that sign, to the last digit.
Extended NoiseEdge(const TBoundedTerm& term, Extended m, Extended end, int endSign) {
  Extended inner = m, outer = end;
  for (int step = 0; step < MaxBisectSteps; ++step) {
    const Extended mid = inner / 2 + outer / 2;
    if (mid == inner || mid == outer) break;
    (SignAt(term, mid) == endSign ? outer : inner) = mid;
  }
  return inner;
}

// Powers of ten, exact up to 10^27.
Extended PowerOfTen(int k) {
  if (k > 27) return powl(10.0L, k);
  Extended p = 1;
  for (int i = 0; i < k; ++i) p *= 10;
  return p;
}

// Two findings of one scan at the same place are one point: a zero, extremum or inflection
// exactly on a grid point is a sign change of the cells on both sides of it. NoPlace stands
// for "nothing found yet" and is the same place as none.
constexpr Extended NoPlace = std::numeric_limits<Extended>::quiet_NaN();
bool SamePlace(Extended last, Extended x) { return fabsl(x - last) <= 1e-7L + 16 * LDBL_EPSILON * fabsl(x); }

std::string PointLine(const TKudisPoint& p, const std::string& name) {
  const std::string point = p.yOk ? PointText2(name, TVec2{p.x, p.y}, 16)
                                  : name + "(" + FloatText(6, p.x) + "|---)";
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
  m = (a + b) / 2;
  lo = a;
  hi = b;
  std::optional<Extended> fa = Value(term, a), fb = Value(term, b);
  if (!fa || !fb) return false;
  // The rounding bounds are asked where they decide: whether a 0 is exact, and whether the
  // bisection has reached rounding noise.
  const TBoundedTerm bounded(term);
  auto exactZero = [&bounded](Extended x) {
    Extended value = 0, bound = 0;
    int code = 0;
    bounded.Evaluate(x, value, bound, code);
    return code == 0 && value == 0 && bound == 0;
  };
  // An exact zero at an end (0 without rounding) is that end.
  if ((*fa == 0 && exactZero(a)) || (*fb == 0 && exactZero(b))) {
    m = lo = hi = *fa == 0 && exactZero(a) ? a : b;
    return true;
  }
  const Extended a0 = a, b0 = b;
  const int signA = Sgn(*fa), signB = Sgn(*fb);
  // Where a point of the last bracket is 0 for all the arithmetic can tell, the sign change lies
  // in the noise around it: from where the sign of a0 ends to where the sign of b0 begins (the
  // signs of the values in the noise say nothing).
  auto finish = [&] {
    for (const Extended p : {m, lo, hi}) {
      if (SignAt(bounded, p) != NoSign) continue;
      lo = NoiseEdge(bounded, p, a0, signA);
      hi = NoiseEdge(bounded, p, b0, signB);
      return true;
    }
    return true;
  };
  Extended last = LDBL_MAX;
  for (int step = 0; step < MaxBisectSteps; ++step) {
    const Extended d = fabsl(*fb - *fa);
    const Extended mid = (a + b) / 2;
    if (!(mid > a && mid < b)) return finish();  // no number left between the ends
    m = mid;
    const std::optional<Extended> fm = Value(term, m);
    if (!fm) return false;
    if (*fm == 0) {
      if (!exactZero(m)) return finish();
      lo = hi = m;
      return true;
    }
    // The new end replaces the one of the same sign. Its value must not be larger: growing
    // values in a shrinking bracket are a pole. (The difference d says the same, but loses it
    // to rounding when the other end lies next to the pole.) Values that rounding noise makes
    // grow are no pole.
    std::optional<Extended>& replaced = Sgn(*fa) == Sgn(*fm) ? fa : fb;
    if (d > last || (Sgn(*replaced) == Sgn(*fm) && fabsl(*fm) > fabsl(*replaced)))
      return SignAt(bounded, m) == NoSign && finish();
    last = d;
    if (Sgn(*fa) == Sgn(*fm)) {
      a = lo = m;
      fa = fm;
    } else {
      b = hi = m;
      fb = fm;
    }
    if (fabsl(b - a) < 1e-8L) return finish();
  }
  return finish();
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
  const std::vector<TSignSample> d1 = SignSamples(r.f1, grid), d2 = SignSamples(r.f2, grid);
  using TChange = std::pair<std::size_t, std::size_t>;

  // The grid reaches one cell beyond the interval on both sides: findings there, closer than
  // a bisection can tell, are left out.
  auto inside = [&](Extended m) {
    const Extended slack = 1e-8L + 16 * LDBL_EPSILON * fabsl(m);
    return m >= g.xvon - slack && m <= g.xbis + slack;
  };
  // Where term changes sign between the grid points of c: the simplest number within the last
  // bracket of the bisection (where the term's exact zero, a gap in its domain or an end of it
  // lies when its numbers are short). False when the bisection fails or x lies outside.
  auto place = [&](const std::string& term, const TChange& c, Extended& x) {
    Extended m, lo, hi;
    if (!Bisect(term, grid[c.first], grid[c.second], m, lo, hi)) return false;
    x = SimplestIn(lo, hi, m);
    return inside(x);
  };
  // A finding at x: its point on the graph and the slope there; a slope f' does not have
  // there (an end of its domain) is none.
  auto finding = [&](TKudisKind kind, Extended x) {
    TKudisPoint p;
    p.kind = kind;
    p.x = Snap(x);
    if (kind != kkZero) {
      const std::optional<Extended> y = Value(r.f0, x);
      p.yOk = y.has_value();
      p.y = y ? Snap(*y) : 0;
    }
    if (kind == kkZero || kind == kkInflection) {
      const std::optional<Extended> s = Value(r.f1, x);
      p.slopeOk = s.has_value();
      p.slope = s ? Snap(*s) : 0;
    }
    return p;
  };
  // f(x) evaluates and is 0 when rounded to `digits` decimals: a removable gap is no zero.
  auto nearZero = [&](Extended x, int digits) {
    const std::optional<Extended> y = Value(r.f0, x);
    return y && RoundDec(digits, *y) == 0;
  };

  // Zeros in the order of the grid: sign changes of f, and touching zeros, where f' changes
  // sign and f is 0 (at the same point, the sign change of f first).
  {
    const std::vector<TChange> cf = SignChanges(f), c1 = SignChanges(d1);
    Extended last = NoPlace;
    for (std::size_t i = 0, j = 0; i < cf.size() || j < c1.size();) {
      const bool ofF = j == c1.size() || (i < cf.size() && cf[i].second <= c1[j].second);
      const TChange& c = ofF ? cf[i++] : c1[j++];
      Extended x;
      if (place(ofF ? r.f0 : r.f1, c, x) && nearZero(x, ofF ? 1 : 8) && !SamePlace(last, x)) {
        r.zeros.push_back(finding(kkZero, x));
        last = x;
      }
    }
  }
  // Extrema and inflection points only where f itself is defined.
  Extended last = NoPlace;
  for (const TChange& c : SignChanges(d1)) {
    Extended x;
    if (!place(r.f1, c, x) || SamePlace(last, x)) continue;
    const TKudisPoint p = finding(d1[c.first].sign < d1[c.second].sign ? kkMinimum : kkMaximum, x);
    if (!p.yOk) continue;
    r.extrema.push_back(p);
    last = x;
  }
  last = NoPlace;
  for (const TChange& c : SignChanges(d2)) {
    Extended x;
    if (!place(r.f2, c, x) || SamePlace(last, x)) continue;
    const TKudisPoint p = finding(kkInflection, x);
    if (!p.yOk) continue;
    r.inflections.push_back(p);
    last = x;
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
      L.push_back(PointLine(p, PointPrefix(p.kind) + std::to_string(p.number)));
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
