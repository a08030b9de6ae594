// The solids' computation without a display: the check of their givens, the sketches at the
// pixels of a 176-pixel square (the side at zoom 100), and the cylinder's cubic at small sizes.
#include <gtest/gtest.h>

#include <algorithm>

#include "geometry3d/calc/UPlatonCalc.h"
#include "geometry3d/calc/UkegelCalc.h"
#include "geometry3d/calc/Ukugel1Calc.h"
#include "geometry3d/calc/UprismaCalc.h"
#include "geometry3d/calc/UpyraCalc.h"
#include "geometry3d/calc/UzylCalc.h"

namespace {

constexpr int S = 176;

// The line of the sketch between the two pixels (either way round), or nullptr.
const TSketchItem* FindLine(const TSketch& sketch, int x1, int y1, int x2, int y2) {
  for (const TSketchItem& i : sketch)
    if (i.kind == TSketchKind::Line && ((i.x1 == x1 && i.y1 == y1 && i.x2 == x2 && i.y2 == y2) ||
                                        (i.x1 == x2 && i.y1 == y2 && i.x2 == x1 && i.y2 == y1)))
      return &i;
  return nullptr;
}

void ExpectLine(const TSketch& sketch, int x1, int y1, int x2, int y2, TColor color, TSketchPen pen) {
  const TSketchItem* line = FindLine(sketch, x1, y1, x2, y2);
  ASSERT_NE(line, nullptr) << "(" << x1 << ", " << y1 << ") - (" << x2 << ", " << y2 << ")";
  EXPECT_EQ(line->color, color);
  EXPECT_EQ(line->pen, pen);
}

TEST(SolidGivens, MessagesByCount) {
  struct Case {
    Extended v[8];
    int ok[8];
    int needed, message, firstFailed;
  } cases[] = {
      {{0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1}, 1, 3, 0},
      {{0, 0, 2, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1}, 1, 0, 0},
      {{0, -2, 0, 0, 0, 0, 0, 0}, {1, 0, 1, 1, 1, 1, 1, 1}, 1, 3, 1},      // negative: not given
      {{0, 0, 0, 1e16L, 0, 0, 0, 0}, {1, 1, 1, 0, 1, 1, 1, 1}, 1, 22, 3},  // above the limit
      {{0, 2, 0, 1e16L, 0, 0, 0, 0}, {1, 1, 1, 0, 1, 1, 1, 1}, 1, 4, 3},   // too many first
      {{0, 1, 0, 0, 0, 0, 0, 2}, {1, 1, 1, 1, 1, 1, 1, 1}, 2, 0, 0},
      {{0, 1, -1, 0, 0, 0, 0, 2}, {1, 1, 0, 1, 1, 1, 1, 1}, 2, 22, 2},
      {{0, 1, -1, 0, 0, 0, 0, 0}, {1, 1, 0, 1, 1, 1, 1, 1}, 2, 3, 2},
      {{0, 1, 1, 1, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1}, 2, 4, 0},
  };
  for (const Case& c : cases) {
    const TGivens g = CountGivens(c.v, c.ok, 7);
    EXPECT_EQ(GivensMessage(g, c.needed), c.message);
    EXPECT_EQ(g.firstFailed, c.firstFailed);
  }
  const Extended v[8] = {0, 1, 0, 0, 0, 0, 0, 2};
  const int ok[8] = {1, 1, 1, 1, 1, 1, 1, 1};
  EXPECT_EQ(CountGivens(v, ok, 7).mask, 1 | 64);
}

TEST(PlatonSketch, TetrahedronAndCubeAtTheirPixels) {
  const TSketch t = TetraSolid.sketch(S);
  // A (17, 95), B (29, 158), C (164, 95), D (70, 11): the visible edges red and solid, the back
  // edge A-C dotted, the altitude blue.
  for (const auto& [x1, y1, x2, y2] : {std::array{17, 95, 29, 158}, {29, 158, 164, 95}, {164, 95, 70, 11},
                                      {70, 11, 17, 95}, {29, 158, 70, 11}})
    ExpectLine(t, x1, y1, x2, y2, clRed, TSketchPen::Solid);
  ExpectLine(t, 17, 95, 164, 95, clRed, TSketchPen::Dot);
  ExpectLine(t, 70, 118, 70, 11, clBlue, TSketchPen::Dot);
  ExpectLine(t, 29, 158, (17 + 164) / 2, 95, clGreen, TSketchPen::Dot);  // midpoints in pixels
  const TSketch h = HexaSolid.sketch(S);
  ExpectLine(h, 17, 158, 120, 158, clRed, TSketchPen::Solid);  // front corner (0, 0)
  ExpectLine(h, 120, 55, 164, 11, clRed, TSketchPen::Solid);   // back corner (10, 10)
  ExpectLine(h, 17, 158, 61, 114, clRed, TSketchPen::Dash);
}

TEST(PlatonSketch, OctahedronIcosahedronDodecahedron) {
  ExpectLine(OktaSolid.sketch(S), 88, 149, 88, 26, clBlue, TSketchPen::Dot);  // U-T
  const TSketch i = IkosaSolid.sketch(S);
  auto I = [](Extended x, Extended y) {
    return std::pair{SketchTrunc(S / 15.0L + x * S / 15), SketchTrunc(0.9L * S - y * S / 16)};
  };
  ExpectLine(i, 85, 158, 85, 9, clBlue, TSketchPen::Dot);  // I11-I12
  const auto [x2, y2] = I(5.4L, 3.0L);
  const auto [x3, y3] = I(11.7L, 3.4L);
  const auto [x4, y4] = I(10.5L, 4.2L);
  ExpectLine(i, x3, y3, x4, y4, clRed, TSketchPen::Dot);  // to the hidden vertex I4
  ExpectLine(i, 85, 158, x4, y4, clRed, TSketchPen::Dot);
  ExpectLine(i, x2, y2, x3, y3, clRed, TSketchPen::Solid);
  const TSketch d = DodekaSolid.sketch(S);
  EXPECT_EQ(d[0].x1, SketchTrunc(S / 15.0L + 0.1L * S / 15));  // the outline starts at D10
  EXPECT_EQ(std::pair(d[0].x2, d[0].y2), std::pair(30, 127));  // D1
  EXPECT_EQ(std::count_if(d.begin(), d.end(), [](const TSketchItem& x) { return x.color == clRed; }), 30);
}

TEST(SolidSketches, FollowTheSide) {
  // Twice the side puts every point at about twice the pixel.
  for (auto sketch : {TetraSolid.sketch, HexaSolid.sketch, OktaSolid.sketch, DodekaSolid.sketch,
                      IkosaSolid.sketch, Kugel1Sketch, ZylSketch, PyraSketch, KegelSketch}) {
    const TSketch a = sketch(S), b = sketch(2 * S);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); ++k) {
      EXPECT_NEAR(b[k].x1, 2 * a[k].x1, 2);
      EXPECT_NEAR(b[k].y2, 2 * a[k].y2, 2);
      EXPECT_GE(std::min({a[k].x1, a[k].x2, a[k].y1, a[k].y2}), 0);
      EXPECT_LE(std::max({a[k].x1, a[k].x2, a[k].y1, a[k].y2}), S);
    }
  }
}

TEST(SolidSketches, PrismHidesItsBackEdges) {
  for (int n : {3, 4, 7, 99}) {
    const TSketch p = PrismaSketch(S, n);
    const auto red = std::count_if(p.begin(), p.end(), [](const TSketchItem& x) { return x.color == clRed; });
    EXPECT_EQ(red, 2 * n);
    const auto dotted = std::count_if(p.begin(), p.begin() + n, [](const TSketchItem& x) { return x.pen == TSketchPen::Dot; });
    EXPECT_GT(dotted, 0);
    EXPECT_LT(dotted, n);
  }
  // The cylinder: its ellipses and arcs lie in the boxes of its sketch (twelfths of the side).
  const TSketch z = ZylSketch(S);
  EXPECT_EQ(z[0].kind, TSketchKind::Ellipse);
  EXPECT_EQ((std::array{z[0].x1, z[0].y1, z[0].x2, z[0].y2}), (std::array{14, 14, 161, 44}));
  EXPECT_EQ(z.back().kind, TSketchKind::Arc);
  EXPECT_EQ(z.back().pen, TSketchPen::Dot);
  EXPECT_EQ((std::array{z.back().sx, z.back().ex}), (std::array{161, 14}));
}

TEST(ZylCubic, DoubleRootAtAnySize) {
  // V and O of r = 0.02, h = 0.01: three real roots, the larger positive one is 0.02.
  const Extended r = 0.02L, h = 0.01L;
  const TSolidValues q = ZylValues(r, h);
  EXPECT_NEAR(static_cast<double>(ZylCubicRadius(q[4], q[7])), 0.02, 1e-15);
  // h = 2·r: a double root, at 1 and at 1e-4.
  for (const Extended s : {1.0L, 1e-4L}) {
    const TSolidValues d = ZylValues(s, 2 * s);
    EXPECT_NEAR(static_cast<double>(ZylCubicRadius(d[4], d[7]) / s), 1.0, 1e-9);
  }
}

}  // namespace
