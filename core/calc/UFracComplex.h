// The arithmetic of the pocket calculators for fractions and for complex numbers.
//
// Fractions TBruch hold whole numbers in Extended. Complex functions whose argument is out of
// their range throw MathFault carrying one of the fixed texts below; arithmetic faults (a zero
// divisor, a result beyond the range) throw MathFault as everywhere. The trigonometric
// functions here work in radians.
#pragma once

#include "ZfTypes.h"

inline constexpr const char* OverflowText = "********* OVERFLOW **********";
inline constexpr const char* UnderflowText = "********* UNDERFLOW **********";
inline constexpr const char* ImproperArgumentText = "*** IMPROPER ARGUMENT ***";

// ---- Fractions ----

// A zero numerator makes the denominator 1; otherwise both are divided by their greatest common
// divisor. The signs stay where they are.
void ReduceBruch(TBruch& b);

// r := a op b for op '+', '-', '*', '/', '^', in lowest terms with the sign in the numerator.
// The arithmetic is exact: numerators and denominators are whole numbers below 2^64, and an
// operand or a result beyond that throws MathFault (OverflowText). Division by the zero
// fraction gives ±1/0. '^' takes the exponent b reduced; it must be whole (else MathFault), of
// any size; a negative exponent inverts a first. Any other op leaves r's value (reduced).
void BruchOperator(TBruch a, TBruch b, char op, TBruch& r);

// ---- Complex numbers ----

// r := a op b for op '+', '-', '*', '/' and '^' (CPower); any other op leaves r.
void ComplexOperator(TComplex a, TComplex b, char op, TComplex& r);
void CAdd(TComplex a, TComplex b, TComplex& r);
void CSub(TComplex a, TComplex b, TComplex& r);
void CMul(TComplex a, TComplex b, TComplex& r);
// a / b; b = 0 throws MathFault.
void CDiv(TComplex a, TComplex b, TComplex& r);
// a / b; r stays as it was when b = 0.
void CDivSafe(TComplex a, TComplex b, TComplex& r);
// z^w, setting AngleMode to radians for the whole program. A real base under a real exponent
// gives the real power (SignedPower) where there is one; everything else the principal value
// e^(w·ln z). 0^w is 1 for w = 0, 0 for Re w > 0, MathFault otherwise.
void CPower(TComplex z, TComplex w, TComplex& r);
Extended CAbsSqr(TComplex z);
Extended CAbs(TComplex z);
// i·z and -i·z.
void CMulI(TComplex z, TComplex& r);
void CMulMinusI(TComplex z, TComplex& r);
void CExp(TComplex z, TComplex& r);
// (ln |z|, PolarAngle(z)); z = 0 throws ImproperArgumentText.
void CLn(TComplex z, TComplex& r);
// The principal square root.
void CSqrt(TComplex z, TComplex& r);
// Sine, cosine and tangent; an imaginary part beyond the bound of CoshChecked throws.
void CCos(TComplex z, TComplex& r);
void CSin(TComplex z, TComplex& r);
void CTan(TComplex z, TComplex& r);
// arctan z = -(i/2)·ln((1 + iz)/(1 - iz)); z = i and z = -i throw MathFault.
void CArcTan(TComplex z, TComplex& r);
// v := (1 + w)/(1 - w) by CDivSafe.
void CArcTanQuot(TComplex w, TComplex& v);

// |a| for s > 0, -|a| for s < 0, -a for s = 0.
Extended TransferSign(Extended a, Extended s);
// The angle of the point (x, y) in radians, whatever AngleMode is, in [-π, π): the negative
// x-axis gives -π, the origin -π/2.
Extended PolarAngle(Extended x, Extended y);
// cosh x and sinh x; |x| > 88.0288 throws OverflowText (cosh) or UnderflowText (sinh).
Extended CoshChecked(Extended x);
Extended SinhChecked(Extended x);
