// The worksheets of lines and circles, the polygon and the mappings offscreen: the buttons that
// take a line through two points, when the charts are set up again, the mapping chain's add and
// remove buttons, pages that read the polygon again, activation, and the mappings' printout.
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "SheetTestUtil.h"
#include "core/frame/UPrint.h"
#include "core/frame/UStringGrid.h"
#include "geometry2d/Uabb.h"
#include "geometry2d/Udrei3.h"
#include "geometry2d/Ugetab2d.h"
#include "geometry2d/Upoly2.h"
#include "geometry2d/Uxger2d.h"
#include "geometry2d/Uxgerkr.h"
#include "platform/RChart.h"
#include "tests/ChartSettingsGuard.h"

namespace {

// Fills the dialog that opens next with the points (0|0) and (3|4) and presses OK.
void AnswerWithPoints() {
  // The dialog's modal loop runs this queued call. It has to be queued before the button is
  // clicked, because the click does not return until the dialog is closed.
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<TFGetAB2D*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    const char* cells[4] = {"0", "0", "3", "4"};
    // Columns and rows count from 1, the column being the coordinate and the row the point: i = 2
    // gives column 1, row 2, the x of the second point, "3".
    for (int i = 0; i < 4; ++i) dialog->Punkte->SetCell(i % 2 + 1, i / 2 + 1, QString::fromLatin1(cells[i]));
    dialog->OKBtnClick();
  });
}

// Qt signals a tab change only when the index really changes, so a page that is already showing
// must be left and entered again to count as a new visit.
void GoTo(TWorksheet& sheet, int page) { sheet.Tabulator()->setCurrentIndex(page); }

// The middle of the visible x range. Comparing it before and after a visit shows whether the
// ranges were set up anew.
double CentreX(const RChart* chart) { return (chart->Scale1X().RangeLow + chart->Scale1X().RangeHigh) / 2; }

void SetPolygon(TStringGrid* grid, const QList<QPointF>& p) {
  // All twenty rows are emptied first, so that a shorter polygon leaves no vertices of a longer
  // one behind it.
  for (int row = 1; row <= 20; ++row)
    for (int col = 1; col <= 2; ++col) grid->SetCell(col, row, QString());
  for (int i = 0; i < p.size(); ++i) {
    // QString::number keeps six significant digits by default. That is enough for the longest
    // value used here, -2169.25; a longer one would reach the grid rounded.
    grid->SetCell(1, i + 1, QString::number(p[i].x()));
    grid->SetCell(2, i + 1, QString::number(p[i].y()));
  }
}

}  // namespace

// Each test builds its own sheets in this process and works them through their widgets. The log
// collects the message numbers, so an empty log at the end means that no input was refused on the
// way.
class Plane2FormsTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

 private slots:
  // Qt Test calls this once before the other slots, so the look is set before the first sheet is
  // constructed.
  void initTestCase() { InitLook(); }

  void buttonsTakeALineThroughTwoPoints() {
    MessageLog log;
    TFXGer2d lines;
    TFXGerKr circle;
    ShowActive(&lines);
    // The three buttons share one expected answer. The direction (3, 4) gives the normal (-4, 3),
    // and the line passes through the origin, so c = 0.
    const struct {
      QPushButton* button;
      QList<QLineEdit*> fields;
    } cases[] = {{lines.Btn1, {lines.Edit11, lines.Edit12, lines.Edit13}},
                 {lines.Btn2, {lines.Edit21, lines.Edit22, lines.Edit23}},
                 {circle.Btn1, {circle.Edit11, circle.Edit12, circle.Edit13}}};
    for (const auto& c : cases) {
      // Queued anew for each click, since one call answers one dialog.
      AnswerWithPoints();
      c.button->click();
      QCOMPARE((QStringList{c.fields[0]->text(), c.fields[1]->text(), c.fields[2]->text()}),
               (QStringList{"-4", "3", "0"}));
    }
    QVERIFY(log.numbers.empty());
    // With the circle about the origin of radius 5: (3|4) and (-3|-4).
    circle.Edit23->setText(QStringLiteral("5"));
    // Both points lie at distance √(9 + 16) = 5 from the origin, so with that radius the
    // intersections are the very points typed into the dialog. The first seven lines are the
    // headings and the givens.
    GoTo(circle, 1);
    QCOMPARE(circle.PageLines(1).mid(7), (QStringList{"  S1(3|4)", "  S2(-3|-4)"}));
  }

  void chartsSetUpOnEveryOrOnTheFirstVisit() {
    ChartSettingsGuard chartSettings;
    MessageLog log;
    TFXGer2d lines;
    lines.show();
    // The lines are y = 0 and x - y = 500, with the empty fields counting as 0. They meet at
    // (500|0), far from the origin, so a chart that was not set up for them would show another
    // centre.
    lines.Edit12->setText(QStringLiteral("1"));
    lines.Edit21->setText(QStringLiteral("1"));
    lines.Edit22->setText(QStringLiteral("-1"));
    lines.Edit23->setText(QStringLiteral("500"));
    GoTo(lines, 2);
    QCOMPARE(CentreX(lines.RChart1), 500.0);
    // Moves the ranges off the intersection. Without this the second check would also pass if the
    // ranges had merely been kept.
    lines.RChart1->PanPixels(300, 0);
    GoTo(lines, 0);
    GoTo(lines, 2);
    QCOMPARE(CentreX(lines.RChart1), 500.0);
    // A release of the mouse draws the lines again.
    lines.RChart1->ClearGraf();
    emit lines.RChart1->mouseReleased(Qt::LeftButton, QPoint(10, 10));
    // The two axes and the two lines.
    QCOMPARE(lines.RChart1->Items().size(), size_t(4));

    TFXGerKr circle;
    circle.show();
    circle.Edit12->setText(QStringLiteral("1"));
    circle.Edit23->setText(QStringLiteral("1"));
    GoTo(circle, 2);
    const double first = CentreX(circle.RChart1);
    // Moves the circle's centre to x = 100. Ranges computed again would follow it, so an unchanged
    // centre shows that the second visit kept the old ones.
    circle.Edit21->setText(QStringLiteral("100"));
    GoTo(circle, 0);
    GoTo(circle, 2);
    QCOMPARE(CentreX(circle.RChart1), first);  // the new circle in the old ranges
    QVERIFY(log.numbers.empty());
  }

  // A circle of subnormal radius draws its chart: the axes get no ticks, nothing non-finite
  // turns into an integer (the sanitizer build stops on that).
  void subnormalRadiusDraws() {
    ChartSettingsGuard chartSettings;
    MessageLog log;
    TFXGerKr circle;
    circle.resize(640, 400);
    circle.show();
    circle.Edit12->setText(QStringLiteral("1"));
    // The smallest positive double. It is still greater than 0, so it counts as a radius, but half
    // of it already rounds to 0, which is what makes range and tick arithmetic delicate.
    circle.Edit23->setText(QStringLiteral("5e-324"));
    GoTo(circle, 2);
    QCOMPARE(circle.Tabulator()->currentIndex(), 2);
    // Rendering to an image makes the chart paint its axes here, without waiting for a paint
    // event.
    QVERIFY(!circle.RChart1->ToImage(false).isNull());
    QVERIFY(log.numbers.empty());
  }

  void mappingChainButtons() {
    MessageLog log;
    TFAbb sheet;
    ShowActive(&sheet);
    // Entering the mapping page reads the polygon, and one with a gap is refused there, so a
    // complete triangle goes in first.
    SetPolygon(sheet.Punkte, {{0, 0}, {1, 0}, {0, 1}});
    GoTo(sheet, 1);
    QCOMPARE(sheet.Tabulator2->currentIndex(), 0);
    sheet.EditV1->setText(QStringLiteral("2"));
    sheet.EditV2->setText(QStringLiteral("1"));
    // One click more than the chain holds. The eleventh adds nothing and, as the empty log below
    // shows, raises no message.
    for (int i = 0; i < 11; ++i) sheet.BtnAdd[0]->click();
    QCOMPARE(sheet.Chain().count, 10);
    QCOMPARE(sheet.PageLines(1).size(), 10);
    QCOMPARE(sheet.PageLines(1).last(), QStringLiteral("10. Verschiebung: dx = 2, dy = 1"));
    sheet.Tabulator2->setCurrentIndex(3);
    sheet.BtnDel[3]->click();  // any page's remove button takes the last mapping
    QCOMPARE(sheet.Chain().count, 9);
    for (int i = 0; i < 9; ++i) sheet.BtnDel[0]->click();
    // Nine clicks have emptied the chain; this tenth one meets an empty chain and must leave the
    // count at 0 without a message.
    sheet.BtnDel[0]->click();
    QCOMPARE(sheet.Chain().count, 0);
    QVERIFY(log.numbers.empty());

    // A shear with a bad axis cell, and one whose axis is a single point: not added.
    sheet.Tabulator2->setCurrentIndex(5);
    // An unclosed parenthesis, which cannot be evaluated as a term.
    sheet.ScherAx->SetCell(1, 1, QStringLiteral("(1"));
    sheet.EditS1->setText(QStringLiteral("30"));
    sheet.BtnAdd[5]->click();
    sheet.ScherAx->SetCell(1, 1, QStringLiteral("1"));
    // P and Q are now both (1|0), the empty y cells counting as 0, so they fix no direction for
    // the axis.
    sheet.ScherAx->SetCell(1, 2, QStringLiteral("1"));
    sheet.BtnAdd[5]->click();
    QCOMPARE(log.numbers, (std::vector<int>{22, 22}));
    // A refused mapping leaves the chain as it was and the sheet on the mapping page, so the input
    // can be corrected in place.
    QCOMPARE(sheet.Chain().count, 0);
    QCOMPARE(sheet.Tabulator()->currentIndex(), 1);
    // Q becomes (2|0) and the axis has a direction, so the same button now adds the shear.
    sheet.ScherAx->SetCell(1, 2, QStringLiteral("2"));
    sheet.BtnAdd[5]->click();
    QCOMPARE(sheet.PageLines(1), QStringList{"1. Scherung: a=(PQ), P(1/0), Q(2/0), alpha = 30°"});
  }

  // The image page after loading maps the polygon of the file, not the one read before.
  void imagePageReadsThePolygonAgain() {
    SettingsGuard settings;
    MessageLog log;
    const QString file = dir_.filePath(QStringLiteral("abb.dat"));
    SheetFileName = file.toStdString();
    // The stored polygon differs from the one typed below in every vertex. Its one mapping, a
    // point reflection, has no centre given, so the centre is the origin.
    WriteFile(file, "[abb]\nx1=5\ny1=5\nx2=6\ny2=5\nx3=5\ny3=6\nAbbZahl=1\nabb1_param0=3\n");
    TFAbb sheet;
    sheet.show();
    SetPolygon(sheet.Punkte, {{0, 0}, {1, 0}, {0, 1}});
    // This first visit makes the page read the typed triangle, so that there is an older polygon
    // which could wrongly be kept.
    GoTo(sheet, 2);
    QCOMPARE(sheet.PageLines(2).value(1), QStringLiteral("A(0|0), B(1|0), C(0|1), "));
    sheet.LoadSheet();
    // The image page is still showing after the load, so it has to be left before entering it can
    // read the cells again.
    GoTo(sheet, 0);
    GoTo(sheet, 2);
    QCOMPARE(sheet.PageLines(2).mid(1, 5), (QStringList{"A(5|5), B(6|5), C(5|6), ", "", "1. Punktspiegelung: Z(0/0)",
                                                        "A(-5|-5), B(-6|-5), C(-5|-6), ", ""}));
    QVERIFY(log.numbers.empty());
  }

  // The refused cell is the current one: the bad term of the triangle, the gap of the polygon.
  void refusedCellsAreSelected() {
    MessageLog log;
    TFDrei3 triangle;
    ShowActive(&triangle);
    triangle.Parameter->SetCell(1, 2, QStringLiteral("4"));
    triangle.Parameter->SetCell(2, 3, QStringLiteral("(3"));
    GoTo(triangle, 1);
    // The refused input sends the sheet back to its input page, where the cell is selected.
    QCOMPARE(triangle.Tabulator()->currentIndex(), 0);
    QCOMPARE(QPoint(triangle.Parameter->CurrentCol(), triangle.Parameter->CurrentRow()), QPoint(2, 3));
    TFPoly2 polygon;
    ShowActive(&polygon);
    SetPolygon(polygon.Parameter, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // Only the x of the third vertex goes. Its y and the fourth row stay, so this is a gap and not
    // the end of a shorter polygon.
    polygon.Parameter->SetCell(1, 3, QString());
    GoTo(polygon, 1);
    QCOMPARE(QPoint(polygon.Parameter->CurrentCol(), polygon.Parameter->CurrentRow()), QPoint(1, 3));
    QCOMPARE(log.numbers, (std::vector<int>{22, 22}));
  }

  void polygonComputesAgainWhenActivated() {
    MessageLog log;
    QMdiArea area;
    area.resize(900, 700);
    // Created with new because the sub-windows, and the sheets within them, become children of the
    // area, which deletes them.
    auto* poly = new TFPoly2;
    auto* other = new TFXGer2d;
    QMdiSubWindow* polyWindow = area.addSubWindow(poly);
    QMdiSubWindow* otherWindow = area.addSubWindow(other);
    ShowActive(&area);
    area.setActiveSubWindow(polyWindow);
    SetPolygon(poly->Parameter, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    GoTo(*poly, 1);
    QCOMPARE(poly->PageLines(1).value(0), QStringLiteral("Ecken:      Fläche  A = 1"));
    area.setActiveSubWindow(otherWindow);
    // The result page stays open while the cells change from a square of side 1 to one of side 2.
    // No tab is switched, so the area 4 can only come from the activation.
    SetPolygon(poly->Parameter, {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    area.setActiveSubWindow(polyWindow);
    QCOMPARE(poly->PageLines(1).value(0), QStringLiteral("Ecken:      Fläche  A = 4"));
    QVERIFY(log.numbers.empty());
  }

  // Fourteen vertices through ten mappings: the image list runs over two pages, and no word
  // lies beyond the page's right margin.
  void longImageListPrintsOnTwoPages() {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    if (pdftotext.isEmpty() || pdfinfo.isEmpty()) QSKIP("poppler-utils are not installed");
    SettingsGuard settings;
    ChartSettingsGuard chartSettings;
    MessageLog log;
    Language = 0;
    QTemporaryDir dir;
    const QString pdf = dir.filePath("abb.pdf");
    // A reference to the application's printer, so the settings made here are the ones the sheet
    // prints with.
    QPrinter& printer = AppPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    TFAbb sheet;
    sheet.show();
    QList<QPointF> p;
    for (int i = 0; i < 14; ++i) p << QPointF(1000.5 + i, -2000.25 - i * i);
    SetPolygon(sheet.Punkte, p);
    GoTo(sheet, 1);
    sheet.EditV1->setText(QStringLiteral("0.125"));
    sheet.EditV2->setText(QStringLiteral("-0.5"));
    // The original and ten images of 14 vertices each make 11 · 14 = 154 vertices to print.
    for (int i = 0; i < 10; ++i) sheet.BtnAdd[0]->click();
    GoTo(sheet, 2);
    // Accepts the print dialog from inside its own event loop; like the answer to the points
    // dialog, it must be queued before the call that opens it.
    QTimer::singleShot(0, [] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->accept();
    });
    sheet.SendWorksheetMessage(WM_PRINTSHEET);
    // The printer outlives this test but the temporary directory does not, so the file name is
    // taken out again.
    printer.setOutputFileName(QString());
    QVERIFY(log.numbers.empty());

    QProcess info;
    info.start(pdfinfo, {pdf});
    QVERIFY(info.waitForFinished(60000));
    const QString infoText = QString::fromUtf8(info.readAllStandardOutput());
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(infoText);
    QVERIFY2(pages.hasMatch() && pages.captured(1).toInt() >= 2, qPrintable(infoText));
    QProcess text;
    // With -bbox each word comes with the box it occupies on the page; the "-" sends the output to
    // stdout.
    text.start(pdftotext, {"-bbox", pdf, "-"});
    QVERIFY(text.waitForFinished(60000));
    const QString boxes = QString::fromUtf8(text.readAllStandardOutput());
    // The width of the first page serves for all words. Without a match the captured text is empty
    // and reads as 0, which the next check catches.
    const double pageWidth = QRegularExpression(QStringLiteral("<page width=\"([0-9.]+)\"")).match(boxes).captured(1).toDouble();
    QVERIFY(pageWidth > 0);
    int words = 0;
    bool lastVertex = false;
    // Group 1 is the right edge of the word, group 2 its text.
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("<word xMin=\"[0-9.]+\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>")).globalMatch(boxes);
    while (it.hasNext()) {
      const QRegularExpressionMatch m = it.next();
      ++words;
      QVERIFY2(m.captured(1).toDouble() <= pageWidth, qPrintable(m.captured(2)));
      // The vertex N has i = 13: x = 1000.5 + 13 + 10 · 0.125 and y = -2000.25 - 169 - 10 · 0.5,
      // printed with five digits. Only the start is compared, as a comma follows in the list.
      lastVertex = lastVertex || m.captured(2).startsWith(QStringLiteral("N(1014.8|-2174.3)"));
    }
    // Keeps the margin check from passing on an output with few or no words.
    QVERIFY(words > 100);
    QVERIFY(lastVertex);  // the last vertex of the last image: (1014.75|-2174.25)
  }
};

QTEST_MAIN(Plane2FormsTest)
#include "Plane2FormsTest.moc"
