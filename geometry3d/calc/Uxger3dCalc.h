// Two lines in space, g: x = p + r·u and h: x = q + s·v: whether they are identical, parallel,
// skew or intersecting; the intersection point and angle, or the distance and the feet of the
// common perpendicular; the distances of both lines from the origin. Standard C++ only; the
// worksheet TFXGer3d (Uxger3d.h) shows the lines and draws the scene.
#pragma once

#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"

enum class TLinePosition { Identical, Parallel, Skew, Intersecting };

// Two lines whose distance is at most this part of the size of the givens meet, or, when
// parallel, coincide: rounding in terms such as 1/3 or sqrt(2) cannot part lines that meet, and
// lines that are apart stay apart at any scale. The size is the larger of |p| and |q|, for
// parallel lines also of the feet of the common perpendicular. The distance of lines that are
// not parallel is |(q - p)·(u × v)| / |u × v|, so nearly parallel lines far from meeting are
// skew.
inline constexpr Extended LinesMeetTolerance = 1e-12L;

struct TXGer3d {
  // The givens.
  TVec3 p, u;  // g
  TVec3 q, v;  // h
  // The results of XGer3dCalculate.
  bool parallel = false;  // the directions are parallel (up to rounding)
  TVec3 s1, s2;           // feet of the common perpendicular on g and on h (s1: the intersection)
  Extended r = 0, s = 0;  // their parameters on g and on h
  Extended l = 0;         // the distance of the lines, |s1 - s2|
  Extended wi = 0;        // the angle between the lines in degrees, 0 to 90
  Extended d1 = 0, d2 = 0;  // the distances of g and h from the origin
  TLinePosition position = TLinePosition::Intersecting;
};

// Computes every result from the givens. A zero direction, or directions so small that the
// arithmetic fails, throws MathFault with message 21 ("Unzulässige Daten").
void XGer3dCalculate(TXGer3d& x);

// The result page: g and h as column vectors (the directions made whole), the position of the
// lines with its quantities, and the distances from the origin, in the current language.
std::vector<std::string> XGer3dLines(const TXGer3d& x);

// The extent of the scene: the largest of 1, 4·d1, 4·d2 and, for lines that are not parallel,
// 4·|s1| and, unless they meet, 4·|s2|.
Extended XGer3dExtent(const TXGer3d& x);
