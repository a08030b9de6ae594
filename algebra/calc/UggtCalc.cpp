#include "UggtCalc.h"

#include <algorithm>
#include <numeric>

#include <gmpxx.h>

#include "UprimCalc.h"
#include "UprimfzCalc.h"
#include "core/calc/MathFault.h"

namespace {
// Every divisor of x, ascending.
std::vector<std::uint64_t> AllDivisors(std::uint64_t x) {
  std::vector<std::uint64_t> d{1};
  for (const auto& f : Factorize(x)) {
    const std::size_t n = d.size();
    std::uint64_t power = 1;
    for (int e = 1; e <= f.e; ++e) {
      power *= f.p;
      for (std::size_t i = 0; i < n; ++i) d.push_back(d[i] * power);
    }
  }
  std::sort(d.begin(), d.end());
  return d;
}
}  // namespace

std::string DivisorText(std::uint64_t x) {
  const auto all = AllDivisors(x);
  std::string s;
  // The divisors below the root come first in the sorted list; the rest are their co-divisors
  // (and the root itself for a square).
  std::size_t small = 0;
  while (small < all.size() && all[small] < x / all[small]) ++small;
  if (small > static_cast<std::size_t>(GgtMaxSmallDivisors)) {
    for (int i = 0; i < GgtMaxSmallDivisors; ++i) s += " " + GeneralText15(all[i]);
    return s + "...";
  }
  for (std::uint64_t d : all) s += " " + GeneralText15(d);
  return s;
}

std::vector<std::string> GgtLines(const std::array<std::uint64_t, GgtCount>& v,
                                  const TGgtTexts& texts) {
  // a and b are required: an empty field reads as 0 and is refused like a typed 0.
  if (v[0] == 0 || v[1] == 0) throw MathFault(22, "a or b not given");
  std::vector<std::string> lines;
  std::uint64_t g = 0;
  mpz_class l = 1;
  for (int i = 0; i < GgtCount; ++i) {
    if (v[i] == 0) continue;
    lines.push_back(std::string(1, GgtLetters[i]) + " = " + GeneralText15(v[i]));
    g = std::gcd(g, v[i]);
    const mpz_class x = static_cast<unsigned long>(v[i]);
    mpz_lcm(l.get_mpz_t(), l.get_mpz_t(), x.get_mpz_t());
  }
  lines.push_back("");
  lines.push_back(texts.gcd + " = " + GeneralText15(g));
  lines.push_back(texts.lcm + " = " + GeneralText15(l));
  lines.push_back("");
  lines.push_back(texts.divisors + " : ");
  for (int i = 0; i < GgtCount; ++i)
    if (v[i] != 0)
      lines.push_back("T(" + std::string(1, GgtLetters[i]) + ") = {" + DivisorText(v[i]) + "}");
  return lines;
}
