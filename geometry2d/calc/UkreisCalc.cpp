#include "UkreisCalc.h"

#include <cmath>

#include "core/calc/Uformat.h"
#include "core/draw/UChartDraw.h"
#include "core/settings/Uinit.h"
#include "core/calc/Umath.h"
#include "core/text/UText.h"
#include "geometry2d/calc/UKreisSeg.h"
#include "geometry2d/calc/UPlaneChart.h"

namespace {

constexpr int NoSolution = 5;
// How closely the sector found must give back both givens (relative).
constexpr Extended Agreement = 1e-9L;
// An angle computed this little above 360 degrees is the full circle.
constexpr Extended FullTurnSlack = 1e-12L;

// The seven quantities in the order of their bits, with the result line each is shown on.
enum Field { FR, FW, FB, FS, FA, FD, FH };
constexpr int LineOf[7] = {1, 2, 3, 4, 5, 9, 10};

// The pairs and the order in which their givens are shown.
struct Pair {
  int mask, first, second;
};
constexpr Pair Pairs[] = {
    {3, FR, FW},  {5, FR, FB},  {6, FB, FW},  {9, FR, FS},  {10, FW, FS}, {12, FB, FS}, {17, FR, FA},
    {18, FW, FA}, {20, FB, FA}, {24, FS, FA}, {33, FR, FD}, {34, FW, FD}, {36, FB, FD}, {40, FS, FD},
    {48, FD, FA}, {65, FR, FH}, {66, FW, FH}, {68, FB, FH}, {72, FS, FH}, {80, FA, FH}, {96, FD, FH}};

const Pair* FindPair(int ausw) {
  for (const Pair& p : Pairs)
    if (p.mask == ausw) return &p;
  return nullptr;
}

Extended& Value(TKreis& k, int field) {
  Extended* v[7] = {&k.r, &k.w, &k.b, &k.s, &k.A, &k.d, &k.h};
  return *v[field];
}

Extended Given(const TKreisGivens& g, int field) {
  const Extended v[7] = {g.r, g.w, g.b, g.s, g.A, g.d, g.h};
  return v[field];
}

// The sine for y in [-2π, 2π], reflected towards 0 so that the sine of π and 2π is 0 and angles
// near them keep their relative accuracy.
Extended SinR(Extended y) {
  if (y < 0) return -SinR(-y);
  if (y > Pi) return -SinR(y - Pi);
  if (y > Pi / 2) return sinl(Pi - y);
  return sinl(y);
}

Extended CosR(Extended y) { return SinR(Pi / 2 - y); }

// The sector of radius r and central angle x (radians), w the angle in degrees.
TKreis Sector(Extended r, Extended x, Extended w) {
  TKreis k;
  k.r = r;
  k.x = x;
  k.w = w;
  k.b = r * x;
  k.s = 2 * r * SinR(x / 2);
  k.A = r * r * x / 2;
  k.A2 = r * r / 2 * XMinusSin(x);
  k.d = r * CosR(x / 2);
  const Extended q = SinR(x / 4);
  k.h = 2 * r * q * q;  // r - d without cancellation
  return k;
}

// The central angle x of the arc b over the arrow height h. With t = x/4, b/h = 2t/sin²(t), so
// t solves sin²(t)/t = 2h/b. That ratio rises from 0 to its peak at TChordAreaPeak (x about 267
// degrees) and falls to 2/π at the full turn: a ratio above the peak has no circle; between
// 2/π and the peak two circles share b and h, and the one with the larger angle is taken; a
// ratio below 2/π has its angle on the rising part, between the ratio itself and π²/4 times
// it. Bisection to the last digit, so that the small angles of flat arcs keep theirs.
Extended ArcHeightAngle(Extended b, Extended h) {
  const Extended k = 2 * h / b;
  const bool rising = k < 2 / Pi;
  Extended lo = rising ? k : TChordAreaPeak, hi = rising ? fminl(TChordAreaPeak, k * Pi * Pi / 4) : Pi / 2;
  Extended t = hi;
  for (int i = 0; i < 200; ++i) {  // about 64 halvings reach adjacent numbers
    t = (lo + hi) / 2;
    if (!(t > lo && t < hi)) break;
    if ((ChordAreaRatio(t) < k) == rising)
      lo = t;
    else
      hi = t;
  }
  return 4 * t;
}

// The central angle of the arrow height h in a circle of radius r: 1 - cos(x/2) = h/r, that is
// sin(x/4) = √(h/(2r)), which keeps the digits of a flat sector where the arc cosine of d/r
// near 1 would lose them. No angle (NaN) for h outside 0 to 2r.
Extended FromHeight(Extended h, Extended r) { return 4 * asinl(sqrtl(h / (2 * r))); }

// Radius r and angle x (radians) of the pair; w the angle in degrees where it is given. The
// pairs of a given angle take at most 360 degrees, except with d or h, where a larger angle is
// kept and found impossible.
void SolvePair(const TKreisGivens& g, int ausw, Extended& r, Extended& x, Extended& w) {
  const Extended limited = fminl(g.w, 360);
  w = 0;
  switch (ausw) {
    case 3: w = limited; x = ToRadians(w); r = g.r; break;
    case 5: r = g.r; x = g.b / r; break;
    case 6: w = limited; x = ToRadians(w); r = g.b / x; break;
    case 9:  // sin(x/2) = s/(2r), from the half chord and the distance so that a half circle keeps
             // its digits
      r = g.r;
      x = 2 * atan2l(g.s / 2, sqrtl((r - g.s / 2) * (r + g.s / 2)));
      break;
    case 10: w = limited; x = ToRadians(w); r = g.s / (2 * SinR(x / 2)); break;
    case 12:  // a chord is shorter than its arc: 1 - sin(t)/t = (b - s)/b, which keeps the digits of
              // a flat arc
      x = g.s < g.b ? 2 * HalfAngleFromChordArcDeficit((g.b - g.s) / g.b) : 0;
      r = g.b / x;
      break;
    case 17: r = g.r; x = 2 * g.A / (r * r); break;
    case 18: w = limited; x = ToRadians(w); r = sqrtl(2 * g.A / x); break;
    case 20: x = g.b * g.b / (2 * g.A); r = 2 * g.A / g.b; break;
    case 24: x = 2 * HalfAngleFromChordArea(g.s * g.s / (4 * g.A)); r = g.s / (2 * SinR(x / 2)); break;
    case 33: r = g.r; x = FromHeight(r - g.d, r); break;
    case 34: w = g.w; x = ToRadians(w); r = g.d / CosR(x / 2); break;
    case 36: x = 2 * HalfAngleFromDistArc(2 * g.d / g.b); r = g.b / x; break;
    case 40: r = hypotl(g.d, g.s / 2); x = 2 * atan2l(g.s / 2, g.d); break;
    case 48: x = 2 * HalfAngleFromDistArea(g.d * g.d / g.A); r = sqrtl(2 * g.A / x); break;
    case 65: r = g.r; x = FromHeight(g.h, r); break;
    case 66: {
      w = g.w;
      x = ToRadians(w);
      const Extended q = SinR(x / 4);
      r = g.h / (2 * q * q);  // h = r·(1 - cos(x/2))
      break;
    }
    case 68: x = ArcHeightAngle(g.b, g.h); r = g.b / x; break;
    case 72: x = 4 * atan2l(2 * g.h, g.s); r = g.s / (2 * SinR(x / 2)); break;
    case 80: x = 2 * HalfAngleFromHeightArea(g.h * g.h / g.A); r = sqrtl(2 * g.A / x); break;
    case 96: r = g.d + g.h; x = FromHeight(g.h, r); break;
  }
}

bool Agrees(Extended computed, Extended given) {
  return std::isfinite(computed) && fabsl(computed - given) <= Agreement * given;
}

// Result line k; the value is cut to 0 only below 1e-18 of scale (ScaledFloatText): a length
// at the radius, an area at its square, an angle at 1; a scale of 0 for a given (shown as typed).
std::string Line(int k, Extended value, Extended scale) {
  std::string label = GetText(IKreis, k + 1);
  if (k == 2) label += " α";
  if (k == 2 && scale > 0) scale = 1;  // a computed angle in degrees
  return PadLeft(label + " = ", 20) + ScaledFloatText(8, value, scale) + (k == 2 ? "°" : "");
}

// The scale of the result line k of a sector of radius r: the areas A1 and A at r², the other
// lengths at r. The arrow height and the segment area are worked out without cancelling
// (2r·sin²(x/4), the series of x − sin x) and keep their digits however flat the sector: a
// scale of 0 cuts nothing.
Extended LineScale(int k, Extended r) {
  if (k == 6 || k == 10) return 0;
  return k == 5 || k == 7 ? r * r : r;
}

void AddCircle(std::vector<std::string>& lines, Extended r) {
  lines.push_back(Line(7, r * r * Pi, r * r));
  lines.push_back(Line(8, 2 * r * Pi, r));
}

}  // namespace

int KreisMask(const TKreisGivens& g, int& count) {
  int ausw = 0;
  count = 0;
  for (int f = FR; f <= FH; ++f)
    if (Given(g, f) > 0) {
      ausw |= 1 << f;
      ++count;
    }
  return ausw;
}

TKreisResult KreisResultPage(const TKreisGivens& g) {
  int count = 0;
  const int ausw = KreisMask(g, count);
  if (count >= 3 || (count < 2 && ausw != KreisR)) {
    TKreisResult r;
    r.ausw = ausw;
    r.message = count >= 3 ? 4 : 3;
    return r;
  }
  return SolveKreis(g, ausw);
}

TKreisResult SolveKreis(const TKreisGivens& g, int ausw) {
  TKreisResult res;
  res.ausw = ausw;
  std::vector<std::string>& lines = res.lines;
  lines.push_back(GetTextColon(IMeldung, 26));
  const Pair* pair = FindPair(ausw);
  if (ausw != KreisR && !pair) {
    res.message = 32;
    lines.emplace_back();
    lines.push_back(GetTextColon(IMeldung, 27));
    AddCircle(lines, g.r);
    return res;
  }
  if (ausw == KreisR) {
    lines.push_back(Line(1, g.r, 0));
    lines.emplace_back();
    lines.push_back(GetTextColon(IMeldung, 27));
    AddCircle(lines, g.r);
    return res;
  }

  Extended r = 0, x = 0, w = 0;
  SolvePair(g, ausw, r, x, w);
  const bool angleGiven = w > 0;
  if (!angleGiven) w = ToDegrees(x);
  if (w > 360 && w <= 360 * (1 + FullTurnSlack)) {
    w = 360;
    x = 2 * Pi;
  }
  TKreisGivens shown = g;
  shown.w = angleGiven ? w : g.w;
  lines.push_back(Line(LineOf[pair->first], Given(shown, pair->first), 0));
  lines.push_back(Line(LineOf[pair->second], Given(shown, pair->second), 0));

  // A sector exists when the radius and the angle are proper and give back both givens.
  const bool proper = std::isfinite(r) && r > 0 && std::isfinite(x) && x > 0 && w > 0 && w <= 360;
  TKreis k = proper ? Sector(r, x, w) : TKreis{};
  if (!proper || !Agrees(Value(k, pair->first), Given(shown, pair->first)) ||
      !Agrees(Value(k, pair->second), Given(shown, pair->second))) {
    res.message = NoSolution;
    return res;
  }

  lines.emplace_back();
  lines.push_back(GetTextColon(IMeldung, 27));
  for (int f = FR; f <= FH; ++f)
    if (!(ausw & (1 << f))) lines.push_back(Line(LineOf[f], Value(k, f), LineScale(LineOf[f], r)));
  lines.push_back(Line(6, k.A2, LineScale(6, r)));
  lines.emplace_back();
  AddCircle(lines, r);
  res.sector = true;
  res.k = k;
  return res;
}

void ResetKreisChart(RChartModel& chart, const TKreis& k) {
  const Extended r = k.r, w = k.w;
  if (w <= 90)
    ResetPlaneChart(chart, 1, -0.1L * r, -0.1L * r, 1.1L * r, 1.1L * r * SinDeg(w));
  else if (w <= 180)
    ResetPlaneChart(chart, 1, -1.1L * r * fabsl(CosDeg(w)), -0.1L * r, 1.1L * r, 1.1L * r);
  else if (w < 270)
    ResetPlaneChart(chart, 1, -1.1L * r, -1.1L * r * fabsl(SinDeg(w)), 1.1L * r, 1.1L * r);
  else
    ResetPlaneChart(chart, 1, -1.1L * r, -1.1L * r, 1.1L * r, 1.1L * r);
  DrawKreisChart(chart, k);
}

void DrawKreisChart(RChartModel& chart, const TKreis& k) {
  chart.ClearGraf();
  DrawAxes(chart);
  DrawSector(chart, {0, 0}, GraphColors[1], k.r, k.w, GraphWidths[1]);
  DrawChord(chart, {0, 0}, GraphColors[1], k.r, k.w, GraphWidths[1]);
}
