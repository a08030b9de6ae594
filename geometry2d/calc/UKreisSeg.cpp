#include "UKreisSeg.h"

#include <cfloat>
#include <cmath>

#include "core/calc/Umath.h"

namespace {
// The lower end of every search: the smallest normal number, so that any angle a sector can
// have is found.
constexpr Extended Lo = LDBL_MIN;
// About 14 halvings of the exponents and 64 of the digits reach neighbours.
constexpr int MaxHalvings = 400;
}  // namespace

Extended BisectHalfAngle(Extended (*g)(Extended), Extended q, Extended lo, Extended hi) {
  const int atLo = Sgn(q - g(lo));
  Extended mid = lo;
  for (int i = 0; i < MaxHalvings; ++i) {
    mid = lo > 0 && hi > 4 * lo ? sqrtl(lo) * sqrtl(hi) : lo + (hi - lo) / 2;
    if (!(mid > lo && mid < hi)) break;
    if (Sgn(q - g(mid)) == atLo)
      lo = mid;
    else
      hi = mid;
  }
  return mid;
}

Extended XMinusSin(Extended x) {
  if (x > 0.5L) return x - sinl(x);
  const Extended x2 = x * x;
  Extended term = x2 * x / 6, sum = 0;
  for (int n = 1; n <= 12; ++n) {  // the 12th term is below 1e-30 of the first
    sum += term;
    term = -term * x2 / ((2 * n + 2) * (2 * n + 3));
  }
  return sum;
}

Extended ChordArcRatio(Extended t) { return sinl(t) / t; }
Extended ChordArcDeficit(Extended t) { return XMinusSin(t) / t; }
Extended DistArcRatio(Extended t) { return cosl(t) / t; }
Extended ChordAreaRatio(Extended t) { return sinl(t) * sinl(t) / t; }
Extended DistAreaRatio(Extended t) { return cosl(t) * cosl(t) / t; }
Extended HeightAreaRatio(Extended t) {
  const Extended s = sinl(t / 2);
  const Extended oneMinusCos = 2 * s * s;  // 1 - cos t without cancellation
  return oneMinusCos * oneMinusCos / t;
}

Extended HalfAngleFromChordArc(Extended q) { return BisectHalfAngle(ChordArcRatio, q, Lo, Pi); }
Extended HalfAngleFromChordArcDeficit(Extended q) { return BisectHalfAngle(ChordArcDeficit, q, Lo, Pi); }
Extended HalfAngleFromDistArc(Extended q) { return BisectHalfAngle(DistArcRatio, q, Lo, Pi / 2); }
Extended HalfAngleFromChordArea(Extended q) {
  return BisectHalfAngle(ChordAreaRatio, q, Lo, TChordAreaPeak);
}
Extended HalfAngleFromDistArea(Extended q) { return BisectHalfAngle(DistAreaRatio, q, Lo, Pi / 2); }
Extended HalfAngleFromHeightArea(Extended q) {
  return BisectHalfAngle(HeightAreaRatio, q, Lo, THeightAreaPeak);
}
