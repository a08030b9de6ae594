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
// Φ cannot be told) for x = from, from + step, ... below to, in columns as wide as their widest
// cell and a blank (x at least 10, f(x) at least 15 characters). A value that misses 0 by the
// rounding of the steps alone is shown as 0. MathFault(22) for a step not above 0 or σ not
// above 0, MathFault(39) for more rows than the largest value table holds.
std::vector<std::string> NormalTable(const std::string& muText, const std::string& sigmaText,
                                     Extended mu, Extended sigma, Extended from, Extended to,
                                     Extended step);

// The chart's first drawing: x1 to x2 across (widened where they meet), and up from 0 to a
// tenth above the density's peak, or to 1.05 where the peak reaches 0.2, so that the bell
// fills the chart (the units of the axes differ: a density has none to share with x); then the
// default scale and colours. MathFault(22) for σ not above 0.
void ResetNormalChart(RChartModel& chart, Extended x1, Extended x2, Extended mu, Extended sigma);

// The axes, f in red and Φ in blue, each from the left end of the x range and then at every
// pixel column of the plot area; Φ leaves out the points it cannot tell. MathFault(22) for σ
// not above 0.
void DrawNormalChart(RChartModel& chart, Extended mu, Extended sigma);
