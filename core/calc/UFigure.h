// Figures worked at their own size: whether two lengths of a figure agree, and where circles
// (or spheres) meet lines, planes and each other. A length formed from a figure's givens is
// known to a few units of rounding of the lengths it was formed from and of the coordinates
// that entered it (a typed coordinate is exact to a unit of its own last place). Decisions are
// taken against that rounding: never against an absolute bound, and never against a bound that
// grows faster than the coordinates themselves.
#pragma once

#include <cfloat>

#include "ZfTypes.h"

// Units of rounding allowed per unit of the lengths a length was formed from,
inline constexpr Extended LengthRounding = 16 * LDBL_EPSILON;
// and per unit of the coordinates that entered it.
inline constexpr Extended PlaceRounding = 4 * LDBL_EPSILON;

// The rounding of a length of a figure: LengthRounding·lengths + PlaceRounding·places, where
// lengths is the sum of the magnitudes of the lengths it was formed from (radii, distances,
// sides) and places that of the coordinates (centres, points, the constant of a line).
Extended FigureTolerance(Extended lengths, Extended places = 0);

// Whether u and v agree within tol (a FigureTolerance).
bool FigureEqual(Extended u, Extended v, Extended tol);

// A circle (or sphere) of radius r and a line (or plane) at the distance dist >= 0 from its
// centre: 2 where they cross, with the half chord half = √((r − dist)(r + dist)); 1 where dist
// and r agree within tol (touching, half = 0); 0 where the line passes by (half = 0).
int ChordCut(Extended dist, Extended r, Extended tol, Extended& half);

// Two circles (or spheres) with the radii r1 and r2 whose centres lie d > 0 apart. The common
// chord is perpendicular to the line of the centres; its foot lies `along` from the first centre
// towards the second (negative: away from it) and half is its half length, from the product
// (r1 + r2 − d)(d − r1 + r2)(d + r1 − r2)(r1 + r2 + d), whose factors keep their digits at any
// size and place. 2 where the circles cross; 1 where d agrees with r1 + r2 or |r1 − r2| within
// tol (touching: along = r1, or −r1 where the first circle lies inside the second; half = 0);
// 0 where they do not meet (along = half = 0).
int CircleCut(Extended d, Extended r1, Extended r2, Extended tol, Extended& along, Extended& half);
