// The integration, series, polynomial and surface worksheets on screen: which field or cell
// a message leaves focused, results that never outlive a failed input, the symmetric ranges,
// and a surface view that survives a new computation.
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "SheetTestUtil.h"
#include "analysis/Uinteg.h"
#include "analysis/Uplot3d.h"
#include "analysis/Ureihen.h"
#include "analysis/uPolyDiv.h"
#include "core/frame/UStringGrid.h"
#include "core/frame/UUpDown.h"
#include "platform/Plot3D.h"
#include "tests/ChartSettingsGuard.h"

// The slots build worksheets on the stack, type into their fields and call the button handlers
// directly, so no mouse or event loop is involved in a computation. MessageLog collects message
// numbers for the whole slot, which is why later comparisons repeat the earlier numbers: a new
// entry proves a new message, an unchanged list proves silence.
class CalculusFormTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InitLook(); }

  // A failed integration clears the results of the one before; a bad bound is focused, from
  // the result page and from the chart page alike.
  void integrationFailures() {
    ChartSettingsGuard settings;
    EvaluatorGuard evaluator(0);
    { TFInteg radians; }
    // The sheet above is already destroyed here, so the mode has to outlive the worksheet that set
    // it.
    QCOMPARE(AngleMode, 1);  // integration works in radians
    MessageLog log;
    TFInteg sheet;
    ShowActive(&sheet);
    sheet.Editf1->setText(QStringLiteral("x"));
    sheet.Edita->setText(QStringLiteral("0"));
    sheet.Editb->setText(QStringLiteral("1"));
    sheet.Legende1BtnOkClick();
    QCOMPARE(sheet.Tabulator()->currentIndex(), 1);
    QVERIFY(sheet.Memo->toPlainText().contains(QStringLiteral("A1 = 0.5")));
    // Back to the inputs first, so that index 0 after the failure shows that no result page was
    // opened.
    sheet.Tabulator()->setCurrentIndex(0);
    sheet.Editf1->setText(QStringLiteral("ln(x)"));
    // The bound -1 is a readable term, but ln has no value there; that gives message 20, not the
    // 22 of an unreadable field.
    sheet.Edita->setText(QStringLiteral("-1"));
    sheet.Legende1BtnOkClick();
    QCOMPARE(log.numbers, std::vector<int>{20});
    QCOMPARE(sheet.Tabulator()->currentIndex(), 0);
    QVERIFY(sheet.Memo->toPlainText().isEmpty());
    // No button is pressed here: the page change itself starts the computation. The failure
    // returns to page 0, so the second pass makes a real page change again.
    for (const int page : {1, 2}) {
      sheet.Editb->setText(QStringLiteral("2*"));
      sheet.Tabulator()->setCurrentIndex(page);
      QCOMPARE(log.numbers.back(), 22);
      QCOMPARE(sheet.Tabulator()->currentIndex(), 0);
      QCOMPARE(QApplication::focusWidget(), sheet.Editb);
    }
  }

  // A row with more summands than the plot adds: message 22 on its upper bound.
  void seriesTooManySummands() {
    ChartSettingsGuard settings;
    MessageLog log;
    TFReihen sheet;
    ShowActive(&sheet);
    sheet.ed_fkt->setText(QStringLiteral("x^k"));
    sheet.Edit[0][1]->setText(QStringLiteral("5"));
    // From -5000 to 5000 there are 5000 + 5000 + 1 = 10001 summands, one more than the 10000
    // accepted below.
    sheet.Edit[1][0]->setText(QStringLiteral("-5000"));
    sheet.Edit[1][1]->setText(QStringLiteral("5000"));
    sheet.Legende1BtnOkClick();
    QCOMPARE(log.numbers, std::vector<int>{22});
    QCOMPARE(QApplication::focusWidget(), sheet.Edit[1][1]);
    sheet.Edit[1][1]->setText(QStringLiteral("4999"));  // 10000 summands: drawn
    sheet.Legende1BtnOkClick();
    QCOMPARE(log.numbers.size(), std::size_t(1));
    QCOMPARE(sheet.Tabulator()->currentIndex(), 1);
  }

  // The last bad cell in reading order is current after message 22; p2 = 0 puts the first
  // coefficient current after message 21.
  void polynomialCells() {
    MessageLog log;
    TFPolyDiv sheet;
    ShowActive(&sheet);
    // Cells are addressed as column, row. Column 1 is the first polynomial, column 2 the second,
    // and row r holds the coefficient of x^(r-1). Reading goes row by row, so the bad cell in row
    // 5 comes after the one in row 3 although its column is further left.
    sheet.Parameter->SetCell(2, 3, QStringLiteral("a"));
    sheet.Parameter->SetCell(1, 5, QStringLiteral("1+"));
    sheet.Parameter->SetCell(2, 14, QStringLiteral("text"));  // degree 13: not read
    sheet.Legende1BtnOkClick();
    QCOMPARE(log.numbers, std::vector<int>{22});
    QCOMPARE(sheet.Parameter->CurrentCol(), 1);
    QCOMPARE(sheet.Parameter->CurrentRow(), 5);
    sheet.Parameter->SetCell(2, 3, QString());
    sheet.Parameter->SetCell(1, 5, QStringLiteral("2"));
    // Moves the current cell away, so that finding it at 1, 1 afterwards is the work of message
    // 21.
    sheet.Parameter->EditCell(2, 6);
    sheet.Legende1BtnOkClick();
    QCOMPARE(log.numbers, (std::vector<int>{22, 21}));
    QCOMPARE(sheet.Parameter->CurrentCol(), 1);
    QCOMPARE(sheet.Parameter->CurrentRow(), 1);
    sheet.Parameter->SetCell(2, 1, QStringLiteral("1"));
    sheet.Legende1BtnOkClick();
    QCOMPARE(sheet.Tabulator()->currentIndex(), 1);
    // Only the x^4 coefficient is set in p1, and p2 is 1, so 2x^4 / 1 stays 2x^4.
    QCOMPARE(sheet.Memo->toPlainText().split(QLatin1Char('\n')).value(4), QStringLiteral("  Quotient:  2x^4"));
  }

  // Message 22 has two causes here, told apart by the focused field: a u term that refers to
  // itself, and a readable f without a value at any point.
  void surfaceMessagesAndView() {
    MessageLog log;
    TFPlot3d sheet;
    ShowActive(&sheet);
    QCOMPARE(sheet.udSpin->Position(), 40);
    sheet.Editf1->setText(QStringLiteral("u"));
    sheet.Editf2->setText(QStringLiteral("2*u"));
    sheet.Legende1BtnOkClick();
    QCOMPARE(log.numbers, std::vector<int>{22});
    QCOMPARE(QApplication::focusWidget(), sheet.Editf2);
    sheet.Editf2->setText(QStringLiteral("x"));
    // The radicand -1-u^2 is at most -1, so no grid point has a height.
    sheet.Editf1->setText(QStringLiteral("sqrt(-1-u^2)"));
    sheet.Legende1BtnOkClick();
    QCOMPARE(log.numbers, (std::vector<int>{22, 22}));
    QCOMPARE(QApplication::focusWidget(), sheet.Editf1);
    sheet.Editf1->setText(QStringLiteral("x*y"));
    sheet.Legende1BtnOkClick();
    QCOMPARE(sheet.Tabulator()->currentIndex(), 1);
    QCOMPARE(sheet.Plot3D1->GridSize(), 40);
    // Set between two computations; the two runs that follow must leave the angles and the
    // magnification alone.
    sheet.Plot3D1->SetViewAngles(10, 20);
    sheet.Plot3D1->SetMagnification(2);
    sheet.Legende1BtnOkClick();
    sheet.Legende1BtnOkClick();
    QCOMPARE(sheet.Tabulator()->currentIndex(), 1);
    QCOMPARE(sheet.Plot3D1->ViewAngleX(), 10.0);
    QCOMPARE(sheet.Plot3D1->ViewAngleZ(), 20.0);
    QCOMPARE(sheet.Plot3D1->Magnification(), 2.0);
    QCOMPARE(log.numbers.size(), std::size_t(2));
  }

  void symmetricRanges() {
    TFPlot3d sheet;
    // One half-width serves both axes: -4 is read by its size, while the unreadable y field is
    // overwritten instead of being reported.
    sheet.Editx2->setText(QStringLiteral("-4"));
    sheet.Edity1->setText(QStringLiteral("bad"));
    sheet.cbSymmetrisch->click();
    const QStringList four = {QStringLiteral("-4"), QStringLiteral("4"), QStringLiteral("-4"), QStringLiteral("4")};
    auto fields = [&] {
      return QStringList{sheet.Editx1->text(), sheet.Editx2->text(), sheet.Edity1->text(), sheet.Edity2->text()};
    };
    QCOMPARE(fields(), four);
    // With the box ticked an edit is mirrored at once, and a positive left bound is turned into
    // -2.5.
    sheet.Editx1->setText(QStringLiteral("2.5"));
    QCOMPARE(fields(), (QStringList{"-2.5", "2.5", "-2.5", "2.5"}));
    sheet.Editx1->setText(QStringLiteral("2+"));  // not a term: nothing changes
    QCOMPARE(sheet.Editx2->text(), QStringLiteral("2.5"));
    sheet.cbSymmetrisch->click();  // unchecked
    sheet.Editx1->setText(QStringLiteral("7"));
    QCOMPARE(sheet.Editx2->text(), QStringLiteral("2.5"));
    // Without any range text to start from, the half-width is 10.
    TFPlot3d empty;
    empty.cbSymmetrisch->click();
    QCOMPARE(empty.Editx1->text(), QStringLiteral("-10"));
    QCOMPARE(empty.Edity2->text(), QStringLiteral("10"));
  }
};

QTEST_MAIN(CalculusFormTest)
#include "CalculusFormTest.moc"
