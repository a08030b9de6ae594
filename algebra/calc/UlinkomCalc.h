// The computation of the linear-combination worksheet: d = a·u + b·v + c·w for three given
// vectors u, v, w, or the note that they are linearly dependent, by the shared exact
// elimination (the rank every other worksheet finds for the same vectors).
#pragma once

#include <string>
#include <vector>

#include "core/calc/UExact.h"

// The result lines: the equation with the four vectors as columns, then the coefficients a, b,
// c rounded once to 8 digits, or the note of dependent vectors (when the system has no single
// solution).
std::vector<std::string> LinKomLines(const TTypedVec3& u, const TTypedVec3& v, const TTypedVec3& w,
                                     const TTypedVec3& d);
