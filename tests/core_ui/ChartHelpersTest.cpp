// The chart helpers on a chart of known size: set-up, scales, the figures, the sampled graphs
// with their failing points, and a rendering of a set-up chart read back pixel by pixel.
#include <QtTest>
#include <cmath>

#include "tests/ChartSettingsGuard.h"
#include "core/calc/UCalc.h"
#include "core/settings/Uinit.h"
#include "core/ui/uFormChart.h"
#include "platform/RChart.h"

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

class ChartHelpersTest : public QObject {
  Q_OBJECT

 private slots:
  void scaleAndColours() {
    ChartSettingsGuard guard;
    RChartModel c;
    SetUpModel(c);
    GridStyleSetting = 2;
    InitChartScale(c);
    QCOMPARE(c.GridDx, 1.0);
    QCOMPARE(c.GridDy, 1.0);
    QCOMPARE(c.GridStyle, gsDotLines);
    QCOMPARE(c.MouseAction, maPan);
    QCOMPARE(c.Scale1X().MinTicks, 5);
    c.SetRange(1, 0, -8, 30, 8);  // steps 5 and 1: the smaller for both
    GridStyleSetting = 7;         // not a style: the chart keeps its own
    InitChartScale(c);
    QCOMPARE(c.GridDx, 1.0);
    QCOMPARE(c.GridDy, 1.0);
    QCOMPARE(c.GridStyle, gsDotLines);

    GraphColors[1] = clYellow;
    GraphWidths[3] = 7;
    c.ChartColor = clBlack;
    InitChartColors(c);
    QCOMPARE(GraphColors[1], clBlue);
    QCOMPARE(GraphWidths[3], 1);
    QCOMPARE(c.ChartColor, clWhite);
    QCOMPARE(c.GridColor, clSilver);
    QCOMPARE(c.WindColor, clBtnFace);
  }

  void equalizeAxes() {
    RChartModel c;
    SetUpModel(c);
    c.SetSize(470, 360);  // 400 x 300 pixels
    EqualizeAxes(c);
    QVERIFY(qAbs(c.Scale1X().RangeLow + 32.0 / 3) < 1e-12);
    QVERIFY(qAbs(c.Scale1X().RangeHigh - 32.0 / 3) < 1e-12);
    QCOMPARE(c.Scale1Y().RangeLow, -8.0);
    c.SetSize(60, 360);  // no plot columns: the ranges stay
    EqualizeAxes(c);
    QVERIFY(qAbs(c.Scale1X().RangeHigh - 32.0 / 3) < 1e-12);
  }

  void figuresKeepThePenAndSkipThePlotColour() {
    RChartModel c;
    SetUpModel(c);
    c.DataColor = clGreen;
    c.LineWidth = 4;
    DrawLineEq(c, clRed, 2, 1, 0, 3);  // x = 3
    DrawLineEq(c, clRed, 2, 1, 1, 0);  // y = -x
    DrawLineEq(c, clRed, 2, 0, 0, 5);  // no line
    QCOMPARE(c.Items().size(), size_t(2));
    const RChartItem& v = c.Items()[0];
    QCOMPARE(v.x1, 3.0);
    QCOMPARE(v.y1, -1000.0);
    QCOMPARE(v.y2, 1000.0);
    QCOMPARE(v.color, clRed);
    QCOMPARE(v.width, 2);
    const RChartItem& d = c.Items()[1];
    QCOMPARE(d.x1, -100.0);
    QCOMPARE(d.y1, 100.0);
    QCOMPARE(d.x2, 100.0);
    QCOMPARE(d.y2, -100.0);
    QCOMPARE(c.DataColor, clGreen);
    QCOMPARE(c.LineWidth, 4);

    c.ClearGraf();
    DrawCircle(c, {0, 0}, clWhite, 2, 1);  // the plot-area colour: nothing
    c.ChartFrameColor = clWhite;
    DrawAxes(c);
    QVERIFY(c.Items().empty());
    c.ChartFrameColor = clBlack;
    DrawAxes(c);
    QCOMPARE(c.Items().size(), size_t(2));
    QCOMPARE(c.Items()[0].color, clBlack);

    c.ClearGraf();
    DrawCircle(c, {1, 1}, clRed, 2, 1);
    QCOMPARE(CountKind(c, RChartItem::kLine), 36);
    c.ClearGraf();
    DrawSector(c, {0, 0}, clRed, 2, 90, 1);  // two radii and 360 chords
    QCOMPARE(CountKind(c, RChartItem::kLine), 362);
    c.ClearGraf();
    DrawChord(c, {0, 0}, clRed, 2, 90, 1);
    QVERIFY(qAbs(c.Items()[0].x2) < 1e-12);
    QCOMPARE(c.Items()[0].y2, 2.0);

    // On a logarithmic axis each side follows the straight line in 100 steps.
    c.ClearGraf();
    c.SetRange(1, 0.1, 0.1, 100, 100);
    c.Scale1X().Logarithmic = true;
    DrawTriangle(c, {1, 1}, {10, 1}, {5, 8}, clBlue, 1);
    QCOMPARE(CountKind(c, RChartItem::kMoveTo), 3);
    QCOMPARE(CountKind(c, RChartItem::kDrawTo), 300);
    c.Scale1X().Logarithmic = false;
    c.ClearGraf();
    DrawTriangle(c, {1, 1}, {10, 1}, {5, 8}, clBlue, 1);
    QCOMPARE(CountKind(c, RChartItem::kLine), 3);
  }

  void plotTermBreaksAtFailingSamples() {
    ChartSettingsGuard guard;
    AngleMode = 1;
    RChartModel c;
    SetUpModel(c);
    // 400 columns at 2 samples: 800 steps of 0.025 from -9.99; no sample hits 0, so one steep
    // segment joins the two branches.
    c.SetRange(1, -9.99, -8, 10.01, 8);
    PlotResolution = 1;
    PlotTerm("1/x", c, clBlue, 1);
    QCOMPARE(CountKind(c, RChartItem::kLine), 800);
    int across = 0;
    for (const RChartItem& item : c.Items()) across += item.x1 < 0 && item.x2 > 0 && item.y1 < -50 && item.y2 > 50;
    QCOMPARE(across, 1);
    // 512 columns at 1 sample: steps of 1/32 hit 0 exactly, which leaves out two segments.
    c.ClearGraf();
    c.SetSize(582, 380);
    c.SetRange(1, -8, -8, 8, 8);
    PlotResolution = 0;
    PlotTerm("1/x", c, clBlue, 1);
    QCOMPARE(CountKind(c, RChartItem::kLine), 510);
    // sqrt: nothing left of 0.
    c.ClearGraf();
    PlotTerm("sqrt(x)", c, clBlue, 1);
    QCOMPARE(CountKind(c, RChartItem::kLine), 256);
    for (const RChartItem& item : c.Items()) QVERIFY(item.x1 >= 0);
  }

  void plotTermRangeMarksItsEnds() {
    RChartModel c;
    SetUpModel(c);
    PlotTermRange("x^2", c, false, -5, 5, true, clRed, 1, true);
    const auto& items = c.Items();
    QCOMPARE(items.front().kind, RChartItem::kMark);
    QCOMPARE(items.front().mark, 11);
    QCOMPARE(items.front().x1, -5.0);
    QCOMPARE(items.back().kind, RChartItem::kMark);
    QCOMPARE(items.back().mark, 24);
    QVERIFY(qAbs(items.back().x1 - 5) < 0.05);  // the last column's x
    QCOMPARE(CountKind(c, RChartItem::kLine), 201);  // one to each column 150 .. 350

    // A start that fails loses its mark and its first segment only.
    c.ClearGraf();
    PlotTermRange("sqrt(x)", c, true, -0.01L, 5, false, clRed, 1, true);
    QCOMPARE(c.Items().front().kind, RChartItem::kLine);
    QCOMPARE(c.Items().back().mark, 12);
    QCOMPARE(CountKind(c, RChartItem::kLine), 100);
    // Far outside the chart: no column.
    c.ClearGraf();
    PlotTermRange("x", c, true, 1e300L, 2e300L, true, clRed, 1, false);
    QVERIFY(c.Items().empty());
  }

  void parametricSeriesAndHatching() {
    ChartSettingsGuard guard;
    AngleMode = 1;
    RChartModel c;
    SetUpModel(c);
    PlotParametric("cos(k)", "sin(k)", c, 0, 2 * 3.14159265358979323846L, clRed, 1);
    QCOMPARE(CountKind(c, RChartItem::kLine), 400);
    QVERIFY(qAbs(c.Items()[0].x2 - std::cos(2 * M_PI / 400)) < 1e-12);
    c.ClearGraf();
    PlotParametric("k", "k", c, 1, 1, clRed, 1);
    QVERIFY(c.Items().empty());

    // Sum over K = 2 .. 4 of K·x, shifted by 1: y = 1 + 9x, one point per column and x0.
    c.ClearGraf();
    PlotSeriesSum("k*x", c, clRed, 2.5L, 3.5L, 1, 1);
    QCOMPARE(CountKind(c, RChartItem::kLine), 401);
    for (const RChartItem& item : c.Items()) QVERIFY(qAbs(item.y2 - (1 + 9 * item.x2)) < 1e-9);
    QCOMPARE(VarK, Extended(4));
    // A summand that fails at a point removes that point: 1/(x-k) fails at the columns of
    // x = 2, 3 and 4 (columns 290, 310 and 330).
    c.ClearGraf();
    PlotSeriesSum("1/(x-k)", c, clRed, 2, 4, 0, 1);
    QCOMPARE(CountKind(c, RChartItem::kLine), 401 - 6);
    for (const RChartItem& item : c.Items()) QVERIFY(std::isfinite(item.y1) && std::isfinite(item.y2));
    // More summands than the cap: nothing, at once.
    c.ClearGraf();
    PlotSeriesSum("x", c, clRed, 0, 1e15L, 0, 1);
    QVERIFY(c.Items().empty());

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
        QVERIFY(item.x1 >= 0);
      }
      grid += item.color == c.GridColor;
    }
    QCOMPARE(hatch, 50);
    QCOMPARE(grid, 19 + 15);  // x = 0, ±1 .. ±9 (inside -10 .. 10) and y = 0, ±1 .. ±7
    QCOMPARE(c.Items().back().color, c.ChartFrameColor);  // the axes last
    QCOMPARE(c.DataColor, clBlack);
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
    QCOMPARE(hatch, 200);
    QCOMPARE(grid, 2);
  }

  // A chart set up as the worksheets do it, rendered offscreen: the grid, the axes and a line.
  void rendersGridAxesAndLine() {
    ChartSettingsGuard guard;
    RChart c;
    c.resize(470, 380);
    c.LRim = 50;
    c.RRim = 20;
    c.TRim = 20;
    c.BRim = 40;
    c.SetRange(1, -10, -8, 10, 8);
    EqualizeAxes(c);
    GridStyleSetting = 3;
    InitChartScale(c);
    InitChartColors(c);
    DrawAxes(c);
    DrawLineEq(c, clRed, 1, 1, 0, 3);  // x = 3 at pixel column 310
    const QImage img = c.ToImage(false);
    QCOMPARE(img.pixelColor(310, 100), QColor(Qt::red));
    QCOMPARE(img.pixelColor(330, 100), QColor(0xC0, 0xC0, 0xC0));  // grid line x = 4
    QCOMPARE(img.pixelColor(100, 120), QColor(0xC0, 0xC0, 0xC0));  // grid line y = 3
    QCOMPARE(img.pixelColor(260, 110), QColor(Qt::white));
    QCOMPARE(img.pixelColor(250, 300), QColor(Qt::black));  // y axis
    QCOMPARE(img.pixelColor(400, 180), QColor(Qt::black));  // x axis
  }
};

QTEST_MAIN(ChartHelpersTest)
#include "ChartHelpersTest.moc"
