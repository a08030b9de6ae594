// A sphere K (centre M, radius r) and a line g: x = p + t·u: the two intersection points and
// the length of the chord, or the point of tangency; and the scene with sphere, line and points.
// Standard C++ only; the worksheet TFXGerK (Uxgerk.h) shows the lines and the scene.
#pragma once

#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"
#include "platform/model/SceneModel.h"

struct TXGerK {
  // The givens.
  TVec3 m;          // centre M
  Extended r = 0;   // radius
  TVec3 p, u;       // point and direction of g
  // The results.
  Extended d = 0;   // (u·u)·r² - |(p - M) × u|²; 0 when g touches K
  Extended half = 0;  // half the chord; 0 when g touches K
  TVec3 s1, s2;     // the intersection points (equal at a tangency)
};

// Computes the results. A zero direction throws MathFault 10 ("Gerade g unbestimmt"), a line
// that misses the sphere 19, any other fault 22. A line whose distance from M agrees with r up
// to a part of r (TouchTolerance), wherever the sphere lies and however far along g its point
// was typed, touches K.
void XGerKCalculate(TXGerK& x);

// The result page in the current language (the direction made whole); values at the sphere's
// size, so that a small sphere keeps its digits.
std::vector<std::string> XGerKLines(const TXGerK& x);

// The extent of the scene: the larger of 1 and the sphere's extent.
Extended XGerKExtent(const TXGerK& x);

// The sphere (navy), the line (green), a red mark at S1 and, for a secant, one at S2.
void DrawXGerK(Rot3DModel& scene, const TXGerK& x, Extended L, Extended s);
