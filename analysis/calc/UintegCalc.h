// Integration: the area between two graphs f1 and f2 over [a; b], its moments about the axes,
// the volumes of the solids of revolution about both axes and the centroid, by the midpoint
// rule with IntegSteps equal steps; and the chart with both graphs and the area hatched.
#pragma once

#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"
#include "platform/model/ChartModel.h"

constexpr int IntegSteps = 2000;

struct TIntegResult {
  Extended A1 = 0;  // oriented area, the integral of f1 - f2
  Extended A2 = 0;  // absolute area, the integral of |f1 - f2|
  Extended Mx = 0;  // moment about the x axis, half the integral of f1^2 - f2^2
  Extended My = 0;  // moment about the y axis, the integral of x (f1 - f2)
  Extended xs = 0, ys = 0;  // the centroid (when `centroid`)
  Extended Vx = 0, Vy = 0;  // the volumes of revolution: 2 pi Mx and 2 pi My
  // f1 lies on or above f2 at every sample, not on it at every one, and a != b: the centroid
  // is known.
  bool centroid = false;
};

// The term as the integration reads it: a text that is blank after trimming is "0".
std::string IntegTerm(const std::string& typed);

// Integrates from a to b (for a > b every quantity, A2 too, is negated). False when f1 or f2
// cannot be evaluated at a sample; throws MathFault(22) when a quantity is not finite.
bool Integrate(const std::string& f1, const std::string& f2, Extended a, Extended b, TIntegResult& r);

struct TIntegGivens {
  std::string f1, f2;          // the terms as typed
  std::string aText, bText;    // the bound fields as typed
  Extended a = 0, b = 0;       // their values
};

// The result page. Throws MathFault(20) when a term cannot be evaluated at a sample and
// MathFault(22) when a quantity is not finite.
std::vector<std::string> IntegLines(const TIntegGivens& g);

// The chart's first drawing: x from -10 to 10, y from -8 to 8 on layer 1, equal scaling, the
// default scale and colours.
void ResetIntegChart(RChartModel& chart);
// The axes, the area between the graphs hatched from a to b (only when a < b), then the graph of
// each term that is not blank in its graph colour and width (1 for f1, 2 for f2).
void DrawIntegChart(RChartModel& chart, const TIntegGivens& g);
