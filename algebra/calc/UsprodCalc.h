// The computation of the scalar-product worksheet: a·b, both lengths and the enclosed angle of
// two vectors in space, and the result lines the worksheet shows. The column-vector cells of
// this unit serve the other vector worksheets as well.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"

// The three cells "| x |", "| y |", "| z |" of a column vector (ColumnCells: 12 significant
// digits, one width).
std::array<std::string, 3> VectorCells(const TVec3& v);

struct TSProdResult {
  Extended product = 0;            // a·b
  Extended lengthA = 0, lengthB = 0;
  bool hasAngle = false;           // both lengths are not 0
  Extended angle = 0;              // degrees, 0 to 180
};

// The angle is taken from the tangent |a × b| / a·b, so it keeps its digits near 0° and 180°
// and antiparallel vectors give exactly 180°.
TSProdResult ScalarProduct(const TVec3& a, const TVec3& b);

// The result lines: the two vectors as columns, the product, the lengths and, when both lengths
// are not 0, the angle.
std::vector<std::string> SProdLines(const TVec3& a, const TVec3& b);
