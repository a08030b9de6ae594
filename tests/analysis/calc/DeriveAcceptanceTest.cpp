// Derivatives of terms as students type them, checked against central differences of the
// evaluator's own values in all three angle modes; and random terms as pupils type them, on
// which the derivative bridge, the compiled terms and reading the text anew agree.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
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
    "sinx",       "1--x^2",     "2e5*x/1E5",       "1E-3*x^2",    "x(x+1)",      "xsin(x)",
    "x*-x^2",     "1,5x^2",     "0,5*x",       "2x+1",        "x^3-2x^2+5x-7", "(x+1)/(x-1)",
    "e^(-x^2)",   "x*e^x",      "ln(x^2+1)",   "sqrt(x^2+1)", "sin(x)^2",    "sin(x^2)",
    "cos(3x)*e^x", "2^x",       "x/(x^2+4)",   "atan(2x)",    "(x+1)^3*(x-2)", "1/x",
    "-x^2",       "(-x)^2",     "x^x",         "3sin(2x)",    "x/-(x^2+1)",  "E2*x",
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

// Random terms as pupils type them: implicit products, names with and without parentheses,
// minus signs after operators, powers with signed exponents, blanks anywhere between the parts,
// numbers with decimal commas and exponents, and the spellings that are refused (a digit after
// a variable, a function directly followed by "^").
class PupilTerms {
 public:
  explicit PupilTerms(unsigned seed) : random_(seed) {}

  std::string Next() { return Sum(0); }

 private:
  // The generator's own numbers (not a distribution's), so that every library makes the same terms.
  int Pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
  // A blank between two parts now and then.
  std::string Gap() { return Pick(5) == 0 ? " " : ""; }

  std::string Number() {
    static const char* const numbers[] = {"2", "3", "0,5", "1.5", "10", "2e3", "1.5E-2", "4e+1", ".5", "7"};
    return numbers[Pick(10)];
  }

  std::string Atom(int depth) {
    static const char* const functions[] = {"sin", "cos", "tan", "atan", "sqrt", "ln", "exp", "abs", "sinh",
                                            "cosh", "tanh", "asinh", "atanh", "sqr", "e^", "log"};
    switch (depth > 2 ? Pick(4) : Pick(11)) {
      case 0: return "x";
      case 1: return Number();
      case 2: return Pick(2) ? "pi" : "e";
      case 3: return Number() + Gap() + "x";  // 2x, 2 x
      case 4: return "(" + Sum(depth + 1) + ")";
      case 5: return Number() + "(" + Sum(depth + 1) + ")";  // 3(x+1)
      case 6: return "x(" + Sum(depth + 1) + ")";             // x(x+1)
      case 7: return std::string(functions[Pick(16)]) + "(" + Sum(depth + 1) + ")";
      case 8: return std::string(Pick(2) ? "sin" : "sqr") + Gap() + "x";  // sinx, sqr x
      case 9: return Pick(6) == 0 ? "x2" : "xsin(x)";  // refused, and a product
      default: return Pick(6) == 0 ? "sin^2(x)" : "e^" + Atom(depth + 1);
    }
  }

  std::string Power(int depth) {
    std::string p = Atom(depth);
    if (Pick(4) == 0) p += Gap() + "^" + Gap() + (Pick(3) == 0 ? "-" : "") + (Pick(2) ? "2" : Atom(depth + 1));
    return p;
  }

  std::string Product(int depth) {
    std::string t = Power(depth);
    for (int n = Pick(3); n > 0; --n) {
      t += Gap() + (Pick(2) ? "*" : "/") + Gap();
      if (Pick(4) == 0) t += "-";  // 2*-x^2
      t += Power(depth);
    }
    return t;
  }

  std::string Sum(int depth) {
    std::string t = (Pick(5) == 0 ? "-" : "") + Product(depth);
    for (int n = Pick(3); n > 0; --n) t += Gap() + (Pick(2) ? "+" : "-") + Gap() + (Pick(6) == 0 ? "-" : "") + Product(depth);
    return t;
  }

  std::mt19937 random_;
};

bool SameBits(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }

TEST(DeriveAcceptance, RandomPupilTermsAgreeOnEveryPath) {
  EvaluatorGuard guard;
  VarY = 1.7L;
  VarK = -0.6L;
  PupilTerms pupil(2024);
  const Extended xs[] = {-2.5L, -0.75L, 0, 0.3L, 1, 2.2L, 7};
  int readable = 0, refused = 0, derived = 0;
  for (int n = 0; n < 400; ++n) {
    const std::string t = pupil.Next();
    AngleMode = n % 3;
    SCOPED_TRACE(testing::Message() << "mode " << AngleMode << " \"" << t << '"');
    // The compiled term, one point and many at once, and the bounded value against reading anew.
    Extended many[std::size(xs)];
    int manyCodes[std::size(xs)];
    EvaluateMany(t, xs, many, manyCodes, std::size(xs));
    const TCompiledTerm kept(t);
    bool anyValue = false;
    for (std::size_t i = 0; i < std::size(xs); ++i) {
      Extended read = 7, once = 7, again = 7, compiled = 7, bounded = 7, bound = 0;
      int cRead = -1, cOnce = -1, cAgain = -1, cCompiled = -1, cBounded = -1;
      EvaluateUncached(t, read, cRead, xs[i]);
      Evaluate(t, once, cOnce, xs[i]);
      Evaluate(t, again, cAgain, xs[i]);
      kept.Evaluate(xs[i], compiled, cCompiled);
      EvaluateBounded(t, bounded, bound, cBounded, xs[i]);
      ASSERT_EQ(cOnce, cRead) << "x=" << static_cast<double>(xs[i]);
      ASSERT_EQ(cAgain, cRead);
      ASSERT_EQ(cCompiled, cRead);
      ASSERT_EQ(cBounded, cRead);
      ASSERT_EQ(manyCodes[i], cRead);
      ASSERT_TRUE(SameBits(once, read) && SameBits(again, read) && SameBits(compiled, read) &&
                  SameBits(bounded, read) && SameBits(many[i], read))
          << "x=" << static_cast<double>(xs[i]);
      if (cRead == 0) anyValue = true;
    }
    // A term that cannot be read has no value anywhere and no derivative; the bridge writes a
    // readable one for the library with the evaluator's meaning.
    std::string library;
    const bool read = TermReadable(t);
    ASSERT_EQ(LibraryTerm(t, AngleMode, library), read);
    if (!read) {
      ASSERT_FALSE(anyValue);
      ASSERT_EQ(FirstDerivative(t), "Fehler");
      ++refused;
      continue;
    }
    ++readable;
    if (AngleMode == 1) {
      for (Extended x : xs) {
        Extended a = 0, b = 0;
        int ca = -1, cb = -1;
        EvaluateUncached(t, a, ca, x);
        EvaluateUncached(library, b, cb, x);
        ASSERT_EQ(ca == 0, cb == 0) << library << " x=" << static_cast<double>(x);
        if (ca == 0)
          ASSERT_LE(fabsl(a - b), 1e-15L * fmaxl(1, fabsl(a))) << library << " x=" << static_cast<double>(x);
      }
    }
    // The first derivative, where the library gives one, is the slope of the evaluated term.
    if (n % 4 != 0) continue;
    const std::string d1 = FirstDerivative(t);
    if (DerivativeFailed(d1)) continue;
    ASSERT_TRUE(TermReadable(d1)) << d1;
    for (Extended x : xs) {
      long double n1, n2, v1;
      if (!Differences(t, x, n1, n2) || !Value(d1, x, v1)) continue;
      EXPECT_TRUE(Agrees(v1, n1)) << "f'=" << d1 << " x=" << static_cast<double>(x) << ": "
                                  << static_cast<double>(v1) << " vs " << static_cast<double>(n1);
      ++derived;
    }
  }
  std::printf("%d readable, %d refused, %d derivative points\n", readable, refused, derived);
  EXPECT_GE(readable, 150);
  EXPECT_GE(refused, 40);
  EXPECT_GE(derived, 60);
}

}  // namespace
