// The Newton-iteration worksheet: it opens in radians, shows the computed table, refuses a
// start value that is not a number and keeps its two fields in its worksheet section.
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include "SheetTestUtil.h"
#include "analysis/Uiter.h"
#include "analysis/calc/UiterCalc.h"
#include "core/calc/UCalc.h"
#include "tests/EvaluatorGuard.h"

// Drives a TFIter worksheet through its edit fields and its OK handler, then compares the visible
// page, the logged messages and the saved file. Each test builds its own sheet, so no field text
// carries over from one to the next.
class IterFormTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

 private slots:
  void initTestCase() { InitLook(); }

  void opensInRadians() {
    // Starts from angle mode 0, so the 1 expected below can only come from creating the sheet.
    EvaluatorGuard degrees(0);
    TFIter sheet;
    QCOMPARE(AngleMode, 1);
    QCOMPARE(sheet.Tabulator()->tabText(0), QString::fromStdString(GetText(IPage, 1)));
    QCOMPARE(sheet.Tabulator()->tabText(1), QString::fromStdString(GetText(IPage, 2)));
  }

  void tableOnTheResultPage() {
    TFIter sheet;
    sheet.Edit1->setText(QStringLiteral("x^2-2"));
    // A term rather than a plain number: the expected table starts at 1, so the field must be
    // evaluated.
    sheet.Edit2->setText(QStringLiteral("2/2"));
    sheet.Legende1BtnOkClick();
    QCOMPARE(sheet.Tabulator()->currentIndex(), 1);
    QStringList expected;
    // The expected lines come from NewtonTable itself, so this checks what reaches the page, not
    // the arithmetic.
    for (const std::string& line : NewtonTable("x^2-2", 1).lines) expected << QString::fromStdString(line);
    QCOMPARE(sheet.PageLines(1), expected);
    sheet.Legende1BtnOkClick();  // back to the input page
    QCOMPARE(sheet.Tabulator()->currentIndex(), 0);
  }

  void startValueNotANumber() {
    MessageLog log;
    TFIter sheet;
    // The focus check at the end needs an active window.
    ShowActive(&sheet);
    sheet.Edit1->setText(QStringLiteral("x^2-2"));
    sheet.Edit2->setText(QStringLiteral("1+"));
    sheet.Legende1BtnOkClick();
    QCOMPARE(log.numbers, std::vector<int>{22});
    QCOMPARE(sheet.Tabulator()->currentIndex(), 0);
    QVERIFY(sheet.Edit2->hasFocus());
    QVERIFY(sheet.PageLines(1).isEmpty());
  }

  void worksheetSection() {
    SettingsGuard guard;
    const QString file = dir_.filePath(QStringLiteral("iter.dat"));
    // A section of another worksheet with the same key fkt: saving must append [iter] and leave
    // this one unchanged.
    WriteFile(file, "[kudis]\nfkt=x\n");
    SheetFileName = file.toStdString();
    {
      TFIter sheet;
      sheet.Edit1->setText(QStringLiteral("cos(x)-x"));
      sheet.Edit2->setText(QStringLiteral("0,5"));
      sheet.SaveSheet();
    }
    QCOMPARE(ReadFile(file), QByteArray("[kudis]\nfkt=x\n[iter]\nfkt=cos(x)-x\nx0=0,5\n"));
    // A second sheet, so the texts must come from the file.
    TFIter sheet;
    sheet.LoadSheet();
    QCOMPARE(sheet.Edit1->text(), QStringLiteral("cos(x)-x"));
    QCOMPARE(sheet.Edit2->text(), QStringLiteral("0,5"));
  }
};

QTEST_MAIN(IterFormTest)
#include "IterFormTest.moc"
