/*
 * Checks fraction arithmetic on TBruch (numerator z over denominator n, both Extended) and complex
 * arithmetic and functions on TComplex. Fixed results in tables are backed by identities that
 * chain several operations, such as (x + y) - y = x or sin² + cos² = 1. Results come back through
 * the last argument and failures as MathFault, except that CDivSafe leaves its result alone when
 * the divisor is 0. CPower also changes the global AngleMode, which the last test checks under an
 * EvaluatorGuard.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "ExtendedNear.h"
#include "core/calc/MathFault.h"
#include "core/calc/UCalc.h"
#include "core/calc/UFracComplex.h"
#include "tests/EvaluatorGuard.h"

namespace {

constexpr Extended Pi = std::numbers::pi_v<Extended>;

// The default tolerance is about nine units in the last place for parts between 1 and 2. Callers
// pass more where several functions are chained or the parts are larger.
void ExpectComplex(TComplex got, TComplex want, Extended tol = 1e-18L) {
  EXPECT_EXT_NEAR(got.re, want.re, tol);
  EXPECT_EXT_NEAR(got.im, want.im, tol);
}

// Expects f to throw MathFault carrying text.
template <class F>
void ExpectFault(F f, const std::string& text) {
  // A normal return is reported too, otherwise a missing fault would pass unnoticed. As text is a
  // std::string, the messages are compared by their characters, not by address.
  try {
    f();
    ADD_FAILURE() << "no fault, expected " << text;
  } catch (const MathFault& e) {
    EXPECT_EQ(e.what(), text);
  }
}

}  // namespace

// Results are reduced and carry their sign in the numerator: 3/-4 + 1/4 = -2/4 becomes -1/2. A
// zero result becomes 0/1, and dividing by a zero fraction gives 1/0 instead of a fault. A
// negative exponent swaps the parts, so (2/3)^-2 is 9/4.
TEST(Fractions, OperatorsGiveLowestTerms) {
  const struct {
    TBruch a;
    char op;
    TBruch b, expect;
  } cases[] = {
      {{1, 2}, '+', {1, 3}, {5, 6}},
      {{6, 4}, '-', {1, 4}, {5, 4}},
      {{3, -4}, '+', {1, 4}, {-1, 2}},
      {{2, 3}, '/', {-4, 9}, {-3, 2}},
      {{2, 4}, '*', {2, -3}, {-1, 3}},
      {{0, 5}, '*', {3, 7}, {0, 1}},
      {{1, 2}, '/', {0, 3}, {1, 0}},  // division by the zero fraction
      {{2, 3}, '^', {3, 1}, {8, 27}},
      {{-2, 3}, '^', {3, 1}, {-8, 27}},
      {{2, 3}, '^', {-2, 1}, {9, 4}},
      {{2, 3}, '^', {4, 2}, {4, 9}},  // the exponent is reduced first
      {{2, 3}, '^', {0, 5}, {1, 1}},
      {{1, 1}, '^', {1e30L, 1}, {1, 1}},  // a huge exponent takes few steps
      {{2, 1}, '^', {63, 1}, {9223372036854775808.0L, 1}},
      {{-1, 1}, '^', {9999999999999999999.0L, 1}, {-1, 1}},  // odd: the sign stays
      // Exact although the products need more than 64 bits (primes near 10^10).
      {{9999999967, 9999999943}, '*', {9999999943, 9999999929}, {9999999967, 9999999929}},
      {{9999999967, 9999999943}, '/', {9999999929, 9999999943}, {9999999967, 9999999929}},
      {{5, 7}, '?', {1, 2}, {4, 6}},  // r given as 8/-12: kept, reduced, sign moved
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a.z << "/" << c.a.n << " " << c.op << " " << c.b.z << "/" << c.b.n);
    // For '?' this start value is the input: 8/-12 divided by 4, with the sign moved up, gives
    // -2/3. For the real operators it must leave no trace in the result.
    TBruch r{8, -12};
    // The expect entry of this row, 4/6, is not compared.
    if (c.op == '?') {
      BruchOperator(c.a, c.b, c.op, r);
      EXPECT_EQ(r.z, -2);
      EXPECT_EQ(r.n, 3);
      continue;
    }
    BruchOperator(c.a, c.b, c.op, r);
    EXPECT_EQ(r.z, c.expect.z);
    EXPECT_EQ(r.n, c.expect.n);
  }
}

TEST(Fractions, ReduceKeepsSignsAndIdentitiesHold) {
  TBruch b{6, -4};
  // Unlike BruchOperator, ReduceBruch leaves a negative denominator where it is: 6/-4 becomes
  // 3/-2. With a zero numerator the denominator becomes 1, whatever its sign was.
  ReduceBruch(b);
  EXPECT_EQ(b.z, 3);
  EXPECT_EQ(b.n, -2);
  b = {0, -7};
  ReduceBruch(b);
  EXPECT_EQ(b.n, 1);

  // No value is 0, because each one also serves as divisor. Unreduced and negative-denominator
  // entries are included on purpose.
  const TBruch values[] = {{3, 4}, {-5, 6}, {7, -9}, {12, 18}, {-1, 1}, {22, 7}};
  for (const auto& x : values)
    for (const auto& y : values) {
      TBruch s, back, q, prod;
      BruchOperator(x, y, '+', s);
      BruchOperator(s, y, '-', back);  // (x + y) - y = x
      BruchOperator(x, y, '/', q);
      BruchOperator(q, y, '*', prod);  // (x / y)·y = x
      TBruch want = x;
      // Adding 0/1 brings want into the form BruchOperator delivers, 12/18 to 2/3 and 7/-9 to
      // -7/9. Without it those values would differ from the results in form only.
      BruchOperator(want, {0, 1}, '+', want);
      EXPECT_EQ(back.z, want.z);
      EXPECT_EQ(back.n, want.n);
      EXPECT_EQ(prod.z, want.z);
      EXPECT_EQ(prod.n, want.n);
    }
}

TEST(Fractions, FractionalExponentAndOverflowThrow) {
  TBruch r;
  // The exponent must be whole once reduced: 4/2 passes as 2 in the table above, while 7/2 and 1/0
  // throw.
  EXPECT_THROW(BruchOperator({2, 3}, {7, 2}, '^', r), MathFault);
  EXPECT_THROW(BruchOperator({2, 3}, {1, 0}, '^', r), MathFault);
  EXPECT_THROW(BruchOperator({2, 1}, {100000, 1}, '^', r), MathFault);
  EXPECT_THROW(BruchOperator({2, 3}, {-1e300L, 1}, '^', r), MathFault);
  EXPECT_THROW(BruchOperator({1e4000L, 1}, {1e4000L, 1}, '*', r), MathFault);
  // The difference is -1/99999999950000000006: its denominator lies beyond 2^64.
  EXPECT_THROW(BruchOperator({9999999999, 9999999998}, {9999999998, 9999999997}, '-', r), MathFault);
  EXPECT_THROW(BruchOperator({2, 3}, {1e18L, 1}, '^', r), MathFault);  // at once
  // Extended holds 2^64 exactly, yet it is refused as a part of a fraction, while 2^63 is accepted
  // in the operator table.
  EXPECT_THROW(BruchOperator({4294967296.0L, 1}, {4294967296.0L, 1}, '*', r), MathFault);  // 2^64
}

TEST(Complex, ArithmeticAndIdentities) {
  TComplex r{};
  ComplexOperator({1, 2}, {3, 4}, '*', r);
  ExpectComplex(r, {-5, 10});
  ComplexOperator({1, 2}, {3, 4}, '+', r);
  ExpectComplex(r, {4, 6});
  ComplexOperator({1, 2}, {3, 4}, '-', r);
  ExpectComplex(r, {-2, -2});
  ComplexOperator({-5, 10}, {3, 4}, '/', r);
  ExpectComplex(r, {1, 2});
  ComplexOperator({2, 0}, {3, 0}, '^', r);
  ExpectComplex(r, {8, 0});
  EXPECT_THROW(CDiv({1, 1}, {0, 0}, r), MathFault);
  // 7 in both parts marks r, so any write by CDivSafe would show.
  r = {7, 7};
  CDivSafe({1, 1}, {0, 0}, r);
  ExpectComplex(r, {7, 7});

  // The real parts lie between -π/2 and π/2, where arctan undoes tan; -1.5 is just inside. A point
  // beyond that strip would come back shifted by a multiple of π.
  const TComplex zs[] = {{0.5L, 0.25L}, {-1.5L, 2}, {1.2L, -0.75L}, {-0.2L, -1.1L}};
  for (const auto& z : zs) {
    SCOPED_TRACE(testing::Message() << z.re << "+" << z.im << "i");
    TComplex a, b, c, s, co;
    CLn(z, a);
    CExp(a, b);
    ExpectComplex(b, z, 1e-17L);  // e^(ln z) = z
    CSqrt(z, a);
    CMul(a, a, b);
    ExpectComplex(b, z, 1e-17L);  // √z² = z
    // Squaring hides the sign of the root, so this check picks the one whose real part is not
    // negative.
    EXPECT_GE(a.re, 0);
    CSin(z, s);
    CCos(z, co);
    CMul(s, s, a);
    CMul(co, co, b);
    CAdd(a, b, c);
    ExpectComplex(c, {1, 0}, 1e-17L);  // sin² + cos² = 1
    CTan(z, a);
    CDiv(s, co, b);
    ExpectComplex(a, b, 1e-17L);  // tan = sin/cos
    CArcTan(a, b);
    ExpectComplex(b, z, 1e-17L);  // arctan(tan z) = z near 0
  }
}

TEST(Complex, FunctionValues) {
  TComplex r{};
  CSqrt({-4, 0}, r);
  ExpectComplex(r, {0, 2});
  CSqrt({0, -2}, r);
  ExpectComplex(r, {1, -1});
  // (1 - 2i)² = 1 - 4 - 4i = -3 - 4i, so a negative imaginary part carries over to the root.
  CSqrt({-3, -4}, r);
  ExpectComplex(r, {1, -2});
  CSqrt({0, 0}, r);
  ExpectComplex(r, {0, 0});
  // The negative real axis has the angle -π here, where atan2(0, -1) gives +π, and the origin gets
  // -π/2 instead of a fault.
  EXPECT_EXT_NEAR(PolarAngle(-1, 0), -Pi, 1e-18L);
  EXPECT_EXT_NEAR(PolarAngle(0, 0), -Pi / 2, 1e-18L);
  EXPECT_EXT_NEAR(PolarAngle(-1, 1), 3 * Pi / 4, 1e-18L);
  CArcTan({0, 0}, r);
  ExpectComplex(r, {0, 0});
  CArcTan({1, 0}, r);
  ExpectComplex(r, {Pi / 4, 0});
  // Reference values to 21 digits.
  CArcTan({0.5L, 0.25L}, r);
  ExpectComplex(r, {0.484254490329966218775L, 0.200586618131234322782L});
  CTan({0.5L, 0.25L}, r);
  ExpectComplex(r, {0.504500702698563984417L, 0.312420692502588808620L});
  CSin({1, -2}, r);
  ExpectComplex(r, {3.16577851321616814674L, -1.95960104142160589707L}, 4e-18L);
  CCos({1, -2}, r);
  ExpectComplex(r, {2.03272300701966552944L, 3.05189779915180005751L}, 4e-18L);
  CLn({-3, 4}, r);
  ExpectComplex(r, {1.60943791243410037460L, 2.21429743558818100603L});
  CExp({1, 2}, r);
  ExpectComplex(r, {-1.13120438375681363843L, 2.47172667200481892762L}, 4e-18L);
  // Small arguments keep their digits: sin(1e-10·i) = i·sinh(1e-10).
  CSin({0, 1e-10L}, r);
  // The tolerance is below two units in the last place. Taking sinh as half the difference of e^x
  // and e^-x would keep only about nine digits at 1e-10, because both are nearly 1.
  EXPECT_EXT_NEAR(r.im, 1.00000000000000000001667e-10L, 1e-29L);
}

TEST(Complex, OutOfRangeThrowsItsText) {
  TComplex r;
  ExpectFault([&] { CLn({0, 0}, r); }, ImproperArgumentText);
  // e^89 is about 4.5e38, far inside the Extended range, so these faults come from a limit the
  // functions check themselves, not from an overflowing result.
  ExpectFault([&] { CCos({0, 89}, r); }, OverflowText);
  ExpectFault([&] { CSin({1, -89}, r); }, OverflowText);
  ExpectFault([] { SinhChecked(89); }, UnderflowText);
  // The quotient (1 + iz)/(1 - iz), whose logarithm leads to the arctangent, is 0 at z = i; at z =
  // -i its divisor is 0.
  ExpectFault([&] { CArcTan({0, 1}, r); }, ImproperArgumentText);  // quotient 0
  EXPECT_THROW(CArcTan({0, -1}, r), MathFault);                     // divisor 0
  // e^20000 is about 10^8686 and the next line asks for 10^6000, both beyond the largest Extended
  // of about 1.2·10^4932.
  EXPECT_THROW(CExp({20000, 0}, r), MathFault);
  EXPECT_THROW(CPower({10, 0}, {6000, 0}, r), MathFault);
}

// A negative real base with an odd root stays real: (-8)^(1/3) is -2, not the complex root 1 +
// 1.732i, although 1.0L / 3 is only close to a third. (-1)^i = e^-π = 0.0432 takes the angle of -1
// as +π; with -π it would be about 23.1.
TEST(Complex, Powers) {
  const struct {
    const char* name;
    TComplex z, w, expect;
  } cases[] = {
      {"i squared", {0, 1}, {2, 0}, {-1, 0}},
      {"(1+i)^2", {1, 1}, {2, 0}, {0, 2}},
      {"negative real base, whole exponent", {-2, 0}, {2, 0}, {4, 0}},
      {"negative real base, odd root", {-8, 0}, {1.0L / 3, 0}, {-2, 0}},
      {"negative real base, even root", {-4, 0}, {0.5L, 0}, {0, 2}},
      {"zero base", {0, 0}, {2, 0}, {0, 0}},
      {"zero to zero", {0, 0}, {0, 0}, {1, 0}},
      {"zero base, complex exponent", {0, 0}, {0.5L, 3}, {0, 0}},
      {"i^i", {0, 1}, {0, 1}, {0.207879576350761908547L, 0}},
      {"(-1)^i", {-1, 0}, {0, 1}, {0.0432139182637722497744L, 0}},
      {"(2+3i)^(1.5-0.5i)", {2, 3}, {1.5L, -0.5L}, {7.52810570959570838617L, 8.28045010355485274353L}},
      {"(-2)^(0.3+0.2i)", {-2, 0}, {0.3L, 0.2L}, {0.308927308983867527785L, 0.579613075754304123968L}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TComplex r{9, 9};
    CPower(c.z, c.w, r);
    ExpectComplex(r, c.expect, 1e-17L);
  }
  TComplex r;
  // A zero base needs an exponent that is 0 or has a positive real part: 0.5 + 3i gives 0 in the
  // table, while -1 and i throw.
  EXPECT_THROW(CPower({0, 0}, {-1, 0}, r), MathFault);
  EXPECT_THROW(CPower({0, 0}, {0, 1}, r), MathFault);

  // The power sets the program's angle unit to radians.
  EvaluatorGuard degrees(0);
  // CPower leaves the unit changed when it returns, so code that goes on in degrees has to set its
  // mode again.
  CPower({0, 1}, {2, 0}, r);
  EXPECT_EQ(AngleMode, 1);
}
