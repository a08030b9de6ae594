// Curve sketching: the computation of the curve-sketching worksheet.
//
// A function term is examined on an interval [xvon, xbis]: its first and second derivative come
// from the symbolic library (UDerive.h), and a grid of equal cells from one step before xvon to
// the first point beyond xbis is scanned for sign changes of f, f' and f''. A value at rounding
// level has no sign (USignScan.h): a derivative that is constant, or 0, to within rounding has no
// sign change; an exact 0 of f' or f'' on a grid point is a change only where the signs on its
// two sides differ (x^3 has no extremum at 0), while an exact 0 of f is a zero. Each sign change
// is refined by bisection down to neighbouring numbers, at every scale, and placed at the
// simplest number of its last bracket: a sign change of f gives a zero where the values go to 0
// there (not where they jump, as sgn x does), of f' an extremum (and a touching zero where f is
// 0 there for all the arithmetic can tell), of f'' an inflection point. Where f's domain ends
// between two grid points, the end is found by halving, and it is a zero where f is 0 there
// (sqrt(1-x^2) at -1 and 1); a slope that grows without bound towards it is none. Only points
// inside [xvon, xbis] where f is defined are kept (a removable gap is no zero), each place once
// (the same number but for the rounding of the refinement). A point's value and slope are
// those at that place, 0 where they are 0 for all the arithmetic can tell; f' not defined
// there (sqrt(x) at 0) gives no slope. Places are written with 6 significant digits, or as
// many more as write them to a millionth of the interval's width. The result memo lists them
// with their slopes; a term defined nowhere in the interval gets that said instead, and a
// section whose derivative the library could not give says that its points cannot be
// determined. The value table lists f, f' and f'' from a start to an end in equal steps; the
// chart shows the graphs of f, f' and f'', drawn into the chart model.
//
// Every loop is bounded: the scan stops with message 39 when its grid cannot advance, a
// bisection ends when its bracket can no longer shrink (or after 400 halvings), and a value
// table asks for a positive step and at most MaxTableRows rows.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"
#include "platform/model/ChartModel.h"

// Grid cells per interval for the accuracy choice 0 to 3 ("grob" to "sehr fein"): 100, 200,
// 400, 800; any other choice 100.
int KudisCells(int accuracy);

// The term as the computation reads it: an empty or blank text is "0", a decimal comma a point,
// and a "*" is written between a digit and a following "(" or letter that may start a name or
// variable (2x, 3sin(x), 2e^x, 4(x+1)), but not before the "e" of a number's exponent (2e5,
// 1.5e-3), which the evaluator reads as a number too.
std::string KudisTerm(const std::string& typed);

// Refines the sign change of term between a < b by halving: m is the last midpoint. False when
// the term cannot be evaluated at an end or a midpoint, or when the difference of the values at
// the ends grows while the bracket shrinks (a pole, not a zero). Ends on an exact zero, in
// rounding noise, or when no number lies between the ends any more.
bool Bisect(const std::string& term, Extended a, Extended b, Extended& m);
// The same, with the last bracket [lo, hi] around the sign change ([m, m] at an exact zero: an
// end whose value is 0 is the zero itself).
bool Bisect(const std::string& term, Extended a, Extended b, Extended& m, Extended& lo, Extended& hi);

// The number with the fewest significant digits within [lo, hi] (0 when it lies there): where a
// term's exact zero, or a gap or an end of its domain, lies when the term's own numbers are
// short (x^2-1 at -1, (x^2-2x+1)/(x-1) at 1, sqrt(x) at 0); m when none of up to 21 digits lies
// there.
Extended SimplestIn(Extended lo, Extended hi, Extended m);

// What a finding is.
enum TKudisKind { kkZero, kkMinimum, kkMaximum, kkInflection };

struct TKudisPoint {
  TKudisKind kind = kkZero;
  int number = 0;           // N1, N2 ... for zeros, T1 ... minima, H1 ... maxima, W1 ... inflections
  Extended x = 0, y = 0;    // y is 0 for a zero and where f is 0 for all the arithmetic can tell
  bool yOk = true;          // f could be evaluated at x
  Extended slope = 0;       // f'(x), 0 likewise; 0 for an extremum
  bool slopeOk = true;      // f' could be evaluated at x and is bounded there
};

struct TKudisGivens {
  std::string term;              // f(x) as typed
  std::string fromText, toText;  // the bound fields as typed (for the head lines)
  Extended xvon = 0, xbis = 0;   // their values
  int accuracy = 1;              // 0 to 3
  int angleMode = 1;             // 0 degrees, 1 radians, 2 gon
};

struct TKudisResult {
  // The term as read, its first and second derivative ("Fehler" when the library gave none;
  // empty when the term is defined nowhere in the interval and so was not differentiated).
  std::string f0, f1, f2;
  std::vector<TKudisPoint> zeros, extrema, inflections;
  std::vector<std::string> lines;  // the result memo
  TVec2 chartLo, chartHi;          // start range of the chart: the interval, y half its bounds
};

// The whole discussion. Sets AngleMode to the givens' mode while it computes and back to radians
// (1) when it ends, also on a fault. Throws MathFault(22) when xbis is not above xvon and
// MathFault(39) when the grid cannot advance across the interval (cells finer than the numbers
// there can tell apart).
TKudisResult Discuss(const TKudisGivens& g);

// The step the value table starts with: 1 when from = to, else the largest power of ten from
// 10^10 down with at most (to - from) / 16.
Extended KudisTableStep(Extended from, Extended to);

// The largest value table.
constexpr long MaxTableRows = 100000;

struct TKudisTable {
  std::string f0, f1, f2;        // the terms; empty derivatives are fetched first
  std::string fromText, toText;  // the start and end fields as typed
  Extended start = 0, end = 0, step = 1;
  int angleMode = 1;
};

// The value table: head lines and one row of x, f, f' and f'' for x = start, start + step, ...
// up to end (at least the row of start). A column shows "---" unless its value and every value
// to its left could be evaluated. Sets AngleMode as Discuss does. Throws MathFault(22) for a
// step that is not above 0 and MathFault(39) for more than MaxTableRows rows. t's empty
// derivatives are filled in.
std::vector<std::string> ValueTable(TKudisTable& t);

// The chart of a discussion: its start range (chartLo .. chartHi) on layer 1, equal scaling,
// the default scale and colours.
void ResetKudisChart(RChartModel& chart, const TKudisResult& r);
// The axes and the graphs of f, f' and f'' whose entry in graphs is set (and whose term is
// known), each in the graph colour and width 1, 2 or 3, evaluated in the angle mode angleMode
// (radians again afterwards).
void DrawKudisChart(RChartModel& chart, const TKudisResult& r, int angleMode,
                    const std::array<bool, 3>& graphs);
