// Terms of any bytes through the derivative bridge: the first and second derivative must come
// back as a text, "Fehler" or a term whose form the evaluator reads to its end, and evaluating
// it must cope. The first byte chooses the angle mode.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "analysis/calc/UDerive.h"
#include "core/calc/UCalc.h"

namespace {

// Reads a term's form only.
struct FormOnly final : TermVisitor {
  void Number(std::string_view) override {}
  void Operator(char) override {}
  void Negation() override {}
  void Name(std::string_view) override {}
};

void CheckDerivative(const std::string& d) {
  if (d.empty()) std::abort();
  if (d == "Fehler") return;
  std::string w;
  int code = 0;
  FormOnly form;
  if (!Normalise(d, w, code) || !ReadTerm(w, form)) std::abort();
  Extended v = 0;
  for (Extended x : {0.0L, 0.5L, -2.0L}) Evaluate(d, v, code, x);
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
