// A line g: a·x + b·y = c and a circle k about M with radius r: two intersection points, a
// point of tangency, or none; the chart of line and circle.
#pragma once

#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"
#include "platform/model/ChartModel.h"

struct TXGerKrGivens {
  Extended a = 0, b = 0, c = 0;
  TVec2 m{0, 0};
  Extended r = 1;
};

struct TXGerKrResult {
  int message = 0;  // 10 for a = b = 0 (no line), 21 for figures beyond the range, else 0
  std::vector<std::string> lines;  // the result page
  int count = 0;                   // intersection points: 0, 1 (tangency, in s1) or 2
  TVec2 s1{0, 0}, s2{0, 0};
};

// The points from the foot of the perpendicular from M and the half chord (ChordCut): the line
// touches where its distance from M is r up to the rounding of the givens, and the points of a
// nearly vertical line keep their digits.
TXGerKrResult SolveXGerKr(const TXGerKrGivens& g);

// x from Mx - 2r to Mx + 2r and y from My - 2r to My + 2r on layer 1, equal units.
void ResetXGerKrChart(RChartModel& chart, const TXGerKrGivens& g);
// The axes, the line in graph colour 1 and the circle in graph colour 2.
void DrawXGerKrChart(RChartModel& chart, const TXGerKrGivens& g);
