// Two circles k1 (M1, r1) and k2 (M2, r2): the two intersection points and the line through
// them, or the point of tangency and the common tangent, or that they do not meet; the chart
// of both circles.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/calc/UExact.h"
#include "core/calc/ZfTypes.h"
#include "platform/model/ChartModel.h"

struct TXKreisGivens {
  TVec2 m1{0, 0};
  Extended r1 = 1;
  TVec2 m2{0, 0};
  Extended r2 = 1;
};

// The givens as typed: M1x, M1y, r1, M2x, M2y, r2.
using TXKreisTyped = std::array<TTypedValue, 6>;

struct TXKreisResult {
  int message = 0;  // 6 for identical circles, 21 for figures beyond the range, else 0
  std::vector<std::string> lines;  // the result page
  int count = 0;                   // intersection points: 0, 1 (tangency, in s1) or 2
  TVec2 s1{0, 0}, s2{0, 0};        // the nearest Extended
  TXKreisGivens givens;            // the givens, the nearest Extended
};

// The common chord from the exact values: with d = M2 − M1 its foot is M1 + t·d,
// t = (d² + r1² − r2²)/(2d²), and the points lie (−d.y, d.x)·sqrt(q) to either side,
// q = r1²/d² − t²; each coordinate is rounded once to the digits shown. Exact givens touch
// where q is 0 and cross where it is positive; where a given carries a rounding bound (a term
// with a function), the circles touch where the distance of the centres is the sum or the
// difference of the radii up to the rounding of the givens (CircleCut), at any size and place.
// Concentric circles of different radii do not meet; one circle typed twice is message 6.
TXKreisResult SolveXKreis(const TXKreisTyped& g);
// The same for values computed in Extended (ComputedValue): decided at their rounding.
TXKreisResult SolveXKreis(const TXKreisGivens& g);

// Both circles, each widened to 1.2 radii about its centre, in view at equal units.
void ResetXKreisChart(RChartModel& chart, const TXKreisGivens& g);
// The axes, k1 in graph colour 1 and k2 in graph colour 2.
void DrawXKreisChart(RChartModel& chart, const TXKreisGivens& g);
