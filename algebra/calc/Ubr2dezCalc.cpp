/*
 * Divides whole numbers digit by digit, as on paper, and finds where the decimals start to repeat.
 * LongDivision yields the digits, the marks over the period and its length; Br2DezLines sets both
 * rows behind the key and picks the closing text by whether that length is negative, zero or
 * positive.
 */
#include "Ubr2dezCalc.h"

#include <unordered_map>

#include "UprimCalc.h"
#include "core/calc/MathFault.h"

TLongDivision LongDivision(std::uint64_t z, std::uint64_t n) {
  // An empty denominator field reads as 0: the same refusal as a typed 0.
  if (n == 0) throw MathFault(22, "denominator 0");
  TLongDivision d;
  d.digits = GeneralText15(z / n) + ".";
  std::uint64_t r = z % n;
  std::unordered_map<std::uint64_t, int> seen;  // remainder -> the round it was seen in
  seen.reserve(1024);
  for (int i = 1; i <= Br2DezMaxDigits; ++i) {
    // Remainder r produces decimal i, so its return means the digits repeat from decimal i on. For
    // 1/6, remainder 4 is entered in round 2 and comes back at the end of that round: start 2,
    // length 1.
    seen.emplace(r, i);
    r *= 10;  // r < n <= 10^15, so 10·r stays far below 2^64
    d.digits += static_cast<char>('0' + r / n);
    r %= n;
    // Tested before the lookup: 6/3 starts with remainder 0 already in the table and would
    // otherwise get a period of zeros instead of ending as "2.0".
    if (r == 0) return d;
    const auto it = seen.find(r);
    if (it != seen.end()) {
      d.start = it->second;
      d.length = i - it->second + 1;
      d.marks = std::string(d.digits.size() - d.length, ' ') + std::string(d.length, '_');
      return d;
    }
  }
  d.length = -1;
  return d;
}

std::string Br2DezKey(std::uint64_t z, std::uint64_t n) {
  return GeneralText15(z) + "/" + GeneralText15(n);
}

std::vector<std::string> Br2DezLines(std::uint64_t z, std::uint64_t n, const TBr2DezTexts& texts) {
  const TLongDivision d = LongDivision(z, n);
  const std::string head = Br2DezKey(z, n) + " = ";
  std::string marks = std::string(head.size(), ' ') + d.marks;
  std::string digits = head + d.digits;
  if (digits.size() > 70) {
    marks = marks.substr(0, 70);
    digits = digits.substr(0, 66) + "...";
  }
  std::vector<std::string> lines{marks, digits};
  if (d.length < 0) {
    lines.push_back(texts.noPeriod);
  } else if (d.length == 0) {
    lines.push_back(texts.terminating);
  } else {
    lines.push_back(texts.periodFrom + " " + std::to_string(d.start) + texts.periodFromEnd);
    lines.push_back(texts.lengthIs + " " + std::to_string(d.length) + " " + texts.lengthEnd);
  }
  return lines;
}
