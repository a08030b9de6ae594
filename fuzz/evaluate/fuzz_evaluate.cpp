// Terms of any bytes: Evaluate must end with a result code, the compiled terms (one point at a
// time and many at once) and the value with its rounding bound must agree with reading the text
// anew, a term that cannot be read must never have a value, and the input check and the
// formatting of the value must cope.
// The first byte chooses the angle mode and the value of x.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/calc/UCalc.h"
#include "core/calc/UCheck.h"
#include "core/calc/Uformat.h"

namespace {

const Extended Xs[] = {0, 1, -1, 3, 0.5L, -2.5L, 1e300L, -1e-300L};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  AngleMode = data[0] % 3;
  const Extended x = Xs[(data[0] / 3) % 8];
  VarK = 4;
  VarY = -2;
  const std::string term(reinterpret_cast<const char*>(data + 1), size - 1);

  for (int round = 0; round < 2; ++round) {  // the second round runs the compiled term
    Extended v1 = 7, v2 = 7;
    int c1 = -1, c2 = -1;
    Evaluate(term, v1, c1, x);
    EvaluateUncached(term, v2, c2, x);
    if (c1 != c2 || std::memcmp(&v1, &v2, 10) != 0) std::abort();
    if (c1 < 0) std::abort();
    std::string s;
    FloatText(static_cast<int>(size % 20), s, v1);
    SignedFloatText(8, s, v1);
    GroupedIntText(s, v1);
  }
  // All the x values at once, against reading the text anew at each.
  constexpr std::size_t n = sizeof Xs / sizeof Xs[0];
  Extended many[n];
  int codes[n];
  for (std::size_t i = 0; i < n; ++i) many[i] = 7;
  EvaluateMany(term, Xs, many, codes, n);
  for (std::size_t i = 0; i < n; ++i) {
    Extended read = 7;
    int code = -1;
    EvaluateUncached(term, read, code, Xs[i]);
    if (codes[i] != code || std::memcmp(&many[i], &read, 10) != 0) std::abort();
  }
  // The value with its rounding bound: the same value and code, a bound that is a number or
  // infinity; and a term that cannot be read never evaluates.
  Extended bounded = 7, bound = -1, read = 7;
  int cb = -1, cr = -1;
  EvaluateBounded(term, bounded, bound, cb, x);
  EvaluateUncached(term, read, cr, x);
  if (cb != cr || std::memcmp(&bounded, &read, 10) != 0 || !(bound >= 0)) std::abort();
  if (!TermReadable(term) && cr == 0) std::abort();
  Extended value;
  int ok;
  EvalCheck(term, value, "BMNPZinpre"[size % 10], ok);
  return 0;
}
