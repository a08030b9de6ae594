// The distance of two points A and B in space. Standard C++ only; the worksheet TFAbstPP
// (Uabstpp.h) shows the lines.
#pragma once

#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"

// The result page: the givens with the coordinates as typed (texts: A.x, A.y, A.z, B.x, B.y,
// B.z), the heading and d(A,B), in the current language.
std::vector<std::string> AbstPPLines(const std::string (&texts)[6], TVec3 a, TVec3 b);
