/*
 * Checks the expansion of (a·x + b·y)^n as lines of text and the single coefficients behind it. A
 * short header shares its line with the first term and the others are indented below it; a long
 * one gets a line of its own. Input that is refused and results out of range are told apart by the
 * message number of the MathFault.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "algebra/calc/UbinoCalc.h"
#include "core/calc/MathFault.h"

TEST(Bino, Expansions) {
  // The padding counts characters, not bytes: "(1·x + 1·y)^3 = " is 16 wide although each "·"
  // takes two bytes in UTF-8.
  const std::string pad16(16, ' ');
  EXPECT_EQ(BinoLines(1, 1, 3), (std::vector<std::string>{
      "(1·x + 1·y)^3 = + 1 · x^3", pad16 + "+ 3 · x^2 · y", pad16 + "+ 3 · x · y^2",
      pad16 + "+ 1 · y^3"}));
  const std::string pad17(17, ' ');
  EXPECT_EQ(BinoLines(2, -1, 2), (std::vector<std::string>{
      "(2·x + -1·y)^2 = + 4 · x^2", pad17 + "- 4 · x · y", pad17 + "+ 1 · y^2"}));
  EXPECT_EQ(BinoLines(0, 0, 0), std::vector<std::string>{"(0·x + 0·y)^0 = 1"});
  EXPECT_EQ(BinoLines(0, 0, 4), std::vector<std::string>{"(0·x + 0·y)^4 = 0"});
  EXPECT_EQ(BinoLines(3, 0, 4), std::vector<std::string>{"(3·x + 0·y)^4 = + 81 · x^4"});
  EXPECT_EQ(BinoLines(0, -2, 3), std::vector<std::string>{"(0·x + -2·y)^3 = - 8 · y^3"});
  EXPECT_EQ(BinoLines(5, 7, 0), std::vector<std::string>{"(5·x + 7·y)^0 = + 1"});
}

TEST(Bino, LongHeaderStandsAlone) {
  const auto lines = BinoLines(1.125L, 2.375L, 100);
  ASSERT_EQ(lines.size(), 102u);
  EXPECT_EQ(lines[0], "(1.125·x + 2.375·y)^100 = ");
  EXPECT_EQ(lines[1].substr(0, 12), std::string(10, ' ') + "+ ");
  EXPECT_EQ(lines[51], std::string(10, ' ') + "+ 2.21136652041E50 · x^50 · y^50");
}

TEST(Bino, ExponentFiveHundred) {
  const auto lines = BinoLines(1, 1, 500);
  ASSERT_EQ(lines.size(), 501u);
  EXPECT_NE(lines[250].find("+ 1.16744315788E149 · x^250 · y^250"), std::string::npos);
}

TEST(Bino, CoefficientsNearAndBeyondTheRange) {
  // C(500, 100)·(10^15)^400·(10^-15)^100 = 2.0416942359385E107·10^4500: the powers alone overflow.
  const long double v = BinoCoefficient(1e15L, 1e-15L, 500, 100);
  // Compared as logarithms, because a value near 10^4607 does not fit a double.
  EXPECT_NEAR(static_cast<double>(log10l(v) - 4500), std::log10(2.0416942359385e107), 1e-12);
  EXPECT_THROW(BinoCoefficient(1e15L, 1, 500, 0), MathFault);
  try {
    BinoLines(1e15L, 1, 500);
    FAIL();
  } catch (const MathFault& f) {
    EXPECT_EQ(f.message(), 44);
  }
  try {
    BinoLines(2, 3, -1);
    FAIL();
  } catch (const MathFault& f) {
    EXPECT_EQ(f.message(), 22);
  }
}
