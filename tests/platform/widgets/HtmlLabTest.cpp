/*
 * Checks sub and sup captions at three levels: the runs ParseHtmlRuns splits them into, the pixels
 * PaintHtmlRuns leaves in an image, and the HtmlLab widget's text width and centring. The painting
 * checks compare where dark pixels lie, not exact images, so they depend little on the font
 * installed.
 */
#include <QPainter>
#include <QtTest>

#include "platform/HtmlLab.h"

namespace {

struct InkBox {
  int top = -1, bottom = -1;
};

// Rows with dark pixels within the columns [x0, x1).
InkBox Ink(const QImage& img, int x0, int x1) {
  // Both fields stay -1 when no dark pixel is found, which callers must rule out before comparing
  // rows.
  InkBox box;
  for (int y = 0; y < img.height(); ++y)
    for (int x = x0; x < std::min(x1, img.width()); ++x)
      if (qGray(img.pixel(x, y)) < 128) {
        // Rows are scanned downwards, so the first hit fixes top while bottom moves on to the last
        // row with ink.
        if (box.top < 0) box.top = y;
        box.bottom = y;
      }
  return box;
}

// Also hands back the advance of "x" in baseWidth, measured for this image, so that the caller can
// tell the base letter's columns from those after it.
QImage Render(const QString& caption, const QFont& font, double* baseWidth) {
  QImage img(200, 60, QImage::Format_RGB32);
  // A new QImage has undefined pixels; without the fill, stray dark ones would count as ink.
  img.fill(Qt::white);
  QPainter p(&img);
  p.setPen(Qt::black);
  PaintHtmlRuns(p, ParseHtmlRuns(caption), font, 10, 40);
  *baseWidth = QFontMetricsF(font, &img).horizontalAdvance("x");
  return img;
}

}  // namespace

class HtmlLabTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test pairs this slot with parsesSubAndSup by the _data suffix and runs that test once per
  // row.
  void parsesSubAndSup_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("levels");  // sum of the nesting per run
    QTest::newRow("subscripts") << "p<sub>1</sub>(x)" << QStringList{"p", "1", "(x)"} << QList<int>{0, -1, 0};
    QTest::newRow("any case") << "x<SUP>2</Sup>" << QStringList{"x", "2"} << QList<int>{0, 1};
    // The "1" sits in a sup (+1) and a sub (-1), so its sum is 0.
    QTest::newRow("nested") << "e<sup>x<sub>1</sub></sup>" << QStringList{"e", "x", "1"} << QList<int>{0, 1, 0};
    QTest::newRow("unclosed") << "<sup>2" << QStringList{"2"} << QList<int>{1};
    QTest::newRow("unmatched close and other tags stay text")
        << "a</sub>b<b>c" << QStringList{"a</sub>b<b>c"} << QList<int>{0};
    QTest::newRow("blanks stay") << "    :   :" << QStringList{"    :   :"} << QList<int>{0};
  }
  void parsesSubAndSup() {
    QFETCH(QString, caption);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, levels);
    const std::vector<HtmlRun> runs = ParseHtmlRuns(caption);
    // A failed QCOMPARE leaves the function, so the loop below cannot index past the expected
    // lists.
    QCOMPARE(static_cast<int>(runs.size()), texts.size());
    for (size_t i = 0; i < runs.size(); ++i) {
      QCOMPARE(runs[i].text, texts[static_cast<int>(i)]);
      int level = 0;
      for (int v : runs[i].nesting) level += v;
      QCOMPARE(level, levels[static_cast<int>(i)]);
    }
  }

  void raisesAndLowersSmallerText() {
    QFont font;
    font.setPixelSize(20);
    double w = 0;
    const QImage plain = Render("x2", font, &w);
    const QImage sup = Render("x<sup>2</sup>", font, &w);
    const QImage sub = Render("x<sub>2</sub>", font, &w);
    // Text starts at x = 10, so columns from here on hold what follows the "x".
    const int split = 10 + static_cast<int>(w);
    const InkBox base = Ink(plain, split, 200), up = Ink(sup, split, 200), down = Ink(sub, split, 200);
    const InkBox x = Ink(sup, 0, split);
    // Without this, a missing exponent with top -1 would pass the next check.
    QVERIFY(up.top >= 0 && down.top >= 0);
    QVERIFY(up.top < x.top);            // the exponent rises above the x
    QVERIFY(down.bottom > x.bottom);    // the index sinks below it
    QVERIFY(up.bottom - up.top < base.bottom - base.top);  // both smaller than plain text
  }

  void keepsBlanksAndAligns() {
    HtmlLab lab;
    lab.resize(300, 20);
    lab.SetCaption("a   b");
    const double wide = lab.TextWidth();
    lab.SetCaption("a b");
    QVERIFY(wide > lab.TextWidth());

    lab.SetCaption("a<sub>1,1</sub>");
    lab.SetAlignment(Qt::AlignHCenter);
    lab.SetPosY(14);
    QPalette pal = lab.palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    lab.setPalette(pal);
    // Makes the widget paint its white Window colour, so only the text is dark in the grab.
    lab.setAutoFillBackground(true);
    const QImage img = lab.grab().toImage();
    int left = img.width(), right = -1;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (qGray(img.pixel(x, y)) < 128) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
    // With no ink, left stays at the image width and right at -1, and this fails.
    QVERIFY(right > left);
    // 150 is the middle of the 300 pixel wide label; the tolerance allows for uneven glyph
    // margins.
    QVERIFY(qAbs((left + right) / 2 - 150) <= 3);  // centred
  }
};

QTEST_MAIN(HtmlLabTest)
#include "HtmlLabTest.moc"
