// The worksheet frame on the prime and prime-factorisation worksheets.
#include <QGroupBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include "SheetTestUtil.h"
#include "algebra/Uprim.h"
#include "algebra/Uprimfz.h"
#include "core/frame/ULayout.h"
#include "core/frame/UStringGrid.h"
#include "core/shell/Umenu.h"
#include <QMdiArea>
#include <QScrollArea>
#include <QScrollBar>
#include <QMdiSubWindow>

// Each slot builds its own worksheet, drives it through its buttons, its child widgets or
// worksheet messages, and then reads back the current page, the result lines, the focus and the
// logged message numbers. SheetFileName, Language and Zoom are shared by all slots, so a slot that
// sets one of them creates a SettingsGuard first.
class FrameTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InitLook(); }

  void theMenuCommandsOpenTheWorksheets() {
    SettingsGuard guard;
    TFMenu menu;
    menu.show();
    menu.resize(1200, 900);
    for (const char* command : {"MPrim", "MPrfz"}) {
      QVERIFY(menu.CalcItems.at(command)->isEnabled());
      QMdiSubWindow* window = menu.OpenCalculator(command);
      QVERIFY(window);
      auto* sheet = qobject_cast<TWorksheet*>(window->widget());
      QVERIFY(sheet);
      QCOMPARE(sheet->Tabulator()->currentIndex(), 0);
      int w = 0, h = 0;
      DefaultFormSize(sheet->Topic(), w, h);
      QCOMPARE(sheet->size(), QSize(w, h));
      // The window is enlarged first; otherwise the sheet would still have its default size and
      // the last comparison would hold even if the click did nothing.
      window->resize(window->size() + QSize(50, 40));
      QTest::mouseClick(sheet->Legend(0), Qt::LeftButton, {}, QPoint(40, 150));
      QCOMPARE(sheet->size(), QSize(w, h));
    }
  }

  void okOnTheLastPageReturnsToTheInputPage() {
    MessageLog log;
    TFPrimFz sheet;
    // QApplication::focusWidget() reports a widget only while its window is active, so the focus
    // check below depends on this call.
    ShowActive(&sheet);
    auto* edit = Child<QLineEdit>(&sheet, "Edit1");
    edit->setText(QStringLiteral("60"));
    sheet.BtnOK(0)->click();
    QCOMPARE(sheet.Tabulator()->currentIndex(), 1);
    QCOMPARE(sheet.PageLines(1), QStringList{QStringLiteral("                60 = 2^2 * 3 * 5")});
    sheet.BtnOK(1)->click();
    QCOMPARE(sheet.Tabulator()->currentIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), edit);
    QVERIFY(log.numbers.empty());
  }

  void enterInAnEditPressesOk() {
    TFPrimFz sheet;
    ShowActive(&sheet);
    auto* edit = Child<QLineEdit>(&sheet, "Edit1");
    edit->setText(QStringLiteral("97"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(sheet.Tabulator()->currentIndex(), 1);
    QCOMPARE(sheet.PageLines(1).size(), 1);
  }

  void runningRecordAddsALineOnlyForANewNumber() {
    TFPrimFz sheet;
    auto* edit = Child<QLineEdit>(&sheet, "Edit1");
    // The result page ends with three lines for 60, 61 and 60. The second 60 repeats the number
    // just before it and adds nothing; the last one follows 61 and is recorded again, so only the
    // preceding number counts, not the whole list.
    for (const char* n : {"60", "60", "61", "60"}) {
      edit->setText(QString::fromLatin1(n));
      sheet.BtnOK(0)->click();
      sheet.BtnOK(1)->click();
    }
    QCOMPARE(sheet.PageLines(1).size(), 3);
  }

  void badFieldsShowOneMessageAndFocusTheFirst() {
    struct Case {
      const char *a, *b;
      const char* focused;
    } cases[] = {{"1", "x+", "Edit2"}, {"-1", "x+", "Edit1"}, {"2.5", "10", "Edit1"}, {"1e16", "1", "Edit1"}};
    for (const auto& c : cases) {
      // Log and sheet are created anew for each case, so the single 22 and the empty result page
      // below belong to that case alone.
      MessageLog log;
      TFPrim sheet;
      ShowActive(&sheet);
      Child<QLineEdit>(&sheet, "Edit1")->setText(QString::fromLatin1(c.a));
      Child<QLineEdit>(&sheet, "Edit2")->setText(QString::fromLatin1(c.b));
      sheet.BtnOK(0)->click();
      QCOMPARE(log.numbers, std::vector<int>{22});
      QCOMPARE(sheet.Tabulator()->currentIndex(), 0);
      QCOMPARE(QApplication::focusWidget(), Child<QLineEdit>(&sheet, c.focused));
      QVERIFY(sheet.PageLines(1).isEmpty());
    }
  }

  // Numbers below 2 have no prime factorisation: message 22, not "Primzahl".
  void factorisationBelowTwoGivesAMessage() {
    // This field is stricter than the fields of the prime worksheet: 2*3 and 1e3 are refused
    // although their values are whole and above 1. The last number is 2^63, one more than a signed
    // 64-bit integer can hold.
    for (const char* n : {"0", "1", "-12", "", "2*3", "1e3", "9223372036854775808"}) {
      MessageLog log;
      TFPrimFz sheet;
      ShowActive(&sheet);
      Child<QLineEdit>(&sheet, "Edit1")->setText(QString::fromLatin1(n));
      sheet.BtnOK(0)->click();
      QCOMPARE(log.numbers, std::vector<int>{22});
      QCOMPARE(sheet.Tabulator()->currentIndex(), 0);
      QCOMPARE(QApplication::focusWidget(), Child<QLineEdit>(&sheet, "Edit1"));
      QVERIFY(sheet.PageLines(1).isEmpty());
    }
  }

  void checkEditAndCheckGridShowEachBadField() {
    MessageLog log;
    TFPrim sheet;
    ShowActive(&sheet);
    auto* edit = Child<QLineEdit>(&sheet, "Edit1");
    Extended value = 0;
    int ok = 1;
    edit->setText(QStringLiteral("2*3"));
    CheckEdit(edit, value, 'N', sheet.Tabulator(), 0, ok);
    QCOMPARE(ok, 1);
    QCOMPARE(value, 6.0L);
    QVERIFY(log.numbers.empty());
    edit->setText(QStringLiteral("-2"));
    CheckEdit(edit, value, 'N', sheet.Tabulator(), 0, ok);
    QCOMPARE(ok, 0);
    QCOMPARE(log.numbers, std::vector<int>{22});
    QCOMPARE(sheet.Tabulator()->currentIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), edit);

    // Of the four inner cells two are valid and two are not. Unlike the OK button, CheckGrid
    // reports every bad cell: the log grows from one 22 to three, and the current cell ends on the
    // last bad one, (2, 2).
    auto* grid = new TStringGrid(sheet.Content(0));
    grid->SetColCount(3);
    grid->SetRowCount(3);
    grid->SetCell(1, 1, QStringLiteral("1"));
    grid->SetCell(2, 1, QStringLiteral("sin(0)"));
    grid->SetCell(1, 2, QStringLiteral("x+"));
    grid->SetCell(2, 2, QStringLiteral("1/0"));
    grid->show();
    {
      const QSignalBlocker quiet(sheet.Tabulator());  // no computation on the way
      // Leaving page 0 first makes the later check meaningful: CheckGrid itself has to bring the
      // input page back.
      sheet.Tabulator()->setCurrentIndex(1);
    }
    CheckGrid(grid, sheet.Tabulator(), 0, ok);
    QCOMPARE(ok, 0);
    QCOMPARE(log.numbers, (std::vector<int>{22, 22, 22}));
    QCOMPARE(sheet.Tabulator()->currentIndex(), 0);
    QCOMPARE(grid->CurrentCol(), 2);
    QCOMPARE(grid->CurrentRow(), 2);
    grid->SetCell(1, 2, QStringLiteral("2"));
    grid->SetCell(2, 2, QString());
    // An empty cell passes as valid input. ok is still 0 from the call before, so CheckGrid must
    // set it to 1 itself.
    CheckGrid(grid, sheet.Tabulator(), 0, ok);
    QCOMPARE(ok, 1);
    QCOMPARE(grid->Cell(1, 0), QString());
  }

  void loadingAFileWithoutTheSectionClearsTheInputs() {
    SettingsGuard guard;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("other.dat"));
    // The keys a and b are also those of the [prim] section, so a loader that ignored section
    // names would fill the edits with 3 and 4 instead of clearing them.
    WriteFile(file, "[pyth]\r\na=3\r\nb=4\r\n");
    TFPrim sheet;
    Child<QLineEdit>(&sheet, "Edit1")->setText(QStringLiteral("5"));
    Child<QLineEdit>(&sheet, "Edit2")->setText(QStringLiteral("7"));
    SheetFileName = file.toStdString();
    sheet.SendWorksheetMessage(WM_LOADSHEET);
    QCOMPARE(Child<QLineEdit>(&sheet, "Edit1")->text(), QString());
    QCOMPARE(Child<QLineEdit>(&sheet, "Edit2")->text(), QString());
  }

  void savingTwiceKeepsTheOtherSections() {
    SettingsGuard guard;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sheets.dat"));
    // [prim] stands between two other sections and lacks the key b. Saving has to replace a, add b
    // and leave the neighbours, blank lines and CRLF line ends as they are.
    WriteFile(file, "[pyth]\r\na=3\r\nb=4\r\n\r\n[prim]\r\na=old\r\n\r\n[ggt]\r\nn1=12\r\n");
    SheetFileName = file.toStdString();
    TFPrim sheet;
    Child<QLineEdit>(&sheet, "Edit1")->setText(QStringLiteral("1"));
    Child<QLineEdit>(&sheet, "Edit2")->setText(QStringLiteral("2*50"));
    sheet.SendWorksheetMessage(WM_SAVESHEET);
    const QByteArray once = ReadFile(file);
    // A second save must give the same bytes, with no repeated section and no extra blank lines.
    sheet.SendWorksheetMessage(WM_SAVESHEET);
    QCOMPARE(ReadFile(file), once);
    QCOMPARE(once, QByteArray("[pyth]\r\na=3\r\nb=4\r\n\r\n[prim]\r\na=1\r\nb=2*50\r\n\r\n[ggt]\r\nn1=12\r\n"));

    TFPrim loaded;
    loaded.SendWorksheetMessage(WM_LOADSHEET);
    QCOMPARE(Child<QLineEdit>(&loaded, "Edit2")->text(), QStringLiteral("2*50"));
  }

  void aSaveThatFailsSaysSo() {
    SettingsGuard guard;
    MessageLog log;
    SheetFileName = "/nonexistent-folder/sheets.dat";
    TFPrimFz sheet;
    sheet.SendWorksheetMessage(WM_SAVESHEET);
    QCOMPARE(log.numbers, std::vector<int>{31});
  }

  void languageAndZoomShowAtTheNextLayout() {
    SettingsGuard guard;
    TFPrim sheet;
    ShowActive(&sheet);
    Language = 0;
    sheet.relayout();
    QCOMPARE(sheet.BtnESC(1)->text(), QString::fromStdString(GetText(IQuit, 3)));
    const QString germanPage = sheet.Tabulator()->tabText(0);
    Language = 1;
    RefreshForm(&sheet);
    QCOMPARE(sheet.BtnESC(1)->text(), QString::fromStdString(GetText(IQuit, 3)));
    QCOMPARE(sheet.Tabulator()->tabText(0), QString::fromStdString(GetText(IPage, 1)));
    // Without this check the test could pass on a page title that never changed with the language.
    QVERIFY(sheet.Tabulator()->tabText(0) != germanPage);
    QCOMPARE(sheet.windowTitle(), QString::fromStdString(GetText(IPrim, 0)));

    QCOMPARE(sheet.BtnOK(0)->width(), 72);
    Zoom = 150;
    ApplyZoomLayout();
    RefreshForm(&sheet);
    // Zoom is a percentage: 72 * 150 / 100 = 108.
    QCOMPARE(sheet.BtnOK(0)->width(), 108);
    QCOMPARE(sheet.BtnHelp(1)->geometry(), QRect(6, 90, 108, 30));
    QCOMPARE(sheet.Legend(1)->width(), 120);
    QCOMPARE(Child<QLineEdit>(&sheet, "Edit1")->geometry().top(), RowTop[4]);
    QCOMPARE(Child<QLineEdit>(&sheet, "Edit1")->width(), 180);
  }

  void clickOnALegendRestoresTheDefaultSizeUnlessMaximised() {
    SettingsGuard guard;
    TFPrim sheet;
    ShowActive(&sheet);
    int w = 0, h = 0;
    DefaultFormSize(IPrim, w, h);
    QCOMPARE(sheet.size(), QSize(w, h));
    sheet.resize(700, 400);
    QTest::mouseClick(sheet.Legend(0), Qt::LeftButton, {}, QPoint(40, 150));
    QCOMPARE(sheet.size(), QSize(w, h));
    sheet.showMaximized();
    // The new size arrives through events, so they are processed before it is read as the
    // reference.
    QApplication::processEvents();
    const QSize maximised = sheet.size();
    QTest::mouseClick(sheet.Legend(0), Qt::LeftButton, {}, QPoint(40, 150));
    QCOMPARE(sheet.size(), maximised);
  }

  void aSmallWindowScrollsItsInputs() {
    TFPrim sheet;
    ShowActive(&sheet);
    auto* scroll = sheet.findChild<QScrollArea*>();
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    QVERIFY(!scroll->verticalScrollBar()->isVisible());
    sheet.resize(300, 120);
    // The scroll bars appear only once the layout has handled the resize, hence the retrying
    // check.
    QTRY_VERIFY(scroll->horizontalScrollBar()->isVisible());
    QVERIFY(scroll->verticalScrollBar()->isVisible());
    // QRect::right() is left + width - 1, so the 1 is added back: the legend must end at the
    // page's right edge even while the inputs scroll.
    QCOMPARE(sheet.Legend(0)->geometry().right() + 1, sheet.Tabulator()->currentWidget()->width());
  }

  void escClosesTheWorksheet() {
    // Esc destroys the sheet, so it has to live on the heap. The QPointer turns null on
    // destruction, which may come only after further events.
    auto* sheet = new TFPrimFz;
    QPointer<TFPrimFz> alive(sheet);
    ShowActive(sheet);
    sheet->BtnESC(0)->click();
    QTRY_VERIFY(alive.isNull());
  }
};

QTEST_MAIN(FrameTest)
#include "FrameTest.moc"
