#include "UiterCalc.h"

#include "analysis/calc/UDerive.h"
#include "core/calc/UCalc.h"
#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"
#include "core/text/UText.h"

namespace {

// A number with eight digits in a column of 15.
std::string Column(Extended v) { return PadColumn(FloatText(8, v), 15); }

// The term's value at x as a column, or "---" when it cannot be evaluated.
std::string Column(const std::string& term, Extended x) {
  Extended v = 0;
  int code = 0;
  Evaluate(term, v, code, x);
  return code == 0 ? Column(v) : PadColumn("---", 15);
}

}  // namespace

TNewtonResult NewtonTable(const std::string& typed, Extended x0) {
  std::string f0 = typed;
  for (char& c : f0)
    if (c == ',') c = '.';

  TNewtonResult r;
  r.x = x0;
  std::vector<std::string>& L = r.lines;
  std::string s, t, u;
  L.push_back("  f(x) = " + f0);
  L.push_back("");
  PadRight("x", 15, s);
  PadRight("f(x)", 15, t);
  PadRight("f\u00b4(x)", 15, u);
  L.push_back("         " + s + t + u);
  RepeatStr("-", 45, s);
  L.push_back("---------" + s);
  FloatText(8, t, x0);
  PadRight(t, 15, s);
  L.push_back("   x0  = " + s);

  Extended y = 0;
  int code = 0;
  Evaluate(f0, y, code, x0);
  if (code == 0 && RoundDec(10, y) == 0) return r;

  const std::string f1 = FirstDerivative(f0);
  const std::string f = "x-(" + f0 + ")/(" + f1 + ")";
  std::string prev;
  for (int i = 1; i <= MaxNewtonRows; ++i) {
    Extended xn = 0;
    Evaluate(f, xn, code, r.x);
    if (code != 0) {
      L.push_back("   " + MessageText(41));
      r.divergent = true;
      return r;
    }
    std::string row;
    if (i == MaxNewtonRows) {
      row = " ...";
    } else {
      row = Column(xn) + Column(f0, r.x) + Column(f1, r.x);
    }
    PadRight("x" + std::to_string(i), 3, s);
    L.push_back("   " + s + " = " + row);
    r.rows = i;
    r.x = xn;
    if (row == prev) {
      r.settled = true;
      return r;
    }
    prev = row;
  }
  return r;
}
