/*
 * Draws one parametric curve on a cleared chart with axes; the setup reuses the range layer 1
 * already holds, so that range must be set beforehand.
 */
#include "Ufplot3Calc.h"

#include "core/draw/UChartDraw.h"
#include "core/settings/Uinit.h"

void NewFPlot3Chart(RChartModel& chart) {
  const RLayer& l = chart.Layer(1);
  SetUpChart(chart, l.X.RangeLow, l.Y.RangeLow, l.X.RangeHigh, l.Y.RangeHigh);
}

bool DrawFPlot3(RChartModel& chart, const std::string& xTerm, const std::string& yTerm, Extended kmin,
                Extended kmax, const TPoll& poll) {
  chart.ClearGraf();
  DrawAxes(chart);
  return PlotParametric(xTerm, yTerm, chart, kmin, kmax, GraphColors[1], GraphWidths[1], poll);
}
