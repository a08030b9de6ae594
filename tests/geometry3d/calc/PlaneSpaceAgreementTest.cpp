// A figure in the plane z = 0 worked by the plane worksheets and by the space worksheets: a line
// and a circle against the same line and the sphere of that circle, two circles against the two
// spheres. Both give the same answer (two points, a point of contact, none; one figure typed
// twice) and the same points, at the sizes 1e-12, 1 and 1e12 and far from the origin, also where
// the figure misses touching by 2^-43 of its size.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/calc/MathFault.h"
#include "geometry2d/calc/UxgerkrCalc.h"
#include "geometry2d/calc/UxkreisCalc.h"
#include "geometry3d/calc/UxgerkCalc.h"
#include "geometry3d/calc/UxkugelCalc.h"

namespace {

// A figure of size k placed at `at`; far placings only where the coordinates there can hold
// what the figure's answer depends on.
struct Placing {
  Extended k;
  TVec2 at;
};

std::vector<Placing> Placings(bool far) {
  std::vector<Placing> all;
  for (const Extended k : {1e-12L, 1.0L, 1e12L}) {
    all.push_back({k, {0, 0}});
    if (far) all.push_back({k, {3e6L * k, -4e6L * k}});
  }
  return all;
}

TVec2 Placed(const Placing& w, TVec2 p) { return {w.at.x + w.k * p.x, w.at.y + w.k * p.y}; }

// The message of the space computation, 0 when it runs through.
int SpaceMessage(const std::function<void()>& compute) {
  try {
    compute();
  } catch (const MathFault& f) {
    return f.message();
  }
  return 0;
}

// The points of the plane and of the space answer agree, in either order.
void ExpectSamePoints(const std::vector<TVec2>& plane, const std::vector<TVec2>& space, Extended tol) {
  ASSERT_EQ(plane.size(), space.size());
  const auto near = [tol](TVec2 a, TVec2 b) { return fabsl(a.x - b.x) <= tol && fabsl(a.y - b.y) <= tol; };
  if (plane.size() == 1) {
    EXPECT_TRUE(near(plane[0], space[0]));
  } else if (plane.size() == 2) {
    EXPECT_TRUE((near(plane[0], space[0]) && near(plane[1], space[1])) ||
                (near(plane[0], space[1]) && near(plane[1], space[0])));
  }
}

std::string Where(const char* name, const Placing& w) {
  return std::string(name) + " at size " + std::to_string(double(w.k)) + ", at " + std::to_string(double(w.at.x));
}

}  // namespace

TEST(PlaneAndSpace, LineAndCircleAsLineAndSphere) {
  const Extended e = 0x1p-43L;
  const struct {
    const char* name;
    TVec2 m;
    Extended r;
    TVec2 p, u;  // the line through p along u
    int count;
    bool far;
  } rows[] = {
      {"crossing", {0, 0}, 5, {0, 3}, {1, 0}, 2, true},
      {"crossing, slanted", {1, 2}, 5, {1, 2}, {3, 4}, 2, true},
      {"touching", {0, 0}, 5, {0, 5}, {1, 0}, 1, true},
      {"touching, slanted", {0, 0}, 5, {3, 4}, {4, -3}, 1, true},
      {"touching in decimals", {0.1L, 0.2L}, 0.7L, {0.8L, 0}, {0, 1}, 1, true},
      {"passing by", {0, 0}, 5, {0, 6}, {1, 0}, 0, true},
      {"crossing 2^-43 inside the rim", {0, 0}, 1, {0, 1 - e}, {1, 0}, 2, false},
      {"passing 2^-43 outside the rim", {0, 0}, 1, {0, 1 + e}, {1, 0}, 0, false},
  };
  for (const auto& row : rows)
    for (const Placing& w : Placings(row.far)) {
      SCOPED_TRACE(Where(row.name, w));
      const TVec2 m = Placed(w, row.m), p = Placed(w, row.p);
      const Extended r = w.k * row.r;
      // The plane: a·x + b·y = c with the normal (u.y, -u.x) through p.
      const TXGerKrResult plane = SolveXGerKr({row.u.y, -row.u.x, row.u.y * p.x - row.u.x * p.y, m, r});
      ASSERT_EQ(plane.message, 0);
      EXPECT_EQ(plane.count, row.count);
      TXGerK space{{m.x, m.y, 0}, r, {p.x, p.y, 0}, {row.u.x, row.u.y, 0}};
      const int message = SpaceMessage([&] { XGerKCalculate(space); });
      EXPECT_EQ(message, row.count == 0 ? 19 : 0);
      if (message != 0 || plane.count == 0) continue;
      EXPECT_EQ(space.d > 0, plane.count == 2);
      std::vector<TVec2> planePoints = {plane.s1}, spacePoints = {{space.s1.x, space.s1.y}};
      if (plane.count == 2) {
        planePoints.push_back(plane.s2);
        spacePoints.push_back({space.s2.x, space.s2.y});
      }
      ExpectSamePoints(planePoints, spacePoints, w.k * 1e-15L + 1e-18L * (fabsl(w.at.x) + fabsl(w.at.y)));
      EXPECT_EQ(space.s1.z, 0);
    }
}

TEST(PlaneAndSpace, TwoCirclesAsTwoSpheres) {
  const Extended e = 0x1p-42L;
  const Extended y1 = sqrtl(2) * sqrtl(2);  // 2 up to one rounding step
  const struct {
    const char* name;
    TVec2 m1;
    Extended r1;
    TVec2 m2;
    Extended r2;
    int count;  // -1: one circle typed twice
    bool far;
  } rows[] = {
      {"crossing", {0, 0}, 5, {7, 1}, 5, 2, true},
      {"crossing, different radii", {0, 0}, 5, {4, 2}, 3, 2, true},
      {"touching outside", {0, 0}, 2, {0, 5}, 3, 1, true},
      {"touching outside in decimals", {0, 0}, 0.5L, {0.8L, 0}, 0.3L, 1, true},
      {"touching inside", {0, 0}, 5, {0, 2}, 3, 1, true},
      {"apart", {0, 0}, 1, {5, 0}, 1, 0, true},
      {"one inside the other", {0, 0}, 5, {1, 0}, 3, 0, true},
      {"crossing 2^-43 short of touching", {0, 0}, 1, {2 - e, 0}, 1, 2, false},
      {"apart by 2^-43", {0, 0}, 1, {2 + e, 0}, 1, 0, false},
      {"one circle typed twice", {0, y1}, 5, {0, 2}, 5, -1, true},
  };
  for (const auto& row : rows)
    for (const Placing& w : Placings(row.far)) {
      SCOPED_TRACE(Where(row.name, w));
      const TVec2 m1 = Placed(w, row.m1), m2 = Placed(w, row.m2);
      const Extended r1 = w.k * row.r1, r2 = w.k * row.r2;
      const TXKreisResult plane = SolveXKreis({m1, r1, m2, r2});
      TXKugel space{{m1.x, m1.y, 0}, {m2.x, m2.y, 0}, r1, r2};
      const int message = SpaceMessage([&] { XKugelCalculate(space); });
      if (row.count < 0) {
        EXPECT_EQ(plane.message, 6);
        EXPECT_EQ(message, 36);
        continue;
      }
      ASSERT_EQ(plane.message, 0);
      EXPECT_EQ(plane.count, row.count);
      EXPECT_EQ(message, row.count == 0 ? 15 : 0);
      if (message != 0 || plane.count == 0) continue;
      EXPECT_EQ(space.r > 0, plane.count == 2);
      // Where the circle of the spheres meets z = 0: its centre and radius across the line of the
      // centres.
      const Extended dx = space.m2.x - space.m1.x, dy = space.m2.y - space.m1.y, D = hypotl(dx, dy);
      const TVec2 across{-dy / D * space.r, dx / D * space.r};
      std::vector<TVec2> planePoints = {plane.s1}, spacePoints;
      if (plane.count == 2) {
        planePoints.push_back(plane.s2);
        spacePoints = {{space.m.x + across.x, space.m.y + across.y}, {space.m.x - across.x, space.m.y - across.y}};
      } else {
        spacePoints = {{space.m.x, space.m.y}};
      }
      // Points of a lens 2^-43 short of touching depend on that difference: a millionth of its
      // digits.
      const Extended tol = (row.far ? 1e-15L : 1e-12L) * w.k + 1e-18L * (fabsl(w.at.x) + fabsl(w.at.y));
      ExpectSamePoints(planePoints, spacePoints, tol);
    }
}
