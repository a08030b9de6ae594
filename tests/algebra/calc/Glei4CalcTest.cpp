#include <gtest/gtest.h>

#include <cmath>

#include "algebra/calc/Uglei4Calc.h"

namespace {
struct Case {
  long double a, b, c, d, e;
  const char* roots;
};

// Roots worked out exactly or to 40 digits: x^4 + 2x^3 - x - 1 has -1.8667603991738... and
// 0.8667603991738...; x^3 = 2 has 1.2599210498948...
const Case Cases[] = {
    {1, 0, -5, 0, 4, "L = {1; -1; 2; -2}"},
    {0, 0, 1, -3, 2, "L = {1; 2}"},
    {0, 0, 0, 2, -1, "L = {0.5}"},
    {1, 0, 0, 0, 0, "L = {0}"},
    {0, 1, -3, 3, -1, "L = {1}"},
    {1, -4, 6, -4, 1, "L = {1}"},
    {1, 0, 1, 0, 1, "L = {}"},
    {0, 0, 0, 0, 5, "L = {}"},
    {0, 100000000, 0, 0, -200000000, "L = {1.25992}"},
    {1, 2, 0, -1, -1, "L = {-1.86676; 0.86676}"},
    {0, 0, 0.0001L, 0, -0.0001L, "L = {-1; 1}"},
    {1, -10, 35, -50, 24, "L = {1; 2; 3; 4}"},
    {1, 2, -3, -4, 4, "L = {-2; 1}"},               // (x - 1)²(x + 2)²
    {0, 1, 0, -7, 6, "L = {-3; 1; 2}"},
    {1, -0.2L, 1.01L, -0.2L, 0.01L, "L = {0.1}"},   // (x - 0.1)²(x² + 1)
    {1, 1, 0, 1, 1, "L = {-1}"},                    // (x + 1)²(x² - x + 1)
    {1, 0, 0, -3, 0, "L = {1.44225; 0}"},           // x(x³ - 3)
    {1, -1, 0, 0, 0, "L = {1; 0}"},
    // A root just inside the bound of all roots, -10^15 - 10^-15 + ...: the sign of p at the
    // bound itself is lost in rounding.
    {1e-15L, 1, -1, 1, -1, "L = {-1E15; 1}"},
    {5e-12L, 1.5e12L, 0, 1.5e-2L, 1.5e-7L, "L = {-3E23; -0.000000456978}"},
    {3e-10L, 3e10L, -70, -3e7L, -20, "L = {-1E20; -0.0316224; -0.000000666667; 0.0316231}"},
};
}  // namespace

TEST(Glei4, RootsOfTheExamples) {
  for (const auto& c : Cases)
    EXPECT_EQ(Glei4RootsLine(SolvePolynomial(c.a, c.b, c.c, c.d, c.e)), c.roots)
        << Glei4Header(c.a, c.b, c.c, c.d, c.e);
}

TEST(Glei4, SameRootsWhateverTheScaleOfTheCoefficients) {
  for (int p = -4; p <= 8; ++p) {
    const long double f = powl(10.0L, p);
    for (const auto& c : Cases)
      EXPECT_EQ(Glei4RootsLine(SolvePolynomial(c.a * f, c.b * f, c.c * f, c.d * f, c.e * f)),
                c.roots)
          << "factor 1e" << p << ": " << Glei4Header(c.a, c.b, c.c, c.d, c.e);
  }
}

TEST(Glei4, RootsAreRootsAndNoneIsNaN) {
  // Roots far from 1 and coefficients of every size: each listed value makes p vanish to
  // within its rounding, and the count is right.
  const long double k = 1e-6L;  // (x - k)(x - 2k)(x + 3k)(x - 5)
  const auto roots = SolvePolynomial(1, -5, -7 * k * k, 6 * k * k * k + 35 * k * k, -30 * k * k * k);
  ASSERT_EQ(roots.size(), 4u);
  EXPECT_EQ(Glei4RootsLine(roots), "L = {-0.000003; 0.000001; 0.000002; 5}");
  for (long double r : roots) EXPECT_FALSE(std::isnan(r));
  // 10^-4000·x^4 + 10^15·x - 1: one root near 10^-15, one near -(10^4015)^(1/3), where the
  // powers of the search bound overflow.
  const auto wide = SolvePolynomial(1e-4000L, 0, 0, 1e15L, -1);
  ASSERT_EQ(wide.size(), 2u);
  EXPECT_NEAR(static_cast<double>(log10l(-wide[0])), 4015.0 / 3, 1e-9);
  EXPECT_NEAR(static_cast<double>(wide[1] * 1e15L), 1.0, 1e-12);
}

TEST(Glei4, Header) {
  EXPECT_EQ(Glei4Header(1, 0, -5, 0, 4), "x^4 - 5x^2 + 4 = 0");
  EXPECT_EQ(Glei4Header(0, -1, 0, 0, -1), "- x^3 - 1 = 0");
  EXPECT_EQ(Glei4Header(0, 0, 0, 2, -1), "2x - 1 = 0");
  EXPECT_EQ(Glei4Header(0, 1e8L, 0, 0, -2e8L), "1E8x^3 - 2E8 = 0");
}
