// Two lines in space, g: x = p + r·u and h: x = q + s·v: whether they are identical, parallel,
// skew or intersecting; the intersection point and angle, or the distance and the feet of the
// common perpendicular; the distances of both lines from the origin. Standard C++ only; the
// worksheet TFXGer3d (Uxger3d.h) shows the lines and draws the scene.
#pragma once

#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"

enum class TLinePosition { Identical, Parallel, Skew, Intersecting };

// Two lines meet, or, when parallel, coincide, where their distance lies within its own
// rounding: FigureTolerance of the core for the distance |q - p| of the typed points and for
// their coordinates, that distance for lines that are not parallel taken |u|·|v|/|u × v| times
// (their distance is |(q - p)·(u × v)| / |u × v|, along a normal that the rounding of u and v
// tilts the more, the smaller the angle). The lines decide at their own size: the same lines
// far from the origin, or through points typed far along them, decide as at the origin, and
// lines 1e-7 of their size apart are skew at every size.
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

// The result page: g and h as column vectors (the points as typed, the directions made whole),
// the position of the lines with its quantities, and the distances from the origin, in the
// current language. A distance of lines that do not meet is shown with its digits however
// small; points and distances from the origin at the size of the lines.
std::vector<std::string> XGer3dLines(const TXGer3d& x);

// The extent of the scene: the largest of 1, 4·d1, 4·d2 and, for lines that are not parallel,
// 4·|s1| and, unless they meet, 4·|s2|.
Extended XGer3dExtent(const TXGer3d& x);
