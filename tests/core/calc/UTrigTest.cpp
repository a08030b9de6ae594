#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/calc/UTrig.h"

namespace {

struct Reference {
  Extended x;
  Extended sin;
  double sinRest;  // sin x - sin, in units of the last place of sin
  Extended cos;
  double cosRest;
};

// Points near the multiples of pi/2 that come closest to them in every binade up to 2^20 (and
// their neighbours), the nearest values to k * pi/2, and random points of full precision in
// [-pi/4, pi/4], in [-10, 10] and up to 2^20.
const Reference References[] = {
#include "tests/core/calc/TrigReference.inc"
};

// The error of computed against the exact value (reference + rest), in units of the last place.
double UlpError(Extended computed, Extended reference, double rest) {
  const Extended ulp = ldexpl(1, ilogbl(reference) - 63);
  return static_cast<double>((computed - reference) / ulp) - rest;
}

}  // namespace

TEST(Trig, WithinOneUnitInTheLastPlace) {
  double worstSin = 0, worstCos = 0;
  for (const Reference& r : References) {
    const double es = UlpError(SinRad(r.x), r.sin, r.sinRest);
    const double ec = UlpError(CosRad(r.x), r.cos, r.cosRest);
    EXPECT_LT(std::fabs(es), 1.0) << "sin " << std::hexfloat << r.x;
    EXPECT_LT(std::fabs(ec), 1.0) << "cos " << std::hexfloat << r.x;
    worstSin = std::fmax(worstSin, std::fabs(es));
    worstCos = std::fmax(worstCos, std::fabs(ec));
  }
  // Far better than the bound on average: a wrong coefficient or reduction shows here first.
  EXPECT_LT(worstSin, 0.8);
  EXPECT_LT(worstCos, 0.85);
}

TEST(Trig, SmallLargeAndSpecialArguments) {
  EXPECT_EQ(SinRad(1e-30L), 1e-30L);
  EXPECT_EQ(CosRad(1e-30L), 1);
  EXPECT_TRUE(std::signbit(SinRad(-0.0L)));
  EXPECT_EQ(CosRad(0), 1);
  // Beyond the reduced range the C library answers.
  for (Extended x : {0x1p20L * 1.5L, 1e10L, -1e300L}) {
    EXPECT_EQ(SinRad(x), sinl(x));
    EXPECT_EQ(CosRad(x), cosl(x));
  }
  EXPECT_TRUE(std::isnan(SinRad(std::numeric_limits<Extended>::infinity())));
  EXPECT_TRUE(std::isnan(CosRad(std::numeric_limits<Extended>::quiet_NaN())));
}
