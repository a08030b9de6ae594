// The circle-segment solvers: the half central angle t (radians) of a sector from the ratio q of
// two of its quantities, where no closed form exists. With s = 2r·sin t, b = 2r·t, d = r·cos t,
// h = r·(1 - cos t) and A1 = r²·t each ratio depends on t alone:
//
//   HalfAngleFromChordArc    sin(t)/t        = s/b       t in (0, π)
//   HalfAngleFromDistArc     cos(t)/t        = 2d/b      t in (0, π/2)
//   HalfAngleFromChordArea   sin²(t)/t       = s²/(4·A1) t in (0, TChordAreaPeak)
//   HalfAngleFromDistArea    cos²(t)/t       = d²/A1     t in (0, π/2)
//   HalfAngleFromHeightArea  (1 - cos t)²/t  = h²/A1     t in (0, THeightAreaPeak)
//
// Each function is monotone on its interval; the two that rise to a peak and fall again are
// searched on their rising part up to the peak, so every ratio up to the peak value finds its
// angle. A ratio outside the function's range gives an end of the interval: the caller checks
// the angle against the givens. The searches run down to neighbouring numbers at any size of
// the angle, so that the small angles of flat sectors keep their digits; a flat arc and its
// chord solve 1 - sin(t)/t = (b - s)/b (HalfAngleFromChordArcDeficit), which keeps the digits
// that s/b near 1 would lose.
#pragma once

#include "core/calc/ZfTypes.h"

// The peaks of sin²(t)/t (tan t = 2t) and of (1 - cos t)²/t (tan(t/2) = 2t).
inline constexpr Extended TChordAreaPeak = 1.16556118520721130683L;
inline constexpr Extended THeightAreaPeak = 2.78649815065117703204L;

// The bisection the solvers share: t in (lo, hi) with g(t) = q, for g monotone on (lo, hi).
// Halves the range of exponents while the ends lie far apart (by the geometric mean), then the
// interval, until the ends are neighbouring numbers: at most 400 halvings.
Extended BisectHalfAngle(Extended (*g)(Extended), Extended q, Extended lo, Extended hi);

// x - sin x, by its series for small x (where the difference would cancel).
Extended XMinusSin(Extended x);

// The functions themselves.
Extended ChordArcRatio(Extended t);
Extended ChordArcDeficit(Extended t);  // 1 - sin(t)/t
Extended DistArcRatio(Extended t);
Extended ChordAreaRatio(Extended t);
Extended DistAreaRatio(Extended t);
Extended HeightAreaRatio(Extended t);

Extended HalfAngleFromChordArc(Extended q);
// t in (0, π) with 1 - sin(t)/t = q, for q = (b - s)/b.
Extended HalfAngleFromChordArcDeficit(Extended q);
Extended HalfAngleFromDistArc(Extended q);
Extended HalfAngleFromChordArea(Extended q);
Extended HalfAngleFromDistArea(Extended q);
Extended HalfAngleFromHeightArea(Extended q);
