// The surface plot offscreen: the picture follows the view and the heights, a repaint changes
// neither picture nor view, the mouse rotates and zooms, the black-and-white copy and a print.
#include <QFile>
#include <QMouseEvent>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include "PageImage.h"
#include "platform/Plot3D.h"

namespace {

// z = x over the unit square, grey at z = 0 to white at z = 1.
void SetUp(Plot3D& p, int n) {
  p.resize(300, 260);
  p.CentX = 150;
  p.CentY = 130;
  p.SetGridSize(n);
  p.GridX0 = p.GridY0 = 0;
  p.GridDx = p.GridDy = 1.0 / (n - 1);
  p.SetRanges(0, 1, 0, 1, 0, 1);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) p.SetValue(i, j, p.GridX(i));
  p.ColorScaleLow = 0;
  p.ColorScaleHigh = 1;
  p.ColorLow = 0x808080;
  p.ColorHigh = clWhite;
}

}  // namespace

class Plot3DTest : public QObject {
  Q_OBJECT

 private slots:
  void rotationChangesThePictureRepaintNothing() {
    Plot3D p;
    SetUp(p, 20);
    const QImage first = p.ToImage(false);
    QCOMPARE(PixelDifferences(first, p.ToImage(false)), 0);
    p.show();
    p.repaint();
    QCOMPARE(p.ViewAngleX(), 60.0);
    QCOMPARE(p.ViewAngleZ(), 15.0);
    QCOMPARE(p.Magnification(), 1.0);
    QCOMPARE(PixelDifferences(first, p.ToImage(false)), 0);
    p.SetViewAngles(30, 100);
    const QImage turned = p.ToImage(false);
    QVERIFY(PixelDifferences(first, turned) > 1000);
  }

  // From above with the mesh hidden, a cell's fill is the blend at its mean height.
  void colourFollowsHeight() {
    Plot3D p;
    SetUp(p, 3);
    p.MeshVisible = false;
    p.SetViewAngles(0, 0);
    const QImage img = p.ToImage(false);
    const ScreenPoint low = p.Project(0.25, 0.25, 0.25), high = p.Project(0.75, 0.25, 0.75);
    const QColor a = img.pixelColor(qRound(low.x), qRound(low.y)), b = img.pixelColor(qRound(high.x), qRound(high.y));
    QCOMPARE(a.red(), qRound(128 + 127 * 0.25));
    QCOMPARE(b.red(), qRound(128 + 127 * 0.75));
    // Black and white: no grey anywhere.
    const QImage bw = p.ToImage(true);
    for (int y = 0; y < bw.height(); ++y)
      for (int x = 0; x < bw.width(); ++x) {
        const QRgb c = bw.pixel(x, y);
        QVERIFY(c == qRgb(0, 0, 0) || c == qRgb(255, 255, 255));
      }
  }

  // A hole leaves its cells unfilled; a flat surface and far values still draw.
  void holesAndFlatSurfaces() {
    Plot3D p;
    SetUp(p, 3);
    p.MeshVisible = false;
    p.SetViewAngles(0, 0);
    p.ClearValue(0, 0);
    const QImage img = p.ToImage(false);
    const ScreenPoint hole = p.Project(0.25, 0.25, 0.25);
    QCOMPARE(img.pixelColor(qRound(hole.x), qRound(hole.y)), QColor(0xF4, 0xF4, 0xF4));  // the floor
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) p.SetValue(i, j, i == 2 && j == 2 ? 1e300 : 0);
    p.SetRanges(0, 1, 0, 1, 0, 0);
    p.ColorScaleHigh = 0;
    p.MeshVisible = true;
    p.SetViewAngles(60, 15);
    const QImage flat = p.ToImage(false);
    Plot3D empty;
    SetUp(empty, 3);
    empty.SetGridSize(0);
    empty.SetRanges(0, 1, 0, 1, 0, 0);
    empty.ColorScaleHigh = 0;
    QVERIFY(PixelDifferences(flat, empty.ToImage(false)) > 100);
  }

  // A range one rounding step wide (z from 1 - 1e-16 to 1, and the same in x or y) draws at
  // once: its scale has no ticks rather than endless ones.
  void oneRoundingStepRangesDrawAtOnce() {
    const double lo = 1 - 1e-16, hi = 1;
    for (int axis = 0; axis <= 3; ++axis) {  // 3: all three at once
      Plot3D p;
      SetUp(p, 10);
      double r[3][2] = {{0, 1}, {0, 1}, {0, 1}};
      for (int k = 0; k < 3; ++k)
        if (k == axis || axis == 3) {
          r[k][0] = lo;
          r[k][1] = hi;
        }
      p.SetRanges(r[0][0], r[0][1], r[1][0], r[1][1], r[2][0], r[2][1]);
      if (axis >= 2) {
        p.ColorScaleLow = lo;
        p.ColorScaleHigh = hi;
      }
      QVERIFY(p.Ticks(std::min(axis, 2)).empty());
      Plot3D flat;  // no surface
      SetUp(flat, 10);
      flat.SetGridSize(0);
      QVERIFY(PixelDifferences(p.ToImage(false), flat.ToImage(false)) > 100);
    }
  }

  void mouseRotatesAndZooms() {
    Plot3D p;
    SetUp(p, 5);
    int actions = 0;
    p.OnMouseAction = [&] { ++actions; };
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
      QMouseEvent e(type, at, p.mapToGlobal(at), button, buttons, Qt::NoModifier);
      QApplication::sendEvent(&p, &e);
    };
    send(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, {120, 90}, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {120, 90}, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(p.ViewAngleZ(), 25.0);
    QCOMPARE(p.ViewAngleX(), 55.0);
    for (int i = 0; i < 30; ++i) {
      QWheelEvent w({100, 100}, p.mapToGlobal(QPoint(100, 100)), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
      QApplication::sendEvent(&p, &w);
    }
    QCOMPARE(p.Magnification(), 0.2);
    QCOMPARE(actions, 31);
  }

  void printsIntoAFile() {
    QTemporaryDir dir;
    Plot3D p;
    SetUp(p, 10);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("surface.pdf")));
    QVERIFY(p.PrintIt(printer, 1.0, true));
    QVERIFY(QFile(dir.filePath(QStringLiteral("surface.pdf"))).size() > 1000);
  }
};

QTEST_MAIN(Plot3DTest)
#include "Plot3DTest.moc"
