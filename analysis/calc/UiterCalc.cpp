#include "UiterCalc.h"

#include "analysis/calc/UDerive.h"
#include "core/calc/UCalc.h"
#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"
#include "core/text/UText.h"

namespace {

// Columns of 16 characters: every number FloatText writes with eight digits (at most 15
// characters) fits with a blank after it, so the columns line up.
constexpr int ColumnWidth = 16;

std::string Column(Extended v) { return PadColumn(FloatText(8, v), ColumnWidth); }

// The term's value at x as a column, or "---" when it cannot be evaluated.
std::string Column(const std::string& term, Extended x) {
  Extended v = 0;
  int code = 0;
  Evaluate(term, v, code, x);
  return code == 0 ? Column(v) : PadColumn("---", ColumnWidth);
}

}  // namespace

TNewtonResult NewtonTable(const std::string& typed, Extended x0) {
  std::string f0 = typed;
  for (char& c : f0)
    if (c == ',') c = '.';

  TNewtonResult r;
  r.x = x0;
  std::vector<std::string>& L = r.lines;
  L.push_back("  f(x) = " + f0);
  L.push_back("");
  L.push_back("         " + PadRight("x", ColumnWidth) + PadRight("f(x)", ColumnWidth) +
              PadRight("f\u00b4(x)", ColumnWidth));
  L.push_back("---------" + RepeatStr("-", 3 * ColumnWidth));
  L.push_back("   x0  = " + PadRight(FloatText(8, x0), ColumnWidth));

  Extended y = 0;
  int code = 0;
  Evaluate(f0, y, code, x0);
  if (code == 0 && RoundDec(10, y) == 0) return r;

  const std::string f1 = FirstDerivative(f0);
  const std::string f = "x-(" + f0 + ")/(" + f1 + ")";
  for (int i = 1; i <= MaxNewtonRows; ++i) {
    Extended xn = 0;
    Evaluate(f, xn, code, r.x);
    if (code != 0) {
      L.push_back("   " + MessageText(41));
      r.divergent = true;
      return r;
    }
    // Settled: the new iterate shows the digits of the one before it.
    const bool settled = FloatText(8, xn) == FloatText(8, r.x);
    const std::string row = i == MaxNewtonRows && !settled
                                ? " ..."
                                : Column(xn) + Column(f0, r.x) + Column(f1, r.x);
    L.push_back("   " + PadRight("x" + std::to_string(i), 3) + " = " + row);
    r.rows = i;
    r.x = xn;
    if (settled) {
      r.settled = true;
      return r;
    }
  }
  return r;
}
