/*
 * Computes the hypergeometric table outward from the mode, like the binomial one, but only within
 * the possible counts lo to hi. The starting value comes from three binomial points, and integer
 * ratios carry it to both sides.
 */
#include "UhypverCalc.h"

#include <algorithm>
#include <cstdint>

#include "core/calc/Umath.h"

TVector HypergeometricProbabilities(long long n, long long m, long long r) {
  TVector v;
  v.Resize(static_cast<int>(n + 1));
  // For n = 5, m = 8, r = 6 the two misses force at least 3 hits, so lo = 3 and hi = 5; the mode
  // below is 7 * 6 / 10 = 4 in integer division.
  const long long lo = std::max(0LL, n + r - m), hi = std::min(r, n);
  const long long b = m - r;
  long long mode = static_cast<long long>((static_cast<std::int64_t>(r + 1) * (n + 1)) / (m + 2));
  mode = std::min(std::max(mode, lo), hi);
  // P(X = k) = b(k; r; p) b(n - k; m - r; p) / b(n; m; p) for any p; p = n/m keeps all three
  // near their modes.
  const long double p = static_cast<long double>(n) / m, q = static_cast<long double>(m - n) / m;
  const long double P0 = BinomialPoint(mode, r, p, q) * BinomialPoint(n - mode, b, p, q) /
                         BinomialPoint(n, m, p, q);
  v.SetElement(static_cast<int>(mode + 1), static_cast<double>(P0));
  // w can be negative (-3 for n = 5, m = 8, r = 6), but k never falls below lo >= -w, so w + k + 1
  // in the upward divisor stays positive. There the step from 4 to 5 is 2 * 1 / (5 * 2) = 0.2.
  const std::int64_t w = m - r - n;
  long double P = P0;
  for (long long k = mode; k < hi && P > 0; ++k) {
    const std::int64_t num = static_cast<std::int64_t>(r - k) * (n - k);
    const std::int64_t den = static_cast<std::int64_t>(k + 1) * (w + k + 1);
    P = P * num / den;
    v.SetElement(static_cast<int>(k + 2), static_cast<double>(P));
  }
  P = P0;
  for (long long k = mode; k > lo && P > 0; --k) {
    const std::int64_t num = static_cast<std::int64_t>(k) * (w + k);
    const std::int64_t den = static_cast<std::int64_t>(r - k + 1) * (n - k + 1);
    P = P * num / den;
    v.SetElement(static_cast<int>(k), static_cast<double>(P));
  }
  return v;
}

std::vector<std::string> HypVerLines(const std::string& nText, const std::string& mText,
                                     const std::string& rText, const TVector& probs, long long n,
                                     long long kmin, long long kmax) {
  return DistTableLines({"  n = " + Trim(nText) + ";    m = " + Trim(mText) +
                             ";    r = " + Trim(rText),
                         ""},
                        probs, n, kmin, kmax, HypergeometricTableStyle);
}
