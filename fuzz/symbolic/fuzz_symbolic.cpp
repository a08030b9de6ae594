// Any text, with any output buffer size: symbolic_calculate must answer without a crash, a leak
// or a hang, and must keep to its buffer and its sign conventions. The macros an input defines
// are forgotten after it, so that every finding shows with its own input alone.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "symbolic/Rules.h"
#include "symbolic/symbolic.h"

namespace {

void Call(const std::string& in, int32_t outSize) {
  std::vector<char> out(static_cast<size_t>(outSize) + 1, '\x55');
  const int32_t r = symbolic_calculate(in.c_str(), out.data(), outSize);
  if (out[static_cast<size_t>(outSize)] != '\x55') abort();  // wrote past the buffer
  if (std::memchr(out.data(), '\0', static_cast<size_t>(outSize)) == nullptr) abort();
  const size_t length = std::strlen(out.data());
  if (r >= 0 && static_cast<size_t>(r) != length) abort();  // success is never cut
  // A failure is either whole (minus its length) or cut (minus the size it needs).
  if (r < 0) {
    const int64_t magnitude = -static_cast<int64_t>(r);
    if (magnitude > outSize ? length != static_cast<size_t>(outSize) - 1 : static_cast<size_t>(magnitude) != length)
      abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the buffer size; the rest are up to four input texts, one call each
  // (NUL bytes part them), so that macros can meet.
  const int32_t outSize = 1 + data[0] * 4;
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  size_t from = 0;
  for (int call = 0; call < 4 && from <= rest.size(); ++call) {
    size_t end = rest.find('\0', from);
    if (end == std::string::npos) end = rest.size();
    Call(rest.substr(from, end - from), outSize);
    from = end + 1;
  }
  zfs::forget_user_macros();
  return 0;
}
