#include "UreihenCalc.h"

#include "core/calc/UChartCalc.h"
#include "core/draw/UChartDraw.h"
#include "core/settings/Uinit.h"

int OverlongSeriesRow(const TReihenGivens& g) {
  for (int r = 0; r < 3; ++r) {
    const TReihenRow& row = g.rows[r];
    long long K1 = 0, K2 = 0;
    if (row.kmin < row.kmax && !SeriesBounds(row.kmin, row.kmax, K1, K2)) return r + 1;
  }
  return 0;
}

void ResetReihenChart(RChartModel& chart) {
  chart.ClearGraf();
  chart.SetRange(1, -8, -4, 8, 4);
  EqualizeAxes(chart);
  InitChartScale(chart);
  InitChartColors(chart);
}

void DrawReihenChart(RChartModel& chart, const TReihenGivens& g) {
  chart.ClearGraf();
  DrawAxes(chart);
  if (g.fkt.empty()) return;
  for (int r = 0; r < 3; ++r) {
    const TReihenRow& row = g.rows[r];
    if (row.kmin < row.kmax)
      PlotSeriesSum(g.fkt, chart, GraphColors[r + 1], row.kmin, row.kmax, row.dy, GraphWidths[r + 1]);
  }
}
