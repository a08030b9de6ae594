// The five Platonic solids as one family: each computes its seven quantities (the edge a, two
// lengths of its own, the circumradius ru, the inradius ri, the volume V and the surface O) from
// any one of them, and has a fixed sketch for its input page. A solid is a table of formulas,
// texts, worksheet keys and sketch; the worksheets (UPlaton.h) differ only in their table.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"
#include "core/text/UText.h"
#include "geometry3d/calc/USolidCalc.h"

// The quantities by input row: [1] a, [2] and [3] the solid's own lengths, [4] ru, [5] ri, [6] V,
// [7] O ([0] is not used).
using TPlatonValues = std::array<Extended, 8>;

struct TPlatonSolid {
  TTextIndex topic;
  const char* keys[8];  // worksheet-file keys of the rows 1..7
  // The edge from the value of the given row (2 to 7).
  Extended (*edge)(int row, Extended value);
  // Every quantity that is still 0, from the edge q[1], in the solid's order.
  void (*complete)(TPlatonValues& q);
  // The sketch in a square of side s pixels.
  TSketch (*sketch)(int s);
};

extern const TPlatonSolid TetraSolid, HexaSolid, OktaSolid, DodekaSolid, IkosaSolid;

struct TPlatonResult {
  TPlatonValues q{};
  std::vector<std::string> lines;  // the title, an empty line and the seven quantities
};

// The solid from the value (above 0, at most 1e15) of one row (1 to 7); the given quantity is
// shown as entered.
TPlatonResult PlatonCalculate(const TPlatonSolid& solid, int row, Extended value);
