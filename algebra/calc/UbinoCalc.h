// The expansion of (a·x + b·y)^n for real a, b and a whole exponent 0 <= n <= 500: the
// computation of the binomial worksheet, one term per line.
#pragma once

#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"

// The coefficient C(n, k)·a^(n-k)·b^k, computed with the powers' binary exponents kept apart,
// so that it is right wherever the coefficient itself lies within the range of Extended. A
// coefficient beyond that range throws MathFault(44).
Extended BinoCoefficient(Extended a, Extended b, int n, int k);

// The memo lines of the expansion: the header "(a·x + b·y)^n = " followed by the first term,
// then one line per further term, indented under it. A negative n throws MathFault(22), a
// coefficient beyond the range of Extended MathFault(44).
std::vector<std::string> BinoLines(Extended a, Extended b, int n);
