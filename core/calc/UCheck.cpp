/*
 * Turns the text of input fields into numbers and decides whether they are accepted. EvalCheck
 * trims the text, has Evaluate compute it and passes the result through InClass, then applies the
 * common magnitude limit; BadGridCells runs the same check over the data cells of a grid.
 * CheckInt64 stands apart: it reads the digits itself, so no floating-point step can cost it a
 * digit.
 */
#include "UCheck.h"

#include <cmath>

#include "UCalc.h"

namespace {

bool IsWhole(Extended V) { return truncl(V) == V; }

// Text without leading and trailing blanks and control characters.
std::string Trimmed(const std::string& S) {
  std::size_t a = 0, b = S.size();
  while (a < b && static_cast<unsigned char>(S[a]) <= ' ') ++a;
  while (b > a && static_cast<unsigned char>(S[b - 1]) <= ' ') --b;
  return S.substr(a, b - a);
}

// V is a reference because class 'i' rounds it in place. NaN and infinity can pass some classes;
// the magnitude test in EvalCheck stops them.
bool InClass(Extended& V, char Cls) {
  switch (Cls) {
    case 'B': return IsWhole(V) && V <= 500;
    case 'M': return IsWhole(V) && V >= 2 && V <= 20;
    case 'N': return IsWhole(V) && V >= 0;
    case 'P': return V >= 0;
    case 'Z': return IsWhole(V);
    case 'i': V = roundl(V); return true;
    case 'n': return IsWhole(V) && V > 0;
    case 'p': return V > 0;
    case 'r': return fabsl(V) <= 90;
    default: return true;
  }
}

}  // namespace

void EvalCheck(const std::string& Text, Extended& Value, char Cls, int& Ok) {
  Ok = 1;
  const std::string t = Trimmed(Text);
  if (t.empty()) {
    Value = 0;  // an empty field counts as 0 in every class
  } else {
    int code = 0;
    Evaluate(t, Value, code, 0);
    if (code != 0 || !InClass(Value, Cls)) Ok = 0;
  }
  // Written as a negated <= so that NaN, for which every comparison is false, is rejected too.
  if (!(fabsl(Value) <= MaxInputMagnitude)) Ok = 0;
}

void CheckInt64(const std::string& S, std::int64_t& V, int& Ok) {
  V = 0;
  Ok = 0;
  std::size_t i = 0;
  const bool negative = !S.empty() && S[0] == '-';
  if (!S.empty() && (S[0] == '-' || S[0] == '+')) i = 1;
  if (i == S.size()) return;
  // Accumulated as a negative number, whose range includes the smallest Int64.
  std::int64_t acc = 0;
  constexpr std::int64_t Min = INT64_MIN;
  for (; i < S.size(); ++i) {
    const char c = S[i];
    if (c < '0' || c > '9') return;
    const int d = c - '0';
    // Tests before multiplying, since signed overflow is undefined. Division truncates towards
    // zero: with acc = -922337203685477580, the digit 8 passes and gives exactly Min, while 9
    // makes the limit -922337203685477579 and is refused.
    if (acc < (Min + d) / 10) return;
    acc = acc * 10 - d;
  }
  if (!negative) {
    // Min has no positive counterpart, so 9223372036854775808 is accepted only with a minus sign.
    if (acc == Min) return;
    acc = -acc;
  }
  V = acc;
  Ok = 1;
}

std::vector<GridCell> BadGridCells(int ColCount, int RowCount,
                                   const std::function<std::string(int col, int row)>& Cell) {
  std::vector<GridCell> bad;
  for (int col = 1; col < ColCount; ++col) {
    for (int row = 1; row < RowCount; ++row) {
      Extended value = 0;
      int ok = 1;
      EvalCheck(Cell(col, row), value, 'f', ok);
      if (ok == 0) bad.push_back({col, row});
    }
  }
  return bad;
}
