// The right pyramid over a square: the base edge a, the lateral edge s, the height h1, the
// height h2 of a lateral face, the volume V, the surface O and the area F of one lateral face
// (rows 1 to 7) from any two of them.
#pragma once

#include "geometry3d/calc/USolidCalc.h"

// Every quantity of the pyramid with the base edge a and the lateral edge s.
TSolidValues PyraValues(Extended a, Extended s);
// The pyramid of two givens (the rows above 0). V and O give message 32. Of two pyramids with
// the same givens: s and V the larger edge (the flatter one), h2 and V or V and F the smaller.
TSolid2Result PyraCalculate(const TSolidValues& givens);
// The sketch in a square of side s: the base edge red, the lateral edge green, the height blue
// and the height of a lateral face fuchsia.
TSketch PyraSketch(int s);
