/*
 * Checks real-number routines against tables of reference values: powers of negative bases,
 * rounding to fractions, the normal distribution, and trigonometry and coordinate conversion in
 * three angle units. Results that carry rounding are compared within a tolerance, exact ones with
 * EXPECT_EQ. Failure shows in two ways: a thrown MathFault, or an ok flag of 0 with the output
 * left as it was, so outputs are preset to values no correct answer has. The angle tests share the
 * global AngleMode, which must be set before the conversions it governs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "ExtendedNear.h"
#include "core/calc/MathFault.h"
#include "core/calc/UCalc.h"
#include "core/calc/UReal.h"
#include "tests/EvaluatorGuard.h"

// A negative base has a real power when the exponent is a fraction with an odd denominator, though
// 1.0L / 3 is only the nearest Extended to a third. The numerator's parity gives the sign:
// (-8)^(2/3) = (-2)^2 = 4, while (-32)^0.2 = -2.
TEST(SignedPower, RealPowersOfNegativeBases) {
  const struct {
    Extended x, y, expect;
  } cases[] = {
      {-8, 1.0L / 3, -2},
      {-8, 2.0L / 3, 4},
      {-27, -1.0L / 3, -1.0L / 3},
      {-32, 0.2L, -2},
      {-2, 2, 4},
      {-2, 3, -8},
      {-1, 1e30L, 1},  // a huge exponent is an even whole number
      {0, 0, 1},
      {0, 3, 0},
      {5, 0, 1},
      {2, 0.5L, 1.41421356237309504880L},
      {10, 15, 1e15L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " ^ " << c.y);
    // The tolerance is relative, so it shrinks to 0 for an expected 0: 0^3 has to be exactly 0.
    EXPECT_EXT_NEAR(SignedPower(c.x, c.y), c.expect, 4e-19L * fabsl(c.expect));
  }
  EXPECT_EQ(SignedPower(10, 15), 1e15L);  // exact, as powl gives it
}

// In (-10)^5001 the exponent is whole and odd, so the sign is no obstacle; only the size of the
// result makes it throw.
TEST(SignedPower, NoRealPowerOrOverflowThrows) {
  const struct {
    Extended x, y;
  } cases[] = {
      {-4, 0.5L},                       // even root
      {-8, 0.25L},                      // even root
      {-2, 1.41421356237309504880L},    // irrational exponent
      {-8, 0.3333333333L},              // ten digits are not a third
      {10, 5000},                       // beyond the range
      {-10, 5001},
  };
  for (const auto& c : cases)
    EXPECT_THROW(SignedPower(c.x, c.y), MathFault) << c.x << " ^ " << c.y;
}

TEST(RoundToNth, HalvesToEven) {
  const struct {
    Extended x;
    int n;
    Extended expect;
  } cases[] = {
      {0.75L, 2, 1}, {0.25L, 2, 0}, {0.5L, 5, 0.4L}, {-0.25L, 2, 0}, {-0.75L, 2, -1}, {0.3L, 2, 0.5L},
  };
  for (const auto& c : cases) EXPECT_EXT_NEAR(RoundToNth(c.x, c.n), c.expect, 1e-19L) << c.x << "," << c.n;
  EXPECT_THROW(RoundToNth(1, 0), MathFault);
}

TEST(NormalDistribution, CdfMatchesHighPrecisionValues) {
  // Φ(x) and Φ(-x), computed once to 22 digits.
  const struct {
    Extended x, upper, lower;
  } table[] = {
      {0.0, 0.5L, 0.5L},
      {0.5, 0.6914624612740131036377L, 0.3085375387259868963623L},
      {1.0, 0.8413447460685429485852L, 0.1586552539314570514148L},
      {1.5, 0.9331927987311419339955L, 0.06680720126885806600449L},
      {2.0, 0.9772498680518207927997L, 0.02275013194817920720028L},
      {2.5, 0.993790334674223864833L, 0.006209665325776135166978L},
      {3.0, 0.9986501019683699054733L, 0.001349898031630094526652L},
      {3.5, 0.9997673709209644749637L, 0.0002326290790355250363499L},
      {4.0, 0.9999683287581668800787L, 0.00003167124183311992125377L},
      {4.5, 0.9999966023268752699396L, 0.000003397673124730060401687L},
      {5.0, 0.9999997133484281208061L, 2.866515718791939116738e-7L},
      {5.5, 0.9999999810104375341123L, 1.898956246588771938385e-8L},
      {6.0, 0.9999999990134123549623L, 9.865876450376981407009e-10L},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.x);
    Extended p = -1;
    int ok = -1;
    NormalCdf(row.x, 0, 1, p, ok);
    EXPECT_EQ(ok, 1);
    EXPECT_EXT_NEAR(p, row.upper, 1e-15L);
    NormalCdf(-row.x, 0, 1, p, ok);
    EXPECT_EQ(ok, 1);
    // The lower tail is held to a relative error. At x = -6 the value is about 1E-9, and forming
    // it as 1 minus the upper value would cancel too many digits to pass.
    EXPECT_EXT_NEAR(p, row.lower, 1e-15L * row.lower);
    // The same point of N(10, 2²).
    NormalCdf(10 + 2 * row.x, 10, 2, p, ok);
    EXPECT_EXT_NEAR(p, row.upper, 1e-15L);
  }
}

TEST(NormalDistribution, EdgesOfTheDistributionFunction) {
  Extended p = -1;
  int ok = -1;
  NormalCdf(1.96L, 0, 1, p, ok);
  EXPECT_EXT_NEAR(p, 0.975002104851779565863L, 1e-18L);
  NormalCdf(-10, 0, 1, p, ok);
  EXPECT_EXT_NEAR(p, 7.6198530241605260660e-24L, 1e-15L * 7.62e-24L);
  // Exactly at the mean the answer is 0.5 with ok 1, unlike the point 1E-21 away tested next.
  NormalCdf(3, 3, 1, p, ok);
  EXPECT_EQ(p, 0.5L);
  EXPECT_EQ(ok, 1);
  // Without this reset p would still hold 0.5 from the call before, and an untouched p could not
  // be told from a computed one.
  p = -1;
  NormalCdf(1e-21L, 0, 1, p, ok);  // too close to the mean for the error function
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(p, -1);
  EXPECT_THROW(NormalCdf(1, 0, 0, p, ok), MathFault);
}

TEST(NormalDistribution, ErrorFunctionAndDensity) {
  Extended y = 7;
  int ok = -1;
  Erf(0, y, ok);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(y, 7);
  const struct {
    Extended x, erf;
  } erfTable[] = {{0.7L, 0.677801193837418472975629L},
                  {-1.2L, -0.910313978229635380238406L},
                  {2, 0.995322265018952734162069L},
                  {3, 0.999977909503001414558627L}};
  for (const auto& e : erfTable) {
    Erf(e.x, y, ok);
    EXPECT_EQ(ok, 1);
    EXPECT_EXT_NEAR(y, e.erf, 2e-19L) << e.x;
    // The series is a second route to the same values and is allowed twice the error of Erf.
    EXPECT_EXT_NEAR(ErfSeries(e.x), e.erf, 4e-19L) << e.x;
  }
  EXPECT_EXT_NEAR(NormalDensity(1, 0, 1), 0.241970724519143349797830L, 1e-19L);
  // (3 - 1) / 2 = 1, so this is the density of the line above divided by the deviation 2.
  EXPECT_EXT_NEAR(NormalDensity(3, 1, 2), 0.120985362259571674898915L, 1e-19L);
  EXPECT_THROW(NormalDensity(1, 0, 0), MathFault);
}

namespace {

// Tests that set the program-wide angle unit put it back.
class AngleUnit : public testing::Test {
 private:
  // GoogleTest builds a new fixture for each test, so the guard lives for one test body and is
  // destroyed even after a failed expectation.
  EvaluatorGuard guard_;
};

constexpr Extended Pi = std::numbers::pi_v<Extended>;

}  // namespace

TEST_F(AngleUnit, UnitsAndTrigonometry) {
  const struct {
    int mode;
    const char* unit;
    Extended full, quarter;  // a full circle and a right angle in the unit
  } units[] = {{0, "°", 360, 90}, {1, "rad", 2 * Pi, Pi / 2}, {2, "gon", 400, 100}};
  for (const auto& u : units) {
    SCOPED_TRACE(u.unit);
    AngleMode = u.mode;
    std::string text;
    AngleUnitText(text);
    EXPECT_EQ(text, u.unit);
    EXPECT_EXT_NEAR(FullAngle(), u.full, 1e-18L);
    EXPECT_EXT_NEAR(AngleSin(u.quarter / 3), 0.5L, 1e-18L);  // 30 degrees
    // Two thirds of a right angle is 60 degrees, or 200/3 gon, whose cosine is 1/2.
    EXPECT_EXT_NEAR(AngleCos(u.quarter * 2 / 3), 0.5L, 1e-18L);
    EXPECT_EXT_NEAR(AngleArcTan(1), u.quarter / 2, 1e-17L);
  }
}

// Theta is the elevation above the x-y plane, not the angle from the z-axis, and both angles are
// brought into the range from 0 up to a full circle. The point (1, 0, -1) lies 45 degrees below
// the plane, hence 315. Where an angle is undefined, as phi on the z-axis, 0 is expected.
TEST_F(AngleUnit, CoordinateConversions) {
  const struct {
    const char* name;
    int mode;
    Extended x, y, z;
    Extended r, phi, theta;  // spherical
    Extended rho;            // cylindrical; its phi is the same
  } cases[] = {
      {"below the plane", 0, 1, 0, -1, std::numbers::sqrt2_v<Extended>, 0, 315, 1},
      {"third quadrant", 0, -1, -1, 0, std::numbers::sqrt2_v<Extended>, 225, 0,
       std::numbers::sqrt2_v<Extended>},
      {"z-axis up", 0, 0, 0, 2, 2, 0, 90, 0},
      {"z-axis down", 0, 0, 0, -2, 2, 0, 270, 0},
      {"origin", 0, 0, 0, 0, 0, 0, 0, 0},
      {"negative y-axis in gon", 2, 0, -3, 5, 5.8309518948453004709L, 300, 65.595826075473865092L, 3},
      {"second quadrant in radians", 1, -1, 1, 1, 1.7320508075688772935L, 3 * Pi / 4,
       0.61547970867038734107L, std::numbers::sqrt2_v<Extended>},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AngleMode = c.mode;
    Extended r, phi, theta, z2;
    CartToSpherical(c.x, c.y, c.z, r, phi, theta);
    EXPECT_EXT_NEAR(r, c.r, 1e-18L);
    EXPECT_EXT_NEAR(phi, c.phi, 1e-16L);
    EXPECT_EXT_NEAR(theta, c.theta, 1e-16L);
    Extended x, y, z;
    SphericalToCart(r, phi, theta, x, y, z);  // and back
    EXPECT_EXT_NEAR(x, c.x, 1e-17L);
    EXPECT_EXT_NEAR(y, c.y, 1e-17L);
    EXPECT_EXT_NEAR(z, c.z, 1e-17L);
    // From here r is the distance from the z-axis, no longer from the origin, so it is compared
    // with rho.
    CartToCylindrical(c.x, c.y, c.z, r, phi, z2);
    EXPECT_EXT_NEAR(r, c.rho, 1e-18L);
    EXPECT_EXT_NEAR(phi, c.phi, 1e-16L);
    EXPECT_EQ(z2, c.z);
    CylindricalToCart(r, phi, z2, x, y, z);
    EXPECT_EXT_NEAR(x, c.x, 1e-17L);
    EXPECT_EXT_NEAR(y, c.y, 1e-17L);
    EXPECT_EQ(z, c.z);
  }  // Small angles keep their digits (no full circle added and taken off again).
  AngleMode = 0;
  Extended r, phi, theta;
  CartToSpherical(1, 1e-15L, 1e-15L, r, phi, theta);
  // Extended values near 360 lie about 3E-17 apart, so adding a full circle would leave this angle
  // only some three digits, far outside the tolerance.
  EXPECT_EXT_NEAR(phi, 5.72957795130823208768e-14L, 1e-32L);
  EXPECT_EXT_NEAR(theta, 5.72957795130823208768e-14L, 1e-32L);
}

// Right angles in degrees and gon convert exactly: no rounding of pi leaves a coordinate of
// -1E-18 beside the point or turns an azimuth of 90° into 270° on the way back.
TEST_F(AngleUnit, RightAnglesConvertExactly) {
  const struct {
    int mode;
    Extended r, phi, theta;  // spherical; the cylinder takes r, phi and z
    Extended x, y, z;
  } cases[] = {
      {0, 40, 90, 0, 0, 40, 0},   {0, 2, 180, 0, -2, 0, 0},  {0, 3, 270, 0, 0, -3, 0},
      {0, 2, 0, 270, 0, 0, -2},   {0, 5, 0, 90, 0, 0, 5},    {2, 1, 100, 0, 0, 1, 0},
      {2, 4, 300, 0, 0, -4, 0},   {2, 1, 0, 300, 0, 0, -1},  {2, 7, 200, 0, -7, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ": " << c.r << ", " << c.phi << ", " << c.theta);
    AngleMode = c.mode;
    Extended x, y, z;
    SphericalToCart(c.r, c.phi, c.theta, x, y, z);
    // EXPECT_EQ takes -0 and 0 as equal, so the sign of a zero coordinate is left open.
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
    EXPECT_EQ(z, c.z);
    Extended r, phi, theta;
    CartToSpherical(x, y, z, r, phi, theta);
    EXPECT_EQ(r, c.r);
    EXPECT_EQ(theta, c.theta);
    if (c.x != 0 || c.y != 0) EXPECT_EQ(phi, c.phi);  // on the z-axis the azimuth is 0
    // Off the plane the spherical r is not the cylinder's radius: r = 2 with theta = 270 has x =
    // 0, but a cylinder of radius 2 at phi = 0 has x = 2.
    if (c.theta != 0) continue;
    CylindricalToCart(c.r, c.phi, 1.5L, x, y, z);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
    CartToCylindrical(x, y, z, r, phi, z);
    EXPECT_EQ(phi, c.phi);
  }
}
