// Two lines of the plane, g: a1·x + b1·y = c1 and h: a2·x + b2·y = c2: their intersection
// point S, the angle between them and their distances from the origin; the chart of both
// lines about S.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/calc/UExact.h"
#include "core/calc/ZfTypes.h"
#include "platform/model/ChartModel.h"

// The coefficients as the chart draws them.
struct TXGer2dGivens {
  Extended a1 = 0, b1 = 0, c1 = 0;
  Extended a2 = 0, b2 = 0, c2 = 0;
};

// The coefficients as typed: a1, b1, c1, a2, b2, c2.
using TXGer2dTyped = std::array<TTypedValue, 6>;

struct TXGer2dResult {
  // 0 when solved; 11 h indeterminate (checked first), 10 g indeterminate, 12 parallel or
  // coincident lines.
  int message = 0;
  std::vector<std::string> lines;  // the result page
  TVec2 s{0, 0};                   // S, the nearest Extended
  TXGer2dGivens givens;            // the coefficients, the nearest Extended
};

// S solves the system by the shared exact elimination (parallel exactly when every other
// solver finds the 2x2 matrix singular); S, the angle and the distances are computed from the
// exact values and rounded once to the digits shown.
TXGer2dResult SolveXGer2d(const TXGer2dTyped& g);

// x from S.x - 5 to S.x + 5 and y from S.y - 4 to S.y + 4 on layer 1, equal units.
void ResetXGer2dChart(RChartModel& chart, TVec2 s);
// The axes, g in graph colour 1 and h in graph colour 2.
void DrawXGer2dChart(RChartModel& chart, const TXGer2dGivens& g);
