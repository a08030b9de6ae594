#include "UscharCalc.h"

#include <charconv>
#include <cmath>

#include "core/calc/UCalc.h"
#include "core/calc/Umath.h"
#include "core/draw/UChartDraw.h"
#include "core/settings/Uinit.h"

namespace {

// k as text: 15 significant digits, a decimal point.
std::string ValueText(Extended k) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long double>(k), std::chars_format::general, 15);
  return std::string(buf, r.ptr);
}

}  // namespace

std::vector<std::string> ScharListItems(const std::string& list) {
  std::vector<std::string> items;
  const std::string t = Trim(list);
  if (t.empty()) return items;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = t.find_first_of(" ;\\", from);
    items.push_back(t.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  return items;
}

std::string ScharMember(const std::string& term, const std::string& v) {
  std::string W, member;
  int code = 0;
  if (!Normalise(v, W, code) || !VariablePlaces(W, 'K').empty()) return "";
  if (!ReplaceVariable(term, 'K', "(" + v + ")", member)) return "";
  return member;
}

namespace {

// The value texts of the members in their order: the range first, then the list.
std::vector<std::string> ScharValues(const TScharGivens& g) {
  std::vector<std::string> values;
  if (g.range) {
    const Extended step = g.kstep == 0 ? 1 : g.kstep;
    // A step's worth of rounding is allowed at the upper bound (0 to 1 in steps of 0.1 ends at 1).
    const Extended slack = std::fabs(step) * 1e-9L;
    for (int n = 0; n < MaxRangeMembers; ++n) {
      const Extended k = g.kmin + n * step;
      if (!(k <= g.kmax + slack)) break;
      values.push_back(ValueText(k));
    }
  }
  for (std::string& item : ScharListItems(g.list)) values.push_back(std::move(item));
  return values;
}

}  // namespace

std::vector<std::string> ScharMembers(const TScharGivens& g) {
  std::vector<std::string> members;
  for (const std::string& v : ScharValues(g)) members.push_back(ScharMember(g.term, v));
  return members;
}

void NewScharChart(RChartModel& chart) { SetUpChart(chart, -8, -4, 8, 4); }

bool DrawSchar(RChartModel& chart, const TScharGivens& g, const TPoll& poll, TScharMembers* kept) {
  chart.ClearGraf();
  DrawAxes(chart);
  TScharMembers own;
  TScharMembers& m = kept ? *kept : own;
  if (!m.known || !(m.givens == g)) {
    m.givens = g;
    m.values = ScharValues(g);
    m.terms.clear();
    m.known = true;
  }
  // Each member is written out and compiled when it is first drawn.
  TPollMeter meter(poll);
  for (std::size_t n = 0; n < m.values.size(); ++n) {
    if (meter.Ask()) return false;
    if (m.terms.size() <= n) m.terms.emplace_back(ScharMember(g.term, m.values[n]));
    if (!m.terms[n].Text().empty() &&
        !PlotTerm(m.terms[n], chart, GraphColors[n % 11], GraphWidths[n % 11], poll))
      return false;
  }
  return true;
}
