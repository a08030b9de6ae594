// The one entry of the symbolic algebra library libZFCALC32.
//
// symbolic_calculate parses the NUL-terminated text `in`, simplifies it with the library's rule
// base and writes the result, or an error text, NUL-terminated into `out` (`size` bytes).
// Returns the length of the result text, or minus the length of an error text; -1 when `in` or
// `out` is missing or `size` is below 1 (nothing is written then). A result that had to be cut
// to size - 1 characters is reported as a failure (negative). The library keeps no pointer to
// either buffer. Not reentrant: call it from one thread at a time.
#pragma once

#include <cstdint>

extern "C" int32_t symbolic_calculate(const char* in, char* out, int32_t size);
