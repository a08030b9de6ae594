/*
 * Turns a typed augmented matrix into the text of a linear-systems result. GaussJordan first
 * yields both echelon forms and the solution line in one pass; the givens are then laid out as
 * equations, the requested forms follow through AddEchelonForm, and the solution line closes the
 * list.
 */
#include "UlgsCalc.h"

#include <cmath>
#include <stdexcept>

#include "core/calc/UCsv.h"
#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"
#include "uGauss.h"

namespace {

// "·x" and the unknown's number.
std::string Unknown(int j) { return "·x" + std::to_string(j); }

// Exact values are written as they are, however small: no cut to 0 (scale 0).
void AddEchelonForm(std::vector<std::string>& lines, const char* title, const TTypedMatrix& form, int n) {
  lines.emplace_back();
  lines.emplace_back(title);
  const Matrix m = ShownMatrix(form, 8);
  const std::vector<int> w = MatrixColWidths(m, n, n + 1, 0);
  for (int i = 1; i <= n; ++i)
    lines.push_back(MatrixRowText(m, i, 1, n, w, 0) + " | " + PadLeft(ScaledFloatText(8, m[i][n + 1], 0), w[n] + 2));
}

}  // namespace

std::vector<std::string> LgsResultLines(const TTypedMatrix& typed, int n, bool showRef, bool showRref,
                                        const TPoll& poll) {
  // Column n + 1 holds the right-hand sides and must itself fit within MaxDim, so n stays strictly
  // below it.
  if (n < 1 || n >= MaxDim) throw std::invalid_argument("LgsResultLines: size out of range");
  TTypedMatrix ref(n, n + 1), rref(n, n + 1);  // zero where the system is all zero
  std::string L;
  if (!GaussJordan(typed, n, ref, L, rref, poll)) return {};

  // The givens rounded once to 8 digits, tiny ones included.
  const Matrix a = ShownMatrix(typed, 8);
  // The widths are indexed from 0 while matrix columns count from 1, so column j uses w[j - 1].
  std::vector<int> w = MatrixColWidths(a, n, n + 1, 0);
  for (int j = 1; j <= n + 1; ++j) w[j - 1] += CharCount(Unknown(j));
  std::vector<std::string> lines{""};
  for (int i = 1; i <= n; ++i) {
    std::string line = PadLeft(ScaledFloatText(8, a[i][1], 0) + Unknown(1), w[0] + 4);
    // From the second coefficient on, the sign moves into the separator and the absolute value is
    // printed; the first keeps its own sign.
    for (int j = 2; j <= n; ++j)
      line += (a[i][j] < 0 ? " - " : " + ") + PadLeft(ScaledFloatText(8, std::fabs(a[i][j]), 0) + Unknown(j), w[j - 1]);
    line += " = " + PadLeft(ScaledFloatText(8, a[i][n + 1], 0), w[n]);
    lines.push_back(line);
  }
  if (showRef) AddEchelonForm(lines, "ref(A) :", ref, n);
  if (showRref) AddEchelonForm(lines, "rref(A) :", rref, n);
  lines.emplace_back();
  lines.push_back(L);
  return lines;
}
