// The computation of the vector-product worksheet: a × b and its length, exactly from the
// typed vectors and rounded once to the digits shown.
#pragma once

#include <string>
#include <vector>

#include "core/calc/UExact.h"

// The result lines: a and b as columns, then a × b as a column with its length.
std::vector<std::string> VProdLines(const TTypedVec3& a, const TTypedVec3& b);
