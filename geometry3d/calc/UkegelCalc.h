// The right circular cone: the radius r, the height h, the slant height s, the volume V, the
// lateral surface M, the base area G and the surface O (rows 1 to 7) from any two of them.
#pragma once

#include "geometry3d/calc/USolidCalc.h"

// Every quantity of the cone with the radius r and the height h.
TSolidValues KegelValues(Extended r, Extended h);
// The cone of two givens (the rows above 0). r and G give message 6, V and O message 32. Of the
// two cones with the same s and V, or the same V and M, the lower one.
TSolid2Result KegelCalculate(const TSolidValues& givens);
// The sketch in a square of side s: the radius red, the height green, the slant height blue.
TSketch KegelSketch(int s);
