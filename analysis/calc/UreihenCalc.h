// Series plot: a function given as the series of a term f(x, k) over k, drawn for up to three
// ranges of k at once, each row shifted upwards by its own dy.
#pragma once

#include <array>
#include <string>

#include "core/calc/UPoll.h"
#include "core/calc/ZfTypes.h"
#include "core/draw/UChartDraw.h"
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
// The compiled summands of the three rows, kept by the worksheet from one drawing to the next:
// a redraw after a pan or zoom only evaluates them.
using TReihenSummands = std::array<TSeriesSummands, 3>;

// What a drawing did: whether it ran to its end, and the first row (1 to 3) that was to draw but
// has no point that evaluates in the chart's x range (0 when there is none).
struct TReihenDrawn {
  bool done = true;
  int emptyRow = 0;
};
// The axes; then, unless the term is empty, for each row with kmin < kmax the curve
// y = dy + the sum of f(x, k) over k = kmin .. kmax in the graph colour and width of its row.
// The poll is asked now and then (UPoll.h); kept, when given, keeps the summands.
TReihenDrawn DrawReihenChart(RChartModel& chart, const TReihenGivens& g, const TPoll& poll = {},
                             TReihenSummands* kept = nullptr);
