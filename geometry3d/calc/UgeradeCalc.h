// The line through two points A and B in space: its parametric form with a whole direction, its
// distance from the origin, and for each coordinate plane the orthogonal projection, the point
// where the line meets the plane and the angle between them. Standard C++ only; the worksheet
// TFGerade (Ugerade.h) shows the lines.
#pragma once

#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"

// The result page for the points A and B in the current language. Coinciding points throw
// MathFault 21 ("Unzulässige Daten").
std::vector<std::string> GeradeLines(TVec3 a, TVec3 b);
