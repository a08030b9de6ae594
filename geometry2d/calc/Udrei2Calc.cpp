#include "Udrei2Calc.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/calc/MathFault.h"
#include "core/calc/UFigure.h"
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
  Givens Back() const {
    Givens g = *this;
    for (int i = 0; i < 3 && g.zt % 3 != 0; ++i) g.Rotate();
    return g;
  }
  TDrei Sides() const {
    const Givens g = Back();
    return {g.s[0], g.s[1], g.s[2]};
  }
  TDrei Angles() const {
    const Givens g = Back();
    return {g.w[0], g.w[1], g.w[2]};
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

Extended Degrees(Extended y, Extended x) { return ToDegrees(atan2l(y, x)); }

// The third side of a triangle with the sides x and y and the angle theta (degrees) between
// them: x² + y² − 2xy·cos θ written as (x − y)² + 4xy·sin²(θ/2), which cancels at no angle.
Extended ThirdSide(Extended x, Extended y, Extended theta) {
  const Extended h = SinDeg(theta / 2);
  return sqrtl((x - y) * (x - y) + 4 * x * y * h * h);
}

// The angles of the triangle with the sides s (a opposite α, ...) in degrees, each from
// tan(φ/2) = √((p − y)(p − z)/(p·(p − x))), p the half perimeter, with the four factors formed
// from the sides in descending order so that each keeps its digits: a slim or flat triangle
// keeps the digits of its angles.
TDrei AnglesFromSides(TDrei s) {
  Extended v[3] = {s.a, s.b, s.c};
  int order[3] = {0, 1, 2};  // the sides from the longest to the shortest
  std::sort(order, order + 3, [&v](int i, int j) { return v[i] > v[j]; });
  const Extended x = v[order[0]], y = v[order[1]], z = v[order[2]];
  // 2p, 2(p − x), 2(p − y), 2(p − z)
  const Extended p = x + (y + z), px = z - (x - y), py = z + (x - y), pz = x + (y - z);
  const Extended factor[3] = {px, py, pz};  // of the sides in descending order
  Extended angle[3];
  for (int k = 0; k < 3; ++k) {
    const Extended others = factor[(k + 1) % 3] * factor[(k + 2) % 3];
    angle[order[k]] = 2 * Degrees(sqrtl(others), sqrtl(p * factor[k]));
  }
  return {angle[0], angle[1], angle[2]};
}

}  // namespace

TTriangle TriangleFromSides(TDrei s) {
  const Extended x = Longest(s), rest = s.a + s.b + s.c - x;
  // Sides that close up to their rounding form no triangle.
  CheckMath(s.a > 0 && s.b > 0 && s.c > 0 && x < rest && !FigureEqual(x, rest, FigureTolerance(x + rest)), NoSolution);
  return TriangleFromSidesAngles(s, AnglesFromSides(s));
}

TTriangle TriangleFromSidesAngles(TDrei s, TDrei w) {
  TTriangle t;
  t.s = s;
  t.w = w;
  const Extended a = s.a, b = s.b, c = s.c;
  const Extended sinA = SinDeg(w.a), sinB = SinDeg(w.b), sinC = SinDeg(w.c);
  const Extended o = FigureUnit(Longest(s));
  t.p1 = {o, o};
  t.p2 = {o + c, o};
  t.p3 = {o + b * CosDeg(w.a), o + b * sinA};
  const Extended area = b * c * sinA / 2, half = (a + b + c) / 2;
  t.uf = {area, a + b + c, 0};
  t.h = {b * sinC, c * sinA, a * sinB};
  // Each median as the third side of the triangle it cuts off with half the side it meets.
  t.sh = {ThirdSide(b, a / 2, w.c), ThirdSide(c, b / 2, w.a), ThirdSide(a, c / 2, w.b)};
  t.wh = {2 * b * c * CosDeg(w.a / 2) / (b + c), 2 * c * a * CosDeg(w.b / 2) / (c + a),
          2 * a * b * CosDeg(w.c / 2) / (a + b)};
  // The circumradius from the angle with the largest sine; the circumcentre lies above the
  // middle of AB by R·cos γ.
  const Extended R = sinA >= sinB && sinA >= sinC ? a / (2 * sinA) : (sinB >= sinC ? b / (2 * sinB) : c / (2 * sinC));
  t.ku = {o + c / 2, o + R * CosDeg(w.c), R};
  // The incircle touches AB at p − a = ri / tan(α/2) from A.
  const Extended ri = area / half;
  t.ki = {o + ri * CosDeg(w.a / 2) / SinDeg(w.a / 2), o + ri, ri};
  return t;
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
  // An area that fills its cell and a perimeter label that fills its own keep a blank between.
  const std::string areaCell = PadRight("A = " + Value(t.uf.a, area), ReportColumn);
  const std::string perimeterCell = PadLeft(GetText(IDrei, 10) + " : u = ", ReportColumn);
  const bool touching = areaCell.back() != ' ' && perimeterCell.front() != ' ';
  lines.push_back(Label(9) + areaCell + (touching ? " " : "") + perimeterCell + Value(t.uf.b, len));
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
  Givens second;  // the second triangle where there are two
  try {
    if (sz == 1) {
      // The missing angle completes the sum of 180; the sides follow by the law of sines.
      for (int i = 0; i < 3; ++i)
        if (g.w[i] == 0) {
          g.w[i] = 180 - fmaxl(g.w[(i + 1) % 3], g.w[(i + 2) % 3]) - fminl(g.w[(i + 1) % 3], g.w[(i + 2) % 3]);
          break;
        }
      CheckMath(g.w[0] > 0 && g.w[1] > 0 && g.w[2] > 0, NoSolution);
      for (int i = 0; i < 3 && g.s[0] == 0; ++i) g.Rotate();
      const Extended sinAlpha = SinDeg(g.w[0]);
      g.s[1] = CheckedDiv(g.s[0] * SinDeg(g.w[1]), sinAlpha, NoSolution);
      g.s[2] = CheckedDiv(g.s[0] * SinDeg(g.w[2]), sinAlpha, NoSolution);
    } else if (sz == 2) {
      for (int i = 0; i < 3 && (g.s[0] == 0 || g.s[1] == 0); ++i) g.Rotate();
      const Extended a = g.s[0], b = g.s[1];
      if (g.w[2] > 0) {
        // The angle between the given sides: the third side and the other angles, with
        // b − a·cos γ = (b − a) + 2a·sin²(γ/2), so that flat and slim triangles keep their digits.
        const Extended gamma = g.w[2], sinGamma = SinDeg(gamma), h = SinDeg(gamma / 2);
        g.s[2] = ThirdSide(a, b, gamma);
        g.w[0] = Degrees(a * sinGamma, (b - a) + 2 * a * h * h);
        g.w[1] = Degrees(b * sinGamma, (a - b) + 2 * b * h * h);
      } else {
        // The given angle φ at the vertex P between the side j and the third side lies
        // opposite the given side o. With P at the origin and the third side along the x axis
        // the other end of j is (d1, ht); the third side ends d2 to either side of d1.
        const bool atA = g.w[0] > 0;
        const Extended phi = atA ? g.w[0] : g.w[1];
        const Extended o = atA ? a : b, j = atA ? b : a;
        const Extended ht = j * SinDeg(phi), d1 = j * CosDeg(phi);
        // o as long as the height, up to their rounding: a right angle at the third vertex.
        Extended d2 = 0;
        if (!FigureEqual(o, ht, FigureTolerance(o + ht))) d2 = CheckedSqrt((o - ht) * (o + ht), NoSolution);
        // The third sides d1 + d2 and d1 − d2, each as a quotient where the sum would cancel.
        const Extended c1 = d1 >= 0 ? d1 + d2 : (o - j) * (o + j) / (d2 - d1);
        // A third side within the rounding of the given ones (an angle of 90° or more opposite a
        // side as long as the other) is no triangle.
        CheckMath(c1 > 0 && !FigureEqual(c1, 0, FigureTolerance(o + j)), NoSolution);
        // The angles at the other end of the third side (opposite j) and at the other end of
        // j (opposite the third side), from the edge vectors of the placed triangle.
        const auto solve = [&](Givens& t, Extended c, Extended sign) {
          t.s[2] = c;
          const Extended theta = Degrees(ht, sign * d2), psi = Degrees(ht * c, ht * ht - sign * d1 * d2);
          t.w[atA ? 1 : 0] = theta;
          t.w[2] = psi;
        };
        // A second triangle where o is shorter than j and longer than the height, each beyond
        // their rounding: sides equal up to the rounding of their terms (3/sqrt(3) and sqrt(3))
        // make one isosceles triangle, not a second one with a third side of 0.
        two = j > o && !FigureEqual(j, o, FigureTolerance(j + o)) && d2 > 0;
        if (two) {
          second = g;
          solve(second, (j - o) * (j + o) / (d1 + d2), -1);
        }
        solve(g, c1, 1);
      }
    } else {
      const TTriangle t = TriangleFromSides(sidesAtSize(g));  // checks the sides
      r.solutions.push_back(t);
      Append(r.lines, TriangleReport(t));
      return r;
    }
    if (!two) {
      r.solutions.push_back(TriangleFromSidesAngles(sidesAtSize(g), g.Angles()));
      Append(r.lines, TriangleReport(r.solutions[0]));
      return r;
    }
  } catch (const MathFault&) {
    r.message = NoSolution;
    return r;
  }

  // Two solutions: the longer third side first.
  std::vector<TTriangle> found;
  for (const Givens* h : {&g, &second}) {
    try {
      found.push_back(TriangleFromSidesAngles(sidesAtSize(*h), h->Angles()));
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
