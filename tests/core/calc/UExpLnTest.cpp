#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

#include "core/calc/UExpLn.h"

namespace {

struct Reference {
  Extended x;
  Extended value;  // the exact value rounded
  double rest;     // exact value - value, in units of the last place of value
};

// Points near the multiples of ln2 and ln2/128 over the whole range, integers and tenths,
// powers of two down to 2^-80, the ends of the reduced range, of the normal results and of the
// subnormal ones, and random points of full precision over the whole range, in [-12, 12] and
// of every magnitude.
const Reference ExpReferences[] = {
#include "tests/core/calc/ExpReference.inc"
};

// Points next to 1 and 1 + 2^-n on both sides, powers of two, the middles between the table
// points (1 + (2i + 1)/256) times powers of two, small integers, the largest and the smallest
// normal value, subnormal values, and random points of full precision over the whole range,
// in [1/4, 4], near 1 and between 2^-40 and 2^40.
const Reference LnReferences[] = {
#include "tests/core/calc/LnReference.inc"
};

// The error of computed against the exact value, in units of the last place (subnormal
// values have the unit of the smallest normal binade).
double UlpError(Extended computed, const Reference& r) {
  const int e = r.value == 0 ? std::numeric_limits<Extended>::min_exponent - 1 : ilogbl(r.value);
  const Extended ulp = ldexpl(1, std::max(e, std::numeric_limits<Extended>::min_exponent - 1) - 63);
  return static_cast<double>((computed - r.value) / ulp) - r.rest;
}

// Worst error over the references, apart from those the C library answers (beyond);
// every point within one unit in the last place.
template <class F, class Beyond>
double WorstError(const Reference* begin, const Reference* end, F f, Beyond beyond) {
  double worst = 0;
  for (const Reference* r = begin; r != end; ++r) {
    const double err = std::fabs(UlpError(f(r->x), *r));
    EXPECT_LT(err, 1.0) << std::hexfloat << r->x;
    if (!beyond(r->x)) worst = std::fmax(worst, err);
  }
  return worst;
}

}  // namespace

TEST(ExpLn, WithinOneUnitInTheLastPlace) {
  const double worstExp = WorstError(std::begin(ExpReferences), std::end(ExpReferences), ExpExt,
                                     [](Extended x) { return fabsl(x) > 11354; });
  const double worstLn = WorstError(std::begin(LnReferences), std::end(LnReferences), LnExt,
                                    [](Extended x) { return x < 0x1p-16382L; });
  // Where they reduce, both are as good as one rounding and a little: a wrong table entry,
  // coefficient or reduction shows here first.
  EXPECT_LT(worstExp, 0.52);
  EXPECT_LT(worstLn, 0.52);
}

TEST(ExpLn, ExactValuesAndWhatTheLibraryAnswers) {
  const Extended inf = std::numeric_limits<Extended>::infinity();
  const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
  EXPECT_EQ(ExpExt(0), 1);
  EXPECT_EQ(ExpExt(-0.0L), 1);
  EXPECT_EQ(LnExt(1), 0);
  EXPECT_FALSE(std::signbit(LnExt(1)));
  // Beyond the reduced range, at infinities, NaN and outside the logarithm's domain the C
  // library answers, with its overflow (inf), subnormal and zero results.
  for (Extended x : {11354.5L, 11356.5L, 11357.0L, -11354.5L, -11355.2L, -11400.0L, -11500.0L,
                     inf, -inf}) {
    EXPECT_EQ(ExpExt(x), expl(x)) << x;
  }
  EXPECT_EQ(ExpExt(11357), inf);
  EXPECT_EQ(ExpExt(-11500), 0);
  EXPECT_EQ(std::fpclassify(ExpExt(-11380)), FP_SUBNORMAL);
  EXPECT_TRUE(std::isnan(ExpExt(nan)));
  for (Extended x : {0.0L, -0.0L, -1.0L, 0x1p-16400L, inf}) {
    const Extended own = LnExt(x), library = logl(x);
    EXPECT_EQ(std::memcmp(&own, &library, 10), 0) << x;
  }
  EXPECT_TRUE(std::isnan(LnExt(nan)));
  EXPECT_TRUE(std::isnan(LnExt(-inf)));
}
