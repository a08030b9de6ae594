// The intersections of lines and circles, the triangle from three points, the arbitrary
// polygon and the mappings of polygons, computed without a display. Reference values were
// worked out with mpmath (30 digits) and exact fractions.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/calc/ExtendedNear.h"
#include "core/text/UText.h"
#include "geometry2d/calc/UabbCalc.h"
#include "geometry2d/calc/Udrei3Calc.h"
#include "geometry2d/calc/Upoly2Calc.h"
#include "geometry2d/calc/Uxger2dCalc.h"
#include "geometry2d/calc/UxgerkrCalc.h"
#include "geometry2d/calc/UxkreisCalc.h"

namespace {

// p equals one of a and b, q the other (the order of two intersection points is not fixed).
void ExpectPointPair(TVec2 p, TVec2 q, TVec2 a, TVec2 b, Extended tol) {
  // Each coordinate is compared on its own, so the tolerance spans a square about v, not a circle.
  const auto near = [tol](TVec2 u, TVec2 v) { return fabsl(u.x - v.x) <= tol && fabsl(u.y - v.y) <= tol; };
  // Both expected points must be found: if p and q both fell on a while b lay elsewhere, neither
  // pairing would hold and the check would fail.
  EXPECT_TRUE((near(p, a) && near(q, b)) || (near(p, b) && near(q, a)))
      << double(p.x) << " " << double(p.y) << " / " << double(q.x) << " " << double(q.y);
}

// The two legs have different directions, so an image with B and C exchanged is told apart.
// Reflecting in y = x, for example, must give (0,0), (0,1), (1,0) in just that order.
std::vector<TVec2> Triangle() { return {{0, 0}, {1, 0}, {0, 1}}; }

}  // namespace

// The six coefficients as typed.
TXGer2dTyped Lines(std::array<const char*, 6> texts) {
  // The order is a, b, c of g, then a, b, c of h, each line read as a·x + b·y = c. The texts go
  // through TypedField, so a case can hold a term such as sin(pi) as well as a number.
  TXGer2dTyped g;
  for (int k = 0; k < 6; ++k) g[k] = TypedField(texts[k]);
  return g;
}

TEST(XGer2d, ExamplesAndMessages) {
  // Adding x + y = 2 and x - y = 0 gives 2x = 2, hence S(1|1). The normals (1,1) and (1,-1) have
  // the product 0, hence 90°, and g lies 2/√2 = 1.4142136 from the origin.
  TXGer2dResult r = SolveXGer2d(Lines({"1", "1", "2", "1", "-1", "0"}));
  EXPECT_EQ(r.lines, (std::vector<std::string>{"g : x + y = 2", "h : x - y = 0", "", "Schnittpunkt von g und h  S(1|1)", "",
                                               "Winkel zwischen g und h  α = 90°", "", "Abstände zum Ursprung",
                                               "  d(g,O) = 1.4142136", "  d(h,O) = 0"}));
  EXPECT_EQ(SolveXGer2d(Lines({"0", "1", "0", "1", "-1", "0"})).lines[5], "Winkel zwischen g und h  α = 45°");
  const struct {
    std::array<const char*, 6> g;
    // 10 means that g has no direction (a = b = 0), 11 the same for h, and 11 wins when both fail,
    // as the first row shows. 12 stands for parallel lines, and the same line typed twice counts
    // as parallel. The rounding remnant of sin(pi) must count as 0, and so must 0.1·0.6 - 0.3·0.2.
    int message;
  } refused[] = {{{"0", "0", "0", "0", "0", "0"}, 11}, {{"0", "0", "1", "1", "1", "1"}, 10},
                 {{"1", "1", "1", "0", "0", "3"}, 11}, {{"1", "1", "1", "2", "2", "5"}, 12},
                 {{"1", "1", "1", "2", "2", "2"}, 12}, {{"1", "1", "1", "sin(pi)", "0", "3"}, 11},
                 {{"0.1", "0.3", "1", "0.2", "0.6", "5"}, 12}};
  for (const auto& c : refused) {
    r = SolveXGer2d(Lines(c.g));
    EXPECT_EQ(r.message, c.message);
    // A refused input leaves no partial report, only the message number.
    EXPECT_TRUE(r.lines.empty());
  }
}

// Lines whose coefficients form a matrix of determinant ±1 intersect, however close their
// directions: S to every digit, the angle from the exact sine.
TEST(XGer2d, NearlyParallelLinesIntersect) {
  // In the last row the products are 30000000·29999998 = 899999940000000 and 29999999² =
  // 899999940000001, so the determinant is -1, and Cramer's rule gives x = 29999998/-1 and y =
  // -29999999/-1. An error of one unit in either product would lose the intersection or move it
  // far away.
  const struct {
    std::array<const char*, 6> g;
    const char* s;
    const char* angle;
  } cases[] = {
      {{"39088169", "24157817", "1", "24157817", "14930352", "0"}, "S(-14930352|24157817)", "4.3905837E-14°"},
      {{"24157817", "14930352", "1", "14930352", "9227465", "0"}, "S(9227465|-14930352)", "1.1494697E-13°"},
      {{"30000000", "29999999", "1", "29999999", "29999998", "0"}, "S(-29999998|29999999)", "3.1830991E-14°"},
  };
  for (const auto& c : cases) {
    const TXGer2dResult r = SolveXGer2d(Lines(c.g));
    ASSERT_EQ(r.message, 0) << c.s;
    EXPECT_EQ(r.lines[3], std::string("Schnittpunkt von g und h  ") + c.s);
    // The sine of the angle is |determinant| divided by the lengths of both normals. For the last
    // row that is about 1/1.8e15 = 5.6e-16, or 3.18e-14 degrees; an arc cosine of a value this
    // close to 1 could not resolve it.
    EXPECT_EQ(r.lines[5], std::string("Winkel zwischen g und h  α = ") + c.angle);
  }
}

TEST(XGer2d, AgainstIndependentValues) {
  const struct {
    std::array<const char*, 6> g;
    // dg and dh are the distances of g and h from the origin. In the first row the determinant is
    // 3·4 - 7·2.25 = -3.75, and x = (12.5·4 + 7·1)/-3.75 = -15.2.
    Extended x, y, angle, dg, dh;
  } cases[] = {
      {{"3", "-7", "12.5", "-2.25", "4", "1"}, -15.2L, -8.3L, 6.15916302914308422742L, 1.64133041074653195812L,
       0.21789388428113732105L},
      {{"0.1", "0.3", "0.7", "5", "-0.2", "-3"}, -0.5L, 2.5L, 73.8556612197165188921L, 2.2135943621178655324L,
       0.599520575233073653979L},
      {{"-13", "2", "1000", "17", "11", "-250"}, -64.9717514124293785311L, 77.683615819209039548L,
       41.6514051855431076848L, 76.0285921269705516761L, 12.3466199581198700812L},
  };
  for (const auto& c : cases) {
    const TXGer2dResult r = SolveXGer2d(Lines(c.g));
    ASSERT_EQ(r.message, 0);
    // The point is taken from the numeric result, so it can be held to nearly full precision; the
    // angle and distances below are read from the report text and carry only its digits.
    EXPECT_EXT_NEAR(r.s.x, c.x, 1e-18L * fabsl(c.x));
    EXPECT_EXT_NEAR(r.s.y, c.y, 1e-18L * fabsl(c.y));
    // The number starts after the first "= " of the line, and stold stops at the first character
    // that does not belong to it, so the degree sign does no harm.
    const auto shown = [&r](int line) { return std::stold(r.lines[line].substr(r.lines[line].find("= ") + 2)); };
    // The report shows eight significant digits. Rounding there costs at most half a unit in the
    // eighth digit, which is 5e-8 of the value when it starts with 1.0; the extra 0.01e-8 leaves
    // room for the comparison itself.
    EXPECT_EXT_NEAR(shown(5), c.angle, 5.01e-8L * c.angle);
    EXPECT_EXT_NEAR(shown(8), c.dg, 5.01e-8L * c.dg);
    EXPECT_EXT_NEAR(shown(9), c.dh, 5.01e-8L * c.dh);
  }
}

TEST(XGerKr, IntersectionsTangencyAndNone) {
  // The line y = 3 leaves a half chord of √(25 - 9) = 4. The whole report is compared, which also
  // fixes the order of the points: the right one is S1.
  const TXGerKrResult two = SolveXGerKr({0, 1, 3, {0, 0}, 5});
  EXPECT_EQ(two.lines, (std::vector<std::string>{"Kreis und Gerade", "================", "  k : M(0|0)   r = 5",
                                                 "  g : y = 3", "", "Schnittpunkte", "=============", "  S1(4|3)",
                                                 "  S2(-4|3)"}));
  const TXGerKrResult vertical = SolveXGerKr({1, 0, 3, {0, 0}, 5});
  // For an upright line the upper point comes first. Only the last two lines matter here, as the
  // header is covered by the case above.
  EXPECT_EQ(std::vector<std::string>(vertical.lines.end() - 2, vertical.lines.end()),
            (std::vector<std::string>{"  S1(3|4)", "  S2(3|-4)"}));
  const TXGerKrResult touch = SolveXGerKr({0, 1, 5, {0, 0}, 5});
  EXPECT_EQ(touch.count, 1);
  // The first five lines are the title, its underline, the circle, the line and a blank one. With
  // a single common point the heading changes and the point is called B instead of S1.
  EXPECT_EQ(std::vector<std::string>(touch.lines.begin() + 5, touch.lines.end()),
            (std::vector<std::string>{"Berührpunkt", "===========", "  B(0|5)"}));
  // Tangents typed in decimals touch at any scale; a line just off the circle stays off it.
  const struct {
    // In the first row the distance is 0.5/√(3² + 4²) = 0.1, equal to the radius in decimals but
    // not necessarily in binary. In the last one the centre contributes 3e9 + 4e9, so c less that
    // part is again 0.5, although c itself is near 7e9.
    TXGerKrGivens g;
    TVec2 b;
  } touching[] = {
      {{3, 4, 0.5L, {0, 0}, 0.1L}, {0.06L, 0.08L}},
      {{3, 4, 0.05L, {0, 0}, 0.01L}, {0.006L, 0.008L}},
      {{0, 1, 0.3L, {0.1L, 0}, 0.3L}, {0.1L, 0.3L}},
      {{0.3L, 0.4L, -0.5L, {0, 0}, 1}, {-0.6L, -0.8L}},
      {{3, 4, 7e9L + 0.5L, {1e9L, 1e9L}, 0.1L}, {1e9L + 0.06L, 1e9L + 0.08L}},
  };
  for (const auto& c : touching) {
    const TXGerKrResult r = SolveXGerKr(c.g);
    EXPECT_EQ(r.count, 1) << c.g.c;
    EXPECT_EXT_NEAR(r.s1.x, c.b.x, 1e-17L * (1 + fabsl(c.b.x)));
    EXPECT_EXT_NEAR(r.s1.y, c.b.y, 1e-17L * (1 + fabsl(c.b.y)));
  }
  // This and the next line bound the tolerance for touching from both sides. A change of 1e-10 in
  // c moves the line by 1e-10/5 = 2e-11, and against a radius of 0.1 that must already separate
  // missing from crossing.
  EXPECT_EQ(SolveXGerKr({3, 4, 0.5000000001L, {0, 0}, 0.1L}).count, 0);
  EXPECT_EQ(SolveXGerKr({3, 4, 0.4999999999L, {0, 0}, 0.1L}).count, 2);
  const TXGerKrResult none = SolveXGerKr({0, 1, 6, {0, 0}, 5});
  EXPECT_EQ(none.lines.back(), "Kreis und Gerade schneiden sich nicht");
  EXPECT_EQ(none.count, 0);
  // With a = b = 0 there is no line at all, so the input is refused instead of being reported as
  // not meeting the circle.
  EXPECT_EQ(SolveXGerKr({0, 0, 1, {0, 0}, 5}).message, 10);
  // A line whose coefficients are so small that their squares vanish lies 7E4899 away.
  const TXGerKrResult far = SolveXGerKr({1e-4900L, 1e-4900L, 1, {0, 0}, 5});
  EXPECT_EQ(far.message, 0);
  EXPECT_EQ(far.count, 0);
  // Here all three coefficients share the tiny factor. Divided out, the line is x + y = 1, only
  // 0.707 from the centre, so it must cross the circle twice.
  EXPECT_EQ(SolveXGerKr({1e-4900L, 1e-4900L, 1e-4900L, {0, 0}, 5}).count, 2);
  const TXGerKrResult through = SolveXGerKr({-4, 3, 0, {0, 0}, 5});
  // The line passes through the centre, so the two points are exact opposites, and their order is
  // left open.
  ExpectPointPair(through.s1, through.s2, {3, 4}, {-3, -4}, 1e-17L);
}

TEST(XGerKr, AgainstIndependentValues) {
  const struct {
    TXGerKrGivens g;
    TVec2 a, b;
  } cases[] = {
      {{2, 3, 5, {1, -1}, 4}, {-1.10343316506246183954L, 2.40228877670830789303L}, {4.94958701121630799339L, -1.63305800747753866226L}},
      {{-0.5L, 1.5L, 2, {-3, 2.5L}, 7.25L}, {-8.94573725977619578497L, -1.64857908659206526166L},
       {4.24573725977619578497L, 2.74857908659206526166L}},
  };
  for (const auto& c : cases) {
    const TXGerKrResult r = SolveXGerKr(c.g);
    EXPECT_EQ(r.count, 2);
    ExpectPointPair(r.s1, r.s2, c.a, c.b, 1e-16L);
  }
}

TEST(XKreis, ExamplesOfEachCase) {
  const std::vector<std::string> head = {"Gegeben sind die Kreise", "======================="};
  const struct {
    TXKreisGivens g;
    // The chord follows from subtracting the circle equations: x² + y² = 25 less (x - 7)² + (y -
    // 1)² = 25 leaves 14x + 2y = 50, written as 7·x + y = 25. For touching circles the same line
    // is the common tangent. The decimal rows touch because the centres are 0.5 apart, which is
    // 0.3 + 0.2 outside and 0.7 - 0.2 inside.
    std::vector<std::string> tail;  // the lines after the givens and the empty line
  } cases[] = {
      {{{0, 0}, 5, {7, 1}, 5},
       {"Schnittpunkte", "=============", "  S1(4|-3)", "  S2(3|4)", "", "Verbindungsgerade", "=================",
        "  7·x + y = 25"}},
      {{{0, 0}, 5, {6, 0}, 5},
       {"Schnittpunkte", "=============", "  S1(3|4)", "  S2(3|-4)", "", "Verbindungsgerade", "=================",
        "  x = 3"}},
      {{{0, 0}, 2, {0, 5}, 3},
       {"Berührpunkt", "===========", "  B(0|2)", "", "Tangente", "========", "  y = 2"}},
      {{{0, 0}, 5, {6, 8}, 5},
       {"Berührpunkt", "===========", "  B(3|4)", "", "Tangente", "========", "  y = -0.75x + 6.25"}},
      // Touching circles typed in decimals, outside, inside and at a larger scale.
      {{{0.1L, 0.1L}, 0.3L, {0.4L, 0.5L}, 0.2L},
       {"Berührpunkt", "===========", "  B(0.28|0.34)", "", "Tangente", "========", "  y = -0.75x + 0.55"}},
      {{{0.1L, 0.1L}, 0.7L, {0.4L, 0.5L}, 0.2L},
       {"Berührpunkt", "===========", "  B(0.52|0.66)", "", "Tangente", "========", "  y = -0.75x + 1.05"}},
      {{{0, 0}, 1000.1L, {3000.3L, 4000.4L}, 4000.4L},
       {"Berührpunkt", "===========", "  B(600.06|800.08)", "", "Tangente", "========", "  y = -0.75x + 1250.125"}},
      {{{0, 0}, 1, {5, 0}, 1}, {"Die beiden Kreise schneiden sich nicht"}},
      {{{0, 0}, 1, {0.5L, 0}, 3}, {"Die beiden Kreise schneiden sich nicht"}},  // one inside the other
      {{{2, -1}, 1, {2, -1}, 3}, {"Die beiden Kreise schneiden sich nicht"}},   // concentric
  };
  for (const auto& c : cases) {
    const TXKreisResult r = SolveXKreis(c.g);
    ASSERT_EQ(r.message, 0);
    // This must stop the test when it fails, because the ranges below step to begin() + 2 and
    // begin() + 5 and would run past a shorter report.
    ASSERT_GE(r.lines.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(r.lines.begin(), r.lines.begin() + 2), head);
    EXPECT_EQ(std::vector<std::string>(r.lines.begin() + 5, r.lines.end()), c.tail);
  }
  EXPECT_EQ(SolveXKreis({{0, 0}, 5, {0, 0}, 5}).lines.size(), 0u);
  // Equal circles share all their points, so there is nothing to list: the message is set and the
  // report stays empty. Concentric circles of different radii are no error, only circles that do
  // not meet.
  EXPECT_EQ(SolveXKreis({{0, 0}, 5, {0, 0}, 5}).message, 6);
  // Centres whose heights differ by a tiny amount: the common chord stands upright.
  const TXKreisResult tiny = SolveXKreis({{0, 0}, 5, {3, 1e-4900L}, 5});
  EXPECT_EQ(tiny.message, 0);
  // The chord lies halfway between the centres at x = 1.5, and y = ±√(25 - 2.25) = ±4.7697. The
  // height difference of 1e-4900 must neither tilt the line nor spoil the points.
  ExpectPointPair(tiny.s1, tiny.s2, {1.5L, 4.769696007084728245763L}, {1.5L, -4.769696007084728245763L}, 1e-17L);
}

TEST(XKreis, AgainstIndependentValues) {
  const struct {
    TXKreisGivens g;
    TVec2 a, b;
  } cases[] = {
      {{{1, 2}, 3, {4, -1}, 2.5L}, {1.5003531580784476997L, -0.957980175254885633634L}, {3.95798017525488563363L, 1.4996468419215523003L}},
      {{{-2, 0.5L}, 4, {1.5L, 3}, 3.25L}, {1.93451589010205211809L, -0.220822246142872965324L},
       {-1.40579967388583590187L, 4.45561954344017026262L}},
  };
  for (const auto& c : cases) {
    const TXKreisResult r = SolveXKreis(c.g);
    EXPECT_EQ(r.count, 2);
    ExpectPointPair(r.s1, r.s2, c.a, c.b, 1e-16L);
  }
}

TEST(Drei3, EveryReportValueAgainstIndependentValues) {
  // a, b, c, α, β, γ, heights, medians, bisectors, circumcentre and radius, incentre and radius,
  // area, perimeter.
  const struct {
    TVec2 A, B, C;
    // The side a lies opposite A, so in the first row a = 5 joins B and C while A holds the right
    // angle. Its circumcentre is then the middle of that side, (2|1.5), with radius 2.5.
    Extended v[23];
  } cases[] = {
      {{0, 0}, {4, 0}, {0, 3},
       {5.0L, 3.0L, 4.0L, 90.0L, 36.8698976458440212969L, 53.1301023541559787031L, 2.4L, 4.0L, 3.0L, 2.5L,
        4.27200187265876558394L, 3.60555127546398929312L, 2.42436610692530579795L, 4.21637021355783910933L,
        3.35410196624968454461L, 2.0L, 1.5L, 2.5L, 1.0L, 1.0L, 1.0L, 6.0L, 12.0L}},
      {{1, 2}, {7, -1}, {3, 5},
       {7.21110255092797858624L, 3.60555127546398929312L, 6.70820393249936908923L, 82.874983651098202438L,
        29.7448812969422237349L, 67.3801350519595738271L, 3.32820117735137473211L, 6.65640235470274946422L,
        3.57770876399966351425L, 4.0L, 6.72681202353685515858L, 4.609772228646443655L, 3.51613853140614084198L,
        6.71772199966283354227L, 4.0L, 4.625L, 1.75L, 3.63361046343715825666L, 3.0L, 2.53112887414927482618L,
        1.36948329796419959671L, 12.0L, 17.5248577588913369686L}},
      {{-2.5L, 1}, {3, 0.5L}, {0.5L, 4.25L},
       {4.5069390943299866164L, 4.4229515032385331367L, 5.52268050859363038711L, 52.4850389503733355343L,
        51.1155035662854070928L, 76.399457483341257373L, 4.29892652074552569564L, 4.38055899681771652516L,
        3.50826015914759307378L, 4.46689209630140942808L, 4.52941773299835969104L, 3.50891721190454990763L,
        4.40573619122750593009L, 4.47771372226052142958L, 3.50851072904922992902L, 0.310483870967741935484L,
        1.41532258064516129032L, 2.84100553237116727804L, 0.329550153616383906759L, 2.0888883220647251383L,
        1.34059191666865913794L, 9.6875L, 14.4525711061621501402L}},
      // Slim triangles: angles, bisectors and circumcentre from the vertices keep their digits.
      {{1e15L, 0}, {4, 0}, {0, 3},
       {5.0L, 1000000000000000.0L, 999999999999996.0L, 0.00000000000017188733853924696263L,
        143.130102354155978703L, 36.8698976458438494095L, 599999999999997.6L, 2.999999999999988L, 3.0L,
        999999999999998.0L, 499999999999996.0L, 500000000000002.0L, 999999999999998.0L,
        3.16227766016836352061L, 9.48683298050509530525L, 500000000000002.0L, 666666666666668.166667L,
        833333333333333.333333L, 4.49999999999999775L, 1.49999999999999325L, 1.49999999999999325L,
        1499999999999994.0L, 2000000000000001.0L}},
      {{0, 0}, {1e15L, 0}, {0, 3},
       {1000000000000000.0L, 3.0L, 1000000000000000.0L, 90.0L, 0.00000000000017188733853924696263L,
        89.9999999999998281127L, 3.0L, 1000000000000000.0L, 3.0L, 500000000000000.0L, 1000000000000000.0L,
        500000000000000.0L, 4.24264068711927241848L, 1000000000000000.0L, 4.24264068711927878244L,
        500000000000000.0L, 1.5L, 500000000000000.0L, 1.49999999999999775L, 1.49999999999999775L,
        1.49999999999999775L, 1500000000000000.0L, 2000000000000003.0L}},
  };
  for (const auto& c : cases) {
    const TDrei3Result r = SolveDrei3(c.A, c.B, c.C);
    ASSERT_EQ(r.message, 0);
    ASSERT_EQ(r.lines.size(), 12u);
    EXPECT_EQ(r.lines[0], "");
    const TTriangle& t = r.t;
    // The order must follow that of v. In ku and ki the members a and b are the coordinates of the
    // centre and c is the radius; uf.a is the area and uf.b the perimeter.
    const Extended got[23] = {t.s.a,  t.s.b,  t.s.c,  t.w.a,  t.w.b,  t.w.c,  t.h.a,  t.h.b,
                              t.h.c,  t.sh.a, t.sh.b, t.sh.c, t.wh.a, t.wh.b, t.wh.c, t.ku.a,
                              t.ku.b, t.ku.c, t.ki.a, t.ki.b, t.ki.c, t.uf.a, t.uf.b};
    // The allowance is absolute for small values and relative for large ones: 1e-16 near zero, but
    // about 0.1 for a length of 1e15.
    for (int i = 0; i < 23; ++i) EXPECT_EXT_NEAR(got[i], c.v[i], 1e-16L * (1 + fabsl(c.v[i]))) << "value " << i;
    EXPECT_EQ(t.p2.x, c.B.x);
  }
}

TEST(Drei3, CollinearPoints) {
  const struct {
    // Collinear means that the cross product of B - A and C - A vanishes up to rounding, as in
    // 0.1·0.9 - 0.3·0.3 = 0 for the third row. Three equal points meet the same condition and get
    // the same message.
    TVec2 A, B, C;
  } cases[] = {
      {{0, 0}, {1, 1}, {2, 2}},
      {{3, 3}, {3, 3}, {3, 3}},
      {{0, 0}, {0.1L, 0.3L}, {0.3L, 0.9L}},
      // On a line as typed, not exactly in binary: the sides pass the sum test.
      {{0, 0}, {0.1L, 0.1L}, {0.3L, 0.3L}},
      {{0, 0}, {0.1L, 2.3L}, {0.3L, 6.9L}},
      {{0.7L, 0.2L}, {0.8L, 0.4L}, {1.2L, 1.2L}},
      {{1e15L, 1}, {-1e15L, -1}, {3e14L, 0.3L}},
  };
  for (const auto& c : cases) {
    const TDrei3Result r = SolveDrei3(c.A, c.B, c.C);
    EXPECT_EQ(r.message, 8);
    EXPECT_TRUE(r.lines.empty());
  }
  // A slim triangle far from the origin is still one.
  EXPECT_EQ(SolveDrei3({1e6L, 1e6L}, {1e6L + 1, 1e6L}, {1e6L, 1e6L + 1e-3L}).message, 0);
  const TDrei3Result far = SolveDrei3({1e9L + 0.1L, 1e9L}, {1e9L + 1, 1e9L + 0.3L}, {1e9L + 0.7L, 1e9L + 1});
  EXPECT_EQ(far.message, 0);
  // From A the other corners lie at (0.9, 0.3) and (0.6, 1), so the area is (0.9 - 0.18)/2 = 0.36.
  // The wide tolerance allows for coordinates already rounded when stored near 1e9.
  EXPECT_EXT_NEAR(far.t.uf.a, 0.36L, 1e-9L);
}

TEST(Poly2, ReadingTheVertexCells) {
  TVertexCells cells;
  cells[0] = {"0", "0"};
  // An empty y cell beside a filled x is accepted and the row still counts as a vertex; it is the
  // x column that decides how many vertices there are.
  cells[1] = {"4", ""};
  cells[2] = {"sqrt(16)", "3"};
  TPolygonInput in = ReadVertexCells(cells);
  EXPECT_EQ(in.message, 0);
  EXPECT_EQ(in.anz, 3);
  EXPECT_EQ(in.p[2].x, 4);
  // A row without x above the last row with one: its x cell.
  cells[1] = {"", "2"};
  in = ReadVertexCells(cells);
  EXPECT_EQ(in.message, 22);
  // badCol and badRow count from 1, with x as column 1, so cells[1] without x is reported as row
  // 2.
  EXPECT_EQ(in.badCol, 1);
  EXPECT_EQ(in.badRow, 2);
  // A bad term wins over the gap, the last one over earlier ones.
  cells[4] = {"1", "(2"};
  // Three faults now stand in the table: a bad term in row 1, the gap in row 2 and a bad term in
  // row 5. The expected answer is the y cell of row 5.
  cells[0] = {"x+", "0"};
  in = ReadVertexCells(cells);
  EXPECT_EQ(in.message, 22);
  EXPECT_EQ(in.badCol, 2);
  EXPECT_EQ(in.badRow, 5);
  // y values below the last vertex are read but make no vertex.
  TVertexCells two;
  two[0] = {"1", "1"};
  two[1] = {"2", "1"};
  two[5] = {"", "7"};
  in = ReadVertexCells(two);
  EXPECT_EQ(in.message, 0);
  EXPECT_EQ(in.anz, 2);
  // Reading two vertices succeeds; it is the report that demands at least three. Callers therefore
  // have to look at the message of both steps.
  EXPECT_EQ(ReportPolygon(in.p, in.anz).message, 3);
}

TEST(Poly2, ReportOfTheSquare) {
  std::array<TVec2, MaxVertices> p{};
  p[0] = {0, 0};
  p[1] = {1, 0};
  p[2] = {1, 1};
  p[3] = {0, 1};
  const TPoly2Result r = ReportPolygon(p, 4);
  // The report has two columns in one string per line: the vertices padded to twelve characters,
  // then the figures. When the vertices run out, the left column is filled with blanks so that the
  // right one stays aligned.
  EXPECT_EQ(r.lines, (std::vector<std::string>{"Ecken:      Fläche  A = 1", " A(0|0)     ", " B(1|0)     Umfang  u = 4",
                                               " C(1|1)     ", " D(0|1)     Eckenschwerpunkt: ",
                                               "            ES(0.5|0.5)", "            ",
                                               "            Flächenschwerpunkt: ", "            FS(0.5|0.5)"}));
}

TEST(Poly2, Figures) {
  const struct {
    std::vector<TVec2> p;
    // The area carries a sign, positive for counterclockwise vertices, so the clockwise square
    // gives -1. The perimeter includes the closing side: the flat triangle runs 3√2 out and 3√2
    // back.
    Extended area, perimeter;
    // es is the mean of the vertices and fs the centroid of the area. They agree for a triangle
    // but not in general, and with area 0 fs is expected to stay at (0|0).
    TVec2 es, fs;
  } cases[] = {
      {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}, -1, 4, {0.5L, 0.5L}, {0.5L, 0.5L}},  // clockwise
      {{{0, 0}, {4, 0}, {0, 3}}, 6, 12, {4.0L / 3, 1}, {4.0L / 3, 1}},
      {{{0, 0}, {1, 1}, {3, 3}}, 0, 2 * 3 * 1.41421356237309504880L, {4.0L / 3, 4.0L / 3}, {0, 0}},
      // Ten vertices, not convex: the shoelace sums in exact fractions.
      {{{0, 0}, {4, 0}, {4, 3}, {2.5L, 1.5L}, {2, 4}, {1, 2.5L}, {-1, 3.5L}, {-0.5L, 1}, {-2, 0.5L}, {-1, -1.5L}},
       15.25L, 23.8791659177001857552L, {0.9L, 1.45L}, {419.0L / 366, 451.0L / 366}},
  };
  for (const auto& c : cases) {
    std::array<TVec2, MaxVertices> p{};
    std::copy(c.p.begin(), c.p.end(), p.begin());
    const TPolygonFigures f = PolygonFigures(p, static_cast<int>(c.p.size()));
    const Extended tol = 1e-17L;
    EXPECT_EXT_NEAR(f.area, c.area, tol);
    EXPECT_EXT_NEAR(f.perimeter, c.perimeter, 4 * tol * c.perimeter);
    EXPECT_EXT_NEAR(f.es.x, c.es.x, tol);
    EXPECT_EXT_NEAR(f.es.y, c.es.y, tol);
    EXPECT_EXT_NEAR(f.fs.x, c.fs.x, tol);
    EXPECT_EXT_NEAR(f.fs.y, c.fs.y, tol);
  }
  // A triangle far from the origin (vertices exact in binary) keeps its area and centroid.
  const Extended o = 1073741824;  // 2^30
  std::array<TVec2, MaxVertices> far{};
  far[0] = {o + 0.125L, o};
  far[1] = {o + 1, o + 0.25L};
  far[2] = {o + 0.75L, o + 1};
  const TPolygonFigures f = PolygonFigures(far, 3);
  // Relative to the first vertex the others are (0.875, 0.25) and (0.625, 1), so the area is
  // (0.875 - 0.15625)/2 = 0.359375 exactly. Products of the raw coordinates would be near 2^60,
  // where a 64-bit mantissa steps by 1/8, so the exact comparison holds only if differences are
  // taken first.
  EXPECT_EQ(f.area, 0.359375L);
  EXPECT_EXT_NEAR(f.fs.x, o + 0.625L, 1e-9L);
  EXPECT_EXT_NEAR(f.fs.y, o + 1.25L / 3, 1e-9L);
}

TEST(Abb, EachKindAtItsSpots) {
  const struct {
    int kind;
    // The meaning depends on the kind, and parameters a kind does not use are left at 0 by the
    // initialiser.
    std::array<Extended, 5> params;
    // A shear moves points to the left of the direction from P to Q backwards by their distance
    // times tan alpha: with the x axis and 45°, C(0|1) goes to (-1|1). Reversing P and Q leaves
    // the image unchanged, since side and direction both flip.
    std::vector<TVec2> image;
    const char* text;
  } cases[] = {
      {1, {2, 1}, {{2, 1}, {3, 1}, {2, 2}}, "1. Verschiebung: dx = 2, dy = 1"},
      {2, {0, 0, 0, 1}, {{0, 0}, {-1, 0}, {0, 1}}, "1. Geradenspiegelung: a=(PQ), P(0/0), Q(0/1)"},
      {2, {0, 0, 1, 1}, {{0, 0}, {0, 1}, {1, 0}}, "1. Geradenspiegelung: a=(PQ), P(0/0), Q(1/1)"},
      {3, {1, 2}, {{2, 4}, {1, 4}, {2, 3}}, "1. Punktspiegelung: Z(1/2)"},
      {4, {0, 0, 90}, {{0, 0}, {0, 1}, {-1, 0}}, "1. Drehung: Z(0/0), alpha = 90°"},
      {5, {0, 0, 2}, {{0, 0}, {2, 0}, {0, 2}}, "1. Zentr. Streckung: Z(0/0), k = 2"},
      {5, {1, 2, -1}, {{2, 4}, {1, 4}, {2, 3}}, "1. Zentr. Streckung: Z(1/2), k = -1"},
      {6, {0, 0, 1, 0, 45}, {{0, 0}, {1, 0}, {-1, 1}}, "1. Scherung: a=(PQ), P(0/0), Q(1/0), alpha = 45°"},
      // An axis given by a far point keeps every digit of the images.
      {2, {0, 1e300L, 0, 1}, {{0, 0}, {-1, 0}, {0, 1}}, "1. Geradenspiegelung: a=(PQ), P(0/1E300), Q(0/1)"},
      {2, {-1e300L, -1e300L, 3, 8}, {{-5, 5}, {-5, 6}, {-4, 5}}, "1. Geradenspiegelung: a=(PQ), P(-1E300/-1E300), Q(3/8)"},
      {6, {0, 1e300L, 0, 1, 45}, {{0, 0}, {1, 1}, {0, 1}}, "1. Scherung: a=(PQ), P(0/1E300), Q(0/1), alpha = 45°"},
  };
  for (const auto& c : cases) {
    TAbbChain chain;
    ASSERT_EQ(AppendMapping(chain, c.kind, c.params), 0);
    EXPECT_EQ(ChainLines(chain), std::vector<std::string>{c.text});
    const TAbbResult r = ComputeImages(Triangle(), chain);
    ASSERT_EQ(r.message, 0);
    // One mapping gives two entries: the original at index 0 and its image at index 1.
    ASSERT_EQ(r.images.size(), 2u);
    // For the axis through (-1E300|-1E300) and (3|8) the line is in effect y = x + 5, which sends
    // (0|0) to (-5|5). The offset 5 vanishes next to 1e300, so it survives only when the nearer
    // point anchors the axis.
    for (int i = 0; i < 3; ++i) {
      EXPECT_EXT_NEAR(r.images[1][i].x, c.image[i].x, 1e-17L) << c.text << " vertex " << i;
      EXPECT_EXT_NEAR(r.images[1][i].y, c.image[i].y, 1e-17L) << c.text << " vertex " << i;
    }
  }
}

TEST(Abb, ChainOfThreeAndItsList) {
  TAbbChain chain;
  AppendMapping(chain, 1, {2, 1});
  AppendMapping(chain, 4, {0, 0, 90});
  AppendMapping(chain, 2, {0, 0, 0, 1});
  // Each mapping acts on the image before it, not on the original: A goes from (0|0) to (2|1),
  // turns to (-1|2) and is mirrored to (1|2). Another order would give other images.
  const TAbbResult r = ComputeImages(Triangle(), chain);
  EXPECT_EQ(r.lines, (std::vector<std::string>{"Urbild", "A(0|0), B(1|0), C(0|1), ", "",
                                               "1. Verschiebung: dx = 2, dy = 1", "A(2|1), B(3|1), C(2|2), ", "",
                                               "2. Drehung: Z(0/0), alpha = 90°", "A(-1|2), B(-1|3), C(-2|2), ", "",
                                               "3. Geradenspiegelung: a=(PQ), P(0/0), Q(0/1)", "A(1|2), B(1|3), C(2|2), ",
                                               ""}));
  EXPECT_EQ(MappingText(chain, 2), "2. Drehung: Z(0/0), alpha = 90°");
  TAbbChain fine;
  AppendMapping(fine, 6, {0.123456L, 1e7L, -2.5L, 123456789, 30.00004L});
  // The list text shortens each parameter to four significant digits, so 30.00004 reads as 30. It
  // is for display only and cannot serve to restore a chain; ParamText does that.
  EXPECT_EQ(MappingText(fine, 1), "1. Scherung: a=(PQ), P(0.1235/1E7), Q(-2.5/1.235E8), alpha = 30°");
  // Large angles read as every other number.
  TAbbChain large;
  AppendMapping(large, 4, {0, 0, 9e14L});
  EXPECT_EQ(MappingText(large, 1), "1. Drehung: Z(0/0), alpha = 9E14°");
}

TEST(Abb, TenMappingsAndBadAxes) {
  TAbbChain chain;
  for (int i = 0; i < 10; ++i) EXPECT_EQ(AppendMapping(chain, 1, {Extended(i), 0}), 0);
  // The chain holds ten mappings. An eleventh is turned away with -1, which is distinct from the
  // message numbers, and the count stays as it was.
  EXPECT_EQ(AppendMapping(chain, 3, {1, 1}), -1);
  EXPECT_EQ(chain.count, 10);
  RemoveMapping(chain);
  EXPECT_EQ(chain.count, 9);
  // Removing clears the row as well as lowering the count. Mappings occupy rows 1 to 10, so row 10
  // is the last one.
  EXPECT_EQ(chain.map[10][0], 0);
  TAbbChain none;
  RemoveMapping(none);
  EXPECT_EQ(none.count, 0);
  // An axis through one point only is refused, for a reflection as for a shear.
  EXPECT_EQ(AppendMapping(none, 2, {1, 2, 1, 2}), 22);
  EXPECT_EQ(AppendMapping(none, 6, {0, 0, 0, 0, 30}), 22);
  // A refused mapping leaves the chain untouched, so a caller can show the message and go on with
  // the same chain.
  EXPECT_EQ(none.count, 0);
  // No vertices: message 3.
  EXPECT_EQ(ComputeImages({}, chain).message, 3);
}

TEST(Abb, StoredChainsAreReadSafely) {
  EXPECT_EQ(ParamValue("2.5"), 2.5L);
  // A comma is read as the decimal separator, blanks around the number are skipped, and an empty
  // text means 0, not an error.
  EXPECT_EQ(ParamValue("-2,5"), -2.5L);
  EXPECT_EQ(ParamValue(" 1e3 "), 1000);
  EXPECT_EQ(ParamValue(""), 0);
  // Any other text is a term, evaluated as the parameter's field evaluates it; one the field
  // refuses has no value.
  const struct {
    const char* text;
    Extended value;
  } terms[] = {{"90+90", 180}, {" (1+2)*3 ", 9}, {"1/4", 0.25L}, {"-2^2", -4}};
  for (const auto& t : terms) EXPECT_EQ(ParamValue(t.text), t.value) << t.text;
  // Text without a value yields NaN, which lets CleanChain find it later. It needs isnan, because
  // NaN compares unequal even to itself.
  for (const char* junk : {"abc", "1+", "1e99999", "1/0", "nan"}) EXPECT_TRUE(std::isnan(ParamValue(junk))) << junk;
  // The comparison is exact on purpose: a stored parameter must come back bit for bit, even -1/3,
  // which has no finite decimal form.
  for (Extended v : {0.1L, -1.0L / 3, 1e-300L, 123456.789L, 1e100L})
    EXPECT_EQ(ParamValue(ParamText(v)), v) << std::string(ParamText(v));
  EXPECT_EQ(ParamText(0.5L), "0.5");

  TAbbChain chain;
  // A row holds the kind at index 0 and its parameters at 1 to 5. The rows are filled directly, as
  // a loader would, so count is not yet set and CleanChain has to establish it.
  chain.map[1] = {1, 2, 1, 0, 0, 0};
  chain.map[2] = {4.2L, 0, 0, 90, 0, 0};  // a kind read as a real is rounded
  chain.map[3] = {7, 1, 1, 0, 0, 0};      // no such kind: the chain ends here
  chain.map[4] = {1, 5, 5, 0, 0, 0};
  CleanChain(chain, 99);
  EXPECT_EQ(chain.count, 2);
  EXPECT_EQ(chain.map[2][0], 4);
  // Row 4 was a valid translation, but it follows the row that ended the chain and is cleared with
  // it; nothing may linger beyond count.
  EXPECT_EQ(chain.map[4][0], 0);
  // A count of 0 holds no mapping; a negative one is none, so the mappings stored are kept.
  const struct {
    int stored, count;
  } counts[] = {{0, 0}, {-5, 2}, {-1, 2}};
  for (const auto& c : counts) {
    TAbbChain cleaned = chain;
    CleanChain(cleaned, c.stored);
    EXPECT_EQ(cleaned.count, c.count) << c.stored;
    // With count 0 the rows must be empty too. For a negative count the number is worked out from
    // the rows, which gives 2 here.
    EXPECT_EQ(cleaned.map[2][0], c.count == 2 ? 4 : 0) << c.stored;
  }
  // A stored parameter beyond what a field takes (1e15 in size) ends the chain there, as an
  // unknown kind does; unused parameters of a kind do not count.
  const struct {
    std::array<Extended, 6> row;
    // The row under test stands second, after a valid point reflection, so 1 means it was rejected
    // and 2 that it was kept. A size of exactly 1e15 still passes, and the fourth row passes
    // because a translation uses only its first two parameters.
    int count;
  } limits[] = {
      {{1, 1e4000L, 0, 0, 0, 0}, 1},
      {{1, 0, -1e16L, 0, 0, 0}, 1},
      {{4, 0, 0, 1e15L, 0, 0}, 2},
      {{1, 2, 3, 1e4000L, 0, 0}, 2},
      // A parameter written as a term the field refuses.
      {{5, 0, 0, std::numeric_limits<Extended>::quiet_NaN(), 0, 0}, 1},
  };
  for (const auto& l : limits) {
    TAbbChain c;
    c.map[1] = {3, 0, 0, 0, 0, 0};
    c.map[2] = l.row;
    CleanChain(c, 2);
    EXPECT_EQ(c.count, l.count) << static_cast<double>(l.row[1]) << " " << static_cast<double>(l.row[2]);
  }
  TAbbChain shorter = chain;
  CleanChain(shorter, 1);
  // A stored count smaller than the number of valid rows is respected, and the surplus row is
  // cleared.
  EXPECT_EQ(shorter.count, 1);
  EXPECT_EQ(shorter.map[2][0], 0);
  // A loaded reflection whose axis is one point cannot be applied.
  TAbbChain bad;
  bad.map[1] = {2, 1, 1, 1, 1, 0};
  CleanChain(bad, 1);
  // CleanChain does not judge the axis, so this row survives loading, and the fault shows only
  // when the images are computed. The message is then 21, while AppendMapping reports the same
  // axis with 22.
  EXPECT_EQ(ComputeImages(Triangle(), bad).message, 21);
}
