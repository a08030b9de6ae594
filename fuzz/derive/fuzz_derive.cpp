// Terms of any bytes through the derivative bridge: the first and second derivative must come
// back as a text, "Fehler" or a term the evaluator reads to its end. The first byte chooses the
// angle mode.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "analysis/calc/UDerive.h"
#include "core/calc/UCalc.h"

namespace {

void CheckDerivative(const std::string& d) {
  if (d.empty()) std::abort();
  if (d == "Fehler") return;
  std::string w;
  int code = 0;
  if (!Normalise(d, w, code)) std::abort();
  Extended v = 0;
  for (Extended x : {0.0L, 0.5L, -2.0L}) {
    Evaluate(d, v, code, x);
    if (code > 1) std::abort();  // only arithmetic may fail in a derivative
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  AngleModeScope angle(data[0] % 3);
  const std::string term(reinterpret_cast<const char*>(data + 1), size - 1);
  CheckDerivative(FirstDerivative(term));
  CheckDerivative(SecondDerivative(term));
  return 0;
}
