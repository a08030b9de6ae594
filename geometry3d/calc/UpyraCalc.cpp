/*
 * Solves a square pyramid from two known quantities, lists its values and sketches it. Each
 * solvable pair is reduced to the base edge a and the lateral edge s, from which PyraValues forms
 * the rows. Givens that fit no pyramid, such as h1 above h2, take the root of a negative number,
 * and the NaN runs on into the values handed to Solid2Result.
 */
#include "UpyraCalc.h"

#include <cmath>

#include "core/calc/Umath.h"

TSolidValues PyraValues(Extended a, Extended s) {
  TSolidValues q{};
  q[1] = a;
  q[2] = s;
  // A corner is half a diagonal from the centre of the base (a²/2 when squared), the middle of an
  // edge is a/2 from it. For a = 6 and s = 5, h1 = √7, h2 = 4, F = 12 and O = 84.
  q[3] = std::sqrt(s * s - a * a / 2);
  q[4] = std::sqrt(s * s - a * a / 4);
  q[5] = a * a * q[3] / 3;
  q[7] = a * q[4] / 2;
  q[6] = a * a + 4 * q[7];
  return q;
}

TSolid2Result PyraCalculate(const TSolidValues& givens) {
  const Extended h1 = givens[3], h2 = givens[4], V = givens[5], O = givens[6], F = givens[7];
  Extended a = givens[1], s = givens[2];
  const Extended sqrt2 = std::sqrt(2.0L), sqrt3 = std::sqrt(3.0L);
  switch (GivenMask(givens)) {
    case 5:
      s = std::sqrt(h1 * h1 + a * a / 2);
      break;
    case 6:
      a = std::sqrt(2 * s * s - 2 * h1 * h1);
      break;
    case 9:
      s = std::sqrt(h2 * h2 + a * a / 4);
      break;
    case 10:
      a = 2 * std::sqrt(s * s - h2 * h2);
      break;
    case 12:
      a = 2 * std::sqrt(h2 * h2 - h1 * h1);
      s = std::sqrt(2 * h2 * h2 - h1 * h1);
      break;
    case 17:
      // The first term is h1², because V = a²·h1/3 gives h1 = 3·V/a².
      s = std::sqrt(9 * V * V / (a * a * a * a) + a * a / 2);
      break;
    case 18: {
      // x = a²: x³ - 2·s²·x² + 18·V² = 0, the largest root.
      const Extended phi = ArcSinRad(1 - 243 * V * V / (8 * std::pow(s, 6)));
      // For s = √3 and V = 4/3 the arcsine argument is -1, so φ = -π/2 and a² = (6 + 12·0.5)/3 =
      // 4. This is the largest V for that s, where the two positive roots meet.
      a = std::sqrt((2 * s * s + 4 * s * s * std::sin(phi / 3 + Pi / 3)) / 3);
      break;
    }
    case 20:
      a = std::sqrt(3 * V / h1);
      s = std::sqrt(h1 * h1 + 1.5L * V / h1);
      break;
    case 24: {
      // x = a²: x³ - 4·h2²·x² + 36·V² = 0, the smaller positive root.
      const Extended phi = ArcSinRad(243 * V * V / (32 * std::pow(h2, 6)) - 1);
      const Extended k = 4 * h2 * h2 / 3;
      // The first positive candidate is kept. V = 4/3 and h2 = √2 give sin φ = 0.6875, sin(φ/3) =
      // 0.25 and x = 1.5·8/3 = 4, so a = 2.
      Extended x = (1 + 2 * std::sin(phi / 3)) * k;
      if (x <= 0) x = (1 - 2 * std::sin(phi / 3 + Pi / 3)) * k;
      if (x <= 0) x = (1 + 2 * std::cos(phi / 3 + Pi / 6)) * k;
      a = std::sqrt(x);
      s = std::sqrt(a * a / 4 + h2 * h2);
      break;
    }
    case 33:
      s = std::sqrt((O - a * a) / (2 * a) * ((O - a * a) / (2 * a)) + a * a / 4);
      break;
    case 34: {
      // Squaring O - a² = 2·a·h2 gives a quadratic in a². Its larger root belongs to no pyramid,
      // so w is subtracted: s = 5 and O = 84 give w = 62 and a = √72/√2 = 6.
      const Extended w = std::sqrt(4 * s * s * (s * s + O) - O * O);
      a = std::sqrt(2 * s * s + O - w) / sqrt2;
      break;
    }
    case 36:
      a = (sqrt2 / 2) * O / std::sqrt(2 * h1 * h1 + O);
      s = std::sqrt(h1 * h1 + a * a / 2);
      break;
    case 40:
      a = std::sqrt(h2 * h2 + O) - h2;
      s = std::sqrt(a * a / 4 + h2 * h2);
      break;
    case 48:
      return Solid2Message(32);
    case 65: {
      const Extended hf = 2 * F / a;
      s = std::sqrt(a * a / 4 + hf * hf);
      break;
    }
    case 66:
      // Since 2·F = a·h2, the two roots are h2 + a/2 and h2 - a/2, and their difference is a. For
      // s = 5 and F = 12 that is 7 - 1 = 6.
      a = std::sqrt(s * s + 2 * F) - std::sqrt(s * s - 2 * F);
      break;
    case 68:
      a = std::sqrt(2 * (std::sqrt(h1 * h1 * h1 * h1 + 4 * F * F) - h1 * h1));
      s = std::sqrt(h1 * h1 + a * a / 2);
      break;
    case 72:
      s = std::sqrt(F * F / (h2 * h2) + h2 * h2);
      a = 2 * std::sqrt(s * s - h2 * h2);
      break;
    case 80: {
      // x = a²: x³ - 16·F²·x + 36·V² = 0, the smaller positive root.
      const Extended R = (8 / sqrt3) * F;
      const Extended phi = ArcSinRad(27 * sqrt3 * V * V / (32 * F * F * F));
      // Again x = a², and a later candidate is tried when the one before is not positive.
      Extended x = R * std::sin(phi / 3);
      if (x <= 0) x = -R * std::sin(phi / 3 + Pi / 3);
      if (x <= 0) x = R * std::cos(phi / 3 + Pi / 6);
      a = std::sqrt(x);
      s = std::sqrt(9 * V * V / (a * a * a * a) + a * a / 2);
      break;
    }
    case 96:
      a = std::sqrt(O - 4 * F);
      s = std::sqrt((2 * F / a) * (2 * F / a) + a * a / 4);
      break;
    default:  // a and s
      break;
  }
  return Solid2Result(IPyra, PyraValues(a, s), givens, "llllvaa");
}

TSketch PyraSketch(int side) {
  const TPartsMap m{static_cast<Extended>(side), 11};
  TSketchCanvas c;
  auto path = [&](std::initializer_list<std::pair<Extended, Extended>> points) {
    c.MoveTo(m.X(points.begin()->first), m.Y(points.begin()->second));
    for (auto p = points.begin() + 1; p != points.end(); ++p) c.LineTo(m.X(p->first), m.Y(p->second));
  };
  path({{1, 1}, {7, 1}});
  c.Pen(clGreen, TSketchPen::Solid);
  path({{1, 1}, {5.5L, 10}});
  c.Pen(clBlue, TSketchPen::Solid);
  path({{5.5L, 2}, {5.5L, 10}});
  c.Pen(clFuchsia, TSketchPen::Solid);
  path({{8.5L, 2}, {5.5L, 10}});
  c.Pen(clBlack, TSketchPen::Solid);
  path({{7, 1}, {10, 3}, {5.5L, 10}, {7, 1}});
  c.Pen(clBlack, TSketchPen::Dot);
  // The dotted lines are the two base diagonals, the two hidden base edges and the rear lateral
  // edge.
  path({{1, 1}, {10, 3}, {4, 3}, {1, 1}});
  path({{7, 1}, {4, 3}, {5.5L, 10}});
  return c.items;
}
