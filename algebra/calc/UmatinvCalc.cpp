/*
 * Inverts a typed matrix exactly and prepares both the report and a numeric copy of the inverse.
 * The elimination settles rank and determinant, range checks on the rounded numbers follow, and
 * text is built only once these have passed and the poll has not stopped the work.
 */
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
    // Returning here leaves done false, which is how the caller recognises a stopped run.
    case TInverse::Stopped: return r;
    case TInverse::Regular: r.regular = true; break;
    case TInverse::Singular: break;
  }
  // The numbers shown, rounded once; a result beyond the range of shown numbers is refused.
  TPollMeter meter(poll);
  const auto inRange = [](const TTypedValue& v, Extended shown) {
    // A shown 0 is accepted only for an exact zero; a nonzero value that rounds to 0 is refused
    // just like an infinite one.
    return std::isfinite(shown) && (shown != 0 || TypedZero(v));
  };
  const Extended det = ShownValue(r.det, 8);
  CheckMath(inRange({r.det, 0}, det), 21);
  const Matrix given = ShownMatrix(a, 8, &meter);
  Matrix shown{};
  if (r.regular) {
    shown = ShownMatrix(inverse, 8, &meter);
    r.inverse = ShownMatrix(inverse, 15, &meter);
    // The stop test comes before the range check, so entries from an interrupted conversion are
    // not judged.
    if (meter.Stopped()) return r;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) CheckMath(inRange(inverse(i, j), shown[i][j]), 21);
  }
  if (meter.Stopped()) return r;
  r.done = true;
  auto& lines = r.lines;
  lines = {"", GetTextColon(IMatInv, 3), ""};
  // Exact values are written as they are, however small: no cut to 0 (scale 0).
  for (auto& l : MatrixTextLines(given, n, n, 0)) lines.push_back(std::move(l));
  lines.emplace_back();
  if (r.regular) {
    lines.push_back(GetText(IMatInv, 4));
    lines.emplace_back();
    for (auto& l : MatrixTextLines(shown, n, n, 0)) lines.push_back(std::move(l));
    lines.emplace_back();
  } else {
    lines.push_back(GetText(IMatInv, 5));
  }
  lines.push_back(GetTextEq(IMatInv, 6) + FloatText(8, n) + ",  " + GetTextEq(IMatInv, 7) +
                  FloatText(8, r.rank) + ",  " + GetTextEq(IMatInv, 8) + ScaledFloatText(8, det, 0));
  return r;
}
