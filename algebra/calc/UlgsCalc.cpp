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

void AddEchelonForm(std::vector<std::string>& lines, const char* title, const Matrix& m, int n) {
  lines.emplace_back();
  lines.emplace_back(title);
  const Extended scale = MatrixScale(m, n, n + 1);
  const std::vector<int> w = MatrixColWidths(m, n, n + 1, scale);
  for (int i = 1; i <= n; ++i)
    lines.push_back(MatrixRowText(m, i, 1, n, w, scale) + " | " +
                    PadLeft(ScaledFloatText(8, m[i][n + 1], scale), w[n] + 2));
}

}  // namespace

std::vector<std::string> LgsResultLines(const Matrix& a, int n, bool showRef, bool showRref) {
  if (n < 1 || n >= MaxDim) throw std::invalid_argument("LgsResultLines: size out of range");
  // The coefficients at the size of the system: those of a system of tiny coefficients show.
  const Extended scale = MatrixScale(a, n, n + 1);
  std::vector<int> w = MatrixColWidths(a, n, n + 1, scale);
  for (int j = 1; j <= n + 1; ++j) w[j - 1] += CharCount(Unknown(j));

  Matrix ref{}, rref{};
  std::string L;
  GaussJordan(a, n, ref, L, rref);

  std::vector<std::string> lines{""};
  for (int i = 1; i <= n; ++i) {
    std::string line = PadLeft(ScaledFloatText(8, a[i][1], scale) + Unknown(1), w[0] + 4);
    for (int j = 2; j <= n; ++j)
      line += (a[i][j] < 0 ? " - " : " + ") + PadLeft(ScaledFloatText(8, std::fabs(a[i][j]), scale) + Unknown(j), w[j - 1]);
    line += " = " + PadLeft(ScaledFloatText(8, a[i][n + 1], scale), w[n]);
    lines.push_back(line);
  }
  if (showRef) AddEchelonForm(lines, "ref(A) :", ref, n);
  if (showRref) AddEchelonForm(lines, "rref(A) :", rref, n);
  lines.emplace_back();
  lines.push_back(L);
  return lines;
}
