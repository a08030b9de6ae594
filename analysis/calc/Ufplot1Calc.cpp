#include "Ufplot1Calc.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "analysis/calc/UDerive.h"
#include "core/calc/UCalc.h"
#include "core/calc/Umath.h"
#include "core/draw/UChartDraw.h"
#include "core/settings/Uinit.h"

namespace {

// The most compositions of one function a row may hold.
constexpr int MaxCompositions = 1000;

bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }

// A reference in a row's text: f<j>( (a composition; `at` is the position of the "f", `end` one
// past the "(") or y<j> with an optional ' or " (`end` one past the reference).
struct TReference {
  std::size_t at = 0, end = 0;
  int row = 0;          // j; 0 when the number is too long to name a row
  bool composition = false;
  char mark = 0;        // ' or " after y<j>, else 0
};

// The reference starting at position i of s, if one does.
std::optional<TReference> ReferenceAt(const std::string& s, std::size_t i) {
  const char c = s[i];
  if (c != 'f' && c != 'y' && c != 'Y') return std::nullopt;
  std::size_t k = i + 1;
  while (k < s.size() && IsDigitChar(s[k])) ++k;
  if (k == i + 1) return std::nullopt;
  TReference r;
  r.at = i;
  r.row = k - i - 1 <= 2 ? std::stoi(s.substr(i + 1, k - i - 1)) : 0;
  if (c == 'f') {
    if (k >= s.size() || s[k] != '(') return std::nullopt;
    r.composition = true;
    r.end = k + 1;
  } else {
    // Two apostrophes are the second derivative as the quotation mark is.
    if (s.compare(k, 2, "''") == 0) {
      r.mark = '"';
      k += 2;
    } else if (k < s.size() && (s[k] == '\'' || s[k] == '"')) {
      r.mark = s[k++];
    }
    r.end = k;
  }
  return r;
}

// One past the parenthesis that closes the one before `from`, or the end of s.
std::size_t ClosingEnd(const std::string& s, std::size_t from) {
  int depth = 1;
  for (std::size_t k = from; k < s.size(); ++k) {
    if (s[k] == '(') ++depth;
    if (s[k] == ')' && --depth == 0) return k + 1;
  }
  return s.size();
}

class TExpander {
 public:
  explicit TExpander(TFPlot1Expansion& e) : e_(e) {}

  // Row i (0-based) written out into out; what becomes of it.
  TFPlot1Row Expand(int i, const std::string& typed, std::string& out) {
    std::string s = Trim(typed);
    if (s.empty()) return TFPlot1Row::Empty;
    limit_ = std::max(MaxExpandedLength, s.size());  // a long term as typed is no growth
    // Every reference must name a row above that has a term; one that names a row that draws
    // nothing draws nothing either.
    for (std::size_t p = 0; p < s.size(); ++p) {
      const auto r = ReferenceAt(s, p);
      if (!r) continue;
      if (r->row < 1 || r->row > i || e_.rows[r->row - 1] == TFPlot1Row::Empty) return TFPlot1Row::Unreadable;
      if (e_.rows[r->row - 1] != TFPlot1Row::Drawn) return TFPlot1Row::NotDrawn;
    }
    for (int j = 0; j < i; ++j)
      if (!Compose(j, s)) return TFPlot1Row::NotDrawn;
    if (!ReplaceValues(s) || s.size() > limit_) return TFPlot1Row::NotDrawn;
    int code = 0;
    if (!Normalise(s, out, code) || !TermReadable(out)) return TFPlot1Row::Unreadable;
    return TFPlot1Row::Drawn;
  }

 private:
  // Every f<j+1>(u) in s as (f<j+1> with x replaced by u), in turn from the left, also those
  // that an argument brings in; at most MaxCompositions of them.
  bool Compose(int j, std::string& s) {
    std::size_t from = 0;
    for (int step = 0; step <= MaxCompositions && s.size() <= limit_; ++step) {
      std::optional<TReference> r;
      for (std::size_t p = from; p < s.size() && !r; ++p) {
        r = ReferenceAt(s, p);
        if (r && (!r->composition || r->row != j + 1)) r.reset();
      }
      if (!r) return true;
      const std::size_t end = ClosingEnd(s, r->end);
      std::string body;
      ReplaceVariable(e_.text[j], 'X', s.substr(r->end - 1, end - r->end + 1), body);
      s = s.substr(0, r->at) + "(" + body + ")" + s.substr(end);
      from = r->at;
    }
    return false;
  }

  // Every y<j>, y<j>' and y<j>" in s by the value, first or second derivative of f<j>.
  bool ReplaceValues(std::string& s) {
    std::string out;
    for (std::size_t p = 0; p < s.size();) {
      const auto r = ReferenceAt(s, p);
      if (!r || r->composition) {
        out += s[p++];
        continue;
      }
      const int j = r->row - 1;
      const std::string* text = &e_.text[j];
      if (r->mark) {
        std::optional<std::string>& d = (r->mark == '\'' ? first_ : second_)[j];
        if (!d) {
          d = r->mark == '\'' ? FirstDerivative(*text) : SecondDerivative(*text);
          ++e_.derivativeCalls;
        }
        if (*d == "Fehler") return false;
        text = &*d;
      }
      out += "(" + *text + ")";
      if (out.size() > limit_) return false;
      p = r->end;
    }
    s = std::move(out);
    return true;
  }

  TFPlot1Expansion& e_;
  std::size_t limit_ = MaxExpandedLength;
  std::array<std::optional<std::string>, FPlot1Rows> first_, second_;
};

}  // namespace

TFPlot1Expansion ExpandFunctions(const TFPlot1Terms& rows, const TPoll& poll, bool& stopped) {
  TFPlot1Expansion e;
  TExpander expander(e);
  TPollMeter meter(poll);
  stopped = false;
  for (int i = 0; i < FPlot1Rows; ++i) {
    std::string text;
    e.rows[i] = expander.Expand(i, rows[i], text);
    e.drawn[i] = e.rows[i] == TFPlot1Row::Drawn;
    if (e.drawn[i]) e.text[i] = std::move(text);
    if (!rows[i].empty() && meter.Ask()) {  // a long row takes a while: the window's turn
      stopped = true;
      break;
    }
  }
  return e;
}

TFPlot1Expansion ExpandFunctions(const TFPlot1Terms& rows) {
  bool stopped = false;
  return ExpandFunctions(rows, {}, stopped);
}

bool KeptExpansion(TFPlot1Curves& c, const TFPlot1Terms& rows, int angleMode, const TPoll& poll) {
  if (!c.known || c.rows != rows || c.angleMode != angleMode) {
    AngleModeScope angle(angleMode);
    c.known = false;
    bool stopped = false;
    c.expansion = ExpandFunctions(rows, poll, stopped);
    c.terms = {};
    if (stopped) return false;
    c.rows = rows;
    c.angleMode = angleMode;
    c.known = true;
  }
  return true;
}

int FirstUnreadableRow(const TFPlot1Expansion& e) {
  for (int i = 0; i < FPlot1Rows; ++i)
    if (e.rows[i] == TFPlot1Row::Unreadable) return i;
  return -1;
}

void NewFPlot1Chart(RChartModel& chart) { SetUpChart(chart, -10, -5, 10, 5); }

TFPlot1Expansion DrawFPlot1(RChartModel& chart, const TFPlot1Terms& rows, int angleMode, const TPoll& poll,
                            TFPlot1Curves* kept) {
  chart.ClearGraf();
  DrawAxes(chart);
  AngleModeScope angle(angleMode);
  TFPlot1Curves own;
  TFPlot1Curves& c = kept ? *kept : own;
  if (!KeptExpansion(c, rows, angleMode, poll)) return c.expansion;
  // Each row is compiled when it is first drawn.
  TPollMeter meter(poll);
  for (int i = 0; i < FPlot1Rows; ++i) {
    if (!c.expansion.drawn[i]) continue;
    if (c.terms[i].Text().empty()) {
      c.terms[i] = TCompiledTerm(c.expansion.text[i]);
      if (meter.Ask()) break;
    }
    if (!PlotTerm(c.terms[i], chart, GraphColors[i + 1], GraphWidths[i + 1], poll)) break;
  }
  return c.expansion;
}
