#include "UReal.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "MathFault.h"
#include "UCalc.h"
#include "Umath.h"

namespace {

constexpr Extended Sqrt2 = std::numbers::sqrt2_v<Extended>;
// Below this magnitude the error function reports no value.
constexpr Extended ErfTiny = 1e-20L;

bool IsEven(Extended whole) { return fmodl(whole, 2) == 0; }

// An angle brought into [0, full circle); one already there keeps every digit.
Extended Reduced(Extended angle) {
  const Extended full = FullAngle();
  if (angle >= 0 && angle < full) return angle;
  return RealMod(angle + full, full);
}

// The angle of (x, y) from the x-axis in the angle unit, in [0, full circle).
Extended Azimuth(Extended x, Extended y) {
  const Extended full = FullAngle();
  Extended phi = x != 0 ? AngleArcTan(y / x) : Sgn(y) * full / 4;
  if (x < 0) phi += full / 2;
  return Reduced(phi);
}

}  // namespace

int NegativeBaseSign(Extended y) {
  if (!std::isfinite(y)) return 0;
  if (y == truncl(y)) return IsEven(y) ? 1 : -1;
  // The convergents p/q of the continued fraction of |y|; the first one that matches y within
  // the rounding of a computed term decides.
  constexpr Extended maxDenominator = 1e6L;
  const Extended tolerance = 64 * std::numeric_limits<Extended>::epsilon();
  const Extended a = fabsl(y);
  Extended p0 = 1, q0 = 0, p1 = 0, q1 = 1;  // the last two convergents, newest first
  Extended rest = a;
  for (int step = 0; step < 64; ++step) {
    const Extended digit = floorl(rest);
    const Extended p = digit * p0 + p1, q = digit * q0 + q1;
    if (q > maxDenominator) return 0;
    if (fabsl(a - p / q) <= tolerance * a) return IsEven(q) ? 0 : IsEven(p) ? 1 : -1;
    p1 = p0;
    q1 = q0;
    p0 = p;
    q0 = q;
    const Extended frac = rest - digit;
    if (frac == 0) return 0;
    rest = 1 / frac;
  }
  return 0;
}

Extended SignedPower(Extended x, Extended y) {
  if (y == 0) return 1;
  if (x == 0) return 0;
  if (x > 0) return CheckFinite(powl(x, y));
  const int sign = NegativeBaseSign(y);
  if (sign == 0) throw MathFault(0, "negative base");
  return CheckFinite(sign * powl(-x, y));
}

Extended RoundToNth(Extended x, int n) {
  const Extended v = x * n;
  Extended r = roundl(v);  // halves away from zero ...
  if (fabsl(v - truncl(v)) == 0.5L) r = 2 * roundl(v / 2);  // ... but ties go to the even one
  return CheckedDiv(r, n);
}

Extended SignReal(Extended x) { return x > 0 ? 1 : x < 0 ? -1 : 0; }

Extended NormalDensity(Extended x, Extended mu, Extended sigma) {
  const Extended z = CheckedDiv(x - mu, sigma);
  return expl(-z * z / 2) / (sigma * sqrtl(2 * Pi));
}

Extended ErfSeries(Extended x) {
  const Extended x2 = 2 * x * x;
  Extended term = x, sum = x;
  for (int k = 1; k < 4000; ++k) {
    term *= x2 / (2 * k + 1);
    sum += term;
    if (fabsl(term) <= fabsl(sum) * std::numeric_limits<Extended>::epsilon() / 2) break;
  }
  return 2 / sqrtl(Pi) * expl(-x * x) * sum;
}

void Erf(Extended x, Extended& y, int& ok) {
  ok = fabsl(x) < ErfTiny ? 0 : 1;
  if (ok) y = erfl(x);
}

void NormalCdf(Extended x, Extended mu, Extended sigma, Extended& p, int& ok) {
  ok = 1;
  if (x == mu) {
    p = 0.5L;
    return;
  }
  const Extended t = CheckedDiv(x - mu, sigma * Sqrt2);
  if (fabsl(t) < ErfTiny) {
    ok = 0;
    return;
  }
  // The complementary error function keeps full relative precision in the lower tail.
  p = erfcl(-t) / 2;
}

Extended AngleSin(Extended x) { return ModeSin(x); }

Extended AngleCos(Extended x) { return ModeCos(x); }

Extended AngleArcTan(Extended x) { return ModeArcTan(x); }

Extended FullAngle() {
  switch (AngleMode) {
    case 0: return 360;
    case 2: return 400;
    default: return 2 * Pi;
  }
}

void AngleUnitText(std::string& s) {
  switch (AngleMode) {
    case 0: s = "°"; break;
    case 2: s = "gon"; break;
    default: s = "rad"; break;
  }
}

void CartToSpherical(Extended x, Extended y, Extended z, Extended& r, Extended& phi,
                     Extended& theta) {
  r = sqrtl(x * x + y * y + z * z);
  phi = Azimuth(x, y);
  const Extended rho = sqrtl(x * x + y * y);
  // On the z-axis the elevation is a quarter circle by the sign of z, without a division.
  theta = Reduced(rho != 0 ? AngleArcTan(z / rho) : Sgn(z) * FullAngle() / 4);
}

void CartToCylindrical(Extended x, Extended y, Extended z, Extended& r, Extended& phi,
                       Extended& z2) {
  r = sqrtl(x * x + y * y);
  phi = Azimuth(x, y);
  z2 = z;
}

void SphericalToCart(Extended r, Extended phi, Extended theta, Extended& x, Extended& y,
                     Extended& z) {
  const Extended flat = r * AngleCos(theta);
  x = flat * AngleCos(phi);
  y = flat * AngleSin(phi);
  z = r * AngleSin(theta);
}

void CylindricalToCart(Extended r, Extended phi, Extended z, Extended& x, Extended& y,
                       Extended& z2) {
  x = r * AngleCos(phi);
  y = r * AngleSin(phi);
  z2 = z;
}
