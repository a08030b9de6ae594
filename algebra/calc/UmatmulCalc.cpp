#include "UmatmulCalc.h"

#include <algorithm>

#include "core/calc/UCsv.h"
#include "core/calc/UMatrix.h"
#include "core/text/UText.h"

std::vector<std::string> MatMulLines(const Matrix& a, const Matrix& b, int nz, int mz, int lz,
                                     Matrix& c) {
  nz = std::clamp(nz, 1, MaxDim);
  mz = std::clamp(mz, 1, MaxDim);
  lz = std::clamp(lz, 1, MaxDim);
  MatProduct(a, b, nz, mz, lz, c);
  std::vector<std::string> lines;
  auto block = [&lines](int heading, const Matrix& m, int rows, int cols, bool gapAfter) {
    lines.push_back(GetText(IMatMul, heading));
    lines.emplace_back();
    for (auto& l : MatrixTextLines(m, rows, cols)) lines.push_back(std::move(l));
    if (gapAfter) lines.emplace_back();
  };
  lines.emplace_back();
  block(5, a, nz, mz, true);
  block(6, b, mz, lz, true);
  block(7, c, nz, lz, false);
  return lines;
}
