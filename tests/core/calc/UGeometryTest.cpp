#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "ExtendedNear.h"
#include "core/calc/MathFault.h"
#include "core/calc/UGeometry.h"

namespace {

void ExpectVec(TVec3 a, TVec3 b, Extended tol = 1e-18L) {
  EXPECT_EXT_NEAR(a.x, b.x, tol);
  EXPECT_EXT_NEAR(a.y, b.y, tol);
  EXPECT_EXT_NEAR(a.z, b.z, tol);
}

}  // namespace

TEST(CalcTriangle, RightAndObtuseTriangles) {
  // Reference values from independent constructions (angles by atan2 of the edge vectors,
  // circumcentre by solving for equal distances, heights as distances from the opposite lines,
  // bisectors through the point dividing the opposite side), to 22 digits.
  const struct {
    const char* name;
    TVec2 A, B, C;
    TDrei sides, angles;
    TVec2 areaPerim;
    TVec3 circum, incircle;
    TDrei heights, medians, bisectors;
  } cases[] = {
      {"3-4-5", {0, 0}, {4, 0}, {0, 3}, {5, 3, 4},
       {90, 36.86989764584402129686L, 53.13010235415597870314L},
       {6, 12}, {2, 1.5L, 2.5L}, {1, 1, 1}, {2.4L, 4, 3},
       {2.5L, 4.272001872658765583936L, 3.605551275463989293119L},
       {2.424366106925305797946L, 4.216370213557839109332L, 3.354101966249684544614L}},
      {"obtuse at A", {0, 0}, {5, 0}, {-2, 3},
       {7.615773105863908285661L, 3.605551275463989293119L, 5},
       {123.6900675259797869135L, 23.19859051364818822976L, 33.11134196037202485672L},
       {7.5L, 16.22132438132789757878L},
       {2.5L, 3.833333333333333333333L, 4.576510072581993612633L},
       {0.4948890848000405037289L, 0.9247087135046911341193L, 0.9247087135046911341193L},
       {1.96959649289583834974L, 4.160251471689218415138L, 3},
       {2.121320343559642573203L, 6.184658438426490824732L, 5.408326913195983939679L},
       {1.976988911902163191473L, 5.913424103155213316931L, 4.691192962540459289126L}},
  };
  // The same triangles shrunk and grown to sizes whose fourth powers leave the range: every
  // length scales with them, the area with their square, the angles stay.
  for (const auto& c : cases)
    for (const Extended k : {1.0L, 1e-2000L, 1e1500L}) {
      SCOPED_TRACE(testing::Message() << c.name << " times " << k);
      const auto times = [k](TDrei d) { return TDrei{d.a * k, d.b * k, d.c * k}; };
      const auto at = [k](TVec2 p) { return TVec2{p.x * k, p.y * k}; };
      TDrei angles, heights, medians, bisectors;
      TVec3 circum, incircle;
      TVec2 areaPerim;
      CalcTriangle(times(c.sides), at(c.A), at(c.B), at(c.C), angles, heights, medians, bisectors, circum, incircle,
                   areaPerim);
      const Extended tol = 1e-16L;
      EXPECT_EXT_NEAR(angles.a, c.angles.a, tol);
      EXPECT_EXT_NEAR(angles.b, c.angles.b, tol);
      EXPECT_EXT_NEAR(angles.c, c.angles.c, tol);
      for (auto [got, want] : {std::pair{heights, times(c.heights)}, {medians, times(c.medians)},
                               {bisectors, times(c.bisectors)}}) {
        EXPECT_EXT_NEAR(got.a, want.a, tol * k);
        EXPECT_EXT_NEAR(got.b, want.b, tol * k);
        EXPECT_EXT_NEAR(got.c, want.c, tol * k);
      }
      ExpectVec(circum, {c.circum.x * k, c.circum.y * k, c.circum.z * k}, tol * k);
      ExpectVec(incircle, {c.incircle.x * k, c.incircle.y * k, c.incircle.z * k}, tol * k);
      EXPECT_EXT_NEAR(areaPerim.x, c.areaPerim.x * k * k, tol * k * k);
      EXPECT_EXT_NEAR(areaPerim.y, c.areaPerim.y * k, tol * k);
    }
  TDrei t;
  TVec3 v;
  TVec2 w;
  // Sides that break the triangle inequality, and a flat triangle.
  EXPECT_THROW(CalcTriangle({1, 1, 3}, {0, 0}, {3, 0}, {1, 0}, t, t, t, t, v, v, w), MathFault);
  EXPECT_THROW(CalcTriangle({1, 1, 2}, {0, 0}, {2, 0}, {1, 0}, t, t, t, t, v, v, w), MathFault);
}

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

TEST(SpaceGeometry, Planes) {
  TVec3 u, v;
  TVec4 e;
  PlaneFrom3Points({0, 0, 0}, {2, 0, 0}, {0, 4, 0}, u, v, e);
  ExpectVec(u, {1, 0, 0});
  ExpectVec(v, {0, 1, 0});
  ExpectVec({e.x, e.y, e.z}, {0, 0, 1});
  EXPECT_EQ(e.t, 0);
  PlaneFrom3Points({1, 0, 0}, {0, 2, 0}, {0, 0, 3}, u, v, e);  // x/1 + y/2 + z/3 = 1
  ExpectVec({e.x, e.y, e.z}, {6, 3, 2});
  EXPECT_EXT_NEAR(e.t, 6, 1e-17L);
  // A lone coefficient becomes +1: the normal (0, -10, 0) turns into (0, 1, 0).
  PlaneFromPointDirs({1, 2, 3}, {2, 0, 0}, {0, 0, 5}, e);
  ExpectVec({e.x, e.y, e.z}, {0, 1, 0});
  EXPECT_EXT_NEAR(e.t, 2, 1e-17L);
  // Collinear points leave a zero normal for the caller to test.
  PlaneFrom3Points({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, u, v, e);
  ExpectVec({e.x, e.y, e.z}, {0, 0, 0});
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
    EXPECT_EXT_NEAR(LineAngle(c.u, c.v), c.degrees, 1e-18L * (1 + c.degrees));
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
    EXPECT_EXT_NEAR(r, c.r, 1e-17L);
    EXPECT_EXT_NEAR(s, c.s, 1e-17L);
    EXPECT_EXT_NEAR(d, c.d, 1e-17L);
    ExpectVec(f1, c.f1, 1e-17L);
    ExpectVec(f2, c.f2, 1e-17L);
  }
  TVec3 f1, f2;
  Extended r, s, d;
  bool parallel;
  EXPECT_THROW(CommonPerpendicular({0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 0}, f1, f2, r, s, d, parallel),
               MathFault);
}
