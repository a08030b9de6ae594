// The right circular cylinder: the radius r, the height h, the circumference u, the volume V,
// the base area G, the lateral surface M and the surface O (rows 1 to 7) from any two of them.
#pragma once

#include "geometry3d/calc/USolidCalc.h"

// Every quantity of the cylinder with the radius r and the height h.
TSolidValues ZylValues(Extended r, Extended h);
// The largest real root of r³ - (O/(2·π))·r + V/π = 0 (the larger radius of the two cylinders
// with the volume V and the surface O; negative when there is none). A discriminant within
// 1e-16 of the size of its terms counts as 0, so a double root is found at every scale.
Extended ZylCubicRadius(Extended V, Extended O);
// The cylinder of two givens (the rows above 0): two of r, u and G give message 6.
TSolid2Result ZylCalculate(const TSolidValues& givens);
// The sketch in a square of side s: the cylinder with its radii red, height green and the
// bottom ellipse blue (the back half dotted).
TSketch ZylSketch(int s);
