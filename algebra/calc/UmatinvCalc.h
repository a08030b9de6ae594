// The computation of the matrix-inversion worksheet: A, its inverse when A is regular, and its
// order, rank and determinant.
#pragma once

#include <gmpxx.h>

#include <string>
#include <vector>

#include "core/calc/UMatrix.h"
#include "core/calc/UPoll.h"

struct TMatInvResult {
  bool done = false;  // false: the poll stopped the work, nothing else is set
  std::vector<std::string> lines;
  bool regular = false;
  Matrix inverse{};  // the leading n x n block rounded once to 15 digits, when regular
  int rank = 0;
  mpq_class det;  // 0 for a singular matrix
};

// The order n runs from 1 to 30; a as typed. The shared exact elimination decides: A is
// singular exactly when its rank (the rank every other worksheet finds for it) is below n, and
// the inverse and the determinant are exact, each number shown rounded once to 8 digits.
// Lines: "", "Matrix:  ", "", A, "", then "Inverse Matrix", "", the inverse, "" or the note of
// a singular matrix, and last the order, rank and determinant. A determinant or an entry of the
// inverse beyond the range of shown numbers throws MathFault 21. Long work (the poll).
TMatInvResult MatInvCalc(const TTypedMatrix& a, int n, const TPoll& poll = {});
