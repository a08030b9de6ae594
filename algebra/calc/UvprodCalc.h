// The computation of the vector-product worksheet: a × b and its length.
#pragma once

#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"

TVec3 VectorProduct(const TVec3& a, const TVec3& b);

// The result lines: a and b as columns, then a × b as a column with its length.
std::vector<std::string> VProdLines(const TVec3& a, const TVec3& b);
