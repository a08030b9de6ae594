/*
 * Multiplies two typed matrices exactly, hands the product back at 15 digits and lists both
 * factors and the product at 8. Both roundings start from the exact product, so neither is rounded
 * twice.
 */
#include "UmatmulCalc.h"

#include <algorithm>
#include <cmath>

#include "core/calc/MathFault.h"
#include "core/calc/UCsv.h"
#include "core/text/UText.h"

std::vector<std::string> MatMulLines(const TTypedMatrix& a, const TTypedMatrix& b, Matrix& c) {
  const int nz = std::clamp(a.Rows(), 1, MaxDim), mz = std::clamp(a.Cols(), 1, MaxDim),
            lz = std::clamp(b.Cols(), 1, MaxDim);
  const TTypedMatrix product = TypedProduct(a, b);
  const Matrix shown = ShownMatrix(product, 8);
  c = ShownMatrix(product, 15);
  for (int i = 1; i <= nz; ++i)
    for (int j = 1; j <= lz; ++j)
      CheckMath(std::isfinite(shown[i][j]) && (shown[i][j] != 0 || TypedZero(product(i, j))), 21);
  std::vector<std::string> lines;
  // The last block gets no gap, so the list ends with the product's final row.
  auto block = [&lines](int heading, const Matrix& m, int rows, int cols, bool gapAfter) {
    lines.push_back(GetText(IMatMul, heading));
    lines.emplace_back();
    // Exact values are written as they are, however small: no cut to 0 (scale 0).
    for (auto& l : MatrixTextLines(m, rows, cols, 0)) lines.push_back(std::move(l));
    if (gapAfter) lines.emplace_back();
  };
  lines.emplace_back();
  block(5, ShownMatrix(a, 8), nz, mz, true);
  block(6, ShownMatrix(b, 8), mz, lz, true);
  block(7, shown, nz, lz, false);
  return lines;
}
