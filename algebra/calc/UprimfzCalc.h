// Prime factorisation of a 64-bit number: the computation of the prime-factorisation worksheet.
//
// The number is divided first by the primes of the table below 100000; what remains is tested
// for primality and, when composite, split with Pollard-Brent, so that even numbers near 2^64
// with two large prime factors take well under a millisecond.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TPrimFactor {
  std::uint64_t p = 0;  // a prime
  int e = 0;            // its exponent
};

// The prime factors of n in ascending order with their exponents; empty for n < 2.
std::vector<TPrimFactor> Factorize(std::uint64_t n);

// The factors as the result line writes them: prime powers joined by " * ", a power written
// with "^" ("2^2 * 3 * 5"); "" for an empty list.
std::string FactorText(const std::vector<TPrimFactor>& factors);

// The result line of n >= 2: its decimal text padded on the left to 18 characters, " = ", and
// the factor text, or primeText when n is prime. Throws MathFault(22) for n < 2, which has no
// prime factorisation.
std::string PrimFzLine(std::int64_t n, const std::string& primeText);
