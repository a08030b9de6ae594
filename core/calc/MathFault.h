// Arithmetic faults of the computation code.
//
// Where a computation must fail on a division by zero, an invalid operation or an overflow,
// it calls the checked helpers below, which throw MathFault. A worksheet's error trap catches
// it and shows the catalogue message the fault carries (message()), or the worksheet's own
// message when it carries none (0). The term evaluator never throws; it maps faults to its
// result codes.
#pragma once

#include <stdexcept>

#include "ZfTypes.h"

class MathFault : public std::runtime_error {
 public:
  explicit MathFault(int message = 0, const char* what = "arithmetic fault")
      : std::runtime_error(what), message_(message) {}
  // Number of the catalogue message to show, 0 when the catcher chooses.
  int message() const noexcept { return message_; }

 private:
  int message_;
};

// Throws MathFault(message) unless the condition holds.
inline void CheckMath(bool ok, int message = 0) {
  if (!ok) throw MathFault(message);
}

// x, unless it is infinite or NaN (then MathFault).
Extended CheckFinite(Extended x, int message = 0);
// a / b; a zero divisor or a quotient beyond the range throws.
Extended CheckedDiv(Extended a, Extended b, int message = 0);
// The square root of x >= 0; a negative or non-finite x throws.
Extended CheckedSqrt(Extended x, int message = 0);
// ln x for x > 0; anything else throws.
Extended CheckedLn(Extended x, int message = 0);
