// Long work of a worksheet: ESC (the key or the button) stops it, closing the worksheet stops
// it and closes the worksheet after it, a second run starts it over, input to the worksheet's
// fields and pages waits while it runs, the busy cursor shows, and the evaluator's globals are
// the work's own across the events; many result lines fill a memo while the events run.
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QThread>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "EvaluatorGuard.h"
#include "LongWorkUtil.h"
#include "core/frame/UChartSheet.h"
#include "core/frame/UWorksheet.h"
#include "core/frame/Usetup.h"
#include "core/settings/IniFile.h"
#include "core/settings/Uinit.h"

namespace {

class TBusySheet : public TWorksheet {
 public:
  TBusySheet() : TWorksheet(nullptr, IPyth, "") {
    AddPage(IPage, 1);
    AddPage(IPage, 2);
    Edit = new QLineEdit(Eingabe());
    Edit->setObjectName(QStringLiteral("Edit"));
    Memo = AddMemo(1);
    FinishCreate();
  }
  QLineEdit* Edit;
  QPlainTextEdit* Memo;
  using TWorksheet::ReadSheetFile;
  using TWorksheet::SetPage;
  using TWorksheet::ShowManyLines;
  using TWorksheet::RunLongWork;

 protected:
  QWidget* FirstInput() const override { return Edit; }
};

// A chart worksheet that draws what it is given.
class TDrawingSheet : public TChartSheet {
 public:
  explicit TDrawingSheet(QWidget* owner) : TChartSheet(owner, IFPlot1, "") {
    AddPage(IPage, 1);
    AddChartPage(IPage, 4);
    FinishCreate();
  }
  bool Draw(const TLongWork::TWork& work) { return RunDrawing(work); }
};

// The hints that reach a window (its status line shows them).
struct THints : QObject {
  QStringList shown;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::StatusTip) shown << static_cast<QStatusTipEvent*>(e)->tip();
    return false;
  }
};

// Work that asks its poll until it says stop (for at most a minute, which only a fault
// reaches); counts its starts and the slices in which it saw the busy cursor.
struct TCountingWork {
  int starts = 0;
  int busyCursor = 0;
  bool endedByPoll = false;
  void operator()(const TPoll& poll) {
    ++starts;
    endedByPoll = false;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 60000) {
      if (LongWorkShowsBusy()) ++busyCursor;
      if (poll()) {
        endedByPoll = true;
        return;
      }
      QThread::usleep(200);
    }
  }
};

}  // namespace

class LongWorkTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    SetSharedFonts();
    ApplyZoomLayout();
  }

  // The ESC key stops the work; the worksheet stays open and takes input again.
  void escKeyStops() {
    TBusySheet sheet;
    sheet.show();
    TCountingWork work;
    // Once the work itself has seen the busy cursor.
    WhenReady(&sheet, [&] { return work.busyCursor > 0; }, [&] { QTest::keyClick(sheet.Edit, Qt::Key_Escape); });
    QVERIFY(!sheet.RunLongWork(std::ref(work)));
    QVERIFY(work.endedByPoll);
    QVERIFY(work.busyCursor > 0);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(!sheet.Busy());
    QVERIFY(sheet.isVisible());
    QTest::keyClicks(sheet.Edit, QStringLiteral("ab"));
    QCOMPARE(sheet.Edit->text(), QStringLiteral("ab"));
  }

  // The ESC button stops it too; clicks on OK and typing into a field wait meanwhile.
  void escButtonStopsAndInputWaits() {
    TBusySheet sheet;
    sheet.show();
    TCountingWork work;
    WhenBusy(&sheet, [&] {
      QTest::keyClicks(sheet.Edit, QStringLiteral("xy"));
      QTest::mouseClick(sheet.BtnOK(0), Qt::LeftButton);
      QTest::mouseClick(sheet.BtnESC(0), Qt::LeftButton);
    });
    QVERIFY(!sheet.RunLongWork(std::ref(work)));
    QVERIFY(work.endedByPoll);
    QCOMPARE(sheet.Edit->text(), QString());
    QCOMPARE(sheet.Tabulator()->currentIndex(), 0);
    QVERIFY(sheet.isVisible());
  }

  // Closing stops the work; the worksheet closes once the work has ended.
  void closingStopsAndClosesAfterwards() {
    QPointer<TBusySheet> sheet = new TBusySheet;
    sheet->show();
    TCountingWork work;
    WhenBusy(sheet, [&] { QVERIFY(!sheet->close()); });
    QVERIFY(!sheet->RunLongWork(std::ref(work)));
    QVERIFY(work.endedByPoll);
    QVERIFY(sheet);
    QTRY_VERIFY(!sheet);  // closed and deleted after the work
  }

  // A second run while the work runs starts the work over and returns at once.
  void secondRunStartsOver() {
    TBusySheet sheet;
    sheet.show();
    TCountingWork work;
    bool second = true;
    WhenBusy(&sheet, [&] { second = sheet.RunLongWork([](const TPoll&) { QFAIL("run"); }); });
    WhenReady(&sheet, [&] { return work.starts == 2; }, [&] { QTest::keyClick(&sheet, Qt::Key_Escape); });
    QVERIFY(!sheet.RunLongWork(std::ref(work)));
    QVERIFY(!second);
    QCOMPARE(work.starts, 2);
  }

  // A drawing stopped by ESC keeps what it drew and says so in the status line, in the language
  // of the program, and in the new one after a switch; the next drawing takes the word back as
  // it starts (not only once it has ended), also a drawing of another worksheet of the window; a
  // drawing started over by a redraw says nothing.
  void stoppedDrawingSaysSo() {
    const int language = Language;
    Language = 1;
    QWidget window;
    THints hints;
    window.installEventFilter(&hints);
    auto* sheet = new TDrawingSheet(&window);
    auto* other = new TDrawingSheet(&window);
    window.show();
    const QString stoppedEn = QStringLiteral("Drawing stopped with ESC: the chart is incomplete");
    TCountingWork work;
    WhenBusy(sheet, [&] { QTest::keyClick(sheet, Qt::Key_Escape); });
    QVERIFY(!sheet->Draw(std::ref(work)));
    QCOMPARE(hints.shown, QStringList{stoppedEn});
    Language = 0;
    sheet->relayout();
    other->relayout();
    QCOMPARE(hints.shown, (QStringList{stoppedEn, QStringLiteral("Zeichnung mit ESC abgebrochen: die Grafik ist unvollständig")}));
    QStringList atStart;
    QVERIFY(sheet->Draw([&](const TPoll&) { atStart = hints.shown; }));
    QCOMPARE(atStart.size(), 3);
    QCOMPARE(atStart.back(), QString());
    QCOMPARE(hints.shown.size(), 3);
    QVERIFY(sheet->Draw([](const TPoll&) {}));
    sheet->relayout();
    QCOMPARE(hints.shown.size(), 3);
    // Stopped in one worksheet, taken back by the drawing of the other.
    Language = 1;
    TCountingWork stoppedAgain;
    WhenBusy(sheet, [&] { QTest::keyClick(sheet, Qt::Key_Escape); });
    QVERIFY(!sheet->Draw(std::ref(stoppedAgain)));
    QCOMPARE(hints.shown.size(), 4);
    QCOMPARE(hints.shown.back(), stoppedEn);
    QVERIFY(other->Draw([&](const TPoll&) { atStart = hints.shown; }));
    QCOMPARE(atStart.size(), 5);
    QCOMPARE(atStart.back(), QString());
    // Started over by a redraw, then run to its end.
    TCountingWork again;
    WhenBusy(sheet, [&] { QVERIFY(!sheet->Draw([](const TPoll&) {})); });
    WhenReady(sheet, [&] { return again.starts == 2; }, [&] { QTest::keyClick(sheet, Qt::Key_Escape); });
    QVERIFY(!sheet->Draw(std::ref(again)));
    QCOMPARE(hints.shown.size(), 6);
    QCOMPARE(hints.shown.back(), stoppedEn);
    Language = language;
  }

  // The worksheet file is read on a worker thread while the events run; ESC stops the reading
  // (nothing is read), and the next reading reads the file.
  void sheetFileReadWhileEventsRun() {
    QTemporaryDir dir;
    const std::string name = dir.filePath(QStringLiteral("big.dat")).toStdString();
    {
      std::ofstream out(name, std::ios::binary);
      for (int s = 0; s < 40000; ++s) out << "[s" << s << "]\r\na=1\r\nb=2\r\nc=3\r\nd=4\r\n";
      out << "[last]\r\nkey=value\r\n";
    }
    const std::string kept = SheetFileName;
    SheetFileName = name;
    TBusySheet sheet;
    sheet.show();
    // The first reading is held until ESC has stopped it.
    std::promise<void> release;
    SetSheetFileReadHook([held = release.get_future().share()] { held.wait(); });
    WhenBusy(&sheet, [&] { QTest::keyClick(sheet.Edit, Qt::Key_Escape); });
    QVERIFY(!sheet.ReadSheetFile());
    QVERIFY(!sheet.Busy());
    SetSheetFileReadHook({});
    release.set_value();
    const std::unique_ptr<const IniFile> ini = sheet.ReadSheetFile();
    SheetFileName = kept;
    QVERIFY(ini);
    QCOMPARE(ini->ReadString("last", "key", ""), std::string("value"));
    QCOMPARE(ini->ReadString("s39999", "d", ""), std::string("4"));
  }

  // Many lines fill the memo on a worker thread: the memo shows them as given, line for line
  // (empty lines, a last empty line, letters beyond ASCII, lines longer than a part), with
  // nothing to undo. ESC at the first pass of the events leaves either the text shown before or
  // the new lines whole, never a part of them.
  void manyLinesShowAsGiven() {
    TBusySheet sheet;
    sheet.show();
    sheet.SetPage(1);
    std::vector<std::string> lines;
    for (int i = 0; i < 300; ++i)
      lines.push_back(i % 7 == 3 ? std::string() : std::to_string(i) + " \xC3\x84\xE2\x88\x91 " + std::string(i % 5 == 0 ? 70000 : 900, 'x'));
    lines.emplace_back();
    QStringList expected;
    for (const std::string& line : lines) expected << QString::fromStdString(line);
    QVERIFY(sheet.ShowManyLines(sheet.Memo, lines));
    QCOMPARE(sheet.Memo->toPlainText(), expected.join(QLatin1Char('\n')));
    QCOMPARE(sheet.Memo->document()->blockCount(), static_cast<int>(lines.size()));
    QVERIFY(sheet.Memo->document()->isUndoRedoEnabled());
    QVERIFY(!sheet.Memo->document()->isUndoAvailable());
    QCOMPARE(sheet.Memo->document()->parent(), sheet.Memo);

    sheet.Memo->setPlainText(QStringLiteral("before"));
    std::vector<std::string> many(2000, std::string(2000, '7'));
    WhenBusy(&sheet, [&] { QTest::keyClick(sheet.Edit, Qt::Key_Escape); });
    const bool shown = sheet.ShowManyLines(sheet.Memo, many);
    QVERIFY(!sheet.Busy());
    if (shown)
      QCOMPARE(sheet.Memo->document()->blockCount(), 2000);
    else
      QCOMPARE(sheet.Memo->toPlainText(), QStringLiteral("before"));
  }

  // What other windows do with the angle mode and the variables between two slices is undone
  // before the work goes on; a work that ends undisturbed reports so.
  void evaluatorGlobalsAreTheWorks() {
    EvaluatorGuard guard;
    TBusySheet sheet;
    sheet.show();
    bool changed = false;
    WhenBusy(&sheet, [&] {
      AngleMode = 2;
      VarK = 9;
      VarY = 8;
      changed = true;
    });
    int seen = 0, slices = 0;
    const bool done = sheet.RunLongWork([&](const TPoll& poll) {
      AngleMode = 0;
      VarK = 5;
      VarY = -1;
      // Until a few slices after the change (at most a minute, which only a fault reaches).
      QElapsedTimer t;
      t.start();
      for (int after = 0; after < 3 && t.elapsed() < 60000; after += changed ? 1 : 0) {
        poll();
        ++slices;
        if (AngleMode == 0 && VarK == 5 && VarY == -1) ++seen;
        QThread::usleep(200);
      }
    });
    QVERIFY(done);
    QVERIFY(changed);
    QCOMPARE(seen, slices);
    QCOMPARE(AngleMode, 0);
  }
};

QTEST_MAIN(LongWorkTest)
#include "LongWorkTest.moc"
