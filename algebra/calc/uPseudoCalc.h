// The computation of the pseudo-inverse worksheet: for A (n x m) the left inverse
// (Aᵀ·A)ᐨ¹·Aᵀ, when the columns of A are independent, and the right inverse Aᵀ·(A·Aᵀ)ᐨ¹, when
// its rows are; both are m x n.
#pragma once

#include <string>
#include <vector>

#include "core/calc/UMatrix.h"
#include "core/calc/UPoll.h"

struct TPseudoResult {
  bool done = false;  // false: the poll stopped the work, nothing else is set
  std::vector<std::string> lines;
  bool hasLeft = false, hasRight = false;
  // The pseudo-inverse computed last (m x n), rounded once to 15 digits: the right inverse when
  // it exists, else the left.
  Matrix inverse{};
  bool HasInverse() const { return hasLeft || hasRight; }
};

// Sizes from 1 to 30; a as typed. The Gram matrices are formed exactly from the typed entries
// and inverted by the shared exact elimination: a Gram matrix is singular exactly when the
// columns (rows) of A are dependent. Every number is shown rounded once to 8 digits. The lines:
// A, Aᵀ·A and, when it is regular, its inverse and the left inverse, else the note; then A·Aᵀ
// and its inverse and the right inverse, or the note. Each heading is underlined with "=".
// Long work (the poll).
TPseudoResult PseudoCalc(const TTypedMatrix& a, int n, int m, const TPoll& poll = {});
