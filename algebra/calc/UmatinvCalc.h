// The computation of the matrix-inversion worksheet: A, its inverse when A is regular, and its
// order, rank and determinant.
#pragma once

#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"

struct TMatInvResult {
  std::vector<std::string> lines;
  bool regular = false;
  Matrix inverse{};  // the leading n x n block, when regular
  int rank = 0;
  Extended det = 0;  // 0 for a singular matrix
};

// The order n runs from 1 to 30. A is singular when its rows are dependent up to the rounding
// of its entries, judged relative to their size (MatInverseRank), so a matrix of small entries
// is inverted and the rank, the determinant and the decision always agree.
// Lines: "", "Matrix:  ", "", A, "", then "Inverse Matrix", "", the inverse, "" or the note of
// a singular matrix, and last the order, rank and determinant.
TMatInvResult MatInvCalc(const Matrix& a, int n);
