// Sign scans: where a term sampled at increasing points changes sign, with rounding noise kept
// apart from signs.
//
// A computed value counts for its sign only when it is exactly 0 or lies farther from 0 than
// NoiseMargin times its rounding bound (EvaluateBounded, UCalc.h: the errors of the values it
// was formed from, carried through every operation). Closer to 0 it is noise: the term is 0
// there for all the arithmetic can tell (x^2-x*x, the unsimplified derivative of a constant,
// (x^2-1)/(x-1) differentiated twice), and it has no sign. So the bound follows the size of what
// a value was formed from, at every scale and far from the origin alike.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "ZfTypes.h"

// How many rounding bounds a value must lie from 0 to have a sign.
constexpr Extended NoiseMargin = 8;

// The sign of a value with its rounding bound: -1, 0 (exactly 0, with no rounding at all) or 1;
// NoSign when it lies within NoiseMargin bounds of 0 (a 0 that rounding gave included).
constexpr int NoSign = 2;
int NoiseFreeSign(Extended value, Extended bound);

struct TSignSample {
  bool defined = false;  // the term could be evaluated
  int sign = NoSign;     // NoiseFreeSign of its value
};

// The term at each point.
std::vector<TSignSample> SignSamples(const std::string& term, const std::vector<Extended>& points);

// Whether a value is 0 for all the arithmetic can tell: exactly 0, or within NoiseMargin
// rounding bounds of 0.
bool RoundsToZero(Extended value, Extended bound);

// How an exact 0 among the samples counts.
enum class TZeroSample {
  OwnSign,  // as a sign of its own: the term is 0 there (a zero of f on a grid point)
  Between,  // as no sign: a change only where the signs on its two sides differ (f' = 3x² at
            // 0 is no extremum, f" = 12(x-1)² at 1 no inflection)
};

// The sign changes of the samples: pairs (i, j), i < j, of samples whose signs differ with
// every sample between them defined and without a sign; an undefined sample starts anew. With
// OwnSign an exact 0 is a sign of its own, and a sample without a sign next to an undefined one
// counts as 0 (the term reaches 0 where its domain ends); with Between neither has a sign. In
// the order of j.
std::vector<std::pair<std::size_t, std::size_t>> SignChanges(const std::vector<TSignSample>& samples,
                                                             TZeroSample zero = TZeroSample::OwnSign);
