/*
 * Checks the text formatting of numbers, points, equations, polynomials and table cells by
 * comparing results character for character with expected strings. Most tests walk a table of
 * inputs and texts, and one builds its reference with the C library's printf conversion instead.
 * The formatters read the global separators, so tests that change them rely on the fixture to put
 * them back. Many formatters are exercised in two forms, one filling a string passed by reference
 * and one returning it. Filling replaces the old content, which is why a single string can serve
 * call after call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "core/calc/Umath.h"
#include "core/calc/Uformat.h"

namespace {

// Keeps the separators as a test found them.
class FormatTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so these initialisers copy the globals before
  // the test body can change them.
  std::string savedDecimal = DecimalSeparator, savedThousand = ThousandSeparator;
  // Runs after the body even when an assertion failed, so a changed separator cannot leak into the
  // next test of the same process.
  void TearDown() override {
    DecimalSeparator = savedDecimal;
    ThousandSeparator = savedThousand;
  }
};

}  // namespace

// The digit count is held between 2 and 18: asking for 0 turns 123 into 1.2E2, and asking for 30
// gives 18 threes. Rounding comes before the choice of form: 99999999.7 rounds to a nine-digit
// number at 8 digits and so becomes 1E8. For small values the needed decimals decide: 1.234e-9
// takes 9 + 3 = 12 and is written out, 1.2345e-9 would take 13 and gets an exponent.
TEST_F(FormatTest, FloatText) {
  struct Case {
    int digits;
    Extended x;
    const char* text;
  } cases[] = {
      {8, 1e-19L, "0"},
      {8, 0.5L, "0.5"},
      {8, 123456789, "1.2345679E8"},
      // Below 1e-5 the significant digits stay, written out up to 12 decimals.
      {8, 3e-6L, "0.000003"},
      {8, 1.7e-6L, "0.0000017"},
      {8, -1.7e-6L, "-0.0000017"},
      {8, 5.6e-6L, "0.0000056"},
      {8, 9.999999999e-6L, "0.00001"},
      {8, 1.234e-9L, "0.000000001234"},
      {8, -1e-12L, "-0.000000000001"},
      {8, 1.2345678e-6L, "1.2345678E-6"},
      {8, 1.2345e-9L, "1.2345E-9"},
      {8, -1e-13L, "-1E-13"},
      {3, 1.23456e-7L, "0.000000123"},
      {8, 1.5e20L, "1.5E20"},
      {8, 12345678, "12345678"},
      {8, 99999999.7L, "1E8"},
      {8, -2.5L, "-2.5"},
      {8, 1e-5L, "0.00001"},
      {8, 0.1L, "0.1"},
      {8, 2.0L / 3, "0.66666667"},
      {0, 123, "1.2E2"},
      {30, 1.0L / 3, "0.333333333333333333"},
      {3, 0.125L, "0.125"},
      {2, 0.125L, "0.13"},   // an exact tie rounds away from zero
      {2, -0.125L, "-0.13"},
      {2, 2.5L, "2.5"},
      {1, 25, "25"},
      {15, 1e15L, "1E15"},
      {18, 1e15L, "1000000000000000"},
      {8, 1e4000L, "1E4000"},
      {12, 5e-4950L, "0"},
      {8, std::numeric_limits<Extended>::infinity(), "INF"},
      {8, std::numeric_limits<Extended>::quiet_NaN(), "NAN"},
  };
  for (const Case& c : cases) EXPECT_EQ(FloatText(c.digits, c.x), c.text) << c.digits << " " << c.x;
}


// The cut to 0 at the size of what a page shows: below 1e-18 times a size under 1, never for a
// size of 0, and FloatText's own cut for sizes of 1 and more.
TEST_F(FormatTest, ScaledFloatText) {
  // With scale 1e-10 the limit is 1e-28, so 1e-29 becomes 0; with scale 1e-5 it is 1e-23, so 1e-20
  // stays. A scale of 1e6 does not raise the limit to 1e-12, as 2e-18 is still shown.
  const struct {
    Extended x, scale;
    const char* text;
  } cases[] = {
      {1e-20L, 1, "0"},           {1e-20L, 1e-5L, "1E-20"},     {-4.5e-21L, 1e-10L, "-4.5E-21"},
      {1e-29L, 1e-10L, "0"},      {1e-20L, 0, "1E-20"},         {4.33e-601L, 1e-600L, "4.33E-601"},
      {5e-19L, 1e6L, "0"},        {2e-18L, 1e6L, "2E-18"},      {0.25L, 1e-30L, "0.25"},
  };
  for (const auto& c : cases) EXPECT_EQ(ScaledFloatText(8, c.x, c.scale), c.text) << static_cast<double>(c.x);
  // The last argument is the scale for both coordinates. Without it, as in the next check, the
  // same point collapses to zeros.
  EXPECT_EQ(PointText2("A", {1e-300L, -2e-300L}, 14, 1e-300L), "A(1E-300|-2E-300)");
  EXPECT_EQ(PointText2("A", {1e-300L, -2e-300L}, 14), "A(0|0)");
}
TEST_F(FormatTest, SameDigitsWhateverTheSeparator) {
  // The choice between decimals and exponent must not depend on the separator: 1.2345e-9 takes the
  // exponent here just as it does with a point.
  DecimalSeparator = ",";
  EXPECT_EQ(FloatText(8, 1.7e-6L), "0,0000017");
  EXPECT_EQ(FloatText(8, 1.2345e-9L), "1,2345E-9");
  EXPECT_EQ(FloatText(8, 2.25L), "2,25");
  std::string s;
  SignedFloatText(8, s, 1.5e-7L);
  EXPECT_EQ(s, " + 1,5E-7");
}

TEST_F(FormatTest, SignedParenAndGrouped) {
  std::string s;
  SignedFloatText(8, s, -2.5L);
  EXPECT_EQ(s, " - 2.5");
  SignedFloatText(8, s, 1.5e-7L);
  EXPECT_EQ(s, " + 1.5E-7");  // no exponent padded with zeros
  // Zero counts as positive, so a term appended to a sum still gets its plus.
  SignedFloatText(8, s, 0);
  EXPECT_EQ(s, " + 0");
  SignedFloatText(8, s, 1e-30L);  // tiny values are kept
  EXPECT_EQ(s, " + 1E-30");
  ParenFloatText(8, s, -2.5L);
  EXPECT_EQ(s, "(-2.5)");
  ParenFloatText(8, s, 2.5L);
  EXPECT_EQ(s, "2.5");
  GroupedIntText(s, 1234567.4L);
  EXPECT_EQ(s, "1,234,567");
  // Rounding comes before grouping: -999.5 goes away from zero to -1000, which then needs a
  // separator.
  GroupedIntText(s, -999.5L);
  EXPECT_EQ(s, "-1,000");
  GroupedIntText(s, 1e20L);
  EXPECT_EQ(s, "overflow");
  // Eighteen nines still fit and keep every digit, while 1e20 above yields a word instead of a
  // number.
  GroupedIntText(s, 999999999999999999.0L);
  EXPECT_EQ(s, "999,999,999,999,999,999");
  // The decimal separator is still a point here, so both are now equal, and the groups come out
  // parted by blanks.
  ThousandSeparator = ".";
  GroupedIntText(s, 1234567);
  EXPECT_EQ(s, "1 234 567");
}

TEST_F(FormatTest, BlanksAndPadding) {
  std::string s;
  // The count is clamped at both ends: 40 gives 30 blanks and -3 gives none.
  Blanks(40, s);
  EXPECT_EQ(s, std::string(30, ' '));
  Blanks(-3, s);
  EXPECT_EQ(s, "");
  // Text that is too long is treated differently: PadCenter cuts it to the width, PadRight leaves
  // it whole.
  PadCenter("abcdefg", 5, s);
  EXPECT_EQ(s, "abcde");
  PadCenter("ab", 6, s);
  EXPECT_EQ(s, "  ab  ");
  PadRight("abcdefg", 5, s);
  EXPECT_EQ(s, "abcdefg");
  // These three characters take six bytes in UTF-8. Counting bytes would find the text already
  // wider than 5 and add no blanks.
  PadRight("α·β", 5, s);  // widths count characters
  EXPECT_EQ(s, "α·β  ");
  PadLeft("7", 3, s);
  EXPECT_EQ(s, "  7");
  PadColumn("-0.000046455899", 15, s);  // as wide as the column: still one blank
  EXPECT_EQ(s, "-0.000046455899 ");
  PadColumn("1.5", 5, s);
  EXPECT_EQ(s, "1.5  ");
  RepeatStr("ab", 3, s);
  EXPECT_EQ(s, "ababab");
  RepeatStr("ab", -1, s);
  EXPECT_EQ(s, "");
}

TEST_F(FormatTest, EquationsAndExpressions) {
  // The line is a·x + b·y = c. Common factors go, so 2, -4, 6 becomes 1, -2, 3, and halves are
  // scaled up, so 0.5, 1.5, -2 becomes 1, 3, -4. A leading minus may remain in this form, as in -y
  // = 2.
  struct Case {
    Extended a, b, c;
    const char* text;
  } lines[] = {{2, -4, 6, "x - 2·y = 3"},
               {0, 3, 6, "y = 2"},
               {-1, -1, -2, "x + y = 2"},
               {0.5L, 1.5L, -2, "x + 3·y = -4"},
               {3, 0, 9, "x = 3"},
               {0, -2, 4, "-y = 2"},
               {-3, 2, 1, "-3·x + 2·y = 1"}};
  std::string s;
  for (const Case& c : lines) {
    LineEqTextXY(s, c.a, c.b, c.c);
    EXPECT_EQ(s, c.text);
  }
  LineEqText("u", "v", s, 1, -1, 0);
  EXPECT_EQ(s, "u - v = 0");

  // The first three numbers are the normal, the fourth is the right side. A zero normal leaves no
  // variable, and the contradiction 0 = 5 stays visible.
  const std::pair<TVec4, const char*> planes[] = {{{0, 0, 2, 4}, "z = 2"},
                                                  {{1, -1, 0, 0}, "x - y = 0"},
                                                  {{-2, 4, -6, 8}, "x - 2·y + 3·z = -4"},
                                                  {{0, 0, 0, 5}, "0 = 5"}};
  for (const auto& [e, text] : planes) {
    PlaneEqText(e, s);
    EXPECT_EQ(s, text);
  }

  // The three names belong to the three numbers in order, and an empty name makes a plain
  // constant. Zero terms vanish, a coefficient of 1 shows just its name, and if nothing is left
  // the text is 0.
  LinearExprText("", "k", "t", 5, 3, 2, s);
  EXPECT_EQ(s, "5 + 3k + 2t");
  LinearExprText("", "k", "t", 0, -1, 0, s);
  EXPECT_EQ(s, "- k");
  LinearExprText("r", "s", "t", 0, 0, 0, s);
  EXPECT_EQ(s, "0");
  LinearExprText("r", "s", "t", -1, 1, -2.5L, s);
  EXPECT_EQ(s, "- r + s - 2.5t");

  SignedCoefTerm("x", s, -2.5L);
  EXPECT_EQ(s, " - 2.5·x");
  LeadingCoefTerm("x", s, -1);
  EXPECT_EQ(s, "- x");
  PointText2("A", {1.5L, -2}, 27, s);
  EXPECT_EQ(s, "A(1.5|-2)");
  PointText3("P", {1.0L / 3, 0, 2}, 21, s);
  EXPECT_EQ(s, "P(0.33333|0|2)");
}

// Equations in the shortest of their exact forms, at their own size, with the digits they were
// typed with (15 for given equations): never rounded to 8 digits, never brought to whole numbers
// that are not exact, never written at the size of 1 when they are far smaller or larger.
TEST_F(FormatTest, EquationsAtTheirSizeWithTheirDigits) {
  // 1, 0, 0.5 could read x = 0.5 or 2·x = 1, both seven characters, and whole numbers win the tie.
  // For 0.5, 0.5, 0.25 the whole form 2·x + 2·y = 1 is longer, so x + y = 0.5 is expected. A right
  // side of 3E-19 survives here although FloatText alone would print 0.
  const struct {
    Extended a, b, c;
    int digits;
    Extended scale;
    const char* text;
  } lines[] = {
      {3, 4, 0.007000000025L, 15, 0, "3·x + 4·y = 0.007000000025"},
      {3, 4, 7000.000025L, 15, 0, "3·x + 4·y = 7000.000025"},
      {3e-12L, 4e-12L, 7000.000025e-12L, 15, 0, "3·x + 4·y = 7000.000025"},
      {3e12L, 4e12L, 7000.000025e12L, 15, 0, "3·x + 4·y = 7000.000025"},
      {0, 1e-12L, 3e-12L, 15, 0, "y = 3"},
      {1e-20L, 1e-20L, 1e-20L, 15, 0, "x + y = 1"},
      {0, 1, 3e-19L, 15, 0, "y = 3E-19"},
      {1.0L / 3, 1, 2, 15, 0, "0.333333333333333·x + y = 2"},
      {1e6L / 3, 1e6L, 2e6L, 15, 0, "0.333333333333333·x + y = 2"},
      {1, 0, 0.5L, 15, 0, "2·x = 1"},                   // whole numbers on equal length
      {0.5L, 0.5L, 0.25L, 15, 0, "x + y = 0.5"},        // the shorter form
      {7e-20L, 1e-20L, 2.5e-39L, 8, 5e-20L, "7·x + y = 2.5E-19"},
      {-7e-20L, -1e-20L, -2.5e-39L, 8, 5e-20L, "7·x + y = 2.5E-19"},
      {0, -3, 0, 8, 1, "y = 0"},                         // a lone coefficient made positive
      {8, 1e-9L, 32, 8, 1, "8·x + 0.000000001·y = 32"},  // shorter than 8000000000·x + y = 3.2E10
  };
  for (const auto& l : lines) EXPECT_EQ(LineEqTextXY(l.a, l.b, l.c, l.digits, l.scale), l.text) << l.text;
  const struct {
    TVec4 e;
    int digits;
    const char* text;
  } planes[] = {
      {{1e-20L, 2e-20L, 3e-20L, 4e-20L}, 8, "x + 2·y + 3·z = 4"},
      {{2, 0, 0, 1}, 8, "x = 0.5"},  // the whole normal on equal length
      {{1, 1, 1, 3.0000001e-12L}, 15, "x + y + z = 3.0000001E-12"},
      {{2e12L, 1e12L, 0, 9e24L}, 8, "2·x + y = 9E12"},
      {{1.0L / 3, 1.0L / 3, 1.0L / 3, 1}, 15, "x + y + z = 3"},
  };
  // The digit count comes last here, whereas LineEqTextXY takes it before the scale; swapped
  // numbers would still compile.
  for (const auto& p : planes) EXPECT_EQ(PlaneEqText(p.e, 0, p.digits), p.text) << p.text;
  // No exponent padded with zeros.
  EXPECT_EQ(LineEqTextXY(1e-20L, 1e-10L, 1e-20L, 15, 0).find("E-00"), std::string::npos);
  // Whole numbers of any size where exact.
  Extended a = 1e-20L, b = 2e-20L, c = 0;
  ScaleToInt3(a, b, c);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, 0);
  // Dividing by 1.5e12 gives 2, -3, 1. The arguments are changed in place, so they must be set
  // again before each call.
  a = 3e12L, b = -4.5e12L, c = 1.5e12L;
  ScaleToInt3(a, b, c);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, -3);
  EXPECT_EQ(c, 1);
}

TEST_F(FormatTest, ScalingToWholeNumbers) {
  Extended a = 0, b = 0, c = 0, d = 0;
  // All zeros differ between the two functions: ScaleToInt4 turns the first number into 1, so its
  // result is not all zero.
  ScaleToInt3(a, b, c);
  EXPECT_EQ(a + b + c, 0);
  ScaleToInt4(a, b, c, d);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b + c + d, 0);
  // The first nonzero number ends up positive, which flips the signs of the others: -1, -2, 3
  // becomes 1, 2, -3.
  a = -1, b = -2, c = 3;
  ScaleToInt3(a, b, c);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, -3);
  a = 2, b = 0, c = 0;
  ScaleToInt3(a, b, c);
  EXPECT_EQ(a, 1);
  a = 0, b = -5, c = 0;
  ScaleToInt3(a, b, c);
  EXPECT_EQ(b, 1);
  a = -2, b = -4, c = -6, d = 8;
  ScaleToInt4(a, b, c, d);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, 3);
  EXPECT_EQ(d, -4);
}

TEST_F(FormatTest, ColumnsAndPolynomials) {
  std::string s1, s2, s3;
  // The cells are the three rows of one column and must be equally wide: -22.5 fills the five
  // places, shorter numbers are set to the right.
  ColumnCells(s1, s2, s3, 1, -22.5L, 0);
  EXPECT_EQ(s1, "|    1 |");
  EXPECT_EQ(s2, "|-22.5 |");
  EXPECT_EQ(s3, "|    0 |");
  // The arguments are pairs of numerator and denominator. A denominator of 1 is dropped, and 1/3
  // stays a fraction because it is short enough.
  FracColumnCells(s1, s2, s3, 1, 3, -2, 1, 123456, 789011);
  EXPECT_EQ(s1, "|            1/3 |");
  EXPECT_EQ(s2, "|             -2 |");
  EXPECT_EQ(s3, "| 0.156469301442 |");  // 123456/789011 is longer than 12

  Tkoeff k{};
  std::string s;
  PolyText(k, s);
  EXPECT_EQ(s, "0");
  // The index is the power of x. A leading 1 before x^2 is left out, but the linear term keeps it
  // as 1x.
  k[2] = 1, k[1] = -1, k[0] = 1;
  PolyText(k, s);
  EXPECT_EQ(s, "x^2 - 1x + 1");
  k = Tkoeff{};
  k[1] = -1;
  PolyText(k, s);
  EXPECT_EQ(s, " - 1x");
  // Fills all 31 coefficients, from x^30 down to the constant. The text runs to some 385
  // characters, so a cut at 256 would fail the size check.
  k.fill(1.2345L);
  PolyText(k, s);
  EXPECT_EQ(s.substr(0, 26), "1.2345x^30 + 1.2345x^29 + ");
  EXPECT_EQ(s.substr(s.size() - 16), "1.2345x + 1.2345");
  EXPECT_GT(s.size(), 256u);
}

// The digits of huge and tiny values agree with the C library's exact conversion (random
// values hit no exact ties, where the two round differently).
TEST_F(FormatTest, DigitsOfHugeAndTinyValuesAreExact) {
  // A fixed seed and unsigned arithmetic, which wraps by definition, give the same values on every
  // run.
  unsigned seed = 12345;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
  for (int i = 0; i < 400; ++i) {
    const int e = static_cast<int>(next() % 9800) - 4900;
    // Near 1 the formatters may write plain decimals, which the exponent form built below would
    // not match.
    if (e > -20 && e < 20) continue;
    const Extended x = ldexpl(1 + (next() % 1000000) / 1e6L, 0) * powl(10, e);
    if (!std::isfinite(x) || x == 0) continue;
    char ref[64];
    std::snprintf(ref, sizeof ref, "%.14LE", x);  // d.ddddddddddddddE±ddd
    // Works because x is positive: one digit, the point and 14 decimals fill 16 characters, then
    // comes E, and the exponent's sign sits at index 17.
    std::string mant(ref, 16), exp(ref + 17);
    while (mant.back() == '0') mant.pop_back();
    // A mantissa of only zeros after the point, such as 1.00000000000000, is now "1." and must
    // become "1".
    if (mant.back() == '.') mant.pop_back();
    // Must be read before the next line strips the sign from the exponent.
    const bool negExp = exp[0] == '-';
    exp.erase(0, exp.find_first_not_of("+-0"));
    std::string s;
    SignedFloatText(15, s, x);
    // Tiny values go through SignedFloatText, which keeps them, because FloatText would print 0.
    if (negExp) {
      EXPECT_EQ(s, " + " + mant + "E-" + exp);
    } else {
      EXPECT_EQ(FloatText(15, x), mant + "E" + exp);
    }
  }
}

TEST_F(FormatTest, ReturnedTexts) {
  // The x term stays zero, so PolyText has to skip it and give x^2 - 1.
  Tkoeff k{};
  k[2] = 1;
  k[0] = -1;
  const struct {
    std::string returned;
    const char* text;
  } cases[] = {
      {Blanks(3), "   "},
      {GeneralFloatText(6, 1e15L), "1E15"},
      {SignedFloatText(4, -2.5L), " - 2.5"},
      {ParenFloatText(4, -2.5L), "(-2.5)"},
      {GroupedIntText(1234567), "1,234,567"},
      {PadRight("ab", 4), "ab  "},
      {PadLeft("ab", 4), "  ab"},
      {PadColumn("abcd", 4), "abcd "},
      {PadCenter("ab", 6), "  ab  "},
      {RepeatStr("-=", 3), "-=-=-="},
      {LinearExprText("", "k", "t", 5, 3, -1), "5 + 3k - t"},
      {PointText2("P", TVec2{1, -2}, 10), "P(1|-2)"},
      {SignedCoefTerm("y", -2.5L), " - 2.5·y"},
      {LeadingCoefTerm("x", -1), "- x"},
      {LineEqText("x", "y", 1, -2, 3), "x - 2·y = 3"},
      {LineEqTextXY(0, 1, 2), "y = 2"},
      {PlaneEqText(TVec4{1, 0, -1, 0}), "x - z = 0"},
      {PolyText(k), "x^2 - 1"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.returned, c.text);
}
