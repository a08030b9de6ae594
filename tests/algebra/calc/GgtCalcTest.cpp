/*
 * Checks the lines giving the gcd, lcm and divisor sets of up to GgtCount numbers. A 0 marks an
 * unused slot, which gets no line, so the positions of the later lines shift with the count of
 * numbers given. The first two slots must be filled.
 */
#include <gtest/gtest.h>

#include "algebra/calc/UggtCalc.h"
#include "core/calc/MathFault.h"

namespace {
const TGgtTexts Texts{"ggT", "kgV", "Teilermengen"};

// Slots not listed stay 0. The list must not be longer than GgtCount, since std::copy does not
// check the array's end.
std::array<std::uint64_t, GgtCount> Numbers(std::initializer_list<std::uint64_t> v) {
  std::array<std::uint64_t, GgtCount> a{};
  std::copy(v.begin(), v.end(), a.begin());
  return a;
}
}  // namespace

TEST(Ggt, TwelveAndEighteen) {
  const std::vector<std::string> expected{
      "a = 12", "b = 18", "", "ggT = 6", "kgV = 36", "", "Teilermengen : ",
      "T(a) = { 1 2 3 4 6 12}", "T(b) = { 1 2 3 6 9 18}"};
  EXPECT_EQ(GgtLines(Numbers({12, 18}), Texts), expected);
}

TEST(Ggt, OptionalNumbersAndAnExactLcm) {
  auto lines = GgtLines(Numbers({2, 3, 0, 0, 0, 0, 0, 0, 0, 5}), Texts);
  // The tenth slot is labelled k, not j, and keeps its letter though the slots before it are
  // empty.
  EXPECT_EQ(lines[2], "k = 5");
  EXPECT_EQ(lines[5], "kgV = 30");
  EXPECT_EQ(lines.back(), "T(k) = { 1 5}");
  // lcm = 557940830126698960967415390 (beyond 2^64).
  lines = GgtLines(Numbers({304250263527210, 1833822011059, 43}), Texts);
  EXPECT_EQ(lines[4], "ggT = 1");
  // 43 divides 1833822011059, so the lcm is the product of the first two numbers alone.
  EXPECT_EQ(lines[5], "kgV = 5.57940830126699E26");
  // Ten 15-digit numbers: the lcm of 10^15 - k for k = 0..9.
  lines = GgtLines(Numbers({1000000000000000, 999999999999999, 999999999999998, 999999999999997,
                            999999999999996, 999999999999995, 999999999999994, 999999999999993,
                            999999999999992, 999999999999991}),
                   Texts);
  EXPECT_EQ(lines[0], "a = 1E15");
  EXPECT_EQ(lines[12], "kgV = 1.73611111111103E146");
}

TEST(Ggt, AAndBAreRequired) {
  // A later number does not stand in for a missing b: {12, 0, 7} is refused too.
  for (const auto& v : {Numbers({0, 18}), Numbers({12, 0, 7}), Numbers({})}) {
    try {
      GgtLines(v, Texts);
      ADD_FAILURE() << "lines without a or b";
    } catch (const MathFault& f) {
      EXPECT_EQ(f.message(), 22);
    }
  }
}

TEST(Ggt, DivisorSets) {
  EXPECT_EQ(DivisorText(1), " 1");
  // The root 6 of a square appears once, not as a pair.
  EXPECT_EQ(DivisorText(36), " 1 2 3 4 6 9 12 18 36");
  EXPECT_EQ(DivisorText(97), " 1 97");
  EXPECT_EQ(DivisorText(999999999999989), " 1 999999999999989");  // a 15-digit prime
  EXPECT_EQ(DivisorText(1000000000000000).substr(0, 15), " 1 2 4 5 8 10 1");
  // 720720 has 120 divisors below its root: the 99 smallest, then "...".
  const std::string s = DivisorText(720720);
  EXPECT_EQ(s.substr(s.size() - 7), " 468...");
  // Each divisor is preceded by one space, so counting spaces counts divisors.
  EXPECT_EQ(std::count(s.begin(), s.end(), ' '), 99);
}
