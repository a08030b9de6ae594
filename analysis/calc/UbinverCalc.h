// The binomial distribution b(k; n; p): P(X = k) = C(n, k) p^k (1 - p)^(n - k) for k = 0 .. n.
// The probability at the mode comes from the saddle-point form, the others from the ratio of
// neighbours outward from it, so no power or coefficient overflows for any n up to
// MaxBinomialTrials.
#pragma once

#include <string>
#include <vector>

#include "analysis/calc/UDistCalc.h"

// The most trials the worksheet takes.
constexpr long long MaxBinomialTrials = 1000000;

// Element k + 1 := P(X = k), k = 0 .. n; 1 <= n <= MaxBinomialTrials, 0 <= p <= 1.
TVector BinomialProbabilities(long long n, Extended p);

// The table: "n = " and "p = " with the fields' texts as typed, then the rows and the sum.
std::vector<std::string> BinVerLines(const std::string& nText, const std::string& pText,
                                     const TVector& probs, long long n, long long kmin,
                                     long long kmax);
