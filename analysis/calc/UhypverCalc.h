// The hypergeometric distribution h(k, n, m, r): n drawn out of m, of which r are hits;
// P(X = k) = C(r, k) C(m - r, n - k) / C(m, n) for every k from 0 to n (0 outside
// max(0, n + r - m) .. min(r, n)). The probability at the mode is a quotient of three binomial
// probabilities in the saddle-point form; the others follow from the ratio of neighbours, its
// products of two counts taken in 64-bit integers.
#pragma once

#include <string>
#include <vector>

#include "analysis/calc/UDistCalc.h"

// The largest population the worksheet takes.
constexpr long long MaxHypergeometricPopulation = 1000000;

// Element k + 1 := P(X = k), k = 0 .. n, for 1 <= n < m <= MaxHypergeometricPopulation and
// 0 <= r < m.
TVector HypergeometricProbabilities(long long n, long long m, long long r);

// The table: n, m and r with the fields' texts trimmed, then the rows and the sum.
std::vector<std::string> HypVerLines(const std::string& nText, const std::string& mText,
                                     const std::string& rText, const TVector& probs, long long n,
                                     long long kmin, long long kmax);
