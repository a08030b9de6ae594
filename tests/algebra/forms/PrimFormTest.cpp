// The prime worksheet's search: stopping, refusing to close or restart while it runs, and no
// new search on activation.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "SheetTestUtil.h"
#include "algebra/Uprim.h"
#include "core/frame/URadioGroup.h"

// Drives the prime worksheet through its own buttons and reads the result page. A click on OK
// returns only when the search has ended, so whatever must happen during a search is queued
// beforehand. The tests cover a finished search, a stopped one and renewed activation.
class PrimFormTest : public QObject {
  Q_OBJECT

  static void Bounds(TFPrim& sheet, const char* a, const char* b) {
    Child<QLineEdit>(&sheet, "Edit1")->setText(QString::fromLatin1(a));
    Child<QLineEdit>(&sheet, "Edit2")->setText(QString::fromLatin1(b));
  }

 private slots:
  void initTestCase() { InitLook(); }

  void twinsUpToHundred() {
    TFPrim sheet;
    ShowActive(&sheet);
    Bounds(sheet, "1", "100");
    Child<TRadioGroup>(&sheet, "Auswahl")->setItemIndex(1);
    sheet.BtnOK(0)->click();
    const QStringList lines = sheet.PageLines(1);
    QCOMPARE(lines.front(), QString::fromStdString(GetText(IPrim, 7) + " " + GetText(IPrim, 10) + " 1 " +
                                                   GetText(IPrim, 11) + " 100"));
    // Leaves out the heading and the count, and evens out the spacing. 5 appears twice because it
    // belongs to two pairs.
    QCOMPARE(lines.mid(1, lines.size() - 2).join(QString()).simplified(),
             QStringLiteral("3 5 5 7 11 13 17 19 29 31 41 43 59 61 71 73"));
    QCOMPARE(lines.back(), QString::fromStdString("8 " + GetText(IPrim, 7)));
  }

  // While a search runs: close is refused, OK starts no second search, ESC stops it.
  void aRunningSearchKeepsItsWindowAndStopsOnEsc() {
    QMdiArea area;
    auto* sheet = new TFPrim;
    QMdiSubWindow* window = area.addSubWindow(sheet);
    // Closing the window deletes the sheet with it, which the QPointer reveals by becoming null.
    window->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<TFPrim> alive(sheet);
    ShowActive(&area);
    window->show();
    Bounds(*sheet, "1000000000000", "1000000040000");
    bool closed = true, busy = false;
    // Queued before the click, this runs inside the search when it processes events. The captured
    // locals are still alive then.
    QTimer::singleShot(0, sheet, [&] {
      busy = sheet->Busy();
      closed = window->close();
      sheet->BtnOK(1)->click();   // would start another search
      sheet->BtnESC(1)->click();  // stops the running one
    });
    sheet->BtnOK(0)->click();
    QVERIFY(busy);
    QVERIFY(!closed);
    QVERIFY(alive);
    QCOMPARE(area.subWindowList().size(), 1);
    QVERIFY(!sheet->Busy());
    QCOMPARE(sheet->Tabulator()->currentIndex(), 1);
    const QStringList lines = sheet->PageLines(1);
    // Heading, mark of the stop, and count: the search was stopped before it found anything.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[1], QStringLiteral(" ..."));
    QCOMPARE(lines[2], QString::fromStdString("0 " + GetText(IPrim, 6)));
    // Once the search has ended ESC closes the worksheet.
    sheet->BtnESC(1)->click();
    // The deletion takes place later in the event loop, so the check is repeated until it holds.
    QTRY_VERIFY(alive.isNull());
  }

  void activationDoesNotSearchAgain() {
    TFPrim sheet;
    ShowActive(&sheet);
    Bounds(sheet, "10", "20");
    sheet.BtnOK(0)->click();
    auto* memo = Child<QPlainTextEdit>(&sheet, "Memo");
    // A new search would leave its own last line in place of the marker.
    memo->appendPlainText(QStringLiteral("marker"));
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&sheet, &activate);
    sheet.hide();
    ShowActive(&sheet);
    QCOMPARE(sheet.PageLines(1).back(), QStringLiteral("marker"));
  }
};

QTEST_MAIN(PrimFormTest)
#include "PrimFormTest.moc"
