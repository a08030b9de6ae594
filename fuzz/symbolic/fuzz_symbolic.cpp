// Any text, with any output buffer size: symbolic_calculate must answer without a crash, a leak
// or a hang, and must keep to its buffer and its sign conventions.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "symbolic/symbolic.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the buffer size, the rest is the input text.
  const int32_t outSize = 1 + data[0] * 4;
  std::string in(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::vector<char> out(static_cast<size_t>(outSize) + 1, '\x55');
  const int32_t r = symbolic_calculate(in.c_str(), out.data(), outSize);
  if (out[static_cast<size_t>(outSize)] != '\x55') abort();  // wrote past the buffer
  if (std::memchr(out.data(), '\0', static_cast<size_t>(outSize)) == nullptr) abort();
  const size_t length = std::strlen(out.data());
  if (r >= 0 && static_cast<size_t>(r) != length) abort();  // success is never cut
  return 0;
}
