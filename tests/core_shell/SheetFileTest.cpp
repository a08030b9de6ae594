// Worksheet files, fields and outside texts: a load or save never loses or bends data. A path
// that is no readable file is reported with its name and why and left as it is, a read-only
// file is not replaced, a value longer than its field is refused and kept whole, a grid cell
// longer than its editor is kept whole, and outside text shows as it stands.
#include <sys/resource.h>
#include <sys/stat.h>

#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <filesystem>

#include "SheetTestUtil.h"
#include "core/settings/IniFile.h"
#include "core/settings/Uinit.h"
#include "core/shell/UProgram.h"
#include "core/frame/UWorksheet.h"
#include "core/frame/Usetup.h"
#include "tests/ChildProcess.h"

namespace {

const QString kDriver = QStringLiteral(ZF_SHEETRUN);

// One field bound to the key "a" of section "pyth"; counts its computations.
class OneFieldSheet : public TWorksheet {
 public:
  OneFieldSheet() : TWorksheet(nullptr, IPyth, "pyth") {
    AddPage(IPage, 1);
    AddPage(IPage, 2);
    AddMemo(1);
    Edit1 = new QLineEdit(Eingabe());
    Label = new QLabel(Eingabe());
    BindKey("a", Edit1);
    FinishCreate();
  }
  QLineEdit* Edit1;
  QLabel* Label;
  QLabel* Task() const { return Aufgabe; }
  int computed = 0;

 protected:
  void LayoutForm() override { Label->setText(QStringLiteral("a<b>1</b> &amp; <i>x</i>")); }
  void ShowPage(int) override { ++computed; }
  QWidget* FirstInput() const override { return Edit1; }
};

struct Box {
  QString caption, text;
};

// Records the message boxes shown while it lives.
struct Boxes {
  QList<Box> boxes;
  MessageInterceptor previous;
  Boxes() {
    previous = SetMessageInterceptor([this](const QString& caption, const QString& text, TMsgDlgType,
                                            QMessageBox::StandardButtons) {
      boxes.append({caption, text});
      return static_cast<int>(QMessageBox::Ok);
    });
  }
  ~Boxes() { SetMessageInterceptor(previous); }
};

QString M(int n) { return QString::fromStdString(MessageText(n)); }

// Counts the events the window's thread handles while it watches, and measures the longest time
// between two: an event posted anew each time it is handled.
class EventMeter : public QObject {
 public:
  using Clock = std::chrono::steady_clock;
  std::function<void()> onFirst;  // runs at the first event handled
  void Start() {
    watching_ = true;
    last_ = Clock::now();
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
  }
  void Stop() { watching_ = false; }
  int Handled() const { return handled_; }
  double LongestGapMs() const { return longest_; }

 protected:
  void customEvent(QEvent*) override {
    if (!watching_) return;
    const Clock::time_point now = Clock::now();
    longest_ = std::max(longest_, std::chrono::duration<double, std::milli>(now - last_).count());
    last_ = now;
    if (handled_++ == 0 && onFirst) onFirst();
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
  }

 private:
  bool watching_ = false;
  int handled_ = 0;
  double longest_ = 0;
  Clock::time_point last_;
};

// The names in the folder, hidden ones too.
QStringList Names(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// The paths a worksheet file must not be read from or saved over, each with its message and
// the reason (IDatei entry) a load and a save show below the file's name.
struct BadPath {
  const char* name;
  QString path;
  int message;
  int reason;
  QString Text() const {
    return M(message) + QLatin1Char('\r') + path + QLatin1Char('\r') + QString::fromStdString(GetText(IDatei, reason));
  }
};

}  // namespace

class SheetFileTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  std::string savedSheet_ = SheetFileName;

  QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

  QList<BadPath> BadPaths() {
    const QString fifo = Path("fifo.dat"), large = Path("large.dat"), locked = Path("locked.dat");
    if (!QFileInfo::exists(fifo)) {
      mkfifo(fifo.toLocal8Bit().constData(), 0666);
      QDir(dir_.path()).mkdir(QStringLiteral("folder.dat"));
      WriteFile(large, "[pyth]\na=7\n");
      std::filesystem::resize_file(large.toStdString(), kMaxTextFileSize + 1);
      WriteFile(locked, "[pyth]\na=7\n");
      QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }
    return {{"folder", Path("folder.dat"), 31, 46},                // a folder
            {"FIFO", fifo, 31, 47},                                 // no regular file
            {"device", QStringLiteral("/dev/zero"), 31, 47},
            {"beyond the size cap", large, 30, 42},                 // file too large
            {"read-only", locked, 31, 40}};                         // permission denied
  }

 private slots:
  void initTestCase() {
    SetSharedFonts();
    ApplyZoomLayout();
  }
  void cleanup() { SheetFileName = savedSheet_; }

  void badPathsAreReportedAndLeftAsTheyAre() {
    for (const BadPath& bad : BadPaths()) {
      const QString what = QString::fromLatin1(bad.name);
      struct stat before{};
      QVERIFY(stat(bad.path.toLocal8Bit().constData(), &before) == 0);
      OneFieldSheet sheet;
      sheet.Edit1->setText(QStringLiteral("12"));
      SheetFileName = bad.path.toStdString();
      Boxes boxes;
      sheet.LoadSheet();
      if (what == QStringLiteral("read-only")) {
        QCOMPARE(boxes.boxes.size(), 0);  // it reads
        QCOMPARE(sheet.Edit1->text(), QStringLiteral("7"));
      } else {
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes[0].text, bad.Text());
        QCOMPARE(boxes.boxes[0].caption, bad.path);
        QCOMPARE(sheet.Edit1->text(), QStringLiteral("12"));  // the fields keep their texts
      }
      boxes.boxes.clear();
      sheet.SaveSheet();
      QVERIFY2(boxes.boxes.size() == 1, qPrintable(what));
      QCOMPARE(boxes.boxes[0].text, bad.Text());
      QCOMPARE(LastCatalogueMessage(), bad.message);
      struct stat after{};
      QVERIFY(stat(bad.path.toLocal8Bit().constData(), &after) == 0);
      QVERIFY2(after.st_ino == before.st_ino && after.st_mode == before.st_mode &&
                   after.st_size == before.st_size && after.st_mtime == before.st_mtime,
               qPrintable(what));
    }
  }

  // "0…090" of 32,769 characters: the field holds 32,767 of them; nothing is computed from the
  // cut text, and a save keeps the whole value.
  void aValueLongerThanItsFieldIsRefusedAndKeptWhole() {
    const QByteArray value = QByteArray(32767, '0') + "90";
    const QString file = Path("long.dat"), out = Path("long-out.dat");
    WriteFile(file, "[pyth]\r\na=" + value + "\r\n");
    OneFieldSheet sheet;
    SheetFileName = file.toStdString();
    sheet.LoadSheet();
    QCOMPARE(sheet.Edit1->text().size(), sheet.Edit1->maxLength());
    {
      Boxes boxes;
      sheet.Legende1BtnOkClick();
      QCOMPARE(boxes.boxes.size(), 1);
      QCOMPARE(boxes.boxes[0].text, M(22));
      QCOMPARE(boxes.boxes[0].caption, QStringLiteral("a"));  // the field's key names it
      QCOMPARE(sheet.computed, 0);
      QCOMPARE(sheet.Tabulator()->currentIndex(), 0);
    }
    SheetFileName = out.toStdString();
    sheet.SaveSheet();
    QVERIFY(ReadFile(out).contains("a=" + value + "\r\n"));
    // Once the user edits the field, its text is what counts.
    sheet.Edit1->selectAll();
    QTest::keyClicks(sheet.Edit1, QStringLiteral("5"));
    sheet.Legende1BtnOkClick();
    QCOMPARE(sheet.computed, 1);
    sheet.SaveSheet();
    QVERIFY(ReadFile(out).contains("a=5\r\n"));
    // A paste the field has to cut is refused too.
    sheet.Legende1BtnOkClick();  // back to the input page
    QApplication::clipboard()->setText(QString(40000, QLatin1Char('1')));
    sheet.Edit1->selectAll();
    QTest::keySequence(sheet.Edit1, QKeySequence::Paste);
    QCOMPARE(sheet.Edit1->text().size(), sheet.Edit1->maxLength());
    Boxes boxes;
    sheet.Legende1BtnOkClick();
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(sheet.computed, 1);
  }

  void outsideTextShowsAsItStands() {
    OneFieldSheet sheet;
    sheet.relayout();
    QCOMPARE(sheet.Label->textFormat(), Qt::PlainText);
    QCOMPARE(sheet.Task()->textFormat(), Qt::PlainText);
    Qt::TextFormat shown = Qt::AutoText;
    QString text;
    QTimer::singleShot(0, [&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
          shown = box->textFormat();
          text = box->text();
          box->accept();
        }
    });
    ShowMessage(nullptr, QStringLiteral("<b>m.dat</b>"), QStringLiteral("<b>x</b><br>y"), TMsgDlgType::mtError);
    QCOMPARE(shown, Qt::PlainText);
    QCOMPARE(text, QStringLiteral("<b>x</b><br>y"));
  }

  // The file and the reason are named in the text too: a bare window manager shows no title.
  void anUnreadableSettingsFileIsReportedOnce() {
    const std::string savedName = SettingsFaultFile;
    const int savedError = SettingsFaultError;
    SettingsFaultFile = Path("ZF82.INI").toStdString();
    SettingsFault = 31;
    SettingsFaultError = EACCES;
    Boxes boxes;
    QVERIFY(ReportSettingsFault(nullptr));
    QVERIFY(!ReportSettingsFault(nullptr));
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes[0].caption, Path("ZF82.INI"));
    QCOMPARE(boxes.boxes[0].text,
             M(31) + QLatin1Char('\r') + Path("ZF82.INI") + QLatin1Char('\r') + QString::fromStdString(GetText(IDatei, 40)));
    SettingsFaultFile = savedName;
    SettingsFaultError = savedError;
  }

  // A save while another program keeps the file locked waits a few seconds at most, the window
  // handling its events meanwhile, then says that the file is in use; the file, the folder and
  // the worksheet stay as they were. A lock let go during the wait lets the save go through.
  void aSaveWaitsForAFileInUseWhileTheWindowAnswers() {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("held.dat"));
    const QByteArray old = "[pyth]\r\na=7\r\n";
    OneFieldSheet sheet;
    sheet.show();
    sheet.Edit1->setText(QStringLiteral("12"));
    sheet.Legende1BtnOkClick();
    QCOMPARE(sheet.Tabulator()->currentIndex(), 1);
    SheetFileName = file.toStdString();
    for (const bool released : {false, true}) {
      WriteFile(file, old);
      FileHolder holder(file.toStdString(), O_RDONLY, true);
      QVERIFY(holder.Holds());
      EventMeter meter;
      if (released) meter.onFirst = [&holder] { holder.Release(); };
      Boxes boxes;
      QCoreApplication::processEvents();  // the page is painted, as before a user's save
      meter.Start();
      sheet.SaveSheet();
      meter.Stop();
      qInfo("lock %s: %d events handled while the save waited, at most %.1f ms apart",
            released ? "let go" : "kept", meter.Handled(), meter.LongestGapMs());
      QVERIFY(meter.Handled() > 0);
      QVERIFY(!sheet.Busy());
      QCOMPARE(sheet.Tabulator()->currentIndex(), 1);
      QCOMPARE(sheet.Edit1->text(), QStringLiteral("12"));
      QCOMPARE(Names(folder.path()), QStringList{QStringLiteral("held.dat")});
      if (released) {
        QCOMPARE(boxes.boxes.size(), 0);
        QVERIFY(ReadFile(file).contains("a=12"));
      } else {
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes[0].caption, file);
        QCOMPARE(boxes.boxes[0].text, M(31) + QLatin1Char('\r') + file + QLatin1Char('\r') +
                                          QString::fromStdString(GetText(IDatei, 44)));
        QCOMPARE(ReadFile(file), old);
      }
    }
  }

  // Through the driver, on a real worksheet: the other sections of the file survive the save
  // byte for byte, also a line in another code page; bad targets stop the save with message 31.
  void driverSaves() {
    const QByteArray old = "[alt]\r\nname=M\xFCller\r\n\r\n[neu]\r\nname=M\xC3\xBCller\r\n";
    const QString out = Path("mixed.dat");
    WriteFile(out, old);
    const QString demo = QStringLiteral(ZF_DEMO_DAT);
    int code = -1;
    DriverLines(kDriver, {QStringLiteral("--save"), out, demo, QStringLiteral("prim")}, &code);
    QCOMPARE(code, 0);
    const QByteArray saved = ReadFile(out);
    QVERIFY2(saved.startsWith(old + "[prim]\r\n"), saved.constData());

    for (const BadPath& bad : BadPaths()) {
      if (QString::fromLatin1(bad.name) == QStringLiteral("folder")) continue;  // the driver's usage
      const QStringList lines =
          DriverLines(kDriver, {QStringLiteral("--save"), bad.path, demo, QStringLiteral("prim")}, &code);
      QCOMPARE(code, 1);
      QVERIFY(!lines.isEmpty());
      QVERIFY2(lines.back() == QStringLiteral("MESSAGE %1: ").arg(bad.message) + bad.Text(),
               qPrintable(lines.back()));
    }

    // Beyond the file-size limit the driver, as the program, is not ended by the signal: the
    // save says "file too large" and leaves the file as it was, with nothing beside it.
    {
      QTemporaryDir limited;
      const QString target = limited.filePath(QStringLiteral("limited.dat"));
      QByteArray sections;
      for (int i = 0; sections.size() < (1 << 18); ++i) sections += "[alt" + QByteArray::number(i) + "]\r\nname=x\r\n";
      WriteFile(target, sections);
      QProcess run;
      const rlim_t limit = rlim_t(sections.size()) + 8;
      run.setChildProcessModifier([limit] {
        const rlimit size{limit, limit};
        setrlimit(RLIMIT_FSIZE, &size);
      });
      run.start(kDriver, {QStringLiteral("--save"), target, demo, QStringLiteral("prim")});
      QVERIFY(run.waitForFinished(60000));
      QCOMPARE(run.exitStatus(), QProcess::NormalExit);
      QCOMPARE(run.exitCode(), 1);
      const QStringList out = QString::fromUtf8(run.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
      QVERIFY(!out.isEmpty());
      QCOMPARE(out.back(), QStringLiteral("MESSAGE 31: ") + M(31) + QLatin1Char('\r') + target + QLatin1Char('\r') +
                               QString::fromStdString(GetText(IDatei, 42)));
      QVERIFY(ReadFile(target) == sections);
      QCOMPARE(Names(limited.path()), QStringList{QStringLiteral("limited.dat")});
    }

    // A loaded value beyond its field stops the computation and is saved whole.
    const QByteArray value = QByteArray(32767, '0') + "90";
    const QString file = Path("prim.dat");
    WriteFile(file, "[prim]\r\na=" + value + "\r\nb=100\r\n");
    const QStringList lines =
        DriverLines(kDriver, {QStringLiteral("--save"), out, file, QStringLiteral("prim")}, &code);
    QCOMPARE(lines, QStringList{QStringLiteral("MESSAGE 22: ") + M(22)});
    QVERIFY(ReadFile(out).contains("[prim]\r\na=" + value + "\r\nb=100\r\n"));

    // A grid cell beyond what its editor holds, the editor opened on it, computes and saves
    // whole: the term is 2, its first 32,767 characters 0.
    const QByteArray term = QByteArray("0+").repeated(20000) + "2";
    const QString grid = Path("lgs.dat");
    WriteFile(grid, "[lgs]\r\nn=2\r\na0101=" + term + "\r\na0102=0\r\nb1=4\r\na0201=0\r\na0202=1\r\nb2=3\r\n");
    const QStringList solved =
        DriverLines(kDriver, {QStringLiteral("--save"), out, grid, QStringLiteral("lgs")}, &code);
    QCOMPARE(code, 0);
    QVERIFY2(solved.contains(QStringLiteral("L = { ( 2; 3)}")), qPrintable(solved.join(QLatin1Char('|'))));
    QVERIFY(ReadFile(out).contains("\r\na0101=" + term + "\r\n"));
  }
};

QTEST_MAIN(SheetFileTest)
#include "SheetFileTest.moc"
