// The computation of the linear-combination worksheet: d = a·u + b·v + c·w for three given
// vectors u, v, w, or the note that they are linearly dependent.
#pragma once

#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"

// The result lines: the equation with the four vectors as columns, then the coefficients a, b,
// c, or the note of dependent vectors (when the system has no single solution).
std::vector<std::string> LinKomLines(const TVec3& u, const TVec3& v, const TVec3& w,
                                     const TVec3& d);
