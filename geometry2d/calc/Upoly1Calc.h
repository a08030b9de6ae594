// The regular polygon with n vertices (3 to 99) from one of five quantities: side a,
// circumradius ru, inradius ri, perimeter u, area A.
#pragma once

#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"

struct TPolyGivens {
  int n = 3;
  Extended a = 0, ru = 0, ri = 0, u = 0, A = 0;  // given when greater than 0
};

struct TPolyResult {
  int message = 0;  // 0 solved; 3 nothing given, 4 more than one quantity given
  std::vector<std::string> lines;
};

inline constexpr int PolyMinCount = 3, PolyMaxCount = 99;

// Counts the givens and computes the other four quantities from the one given.
TPolyResult SolvePoly1(const TPolyGivens& g);

// The vertex count a worksheet file holds: a whole number, brought into 3 to 99; anything else
// (a missing key, a fraction, a text) is 3.
int PolyCountFromText(const std::string& text);
