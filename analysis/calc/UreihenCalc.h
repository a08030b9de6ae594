// Series plot: a function given as the series of a term f(x, k) over k, drawn for up to three
// ranges of k at once, each row shifted upwards by its own dy.
#pragma once

#include <array>
#include <string>

#include "core/calc/ZfTypes.h"
#include "platform/model/ChartModel.h"

struct TReihenRow {
  Extended kmin = 0, kmax = 0;  // whole numbers
  Extended dy = 0;
};

struct TReihenGivens {
  std::string fkt;  // f(x, k), trimmed
  std::array<TReihenRow, 3> rows;
};

// The first row (1 to 3) that would be drawn but sums more terms than the series plot adds;
// 0 when there is none.
int OverlongSeriesRow(const TReihenGivens& g);

// The chart's first drawing: x from -8 to 8, y from -4 to 4 on layer 1, equal scaling, the
// default scale and colours.
void ResetReihenChart(RChartModel& chart);
// The axes; then, unless the term is empty, for each row with kmin < kmax the curve
// y = dy + the sum of f(x, k) over k = kmin .. kmax in the graph colour and width of its row.
void DrawReihenChart(RChartModel& chart, const TReihenGivens& g);
