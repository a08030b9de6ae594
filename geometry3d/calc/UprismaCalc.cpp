/*
 * Solves a regular prism from two known quantities, lists its values and sketches it. Each
 * solvable pair is reduced to the edge a and the height h, and PrismaValues derives the rows from
 * these two. The sketch is independent of the givens and shows a base of circumradius 1 with
 * height 1.
 */
#include "UprismaCalc.h"

#include <cmath>

#include "core/calc/Umath.h"

TSolidValues PrismaValues(int n, Extended a, Extended h) {
  // t is tan(π/n). For n = 4 it is 1, so ri = a/2 and G = a².
  const Extended sn = std::sin(Pi / n), t = sn / std::cos(Pi / n);
  TSolidValues q{};
  q[1] = a;
  q[2] = h;
  q[3] = a / (2 * sn);
  q[4] = a / (2 * t);
  q[6] = n * a * a / (4 * t);
  q[5] = q[6] * h;
  q[7] = 2 * q[6] + n * a * h;
  return q;
}

TSolid2Result PrismaCalculate(int n, const TSolidValues& givens) {
  const Extended sn = std::sin(Pi / n), t = sn / std::cos(Pi / n);
  const Extended ru = givens[3], ri = givens[4], V = givens[5], G = givens[6], O = givens[7];
  Extended a = givens[1], h = givens[2];
  // ru, ri or G fixes the edge alone, so a is set before the switch and cases can share a formula.
  // For n = 4, G = 9 gives a = 3.
  if (ru > 0) a = 2 * ru * sn;
  if (ri > 0) a = 2 * ri * t;
  if (G > 0) a = 2 * std::sqrt(G * t / n);
  switch (GivenMask(givens)) {
    case 5: case 9: case 12: case 33: case 36: case 40:
      return Solid2Message(6);  // both fix only the base
    case 17: case 20: case 24:
      h = 4 * t * V / (n * a * a);
      break;
    case 18:
      a = std::sqrt(4 * t * V / (n * h));
      break;
    case 48:
      h = V / G;
      break;
    case 65: case 68: case 72:
      h = O / (n * a) - a / (2 * t);
      break;
    case 66:
      // The positive root of a² + 2·h·t·a - 2·t·O/n = 0. With n = 4, h = 1 and O = 6 it is √4 - 1
      // = 1.
      a = std::sqrt(h * h * t * t + 2 * t * O / n) - h * t;
      break;
    case 80: {
      // a³ - (2·t·O/n)·a + 8·t²·V/n = 0: of its two positive roots the smaller edge.
      const Extended R = 2 * std::sqrt(2 * t * O / (3 * n));
      // The substitution a = R·sin(φ/3) turns the cubic into an arcsine. The cube n = 4, V = 1, O
      // = 6 gives R = 2, φ = π/2 and a = 2·sin(π/6) = 1. Each fallback below applies when the
      // candidate before it is not positive.
      const Extended phi = ArcSinRad(6 * V * std::sqrt(3 * n * t / 2) / std::pow(O, 1.5L));
      a = R * std::sin(phi / 3);
      if (a <= 0) a = -R * std::sin(phi / 3 + Pi / 3);
      if (a <= 0) a = R * std::cos(phi / 3 + Pi / 6);
      h = 4 * t * V / (n * a * a);
      break;
    }
    case 96:
      h = (O - 2 * G) / (n * a);
      break;
    default:  // a and h, or h with ru, ri or G
      break;
  }
  TSolid2Result r = Solid2Result(IPrisma, PrismaValues(n, a, h), givens, "llllvaa");
  if (r.message == 0) r.lines.insert(r.lines.begin() + 2, WriteQuantity(IPrisma, 9, n));
  return r;
}

TSketch PrismaSketch(int side, int n) {
  const Extended S = side, r3 = std::sqrt(3.0L);
  // (x, depth y, height z) to the pixel column and row.
  auto X = [&](Extended x, Extended y) { return SketchTrunc((x + y * r3 / 4) / 2.4L * S + S / 2); };
  auto Y = [&](Extended y, Extended z) { return SketchTrunc(3 * S / 4 - (z + y / 4) / 2 * S); };
  std::vector<Extended> cx(n + 1), cy(n + 1);
  for (int k = 0; k <= n; ++k) {
    // This start angle lays the edge from vertex n-1 to n flat at the front; vertex n repeats
    // vertex 0 and closes the polygon.
    const Extended theta = Pi / n - Pi / 2 + k * 2 * Pi / n;
    cx[k] = std::cos(theta);
    cy[k] = std::sin(theta);
  }
  // The vertices run counterclockwise, so an edge heading left on the screen is at the rear.
  auto back = [&](int k) { return X(cx[k], cy[k]) < X(cx[k - 1], cy[k - 1]); };
  TSketchCanvas c;
  c.MoveTo(X(cx[0], cy[0]), Y(cy[0], 0));
  for (int k = 1; k <= n; ++k) {
    c.pen = back(k) ? TSketchPen::Dot : TSketchPen::Solid;
    c.LineTo(X(cx[k], cy[k]), Y(cy[k], 0));
  }
  c.Pen(clRed, TSketchPen::Solid);
  c.MoveTo(X(cx[0], cy[0]), Y(cy[0], 1));
  for (int k = 1; k <= n; ++k) c.LineTo(X(cx[k], cy[k]), Y(cy[k], 1));
  auto vertical = [&](int k) { c.Line(X(cx[k], cy[k]), Y(cy[k], 0), X(cx[k], cy[k]), Y(cy[k], 1)); };
  for (int k = 1; k <= n; ++k) {
    if (back(k)) {
      c.Pen(clGreen, TSketchPen::Dot);
      vertical(k);
    } else {
      c.Pen(clGreen, TSketchPen::Solid);
      vertical(k);
      // Redrawing the start vertex makes its vertical solid even if the back edge before it has
      // just drawn it dotted.
      vertical(k - 1);
    }
  }
  return c.items;
}
