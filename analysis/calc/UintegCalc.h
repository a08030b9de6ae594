// Integration: the area between two graphs f1 and f2 over [a; b], its moments about the axes,
// the volumes of the solids of revolution about both axes and the centroid, by the midpoint
// rule with IntegSteps equal steps; and the chart with both graphs and the area hatched.
//
// The midpoint rule sees only its samples: across a pole of f1 - f2 it would add up a finite
// area. So each place where the samples of f1 - f2 peak (upwards or downwards) is examined
// first. Halving a bracket around the peak finds where it lies; then f1 - f2 is read at 8
// distances from there, each twice the one before. A pole is a peak whose values keep growing
// towards it without levelling off (the differences between neighbouring distances do not
// shrink, as they would, four times each step, at a smooth top) and rise above every sample.
// The growth tells the order α of the pole (|f1 - f2| like |x - p|^-α): from 0.98 on the
// integral does not exist (1/x, 1/x², tan x across π/2); below it (1/√|x|, ln|x|) it exists
// only as an improper integral, which the midpoint rule cannot give to the digits shown, so
// neither gets numbers. The bracket is halved down to 1e-15 of the interval or to the
// resolution of the numbers there, so a bounded peak narrower than about 1e-12 of the interval
// counts as a pole too; far from 0 against the interval's width, where the bracket stops wider,
// a wider one does (a width of 1e-4 at 1e12 on [1e12 - 1, 1e12 + 1]).
#pragma once

#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"
#include "platform/model/ChartModel.h"

constexpr int IntegSteps = 2000;

// What the integrand does in [a; b]: bounded, or unbounded at a pole whose integral does not
// exist, or unbounded but integrable as an improper integral.
enum TIntegPole { ipNone, ipDivergent, ipImproper };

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
  // When f1 - f2 is unbounded: where (the quantities above are not computed then).
  TIntegPole pole = ipNone;
  Extended poleAt = 0;
  // When (f1² - f2²)/2 is unbounded though f1 - f2 is not (1/x^2 + 1 and 1/x^2): where (Mx,
  // Vx and the centroid are not computed then; My and Vy are, x·(f1 - f2) being bounded).
  TIntegPole squaresPole = ipNone;
  Extended squaresPoleAt = 0;
};

// The term as the integration reads it: a text that is blank after trimming is "0".
std::string IntegTerm(const std::string& typed);

// Integrates from a to b (for a > b every quantity, A2 too, is negated). False when f1 or f2
// cannot be evaluated at a sample; throws MathFault(22) when a quantity is not finite. When
// f1 - f2 is unbounded in the interval only pole and poleAt are set; Mx and Vx are left out the
// same way where their own integrand is unbounded (squaresPole). A cell
// whose midpoint value bends sharply against its neighbours (a narrow finite peak, a cusp) is
// integrated adaptively instead of by its midpoint: MathFault(20) when f1 or f2 has no value
// at a point of it, MathFault(21) when its values are too wild for 400000 evaluations.
bool Integrate(const std::string& f1, const std::string& f2, Extended a, Extended b, TIntegResult& r);

struct TIntegGivens {
  std::string f1, f2;          // the terms as typed
  std::string aText, bText;    // the bound fields as typed
  Extended a = 0, b = 0;       // their values
};

// The result page: when f1 - f2 is unbounded, the head lines and the line that says so. Throws MathFault(20) when a term cannot be evaluated at a sample and
// MathFault(22) when a quantity is not finite.
std::vector<std::string> IntegLines(const TIntegGivens& g);

// The chart's first drawing: x from -10 to 10, y from -8 to 8 on layer 1, equal scaling, the
// default scale and colours.
void ResetIntegChart(RChartModel& chart);
// The axes, the area between the graphs hatched from a to b (only when a < b), then the graph of
// each term that is not blank in its graph colour and width (1 for f1, 2 for f2).
void DrawIntegChart(RChartModel& chart, const TIntegGivens& g);
