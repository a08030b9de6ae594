#include "UPlaneChart.h"

#include <cmath>

#include "core/draw/UChartDraw.h"

void ResetPlaneChart(RChartModel& chart, int layer, Extended x1, Extended y1, Extended x2, Extended y2) {
  chart.ClearGraf();
  chart.GridStyle = gsNone;
  chart.SetRange(layer, static_cast<double>(x1), static_cast<double>(y1), static_cast<double>(x2),
                 static_cast<double>(y2));
  const RPlotRect plot = chart.PlotRect();
  const Extended w = plot.width(), h = plot.height();
  if (w > 0 && h > 0 && std::isfinite(x1) && std::isfinite(x2) && std::isfinite(y1) && std::isfinite(y2)) {
    // The larger of the two units per pixel serves both axes.
    const Extended unit = fmaxl((x2 - x1) / w, (y2 - y1) / h);
    const Extended xc = (x1 + x2) / 2, yc = (y1 + y2) / 2;
    chart.SetRange(layer, static_cast<double>(xc - unit * w / 2), static_cast<double>(yc - unit * h / 2),
                   static_cast<double>(xc + unit * w / 2), static_cast<double>(yc + unit * h / 2));
  }
  InitChartScale(chart);
  InitChartColors(chart);
}

void ResetChartRange(RChartModel& chart, int layer, Extended x1, Extended y1, Extended x2, Extended y2) {
  chart.ClearGraf();
  chart.GridStyle = gsNone;
  chart.SetRange(layer, static_cast<double>(x1), static_cast<double>(y1), static_cast<double>(x2),
                 static_cast<double>(y2));
  EqualizeAxes(chart);
  InitChartScale(chart);
  InitChartColors(chart);
}
