// The computations of the intersection, through-points and distance worksheets in space, with
// no display: givens that touch or run parallel up to rounding, degenerate givens and their
// messages, points in one plane at every scale, and the scene items (everything inside the
// cube, marks where they belong).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/calc/MathFault.h"
#include "geometry3d/calc/UabstpeCalc.h"
#include "geometry3d/calc/UabstpgCalc.h"
#include "geometry3d/calc/UebeneCalc.h"
#include "geometry3d/calc/Ukugel2Calc.h"
#include "geometry3d/calc/UxebeneCalc.h"
#include "geometry3d/calc/UxebkuCalc.h"
#include "geometry3d/calc/UxgerebCalc.h"
#include "geometry3d/calc/UxgerkCalc.h"
#include "geometry3d/calc/UxkugelCalc.h"
#include "tests/core/calc/ExtendedNear.h"

namespace {

constexpr Extended Third = 1.0L / 3;

// The message number the computation throws, 0 when it runs through.
int Message(const std::function<void()>& compute) {
  try {
    compute();
  } catch (const MathFault& f) {
    return f.message();
  }
  return 0;
}

// The largest coordinate of the scene's items in units of the half edge L.
double LargestCoordinate(const Rot3DModel& scene, double L) {
  double m = 0;
  for (const Rot3DItem& it : scene.Items())
    for (double v : {it.x1, it.y1, it.z1, it.x2, it.y2, it.z2}) m = std::max(m, std::fabs(v));
  return m / L;
}

std::vector<Rot3DItem> Marks(const Rot3DModel& scene) {
  std::vector<Rot3DItem> marks;
  for (const Rot3DItem& it : scene.Items())
    if (it.kind == Rot3DItem::kMark) marks.push_back(it);
  return marks;
}

}  // namespace

TEST(SpaceIntersections, TouchingUpToRoundingIsTouching) {
  // The line x = 0.1, y = 0.9 touches the sphere of radius 0.7 around (0.1, 0.2, 0.3), and the
  // line through (-2, 1, 1) along x the sphere of radius sqrt(2) around O.
  TXGerK a{{0.1L, 0.2L, 0.3L}, 0.7L, {0.1L, 0.9L, -5.3L}, {0, 0, 0.1L}};
  XGerKCalculate(a);
  EXPECT_EQ(a.d, 0);
  EXPECT_EXT_NEAR(a.s1.z, 0.3L, 1e-15L);
  EXPECT_EQ(a.s1.z, a.s2.z);
  TXGerK b{{0, 0, 0}, sqrtl(2), {-2, 1, 1}, {1, 0, 0}};
  XGerKCalculate(b);
  EXPECT_EQ(b.d, 0);
  EXPECT_EXT_NEAR(b.s1.x, 0, 1e-15L);

  // The plane z = 0.3 touches the sphere of radius 0.2 around (0, 0, 0.1).
  TXEbKu c{{0, 0, 1, 0.3L}, {0, 0, 0.1L}, 0.2L};
  XEbKuCalculate(c);
  EXPECT_EQ(c.r1, 0);
  EXPECT_EXT_NEAR(c.m.z, 0.3L, 1e-18L);

  // Spheres touching outside (0.5 + 0.3 = 0.8) and inside far from the origin.
  TXKugel d{{0, 0, 0}, {0.8L, 0, 0}, 0.5L, 0.3L};
  XKugelCalculate(d);
  EXPECT_EQ(d.r, 0);
  EXPECT_EXT_NEAR(d.m.x, 0.5L, 1e-18L);
  TXKugel e{{1000.1L, 0, 0}, {1000.4L, 0, 0}, 0.7L, 0.4L};
  XKugelCalculate(e);
  EXPECT_EQ(e.r, 0);
  EXPECT_EXT_NEAR(e.m.x, 1000.8L, 1e-13L);

  // Givens that really miss by a little stay apart.
  TXGerK miss{{0, 0, 0}, 1, {-2, 1 + 1e-9L, 0}, {1, 0, 0}};
  EXPECT_EQ(Message([&] { XGerKCalculate(miss); }), 19);
  TXEbKu away{{0, 0, 1, 2 + 1e-9L}, {0, 0, 0}, -2};
  EXPECT_EQ(Message([&] { XEbKuCalculate(away); }), 16);
  TXKugel apart{{0, 0, 0}, {8 + 1e-9L, 0, 0}, 5, 3};
  EXPECT_EQ(Message([&] { XKugelCalculate(apart); }), 15);
}

TEST(SpaceIntersections, ParallelUpToRoundingIsParallel) {
  // The line along (1, 1/3 - 1, -1/3) runs parallel to the plane x/3 + y/3 + z/3 = 1.
  TXGerEb g{{Third, Third, Third, 1}, {0, 0, 5}, {1, Third - 1, -Third}};
  XGerEbCalculate(g);
  EXPECT_TRUE(g.parallel);
  EXPECT_EXT_NEAR(g.d, 2 / sqrtl(3), 1e-17L);

  // Planes with opposite normals, and a plane typed with thirds.
  TXEbene opposite{{1, -1, 0, 1}, {-1, 1, 0, 1}};
  XEbeneCalculate(opposite);
  EXPECT_TRUE(opposite.parallel);
  EXPECT_EXT_NEAR(opposite.d, -sqrtl(2), 1e-17L);
  TXEbene thirds{{Third, Third, Third, 1}, {1, 1, 1, 5}};
  XEbeneCalculate(thirds);
  EXPECT_TRUE(thirds.parallel);
  EXPECT_EXT_NEAR(thirds.d, -2 / sqrtl(3), 1e-17L);
}

TEST(SpaceIntersections, DegenerateGivensGiveTheirMessages) {
  const struct {
    const char* what;
    std::function<void()> compute;
    int message;
  } cases[] = {
      {"plane without normal", [] { TXGerEb x{{0, 0, 0, 1}, {}, {1, 0, 0}}; XGerEbCalculate(x); }, 18},
      {"line without direction", [] { TXGerEb x{{0, 0, 1, 1}, {}, {}}; XGerEbCalculate(x); }, 10},
      {"second plane without normal", [] { TXEbene x{{0, 0, 1, 1}, {0, 0, 0, 1}}; XEbeneCalculate(x); }, 23},
      {"line at sphere without direction", [] { TXGerK x{{}, 1, {}, {}}; XGerKCalculate(x); }, 10},
      {"plane at sphere without normal", [] { TXEbKu x{{0, 0, 0, 1}, {}, 1}; XEbKuCalculate(x); }, 22},
      {"identical spheres", [] { TXKugel x{{1, 2, 3}, {1, 2, 3}, 2, 2}; XKugelCalculate(x); }, 36},
      {"concentric spheres", [] { TXKugel x{{}, {}, 1, 3}; XKugelCalculate(x); }, 15},
      {"nested spheres", [] { TXKugel x{{}, {1, 0, 0}, 5, 3}; XKugelCalculate(x); }, 15},
      {"collinear points", [] { TEbene x{{}, {1, 1, 1}, {2, 2, 2}}; EbeneCalculate(x); }, 8},
      {"point and line without direction", [] { AbstPGLines({"1", "0", "0"}, {1, 0, 0}, {}, {}); }, 10},
      {"point and plane without normal", [] { AbstPELines({"1", "0", "0"}, {1, 0, 0}, {0, 0, 0, 2}); }, 18},
  };
  for (const auto& c : cases) EXPECT_EQ(Message(c.compute), c.message) << c.what;
}

TEST(SpaceThroughPoints, FourPointsInOnePlaneAtEveryScale) {
  const struct {
    const char* what;
    TVec3 p[4];
  } coplanar[] = {
      {"on one circle", {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}}},
      {"in one plane", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 2, 0}}},
      {"untouched", {{}, {}, {}, {}}},
      {"near 1000 with decimals",
       {{1000.1L, 1000.2L, 1000.3L}, {1001.3L, 1000.5L, 1000.7L}, {1000.1L, 1001.2L, 1000.3L},
        {1000.7L, 1000.85L, 1000.5L}}},
      {"tiny", {{1e-7L, 0, 0}, {0, 1e-7L, 0}, {0, 0, 1e-7L}, {Third * 1e-7L, Third * 1e-7L, Third * 1e-7L}}},
      {"huge", {{1e12L, 0, 0}, {0, 1e12L, 0}, {0, 0, 1e12L}, {Third * 1e12L, Third * 1e12L, Third * 1e12L}}},
  };
  for (const auto& c : coplanar) EXPECT_EQ(Message([&] { Kugel2Lines(c.p); }), 9) << c.what;

  // The sphere around (1000.6, 1000.7, 1000.6) of radius 0.75 through four points near 1000.
  const TVec3 p[4] = {{1000.1L, 1000.2L, 1000.3L}, {1001.1L, 1000.2L, 1000.3L}, {1000.1L, 1001.2L, 1000.3L},
                      {1000.6L, 1000.7L, 1001.3L}};
  const std::vector<std::string> lines = Kugel2Lines(p);
  EXPECT_EQ(lines.back(), "  r = 0.75");
  // The sphere around (1e9, 1e9, 1e9) of radius 0.1.
  const Extended g = 1e9L;
  const TVec3 far[4] = {{g + 0.1L, g, g}, {g, g + 0.1L, g}, {g, g, g + 0.1L}, {g - 0.1L, g, g}};
  const std::vector<std::string> farLines = Kugel2Lines(far);
  EXPECT_EQ(std::vector<std::string>(farLines.end() - 8, farLines.end()),
            (std::vector<std::string>{"     | ->    | 1000000000 | |2 ", " K : | x   - | 1000000000 | |   = 0.01",
                                      "     |       | 1000000000 | |", "", "Mittelpunkt und Radius",
                                      "======================", "  M(1E9|1E9|1E9)", "  r = 0.1"}));
}

TEST(SpaceScenes, ObjectsStayInsideTheCube) {
  const double L = 100;
  auto check = [L](const char* what, Extended extent, const std::function<void(Rot3DModel&, Extended)>& draw) {
    Rot3DModel scene;
    scene.SetSize(2 * L, 2 * L);
    draw(scene, L / extent);
    EXPECT_FALSE(scene.Items().empty()) << what;
    EXPECT_LE(LargestCoordinate(scene, L), 1 + 1e-12) << what;
    EXPECT_GE(LargestCoordinate(scene, L), 0.2) << what;  // and fill a good part of it
  };
  TXKugel spheres{{-100, 0, 0}, {-101.5L, 0, 0}, 1, 1};
  XKugelCalculate(spheres);
  check("two spheres", XKugelExtent(spheres), [&](Rot3DModel& m, Extended s) { DrawXKugel(m, spheres, L, s); });
  TXEbKu negative{{1, 0, 0, -49}, {-50, 0, 0}, -2};
  XEbKuCalculate(negative);
  check("sphere of negative radius", XEbKuExtent(negative),
        [&](Rot3DModel& m, Extended s) { DrawXEbKu(m, negative, L, s); });
  TXGerK line{{0, -30, 0}, 1, {0, -30, 5}, {0, 0, 1}};
  XGerKCalculate(line);
  check("line and sphere", XGerKExtent(line), [&](Rot3DModel& m, Extended s) { DrawXGerK(m, line, L, s); });
  TXEbene planes{{0, 0, 1, 40}, {0, 0, 2, -120}};
  XEbeneCalculate(planes);
  check("parallel planes", planes.extent, [&](Rot3DModel& m, Extended s) { DrawXEbene(m, planes, L, s); });
  TXGerEb parallel{{0, 0, 1, -50}, {0, 3, -50}, {1, 0, 0}};
  XGerEbCalculate(parallel);
  check("line parallel to a plane", XGerEbExtent(parallel),
        [&](Rot3DModel& m, Extended s) { DrawXGerEb(m, parallel, L, s); });
}

TEST(SpaceScenes, MarksWhereTheyBelong) {
  Rot3DModel scene;
  TXGerK tangent{{0, 0, 0}, 1, {-2, 1, 0}, {1, 0, 0}};
  XGerKCalculate(tangent);
  DrawXGerK(scene, tangent, 100, 50);
  ASSERT_EQ(Marks(scene).size(), size_t(1));
  EXPECT_EQ(Marks(scene)[0].y1, 50.0);

  scene.Clear();
  TXEbKu touching{{0, 0, 1, 2}, {0, 0, 0}, 2};
  XEbKuCalculate(touching);
  DrawXEbKu(scene, touching, 100, 10);
  ASSERT_EQ(Marks(scene).size(), size_t(1));
  EXPECT_EQ(Marks(scene)[0].z1, 20.0);

  // The trace points of x + y + z = 1, and of x + y + 100·z = -100, whose trace points on the x
  // and y axes lie far outside the cube.
  scene.Clear();
  TEbene unit{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  EbeneCalculate(unit);
  DrawEbene(scene, unit, 100, 100 / EbeneExtent(unit));
  const std::vector<Rot3DItem> marks = Marks(scene);
  ASSERT_EQ(marks.size(), size_t(3));
  const double s = 100 / double(EbeneExtent(unit));
  EXPECT_DOUBLE_EQ(marks[0].x1, s);
  EXPECT_DOUBLE_EQ(marks[1].y1, s);
  EXPECT_DOUBLE_EQ(marks[2].z1, s);
  scene.Clear();
  TEbene steep{{-100, 0, 0}, {0, -100, 0}, {0, 0, -1}};
  EbeneCalculate(steep);
  DrawEbene(scene, steep, 100, 100 / EbeneExtent(steep));
  ASSERT_EQ(Marks(scene).size(), size_t(1));
  EXPECT_LE(LargestCoordinate(scene, 100), 1 + 1e-12);
}

TEST(SpaceIntersections, PlanesWhoseCoefficientsCannotBeMadeWhole) {
  // Coefficients 30 orders of magnitude apart: the point of the line is written as numbers, not
  // as fractions of rounded values, and lies on both planes.
  TXEbene x{{1e15L, 1e-15L, 3, 1e15L}, {-1e15L, 7e-13L, 1e15L, 1e-15L}};
  XEbeneCalculate(x);
  EXPECT_FALSE(x.parallel);
  EXPECT_EQ(x.den.y, 1);
  EXPECT_EXT_NEAR(x.x.y, 1 / (7e-28L + 1e-30L), 1e14L);
  EXPECT_EXT_NEAR(x.x.x + 1e-30L * x.x.y, 1, 1e-15L);
}
