// The piecewise function plotter: up to nine sections, each a term on its own interval, each
// end of the interval closed or open, drawn in the first graph colour with end marks on request.
// The ends are plain numbers in the program's decimal notation (no terms, no grouping).
#pragma once

#include <array>
#include <string>

#include "core/calc/UPoll.h"
#include "core/calc/ZfTypes.h"
#include "platform/model/ChartModel.h"

constexpr int FPlot2Sections = 9;

// One row of the grids as typed.
struct TFPlot2Row {
  std::string term, left, right;               // the term and the two ends
  std::string leftBracket = " [", rightBracket = " [";
};

struct TFPlot2Section {
  std::string term;              // trimmed; empty: the row is not used
  Extended lft = 0, rgt = 0;     // the ends
  bool lab = false, rab = false; // left end closed, right end closed
};

struct TFPlot2Sections {
  std::array<TFPlot2Section, FPlot2Sections> s;
  Extended lo = 1, hi = -1;      // the smallest left end (at most 1), the largest right end (at least -1)
  int badRow = 0, badCol = 0;    // the first term that cannot be read or end that is not a number
                                 // (row 1..9, column 1, 2 or 3)
};

// A plain number: an optional sign, digits with at most one decimal separator (at least one
// digit) and an optional exponent ("E" or "e", an optional sign, digits), blanks around it;
// finite and at most 1e15 in magnitude.
bool ReadPlainNumber(const std::string& text, const std::string& decimalSeparator, Extended& value);

// Reads the rows: the ends of every row with a term. False at the first term the evaluator cannot
// read or end that is not a plain number (badRow, badCol say which).
bool ReadSections(const std::array<TFPlot2Row, FPlot2Sections>& rows, const std::string& decimalSeparator,
                  TFPlot2Sections& out);

// The first chart range: x from lo to hi, y from -|hi - lo| / 4 to |hi - lo| / 4. When no row
// spans a range (no term, or hi not above lo) x runs from -10 to 10 around the middle of the
// ends (0 without a term) and y from -5 to 5.
void FPlot2Range(const TFPlot2Sections& s, Extended& xLo, Extended& yLo, Extended& xHi, Extended& yHi);

// Sets the chart up for the drawing: the first time (first) over FPlot2Range shown whole at
// equal units (the axis that needs it widened, SetUpChartWhole), later in the range it has; the
// scales and colours anew every time.
void NewFPlot2Chart(RChartModel& chart, const TFPlot2Sections& s, bool first);
// Clears the chart, draws the axes and every section in GraphColors[1], GraphWidths[1], with
// its end marks when showEnds, in the angle mode; AngleMode is radians afterwards. A section
// whose left end lies right of its right end draws nothing, marks included. False when the poll
// (UPoll.h) stopped it.
bool DrawFPlot2(RChartModel& chart, const TFPlot2Sections& s, int angleMode, bool showEnds,
                const TPoll& poll = {});
