// Polynomial division: the product of two polynomials p1 and p2 of degree at most 9 and the
// quotient and remainder of the long division p1 : p2.
#pragma once

#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"

// The highest degree of the polynomials read.
constexpr int PolyDivMaxDegree = 9;

// The highest index from 0 to PolyDivMaxDegree whose coefficient is not 0; 0 for none.
int PolyDegree(const Tkoeff& a);

// p := a * b over the coefficients 0 to PolyDivMaxDegree of each. Throws MathFault(21) when a
// coefficient of the product is not finite.
void PolyMul(const Tkoeff& a, const Tkoeff& b, Tkoeff& p);

// The schoolbook long division a = q * b + r on the coefficients 0 to PolyDivMaxDegree: a
// difference smaller than 1e-7 of what was taken away becomes exactly 0, so the remainder's
// degree drops as it should. deg b > deg a gives q = 0 and r = a. Throws MathFault(21) when b
// is the zero polynomial or a coefficient is not finite.
void PolyDivide(const Tkoeff& a, const Tkoeff& b, Tkoeff& q, Tkoeff& r);

// The result page: both polynomials, their product, quotient and remainder. Throws as PolyMul
// and PolyDivide.
std::vector<std::string> PolyDivLines(const Tkoeff& a, const Tkoeff& b);
