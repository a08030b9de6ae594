// The chart helpers every worksheet and every calculator's computation with a two-dimensional
// chart draws with. Standard C++: they draw into the chart model (RChartModel), so they run and
// are tested without a display; a form passes its chart widget, which is a model.
//
// A worksheet sets its chart up once and draws on every redraw:
//
//   chart.ClearGraf();  chart.GridStyle = gsNone;  chart.SetRange(1, -10, -8, 10, 8);
//   EqualizeAxes(chart);  InitChartScale(chart);  InitChartColors(chart);
//   ...
//   chart.ClearGraf();  DrawAxes(chart);
//   PlotTerm("x^2", chart, GraphColors[1], GraphWidths[1]);
//   chart.ShowGraf();   // the widget only: shows what was drawn
//
// Each drawing helper keeps the chart's DataColor (and LineWidth where it takes a width), draws
// in its own, and draws nothing when its colour is the plot-area colour (ChartColor). A sample
// that fails to evaluate breaks the curve and is never drawn with a made-up value. Every loop is
// bounded by the plot width or a fixed count.
//
// The plotting helpers take a poll (core/calc/UPoll.h), which they ask now and then; they
// return false when it stopped them, leaving on the chart what they had drawn until then.
#pragma once

#include <string>
#include <vector>

#include "core/calc/UCalc.h"
#include "core/calc/UPoll.h"
#include "core/calc/ZfTypes.h"
#include "platform/model/ChartModel.h"

// The first and last curve colour (0 to 10) that the next chart settings dialog offers; 0 and 0
// at start. Only SetColorRange writes them.
extern int ChartColorFirst, ChartColorLast;
void SetColorRange(int first, int last);

// Equal data units per pixel on both axes of layer 1 (the axis along the shorter side of the plot
// area keeps its range); nothing else on a chart without a plot area.
void EqualizeAxes(RChartModel& chart);
// Grid style from GridStyleSetting, linear numeric axes with at least 5 ticks and short ticks,
// the mouse action pan, the grid spacing (ChartGridStep of the smaller step of the two ranges).
void InitChartScale(RChartModel& chart);
// The default chart colours; GraphColors and GraphWidths back to their defaults.
void InitChartColors(RChartModel& chart);

// The x axis and the y axis through the origin in the frame colour.
void DrawAxes(RChartModel& chart);
// The line a·x + b·y = c: for b = 0 the vertical x = c/a from y = -1000 to 1000, else the
// segment from x = -100 to x = 100; either stretch reaches further where the ranges of the
// drawing layer, widened by their span on each side, do. Nothing for a = b = 0.
void DrawLineEq(RChartModel& chart, TColor colour, int width, Extended a, Extended b, Extended c);
// The three sides (on a logarithmic axis each in 100 steps that follow the straight line).
void DrawTriangle(RChartModel& chart, TVec2 A, TVec2 B, TVec2 C, TColor colour, int width);
// A circle of 36 chords starting at angle 0.
void DrawCircle(RChartModel& chart, TVec2 centre, TColor colour, Extended radius, int width);
// A sector: the radius along the positive x axis, the arc counter-clockwise in steps of angle/360
// degrees up to angle (at least one chord), and the radius back to the centre.
void DrawSector(RChartModel& chart, TVec2 centre, TColor colour, Extended radius, Extended angle,
                int width);
// The chord from the arc point at 0 degrees to the arc point at `angle` degrees.
void DrawChord(RChartModel& chart, TVec2 centre, TColor colour, Extended radius, Extended angle,
               int width);

// The graph of y = term(x) across the whole x range, 1 to 8 samples per pixel column after
// PlotResolution. No test for jumps: two valid samples either side of a pole are joined. A
// drawing that draws the term again keeps it compiled (UCalc.h).
bool PlotTerm(const std::string& term, RChartModel& chart, TColor colour, int width, const TPoll& poll = {});
bool PlotTerm(const TCompiledTerm& term, RChartModel& chart, TColor colour, int width, const TPoll& poll = {});
// The graph from x1 to x2: x1, then once per pixel column inside [x1, x2]; with showEnds a mark at the start
// (24 closed, 11 open) and one at the last sample (24 closed, 12 open). An end that fails to
// evaluate gets no mark.
bool PlotTermRange(const std::string& term, RChartModel& chart, bool closedStart, Extended x1,
                   Extended x2, bool closedEnd, TColor colour, int width, bool showEnds,
                   const TPoll& poll = {});
// The curve (xTerm(t), yTerm(t)), both written in k (KToX), for t from t1 to t2 in ParamSteps
// steps; nothing for t2 <= t1.
bool PlotParametric(const std::string& xTerm, const std::string& yTerm, RChartModel& chart,
                    Extended t1, Extended t2, TColor colour, int width, const TPoll& poll = {});

// The summands f(x, K) of a series for K = K1 .. K2 (bounds from SeriesBounds), compiled once:
// each with its K fixed, so that whatever depends on K alone (fak(k)) is computed once, where
// the compiled code stays small; else one compiled term that reads K. A drawing keeps them while
// the term and the bounds stay, so a redraw after a pan or zoom only evaluates them.
class TSeriesSummands {
 public:
  // Compiles the summands; false when the poll stopped it (nothing is kept then).
  bool Compile(const std::string& term, long long K1, long long K2, const TPoll& poll = {});
  // Whether these are the summands of the term and bounds.
  bool Holds(const std::string& term, long long K1, long long K2) const {
    return complete_ && term == term_ && K1 == K1_ && K2 == K2_;
  }
  // sum[j] := dy + the summands at x[j] added in the order of K; ok[j] := whether every one of
  // them evaluates (a failing summand ends the point). VarK is left at the last K used. False
  // when the meter's poll stopped it.
  bool Sum(const Extended* x, std::size_t n, Extended dy, Extended* sum, bool* ok, TPollMeter& meter) const;

 private:
  std::string term_;
  long long K1_ = 1, K2_ = 0;
  bool complete_ = false;
  std::vector<TCompiledTerm> fixed_;  // one per K, or none
  TCompiledTerm shared_;              // the term reading VarK, when there are none
};

// What a series plot drew: whether it ran to its end, and whether any point evaluated (false
// only for a curve that was evaluated across the range without a single point).
struct TSeriesDrawn {
  bool done = true;
  bool anyPoint = true;
};
// dy + the sum of term(x) over K = k1 .. k2 (rounded, halves to even), once per pixel column. A
// point where a summand fails is left out with both of its segments; more than MaxSeriesTerms
// summands draw nothing.
TSeriesDrawn PlotSeriesSum(const std::string& term, RChartModel& chart, TColor colour, Extended k1,
                           Extended k2, Extended dy, int width, const TPoll& poll = {});
// The same with summands kept by the drawing.
TSeriesDrawn PlotSeriesSum(const TSeriesSummands& summands, RChartModel& chart, TColor colour, Extended dy,
                           int width, const TPoll& poll = {});
// Vertical lines between the graphs of term1 and term2 from x1 to x2 (never outside), every
// GraphWidths[3] pixel columns (1 when that is below 1), in GraphColors[3] with the chart's line width; a
// column where either term fails gets no line. Then the grid again as solid lines in the grid
// colour and the axes.
void HatchArea(const std::string& term1, const std::string& term2, RChartModel& chart,
               Extended x1, Extended x2);

// Sets the chart up for its first drawing: cleared, no grid, layer 1 from (xLo, yLo) to
// (xHi, yHi) made isometric (EqualizeAxes), then InitChartScale and InitChartColors.
void SetUpChart(RChartModel& chart, Extended xLo, Extended yLo, Extended xHi, Extended yHi);
// The same with the bounds (x1, y1)-(x2, y2) shown whole on `layer` (0: all layers): the axis
// that needs it is widened about its centre so that a unit has the same length on both axes,
// and neither range is ever cut. A chart without a plot area, or bounds that are not finite,
// get the bounds as they are.
void SetUpChartWhole(RChartModel& chart, int layer, Extended x1, Extended y1, Extended x2, Extended y2);
