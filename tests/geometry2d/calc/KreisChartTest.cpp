#include <gtest/gtest.h>

#include <cmath>

#include "core/draw/UChartDraw.h"
#include "core/settings/Uinit.h"
#include "geometry2d/calc/UPlaneChart.h"
#include "geometry2d/calc/UkreisCalc.h"

namespace {

TKreis Solved(Extended r, Extended w) {
  TKreisGivens g;
  g.r = r;
  g.w = w;
  const TKreisResult res = KreisResultPage(g);
  EXPECT_EQ(res.message, 0);
  EXPECT_TRUE(res.sector);
  return res.k;
}

struct Ranges {
  double xLo, xHi, yLo, yHi;
};
Ranges RangesOf(const RChartModel& m) {
  return {m.Scale1X().RangeLow, m.Scale1X().RangeHigh, m.Scale1Y().RangeLow, m.Scale1Y().RangeHigh};
}

TEST(KreisChart, SectorThenChord) {
  RChartModel m;
  m.SetSize(470, 380);
  ResetKreisChart(m, Solved(1, 120));
  const auto& items = m.Items();
  ASSERT_GE(items.size(), 5u);
  // The first radius along the x axis, the chord last, from (1|0) to the end of the arc.
  std::size_t first = 0;
  while (first < items.size() && items[first].color != GraphColors[1]) ++first;
  ASSERT_LT(first, items.size() - 1);
  EXPECT_NEAR(items[first].x1, 0, 1e-15);
  EXPECT_NEAR(items[first].x2, 1, 1e-15);
  EXPECT_NEAR(items[first].y2, 0, 1e-15);
  const RChartItem& chord = items.back();
  EXPECT_EQ(chord.color, GraphColors[1]);
  EXPECT_NEAR(chord.x1, 1, 1e-15);
  EXPECT_NEAR(chord.y1, 0, 1e-15);
  EXPECT_NEAR(chord.x2, -0.5, 1e-15);
  EXPECT_NEAR(chord.y2, std::sqrt(3.0) / 2, 1e-15);
  // Every point of the sector lies on the circle or at its centre.
  for (std::size_t i = first; i + 1 < items.size(); ++i)
    for (auto [x, y] : {std::pair{items[i].x1, items[i].y1}, std::pair{items[i].x2, items[i].y2}}) {
      const double d = std::hypot(x, y);
      EXPECT_TRUE(d < 1e-15 || std::fabs(d - 1) < 1e-14) << x << " " << y;
    }
}

// A narrow sector in a wide chart: the height would cut it at equal units, so the width grows.
TEST(KreisChart, NarrowSectorShowsWhole) {
  for (auto [w, h] : {std::pair{470, 380}, std::pair{300, 600}}) {
    RChartModel m;
    m.SetSize(w, h);
    ResetKreisChart(m, Solved(1, 10));
    const Ranges r = RangesOf(m);
    const double sin10 = std::sin(10 * 3.14159265358979323846 / 180);
    EXPECT_LE(r.xLo, -0.1 + 1e-12);
    EXPECT_GE(r.xHi, 1.1 - 1e-12);
    EXPECT_LE(r.yLo, -0.1 + 1e-12);
    EXPECT_GE(r.yHi, 1.1 * sin10 - 1e-12);
    // Exactly one axis keeps its bounds.
    EXPECT_TRUE(std::fabs(r.xHi - r.xLo - 1.2) < 1e-12 || std::fabs(r.yHi - r.yLo - (1.1 * sin10 + 0.1)) < 1e-12);
    const RPlotRect p = m.PlotRect();
    EXPECT_NEAR((r.xHi - r.xLo) / p.width(), (r.yHi - r.yLo) / p.height(), 1e-12);
  }
}

TEST(PlaneChart, ChartWithoutPlotAreaKeepsTheBounds) {
  RChartModel m;
  ResetPlaneChart(m, 1, -1, -2, 3, 4);
  const Ranges r = RangesOf(m);
  EXPECT_EQ(r.xLo, -1);
  EXPECT_EQ(r.yHi, 4);
  EXPECT_TRUE(m.Items().empty());
}

}  // namespace
