/*
 * Forms a line's coefficients from two points and writes them as texts.
 */
#include "Ugetab2dCalc.h"

#include "core/calc/Uformat.h"

TLineFields LineThroughPoints(TVec2 A, TVec2 B) {
  TLineFields line;
  // A = (1, 2), B = (3, 5) give a = -3, b = 2, c = 1.
  const Extended a = A.y - B.y, b = B.x - A.x, c = A.y * b + A.x * a;
  if (a == 0 && b == 0) return line;
  line.determinate = true;
  line.a = FloatText(15, a);
  line.b = FloatText(15, b);
  line.c = FloatText(15, c);
  return line;
}
