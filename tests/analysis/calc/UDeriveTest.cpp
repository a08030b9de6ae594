// The derivative bridge: its text steps, the meaning the library gets, and its failures.
#include "analysis/calc/UDerive.h"

#include <gtest/gtest.h>

#include <string>

#include "core/calc/UCalc.h"
#include "tests/EvaluatorGuard.h"

namespace {

struct Pair {
  const char* in;
  const char* out;
};

TEST(DeriveText, SymbolicAliases) {
  const Pair cases[] = {
      {"atn(x)", "atan(x)"},        {"ARCTAN(x)", "atan(x)"},
      {"arcsin(x)+arccos(x)", "asin(x)+acos(x)"},
      {"sqr(x)", "sqrt(x)"},        {"sqr x", "sqr x"},
      {"fac(3)", "fak(3)"},         {"FAC3", "fak3"},
      {"exp(2x)", "e^(2x)"},        {"2EXP(x)", "2e^(x)"},
      {"1,5x^2+0,5", "1.5x^2+0.5"}, {"atn(atn(x))", "atan(atan(x))"},
      {"sqr(sqr(x))", "sqrt(sqrt(x))"}, {"", ""},
  };
  for (const Pair& c : cases) {
    std::string t = c.in;
    SymbolicAliases(t);
    EXPECT_EQ(t, c.out) << c.in;
  }
}

TEST(DeriveText, InsertExplicitStars) {
  const Pair cases[] = {
      {"2x", "2*x"},         {"3sin(x)", "3*sin(x)"}, {"x(x+1)", "x*(x+1)"},
      {")(", ")*("},         {"2e^x", "2e^x"},        {"2EXP(x)", "2*EXP(x)"},
      {"xx", "x*x"},         {"X(X)", "X(X)"},        {"2K", "2*K"},
      {"x", "x"},            {"", ""},                {"2ex", "2*ex"},
  };
  for (const Pair& c : cases) {
    std::string t = c.in;
    InsertExplicitStars(t);
    EXPECT_EQ(t, c.out) << c.in;
  }
}

// The library gets the term with the meaning the evaluator gives it.
TEST(DeriveText, TermsMeanWhatTheEvaluatorReads) {
  const Pair radians[] = {
      {"2x^2", "2*x^2"},           {"Arcsin(x)", "asin(x)"},   {"exp(2x)", "exp(2*x)"},
      {"sinx", "sin(x)"},          {"x2", nullptr},            {"2x", "2*x"},
      {"2e5", "200000"},           {"1E-3*x", "0.001*x"},      {"2.5E+2x", "250*x"},
      {"x(x+1)", "x*(x+1)"},       {"xsin(x)", "x*sin(x)"},    {"x*-x^2", "x*(-x^2)"},
      {"2e^x", "2*e^x"},           {"x e^x", "x*e^x"},         {"2int(x)", "2*int(x)"},
      {"1,5x^2", "1.5*x^2"},       {"sqr 9", "9^2"},           {"sqr(9)", "sqrt(9)"},
      {"PI2", nullptr},            {"e#*x", "e*x"},            {"e^x", "e^x"},
      {"E2", "exp(2)"},            {"2*-3^2", "2*(-3^2)"},     {"-3^2", "0-3^2"},
      {"(-x)^2", "(0-x)^2"},        {"e^(x)^2", nullptr},       {"exp(x)^2", "(exp(x))^2"},
      {"sin", "sin(1)"},           {"fac(5)", "fak(5)"},       {"log(x)-ln(x)", "log(x)-ln(x)"},
      {"y*x+z-k", "y*x+z-k"},      {"w", "e"},                 {"a", nullptr},
      {"2^3^2", nullptr},          {"2+", nullptr},            {"(2+3", nullptr},
      {"", nullptr},               {"f(x)", nullptr},          {"x 2", nullptr},
      {"1--x^2", "1-(-x^2)"},      {"x/-x^2", "x/(-x^2)"},     {"2^-x", "2^(-x)"},
      {"sin^2(x)", nullptr},       {"2e - 3x", "2*e-3*x"},     {"2e-3x", "0.002*x"},
      {"-(-x)^2", "0-(0-x)^2"},     {"--x^2", "0-(-x^2)"},
  };
  for (const Pair& c : radians) {
    std::string out;
    bool ok = LibraryTerm(c.in, 1, out);
    EXPECT_EQ(ok, c.out != nullptr) << c.in;
    if (ok && c.out) {
      EXPECT_EQ(out, c.out) << c.in;
    }
  }
  std::string out;
  ASSERT_TRUE(LibraryTerm("sin(x)+atan(x)+sinh(x)", 0, out));
  EXPECT_EQ(out, "sin_deg(x)+atan_deg(x)+sinh(x)");
  ASSERT_TRUE(LibraryTerm("cos(x)*cot(x)", 2, out));
  EXPECT_EQ(out, "cos_gon(x)*cot_gon(x)");
}

TEST(Derive, EmptyTermsAreZero) {
  for (const char* t : {"", "   "}) {
    EXPECT_EQ(FirstDerivative(t), "0");
    EXPECT_EQ(SecondDerivative(t), "0");
  }
}

TEST(Derive, Examples) {
  EvaluatorGuard radians(1);
  const Pair first[] = {
      {"x^3", "3*x^2"},     {"2x^2", "4*x"},   {"sinx", "cos(x)"},     {"exp(2x)", "2*e^(2*x)"},
      {"e^x", "e^x"},       {"1,5x^2", "3*x"}, {"2*-x^2", "-4*x"},            {"ARCTAN(2x)", "2/(1+(2*x)^2)"},
      {"fak(x)", "0"},      {"pi", "0"},       {"ln(x)", "1/x"},       {"abs(x)", "sgn(x)"},
  };
  for (const Pair& c : first) EXPECT_EQ(FirstDerivative(c.in), c.out) << c.in;
  EXPECT_EQ(SecondDerivative("x^3"), "6*x");
  EXPECT_EQ(SecondDerivative("e^(2x)"), "4*e^(2*x)");
}

// A part without x has the derivative 0 before any rule applies, also where the rule of its
// function would divide by 0 (the edges of asin, acos, sqrt, acosh).
TEST(Derive, ConstantPartsHaveTheDerivativeZero) {
  EvaluatorGuard radians(1);
  const Pair first[] = {
      {"x+asin(1)", "1"},  {"x-acos(1)", "1"},  {"x^2+sqrt(0)", "2*x"},
      {"x+acosh(1)+atanh(0)", "1"}, {"sin(2)+y", "0"},
  };
  for (const Pair& c : first) EXPECT_EQ(FirstDerivative(c.in), c.out) << c.in;
  EXPECT_EQ(SecondDerivative("x^3+asin(1)*x"), "6*x");
  EvaluatorGuard degrees(0);
  EXPECT_EQ(FirstDerivative("x+acos(-1)"), "1");
}

TEST(Derive, AngleUnitsCarryTheirChainFactor) {
  {
    EvaluatorGuard degrees(0);
    EXPECT_EQ(FirstDerivative("sin(x)"), "(pi*cos(x))/180");
    EXPECT_EQ(FirstDerivative("atan(x)"), "(180/pi)/(1+x^2)");
  }
  EvaluatorGuard gon(2);
  EXPECT_EQ(FirstDerivative("sin(x)"), "(pi*cos(x))/200");
}

TEST(Derive, FailuresGiveFehler) {
  EvaluatorGuard radians(1);
  // Not readable by the evaluator, or not differentiable by the rules.
  EXPECT_EQ(FirstDerivative("2^3^2"), "Fehler");
  EXPECT_EQ(SecondDerivative("x+"), "Fehler");
  EXPECT_TRUE(DerivativeFailed(SecondDerivative("x+")));
  EXPECT_FALSE(DerivativeFailed(FirstDerivative("x^2")));
  // Deeper than the library's bound on an expression.
  std::string deep = "x";
  for (int i = 0; i < 1100; ++i) deep += "+0*x";
  EXPECT_EQ(FirstDerivative(deep), "Fehler");
  // A term that is not defined has no derivative (the library's division by 0).
  EXPECT_EQ(FirstDerivative("1/(x-x)"), "Fehler");
  // Exact fractions of thousands of digits, each reduced on its own: past the library's work
  // budget, which the bridge reports like any other error of the library.
  std::string fractions = "x";
  for (int k = 1; k < 20; ++k) fractions += "+sin((3^18000+1)/(7^10000-" + std::to_string(k) + "))";
  EXPECT_EQ(FirstDerivative(fractions), "Fehler");
  // An exact answer beyond what the evaluator reads: 2^22262 written out has 6,702 digits.
  EXPECT_EQ(FirstDerivative("4+2^22262x"), "Fehler");
  EXPECT_EQ(SecondDerivative("2^22262x^2"), "Fehler");
}

// Terms and answers longer than the first exchange buffers (1023 bytes) are differentiated
// whole. Values computed independently (a computer algebra system, 30 digits).
TEST(Derive, LongTermsAndAnswersAreComputed) {
  EvaluatorGuard radians(1);
  auto value = [](const std::string& term, long double x) {
    long double v = 0;
    int code = 0;
    Evaluate(term, v, code, x);
    EXPECT_EQ(code, 0) << term.substr(0, 60);
    return v;
  };
  // x + x^2 + ... 300 times: 1201 characters, f' = 1 + 600x.
  std::string longTerm = "x";
  for (int i = 0; i < 300; ++i) longTerm += "+x^2";
  ASSERT_GT(longTerm.size(), 1023u);
  const std::string d1 = FirstDerivative(longTerm);
  EXPECT_EQ(value(d1, 2), 1201);
  // x·sin(2x)·...·sin(13x): its second derivative is several thousand characters long.
  std::string product = "x";
  for (int i = 0; i < 12; ++i) product += "*sin(" + std::to_string(i + 2) + "x)";
  const std::string d2 = SecondDerivative(product);
  EXPECT_GT(d2.size(), 1023u);
  EXPECT_NEAR(static_cast<double>(value(d2, 0.3L)), 2.34248659123146379914978902769, 1e-12);
  EXPECT_NEAR(static_cast<double>(value(d2, -0.7L)), 4.78837674112680676506801216049, 1e-12);
}

}  // namespace
