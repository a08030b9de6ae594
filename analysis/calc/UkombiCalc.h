// Combinatorics: the number of k-selections from n elements in the four kinds (ordered or
// unordered, with or without repetition) and k!.
//
// Whole n give exact counts (k's whole part counts the factors): every product is taken in
// 128-bit integers, binomial coefficients from the smaller side, so a count is right to its
// last digit whenever it has at most 18 digits, and "overflow" beyond. Other n take the running
// products in Extended; a product that can only grow stops as soon as it has passed 18 digits,
// and a product of more than a million factors near 1 takes its tail from the quotient of two
// gamma functions. So every k up to 10^15 answers at once.
#pragma once

#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"

// The five counts as texts (digit groups, "overflow" or "nicht definiert" in the current
// language): n!/(n-k)!, n^k, C(n, k), C(n+k-1, k), k!.
struct TKombiCounts {
  std::string ordered, orderedRep, unordered, unorderedRep, factorial;
};

// Throws MathFault(22) for k below 0.
TKombiCounts KombiCounts(Extended n, Extended k);

// The result memo: n and k in full, the four counts with their labels, k!.
std::vector<std::string> KombiLines(Extended n, Extended k);

// ln Γ(a + d) − ln Γ(a) for a of at least 10^5 and |d| well below a.
long double LnGammaRatio(long double a, long double d);
