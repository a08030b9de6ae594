// Derivatives of terms as students type them, checked against central differences of the
// evaluator's own values in all three angle modes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "analysis/calc/UDerive.h"
#include "core/calc/UCalc.h"
#include "tests/EvaluatorGuard.h"

namespace {

// Terms built from every function of the evaluator, with its shapes: implicit products, names
// reading the next factor, constants, decimal commas, exponents in numbers.
const char* const kAtoms[] = {
    "x",          "x^2",        "2x",          "3x^3-x",      "sqrt(x)",     "sqr(x+1)",
    "sqr x",      "abs(x)",     "int(x)*x",    "sgn(x)*x",    "sinh(x)",     "cosh(x)",
    "tanh(x)",    "coth(x)",    "asinh(x)",    "acosh(x+2)",  "atanh(x/4)",  "acoth(x+3)",
    "sin(x)",     "cos(x)",     "cot(x)",      "tan(x)",      "atan(x)",     "arctan(x)",
    "atn(2x)",    "asin(x/4)",  "arcsin(x/4)", "acos(x/4)",   "arccos(x/4)", "ln(x)",
    "log(x)",     "exp(x)",     "e^x",         "e^(2x)",      "fak(3)*x",    "fac(4)+x",
    "pi*x",       "e*x",        "w*x",         "y*x",         "z+x",         "k*x^2",
    "sinx",       "x2",         "2e5*x/1E5",       "1E-3*x^2",    "x(x+1)",      "xsin(x)",
    "x*-x^2",     "1,5x^2",     "0,5*x",       "2x+1",        "x^3-2x^2+5x-7", "(x+1)/(x-1)",
    "e^(-x^2)",   "x*e^x",      "ln(x^2+1)",   "sqrt(x^2+1)", "sin(x)^2",    "sin(x^2)",
    "cos(3x)*e^x", "2^x",       "x/(x^2+4)",   "atan(2x)",    "(x+1)^3*(x-2)", "1/x",
    "-x^2",       "(-x)^2",     "x^x",         "3sin(2x)",    "PI2*x",       "E2*x",
};

std::vector<std::string> Terms() {
  std::vector<std::string> terms(std::begin(kAtoms), std::end(kAtoms));
  const size_t n = std::size(kAtoms);
  for (size_t i = 0; i < n; ++i) {
    const std::string a = kAtoms[i], b = kAtoms[(i * 7 + 3) % n], c = kAtoms[(i * 5 + 11) % n];
    terms.push_back(a + "+" + b);
    terms.push_back("(" + a + ")*(" + c + ")");
    terms.push_back("(" + b + ")/(" + c + "+3)");
    terms.push_back("sin(" + a + ")");
    terms.push_back("ln(1+(" + c + ")^2)");
  }
  return terms;
}

bool Value(const std::string& term, long double x, long double& v) {
  Extended value = 0;
  int code = 0;
  Evaluate(term, value, code, x);
  v = value;
  return code == 0 && std::isfinite(v);
}

// Central differences with Richardson extrapolation; false where f is not smooth there.
bool Differences(const std::string& f, long double x, long double& d1, long double& d2) {
  long double est1[2], est2[2];
  long double f0;
  if (!Value(f, x, f0)) return false;
  for (int k = 0; k < 2; ++k) {
    long double h = (k == 0 ? 1e-3L : 5e-4L) * std::max(1.0L, std::fabs(x));
    long double fp, fm, fp2, fm2;
    if (!Value(f, x + h, fp) || !Value(f, x - h, fm) || !Value(f, x + 2 * h, fp2) ||
        !Value(f, x - 2 * h, fm2))
      return false;
    est1[k] = (8 * (fp - fm) - (fp2 - fm2)) / (12 * h);
    est2[k] = (16 * (fp + fm) - (fp2 + fm2) - 30 * f0) / (12 * h * h);
  }
  d1 = est1[1] + (est1[1] - est1[0]) / 15;
  d2 = est2[1] + (est2[1] - est2[0]) / 15;
  auto close = [](long double a, long double b, long double tol) {
    return std::fabs(a - b) <= tol * std::max(1.0L, std::fabs(b));
  };
  // The two step sizes must agree, or the point is near a kink, a jump or a pole.
  return close(est1[0], est1[1], 1e-6L) && close(est2[0], est2[1], 1e-4L);
}

bool Agrees(long double a, long double b) {
  return std::fabs(a - b) <= 1e-6L * std::max(1.0L, std::fabs(b));
}

TEST(DeriveAcceptance, DerivativesMatchCentralDifferencesInEveryAngleMode) {
  EvaluatorGuard guard;
  VarY = 1.7L;
  VarK = -0.6L;
  const std::vector<std::string> terms = Terms();
  ASSERT_GE(terms.size(), 300u);
  const long double candidates[] = {0.37L, 1.21L, 2.43L, -0.58L, 0.83L, 1.67L, -1.34L, 3.11L,
                                    0.12L, -2.26L, 2.89L, 0.61L, -0.17L, 1.93L, 4.37L, -3.08L};
  std::map<std::string, std::string> failed;  // terms without a derivative, with the reason
  int checkedTerms = 0;
  for (int mode : {0, 1, 2}) {
    AngleMode = mode;
    for (const std::string& f : terms) {
      int points = 0;
      std::string d1, d2;
      for (long double x : candidates) {
        if (points == 5) break;
        long double n1, n2;
        if (!Differences(f, x, n1, n2)) continue;
        if (points == 0) {
          d1 = FirstDerivative(f);
          d2 = SecondDerivative(f);
          if (d1 == "Fehler" || d2 == "Fehler") {
            failed[f] = d1 == "Fehler" ? "f'" : "f''";
            break;
          }
        }
        long double v1, v2;
        ASSERT_TRUE(Value(d1, x, v1)) << "mode " << mode << " f=" << f << " f'=" << d1 << " x=" << double(x);
        ASSERT_TRUE(Value(d2, x, v2)) << "mode " << mode << " f=" << f << " f''=" << d2 << " x=" << double(x);
        EXPECT_TRUE(Agrees(v1, n1)) << "mode " << mode << " f=" << f << " f'=" << d1 << " x="
                                    << double(x) << ": " << double(v1) << " vs " << double(n1);
        EXPECT_TRUE(Agrees(v2, n2)) << "mode " << mode << " f=" << f << " f''=" << d2 << " x="
                                    << double(x) << ": " << double(v2) << " vs " << double(n2);
        ++points;
      }
      if (points == 5) ++checkedTerms;
    }
  }
  for (const auto& [term, which] : failed) std::printf("Fehler for %s of %s\n", which.c_str(), term.c_str());
  std::printf("%zu terms, %d term checks at 5 points in 3 angle modes, %zu gave Fehler\n",
              terms.size(), checkedTerms, failed.size());
  EXPECT_TRUE(failed.empty());
  EXPECT_GE(checkedTerms, 3 * 280);
}

}  // namespace
