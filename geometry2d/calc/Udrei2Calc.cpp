#include "Udrei2Calc.h"

#include <cmath>
#include <utility>

#include "core/calc/MathFault.h"
#include "core/calc/UGeometry.h"
#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"
#include "core/draw/UChartDraw.h"
#include "core/settings/Uinit.h"
#include "core/text/UText.h"
#include "geometry2d/calc/UPlaneChart.h"

namespace {

constexpr int NoSolution = 5;
constexpr int ReportColumn = 15;  // width of a report cell
// Relative size below which a difference of squares counts as the rounding of its terms.
constexpr Extended RoundingTolerance = 1e-16L;

// The givens with the number of cyclic rotations applied to them: (a, b, c) := (b, c, a)
// together with (α, β, γ) := (β, γ, α), so a side stays opposite its angle.
struct Givens {
  Extended s[3];
  Extended w[3];
  int zt = 0;

  void Rotate() {
    std::swap(s[0], s[1]);
    std::swap(s[1], s[2]);
    std::swap(w[0], w[1]);
    std::swap(w[1], w[2]);
    ++zt;
  }
  // Rotated back to the labelling as entered.
  TDrei Sides() const {
    Givens g = *this;
    for (int i = 0; i < 3 && g.zt % 3 != 0; ++i) g.Rotate();
    return {g.s[0], g.s[1], g.s[2]};
  }
};

std::string Label(int n) { return PadLeft(GetText(IDrei, n), 10) + " : "; }

// A value of the report at the size `scale` of its kind (lengths at the longest side, areas at
// its square, angles at 1): a small triangle keeps its digits.
std::string Value(Extended v, Extended scale) { return ScaledFloatText(6, v, scale); }

std::string Triple(int n, const TDrei& t, const std::string& unit, Extended scale) {
  return Label(n) + PadRight(Value(t.a, scale) + unit, ReportColumn) + PadRight(Value(t.b, scale) + unit, ReportColumn) +
         PadRight(Value(t.c, scale) + unit, ReportColumn);
}

Extended Longest(const TDrei& s) { return fmaxl(fmaxl(s.a, s.b), s.c); }

// The power of ten of a figure whose longest side is `longest`, at most 1: the unit of its
// placement, so that a small triangle does not vanish in the digits of the point (1|1).
Extended FigureUnit(Extended longest) {
  if (!(longest > 0) || longest > 1) return 1;
  return fminl(1, powl(10, ceill(log10l(longest))));
}

void Append(std::vector<std::string>& lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

}  // namespace

TTriangle TriangleFromSides(TDrei s) {
  CheckMath(s.a > 0 && s.b > 0 && s.c > 0 && s.a < s.b + s.c && s.b < s.a + s.c && s.c < s.a + s.b, NoSolution);
  // The angle from the sides in units of a power of two near the longest (the same digits, and
  // no squares beyond the range).
  const Extended u = ldexpl(1, ilogbl(Longest(s)));
  const Extended a = s.a / u, b = s.b / u, c = s.c / u;
  const Extended alpha = ArcCosDeg(CheckedDiv(b * b + c * c - a * a, 2 * b * c, NoSolution));
  const Extended o = FigureUnit(Longest(s));
  return TriangleAt(s, {o, o}, {o + s.c, o}, {o + s.b * CosDeg(alpha), o + s.b * SinDeg(alpha)});
}

TTriangle TriangleAt(TDrei s, TVec2 A, TVec2 B, TVec2 C) {
  TTriangle t;
  t.s = s;
  t.p1 = A;
  t.p2 = B;
  t.p3 = C;
  TVec3 circum, incircle;
  TVec2 areaPerim;
  CalcTriangle(s, t.p1, t.p2, t.p3, t.w, t.h, t.sh, t.wh, circum, incircle, areaPerim);
  t.ku = {circum.x, circum.y, circum.z};
  t.ki = {incircle.x, incircle.y, incircle.z};
  t.uf = {areaPerim.x, areaPerim.y, 0};
  return t;
}

std::vector<std::string> TriangleReport(const TTriangle& t) {
  const Extended len = Longest(t.s), area = len * len;
  std::vector<std::string> lines;
  // A point longer than its column keeps a blank before the next one.
  lines.push_back(Label(1) + PadColumn(PointText2("A", t.p1, 14, len), ReportColumn) +
                  PadColumn(PointText2("B", t.p2, 14, len), ReportColumn) +
                  PadColumn(PointText2("C", t.p3, 14, len), ReportColumn));
  lines.push_back(Triple(2, t.s, " ", len));
  lines.push_back(Triple(3, t.w, "°", 1));
  lines.push_back(Triple(4, t.h, " ", len));
  lines.push_back(Triple(5, t.sh, " ", len));
  lines.push_back(Triple(6, t.wh, " ", len));
  lines.emplace_back();
  lines.push_back(Label(7) + PadColumn(PointText2("M", {t.ku.a, t.ku.b}, 16, len), 25) + "ru = " + Value(t.ku.c, len));
  lines.push_back(Label(8) + PadColumn(PointText2("O", {t.ki.a, t.ki.b}, 16, len), 25) + "ri = " + Value(t.ki.c, len));
  lines.emplace_back();
  lines.push_back(Label(9) + PadColumn("A = " + Value(t.uf.a, area), ReportColumn) +
                  PadLeft(GetText(IDrei, 10) + " : u = ", ReportColumn) + Value(t.uf.b, len));
  return lines;
}

TDrei2Result SolveDrei2(TDrei sides, TDrei angles) {
  TDrei2Result r;
  Givens g{{sides.a, sides.b, sides.c}, {angles.a, angles.b, angles.c}};
  int sz = 0, wz = 0;
  for (int i = 0; i < 3; ++i) {
    sz += g.s[i] > 0;
    wz += g.w[i] > 0;
  }
  if (sz + wz < 3) r.message = 3;
  if (sz + wz > 3) r.message = 4;
  if (sz == 0) r.message = angles.a + angles.b + angles.c == 180 ? 6 : 5;
  // An angle of a triangle lies below 180 degrees; the formulas below would take a larger one
  // for its remainder and list a triangle without it.
  for (Extended w : g.w)
    if (w >= 180 && r.message == 0) r.message = NoSolution;
  if (r.message != 0) return r;

  r.lines.emplace_back();
  // The sides in units of a power of two near the longest given one: the same digits, and no
  // squares beyond the range for tiny or huge sides. The triangles get the sides back at size.
  const Extended u = ldexpl(1, ilogbl(fmaxl(fmaxl(g.s[0], g.s[1]), g.s[2])));
  for (Extended& side : g.s) side /= u;
  const auto sidesAtSize = [u](const Givens& h) {
    const TDrei t = h.Sides();
    return TDrei{t.a * u, t.b * u, t.c * u};
  };
  bool two = false;
  Extended c2 = 0;
  try {
    if (sz == 1) {
      // The missing angle completes the sum of 180.
      for (int i = 0; i < 3; ++i)
        if (g.w[i] == 0) {
          g.w[i] = 180 - g.w[(i + 1) % 3] - g.w[(i + 2) % 3];
          break;
        }
      for (int i = 0; i < 3 && g.s[0] == 0; ++i) g.Rotate();
      const Extended sinAlpha = SinDeg(g.w[0]);
      g.s[1] = CheckedDiv(g.s[0] * SinDeg(g.w[1]), sinAlpha, NoSolution);
      g.s[2] = CheckedDiv(g.s[0] * SinDeg(g.w[2]), sinAlpha, NoSolution);
    } else if (sz == 2) {
      for (int i = 0; i < 3 && (g.s[0] == 0 || g.s[1] == 0); ++i) g.Rotate();
      const Extended a = g.s[0], b = g.s[1];
      if (g.w[2] > 0) {
        g.s[2] = CheckedSqrt(a * a + b * b - 2 * a * b * CosDeg(g.w[2]), NoSolution);
      } else {
        // The given angle lies opposite one of the given sides.
        const bool atA = g.w[0] > 0;
        const Extended phi = atA ? g.w[0] : g.w[1];
        const Extended o = atA ? a : b, j = atA ? b : a;
        const Extended ht = j * SinDeg(phi);  // height from the common vertex onto the third side
        Extended d1 = sqrtl(fmaxl(j * j - ht * ht, 0));
        if (phi > 90) d1 = -d1;
        // o = ht is a right angle at the third vertex; the rounding of the sine must not make
        // it "no solution".
        Extended q = o * o - ht * ht;
        if (q < 0 && q > -RoundingTolerance * o * o) q = 0;
        const Extended d2 = CheckedSqrt(q, NoSolution);
        g.s[2] = d1 + d2;
        // A second triangle whose third sides differ by less than a hundredth (of the unit of
        // a small figure) counts as the first.
        two = j > o && RoundDec(2, d2 * u / FigureUnit(fmaxl(a, b) * u)) > 0;
        c2 = g.s[2] - 2 * d2;
      }
    }
    if (!two) {
      r.solutions.push_back(TriangleFromSides(sidesAtSize(g)));
      Append(r.lines, TriangleReport(r.solutions[0]));
      return r;
    }
  } catch (const MathFault&) {
    r.message = NoSolution;
    return r;
  }

  // Two solutions: the third side c, then c2.
  std::vector<TTriangle> found;
  for (Extended c : {g.s[2], c2}) {
    Givens h = g;
    h.s[2] = c;
    try {
      found.push_back(TriangleFromSides(sidesAtSize(h)));
    } catch (const MathFault&) {
      if (found.empty()) break;  // the larger third side failed: the smaller fails as well
    }
  }
  if (found.empty()) {
    r.message = NoSolution;
    return r;
  }
  r.lines.push_back(GetText(IDrei2, 2));
  Append(r.lines, TriangleReport(found[0]));
  r.lines.emplace_back();
  r.lines.push_back(std::string(61, '-'));
  r.lines.emplace_back();
  r.lines.push_back(GetText(IDrei2, 3));
  if (found.size() == 2) {
    Append(r.lines, TriangleReport(found[1]));
  } else {
    r.lines.push_back(GetText(IDrei2, 4));
  }
  r.solutions = found;
  return r;
}

void ResetTriangleChart(RChartModel& chart, const TTriangle& t, int layer) {
  const Extended r = 1.1L * t.ku.c;
  ResetChartRange(chart, layer, t.ku.a - r, t.ku.b - r, t.ku.a + r, t.ku.b + r);
}

void DrawTriangleChart(RChartModel& chart, const TTriangle& t) {
  chart.ClearGraf();
  DrawAxes(chart);
  DrawTriangle(chart, t.p1, t.p2, t.p3, GraphColors[1], GraphWidths[1]);
  DrawCircle(chart, {t.ku.a, t.ku.b}, GraphColors[2], t.ku.c, GraphWidths[2]);
  DrawCircle(chart, {t.ki.a, t.ki.b}, GraphColors[3], t.ki.c, GraphWidths[3]);
}
