// Typed numbers held exactly.
//
// A number typed as a decimal, with or without an exponent ("0.1", "2,5E-3"), or a term made of
// such numbers with + - * / and whole powers ("1/3", "-7/2", "(2/3)^2") writes a rational number
// exactly. The program computes with that rational (GMP) and rounds only what it shows, once.
// A term with a function, a constant or a variable (sqrt(2), sin(pi/6), 2pi) has only the value
// the evaluator computes; it carries that value's rounding bound (EvaluateBounded), and only
// there is "zero" a decision at the rounding.
//
// Both readings go through the evaluator's own reader (ReadTerm), so a text means here exactly
// what it means everywhere else.
#pragma once

#include <gmpxx.h>

#include <array>
#include <optional>
#include <string>

#include "ZfTypes.h"

// The exact value of Term when it is made only of numbers, + - * / and powers with a whole
// exponent; nullopt for any other term (a name, a division by 0, 0 to a negative power, a
// number or power too large for any result the program shows, a term the evaluator cannot
// read).
std::optional<mpq_class> TypedRational(const std::string& Term);

// A typed entry: its exact value, or the evaluator's value (as the rational that Extended
// value is) with the bound of its rounding.
struct TTypedValue {
  mpq_class q;
  Extended bound = 0;  // 0: q is the exact value of the text; infinity: no bound is known
  bool Exact() const { return bound == 0; }
};

// A vector of space as typed.
using TTypedVec3 = std::array<TTypedValue, 3>;

// Reads Term as TTypedValue: exactly where TypedRational can, else through EvaluateBounded at
// x = 0 (a value it computed without rounding is exact too). False, with the evaluator's code
// (not 0), where the evaluator gives no finite value.
bool ReadTypedValue(const std::string& Term, TTypedValue& Out, int& Code);

// The rational a finite Extended is (a whole number times a power of 2), exactly.
mpq_class ExtendedRational(Extended x);

// The Extended nearest to q (ties to even); +-infinity beyond the range, with the sign of q.
Extended ToExtended(const mpq_class& q);

// The Extended nearest to q rounded to Digits significant decimal digits (1..18, exact decimal
// ties away from zero). FloatText(Digits, ShownValue(q, Digits)) shows q rounded once, correctly.
Extended ShownValue(const mpq_class& q, int Digits);

// Sqrt(q) for q >= 0 rounded the same way: FloatText(Digits, ShownSqrt(q, Digits)) shows the
// square root rounded once, correctly (a negative q counts as 0).
Extended ShownSqrt(const mpq_class& q, int Digits);

// a + b·sqrt(q) for q >= 0 rounded the same way, once, however far its two parts cancel (a
// negative q counts as 0): the coordinates of points where a line or a plane meets a circle or
// a sphere.
Extended ShownRootSum(const mpq_class& a, const mpq_class& b, const mpq_class& q, int Digits);

// The value of a field or grid cell that passed its input check (an empty text is 0); a text
// the evaluator cannot give a finite value throws MathFault 22.
TTypedValue TypedField(const std::string& Text);

// A value computed elsewhere in Extended: its rational, with the bound of its last unit (0 only
// for 0). Decisions on it are those of values with bounds.
TTypedValue ComputedValue(Extended x);

// Whether v is 0 under the shared decision: exactly 0, or a value with a rounding bound that
// lies within NoiseMargin bounds of 0 (NoiseFreeSign, USignScan.h).
bool TypedZero(const TTypedValue& v);

// v's rational, or 0 where v is 0 by that decision: the value a figure is worked with.
mpq_class DecidedValue(const TTypedValue& v);

// What a typed value shows with Digits: 0 where it is 0 by the decision, else its rational
// rounded once (ShownValue); and the square root of a square likewise (ShownSqrt).
Extended ShownValue(const TTypedValue& v, int Digits);
Extended ShownSqrt(const TTypedValue& square, int Digits);

// Sums, differences and products of typed values: the exact results of the values, with the
// bounds carried (0 where both are exact).
TTypedValue operator+(const TTypedValue& a, const TTypedValue& b);
TTypedValue operator-(const TTypedValue& a, const TTypedValue& b);
TTypedValue operator*(const TTypedValue& a, const TTypedValue& b);
TTypedValue operator-(const TTypedValue& a);

// The sum of the magnitudes a bound adds to: |q| as Extended, rounded up.
Extended Magnitude(const mpq_class& q);
// A bound's sum and product, rounded up (0 times an unknown bound is 0).
Extended BoundSum(Extended a, Extended b);
Extended BoundProduct(Extended a, Extended b);
