// The normal distribution N(μ, σ²): the proposed table range, the value table of the density
// f and the distribution function Φ, and the points of both curves.
#pragma once

#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"

struct TNormRange {
  Extended x1 = 0, x2 = 0, dx = 0;
};

// μ − 4σ to μ + 4σ in steps of 0.25/σ, at least 0.1. MathFault(22) for σ not above 0.
TNormRange NormalProposal(Extended mu, Extended sigma);

// The value table: the head with the fields' texts as typed, then x, f(x) and Φ(x) ("---" where
// Φ cannot be told) for x = from, from + step, ... below to. A value that misses 0 by the
// rounding of the steps alone is shown as 0. MathFault(22) for a step not above 0 or σ not
// above 0, MathFault(39) for more rows than the largest value table holds.
std::vector<std::string> NormalTable(const std::string& muText, const std::string& sigmaText,
                                     Extended mu, Extended sigma, Extended from, Extended to,
                                     Extended step);

// A point of a curve; ok is false where the value cannot be told (the point is left out).
struct TCurvePoint {
  double x = 0, y = 0;
  bool ok = true;
};

// f and Φ at each x.
void NormalCurves(const std::vector<double>& xs, Extended mu, Extended sigma,
                  std::vector<TCurvePoint>& f, std::vector<TCurvePoint>& phi);
