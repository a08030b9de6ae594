// 64-bit number theory shared by the prime search and the prime factorisation: exact
// primality for every 64-bit number and the splitting of composites that have no small factor.
#pragma once

#include <cstdint>

// Whether n is prime; exact for every 64-bit n (deterministic Miller-Rabin).
bool IsPrime64(std::uint64_t n);

// The largest r with r * r <= n.
std::uint64_t ISqrt64(std::uint64_t n);

// A proper divisor of the odd composite n (Pollard-Brent); 0 only when no polynomial of the
// bounded set split n, which does not happen for the composites that reach it in practice.
std::uint64_t PollardBrent(std::uint64_t n);

// The greatest common divisor of a and b.
std::uint64_t Gcd64(std::uint64_t a, std::uint64_t b);
