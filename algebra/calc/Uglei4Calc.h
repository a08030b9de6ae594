// The real solutions of a·x^4 + b·x^3 + c·x^2 + d·x + e = 0: the computation of the degree-four
// worksheet.
//
// Every decision is taken relative to the size of the terms, so multiplying all coefficients
// by one factor changes nothing. Linear and quadratic equations (also in x^2) are solved in
// closed form; a cubic or general quartic has its real roots isolated between the critical
// points (the real roots of its derivative, found the same way) and bisected to full precision.
#pragma once

#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"

// The real roots: x = 0 is split off while the constant is 0 and listed last; linear and
// quadratic roots in the order (-B - √D)/2A, (-B + √D)/2A, biquadratic ones as +√z, -√z for each
// positive z, cubic and quartic ones ascending. Equal neighbours are listed once. At least one
// coefficient must not be 0.
std::vector<Extended> SolvePolynomial(Extended a, Extended b, Extended c, Extended d, Extended e);

// The header "x^4 - 5x^2 + 4 = 0" of the equation (coefficients with 6 significant digits).
std::string Glei4Header(Extended a, Extended b, Extended c, Extended d, Extended e);

// "L = {1; -1; 2}" (roots with 6 significant digits).
std::string Glei4RootsLine(const std::vector<Extended>& roots);
