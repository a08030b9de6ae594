// A chart set up by the chart helpers, rendered by the chart widget and read back pixel by
// pixel. The helpers themselves are tested on the bare model (tests/core/draw/).
#include <QtTest>
#include <cmath>

#include "tests/ChartSettingsGuard.h"
#include "core/calc/UCalc.h"
#include "core/settings/Uinit.h"
#include "core/frame/uFormChart.h"
#include "platform/RChart.h"

class ChartHelpersTest : public QObject {
  Q_OBJECT

 private slots:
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
