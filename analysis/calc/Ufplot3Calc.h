// The parametric curve plotter: the curve x = x(k), y = y(k) for k from a lower to an upper
// bound, both terms written in k, in the first graph colour.
#pragma once

#include <string>

#include "core/calc/UPoll.h"
#include "core/calc/ZfTypes.h"
#include "platform/model/ChartModel.h"

// The range the chart starts with, made isometric on the first drawing.
constexpr double FPlot3XLo = -3, FPlot3YLo = -1.5, FPlot3XHi = 3, FPlot3YHi = 1.5;

// Sets the chart up in the range it has, made isometric; the scales and colours anew.
void NewFPlot3Chart(RChartModel& chart);
// Clears the chart and draws the axes and the curve at the ParamSteps + 1 values of k from kmin
// to kmax (only the variable k of the terms is the parameter, never a letter of a name). False
// when the poll (UPoll.h) stopped it.
bool DrawFPlot3(RChartModel& chart, const std::string& xTerm, const std::string& yTerm, Extended kmin,
                Extended kmax, const TPoll& poll = {});
