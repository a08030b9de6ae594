#include "UmatinvCalc.h"

#include <algorithm>

#include "core/calc/UCsv.h"
#include "core/calc/UMatrix.h"
#include "core/calc/Uformat.h"
#include "core/text/UText.h"

TMatInvResult MatInvCalc(const Matrix& a, int n) {
  n = std::clamp(n, 1, MaxDim);
  TMatInvResult r;
  auto& lines = r.lines;
  lines = {"", GetTextColon(IMatInv, 3), ""};
  for (auto& l : MatrixTextLines(a, n, n)) lines.push_back(std::move(l));
  lines.emplace_back();

  // The determinant is 0 exactly for a singular matrix and the product of the pivots, however
  // small, for a regular one: it is written without a cut to 0.
  r.regular = MatInverseRank(a, n, r.inverse, r.rank, r.det);
  if (r.regular) {
    lines.push_back(GetText(IMatInv, 4));
    lines.emplace_back();
    for (auto& l : MatrixTextLines(r.inverse, n, n)) lines.push_back(std::move(l));
    lines.emplace_back();
  } else {
    lines.push_back(GetText(IMatInv, 5));
  }
  lines.push_back(GetTextEq(IMatInv, 6) + FloatText(8, n) + ",  " + GetTextEq(IMatInv, 7) +
                  FloatText(8, r.rank) + ",  " + GetTextEq(IMatInv, 8) + ScaledFloatText(8, r.det, 0));
  return r;
}
