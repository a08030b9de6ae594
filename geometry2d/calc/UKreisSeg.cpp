#include "UKreisSeg.h"

#include <cmath>

#include "core/calc/Umath.h"

namespace {
constexpr Extended Lo = 1e-18L;
constexpr Extended Width = 1e-18L;
constexpr int MaxHalvings = 200;
}  // namespace

Extended BisectHalfAngle(Extended (*g)(Extended), Extended q, Extended lo, Extended hi) {
  Extended mid = lo;
  for (int i = 0; i < MaxHalvings && fabsl(hi - lo) > Width; ++i) {
    mid = (hi + lo) / 2;
    if (Sgn(q - g(lo)) == Sgn(q - g(mid)))
      lo = mid;
    else
      hi = mid;
  }
  return mid;
}

Extended ChordArcRatio(Extended t) { return sinl(t) / t; }
Extended DistArcRatio(Extended t) { return cosl(t) / t; }
Extended ChordAreaRatio(Extended t) { return sinl(t) * sinl(t) / t; }
Extended DistAreaRatio(Extended t) { return cosl(t) * cosl(t) / t; }
Extended HeightAreaRatio(Extended t) {
  const Extended s = sinl(t / 2);
  const Extended oneMinusCos = 2 * s * s;  // 1 - cos t without cancellation
  return oneMinusCos * oneMinusCos / t;
}

Extended HalfAngleFromChordArc(Extended q) { return BisectHalfAngle(ChordArcRatio, q, Lo, Pi); }
Extended HalfAngleFromDistArc(Extended q) { return BisectHalfAngle(DistArcRatio, q, Lo, Pi / 2); }
Extended HalfAngleFromChordArea(Extended q) {
  return BisectHalfAngle(ChordAreaRatio, q, Lo, TChordAreaPeak);
}
Extended HalfAngleFromDistArea(Extended q) { return BisectHalfAngle(DistAreaRatio, q, Lo, Pi / 2); }
Extended HalfAngleFromHeightArea(Extended q) {
  return BisectHalfAngle(HeightAreaRatio, q, Lo, THeightAreaPeak);
}
