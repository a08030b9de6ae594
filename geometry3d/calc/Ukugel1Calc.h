// The sphere: the radius r, the diameter d, the circumference u of a great circle, the surface
// O and the volume V (rows 1 to 5) from any one of them, and the radius and circumference of the
// circle of latitude at an angle in degrees.
#pragma once

#include <string>
#include <vector>

#include "geometry3d/calc/USolidCalc.h"

struct TKugel1Result {
  Extended q[6] = {};  // r, d, u, O, V by row ([0] is not used)
  std::vector<std::string> lines;
};

// The sphere from the value of one row (1 to 5); the given quantity is shown as entered. A
// latitude alpha other than 0 adds an empty line, the angle, r' and u' of its circle.
TKugel1Result Kugel1Calculate(int row, Extended value, Extended alpha);
// The sketch in a square of side s: a wire sphere with the radius red, the diameter green and
// the equator blue (its back half dotted).
TSketch Kugel1Sketch(int s);
