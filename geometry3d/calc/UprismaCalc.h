// The right prism over a regular polygon with n vertices (3 to 99): the base edge a, the
// height h, the circumradius ru and inradius ri of the base, the volume V, the base area G and
// the surface O (rows 1 to 7) from any two of them.
#pragma once

#include "geometry3d/calc/USolidCalc.h"

// Every quantity of the prism with the edge a and the height h.
TSolidValues PrismaValues(int n, Extended a, Extended h);
// The prism of two givens (the rows above 0): two quantities of the base alone give message 6;
// V and O, which fit two prisms, give the one with the smaller edge.
TSolid2Result PrismaCalculate(int n, const TSolidValues& givens);
// The sketch in a square of side s: the prism over the n-gon in an oblique view, the base edges
// red and the vertical edges green, hidden ones dotted.
TSketch PrismaSketch(int s, int n);
