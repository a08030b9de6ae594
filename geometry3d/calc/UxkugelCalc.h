// Two spheres K1 (M1, r1) and K2 (M2, r2): the circle in which they meet (centre and radius;
// radius 0 where they touch) and the plane of that circle; and the scene with both spheres and
// the circle. Standard C++ only; the worksheet TFXKugel (Uxkugel.h) shows them.
#pragma once

#include <string>
#include <vector>

#include "core/calc/UExact.h"
#include "core/calc/ZfTypes.h"
#include "platform/model/SceneModel.h"

struct TXKugel {
  // The givens; XKugelCalculate orders them so that K1 is the larger sphere (with equal radii
  // the two change places).
  TVec3 m1, m2;
  Extended r1 = 0, r2 = 0;
  // The givens as typed (M1x, M1y, M1z, r1, M2x, M2y, M2z, r2; ordered with them); where empty,
  // the givens above count as values computed in Extended (ComputedValue).
  std::vector<TTypedValue> typed;
  // The results, the nearest Extended.
  TVec3 m{};       // centre of the intersection circle
  Extended r = 0;  // its radius; 0 where the spheres touch
  TVec4 n{};       // the plane of the circle
  // What the page shows: centre and radius, each rounded once to its digits.
  TVec3 shownM{};
  Extended shownR = 0;
};

// Computes the results from the exact values: with d = M2 − M1 the centre is M1 + t·d,
// t = (d² + r1² − r2²)/(2d²), and the radius sqrt(r1² − t²d²). Identical spheres throw
// MathFault 36, spheres without a common point (apart, nested, concentric) 15, any other fault
// 22. Exact givens touch where r1² − t²d² is 0 and are identical where they are equal; where a
// given carries a rounding bound, spheres whose centres and radii are the same up to the
// rounding of the radii, of the centres' distance and of their coordinates (TouchBound) are
// identical, and spheres whose distance agrees with the sum or the difference of their radii
// up to that rounding touch, wherever they lie (as two circles of the plane decide).
void XKugelCalculate(TXKugel& x);

// The result page in the current language; values at the spheres' size, so that small spheres
// keep their digits.
std::vector<std::string> XKugelLines(const TXKugel& x);

// The extent of the scene: the larger of 1 and the extents of both spheres.
Extended XKugelExtent(const TXKugel& x);

// K1 (navy), K2 (teal) and the circle (red), or a red mark where the spheres touch.
void DrawXKugel(Rot3DModel& scene, const TXKugel& x, Extended L, Extended s);
