// The computation of the matrix-product worksheet: A1 (nz x mz) times A2 (mz x lz).
#pragma once

#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"

// c := A1·A2 (nz x lz; sizes from 1 to 30). The lines: "", "1. Matrix", "", A1, "",
// "2. Matrix", "", A2, "", "Product Matrix", "", the product, each matrix with its own column
// widths.
std::vector<std::string> MatMulLines(const Matrix& a, const Matrix& b, int nz, int mz, int lz,
                                     Matrix& c);
