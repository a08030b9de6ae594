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

  r.regular = MatInverseRank(a, n, r.inverse, r.rank, r.det);
  if (r.regular) {
    lines.push_back(GetText(IMatInv, 4));
    lines.emplace_back();
    for (auto& l : MatrixTextLines(r.inverse, n, n)) lines.push_back(std::move(l));
    lines.emplace_back();
  } else {
    lines.push_back(GetText(IMatInv, 5));
  }
  std::string order, rank, det;
  FloatText(8, order, n);
  FloatText(8, rank, r.rank);
  FloatText(8, det, r.det);
  lines.push_back(GetTextEq(IMatInv, 6) + order + ",  " + GetTextEq(IMatInv, 7) + rank + ",  " +
                  GetTextEq(IMatInv, 8) + det);
  return r;
}
