/*
 * Completes a cylinder from two given quantities. ZylCalculate reduces the givens to radius and
 * height, with the help of ZylCubicRadius where volume and surface are given. ZylValues then forms
 * all seven quantities from these two, so the results agree with each other whichever pair was
 * given.
 */
#include "UzylCalc.h"

#include <cmath>

#include "core/calc/Umath.h"

TSolidValues ZylValues(Extended r, Extended h) {
  TSolidValues q{};
  q[1] = r;
  q[2] = h;
  q[3] = 2 * Pi * r;
  q[5] = Pi * r * r;
  // Needs the base area, so slot 5 is filled before slot 4.
  q[4] = q[5] * h;
  q[6] = 2 * Pi * r * h;
  q[7] = 2 * q[5] + q[6];
  return q;
}

Extended ZylCubicRadius(Extended V, Extended O) {
  // r³ + 3·p·r + 2·q = 0
  const Extended p = -O / (6 * Pi), q = V / (2 * Pi);
  const Extended p3 = p * p * p;
  Extended D = q * q + p3;
  // Rounding can leave a double root with a tiny positive D, whose branch finds only the negative
  // root; D = 0 keeps the positive one.
  if (std::fabs(D) <= 1e-16L * (q * q + std::fabs(p3))) D = 0;
  Extended r1, r2 = -1, r3 = -1;
  if (D > 0) {
    r1 = CubeRoot(-q + std::sqrt(D)) + CubeRoot(-q - std::sqrt(D));
  } else if (D == 0) {
    r1 = 2 * CubeRoot(-q);
    r2 = -CubeRoot(-q);
  } else {
    const Extended rho = 2 * std::sqrt(-p);
    const Extended m = ArcCosDeg(-q / std::sqrt(-p3));
    r1 = rho * CosDeg(m / 3);
    r2 = rho * CosDeg(m / 3 + 120);
    r3 = rho * CosDeg(m / 3 - 120);
  }
  // For V > 0 and D < 0 two roots are positive; the larger gives the flatter cylinder. The presets
  // of -1 lose to a positive root.
  return FMax3(r1, r2, r3);
}

TSolid2Result ZylCalculate(const TSolidValues& givens) {
  const Extended u = givens[3], V = givens[4], G = givens[5], M = givens[6], O = givens[7];
  Extended r = givens[1], h = givens[2];
  if (G > 0) r = std::sqrt(G / Pi);
  if (u > 0) r = u / (2 * Pi);
  // Slot i counts 2^(i−1) in the mask: V and O give 8 + 64 = 72.
  switch (GivenMask(givens)) {
    case 5: case 17: case 20:
      // Two of r, u and G fix only the radius and leave h open.
      return Solid2Message(6);
    case 9: case 12: case 24:
      h = V / (Pi * r * r);
      break;
    case 10:
      r = std::sqrt(V / (Pi * h));
      break;
    case 33: case 48:
      h = M / (2 * Pi * r);
      break;
    case 34:
      r = M / (2 * Pi * h);
      break;
    case 36:
      h = M / u;
      break;
    case 40:
      // V/M = r/2, as h cancels: V = M = 12π gives r = 2, then h = 3.
      r = 2 * V / M;
      h = M / (2 * Pi * r);
      break;
    case 65:
      h = (O - 2 * Pi * r * r) / (2 * Pi * r);
      break;
    case 66:
      // The positive root of r² + h·r = O/(2π).
      r = (std::sqrt(h * h + 2 * O / Pi) - h) / 2;
      break;
    case 68:
      h = O / u - u / (2 * Pi);
      break;
    case 72:
      r = ZylCubicRadius(V, O);
      h = V / (Pi * r * r);
      break;
    case 80:
      h = (O - 2 * G) / (2 * Pi * r);
      break;
    case 96:
      r = std::sqrt((O - M) / (2 * Pi));
      h = M / (2 * Pi * r);
      break;
    default:  // r and h, or h with u or G
      break;
  }
  return Solid2Result(IZyl, ZylValues(r, h), givens, "lllvaaa");
}

TSketch ZylSketch(int side) {
  const TPartsMap m{static_cast<Extended>(side), 12};
  TSketchCanvas c;
  c.Pen(clBlack, TSketchPen::Solid);
  c.Ellipse(m.X(1), m.Y(11), m.X(11), m.Y(9));
  c.Line(m.X(1), m.Y(10), m.X(1), m.Y(2));
  c.Line(m.X(11), m.Y(10), m.X(11), m.Y(2));
  c.Pen(clRed, TSketchPen::Solid);
  c.Line(m.X(1), m.Y(2), m.X(6), m.Y(2));
  c.Line(m.X(1), m.Y(10), m.X(6), m.Y(10));
  c.Pen(clGreen, TSketchPen::Solid);
  c.Line(m.X(6), m.Y(10), m.X(6), m.Y(2));
  c.BaseEllipse(m, clBlue);
  return c.items;
}
