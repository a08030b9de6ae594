#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "core/calc/MathFault.h"
#include "core/calc/UExact.h"
#include "core/calc/Uformat.h"

namespace {

struct RationalCase {
  const char* term;
  const char* value;  // the rational, as GMP writes it; "" where the term is no typed rational
};

TEST(UExact, TypedRationalReadsWhatTheEvaluatorReads) {
  const RationalCase cases[] = {
      {"0.1", "1/10"},
      {"2,5E-3", "1/400"},
      {" 1 / 3 ", "1/3"},
      {"-7/2", "-7/2"},
      {"1/-3", "-1/3"},
      {"(2/3)^2", "4/9"},
      {"2^-3", "1/8"},
      {"-3^2", "-9"},
      {"9.00000000000009", "900000000000009/100000000000000"},
      {"39088169*14930352-24157817^2", "-1"},
      {"1e-7000", ""},  // far beyond the Extended range: the evaluator's to decide
      {"1e30", "1000000000000000000000000000000"},
      {"0.000", "0"},
      {"sqrt(4)", ""},
      {"pi", ""},
      {"2x", ""},
      {"1/0", ""},
      {"0^-1", ""},
      {"2^0.5", ""},
      {"10^100000", ""},
      {"", ""},
      {"(1", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.term);
    const auto q = TypedRational(c.term);
    if (*c.value == 0) {
      EXPECT_FALSE(q.has_value());
    } else {
      ASSERT_TRUE(q.has_value());
      EXPECT_EQ(q->get_str(), c.value);
    }
  }
}

TEST(UExact, ReadTypedValueCarriesTheEvaluatorsBoundForTerms) {
  TTypedValue v;
  int code = -1;
  ASSERT_TRUE(ReadTypedValue("1/3", v, code));
  EXPECT_TRUE(v.Exact());
  EXPECT_EQ(v.q, mpq_class(1, 3));

  // sin(pi) is not 0 in Extended, but lies within its bound of 0.
  ASSERT_TRUE(ReadTypedValue("sin(pi)", v, code));
  EXPECT_FALSE(v.Exact());
  EXPECT_LE(fabsl(ToExtended(v.q)), v.bound);

  // A term computed without rounding is exact.
  ASSERT_TRUE(ReadTypedValue("sqrt(16)", v, code));
  EXPECT_TRUE(v.Exact());
  EXPECT_EQ(v.q, 4);

  EXPECT_FALSE(ReadTypedValue("ln(0)", v, code));
  EXPECT_NE(code, 0);
  EXPECT_FALSE(ReadTypedValue("2+", v, code));
  EXPECT_NE(code, 0);
}

TEST(UExact, ToExtendedRoundsToNearest) {
  EXPECT_EQ(ToExtended(mpq_class(1, 10)), 0.1L);
  EXPECT_EQ(ToExtended(mpq_class(-1, 3)), -1.0L / 3);
  EXPECT_EQ(ToExtended(mpq_class(0)), 0.0L);
  // 2^64 + 1 lies half-way below 2^64 + 2 (ties go to even: 2^64); 2^64 + 3 rounds up to + 4.
  mpz_class two64 = 1;
  two64 <<= 64;
  EXPECT_EQ(ToExtended(mpq_class(two64 + 1)), ldexpl(1, 64));
  EXPECT_EQ(ToExtended(mpq_class(two64 + 3)), ldexpl(1, 64) + 4);
  // Beyond the range and below every subnormal.
  mpz_class huge = 1;
  huge <<= 20000;
  EXPECT_TRUE(std::isinf(ToExtended(mpq_class(huge))));
  EXPECT_EQ(ToExtended(mpq_class(mpz_class(1), huge)), 0.0L);
  EXPECT_EQ(ToExtended(mpq_class(mpz_class(1), mpz_class(1) << 16400)), ldexpl(1, -16400));
  // A typed number below the normal range keeps what Extended holds of it.
  const auto tiny = TypedRational("1e-4950");
  ASSERT_TRUE(tiny.has_value());
  EXPECT_GT(ToExtended(*tiny), 0.0L);
}

TEST(UExact, ToExtendedIsNearestForRandomRationals) {
  gmp_randclass r(gmp_randinit_default);
  r.seed(20261218);
  for (int i = 0; i < 2000; ++i) {
    const mpz_class n = r.get_z_bits(1 + i % 200) - (mpz_class(1) << (i % 150));
    const mpz_class d = r.get_z_bits(1 + (i * 7) % 180) + 1;
    mpq_class q(n, d);
    q.canonicalize();
    const Extended x = ToExtended(q);
    const mpq_class error = abs(q - ExtendedRational(x));
    for (const Extended toward : {-HUGE_VALL, HUGE_VALL}) {
      const Extended y = nextafterl(x, toward);
      EXPECT_LE(error, abs(q - ExtendedRational(y))) << q.get_str();
    }
  }
  EXPECT_EQ(ExtendedRational(-0.375L), mpq_class(-3, 8));
  EXPECT_EQ(ExtendedRational(ldexpl(1, 70)), mpq_class(mpz_class(1) << 70));
}

TEST(UExact, ShownValueRoundsOnceToTheDigitsShown) {
  struct Case {
    mpq_class q;
    int digits;
    const char* text;
  };
  const Case cases[] = {
      {mpq_class(2, 3), 8, "0.66666667"},
      {mpq_class(-2, 3), 8, "-0.66666667"},
      // An exact tie goes away from zero.
      {mpq_class(125, 1000), 2, "0.13"},
      {mpq_class(-125, 1000), 2, "-0.13"},
      // Just below a tie stays below: 0.12499999999999999999 (a double rounding gives 0.13).
      {mpq_class(mpz_class("12499999999999999999"), mpz_class("100000000000000000000")), 2, "0.12"},
      {mpq_class(999995, 100000), 5, "10"},
      {mpq_class(1000000), 15, "1000000"},
  };
  for (const auto& c : cases) {
    std::string s;
    FloatText(c.digits, s, ShownValue(c.q, c.digits));
    EXPECT_EQ(s, c.text) << c.q.get_str();
  }
}

// The square root of a rational, rounded once: an exact tie (1.23456785 to 8 digits, 1.25 to 2)
// goes away from zero, a root just below it stays below.
TEST(UExact, ShownSqrtRoundsOnceToTheDigitsShown) {
  const mpz_class tie("15241577762536225"), unit("10000000000000000");
  const mpq_class square(25, 16);  // of 1.25
  struct Case {
    mpq_class q;
    int digits;
    const char* text;
  };
  const Case cases[] = {
      {2, 8, "1.4142136"},
      {mpq_class(1, 3), 15, "0.577350269189626"},
      {mpq_class(441) / 3125000, 8, "0.011879394"},
      {mpq_class(1) / 4, 8, "0.5"},
      {mpq_class(4, 9), 8, "0.66666667"},
      {mpq_class(tie) / unit, 8, "1.2345679"},
      {mpq_class(tie - 1) / unit, 8, "1.2345678"},
      {square, 2, "1.3"},
      {square - mpq_class(1, mpz_class("1000000000000000000000000000000")), 2, "1.2"},
      {mpq_class(999999, 10000), 3, "10"},
      {mpq_class(mpz_class("10000000000000000000000000000000")), 8, "3.1622777E15"},
      {mpq_class(1, mpz_class("5000000000000000000000000000000000000000")), 8, "1.4142136E-20"},
      {0, 8, "0"},
      {-1, 8, "0"},
  };
  for (const auto& c : cases) {
    std::string s;
    ScaledFloatText(c.digits, s, ShownSqrt(c.q, c.digits), 0);
    EXPECT_EQ(s, c.text) << c.q.get_str();
  }
  EXPECT_EQ(ShownSqrt(mpq_class(1) / mpz_class("10000000000000000000000000000000000000000"), 8), 1e-20L);
  EXPECT_EQ(ShownSqrt(mpz_class("10000000000000000000000000000000000000000"), 8), 1e20L);
}

TEST(UExact, TypedArithmeticCarriesBounds) {
  const TTypedValue third = TypedField("1/3"), root = TypedField("sqrt(2)"), zero = TypedField("sin(pi)");
  EXPECT_EQ(TypedField("").q, 0);
  EXPECT_TRUE(TypedField(" ").Exact());
  EXPECT_THROW(TypedField("1/0"), MathFault);
  const TTypedValue exact = third * third + third;
  EXPECT_TRUE(exact.Exact());
  EXPECT_EQ(exact.q, mpq_class(4, 9));
  // sqrt(2)·sqrt(2) - 2 lies within its bound of 0; sin(pi) too; 1/3 is not 0.
  const TTypedValue two = root * root - TypedField("2");
  EXPECT_FALSE(two.Exact());
  EXPECT_TRUE(TypedZero(two));
  EXPECT_TRUE(TypedZero(zero));
  EXPECT_TRUE(TypedZero(zero * third));
  EXPECT_FALSE(TypedZero(third));
  EXPECT_FALSE(TypedZero(root - TypedField("1.414213562373095")));
  // An exact value is 0 only when it is exactly 0, however small.
  EXPECT_FALSE(TypedZero(TypedField("1e-300")));
}

}  // namespace

// a + b·sqrt(q) rounded once, values from a 100-digit reference: parts that cancel to the last
// of their digits and beyond, exact ties (away from zero) beside values just below them, and
// the sizes 1e-12, 1 and 1e12.
TEST(UExact, ShownRootSumRoundsOnceHoweverThePartsCancel) {
  struct Case {
    const char *a, *b, *q;
    int digits;
    const char* shown;
  };
  const Case cases[] = {
      {"1", "-1", "1-3/10^25", 12, "150000000000E-36"},
      {"1.0000000001", "-1", "1.0000000002", 12, "499999999950E-32"},
      {"-1", "1", "(1+1.25E-20)^2", 2, "13E-21"},
      {"-1", "1", "(1+1.25E-20)^2-1/10^60", 2, "12E-21"},
      {"1.2345678", "1", "25/10^16", 8, "12345679E-7"},
      {"1.2345678", "1", "25/10^16-1/10^50", 8, "12345678E-7"},
      {"-1.2345678", "-1", "25/10^16", 8, "-12345679E-7"},
      {"9.99999", "1", "25/10^12", 6, "10"},
      {"10^12", "-1", "10^24-1", 11, "50000000000E-23"},
      {"-10^12", "-1", "10^24+3", 18, "-200000000000000000E-5"},
      {"1/10^12", "-1", "1/10^24-1/10^50", 7, "5000000E-45"},
      {"3", "-2", "9/4+1/10^33", 7, "-6666667E-40"},
      {"1", "2", "3", 18, "446410161513775459E-17"},
      {"0", "-1", "2", 8, "-14142136E-7"},
      {"-1", "1", "1", 8, "0"},
      {"2.5", "7", "-1", 8, "2.5"},
  };
  for (const auto& c : cases) {
    const mpq_class a = *TypedRational(c.a), b = *TypedRational(c.b), q = *TypedRational(c.q);
    EXPECT_EQ(ShownRootSum(a, b, q, c.digits), ToExtended(*TypedRational(c.shown))) << c.a << " " << c.b << " " << c.q;
  }
  for (const mpq_class& q : {mpq_class(2), mpq_class(1, 3), mpq_class(441, 3125000)})
    EXPECT_EQ(ShownRootSum(0, 1, q, 11), ShownSqrt(q, 11));
}
