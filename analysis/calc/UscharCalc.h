// The family of curves: y = f(x, k) for a range of the family parameter k with a step (at most
// MaxRangeMembers members) and for a list of values, each member in the next graph colour
// (GraphColors[n mod 11], from black on).
//
// Only the variable k of the term is the parameter (never the k of the name fak). A member is
// the term with k replaced once by its value in parentheses; a list item that is empty, cannot
// be read or holds the variable k itself draws nothing but still takes its colour.
#pragma once

#include <string>
#include <vector>

#include "core/calc/UCalc.h"
#include "core/calc/UPoll.h"
#include "core/calc/ZfTypes.h"
#include "platform/model/ChartModel.h"

constexpr int MaxRangeMembers = 30;

struct TScharGivens {
  std::string term;             // f(x, k) as typed
  std::string list;             // the k values, separated by blanks, ";" or "\"
  bool range = false;           // the lower bound field is not empty
  Extended kmin = 0, kmax = 0, kstep = 0;  // a step of 0 counts as 1
  bool operator==(const TScharGivens&) const = default;
};

// The items of the list (trimmed first): the texts between the separators, empty ones
// included; none for a blank list.
std::vector<std::string> ScharListItems(const std::string& list);
// The member of the term for the value text v; "" when it draws nothing.
std::string ScharMember(const std::string& term, const std::string& v);
// The members in their order: the range first, then the list.
std::vector<std::string> ScharMembers(const TScharGivens& g);

// Sets the chart up: x from -8 to 8, y from -4 to 4, made isometric.
void NewScharChart(RChartModel& chart);
// The members of a family written out and compiled, kept by the worksheet from one drawing to
// the next while the givens stay: a redraw after a pan or zoom only evaluates them.
struct TScharMembers {
  TScharGivens givens;
  bool known = false;                 // values are those of the givens
  std::vector<std::string> values;    // the value of k of each member, as text
  std::vector<TCompiledTerm> terms;   // the members written out and compiled so far, in order
                                      // (an empty text draws nothing)
};
// Clears the chart and draws the axes and every member in its colour; false when the poll
// (UPoll.h) stopped it. kept, when given, keeps the members.
bool DrawSchar(RChartModel& chart, const TScharGivens& g, const TPoll& poll = {}, TScharMembers* kept = nullptr);
