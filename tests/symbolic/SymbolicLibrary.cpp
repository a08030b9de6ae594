/*
 * Resolves the library's C entry on first use and sends each text through that one cached pointer.
 */
#include "SymbolicLibrary.h"

#include <dlfcn.h>

#include <stdexcept>
#include <vector>

SymbolicEntry SymbolicFunction() {
  // After a throw the static stays unset, and the next call tries again.
  static SymbolicEntry entry = [] {
    void* handle = dlopen(ZF_SYMBOLIC_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!handle) throw std::runtime_error(dlerror());
    void* f = dlsym(handle, "symbolic_calculate");
    if (!f) throw std::runtime_error("symbolic_calculate not exported");
    return reinterpret_cast<SymbolicEntry>(f);
  }();
  return entry;
}

SymbolicAnswer Symbolic(const std::string& text, int32_t size) {
  // The filler is non-zero, so it cannot pass for the terminator the library writes.
  std::vector<char> out(static_cast<size_t>(size) + 1, '\x7f');
  int32_t code = SymbolicFunction()(text.c_str(), out.data(), size);
  return {code, std::string(out.data())};
}
