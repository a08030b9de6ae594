#include "UTrig.h"

#include <cmath>

#include "Umath.h"

namespace {

// Polynomials on |r| <= pi/4 (near-minimax, relative error below 2^-78 for the sine and 2^-71
// for the cosine): sin r = r + r^3 * S(r^2), cos r = 1 - r^2/2 + r^4 * C(r^2).
constexpr Extended S0 = -0xAAAAAAAAAAAAAAABp-66L, S1 = 0x8888888888888887p-70L,
                   S2 = -0xD00D00D00D00C525p-76L, S3 = 0xB8EF1D2AB6163E88p-82L,
                   S4 = -0xD7322B3F398543BCp-89L, S5 = 0xB0922FDA74C5DBE1p-96L,
                   S6 = -0xD73E29D36C0BF02Ap-104L, S7 = 0xC92154BF8BC46F9Bp-112L;
constexpr Extended C0 = 0xAAAAAAAAAAAAAAAAp-68L, C1 = -0xB60B60B60B60B244p-73L,
                   C2 = 0xD00D00D00CE84F9Ap-79L, C3 = -0x93F27DBB896510BCp-85L,
                   C4 = 0x8F76C6F5C140490Bp-92L, C5 = -0xC9CA5CF5A6AB69C5p-100L,
                   C6 = 0xD5BC239DF2CEBA5Ap-108L;

// pi/2 = P1 + P2 + P3 + P4 to 2^-198. P1 to P3 have 44 significant bits, so that their
// products with every integer |k| < 2^20 are exact.
constexpr Extended P1 = 0xC90FDAA221600000p-63L, P2 = 0x8C234C4C66200000p-107L,
                   P3 = 0x8B80DC1CD1200000p-151L, P4 = 0x9024E088A67CC740p-195L;
constexpr Extended P34 = 0x8B80DC1CD129024Ep-151L;  // P3 + P4 rounded
// Beyond it the first rest cannot cancel against k * P2 (|k * P2| < 2^-23).
constexpr Extended SmallRest = 0x1p-22L;
constexpr Extended TwoOverPi = 0xA2F9836E4E44152Ap-64L;
// Adding and subtracting it rounds a value below 2^62 to an integer.
constexpr Extended Shifter = 0xC000000000000000p0L;
constexpr Extended Pi4 = 0xC90FDAA22168C235p-64L;  // pi/4 rounded
constexpr Extended ReduceLimit = 0x1p20L;
constexpr Extended Tiny = 0x1p-32L;  // below it sin x is x and cos x is 1 once rounded

// sin(x + y) for |x| <= pi/4 (and a bit) and |y| below 2^-45 |x|.
Extended SinKernel(Extended x, Extended y) {
  const Extended z = x * x;
  const Extended w = z * z;
  const Extended w2 = w * w;
  const Extended p = ((S0 + z * S1) + w * (S2 + z * S3)) + w2 * ((S4 + z * S5) + w * (S6 + z * S7));
  return x + (z * x * p + (y - 0.5L * z * y));
}

// cos(x + y) under the same conditions. 1 - x^2/2 is split into its rounded value and the
// exact rounding error, so that only the last addition rounds at full weight.
Extended CosKernel(Extended x, Extended y) {
  const Extended z = x * x;
  const Extended w = z * z;
  const Extended w2 = w * w;
  const Extended q = ((C0 + z * C1) + w * (C2 + z * C3)) + w2 * ((C4 + z * C5) + w * C6);
  const Extended hz = 0.5L * z;
  const Extended one = 1 - hz;
  const Extended err = (1 - one) - hz;
  return one + (err + (w * q - x * y));
}

// s + e = a + b exactly.
void TwoSum(Extended a, Extended b, Extended& s, Extended& e) {
  s = a + b;
  const Extended bb = s - a;
  e = (a - (s - bb)) + (b - bb);
}

// x = k * pi/2 + (hi + lo) with |hi| <= pi/4 (and a bit) and |lo| below 2^-45 |hi|, for
// |x| <= ReduceLimit; returns k mod 4.
int Reduce(Extended x, Extended& hi, Extended& lo) {
  const Extended k = (x * TwoOverPi + Shifter) - Shifter;
  const Extended r1 = x - k * P1;  // exact: x and k * P1 are within a factor of 2
  const Extended k2 = k * P2;
  hi = r1 - k2;
  if (fabsl(hi) > SmallRest) {
    // |r1| > |k2|: the rounding error of hi is exact in two steps, and P3 + P4 in one value is
    // precise enough for a rest of this size. The kernels take lo as it is.
    lo = ((r1 - hi) - k2) - k * P34;
  } else {
    // Near a multiple of pi/2 (down to 2^-68 for these arguments): every piece in full.
    Extended s, e1, e2;
    TwoSum(r1, -k2, s, e1);
    TwoSum(s, -(k * P3), s, e2);
    const Extended tail = (e1 + e2) - k * P4;
    hi = s + tail;
    lo = tail - (hi - s);
  }
  return static_cast<int>(static_cast<double>(k)) & 3;
}

}  // namespace

Extended SinRad(Extended x) {
  const Extended a = fabsl(x);
  if (a < Tiny) return x;
  if (a <= Pi4) return SinKernel(x, 0);
  if (!(a <= ReduceLimit)) return sinl(x);
  Extended hi, lo;
  switch (Reduce(x, hi, lo)) {
    case 0: return SinKernel(hi, lo);
    case 1: return CosKernel(hi, lo);
    case 2: return -SinKernel(hi, lo);
    default: return -CosKernel(hi, lo);
  }
}

Extended CosRad(Extended x) {
  const Extended a = fabsl(x);
  if (a < Tiny) return 1;
  if (a <= Pi4) return CosKernel(x, 0);
  if (!(a <= ReduceLimit)) return cosl(x);
  Extended hi, lo;
  switch (Reduce(x, hi, lo)) {
    case 0: return CosKernel(hi, lo);
    case 1: return -SinKernel(hi, lo);
    case 2: return -CosKernel(hi, lo);
    default: return SinKernel(hi, lo);
  }
}

namespace {

// x = q * quarter + rest with |rest| <= quarter / 2, exactly: the remainder of a full turn is
// exact, and so is taking whole quarter turns off a value below a full turn. Returns q mod 4.
int QuarterTurns(Extended x, Extended quarter, Extended& rest) {
  if (!std::isfinite(x)) {
    rest = x;  // the sine and cosine of it are not a number
    return 0;
  }
  const Extended r = fmodl(x, 4 * quarter);
  const Extended q = nearbyintl(r / quarter);  // -4 .. 4; halves to even keep 45 degrees at 0
  rest = r - q * quarter;
  return static_cast<int>(q) & 3;
}

// The rest of a quarter-turn reduction in radians, as x * pi / 180 turns degrees into radians.
Extended RestInRadians(Extended rest, Extended quarter) { return rest * Pi / (2 * quarter); }

// 0 without a sign.
Extended Unsigned0(Extended v) { return v == 0 ? 0 : v; }

}  // namespace

Extended SinQuarters(Extended x, Extended quarter) {
  Extended rest;
  const int q = QuarterTurns(x, quarter, rest);
  const Extended t = RestInRadians(rest, quarter);
  switch (q) {
    case 0: return Unsigned0(SinRad(t));
    case 1: return CosRad(t);
    case 2: return Unsigned0(-SinRad(t));
    default: return -CosRad(t);
  }
}

Extended CosQuarters(Extended x, Extended quarter) {
  Extended rest;
  const int q = QuarterTurns(x, quarter, rest);
  const Extended t = RestInRadians(rest, quarter);
  switch (q) {
    case 0: return CosRad(t);
    case 1: return Unsigned0(-SinRad(t));
    case 2: return -CosRad(t);
    default: return Unsigned0(SinRad(t));
  }
}
