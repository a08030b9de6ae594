// The plane through three points A, B, C: point-direction form, coordinate equation with whole
// coefficients, distance from the origin and the trace points on the axes; and the scene with
// the plane and its trace points. Standard C++ only; the worksheet TFEbene (Uebene.h) shows them.
#pragma once

#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"
#include "platform/model/SceneModel.h"

struct TEbene {
  // The givens.
  TVec3 a, b, c;
  // The results.
  TVec3 r, s;      // B - A and C - A, whole
  TVec4 n;         // the plane, its normal whole
  Extended d = 0;  // the distance of the plane from the origin
};

// Computes the results. Collinear or coinciding points throw MathFault 8.
void EbeneCalculate(TEbene& x);

// The result page in the current language.
std::vector<std::string> EbeneLines(const TEbene& x);

// The extent of the scene: the larger of 1 and 4·d.
Extended EbeneExtent(const TEbene& x);

// The trace points (red marks: every one on the negative side of its axis, one on the positive
// side where it lies within the extent) and the plane (red), with the half edge L and the
// scale s.
void DrawEbene(Rot3DModel& scene, const TEbene& x, Extended L, Extended s);
