// The stochastics worksheets as forms: the class width keeps what the user typed through a
// relayout, the bar charts have no chart menu and zoom by dragging, the scroll bars redraw and
// a chart start resets them, and the normal distribution's input and table pages keep μ, σ and
// a typed range.
#include <QCheckBox>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <cmath>

#include "SheetTestUtil.h"
#include "analysis/Ubinver.h"
#include "analysis/Uhypver.h"
#include "analysis/Unormver.h"
#include "analysis/Ustat.h"
#include "analysis/calc/UnormverCalc.h"
#include "platform/RChart.h"

class StochFormTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InitLook(); }

  void widthIsSetOnlyByReading() {
    TFStat sheet;
    sheet.show();
    QCOMPARE(sheet.EdKlaBreit->text(), QStringLiteral("1"));
    sheet.EdKlaBreit->setText(QStringLiteral("1/4"));
    sheet.resize(sheet.width() + 40, sheet.height());
    sheet.relayout();
    QCOMPARE(sheet.EdKlaBreit->text(), QStringLiteral("1/4"));
    sheet.Memo1->setPlainText(QStringLiteral("1 2"));
    sheet.Legende1BtnOkClick();
    QCOMPARE(sheet.EdKlaBreit->text(), QStringLiteral("0.25"));
    // A width whose 15 digits are another number stays as typed.
    sheet.EdKlaBreit->setText(QStringLiteral("1/3"));
    sheet.Legende1BtnOkClick();
    QCOMPARE(sheet.Tabulator()->currentIndex(), 2);
    QCOMPARE(sheet.EdKlaBreit->text(), QStringLiteral("1/3"));
  }

  void barChartWithoutMenu() {
    TFStat sheet;
    sheet.show();
    sheet.Memo1->setPlainText(QStringLiteral("1 2 2 3"));
    sheet.cbFarbe->setChecked(true);
    sheet.SBarAngle->setValue(120);
    sheet.Tabulator()->setCurrentIndex(2);
    QCOMPARE(sheet.RChart1->contextMenuPolicy(), Qt::NoContextMenu);
    QCOMPARE(sheet.RChart1->MouseAction, maZoomDrag);
    QTest::mouseDClick(sheet.RChart1, Qt::LeftButton);
    QCOMPARE(sheet.RChart1->MouseAction, maZoomDrag);
    // classes 1, 2, 3 drawn from the last at an angle of 120, in their colours
    QCOMPARE(sheet.RChart1->Items().size(), std::size_t(3));
    QCOMPARE(sheet.RChart1->Items()[0].x1, 2.6);
    QCOMPARE(sheet.RChart1->Items()[0].fill, TColor(GraphColors[4]));
    QCOMPARE(sheet.RChart1->Items()[0].angle, 120);
    sheet.SBarDepth->setValue(33);
    QCOMPARE(sheet.RChart1->Items()[2].depth, 33);
    sheet.relayout();  // a relayout keeps the positions
    QCOMPARE(sheet.SBarDepth->value(), 33);
  }

  void distributionChartStartResetsTheBars() {
    TFBinVer sheet;
    sheet.show();
    sheet.Edit1->setText(QStringLiteral("4"));
    sheet.Edit2->setText(QStringLiteral("0.5"));
    sheet.Tabulator()->setCurrentIndex(2);
    QCOMPARE(sheet.RChart1->Items().size(), std::size_t(4));  // k-min 1 to k-max 4
    QCOMPARE(sheet.Edit3->text(), QStringLiteral("1"));
    QCOMPARE(sheet.Edit4->text(), QStringLiteral("4"));
    sheet.SBarAngle->setValue(100);
    QCOMPARE(sheet.RChart1->Items()[0].x1, 3.6);  // from k-max down
    QCOMPARE(sheet.SBarDepth->maximum(), 50);
    sheet.Tabulator()->setCurrentIndex(0);
    sheet.Tabulator()->setCurrentIndex(2);
    QCOMPARE(sheet.SBarAngle->value(), 30);
    QCOMPARE(sheet.SBarDepth->value(), 10);
  }

  void focusAfterAnInvalidInput() {
    MessageLog log;
    TFBinVer bin;
    ShowActive(&bin);
    bin.Edit1->setText(QStringLiteral("x+"));
    bin.Edit2->setText(QStringLiteral("x+"));
    bin.Edit4->setText(QStringLiteral("5"));
    bin.Legende1BtnOkClick();
    QCOMPARE(bin.focusWidget(), static_cast<QWidget*>(bin.Edit2));  // the last invalid of n, p
    bin.Edit1->setText(QStringLiteral("5"));
    bin.Edit2->setText(QStringLiteral("1.5"));
    bin.Legende1BtnOkClick();
    QCOMPARE(bin.focusWidget(), static_cast<QWidget*>(bin.Edit2));
    TFHypVer hyp;
    ShowActive(&hyp);
    hyp.Edit1->setText(QStringLiteral("5"));
    hyp.Edit2->setText(QStringLiteral("5"));
    hyp.Edit3->setText(QStringLiteral("2"));
    hyp.Legende1BtnOkClick();
    QVERIFY(!qobject_cast<QLineEdit*>(hyp.focusWidget()));  // n < m fails: no field is focused
    QCOMPARE(log.numbers, std::vector<int>({22, 22, 22}));
  }

  void normalPagesKeepTheFields() {
    MessageLog log;
    TFNormVer sheet;
    sheet.show();
    QCOMPARE(sheet.miPanning->text(), QStringLiteral("Verschieben"));
    sheet.Edit1->setText(QStringLiteral("1"));
    sheet.Edit2->setText(QStringLiteral("2"));
    // the table first: μ and σ are read, and the input page keeps them
    sheet.Tabulator()->setCurrentIndex(2);
    QCOMPARE(sheet.Edit41->text(), QStringLiteral("-7.00000000"));
    QCOMPARE(sheet.Memo->toPlainText().count(QLatin1Char('\n')), 3 + 32);  // steps of 2/4
    sheet.Tabulator()->setCurrentIndex(0);
    QCOMPARE(sheet.Edit1->text(), QStringLiteral("1"));
    QCOMPARE(sheet.Edit2->text(), QStringLiteral("2"));
    // a typed range stays while μ and σ stay; a new σ proposes a new one
    sheet.Tabulator()->setCurrentIndex(2);
    sheet.Edit41->setText(QStringLiteral("0"));
    sheet.Tabulator()->setCurrentIndex(0);
    sheet.Tabulator()->setCurrentIndex(2);
    QCOMPARE(sheet.Edit41->text(), QStringLiteral("0"));
    sheet.Tabulator()->setCurrentIndex(0);
    sheet.Edit2->setText(QStringLiteral("1"));
    sheet.Tabulator()->setCurrentIndex(2);
    QCOMPARE(sheet.Edit41->text(), QStringLiteral("-3.00000000"));
    // the chart page stores the texts that the input page gets back
    sheet.Tabulator()->setCurrentIndex(1);
    sheet.Tabulator()->setCurrentIndex(0);
    sheet.Edit1->setText(QStringLiteral("5"));
    sheet.Tabulator()->setCurrentIndex(2);
    sheet.Tabulator()->setCurrentIndex(0);
    QCOMPARE(sheet.Edit1->text(), QStringLiteral("1"));
    // an invalid σ keeps what was typed
    sheet.Edit2->setText(QStringLiteral("0"));
    sheet.Tabulator()->setCurrentIndex(1);
    QCOMPARE(log.numbers, std::vector<int>{22});
    QCOMPARE(sheet.Tabulator()->currentIndex(), 0);
    QCOMPARE(sheet.Edit2->text(), QStringLiteral("0"));
    QCOMPARE(sheet.focusWidget(), static_cast<QWidget*>(sheet.Edit2));
  }

  // The chart keeps the user's view while μ and σ stay; other μ or σ draw it anew, so that
  // the bell and Φ fill it again (σ = 15, then 5: Φ's scale follows the new peak).
  void normalChartFollowsSigma() {
    TFNormVer sheet;
    sheet.show();
    sheet.Edit1->setText(QStringLiteral("100"));
    sheet.Edit2->setText(QStringLiteral("15"));
    sheet.Tabulator()->setCurrentIndex(1);
    const double peak15 = 0.026596152026762178529, peak5 = 0.079788456080286535588;
    QVERIFY(std::abs(sheet.RChart1->Scale1Y().RangeHigh - 1.1 * peak15) < 1e-15);
    sheet.RChart1->Scale1X().RangeLow = 70;  // as zooming leaves it
    sheet.Tabulator()->setCurrentIndex(0);
    sheet.Tabulator()->setCurrentIndex(1);
    QCOMPARE(sheet.RChart1->Scale1X().RangeLow, 70.0);
    sheet.Tabulator()->setCurrentIndex(0);
    sheet.Edit2->setText(QStringLiteral("5"));
    sheet.Tabulator()->setCurrentIndex(1);
    QCOMPARE(sheet.RChart1->Scale1X().RangeLow, 80.0);
    QVERIFY(std::abs(sheet.RChart1->Scale1Y().RangeHigh - 1.1 * peak5) < 1e-15);
    QVERIFY(std::abs(sheet.RChart1->Layer(NormalCdfLayer).Y.RangeHigh - 1.1) < 1e-12);
  }

  // The value table is set in the fixed-width result font, as every result page is.
  void normalTableInResultFont() {
    TFNormVer sheet;
    sheet.show();
    sheet.Tabulator()->setCurrentIndex(2);
    QCOMPARE(sheet.Memo->font(), ResultFont.font);
    QVERIFY(QFontInfo(sheet.Memo->font()).fixedPitch());
  }

  void normalTableStep() {
    MessageLog log;
    TFNormVer sheet;
    sheet.show();
    sheet.Tabulator()->setCurrentIndex(2);
    const QString table = sheet.Memo->toPlainText();
    sheet.Edit43->setText(QStringLiteral("0"));
    sheet.BtnNeu->click();
    sheet.Edit43->setText(QStringLiteral("1e-6"));
    sheet.BtnNeu->click();
    QCOMPARE(log.numbers, std::vector<int>({22, 39}));
    QCOMPARE(sheet.Memo->toPlainText(), table);
    QCOMPARE(sheet.Tabulator()->currentIndex(), 2);
    sheet.Edit43->setText(QStringLiteral("2"));
    sheet.BtnNeu->click();
    QCOMPARE(sheet.Memo->toPlainText().count(QLatin1Char('\n')), 3 + 4);  // -4, -2, 0, 2
  }
};

QTEST_MAIN(StochFormTest)
#include "StochFormTest.moc"
