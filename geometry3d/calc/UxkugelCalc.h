// Two spheres K1 (M1, r1) and K2 (M2, r2): the circle in which they meet (centre and radius;
// radius 0 where they touch) and the plane of that circle; and the scene with both spheres and
// the circle. Standard C++ only; the worksheet TFXKugel (Uxkugel.h) shows them.
#pragma once

#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"
#include "platform/model/SceneModel.h"

struct TXKugel {
  // The givens; XKugelCalculate orders them so that K1 is the larger sphere (with equal radii
  // the two change places).
  TVec3 m1, m2;
  Extended r1 = 0, r2 = 0;
  // The results.
  TVec3 m{};       // centre of the intersection circle
  Extended r = 0;  // its radius; 0 where the spheres touch
  TVec4 n{};       // the plane of the circle
};

// Computes the results. Identical spheres (centres and radii the same up to the rounding of the
// radii, of the centres' distance and of their coordinates, TouchBound) throw MathFault 36,
// spheres without a common point (apart, nested, concentric) 15, any other fault 22. Spheres
// whose distance agrees with the sum or the difference of their radii up to that rounding
// touch, wherever they lie (as two circles of the plane decide).
void XKugelCalculate(TXKugel& x);

// The result page in the current language; values at the spheres' size, so that small spheres
// keep their digits.
std::vector<std::string> XKugelLines(const TXKugel& x);

// The extent of the scene: the larger of 1 and the extents of both spheres.
Extended XKugelExtent(const TXKugel& x);

// K1 (navy), K2 (teal) and the circle (red), or a red mark where the spheres touch.
void DrawXKugel(Rot3DModel& scene, const TXKugel& x, Extended L, Extended s);
