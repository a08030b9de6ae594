/*
 * Checks the solvers for regular polygons and right triangles against reference figures worked out
 * beforehand. A test fills a set of givens in which zero means not given, calls the solver, and
 * looks at its message number, then at the values or result lines. Message 0 means solved; the
 * polygon results are read back from the printed text, the triangle results mostly from the
 * numeric array.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/calc/ExtendedNear.h"
#include "core/text/UText.h"
#include "geometry2d/calc/Udrei1Calc.h"
#include "geometry2d/calc/Upoly1Calc.h"

namespace {

// The number after " = " of a result line.
long double Shown(const std::string& line) {
  // The line must contain " = "; stold stops at the first character after the number, so a
  // trailing unit does no harm.
  return std::stold(line.substr(line.find(" = ") + 3));
}

// Language is global, so the old value is put back for the tests that run after this one.
class GermanTexts : public testing::Test {
 protected:
  GermanTexts() : saved_(Language) { Language = 0; }
  ~GermanTexts() override { Language = saved_; }

 private:
  int saved_;
};

using Poly1Calc = GermanTexts;
using Drei1Calc = GermanTexts;

// Side 1 of the polygon: side, circumradius, inradius, perimeter, area (mpmath, 22 digits).
struct PolyRow {
  int n;
  long double q[5];
};
const PolyRow PolyRows[] = {
    {3, {1, 0.5773502691896257645091L, 0.2886751345948128822546L, 3, 0.4330127018922193233819L}},
    {6, {1, 1, 0.8660254037844386467637L, 6, 2.598076211353315940291L}},
    {7, {1, 1.152382435481243252621L, 1.038260698286168283582L, 7, 3.633912444001588992536L}},
    {99, {1, 15.75898411506856674873L, 15.75105013448257099519L, 99, 779.676981656887264262L}},
};

TEST_F(Poly1Calc, EachGivenGivesTheOthers) {
  for (const PolyRow& row : PolyRows)
    for (int given = 0; given < 5; ++given) {
      TPolyGivens g;
      g.n = row.n;
      // Same order as PolyRow::q, so one index picks both the field and its reference value.
      Extended* fields[5] = {&g.a, &g.ru, &g.ri, &g.u, &g.A};
      *fields[given] = row.q[given];
      const TPolyResult r = SolvePoly1(g);
      ASSERT_EQ(r.message, 0);
      ASSERT_EQ(r.lines.size(), 9u);
      EXPECT_EQ(Shown(r.lines[1]), row.n);
      EXPECT_NEAR(Shown(r.lines[2]), row.q[given], 5e-8 * row.q[given]);
      int line = 5;
      for (int k = 0; k < 5; ++k)
        if (k != given) {
          EXPECT_NEAR(Shown(r.lines[line]), row.q[k], 5.01e-8 * row.q[k]) << r.lines[line] << " n " << row.n;
          ++line;
        }
    }
}

TEST_F(Poly1Calc, ExactlyOneGiven) {
  EXPECT_EQ(SolvePoly1({}).message, 3);
  TPolyGivens two;
  two.a = 1;
  two.A = 2;
  EXPECT_EQ(SolvePoly1(two).message, 4);
  EXPECT_TRUE(SolvePoly1(two).lines.empty());
}

TEST(Poly1Count, StoredCounts) {
  // Text that is no whole number, or one below 3, gives 3; larger counts stop at 99, even when the
  // digits overflow a 64-bit integer.
  const std::pair<const char*, int> cases[] = {{"7", 7},   {" 12 ", 12}, {"", 3},    {"abc", 3}, {"7.5", 3},
                                               {"150", 99}, {"2", 3},     {"-5", 3},  {"+8", 8},  {"99999999999999999999", 99}};
  for (const auto& [text, n] : cases) EXPECT_EQ(PolyCountFromText(text), n) << text;
}

// The 3-4-5 triangle: a, b, c, α, β, p, q, h, A.
const TRightTriangle Triangle345 = {3, 4, 5, 36.86989764584402129686L, 53.13010235415597870314L, 1.8L, 3.2L, 2.4L, 6};

TEST_F(Drei1Calc, EveryPairOfTheTriangleGivesItBack) {
  for (int i = 0; i < 9; ++i)
    for (int j = i + 1; j < 9; ++j) {
      // Two angles fix the shape but not the size.
      if (i == RtAlpha && j == RtBeta) continue;
      TRightTriangle g{};
      g[i] = Triangle345[i];
      g[j] = Triangle345[j];
      // Pairs such as c and h also fit the mirrored triangle with a = 4 and b = 3; the one with
      // the shorter a is expected.
      const TDrei1Result r = SolveRightTriangle(g);
      ASSERT_EQ(r.message, 0) << i << " " << j;
      for (int k = 0; k < 9; ++k) EXPECT_EXT_NEAR(r.v[k], Triangle345[k], 1e-15L * Triangle345[k]) << i << " " << j << " " << k;
      ASSERT_EQ(r.lines.size(), 12u);
      EXPECT_EQ(r.lines[3], " ");
    }
}

TEST_F(Drei1Calc, ImpossibleAndAmbiguousGivens) {
  struct Case {
    int i, j;
    Extended x, y;
    int message;
  };
  // Two angles give 6 even when they add up to 90. The rest break a bound: h cannot exceed c / 2,
  // so 2.6 fails for c = 5, and q must stay below b.
  const Case cases[] = {
      {RtAlpha, RtBeta, 30, 60, 6},  {RtC, RtP, 5, 5, 5},       {RtA, RtH, 3, 3, 5},
      {RtA, RtAlpha, 3, 90, 5},      {RtC, RtAlpha, 5, 100, 5}, {RtC, RtH, 5, 2.6L, 5},
      {RtA, RtC, 5, 3, 5},           {RtB, RtQ, 3, 4, 5},       {RtBeta, RtArea, 90, 6, 5},
  };
  for (const Case& c : cases) {
    TRightTriangle g{};
    g[c.i] = c.x;
    g[c.j] = c.y;
    const TDrei1Result r = SolveRightTriangle(g);
    EXPECT_EQ(r.message, c.message) << c.i << " " << c.j;
    EXPECT_EQ(r.lines.size(), c.message == 6 ? 1u : 3u);
  }
  TRightTriangle one{};
  one[RtA] = 3;
  EXPECT_EQ(SolveRightTriangle(one).message, 3);
  EXPECT_EQ(SolveRightTriangle(Triangle345).message, 4);
}

// Here q is about 6e-10 beside c = 100, so taking it as c - p would lose some eleven digits and
// miss the relative tolerance.
TEST_F(Drei1Calc, FlatTriangleFromSegmentAndArea) {
  TRightTriangle g{};
  g[RtP] = 100;
  g[RtArea] = 0.0123456789L;
  const TDrei1Result r = SolveRightTriangle(g);
  ASSERT_EQ(r.message, 0);
  const TRightTriangle expected = {100.000000000304831575L, 0.0002469135779992473294513L, 100.00000000060966315L,
                                   89.99985852894076240746L, 0.0001414710592375925406742L, 100,
                                   6.096631500001870568706e-10L, 0.0002469135779984946589026L, 0.0123456789L};
  for (int k = 0; k < 9; ++k) EXPECT_EXT_NEAR(r.v[k], expected[k], 1e-15L * expected[k]) << k;
}

}  // namespace
