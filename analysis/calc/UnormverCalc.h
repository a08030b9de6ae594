// The normal distribution N(μ, σ²): the proposed table range, the value table of the density
// f and the distribution function Φ, and the points of both curves.
#pragma once

#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"
#include "platform/model/ChartModel.h"

struct TNormRange {
  Extended x1 = 0, x2 = 0, dx = 0;
  std::string x1Text, x2Text, dxText;  // for the range fields
};

// μ − 4σ to μ + 4σ in steps of σ/4 rounded down to 1, 2, 2.5 or 5 times a power of ten: 32 to
// 64 rows at every σ. The texts have 8 decimals where those show the value exactly (and fewer
// than 11 digits stand before the separator), else the digits that do. MathFault(22) for a σ
// the program cannot show: not above 0, a σ/4 below the numbers of full precision (σ below
// about 1.4e-4931; the density's peak 1/(σ√(2π)) is beyond the numbers from 3.4e-4933 down),
// or steps that the table's 18 digits cannot tell apart around μ (σ below about 4e-17 of |μ|).
TNormRange NormalProposal(Extended mu, Extended sigma);

// The value table: the head with the fields' texts as typed, then x, f(x) and Φ(x) ("---" where
// Φ cannot be told) for x = from, from + step, ... below to, in columns as wide as their widest
// cell and a blank (x at least 10, f(x) at least 15 characters). x is formed and shown as the
// decimal from + i·step with the digits that tell it exactly, and f(x) and Φ(x) are taken at
// that decimal's distance from μ (the decimal μ stands for, when it stands for one of at most
// 15 digits), so the rounding of x never shows where σ is small against μ; f(x) has 8
// decimals, or more where the density's peak is below 0.001, so that it keeps 6 significant
// digits there.
// MathFault(22) for a step not above 0 or σ not above 0, MathFault(39) for more rows than the
// largest value table holds.
std::vector<std::string> NormalTable(const std::string& muText, const std::string& sigmaText,
                                     Extended mu, Extended sigma, Extended from, Extended to,
                                     Extended step);

// The layer of the distribution function: its values have a scale of their own on the right,
// so that both curves fill the chart at every σ.
constexpr int NormalCdfLayer = 2;

// The chart's first drawing: x1 to x2 across, and the density up from 0 to a tenth above its
// peak on the left scale (the units of the axes differ: a density has none to share with x);
// then the default scale and colours. MathFault(22) for σ not above 0 and for a bell the
// chart's numbers (double) cannot draw: x1 to x2 narrower than 2^-44 of their place (256 of
// those numbers), or a peak beyond 1.8e308.
void ResetNormalChart(RChartModel& chart, Extended x1, Extended x2, Extended mu, Extended sigma);

// The axes, f in red on layer 1 and Φ in blue on NormalCdfLayer, each from the left end of the
// x range and then at every pixel column of the plot area; Φ leaves out the points it cannot
// tell. Φ's layer takes the x range of layer 1 and its y range scaled by 1/peak, so that Φ = 1
// lies at the height of the density's peak however the chart was zoomed, moved or set; its
// scale is labelled on the right in Φ's colour. MathFault(22) for σ not above 0 or a peak
// beyond the chart's numbers.
void DrawNormalChart(RChartModel& chart, Extended mu, Extended sigma);
