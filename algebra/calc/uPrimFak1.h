// The table of the primes below 100000 that the prime factorisation divides by first.
#pragma once

#include <array>
#include <cstdint>

constexpr int PrimFakCount = 9592;  // the number of primes below 100000
// 2, 3, 5, ..., 99991 in ascending order.
extern const std::array<std::uint32_t, PrimFakCount> PrimFak;
