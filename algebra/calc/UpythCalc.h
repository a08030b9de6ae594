// Primitive Pythagorean triples between two bounds: the computation of the triples worksheet.
//
// The triples come from Euclid's formula a = m² - n², b = 2mn, c = m² + n² for coprime m > n of
// opposite parity, the legs ordered so that a <= b, in the order of m, then n. Only the pairs
// (m, n) that can meet the bounds are visited, and the list stops after PythMaxTriples triples,
// so bounds up to 10^15 answer at once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"

inline constexpr int PythMaxTriples = 10000;

struct TPythTriple {
  std::int64_t a, b, c;
  bool operator==(const TPythTriple&) const = default;
};

// The primitive triples with a >= minside and c <= maxside in the order of m, then n; at most
// limit of them. more tells whether a further triple exists.
std::vector<TPythTriple> PythSearch(std::int64_t minside, std::int64_t maxside, int limit,
                                    bool& more);

// The memo lines for the whole bounds minside and maxside (within ±10^15): the triple texts
// "( a, b, c )    " with the numbers right-aligned in the width of the upper bound's text,
// as many to a line as fit into lineLength characters (all on one line when none fits). A list
// cut after PythMaxTriples triples ends with " ...". No triple gives the single line noSolution.
std::vector<std::string> PythLines(Extended minside, Extended maxside, int lineLength,
                                   const std::string& noSolution);
