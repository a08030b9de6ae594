// The line a·x + b·y = c through two points of the plane, as the worksheets of lines write it
// into their fields.
#pragma once

#include <string>

#include "core/calc/ZfTypes.h"

struct TLineFields {
  bool determinate = false;  // false for A = B: no line, and no texts
  std::string a, b, c;       // the coefficients with 15 significant digits
};

// a = A.y - B.y, b = B.x - A.x, c = A.y·b + A.x·a.
TLineFields LineThroughPoints(TVec2 A, TVec2 B);
