// The computation of the triple-product worksheet: (a × b) · c as the determinant of the
// matrix whose columns are a, b and c, by the shared exact elimination: 0 exactly when the
// vectors are dependent under its decision (as linear combination and inversion find them),
// else the exact determinant, whatever the order of the vectors.
#pragma once

#include <gmpxx.h>

#include <string>
#include <vector>

#include "core/calc/UExact.h"

// The triple product: 0 for dependent vectors.
mpq_class TripleProduct(const TTypedVec3& a, const TTypedVec3& b, const TTypedVec3& c);

// The result lines: the three vectors as columns, then the triple product rounded once to 8
// digits.
std::vector<std::string> SpatLines(const TTypedVec3& a, const TTypedVec3& b, const TTypedVec3& c);
