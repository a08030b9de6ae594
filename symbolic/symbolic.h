// The one entry of the symbolic algebra library libZFCALC32.
//
// symbolic_calculate parses the NUL-terminated text `in`, simplifies it with the library's rule
// base and writes the result, or an error text, NUL-terminated into `out` (`size` bytes).
// Returns
//   - the length of the result text when it fits;
//   - minus the length of an error text that fits (a parser message, a bound of the library, a
//     result the rules mark as failed: "not_implemented", "__singularity__(");
//   - for a text that does not fit: minus the buffer size it needs (its length + 1, always more
//     than `size`); `out` then holds its first size - 1 characters. Ask again with that size. An
//     _ADD_MACRO whose answer does not fit inserts no macro;
//   - -1 when `in` or `out` is missing or `size` is below 1 (nothing is written then).
// The library keeps no pointer to either buffer. Safe to call from any thread: calls are
// serialised, one runs at a time.
#pragma once

#include <cstdint>

extern "C" int32_t symbolic_calculate(const char* in, char* out, int32_t size);
