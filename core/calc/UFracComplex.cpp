#include "UFracComplex.h"

#include <cmath>

#include "MathFault.h"
#include "UCalc.h"
#include "UMatrix.h"
#include "UReal.h"
#include "Umath.h"

namespace {

// Beyond this the hyperbolic functions count as out of range.
constexpr Extended HyperbolicBound = 88.0288L;

bool IsZero(TComplex z) { return z.re == 0 && z.im == 0; }

TComplex Checked(Extended re, Extended im) { return {CheckFinite(re), CheckFinite(im)}; }

// base^k for a whole k >= 0 by repeated squaring: exact while the values stay below 2^64, and
// at most a few thousand steps even for the largest exponent.
TBruch WholePower(TBruch base, Extended k) {
  TBruch r{1, 1};
  while (k > 0) {
    if (fmodl(k, 2) == 1) r = {CheckFinite(r.z * base.z), CheckFinite(r.n * base.n)};
    k = floorl(k / 2);
    if (k > 0) base = {CheckFinite(base.z * base.z), CheckFinite(base.n * base.n)};
  }
  return r;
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
  ReduceBruch(a);
  ReduceBruch(b);
  switch (op) {
    case '+':
    case '-': {
      const Extended g = ggT(a.n, b.n);
      const Extended za = a.z * (b.n / g), zb = b.z * (a.n / g);
      r = {op == '+' ? za + zb : za - zb, a.n * (b.n / g)};
      break;
    }
    case '*':
      r = {a.z * b.z, a.n * b.n};
      break;
    case '/':
      r = {a.z * b.n, a.n * b.z};
      break;
    case '^': {
      // The exponent in lowest terms must be a whole number.
      if (fabsl(b.n) != 1 || b.z != truncl(b.z)) throw MathFault(0, "fractional exponent");
      Extended k = b.z * b.n;
      if (k < 0) {
        ExchangeReal(a.z, a.n);
        k = -k;
      }
      r = WholePower(a, k);
      break;
    }
    default:
      break;
  }
  r = {CheckFinite(r.z), CheckFinite(r.n)};
  ReduceBruch(r);
  if (r.n < 0) r = {-r.z, -r.n};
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
