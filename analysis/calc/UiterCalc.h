// Newton iteration: the computation of the Newton-iteration worksheet.
//
// From a start value x0 the term x - f(x)/f'(x) is iterated, with f' from the symbolic library
// (UDerive.h), and each iterate is listed beside f and f' at the iterate it was computed from,
// in columns that line up. The table ends when an iterate shows the same eight significant
// digits as the one before it (the iteration has settled, whatever rounding noise f shows
// there), when the iteration term cannot be evaluated ("divergent"), or after MaxNewtonRows
// rows, the last of which then reads " ..." unless it settles.
#pragma once

#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"

constexpr int MaxNewtonRows = 30;

struct TNewtonResult {
  std::vector<std::string> lines;  // the result memo
  Extended x = 0;                  // the last iterate (the start value when there is none)
  int rows = 0;                    // iteration rows written
  bool settled = false;            // the last iterate repeats the one before it (8 digits)
  bool divergent = false;          // the iteration term could not be evaluated
};

// The table for f(x) as typed (a decimal comma read as a point) from x0, in the current
// AngleMode. A start value where f evaluates to less than 5e-11 in magnitude is a zero already:
// the table then ends with the start row. A start value where f cannot be evaluated is never a
// zero.
TNewtonResult NewtonTable(const std::string& typed, Extended x0);
