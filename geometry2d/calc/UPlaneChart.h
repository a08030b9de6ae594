// The first drawing of a plane-geometry chart: the figure's bounds shown whole at equal units
// on both axes.
#pragma once

#include "core/calc/ZfTypes.h"
#include "platform/model/ChartModel.h"

// Removes every item, switches the grid off and sets the ranges of `layer` (0: all layers) to
// the bounds, the axis that needs it widened about its centre so that a unit has the same
// length on both axes and the whole of the bounds stays in view; then the default scale
// (InitChartScale) and colours (InitChartColors): SetUpChartWhole of core/draw/UChartDraw.h.
void ResetPlaneChart(RChartModel& chart, int layer, Extended x1, Extended y1, Extended x2, Extended y2);

// The first drawing with the given ranges on `layer` (0: all layers): every item removed, no
// grid, the ranges set, then EqualizeAxes (the axis along the shorter side of the plot area
// keeps its range), the default scale and colours.
void ResetChartRange(RChartModel& chart, int layer, Extended x1, Extended y1, Extended x2, Extended y2);
