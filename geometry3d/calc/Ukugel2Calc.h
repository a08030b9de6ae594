// The sphere through four points A, B, C, D in space: its normal form |x - m|² = r² and its
// centre and radius. Standard C++ only; the worksheet TFKugel2 (Ukugel2.h) shows the lines.
#pragma once

#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"

// The result page for the four points in the current language. Points in one plane (also on one
// circle, or coinciding) throw MathFault 9, decided at every scale: the volume of their
// tetrahedron is negligible against the product of its edges from A, the edges' rounding from
// the size of the coordinates included.
std::vector<std::string> Kugel2Lines(const TVec3 (&p)[4]);
