// The distance of a point P from a line g: x = q + t·v in space. Standard C++ only; the
// worksheet TFAbstPG (Uabstpg.h) shows the lines.
#pragma once

#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"

// The result page: P with its coordinates as typed (pointTexts), g as column vectors, the
// heading and d(P,g), in the current language. A zero direction throws MathFault 10
// ("Gerade g unbestimmt").
std::vector<std::string> AbstPGLines(const std::string (&pointTexts)[3], TVec3 p, TVec3 q, TVec3 v);
