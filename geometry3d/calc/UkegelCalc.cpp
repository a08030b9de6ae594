#include "UkegelCalc.h"

#include <cmath>

#include "core/calc/Umath.h"

namespace {

// The smaller positive root h of 3·π·V·h³ - M²·h² + 9·V² = 0, that is of h³ - B·h² + C = 0 with
// B = M²/(3·π·V) and C = 3·V/π; NaN when it has none. With h = B/3 + y the equation becomes
// y³ - (B²/3)·y + C - 2·B³/27 = 0, whose roots are (2·B/3)·cos((θ - 2·π·k)/3) with
// cos θ = 1 - 27·C/(2·B³); k = 1 gives the root between 0 and 2·B/3.
Extended LowerHeightOfVM(Extended V, Extended M) {
  const Extended B = M * M / (3 * Pi * V), C = 3 * V / Pi;
  const Extended cosTheta = 1 - 27 * C / (2 * B * B * B);
  if (!(cosTheta >= -1 && cosTheta <= 1)) return NAN;
  const Extended theta = std::acos(cosTheta);
  return B / 3 + 2 * B / 3 * std::cos((theta - 2 * Pi) / 3);
}

}  // namespace

TSolidValues KegelValues(Extended r, Extended h) {
  TSolidValues q{};
  q[1] = r;
  q[2] = h;
  q[3] = std::sqrt(r * r + h * h);
  q[4] = Pi * r * r * h / 3;
  q[6] = Pi * r * r;
  q[5] = Pi * r * q[3];
  q[7] = q[6] + q[5];
  return q;
}

TSolid2Result KegelCalculate(const TSolidValues& givens) {
  const Extended s = givens[3], V = givens[4], M = givens[5], G = givens[6], O = givens[7];
  Extended r = givens[1], h = givens[2];
  if (G > 0) r = std::sqrt(G / Pi);
  switch (GivenMask(givens)) {
    case 5: case 36:
      h = std::sqrt(s * s - r * r);
      break;
    case 6:
      r = std::sqrt(s * s - h * h);
      break;
    case 9: case 40:
      h = 3 * V / (Pi * r * r);
      break;
    case 10:
      r = std::sqrt(3 * V / (Pi * h));
      break;
    case 12: {
      // h³ - s²·h + 3·V/π = 0: the first candidate is the lower of the two cones.
      const Extended k = 2 * std::sqrt(3.0L) * s / 3;
      const Extended phi = ArcSinRad(9 * std::sqrt(3.0L) * V / (2 * Pi * s * s * s));
      h = k * std::sin(phi / 3);
      if (!(h > 0 && h <= s)) h = k * std::cos(phi / 3 + Pi / 6);
      if (!(h > 0 && h <= s)) h = -k * std::sin(phi / 3 + Pi / 3);
      r = std::sqrt(s * s - h * h);
      break;
    }
    case 17: case 48:
      h = std::sqrt(M / (Pi * r) * (M / (Pi * r)) - r * r);
      break;
    case 18:
      r = std::sqrt((std::sqrt(Pi * Pi * h * h * h * h + 4 * M * M) - Pi * h * h) / (2 * Pi));
      break;
    case 20:
      r = M / (Pi * s);
      h = std::sqrt(s * s - r * r);
      break;
    case 24:
      h = LowerHeightOfVM(V, M);
      r = std::sqrt(3 * V / (Pi * h));
      break;
    case 33:
      return Solid2Message(6);
    case 65: case 96: {
      const Extended sl = O / (Pi * r) - r;
      h = std::sqrt(sl * sl - r * r);
      break;
    }
    case 66:
      r = O / std::sqrt(Pi * Pi * h * h + 2 * Pi * O);
      break;
    case 68:
      r = std::sqrt(s * s / 4 + O / Pi) - s / 2;
      h = std::sqrt(s * s - r * r);
      break;
    case 72:
      return Solid2Message(32);
    case 80: {
      r = std::sqrt((O - M) / Pi);
      const Extended sl = M / (Pi * r);
      h = std::sqrt(sl * sl - r * r);
      break;
    }
    default:  // r and h, or h and G
      break;
  }
  return Solid2Result(IKegel, KegelValues(r, h), givens, "lllvaaa");
}

TSketch KegelSketch(int side) {
  const TPartsMap m{static_cast<Extended>(side), 12};
  TSketchCanvas c;
  c.Line(m.X(1), m.Y(2), m.X(6), m.Y(2));
  c.Pen(clGreen, TSketchPen::Solid);
  c.Line(m.X(6), m.Y(11), m.X(6), m.Y(2));
  c.Pen(clBlue, TSketchPen::Solid);
  c.Line(m.X(6), m.Y(11), m.X(1), m.Y(2));
  c.Pen(clBlack, TSketchPen::Solid);
  c.Line(m.X(6), m.Y(11), m.X(11), m.Y(2));
  c.BaseEllipse(m, clBlack);
  return c.items;
}
