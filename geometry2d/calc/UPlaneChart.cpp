/*
 * Prepares a chart for its first drawing, either with the bounds shown whole or with given ranges.
 */
#include "UPlaneChart.h"

#include "core/draw/UChartDraw.h"

void ResetPlaneChart(RChartModel& chart, int layer, Extended x1, Extended y1, Extended x2, Extended y2) {
  SetUpChartWhole(chart, layer, x1, y1, x2, y2);
}

void ResetChartRange(RChartModel& chart, int layer, Extended x1, Extended y1, Extended x2, Extended y2) {
  chart.ClearGraf();
  chart.GridStyle = gsNone;
  chart.SetRange(layer, static_cast<double>(x1), static_cast<double>(y1), static_cast<double>(x2),
                 static_cast<double>(y2));
  // Needs the ranges set above, since it adjusts them to equal units.
  EqualizeAxes(chart);
  InitChartScale(chart);
  InitChartColors(chart);
}
