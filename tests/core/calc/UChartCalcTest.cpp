#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "ExtendedNear.h"
#include "core/calc/UChartCalc.h"

namespace {

struct Segment {
  Extended x1, y1, x2, y2;
};

TSegmentSink Collect(std::vector<Segment>& out) {
  return [&out](Extended x1, Extended y1, Extended x2, Extended y2) { out.push_back({x1, y1, x2, y2}); };
}

constexpr Extended Inf = std::numeric_limits<Extended>::infinity();
constexpr Extended NaN = std::numeric_limits<Extended>::quiet_NaN();

}  // namespace

TEST(ChartGridStep, EightToTwentyIntervalsAtAPowerOfTenOrHalfOfOne) {
  const struct {
    Extended range, step;
  } cases[] = {{20, 1},       {16, 1},         {30, 5},      {21, 5},        {7, 0.5L},
               {100, 10},     {201, 50},       {0.5L, 0.05L}, {0.01L, 0.001L}, {0.005L, 0.0005L},
               {0, 0.0005L},  {-4, 0.0005L},   {NaN, 0.0005L}, {8, 1},        {2e300L, 1e299L}};
  for (const auto& c : cases) EXPECT_EXT_NEAR(ChartGridStep(c.range), c.step, c.step * 1e-15L) << c.range;
  // A range just above a threshold takes the next step; an infinite range ends all the same.
  EXPECT_EXT_NEAR(ChartGridStep(20.001L), 5, 1e-15L);
  (void)ChartGridStep(Inf);
  // The usual start ranges: the smaller step of the two axes is the grid step.
  EXPECT_EQ(std::fmin(ChartGridStep(20), ChartGridStep(16)), 1);
  EXPECT_EQ(std::fmin(ChartGridStep(30), ChartGridStep(16)), 1);
}

TEST(EqualizeRanges, KeepsTheAxisAlongTheShorterSide) {
  Extended xLo = -10, yLo = -8, xHi = 10, yHi = 8;
  ASSERT_TRUE(EqualizeRanges(400, 300, xLo, yLo, xHi, yHi));
  EXPECT_EXT_NEAR(xLo, -32.0L / 3, 1e-17L);
  EXPECT_EXT_NEAR(xHi, 32.0L / 3, 1e-17L);
  EXPECT_EQ(yLo, -8);
  EXPECT_EQ(yHi, 8);

  // Higher than wide: x stays, y widens about its centre (1 .. 5 -> centre 3).
  xLo = 0, yLo = 1, xHi = 4, yHi = 5;
  ASSERT_TRUE(EqualizeRanges(200, 300, xLo, yLo, xHi, yHi));
  EXPECT_EQ(xLo, 0);
  EXPECT_EQ(xHi, 4);
  EXPECT_EQ(yLo, 0);
  EXPECT_EQ(yHi, 6);

  // No plot area or a range that is not finite: nothing changes.
  for (auto [w, h] : {std::pair<Extended, Extended>{0, 300}, {400, -1}, {NaN, 300}}) {
    xLo = -1, yLo = -2, xHi = 1, yHi = 2;
    EXPECT_FALSE(EqualizeRanges(w, h, xLo, yLo, xHi, yHi));
    EXPECT_EQ(xLo, -1);
    EXPECT_EQ(yHi, 2);
  }
  xLo = -Inf;
  EXPECT_FALSE(EqualizeRanges(400, 300, xLo, yLo, xHi, yHi));
}

TEST(PlotSamplesPerColumn, ByResolution) {
  EXPECT_EQ(PlotSamplesPerColumn(0), 1);
  EXPECT_EQ(PlotSamplesPerColumn(1), 2);
  EXPECT_EQ(PlotSamplesPerColumn(2), 4);
  EXPECT_EQ(PlotSamplesPerColumn(3), 8);
  EXPECT_EQ(PlotSamplesPerColumn(-1), 8);
}

TEST(SampleGraph, PolesAndDomainsBreakTheCurve) {
  // 1/x on -2 .. 2 in 8 steps of 0.5: the sample at 0 fails, so its two segments are missing.
  std::vector<Segment> segs;
  auto reciprocal = [](Extended x, Extended& y) {
    if (x == 0) return false;
    y = 1 / x;
    return true;
  };
  SampleGraph(-2, 2, 8, reciprocal, Collect(segs));
  ASSERT_EQ(segs.size(), 6u);
  EXPECT_EQ(segs[2].x2, -0.5L);
  EXPECT_EQ(segs[3].x1, 0.5L);
  // In 7 steps no sample hits 0: one steep segment joins the two branches.
  segs.clear();
  SampleGraph(-2, 2, 7, reciprocal, Collect(segs));
  ASSERT_EQ(segs.size(), 7u);
  EXPECT_LT(segs[3].y1, -3);
  EXPECT_GT(segs[3].y2, 3);
  EXPECT_EQ(segs.back().x2, 2);  // the last sample is the end of the range

  // sqrt: nothing left of 0, the curve from the first valid sample on.
  segs.clear();
  SampleGraph(-2, 2, 4, [](Extended x, Extended& y) {
    if (x < 0) return false;
    y = sqrtl(x);
    return true;
  }, Collect(segs));
  ASSERT_EQ(segs.size(), 2u);
  EXPECT_EQ(segs[0].x1, 0);

  // No steps, an empty range or a range that does not advance: bounded, nothing hangs.
  int calls = 0;
  auto count = [&calls](Extended, Extended& y) { ++calls; y = 0; return true; };
  segs.clear();
  SampleGraph(1, 2, 0, count, Collect(segs));
  EXPECT_EQ(calls, 0);
  SampleGraph(1e18L, 1e18L + 1, 5, count, Collect(segs));
  SampleGraph(3, 3, 5, count, Collect(segs));
  EXPECT_EQ(calls, 12);
}

TEST(SampleCurve, UnitCircleInFourHundredSteps) {
  std::vector<Segment> segs;
  const Extended pi = 3.14159265358979323846L;
  SampleCurve(0, 2 * pi, 400, [](Extended t, Extended& x, Extended& y) {
    x = cosl(t);
    y = sinl(t);
    return true;
  }, Collect(segs));
  ASSERT_EQ(segs.size(), 400u);
  EXPECT_EXT_NEAR(segs[0].x2, cosl(2 * pi / 400), 1e-18L);
  EXPECT_EXT_NEAR(segs.back().x2, 1, 1e-18L);
  EXPECT_EXT_NEAR(segs.back().y2, 0, 1e-18L);

  int calls = 0;
  auto any = [&calls](Extended, Extended& x, Extended& y) { ++calls; x = y = 0; return true; };
  SampleCurve(1, 1, 400, any, Collect(segs));
  SampleCurve(2, 1, 400, any, Collect(segs));
  SampleCurve(0, NaN, 400, any, Collect(segs));
  EXPECT_EQ(calls, 0);
  // A point that fails takes both of its segments with it.
  segs.clear();
  SampleCurve(0, 4, 4, [](Extended t, Extended& x, Extended& y) {
    x = t;
    y = t;
    return t != 2;
  }, Collect(segs));
  EXPECT_EQ(segs.size(), 2u);
}

TEST(ColumnSpan, CutsToThePlotAreaWithoutOverflow) {
  int c1 = 0, c2 = 0;
  ASSERT_TRUE(ColumnSpan(120.4, 300.6, 50, 450, c1, c2));
  EXPECT_EQ(c1, 120);
  EXPECT_EQ(c2, 301);
  ASSERT_TRUE(ColumnSpan(-1e300, 1e300, 50, 450, c1, c2));
  EXPECT_EQ(c1, 50);
  EXPECT_EQ(c2, 450);
  ASSERT_TRUE(ColumnSpan(-std::numeric_limits<double>::infinity(), 3e9, 50, 450, c1, c2));
  EXPECT_EQ(c1, 50);
  EXPECT_EQ(c2, 450);
  ASSERT_TRUE(ColumnSpan(1e300, 500, 50, 450, c1, c2));  // starts right of the area: no column
  EXPECT_GT(c1, c2);
  ASSERT_TRUE(ColumnSpan(100, -1e300, 50, 450, c1, c2));
  EXPECT_GT(c1, c2);
  EXPECT_FALSE(ColumnSpan(std::nan(""), 100, 50, 450, c1, c2));
}

TEST(SeriesBounds, RoundedAndCapped) {
  long long K1 = 0, K2 = 0;
  ASSERT_TRUE(SeriesBounds(2.5L, 3.5L, K1, K2));  // halves to the even neighbour
  EXPECT_EQ(K1, 2);
  EXPECT_EQ(K2, 4);
  // An empty sum is allowed whatever its size.
  ASSERT_TRUE(SeriesBounds(5, 1e300L, K1, K2) == false);
  ASSERT_TRUE(SeriesBounds(1e300L, 5, K1, K2));
  EXPECT_GT(K1, K2);
  // Too many summands or bounds that are not numbers draw nothing rather than hang.
  EXPECT_FALSE(SeriesBounds(0, 1e15L, K1, K2));
  EXPECT_FALSE(SeriesBounds(NaN, 3, K1, K2));
  EXPECT_TRUE(SeriesBounds(1, MaxSeriesTerms, K1, K2));
}

TEST(HatchGridLines, ZeroFirstThenTheMultiplesInsideTheRange) {
  const std::vector<Extended> lines = HatchGridLines(-2.5L, 3, 1, 1000);
  EXPECT_EQ(lines, (std::vector<Extended>{0, 1, 2, -1, -2}));
  // 0 outside the range still comes first; the loops start near the range, not at 0.
  EXPECT_EQ(HatchGridLines(1e6L, 1e6L + 2.5L, 1, 1000),
            (std::vector<Extended>{0, 1e6L, 1e6L + 1, 1e6L + 2}));
  // Spacing 0, negative or not finite: only the line at 0; a tiny spacing is capped.
  for (Extended s : {Extended(0), Extended(-1), NaN, Inf}) EXPECT_EQ(HatchGridLines(-5, 5, s, 1000).size(), 1u);
  EXPECT_EQ(HatchGridLines(-5, 5, 1e-300L, 1000).size(), 1000u);
  EXPECT_EQ(HatchColumnStep(3), 3);
  EXPECT_EQ(HatchColumnStep(0), 1);
  EXPECT_EQ(HatchColumnStep(-7), 1);
}

TEST(SectorAndCircle, ChordCounts) {
  const std::vector<TVec2> circle = CirclePoints(1, 2, 3);
  ASSERT_EQ(circle.size(), 37u);
  EXPECT_EQ(circle[0].x, 4);
  EXPECT_EXT_NEAR(circle[9].x, 1, 1e-18L);  // 90 degrees
  EXPECT_EXT_NEAR(circle[9].y, 5, 1e-18L);
  EXPECT_EXT_NEAR(circle[36].x, 4, 1e-18L);

  const std::vector<TVec2> quarter = SectorArc(0, 0, 2, 90);
  EXPECT_GE(quarter.size(), 361u);
  EXPECT_LE(quarter.size(), 362u);
  EXPECT_EXT_NEAR(quarter.back().x, 0, 1e-15L);
  EXPECT_EXT_NEAR(quarter.back().y, 2, 1e-15L);
  // At least one chord for an angle of 0 or below; a bounded arc for any angle.
  EXPECT_EQ(SectorArc(0, 0, 1, 0).size(), 2u);
  EXPECT_EQ(SectorArc(0, 0, 1, -30).size(), 2u);
  EXPECT_LE(SectorArc(0, 0, 1, 1e300L).size(), 362u);
  EXPECT_EQ(SectorArc(0, 0, 1, NaN).size(), 1u);
}

TEST(KToX, OnlyTheVariableKBecomesX) {
  const std::pair<const char*, const char*> cases[] = {
      {"COS(K)+k^2", "cos(x)+x^2"},
      {"Fak(3)*k", "fak(3)*x"},           // the k of a name stays
      {"fac(k)", "fak(x)"},               // the alias as the evaluator reads it
      {"2k+kexp(k)", "2*x+x*exp(x)"},     // the implicit products written out
      {"1e5k", "1e5*x"},                  // an exponent is no name
      {"ä·K", "ä·x"},
      {"(k", "(k"},                       // unreadable: only in lower case
  };
  for (const auto& [term, expected] : cases) EXPECT_EQ(KToX(term), expected) << term;
}
