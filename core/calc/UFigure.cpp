/*
 * Decides how lines and circles meet by comparing lengths within a caller's tolerance. Touching is
 * tested first, so a near miss within the tolerance counts as contact and the roots get positive
 * factors.
 */
#include "UFigure.h"

#include <cmath>

Extended FigureTolerance(Extended lengths, Extended places) {
  return LengthRounding * fabsl(lengths) + PlaceRounding * fabsl(places);
}

bool FigureEqual(Extended u, Extended v, Extended tol) { return fabsl(u - v) <= tol; }

int ChordCut(Extended dist, Extended r, Extended tol, Extended& half) {
  half = 0;
  if (FigureEqual(dist, r, tol)) return 1;
  if (dist > r) return 0;
  half = sqrtl((r - dist) * (r + dist));
  return 2;
}

int CircleCut(Extended d, Extended r1, Extended r2, Extended tol, Extended& along, Extended& half) {
  along = half = 0;
  const Extended sum = r1 + r2, diff = fabsl(r1 - r2);
  if (FigureEqual(d, sum, tol) || FigureEqual(d, diff, tol)) {
    // Touching from outside, or the smaller circle inside the larger one.
    along = r1 < r2 && !FigureEqual(d, sum, tol) ? -r1 : r1;
    return 1;
  }
  if (d > sum || d < diff) return 0;
  // d·along = (d² + r1² − r2²)/2 and along² + half² = r1².
  along = (d * d + (r1 - r2) * (r1 + r2)) / (2 * d);
  // Two separate roots keep the product of four lengths from overflowing. For d = 5, r1 = 3, r2 =
  // 4, along is 1.8 and half is 24/10 = 2.4.
  half = sqrtl((sum - d) * (sum + d)) * sqrtl((d - r1 + r2) * (d + r1 - r2)) / (2 * d);
  return 2;
}
