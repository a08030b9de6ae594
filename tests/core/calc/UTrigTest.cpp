#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/calc/UTrig.h"
#include "core/calc/Umath.h"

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

TEST(Trig, WholeQuarterTurnsOfDegreesAndGonAreExact) {
  const struct {
    Extended x, quarter, sin, cos;
  } cases[] = {
      {0, 90, 0, 1},       {90, 90, 1, 0},      {180, 90, 0, -1},  {270, 90, -1, 0},
      {360, 90, 0, 1},     {-90, 90, -1, 0},    {-180, 90, 0, -1}, {-270, 90, 1, 0},
      {450, 90, 1, 0},     {0x1p50L * 360, 90, 0, 1},              {90 * (0x1p55L + 1), 90, 1, 0},
      {100, 100, 1, 0},    {200, 100, 0, -1},   {-300, 100, 1, 0}, {4e15L, 100, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " in quarters of " << c.quarter);
    const Extended s = SinQuarters(c.x, c.quarter), co = CosQuarters(c.x, c.quarter);
    EXPECT_EQ(s, c.sin);
    EXPECT_EQ(co, c.cos);
    EXPECT_FALSE(std::signbit(s) && s == 0);
    EXPECT_FALSE(std::signbit(co) && co == 0);
  }
  // Up to half a quarter turn the unit is only turned into radians: the values of SinRad.
  for (Extended x : {0.5L, -12.375L, 30.0L, 45.0L, -45.0L, 1e-30L})
    for (Extended quarter : {90.0L, 100.0L}) {
      EXPECT_EQ(SinQuarters(x, quarter), SinRad(x * Pi / (2 * quarter))) << x;
      EXPECT_EQ(CosQuarters(x, quarter), CosRad(x * Pi / (2 * quarter))) << x;
    }
  for (Extended x : {std::numeric_limits<Extended>::infinity(), std::numeric_limits<Extended>::quiet_NaN()}) {
    EXPECT_TRUE(std::isnan(SinQuarters(x, 90)));
    EXPECT_TRUE(std::isnan(CosQuarters(x, 100)));
  }
}

// Sine and cosine of x·π/180 (degrees) and x·π/200 (gon) for the Extended x, worked out with
// 12000 bits (mpmath): the reduction by whole quarter turns keeps every digit also far from 0,
// where turning the argument into radians first would lose them.
TEST(Trig, DegreesAndGonKeepTheirDigits) {
  const struct {
    Extended quarter, x, sin;
    double sinRest;
    Extended cos;
    double cosRest;
  } cases[] = {
      {90, 0x8000000000000000P-64L, 0x8EF9BE24AA610954P-70L, 0.236, 0xFFFD812CCE4E667EP-64L, -0.379},  // 0.5 deg
      {90, 0xC600000000000000P-60L, 0xDB73DBCE976648E4P-66L, 0.218, 0xFA0D542C1F2BF34EP-64L, -0.224},  // 12.375 deg
      {90, 0xF000000000000000P-59L, 0x8000000000000000P-64L, -0.000, 0xDDB3D742C265539EP-64L, -0.427},  // 30 deg
      {90, 0xB39999999999999AP-58L, 0xB4B3FFCF3DB7E712P-64L, -0.356, 0xB555C2757B159BD3P-64L, 0.341},  // 44.9 deg
      {90, 0xB400000000000000P-58L, 0xB504F333F9DE6484P-64L, 0.350, 0xB504F333F9DE6484P-64L, 0.350},  // 45 deg
      {90, 0xF000000000000000P-58L, 0xDDB3D742C265539EP-64L, -0.427, 0x8000000000000000P-64L, 0.000},  // 60 deg
      {90, 0xB3CCCCCCCCCCCCCDP-57L, 0xFFFFE67264732070P-64L, 0.128, 0xE4C380812F58F7E8P-73L, -0.174},  // 89.9 deg
      {90, 0x8700000000000000P-56L, 0xB504F333F9DE6484P-64L, 0.350, -0xB504F333F9DE6484P-64L, -0.350},  // 135 deg
      {90, -0xFA60000000000000P-54L, 0xFADC586EE3907999P-64L, 0.023, 0xCC271B98C590AD66P-66L, 0.063},  // -1001.5 deg
      {90, 0xE35FA931A0078000P-14L, -0xC41B7D167A81C991P-64L, -0.230, 0xA48DBA91E0B0E55DP-64L, -0.079},  // 1000000000000030 deg
      {90, 0xDE0B6B3A76400000P-4L, -0xFC1C5C6408E0BAD0P-64L, -0.365, 0xB1D0D3F05B9C4D17P-66L, 0.453},  // 1e18 deg
      {90, 0xBF21E44003ACDD2DP933L, -0xFE98FCA7C33E3364P-64L, -0.129, -0xD61304D9E2BB6052P-67L, 0.461},  // 1e300 deg
      {90, -0x803686D63613E07BP23L, 0xFC1C5C6408E0BAD0P-64L, 0.365, 0xB1D0D3F05B9C4D17P-66L, 0.453},  // -7.75e25 deg
      {100, 0xC800000000000000P-58L, 0xB504F333F9DE6484P-64L, 0.350, 0xB504F333F9DE6484P-64L, 0.350},  // 50 gon
      {100, 0x8533333333333333P-58L, 0xFFC48E72F52C7CBCP-65L, -0.301, 0xDDC4FD88A612766FP-64L, -0.435},  // 33.3 gon
      {100, 0x9600000000000000P-56L, 0xB504F333F9DE6484P-64L, 0.350, -0xB504F333F9DE6484P-64L, -0.350},  // 150 gon
      {100, -0xFA40000000000000P-56L, 0xB5BA929D3ECD0685P-64L, 0.154, -0xB44E9CD866F1B54CP-64L, -0.338},  // -250.25 gon
      {100, 0xE35FA931A0078000P-14L, 0xE871715A26F00623P-65L, 0.324, 0xE41900E9E9636560P-64L, -0.368},  // 1000000000000030 gon
  };
  for (const auto& c : cases) {
    EXPECT_LT(std::fabs(UlpError(SinQuarters(c.x, c.quarter), c.sin, c.sinRest)), 2.0) << "sin " << std::hexfloat << c.x;
    EXPECT_LT(std::fabs(UlpError(CosQuarters(c.x, c.quarter), c.cos, c.cosRest)), 2.0) << "cos " << std::hexfloat << c.x;
  }
}
