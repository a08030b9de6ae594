// The plotter worksheets on screen: the piecewise chart rendered with its end marks, the bracket
// cells that toggle, the field or cell that gets the focus after message 22, and the colour keys
// and the printout of the function plotter.
#include <QCheckBox>
#include <QDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTabWidget>

#include "SheetTestUtil.h"
#include "analysis/Ufplot1.h"
#include "analysis/Ufplot2.h"
#include "analysis/Ufplot3.h"
#include "analysis/Uschar.h"
#include "core/draw/UChartDraw.h"
#include "core/frame/UPrint.h"
#include "core/frame/UStringGrid.h"
#include "platform/RChart.h"
#include "platform/ZfColor.h"

namespace {

// The pixels in the first graph colour (blue) within 3 pixels of (x, y) in both directions: a
// filled disc of radius 3 makes most of them blue, an arc with the curve through it few.
int BlueAround(const QImage& img, double x, double y) {
  int n = 0;
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -3; dx <= 3; ++dx) {
      const QColor c = img.pixelColor(qRound(x) + dx, qRound(y) + dy);
      if (c.red() < 128 && c.green() < 128 && c.blue() > 128) ++n;
    }
  return n;
}

void FillSections(TFFPLot2& sheet) {
  const char* cells[2][3] = {{"x", "-2", "0"}, {"2-x", "0", "2"}};
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) sheet.funktionen->SetCell(c + 1, r + 1, QString::fromLatin1(cells[r][c]));
}

}  // namespace

class PlottersFormTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InitLook(); }

  // f1 = x on [-2;0[ and f2 = 2-x on [0;2]: closed marks (filled discs) at -2 and at both ends
  // of f2, the open mark (an arc opening to the left) at 0 for f1.
  void piecewiseEndMarksRendered() {
    TFFPLot2 sheet;
    ShowActive(&sheet);
    FillSections(sheet);
    sheet.intervalle->SetCell(1, 2, QStringLiteral("]"));
    sheet.cbRandpunkt->setChecked(true);
    sheet.Legende1BtnOkClick();
    QCOMPARE(sheet.Tabulator()->currentIndex(), 1);
    RChart* chart = sheet.RChart1;
    chart->SetRange(1, -3, -3, 3, 3);
    sheet.miAspectRatioClick();  // all four ends in view, then drawn again

    std::vector<RChartItem> marks;
    for (const RChartItem& it : chart->Items())
      if (it.kind == RChartItem::kMark) marks.push_back(it);
    QCOMPARE(marks.size(), std::size_t{4});
    const int types[4] = {24, 12, 24, 24};
    const double xs[4] = {-2, 0, 0, 2}, ys[4] = {-2, 0, 2, 0};
    QImage img(chart->size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    {
      QPainter p(&img);
      PaintChart(p, *chart, chart->font(), false);
    }
    const double pixel = (chart->Layer(1).X.RangeHigh - chart->Layer(1).X.RangeLow) / chart->PlotRect().width();
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(marks[i].mark, types[i]);
      QVERIFY(qAbs(marks[i].x1 - xs[i]) <= pixel && qAbs(marks[i].y1 - ys[i]) <= pixel);
      double px = 0, py = 0;
      QVERIFY(chart->PointToPlot(1, marks[i].x1, marks[i].y1, px, py));
      const int blue = BlueAround(img, px, py);
      QVERIFY2(types[i] == 24 ? blue >= 25 : blue >= 4 && blue <= 16, qPrintable(QStringLiteral("%1: %2").arg(i).arg(blue)));
    }
  }

  // A click or double click toggles the current bracket cell: a fresh " [" first becomes "[".
  void bracketCellsToggle() {
    TFFPLot2 sheet;
    QCOMPARE(sheet.intervalle->Cell(0, 1), QStringLiteral(" ["));
    QCOMPARE(sheet.intervalle->Cell(1, 9), QStringLiteral(" ["));
    sheet.intervalle->setCurrentCell(2, 1);  // row 3, the right end
    QStringList seen;
    for (int i = 0; i < 3; ++i) {
      sheet.intervalleClick();
      seen << sheet.intervalle->Cell(1, 3);
    }
    QCOMPARE(seen, (QStringList{QStringLiteral("["), QStringLiteral("]"), QStringLiteral("[")}));
    QCOMPARE(sheet.intervalle->Cell(0, 3), QStringLiteral(" ["));
  }

  void piecewiseBadEndFocusesItsCell() {
    MessageLog log;
    TFFPLot2 sheet;
    ShowActive(&sheet);
    FillSections(sheet);
    sheet.funktionen->SetCell(3, 2, QStringLiteral("2,5"));
    sheet.Legende1BtnOkClick();
    QCOMPARE(sheet.Tabulator()->currentIndex(), 0);
    QCOMPARE(log.numbers, (std::vector<int>{22}));
    QVERIFY(sheet.funktionen->isAncestorOf(QApplication::focusWidget()) || sheet.funktionen->hasFocus());
    QCOMPARE(sheet.funktionen->CurrentCol(), 3);
    QCOMPARE(sheet.funktionen->CurrentRow(), 2);
  }

  void boundFocus_data() {
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("kmin");
    QTest::addColumn<QString>("kmax");
    QTest::addColumn<QString>("focus");
    QTest::newRow("curve, upper") << "fplot3" << "0" << "1+" << "edkmax";
    QTest::newRow("curve, both") << "fplot3" << "(" << "1+" << "edkmin";
    QTest::newRow("family, lower") << "schar" << "x-" << "2" << "edkmin";
    QTest::newRow("family, upper") << "schar" << "1" << "*" << "edkmax";
  }
  void boundFocus() {
    QFETCH(QString, sheet);
    QFETCH(QString, kmin);
    QFETCH(QString, kmax);
    QFETCH(QString, focus);
    MessageLog log;
    std::unique_ptr<TWorksheet> w;
    if (sheet == QStringLiteral("fplot3"))
      w = std::make_unique<TFFPLot3>();
    else
      w = std::make_unique<TFSchar>();
    ShowActive(w.get());
    w->findChild<QLineEdit*>(QStringLiteral("edkmin"))->setText(kmin);
    w->findChild<QLineEdit*>(QStringLiteral("edkmax"))->setText(kmax);
    w->Legende1BtnOkClick();
    QCOMPARE(w->Tabulator()->currentIndex(), 0);
    QCOMPARE(log.numbers, (std::vector<int>{22}));
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
  }

  // Keys f1 to f9 in the graph colours, each shown when its row has a term.
  void functionPlotterKeys() {
    TFFPlot1 sheet;
    ShowActive(&sheet);
    sheet.Funktionen->SetCell(1, 0, QStringLiteral("x"));
    sheet.Funktionen->SetCell(1, 2, QStringLiteral("y1'"));
    sheet.Legende1BtnOkClick();
    QCOMPARE(sheet.Tabulator()->currentIndex(), 1);
    for (int i = 0; i < 9; ++i) {
      QCOMPARE(sheet.Edit[i]->isVisible(), i == 0 || i == 2);
    }
    // The keys read on their fields in a shade of their colour's hue, on a light palette as on
    // a dark one.
    auto keysReadable = [&sheet] {
      for (int i : {0, 2}) {
        const QPalette p = sheet.Edit[i]->palette();
        const QColor design = ToQColor(GraphColors[i + 1]);
        QVERIFY(ContrastRatio(p.color(QPalette::Text), p.color(QPalette::Base)) >= kReadableContrast);
        if (ContrastRatio(design, p.color(QPalette::Base)) >= kReadableContrast)
          QCOMPARE(p.color(QPalette::Text), design);
        QVERIFY(std::abs(p.color(QPalette::Text).hslHue() - design.hslHue()) <= 2);
      }
    };
    keysReadable();
    QCOMPARE(sheet.Funktionen->Cell(0, 9), QStringLiteral(" f10(x) ="));
    QPalette dark = sheet.palette();
    for (auto role : {QPalette::Window, QPalette::Button}) dark.setColor(role, QColor(53, 53, 53));
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    sheet.setPalette(dark);
    sheet.relayout();
    keysReadable();
  }

  // The chart settings offer the function plotter's colours up to its last row with a term,
  // one colour to the piecewise and parametric plotters and all eleven to the families.
  void chartSettingsColours() {
    auto closeDialog = [] {
      QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
      });
    };
    TFFPlot1 f1;
    f1.Funktionen->SetCell(1, 6, QStringLiteral("x"));
    TFFPLot2 f2;
    TFFPLot3 f3;
    TFSchar schar;
    const std::pair<TChartSheet*, std::pair<int, int>> cases[] = {
        {&f1, {1, 7}}, {&f2, {1, 1}}, {&f3, {1, 1}}, {&schar, {0, 10}}};
    for (const auto& [sheet, range] : cases) {
      closeDialog();
      sheet->SetGrid();
      QCOMPARE(std::make_pair(ChartColorFirst, ChartColorLast), range);
    }
  }

  // Print: the title, a line per row with a term, the chart, then the key line of those rows.
  void functionPlotterPrint() {
    QTemporaryDir dir;
    TFFPlot1 sheet;
    sheet.show();
    sheet.Funktionen->SetCell(1, 0, QStringLiteral("x^2"));
    sheet.Funktionen->SetCell(1, 2, QStringLiteral("y1'"));
    sheet.Legende1BtnOkClick();
    const QString pdf = dir.filePath(QStringLiteral("print.pdf"));
    const QStringList page = PrintedText(sheet, pdf);
    QVERIFY(ReadFile(pdf).startsWith("%PDF"));
    if (page.isEmpty()) QSKIP("pdftotext is not installed");
    const int title = page.indexOf(QRegularExpression(QStringLiteral("\\s*Funktionsplotter\\s*")));
    const int f1 = page.indexOf(QRegularExpression(QStringLiteral("\\s*f1 \\(x\\) = x\\^2\\s*")));
    const int f3 = page.indexOf(QRegularExpression(QStringLiteral("\\s*f3 \\(x\\) = y1'\\s*")));
    const int keys = page.indexOf(QRegularExpression(QStringLiteral("\\s*f1\\s+f3\\s*")));
    QVERIFY(title >= 0);
    QVERIFY(f1 > title);
    QCOMPARE(f3, f1 + 1);
    QVERIFY2(keys > f3 + 3, qPrintable(page.join(QLatin1Char('|'))));
  }
};

QTEST_MAIN(PlottersFormTest)
#include "PlottersFormTest.moc"
