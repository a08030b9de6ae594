/*
 * Runs a table of segments through ClipSegment against the unit square from (0, 0) to (1, 1). Each
 * row holds the ends going in, whether any part should remain, and the ends expected after the
 * cut, with the direction kept.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/model/Clip.h"

namespace {

struct ClipCase {
  const char* name;
  long double x1, y1, x2, y2;
  bool inside;
  long double ex1, ey1, ex2, ey2;
};

TEST(ClipSegment, CutsToTheRectangle) {
  const long double inf = std::numeric_limits<long double>::infinity();
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  // "misses a corner" passes x = 0 at y = 1.5, so it is rejected although its bounding box
  // overlaps the square. The 1e600L rows need a long double wider than double.
  const ClipCase cases[] = {
      {"inside stays", 0.2L, 0.3L, 0.7L, 0.9L, true, 0.2L, 0.3L, 0.7L, 0.9L},
      {"crossing", -1, 0.5L, 2, 0.5L, true, 0, 0.5L, 1, 0.5L},
      {"far away both sides", -2147483647.0L, 0.5L, 2147483647.0L, 0.5L, true, 0, 0.5L, 1, 0.5L},
      {"beyond the double range", -1e600L, 0.25L, 1e600L, 0.25L, true, 0, 0.25L, 1, 0.25L},
      {"near end, far end", 0.5L, 0.5L, 1e600L, 1e600L, true, 0.5L, 0.5L, 1, 1},
      {"diagonal through a corner", -1, -1, 2, 2, true, 0, 0, 1, 1},
      {"on the edge", 0, -5, 0, 5, true, 0, 0, 0, 1},
      {"left of the box", -3, 0, -2, 1, false, 0, 0, 0, 0},
      {"misses a corner", -1, 0.5L, 0.5L, 2, false, 0, 0, 0, 0},
      {"reversed direction", 2, 0.5L, -1, 0.5L, true, 1, 0.5L, 0, 0.5L},
      {"single point inside", 0.5L, 0.5L, 0.5L, 0.5L, true, 0.5L, 0.5L, 0.5L, 0.5L},
      {"infinite end", 0.5L, 0.5L, inf, 0.5L, false, 0, 0, 0, 0},
      {"NaN end", nan, 0.5L, 0.5L, 0.5L, false, 0, 0, 0, 0},
  };
  for (const ClipCase& c : cases) {
    // ClipSegment overwrites the ends it is given, so it works on copies of the const row.
    long double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
    EXPECT_EQ(ClipSegment(x1, y1, x2, y2, 0, 0, 1, 1), c.inside) << c.name;
    // The ex and ey values of rejected rows are fillers and are not compared.
    if (!c.inside) continue;
    EXPECT_NEAR(static_cast<double>(x1), static_cast<double>(c.ex1), 1e-12) << c.name;
    EXPECT_NEAR(static_cast<double>(y1), static_cast<double>(c.ey1), 1e-12) << c.name;
    EXPECT_NEAR(static_cast<double>(x2), static_cast<double>(c.ex2), 1e-12) << c.name;
    EXPECT_NEAR(static_cast<double>(y2), static_cast<double>(c.ey2), 1e-12) << c.name;
  }
}

}  // namespace
