/*
 * Completes a sphere from one known quantity and draws it as a wire model. The given row is turned
 * into the radius, the rows still 0 are filled from it, and the finished rows are written as text
 * with scales from SolidScale. The sketch needs no result: it maps a unit sphere to pixels.
 */
#include "Ukugel1Calc.h"

#include <cmath>

#include "core/calc/Umath.h"
#include "core/calc/Uformat.h"

namespace {
constexpr Extended TwoPi = 6.283185307179586477L, FourPi = 12.566370614359172954L;
constexpr Extended FourThirds = 1.3333333333333333334L;
}  // namespace

TKugel1Result Kugel1Calculate(int row, Extended value, Extended alpha) {
  TKugel1Result k;
  Extended* q = k.q;
  // The row indexes q unchecked, so it must be 1 to 5. Row 1 needs no case below, since the value
  // already sits in q[1].
  q[row] = value;
  switch (row) {
    case 2: q[1] = q[2] / 2; break;
    case 3: q[1] = q[3] / TwoPi; break;
    case 4: q[1] = std::sqrt(q[4] / FourPi); break;
    case 5: q[1] = CubeRoot(3 * q[5] / FourPi); break;
    default: break;
  }
  const Extended r = q[1];
  // Testing for 0 leaves the given row as entered instead of sending it through r and back. A
  // diameter of 10 gives r = 5, q[2] stays 10 and q[4] becomes 100·π.
  if (q[2] == 0) q[2] = 2 * r;
  if (q[3] == 0) q[3] = 2 * r * Pi;
  if (q[4] == 0) q[4] = 4 * r * r * Pi;
  if (q[5] == 0) q[5] = FourThirds * r * r * r * Pi;
  static constexpr char kinds[] = "lllav";  // r, d, u, O, V
  const TSolidScale scale = SolidScale(q, kinds, 5);
  k.lines = {GetText(IKugel1, 0), ""};
  for (int i = 1; i <= 5; ++i) k.lines.push_back(WriteQuantity(IKugel1, i + 1, q[i], scale.Of(kinds[i - 1])));
  if (alpha != 0) {
    const Extended r1 = r * CosDeg(alpha);
    k.lines.push_back("");
    k.lines.push_back(PadLeft(GetText(IKugel1, 7) + " α = ", 30) + FloatText(8, alpha) + "°");
    k.lines.push_back(WriteQuantity(IKugel1, 9, r1, scale.length));
    k.lines.push_back(WriteQuantity(IKugel1, 10, 2 * Pi * r1, scale.length));
  }
  return k;
}

TSketch Kugel1Sketch(int side) {
  const Extended s = side;
  // The diameter takes 2 of 2.4 units, which leaves a margin: with s = 240 the sphere runs from
  // pixel 20 to 220.
  auto X = [s](Extended x) { return SketchTrunc(x * s / 2.4L + s / 2); };
  auto Y = [s](Extended y) { return SketchTrunc(s / 2 - y * s / 2.4L); };
  TSketchCanvas c;
  c.Pen(clRed, TSketchPen::Solid);
  c.Line(X(0), Y(0), X(1), Y(0));
  c.Pen(clGreen, TSketchPen::Solid);
  c.Line(X(0), Y(1), X(0), Y(-1));
  c.Pen(clBlue, TSketchPen::Dot);
  c.Arc(X(-1), Y(0.25L), X(1), Y(-0.25L), X(1), Y(0), X(-1), Y(0));
  c.Pen(clBlack, TSketchPen::Solid);
  for (int i = -3; i <= 5; ++i) {
    const Extended co = std::cos(i * Pi / 12), t = std::sin(i * Pi / 12);
    c.Arc(X(-co), Y(t + co / 4), X(co), Y(t - co / 4), X(-co), Y(t), X(co), Y(t));
  }
  for (int i = 0; i <= 6; ++i) {
    const Extended co = std::cos(i * Pi / 12 + Pi / 24);
    c.Arc(X(-co), Y(1), X(co), Y(-1), X(0), Y(1), X(0), Y(-1));
    c.Arc(X(-co), Y(1), X(co), Y(-1), X(0), Y(-1), X(0), Y(1));
  }
  // Drawn last so that the blue front half covers the black one the parallels loop drew for i = 0.
  c.Pen(clBlue, TSketchPen::Solid);
  c.Arc(X(-1), Y(0.25L), X(1), Y(-0.25L), X(-1), Y(0), X(1), Y(0));
  return c.items;
}
