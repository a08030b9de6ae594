/*
 * Checks exact integer arithmetic beyond 64 bits, mostly by comparing decimal text so that a
 * single wrong digit shows. Big parses the operands and turns a failed parse into a test failure.
 * The tests share their numbers: 23991455695448055321598861770 is 304250263527210 · 1833822011059
 * · 43, so the product built in the first test is taken apart again by division and gcd in the
 * later ones.
 */
#include <gtest/gtest.h>

#include "algebra/calc/UBigInt.h"
#include "core/calc/MathFault.h"

namespace {
TBigInt Big(const char* digits) {
  TBigInt v;
  EXPECT_TRUE(TBigInt::FromDigits(digits, v));
  return v;
}
}  // namespace

TEST(BigInt, ArithmeticBeyondSixtyFourBits) {
  const TBigInt a = Big("304250263527210"), b = Big("1833822011059");
  EXPECT_EQ((a * b * TBigInt(43)).ToString(), "23991455695448055321598861770");
  EXPECT_EQ((a - b * TBigInt(1000)).ToString(), "-1529571747531790");
  EXPECT_EQ((b - a).ToString(), "-302416441516151");
  EXPECT_EQ((-a + a).ToString(), "0");
  EXPECT_EQ(TBigInt::Power10(30).ToString(), "1000000000000000000000000000000");
  EXPECT_EQ(Big("0000120").ToString(), "120");
  EXPECT_LT(-a, b);
  EXPECT_GT(a * a, a);
  TBigInt v;
  EXPECT_FALSE(TBigInt::FromDigits("12a", v));
  EXPECT_FALSE(TBigInt::FromDigits("", v));
}

TEST(BigInt, DivisionTruncatesTowardZero) {
  // a = q·b + r with r carrying the sign of a, for one- and many-limb divisors.
  const TBigInt big = Big("23991455695448055321598861770");
  struct Case { TBigInt a, b; const char *q, *r; };
  const Case cases[] = {
      {7, 2, "3", "1"},       {-7, 2, "-3", "-1"},       {7, -2, "-3", "1"},
      {-7, -2, "3", "-1"},    {big, 43, "557940830126698960967415390", "0"},
      {big + TBigInt(5), Big("557940830126698960967415390"), "43", "5"},
      {-big, Big("304250263527210"), "-78854346475537", "0"},
  };
  for (const auto& c : cases) {
    TBigInt q, r;
    TBigInt::DivMod(c.a, c.b, q, r);
    EXPECT_EQ(q.ToString(), c.q);
    EXPECT_EQ(r.ToString(), c.r);
    // Ties quotient and remainder together: for -7 and 2, -3·2 + -1 = -7.
    EXPECT_EQ(q * c.b + r, c.a);
  }
  EXPECT_THROW(TBigInt(1) / TBigInt(0), MathFault);
}

TEST(BigInt, GcdAndGeneralText) {
  EXPECT_EQ(Gcd(Big("557940830126698960967415390"), Big("1833822011059")).ToString(), "1833822011059");
  // The gcd is positive even if its only nonzero argument is negative.
  EXPECT_EQ(Gcd(0, -12).ToString(), "12");
  EXPECT_EQ(GeneralText15(Big("557940830126698960967415390")), "5.57940830126699E26");
  EXPECT_EQ(GeneralText15(Big("999999999999999")), "999999999999999");
  // Sixteen digits no longer fit the fifteen shown, so the nines round up to a power of ten.
  EXPECT_EQ(GeneralText15(Big("9999999999999999")), "1E16");
  EXPECT_EQ(GeneralText15(-Big("1000000000000000")), "-1E15");
  EXPECT_EQ(static_cast<double>(Big("1000000000000000000000000000000").ToExtended()), 1e30);
}
