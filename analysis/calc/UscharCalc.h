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

#include "core/calc/ZfTypes.h"
#include "platform/model/ChartModel.h"

constexpr int MaxRangeMembers = 30;

struct TScharGivens {
  std::string term;             // f(x, k) as typed
  std::string list;             // the k values, separated by blanks, ";" or "\"
  bool range = false;           // the lower bound field is not empty
  Extended kmin = 0, kmax = 0, kstep = 0;  // a step of 0 counts as 1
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
// Clears the chart and draws the axes and every member in its colour.
void DrawSchar(RChartModel& chart, const TScharGivens& g);
