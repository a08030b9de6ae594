// Long work on the analysis worksheets: ESC stops a long series plot (the chart keeps what it
// drew) and a long statistics computation (the results stay as they were), and the worksheet
// goes on working afterwards; a series none of whose points evaluates says so; a statistics value
// beyond the accepted range is refused and selected; ESC stops a long regression fit.
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextCursor>

#include "LongWorkUtil.h"
#include "SheetTestUtil.h"
#include "analysis/Uregr.h"
#include "analysis/Ureihen.h"
#include "analysis/Ustat.h"
#include "core/frame/URadioGroup.h"
#include "core/frame/UStringGrid.h"
#include "core/frame/UUpDown.h"
#include "platform/RChart.h"
#include "tests/ChartSettingsGuard.h"

namespace {

// Presses ESC on the worksheet once the work that starts next lets the events run.
void EscLater(QWidget* sheet) {
  WhenBusy(sheet, [sheet] { QTest::keyClick(sheet, Qt::Key_Escape); });
}

void SetSeries(TFReihen& sheet, const QString& term, int rows, const QString& kmax) {
  sheet.ed_fkt->setText(term);
  for (int r = 0; r < 3; ++r) {
    sheet.Edit[r][0]->setText(r < rows ? QStringLiteral("0") : QString());
    sheet.Edit[r][1]->setText(r < rows ? kmax : QString());
    sheet.Edit[r][2]->setText(QString::number(r));
  }
}

}  // namespace

class LongWorkFormTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InitLook(); }

  void escStopsASeriesPlot() {
    ChartSettingsGuard settings;
    MessageLog log;
    TFReihen sheet;
    ShowActive(&sheet);
    SetSeries(sheet, QStringLiteral("x^k/fak(k)"), 3, QStringLiteral("9999"));
    EscLater(&sheet);
    sheet.Legende1BtnOkClick();
    QVERIFY(!sheet.Busy());
    QCOMPARE(sheet.Tabulator()->currentIndex(), 1);
    // The axes and the first part of the first curve: a row drawn whole has a line per column.
    const std::size_t stopped = sheet.RChart1->Items().size();
    QVERIFY(stopped >= 2);
    QVERIFY(log.numbers.empty());

    // The worksheet goes on: a small series draws whole, each row a line per column.
    sheet.Legende1BtnOkClick();
    QCOMPARE(sheet.Tabulator()->currentIndex(), 0);
    SetSeries(sheet, QStringLiteral("x^k/fak(k)"), 3, QStringLiteral("9"));
    sheet.Legende1BtnOkClick();
    QCOMPARE(sheet.Tabulator()->currentIndex(), 1);
    const std::size_t columns = sheet.RChart1->Width() - sheet.RChart1->LRim - sheet.RChart1->RRim + 1;
    QCOMPARE(sheet.RChart1->Items().size(), 2 + 3 * columns);
    QVERIFY(stopped < sheet.RChart1->Items().size());
    QVERIFY(log.numbers.empty());
  }

  // x^k/fak(k) to k = 1760: fak(1755) and beyond have no value anywhere, so no point of that
  // row evaluates: the chart shows the other rows and message 42 says why the row is missing.
  void seriesWithoutAPointSaysSo() {
    ChartSettingsGuard settings;
    MessageLog log;
    TFReihen sheet;
    ShowActive(&sheet);
    SetSeries(sheet, QStringLiteral("x^k/fak(k)"), 2, QStringLiteral("9"));
    sheet.Edit[0][1]->setText(QStringLiteral("1760"));
    sheet.Legende1BtnOkClick();
    QCOMPARE(log.numbers, std::vector<int>{42});
    QCOMPARE(sheet.Tabulator()->currentIndex(), 1);
    const std::size_t columns = sheet.RChart1->Width() - sheet.RChart1->LRim - sheet.RChart1->RRim + 1;
    QCOMPARE(sheet.RChart1->Items().size(), 2 + columns);  // the axes and row 2
    // A redraw after a pan does not say it again; the next OK does.
    emit sheet.RChart1->mouseReleased(Qt::LeftButton, QPoint(sheet.RChart1->width() / 2, sheet.RChart1->height() / 2));
    QCOMPARE(log.numbers, std::vector<int>{42});
    sheet.Legende1BtnOkClick();
    sheet.Legende1BtnOkClick();
    QCOMPARE(log.numbers, (std::vector<int>{42, 42}));
  }

  void escStopsAStatisticsComputation() {
    MessageLog log;
    TFStat sheet;
    ShowActive(&sheet);
    sheet.Memo1->setPlainText(QStringLiteral("1 2 3"));
    sheet.Legende1BtnOkClick();
    QCOMPARE(sheet.Tabulator()->currentIndex(), 1);
    const QString results = sheet.Memo->toPlainText();
    QVERIFY(results.contains(QStringLiteral("n = 3")));

    sheet.Tabulator()->setCurrentIndex(0);
    QString many;
    for (int i = 0; i < 3000; ++i) many += QStringLiteral("1.5 ").repeated(100) + QLatin1Char('\n');
    sheet.Memo1->setPlainText(many);
    EscLater(&sheet);
    sheet.Legende1BtnOkClick();
    QVERIFY(!sheet.Busy());
    QCOMPARE(sheet.Tabulator()->currentIndex(), 0);   // back on the input page
    QCOMPARE(sheet.Memo->toPlainText(), results);     // the results as they were
    QVERIFY(log.numbers.empty());

    // The worksheet goes on.
    sheet.Memo1->setPlainText(QStringLiteral("4 5 6 7"));
    sheet.Legende1BtnOkClick();
    QCOMPARE(sheet.Tabulator()->currentIndex(), 1);
    QVERIFY(sheet.Memo->toPlainText().contains(QStringLiteral("n = 4")));
  }

  // A fit of degree 20 to a thousand points of 15 digits is a long work: ESC stops it, the input
  // page shows, and nothing is fitted; then the worksheet goes on.
  void escStopsARegressionFit() {
    MessageLog log;
    TFRegr sheet;
    ShowActive(&sheet);
    for (int i = 1; i <= 1000; ++i) {
      sheet.sgWerte->SetCell(1, i, QString::number(1000 + i * 0.731, 'f', 11));
      sheet.sgWerte->SetCell(2, i, QString::number(1000 + (i * 7919 % 1000) / 997.0, 'f', 11));
    }
    sheet.rgRegrTyp->setItemIndex(5);
    sheet.udSpin->SetPosition(20);
    EscLater(&sheet);
    sheet.Legende1BtnOkClick();
    QVERIFY(!sheet.Busy());
    QCOMPARE(sheet.Tabulator()->currentIndex(), 0);
    QVERIFY(sheet.Memo1->toPlainText().isEmpty());
    QVERIFY(log.numbers.empty());
    for (int i = 4; i <= 1000; ++i) sheet.sgWerte->SetCell(1, i, QString());
    sheet.Legende1BtnOkClick();
    QCOMPARE(sheet.Tabulator()->currentIndex(), 1);
    QVERIFY(sheet.Memo1->toPlainText().startsWith(QStringLiteral(" Polynom-Regression")));
  }

  // A value beyond 1e15 is refused: message 22, the input page, the value selected.
  void statisticsValueBeyondTheRange() {
    MessageLog log;
    TFStat sheet;
    ShowActive(&sheet);
    sheet.Memo1->setPlainText(QStringLiteral("1 2\n3 2e15 4"));
    sheet.Legende1BtnOkClick();
    QCOMPARE(log.numbers, std::vector<int>{22});
    QCOMPARE(sheet.Tabulator()->currentIndex(), 0);
    QCOMPARE(sheet.Memo1->textCursor().selectedText(), QStringLiteral("2e15"));
    QVERIFY(sheet.Memo->toPlainText().isEmpty());
  }
};

QTEST_MAIN(LongWorkFormTest)
#include "LongWorkFormTest.moc"
