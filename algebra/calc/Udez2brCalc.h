// A decimal number with a repeating part as a reduced fraction: the computation of the
// decimal-to-fraction worksheet. All arithmetic is exact.
#pragma once

#include <string>
#include <vector>

// Whether s is a plain decimal number: digits with at most one "." or "," and at least one
// digit.
bool PlainDecimal(const std::string& s);

// The three memo lines of the conversion of the non-repeating part ns (a plain decimal number)
// and the period digits ps (digits only), both as typed and not empty: the underscores over the
// period, the number with its two fractions, and the reduced result. The numbers are worked
// out exactly; a numerator or denominator shown that leaves the 64-bit integers of the
// fraction arithmetic (above 9223372036854775807) throws MathFault(44); input that is not of
// that form MathFault(22).
std::vector<std::string> Dez2BrLines(const std::string& ns, const std::string& ps);
