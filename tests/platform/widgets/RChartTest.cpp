#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "PageImage.h"
#include "platform/RChart.h"
#include "platform/ZfColor.h"

namespace {

// 470 x 380 with the default rims: plot area x 50 .. 450, y 20 .. 340, 20 pixels per unit
// on both axes for the ranges -10 .. 10 and -8 .. 8; the origin at pixel (250, 180).
void SetUp(RChart& c) {
  c.resize(470, 380);
  c.SetRange(1, -10, -8, 10, 8);
  c.WindColor = clAqua;
}

void DrawScene(RChart& c) {
  c.GridStyle = gsLines;
  c.GridDx = c.GridDy = 5;
  c.GridColor = clLime;
  c.DataColor = clRed;
  c.Line(-2147483647, 0, 2147483647, 0);
  c.Line(0, -2147483647, 0, 2147483647);
  c.DataColor = clBlue;
  c.Line(-10, -8, 10, 8);
}

QColor At(const QImage& img, int x, int y) { return img.pixelColor(x, y); }

bool HasInk(const QImage& img, const QRect& r, const QColor& background) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (img.pixelColor(x, y) != background) return true;
  return false;
}

}  // namespace

class RChartTest : public QObject {
  Q_OBJECT

 private slots:
  void drawsLinesGridFrameAndLabelsAtTheirPixels() {
    RChart c;
    SetUp(c);
    DrawScene(c);
    const QImage img = c.ToImage(false);
    QCOMPARE(At(img, 300, 180), QColor(Qt::red));   // x axis
    QCOMPARE(At(img, 250, 120), QColor(Qt::red));   // y axis
    QCOMPARE(At(img, 150, 260), QColor(Qt::blue));  // y = 0.8 x
    QCOMPARE(At(img, 350, 130), QColor(Qt::green)); // grid line x = 5 (lime)
    QCOMPARE(At(img, 120, 80), QColor(Qt::green));  // grid line y = 5
    QCOMPARE(At(img, 120, 300), QColor(Qt::white)); // empty plot area
    QCOMPARE(At(img, 50, 210), QColor(Qt::black));  // frame over the grid line x = -10
    QCOMPARE(At(img, 10, 10), QColor(Qt::cyan));    // window colour (aqua) outside
    QCOMPARE(At(img, 250, 352), QColor(Qt::cyan));  // below the tick of 0 ...
    QVERIFY(HasInk(img, QRect(240, 348, 20, 16), QColor(Qt::cyan)));  // ... its label
    QVERIFY(HasInk(img, QRect(10, 172, 36, 16), QColor(Qt::cyan)));   // label of y = 0

    // Nothing of a curve leaks into the rims.
    c.ClearGraf();
    c.GridStyle = gsNone;
    c.DataColor = clRed;
    c.LineWidth = 5;
    c.Line(-100, 0, 100, 0);
    const QImage wide = c.ToImage(false);
    QCOMPARE(At(wide, 46, 182), QColor(Qt::cyan));  // beside the tick of 0
    QCOMPARE(At(wide, 455, 182), QColor(Qt::cyan));
    QCOMPARE(At(wide, 449, 180), QColor(Qt::red));
  }

  // A layer's y axis labelled along the right edge, in its own colour: ticks and labels in the
  // right rim, none without it.
  void secondScaleOnTheRight() {
    RChart c;
    SetUp(c);
    c.RRim = 50;  // plot area x 50 .. 420
    c.Layer(2).X = c.Scale1X();
    c.Layer(2).Y.RangeLow = 0;
    c.Layer(2).Y.RangeHigh = 1;
    const QRect rim(426, 10, 44, 330);
    QVERIFY(!HasInk(c.ToImage(false), rim, QColor(Qt::cyan)));
    c.RightScaleLayer = 2;
    c.RightScaleColor = clBlue;
    const QImage img = c.ToImage(false);
    QCOMPARE(At(img, 422, 340), QColor(Qt::blue));  // the tick of 0 at the bottom
    QCOMPARE(At(img, 422, 20), QColor(Qt::blue));   // the tick of 1 at the top
    QVERIFY(HasInk(img, QRect(429, 333, 26, 11), QColor(Qt::cyan)));  // label of 0
    QVERIFY(HasInk(img, QRect(429, 12, 26, 16), QColor(Qt::cyan)));   // label of 1
    c.RightScaleLayer = 1;  // not a second scale: nothing
    QVERIFY(!HasInk(c.ToImage(false), rim, QColor(Qt::cyan)));
  }

  void blackAndWhiteBarsAndMarks() {
    RChart c;
    SetUp(c);
    DrawScene(c);
    const QImage bw = c.ToImage(true);
    for (int y = 0; y < bw.height(); ++y)
      for (int x = 0; x < bw.width(); ++x) {
        const QRgb p = bw.pixel(x, y);
        QVERIFY2(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255), "only black and white");
      }
    QCOMPARE(At(bw, 300, 180), QColor(Qt::black));
    QCOMPARE(At(bw, 10, 10), QColor(Qt::white));

    c.ClearGraf();
    c.GridStyle = gsNone;
    c.DataColor = clBlack;
    c.FillColor = clYellow;
    c.Bar3D(-2, 0, 2, 4, 10, 45);  // front face 210 .. 290 across, 100 .. 180 down
    c.DataColor = clBlue;
    c.MarkAt(5, 5, 24);
    const QImage bars = c.ToImage(false);
    QCOMPARE(At(bars, 250, 140), QColor(Qt::yellow));
    QCOMPARE(At(bars, 210, 140), QColor(Qt::black));  // left edge
    const QColor top = At(bars, 260, 96);             // the top face, shaded
    QVERIFY(top != QColor(Qt::white) && top.blue() < top.red());
    QCOMPARE(At(bars, 350, 80), QColor(Qt::blue));    // filled dot of mark 24
  }

  void mousePansZoomsAndReports() {
    RChart c;
    SetUp(c);
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    QSignalSpy released(&c, &RChart::mouseReleased);
    QSignalSpy doubled(&c, &RChart::doubleClicked);

    c.MouseAction = maNone;
    QTest::mousePress(&c, Qt::LeftButton, {}, QPoint(250, 180));
    QTest::mouseMove(&c, QPoint(290, 180));
    QTest::mouseRelease(&c, Qt::LeftButton, {}, QPoint(290, 180));
    QCOMPARE(c.Scale1X().RangeLow, -10.0);
    QCOMPARE(released.count(), 1);

    c.MouseAction = maPan;
    QTest::mousePress(&c, Qt::LeftButton, {}, QPoint(250, 180));
    QTest::mouseMove(&c, QPoint(270, 180));
    QTest::mouseRelease(&c, Qt::LeftButton, {}, QPoint(290, 200));
    QCOMPARE(released.count(), 2);
    QVERIFY(qAbs(c.Scale1X().RangeLow - -12) < 1e-9);  // 40 pixels are 2 units
    QVERIFY(qAbs(c.Scale1Y().RangeLow - -7) < 1e-9);   // 20 pixels are 1 unit

    c.SetRange(1, -10, -8, 10, 8);
    c.MouseAction = maZoomDrag;
    QTest::mousePress(&c, Qt::LeftButton, {}, QPoint(150, 80));
    QTest::mouseMove(&c, QPoint(300, 200));
    QTest::mouseRelease(&c, Qt::LeftButton, {}, QPoint(350, 280));
    QVERIFY(qAbs(c.Scale1X().RangeLow - -5) < 1e-9);
    QVERIFY(qAbs(c.Scale1X().RangeHigh - 5) < 1e-9);
    QVERIFY(qAbs(c.Scale1Y().RangeLow - -5) < 1e-9);
    QVERIFY(qAbs(c.Scale1Y().RangeHigh - 5) < 1e-9);

    QTest::mouseDClick(&c, Qt::LeftButton, {}, QPoint(200, 200));
    QCOMPARE(doubled.count(), 1);
    QVERIFY(qAbs(c.Scale1X().RangeLow - -5) < 1e-9);  // a double click changes no range

    c.repaint();  // painting changes nothing either
    QVERIFY(qAbs(c.Scale1Y().RangeHigh - 5) < 1e-9);
  }

  void copiesAndPrints() {
    RChart c;
    SetUp(c);
    DrawScene(c);
    c.CopyToClipboard(true);
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), QSize(470, 380));
    QCOMPARE(At(copied, 300, 180), QColor(Qt::black));

    // Into an open job of twice the screen's resolution at half size: the chart keeps its
    // pixel size and the position advances by it.
    QImage page = PageImage(c, 1200, 1000, 2);
    int x = 100, y = 200;
    {
      QPainter p(&page);
      c.CopyToOpenPrinter(p, x, y, 0.5, false);
    }
    QVERIFY(qAbs(x - 570) <= 1);
    QVERIFY(qAbs(y - 580) <= 1);
    QCOMPARE(At(page, 100 + 300, 200 + 180), QColor(Qt::red));
    QCOMPARE(At(page, 100 + 150, 200 + 260), QColor(Qt::blue));

    QTemporaryDir dir;
    const QString pdf = dir.filePath("chart.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    {
      QPainter p(&printer);
      int px = 100, py = 100;
      c.CopyToOpenPrinter(p, px, py, 1.0, false);
      QVERIFY(py > 100 + 380 * printer.logicalDpiY() / c.logicalDpiY() - 2);
    }
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.read(4), QByteArray("%PDF"));
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftoppm.isEmpty()) QSKIP("pdftoppm is not installed");
    QProcess::execute(pdftoppm, {"-r", "50", "-png", "-singlefile", pdf, dir.filePath("page")});
    const QImage raster(dir.filePath("page.png"));
    QVERIFY(!raster.isNull());
    int red = 0;
    for (int yy = 0; yy < raster.height(); ++yy)
      for (int xx = 0; xx < raster.width(); ++xx) {
        const QColor p = raster.pixelColor(xx, yy);
        red += p.red() > 200 && p.green() < 80 && p.blue() < 80;
      }
    QVERIFY2(red > 50, "the red axes are on the printed page");
  }
};

QTEST_MAIN(RChartTest)
#include "RChartTest.moc"
