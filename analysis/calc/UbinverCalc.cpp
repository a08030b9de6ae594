/*
 * Computes the binomial table from a single evaluated point, the mode, by multiplying with
 * neighbour ratios first upward and then downward; the text table is left to the shared layout.
 */
#include "UbinverCalc.h"

#include <cmath>

#include "core/calc/Uformat.h"

TVector BinomialProbabilities(long long n, Extended p) {
  TVector v;
  v.Resize(static_cast<int>(n + 1));
  const long double q = 1 - p;
  // With n = 10 and p = 0.3 this is floor(3.3) = 3; p = 1 gives n + 1, which the clamp brings back
  // to n.
  long long mode = static_cast<long long>(floorl((n + 1) * p));
  mode = std::min(std::max(mode, 0LL), n);
  long double P = BinomialPoint(mode, n, p, q);
  v.SetElement(static_cast<int>(mode + 1), static_cast<double>(P));
  // The whole probability sits at 0 or n here, and a ratio below would divide by zero.
  if (p == 0 || q == 0) return v;
  const long double up = p / q, down = q / p;
  // P(k + 1) = P(k) (n - k)/(k + 1) p/q, and back down; an underflow to 0 ends a side.
  for (long long k = mode; k < n && P > 0; ++k) {
    P = P * (n - k) / (k + 1) * up;
    v.SetElement(static_cast<int>(k + 2), static_cast<double>(P));
  }
  // The upward loop has left P in the upper tail, so the way down starts from the mode again.
  P = BinomialPoint(mode, n, p, q);
  for (long long k = mode; k > 0 && P > 0; --k) {
    P = P * k / (n - k + 1) * down;
    v.SetElement(static_cast<int>(k), static_cast<double>(P));
  }
  return v;
}

std::vector<std::string> BinVerLines(const std::string& nText, const std::string& pText,
                                     const TVector& probs, long long n, long long kmin,
                                     long long kmax) {
  return DistTableLines({"n = " + PadRight(nText, 15) + "p = " + pText, ""}, probs, n, kmin, kmax,
                        BinomialTableStyle);
}
