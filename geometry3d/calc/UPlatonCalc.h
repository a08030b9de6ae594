// The five Platonic solids as one family: each computes its seven quantities (the edge a, two
// lengths of its own, the circumradius ru, the inradius ri, the volume V and the surface O) from
// any one of them, and has a fixed sketch for its input page. A solid is a table of formulas,
// texts, worksheet keys and sketch; the worksheets (UPlaton.h) differ only in their table.
#pragma once

#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"
#include "core/text/UText.h"
#include "geometry3d/calc/USolidCalc.h"

struct TPlatonSolid {
  TTextIndex topic;
  const char* keys[8];  // worksheet-file keys of the rows 1..7
  // The edge from the value of the given row (2 to 7).
  Extended (*edge)(int row, Extended value);
  // Every quantity that is still 0, from the edge q[1], in the solid's order: q[1] a, q[2] and
  // q[3] the solid's own lengths, q[4] ru, q[5] ri, q[6] V, q[7] O.
  void (*complete)(TSolidValues& q);
  // The sketch in a square of side s pixels.
  TSketch (*sketch)(int s);
};

extern const TPlatonSolid TetraSolid, HexaSolid, OktaSolid, DodekaSolid, IkosaSolid;

struct TPlatonResult {
  TSolidValues q{};
  std::vector<std::string> lines;  // the title, an empty line and the seven quantities
};

// The solid from the value (above 0, at most 1e15) of one row (1 to 7); the given quantity is
// shown as entered.
TPlatonResult PlatonCalculate(const TPlatonSolid& solid, int row, Extended value);
