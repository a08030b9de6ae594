/*
 * Turns the typed rows of a piecewise function into sections with numeric ends and draws them.
 * ReadSections trims and checks each term, reads its ends with ReadPlainNumber and gathers the
 * overall span, from which FPlot2Range derives the first chart range. NewFPlot2Chart sets the
 * chart up for DrawFPlot2, which plots the sections in row order.
 */
#include "Ufplot2Calc.h"

#include <charconv>
#include <cmath>

#include "core/calc/UCalc.h"
#include "core/calc/UCheck.h"
#include "core/calc/Umath.h"
#include "core/draw/UChartDraw.h"
#include "core/settings/Uinit.h"

namespace {

bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Rebuilds the text with a decimal point and lets from_chars, which ignores the locale, convert
// it: with a comma as separator " -1,5e3 " becomes "-1.5e3" and gives -1500. value is written only
// on success.
bool ReadPlainNumber(const std::string& text, const std::string& decimalSeparator, Extended& value) {
  const std::string t = Trim(text);
  std::string plain;  // the number with a decimal point
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) plain += t[i++];
  int digits = 0;
  bool point = false;
  while (i < t.size()) {
    if (IsDigitChar(t[i])) {
      plain += t[i++];
      ++digits;
    } else if (!point && !decimalSeparator.empty() && t.compare(i, decimalSeparator.size(), decimalSeparator) == 0) {
      plain += '.';
      i += decimalSeparator.size();
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
    plain += t[i++];
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) plain += t[i++];
    const std::size_t start = i;
    while (i < t.size() && IsDigitChar(t[i])) plain += t[i++];
    if (i == start) return false;
  }
  if (i != t.size()) return false;
  // from_chars takes a leading minus but no plus, so a plus is stepped over; plain[0] exists
  // because at least one digit was read.
  const char* begin = plain.data() + (plain[0] == '+');
  long double v = 0;
  const auto r = std::from_chars(begin, plain.data() + plain.size(), v);
  // Overflow and underflow share this code and leave v unset, so the exponent's sign tells them
  // apart: 1e-9999 becomes 0, 1e9999 is refused.
  if (r.ec == std::errc::result_out_of_range) {
    // Too small: 0; too large: beyond every range.
    if (plain.find("e-") == std::string::npos && plain.find("E-") == std::string::npos) return false;
    v = 0;
  } else if (r.ec != std::errc() || r.ptr != plain.data() + plain.size()) {
    return false;
  }
  if (!std::isfinite(v) || std::fabs(v) > MaxInputMagnitude) return false;
  value = v;
  return true;
}

bool ReadSections(const std::array<TFPlot2Row, FPlot2Sections>& rows, const std::string& decimalSeparator,
                  TFPlot2Sections& out) {
  out = TFPlot2Sections{};
  for (int i = 0; i < FPlot2Sections; ++i) {
    TFPlot2Section& s = out.s[i];
    s.term = Trim(rows[i].term);
    if (s.term.empty()) continue;
    if (!TermReadable(s.term)) {
      out.badRow = i + 1;
      out.badCol = 1;
      return false;
    }
    if (!ReadPlainNumber(rows[i].left, decimalSeparator, s.lft)) {
      out.badRow = i + 1;
      out.badCol = 2;
      return false;
    }
    if (!ReadPlainNumber(rows[i].right, decimalSeparator, s.rgt)) {
      out.badRow = i + 1;
      out.badCol = 3;
      return false;
    }
    // The span grows from the starting values lo = 1 and hi = -1, so a single section from 2 to 5
    // gives lo = 1 and hi = 5.
    out.lo = std::fmin(out.lo, s.lft);
    out.hi = std::fmax(out.hi, s.rgt);
    // Anything but the matching bracket counts as open; the default " [" in both columns therefore
    // means left end closed, right end open.
    s.lab = Trim(rows[i].leftBracket) == "[";
    s.rab = Trim(rows[i].rightBracket) == "]";
  }
  return true;
}

void FPlot2Range(const TFPlot2Sections& s, Extended& xLo, Extended& yLo, Extended& xHi, Extended& yHi) {
  bool any = false;
  for (const TFPlot2Section& section : s.s) any = any || !section.term.empty();
  if (any && s.hi > s.lo) {
    // A span from -4 to 4 gives q = 2, so y runs from -2 to 2 and the range is twice as wide as
    // high.
    const Extended q = (s.hi - s.lo) / 4;
    xLo = s.lo;
    xHi = s.hi;
    yLo = -q;
    yHi = q;
    return;
  }
  // A single section from 1 to 1 has lo = hi = 1 and gets x from -9 to 11.
  const Extended middle = any ? (s.lo + s.hi) / 2 : 0;
  xLo = middle - 10;
  xHi = middle + 10;
  yLo = -5;
  yHi = 5;
}

void NewFPlot2Chart(RChartModel& chart, const TFPlot2Sections& s, bool first) {
  if (first) {
    Extended xLo = 0, yLo = 0, xHi = 0, yHi = 0;
    FPlot2Range(s, xLo, yLo, xHi, yHi);
    SetUpChartWhole(chart, 1, xLo, yLo, xHi, yHi);
    return;
  }
  chart.ClearGraf();
  chart.GridStyle = gsNone;
  InitChartScale(chart);
  InitChartColors(chart);
}

bool DrawFPlot2(RChartModel& chart, const TFPlot2Sections& s, int angleMode, bool showEnds, const TPoll& poll) {
  chart.ClearGraf();
  DrawAxes(chart);
  // Must live until the function returns, so that every section is plotted in this mode.
  AngleModeScope angle(angleMode);
  for (const TFPlot2Section& section : s.s)
    if (!section.term.empty() && section.lft <= section.rgt &&
        !PlotTermRange(section.term, chart, section.lab, section.lft, section.rgt, section.rab, GraphColors[1],
                       GraphWidths[1], showEnds, poll))
      return false;
  return true;
}
