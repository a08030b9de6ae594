// The sphere through four points A, B, C, D in space: its normal form |x - m|² = r² and its
// centre and radius. Standard C++ only; the worksheet TFKugel2 (Ukugel2.h) shows the lines.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/calc/UExact.h"

// The result page for the four points as typed, in the current language. The centre solves
// 2·(Q - A)·(M - A) = |Q - A|² for Q = B, C, D by the shared exact elimination: points in one
// plane (also on one circle, or coinciding) are those whose edge vectors from A every other
// worksheet finds dependent, and throw MathFault 9. Every number shown is rounded once.
std::vector<std::string> Kugel2Lines(const std::array<TTypedVec3, 4>& p);
