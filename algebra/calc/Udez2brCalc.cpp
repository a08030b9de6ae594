/*
 * Turns a decimal number with a period into a fraction by adding two fractions, one for the digits
 * before the period and one for the period itself. Dez2BrLines checks the input through
 * PlainDecimal, bounds the digit counts, computes with GMP integers and passes each number it
 * prints in a fraction or as the result through Checked.
 */
#include "Udez2brCalc.h"

#include <algorithm>
#include <cstdint>

#include <gmpxx.h>

#include "core/calc/MathFault.h"
#include "core/calc/Umath.h"

namespace {
// The largest whole number of the fraction arithmetic, 2^63 - 1, and its digit count.
const mpz_class& Largest() {
  static const mpz_class largest = static_cast<long>(INT64_MAX);
  return largest;
}
constexpr int LargestDigits = 19;

[[noreturn]] void Overflow() { throw MathFault(44, "fraction beyond the 64-bit integers"); }

// The digit counts tested in Dez2BrLines merely bound the work; this decides. A period of 19
// digits passes there, but its denominator 10^19 - 1 exceeds 2^63 - 1 and throws here.
std::string Checked(const mpz_class& v) {
  if (abs(v) > Largest()) Overflow();
  return v.get_str();
}

mpz_class Power10(int k) {
  mpz_class p;
  mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(k));
  return p;
}

std::string FracText(const mpz_class& z, const mpz_class& n) { return Checked(z) + "/" + Checked(n); }
}  // namespace

bool PlainDecimal(const std::string& s) {
  int points = 0, digits = 0;
  for (char ch : s) {
    if (ch == '.' || ch == ',')
      ++points;
    else if (ch >= '0' && ch <= '9')
      ++digits;
    else
      return false;
  }
  return points <= 1 && digits > 0;
}

std::vector<std::string> Dez2BrLines(const std::string& typed, const std::string& ps) {
  if (!PlainDecimal(typed) || PosNotIn(ps, "0123456789") != 0 || ps.empty())
    throw MathFault(22, "not a decimal number");
  const std::string key = typed + "_" + ps;
  const int w = std::max(10, CharCount(key));
  std::string ns = typed;
  std::replace(ns.begin(), ns.end(), ',', '.');
  if (ns.find('.') == std::string::npos) ns += ".";
  const int L = static_cast<int>(ns.size());
  const std::size_t point = ns.find('.');
  const int k = L - 1 - static_cast<int>(point);
  const int lp = static_cast<int>(ps.size());
  // The period's denominator 10^k·(10^lp - 1) has k + lp digits: more than the largest one
  // has leave the range before any long number is built.
  if (k + lp > LargestDigits) Overflow();

  const std::string digits = ns.substr(0, point) + ns.substr(point + 1);
  // For zeros alone the search returns npos, which min caps at the size, leaving 0 significant
  // digits.
  const std::size_t lead = std::min(digits.find_first_not_of('0'), digits.size());
  if (digits.size() - lead > LargestDigits) Overflow();
  // Base 10 must be given: by default GMP takes a leading 0 as the octal prefix, and "0,10"
  // arrives here as "010".
  const mpz_class z1(digits.empty() ? "0" : digits, 10), p(ps, 10);
  const mpz_class d = Power10(k);
  const mpz_class nines = Power10(lp) - 1;
  const mpz_class n2 = d * nines;
  // The sum z1/10^k + p/n2 over the common denominator n2. For "0,1" with period "6": 1/10 + 6/90
  // = (1·9 + 6)/90 = 15/90, reduced to 1/6.
  mpz_class zr = z1 * nines + p, nr = n2;
  // n2 is at least 9, so g is never 0. A zero sum gives g = nr and thus 0/1, printed as "0"; "0,"
  // with period "9" gives 9/9, printed as "1".
  const mpz_class g = gcd(zr, nr);
  zr /= g;
  nr /= g;

  const std::string line2 =
      std::string(std::max(w - L - lp, 0), ' ') + ns + ps + " = " + FracText(z1, d) + " + " + FracText(p, n2);
  const std::string result = nr == 1 ? Checked(zr) : FracText(zr, nr);
  return {std::string(std::max(w - lp, 0), ' ') + std::string(lp, '_'), line2,
          std::string(w, ' ') + " = " + result};
}
