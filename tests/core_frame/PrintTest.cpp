// Printing of title and result lines, read back from the PDF with poppler's tools.
#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "ChartSettingsGuard.h"
#include "core/draw/UChartDraw.h"
#include "core/frame/UPrint.h"
#include "core/frame/Usetup.h"
#include "platform/RChart.h"

namespace {
// Runs a poppler tool; returns its standard output (empty on failure).
QString Run(const QString& program, const QStringList& args, int* exitCode = nullptr) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished(60000);
  if (exitCode) *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The words of one page with the top of their boxes in points.
QMap<QString, double> WordTops(const QString& pdf, int page) {
  const QString html = Run(QStringLiteral("pdftotext"),
                           {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                            QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
  QMap<QString, double> tops;
  static const QRegularExpression word(
      QStringLiteral("<word xMin=\"[^\"]*\" yMin=\"([^\"]*)\"[^>]*>([^<]*)</word>"));
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    tops.insert(m.captured(2), m.captured(1).toDouble());
  }
  return tops;
}
}  // namespace

class PrintTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetSharedFonts(); }

  // 200 lines on pages 6600 pixels high, 100 apart from y = 200: the page breaks after the
  // line printed at y = 6500, and the next line stands at y = 200 of the new page.
  void pageBreaks() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lines.pdf"));
    QStringList lines;
    for (int i = 1; i <= 200; ++i) lines << QStringLiteral("L%1").arg(i, 3, 10, QLatin1Char('0'));
    {
      QPdfWriter writer(file);
      writer.setResolution(600);
      writer.setPageLayout(QPageLayout(QPageSize(QSizeF(8.5, 11), QPageSize::Inch),
                                       QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
      QPainter canvas(&writer);
      QCOMPARE(writer.height(), 6600);
      int y = 200;
      PrintLines(canvas, PrintMargin, y, 100, lines);
      QCOMPARE(y, 100 + 9 * 100 + 100);  // nine lines on the last page, then one more line
    }
    const auto page1 = WordTops(file, 1);
    const auto page2 = WordTops(file, 2);
    QVERIFY(page1.contains(QStringLiteral("L063")));   // printed at y = 6400... 6500
    QVERIFY(!page1.contains(QStringLiteral("L064")));
    QVERIFY(page2.contains(QStringLiteral("L064")));
    QVERIFY(!page2.contains(QStringLiteral("L128")));
    QVERIFY(WordTops(file, 4).contains(QStringLiteral("L200")));
    // L001 stands at y = 300 on page 1, L064 at y = 200 on page 2: 100 pixels = 12 points higher.
    QVERIFY(qAbs(page2[QStringLiteral("L064")] - page1[QStringLiteral("L001")] + 12.0) < 0.5);
  }

  // A chart half as high as the screen needs a quarter page below y, and room for its printed
  // height: 10 pixels more than the larger of the two and it stays, 10 fewer and it goes to the
  // next page. It prints on white and keeps its own background on the screen.
  void chartBreaksPage_data() {
    QTest::addColumn<int>("slack");
    QTest::addColumn<bool>("newPage");
    QTest::newRow("fits") << 10 << false;
    QTest::newRow("next page") << -10 << true;
  }
  void chartBreaksPage() {
    QFETCH(int, slack);
    QFETCH(bool, newPage);
    QTemporaryDir dir;
    RChart chart;
    const int screenHeight = chart.screen()->geometry().height();
    chart.resize(300, screenHeight / 2);
    QVERIFY(screenHeight % 2 == 0);
    QPdfWriter writer(dir.filePath(QStringLiteral("chart.pdf")));
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(QPageSize(QSizeF(8.5, 11), QPageSize::Inch), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
    QPainter canvas(&writer);
    int x = PrintMargin, bottom = 0, ignored = PrintMargin;
    chart.CopyToOpenPrinter(canvas, ignored, bottom, 1.0, true);  // the printed height
    const int height = bottom;
    QVERIFY(height > 0);
    int y = 6600 - std::max(height, 6600 / 4) - slack;
    const int start = y;
    const TColor background = chart.WindColor;
    PrintChart(canvas, x, y, 10, chart);
    QCOMPARE(y, (newPage ? PrintMargin : start) + height + 20);
    QCOMPARE(chart.WindColor, background);
  }

  // Title, result lines and one, two or three charts on A4 with 15 mm margins, rendered as
  // images: every chart is printed whole (its axis labels included) and nothing touches the
  // bottom margin of any page.
  void chartsStayInsideThePage_data() {
    QTest::addColumn<int>("charts");
    QTest::newRow("one") << 1;
    QTest::newRow("two") << 2;
    QTest::newRow("three") << 3;
  }
  void chartsStayInsideThePage() {
    QFETCH(int, charts);
    ChartSettingsGuard settings;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("charts.pdf"));
    RChart chart;
    chart.resize(560, chart.screen()->geometry().height());  // a worksheet as high as the screen
    SetUpChart(chart, -10, -10, 10, 10);
    DrawAxes(chart);
    chart.ShowGraf();
    {
      QPdfWriter writer(file);
      writer.setResolution(300);
      writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
      QPainter canvas(&writer);
      int x = 0, y = 0, lineHeight = 0;
      PrintTitle(canvas, x, y, lineHeight, QStringLiteral("Dreieck"));
      PrintLines(canvas, x, y, lineHeight, QStringList(12, QStringLiteral("a = 6")));
      for (int i = 0; i < charts; ++i) PrintChart(canvas, x, y, lineHeight, chart);
    }
    int code = -1;
    Run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"), file,
                                     dir.filePath(QStringLiteral("page"))},
        &code);
    QCOMPARE(code, 0);
    const QStringList pages = QDir(dir.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    QVERIFY(!pages.isEmpty());
    for (const QString& name : pages) {
      const QImage page(dir.filePath(name));
      const int margin = qFloor(15 / 25.4 * 40) - 1;  // the bottom margin in image rows, less a row of rounding
      for (int row = page.height() - margin; row < page.height(); ++row)
        for (int col = 0; col < page.width(); ++col)
          QVERIFY2(qGray(page.pixel(col, row)) > 240, qPrintable(QStringLiteral("%1: ink at row %2").arg(name).arg(row)));
    }
    // Every chart's tick labels made it: the words beyond the title and the lines are the
    // chart's own, once per chart.
    const QString onlyChart = dir.filePath(QStringLiteral("chart.pdf"));
    {
      QPdfWriter writer(onlyChart);
      writer.setResolution(300);
      QPainter canvas(&writer);
      int x = PrintMargin, y = PrintMargin;
      PrintChart(canvas, x, y, 10, chart);
    }
    auto words = [](const QString& pdf) {
      return Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size();
    };
    const int perChart = words(onlyChart);
    QVERIFY(perChart > 4);
    QCOMPARE(words(file), 1 + 12 * 3 + charts * perChart);
  }

  void noLinesMoveOneLine() {
    QImage image(200, 200, QImage::Format_RGB32);
    QPainter canvas(&image);
    int y = 150;
    PrintLines(canvas, PrintMargin, y, 17, {});
    QCOMPARE(y, 167);
  }

  // A test page through the program's printer to a PDF file that pdftoppm renders.
  void testPageToPdf() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("page.pdf"));
    QPrinter& printer = AppPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    int x = 0, y = 0, lineHeight = 0;
    {
      QPainter canvas(&printer);
      PrintTitle(canvas, x, y, lineHeight, QStringLiteral("Testseite"));
      QCOMPARE(x, 100);
      QCOMPARE(y, 200);
      QVERIFY(lineHeight > 0);
      QCOMPARE(canvas.font().family(), ResultFont.font.family());
      PrintLines(canvas, x, y, lineHeight, {QStringLiteral("a = 3"), QStringLiteral("b = 4")});
      QCOMPARE(y, 200 + 3 * lineHeight);
    }
    printer.setOutputFileName(QString());
    int code = -1;
    Run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"), file,
                                     dir.filePath(QStringLiteral("page"))},
        &code);
    QCOMPARE(code, 0);
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("page-1.png"))));
    const auto words = WordTops(file, 1);
    QVERIFY(words.contains(QStringLiteral("Testseite")));
    QVERIFY(words.contains(QStringLiteral("b")));
    QVERIFY(words[QStringLiteral("Testseite")] < words[QStringLiteral("b")]);
  }

  void captionedMessage() {
    QString seen;
    auto previous = SetMessageInterceptor([&](const QString& caption, const QString&, TMsgDlgType,
                                              QMessageBox::StandardButtons) {
      seen = caption;
      return int(QMessageBox::Yes);
    });
    const int answer = MessageDlgCaption(QStringLiteral("Bitte bestätigen"), QStringLiteral("?"),
                                         TMsgDlgType::mtConfirmation, QMessageBox::Yes | QMessageBox::No);
    SetMessageInterceptor(previous);
    QCOMPARE(answer, int(QMessageBox::Yes));
    QCOMPARE(seen, QStringLiteral("Bitte bestätigen"));
  }
};

QTEST_MAIN(PrintTest)
#include "PrintTest.moc"
