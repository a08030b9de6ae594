// The built-in evaluation step (exact integer arithmetic and comparisons), the numeric
// evaluator and the numeric approximation.
#pragma once

#include <string>
#include <unordered_map>

#include "Knoten.h"

namespace zfs {

// The node that replaces n by exact arithmetic or comparison, or none.
Ref builtin_eval(Knoten* n);

// Numeric values of nodes in 64-bit floating point. Raises NumericError(9) for a node without a
// value and for a math-library error, NumericError(10) for a floating-point fault. Values (and
// their absence) are remembered per node, so shared subexpressions are evaluated once.
class NumericEvaluator {
 public:
  double numeric_value(Knoten* n);

 private:
  double Evaluate(Knoten* n);
  std::unordered_map<Knoten*, double> cache_;  // NaN: no value
};

// Numeric subexpressions replaced by 16-digit approximations; the rest stays.
Ref approximate(Knoten* n);

// A double as "%.16G" would print it, independent of the process locale.
std::string FormatG16(double v);

}  // namespace zfs
