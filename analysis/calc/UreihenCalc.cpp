/*
 * Draws partial sums of one term, each row going from bounds check through compiled summands to
 * the plot; a row whose bounds SeriesBounds refuses is skipped silently, and only
 * OverlongSeriesRow names it.
 */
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

TReihenDrawn DrawReihenChart(RChartModel& chart, const TReihenGivens& g, const TPoll& poll,
                             TReihenSummands* kept) {
  chart.ClearGraf();
  DrawAxes(chart);
  TReihenDrawn drawn;
  if (g.fkt.empty()) return drawn;
  TReihenSummands own;
  TReihenSummands& summands = kept ? *kept : own;
  for (int r = 0; r < 3; ++r) {
    const TReihenRow& row = g.rows[r];
    long long K1 = 0, K2 = 0;
    // Equal bounds draw nothing: kmin = kmax = 3 is skipped, not drawn as a single term.
    if (!(row.kmin < row.kmax) || !SeriesBounds(row.kmin, row.kmax, K1, K2)) continue;
    TSeriesSummands& s = summands[r];
    // Holds is asked without dy or the chart range, so changing those alone does not compile
    // again.
    if (!s.Holds(g.fkt, K1, K2) && !s.Compile(g.fkt, K1, K2, poll)) return {false, 0};
    const TSeriesDrawn d = PlotSeriesSum(s, chart, GraphColors[r + 1], row.dy, GraphWidths[r + 1], poll);
    if (!d.done) return {false, 0};
    // The first empty row wins: with rows 2 and 3 empty, emptyRow stays 2.
    if (!d.anyPoint && drawn.emptyRow == 0) drawn.emptyRow = r + 1;
  }
  return drawn;
}
