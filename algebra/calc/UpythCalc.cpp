/*
 * Lists Pythagorean triples whose sides lie between two bounds, using Euclid's formula a = m² -
 * n², b = 2mn, c = m² + n². PythSearch narrows n for each m so that the bounds hold without
 * testing finished triples, and PythLines arranges the result in aligned rows.
 */
#include "UpythCalc.h"

#include <algorithm>
#include <numeric>

#include "UPrimeMath.h"
#include "UprimCalc.h"
#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"

namespace {
using i64 = std::int64_t;

i64 ISqrt(i64 n) { return n <= 0 ? 0 : static_cast<i64>(ISqrt64(static_cast<std::uint64_t>(n))); }

std::string TripleText(const TPythTriple& t, int w) {
  auto num = [w](i64 v) { return PadLeft(GeneralText15(static_cast<std::uint64_t>(v)), w); };
  return "( " + num(t.a) + ", " + num(t.b) + ", " + num(t.c) + " )    ";
}
}  // namespace

std::vector<TPythTriple> PythSearch(i64 minside, i64 maxside, int limit, bool& more) {
  std::vector<TPythTriple> list;
  more = false;
  // The smallest triple is 3, 4, 5, so no hypotenuse lies below 5.
  if (maxside < 5) return list;
  // Both legs reach the lower bound only when m² > minside (a = m² - n²).
  i64 m = minside > 0 ? std::max<i64>(2, ISqrt(minside) + 1) : 2;
  for (; m * m < maxside; ++m) {
    const i64 mm = m * m;
    i64 nHi = std::min(m - 1, ISqrt(maxside - mm));            // c = m² + n² <= maxside
    if (minside > 0) nHi = std::min(nHi, ISqrt(mm - minside));  // m² - n² >= minside
    // Rounds minside / 2m up. With minside 20, maxside 100 and m = 5, both nLo and nHi are 2,
    // which gives 20, 21, 29.
    i64 nLo = minside > 0 ? std::max<i64>(1, (minside + 2 * m - 1) / (2 * m)) : 1;  // 2mn >= minside
    if ((nLo + m) % 2 == 0) ++nLo;  // m - n odd
    for (i64 n = nLo; n <= nHi; n += 2) {
      // Coprime m and n of opposite parity give exactly the primitive triples, each once;
      // multiples such as 6, 8, 10 are not listed.
      if (std::gcd(m, n) != 1) continue;
      // Tested before adding, so more is set only when a further triple really exists.
      if (static_cast<int>(list.size()) == limit) {
        more = true;
        return list;
      }
      i64 a = mm - n * n, b = 2 * m * n;
      if (a > b) std::swap(a, b);
      list.push_back({a, b, mm + n * n});
    }
  }
  return list;
}

std::vector<std::string> PythLines(Extended minside, Extended maxside, int lineLength,
                                   const std::string& noSolution) {
  std::vector<std::string> lines;
  bool more = false;
  const auto list = PythSearch(static_cast<i64>(minside), static_cast<i64>(maxside),
                               PythMaxTriples, more);
  if (list.empty()) return {noSolution};
  const int w = CharCount(FloatText(15, maxside));
  // A triple takes three numbers of width w plus 12 fixed characters for brackets, commas and
  // blanks.
  const int perLine = std::max(lineLength, 0) / (3 * w + 12);
  std::string line;
  int k = 0;
  for (const auto& t : list) {
    line += TripleText(t, w);
    if (++k == perLine) {
      lines.push_back(line);
      line.clear();
      k = 0;
    }
  }
  if (!line.empty()) lines.push_back(line);
  if (more) lines.back() += " ...";
  return lines;
}
