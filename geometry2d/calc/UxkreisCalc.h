// Two circles k1 (M1, r1) and k2 (M2, r2): the two intersection points and the line through
// them, or the point of tangency and the common tangent, or that they do not meet; the chart
// of both circles.
#pragma once

#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"
#include "platform/model/ChartModel.h"

struct TXKreisGivens {
  TVec2 m1{0, 0};
  Extended r1 = 1;
  TVec2 m2{0, 0};
  Extended r2 = 1;
};

struct TXKreisResult {
  int message = 0;  // 6 for identical circles, 21 for figures beyond the range, else 0
  std::vector<std::string> lines;  // the result page
  int count = 0;                   // intersection points: 0, 1 (tangency, in s1) or 2
  TVec2 s1{0, 0}, s2{0, 0};
};

// The common chord from the distance of the centres and the radii (CircleCut): the circles
// touch where that distance is the sum or the difference of the radii up to the rounding of
// the givens, at any size and place. Concentric circles of different radii do not meet; one
// circle typed twice is message 6.
TXKreisResult SolveXKreis(const TXKreisGivens& g);

// Both circles, each widened to 1.2 radii about its centre, in view at equal units.
void ResetXKreisChart(RChartModel& chart, const TXKreisGivens& g);
// The axes, k1 in graph colour 1 and k2 in graph colour 2.
void DrawXKreisChart(RChartModel& chart, const TXKreisGivens& g);
