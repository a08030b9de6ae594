// The parts shared by the binomial and the hypergeometric distribution and by the statistics
// bars: chart ranges, three-dimensional bars, the probability table, the binomial probability
// at one point in the saddle-point form (ln Γ differences written as Stirling remainders and
// deviance terms, so that no large logarithms cancel), and the points of an equal grid (class
// edges, table rows) with the digits that show them exactly.
#pragma once

#include <string>
#include <vector>

#include "analysis/calc/UStatVec.h"
#include "core/calc/ZfTypes.h"
#include "platform/model/ChartModel.h"

// A chart axis range.
struct TRange {
  double lo = 0, hi = 1;
};

// lo and hi in order; a span too narrow to draw (below 1e-9 of the larger magnitude, or none)
// is widened around its middle to at least ±1.
TRange WidenedRange(double lo, double hi);

// start + k·step, where start and step stand for decimals of at most 15 significant digits (a
// double read from such a decimal does; any other value counts as its 15-digit form, as the
// program shows it in full), and the significant digits (2 to 18) that show it exactly. The
// point is formed from those decimals in extended precision and put on the grid of the finer
// of their last digits, so it carries none of the rounding of the doubles or of k·step; its
// digits reach down to that grid, so neighbouring points never show alike. A grid finer than
// 18 digits of the point (a step below the resolution of the start) is rounded to 18.
struct TGridValue {
  Extended value = 0;
  int digits = 2;
  int last = 0;     // the decimal exponent of the grid's unit (-2 for hundredths)
  Extended rest = 0;  // the decimal the point stands for minus value (its rounding, negated)
};
TGridValue GridValue(Extended start, Extended step, Extended k);

// The decimal of at most 15 significant digits that x is the nearest extended value to, minus
// x (what reading that decimal rounded away); 0 when x stands for no such decimal (1/3).
Extended ShortDecimalRest(Extended x);

// A three-dimensional bar from (llx, lly) to (urx, ury); colour is an index into the curve
// colours, -1 white.
struct TBar {
  double llx = 0, lly = 0, urx = 0, ury = 0;
  int colour = -1;
};

// P(X = x) for X binomial with n trials and success probability p = 1 - q, 0 <= x <= n.
long double BinomialPoint(long double x, long double n, long double p, long double q);

// The probability table of a distribution whose P(X = k) is element k + 1 of probs (0 beyond
// n): the head lines first, then a row for every k from kmin to min(kmax, n) whose probability
// shows a digit in 8 decimals (k, P, and the cumulative probability from 0), the frame, and
// the sum of P over kmin .. kmax. The column widths and the frame line of the two worksheets
// differ.
struct TDistTableStyle {
  int kWidth, rowIndent;  // the width of the k column and the blanks before a row
  int sumWidth;           // the width of the sum's label
  std::string frame;
};
extern const TDistTableStyle BinomialTableStyle, HypergeometricTableStyle;
std::vector<std::string> DistTableLines(std::vector<std::string> head, const TVector& probs,
                                        long long n, long long kmin, long long kmax,
                                        const TDistTableStyle& style);

// The k of the largest probability over 0 .. n (the first of equal ones).
long long DistMode(const TVector& probs, long long n);

// The bars of P(X = k) above 0.00001 for k from kmin to min(kmax, n), each 0.8 wide and
// centred on k: ascending with colour (j mod 10) + 1 for the j-th k from kmin below an angle of
// 90, descending with colour (k mod 10) + 1 from 90 on.
std::vector<TBar> DistBars(const TVector& probs, long long n, long long kmin, long long kmax,
                           int angle);

// Draws the bars with the given depth (pixels) and angle (degrees): faces in the curve colours
// (white for -1), edges in the chart's data colour.
void DrawBars(RChartModel& chart, const std::vector<TBar>& bars, int depth, int angle);

// The start ranges: k from kmin to kmax with a tenth of their distance on each side; the
// probabilities from 0 to 1.5 times the largest.
void DistRanges(const TVector& probs, long long n, long long kmin, long long kmax, TRange& x,
                TRange& y);
