#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/calc/ExtendedNear.h"
#include "core/text/UText.h"
#include "geometry2d/calc/Udrei2Calc.h"
#include "tests/ChartSettingsGuard.h"

namespace {

// Reference values of an independent construction (mpmath, 30 digits): C as the intersection
// of the circles about A and B, angles from the edge vectors, the circumcentre from equal
// distances, heights as distances from the opposite lines.
struct Expected {
  Extended a, b, c, alpha, beta, gamma, area, R, r, Cx, Cy;
};

void ExpectTriangle(const TTriangle& t, const Expected& e) {
  const Extended tol = 1e-12L;
  EXPECT_EXT_NEAR(t.s.a, e.a, tol);
  EXPECT_EXT_NEAR(t.s.b, e.b, tol);
  EXPECT_EXT_NEAR(t.s.c, e.c, tol);
  EXPECT_EXT_NEAR(t.w.a, e.alpha, tol);
  EXPECT_EXT_NEAR(t.w.b, e.beta, tol);
  EXPECT_EXT_NEAR(t.w.c, e.gamma, tol);
  EXPECT_EXT_NEAR(t.uf.a, e.area, tol);
  EXPECT_EXT_NEAR(t.uf.b, e.a + e.b + e.c, tol);
  EXPECT_EXT_NEAR(t.ku.c, e.R, tol);
  EXPECT_EXT_NEAR(t.ki.c, e.r, tol);
  EXPECT_EXT_NEAR(t.p3.x, e.Cx, tol);
  EXPECT_EXT_NEAR(t.p3.y, e.Cy, tol);
  EXPECT_EQ(t.p1.x, 1);
  EXPECT_EQ(t.p2.y, 1);
}

class LanguageGuard {
 public:
  explicit LanguageGuard(int language) : saved_(Language) { Language = language; }
  ~LanguageGuard() { Language = saved_; }

 private:
  int saved_;
};

}  // namespace

TEST(SolveDrei2, EachKindOfGivens) {
  const struct {
    const char* name;
    TDrei sides, angles;
    Expected e;
  } cases[] = {
      {"SSS", {3, 4, 5}, {0, 0, 0},
       {3, 4, 5, 36.869897645844021297L, 53.130102354155978703L, 90, 6, 2.5L, 1, 4.2L, 3.4L}},
      {"SWS", {5, 7, 0}, {0, 0, 40},
       {5, 7, 4.5140767585046156L, 45.396345397970773L, 94.603654602029227L, 40,
        11.248783169514438L, 3.5113283847412229L, 1.362326617952942L, 5.9153892762306872L,
        5.9838688047656673L}},
      {"WSW", {0, 0, 6}, {50, 60, 0},
       {4.8912448145754278L, 5.5296299106412577L, 6, 50, 60, 70, 12.70782679665368L,
        3.1925333174277364L, 1.5477649040387513L, 4.5543775927122861L, 5.2359422655512266L}},
      {"SWW, rotated to the side", {0, 7, 0}, {50, 0, 70},
       {6.191863516243425L, 7, 7.5954450259274878L, 50, 60, 70, 20.364569592946019L,
        4.0414518843273804L, 1.9593272069477115L, 5.4995132678057753L, 6.3623111018328462L}},
      {"SSW, one solution", {8, 6, 0}, {30, 0, 0},
       {8, 6, 12.612350909802295L, 30, 22.024312837042163L, 127.97568716295784L,
        18.918526364703442L, 8, 1.4217854280386076L, 6.1961524227066319L, 4}},
      {"SSW, right angle", {4, 8, 0}, {30, 0, 0},
       {4, 8, 6.9282032302755092L, 30, 90, 60, 13.856406460551018L, 4, 1.4641016151377546L,
        7.9282032302755092L, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TDrei2Result r = SolveDrei2(c.sides, c.angles);
    ASSERT_EQ(r.message, 0);
    ASSERT_EQ(r.solutions.size(), 1u);
    EXPECT_EQ(r.lines.size(), 12u);  // an empty line and the report
    ExpectTriangle(r.solutions[0], c.e);
  }
}

TEST(SolveDrei2, AmbiguousCaseListsBothTriangles) {
  LanguageGuard german(0);
  const TDrei2Result r = SolveDrei2({6, 8, 0}, {30, 0, 0});
  ASSERT_EQ(r.message, 0);
  ASSERT_EQ(r.solutions.size(), 2u);
  ExpectTriangle(r.solutions[0],
                 {6, 8, 11.400339185275089L, 30, 41.810314895778598L, 108.1896851042214L,
                  22.800678370550177L, 6, 1.7953050314987944L, 7.9282032302755092L, 5});
  ExpectTriangle(r.solutions[1],
                 {6, 8, 2.4560672752759298L, 30, 138.1896851042214L, 11.810314895778598L,
                  4.9121345505518596L, 6, 0.59699981391446937L, 7.9282032302755092L, 5});
  // An empty line, the first heading and report, an empty line, the dashes, an empty line, the
  // second heading and report.
  ASSERT_EQ(r.lines.size(), 1u + 1 + 11 + 3 + 1 + 11);
  EXPECT_EQ(r.lines[0], "");
  EXPECT_EQ(r.lines[1], "1. Lösung");
  EXPECT_EQ(r.lines[13], "");
  EXPECT_EQ(r.lines[14], std::string(61, '-'));
  EXPECT_EQ(r.lines[16], "2. Lösung");
  EXPECT_NE(r.lines[3].find("11.4003"), std::string::npos);
  EXPECT_NE(r.lines[18].find("2.45607"), std::string::npos);

  // d2 = 0.00282843 is small, but far above the rounding of the givens: two triangles.
  const TDrei2Result near = SolveDrei2({4.000001L, 8, 0}, {30, 0, 0});
  ASSERT_EQ(near.solutions.size(), 2u);
  EXPECT_EXT_NEAR(near.solutions[0].s.c, 6.931031657577032054L, 1e-15L);
  EXPECT_EXT_NEAR(near.solutions[1].s.c, 6.925374802973986294L, 1e-15L);
}

TEST(SolveDrei2, MessagesAndNonTriangles) {
  const struct {
    const char* name;
    TDrei sides, angles;
    int message;
  } cases[] = {
      {"a side shorter than the height", {3, 8, 0}, {30, 0, 0}, 5},
      {"sides against the triangle inequality", {1, 1, 3}, {0, 0, 0}, 5},
      {"degenerate sides", {1, 2, 3}, {0, 0, 0}, 5},
      {"three angles of 180", {0, 0, 0}, {50, 60, 70}, 6},
      {"three other angles", {0, 0, 0}, {50, 60, 80}, 5},
      {"one given", {5, 0, 0}, {0, 0, 0}, 3},
      {"four given", {3, 4, 5}, {0, 0, 90}, 4},
      {"no side, too few angles", {0, 0, 0}, {50, 60, 0}, 5},
      // No triangle has these; the formulas alone would list one.
      {"two angles above 180", {0, 0, 5}, {100, 90, 0}, 5},
      {"obtuse angle opposite the shorter side", {3, 5, 0}, {120, 0, 0}, 5},
      {"angle of 180 between the sides", {3, 4, 0}, {0, 0, 180}, 5},
      {"angle above 180 between the sides", {3, 4, 0}, {0, 0, 270}, 5},
      {"opposite angle above 180", {5, 1, 0}, {200, 0, 0}, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TDrei2Result r = SolveDrei2(c.sides, c.angles);
    EXPECT_EQ(r.message, c.message);
    EXPECT_TRUE(r.solutions.empty());
  }
}

TEST(TriangleReport, LinesOfTheThreeFourFiveTriangle) {
  LanguageGuard german(0);
  const std::vector<std::string> lines = TriangleReport(TriangleFromSides({3, 4, 5}));
  const std::vector<std::string> expected = {
      "     Ecken : A(1|1)         B(6|1)         C(4.2|3.4)     ",
      "    Seiten : 3              4              5              ",
      "    Winkel : 36.8699°       53.1301°       90°            ",
      "     Höhen : 4              3              2.4            ",
      "  Seitenh. : 4.272          3.60555        2.5            ",
      "  Winkelh. : 4.21637        3.3541         2.42437        ",
      "",
      "   Umkreis : M(3.5|1)                 ru = 2.5",
      "   Inkreis : O(4|2)                   ri = 1",
      "",
      "    Fläche : A = 6            Umfang : u = 12",
  };
  EXPECT_EQ(lines, expected);
  // An area whose digits overfill its column keeps a blank before a perimeter label that fills
  // its own: sides 7, 8, 9 ten thousand times smaller (area √(7.2e-14) = 2.68328e-7, perimeter
  // 0.0024), in English and in German.
  const TTriangle small = TriangleFromSides({0.0007L, 0.0008L, 0.0009L});
  EXPECT_EQ(TriangleReport(small).back(), "    Fläche : A = 0.000000268328  Umfang : u = 0.0024");
  LanguageGuard english(1);
  EXPECT_EQ(TriangleReport(small).back(), "      Area : A = 0.000000268328 Perimeter : u = 0.0024");
}

// The triangle's chart drawn into a bare chart model. The 3-4-5 triangle has C = (4.2, 3.4),
// the circumcircle about (3.5, 1) with radius 2.5 and the incircle about (4, 2) with radius 1.
TEST(Drei2Chart, RangesAndItemsOfTheRightTriangle) {
  ChartSettingsGuard settings;
  const TTriangle t = TriangleFromSides({3, 4, 5});
  RChartModel chart;  // a plot area of 400 x 320 pixels
  chart.SetSize(470, 380);
  chart.MarkAt(0, 0, 10);  // whatever was drawn before goes
  ResetTriangleChart(chart, t, 0);
  EXPECT_TRUE(chart.Items().empty());
  // 1.1 circumradii about the circumcentre; the higher range 5.5 over 320 pixels, the x range
  // widened about 3.5 to 400 pixels at the same scale.
  EXPECT_NEAR(chart.Scale1Y().RangeLow, -1.75, 1e-12);
  EXPECT_NEAR(chart.Scale1Y().RangeHigh, 3.75, 1e-12);
  EXPECT_NEAR(chart.Scale1X().RangeLow, 0.0625, 1e-12);
  EXPECT_NEAR(chart.Scale1X().RangeHigh, 6.9375, 1e-12);
  EXPECT_NEAR(chart.Layer(2).X.RangeLow, 0.75, 1e-12);  // the other layers keep the square
  EXPECT_EQ(chart.MouseAction, maPan);

  GraphColors[1] = clRed;
  GraphColors[2] = clGreen;
  GraphColors[3] = clNavy;
  GraphWidths = {1, 2, 3, 4, 1, 1, 1, 1, 1, 1, 1};
  DrawTriangleChart(chart, t);
  const std::vector<RChartItem>& items = chart.Items();
  ASSERT_EQ(items.size(), 2u + 3u + 36u + 36u);  // axes, sides, two circles of 36 chords
  for (int i = 0; i < 2; ++i) EXPECT_EQ(items[i].color, chart.ChartFrameColor);
  const double vertices[4][2] = {{1, 1}, {6, 1}, {4.2, 3.4}, {1, 1}};
  for (int i = 0; i < 3; ++i) {
    const RChartItem& side = items[2 + i];
    EXPECT_EQ(side.color, clRed);
    EXPECT_EQ(side.width, 2);
    EXPECT_NEAR(side.x1, vertices[i][0], 1e-12);
    EXPECT_NEAR(side.y1, vertices[i][1], 1e-12);
    EXPECT_NEAR(side.x2, vertices[i + 1][0], 1e-12);
    EXPECT_NEAR(side.y2, vertices[i + 1][1], 1e-12);
  }
  const struct {
    TColor color;
    int width;
    double cx, cy, r;
  } circles[] = {{clGreen, 3, 3.5, 1, 2.5}, {clNavy, 4, 4, 2, 1}};
  for (int k = 0; k < 2; ++k) {
    const auto& c = circles[k];
    for (int i = 0; i < 36; ++i) {
      const RChartItem& chord = items[5 + 36 * k + i];
      EXPECT_EQ(chord.color, c.color);
      EXPECT_EQ(chord.width, c.width);
      EXPECT_NEAR(std::hypot(chord.x1 - c.cx, chord.y1 - c.cy), c.r, 1e-12);
      EXPECT_NEAR(std::hypot(chord.x2 - c.cx, chord.y2 - c.cy), c.r, 1e-12);
    }
  }
  EXPECT_EQ(chart.DataColor, clBlack);  // the chart's own pen is kept
}
