#include "UFracComplex.h"

#include <cmath>
#include <utility>

#include "MathFault.h"
#include "UCalc.h"
#include "UReal.h"
#include "Umath.h"

namespace {

// Beyond this the hyperbolic functions count as out of range.
constexpr Extended HyperbolicBound = 88.0288L;

bool IsZero(TComplex z) { return z.re == 0 && z.im == 0; }

TComplex Checked(Extended re, Extended im) { return {CheckFinite(re), CheckFinite(im)}; }

using U128 = unsigned __int128;

// A fraction as sign and magnitudes, each magnitude below 2^64: every value exact.
struct ExactFraction {
  bool negative = false;
  U128 z = 0, n = 1;
};

constexpr Extended Two64 = 18446744073709551616.0L;

U128 Gcd(U128 a, U128 b) {
  while (b != 0) {  // the Euclidean steps: at most about 190 for 128-bit values
    const U128 t = a % b;
    a = b;
    b = t;
  }
  return a;
}

// |v| as a whole number below 2^64; anything else (a fraction, a value beyond) throws.
U128 Magnitude(Extended v) {
  const Extended a = fabsl(v);
  if (!(a < Two64) || a != truncl(a)) throw MathFault(0, OverflowText);
  return static_cast<U128>(static_cast<unsigned long long>(a));
}

// The fraction in lowest terms (0/1 for a zero numerator), the sign apart.
ExactFraction Exact(TBruch b) {
  ExactFraction f{(b.z < 0) != (b.n < 0), Magnitude(b.z), Magnitude(b.n)};
  if (f.z == 0) return {false, 0, 1};
  const U128 g = Gcd(f.z, f.n);
  return {f.negative, f.z / g, f.n / g};
}

// a·b, or MathFault when the product needs more than 128 bits.
U128 Mul(U128 a, U128 b) {
  U128 r;
  if (__builtin_mul_overflow(a, b, &r)) throw MathFault(0, OverflowText);
  return r;
}

// z/n reduced; both must then lie below 2^64 (else MathFault).
TBruch Result(bool negative, U128 z, U128 n) {
  if (z == 0) return {0, 1};
  const U128 g = Gcd(z, n);
  z /= g;
  n /= g;
  if (z >> 64 != 0 || n >> 64 != 0) throw MathFault(0, OverflowText);
  const Extended ez = static_cast<Extended>(static_cast<unsigned long long>(z));
  return {negative ? -ez : ez, static_cast<Extended>(static_cast<unsigned long long>(n))};
}

TBruch Sum(ExactFraction a, ExactFraction b) {
  const U128 g = a.n == 0 && b.n == 0 ? 1 : Gcd(a.n, b.n);
  const U128 za = Mul(a.z, b.n / g), zb = Mul(b.z, a.n / g), n = Mul(a.n, b.n / g);
  if (a.negative == b.negative) {
    if (za > ~zb) throw MathFault(0, OverflowText);
    return Result(a.negative, za + zb, n);
  }
  return za >= zb ? Result(a.negative, za - zb, n) : Result(b.negative, zb - za, n);
}

// a^k for a whole k (any size); a negative k inverts a first. A result beyond the range
// throws at once, so a huge exponent takes as few steps as a small one.
TBruch WholePower(ExactFraction a, Extended k) {
  if (k < 0) {
    std::swap(a.z, a.n);
    k = -k;
  }
  const bool negative = a.negative && fmodl(k, 2) != 0;
  if (k == 0) return {1, 1};
  if (a.z <= 1 && a.n <= 1) return Result(negative, a.z, a.n);  // 0, ±1 and ±1/0
  if (k >= 64) throw MathFault(0, OverflowText);                 // 2^64 at least
  U128 z = 1, n = 1;
  for (int i = 0; i < static_cast<int>(k); ++i) {
    z = Mul(z, a.z);
    n = Mul(n, a.n);
    if (z >> 64 != 0 || n >> 64 != 0) throw MathFault(0, OverflowText);
  }
  return Result(negative, z, n);
}

}  // namespace

void ReduceBruch(TBruch& b) {
  if (b.z == 0) {
    b.n = 1;
    return;
  }
  const Extended g = ggT(b.n, b.z);
  if (g > 1) {
    b.z /= g;
    b.n /= g;
  }
}

void BruchOperator(TBruch a, TBruch b, char op, TBruch& r) {
  switch (op) {
    case '+':
    case '-': {
      ExactFraction y = Exact(b);
      if (op == '-' && y.z != 0) y.negative = !y.negative;
      r = Sum(Exact(a), y);
      break;
    }
    case '*':
    case '/': {
      const ExactFraction x = Exact(a);
      ExactFraction y = Exact(b);
      if (op == '/') std::swap(y.z, y.n);
      r = Result(x.negative != y.negative, Mul(x.z, y.z), Mul(x.n, y.n));
      break;
    }
    case '^': {
      // The exponent in lowest terms must be a whole number; it may be of any size.
      if (!std::isfinite(b.z) || !std::isfinite(b.n)) throw MathFault(0, OverflowText);
      ReduceBruch(b);
      if (fabsl(b.n) != 1 || b.z != truncl(b.z)) throw MathFault(0, "fractional exponent");
      r = WholePower(Exact(a), b.z * b.n);
      break;
    }
    default:
      r = {CheckFinite(r.z), CheckFinite(r.n)};
      ReduceBruch(r);
      if (r.n < 0) r = {-r.z, -r.n};
      break;
  }
}

void ComplexOperator(TComplex a, TComplex b, char op, TComplex& r) {
  switch (op) {
    case '+':
      CAdd(a, b, r);
      break;
    case '-':
      CSub(a, b, r);
      break;
    case '*':
      CMul(a, b, r);
      break;
    case '/':
      CDiv(a, b, r);
      break;
    case '^':
      CPower(a, b, r);
      break;
    default:
      break;
  }
}

void CAdd(TComplex a, TComplex b, TComplex& r) { r = Checked(a.re + b.re, a.im + b.im); }

void CSub(TComplex a, TComplex b, TComplex& r) { r = Checked(a.re - b.re, a.im - b.im); }

void CMul(TComplex a, TComplex b, TComplex& r) {
  r = Checked(a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re);
}

void CDiv(TComplex a, TComplex b, TComplex& r) {
  if (IsZero(b)) throw MathFault(0, "division by zero");
  CDivSafe(a, b, r);
}

void CDivSafe(TComplex a, TComplex b, TComplex& r) {
  const Extended d = CAbsSqr(b);
  if (d == 0) return;
  r = Checked((a.re * b.re + a.im * b.im) / d, (a.im * b.re - a.re * b.im) / d);
}

void CPower(TComplex z, TComplex w, TComplex& r) {
  AngleMode = 1;
  if (z.im == 0) {
    if (z.re == 0) {
      if (IsZero(w)) {
        r = {1, 0};
      } else if (w.re > 0) {
        r = {0, 0};
      } else {
        throw MathFault(0, "zero to a power without positive real part");
      }
      return;
    }
    // The real power where it exists: (-8)^(1/3) = -2 as in the rest of the program.
    if (w.im == 0 && (z.re > 0 || NegativeBaseSign(w.re) != 0)) {
      r = {SignedPower(z.re, w.re), 0};
      return;
    }
  }
  // The principal value |z|^w·e^(i·w·arg z) with arg z in (-π, π].
  const Extended arg = z.im != 0 ? Sgn(z.im) * Pi / 2 - atanl(z.re / z.im) : z.re > 0 ? 0 : Pi;
  const Extended absSqr = CAbsSqr(z);
  const Extended t = w.re * arg + w.im * logl(absSqr) / 2;
  const Extended m = SignedPower(absSqr, w.re / 2) * expl(-w.im * arg);
  r = Checked(m * cosl(t), m * sinl(t));
}

Extended CAbsSqr(TComplex z) { return z.re * z.re + z.im * z.im; }

Extended CAbs(TComplex z) { return hypotl(z.re, z.im); }

void CMulI(TComplex z, TComplex& r) { r = {-z.im, z.re}; }

void CMulMinusI(TComplex z, TComplex& r) { r = {z.im, -z.re}; }

void CExp(TComplex z, TComplex& r) {
  const Extended e = CheckFinite(expl(z.re));
  r = Checked(e * cosl(z.im), e * sinl(z.im));
}

void CLn(TComplex z, TComplex& r) {
  if (IsZero(z)) throw MathFault(0, ImproperArgumentText);
  r = {logl(CAbs(z)), PolarAngle(z.re, z.im)};
}

void CSqrt(TComplex z, TComplex& r) {
  if (IsZero(z)) {
    r = {0, 0};
    return;
  }
  const Extended b = sqrtl((fabsl(z.re) + CAbs(z)) / 2);
  const Extended d = z.im / (2 * b);
  if (z.re >= 0)
    r = {b, d};
  else if (z.im >= 0)
    r = {d, b};
  else
    r = {-d, -b};
}

// The real part first, so that an argument out of range raises the cosh text.
void CCos(TComplex z, TComplex& r) {
  const Extended re = cosl(z.re) * CoshChecked(z.im);
  r = Checked(re, -sinl(z.re) * SinhChecked(z.im));
}

void CSin(TComplex z, TComplex& r) {
  const Extended re = sinl(z.re) * CoshChecked(z.im);
  r = Checked(re, cosl(z.re) * SinhChecked(z.im));
}

void CTan(TComplex z, TComplex& r) {
  const Extended q = cosl(2 * z.re) + CoshChecked(2 * z.im);
  r = {CheckedDiv(sinl(2 * z.re), q), CheckedDiv(SinhChecked(2 * z.im), q)};
}

void CArcTan(TComplex z, TComplex& r) {
  TComplex u, q{}, l;
  CMulI(z, u);
  // z = -i makes the divisor 1 - iz zero; z = i makes the quotient zero (CLn throws).
  if (u.re == 1 && u.im == 0) throw MathFault(0, "division by zero");
  CArcTanQuot(u, q);
  CLn(q, l);
  CMulMinusI({l.re / 2, l.im / 2}, r);
}

void CArcTanQuot(TComplex w, TComplex& v) { CDivSafe({1 + w.re, w.im}, {1 - w.re, -w.im}, v); }

Extended TransferSign(Extended a, Extended s) { return s > 0 ? fabsl(a) : s < 0 ? -fabsl(a) : -a; }

Extended PolarAngle(Extended x, Extended y) {
  if (x > 0) return atanl(y / x);
  if (x < 0) return atanl(y / x) + TransferSign(Pi, y);
  return TransferSign(Pi / 2, y);
}

Extended CoshChecked(Extended x) {
  if (fabsl(x) > HyperbolicBound) throw MathFault(0, OverflowText);
  return coshl(x);
}

Extended SinhChecked(Extended x) {
  if (fabsl(x) > HyperbolicBound) throw MathFault(0, UnderflowText);
  return sinhl(x);
}
