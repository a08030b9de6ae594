/*
 * Tests the 64-bit number theory under the prime calculators: primality, integer square root, the
 * splitting of composites and the two prime tables. IsPrime64 is first compared with a plain sieve
 * and then with chosen hard numbers; the table test afterwards relies on it to judge the entries.
 */
#include <gtest/gtest.h>

#include <random>

#include "algebra/calc/UPrimeMath.h"
#include "algebra/calc/UprimCalc.h"
#include "algebra/calc/uPrimFak1.h"

TEST(PrimeMath, IsPrimeAgreesWithASieveBelowOneMillion) {
  // The sieve shares no code with IsPrime64, so the two cannot fail in the same way.
  const std::uint64_t limit = 1000000;
  std::vector<char> composite(limit, 0);
  composite[0] = composite[1] = 1;
  for (std::uint64_t i = 2; i * i < limit; ++i)
    if (!composite[i])
      for (std::uint64_t k = i * i; k < limit; k += i) composite[k] = 1;
  for (std::uint64_t n = 0; n < limit; ++n) ASSERT_EQ(IsPrime64(n), !composite[n]) << n;
}

TEST(PrimeMath, IsPrimeOnPseudoprimesAndTheTopOfTheRange) {
  struct Case {
    std::uint64_t n;
    bool prime;
  } cases[] = {
      {561, false},                       // Carmichael number
      {2047, false},                      // strong pseudoprime to base 2
      {3215031751ull, false},             // strong pseudoprime to bases 2, 3, 5, 7
      {3825123056546413051ull, false},    // strong pseudoprime to the primes up to 23
      {4294967291ull, true},              // largest prime below 2^32
      {4294967279ull * 4294967291ull, false},
      {3037000493ull * 3037000493ull, false},
      {9223372036854775783ull, true},     // largest prime below 2^63
      {18446744073709551557ull, true},    // largest prime below 2^64
      {18446744073709551615ull, false},
      {999999999999989ull, true},
      {1000000000000000ull, false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsPrime64(c.n), c.prime) << c.n;
}

TEST(PrimeMath, ISqrtIsExactAtTheEdges) {
  for (std::uint64_t r : {0ull, 1ull, 2ull, 99991ull, 3037000493ull, 4294967295ull}) {
    EXPECT_EQ(ISqrt64(r * r), r);
    if (r > 0) {
      // One below a square the root must drop by one; r = 0 is left out because 0 - 1 would wrap
      // round.
      EXPECT_EQ(ISqrt64(r * r - 1), r - 1);
    }
  }
  // As a double, 2^64 - 1 rounds to 2^64, whose root 4294967296 would be one too large.
  EXPECT_EQ(ISqrt64(~0ull), 4294967295ull);
}

TEST(PrimeMath, PollardBrentSplitsHardSemiprimes) {
  for (auto [p, q] : {std::pair{4294967279ull, 4294967291ull}, {1000003ull, 1000033ull},
                      {100003ull, 3037000493ull}}) {
    const std::uint64_t d = PollardBrent(p * q);
    // Either factor will do, but 1 and the number itself are no split.
    EXPECT_TRUE(d == p || d == q) << p * q << " gave " << d;
  }
}

TEST(PrimeTables, BothTablesHoldExactlyThePrimesBelowTheirLimits) {
  ASSERT_EQ(PrimFak.size(), 9592u);
  EXPECT_EQ(PrimFak.back(), 99991u);
  const auto& tab = PrimTab();
  ASSERT_EQ(tab.size(), 13631u);
  EXPECT_EQ(tab.back(), 147451u);
  // Size, last entry, primality and strict order together leave no room for a gap or a duplicate.
  // The smaller table must be the beginning of the larger one.
  for (std::size_t i = 0; i < tab.size(); ++i) {
    ASSERT_TRUE(IsPrime64(tab[i])) << tab[i];
    if (i > 0) {
      ASSERT_LT(tab[i - 1], tab[i]);
    }
    if (i < PrimFak.size()) {
      ASSERT_EQ(PrimFak[i], tab[i]);
    }
  }
}
