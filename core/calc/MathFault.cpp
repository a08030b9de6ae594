/*
 * Operands are tested before the division, root or logarithm; only the quotient is checked
 * afterwards as well.
 */
#include "MathFault.h"

#include <cmath>

Extended CheckFinite(Extended x, int message) {
  if (!std::isfinite(x)) throw MathFault(message, "result not finite");
  return x;
}

Extended CheckedDiv(Extended a, Extended b, int message) {
  // A divisor of -0 also compares equal to 0; a NaN divisor passes here but makes the quotient
  // NaN, which CheckFinite refuses.
  if (b == 0) throw MathFault(message, "division by zero");
  return CheckFinite(a / b, message);
}

Extended CheckedSqrt(Extended x, int message) {
  if (!(x >= 0) || !std::isfinite(x)) throw MathFault(message, "invalid square root");
  return sqrtl(x);
}

Extended CheckedLn(Extended x, int message) {
  if (!(x > 0) || !std::isfinite(x)) throw MathFault(message, "invalid logarithm");
  return logl(x);
}
