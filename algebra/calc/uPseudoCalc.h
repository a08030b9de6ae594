// The computation of the pseudo-inverse worksheet: for A (n x m) the left inverse
// (Aᵀ·A)ᐨ¹·Aᵀ, when the columns of A are independent, and the right inverse Aᵀ·(A·Aᵀ)ᐨ¹, when
// its rows are; both are m x n.
#pragma once

#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"

struct TPseudoResult {
  std::vector<std::string> lines;
  bool hasLeft = false, hasRight = false;
  // The pseudo-inverse computed last (m x n): the right inverse when it exists, else the left.
  Matrix inverse{};
  bool HasInverse() const { return hasLeft || hasRight; }
};

// Sizes from 1 to 30. A Gram matrix is singular when its rows are dependent up to the rounding
// of the arithmetic that formed it, judged relative to their size (MatInverseRank with
// ComputedResolution). The lines: A, Aᵀ·A and, when
// it is regular, its inverse and the left inverse, else the note; then A·Aᵀ and its inverse and
// the right inverse, or the note. Each heading is underlined with "=".
TPseudoResult PseudoCalc(const Matrix& a, int n, int m);
