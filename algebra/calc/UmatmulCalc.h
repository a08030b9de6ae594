// The computation of the matrix-product worksheet: A1 (nz x mz) times A2 (mz x lz).
#pragma once

#include <string>
#include <vector>

#include "core/calc/UMatrix.h"
#include "core/calc/ZfTypes.h"

// c := A1·A2 (sizes from 1 to 30), formed exactly from the typed entries and rounded once to
// 15 digits (the result handed on); a product entry beyond the range of shown numbers is
// refused (message 21). The lines: "", "1. Matrix", "", A1, "", "2. Matrix", "", A2, "",
// "Product Matrix", "", the product, each matrix with its own column widths and every entry
// rounded once to 8 digits.
std::vector<std::string> MatMulLines(const TTypedMatrix& a, const TTypedMatrix& b, Matrix& c);
