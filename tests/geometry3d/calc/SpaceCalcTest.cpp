// The computations of the intersection, through-points and distance worksheets in space, with
// no display: givens that touch or run parallel up to rounding, degenerate givens and their
// messages, points in one plane at every scale, and the scene items (everything inside the
// cube, marks where they belong).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>

#include "core/calc/MathFault.h"
#include "core/calc/UGeometry.h"
#include "geometry3d/calc/UabstpeCalc.h"
#include "geometry3d/calc/UabstpgCalc.h"
#include "geometry3d/calc/UebeneCalc.h"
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

namespace {

// A figure typed at the size s and moved by c: points p become c + s·p, lengths s times as
// long; directions and normals stay.
struct TPlacing {
  Extended s;
  TVec3 c;
  Extended ratio;  // |c| against s: how far out the figure lies in units of its own size
};
TVec3 Placed(const TPlacing& w, TVec3 p) { return {w.c.x + w.s * p.x, w.c.y + w.s * p.y, w.c.z + w.s * p.z}; }

// Sizes 1e-12, 1 and 1e12, each at the origin and 1e6 and 1e9 of its own size out.
std::vector<TPlacing> Placings() {
  std::vector<TPlacing> all;
  for (Extended s : {1e-12L, 1.0L, 1e12L})
    for (Extended k : {0.0L, 1e6L, 1e9L}) all.push_back({s, {k * s, -2 * k * s, 3 * k * s}, 3 * k});
  return all;
}

// What rounding may leave of a value of the figure: the digits a coordinate of the placing
// keeps, times how much the value amplifies them.
Extended Tolerance(const TPlacing& w, Extended amplification) {
  return w.s * (1e-17L + 4e-18L * w.ratio) * amplification;
}

void ExpectPoint(TVec3 got, TVec3 want, Extended tol, const std::string& what) {
  EXPECT_EXT_NEAR(got.x, want.x, tol) << what;
  EXPECT_EXT_NEAR(got.y, want.y, tol) << what;
  EXPECT_EXT_NEAR(got.z, want.z, tol) << what;
}

std::string Where(const char* what, const TPlacing& w) {
  std::ostringstream text;
  text << what << " at size " << static_cast<double>(w.s) << ", " << static_cast<double>(w.ratio) << " out";
  return text.str();
}

}  // namespace

// The same figure typed at any size and far from the origin has the same answer: the same
// number of points, touching or not, and the values moved and scaled with it. The values at
// size 1 were computed with mpmath.
TEST(SpaceIntersections, SameShapeAtEverySizeAndPlace) {
  const struct {
    const char* what;
    TVec3 m;
    Extended r;
    TVec3 p, u;
    int message, points;
    TVec3 s1, s2;
    Extended chord, farthest, amplification;
  } lines[] = {
      {"secant", {1, 2, 2}, 3, {0, 0, 0}, {2, 2, 0}, 0, 2, {0, 0, 0}, {3, 3, 0}, 4.242640687119285146405L, 1e9L, 10},
      {"secant, point typed far along g", {0, 0, 0}, 1, {1e7L, 0, 0}, {1, 0, 0}, 0, 2, {-1, 0, 0}, {1, 0, 0}, 2,
       1e9L, 1e2L},
      {"secant nearly touching, point typed far along g", {0, 0, 0}, 1, {1e7L, 1 - 1e-9L, 0}, {1, 0, 0}, 0, 2,
       {-4.472135953881545403929e-5L, 1 - 1e-9L, 0}, {4.472135953881545403929e-5L, 1 - 1e-9L, 0},
       8.944271907763090807857e-5L, 1e6L, 1e5L},
      {"tangent", {0, 0, 0}, 1, {-2, 1, 0}, {1, 0, 0}, 0, 1, {0, 1, 0}, {0, 1, 0}, 0, 1e9L, 10},
      {"tangent in decimals", {0.1L, 0.2L, 0.3L}, 0.7L, {0.1L, 0.9L, -5.3L}, {0, 0, 0.1L}, 0, 1, {0.1L, 0.9L, 0.3L},
       {0.1L, 0.9L, 0.3L}, 0, 1e9L, 10},
      {"missing", {0, 0, 0}, 1, {-2, 1.5L, 0}, {1, 0, 0}, 19, 0, {}, {}, 0, 1e9L, 1},
      {"missing by a little", {0, 0, 0}, 1, {-2, 1 + 1e-9L, 0}, {1, 0, 0}, 19, 0, {}, {}, 0, 1e6L, 1},
      // 2^-43 (about 1.1e-13) of the radius inside the rim: two points, not a point of contact
      // (where the coordinates can hold the difference).
      {"secant 2^-43 inside the rim", {0, 0, 0}, 1, {-2, 1 - 0x1p-43L, 0}, {1, 0, 0}, 0, 2,
       {-4.768371582031114474728439e-7L, 1 - 0x1p-43L, 0}, {4.768371582031114474728439e-7L, 1 - 0x1p-43L, 0},
       9.536743164062228949456878e-7L, 1, 1e5L},
  };
  const struct {
    const char* what;
    TVec4 e;
    TVec3 M;
    Extended r;
    int message;
    TVec3 m;
    Extended r1, farthest, amplification;
  } planes[] = {
      {"circle", {2, -1, 2, 4}, {1, 1, 1}, 2, 0, {1.222222222222222222222L, 0.8888888888888888888889L, 1.222222222222222222222L},
       1.972026594366538680856L, 1e9L, 10},
      {"circle, negative radius", {2, -1, 2, 4}, {1, 1, 1}, -2, 0,
       {1.222222222222222222222L, 0.8888888888888888888889L, 1.222222222222222222222L}, 1.972026594366538680856L, 1e9L, 10},
      {"thin circle", {1, 0, 0, 1 - 1e-6L}, {0, 0, 0}, 1, 0, {0.999999L, 0, 0}, 0.001414213208819660261343L, 1e9L, 1e3L},
      {"touching", {0, 0, 1, 2}, {0, 0, 0}, 2, 0, {0, 0, 2}, 0, 1e9L, 10},
      {"touching in decimals", {0, 0, 1, 0.3L}, {0, 0, 0.1L}, 0.2L, 0, {0, 0, 0.3L}, 0, 1e9L, 10},
      {"missing", {0, 0, 1, 3}, {0, 0, 0}, 2, 16, {}, 0, 1e9L, 1},
      {"missing by a little", {0, 0, 1, 2 + 1e-9L}, {0, 0, 0}, 2, 16, {}, 0, 1e6L, 1},
      {"circle 2^-43 inside the rim", {0, 0, 1, 1 - 0x1p-43L}, {0, 0, 0}, 1, 0, {0, 0, 1 - 0x1p-43L},
       4.768371582031114474728439e-7L, 1, 1e5L},
  };
  const struct {
    const char* what;
    TVec3 m1;
    Extended r1;
    TVec3 m2;
    Extended r2;
    int message;
    TVec3 m;
    Extended r, farthest, amplification;
  } spheres[] = {
      {"meeting", {0, 0, 0}, 5, {4, 2, 0}, 3, 0, {3.6L, 1.8L, 0}, 2.966479394838265179485L, 1e9L, 10},
      {"thin lens", {0, 0, 0}, 1, {1.999999L, 0, 0}, 1, 0, {0.9999995L, 0, 0}, 9.999998749999921874990e-4L, 1e9L, 1e3L},
      {"touching outside", {0, 0, 0}, 0.5L, {0.8L, 0, 0}, 0.3L, 0, {0.5L, 0, 0}, 0, 1e9L, 10},
      {"touching inside", {0, 0, 0}, 5, {2, 0, 0}, 3, 0, {5, 0, 0}, 0, 1e9L, 10},
      {"apart", {0, 0, 0}, 5, {10, 0, 0}, 3, 15, {}, 0, 1e9L, 1},
      {"apart by a little", {0, 0, 0}, 5, {8 + 1e-9L, 0, 0}, 3, 15, {}, 0, 1e6L, 1},
      {"nested", {0, 0, 0}, 5, {1, 0, 0}, 3, 15, {}, 0, 1e9L, 1},
      {"lens 2^-43 short of touching", {0, 0, 0}, 1, {2 - 0x1p-43L, 0, 0}, 1, 0, {1 - 0x1p-44L, 0, 0},
       3.371747880871474627538246e-7L, 1, 1e5L},
      // Centres one rounding step apart (sqrt(2)·sqrt(2) against 2) and equal radii: one sphere
      // typed twice, not a point of contact nor concentric spheres.
      {"one sphere typed twice", {0, sqrtl(2) * sqrtl(2), 0}, 5, {0, 2, 0}, 5, 36, {}, 0, 1e9L, 1},
      // Centres and radii that really differ by 1e-14 of the size: the smaller sphere touches the
      // larger one inside, as two circles do (where the coordinates can hold the difference).
      {"touching inside by 1e-14", {0, 0, 0}, 1 + 1e-14L, {1e-14L, 0, 0}, 1, 0, {1 + 1e-14L, 0, 0}, 0, 1, 10},
  };
  for (const TPlacing& w : Placings()) {
    for (const auto& c : lines) {
      if (w.ratio > 3 * c.farthest) continue;
      const std::string where = Where(c.what, w);
      TXGerK x{Placed(w, c.m), w.s * c.r, Placed(w, c.p), c.u};
      const int message = Message([&] { XGerKCalculate(x); });
      EXPECT_EQ(message, c.message) << where;
      if (message != 0 || c.message != 0) continue;
      const Extended tol = Tolerance(w, c.amplification);
      EXPECT_EQ(x.d > 0, c.points == 2) << where;
      ExpectPoint(x.s1, Placed(w, c.s1), tol, where);
      ExpectPoint(x.s2, Placed(w, c.s2), tol, where);
      EXPECT_EXT_NEAR(2 * x.half, w.s * c.chord, tol) << where;
    }
    for (const auto& c : planes) {
      if (w.ratio > 3 * c.farthest) continue;
      const std::string where = Where(c.what, w);
      const TVec3 n{c.e.x, c.e.y, c.e.z};
      TXEbKu x{{c.e.x, c.e.y, c.e.z, w.s * c.e.t + VecDot(n, w.c)}, Placed(w, c.M), w.s * c.r};
      const int message = Message([&] { XEbKuCalculate(x); });
      EXPECT_EQ(message, c.message) << where;
      if (message != 0 || c.message != 0) continue;
      const Extended tol = Tolerance(w, c.amplification);
      EXPECT_EQ(x.r1 == 0, c.r1 == 0) << where;
      ExpectPoint(x.m, Placed(w, c.m), tol, where);
      EXPECT_EXT_NEAR(x.r1, w.s * c.r1, tol) << where;
    }
    for (const auto& c : spheres) {
      if (w.ratio > 3 * c.farthest) continue;
      const std::string where = Where(c.what, w);
      TXKugel x{Placed(w, c.m1), Placed(w, c.m2), w.s * c.r1, w.s * c.r2};
      const int message = Message([&] { XKugelCalculate(x); });
      EXPECT_EQ(message, c.message) << where;
      if (message != 0 || c.message != 0) continue;
      const Extended tol = Tolerance(w, c.amplification);
      EXPECT_EQ(x.r == 0, c.r == 0) << where;
      ExpectPoint(x.m, Placed(w, c.m), tol, where);
      EXPECT_EXT_NEAR(x.r, w.s * c.r, tol) << where;
    }
  }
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
  // x + y + 100·z = -100: every trace point lies on the negative side of its axis and is marked,
  // those on the x and y axes far outside the cube; and (5|4|0), (3|8|-4), (7|8|-3), whose
  // trace point Sx(-9|0|0) lies outside the cube, Sy and Sz inside it.
  const struct {
    TEbene plane;
    std::vector<TVec3> marks;
  } planes[] = {{{{-100, 0, 0}, {0, -100, 0}, {0, 0, -1}}, {{-100, 0, 0}, {0, -100, 0}, {0, 0, -1}}},
                {{{5, 4, 0}, {3, 8, -4}, {7, 8, -3}}, {{-9, 0, 0}, {0, 18.0L / 7, 0}, {0, 0, 2.25L}}}};
  for (auto c : planes) {
    scene.Clear();
    EbeneCalculate(c.plane);
    const double k = 100 / double(EbeneExtent(c.plane));
    DrawEbene(scene, c.plane, 100, k);
    const std::vector<Rot3DItem> drawn = Marks(scene);
    ASSERT_EQ(drawn.size(), c.marks.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_DOUBLE_EQ(drawn[i].x1, k * double(c.marks[i].x));
      EXPECT_DOUBLE_EQ(drawn[i].y1, k * double(c.marks[i].y));
      EXPECT_DOUBLE_EQ(drawn[i].z1, k * double(c.marks[i].z));
    }
  }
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
