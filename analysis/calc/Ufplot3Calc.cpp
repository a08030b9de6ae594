#include "Ufplot3Calc.h"

#include "core/draw/UChartDraw.h"
#include "core/settings/Uinit.h"

void NewFPlot3Chart(RChartModel& chart) {
  const RLayer& l = chart.Layer(1);
  SetUpChart(chart, l.X.RangeLow, l.Y.RangeLow, l.X.RangeHigh, l.Y.RangeHigh);
}

void DrawFPlot3(RChartModel& chart, const std::string& xTerm, const std::string& yTerm, Extended kmin,
                Extended kmax) {
  chart.ClearGraf();
  DrawAxes(chart);
  PlotParametric(xTerm, yTerm, chart, kmin, kmax, GraphColors[1], GraphWidths[1]);
}
