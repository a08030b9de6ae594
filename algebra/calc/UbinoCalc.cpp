/*
 * Expands (a·x + b·y)^n into aligned text lines, one per term. BinoLines handles the degenerate
 * cases first, then asks TermText for each signed coefficient, which BinoCoefficient computes with
 * mantissas and binary exponents kept apart.
 */
#include "UbinoCalc.h"

#include <cmath>

#include "core/calc/MathFault.h"
#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"

namespace {
std::string PowerText(const std::string& name, int m) {
  if (m == 0) return "";
  if (m == 1) return " · " + name;
  return " · " + name + "^" + FloatText(15, m);
}

std::string TermText(Extended a, Extended b, int n, int k) {
  const Extended v = BinoCoefficient(a, b, n, k);
  return (v < 0 ? "- " : "+ ") + FloatText(12, fabsl(v));
}
}  // namespace

Extended BinoCoefficient(Extended a, Extended b, int n, int k) {
  // x^p = m^p·2^(e·p) with x = m·2^e and 0.5 <= |m| < 1: m^p stays far inside the range.
  int ea = 0, eb = 0;
  const Extended ma = frexpl(a, &ea), mb = frexpl(b, &eb);
  // For a = 2, b = 3, n = 2, k = 1 the mantissas 0.5 and 0.75 give 2·0.5·0.75 = 0.75, the exponent
  // is 2 + 2 = 4, and 0.75·2^4 = 12.
  const Extended mantissa = Binomial(n, k) * powl(ma, n - k) * powl(mb, k);
  const long exponent = static_cast<long>(ea) * (n - k) + static_cast<long>(eb) * k;
  // Must precede the range check: with a = 0 and a huge b the exponent alone could throw although
  // the term is 0.
  if (mantissa == 0) return 0;
  if (exponent > 20000) throw MathFault(44, "binomial coefficient beyond range");
  if (exponent < -20000) return 0;
  return CheckFinite(ldexpl(mantissa, static_cast<int>(exponent)), 44);
}

std::vector<std::string> BinoLines(Extended a, Extended b, int n) {
  if (n < 0) throw MathFault(22, "negative exponent");
  const std::string h = "(" + FloatText(15, a) + "·x + " + FloatText(15, b) + "·y)^" + FloatText(15, n) + " = ";
  std::string pad(CharCount(h), ' ');
  if (a == 0 && b == 0) return {h + (n == 0 ? "1" : "0")};
  if (b == 0) return {h + TermText(a, b, n, 0) + PowerText("x", n)};
  if (a == 0) return {h + TermText(a, b, n, n) + PowerText("y", n)};
  std::vector<std::string> lines;
  const std::string first = TermText(a, b, n, 0) + PowerText("x", n);
  // A long prefix gets its own line, and the terms are then indented by ten spaces instead of its
  // width.
  if (CharCount(h) >= 25) {
    lines.push_back(h);
    pad = std::string(10, ' ');
    lines.push_back(pad + first);
  } else {
    lines.push_back(h + first);
  }
  for (int k = 1; k <= n; ++k)
    lines.push_back(pad + TermText(a, b, n, k) + PowerText("x", n - k) + PowerText("y", k));
  return lines;
}
