// The right-angled triangle (right angle at C) from two of nine quantities: legs a and b,
// hypotenuse c, the acute angles α (at A) and β (at B) in degrees, the hypotenuse segments p
// (at B, under a) and q (at A, under b), the height h on the hypotenuse and the area A.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"

// The quantities in their fixed order a, b, c, α, β, p, q, h, A.
using TRightTriangle = std::array<Extended, 9>;
enum : int { RtA, RtB, RtC, RtAlpha, RtBeta, RtP, RtQ, RtH, RtArea };

struct TDrei1Result {
  // 0 solved; 3 fewer than two givens, 4 more than two, 5 no such triangle, 6 α with β.
  int message = 0;
  std::vector<std::string> lines;  // the result page (with message 5 or 6: as far as written)
  TRightTriangle v{};              // the nine quantities when solved
};

// Solves the triangle from the quantities greater than 0 (none is negative). Every triangle
// listed has all nine quantities above 0 and both angles below 90 degrees.
TDrei1Result SolveRightTriangle(const TRightTriangle& givens);

// The root t of t³ + t = k for k > 0, by Newton's steps.
Extended RightTriangleCubic(Extended k);
