// Loads the built symbolic library once and calls its one C entry.
#pragma once

#include <cstdint>
#include <string>

struct SymbolicAnswer {
  int32_t code;
  std::string text;
};

// The answer of the library to text, with an output buffer of size bytes.
SymbolicAnswer Symbolic(const std::string& text, int32_t size = 1 << 16);

using SymbolicEntry = int32_t (*)(const char*, char*, int32_t);
SymbolicEntry SymbolicFunction();
