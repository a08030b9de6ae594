// A plane E: a·x + b·y + c·z = d and a line g: x = p + t·u in space: their intersection point
// and angle, or, for a line parallel to the plane, its signed distance from the plane; and the
// scene with plane, line and intersection point. Standard C++ only; the worksheet TFXGerEb
// (Uxgereb.h) shows the lines and the scene.
#pragma once

#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"
#include "platform/model/SceneModel.h"

struct TXGerEb {
  // The givens.
  TVec4 n;     // the plane n.x·x + n.y·y + n.z·z = n.t
  TVec3 p, u;  // point and direction of g
  // The results of XGerEbCalculate.
  bool parallel = false;  // g runs parallel to E (up to rounding)
  TVec3 sp;               // the intersection point S
  Extended wi = 0;        // the angle between line and plane in degrees
  Extended d = 0;         // parallel: the signed distance of g from E; else |S|
  Extended d1 = 0;        // the size of the scene's objects
};

// The half edge of the cube of this worksheet's scene, whatever the size of the scene.
inline constexpr Extended XGerEbSceneL = 200;

// Computes the results. A zero normal throws MathFault 18 ("Ebene E unbestimmt"), a zero
// direction 10 ("Gerade g unbestimmt"), any other fault 17. A parallel line whose distance lies
// within the rounding of the terms it was formed from lies in the plane (d = 0).
void XGerEbCalculate(TXGerEb& x);

// The result page in the current language: the givens as typed, the distance and the point at
// the size of the figure, so that a small or tiny distance keeps its digits.
std::vector<std::string> XGerEbLines(const TXGerEb& x);

// The extent of the scene: the larger of 1 and 4·d1 (d1: |S|, or for a parallel line half the
// larger of the plane's and the line's distance from the origin).
Extended XGerEbExtent(const TXGerEb& x);

// The plane (blue), the line (green) and, unless they are parallel, a red mark at S, with the
// half edge L and the scale s.
void DrawXGerEb(Rot3DModel& scene, const TXGerEb& x, Extended L, Extended s);
