// Reference values computed once with 40-digit arithmetic (mpmath): the feet by solving
// p + r·u + k·(u × v) = q + s·v, the angle as the arc cosine of |u·v|/(|u|·|v|), the origin
// distances from the foot of the perpendicular from O.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/calc/ExtendedNear.h"
#include "core/calc/MathFault.h"
#include "core/text/UText.h"
#include "geometry3d/calc/Uxger3dCalc.h"

namespace {

void ExpectVec(TVec3 a, TVec3 b, Extended tol) {
  EXPECT_EXT_NEAR(a.x, b.x, tol);
  EXPECT_EXT_NEAR(a.y, b.y, tol);
  EXPECT_EXT_NEAR(a.z, b.z, tol);
}

const Extended R2 = sqrtl(2);

}  // namespace

TEST(XGer3d, PositionsDistancesAngleAndFeet) {
  using P = TLinePosition;
  const struct {
    const char* name;
    TVec3 p, u, q, v;
    P position;
    Extended l, wi, d1, d2;
    TVec3 s1, s2;
  } cases[] = {
      {"identical", {0, 0, 0}, {1, 0, 0}, {5, 0, 0}, {2, 0, 0}, P::Identical, 0, 0, 0, 0, {0, 0, 0}, {0, 0, 0}},
      {"parallel", {1, 2, 3}, {1, -2, 2}, {4, 0, -1}, {-2, 4, -4}, P::Parallel,
       5.374838498865699768244L, 0, 3.605551275463989293119L, 4.068851871911234317299L, {1, 2, 3},
       {37.0L / 9, -2.0L / 9, -7.0L / 9}},
      {"intersecting", {1, 2, 3}, {2, 1, -1}, {1, 9, -2}, {1, -3, 2}, P::Intersecting, 0,
       70.89339464913090560548L, 3.719318934070232882229L, 4.659858980085740136036L, {3, 3, 2}, {3, 3, 2}},
      {"skew", {1, 2, 3}, {2, 1, -1}, {0, -1, 4}, {1, 1, 1}, P::Skew, 2.138089935299395077476L,
       61.8744942979442939087L, 3.719318934070232882229L, 3.741657386773941385584L,
       {-0.7142857142857142857143L, 1.142857142857142857143L, 3.857142857142857142857L},
       {0.4285714285714285714286L, -0.5714285714285714285714L, 4.428571428571428571429L}},
      // Lines 0.08 apart are skew at any scale; lines that meet stay meeting through rounding.
      {"0.08 apart", {0, 0, 0}, {1, 0, 0}, {0, 1, 0.08L}, {0, 1, 0}, P::Skew, 0.08L, 90, 0, 0.08L,
       {0, 0, 0}, {0, 0, 0.08L}},
      {"0.08 apart far out", {1e6L, 0, 0}, {1, 0, 0}, {0, 1e6L, 0.08L}, {0, 1, 0}, P::Skew, 0.08L, 90, 0,
       0.08L, {0, 0, 0}, {0, 0, 0.08L}},
      {"meet through irrational terms", {0, 0, 0}, {R2, 1, 0}, {3 * R2, 3, 5}, {0, 0, 1}, P::Intersecting, 0,
       90, 0, 5.196152422706631880582L, {3 * R2, 3, 0}, {3 * R2, 3, 0}},
      {"parallel through thirds", {0, 0, 0}, {1.0L / 3, 1.0L / 3, 1.0L / 3}, {1, 1, 1}, {1, 1, 1},
       P::Identical, 0, 0, 0, 0, {0, 0, 0}, {0, 0, 0}},
      {"parallel apart by little", {0, 0, 0}, {1, 0, 0}, {7, 1e-9L, 0}, {-3, 0, 0}, P::Parallel, 1e-9L, 0, 0,
       1e-9L, {0, 0, 0}, {0, 1e-9L, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TXGer3d x;
    x.p = c.p;
    x.u = c.u;
    x.q = c.q;
    x.v = c.v;
    XGer3dCalculate(x);
    EXPECT_EQ(x.position, c.position);
    EXPECT_EQ(x.parallel, c.position == P::Identical || c.position == P::Parallel);
    EXPECT_EXT_NEAR(x.l, c.l, 1e-17L);
    EXPECT_EXT_NEAR(x.wi, c.wi, 1e-16L);
    EXPECT_EXT_NEAR(x.d1, c.d1, 1e-17L);
    EXPECT_EXT_NEAR(x.d2, c.d2, 1e-17L);
    ExpectVec(x.s1, c.s1, 1e-17L);
    ExpectVec(x.s2, c.s2, 1e-17L);
  }
}

// Directions that are nearly but not quite parallel: the feet of the common perpendicular lie
// 5e14 out, the lines stay 1/sqrt(2) apart (v.z - 1 is 9223 units of 2^-63 in Extended).
TEST(XGer3d, NearlyParallelLinesAreSkewAtTheirDistance) {
  TXGer3d x;
  x.p = {0, 0, 0};
  x.u = {1, 1, 1};
  x.q = {1, 0, 0};
  x.v = {1, 1, 1 + 1e-15L};
  XGer3dCalculate(x);
  EXPECT_FALSE(x.parallel);
  EXPECT_EQ(x.position, TLinePosition::Skew);
  EXPECT_EXT_NEAR(x.l, 0.7071067811865475244008L, 1e-18L);
  const Extended r = 500020168971852.1647511655643L, s = 500020168971851.6647511655643L;
  EXPECT_EXT_NEAR(x.r, r, 1e-3L);
  EXPECT_EXT_NEAR(x.s, s, 1e-3L);
  ExpectVec(x.s1, {r, r, r}, 1e-3L);
  ExpectVec(x.s2, {s + 1, s, r}, 1e-3L);
  const std::vector<std::string> lines = XGer3dLines(x);
  EXPECT_NE(std::find(lines.begin(), lines.end(), GetText(IXGer3d, 8)), lines.end());
}

TEST(XGer3d, ZeroDirectionIsImproperData) {
  const TVec3 zero{0, 0, 0}, tiny{1e-3000L, 0, 0}, tiny2{0, 1e-3000L, 0}, one{1, 2, 3};
  const TVec3 dirs[][2] = {{zero, one}, {one, zero}, {zero, zero}, {tiny, tiny2}};
  for (const auto& d : dirs) {
    TXGer3d x;
    x.u = d[0];
    x.v = d[1];
    try {
      XGer3dCalculate(x);
      ADD_FAILURE() << "no fault";
    } catch (const MathFault& f) {
      EXPECT_EQ(f.message(), 21);
    }
  }
}

TEST(XGer3d, SceneExtent) {
  TXGer3d x;
  x.p = {0, 0, 0};
  x.u = {1, 0, 0};
  x.q = {0, 1, 1};
  x.v = {0, 1, 0};
  XGer3dCalculate(x);
  EXPECT_EQ(XGer3dExtent(x), 4);  // 4·|F2| = 4·d(O,h)
  x.q = {0, 0.1L, 0.1L};
  XGer3dCalculate(x);
  EXPECT_EQ(XGer3dExtent(x), 1);
  x.p = {10, 10, 0};
  x.q = {3, 0, 0};
  x.v = {3, 1, 0};  // meet at (33, 10, 0)
  XGer3dCalculate(x);
  EXPECT_EQ(x.position, TLinePosition::Intersecting);
  EXPECT_EXT_NEAR(XGer3dExtent(x), 4 * sqrtl(1189), 1e-15L);
}

// The same two lines typed at the sizes 1e-12, 1 and 1e12, at the origin and a million and a
// billion of their sizes out: the same position, and the distance and the intersection point
// scaled and moved with them. Lines a tenth of a millionth of their size apart are skew
// wherever they lie, however far along them their points were typed and however small their
// angle; lines that meet through irrational terms meet. Values at size 1 by mpmath.
TEST(XGer3d, SameAnswerAtEverySizeAndPlace) {
  using P = TLinePosition;
  const Extended r2 = sqrtl(2);
  const struct {
    const char* name;
    TVec3 p, u, q, v;
    P position;
    Extended l;
    TVec3 s;  // the intersection point where they meet
  } rows[] = {
      {"skew, 1e-7 apart", {0, 0, 0}, {1, 0, 0}, {0, 0, 1e-7L}, {0, 1, 0}, P::Skew, 1e-7L, {}},
      {"skew, 1e-7 apart, point typed far along h", {0, 0, 0}, {1, 0, 0}, {0, 1e6L, 1e-7L}, {0, 1, 0}, P::Skew,
       1e-7L, {}},
      {"skew, nearly parallel", {0, 0, 0}, {1, 0, 0}, {0, 0, 1e-7L}, {1, 1e-10L, 0}, P::Skew, 1e-7L, {}},
      {"skew", {1, 2, 3}, {2, 1, -1}, {0, -1, 4}, {1, 1, 1}, P::Skew, 2.138089935299395077476L, {}},
      {"meeting through irrational terms", {0, 0, 0}, {1, r2, 0}, {3, 3 * r2, 5}, {0, 0, 1}, P::Intersecting, 0,
       {3, 3 * r2, 0}},
      {"meeting, point typed far along h", {0, 0, 0}, {1, r2, 0}, {3, 3 * r2, 5e6L}, {0, 0, 1}, P::Intersecting,
       0, {3, 3 * r2, 0}},
      {"parallel, 1e-6 apart", {0, 0, 0}, {1, 0, 0}, {7, 1e-6L, 0}, {-3, 0, 0}, P::Parallel, 1e-6L, {}},
      {"identical through thirds", {0, 0, 0}, {1.0L / 3, 1.0L / 3, 1.0L / 3}, {1, 1, 1}, {1, 1, 1}, P::Identical,
       0, {}},
  };
  for (const auto& row : rows)
    for (const Extended k : {1e-12L, 1.0L, 1e12L})
      for (const Extended out : {0.0L, 1e6L, 1e9L}) {
        SCOPED_TRACE(std::string(row.name) + " at size " + std::to_string(double(k)) + ", " +
                     std::to_string(double(out)) + " out");
        const TVec3 c{out * k, -2 * out * k, 3 * out * k};
        const auto placed = [&](TVec3 a) { return TVec3{c.x + k * a.x, c.y + k * a.y, c.z + k * a.z}; };
        TXGer3d x;
        x.p = placed(row.p);
        x.u = row.u;
        x.q = placed(row.q);
        x.v = row.v;
        XGer3dCalculate(x);
        EXPECT_EQ(x.position, row.position);
        // What rounding leaves of the figure: of its own lengths (the typed points' distance)
        // and of the coordinates where it lies.
        const TVec3 w = {row.q.x - row.p.x, row.q.y - row.p.y, row.q.z - row.p.z};
        const Extended tol = k * (1e-17L * (1 + sqrtl(w.x * w.x + w.y * w.y + w.z * w.z)) + 2e-19L * 6 * out);
        EXPECT_EXT_NEAR(x.l, k * row.l, tol);
        if (row.position == P::Intersecting) {
          EXPECT_EXT_NEAR(x.s1.x, placed(row.s).x, tol);
          EXPECT_EXT_NEAR(x.s1.y, placed(row.s).y, tol);
          EXPECT_EXT_NEAR(x.s1.z, placed(row.s).z, tol);
        }
      }
}

// The result page writes the typed points as typed and the distance of skew lines with its
// digits, however small: lines 5e-19 apart.
TEST(XGer3d, TinyDistanceKeepsItsDigits) {
  const int language = Language;
  Language = 0;
  TXGer3d x;
  x.p = {0, 0, 0};
  x.u = {1, 0, 0};
  x.q = {0, 0, 5e-19L};
  x.v = {0, 1, 0};
  XGer3dCalculate(x);
  ASSERT_EQ(x.position, TLinePosition::Skew);
  const std::vector<std::string> lines = XGer3dLines(x);
  Language = language;
  for (const char* line : {"        | 5E-19 |     | 0 |", "Abstand d(g,h) = 5E-19", "  F1(0|0|0)   F2(0|0|5E-19)"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}
