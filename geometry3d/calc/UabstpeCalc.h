// The signed distance of a point P from a plane E: a·x + b·y + c·z = d in space. Standard C++
// only; the worksheet TFAbstPE (Uabstpe.h) shows the lines.
#pragma once

#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"

// The result page: P with its coordinates as typed (pointTexts), E with whole coefficients, the
// heading and d(P,E), positive on the side the normal points to, in the current language. A
// zero normal throws MathFault 18 ("Ebene E unbestimmt").
std::vector<std::string> AbstPELines(const std::string (&pointTexts)[3], TVec3 p, TVec4 e);
