// The curve-sketching worksheet: the accuracy choice, the angle choice, the checks of the bounds
// and of the value-table fields, the chart page and its keys, and the worksheet section.
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include "SheetTestUtil.h"
#include "analysis/Ukudis.h"
#include "core/calc/UCalc.h"
#include "tests/EvaluatorGuard.h"
#include "core/frame/URadioGroup.h"
#include "platform/RChart.h"

namespace {

// The lines of the result page from the heading of section `heading` to the empty line.
QStringList Section(const QStringList& lines, int heading) {
  const int start = lines.indexOf(QString::fromStdString(GetText(IKudis, heading)));
  if (start < 0) return {};
  QStringList out;
  for (int i = start + 2; i < lines.size() && !lines[i].isEmpty(); ++i) out << lines[i];
  return out;
}

}  // namespace

class KudisFormTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

 private slots:
  void initTestCase() { InitLook(); }

  void pagesAndDefaults() {
    EvaluatorGuard gon(2);
    TFKudis sheet;
    QCOMPARE(AngleMode, 2);  // it leaves the angle mode alone until it computes
    AngleMode = 1;
    QCOMPARE(sheet.PageCount(), 4);
    for (int i = 0; i < 4; ++i)
      QCOMPARE(sheet.Tabulator()->tabText(i), QString::fromStdString(GetText(IKudis, i + 1)));
    QCOMPARE(sheet.edxmin->text(), QStringLiteral("-10"));
    QCOMPARE(sheet.edxmax->text(), QStringLiteral("10"));
    QCOMPARE(sheet.Genau->itemIndex(), 1);
    QCOMPARE(sheet.Modus->itemIndex(), 1);
    QVERIFY(sheet.cbFkt->isChecked() && sheet.cbFkt1->isChecked() && sheet.cbFkt2->isChecked());
  }

  // A relayout (resize, language or zoom change) keeps the accuracy the user chose.
  void accuracySurvivesRelayout() {
    TFKudis sheet;
    sheet.Genau->setItemIndex(3);
    sheet.relayout();
    sheet.resize(sheet.width() + 40, sheet.height());
    sheet.relayout();
    QCOMPARE(sheet.Genau->itemIndex(), 3);
    QCOMPARE(TFKudis().Genau->itemIndex(), 1);
  }

  // In degrees the zeros of sin lie at multiples of 180 with the slope pi/180 per degree.
  void degreeMode() {
    TFKudis sheet;
    sheet.Edit11->setText(QStringLiteral("sin(x)"));
    sheet.edxmin->setText(QStringLiteral("-200"));
    sheet.edxmax->setText(QStringLiteral("200"));
    sheet.Modus->setItemIndex(0);
    sheet.Legende1BtnOkClick();
    QCOMPARE(sheet.Tabulator()->currentIndex(), 1);
    const QStringList lines = sheet.PageLines(1);
    QCOMPARE(Section(lines, 31), (QStringList{"  N1(-180|0)             m = - 0.0174533",
                                              "  N2(0|0)                m = + 0.0174533",
                                              "  N3(180|0)              m = - 0.0174533"}));
    QCOMPARE(Section(lines, 32), (QStringList{"  T1(-90|-1)             m = 0", "  H1(90|1)               m = 0"}));
    QCOMPARE(AngleMode, 1);
  }

  void boundChecks_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("focus");
    QTest::newRow("lower not a number") << "1+" << "10" << "edxmin";
    QTest::newRow("upper not a number") << "-10" << "x)" << "edxmax";
    QTest::newRow("upper not above lower") << "10" << "10" << "Edit11";
    QTest::newRow("upper below lower") << "10" << "-10" << "Edit11";
  }
  void boundChecks() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, focus);
    MessageLog log;
    TFKudis sheet;
    ShowActive(&sheet);
    sheet.Edit11->setText(QStringLiteral("x^2"));
    sheet.edxmin->setText(from);
    sheet.edxmax->setText(to);
    for (int page = 1; page <= 3; ++page) {
      sheet.Tabulator()->setCurrentIndex(page);
      QCOMPARE(sheet.Tabulator()->currentIndex(), 0);
    }
    QCOMPARE(log.numbers, (std::vector<int>{22, 22, 22}));
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    QVERIFY(sheet.PageLines(1).isEmpty());
  }

  void valueTable() {
    MessageLog log;
    TFKudis sheet;
    ShowActive(&sheet);
    sheet.Edit11->setText(QStringLiteral("x^2-1"));
    sheet.Tabulator()->setCurrentIndex(3);
    QCOMPARE(sheet.Edit41->text(), QStringLiteral("-10"));
    QCOMPARE(sheet.Edit42->text(), QStringLiteral("10"));
    QCOMPARE(sheet.Edit43->text(), QStringLiteral("1"));
    QStringList table = sheet.PageLines(3);
    QCOMPARE(table.size(), 7 + 21);
    QCOMPARE(table.back(), QStringLiteral("  10        99          20          2           "));
    // Bounds and step as typed: no exchange, no new step.
    sheet.Edit41->setText(QStringLiteral("3"));
    sheet.Edit42->setText(QStringLiteral("1"));
    sheet.Edit43->setText(QStringLiteral("0,5"));
    sheet.BtnNeu->click();
    QCOMPARE(sheet.PageLines(3).size(), 8);
    QCOMPARE(sheet.PageLines(3)[3], QStringLiteral("  von 3 bis 1"));
    // A step of 0, a step that makes too many rows and a field that is not a number keep the
    // table and name the field.
    table = sheet.PageLines(3);
    const struct {
      const char *from, *to, *step, *focus;
      int message;
    } bad[] = {{"0", "1", "0", "Edit43", 22}, {"0", "1", "1e-9", "Edit42", 39}, {"0", "1+", "1", "Edit42", 22}};
    for (const auto& b : bad) {
      sheet.Edit41->setText(QString::fromLatin1(b.from));
      sheet.Edit42->setText(QString::fromLatin1(b.to));
      sheet.Edit43->setText(QString::fromLatin1(b.step));
      log.numbers.clear();
      sheet.BtnNeu->click();
      QCOMPARE(log.numbers, std::vector<int>{b.message});
      QCOMPARE(sheet.Tabulator()->currentIndex(), 3);
      QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(b.focus));
      QCOMPARE(sheet.PageLines(3), table);
    }
  }

  void chartPage() {
    TFKudis sheet;
    sheet.resize(640, 400);
    sheet.show();
    sheet.Edit11->setText(QStringLiteral("x^2"));
    sheet.cbFkt1->setChecked(false);
    sheet.Tabulator()->setCurrentIndex(2);
    RChart* chart = sheet.RChart1;
    // y from half the lower to half the upper bound; the wider x range has the same units.
    QCOMPARE(chart->Scale1Y().RangeLow, -5.0);
    QCOMPARE(chart->Scale1Y().RangeHigh, 5.0);
    QCOMPARE(chart->Scale1X().RangeLow, -chart->Scale1X().RangeHigh);
    QVERIFY(!chart->Items().empty());
    QVERIFY(sheet.Edit1->isVisibleTo(&sheet));
    QVERIFY(!sheet.Edit2->isVisibleTo(&sheet));
    QVERIFY(sheet.Edit3->isVisibleTo(&sheet));
    // The user's range stays on the next visit.
    chart->SetRange(1, 0, 0, 1, 1);
    sheet.Tabulator()->setCurrentIndex(0);
    sheet.Tabulator()->setCurrentIndex(2);
    QCOMPARE(chart->Scale1X().RangeHigh, 1.0);
  }

  // An interval of subnormal width draws its chart: the axis gets no ticks, nothing non-finite
  // turns into an integer (the sanitizer build stops on that).
  void subnormalIntervalDraws() {
    MessageLog log;
    TFKudis sheet;
    sheet.resize(640, 400);
    sheet.show();
    sheet.Edit11->setText(QStringLiteral("x^2"));
    sheet.edxmin->setText(QStringLiteral("0"));
    sheet.edxmax->setText(QStringLiteral("5e-324"));
    sheet.Tabulator()->setCurrentIndex(2);
    QCOMPARE(sheet.Tabulator()->currentIndex(), 2);
    QVERIFY(!sheet.RChart1->ToImage(false).isNull());
    QVERIFY(log.numbers.empty());
  }

  void worksheetSection() {
    SettingsGuard guard;
    const QString file = dir_.filePath(QStringLiteral("kudis.dat"));
    WriteFile(file, "[kudis]\nfkt=x^3\nxmin=-2\n");
    SheetFileName = file.toStdString();
    TFKudis sheet;
    sheet.LoadSheet();
    QCOMPARE(sheet.Edit11->text(), QStringLiteral("x^3"));
    QCOMPARE(sheet.edxmin->text(), QStringLiteral("-2"));
    QCOMPARE(sheet.edxmax->text(), QString());
    sheet.edxmax->setText(QStringLiteral("2"));
    sheet.SaveSheet();
    QCOMPARE(ReadFile(file), QByteArray("[kudis]\nfkt=x^3\nxmin=-2\nxmax=2\n"));
  }
};

QTEST_MAIN(KudisFormTest)
#include "KudisFormTest.moc"
