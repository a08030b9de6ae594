// A plane E: a·x + b·y + c·z = d and a sphere K (centre M, radius r): the circle in which they
// meet (centre and radius; radius 0 where E touches K); and the scene with sphere, plane and
// circle or point of contact. Standard C++ only; the worksheet TFXEbKu (Uxebku.h) shows them.
#pragma once

#include <string>
#include <vector>

#include "core/calc/UExact.h"
#include "core/calc/ZfTypes.h"
#include "platform/model/SceneModel.h"

struct TXEbKu {
  // The givens.
  TVec4 e;          // the plane e.x·x + e.y·y + e.z·z = e.t
  TVec3 M;          // centre of the sphere
  Extended r = 0;   // radius as typed (only its square counts)
  // The givens as typed (a, b, c, d, Mx, My, Mz, r); where empty, the givens above count as
  // values computed in Extended (ComputedValue).
  std::vector<TTypedValue> typed;
  // The results, the nearest Extended.
  Extended rr = 0;  // r²
  TVec3 m{};        // centre of the intersection circle (the foot of M on E)
  Extended r1 = 0;  // its radius; 0 where E touches K
  // What the page shows: centre and radius, each rounded once to its digits.
  TVec3 shownM{};
  Extended shownR1 = 0;
};

// Computes the results from the exact values: with n = (a, b, c) and f = d − n·M the centre is
// M + f/(n·n)·n and the radius sqrt(r² − f²/(n·n)). A zero normal throws MathFault 22
// ("Unzulässige Eingabe"), a plane that misses the sphere 16, any other fault 22. Exact givens
// touch where r² − f²/(n·n) is 0; where a given carries a rounding bound, a plane whose
// distance from M agrees with |r| up to the rounding of the two and of the terms the distance
// was formed from (TouchBound) touches K, wherever the two lie.
void XEbKuCalculate(TXEbKu& x);

// The result page in the current language; values at the sphere's size, so that a small sphere
// keeps its digits (r² among them).
std::vector<std::string> XEbKuLines(const TXEbKu& x);

// The extent of the scene: the larger of 1 and the sphere's extent.
Extended XEbKuExtent(const TXEbKu& x);

// The sphere (navy), the plane (green) and the circle (red), or a red mark where E touches K.
void DrawXEbKu(Rot3DModel& scene, const TXEbKu& x, Extended L, Extended s);
