/*
 * Checks a 3D scene widget by drawing a small known scene and reading pixels back. Each test
 * builds its own Rot3D through SetUp, then asks Project where a world point lands, so the expected
 * positions follow the current view angles. Output is taken as an image, from the shown window, in
 * a PDF, and on a page image passed to an open painter.
 */
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include "PageImage.h"
#include "platform/Rot3D.h"

namespace {

// A scene as the scene worksheets set it up: cube and axes of edge 2L = the control's height,
// origin at (Width / 2, Height * 4 / 7), view angles 100, 0, 240.
void SetUp(Rot3D& s) {
  s.resize(300, 280);
  // The resize has to come first because everything below derives from the size: L = 140, edge
  // 280, centre (150, 160).
  const int L = s.height() / 2;
  s.MouseAction = maRotAndZoom;
  s.AxSize = s.BoundBoxSize = 2 * L;
  s.CentX = s.width() / 2;
  s.CentY = s.height() * 4 / 7;
  s.ColorData = clRed;
  s.LineWidth = 2;
  s.Line(-L, 0, 0, L, 0, 0);
  s.ColorData = clBlue;
  s.LineWidth = 1;
  s.MarkAt(0, L / 2.0, L / 2.0, 10);
  s.SetViewAngles(100, 0, 240);
}

}  // namespace

class Rot3DTest : public QObject {
  Q_OBJECT

 private slots:
  void drawsItemsAtTheirProjection() {
    Rot3D s;
    SetUp(s);
    const QImage img = s.ToImage(false, false);
    const ScreenPoint mark = s.Project(0, 70, 70);
    QCOMPARE(img.pixelColor(qRound(mark.x) - 1, qRound(mark.y)), QColor(Qt::blue));  // square edge
    const ScreenPoint a = s.Project(-100, 0, 0), b = s.Project(100, 0, 0);
    // Both points lie within the red line's ends at -140 and 140, so the midpoint of their
    // projections is on the drawn line.
    const QPointF mid((a.x + b.x) / 2, (a.y + b.y) / 2);
    QCOMPARE(img.pixelColor(mid.toPoint()), QColor(Qt::red));

    // Far-away items neither crash nor smear the picture.
    Rot3D far;
    SetUp(far);
    far.ColorData = clGreen;
    // This line starts at the origin, inside the picture, so part of it should show although its
    // end is far outside.
    far.Line(0, 0, 0, 1e300, 1e300, 0);
    far.MarkAt(1e300, 0, 0, 10);
    const QImage farImg = far.ToImage(false, false);
    QVERIFY(PixelDifferences(farImg, img) > 0);

    QVERIFY(PixelDifferences(s.ToImage(false, true), img) > 0);  // the frame
    s.CopyToClipboard(true);
    QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(300, 280));
  }

  void mouseRotatesAndRepaintsKeepTheView() {
    Rot3D s;
    SetUp(s);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    const QImage before = s.grab().toImage();

    // The drag of 40 pixels right and 10 down turns by half a degree per pixel: Z goes from 240 to
    // 260, X from 100 to 105.
    QTest::mousePress(&s, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(&s, QPoint(140, 110));
    QTest::mouseRelease(&s, Qt::LeftButton, {}, QPoint(140, 110));
    QCOMPARE(s.ViewAngleZ(), 260.0);
    QCOMPARE(s.ViewAngleX(), 105.0);
    const QImage rotated = s.grab().toImage();
    QVERIFY(PixelDifferences(before, rotated) > 100);

    // update() only queues a paint, which processEvents() delivers, while repaint() paints at
    // once; neither way may turn the scene further.
    s.update();
    QCoreApplication::processEvents();
    s.repaint();
    QCOMPARE(s.ViewAngleZ(), 260.0);
    QCOMPARE(PixelDifferences(rotated, s.grab().toImage()), 0);

    const double m = s.Magnification;
    QTest::mousePress(&s, Qt::RightButton, {}, QPoint(100, 100));
    QTest::mouseMove(&s, QPoint(100, 60));
    QTest::mouseRelease(&s, Qt::RightButton, {}, QPoint(100, 60));
    QVERIFY(s.Magnification > m);  // dragging up zooms in
    QCOMPARE(s.ViewAngleZ(), 260.0);

    s.MouseAction = maNone;  // without the mouse action the view stays put
    QTest::mousePress(&s, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(&s, QPoint(200, 200));
    QTest::mouseRelease(&s, Qt::LeftButton, {}, QPoint(200, 200));
    QCOMPARE(s.ViewAngleZ(), 260.0);
  }

  void printsAsItsOwnJob() {
    Rot3D s;
    SetUp(s);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("scene.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QVERIFY(s.PrintIt(printer, 1.0, true, true));
    // Declared after dir, so the file is closed before the temporary folder is removed.
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.read(4), QByteArray("%PDF"));
    QVERIFY(f.size() > 1000);
  }

  void drawsIntoAnOpenJobAndAdvances() {
    Rot3D s;
    SetUp(s);
    // A page of twice the screen's resolution at half size: the scene keeps its pixel size.
    QImage page = PageImage(s, 900, 800, 2);
    int x = 100, y = 200;
    {
      // The inner block ends the painter before the page's pixels are read.
      QPainter p(&page);
      s.CopyToOpenPrinter(p, x, y, 0.5, false, false);
    }
    // Resolution factor 2 times size 0.5 gives 300 x 280 page pixels, so the position moves from
    // (100, 200) to (400, 480), give or take rounding.
    QVERIFY(qAbs(x - 400) <= 1);
    QVERIFY(qAbs(y - 480) <= 1);
    const ScreenPoint a = s.Project(-100, 0, 0), b = s.Project(100, 0, 0);
    const QPoint mid(100 + qRound((a.x + b.x) / 2), 200 + qRound((a.y + b.y) / 2));
    QCOMPARE(page.pixelColor(mid), QColor(Qt::red));
    QCOMPARE(page.pixelColor(99, 199), QColor(Qt::white));  // nothing outside its place
  }
};

QTEST_MAIN(Rot3DTest)
#include "Rot3DTest.moc"
