#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/model/ChartModel.h"

namespace {

// 470 x 360 with the default rims (50, 20, 20, 40): plot area x 50 .. 450, y 20 .. 320.
RChartModel MakeChart() {
  RChartModel c;
  c.SetSize(470, 360);
  c.SetRange(1, -10, -8, 10, 8);
  return c;
}

std::vector<std::string> MajorLabels(const std::vector<RTick>& ticks) {
  std::vector<std::string> out;
  for (const RTick& t : ticks)
    if (t.major) out.push_back(t.label);
  return out;
}

TEST(ChartTransforms, DataToPixelsAndBack) {
  const RChartModel c = MakeChart();
  struct {
    double x, y, px, py;
  } cases[] = {{-10, -8, 50, 320}, {10, 8, 450, 20}, {0, 0, 250, 170}, {5, 4, 350, 95}, {-2.5, 6, 200, 57.5}};
  for (const auto& k : cases) {
    double px, py, x, y;
    ASSERT_TRUE(c.R2M(k.x, k.y, px, py));
    EXPECT_DOUBLE_EQ(px, k.px);
    EXPECT_DOUBLE_EQ(py, k.py);
    ASSERT_TRUE(c.M2R(k.px, k.py, x, y));
    EXPECT_NEAR(x, k.x, 1e-12);
    EXPECT_NEAR(y, k.y, 1e-12);
  }
}

TEST(ChartTransforms, LogarithmicReversedAndInvalidAxes) {
  RChartModel c = MakeChart();
  c.Scale1X().Logarithmic = true;
  c.Scale1X().RangeLow = 0.1;
  c.Scale1X().RangeHigh = 1000;
  double px, py, x, y;
  ASSERT_TRUE(c.R2M(1, 0, px, py));
  EXPECT_NEAR(px, 150, 1e-9);  // one of four decades
  ASSERT_TRUE(c.M2R(350, 170, x, y));
  EXPECT_NEAR(x, 100, 1e-9);
  EXPECT_FALSE(c.R2M(0, 0, px, py));   // no logarithm of 0
  EXPECT_FALSE(c.R2M(-1, 0, px, py));

  c.Scale1X() = RScale{};
  c.Scale1X().RangeLow = 10;  // a range that runs backwards is drawn mirrored
  c.Scale1X().RangeHigh = -10;
  ASSERT_TRUE(c.R2M(10, 0, px, py));
  EXPECT_DOUBLE_EQ(px, 50);

  c.Scale1X().RangeHigh = 10;  // empty range
  EXPECT_FALSE(c.R2M(0, 0, px, py));
  EXPECT_FALSE(c.M2R(100, 100, x, y));
  c.Scale1X().RangeHigh = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(c.R2M(0, 0, px, py));

  RChartModel small = MakeChart();
  small.SetSize(60, 50);  // rims leave no plot area
  EXPECT_FALSE(small.R2M(0, 0, px, py));
  EXPECT_FALSE(small.M2R(0, 0, x, y));
}

TEST(ChartLayers, RangesPerLayerAndForAll) {
  RChartModel c = MakeChart();
  c.SetRange(2, 0, 0, 100, 10);
  double px, py;
  ASSERT_TRUE(c.R2M(50, 5, px, py, 2));
  EXPECT_DOUBLE_EQ(px, 250);
  EXPECT_DOUBLE_EQ(c.Scale1X().RangeLow, -10);  // layer 1 untouched
  c.SetRange(0, 1, 2, 3, 4);
  for (int layer = 1; layer <= RChartModel::kLayers; ++layer) {
    EXPECT_EQ(c.Layer(layer).X.RangeLow, 1);
    EXPECT_EQ(c.Layer(layer).Y.RangeHigh, 4);
  }
  EXPECT_THROW(c.SetRange(RChartModel::kLayers + 1, 0, 0, 1, 1), std::out_of_range);
  EXPECT_THROW(c.Layer(-1), std::out_of_range);
}

TEST(ChartItems, KeepTheStateOfTheirTimeAndClear) {
  RChartModel c = MakeChart();
  c.DataColor = clRed;
  c.LineWidth = 3;
  c.MoveTo(0, 0);
  c.DataColor = clBlue;
  c.DataLayer = 2;
  c.DrawTo(1, 1);
  c.FillColor = clYellow;
  c.Bar3D(1, 0, 2, 5, 10, 30);
  ASSERT_EQ(c.Items().size(), 3u);
  EXPECT_EQ(c.Items()[0].kind, RChartItem::kMoveTo);
  EXPECT_EQ(c.Items()[0].color, clRed);
  EXPECT_EQ(c.Items()[0].width, 3);
  EXPECT_EQ(c.Items()[0].layer, 1);
  EXPECT_EQ(c.Items()[1].color, clBlue);
  EXPECT_EQ(c.Items()[1].layer, 2);
  EXPECT_EQ(c.Items()[2].fill, clYellow);
  EXPECT_EQ(c.Items()[2].depth, 10);
  c.ClearGraf();
  EXPECT_TRUE(c.Items().empty());
}

TEST(ChartClipping, FarAwaySegmentsAreCutBeforeThePixels) {
  RChartModel c = MakeChart();
  double pix[4];
  // The x axis as the chart helpers draw it, from -2147483647 to 2147483647.
  ASSERT_TRUE(c.ClipToPlot(1, -2147483647.0, 0, 2147483647.0, 0, pix));
  EXPECT_DOUBLE_EQ(pix[0], 50);
  EXPECT_DOUBLE_EQ(pix[1], 170);
  EXPECT_DOUBLE_EQ(pix[2], 450);
  EXPECT_DOUBLE_EQ(pix[3], 170);
  // An end at 1e300 on a range of 2e-9: pixels still inside the plot area, on the line.
  c.SetRange(1, -1e-9, -1e-9, 1e-9, 1e-9);
  ASSERT_TRUE(c.ClipToPlot(1, 0, 0, 1e300, 1e300, pix));
  EXPECT_NEAR(pix[0], 250, 1e-6);
  EXPECT_NEAR(pix[1], 170, 1e-6);
  EXPECT_NEAR(pix[2], 450, 1e-6);
  EXPECT_NEAR(pix[3], 20, 1e-6);
  ASSERT_TRUE(c.ClipToPlot(1, -1e300, 5e-10, 1e300, 5e-10, pix));
  EXPECT_NEAR(pix[0], 50, 1e-6);
  EXPECT_NEAR(pix[1], 95, 1e-6);
  EXPECT_NEAR(pix[2], 450, 1e-6);
  EXPECT_NEAR(pix[3], 95, 1e-6);
  EXPECT_FALSE(c.ClipToPlot(1, 1, 1, 2, 2, pix));  // wholly outside
  EXPECT_FALSE(c.ClipToPlot(1, 0, 0, std::numeric_limits<double>::infinity(), 0, pix));

  double l, t, r, b;
  RChartItem bar;
  bar.kind = RChartItem::kBar;
  bar.x1 = -1e300;
  bar.y1 = 0;
  bar.x2 = 1e300;
  bar.y2 = 1e300;
  ASSERT_TRUE(c.BarToPlot(bar, l, t, r, b));  // corners held one plot size round the area
  EXPECT_DOUBLE_EQ(l, 50 - 400);
  EXPECT_DOUBLE_EQ(r, 450 + 400);
  EXPECT_DOUBLE_EQ(t, 20 - 300);
}

TEST(ChartMouse, PanMovesAndZoomBoxSetsTheRanges) {
  RChartModel c = MakeChart();
  c.PanPixels(40, 30);  // content follows the mouse: 40 px are 2 units, 30 px are 1.6 units
  EXPECT_NEAR(c.Scale1X().RangeLow, -12, 1e-12);
  EXPECT_NEAR(c.Scale1X().RangeHigh, 8, 1e-12);
  EXPECT_NEAR(c.Scale1Y().RangeLow, -6.4, 1e-12);
  EXPECT_NEAR(c.Scale1Y().RangeHigh, 9.6, 1e-12);

  RChartModel logChart = MakeChart();
  logChart.Scale1X().Logarithmic = true;
  logChart.Scale1X().RangeLow = 0.1;
  logChart.Scale1X().RangeHigh = 1000;
  logChart.PanPixels(100, 0);  // one decade
  EXPECT_NEAR(logChart.Scale1X().RangeLow, 0.01, 1e-15);
  EXPECT_NEAR(logChart.Scale1X().RangeHigh, 100, 1e-10);

  c = MakeChart();
  c.SetRange(2, 0, 0, 100, 100);
  ASSERT_TRUE(c.ZoomToPixels(350, 245, 150, 95));  // corners in either order
  EXPECT_NEAR(c.Scale1X().RangeLow, -5, 1e-12);
  EXPECT_NEAR(c.Scale1X().RangeHigh, 5, 1e-12);
  EXPECT_NEAR(c.Scale1Y().RangeLow, -4, 1e-12);
  EXPECT_NEAR(c.Scale1Y().RangeHigh, 4, 1e-12);
  EXPECT_NEAR(c.Layer(2).X.RangeLow, 25, 1e-12);  // every layer follows
  EXPECT_NEAR(c.Layer(2).Y.RangeHigh, 75, 1e-12);

  EXPECT_FALSE(c.ZoomToPixels(100, 100, 102, 200));  // a click, not a box
  c.Scale1Y().MinRange = 5;
  EXPECT_FALSE(c.ZoomToPixels(150, 95, 350, 245));  // y would shrink below its MinRange
  EXPECT_NEAR(c.Scale1X().RangeLow, -5, 1e-12);     // nothing changed
  EXPECT_NEAR(c.Layer(2).X.RangeLow, 25, 1e-12);
}

TEST(ChartTicks, LinearSteps) {
  RScale s;
  s.RangeLow = -10;
  s.RangeHigh = 10;
  s.MinTicks = 5;
  EXPECT_EQ(MajorLabels(ScaleTicks(s, 20)), (std::vector<std::string>{"-10", "-5", "0", "5", "10"}));
  const auto ticks = ScaleTicks(s, 20);
  EXPECT_EQ(ticks.size(), 5u + 16u);  // unlabelled ticks at every unit between
  s.MinTicks = 3;
  EXPECT_EQ(MajorLabels(ScaleTicks(s, 20)), (std::vector<std::string>{"-10", "0", "10"}));
  s.MinTicks = 5;
  EXPECT_LE(MajorLabels(ScaleTicks(s, 3)).size(), 3u);  // no more labels than fit

  s.RangeLow = 0;
  s.RangeHigh = 0.6;
  EXPECT_EQ(MajorLabels(ScaleTicks(s, 20)),
            (std::vector<std::string>{"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6"}));
  s.DecPlaces = 2;
  s.ScaleInscript = "& %";
  EXPECT_EQ(MajorLabels(ScaleTicks(s, 20)).front(), "0.00 %");
  EXPECT_EQ(MajorLabels(ScaleTicks(s, 20)).back(), "0.60 %");
}

TEST(ChartTicks, LogarithmicAndExtremeRanges) {
  RScale s;
  s.Logarithmic = true;
  s.RangeLow = 0.1;
  s.RangeHigh = 1000;
  EXPECT_EQ(MajorLabels(ScaleTicks(s, 20)), (std::vector<std::string>{"0.1", "1", "10", "100", "1000"}));
  s.RangeLow = 2;
  s.RangeHigh = 5;
  EXPECT_EQ(MajorLabels(ScaleTicks(s, 20)), (std::vector<std::string>{"2", "3", "4", "5"}));

  RScale tiny;  // a span below what doubles resolve at this size: no ticks, no endless loop
  tiny.RangeLow = 1e15;
  tiny.RangeHigh = 1e15 + 0.01;
  EXPECT_TRUE(ScaleTicks(tiny, 20).empty());
  RScale huge;
  huge.RangeLow = -1e300;
  huge.RangeHigh = 1e300;
  const auto labels = MajorLabels(ScaleTicks(huge, 10));
  EXPECT_GE(labels.size(), 2u);
  EXPECT_LE(labels.size(), 11u);
  EXPECT_EQ(labels.front().find("e+"), labels.front().size() - 5);  // scientific form
}

// An axis of subnormal width (a range from 0 to 5e-324) has no tick step whose decimals can be
// worked out: it gets no ticks, and nothing non-finite is turned into an integer.
TEST(ChartTicks, SubnormalWidthsGetNoTicks) {
  const double ranges[][2] = {{0, 5e-324}, {-5e-324, 5e-324}, {-1e-310, 1e-310}, {0, 1e-308}};
  for (const auto& r : ranges) {
    for (int minTicks : {2, 5}) {
      RScale s;
      s.RangeLow = r[0];
      s.RangeHigh = r[1];
      s.MinTicks = minTicks;
      EXPECT_TRUE(MajorLabels(ScaleTicks(s, 20)).empty()) << r[0] << " " << r[1];
      EXPECT_TRUE(GridPositions(s, 1, 400, 20).size() <= 1);
    }
  }
  RScale normal;  // a tiny width of normal doubles keeps its labels
  normal.RangeLow = 0;
  normal.RangeHigh = 1e-300;
  EXPECT_GE(MajorLabels(ScaleTicks(normal, 20)).size(), 3u);
}

TEST(ChartGrid, PositionsAreMultiplesOfTheSpacing) {
  RScale s;
  s.RangeLow = -10;
  s.RangeHigh = 10;
  EXPECT_EQ(GridPositions(s, 1, 400, 10).size(), 21u);
  EXPECT_EQ(GridPositions(s, 3, 400, 10), (std::vector<double>{-9, -6, -3, 0, 3, 6, 9}));
  EXPECT_TRUE(GridPositions(s, 0, 400, 10).empty());
  EXPECT_TRUE(GridPositions(s, -1, 400, 10).empty());
  EXPECT_TRUE(GridPositions(s, 0.001, 400, 10).empty());  // denser than every second pixel
}

}  // namespace
