// The chart helpers on a bare chart model of known size, with no display: set-up, scales, the
// figures, the sampled graphs with their failing points.
#include "core/draw/UChartDraw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/calc/UCalc.h"
#include "core/calc/UChartCalc.h"
#include "core/settings/Uinit.h"
#include "tests/ChartSettingsGuard.h"

namespace {

// 470 x 380 with the rims 50, 20, 20, 40: a plot area of 400 x 320 pixels, x 50 .. 450 and
// y 20 .. 340; the ranges -10 .. 10 and -8 .. 8 give 20 pixels per unit on both axes.
void SetUpModel(RChartModel& c) {
  c.SetSize(470, 380);
  c.LRim = 50;
  c.RRim = 20;
  c.TRim = 20;
  c.BRim = 40;
  c.ClearGraf();
  c.SetRange(1, -10, -8, 10, 8);
}

int CountKind(const RChartModel& c, RChartItem::Kind kind) {
  int n = 0;
  for (const RChartItem& item : c.Items()) n += item.kind == kind;
  return n;
}

}  // namespace

TEST(ChartDraw, ScaleAndColours) {
  ChartSettingsGuard guard;
  RChartModel c;
  SetUpModel(c);
  GridStyleSetting = 2;
  InitChartScale(c);
  EXPECT_EQ(c.GridDx, 1.0);
  EXPECT_EQ(c.GridDy, 1.0);
  EXPECT_EQ(c.GridStyle, gsDotLines);
  EXPECT_EQ(c.MouseAction, maPan);
  EXPECT_EQ(c.Scale1X().MinTicks, 5);
  c.SetRange(1, 0, -8, 30, 8);  // steps 5 and 1: the smaller for both
  GridStyleSetting = 7;         // not a style: the chart keeps its own
  InitChartScale(c);
  EXPECT_EQ(c.GridDx, 1.0);
  EXPECT_EQ(c.GridDy, 1.0);
  EXPECT_EQ(c.GridStyle, gsDotLines);

  GraphColors[1] = clYellow;
  GraphWidths[3] = 7;
  c.ChartColor = clBlack;
  InitChartColors(c);
  EXPECT_EQ(GraphColors[1], clBlue);
  EXPECT_EQ(GraphWidths[3], 1);
  EXPECT_EQ(c.ChartColor, clWhite);
  EXPECT_EQ(c.GridColor, clSilver);
  EXPECT_EQ(c.WindColor, clBtnFace);
}

TEST(ChartDraw, EqualizeAxes) {
  RChartModel c;
  SetUpModel(c);
  c.SetSize(470, 360);  // 400 x 300 pixels
  EqualizeAxes(c);
  EXPECT_TRUE(std::fabs(c.Scale1X().RangeLow + 32.0 / 3) < 1e-12);
  EXPECT_TRUE(std::fabs(c.Scale1X().RangeHigh - 32.0 / 3) < 1e-12);
  EXPECT_EQ(c.Scale1Y().RangeLow, -8.0);
  c.SetSize(60, 360);  // no plot columns: the ranges stay
  EqualizeAxes(c);
  EXPECT_TRUE(std::fabs(c.Scale1X().RangeHigh - 32.0 / 3) < 1e-12);
}

// A chart far from the origin: the line reaches across the ranges widened by their span.
TEST(ChartDraw, LinesReachChartsFarFromTheOrigin) {
  RChartModel c;
  SetUpModel(c);
  c.SetRange(1, 495, -4, 505, 4);
  DrawLineEq(c, clRed, 1, 0, 1, 0);     // y = 0
  DrawLineEq(c, clRed, 1, 1, -1, 500);  // x - y = 500
  c.SetRange(1, -10, 2000, 10, 2010);
  DrawLineEq(c, clRed, 1, 1, 0, 3);  // x = 3
  ASSERT_EQ(c.Items().size(), size_t(3));
  const RChartItem& g = c.Items()[0];
  EXPECT_EQ(g.x1, -100.0);
  EXPECT_EQ(g.x2, 515.0);
  EXPECT_EQ(g.y2, 0.0);
  const RChartItem& h = c.Items()[1];
  EXPECT_EQ(h.x2, 515.0);
  EXPECT_EQ(h.y2, 15.0);
  const RChartItem& v = c.Items()[2];
  EXPECT_EQ(v.y1, -1000.0);
  EXPECT_EQ(v.y2, 2020.0);
}

TEST(ChartDraw, FiguresKeepThePenAndSkipThePlotColour) {
  RChartModel c;
  SetUpModel(c);
  c.DataColor = clGreen;
  c.LineWidth = 4;
  DrawLineEq(c, clRed, 2, 1, 0, 3);  // x = 3
  DrawLineEq(c, clRed, 2, 1, 1, 0);  // y = -x
  DrawLineEq(c, clRed, 2, 0, 0, 5);  // no line
  EXPECT_EQ(c.Items().size(), size_t(2));
  const RChartItem& v = c.Items()[0];
  EXPECT_EQ(v.x1, 3.0);
  EXPECT_EQ(v.y1, -1000.0);
  EXPECT_EQ(v.y2, 1000.0);
  EXPECT_EQ(v.color, clRed);
  EXPECT_EQ(v.width, 2);
  const RChartItem& d = c.Items()[1];
  EXPECT_EQ(d.x1, -100.0);
  EXPECT_EQ(d.y1, 100.0);
  EXPECT_EQ(d.x2, 100.0);
  EXPECT_EQ(d.y2, -100.0);
  EXPECT_EQ(c.DataColor, clGreen);
  EXPECT_EQ(c.LineWidth, 4);

  c.ClearGraf();
  DrawCircle(c, {0, 0}, clWhite, 2, 1);  // the plot-area colour: nothing
  c.ChartFrameColor = clWhite;
  DrawAxes(c);
  EXPECT_TRUE(c.Items().empty());
  c.ChartFrameColor = clBlack;
  DrawAxes(c);
  EXPECT_EQ(c.Items().size(), size_t(2));
  EXPECT_EQ(c.Items()[0].color, clBlack);

  c.ClearGraf();
  DrawCircle(c, {1, 1}, clRed, 2, 1);
  EXPECT_EQ(CountKind(c, RChartItem::kLine), 36);
  c.ClearGraf();
  DrawSector(c, {0, 0}, clRed, 2, 90, 1);  // two radii and 360 chords
  EXPECT_EQ(CountKind(c, RChartItem::kLine), 362);
  c.ClearGraf();
  DrawChord(c, {0, 0}, clRed, 2, 90, 1);
  EXPECT_TRUE(std::fabs(c.Items()[0].x2) < 1e-12);
  EXPECT_EQ(c.Items()[0].y2, 2.0);

  // On a logarithmic axis each side follows the straight line in 100 steps.
  c.ClearGraf();
  c.SetRange(1, 0.1, 0.1, 100, 100);
  c.Scale1X().Logarithmic = true;
  DrawTriangle(c, {1, 1}, {10, 1}, {5, 8}, clBlue, 1);
  EXPECT_EQ(CountKind(c, RChartItem::kMoveTo), 3);
  EXPECT_EQ(CountKind(c, RChartItem::kDrawTo), 300);
  c.Scale1X().Logarithmic = false;
  c.ClearGraf();
  DrawTriangle(c, {1, 1}, {10, 1}, {5, 8}, clBlue, 1);
  EXPECT_EQ(CountKind(c, RChartItem::kLine), 3);
}

TEST(ChartDraw, PlotTermBreaksAtFailingSamples) {
  ChartSettingsGuard guard;
  AngleMode = 1;
  RChartModel c;
  SetUpModel(c);
  // 400 columns at 2 samples: 800 steps of 0.025 from -9.99; no sample hits 0, so one steep
  // segment joins the two branches.
  c.SetRange(1, -9.99, -8, 10.01, 8);
  PlotResolution = 1;
  PlotTerm("1/x", c, clBlue, 1);
  EXPECT_EQ(CountKind(c, RChartItem::kLine), 800);
  int across = 0;
  for (const RChartItem& item : c.Items()) across += item.x1 < 0 && item.x2 > 0 && item.y1 < -50 && item.y2 > 50;
  EXPECT_EQ(across, 1);
  // 512 columns at 1 sample: steps of 1/32 hit 0 exactly, which leaves out two segments.
  c.ClearGraf();
  c.SetSize(582, 380);
  c.SetRange(1, -8, -8, 8, 8);
  PlotResolution = 0;
  PlotTerm("1/x", c, clBlue, 1);
  EXPECT_EQ(CountKind(c, RChartItem::kLine), 510);
  // sqrt: nothing left of 0.
  c.ClearGraf();
  PlotTerm("sqrt(x)", c, clBlue, 1);
  EXPECT_EQ(CountKind(c, RChartItem::kLine), 256);
  for (const RChartItem& item : c.Items()) EXPECT_TRUE(item.x1 >= 0);
}

// PlotTerm draws exactly the segments of sampling the term one point at a time: the same
// points, joined only where both ends evaluate, across many breaks and blocks of samples.
TEST(ChartDraw, PlotTermEqualsSamplingPointByPoint) {
  ChartSettingsGuard guard;
  RChartModel c;
  SetUpModel(c);
  c.SetRange(1, -9.99, -8, 10.01, 8);
  PlotResolution = 3;
  for (int mode : {0, 1}) {
    AngleMode = mode;
    for (const char* term : {"sqrt(sin(3*x))*x", "ln(x)+1/(x-1)", "x^2-3*x+2"}) {
      c.ClearGraf();
      RChartModel single = c;
      SampleGraph(c.Scale1X().RangeLow, c.Scale1X().RangeHigh,
                  static_cast<long>(c.PlotRect().width()) * 8,
                  [term](Extended x, Extended& y) {
                    int code = 0;
                    y = 0;
                    Evaluate(term, y, code, x);
                    return code == 0 && std::isfinite(y);
                  },
                  [&single](Extended x1, Extended y1, Extended x2, Extended y2) {
                    single.Line(static_cast<double>(x1), static_cast<double>(y1),
                                static_cast<double>(x2), static_cast<double>(y2));
                  });
      PlotTerm(term, c, single.DataColor, single.LineWidth);
      ASSERT_EQ(c.Items().size(), single.Items().size()) << term;
      for (std::size_t i = 0; i < c.Items().size(); ++i) {
        const RChartItem &a = c.Items()[i], &b = single.Items()[i];
        ASSERT_TRUE(a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 &&
                    a.color == b.color && a.width == b.width)
            << term << " item " << i;
      }
    }
  }
}

TEST(ChartDraw, PlotTermRangeMarksItsEnds) {
  RChartModel c;
  SetUpModel(c);
  PlotTermRange("x^2", c, false, -5, 5, true, clRed, 1, true);
  const auto& items = c.Items();
  EXPECT_EQ(items.front().kind, RChartItem::kMark);
  EXPECT_EQ(items.front().mark, 11);
  EXPECT_EQ(items.front().x1, -5.0);
  EXPECT_EQ(items.back().kind, RChartItem::kMark);
  EXPECT_EQ(items.back().mark, 24);
  EXPECT_TRUE(std::fabs(items.back().x1 - 5) < 0.05);  // the last column's x
  EXPECT_EQ(CountKind(c, RChartItem::kLine), 201);  // one to each column 150 .. 350

  // A start that fails loses its mark and its first segment only.
  c.ClearGraf();
  PlotTermRange("sqrt(x)", c, true, -0.01L, 5, false, clRed, 1, true);
  EXPECT_EQ(c.Items().front().kind, RChartItem::kLine);
  EXPECT_EQ(c.Items().back().mark, 12);
  EXPECT_EQ(CountKind(c, RChartItem::kLine), 100);
  // Far outside the chart: no column.
  c.ClearGraf();
  PlotTermRange("x", c, true, 1e300L, 2e300L, true, clRed, 1, false);
  EXPECT_TRUE(c.Items().empty());
}

TEST(ChartDraw, ParametricSeriesAndHatching) {
  ChartSettingsGuard guard;
  AngleMode = 1;
  RChartModel c;
  SetUpModel(c);
  PlotParametric("cos(k)", "sin(k)", c, 0, 2 * 3.14159265358979323846L, clRed, 1);
  EXPECT_EQ(CountKind(c, RChartItem::kLine), 400);
  EXPECT_TRUE(std::fabs(c.Items()[0].x2 - std::cos(2 * std::numbers::pi / 400)) < 1e-12);
  c.ClearGraf();
  PlotParametric("k", "k", c, 1, 1, clRed, 1);
  EXPECT_TRUE(c.Items().empty());

  // Sum over K = 2 .. 4 of K·x, shifted by 1: y = 1 + 9x, one point per column and x0.
  c.ClearGraf();
  PlotSeriesSum("k*x", c, clRed, 2.5L, 3.5L, 1, 1);
  EXPECT_EQ(CountKind(c, RChartItem::kLine), 401);
  for (const RChartItem& item : c.Items()) EXPECT_TRUE(std::fabs(item.y2 - (1 + 9 * item.x2)) < 1e-9);
  EXPECT_EQ(VarK, Extended(4));
  // A summand that fails at a point removes that point: 1/(x-k) fails at the columns of
  // x = 2, 3 and 4 (columns 290, 310 and 330).
  c.ClearGraf();
  PlotSeriesSum("1/(x-k)", c, clRed, 2, 4, 0, 1);
  EXPECT_EQ(CountKind(c, RChartItem::kLine), 401 - 6);
  for (const RChartItem& item : c.Items()) EXPECT_TRUE(std::isfinite(item.y1) && std::isfinite(item.y2));
  // More summands than the cap: nothing, at once.
  c.ClearGraf();
  PlotSeriesSum("x", c, clRed, 0, 1e15L, 0, 1);
  EXPECT_TRUE(c.Items().empty());

  // A series none of whose points evaluates says so: fak(k) beyond 1754 fails everywhere.
  c.ClearGraf();
  EXPECT_FALSE(PlotSeriesSum("x^k/fak(k)", c, clRed, 0, 1760, 0, 1).anyPoint);
  EXPECT_TRUE(c.Items().empty());
  EXPECT_TRUE(PlotSeriesSum("x^k/fak(k)", c, clRed, 0, 1754, 0, 1).anyPoint);
  EXPECT_EQ(CountKind(c, RChartItem::kLine), 401);

  // Hatching every GraphWidths[3] columns from x = -5 to 5 (columns 150 .. 350); sqrt fails
  // left of 0, so only columns 250 .. 348 get lines.
  c.ClearGraf();
  c.GridDx = c.GridDy = 1;
  GraphWidths[3] = 2;
  HatchArea("sqrt(x)", "0", c, -5, 5);
  int hatch = 0, grid = 0;
  for (const RChartItem& item : c.Items()) {
    if (item.color == GraphColors[3]) {
      ++hatch;
      EXPECT_TRUE(item.x1 >= 0);
    }
    grid += item.color == c.GridColor;
  }
  EXPECT_EQ(hatch, 50);
  EXPECT_EQ(grid, 19 + 15);  // x = 0, ±1 .. ±9 (inside -10 .. 10) and y = 0, ±1 .. ±7
  EXPECT_EQ(c.Items().back().color, c.ChartFrameColor);  // the axes last
  EXPECT_EQ(c.DataColor, clBlack);
  // A step of 0 or below is one column; a grid spacing of 0 draws only the lines at 0.
  c.ClearGraf();
  GraphWidths[3] = 0;
  c.GridDx = 0;
  c.GridDy = -1;
  HatchArea("1", "0", c, -5, 5);
  hatch = grid = 0;
  for (const RChartItem& item : c.Items()) {
    hatch += item.color == GraphColors[3];
    grid += item.color == c.GridColor;
  }
  EXPECT_EQ(hatch, 200);
  EXPECT_EQ(grid, 2);
}

// The summands of a series kept from one drawing to the next draw what a drawing anew draws,
// each point the sum of its summands read from the text in the order of K; a poll that says
// stop ends the drawing with the points it has, and the same summands draw on afterwards.
TEST(ChartDraw, SeriesSummandsKeptAndStopped) {
  ChartSettingsGuard guard;
  AngleMode = 1;
  RChartModel anew, kept;
  SetUpModel(anew);
  SetUpModel(kept);
  const std::string term = "x^k/fak(k)-sin(k*x)";
  ASSERT_TRUE(PlotSeriesSum(term, anew, clRed, 0, 40, 0.5L, 1).done);
  TSeriesSummands summands;
  ASSERT_TRUE(summands.Compile(term, 0, 40));
  EXPECT_TRUE(summands.Holds(term, 0, 40));
  EXPECT_FALSE(summands.Holds(term, 0, 41));
  for (int round = 0; round < 2; ++round) {
    kept.ClearGraf();
    ASSERT_TRUE(PlotSeriesSum(summands, kept, clRed, 0.5L, 1).done);
    ASSERT_EQ(kept.Items().size(), anew.Items().size());
    for (std::size_t i = 0; i < kept.Items().size(); ++i) {
      EXPECT_EQ(kept.Items()[i].x2, anew.Items()[i].x2);
      EXPECT_EQ(kept.Items()[i].y2, anew.Items()[i].y2);
    }
  }
  for (std::size_t i = 0; i < kept.Items().size(); i += 50) {
    const Extended x = kept.Items()[i].x2;
    Extended sum = 0.5L;
    for (int k = 0; k <= 40; ++k) {
      Extended y = 0;
      int code = 0;
      VarK = k;
      EvaluateUncached(term, y, code, x);
      ASSERT_EQ(code, 0);
      sum += y;
    }
    EXPECT_EQ(kept.Items()[i].y2, static_cast<double>(sum));
  }
  int asked = 0;
  kept.ClearGraf();
  const TSeriesDrawn stopped = PlotSeriesSum(summands, kept, clRed, 0.5L, 1, [&asked] { return ++asked == 2; });
  EXPECT_FALSE(stopped.done);
  EXPECT_EQ(asked, 2);
  EXPECT_GT(kept.Items().size(), 0u);
  EXPECT_LT(kept.Items().size(), anew.Items().size());
  for (std::size_t i = 0; i < kept.Items().size(); ++i) EXPECT_EQ(kept.Items()[i].y2, anew.Items()[i].y2);

  // A graph stops the same way; a long term asks after every block of its samples.
  std::string longTerm = "x";
  while (longTerm.size() < 5000) longTerm += "+sin(x)";
  RChartModel whole, part;
  SetUpModel(whole);
  SetUpModel(part);
  EXPECT_TRUE(PlotTerm(longTerm, whole, clRed, 1));
  asked = 0;
  EXPECT_FALSE(PlotTerm(longTerm, part, clRed, 1, [&asked] { return ++asked == 2; }));
  EXPECT_EQ(asked, 2);
  EXPECT_GT(part.Items().size(), 0u);
  EXPECT_LT(part.Items().size(), whole.Items().size());
}
