#include <gtest/gtest.h>

#include "ExtendedNear.h"
#include "core/calc/UFigure.h"

// Reference values by mpmath (40 digits) from along = (d² + r1² − r2²)/(2d), half² = r1² − along².
TEST(CircleCut, CrossingTouchingApartAtEverySize) {
  const struct {
    const char* name;
    Extended d, r1, r2;
    int count;
    Extended along, half;
  } cases[] = {
      {"crossing", 4, 2, 3, 2, 1.375L, 1.452368754827781331942L},
      {"crossing, 1e-12", 4e-12L, 2e-12L, 3e-12L, 2, 1.375e-12L, 1.452368754827781331942e-12L},
      {"crossing, 1e12", 4e12L, 2e12L, 3e12L, 2, 1.375e12L, 1.452368754827781331942e12L},
      // 2^-50 of overlap is far above the rounding of the radii: two points (also at 2^-40).
      {"barely crossing", 2 - 0x1p-50L, 1, 1, 2, 0.9999999999999995559107901499L, 2.980232238769530919128e-8L},
      {"barely crossing, 1e-12", (2 - 0x1p-50L) * 0x1p-40L, 0x1p-40L, 0x1p-40L, 2,
       9.094947017729278340182555893e-13L, 2.710505431213760784092e-20L},
      {"touching outside", 5, 2, 3, 1, 2, 0},
      {"touching outside, 1e-12", 5e-12L, 2e-12L, 3e-12L, 1, 2e-12L, 0},
      {"touching inside, first inside", 2, 1, 3, 1, -1, 0},
      {"touching inside, second inside", 2, 3, 1, 1, 3, 0},
      {"apart", 6, 2, 3, 0, 0, 0},
      {"one inside the other", 1e-12L, 5, 3, 0, 0, 0},
      {"one inside the other, 1e-9", 1e-9L, 5e-9L, 3e-9L, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Extended along = -7, half = -7;
    EXPECT_EQ(CircleCut(c.d, c.r1, c.r2, FigureTolerance(c.d + c.r1 + c.r2), along, half), c.count);
    EXPECT_EXT_NEAR(along, c.along, 1e-17L * c.r1);
    EXPECT_EXT_NEAR(half, c.half, 4e-18L * c.r1 + 1e-9L * c.half);
  }
}

// Typed coordinates carry the rounding of their own last place: circles typed touching keep
// touching far from the origin, and circles typed crossing keep crossing.
TEST(CircleCut, SameAnswerAtTheOriginAndFarFromIt) {
  for (const Extended place : {0.0L, 1e6L, 1e12L}) {
    SCOPED_TRACE(static_cast<double>(place));
    const Extended x1 = place + 0.1L, x2 = place + 0.8L;
    const Extended d = x2 - x1;
    Extended along = 0, half = 0;
    EXPECT_EQ(CircleCut(d, 0.3L, 0.4L, FigureTolerance(d + 0.7L, x1 + x2), along, half), 1);
    EXPECT_EXT_NEAR(along, 0.3L, 0);
    if (place <= 1e6L) {
      // 1e-9 of overlap: two points 3.7e-5 apart (at 1e12 the overlap is below the coordinates'
      // rounding); at 1e6 that rounding moves them by a part in 1e5.
      EXPECT_EQ(CircleCut(d, 0.3L, 0.4L + 1e-9L, FigureTolerance(d + 0.7L, x1 + x2), along, half), 2);
      EXPECT_EXT_NEAR(half, 1.851640199820644617269e-5L, place == 0 ? 1e-15L : 1e-9L);
    }
  }
}

TEST(ChordCut, CrossingTouchingPassing) {
  const struct {
    Extended dist, r;
    int count;
    Extended half;
  } cases[] = {
      {3, 5, 2, 4},       {3e-12L, 5e-12L, 2, 4e-12L}, {3e12L, 5e12L, 2, 4e12L},
      {5, 5, 1, 0},       {5e-12L, 5e-12L, 1, 0},      {0, 5, 2, 5},
      {5.000001L, 5, 0, 0}, {5e-12L + 1e-24L, 5e-12L, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.dist));
    Extended half = -1;
    EXPECT_EQ(ChordCut(c.dist, c.r, FigureTolerance(c.dist + c.r), half), c.count);
    EXPECT_EXT_NEAR(half, c.half, 1e-18L * c.r);
  }
}
