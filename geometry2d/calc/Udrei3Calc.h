// The triangle from its vertices A, B, C: the triangle report and chart of the triangle
// worksheets (Udrei2Calc.h) for the points as entered.
#pragma once

#include <string>
#include <vector>

#include "geometry2d/calc/Udrei2Calc.h"

struct TDrei3Result {
  int message = 0;                 // 8 for points on one line (two coinciding included)
  std::vector<std::string> lines;  // an empty line, then the triangle report
  TTriangle t;
};

// Points count as collinear (two coinciding among them) when the cross product (B - A) × (C - A)
// lies within the rounding that coordinates of their size and sides of their length give it:
// points typed on a line but not exactly representable are found, while a small triangle far
// from the origin and a needle whose short sides add up to the long one in their last digit
// ((0|0), (2|0), (1|1E-10)) are triangles. Everything is worked out from the vertices.
TDrei3Result SolveDrei3(TVec2 A, TVec2 B, TVec2 C);
