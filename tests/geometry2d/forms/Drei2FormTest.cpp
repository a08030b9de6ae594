// The triangle worksheet and the chart worksheet frame under it: pages and their captions, the
// chart of each solution, the chart menu and mouse modes, the chart settings, the snapshot, the
// worksheet file and the printout.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRawFont>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "SheetTestUtil.h"
#include "core/frame/UPrint.h"
#include "core/frame/Usetup.h"
#include "core/frame/uFormChart.h"
#include "geometry2d/Udrei2.h"
#include "platform/RChart.h"

namespace {

QString T(TTextIndex topic, int n) { return QString::fromStdString(GetText(topic, n)); }

void Enter(TFDrei2& sheet, const QStringList& texts) {
  QLineEdit* edits[6] = {sheet.Edit1, sheet.Edit2, sheet.Edit3, sheet.Edit4, sheet.Edit5, sheet.Edit6};
  for (int i = 0; i < 6; ++i) edits[i]->setText(texts.value(i));
}

int Page(const TFDrei2& sheet) { return sheet.Tabulator()->currentIndex(); }

// The end of the first side the chart draws in the triangle colour: vertex B at 1 + c.
double VertexB(const RChart* chart) {
  for (const RChartItem& item : chart->Items())
    if (item.color == GraphColors[1]) return item.x2;
  return 0;
}

// Closes the modal dialog that opens next: accept or reject.
void AnswerNextDialog(bool accept) {
  QTimer::singleShot(0, [accept] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    if (accept)
      dialog->accept();
    else
      dialog->reject();
  });
}

int Colours(const QImage& img) {
  int coloured = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      coloured += c.red() != c.green() || c.green() != c.blue();
    }
  return coloured;
}

}  // namespace

class Drei2FormTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InitLook(); }

  void okCyclesThroughThePagesOfEachSolution() {
    SettingsGuard settings;
    MessageLog log;
    TFDrei2 sheet;
    ShowActive(&sheet);
    Enter(sheet, {"6", "8", "", "30"});
    const QString chart = T(IPage, 4);
    QStringList pages;
    for (int i = 0; i < 5; ++i) {
      sheet.BtnOK(Page(sheet))->click();
      pages << QString::number(Page(sheet));
    }
    QCOMPARE(pages.join(' '), QStringLiteral("1 2 3 0 1"));
    QCOMPARE(sheet.MaxTab(), 3);
    QCOMPARE(sheet.Tabulator()->tabText(2), chart + " 1");
    QCOMPARE(sheet.Tabulator()->tabText(3), chart + " 2");
    sheet.relayout();
    sheet.resize(sheet.size() + QSize(30, 20));
    QCOMPARE(sheet.Tabulator()->tabText(2), chart + " 1");
    QCOMPARE(sheet.Tabulator()->tabText(3), chart + " 2");
    QVERIFY(sheet.Tabulator()->isTabVisible(3));

    // One solution: the fourth page goes out of reach; its tab leads to the chart page.
    Enter(sheet, {"3", "4", "5"});
    pages.clear();
    for (int i = 0; i < 4; ++i) {
      sheet.BtnOK(Page(sheet))->click();
      pages << QString::number(Page(sheet));
    }
    QCOMPARE(pages.join(' '), QStringLiteral("2 0 1 2"));
    QCOMPARE(sheet.Tabulator()->tabText(2), chart);
    QVERIFY(!sheet.Tabulator()->isTabVisible(3));
    sheet.Tabulator()->setCurrentIndex(3);
    QCOMPARE(Page(sheet), 2);
    QVERIFY(log.numbers.empty());
  }

  void eachChartPageShowsItsSolution() {
    TFDrei2 sheet;
    sheet.show();
    Enter(sheet, {"6", "8", "", "30"});
    sheet.Tabulator()->setCurrentIndex(2);
    QVERIFY(qAbs(VertexB(sheet.RChart1) - 12.4003391852751) < 1e-9);  // c = 11.4003, first in the report
    QVERIFY(qAbs(VertexB(sheet.RChart2) - 3.45606727527593) < 1e-9);  // c = 2.45607
    QVERIFY(sheet.PageLines(1).indexOf(QRegularExpression("^ +Seiten : 6 +8 +11\\.4003 *$")) == 3);
    // Each chart is fitted to its own circumcircle (radius 6 about the circumcentre).
    for (RChart* c : {sheet.RChart1, sheet.RChart2}) {
      QVERIFY(c->Scale1Y().RangeHigh - c->Scale1Y().RangeLow >= 13.2 - 1e-9);
      QCOMPARE(c->MouseAction, maPan);
    }
    // The charts follow each new solution, also when the second chart page is reached by its
    // tab alone.
    Enter(sheet, {"8", "10", "", "50"});
    sheet.Tabulator()->setCurrentIndex(1);
    QCOMPARE(sheet.MaxTab(), 3);
    sheet.Tabulator()->setCurrentIndex(3);
    QVERIFY(qAbs(VertexB(sheet.RChart2) - 1 - sheet.Solutions()[1].s.c) < 1e-9);
  }

  void chartMenuAndMouseModes() {
    TFDrei2 sheet;
    sheet.show();
    Enter(sheet, {"6", "8", "", "30"});
    sheet.Tabulator()->setCurrentIndex(2);
    sheet.relayout();
    QCOMPARE(sheet.miPanning->text(), T(IRange, 2));
    QCOMPARE(sheet.miAspectRatio->text(), QStringLiteral("1 : 1"));
    QCOMPARE(sheet.RChart1->toolTip(), T(IRange, 1));
    sheet.miZoomingClick();
    QCOMPARE(sheet.RChart2->MouseAction, maZoomDrag);
    sheet.PopupMenu1Popup(sheet.RChart1);
    QVERIFY(sheet.miZooming->isChecked());
    QVERIFY(!sheet.miPanning->isChecked());
    QTest::mouseDClick(sheet.RChart1, Qt::LeftButton);
    QTest::mouseDClick(sheet.RChart1, Qt::LeftButton);
    QCOMPARE(sheet.RChart1->MouseAction, maZoomDrag);  // two double clicks: back where it was
    QTest::mouseDClick(sheet.RChart1, Qt::LeftButton);
    QCOMPARE(sheet.RChart1->MouseAction, maPan);
    sheet.PopupMenu1Popup(sheet.RChart1);
    QVERIFY(sheet.miPanning->isChecked());

    // 1 : 1 on a plot area wider than high keeps the y range.
    RChart* c = sheet.RChart1;
    c->SetRange(1, -1, -4, 1, 4);
    sheet.miAspectRatioClick();
    const RPlotRect r = c->PlotRect();
    QCOMPARE(c->Scale1Y().RangeLow, -4.0);
    QVERIFY(qAbs(c->Scale1X().RangeHigh - 4 * r.width() / r.height()) < 1e-9);
    QVERIFY(!c->Items().empty());
  }

  void settingsRedrawAlsoWhenCancelled() {
    TFDrei2 sheet;
    sheet.show();
    Enter(sheet, {"3", "4", "5"});
    sheet.Tabulator()->setCurrentIndex(2);
    RChart* c = sheet.RChart1;
    const double low = c->Scale1X().RangeLow;
    c->ClearGraf();
    AnswerNextDialog(false);
    sheet.miKoordClick();
    QVERIFY(!c->Items().empty());
    QCOMPARE(c->Scale1X().RangeLow, low);
    QCOMPARE(ChartColorFirst, 1);
    QCOMPARE(ChartColorLast, 3);
    AnswerNextDialog(true);
    sheet.SendWorksheetMessage(WM_SETGRID);
    QCOMPARE(c->Scale1X().RangeLow, low);
  }

  void snapshotOfTheShownChart() {
    const bool saved = CopyBlackWhite;
    TFDrei2 sheet;
    sheet.show();
    QApplication::clipboard()->clear();
    sheet.SendWorksheetMessage(WM_SNAPSHOT);  // before any chart page: the empty chart
    QCOMPARE(QApplication::clipboard()->image().size(), sheet.RChart1->size());
    Enter(sheet, {"6", "8", "", "30"});
    sheet.Tabulator()->setCurrentIndex(2);
    sheet.Tabulator()->setCurrentIndex(3);
    // The worksheet's own rule holds whatever the general setting says: black and white.
    QVERIFY(Colours(sheet.RChart2->ToImage(false)) > 0);
    for (bool setting : {false, true}) {
      CopyBlackWhite = setting;
      sheet.SendWorksheetMessage(WM_SNAPSHOT);
      const QImage copied = QApplication::clipboard()->image();
      QCOMPARE(copied, sheet.RChart2->ToImage(true));
      QCOMPARE(Colours(copied), 0);
    }
    CopyBlackWhite = saved;
  }

  // The sketch's angle labels are Greek letters in a face that has them.
  void sketchLabelsInGreek() {
    const QRawFont face = QRawFont::fromFont(GreekFont.font);
    QVERIFY(face.isValid());
    for (char32_t letter : {U'α', U'β', U'γ'}) QVERIFY(face.supportsCharacter(letter));
  }

  // A result line longer than the memo is wide scrolls sideways and stays one line.
  void longResultLinesScroll() {
    TFDrei2 sheet;
    sheet.show();
    Enter(sheet, {"6", "8", "", "30"});
    sheet.Tabulator()->setCurrentIndex(1);
    const QString line = QStringLiteral("F = ( 1.23456789012345E+0012 | -9.87654321098765E+0012 | 4.56789012345678E+0012 )");
    auto* memo = sheet.findChild<QPlainTextEdit*>(QStringLiteral("Memo"));
    QVERIFY(memo);
    memo->setPlainText(line.repeated(3));
    QCoreApplication::processEvents();
    QCOMPARE(memo->document()->firstBlock().layout()->lineCount(), 1);
    QVERIFY(memo->horizontalScrollBar()->maximum() > 0);
  }

  void worksheetFileSection() {
    SettingsGuard settings;
    QTemporaryDir dir;
    const QString file = dir.filePath("sheet.dat");
    WriteFile(file, "[prim]\na=1\n\n[drei2]\na=6\nb=8\nalpha=30\n");
    SheetFileName = file.toStdString();
    TFDrei2 sheet;
    sheet.SendWorksheetMessage(WM_LOADSHEET);
    QCOMPARE(sheet.Edit1->text(), QStringLiteral("6"));
    QCOMPARE(sheet.Edit4->text(), QStringLiteral("30"));
    QCOMPARE(sheet.Edit3->text(), QString());
    QCOMPARE(Page(sheet), 0);
    sheet.Edit6->setText(QStringLiteral("2*45"));
    sheet.SendWorksheetMessage(WM_SAVESHEET);
    const QByteArray saved = ReadFile(file);
    QVERIFY(saved.contains("[prim]"));
    QVERIFY(saved.contains("gamma=2*45"));
    QVERIFY(saved.contains("alpha=30"));
  }

  // Printed to a PDF and turned into a picture: the title, the result lines and both charts,
  // each with its own solution.
  void printsTitleLinesAndCharts() {
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftoppm.isEmpty() || pdftotext.isEmpty()) QSKIP("poppler-utils are not installed");
    SettingsGuard settings;
    const double scale = PrintScale;
    const bool bw = PrintBlackWhite;
    PrintScale = 0.5;
    PrintBlackWhite = false;
    Language = 0;
    QTemporaryDir dir;
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("ZF_KEEP"));
    const QString pdf = dir.filePath("drei2.pdf");
    QPrinter& printer = AppPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    TFDrei2 sheet;
    sheet.show();
    Enter(sheet, {"6", "8", "", "30"});
    sheet.Tabulator()->setCurrentIndex(1);  // printed from the result page: the charts follow
    AnswerNextDialog(true);
    sheet.SendWorksheetMessage(WM_PRINTSHEET);
    PrintScale = scale;
    PrintBlackWhite = bw;
    printer.setOutputFileName(QString());

    QProcess text;
    text.start(pdftotext, {"-layout", pdf, "-"});
    QVERIFY(text.waitForFinished(60000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(words.contains(QStringLiteral("Dreiecke aus drei Größen")), qPrintable(words));
    QVERIFY(words.contains(QStringLiteral("1. Lösung")));
    QVERIFY(words.contains(QStringLiteral("11.4003")));
    QVERIFY(words.contains(QStringLiteral("2.45607")));

    QVERIFY(QProcess::execute(pdftoppm, {"-r", "100", "-png", pdf, dir.filePath("page")}) == 0);
    int blue = 0, red = 0, green = 0, pages = 0;
    for (const QString& name : QDir(dir.path()).entryList({"page*.png"})) {
      ++pages;
      const QImage page(dir.filePath(name));
      for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
          const QColor p = page.pixelColor(x, y);
          blue += p.blue() > 150 && p.red() < 120 && p.green() < 120;
          red += p.red() > 150 && p.green() < 120 && p.blue() < 120;
          green += p.green() > 80 && p.red() < 80 && p.blue() < 80;
        }
    }
    QVERIFY(pages >= 1);
    QVERIFY2(blue > 20 && red > 20 && green > 10, "the triangles and their circles are printed");
  }
};

QTEST_MAIN(Drei2FormTest)
#include "Drei2FormTest.moc"
