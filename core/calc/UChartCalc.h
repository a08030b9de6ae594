// The arithmetic behind the chart helpers (core/frame/uFormChart.h): grid steps, equal scaling of
// the two axes, and the sampling of graphs, parametric curves, series sums and hatching. It
// knows nothing of a chart: the helpers hand it the ranges and pixel columns and receive the
// points and segments to draw.
//
// Every loop here has a bound that does not depend on the arithmetic reaching its end: a
// sample count, a column count or a line count, each capped.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ZfTypes.h"

// The grid step of an axis that spans `range`: the smallest power of ten from 0.001 up that
// gives at most 20 intervals, halved when that gives fewer than 8. So 20 gives 1, 30 gives 5,
// 7 gives 0.5, 201 gives 50; 0, negative and NaN ranges give 0.0005. A range within a relative
// 1e-12 of a threshold counts as lying on it.
Extended ChartGridStep(Extended range);

// Equal units on both axes for a plot area of width x height pixels: when the area is higher
// than wide the x range stays and the y range is set about its centre, otherwise the y range
// stays and the x range is set about its centre. False, with nothing changed, when the area has
// no pixels or a range is not finite.
bool EqualizeRanges(Extended width, Extended height, Extended& xLo, Extended& yLo, Extended& xHi,
                    Extended& yHi);

// Samples per pixel column of a graph by the resolution setting: 0 gives 1, 1 gives 2, 2 gives 4,
// any other value 8.
int PlotSamplesPerColumn(int resolution);

// A point of a curve at the parameter t: false when it cannot be evaluated.
using TCurvePoint = std::function<bool(Extended t, Extended& x, Extended& y)>;
// The value y of a graph at x: false when it cannot be evaluated.
using TGraphValue = std::function<bool(Extended x, Extended& y)>;
// Receives one segment to draw.
using TSegmentSink = std::function<void(Extended x1, Extended y1, Extended x2, Extended y2)>;

// The graph of f from lo to hi in n equal steps (n + 1 samples, the last one at hi): a segment
// joins every two neighbouring samples that both evaluate. n below 1 samples nothing.
void SampleGraph(Extended lo, Extended hi, long n, const TGraphValue& f, const TSegmentSink& line);

// The curve p(t) for t from t1 to t2 in `steps` equal steps; segments join neighbouring points
// that both evaluate. Nothing for t2 <= t1 or steps below 1.
void SampleCurve(Extended t1, Extended t2, int steps, const TCurvePoint& p, const TSegmentSink& line);

// The pixel columns from the column of x1 to that of x2 (px1, px2 as the chart converts them,
// possibly far outside or not finite), cut to [left, right]: c1 := px1 rounded, raised to left;
// c2 := px2 rounded, lowered to right. Returns false when px1 or px2 is NaN. c1 > c2 means no
// column.
bool ColumnSpan(double px1, double px2, int left, int right, int& c1, int& c2);

// The whole summation bounds of a series: K1 := k1 and K2 := k2 rounded to the nearest whole
// number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4). False when a bound is not
// finite or K2 - K1 + 1 exceeds MaxSeriesTerms; an empty sum (K1 > K2) is allowed.
constexpr long long MaxSeriesTerms = 10000;
bool SeriesBounds(Extended k1, Extended k2, long long& K1, long long& K2);

// The grid lines of one axis that the hatching draws again over its lines: 0 first (even when
// it lies outside the range), then the multiples of spacing above 0 while below hi and those
// below 0 while above lo. Only 0 for a spacing that is not positive and finite; at most
// maxLines values.
std::vector<Extended> HatchGridLines(Extended lo, Extended hi, Extended spacing, int maxLines);

// The step from one hatch line to the next in pixel columns: `width` when it is at least 1,
// else 1.
int HatchColumnStep(int width);

// The chords of a circle sector of `angle` degrees about (cx, cy) with radius r: the arc points
// from angle 0 on in steps of angle/360 until the angle is reached (at least one step, at most
// 361), as the start point followed by one point per chord.
std::vector<TVec2> SectorArc(Extended cx, Extended cy, Extended r, Extended angle);
// The 37 points of the circle of 36 chords about (cx, cy) with radius r, from angle 0 on.
std::vector<TVec2> CirclePoints(Extended cx, Extended cy, Extended r);

// A parametric term written in k as a term in x: the term as the evaluator reads it (Normalise)
// in lower case, its variable k turned into x (the k of the name fak stays). An unreadable
// term only in lower case.
std::string KToX(const std::string& term);
