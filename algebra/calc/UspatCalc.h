// The computation of the triple-product worksheet: (a × b) · c as the determinant of the
// matrix whose columns are a, b and c.
#pragma once

#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"

Extended TripleProduct(const TVec3& a, const TVec3& b, const TVec3& c);

// The result lines: the three vectors as columns, then the triple product.
std::vector<std::string> SpatLines(const TVec3& a, const TVec3& b, const TVec3& c);
