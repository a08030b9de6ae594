// Two planes E1, E2 in coordinate form: their line of intersection (a point as exact fractions
// and a whole direction), its distance from the origin and the angle between the planes, or,
// for parallel planes, their signed distance; and the scene with both planes and the line.
// Standard C++ only; the worksheet TFXEbene (Uxebene.h) shows the lines and the scene.
#pragma once

#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"
#include "platform/model/SceneModel.h"

struct TXEbene {
  // The givens; XEbeneCalculate writes them back reduced (whole coefficients).
  TVec4 e1, e2;
  // The results.
  bool parallel = false;  // the normals are parallel (up to rounding), whatever sign and scale
  TVec3 p;                // parallel: a point of E1
  Extended d = 0;         // parallel: the signed distance of E1 from E2 (positive on the side
                          // E2's normal points to)
  TVec3 r;                // the direction of the line, whole
  TVec3 x;                // a point of the line
  TVec3 num, den;         // the point as fractions num/den, each reduced
  Extended dd = 0;        // the squared distance of the line from the origin
  Extended wi = 0;        // the angle between the planes in degrees, 0 to 90
  Extended extent = 1;    // the size of the scene's objects
};

// Computes the results. A plane without a normal throws MathFault 23 ("Unzulässiges
// Argument"); another fault 23 as well.
void XEbeneCalculate(TXEbene& x);

// The result page in the current language.
std::vector<std::string> XEbeneLines(const TXEbene& x);

// Both planes (blue, green) and, unless parallel, the line (red), with the half edge L and the
// scale s. The scene's extent is x.extent: the largest of 1, four times the distances of both
// planes and of the line from the origin.
void DrawXEbene(Rot3DModel& scene, const TXEbene& x, Extended L, Extended s);
