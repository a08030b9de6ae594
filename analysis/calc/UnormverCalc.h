// The normal distribution N(μ, σ²): the proposed table range, the value table of the density
// f and the distribution function Φ, and the points of both curves.
#pragma once

#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"
#include "platform/model/ChartModel.h"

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

// The chart's first drawing: x1 to x2 across (widened where they meet), 0 to 1 up, then equal
// units, the default scale and colours.
void ResetNormalChart(RChartModel& chart, Extended x1, Extended x2);

// The axes, f in red and Φ in blue, each from the left end of the x range and then at every
// pixel column of the plot area; Φ leaves out the points it cannot tell. MathFault(22) for σ
// not above 0.
void DrawNormalChart(RChartModel& chart, Extended mu, Extended sigma);
