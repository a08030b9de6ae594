#include "Udrei1Calc.h"

#include <cmath>

#include "core/calc/MathFault.h"
#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"
#include "core/text/UText.h"

namespace {

constexpr int NoSolution = 5;

Extended Sqrt(Extended x) { return CheckedSqrt(x, NoSolution); }
Extended Div(Extended a, Extended b) { return CheckedDiv(a, b, NoSolution); }
// √(x² - y²) with the difference taken as a product, so that close values keep their digits.
Extended Leg(Extended x, Extended y) { return Sqrt((x - y) * (x + y)); }

// The line of a quantity; the value is cut to 0 only below 1e-18 of scale (ScaledFloatText:
// lengths at the hypotenuse, the area at its square, angles at 1, givens at 0, as typed).
std::string Line(int field, Extended value, Extended scale) {
  static constexpr int Entry[9] = {2, 3, 4, 5, 5, 6, 6, 7, 8};
  static const char* const Name[9] = {" a = ", " b = ", " c = ", " α = ", " β = ",
                                      " p = ", " q = ", " h = ", " A = "};
  return PadLeft(GetText(IDrei1, Entry[field]) + Name[field], 30) + ScaledFloatText(8, value, scale) +
         (field == RtAlpha || field == RtBeta ? "°" : "");
}

// The legs from the hypotenuse c and the height h: p is the smaller root of p² - c·p + h² = 0,
// so that a is the shorter leg.
void FromHypotenuseHeight(TRightTriangle& v) {
  const Extended c = v[RtC], h = v[RtH];
  v[RtP] = Div(h * h, c / 2 + Sqrt(c * c / 4 - h * h));
  v[RtQ] = c - v[RtP];
  v[RtA] = Sqrt(v[RtP] * c);
  v[RtB] = Sqrt(v[RtQ] * c);
}

// The legs from the segments p and q.
void FromSegments(TRightTriangle& v) {
  v[RtC] = v[RtP] + v[RtQ];
  v[RtA] = Sqrt(v[RtP] * v[RtC]);
  v[RtB] = Sqrt(v[RtQ] * v[RtC]);
}

// From one segment and the area: with t = h/segment, t³ + t = 2A/segment², and the other
// segment is h·t.
void FromSegmentArea(TRightTriangle& v, int segment, int other) {
  const Extended t = RightTriangleCubic(Div(2 * v[RtArea], v[segment] * v[segment]));
  v[RtH] = v[segment] * t;
  v[other] = v[RtH] * t;
  FromSegments(v);
}

void Solve(int pair, TRightTriangle& v) {
  Extended &a = v[RtA], &b = v[RtB], &c = v[RtC], &u = v[RtAlpha], &w = v[RtBeta];
  Extended &p = v[RtP], &q = v[RtQ], &h = v[RtH], &f = v[RtArea];
  switch (pair) {
    case 12: break;
    case 13: b = Leg(c, a); break;
    case 14: b = Div(a, TanDeg(u)); break;
    case 15: b = a * TanDeg(w); break;
    case 16: c = Div(a * a, p); b = Leg(c, a); break;
    case 17: c = q / 2 + Sqrt(q * q / 4 + a * a); b = Leg(c, a); break;
    case 18: p = Leg(a, h); q = Div(h * h, p); c = p + q; b = Sqrt(q * c); break;
    case 19: b = Div(2 * f, a); break;
    case 23: a = Leg(c, b); break;
    case 24: a = b * TanDeg(u); break;
    case 25: a = Div(b, TanDeg(w)); break;
    case 26: c = p / 2 + Sqrt(p * p / 4 + b * b); a = Leg(c, b); break;
    case 27: h = Leg(b, q); p = Div(h * h, q); c = p + q; a = Sqrt(p * c); break;
    case 28: q = Leg(b, h); c = Div(b * b, q); p = c - q; a = Sqrt(p * c); break;
    case 29: a = Div(2 * f, b); break;
    case 34: a = c * SinDeg(u); b = c * CosDeg(u); break;
    case 35: a = c * CosDeg(w); b = c * SinDeg(w); break;
    case 36: q = c - p; h = Sqrt(p * q); FromSegments(v); break;
    case 37: p = c - q; h = Sqrt(p * q); FromSegments(v); break;
    case 38: FromHypotenuseHeight(v); break;
    case 39: h = Div(2 * f, c); FromHypotenuseHeight(v); break;
    case 46: a = Div(p, SinDeg(u)); c = Div(a * a, p); b = Leg(c, a); break;
    case 47: b = Div(q, CosDeg(u)); c = Div(b * b, q); a = Leg(c, b); break;
    case 48: a = Div(h, CosDeg(u)); b = Div(h, SinDeg(u)); break;
    case 49: a = Sqrt(2 * f * TanDeg(u)); b = Sqrt(Div(2 * f, TanDeg(u))); break;
    case 56: a = Div(p, CosDeg(w)); c = Div(a * a, p); b = Leg(c, a); break;
    case 57: b = Div(q, SinDeg(w)); c = Div(b * b, q); a = Leg(c, b); break;
    case 58: a = Div(h, SinDeg(w)); b = Div(h, CosDeg(w)); break;
    case 59: a = Sqrt(Div(2 * f, TanDeg(w))); b = Sqrt(2 * f * TanDeg(w)); break;
    case 67: h = Sqrt(p * q); FromSegments(v); break;
    case 68: q = Div(h * h, p); FromSegments(v); break;
    case 69: FromSegmentArea(v, RtP, RtQ); break;
    case 78: p = Div(h * h, q); FromSegments(v); break;
    case 79: FromSegmentArea(v, RtQ, RtP); break;
    case 89: c = Div(2 * f, h); FromHypotenuseHeight(v); break;
  }
  // The rest from the legs, each only where it is still open.
  if (c == 0) c = CheckFinite(hypotl(a, b), NoSolution);
  if (p == 0) p = Div(a * a, c);
  if (q == 0) q = Div(b * b, c);
  if (h == 0) h = Div(a * b, c);
  if (u == 0) u = ArcTanDeg(Div(a, b));
  if (w == 0) w = ArcTanDeg(Div(b, a));
  if (f == 0) f = a * b / 2;
}

}  // namespace

Extended RightTriangleCubic(Extended k) {
  Extended t = k > 1 ? PowerExt(k, 1.0L / 3) : k;
  for (int i = 0; i < 100; ++i) {  // converges in a few steps from either start
    const Extended next = (2 * t * t * t + k) / (3 * t * t + 1);
    const bool done = fabsl(next - t) <= 1e-12L * fabsl(next);
    t = next;
    if (done) break;
  }
  return t;
}

TDrei1Result SolveRightTriangle(const TRightTriangle& givens) {
  TDrei1Result res;
  int first = -1, second = -1, count = 0;
  for (int i = 0; i < 9; ++i)
    if (givens[i] > 0) {
      (first < 0 ? first : second) = i;
      ++count;
    }
  if (count != 2) {
    res.message = count < 2 ? 3 : 4;
    return res;
  }
  res.lines.push_back(GetTextColon(IMeldung, 26));
  if (first == RtAlpha && second == RtBeta) {
    res.message = 6;
    return res;
  }
  TRightTriangle v{};
  v[first] = givens[first];
  v[second] = givens[second];
  res.lines.push_back(Line(first, v[first], 0));
  res.lines.push_back(Line(second, v[second], 0));
  try {
    // An acute angle lies below 90 degrees.
    CheckMath(v[RtAlpha] < 90 && v[RtBeta] < 90, NoSolution);
    Solve(10 * (first + 1) + second + 1, v);
    for (Extended x : v) CheckMath(std::isfinite(x) && x > 0, NoSolution);
    CheckMath(v[RtAlpha] < 90 && v[RtBeta] < 90, NoSolution);
  } catch (const MathFault&) {
    res.message = NoSolution;
    return res;
  }
  res.lines.push_back(" ");
  res.lines.push_back(GetTextColon(IMeldung, 27));
  const Extended c = v[RtC];
  for (int i = 0; i < 9; ++i)
    if (i != first && i != second)
      res.lines.push_back(Line(i, v[i], i == RtArea ? c * c : i == RtAlpha || i == RtBeta ? 1 : c));
  res.v = v;
  return res;
}
