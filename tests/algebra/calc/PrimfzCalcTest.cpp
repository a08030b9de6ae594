/*
 * Tests factorisation of 64-bit numbers and the text lines made from it. Factorize returns
 * ascending primes with exponents, FactorText joins them, and PrimFzLine puts the padded number in
 * front or names it a prime. Fixed cases cover factors inside and above the prime table; random
 * ones are checked by multiplying back.
 */
#include <gtest/gtest.h>

#include <random>

#include "algebra/calc/UPrimeMath.h"
#include "algebra/calc/UprimfzCalc.h"
#include "core/calc/MathFault.h"

TEST(Factorize, ResultTexts) {
  struct Case {
    std::uint64_t n;
    const char* text;
  } cases[] = {
      {2, "2"},
      {60, "2^2 * 3 * 5"},
      {97, "97"},
      {1024, "2^10"},
      {9998000099ull, "99989 * 99991"},            // both factors in the table
      {100003, "100003"},                          // prime above the table
      {10000600009ull, "100003^2"},                // square of a prime above the table
      {1000090002700027ull, "100003^3"},
      {1000003ull * 1000033ull * 1000037ull, "1000003 * 1000033 * 1000037"},
      {18446743979220271189ull, "4294967279 * 4294967291"},
      {9223371994482243049ull, "3037000493^2"},
      {9223372036854775783ull, "9223372036854775783"},
      {9223372036854775808ull, "2^63"},
      {18446744073709551557ull, "18446744073709551557"},
      {18446744073709551615ull, "3 * 5 * 17 * 257 * 641 * 65537 * 6700417"},
      {2ull * 99991ull * 4294967291ull, "2 * 99991 * 4294967291"},
  };
  for (const auto& c : cases) EXPECT_EQ(FactorText(Factorize(c.n)), c.text) << c.n;
  EXPECT_TRUE(Factorize(0).empty());
  EXPECT_TRUE(Factorize(1).empty());
}

TEST(Factorize, RandomNumbersFactorIntoAscendingPrimesWhoseProductIsTheNumber) {
  // The fixed seed repeats the same numbers in each run, so a reported n can be reproduced.
  std::mt19937_64 rng(20240611);
  for (int i = 0; i < 3000; ++i) {
    // Mix full 64-bit numbers with products of two or three mid-sized primes.
    std::uint64_t n = rng();
    // The factors are odd numbers below 2^24 here and below 2^20, 2^20 and 2^19 in the next line,
    // so neither product exceeds 64 bits.
    if (i % 3 == 1) n = (rng() >> 40 | 1) * (rng() >> 40 | 1);
    if (i % 3 == 2) n = (rng() >> 44 | 1) * (rng() >> 44 | 1) * (rng() >> 45 | 1);
    if (n < 2) continue;
    const auto f = Factorize(n);
    // 128 bits, since a wrong factorisation could wrap round to n in 64.
    unsigned __int128 product = 1;
    for (std::size_t k = 0; k < f.size(); ++k) {
      ASSERT_TRUE(IsPrime64(f[k].p)) << n;
      ASSERT_GE(f[k].e, 1);
      if (k > 0) {
        ASSERT_LT(f[k - 1].p, f[k].p) << n;
      }
      for (int e = 0; e < f[k].e; ++e) product *= f[k].p;
    }
    ASSERT_TRUE(product == n) << n;
  }
}

TEST(PrimFzLine, PadsTheNumberAndNamesPrimes) {
  // The number is set right in 18 places; one of 19 digits, as below, simply takes more room.
  EXPECT_EQ(PrimFzLine(60, "Primzahl"), std::string(16, ' ') + "60 = 2^2 * 3 * 5");
  EXPECT_EQ(PrimFzLine(97, "Primzahl"), std::string(16, ' ') + "97 = Primzahl");
  EXPECT_EQ(PrimFzLine(9223372036854775783ll, "prime"), "9223372036854775783 = prime");
}

TEST(PrimFzLine, NumbersBelowTwoHaveNoFactorisation) {
  for (std::int64_t n : {std::int64_t{1}, std::int64_t{0}, std::int64_t{-12}, INT64_MIN}) {
    try {
      PrimFzLine(n, "Primzahl");
      // Reached only when nothing was thrown; without it such a case would pass unnoticed.
      ADD_FAILURE() << n << " gave a line";
    } catch (const MathFault& f) {
      EXPECT_EQ(f.message(), 22) << n;
    }
  }
}
