/*
 * Works on coefficient arrays in which index i belongs to x^i. PolyDivLines passes both inputs to
 * PolyMul and PolyDivide and sets the results as aligned text; a MathFault from either reaches its
 * caller.
 */
#include "uPolyDivCalc.h"

#include <algorithm>
#include <cmath>

#include "core/calc/MathFault.h"
#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"
#include "core/text/UText.h"

int PolyDegree(const Tkoeff& a) {
  int n = 0;
  for (int i = 0; i <= PolyDivMaxDegree; ++i)
    if (a[i] != 0) n = i;
  return n;
}

void PolyMul(const Tkoeff& a, const Tkoeff& b, Tkoeff& p) {
  // Summed in a local array, so p may be the same object as a or b and keeps its old value on a
  // throw.
  Tkoeff out{};
  for (int i = 0; i <= PolyDivMaxDegree; ++i)
    for (int j = 0; j <= PolyDivMaxDegree; ++j) out[i + j] += a[i] * b[j];
  for (Extended c : out) CheckFinite(c, 21);
  p = out;
}

void PolyDivide(const Tkoeff& a, const Tkoeff& b, Tkoeff& q, Tkoeff& r) {
  const int n1 = PolyDegree(a), n2 = PolyDegree(b);
  // PolyDegree also gives 0 for the zero polynomial, the one case where b[n2] is 0.
  if (b[n2] == 0) throw MathFault(21);  // p2 = 0
  Tkoeff qq{}, rr{};
  std::copy(a.begin(), a.begin() + PolyDivMaxDegree + 1, rr.begin());
  // For x^2 - 1 by x - 1: k = 2 gives c = 1 and leaves x - 1, k = 1 gives c = 1 and leaves 0, so q
  // = x + 1.
  for (int k = n1; k >= n2; --k) {
    const Extended c = CheckFinite(rr[k] / b[n2], 21);
    qq[k - n2] = c;
    for (int i = 0; i <= n2; ++i) {
      const Extended t = CheckFinite(c * b[n2 - i], 21);
      rr[k - i] = CheckFinite(rr[k - i] - t, 21);
      if (std::fabs(rr[k - i]) < std::fabs(t) * 1e-7L) rr[k - i] = 0;
    }
  }
  q = qq;
  r = rr;
}

std::vector<std::string> PolyDivLines(const Tkoeff& a, const Tkoeff& b) {
  Tkoeff p{}, q{}, r{};
  PolyMul(a, b, p);
  PolyDivide(a, b, q, r);
  const std::string first = "1. " + GetTextColon(IPolDiv, 2), second = "2. " + GetTextColon(IPolDiv, 2);
  int w = CharCount(first);
  for (int i = 3; i <= 5; ++i) w = std::max(w, CharCount(GetTextColon(IPolDiv, i)));
  return {PadRight(first, w) + PolyText(a),
          PadRight(second, w) + PolyText(b),
          "",
          PadLeft(GetTextColon(IPolDiv, 3), w) + PolyText(p),
          PadLeft(GetTextColon(IPolDiv, 4), w) + PolyText(q),
          PadLeft(GetTextColon(IPolDiv, 5), w) + PolyText(r)};
}
