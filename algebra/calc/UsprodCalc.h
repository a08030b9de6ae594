// The computation of the scalar-product worksheet: a·b, both lengths and the enclosed angle of
// two vectors in space, and the result lines the worksheet shows. The column-vector cells of
// this unit serve the other vector worksheets as well.
//
// The vectors are as typed (UExact.h): products and sums are exact, and every number shown is
// rounded once, to its digits; a value formed from terms with functions is 0 when it lies within
// its rounding of 0 (TypedZero).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/calc/UExact.h"
#include "core/calc/ZfTypes.h"

// The three cells "| x |", "| y |", "| z |" of a column vector (ColumnCells: 12 significant
// digits, one width), each value rounded once; a typed value is shown however small.
std::array<std::string, 3> VectorCells(const TTypedVec3& v);

// The exact dot product, the cross product and the square of the length.
TTypedValue Dot(const TTypedVec3& a, const TTypedVec3& b);
TTypedVec3 Cross(const TTypedVec3& a, const TTypedVec3& b);

struct TSProdResult {
  Extended product = 0;            // a·b, rounded to 8 digits
  Extended lengthA = 0, lengthB = 0;  // rounded to 8 digits
  bool hasAngle = false;           // both lengths are not 0
  Extended angle = 0;              // degrees, 0 to 180
};

// The angle is taken from the tangent |a × b| / a·b of the exact products, so it keeps its
// digits near 0° and 180° and antiparallel vectors give exactly 180°.
TSProdResult ScalarProduct(const TTypedVec3& a, const TTypedVec3& b);

// The result lines: the two vectors as columns, the product, the lengths and, when both lengths
// are not 0, the angle.
std::vector<std::string> SProdLines(const TTypedVec3& a, const TTypedVec3& b);
