#include "UmatinvCalc.h"

#include <algorithm>
#include <cmath>

#include "core/calc/MathFault.h"

#include "core/calc/UCsv.h"
#include "core/calc/Uformat.h"
#include "core/text/UText.h"

TMatInvResult MatInvCalc(const TTypedMatrix& a, int n, const TPoll& poll) {
  n = std::clamp(n, 1, std::min({MaxDim, a.Rows(), a.Cols()}));
  TMatInvResult r;
  TTypedMatrix inverse;
  switch (TypedInverse(a, inverse, r.rank, r.det, poll)) {
    case TInverse::Stopped: return r;
    case TInverse::Regular: r.regular = true; break;
    case TInverse::Singular: break;
  }
  r.done = true;
  auto& lines = r.lines;
  lines = {"", GetTextColon(IMatInv, 3), ""};
  // Exact values are written as they are, however small: no cut to 0 (scale 0).
  for (auto& l : MatrixTextLines(ShownMatrix(a, 8), n, n, 0)) lines.push_back(std::move(l));
  lines.emplace_back();
  // A result beyond the range of the numbers the program shows.
  const auto inRange = [](const mpq_class& q) {
    const Extended v = ShownValue(q, 8);
    return std::isfinite(v) && (v != 0 || sgn(q) == 0);
  };
  CheckMath(inRange(r.det), 21);
  if (r.regular) {
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) CheckMath(inRange(inverse(i, j).q), 21);
    lines.push_back(GetText(IMatInv, 4));
    lines.emplace_back();
    for (auto& l : MatrixTextLines(ShownMatrix(inverse, 8), n, n, 0)) lines.push_back(std::move(l));
    lines.emplace_back();
    r.inverse = ShownMatrix(inverse, 15);
  } else {
    lines.push_back(GetText(IMatInv, 5));
  }
  lines.push_back(GetTextEq(IMatInv, 6) + FloatText(8, n) + ",  " + GetTextEq(IMatInv, 7) +
                  FloatText(8, r.rank) + ",  " + GetTextEq(IMatInv, 8) + ScaledFloatText(8, ShownValue(r.det, 8), 0));
  return r;
}
