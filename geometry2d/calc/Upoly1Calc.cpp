#include "Upoly1Calc.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"
#include "core/text/UText.h"

namespace {

// Entry k + 1 of the topic: k = 1 a, 2 ru, 3 ri, 4 u, 5 A, 6 n. The value is cut to 0 only
// below 1e-18 of scale (ScaledFloatText; 0 cuts nothing).
std::string Line(int k, Extended value, Extended scale) {
  return PadLeft(GetTextEq(IPoly1, k + 1), 30) + ScaledFloatText(8, value, scale);
}

}  // namespace

TPolyResult SolvePoly1(const TPolyGivens& g) {
  TPolyResult res;
  const int count = (g.a > 0) + (g.ru > 0) + (g.ri > 0) + (g.u > 0) + (g.A > 0);
  if (count != 1) {
    res.message = count == 0 ? 3 : 4;
    return res;
  }
  const int n = g.n;
  const Extended S = sinl(Pi / n), C = cosl(Pi / n), T = S / C;
  Extended q[6] = {0, g.a, g.ru, g.ri, g.u, g.A};  // indexed like the lines
  int given;
  if (g.A > 0) {
    given = 5;
    q[1] = 2 * sqrtl(T * g.A / n);
  } else if (g.u > 0) {
    given = 4;
    q[1] = g.u / n;
  } else if (g.ri > 0) {
    given = 3;
    q[1] = 2 * g.ri * T;
  } else if (g.ru > 0) {
    given = 2;
    q[1] = 2 * g.ru * S;
  } else {
    given = 1;
  }
  // Everything else from the side, except the given quantity itself.
  const Extended a = q[1];
  const Extended fromSide[6] = {0, a, a / (2 * S), a / (2 * T), n * a, n * a * a / (4 * T)};
  for (int k = 1; k <= 5; ++k)
    if (k != given) q[k] = fromSide[k];
  res.lines.push_back(GetTextColon(IMeldung, 26));
  res.lines.push_back(Line(6, n, 0));
  res.lines.push_back(Line(given, q[given], 0));  // as typed
  res.lines.push_back(" ");
  res.lines.push_back(GetTextColon(IMeldung, 27));
  // The results at the size of the polygon: lengths at its circumradius, the area at its square.
  const Extended size = q[2];
  for (int k = 1; k <= 5; ++k)
    if (k != given) res.lines.push_back(Line(k, q[k], k == 5 ? size * size : size));
  return res;
}

int PolyCountFromText(const std::string& text) {
  std::string t = text;
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.pop_back();
  std::size_t i = 0;
  while (i < t.size() && std::isspace(static_cast<unsigned char>(t[i]))) ++i;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  if (i == t.size()) return PolyMinCount;
  int value = 0;
  for (; i < t.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(t[i]))) return PolyMinCount;
    value = std::min(value * 10 + (t[i] - '0'), 1000);  // anything above 99 is 99
  }
  if (negative) return PolyMinCount;
  return std::clamp(value, PolyMinCount, PolyMaxCount);
}
