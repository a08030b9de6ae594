// Plane figures at every size and place: the same figure typed at size 1, scaled by 1e-12 and
// 1e12 and moved far from the origin gives the same kind of answer (how many points, touching or
// not, how many triangles) and its values at that size; and the slim, flat and nearly upright
// figures whose digits the rounding of a formula used to eat. Reference values by mpmath (40
// digits); the scaled and moved ones are the same values scaled and moved.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/calc/ExtendedNear.h"
#include "core/calc/UExact.h"
#include "core/text/UText.h"
#include "geometry2d/calc/Udrei1Calc.h"
#include "geometry2d/calc/Udrei2Calc.h"
#include "geometry2d/calc/Udrei3Calc.h"
#include "geometry2d/calc/UkreisCalc.h"
#include "geometry2d/calc/Upoly1Calc.h"
#include "geometry2d/calc/Upoly2Calc.h"
#include "geometry2d/calc/Uxger2dCalc.h"
#include "geometry2d/calc/UxgerkrCalc.h"
#include "geometry2d/calc/UxkreisCalc.h"

namespace {

// A figure of size k placed at `at`: its lengths times k, its points times k plus at. Far from
// the origin means a million sizes away, and once a unit figure at 1e12.
struct Where {
  Extended k;
  TVec2 at;
};
const Where Wheres[] = {{1e-12L, {0, 0}}, {1, {0, 0}},           {1e12L, {0, 0}},         {1e-12L, {3e-6L, -4e-6L}},
                        {1, {3e6L, -4e6L}}, {1e12L, {3e18L, -4e18L}}, {1, {1e12L, 1e12L}}};

TVec2 Place(const Where& w, TVec2 p) { return {w.k * p.x + w.at.x, w.k * p.y + w.at.y}; }

// How far a point of a figure of size k at `at` may lie from its exact place: the rounding of
// the coordinates at that place and of the figure's own lengths.
Extended PointTol(const Where& w) { return 1e-16L * w.k + 4e-19L * (fabsl(w.at.x) + fabsl(w.at.y)); }

bool Near(TVec2 p, TVec2 q, Extended tol) { return fabsl(p.x - q.x) <= tol && fabsl(p.y - q.y) <= tol; }

std::string Text(TVec2 p) { return std::to_string(double(p.x)) + "|" + std::to_string(double(p.y)); }

// p and q are a and b, in either order.
void ExpectPair(TVec2 p, TVec2 q, TVec2 a, TVec2 b, Extended tol) {
  EXPECT_TRUE((Near(p, a, tol) && Near(q, b, tol)) || (Near(p, b, tol) && Near(q, a, tol)))
      << Text(p) << " / " << Text(q) << " instead of " << Text(a) << " / " << Text(b);
}

Extended Dist(TVec2 p, TVec2 q) { return hypotl(p.x - q.x, p.y - q.y); }

// The number after " = " of a result line.
long double Shown(const std::string& line) { return std::stold(line.substr(line.find(" = ") + 3)); }

class German : public testing::Test {
 protected:
  German() : saved_(Language) { Language = 0; }
  ~German() override { Language = saved_; }

 private:
  int saved_;
};

using FigureSize = German;

// ---- Two circles ----

struct CirclePair {
  const char* name;
  TVec2 m1;
  Extended r1;
  TVec2 m2;
  Extended r2;
  int count;
  TVec2 s1, s2;  // at size 1 about the origin
};

const CirclePair CirclePairs[] = {
    {"crossing", {0, 0}, 5, {7, 1}, 5, 2, {4, -3}, {3, 4}},
    {"crossing, centres level", {0, 0}, 5, {6, 0}, 5, 2, {3, 4}, {3, -4}},
    {"touching outside", {0, 0}, 2, {0, 5}, 3, 1, {0, 2}, {0, 0}},
    {"touching outside, slanted", {0, 0}, 5, {6, 8}, 5, 1, {3, 4}, {0, 0}},
    {"touching inside", {0, 0}, 5, {0, 2}, 3, 1, {0, 5}, {0, 0}},
    {"apart", {0, 0}, 1, {5, 0}, 1, 0, {0, 0}, {0, 0}},
    {"one inside the other", {0, 0}, 5, {1, 0}, 3, 0, {0, 0}, {0, 0}},
};

TEST(XKreisSize, SameAnswerAtEverySizeAndPlace) {
  for (const CirclePair& c : CirclePairs)
    for (const Where& w : Wheres) {
      SCOPED_TRACE(std::string(c.name) + " at size " + std::to_string(double(w.k)) + " at " + Text(w.at));
      const TXKreisGivens g{Place(w, c.m1), w.k * c.r1, Place(w, c.m2), w.k * c.r2};
      const TXKreisResult r = SolveXKreis(g);
      ASSERT_EQ(r.message, 0);
      ASSERT_EQ(r.count, c.count);
      const Extended tol = PointTol(w);
      if (c.count == 2) {
        EXPECT_TRUE(Near(r.s1, Place(w, c.s1), tol)) << Text(r.s1);
        EXPECT_TRUE(Near(r.s2, Place(w, c.s2), tol)) << Text(r.s2);
      } else if (c.count == 1) {
        EXPECT_TRUE(Near(r.s1, Place(w, c.s1), tol)) << Text(r.s1);
      }
      // The points lie on both circles.
      for (int i = 0; i < c.count; ++i) {
        const TVec2 s = i == 0 ? r.s1 : r.s2;
        EXPECT_EXT_NEAR(Dist(s, g.m1), g.r1, 2 * tol);
        EXPECT_EXT_NEAR(Dist(s, g.m2), g.r2, 2 * tol);
      }
    }
}

// Centres whose heights differ by one rounding step or a little more: the common chord comes
// from the distance of the centres, never from a slope that overflows.
TEST(XKreisSize, CentresOfNearlyEqualHeight) {
  const Extended y1 = sqrtl(2) * sqrtl(2);  // 2 up to one rounding step
  const struct {
    const char* name;
    TXKreisGivens g;
    int count;
    TVec2 s1, s2;
  } cases[] = {
      {"heights one step apart", {{0, y1}, 5, {8, 2}, 5}, 2, {4, 5}, {4, -1}},
      {"second inside the first", {{0, 0}, 5, {1, 1e-12L}, 3}, 0, {0, 0}, {0, 0}},
      {"heights 1e-9 apart",
       {{0, 0}, 5, {8, 1e-9L}, 5},
       2,
       {4.000000000374999999999999999992L, -2.999999999499999999934895833333L},
       {3.999999999625000000000000000008L, 3.000000000499999999934895833333L}},
      {"crossing at size 1e-9", {{0, 0}, 5e-9L, {7e-9L, 1e-9L}, 5e-9L}, 2, {4e-9L, -3e-9L}, {3e-9L, 4e-9L}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TXKreisResult r = SolveXKreis(c.g);
    ASSERT_EQ(r.message, 0);
    ASSERT_EQ(r.count, c.count);
    if (c.count == 2) ExpectPair(r.s1, r.s2, c.s1, c.s2, 1e-17L * c.g.r1);
  }
  // Circles that agree up to their rounding are one circle typed twice.
  EXPECT_EQ(SolveXKreis({{0, y1}, 5, {0, 2}, 5}).message, 6);
  EXPECT_EQ(SolveXKreis({{0, 0}, 0.3L, {0, 0}, 0.1L + 0.2L}).message, 6);
}

// ---- Line and circle ----

struct LineCircle {
  const char* name;
  Extended a, b, c;  // a·x + b·y = c, against the circle of radius 5 about the origin
  int count;
  TVec2 s1, s2;
};

const LineCircle LineCircles[] = {
    {"level", 0, 1, 3, 2, {4, 3}, {-4, 3}},
    {"vertical", 1, 0, 3, 2, {3, 4}, {3, -4}},
    {"slanted", 4, -3, 0, 2, {3, 4}, {-3, -4}},
    {"touching", 3, 4, 25, 1, {3, 4}, {0, 0}},
    {"touching, level", 0, 1, 5, 1, {0, 5}, {0, 0}},
    {"passing by", 0, 1, 6, 0, {0, 0}, {0, 0}},
};

TEST(XGerKrSize, SameAnswerAtEverySizeAndPlace) {
  for (const LineCircle& l : LineCircles)
    for (const Where& w : Wheres) {
      SCOPED_TRACE(std::string(l.name) + " at size " + std::to_string(double(w.k)) + " at " + Text(w.at));
      const TXGerKrGivens g{l.a, l.b, w.k * l.c + l.a * w.at.x + l.b * w.at.y, w.at, 5 * w.k};
      const TXGerKrResult r = SolveXGerKr(g);
      ASSERT_EQ(r.message, 0);
      ASSERT_EQ(r.count, l.count);
      const Extended tol = PointTol(w);
      if (l.count >= 1) {
        EXPECT_TRUE(Near(r.s1, Place(w, l.s1), tol)) << Text(r.s1);
      }
      if (l.count == 2) {
        EXPECT_TRUE(Near(r.s2, Place(w, l.s2), tol)) << Text(r.s2);
      }
    }
}

// A nearly vertical line keeps the digits of its points: they lie on the circle and on the line.
TEST(XGerKrSize, NearlyVerticalLines) {
  const struct {
    Extended b;
    TVec2 s1, s2;
  } cases[] = {
      {1e-15L, {4.000000000000003L, -2.999999999999996L}, {3.999999999999997L, 3.000000000000004L}},
      {1e-10L, {4.00000000029999999996L, -2.999999999600000000012L}, {3.99999999969999999996L, 3.000000000400000000012L}},
      {sqrtl(2) * sqrtl(2) - 2, {4, 3}, {4, -3}},  // one rounding step
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(double(c.b));
    const TXGerKrResult r = SolveXGerKr({1, c.b, 4, {0, 0}, 5});
    ASSERT_EQ(r.count, 2);
    ExpectPair(r.s1, r.s2, c.s1, c.s2, 4e-18L);
    for (const TVec2 s : {r.s1, r.s2}) {
      EXPECT_EXT_NEAR(hypotl(s.x, s.y), 5, 4e-18L);
      EXPECT_EXT_NEAR(s.x + c.b * s.y, 4, 4e-18L);
    }
  }
}

// ---- Equations written back ----

// A given line is written with the digits it was typed with, at its own size, in whole numbers
// only where that is exact (the same equation typed k times as large is the same line); the
// chord of two circles at their size.
TEST_F(FigureSize, EquationsAtTheirSize) {
  for (const auto& [k, e] : {std::pair{1e-12L, "e-12"}, std::pair{1.0L, ""}, std::pair{1e12L, "e12"}}) {
    SCOPED_TRACE(double(k));
    const auto typed = [&](const std::string& t) { return TypedField(t + e); };
    // The same line typed with its coefficients k times as large.
    const TXGerKrResult line = SolveXGerKr({3 * k, 4 * k, 0.007000000025L * k, {0.001L, 0.001L}, 5e-12L});
    ASSERT_EQ(line.message, 0);
    EXPECT_EQ(line.lines[3], "  g : 3·x + 4·y = 0.007000000025");
    EXPECT_EQ(line.count, 1);  // the line lies 5e-12 from M: it touches
    const TXGer2dResult lines = SolveXGer2d({typed("3"), typed("4"), typed("7000.000025"), typed("1"), typed("-1"), typed("0")});
    ASSERT_EQ(lines.message, 0);
    EXPECT_EQ(lines.lines[0], "g : 3·x + 4·y = 7000.000025");
    EXPECT_EQ(lines.lines[1], "h : x - y = 0");
    EXPECT_EQ(SolveXGerKr({0, 1e-12L * k, 3e-12L * k, {0, 0}, 5e-12L * k}).lines[3], "  g : y = 3");
    EXPECT_EQ(SolveXGerKr({1e-20L * k, 1e-20L * k, 1e-20L * k, {0, 0}, 1e-20L * k}).lines[3], "  g : x + y = 1");
  }
  const TXGerKrResult tiny = SolveXGerKr({0, 1, 3e-19L, {0, 0}, 5e-19L});
  EXPECT_EQ(tiny.lines[3], "  g : y = 3E-19");
  EXPECT_EQ(tiny.lines[7], "  S1(4E-19|3E-19)");
  // The demonstration's two circles at 1e-20, 1e-12, 1 and 1e12: the chord 7·x + y = 25 at size
  // (at 1e-12 the explicit form is the shorter text: 7·x + y = 0.000000000025).
  const std::pair<Extended, const char*> chords[] = {
      {1e-20L, "  7·x + y = 2.5E-19"}, {1e-12L, "  y = -7x + 2.5E-11"}, {1, "  7·x + y = 25"}, {1e12L, "  7·x + y = 2.5E13"}};
  for (const auto& [k, text] : chords) {
    const TXKreisResult r = SolveXKreis({{0, 0}, 5 * k, {7 * k, k}, 5 * k});
    ASSERT_EQ(r.count, 2);
    EXPECT_EQ(r.lines.back(), text);
  }
}

// ---- Triangles from three quantities ----

struct TriangleRow {
  const char* name;
  TDrei sides, angles;
  // Each solution: its sides, angles and area at size 1.
  std::vector<std::vector<Extended>> solutions;
};

void ExpectSolutions(const TDrei2Result& r, const TriangleRow& t, Extended k, Extended tol) {
  ASSERT_EQ(r.message, 0);
  ASSERT_EQ(r.solutions.size(), t.solutions.size());
  for (std::size_t i = 0; i < t.solutions.size(); ++i) {
    const TTriangle& s = r.solutions[i];
    const std::vector<Extended>& e = t.solutions[i];
    const Extended got[7] = {s.s.a, s.s.b, s.s.c, s.w.a, s.w.b, s.w.c, s.uf.a};
    for (int j = 0; j < 7; ++j) {
      const Extended unit = j < 3 ? k : j < 6 ? 1 : k * k;
      EXPECT_EXT_NEAR(got[j], e[j] * unit, tol * fabsl(e[j] * unit)) << "solution " << i << " value " << j;
    }
  }
}

TEST(Drei2Size, SecondTriangleAndFlatTrianglesAtEverySize) {
  const Extended halfRoot3 = sqrtl(3) / 2;
  const TriangleRow rows[] = {
      // The opposite side 1e-5 longer than the height: two triangles at every size.
      {"two triangles",
       {1.00001L, 2, 0},
       {30, 0, 0},
       {{1.00001L, 2, 1.736522954704202785029L, 30, 89.74376655200674513272L, 60.25623344799325486728L,
         0.8682614773521013925146L},
        {1.00001L, 2, 1.727578660433551802026L, 30, 90.25623344799325486728L, 59.74376655200674513272L,
         0.8637893302167759010128L}}},
      // The opposite side as long as the height up to rounding: one right triangle.
      {"right triangle", {halfRoot3, 0, 1}, {60, 0, 0}, {{halfRoot3, 0.5L, 1, 60, 30, 90, halfRoot3 / 4}}},
      // Flat triangles: the given angles come back as typed, the area keeps its digits.
      {"two angles of 0.001",
       {0, 0, 2},
       {0.001L, 0.001L, 0},
       {{1.000000000152308709913L, 1.000000000152308709913L, 2, 0.001L, 0.001L, 179.998L,
         1.745329252171548808086e-5L}}},
      {"two angles of 1e-6",
       {0, 0, 2},
       {1e-6L, 1e-6L, 0},
       {{1.000000000000000152309L, 1.000000000000000152309L, 2, 1e-6L, 1e-6L, 179.999998L,
         1.745329251994329754143e-8L}}},
      {"angle of 179.999999 between the sides",
       {1, 1, 0},
       {0, 0, 179.999999L},
       {{1, 1, 1.999999999999999923846L, 5e-7L, 5e-7L, 179.999999L, 8.72664625997164744157e-9L}}},
      // Two sides equal up to the rounding of their terms: one isosceles triangle, not a second
      // one with a third side of 0.
      {"sides 3/sqrt(3) and sqrt(3)",
       {3 / sqrtl(3), sqrtl(3), 0},
       {30, 0, 0},
       {{1.732050807568877293527L, 1.732050807568877293527L, 3, 30, 30, 120, 1.299038105676657970146L}}},
      {"sides sqrt(2)·sqrt(2) and 2",
       {sqrtl(2) * sqrtl(2), 2, 0},
       {45, 0, 0},
       {{2, 2, 2.828427124746190097603L, 45, 45, 90, 2}}},
      // A slim triangle from its sides: the angles from the sides keep their digits.
      {"needle from its sides",
       {1, 1, 2 - 0x1p-50L},
       {0, 0, 0},
       {{1, 1, 2 - 0x1p-50L, 0.000001707547292503187745725L, 0.000001707547292503187745725L,
         179.9999965849054149936L, 2.980232238769529595639e-8L}}},
  };
  // Sizes near 1e-12 and 1e12 that scale the givens exactly, so that the needle stays the same.
  for (const TriangleRow& t : rows)
    for (const Extended k : {0x1p-40L, 1.0L, 0x1p40L}) {
      SCOPED_TRACE(std::string(t.name) + " at size " + std::to_string(double(k)));
      const TDrei2Result r = SolveDrei2({t.sides.a * k, t.sides.b * k, t.sides.c * k}, t.angles);
      // 1e-11: the rounding of 179.999999 is 7e-18, of the angles' 1e-6.
      ExpectSolutions(r, t, k, 1e-11L);
      for (const TTriangle& s : r.solutions) EXPECT_EXT_NEAR(s.w.a + s.w.b + s.w.c, 180, 1e-15L);
    }
  // Given angles come back exactly as typed.
  const TDrei2Result flat = SolveDrei2({0, 0, 2}, {0.001L, 0.001L, 0});
  ASSERT_EQ(flat.solutions.size(), 1u);
  EXPECT_EQ(flat.solutions[0].w.a, 0.001L);
  EXPECT_EQ(flat.solutions[0].w.b, 0.001L);
}

TEST(Drei2Size, DegenerateGivensStayRefused) {
  const struct {
    const char* name;
    TDrei sides, angles;
  } cases[] = {
      {"sides that close in decimals", {0.1L, 0.2L, 0.3L}, {0, 0, 0}},
      {"sides that close at 1e12", {1e12L, 2e12L, 3e12L}, {0, 0, 0}},
      {"angles that leave nothing", {0, 0, 2}, {90, 90, 0}},
      {"opposite side below the height", {0.999999L, 2, 0}, {30, 0, 0}},
      {"120° opposite a side as long as the other up to rounding", {3 / sqrtl(3), sqrtl(3), 0}, {120, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SolveDrei2(c.sides, c.angles).message, 5);
  }
}

// ---- Triangle from three points ----

// A needle, (0|0), (2|0), (1|1E-10), whose short sides add up to the long one in their last
// digit, is a triangle at every size and far from the origin, with its values at that size.
TEST(Drei3Size, NeedleAtEverySizeAndPlace) {
  const Extended alpha = 5.729577951308232087661e-9L;  // atan(1E-10) in degrees
  for (const Extended k : {0x1p-40L, 1.0L, 0x1p40L})
    for (const Extended at : {0.0L, 3e6L}) {
      SCOPED_TRACE("size " + std::to_string(double(k)) + ", " + std::to_string(double(at)) + " out");
      const TDrei3Result r = SolveDrei3({at * k, 0}, {(at + 2) * k, 0}, {(at + 1) * k, 1e-10L * k});
      ASSERT_EQ(r.message, 0);
      const TTriangle& t = r.t;
      EXPECT_EXT_NEAR(t.uf.a, 1e-10L * k * k, 1e-26L * k * k);
      EXPECT_EXT_NEAR(t.w.a, alpha, 1e-24L);
      EXPECT_EXT_NEAR(t.w.b, alpha, 1e-24L);
      EXPECT_EXT_NEAR(t.w.c, 180 - 2 * alpha, 1e-15L);
      EXPECT_EXT_NEAR(t.h.c, 1e-10L * k, 1e-26L * k);
      EXPECT_EXT_NEAR(t.ki.c, 5e-11L * k, 1e-26L * k);
      EXPECT_EXT_NEAR(t.ku.c, 5e9L * k, 1e-6L * k);
      EXPECT_EXT_NEAR(t.uf.b, 4 * k, 1e-17L * k);
    }
  // Points on one line, or coinciding, stay refused.
  EXPECT_EQ(SolveDrei3({0, 0}, {2, 0}, {1, 0}).message, 8);
  EXPECT_EQ(SolveDrei3({0, 0}, {2, 0}, {2, 0}).message, 8);
}

// ---- Right-angled triangle ----

TEST_F(FigureSize, RightTriangleShowsItsValuesAtItsSize) {
  for (const Extended k : {1e-12L, 1e-10L, 1.0L, 1e12L}) {
    SCOPED_TRACE(double(k));
    TRightTriangle g{};
    g[RtA] = 3 * k;
    g[RtB] = 4 * k;
    const TDrei1Result r = SolveRightTriangle(g);
    ASSERT_EQ(r.message, 0);
    ASSERT_EQ(r.lines.size(), 12u);
    // c, α, β, p, q, h, A as shown.
    const Extended expected[7] = {5 * k,    36.86989764584402129686L, 53.13010235415597870314L, 1.8L * k,
                                  3.2L * k, 2.4L * k,                  6 * k * k};
    // Eight digits shown.
    for (int i = 0; i < 7; ++i)
      EXPECT_EXT_NEAR(Shown(r.lines[5 + i]), expected[i], 5.01e-8L * expected[i]) << r.lines[5 + i];
  }
}

// ---- Circle and its parts ----

TEST_F(FigureSize, FlatArcFromArcAndHeight) {
  const struct {
    Extended b, h, r, w;
  } cases[] = {
      {1, 1e-4L, 1249.999983333332977778L, 0.04583662422162085936102L},
      {1e-12L, 1e-16L, 1.249999983333332977778e-9L, 0.04583662422162085936102L},
      {1e12L, 1e8L, 1249999983333332.977778L, 0.04583662422162085936102L},
      {10, 0.004L, 3124.999333333105777636L, 0.1833465335558039362727L},  // a 10-m arc with a 4-mm rise
      // A sector of 300 degrees and radius 1: of the two circles with this arc and height the one
      // with the larger angle.
      {5.235987755982988730771L, 1.866025403784438646764L, 1, 300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(double(c.b));
    TKreisGivens g;
    g.b = c.b;
    g.h = c.h;
    const TKreisResult r = KreisResultPage(g);
    ASSERT_EQ(r.message, 0);
    EXPECT_EXT_NEAR(r.k.r, c.r, 1e-15L * c.r);
    EXPECT_EXT_NEAR(r.k.w, c.w, 1e-15L * c.w);
  }
}

// Flat sectors from every pair that used to lose them: the solvers run down to neighbouring
// numbers, and the arc cosine of d/r near 1 is taken as 4·arcsin(√(h/(2r))). The same sectors at
// the sizes 2^-40, 1 and 2^40 (exact multiples) have the same angle.
TEST_F(FigureSize, FlatSectorsAtEverySize) {
  const struct {
    const char* name;
    TKreisGivens g;  // at size 1
    Extended r, w;   // radius and angle in degrees (mpmath)
  } cases[] = {
      {"arc 1e-10 and distance 1", {0, 0, 1e-10L, 0, 0, 1, 0}, 1, 5.729577951308232087661e-9L},
      {"chord 1e-10 and sector 5e-11", {0, 0, 0, 1e-10L, 5e-11L, 0, 0}, 1, 5.729577951308232087661e-9L},
      {"radius 1 and height 1e-12", {1, 0, 0, 0, 0, 0, 1e-12L}, 1, 1.620569369082925972647e-4L},
      {"distance 1 and height 1e-12", {0, 0, 0, 0, 0, 1, 1e-12L}, 1.000000000001L, 1.620569369082115687962e-4L},
      {"radius 6371000 and height 0.00001", {6371000, 0, 0, 0, 0, 0, 1e-5L}, 6371000, 2.030316870719133275320e-4L},
      {"arc 1 and chord 1 - 2^-40", {0, 0, 1, 1 - 0x1p-40L, 0, 0, 0}, 214039.6797106886129314097L,
       2.676876530114762228699e-4L},
  };
  for (const auto& c : cases)
    for (const Extended k : {0x1p-40L, 1.0L, 0x1p40L}) {
      SCOPED_TRACE(std::string(c.name) + " at size " + std::to_string(double(k)));
      TKreisGivens g = c.g;
      for (Extended* v : {&g.r, &g.b, &g.s, &g.d, &g.h}) *v *= k;
      g.A *= k * k;
      const TKreisResult r = KreisResultPage(g);
      ASSERT_EQ(r.message, 0);
      EXPECT_EXT_NEAR(r.k.r, c.r * k, 1e-15L * c.r * k);
      EXPECT_EXT_NEAR(r.k.w, c.w, 1e-15L * c.w);
    }
}

TEST_F(FigureSize, SmallCircleAndPolygonsShowTheirValues) {
  // The sector of radius 1e-10 and 60 degrees: b, s, A1, d, h, A2, then A and u.
  TKreisGivens g;
  g.r = 1e-10L;
  g.w = 60;
  const TKreisResult kreis = KreisResultPage(g);
  ASSERT_EQ(kreis.message, 0);
  const std::vector<std::string> tail(kreis.lines.begin() + 5, kreis.lines.end());
  const Extended sector[9] = {1.0471976e-10L, 1e-10L, 5.2359878e-21L, 8.660254e-11L, 1.339746e-11L,
                              9.0586074e-22L, 0, 3.1415927e-20L, 6.2831853e-10L};
  ASSERT_EQ(tail.size(), 9u);
  for (int i = 0; i < 9; ++i) {
    if (i == 6) continue;  // the empty line before the circle
    EXPECT_EXT_NEAR(Shown(tail[i]), sector[i], 1e-8L * sector[i]) << tail[i];
  }

  // A square of side k as a regular polygon and as a polygon: area k², perimeter 4k.
  for (const Extended k : {1e-12L, 1e-10L, 1e12L}) {
    SCOPED_TRACE(double(k));
    TPolyGivens square;
    square.n = 4;
    square.a = k;
    const TPolyResult regular = SolvePoly1(square);
    ASSERT_EQ(regular.lines.size(), 9u);
    EXPECT_EXT_NEAR(Shown(regular.lines[7]), 4 * k, 1e-8L * k);
    EXPECT_EXT_NEAR(Shown(regular.lines[8]), k * k, 1e-8L * k * k);
    std::array<TVec2, MaxVertices> p{};
    p[1] = {k, 0};
    p[2] = {k, k};
    p[3] = {0, k};
    const TPoly2Result polygon = ReportPolygon(p, 4);
    ASSERT_EQ(polygon.message, 0);
    EXPECT_EXT_NEAR(Shown(polygon.lines[0]), k * k, 1e-8L * k * k);
    EXPECT_EXT_NEAR(Shown(polygon.lines[2]), 4 * k, 1e-8L * k);
  }
}

// Vertices on one line typed in decimals have the area 0 and no centroid of the area, at the
// origin and far from it; a slim triangle keeps its area and its centroid at every size.
TEST(Poly2Size, AreaZeroOnlyWithinRounding) {
  for (const Extended at : {0.0L, 1e6L}) {
    SCOPED_TRACE(double(at));
    std::array<TVec2, MaxVertices> p{};
    p[0] = {at + 0.1L, at + 0.1L};
    p[1] = {at + 0.4L, at + 0.2L};
    p[2] = {at + 0.7L, at + 0.3L};
    const TPolygonFigures f = PolygonFigures(p, 3);
    EXPECT_EQ(f.area, 0);
    // No centroid of the area: its line says so instead of a point.
    const TPoly2Result report = ReportPolygon(p, 3);
    ASSERT_EQ(report.message, 0);
    const std::string& line = report.lines[8];
    EXPECT_EQ(line.substr(line.size() - GetText(IPoly2, 9).size()), GetText(IPoly2, 9)) << line;
  }
  for (const auto& [k, e] : {std::pair{1e-12L, "e-12"}, std::pair{1.0L, ""}, std::pair{1e12L, "e12"}}) {
    SCOPED_TRACE(double(k));
    const auto typed = [&](const std::string& t) { return TypedField(t + e); };
    std::array<TVec2, MaxVertices> p{};
    p[1] = {k, 0};
    p[2] = {k / 2, k * 1e-15L};
    const TPolygonFigures f = PolygonFigures(p, 3);
    EXPECT_EXT_NEAR(f.area, 5e-16L * k * k, 1e-30L * k * k);
    EXPECT_EXT_NEAR(f.fs.x, k / 2, 1e-18L * k);
    EXPECT_EXT_NEAR(f.fs.y, k * 1e-15L / 3, 1e-30L * k);
  }
}

}  // namespace
