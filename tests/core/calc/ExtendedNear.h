// EXPECT_EXT_NEAR(a, b, tol): |a - b| <= tol in full Extended precision (EXPECT_NEAR rounds its
// arguments to double, which hides every digit beyond the sixteenth).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <sstream>

#include "core/calc/ZfTypes.h"

inline testing::AssertionResult ExtendedNear(const char* aText, const char* bText,
                                             const char* tolText, Extended a, Extended b,
                                             Extended tol) {
  if (fabsl(a - b) <= tol) return testing::AssertionSuccess();
  std::ostringstream text;
  text << std::setprecision(21) << aText << " = " << a << " and " << bText << " = " << b
       << " differ by " << fabsl(a - b) << ", more than " << tolText << " = " << tol;
  return testing::AssertionFailure() << text.str();
}

#define EXPECT_EXT_NEAR(a, b, tol) EXPECT_PRED_FORMAT3(ExtendedNear, a, b, tol)
