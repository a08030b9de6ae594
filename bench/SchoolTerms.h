// The six school terms the evaluator, plotting and integration benchmarks measure, and each of
// them written out by hand in Extended: the evaluator's own operations in its order (x^2 as
// x*x, its exp, ln, sin and cos), without a check or any interpretation. The hand-written form
// gives the least time any evaluator that computes in Extended needs for these terms.
#pragma once

#include <cmath>

#include "core/calc/UExpLn.h"
#include "core/calc/UTrig.h"

inline const char* const SchoolTerms[] = {"x^2-3*x+2",   "sin(x)^2+cos(2*x)", "sqrt(x^2+1)/(x+2)",
                                          "exp(-x^2/2)", "ln(x+5)*x^3",       "2*x^3-4*x+1/x"};

inline Extended NativeSchoolTerm(int term, Extended x) {
  switch (term) {
    case 0: return x * x - 3 * x + 2;
    case 1: {
      const Extended s = SinRad(x);
      return s * s + CosRad(2 * x);
    }
    case 2: return sqrtl(x * x + 1) / (x + 2);
    case 3: return ExpExt(0 - x * x / 2);
    case 4: return LnExt(x + 5) * (x * x * x);
    default: return 2 * (x * x * x) - 4 * x + 1 / x;
  }
}
