// The function plotter: up to ten functions f1(x) ... f10(x) in one chart, each in its own
// graph colour. A function may use the functions above it:
//   f<j>(u)   f<j> with its variable x replaced by the argument u (parentheses included),
//   y<j>      the value of f<j>,
//   y<j>'     its first derivative, y<j>" (or y<j>'' with two apostrophes) its second (from the
//             symbolic library, in the angle mode of the drawing, so they are the slopes of the
//             drawn curves).
// References are written out row by row from the top: a row's written-out text is what the rows
// below it use. "f" is written in lower case, "y" in either case.
//
// A row that refers to an empty row, to itself or to a row below it, or whose written-out text
// the evaluator cannot read, is unreadable: the worksheet refuses it (FirstUnreadableRow). A row
// draws nothing when it refers to a row that draws nothing, when a derivative it uses cannot be
// formed, or when the written-out text grows past MaxExpandedLength (or past the length of the
// row as typed, when that is longer); the other rows still draw. Only the variable x of a
// function is replaced in a composition, never a letter of a name (exp).
#pragma once

#include <array>
#include <string>

#include "core/calc/UCalc.h"
#include "core/calc/UPoll.h"
#include "platform/model/ChartModel.h"

constexpr int FPlot1Rows = 10;
// The longest written-out text a row may reach.
constexpr std::size_t MaxExpandedLength = 20000;

using TFPlot1Terms = std::array<std::string, FPlot1Rows>;

// What becomes of a row.
enum class TFPlot1Row { Empty, Drawn, NotDrawn, Unreadable };

struct TFPlot1Expansion {
  TFPlot1Terms text;                  // each row written out, as the evaluator reads it
  std::array<TFPlot1Row, FPlot1Rows> rows{};
  std::array<bool, FPlot1Rows> drawn{};  // the row has a term and every reference resolved
  int derivativeCalls = 0;            // library calls made (each derivative once per expansion)
};

// Writes the rows out in the current AngleMode (the derivatives follow it). Rows are the
// terms as typed; blanks around them do not count. The poll (UPoll.h) is asked after each row;
// when it says stop, `stopped` is set and the rows below are left as they are.
TFPlot1Expansion ExpandFunctions(const TFPlot1Terms& rows, const TPoll& poll, bool& stopped);
TFPlot1Expansion ExpandFunctions(const TFPlot1Terms& rows);

// The first range of the chart: x from -10 to 10, y from -5 to 5, made isometric; the scales and
// colours set up anew.
void NewFPlot1Chart(RChartModel& chart);
// The rows written out and compiled, kept by the worksheet from one drawing to the next while
// the rows and the angle mode stay: a redraw after a pan or zoom asks the symbolic library for
// nothing and only evaluates them.
struct TFPlot1Curves {
  bool known = false;
  TFPlot1Terms rows;
  int angleMode = 1;
  TFPlot1Expansion expansion;
  std::array<TCompiledTerm, FPlot1Rows> terms;
};

// The rows written out in the angle mode, kept in c (written out anew only when the rows or the
// angle mode changed). False when the poll said stop before every row was written out: c then
// keeps nothing.
bool KeptExpansion(TFPlot1Curves& c, const TFPlot1Terms& rows, int angleMode, const TPoll& poll = {});
// The first unreadable row (0-based), -1 when there is none.
int FirstUnreadableRow(const TFPlot1Expansion& e);

// Clears the chart and draws the axes and every row that draws, row i in GraphColors[i] with
// GraphWidths[i], everything in the angle mode (0 degrees, 1 radians, 2 gon); AngleMode is
// radians afterwards. The poll is asked now and then (UPoll.h); kept, when given, keeps the
// rows written out.
TFPlot1Expansion DrawFPlot1(RChartModel& chart, const TFPlot1Terms& rows, int angleMode, const TPoll& poll = {},
                            TFPlot1Curves* kept = nullptr);
