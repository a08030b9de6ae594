// Regression: the fits against least squares computed independently (40 digits), the result
// lines, the failures, the value table, the chart items and the points as CSV text.
#include "analysis/calc/UregrCalc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/calc/MathFault.h"
#include "core/calc/UCsv.h"
#include "tests/ChartSettingsGuard.h"
#include "tests/core/calc/ExtendedNear.h"

namespace {

using Lines = std::vector<std::string>;

// Pairs xs[i] with ys[i] up to the length of xs, so ys must be at least as long. The degree
// matters only for rtPolynomial, which is why the other types can leave it at 3. Shifts and
// stretches keep their defaults until a test sets them.
TRegrGivens Givens(const std::vector<Extended>& xs, const std::vector<Extended>& ys, int type,
                   int degree = 3) {
  TRegrGivens g;
  for (size_t i = 0; i < xs.size(); ++i) g.points.push_back({TypedOf(xs[i]), TypedOf(ys[i])});
  g.type = type;
  g.degree = degree;
  return g;
}

// Turns the outcome of a fit into one number a table can hold: the message of the MathFault, or 0
// when the fit returns normally. Another kind of exception is not caught here and fails the test.
int FaultOf(const TRegrGivens& g) {
  try {
    FitRegression(g);
  } catch (const MathFault& f) {
    return f.message();
  }
  return 0;
}

Extended Rel(Extended v) { return 2e-16L * std::max<Extended>(1, fabsl(v)); }

// One fit with its shifts dx, dy and stretches sx, sy. A stretch of 0 counts as 1, so the rows
// full of zeros are plain fits.
struct FitCase {
  const char* name;
  std::vector<Extended> xs, ys;
  int type;
  Extended dx, dy, sx, sy;
  // For the power and exponential types r0 and r1 belong to the line through the logarithms: the
  // geometric case has r0 = 0.7023, whose factor is e^0.7023, about 2.02. st is the squared
  // deviation, the residual squares over n - 2, also through the origin: 0.097 / 2 = 0.0485.
  Extended r0, r1, r2, st;  // least squares to 30 digits
};

TEST(RegrCalc, LineTypesAgreeWithIndependentLeastSquares) {
  const FitCase cases[] = {
      {"line", {1, 2, 3, 4, 5, 6, 7, 8}, {2.1L, 3.9L, 6.2L, 7.8L, 10.1L, 12.2L, 13.8L, 16.1L}, rtLine, 0, 0, 0, 0,
       3.571428571428571428571428571429e-2L, 1.997619047619047619047619047619L,
       9.988392866011388613373177871524e-1L, 3.246031746031746031746031746032e-2L},
      {"origin", {1, 2, 3, 4}, {2.1L, 3.9L, 6.2L, 7.8L}, rtOrigin, 0, 0, 0, 0, 0, 1.99L,
       9.991841883936080740117746005046e-1L, 4.85e-2L},
      {"geometric", {1, 2, 3, 4, 5}, {2.0L, 5.8L, 10.5L, 15.7L, 22.6L}, rtGeometric, 0, 0, 0, 0,
       7.023007316810200979541570118254e-1L, 1.496083481773490364115397806000L,
       9.997147792325652246515683976626e-1L, 3.438740743922939258540794196202e-4L},
      {"exponential", {0, 1, 2, 3, 4, 5}, {1.2L, 2.1L, 4.3L, 7.9L, 16.5L, 31.0L}, rtExponential, 0, 0, 0, 0,
       1.346917769602349902865380932120e-1L, 6.585955738217397145702681436663e-1L,
       9.989381635017582066331011223306e-1L, 2.017133845894625342881742293741e-3L},
      {"logarithmic", {1, 2, 4, 8, 16}, {0.1L, 0.8L, 1.3L, 2.2L, 2.7L}, rtLogarithmic, 0, 0, 0, 0, 0.1L,
       9.521787269867158488575502894612e-1L, 9.927073837739288969917958067457e-1L,
       1.066666666666666666666666666667e-2L},
      {"shifted and stretched line", {1, 2, 3, 4, 5}, {3.0L, 2.1L, 1.2L, 0.1L, -1.1L}, rtLine, 1, -2, 2, 0.5L,
       1.57L, -0.255L, 9.954075774971297359357060849598e-1L, 4e-3L},
      {"shifted power function", {0, 1, 2, 3}, {0.5L, 2.9L, 6.1L, 10.2L}, rtGeometric, 0.5L, 0, 0, 2,
       1.089897496163155267892169537391L, 1.549528409076547986904263279561L,
       9.995899813202119532818611980887e-1L, 1.068080949779357150959693888108e-3L},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.name);
    TRegrGivens g = Givens(c.xs, c.ys, c.type);
    // The shift is added before the stretch multiplies: X = sx * (x + dx), and Y likewise. In the
    // shifted line x = 1 becomes 2 * (1 + 1) = 4 and y = 3.0 becomes 0.5 * (3.0 - 2) = 0.5; the
    // expected slope -0.255 and intercept 1.57 hold for X and Y, not for x and y.
    g.dx = TypedOf(c.dx);
    g.dy = TypedOf(c.dy);
    g.sx = TypedOf(c.sx);
    g.sy = TypedOf(c.sy);
    const TRegrFit f = FitRegression(g);
    // A line through the origin has no intercept to fit, so the 0 in its table row is only a
    // filler and r0 is not compared.
    if (c.type != rtOrigin) {
      EXPECT_EXT_NEAR(f.r0, c.r0, Rel(c.r0));
    }
    EXPECT_EXT_NEAR(f.r1, c.r1, Rel(c.r1));
    EXPECT_EXT_NEAR(f.r2, c.r2, Rel(c.r2));
    // Multiplying by st makes the bound relative although Rel is absolute below 1. For the
    // geometric case, with st near 3.4e-4, it is about 5.5e-19; a plain 2e-16 would be some 360
    // times looser.
    EXPECT_EXT_NEAR(f.st, c.st, 8 * Rel(c.st) * c.st);
  }
}

// Coefficients stand in ascending powers, koeff[0] being the constant. Here st divides the
// residual squares by the points less the coefficients: in the first case 0.1237143 / (6 - 3) =
// 0.0412381.
TEST(RegrCalc, PolynomialAgreesWithExactNormalEquations) {
  struct Case {
    std::vector<Extended> xs, ys;
    int degree;
    std::vector<Extended> koeff;
    Extended r2, st;
  };
  const Case cases[] = {
      {{-2, -1, 0, 1, 2, 3}, {4.2L, 0.9L, 0.1L, 1.2L, 3.8L, 9.1L}, 2,
       {3.142857142857142857142857142857e-2L, -3.071428571428571428571428571429e-2L,
        1.010714285714285714285714285714L},
       9.977534405305961856913704618072e-1L, 4.123809523809523809523809523810e-2L},
      {{0, 1, 2, 3, 4, 5, 6}, {1.0L, 0.4L, 2.1L, 5.2L, 4.8L, 9.9L, 12.5L}, 4,
       {8.980519480519480519480519480519e-1L, -1.484018759018759018759018759019L,
        1.578409090909090909090909090909L, -3.148989898989898989898989898990e-1L,
        2.462121212121212121212121212121e-2L},
       9.635180504967912980995564805867e-1L, 2.294610389610389610389610389610L},
      // Far from 0: the normal equations about the mean keep the digits.
      {{1000000, 1000001, 1000002, 1000003, 1000004}, {1, 0, 1, 4, 9.5L}, 2,
       {1.0714307571439e12L, -2.142859328571428571428571428571e6L, 1.071428571428571428571428571429L},
       9.995253915519696250593260560038e-1L, 1.428571428571428571428571428571e-2L},
  };
  for (const Case& c : cases) {
    const TRegrFit f = FitRegression(Givens(c.xs, c.ys, rtPolynomial, c.degree));
    // The fit may lower the degree, and the loop below reads koeff up to the expected one, so a
    // mismatch has to stop the test here.
    ASSERT_EQ(f.degree, c.degree);
    // The bound follows each coefficient's own size, because in the case far from 0 they range
    // from about 1e12 down to 1. It also means that a coefficient of 0 in this table would demand
    // an exact match.
    for (int i = 0; i <= c.degree; ++i) EXPECT_EXT_NEAR(f.koeff[i], c.koeff[i], 1e-15L * fabsl(c.koeff[i])) << i;
    EXPECT_EXT_NEAR(f.r2, c.r2, 1e-16L);
    EXPECT_EXT_NEAR(f.st, c.st, 1e-15L * c.st);
  }
}

// Typed points are the numbers they write: the sums and normal equations are exact, so points on
// a polynomial give that polynomial and no rounding left in other powers, at every size; and
// every figure shown is the exact least-squares figure (python3 fractions) rounded once.
TEST(RegrCalc, TypedPointsFitExactly) {
  // The cells stay text, so that 1e-12 or 1/3 reaches ReadRegrRows as typed and is not rounded to
  // a binary number first. ys must be as long as xs.
  auto rows = [](const std::vector<const char*>& xs, const std::vector<const char*>& ys) {
    std::vector<TRegrRow> r;
    for (std::size_t i = 0; i < xs.size(); ++i) r.push_back({xs[i], ys[i]});
    return r;
  };
  struct Case {
    const char* name;
    std::vector<TRegrRow> rows;
    int type, degree;
    // A power whose coefficient is 0 gets no line, so this can be shorter than degree + 1: y = x
    // fitted with degree 3 has a single line.
    Lines head;  // the equation's lines
    // The three figures depend on each other. In the degree 2 case the correlation 0.99887609 is
    // the root of 0.99775344, and the deviation 0.20307165 is the root of the st value 0.0412381
    // that the same points give in the test above.
    const char *r2, *correlation, *deviation;
  } cases[] = {
      {"y = x, degree 3", rows({"0", "1", "2", "3", "4", "5"}, {"0", "1", "2", "3", "4", "5"}), rtPolynomial, 3,
       {" y =  + 1 x"}, "1", "1", "0"},
      {"y = x at 1e-12", rows({"0", "1e-12", "2e-12", "3e-12", "4e-12"}, {"0", "1e-12", "2e-12", "3e-12", "4e-12"}),
       rtPolynomial, 3, {" y =  + 1 x"}, "1", "1", "0"},
      {"y = x at 1e12", rows({"1e12", "2e12", "3e12", "4e12", "5e12"}, {"1e12", "2e12", "3e12", "4e12", "5e12"}),
       rtPolynomial, 3, {" y =  + 1 x"}, "1", "1", "0"},
      {"y = x far from 0", rows({"1000000000001", "1000000000002", "1000000000003", "1000000000004", "1000000000005"},
                                {"1000000000001", "1000000000002", "1000000000003", "1000000000004", "1000000000005"}),
       rtPolynomial, 3, {" y =  + 1 x"}, "1", "1", "0"},
      {"y = x^2/3 - 1/7", rows({"-1", "0", "1/2", "2", "3"}, {"1/3-1/7", "-1/7", "1/12-1/7", "4/3-1/7", "3-1/7"}),
       rtPolynomial, 4, {" y =  - 0.14285714", "      + 0.33333333 x^2"}, "1", "1", "0"},
      {"degree 2", rows({"-2", "-1", "0", "1", "2", "3"}, {"4.2", "0.9", "0.1", "1.2", "3.8", "9.1"}), rtPolynomial, 2,
       {" y =  + 0.031428571", "      - 0.030714286 x", "      + 1.0107143 x^2"}, "0.99775344", "0.99887609",
       "0.20307165"},
      {"degree 2 far from 0", rows({"1000000", "1000001", "1000002", "1000003", "1000004"}, {"1", "0", "1", "4", "9.5"}),
       rtPolynomial, 2, {" y =  + 1.0714308E12", "      - 2142859.3 x", "      + 1.0714286 x^2"}, "0.99952539",
       "0.99976267", "0.11952286"},
      {"degree 3", rows({"0.5", "1.5", "2.25", "3", "4.75", "6"}, {"1.1", "2.9", "3.4", "3.9", "6.2", "7.75"}),
       rtPolynomial, 3, {" y =  + 0.33737434", "      + 1.8776882 x", "      - 0.29187578 x^2", "      + 0.031102987 x^3"},
       "0.99216283", "0.99607371", "0.33495852"},
      {"line y = 2x + 1/3", rows({"1", "2", "3"}, {"2+1/3", "4+1/3", "6+1/3"}), rtLine, 3,
       {" y = 2 x  + 0.33333333"}, "1", "1", "0"},
      {"line through 0 at 1e12", rows({"1e12", "2e12", "3e12"}, {"3e12", "6e12", "9e12"}), rtOrigin, 3, {" y = 3 x"},
       "1", "1", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TRegrGivens g;
    g.points = ReadRegrRows(c.rows).points;
    g.type = c.type;
    g.degree = c.degree;
    const Lines lines = RegrResultLines(FitRegression(g));
    const std::size_t n = c.head.size();
    // Index of the R² line. A polynomial has a title, a blank, n equation lines and another blank
    // before it, so three equation lines put it at 6. The other types have one equation line, two
    // blanks and a count line, which makes it 6 whatever the equation is.
    const std::size_t at = c.type == rtPolynomial ? 2 + n + 1 : 6;
    // Covers the three figures read below and also the range copied for the equation, which ends
    // before index at.
    ASSERT_GE(lines.size(), at + 3);
    EXPECT_EQ(Lines(lines.begin() + 2, lines.begin() + 2 + static_cast<long>(n)), c.head);
    EXPECT_EQ(lines[at], std::string("Bestimmtheitsmaß = ") + c.r2);
    EXPECT_EQ(lines[at + 1], std::string("Korrelationskoeff. = ") + c.correlation);
    EXPECT_EQ(lines[at + 2], std::string("Standardabweichung = ") + c.deviation);
  }
}

// Shifts and stretches are typed numbers too, and values of terms with functions carry their
// rounding: a coefficient within what it moves them is 0.
TEST(RegrCalc, ShiftsAndComputedValues) {
  TRegrGivens g;
  g.points = ReadRegrRows({{"0.1", "0.3"}, {"0.2", "0.4"}, {"0.3", "0.5"}, {"0.7", "0.9"}}).points;
  g.type = rtPolynomial;
  g.degree = 2;
  // Traced for two points: (0.1, 0.3) becomes X = 10 * (0.1 - 0.1) = 0 and Y = 1, and (0.7, 0.9)
  // becomes X = 6 and Y = 1.6.
  ASSERT_TRUE(ReadRegrField("-0.1", g.dx));
  ASSERT_TRUE(ReadRegrField("0.7", g.dy));
  ASSERT_TRUE(ReadRegrField("10", g.sx));
  ASSERT_TRUE(ReadRegrField("", g.sy));  // 0: counts as 1
  // X = 10x - 1, Y = y + 0.7: Y = X/10 + 1.
  EXPECT_EQ(RegrResultLines(FitRegression(g))[2], " y =  + 1");
  EXPECT_EQ(RegrResultLines(FitRegression(g))[3], "      + 0.1 x");

  // Clears the shifts and stretches set above, which would otherwise act on the square roots too.
  g = {};
  g.points = ReadRegrRows({{"sqrt(2)", "sqrt(2)"}, {"sqrt(3)", "sqrt(3)"}, {"sqrt(5)", "sqrt(5)"}, {"sqrt(7)", "sqrt(7)"}}).points;
  g.type = rtPolynomial;
  g.degree = 2;
  Lines lines = RegrResultLines(FitRegression(g));
  // The blank right after the x line is part of the check: it shows that the square term was
  // dropped, just as the missing first line shows it for the constant.
  EXPECT_EQ(Lines(lines.begin() + 2, lines.begin() + 4), (Lines{" y =  + 1 x", ""}));
  EXPECT_EQ(lines.back(), "Standardabweichung = 0");
  g.type = rtLine;
  lines = RegrResultLines(FitRegression(g));
  // Unlike the polynomial, the line type prints an intercept of 0.
  EXPECT_EQ(lines[2], " y = 1 x  + 0");
  // Points on y = x² as a power function: the logarithms are rounded, the exponent is 2.
  g.points = ReadRegrRows({{"1", "1"}, {"2", "4"}, {"3", "9"}, {"10", "100"}}).points;
  // With y = x² the line through the logarithms has intercept 0 and slope 2, so the factor is e^0
  // = 1.
  g.type = rtGeometric;
  lines = RegrResultLines(FitRegression(g));
  EXPECT_EQ(lines[2], " y = 1 x^2");
  EXPECT_EQ(lines[6], "Bestimmtheitsmaß = 1");
}

// A poll that says stop ends the fit, which says so.
TEST(RegrCalc, StoppedFit) {
  TRegrGivens g;
  for (int i = 0; i < 1000; ++i) g.points.push_back({TypedOf(i), TypedOf(i % 17)});
  g.type = rtPolynomial;
  g.degree = 20;
  EXPECT_FALSE(FitRegression(g, [] { return true; }).complete);
  // The same givens complete without a poll, so the result above can only come from the poll and
  // not from the data or the high degree.
  EXPECT_TRUE(FitRegression(g).complete);
}

TEST(RegrCalc, ResultLines) {
  // The exact line: slope 2, intercept 0, R² 1 and no deviation; its inverse has slope 0.5.
  EXPECT_EQ(RegrResultLines(FitRegression(Givens({1, 2, 3}, {2, 4, 6}, rtLine))),
            (Lines{" Lineare Regression", "", " y = 2 x  + 0", "", "", "3 Werte ", "Bestimmtheitsmaß = 1",
                   "Korrelationskoeff. = 1", "Standardabweichung = 0", "", "Umkehrfunktion",
                   " y = 0.5 x  + 0"}));
  const TRegrFit origin = FitRegression(Givens({1, 2, 3}, {2, 4, 6}, rtOrigin));
  EXPECT_EQ(RegrResultLines(origin)[2], " y = 2 x");
  // The chart window: x from 1 to 3 and y from 2 to 6 give -1 to 4 and -1 to 7, which is one unit
  // beyond the data once 0 is included.
  EXPECT_EQ(origin.x1, -1);
  EXPECT_EQ(origin.x2, 4);
  EXPECT_EQ(origin.y1, -1);
  EXPECT_EQ(origin.y2, 7);

  // Degree 5 on 4 points is lowered to 3 and passes through every point.
  std::vector<Extended> xs, ys;
  // The points are (1, -1), (2, 6), (3, 25) and (4, 62). Four points determine at most a cubic,
  // and then no point is left over for the deviation (4 - 4 = 0), which must still be shown as 0.
  for (int i = 1; i <= 4; ++i) {
    xs.push_back(i);
    ys.push_back(i * i * i - 2);
  }
  const TRegrFit cube = FitRegression(Givens(xs, ys, rtPolynomial, 5));
  EXPECT_EQ(cube.degree, 3);
  EXPECT_EQ(RegrResultLines(cube),
            (Lines{" Polynom-Regression", "", " y =  - 2", "      + 1 x^3", "", "Bestimmtheitsmaß = 1",
                   "Korrelationskoeff. = 1", "Standardabweichung = 0"}));

  // The count line shows the whole number of points.
  std::vector<Extended> many, values;
  // The y values cycle through 0 to 6 because equal ones would be refused; three digits in the
  // count show that it is not cut to a narrow width.
  for (int i = 0; i < 123; ++i) {
    many.push_back(i);
    values.push_back(i % 7);
  }
  EXPECT_EQ(RegrResultLines(FitRegression(Givens(many, values, rtLine)))[5], "123 Werte ");

  // A power function whose factor is below 1 still has its inverse.
  const TRegrFit power = FitRegression(Givens({1, 2, 4}, {0.5L, 2, 8}, rtGeometric));
  // The points lie on y = 0.5 x², whose inverse is (2x)^0.5 = 1.4142136 x^0.5. The logarithm of
  // the factor is negative here, and that must not suppress the inverse.
  EXPECT_EQ(RegrResultLines(power).back(), " y = 1.4142136 x^0.5");
}

TEST(RegrCalc, DataTheFitCannotTakeGivesItsMessage) {
  // A message of 0 means that the fit is accepted.
  struct Case {
    const char* name;
    std::vector<Extended> xs, ys;
    int type, degree, message;
  };
  // Some cases turn on arithmetic. Beyond the range, y = 10^(10000 x), so the factor per unit of x
  // is 10^10000, more than an Extended can hold. Two distinct x values cannot determine the four
  // coefficients of degree 3, though there are four points. With all x equal, a line through the
  // origin still has a slope: 12 / 12 = 1.
  const Case cases[] = {
      {"two points", {1, 2}, {1, 2}, rtLine, 3, 3},
      {"power function at x = 0", {0, 1, 2}, {1, 2, 3}, rtGeometric, 3, 21},
      {"logarithm of a negative x", {-1, 1, 2}, {1, 2, 3}, rtLogarithmic, 3, 21},
      {"exponential of y = 0", {1, 2, 3}, {1, 0, 3}, rtExponential, 3, 21},
      {"all x equal", {2, 2, 2}, {1, 2, 3}, rtLine, 3, 21},
      {"all y equal", {1, 2, 3}, {5, 5, 5}, rtLine, 3, 21},
      {"all y 0 through the origin", {1, 2, 3}, {0, 0, 0}, rtOrigin, 3, 21},
      {"all y equal, polynomial", {1, 2, 3, 4}, {5, 5, 5, 5}, rtPolynomial, 2, 21},
      {"two x values for degree 3", {1, 1, 2, 2}, {1, 2, 3, 4}, rtPolynomial, 3, 21},
      {"exponential beyond the range", {0, 1e-4L, 2e-4L}, {1, 10, 100}, rtExponential, 3, 21},
      {"all x equal through the origin", {2, 2, 2}, {1, 2, 3}, rtOrigin, 3, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(FaultOf(Givens(c.xs, c.ys, c.type, c.degree)), c.message) << c.name;
}

TEST(RegrCalc, ReadingTheGrid) {
  // A row without x is skipped, an empty y counts as 0; the last bad row is reported, its y
  // cell when both are bad.
  TRegrPoints r = ReadRegrRows({{"1", "2"}, {"", "5"}, {"3", ""}, {" 2*2 ", "1,5"}, {"  ", ""}});
  // Skipped rows leave no gap: points[1] comes from the third grid row, so an index into points is
  // not a row number. The count is asserted before the indexing.
  ASSERT_EQ(r.points.size(), 3u);
  // Rows and columns of a bad cell count from 1, which leaves 0 free to mean that there is none.
  EXPECT_EQ(r.badRow, 0);
  EXPECT_EQ(r.points[1].x.q, 3);
  EXPECT_EQ(r.points[1].y.q, 0);
  EXPECT_EQ(r.points[2].x.q, 4);
  // The comma is read as a decimal sign, and the value is held as the exact rational 3/2.
  EXPECT_EQ(r.points[2].y.q, mpq_class(3, 2));
  r = ReadRegrRows({{"1", "2+"}, {"x(", "1"}, {"2", "3"}});
  EXPECT_EQ(r.badCol, 1);
  EXPECT_EQ(r.badRow, 2);
  r = ReadRegrRows({{"1", "2"}, {"x(", "(("}});
  EXPECT_EQ(r.badCol, 2);
  EXPECT_EQ(r.badRow, 2);
}

TEST(RegrCalc, ValueTable) {
  const TRegrFit line = FitRegression(Givens({0, 50, 100}, {1, 2, 3.5L}, rtLine));
  Lines t = RegrValueTable(line, -1, 101, 1);
  // Both ends are included, -1 to 101 making 103 rows, below two heading lines.
  ASSERT_EQ(t.size(), 2u + 103u);
  EXPECT_EQ(t[0], "  x:        f(x):     ");
  EXPECT_EQ(t[1], "  --------- --------- ");
  // Two blanks of indent, a column of nine characters and one blank make up the 12 characters
  // compared.
  EXPECT_EQ(t[2].substr(0, 12), "  -1        ");
  EXPECT_EQ(t[3].substr(0, 12), "  0         ");
  EXPECT_EQ(t.back().substr(0, 12), "  101       ");
  // Columns that fill their width keep a blank after them.
  for (const std::string& row : RegrValueTable(line, -0.0123457L, 0.1L, 0.0333333L))
    EXPECT_NE(row.find_first_of(' ', 2), std::string::npos) << row;
  // Equal bounds give one row. Its x has ten characters, one more than the column, so the row must
  // grow instead of cutting digits or running into the value.
  t = RegrValueTable(line, -1.2345678L, -1.2345678L, 1);
  EXPECT_EQ(t[2].substr(0, 14), "  -1.2345678 0");

  EXPECT_THROW(RegrValueTable(line, 0, 1, 0), MathFault);
  // NaN needs its own case: a comparison such as step <= 0 is false for it, so a check written
  // that way alone would let it through.
  for (Extended step : {0.0L, -1.0L, static_cast<Extended>(NAN)}) {
    try {
      RegrValueTable(line, 0, 1, step);
      ADD_FAILURE() << "no fault";
    } catch (const MathFault& f) {
      EXPECT_EQ(f.message(), 22);
    }
  }
  try {
    // This would be about 1e12 rows; the size has to be refused before the table is built.
    RegrValueTable(line, 0, 1e9L, 1e-3L);
    ADD_FAILURE() << "no fault";
  } catch (const MathFault& f) {
    EXPECT_EQ(f.message(), 39);
  }

  // The logarithmic type starts at the step when the table starts at 0 or below.
  const TRegrFit log = FitRegression(Givens({1, 2, 4}, {0, 1, 2}, rtLogarithmic));
  t = RegrValueTable(log, -1, 1, 0.5L);
  // Only x = 0.5 and x = 1 remain, below the two headings. The points lie on the logarithm to base
  // 2, which gives -1 and 0.
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[2], "  0.5       -1        ");
  EXPECT_EQ(t[3], "  1         0         ");

  // Beyond the range the table shows "---".
  const TRegrFit tens = FitRegression(Givens({0, 1, 2}, {1, 10, 100}, rtExponential));
  // The fit is 10^x, and an Extended ends near 1.19e4932. So 4931 still has a value and 4933 has
  // none; the row for 4932 lies just under the limit and is not checked.
  t = RegrValueTable(tens, 4931, 4934, 1);
  ASSERT_EQ(t.size(), 6u);
  EXPECT_NE(t[2].find("E4931"), std::string::npos) << t[2];
  EXPECT_EQ(t[4], "  4933      ---       ");
  EXPECT_EQ(t[5], "  4934      ---       ");
}

TEST(RegrCalc, ChartHasTheCurvePerColumnAndThePointsAsMarks) {
  ChartSettingsGuard guard;
  RChartModel m;
  m.SetSize(470, 380);
  const TRegrFit line = FitRegression(Givens({1, 2, 3, 4}, {2.1L, 3.9L, 6.2L, 7.8L}, rtLine));
  ResetRegrChart(m, line);
  DrawRegrChart(m, line);
  std::vector<RChartItem> lines, marks;
  for (const RChartItem& it : m.Items()) {
    if (it.kind == RChartItem::kMark) marks.push_back(it);
    // Axes and grid can be lines too, so the colour is what picks out the curve.
    if (it.kind == RChartItem::kLine && it.color == GraphColors[1]) lines.push_back(it);
  }
  ASSERT_EQ(marks.size(), 4u);
  EXPECT_EQ(marks[2].x1, 3);
  // The mark stands at the given y, not on the fitted line, which has about 5.97 at x = 3.
  EXPECT_EQ(marks[2].y1, 6.2);
  EXPECT_EQ(marks[2].mark, 17);
  EXPECT_EQ(marks[2].color, GraphColors[2]);
  // One segment for each pixel column of the plot area.
  ASSERT_EQ(static_cast<long>(lines.size()), static_cast<long>(m.PlotRect().width()));
  EXPECT_EQ(lines.front().x1, m.Scale1X().RangeLow);
  EXPECT_NEAR(lines.back().x2, m.Scale1X().RangeHigh, 1e-9);
  EXPECT_EQ(lines.front().color, GraphColors[1]);
  for (const RChartItem& it : lines)
    EXPECT_NEAR(it.y1, static_cast<double>(line.r1) * it.x1 + static_cast<double>(line.r0), 1e-9);

  // The logarithmic curve starts one column right of 0.
  const TRegrFit log = FitRegression(Givens({1, 2, 4}, {0, 1, 2}, rtLogarithmic));
  // The bounds go in as x low, y low, x high, y high: x runs from -2 to 6, which is where the 8.0
  // below comes from.
  m.SetRange(1, -2, -2, 6, 4);
  // Drawn without a reset. The first curve item must already belong to the new fit, so drawing has
  // to replace the items of the line before it.
  DrawRegrChart(m, log);
  const double d = 8.0 / m.PlotRect().width();
  bool first = true;
  for (const RChartItem& it : m.Items()) {
    if (it.kind != RChartItem::kLine || it.color != GraphColors[1]) continue;
    if (first) {
      EXPECT_NEAR(it.x1, d, 1e-12);
    }
    first = false;
    EXPECT_GT(it.x1, 0);
  }

  // Where the values leave the range the curve breaks.
  const TRegrFit tens = FitRegression(Givens({0, 1, 2}, {1, 10, 100}, rtExponential));
  // x runs from 300 to 320, and 10^x passes the largest double, about 1.8e308, near x = 308.25. An
  // Extended could go on, but the chart items hold doubles, so the curve must end there.
  m.SetRange(1, 300, 0, 320, 1);
  DrawRegrChart(m, tens);
  double last = 0;
  for (const RChartItem& it : m.Items())
    if (it.kind == RChartItem::kLine && it.color == GraphColors[1]) last = std::max(last, it.x2);
  EXPECT_GT(last, 307.5);
  EXPECT_LT(last, 308.5);

  // Without a plot area there is no curve, only the points.
  RChartModel tiny;
  tiny.SetSize(40, 30);
  ResetRegrChart(tiny, line);
  DrawRegrChart(tiny, line);
  for (const RChartItem& it : tiny.Items()) EXPECT_NE(it.color, GraphColors[1]);
  EXPECT_EQ(std::count_if(tiny.Items().begin(), tiny.Items().end(),
                          [](const RChartItem& it) { return it.kind == RChartItem::kMark; }), 4);
}

TEST(RegrCalc, PointsAsCsvText) {
  // The second row holds nothing but blanks and is dropped; the third has only a y and stays, with
  // its blank x written as it is.
  const std::vector<TRegrRow> rows = {{"1.5", "2"}, {"", " "}, {" ", "x"}, {"3,5", "-1e-3"}};
  struct Case {
    const char *separator, *decimal;
    Lines lines;
  };
  const Case cases[] = {
      {";", ".", {"1.5;2", " ;x", "3.5;-1e-3"}},
      {";", ",", {"1,5;2", " ;x", "3,5;-1e-3"}},
      {",", ".", {"1.5,2", " ,x", "3.5,-1e-3"}},
      // Both "," would make 1,5,2 of 1.5 and 2: the numbers keep their point.
      {",", ",", {"1.5,2", " ,x", "3.5,-1e-3"}},
  };
  for (const Case& c : cases) {
    const Lines lines = RegrCsvLines(rows, c.separator, c.decimal);
    EXPECT_EQ(lines, c.lines) << c.separator << c.decimal;
    const std::vector<TRegrRow> back = RegrCsvRows(lines, c.separator, {});
    // The dropped row is not restored, so the rows after it move up by one when the text is read
    // back.
    ASSERT_EQ(back.size(), 3u);
    // With ";" the number comes back with the chosen decimal sign; with "," as separator it has a
    // point in both cases.
    EXPECT_EQ(back[0].x, std::string("1") + (c.separator[0] == ';' ? c.decimal : ".") + "5");
    EXPECT_EQ(back[0].y, "2");
  }

  // Split at the first separator; a line without one leaves its row as it was (empty beyond
  // the rows held); nothing is cut; 1023 rows at most.
  Lines lines(1100, "7");
  lines[0] = "1;2;3";
  lines[1] = std::string(600, '9') + ";" + std::string(600, '8');
  lines[3] = "";
  const std::vector<TRegrRow> held = {{"a", "b"}, {"c", "d"}, {"e", "f"}, {"g", "h"}};
  const std::vector<TRegrRow> read = RegrCsvRows(lines, ";", held);
  ASSERT_EQ(read.size(), static_cast<size_t>(RegrGridRows));
  EXPECT_EQ(read[0].x, "1");
  // What follows the first separator belongs to y, further separators included.
  EXPECT_EQ(read[0].y, "2;3");
  EXPECT_EQ(read[1].x.size(), 600u);
  EXPECT_EQ(read[1].y.size(), 600u);
  EXPECT_EQ(read[2].x, "e");
  EXPECT_EQ(read[2].y, "f");
  EXPECT_EQ(read[3].x, "g");
  EXPECT_EQ(read[4].x, "");
  EXPECT_EQ(read[4].y, "");

  // Stricter than RegrCsvLines: cells are trimmed, and a row missing either cell is left out.
  EXPECT_EQ(RegrExportLines({{" 1 ", " 2 "}, {"3", ""}, {"", "4"}, {"5", "6"}}), (Lines{"1;2", "5;6"}));

  // Mixed line ends and uneven rows: the second row has one field and so keeps the held one, the
  // third has three, of which the first two are used.
  TCsvTable table = ReadCsvTable("1;2\r\n3\n4;5;6\n", false);
  table.rows.resize(1100, {"8", "9"});
  const std::vector<TRegrRow> imported = RegrImportRows(table, held);
  ASSERT_EQ(imported.size(), static_cast<size_t>(RegrGridRows));
  EXPECT_EQ(imported[1].x, "c");
  EXPECT_EQ(imported[1].y, "d");
  // Here the text is already split into fields, so y is 5 alone, where RegrCsvRows would have kept
  // "5;6".
  EXPECT_EQ(imported[2].y, "5");
  EXPECT_EQ(imported[1022].x, "8");
}

}  // namespace
