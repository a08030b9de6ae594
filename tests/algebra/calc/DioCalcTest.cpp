#include <gtest/gtest.h>

#include "algebra/calc/UdioCalc.h"

namespace {
std::string Line(std::int64_t a, std::int64_t b, std::int64_t c) {
  return DioSolutionLine(SolveDiophantine(a, b, c));
}
}  // namespace

TEST(Dio, SolutionSets) {
  struct Case { std::int64_t a, b, c; const char* line; };
  const Case cases[] = {
      {6, 9, -15, "L = { ( - 5 + 3t | 5 - 2t ) }"},
      {2, 4, 1, "L = {}"},
      {2, 4, 2, "L = { ( - 1 - 2t | t ) }"},  // the gcd comes out as -2
      {0, 0, 0, "L = { ( t | s ) }"},
      {0, 0, 5, "L = {}"},
      {3, 0, -12, "L = { ( 4 | t ) }"},
      {3, 0, -10, "L = {}"},
      {0, 5, 10, "L = { ( t | - 2 ) }"},
      {1000000000000000, 999999999999999, 1, "L = { ( - 1 - 999999999999999t | 1 + 1000000000000000t ) }"},
      {-999999999999989, 999999999999947, 123,
       "L = { ( 785714285714247 + 999999999999947t | 785714285714280 + 999999999999989t ) }"},
  };
  for (const auto& c : cases) EXPECT_EQ(Line(c.a, c.b, c.c), c.line) << c.a << " " << c.b << " " << c.c;
}

TEST(Dio, ParticularSolutionMovedWhenItNeedsMoreThanFifteenDigits) {
  // Exact arithmetic gives x0 = -4041442656900551514112898655; the set is moved to x0 >= 0.
  const mpz_class a = 123456789012345L, b = 987654321098765L, c = -555555555555555L;
  const TDioSolution s = SolveDiophantine(a, b, c);
  EXPECT_EQ(DioSolutionLine(s),
            "L = { ( 133707964141619 + 197530864219753t | - 16713495365400 - 24691357802469t ) }");
  EXPECT_EQ(a * s.x0 + b * s.y0 + c, 0);
  EXPECT_EQ(a * s.xt + b * s.yt, 0);
}

// Euclid's quotients truncate toward zero, whatever the signs: the gcd takes the sign that gives
// (the particular solutions above rely on it), and A·u + B·v = g holds beyond 64 bits.
TEST(Dio, ExtendedEuclidTruncates) {
  const mpz_class big("23991455695448055321598861770");
  struct Case { mpz_class A, B; long g; } cases[] = {
      {7, 2, 1}, {-7, 2, -1}, {7, -2, 1}, {-7, -2, -1}, {2, 4, 2}, {-2, 4, -2}, {2, -4, 2},
      {big + 5, mpz_class("557940830126698960967415390"), 5},
  };
  for (const auto& c : cases) {
    mpz_class g, u, v;
    ExtEuclid(c.A, c.B, g, u, v);
    EXPECT_EQ(g, c.g) << c.A << " " << c.B;
    EXPECT_EQ(c.A * u + c.B * v, g) << c.A << " " << c.B;
  }
}

TEST(Dio, Header) {
  EXPECT_EQ(DioHeader(6, 9, -15, "ganzzahlig"), "6·x + 9·y - 15 = 0 ;   x,y ganzzahlig");
}
