#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "tests/core/calc/ExtendedNear.h"
#include "core/calc/UCalc.h"
#include "core/calc/Umath.h"
#include "tests/EvaluatorGuard.h"

namespace {

constexpr Extended NoValue = std::numeric_limits<Extended>::quiet_NaN();
constexpr Extended E = 2.71828182845904523536L;

struct Row {
  const char* term;
  Extended value;  // NoValue: not checked
  int code;
  int angleMode = 1;
};

// Keeps the globals of the evaluator as a test found them.
class EvaluateTest : public ::testing::Test {
 protected:
  EvaluatorGuard guard_;

  void Check(const std::vector<Row>& rows, Extended x) {
    for (const Row& r : rows) {
      AngleMode = r.angleMode;
      Extended value = 0;
      int code = 0;
      Evaluate(r.term, value, code, x);
      EXPECT_EQ(code, r.code) << '"' << r.term << '"';
      if (!std::isnan(r.value)) {
        EXPECT_EXT_NEAR(value, r.value, 2e-18L * fmaxl(1, fabsl(r.value))) << '"' << r.term << '"';
      }
    }
  }
};

// Terms and their outcomes (X = 3, K = 4): implicit products, aliases, signs and powers,
// decimal commas, constants, and the codes of what fails.
const std::vector<Row> TermRows = {
    {"2x", 6, 0},
    {"2k", 8, 0},
    {"2K", 8, 0},
    {"2e", 2 * E, 0},
    {"2e5", 200000, 0},
    {"2exp(1)", 2 * E, 0},
    {"2Exp(1)", 2 * E, 0},
    {"sqr(9)", 3, 0},
    {"sqr 9", 81, 0},
    {"arcsin(1)", 90, 0, 0},
    {"fac(5)", 120, 0},
    {"FAK5", 120, 0},
    {"-2^2", -4, 0},
    {"(-2)^2", 4, 0},
    {"2*-3^2", -18, 0},
    {"(-8)^(1/3)", NoValue, 12},  // read as "(0-8)^(1/3)": the position after the exponent
    {"0^0", 1, 0},
    {"0^-1", 0, 1},  // a zero divisor
    {"2^3^2", NoValue, 1003},
    {"2+", NoValue, 3},
    {"1/0", 0, 1},
    {"ln(0)", 0, 1},
    {"sqrt(-4)+1", NoValue, 1},
    {"", 0, 1001},
    {"   ", 0, 1001},
    {"+", 0, 1001},
    {"(2+3", 0, 1002},
    {")2(", NoValue, 1003},
    {"1,5+,5", 2, 0},
    {".5", 0.5L, 0},
    {"+3", 3, 0},
    {"int(-2.5)", -3, 0},
    {"int(-2)", -2, 0},
    {"sgn(0)", 0, 0},
    {"atanh(0.5)", 0.549306144334054845697L, 0},
    {"acoth(0.5)", NoValue, 1},
    {"PI2", NoValue, 1003},
    {"X(X+1)", 12, 0},
    {"e#", E, 0},
    {"e#+E#", NoValue, 1003},
    {"sin(30)", 0.5L, 0, 0},
    {"sin(100)", 1, 0, 2},
    {"atan(1)", Pi / 4, 0},
};

// Faults inside arguments, powers, factorials and INT, and their outcomes: a fault anywhere
// in the term gives its code, whatever follows it.
const std::vector<Row> FaultRows = {
    {"sin(1/0)", 0, 1},
    {"abs(1/0)", 0, 1},
    {"sqrt(2+)", NoValue, 8},         // the ")" where a factor was expected
    {"sin((-8)^(1/3))", NoValue, 16},  // read as "SIN((0-8)^(1/3))": the position after the exponent
    {"(1/0)^2", 0, 1},  // a number after "^" does not clear an earlier failure
    {"(2+)^2", NoValue, 4},
    {"fak(-1)", NoValue, 1},
    {"fak(-0.5)", NoValue, 1},
    {"fak(1755)", 0, 1},
    {"fak(1e300)", 0, 1},
    {"fak(1755)+fak(3)", 0, 1003},
    {"fak(3)+fak(1755)", 0, 1},
    {"int(-2.00000001)", -3, 0},
    {"int(2.9)", 2, 0},
    {"10^15", 1e15L, 0},
    {"asinh(-1e10)", -23.7189981105004021496L, 0},  // no logarithm of 0 for large negative x
    // no square beyond the range: A*A overflows from about 1e2466 on
    {"asinh(1e3000)", 6908.44842616269699736339L, 0},
    {"acosh(1e3000)", 6908.44842616269699736339L, 0},
    {"asinh(-1e4900)", -11283.3601028513837969976L, 0},
    {"acosh(3e2466)", 5679.96659879254471178918L, 0},
    {"asinh(1e2465)", 5676.56540141088255641377L, 0},
    {"log(1000)", 3, 0},
};

// Names without an argument apply to 1; a variable or constant followed by a name multiplies.
const std::vector<Row> NameRows = {
    {"SIN", sinl(1), 0},
    {"SIN-1", sinl(1) - 1, 0},
    {"E^2", E * E, 0},
    {"E", E, 0},
    {"WX", 3 * E, 0},
    {"XSIN(X)", 3 * sinl(3), 0},
    {"2int(x)", 6, 0},
    {"sin", sinl(1), 0},
    {"cos(0)+tan(0)+cot(1)", 1 + 1 / tanl(1), 0},
    {"sinh(1)-cosh(1)", -1 / E, 0},
    {"tanh(0)+coth(1)", (E * E + 1) / (E * E - 1), 0},
    {"asinh(0)+acosh(1)+atanh(0)", 0, 0},
    {"acosh(0.5)", NoValue, 1},
    {"atanh(1)", NoValue, 1},
    {"coth(0)", NoValue, 1},
    // Saturated where e^|x| overflows; the same digits below that.
    {"tanh(20000)", 1, 0},
    {"coth(-20000)", -1, 0},
    {"tanh(-1e4000)+coth(1e4000)", 0, 0},
    {"tanh(11000)", 1, 0},
    {"coth(0.5)", (E + 1) / (E - 1), 0},
    {"cot(0)", NoValue, 1},
    {"asin(2)", NoValue, 1},
    {"acos(-1)", Pi, 0},
    {"acos(0)", 90, 0, 0},
    {"acos(1.5)", NoValue, 1},
    {"log(-1)", 0, 1},
    {"exp(2)", E * E, 0},
    {"y+z+k", 4, 0},
    {"abs(-2)+sqr 3", 11, 0},
    {"atn(1)+arctan(1)", Pi / 2, 0},
    {"asin(1)", 100, 0, 2},
};

// Numbers, operators and reading failures.
const std::vector<Row> ReadingRows = {
    {"2E-3", 0.002L, 0},
    {"1.5e3", 1500, 0},
    {"2.", 2, 0},
    {"2.E", 2 * E, 0},  // no exponent: the constant e after the number 2.
    {"2E+", NoValue, 5},
    {"2E*3", 6 * E, 0},  // no exponent: the constant e
    {"1e5000", 0, 1},
    {"1e-5000", 0, 0},
    {"0.000e5000", 0, 0},
    {"1.2.3", NoValue, 1003},
    {"2*(3+4)/7-1", 1, 0},
    {"3(x+1)", 12, 0},
    {")(", NoValue, 1003},
    {"(1)(2)", 2, 0},
    {"2#", NoValue, 1003},
    {"2ä", NoValue, 1003},
    {"x^0.5", sqrtl(3), 0},
    {"(-2)^3", -8, 0},
    {"(-2)^-2", 0.25L, 0},
    {"10^5000", 0, 1},
    {"10^5000+1", 0, 1003},
    {"1/0+1", 0, 1003},
    {"--2", 2, 0},
    {"2*+3", NoValue, 1003},
    {"-", NoValue, 3},
    {"0.1+0.2", 0.3L, 0},
    {"1e4000*1e4000", 0, 1},
    {"x/(x-3)", 0, 1},
};

// What a pupil types and what it means in a textbook (values from 40-digit references), each
// at its own x; NoValue with a code: refused, as a term that cannot be read.
struct PupilRow {
  const char* term;
  Extended x;
  Extended value;
  int code;
  int angleMode = 1;
};

const std::vector<PupilRow> PupilRows = {
    // A digit right after a variable or constant is no part of it: the term is refused.
    {"3x2-3", 2, NoValue, 1003},
    {"x2+1", 3, NoValue, 1003},
    {"e^x2", 2, NoValue, 1003},
    {"pi2", 0, NoValue, 1003},
    {"2pi2", 0, NoValue, 1003},
    {"x 2", 3, NoValue, 1003},
    {"k2", 0, NoValue, 1003},
    {"e#2", 0, NoValue, 1003},
    {"x.5", 3, NoValue, 1003},
    // A function directly followed by "^" is refused; e^ is the power of e.
    {"sin^2(x)", 1, NoValue, 1003},
    {"cos^2 x + sin^2 x", 1, NoValue, 1003},
    {"sin^2(30)", 0, NoValue, 1003, 0},
    {"sin^2", 0, NoValue, 4},
    {"exp^2", 0, NoValue, 4},
    {"e^2", 0, E * E, 0},
    {"sin(x)^2", 3, 0.0199148566748169897271738510385L, 0},
    // A minus after an operator applies to the whole power, as a leading one does.
    {"2*-3^2", 0, -18, 0},
    {"1--x^2", 2, 5, 0},
    {"x/-x^2", 3, -0.333333333333333333333333333333L, 0},
    {"2*-x^2+8", 2, 0, 0},
    {"x^2*-x^3", 2, -32, 0},
    {"-x^2", 3, -9, 0},
    {"(-x)^2", 3, 9, 0},
    {"2^-2", 0, 0.25L, 0},
    {"2*(-3)^2", 0, 18, 0},
    // An e followed, as typed, by a blank (or a sign and a blank) begins no exponent.
    {"2e - 3", 0, 2.43656365691809047072057494271L, 0},
    {"2e + 1", 0, 6.43656365691809047072057494271L, 0},
    {"3e - 2x", 1, 6.15484548537713570608086241406L, 0},
    {"2e- 3", 0, 2.43656365691809047072057494271L, 0},
    {"2e -3", 0, 2.43656365691809047072057494271L, 0},
    {"2e-3", 0, 0.002L, 0},
    {"2 e-3", 0, 0.002L, 0},
    {"2e3", 0, 2000, 0},
    {"2,5e - 1", 0, 5.79570457114761308840071867838L, 0},
    {"2. e - 3", 0, 2.43656365691809047072057494271L, 0},
    // Hyperbolic functions and their inverses keep their digits at every argument.
    {"1E13*sinh(1E-13)", 0, 1, 0},
    {"1E15*tanh(1E-15)", 0, 1, 0},
    {"1E15*asinh(-1E-15)", 0, -1, 0},
    {"1E15*atanh(1E-15)", 0, 1, 0},
    {"1E16*acoth(1E16)", 0, 1, 0},
    {"1E20*sinh(1E-20)", 0, 1, 0},
    {"1E-10*coth(1E-10)", 0, 1, 0},
    {"2^24*acosh(1+2^-50)", 0, 0.707106781186547472064429072646L, 0},
    {"acoth(1+2^-40)", 0, 14.2095172014791062167287016703L, 0},
    {"atanh(1-2^-40)", 0, 14.2095172014786514693778152061L, 0},
    {"tanh(0.5)", 0, 0.462117157260009758502318483644L, 0},
    {"sinh(20)", 0, 242582597.704895137953976604051L, 0},
};

}  // namespace

TEST_F(EvaluateTest, TermsAndTheirOutcomes) {
  VarK = 4;
  Check(TermRows, 3);
}

TEST_F(EvaluateTest, FaultsAndTheirOutcomes) {
  VarK = 4;
  Check(FaultRows, 3);
}

TEST_F(EvaluateTest, NamesAndFunctions) {
  VarK = 4;
  VarY = 0;
  VarZ = 0;
  Check(NameRows, 3);
}

TEST_F(EvaluateTest, NumbersAndReading) { Check(ReadingRows, 3); }

// The terms of the demonstration file and of the help pages read as they are known to read: the
// same code and, bit for bit, the same value.
TEST_F(EvaluateTest, DemonstrationAndHelpTermsKeepTheirValues) {
  const struct {
    const char* term;
    int angleMode;
    Extended x;
    int code;
    Extended value;
  } known[] = {
#include "tests/core/calc/KnownTerms.inc"
  };
  VarY = 0.4L;
  VarK = 3;
  for (const auto& k : known) {
    AngleMode = k.angleMode;
    Extended value = 0;
    int code = -1;
    EvaluateUncached(k.term, value, code, k.x);
    EXPECT_EQ(code, k.code) << '"' << k.term << "\" x=" << static_cast<double>(k.x);
    if (code == 0) {
      EXPECT_EQ(value, k.value) << '"' << k.term << "\" x=" << static_cast<double>(k.x);
    }
  }
}

// Each pupil's term, read anew and from its compiled program, as the textbook reads it.
TEST_F(EvaluateTest, PupilTermsMeanWhatTheTextbookMeans) {
  for (const PupilRow& r : PupilRows)
    for (int pass = 0; pass < 2; ++pass) {
      AngleMode = r.angleMode;
      Extended value = 7;
      int code = -1;
      Evaluate(r.term, value, code, r.x);
      SCOPED_TRACE(testing::Message() << '"' << r.term << "\" pass " << pass);
      EXPECT_EQ(code, r.code);
      EXPECT_EQ(TermReadable(r.term), r.code == 0);
      if (!std::isnan(r.value)) {
        EXPECT_EXT_NEAR(value, r.value, 2e-18L * fmaxl(1, fabsl(r.value)));
      }
    }
}

// What a pupil types, read as meant (x = -2, Y = 5, K = 4): a variable or constant before "(" or
// a name multiplies, and so does a digit or ")" before the constant e or int; an "e" with a
// digit (or a sign and a digit) after it is a number's exponent.
TEST_F(EvaluateTest, ImplicitProducts) {
  VarY = 5;
  VarK = 4;
  const Extended e2 = expl(-2);
  Check({{"x(x+1)(x-2)", -8, 0},       {"x (x+1)", 2, 0},          {"x(x)", 4, 0},
         {"xx", 4, 0},                 {"xy", -10, 0},             {"kx^2", 16, 0},
         {"y(x-1)", -15, 0},           {"x e^x", -2 * e2, 0},      {"xe^(x)", -2 * e2, 0},
         {"xsin(x)", -2 * sinl(-2), 0}, {"xexp(x)", -2 * e2, 0},   {"xpi", -2 * Pi, 0},
         {"pi(x+1)", -Pi, 0},          {"e#(x+1)", -E, 0},         {"2e^x", 2 * e2, 0},
         {"2E^x", 2 * e2, 0},          {"(x+1)e^x", -e2, 0},       {"2e", 2 * E, 0},
         {"2e-x", 2 * E + 2, 0},       {"2exp(x)", 2 * e2, 0},     {"2Exp(x)", 2 * e2, 0},
         {"2int(x/3)", -2, 0},         {"(x)int(2.5)", -4, 0},     {"2e5", 200000, 0},
         {"2e-3", 0.002L, 0},          {"2E+3", 2000, 0},          {"1.5e2x", -300, 0},
         // the function e; a digit right after a variable is no argument of it
         {"e(x)", e2, 0},              {"ex", e2, 0},              {"x2", NoValue, 1003},
         // an exponent after ")" belongs to no number
         {"(1)e5", NoValue, 1003},     {"(x+1)e5", NoValue, 1003}},
        -2);
}

// Whether a term can be read at all, whatever its values.
TEST(TermReadableTest, FormNotValues) {
  for (const char* t : {"x^2", "1/0", "ln(x-x)", "sqrt(-1)", "(-8)^(1/3)", "x(x+1)", "2e^x", "y*k-z",
                        "1e-5000", "fak(3000)", "e#", "10^5000", "2e - 3", "sin2", "e2", "e^2", "2*-x^2"})
    EXPECT_TRUE(TermReadable(t)) << t;
  for (const char* t : {"", "  ", "x^2+", "(x+1", "x)", "2^3^2", "f1(x)", "y1''", "x#", "1E+", "1e5000",
                        "e#+e#", ")e5", "sin(", "abc", "x2", "3x2-3", "pi2", "e^x2", "k2", "e#2", "x.5",
                        "sin^2(x)", "exp^2", "sqrt^(1/2)(x)"})
    EXPECT_FALSE(TermReadable(t)) << t;
}

TEST_F(EvaluateTest, AngleModesAndFactorial) {
  const Extended x = 60;
  struct Case {
    int mode;
    Extended sin, atan1;
  } cases[] = {{0, sqrtl(3) / 2, 45}, {1, sinl(60), Pi / 4}, {2, sinl(60 * Pi / 200), 50}};
  for (const Case& c : cases) {
    AngleMode = c.mode;
    EXPECT_EXT_NEAR(ModeSin(x), c.sin, 1e-18L);
    EXPECT_EXT_NEAR(ModeArcTan(1), c.atan1, 1e-16L);
    EXPECT_EXT_NEAR(ModeArcSin(ModeSin(0.5L)), 0.5L, 1e-17L);
    EXPECT_EXT_NEAR(ModeArcCos(ModeCos(0.5L)), 0.5L, 1e-15L);
    EXPECT_EXT_NEAR(ModeTan(x), ModeSin(x) / ModeCos(x), 1e-18L);
  }
  EXPECT_EQ(Factorial(-3), 1);
  EXPECT_EQ(Factorial(20), 2432902008176640000.0L);
  EXPECT_TRUE(std::isfinite(Factorial(1754)));
  EXPECT_THROW(Factorial(1755), MathFault);
  // Every factorial is the product of the loop from 2 up, bit for bit.
  Extended product = 1;
  for (int n = 2; n <= MaxFactorial; ++n) {
    product *= n;
    const Extended table = Factorial(n);
    ASSERT_EQ(std::memcmp(&product, &table, 10), 0) << n;
  }
  EXPECT_EXT_NEAR(HypSin(1), (E - 1 / E) / 2, 1e-18L);
  EXPECT_EXT_NEAR(HypCos(1), (E + 1 / E) / 2, 1e-18L);
}

// In degrees and gon whole quarter turns are exact: no rounding of pi shows as a tiny sine or
// cosine, and the tangent of a right angle is undefined (code 1), not a huge number. Each term
// twice: read, then from its compiled program.
TEST_F(EvaluateTest, QuarterTurnsInDegreesAndGon) {
  const struct {
    const char* term;
    int mode;
    Extended value;  // exact; NoValue: undefined
  } rows[] = {
      {"cos(90)", 0, 0},     {"sin(180)", 0, 0},      {"sin(-270)", 0, 1},    {"cos(30x)", 0, 0},
      {"cos(-180)", 0, -1},  {"sin(3600090)", 0, 1},  {"tan(180)", 0, 0},     {"cot(90)", 0, 0},
      {"cot(-270)", 0, 0},   {"tan(90)", 0, NoValue}, {"tan(-270)", 0, NoValue}, {"cot(180)", 0, NoValue},
      {"cot(0)", 0, NoValue}, {"cos(100)", 2, 0},     {"sin(200)", 2, 0},     {"cos(-400)", 2, 1},
      {"tan(300)", 2, NoValue}, {"cot(200x)", 2, NoValue}, {"cot(100x)", 2, 0}, {"sin(x*100)", 2, -1},
      // the inverse functions give whole quarter turns exactly, in gon as in degrees
      {"1000*sin(acos(-1))", 0, 0}, {"1000*sin(acos(-1))", 2, 0}, {"tan(asin(1))", 0, NoValue},
      {"tan(asin(1))", 2, NoValue}, {"1000*cos(acos(0))", 2, 0}, {"tan(asin(-1))", 2, NoValue},
      {"cot(2*atan(1))", 2, 0}, {"sin(2*acos(0))", 2, 0}, {"sin(4*atan(1))", 0, 0},
  };
  for (const auto& r : rows)
    for (int pass = 0; pass < 2; ++pass) {
      AngleMode = r.mode;
      Extended value = 7;
      int code = -1;
      Evaluate(r.term, value, code, 3);
      SCOPED_TRACE(testing::Message() << '"' << r.term << "\" mode " << r.mode << " pass " << pass);
      if (std::isnan(r.value)) {
        EXPECT_EQ(code, 1);
      } else {
        EXPECT_EQ(code, 0);
        EXPECT_EQ(value, r.value);
      }
    }
  // Radians keep the rounded pi: the tangent of its half is large, not undefined.
  AngleMode = 1;
  Extended value = 0;
  int code = -1;
  Evaluate("tan(pi/2)", value, code, 0);
  EXPECT_EQ(code, 0);
  EXPECT_GT(fabsl(value), 1e18L);
  // Everywhere else the tangent stays the quotient of sine and cosine.
  AngleMode = 0;
  Evaluate("tan(x)", value, code, 30);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(value, ModeSin(30) / ModeCos(30));
  EXPECT_THROW(ModeTan(90), MathFault);
}

TEST_F(EvaluateTest, AngleModeScopeEndsInRadians) {
  AngleMode = 2;
  try {
    AngleModeScope degrees(0);
    EXPECT_EQ(AngleMode, 0);
    throw MathFault(21);
  } catch (const MathFault&) {
  }
  EXPECT_EQ(AngleMode, 1);
}

TEST_F(EvaluateTest, HugeTermsGiveACode) {
  Extended value = 5;
  int code = 0;
  // Nesting beyond the bound: a result code and the value left alone, never a crash.
  std::string deep(1000000, '(');
  deep += '1';
  deep += std::string(1000000, ')');
  Evaluate(deep, value, code, 0);
  EXPECT_EQ(code, 1000);
  EXPECT_EQ(value, 5);
  std::string names;
  for (int i = 0; i < 200000; ++i) names += "sin";
  Evaluate(names + "(1)", value, code, 0);
  EXPECT_EQ(code, 1000);
  // A long flat term of 1 MB is read to its end.
  std::string sum = "1";
  while (sum.size() < 1000000) sum += "+1";
  Evaluate(sum, value, code, 0);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(value, 500001);
  // Moderate nesting is fine.
  Evaluate(std::string(200, '(') + "2" + std::string(200, ')'), value, code, 0);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(value, 2);
}

// Terms of every kind the compiled path treats apart, and the points they are compared at.
std::vector<std::string> ComparedTerms() {
  std::vector<std::string> terms;
  for (const auto* rows : {&TermRows, &FaultRows, &NameRows, &ReadingRows})
    for (const Row& r : *rows) terms.push_back(r.term);
  for (const PupilRow& r : PupilRows) terms.push_back(r.term);
  for (const char* t :
       {"x^2-3*x+2", "sin(x)^2+cos(2*x)", "sqrt(x^2+1)/(x+2)", "exp(-x^2/2)", "ln(x+5)*x^3",
        "2*x^3-4*x+1/x", "tan(x)", "ln(x)", "x^x", "1/(x-1)", "fak(x)", "(-x)^0.5",
        "sqrt(x)", "asin(x/4)", "int(x)+sgn(x)+abs(x)", "pi(x)+w(x)+y(x)+z+k(1/x)",
        "-x^2", "(-x)^3", "x^-1", "0^x", "cot(x)", "2*x*y*k", "x(1/0)", "sin(pi*x)",
        // every kind of operand on either side of every operation
        "y-(x+1)", "(x+1)-y", "2-x", "x-2", "2/x", "x/2", "2^x", "x^2.5", "x^x", "x-x",
        "(x+1)^(x-1)", "(x-1)/(x+1)", "x*y/k-z", "-x^3+-y", "2*-x^2", "y^(2*x)", "k/(x*x)",
        "pi(x+1)", "pi(x+1)*(x+2)", "y(x/0)+1", "x*(x*(x*(x+1)+1)+1)",
        // the names computed in place, also outside their domain and range
        "sqrt(x-1)", "ln(x-1)", "exp(x*1e4)", "e(x/2)", "cos(x)-sin(x/3)", "sin(x*1e300)",
        // a value beyond the range that a later operation would hide
        "1/(x*1e3000*1e3000)", "exp(-(x*1e3000)^2)", "atan(x*1e3000*1e3000)",
        "pi(x*1e3000*1e3000)", "0^(x*1e3000*1e3000)", "2/(x-x)+1", "sgn(x*1e4000)"})
    terms.push_back(t);
  // Long terms are compiled too: one of 3,000 characters, and one with a failing part at its end.
  std::string longSum = "x";
  while (longSum.size() < 3000) longSum += "+sin(x/3)*x-sqrt(x^2+1)/7";
  terms.push_back(longSum);
  terms.push_back(longSum + "+ln(x-2)");
  return terms;
}

const Extended ComparedXs[] = {-3, -1, -0.0L, 0, 0.5L, 1, 3, 1e300L, -1e-300L,
                               std::numeric_limits<Extended>::infinity(), NoValue};

// The compiled terms behind Evaluate give exactly what reading the text anew gives.
TEST_F(EvaluateTest, CompiledTermsMatchReadingAnew) {
  const std::vector<std::string> terms = ComparedTerms();
  const auto& xs = ComparedXs;
  VarK = 4;
  VarY = -2;
  for (int mode = 0; mode <= 2; ++mode) {
    AngleMode = mode;
    for (int round = 0; round < 2; ++round) {  // the second round runs the cached programs
      for (const std::string& t : terms) {
        for (Extended x : xs) {
          Extended v1 = 7, v2 = 7;
          int c1 = -5, c2 = -5;
          Evaluate(t, v1, c1, x);
          EvaluateUncached(t, v2, c2, x);
          EXPECT_EQ(c1, c2) << t << " x=" << x;
          EXPECT_EQ(std::memcmp(&v1, &v2, 10), 0) << t << " x=" << x << ": " << v1 << " " << v2;
        }
      }
    }
  }
}

// EvaluateMany gives at every point what reading the text anew gives, bit for bit: blocks of
// points that fail and points that do not side by side, more points than one block, a term
// that needs a deep stack and long terms.
TEST_F(EvaluateTest, ManyPointsMatchReadingAnew) {
  std::vector<std::string> terms = ComparedTerms();
  std::string deep = "x";
  for (int i = 0; i < 140; ++i) deep = "(x+" + std::to_string(i) + ")*(" + deep + "-1)";
  terms.push_back(deep);  // beyond the stack bound of compiled terms
  std::string nested = "x";
  for (int i = 0; i < 20; ++i) nested = "(x-" + std::to_string(i) + ")/(" + nested + "+1)";
  terms.push_back(nested);
  std::string longSum = "x";
  while (longSum.size() < 1100) longSum += "+x/3";
  terms.push_back(longSum);
  std::vector<Extended> xs(std::begin(ComparedXs), std::end(ComparedXs));
  for (int i = 0; i <= 160; ++i) xs.push_back(-4 + i * 0.05L);  // 0, 1, ... among them
  VarK = 4;
  VarY = -2;
  for (int mode = 0; mode <= 2; ++mode) {
    AngleMode = mode;
    for (const std::string& t : terms) {
      std::vector<Extended> many(xs.size(), 7);
      std::vector<int> codes(xs.size(), -5);
      EvaluateMany(t, xs.data(), many.data(), codes.data(), xs.size());
      for (std::size_t i = 0; i < xs.size(); ++i) {
        Extended read = 7;
        int code = -5;
        EvaluateUncached(t, read, code, xs[i]);
        ASSERT_EQ(codes[i], code) << t << " x=" << xs[i] << " mode " << mode;
        ASSERT_EQ(std::memcmp(&many[i], &read, 10), 0)
            << t << " x=" << xs[i] << " mode " << mode << ": " << many[i] << " " << read;
      }
    }
  }
}

// EvaluateBounded gives the value and code of reading the text anew, bit for bit, and a bound
// that is never negative (infinite where a divisor or an argument may cross a pole); a term read
// once for many points gives the same value, bound and code.
TEST_F(EvaluateTest, BoundedValuesMatchReadingAnew) {
  const std::vector<std::string> terms = ComparedTerms();
  VarK = 4;
  VarY = -2;
  for (int mode = 0; mode <= 2; ++mode) {
    AngleMode = mode;
    for (const std::string& t : terms)
      for (Extended x : ComparedXs) {
        Extended v1 = 7, v2 = 7, bound = -1;
        int c1 = -5, c2 = -5;
        EvaluateBounded(t, v1, bound, c1, x);
        EvaluateUncached(t, v2, c2, x);
        ASSERT_EQ(c1, c2) << t << " x=" << x << " mode " << mode;
        ASSERT_EQ(std::memcmp(&v1, &v2, 10), 0) << t << " x=" << x << " mode " << mode;
        ASSERT_GE(bound, 0) << t << " x=" << x << " mode " << mode;
        // Read once for many points: the same value, bound and code.
        Extended v3 = 7, bound3 = -1;
        int c3 = -5;
        TBoundedTerm(t).Evaluate(x, v3, bound3, c3);
        ASSERT_EQ(c3, c1) << t << " x=" << x << " mode " << mode;
        if (c1 != 1000) {
          ASSERT_EQ(std::memcmp(&v3, &v1, 10), 0) << t << " x=" << x << " mode " << mode;
          ASSERT_TRUE(bound3 == bound || (std::isnan(bound3) && std::isnan(bound))) << t << " x=" << x;
        }
      }
  }
}

// A term is told from the one evaluated before it when both have the same length, whether they
// differ in the first eight characters, in a later eight or in the rest.
// A term longer than all the cached terms may be together is kept alone, and the others are
// compiled anew after it.
TEST_F(EvaluateTest, TermBeyondTheCacheIsKeptAlone) {
  std::string huge = "1";
  while (huge.size() < (1u << 20) + 10) huge += "+x";
  for (const char* t : {"x^2", huge.c_str(), "x^2", huge.c_str(), huge.c_str(), "x^2"}) {
    Extended v1 = 7, v2 = 7;
    int c1 = -5, c2 = -5;
    Evaluate(t, v1, c1, 2);
    EvaluateUncached(t, v2, c2, 2);
    EXPECT_EQ(c1, 0);
    EXPECT_EQ(c2, 0);
    EXPECT_EQ(v1, v2);
  }
}

TEST_F(EvaluateTest, CompiledTermOfTheSameLengthIsNotTakenForTheLastOne) {
  const char* const pairs[][2] = {{"x+1", "x+2"},
                                  {"x*2+1000", "x*3+1000"},
                                  {"x*1000+2000002", "x*1000+2000003"},
                                  {"x*1000+2000000+3", "x*1000+2000000+4"},
                                  {"x*1000+2000000+30", "x*1000+2000000+40"}};
  for (const auto& pair : pairs) {
    for (int round = 0; round < 2; ++round) {
      for (const char* t : pair) {
        Extended compiled = 0, read = 0;
        int c1 = -5, c2 = -5;
        Evaluate(t, compiled, c1, 2);
        EvaluateUncached(t, read, c2, 2);
        EXPECT_EQ(c1, 0) << t;
        EXPECT_EQ(compiled, read) << t;
      }
    }
  }
}

// A term kept compiled by its user, and the term with its K fixed, give what reading the text
// anew gives with VarK at that K, bit for bit, one point at a time and many at once, also after
// the evaluator has dropped its own programs for others.
TEST_F(EvaluateTest, KeptTermsAndFixedKMatchReadingAnew) {
  const char* const terms[] = {"x^k/fak(k)", "k*x+fak(k)", "sin(k*x)/(x-k)", "1/(k-3)+x^k",
                               "sqrt(k-2)*x", "k(x)+k", "2^k^2", "x^2+1", "x+"};
  const Extended ks[] = {0, 1, 2, 3, 4.5L, -2, 30, 1754, 1755};
  const std::vector<Extended> xs = {-3, -0.0L, 0, 0.5L, 3, 1e300L, NoValue};
  std::vector<TCompiledTerm> kept;
  for (const char* t : terms) kept.emplace_back(t);
  for (int i = 0; i < 600; ++i)  // the evaluator's own programs replaced more than once
    for (int round = 0; round < 2; ++round) {
      Extended v = 0;
      int c = 0;
      Evaluate("x*" + std::to_string(i), v, c, 1);
    }
  for (int mode = 0; mode <= 2; ++mode) {
    AngleMode = mode;
    for (const TCompiledTerm& term : kept) {
      for (Extended k : ks) {
        const TCompiledTerm fixed = term.WithK(k);
        VarK = 7;  // a fixed K is not read from VarK
        std::vector<Extended> many(xs.size(), 7);
        std::vector<int> codes(xs.size(), -5);
        fixed.EvaluateMany(xs.data(), many.data(), codes.data(), xs.size());
        EXPECT_EQ(VarK, 7);
        for (std::size_t i = 0; i < xs.size(); ++i) {
          Extended read = 7, one = 7, fromVar = 7;
          int code = -5, oneCode = -5, varCode = -5;
          VarK = k;
          EvaluateUncached(term.Text(), read, code, xs[i]);
          term.Evaluate(xs[i], fromVar, varCode);
          VarK = 7;
          fixed.Evaluate(xs[i], one, oneCode);
          const std::string where = term.Text() + " k=" + std::to_string(static_cast<double>(k)) +
                                    " x=" + std::to_string(static_cast<double>(xs[i]));
          ASSERT_EQ(codes[i], code) << where;
          ASSERT_EQ(oneCode, code) << where;
          ASSERT_EQ(varCode, code) << where;
          if (code != 0) continue;
          ASSERT_EQ(std::memcmp(&many[i], &read, 10), 0) << where;
          ASSERT_EQ(std::memcmp(&one, &read, 10), 0) << where;
          ASSERT_EQ(std::memcmp(&fromVar, &read, 10), 0) << where;
        }
      }
    }
  }
}

namespace {

// Writes what ReadTerm reports as postfix text, and checks that every report finds the values
// it replaces.
class PostfixWriter : public TermVisitor {
 public:
  std::string text;
  int values = 0;
  bool consistent = true;

  void Number(std::string_view t) override { Put(t, 0, 1); }
  void Operator(char op) override { Put(std::string_view(&op, 1), 2, 1); }
  void Negation() override { Put("NEG", 1, 1); }
  void Name(std::string_view name) override { Put(name, 1, 1); }

 private:
  void Put(std::string_view t, int takes, int gives) {
    if (values < takes) consistent = false;
    values += gives - takes;
    if (!text.empty()) text += ' ';
    text += t;
  }
};

}  // namespace

// Other writers of a term see exactly what the evaluator reads: its precedence, its names and
// their arguments, its numbers as they are written.
TEST(ReadTermTest, ReportsWhatTheEvaluatorReads) {
  const struct {
    const char* term;
    const char* postfix;  // nullptr: the evaluator cannot read it
  } cases[] = {
      {"2x^2+1", "2 1 X 2 ^ * 1 +"},
      {"x*-x^2", "1 X 1 X 2 ^ NEG *"},
      {"2^-x^2", nullptr},
      {"2*-3^2", "2 3 2 ^ NEG *"},
      {"2^-3", "2 3 NEG ^"},
      {"2e - 3", "2 1 E * 3 -"},
      {"-3-4-5", "0 3 - 4 - 5 -"},
      {"8/4/2*3", "8 4 / 2 / 3 *"},
      {"sinx", "1 X SIN"},
      {"sqr 9", "9 SQR"},
      {"PI2", nullptr},
      {"x2", nullptr},
      {"sin^2(x)", nullptr},
      {"e^2", "1 E 2 ^"},
      {"x(x+1)", "1 X 1 X 1 + *"},
      {"xe^x", "1 X 1 E 1 X ^ *"},
      {"E^2", "1 E 2 ^"},
      {"sin", "1 SIN"},
      {"2.5E+2x", "2.5E+2 1 X *"},
      {"1,5E-3", "1.5E-3"},
      {"1/0", "1 0 /"},
      {"2^3^2", nullptr},
      {"2+", nullptr},
      {"1E+", nullptr},
      {"1E9999", nullptr},
      {"f(x)", nullptr},
      {")2(", nullptr},
  };
  for (const auto& c : cases) {
    std::string w;
    int code = 0;
    PostfixWriter writer;
    const bool read = Normalise(c.term, w, code) && ReadTerm(w, writer);
    EXPECT_TRUE(writer.consistent) << c.term;
    EXPECT_EQ(read, c.postfix != nullptr) << c.term;
    if (read && c.postfix != nullptr) {
      EXPECT_EQ(writer.text, c.postfix) << c.term;
      EXPECT_EQ(writer.values, 1) << c.term;
    }
  }
  // Nested beyond the evaluator's bound: refused, never a crash.
  PostfixWriter writer;
  EXPECT_FALSE(ReadTerm(std::string(5000, 'X'), writer));
}
