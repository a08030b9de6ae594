#include <gtest/gtest.h>

#include <cmath>

#include "core/calc/MathFault.h"
#include "core/calc/UGeometry.h"

namespace {

void ExpectVec(TVec3 a, TVec3 b, Extended tol = 1e-18L) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace

TEST(SpaceGeometry, VectorsAndDistances) {
  ExpectVec(VecSub({1, 2, 3}, {4, 6, 3}), {-3, -4, 0});
  ExpectVec(VecCross({1, 0, 0}, {0, 1, 0}), {0, 0, 1});
  EXPECT_EQ(VecDot({1, 2, 3}, {4, -5, 6}), 12);
  EXPECT_EQ(PointDist({1, 2, 3}, {4, 6, 3}), 5);
  EXPECT_EQ(LineOriginDist({1, 1, 0}, {1, 0, 0}), 1);
  EXPECT_EQ(PointLineDist({0, 0, 0}, {0, 0, 2}, {3, 4, 7}), 5);
  EXPECT_EQ(PointPlaneDist({0, 0, 5}, {0, 0, 2, 4}), 3);
  EXPECT_EQ(PointPlaneDist({0, 0, 0}, {0, 0, 2, 4}), -2);
  TVec3 n;
  PlaneNormal({1, 2, 3, 4}, n);
  ExpectVec(n, {1, 2, 3});
  // A zero direction or normal has no line or plane.
  EXPECT_THROW(LineOriginDist({1, 1, 0}, {0, 0, 0}), MathFault);
  EXPECT_THROW(PointLineDist({1, 1, 0}, {0, 0, 0}, {1, 2, 3}), MathFault);
  EXPECT_THROW(PointPlaneDist({1, 1, 0}, {0, 0, 0, 1}), MathFault);
}

TEST(SpaceGeometry, LineAngle) {
  const struct {
    TVec3 u, v;
    Extended degrees;
  } cases[] = {
      {{1, 0, 0}, {-1, 1, 0}, 45},
      {{1, 2, 0}, {-2, 1, 7}, 90},
      {{1, 2, 3}, {1, 2, 3}, 0},
      {{1, 2, 3}, {-2, -4, -6}, 0},
      // Parallel up to the rounding of the terms 1/3 and 1/7.
      {{1, 1.0L / 3, 1.0L / 7}, {3, 1, 3.0L / 7}, 0},
      // A small angle keeps its digits: arctan(1e-10) in degrees.
      {{1, 0, 0}, {1, 1e-10L, 0}, 5.72957795130823208766e-9L},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(LineAngle(c.u, c.v), c.degrees, 1e-18L * (1 + c.degrees));
  EXPECT_THROW(LineAngle({0, 0, 0}, {1, 0, 0}), MathFault);
}

TEST(SpaceGeometry, CommonPerpendicular) {
  const struct {
    const char* name;
    TVec3 a1, u1, a2, u2;
    bool parallel;
    Extended r, s, d;
    TVec3 f1, f2;
  } cases[] = {
      {"skew axes", {0, 0, 0}, {1, 0, 0}, {0, 1, 5}, {0, 1, 0}, false, 0, -1, 5, {0, 0, 0}, {0, 0, 5}},
      {"skew", {1, 2, 3}, {1, 1, 0}, {0, -1, 4}, {0, 1, 2}, false, -19.0L / 9, -2.0L / 9,
       5.0L / 3, {-10.0L / 9, -1.0L / 9, 3}, {0, -11.0L / 9, 32.0L / 9}},
      {"intersecting", {1, 1, 0}, {1, 0, 0}, {3, 0, 0}, {0, 1, 0}, false, 2, 1, 0, {3, 1, 0}, {3, 1, 0}},
      {"parallel", {0, 0, 0}, {1, 2, 0}, {0, 0, 3}, {2, 4, 0}, true, 0, 0, 3, {0, 0, 0}, {0, 0, 3}},
      // The decimals are not exact, so no exact multiple of u1 gives u2; still parallel.
      {"parallel from decimals", {0, 0, 0}, {0.1L, 0.2L, 0.3L}, {1, 0, 0}, {0.3L, 0.6L, 0.9L}, true,
       0, -5.0L / 21, 0.96362411165943153325L, {0, 0, 0}, {13.0L / 14, -1.0L / 7, -3.0L / 14}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TVec3 f1{9, 9, 9}, f2{9, 9, 9};
    Extended r = 9, s = 9, d = 9;
    bool parallel = !c.parallel;
    CommonPerpendicular(c.a1, c.u1, c.a2, c.u2, f1, f2, r, s, d, parallel);
    EXPECT_EQ(parallel, c.parallel);
    EXPECT_NEAR(r, c.r, 1e-17L);
    EXPECT_NEAR(s, c.s, 1e-17L);
    EXPECT_NEAR(d, c.d, 1e-17L);
    ExpectVec(f1, c.f1, 1e-17L);
    ExpectVec(f2, c.f2, 1e-17L);
  }
  TVec3 f1, f2;
  Extended r, s, d;
  bool parallel;
  EXPECT_THROW(CommonPerpendicular({0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 0}, f1, f2, r, s, d, parallel),
               MathFault);
}
