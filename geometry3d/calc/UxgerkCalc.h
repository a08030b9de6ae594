// A sphere K (centre M, radius r) and a line g: x = p + t·u: the two intersection points and
// the length of the chord, or the point of tangency; and the scene with sphere, line and points.
// Standard C++ only; the worksheet TFXGerK (Uxgerk.h) shows the lines and the scene.
#pragma once

#include <string>
#include <vector>

#include "core/calc/UExact.h"
#include "core/calc/ZfTypes.h"
#include "platform/model/SceneModel.h"

struct TXGerK {
  // The givens.
  TVec3 m;          // centre M
  Extended r = 0;   // radius
  TVec3 p, u;       // point and direction of g
  // The givens as typed (Mx, My, Mz, r, px, py, pz, ux, uy, uz); where empty, the givens above
  // count as values computed in Extended (ComputedValue).
  std::vector<TTypedValue> typed;
  // The results.
  Extended d = 0;   // (u·u)·r² - |(p - M) × u|²; 0 when g touches K
  Extended half = 0;  // half the chord; 0 when g touches K
  TVec3 s1{}, s2{};  // the intersection points (equal at a tangency), the nearest Extended
  // What the page shows: the points and the chord, each rounded once to its digits.
  TVec3 shown1{}, shown2{};
  Extended chord = 0;
};

// Computes the results from the exact values: the foot F = p − ((p − M)·u / u·u)·u of M on g
// and the points F ∓ sqrt(q)·u, q = (r² − |F − M|²)/(u·u). A zero direction throws MathFault
// 10 ("Gerade g unbestimmt"), a line that misses the sphere 19, any other fault 22. Exact
// givens touch where q is 0; where a given carries a rounding bound, a line whose distance
// from M agrees with r up to the rounding of the figure (TouchBound), wherever the sphere lies
// and however far along g its point was typed, touches K.
void XGerKCalculate(TXGerK& x);

// The result page in the current language (the direction made whole); values at the sphere's
// size, so that a small sphere keeps its digits.
std::vector<std::string> XGerKLines(const TXGerK& x);

// The extent of the scene: the larger of 1 and the sphere's extent.
Extended XGerKExtent(const TXGerK& x);

// The sphere (navy), the line (green), a red mark at S1 and, for a secant, one at S2.
void DrawXGerK(Rot3DModel& scene, const TXGerK& x, Extended L, Extended s);
