/*
 * Checks the geometry that cuts lines and planes to a cube reaching from -L to L on each axis, and
 * the polylines that stand for spheres and circles. Givens are in world units with a scale factor,
 * while the expected points are scene coordinates, so positions and radii arrive multiplied by the
 * scale and directions do not. The cube tests compare exact end points or distances, and the
 * polyline tests check that points lie on the right sphere or plane and sit at fixed indices.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/calc/ExtendedNear.h"
#include "geometry3d/calc/Ugeo3dCalc.h"

namespace {

constexpr Extended L = 100;

// The tolerance is absolute and applies to each coordinate separately, so it must grow with the
// size of the coordinates compared.
void ExpectVec(TVec3 a, TVec3 b, Extended tol = 1e-15L) {
  EXPECT_EXT_NEAR(a.x, b.x, tol);
  EXPECT_EXT_NEAR(a.y, b.y, tol);
  EXPECT_EXT_NEAR(a.z, b.z, tol);
}

Extended Dist(TVec3 a, TVec3 b) {
  return sqrtl((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

}  // namespace

TEST(LineInCube, ChordsOfLinesThroughTheCube) {
  // The order of the ends counts: in every case p1 has the larger coordinates, even where u points
  // the other way. For example, from (100, 100, 0) along (-0.5, -1, 0) the far end (0, -100, 0),
  // reached at parameter 200, is p2.
  const struct {
    const char* name;
    TVec3 A, u;
    Extended s;
    TVec3 p1, p2;
  } cases[] = {
      {"along x through the centre", {0, 0, 0}, {1, 0, 0}, 1, {L, 0, 0}, {-L, 0, 0}},
      {"space diagonal", {0, 0, 0}, {2, 2, 2}, 1, {L, L, L}, {-L, -L, -L}},
      {"point scaled, direction not", {1, 0, 0}, {0, 3, 0}, 50, {50, L, 0}, {50, -L, 0}},
      {"through an edge into a face", {L, L, 0}, {-0.5L, -1, 0}, 1, {L, L, 0}, {0, -L, 0}},
      {"through a corner into a face", {L, L, L}, {-1, -1, -2}, 1, {L, L, L}, {0, 0, -L}},
      {"along an edge", {L, -L, 0}, {0, 0, 1}, 1, {L, -L, L}, {L, -L, -L}},
      {"within the tolerance", {0, L + 4e-8L, 0}, {1, 0, 0}, 1, {L, L + 4e-8L, 0}, {-L, L + 4e-8L, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TVec3 p1, p2;
    ASSERT_TRUE(LineInCube(c.A, c.u, L, c.s, p1, p2));
    ExpectVec(p1, c.p1);
    ExpectVec(p2, c.p2);
  }
}

// A single common point is no chord: the line from (L, L, 0) along (1, -1, 0) meets the cube just
// there and must give false.
TEST(LineInCube, NothingForLinesThatMissOrTouchTheCube) {
  const struct {
    const char* name;
    TVec3 A, u;
  } cases[] = {
      {"passes beside", {0, 1.5L * L, 0}, {1, 0, 0}},
      {"beyond the tolerance", {0, L + 6e-8L, 0}, {1, 0, 0}},
      {"zero direction", {0, 0, 0}, {0, 0, 0}},
      {"touches an edge only", {L, L, 0}, {1, -1, 0}},
      {"not a number", {NAN, 0, 0}, {1, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TVec3 p1, p2;
    EXPECT_FALSE(LineInCube(c.A, c.u, L, 1, p1, p2));
  }
}

TEST(CubeExcess, RoundsToSevenDecimalsHalvesToEven) {
  EXPECT_EQ(CubeExcess(L + 4e-8L, L), 0);
  EXPECT_EQ(CubeExcess(-L - 4e-8L, L), 0);
  // The tolerance is far finer than the spacing of long doubles near 100, so the excess itself
  // must be rounded, not the coordinate before L is subtracted.
  EXPECT_EXT_NEAR(CubeExcess(L + 6e-8L, L), 1e-7L, 1e-20L);
  EXPECT_EXT_NEAR(CubeExcess(0, L), -L, 0);
}

TEST(PlaneInCube, MiddleSectionIsASquareOfFourSegments) {
  const auto faces = PlaneInCube({0, 0, 1, 0}, L, 1);
  ASSERT_EQ(faces.size(), 4u);  // the side faces y = -L, x = -L, x = L, y = L
  const TVec3 expected[4][2] = {{{-L, -L, 0}, {L, -L, 0}},
                                {{-L, -L, 0}, {-L, L, 0}},
                                {{L, -L, 0}, {L, L, 0}},
                                {{-L, L, 0}, {L, L, 0}}};
  // Both the order of the faces and the direction of each segment are compared, so a change of
  // either in PlaneInCube fails here.
  for (int f = 0; f < 4; ++f) {
    ASSERT_EQ(faces[f].size(), 2u);
    ExpectVec(faces[f][0], expected[f][0]);
    ExpectVec(faces[f][1], expected[f][1]);
  }
  // The same plane given as z = 0.5 in world units at scale 100 lies at z = 50 in the scene.
  for (const auto& face : PlaneInCube({0, 0, 2, 1}, L, 100))
    for (const TVec3& p : face) EXPECT_EXT_NEAR(p.z, 50, 1e-15L);
}

TEST(PlaneInCube, DiagonalSectionIsARegularHexagon) {
  const auto faces = PlaneInCube({1, 1, 1, 0}, L, 1);
  ASSERT_EQ(faces.size(), 6u);
  // On the face x = L the plane leaves y + z = -L, a segment from (L, -L, 0) to (L, 0, -L) of
  // length L·sqrt(2).
  const Extended side = L * sqrtl(2);
  for (const auto& face : faces) {
    ASSERT_EQ(face.size(), 2u);
    EXPECT_EXT_NEAR(Dist(face[0], face[1]), side, 1e-15L);
    for (const TVec3& p : face) {
      EXPECT_EXT_NEAR(Dist(p, {0, 0, 0}), side, 1e-15L);  // circumradius = side
      EXPECT_EXT_NEAR(p.x + p.y + p.z, 0, 1e-15L);
    }
  }
  // The six segments close up: every end is the end of exactly one other segment.
  for (size_t i = 0; i < faces.size(); ++i)
    for (const TVec3& p : faces[i]) {
      // A count of 0 would be a gap in the outline, and 2 or more a segment delivered twice.
      int shared = 0;
      for (size_t j = 0; j < faces.size(); ++j)
        for (const TVec3& q : faces[j]) shared += j != i && Dist(p, q) < 1e-15L;
      EXPECT_EQ(shared, 1);
    }
}

TEST(PlaneInCube, NothingForPlanesThatMissTheCubeOrHaveNoNormal) {
  EXPECT_TRUE(PlaneInCube({0, 0, 1, 2 * L}, L, 1).empty());
  // The sum x + y + z reaches at most 3·L, at a corner, so 3.1·L just misses.
  EXPECT_TRUE(PlaneInCube({1, 1, 1, 3.1L * L}, L, 1).empty());
  EXPECT_TRUE(PlaneInCube({0, 0, 0, 0}, L, 1).empty());
}

TEST(SpherePolylines, ThirteenMeridiansAndThirteenLatitudeCircles) {
  const TVec3 M{1, -2, 0.5L};
  const Extended r = 2, s = 10;
  const TVec3 C{10, -20, 5};
  const auto lines = SpherePolylines(M, r, s);
  ASSERT_EQ(lines.size(), 26u);
  for (const auto& line : lines) {
    // 120 steps of 3 degrees plus the repeated first point, hence index 30 is 90 degrees.
    ASSERT_EQ(line.size(), 121u);
    ExpectVec(line.front(), line.back(), 1e-14L);  // closed
    for (const TVec3& p : line) EXPECT_EXT_NEAR(Dist(p, C), 20, 1e-14L);
  }
  for (int i = 0; i <= 12; ++i) {
    const Extended a = i * 15 * 3.14159265358979323846L / 180;
    ExpectVec(lines[i][0], {C.x + 20 * cosl(a), C.y + 20 * sinl(a), C.z}, 1e-14L);  // starts on the equator
    ExpectVec(lines[i][30], {C.x, C.y, C.z + 20}, 1e-14L);                          // north pole at 90 degrees
  }
  // Each meridian is a full circle: index 45 on longitude 0 is 135 degrees, past the pole, which
  // is latitude 45 on longitude 180.
  ExpectVec(lines[0][45], lines[12][15], 1e-14L);  // longitudes 0 and 180: one circle
  for (int i = -6; i <= 6; ++i) {
    // The latitude circles follow the 13 meridians, from -90 to 90 degrees; at both ends the
    // radius shrinks to 0 but the points remain.
    const auto& circle = lines[13 + i + 6];
    const Extended z = C.z + 20 * sinl(i * 15 * 3.14159265358979323846L / 180);
    for (const TVec3& p : circle) EXPECT_EXT_NEAR(p.z, z, 1e-14L);
    ExpectVec(circle[30], {C.x, C.y + 20 * cosl(i * 15 * 3.14159265358979323846L / 180), z}, 1e-14L);
  }
  for (const auto& line : SpherePolylines(M, 0, s))
    for (const TVec3& p : line) ExpectVec(p, C);
}

TEST(CirclePolyline, LiesInThePlaneAtTheRadius) {
  const TVec3 M{1, 2, 3};
  const TVec3 normals[] = {{0, 0, 5}, {1, 2, 3}, {2, -1, 0}, {3, 0, 0}, {0, 0, 0}};
  for (const TVec3& n : normals) {
    const auto line = CirclePolyline(M, 1.5L, n, 2);
    ASSERT_EQ(line.size(), 121u);
    ExpectVec(line.front(), line.back(), 1e-14L);
    for (const TVec3& p : line) {
      const TVec3 d{p.x - 2, p.y - 4, p.z - 6};
      EXPECT_EXT_NEAR(sqrtl(d.x * d.x + d.y * d.y + d.z * d.z), 3, 1e-15L);
      // With the zero vector itself the product below would be 0 for any point and check nothing.
      const TVec3 m = (n.x == 0 && n.y == 0 && n.z == 0) ? TVec3{1, 0, 0} : n;  // zero normal: y-z plane
      EXPECT_EXT_NEAR(d.x * m.x + d.y * m.y + d.z * m.z, 0, 1e-14L);
    }
  }
}
