#include <gtest/gtest.h>

#include <cmath>

#include "core/calc/ExtendedNear.h"
#include "core/calc/Umath.h"
#include "geometry2d/calc/UKreisSeg.h"

namespace {

TEST(KreisSeg, KnownAngles) {
  EXPECT_EXT_NEAR(HalfAngleFromChordArc(2 * sinl(0.5L)), 0.5L, 1e-18L);
  EXPECT_EXT_NEAR(HalfAngleFromDistArc(cosl(1.0L)), 1.0L, 1e-18L);
  EXPECT_EXT_NEAR(HalfAngleFromHeightArea(2 / Pi), Pi / 2, 1e-18L);
  // A chord not shorter than its arc fits no sector: the search ends at the full turn.
  EXPECT_EXT_NEAR(HalfAngleFromChordArc(1.5L), Pi, 1e-18L);
}

// Each function, on each range where it is monotone, gives back the angle of its own value.
TEST(KreisSeg, RoundTripOnEveryMonotoneRange) {
  struct Range {
    Extended (*g)(Extended);
    Extended (*solve)(Extended);  // the named solver where the range is its own
    Extended lo, hi;
  };
  const Range ranges[] = {
      {ChordArcRatio, HalfAngleFromChordArc, 1e-18L, Pi},
      {DistArcRatio, HalfAngleFromDistArc, 1e-18L, Pi / 2},
      {ChordAreaRatio, HalfAngleFromChordArea, 1e-18L, TChordAreaPeak},
      {ChordAreaRatio, nullptr, TChordAreaPeak, sqrtl(Pi / 2)},
      {DistAreaRatio, HalfAngleFromDistArea, 1e-18L, Pi / 2},
      {HeightAreaRatio, HalfAngleFromHeightArea, 1e-18L, THeightAreaPeak},
      {HeightAreaRatio, nullptr, THeightAreaPeak, Pi},
  };
  for (const Range& r : ranges)
    for (int i = 1; i <= 9; ++i) {
      const Extended t = r.lo + (r.hi - r.lo) * i / 10;
      const Extended q = r.g(t);
      EXPECT_EXT_NEAR(BisectHalfAngle(r.g, q, r.lo, r.hi), t, 1e-17L) << "range " << &r - ranges;
      if (r.solve) EXPECT_EXT_NEAR(r.solve(q), t, 1e-17L) << "range " << &r - ranges;
    }
}

// The peaks are the maxima: values beyond them have no angle on the rising range.
TEST(KreisSeg, PeaksAreTheMaxima) {
  for (Extended dt : {-1e-6L, 1e-6L}) {
    EXPECT_LT(ChordAreaRatio(TChordAreaPeak + dt), ChordAreaRatio(TChordAreaPeak));
    EXPECT_LT(HeightAreaRatio(THeightAreaPeak + dt), HeightAreaRatio(THeightAreaPeak));
  }
  EXPECT_EXT_NEAR(ChordAreaRatio(TChordAreaPeak), 0.724611353776708475739L, 1e-19L);
  EXPECT_EXT_NEAR(HeightAreaRatio(THeightAreaPeak), 1.34733504229370945501L, 1e-18L);
}

}  // namespace
