// A line g: a·x + b·y = c and a circle k about M with radius r: two intersection points, a
// point of tangency, or none; the chart of line and circle.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/calc/UExact.h"
#include "core/calc/ZfTypes.h"
#include "platform/model/ChartModel.h"

struct TXGerKrGivens {
  Extended a = 0, b = 0, c = 0;
  TVec2 m{0, 0};
  Extended r = 1;
};

// The givens as typed: a, b, c, Mx, My, r.
using TXGerKrTyped = std::array<TTypedValue, 6>;

struct TXGerKrResult {
  int message = 0;  // 10 for a = b = 0 (no line), 21 for figures beyond the range, else 0
  std::vector<std::string> lines;  // the result page
  int count = 0;                   // intersection points: 0, 1 (tangency, in s1) or 2
  TVec2 s1{0, 0}, s2{0, 0};        // the nearest Extended
  TXGerKrGivens givens;            // the givens, the nearest Extended
};

// The points from the foot of the perpendicular from M, F = M + e/(a² + b²)·(a, b) with
// e = c − a·Mx − b·My, and the half chord: S = F ± (b, −a)·sqrt(q) with
// q = (r²(a² + b²) − e²)/(a² + b²)², all from the exact values and each coordinate rounded once
// to the digits shown. Exact givens touch where q is 0, cross where it is positive; where a
// given carries a rounding bound (a term with a function), the line touches where its distance
// from M is r up to the rounding of the givens (ChordCut).
TXGerKrResult SolveXGerKr(const TXGerKrTyped& g);
// The same for values computed in Extended (ComputedValue): decided at their rounding.
TXGerKrResult SolveXGerKr(const TXGerKrGivens& g);

// x from Mx - 2r to Mx + 2r and y from My - 2r to My + 2r on layer 1, equal units.
void ResetXGerKrChart(RChartModel& chart, const TXGerKrGivens& g);
// The axes, the line in graph colour 1 and the circle in graph colour 2.
void DrawXGerKrChart(RChartModel& chart, const TXGerKrGivens& g);
