/*
 * Checks that the guarded arithmetic helpers return valid results and otherwise throw MathFault
 * with the caller's code.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/calc/MathFault.h"

TEST(MathFault, CheckedHelpersThrowWithTheirMessage) {
  EXPECT_EQ(CheckedDiv(1, 4), 0.25L);
  EXPECT_EQ(CheckedSqrt(2.25L), 1.5L);
  const Extended big = std::numeric_limits<Extended>::max();
  // Unary plus turns each lambda into a function pointer, so the list has one element type.
  for (auto f : {+[] { return CheckedDiv(1, 0, 21); }, +[] { return CheckedSqrt(-1, 21); },
                 +[] { return CheckedLn(0, 21); },
                 +[] { return CheckFinite(std::numeric_limits<Extended>::quiet_NaN(), 21); }}) {
    try {
      f();
      ADD_FAILURE() << "no fault";
    } catch (const MathFault& e) {
      EXPECT_EQ(e.message(), 21);
    }
  }
  // The divisor is not zero: halving it doubles the largest value, which overflows.
  EXPECT_THROW(CheckedDiv(big, 0.5L), MathFault);
}
