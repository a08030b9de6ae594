// The solids' computation without a display: the check of their givens, the sketches at the
// pixels of a 176-pixel square (the side at zoom 100), the cylinder's cubic at small sizes, and
// every solid at sizes from 1e-12 to 1e12 with each value shown at its own size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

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

TEST(SolidValues, ShownAtTheSolidsOwnSize) {
  auto ends = [](const std::string& line, const std::string& tail) {
    return line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
  };
  // A cube of edge 1e-7: its volume 1E-21 and surface 6E-14.
  const TPlatonResult cube = PlatonCalculate(HexaSolid, 1, 1e-7L);
  EXPECT_TRUE(ends(cube.lines[7], "= 1E-21")) << cube.lines[7];
  EXPECT_TRUE(ends(cube.lines[8], "= 6E-14")) << cube.lines[8];
  // A sphere of radius 1e-10: surface 4π·1e-20, volume 4/3·π·1e-30.
  const TKugel1Result sphere = Kugel1Calculate(1, 1e-10L, 0);
  EXPECT_TRUE(ends(sphere.lines[5], "= 1.2566371E-19")) << sphere.lines[5];
  EXPECT_TRUE(ends(sphere.lines[6], "= 4.1887902E-30")) << sphere.lines[6];
  // A square prism as thin as a needle, edge 1e-10 and height 1: base and volume 1E-20.
  TSolidValues needle{};
  needle[1] = 1e-10L;
  needle[2] = 1;
  const TSolid2Result prism = PrismaCalculate(4, needle);
  ASSERT_EQ(prism.message, 0);
  EXPECT_TRUE(ends(prism.lines[7], "= 1E-20")) << prism.lines[7];
  EXPECT_TRUE(ends(prism.lines[8], "= 1E-20")) << prism.lines[8];
  // What rounding leaves of a vanishing volume of a unit solid still shows as 0.
  const TSolidScale unit = SolidScale(PrismaValues(4, 1, 1).data(), "llllvaa", 7);
  EXPECT_TRUE(ends(WriteQuantity(IPrisma, 6, 1e-25L, unit.volume), "= 0"));
}

namespace {

// The number of a result line: the text after its last " = ".
long double ShownValue(const std::string& line) { return std::stold(line.substr(line.rfind(" = ") + 3)); }

// Whether a line shows v to its 8 significant digits (a value shown as 0 where v is not fails).
bool ShowsValue(const std::string& line, long double v) {
  return std::fabs(ShownValue(line) - v) <= 5.00001e-8L * std::fabs(v);
}

}  // namespace

TEST(SolidValues, PlatonicSolidsAtEverySize) {
  // Each solid from each row at the sizes 1e-12 and 1e12 shows what it shows at size 1, scaled
  // by the power of ten of each quantity's kind (five lengths, the volume, the surface).
  const int dims[7] = {1, 1, 1, 1, 1, 3, 2};
  for (const TPlatonSolid* solid : {&TetraSolid, &HexaSolid, &OktaSolid, &DodekaSolid, &IkosaSolid}) {
    const TPlatonResult unit = PlatonCalculate(*solid, 1, 2.5L);
    for (int e : {-12, 12}) {
      for (int row = 1; row <= 7; ++row) {
        const long double given = unit.q[row] * powl(10, e * dims[row - 1]);
        const TPlatonResult r = PlatonCalculate(*solid, row, given);
        for (int k = 1; k <= 7; ++k) {
          const long double v = ShownValue(unit.lines[k + 1]) * powl(10, e * dims[k - 1]);
          EXPECT_TRUE(ShowsValue(r.lines[k + 1], v))
              << GetText(solid->topic, 0) << " from row " << row << " at 1e" << e << ": " << r.lines[k + 1];
        }
      }
    }
  }
}

TEST(SolidValues, SolidsFromTwoGivensAtEverySize) {
  // Every pair of givens that fixes a prism (n = 5), cylinder, pyramid or cone, at the sizes
  // 1, 1e-3, 1e3, 1e-12 and 1e12: each quantity shown as the exact value (mpmath) to 8 digits.
  struct Case {
    std::string name, section, body;
    std::vector<double> values;
  };
  std::vector<Case> cases;
  auto Row = [&](const char* name, const char* section, const char* body, std::vector<double> values) {
    cases.push_back({name, section, body, values});
  };
#include "tests/geometry3d/forms/SolidsPairs.inc"
#include "tests/geometry3d/calc/SolidsPairsScaled.inc"
  const std::map<std::string, std::vector<std::string>> keys = {
      {"prisma", {"a", "h", "ru", "ri", "V", "G", "O"}},
      {"zyl", {"r", "h", "u", "V", "G", "M", "O"}},
      {"pyra", {"a", "s", "h1", "h2", "V", "O", "F"}},
      {"kegel", {"r", "h", "s", "V", "M", "G", "O"}}};
  for (const Case& c : cases) {
    TSolidValues givens{};
    int n = 3;
    for (size_t from = 0; from < c.body.size();) {
      const size_t end = std::min(c.body.find('\n', from), c.body.size()), eq = c.body.find('=', from);
      const std::string key = c.body.substr(from, eq - from);
      const long double value = std::stold(c.body.substr(eq + 1, end - eq - 1));
      if (key == "n") n = static_cast<int>(value);
      const std::vector<std::string>& rows = keys.at(c.section);
      for (size_t k = 0; k < rows.size(); ++k)
        if (rows[k] == key) givens[k + 1] = value;
      from = end + 1;
    }
    const TSolid2Result r = c.section == "prisma" ? PrismaCalculate(n, givens)
                            : c.section == "zyl"  ? ZylCalculate(givens)
                            : c.section == "pyra" ? PyraCalculate(givens)
                                                  : KegelCalculate(givens);
    ASSERT_EQ(r.message, 0) << c.name;
    const size_t first = c.section == "prisma" ? 3 : 2;  // the prism shows n first
    ASSERT_EQ(r.lines.size(), first + 7) << c.name;
    for (size_t k = 0; k < 7; ++k)
      EXPECT_TRUE(ShowsValue(r.lines[first + k], c.values[k])) << c.name << ": " << r.lines[first + k];
  }
}
