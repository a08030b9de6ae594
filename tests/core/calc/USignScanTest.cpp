// Rounding bounds of the evaluator and the sign scans built on them: a bound covers the true
// error also where a value cancels to a small rest, identities are noise at every scale, and
// genuine values keep their sign however small or far out.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "core/calc/UCalc.h"
#include "core/calc/USignScan.h"
#include "tests/EvaluatorGuard.h"

namespace {

struct Bounded {
  Extended value = 0, bound = 0;
  int code = -1;
};

Bounded At(const std::string& term, Extended x) {
  Bounded b;
  EvaluateBounded(term, b.value, b.bound, b.code, x);
  return b;
}

}  // namespace

// Against values to 25 digits (at the Extended nearest to each point): the error of every value
// lies within its bound, and the bound is not so wide that a value far from 0 loses its sign.
TEST(RoundingBoundTest, CoversTheTrueError) {
  EvaluatorGuard radians(1);
  const struct {
    const char* term;
    Extended x, exact;
  } rows[] = {
      {"(x+1)^2-x^2-2x", 1e9L, 1.0L},
      {"1-cos(x)", 1e-5L, 4.999999999958333333282386e-11L},
      {"sqrt(x^2+1)-x", 1e8L, 4.999999999999999875e-9L},
      {"exp(x)-1-x", 1e-6L, 5.00000166666708333377917e-13L},
      {"ln(1+x)", 1e-15L, 9.999999999999994999941266e-16L},
      {"(x^2-1)/(x-1)", 1.000000001L, 2.000000001000000000015745L},
      {"sin(x)", 3.141592653589793L, 2.38474312370684292161404e-16L},
      {"tan(x)", 1.5707963L, 37320539.58678662355412491L},
      {"x^10-1", 1.0000001L, 0.000001000000449999602205414088L},
      {"sinh(x)", 1e-10L, 1.000000000000000000020045e-10L},
      {"atanh(x)", 0.9999999L, 8.405621390759119770298285L},
      {"acosh(x)", 1.0000001L, 0.0004472135917730622783478867L},
      {"asin(x)", 0.99999999L, 1.570654905438541495209554L},
      {"x*0.1-0.3", 3L, 0.0L},
      {"1/(x-1)-1/(x+1)", 1e6L, 2.000000000002000000000002e-12L},
      {"cosh(x)-1", 1e-4L, 5.000000004166666668169905e-9L},
      {"x^x-1", 1e-9L, -2.072326562221953916468313e-8L},
      {"sqrt(x)-sqrt(x-1)", 1e15L, 1.581138830084190061284154e-8L},
      // the hyperbolic functions near 0 and 1, where their values cancel against x or 1/x
      {"sinh(x)-x", 0x1p-10L, 1.552204365040667515006385e-10L},
      {"tanh(x)", 0x1p-40L, 9.094947017729282379150388e-13L},
      {"asinh(x)", -0x1p-40L, -9.094947017729282379150389e-13L},
      {"atanh(x)-x", 0x1p-10L, 3.104410358409644500298853e-10L},
      {"coth(x)-1/x", 0x1p-10L, 0.0003255208126372779993985409L},
      {"acoth(x)", 1 + 0x1p-40L, 14.2095172014791062167287L},
  };
  for (const auto& r : rows) {
    const Bounded b = At(r.term, r.x);
    ASSERT_EQ(b.code, 0) << r.term;
    // The reference itself is rounded to Extended.
    EXPECT_LE(fabsl(b.value - r.exact), b.bound + LDBL_EPSILON * fabsl(r.exact))
        << r.term << ": " << b.value << " +- " << b.bound;
    if (r.exact != 0) EXPECT_LT(NoiseMargin * b.bound, 0.01L * fabsl(r.exact)) << r.term << ": " << b.bound;
  }
}

// Terms that are 0 wherever they are defined: never a sign but 0, near 0, at 1, at 1e12 and far
// from the origin, in every angle mode, scaled down or up.
TEST(RoundingBoundTest, IdentitiesHaveNoSign) {
  EvaluatorGuard guard;
  const char* identities[] = {
      "(x+1)^2-x^2-2x-1", "sin(x)^2+cos(x)^2-1", "ln(x^2)-2ln(abs(x))", "(x^2-1)/(x-1)-x-1",
      "sqrt(x^2)-abs(x)", "exp(x)*exp(-x)-1", "(x^3-1)/(x-1)-x^2-x-1", "x/3*3-x",
      "tan(x)-sin(x)/cos(x)", "(x+0.1)-0.1-x", "1e-12*((x+1)^2-x^2-2x-1)", "1e12*(x/7*7-x)",
      "(x^2-2x+1)/(x-1)-x+1", "x*0.1-x/10", "2(x+1)-2x-2", "e^(ln(abs(x)+1))-abs(x)-1"};
  std::vector<Extended> xs;
  for (const Extended scale : {1e-12L, 1.0L, 1e12L})
    for (int i = -40; i <= 40; ++i) xs.push_back(scale * (i * 0.0731L + 0.013L));
  for (int i = 0; i < 40; ++i) xs.push_back(1e6L + i * 0.0037L);
  for (int mode = 0; mode <= 2; ++mode) {
    AngleMode = mode;
    for (const char* t : identities)
      for (const Extended x : xs) {
        const Bounded b = At(t, x);
        if (b.code != 0) continue;
        const int sign = NoiseFreeSign(b.value, b.bound);
        EXPECT_TRUE(sign == 0 || sign == NoSign)
            << t << " at " << x << " mode " << mode << ": " << b.value << " +- " << b.bound;
      }
  }
}

// Small, huge and far-out values that are not noise keep their sign.
TEST(RoundingBoundTest, GenuineValuesKeepTheirSign) {
  EvaluatorGuard radians(1);
  const struct {
    const char* term;
    Extended x;
    int sign;
  } rows[] = {
      {"x-1e-15", 0, -1},           {"1e-12*(x^2-1)", 0, -1},       {"(x-1e12)^2-1", 1e12L, -1},
      {"x^2-1e-24", 0, -1},         {"(x+1)^2-x^2-2x", 1e6L, 1},    {"1e-300*x", 1, 1},
      {"x-1000000.001", 1e6L, -1},  {"(x^2-1)/(x-1)", -1.0001L, -1}, {"sqrt(x)-1e-8", 1e-17L, -1},
      {"1/(x-1)-1/(x+1)", 1e6L, 1}, {"x^3-75x", -7.45e-9L, 1},       {"6x", -1e-300L, -1},
      {"x*0.1-0.3", 3.0000001L, 1}, {"sin(x)", 3.141592653589793L, 1}, {"0.5x-1.5", 3, 0},
  };
  for (const auto& r : rows) {
    const Bounded b = At(r.term, r.x);
    ASSERT_EQ(b.code, 0) << r.term;
    EXPECT_EQ(NoiseFreeSign(b.value, b.bound), r.sign) << r.term << ": " << b.value << " +- " << b.bound;
  }
}

// Sign changes across samples without a sign, not across undefined ones; 0 is a sign of its own.
TEST(SignScanTest, ChangesBetweenKnownSigns) {
  const TSignSample plus{true, 1}, minus{true, -1}, zero{true, 0}, noise{true, NoSign}, none{};
  using Changes = std::vector<std::pair<std::size_t, std::size_t>>;
  EXPECT_EQ(SignChanges({plus, minus, minus, plus}), (Changes{{0, 1}, {2, 3}}));
  EXPECT_EQ(SignChanges({plus, noise, noise, minus, noise}), (Changes{{0, 3}}));
  EXPECT_EQ(SignChanges({plus, none, minus}), Changes{});
  EXPECT_EQ(SignChanges({noise, zero, noise, zero, noise}), Changes{});
  EXPECT_EQ(SignChanges({plus, zero, minus}), (Changes{{0, 1}, {1, 2}}));
  EXPECT_EQ(SignChanges({none, zero, noise, plus}), (Changes{{1, 3}}));
  EXPECT_EQ(SignChanges({}), Changes{});
  // A term sampled: the noise of an unsimplified constant gives none, a real zero one.
  EXPECT_EQ(SignChanges(SignSamples("2(x+1)-2x-2", {-3, -1.5L, -0.3L, 0.7L, 2.9L})), Changes{});
  EXPECT_EQ(SignChanges(SignSamples("x^2-2", {-3, -1.5L, -0.3L, 0.7L, 2.9L})), (Changes{{1, 2}, {3, 4}}));
  EXPECT_EQ(SignChanges(SignSamples("ln(x)", {-1, 0, 0.5L, 2})), (Changes{{2, 3}}));
}
