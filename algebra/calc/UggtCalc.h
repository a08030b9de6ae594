// Greatest common divisor, least common multiple and divisor sets of up to ten natural numbers:
// the computation of the gcd worksheet. The least common multiple is exact however long it
// grows; the divisor sets come from the prime factorisation.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int GgtCount = 10;
// The letters of the ten numbers, in the order of the fields.
inline constexpr const char* GgtLetters = "abcdefghik";
// A divisor set lists at most this many divisors below the square root.
inline constexpr int GgtMaxSmallDivisors = 99;

struct TGgtTexts {
  std::string gcd;      // label of the gcd line
  std::string lcm;      // label of the lcm line
  std::string divisors; // heading of the divisor sets
};

// The divisors of x >= 1 in ascending order, each after one blank (" 1 2 3 6"). When more than
// GgtMaxSmallDivisors divisors lie below the square root, only the smallest of them are listed,
// followed by "...".
std::string DivisorText(std::uint64_t x);

// The memo lines for the numbers v (a and b at least 1; c to k 0 when not given, else at least
// 1): their values, gcd and lcm, and the divisor sets. a or b 0 throws MathFault(22).
std::vector<std::string> GgtLines(const std::array<std::uint64_t, GgtCount>& v,
                                  const TGgtTexts& texts);
