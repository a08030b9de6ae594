// The main window: worksheet commands with and without a worksheet, quitting, the language
// switch, the calculator commands and the status-line puzzle.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QThread>
#include <QPointer>
#include <QElapsedTimer>
#include <QTimer>
#include <QToolButton>
#include <QAbstractButton>
#include <QtTest>

#include "FakeSheet.h"
#include "LongWorkUtil.h"
#include "core/calc/UBitArray.h"
#include "core/settings/Uinit.h"
#include "core/text/UText.h"
#include "core/frame/SheetRegistry.h"
#include "core/shell/UCalcLauncher.h"
#include "core/frame/UCommands.h"
#include "core/frame/UFileDialog.h"
#include "core/frame/UWorksheet.h"
#include "core/frame/uMatExport.h"
#include "core/shell/Umenu.h"
#include "core/frame/Usetup.h"
#include "core/shell/uFlipFlop.h"

namespace {
QString Msg(int n) { return QString::fromStdString(MessageText(n)); }
QString Txt(TTextIndex t, int i) { return QString::fromStdString(GetText(t, i)); }

// The test's worksheet kind, registered under a calculator command.
const bool registered = RegisterSheet({"MKreis", "kreis", [](QWidget* owner) { return new FakeSheet(owner); }});

FakeSheet* Sheet(QMdiSubWindow* w) { return qobject_cast<FakeSheet*>(w->widget()); }

// A worksheet whose result page shows catalogue texts; "bad" in its field fails the page.
class ResultSheet : public TWorksheet {
 public:
  ResultSheet() : TWorksheet(nullptr, IKreis, "kreis") {
    AddPage(IPage, 1);
    AddPage(IPage, 2);
    Memo = AddMemo(1);
    Edit = new QLineEdit(Eingabe());
    FinishCreate();
  }
  QLineEdit* Edit;
  QPlainTextEdit* Memo;
  int computed = 0;
  using TWorksheet::RunLongWork;

 protected:
  void ShowPage(int) override {
    ++computed;
    if (Edit->text() == QStringLiteral("bad")) {
      ShowError(22);
      return;
    }
    ShowLines(Memo, {M(26).toStdString(), M(27).toStdString()});
  }
  QWidget* FirstInput() const override { return Edit; }
};

// Puts the folder the file dialog that opens next starts in into `folder` and cancels it.
void WatchNextDialog(QString& folder) {
  folder.clear();
  QTimer::singleShot(0, [&folder] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) {
        folder = d->directory().absolutePath();
        d->reject();
      }
  });
}
}  // namespace

class MenuTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir;
  std::unique_ptr<TFMenu> menu;

 private slots:
  void init() {
    Language = 0;
    ExternName = "None";
    ExternTexts.clear();
    ProgramDir = dir.path().toStdString() + "/";
    DataDir = ProgramDir;
    HelpFile = HelpFileOf(0);
    StartMaximized = false;
    menu = std::make_unique<TFMenu>();
  }
  void cleanup() {
    SetFileChooser({});
    SetCsvFileAsker({});
    ForgetDialogFolder();
    if (menu) {
      for (QMdiSubWindow* w : menu->Area->subWindowList()) {
        if (auto* s = Sheet(w)) s->refuseClose = false;
        delete w;
      }
    }
    menu.reset();
    Language = 0;
    ExternName = "None";
    ExternTexts.clear();
    BiDi = 0;
  }

  // Without a worksheet the file items are disabled; the tool buttons answer with messages.
  void noWorksheet_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("message");
    QTest::newRow("open") << "BtnOpen" << 47;
    QTest::newRow("save") << "BtnSave" << 47;
    QTest::newRow("print") << "BtnPrint" << 47;
    QTest::newRow("snapshot") << "BtnSnap" << 48;
    QTest::newRow("chart settings") << "BtnGrid" << 48;
    QTest::newRow("cut") << "BtnCut" << 45;
    QTest::newRow("copy") << "BtnCopy" << 45;
    QTest::newRow("paste") << "BtnPaste" << 46;
  }
  void noWorksheet() {
    QFETCH(QString, button);
    QFETCH(int, message);
    for (QAction* a : {menu->MLoad, menu->MSave, menu->MClose, menu->MPrint}) QVERIFY(!a->isEnabled());
    const std::map<QString, QToolButton*> buttons = {
        {"BtnOpen", menu->BtnOpen}, {"BtnSave", menu->BtnSave}, {"BtnPrint", menu->BtnPrint},
        {"BtnSnap", menu->BtnSnap}, {"BtnGrid", menu->BtnGrid}, {"BtnCut", menu->BtnCut},
        {"BtnCopy", menu->BtnCopy}, {"BtnPaste", menu->BtnPaste}};
    QToolButton* b = buttons.at(button);
    QVERIFY(b->isEnabled());
    MessageLog log;
    bool chooserAsked = false;
    SetFileChooser([&](QWidget*, bool) {
      chooserAsked = true;
      return QString();
    });
    b->click();
    QCOMPARE(log.texts(), QStringList{Msg(message)});
    QCOMPARE(log.boxes[0].type, TMsgDlgType::mtError);
    QVERIFY(!chooserAsked);
  }

  void worksheetCommands() {
    QMdiSubWindow* w = menu->OpenCalculator("MKreis");
    QVERIFY(w);
    FakeSheet* s = Sheet(w);
    for (QAction* a : {menu->MLoad, menu->MSave, menu->MClose, menu->MPrint}) QVERIFY(a->isEnabled());

    const QString dat = dir.filePath(QStringLiteral("sheet.dat"));
    QString chosen = dat;
    SetFileChooser([&](QWidget*, bool) { return chosen; });
    MessageLog log;
    menu->BtnOpen->click();
    QFile(dat).open(QIODevice::WriteOnly);  // an existing worksheet file is updated without asking
    menu->MSave->trigger();
    menu->BtnSnap->click();
    menu->BtnGrid->click();
    menu->MPrint->trigger();
    QCOMPARE(s->calls, (QStringList{"load " + dat, "save " + dat, "snapshot", "grid", "print"}));
    QVERIFY(log.boxes.isEmpty());

    // A cancelled dialog sends nothing and keeps SheetFileName.
    chosen.clear();
    menu->BtnOpen->click();
    QCOMPARE(s->calls.size(), 5);
    QCOMPARE(QString::fromStdString(SheetFileName), dat);
  }

  // Saving over an existing file that is not a worksheet file asks first; No sends nothing.
  void saveAsksBeforeOverwritingOtherFiles() {
    FakeSheet* s = Sheet(menu->OpenCalculator("MKreis"));
    const QString csv = dir.filePath(QStringLiteral("points.CSV"));
    QFile(csv).open(QIODevice::WriteOnly);
    SetFileChooser([&](QWidget*, bool) { return csv; });
    MessageLog log;
    log.answer = QMessageBox::No;
    menu->BtnSave->click();
    QCOMPARE(log.texts(), QStringList{Msg(29)});
    QVERIFY(s->calls.isEmpty());
    log.answer = QMessageBox::Yes;
    menu->BtnSave->click();
    QCOMPARE(s->calls, QStringList{"save " + csv});
    // A new file is written without a question.
    const QString fresh = dir.filePath(QStringLiteral("new.csv"));
    SetFileChooser([&](QWidget*, bool) { return fresh; });
    menu->BtnSave->click();
    QCOMPARE(log.boxes.size(), 2);
  }

  // A name typed without an extension is saved as ".dat", so the open dialog's filter shows it;
  // a name with an extension keeps it.
  void saveAppendsDat_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("no extension") << "mytest" << "mytest.dat";
    QTest::newRow("dat") << "mytest.DAT" << "mytest.DAT";
    QTest::newRow("other") << "points.csv" << "points.csv";
    QTest::newRow("dotted folder") << "v1.2/mytest" << "v1.2/mytest.dat";
  }
  void saveAppendsDat() {
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("v1.2")));
    FakeSheet* s = Sheet(menu->OpenCalculator("MKreis"));
    SetFileChooser([&](QWidget*, bool) { return dir.filePath(typed); });
    MessageLog log;
    menu->BtnSave->click();
    QCOMPARE(s->calls, QStringList{"save " + dir.filePath(saved)});
    menu->BtnOpen->click();  // opening takes the name as chosen
    QCOMPARE(s->calls.last(), "load " + dir.filePath(typed));
  }

  // The main window and every worksheet window show the program's icon, not the toolkit's.
  void programIconOnEveryWindow() {
    const QImage icon = QImage(QStringLiteral(":/icons/zifferon-128.png"))
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY(!icon.isNull());
    QMdiSubWindow* w = menu->OpenCalculator("MKreis");
    for (const QWidget* window : {static_cast<const QWidget*>(menu.get()), static_cast<const QWidget*>(w)}) {
      const QImage shown = window->windowIcon().pixmap(icon.size()).toImage().convertToFormat(
          QImage::Format_ARGB32_Premultiplied);
      QCOMPARE(shown, icon);
    }
  }

  // Qt's own dialogs speak the interface language: a message box's buttons in German, French and
  // back in English after a switch.
  void qtDialogsInTheLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("no");
    QTest::newRow("German") << 0 << "Ja" << "Nein";
    QTest::newRow("French") << 2 << "Oui" << "Non";
    QTest::newRow("English") << 1 << "Yes" << "No";
  }
  void qtDialogsInTheLanguage() {
    QFETCH(int, language);
    QFETCH(QString, yes);
    QFETCH(QString, no);
    QAbstractButton* flags[] = {menu->BitBtnDE, menu->BitBtnUK, menu->BitBtnFR};
    flags[language]->click();
    QMessageBox box(QMessageBox::Question, QStringLiteral("Zifferon"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), yes);
    QCOMPARE(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), no);
  }

  // Cut, copy and paste act on a focused edit of the active worksheet and on nothing else.
  void clipboardCommands() {
    FakeSheet* s = Sheet(menu->OpenCalculator("MKreis"));
    QApplication::clipboard()->setText(QStringLiteral("before"));
    MessageLog log;
    s->button->setFocus();
    menu->BtnCut->click();
    menu->BtnCopy->click();
    menu->BtnPaste->click();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    QVERIFY(log.boxes.isEmpty());

    s->edit->setText(QStringLiteral("sin(x)"));
    s->edit->setFocus();
    s->edit->selectAll();
    menu->BtnCopy->click();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("sin(x)"));
    menu->BtnCut->click();
    QCOMPARE(s->edit->text(), QString());
    menu->BtnPaste->click();
    menu->BtnPaste->click();
    QCOMPARE(s->edit->text(), QStringLiteral("sin(x)sin(x)"));
    QVERIFY(log.boxes.isEmpty());
  }

  void closeItemFollowsWorksheets() {
    QMdiSubWindow* a = menu->OpenCalculator("MKreis");
    QMdiSubWindow* b = menu->OpenCalculator("MKreis");
    QVERIFY(a != b);  // each command opens an independent worksheet
    QCOMPARE(menu->WorksheetCount(), 2);
    menu->MClose->trigger();
    QCOMPARE(menu->WorksheetCount(), 1);
    QVERIFY(menu->MLoad->isEnabled());
    menu->MClose->trigger();
    QCOMPARE(menu->WorksheetCount(), 0);
    for (QAction* x : {menu->MLoad, menu->MSave, menu->MClose, menu->MPrint}) QVERIFY(!x->isEnabled());
  }

  void quitQuestion() {
    FakeSheet* s = Sheet(menu->OpenCalculator("MKreis"));
    s->edit->setText(QStringLiteral("12"));
    menu->show();
    MessageLog log;
    log.answer = QMessageBox::No;
    QVERIFY(!menu->close());
    QCOMPARE(log.boxes.size(), 1);
    QCOMPARE(log.boxes[0].caption, Txt(IQuit, 2));
    QCOMPARE(log.boxes[0].text, Txt(IQuit, 1));
    QCOMPARE(log.boxes[0].type, TMsgDlgType::mtConfirmation);
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->WorksheetCount(), 1);
    QCOMPARE(s->edit->text(), QStringLiteral("12"));
    QVERIFY(BitArrayBuf != nullptr);

    // A worksheet that cannot close yet keeps the program and its buffers.
    log.answer = QMessageBox::Yes;
    s->refuseClose = true;
    QVERIFY(!menu->close());
    QCOMPARE(menu->WorksheetCount(), 1);
    QVERIFY(BitArrayBuf != nullptr);

    s->refuseClose = false;
    QVERIFY(menu->close());
    QCOMPARE(menu->WorksheetCount(), 0);
    QVERIFY(BitArrayBuf == nullptr);
    QCOMPARE(BitArrayBufWords, std::size_t(0));
  }

  // Quitting while a worksheet works (a drawing): "Yes" stops the work, the worksheet closes
  // once it has stopped, and then the program ends, asked once; "No" lets the work go on.
  void quitWhileAWorksheetWorks() {
    menu->show();
    auto* sheet = new ResultSheet;
    QPointer<QMdiSubWindow> window = menu->TestMDI(sheet);
    MessageLog log;
    log.answer = QMessageBox::No;
    int passes = 0;
    const auto work = [&](const TPoll& poll) {
      QElapsedTimer t;
      t.start();
      while (!poll() && t.elapsed() < 60000) QThread::usleep(200);  // a minute: only a fault
    };
    WhenBusy(sheet, [&] { menu->MQuit->trigger(); });
    WhenReady(sheet, [&] { return !log.boxes.isEmpty() && ++passes > 2; }, [&] {
      QCOMPARE(menu->WorksheetCount(), 1);
      log.answer = QMessageBox::Yes;
      menu->MQuit->trigger();
    });
    QVERIFY(!sheet->RunLongWork(work));
    QCOMPARE(log.boxes.size(), 2);
    QTRY_VERIFY(!window);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(log.boxes.size(), 2);
    QVERIFY(BitArrayBuf == nullptr);
  }

  // A worksheet opened while quitting waits for another one to stop keeps the program open.
  void worksheetOpenedWhileQuittingKeepsTheProgram() {
    menu->show();
    auto* sheet = new ResultSheet;
    QPointer<QMdiSubWindow> window = menu->TestMDI(sheet);
    MessageLog log;
    log.answer = QMessageBox::Yes;
    WhenBusy(sheet, [&] {
      menu->MQuit->trigger();
      menu->OpenCalculator("MKreis");
    });
    QVERIFY(!sheet->RunLongWork([](const TPoll& poll) {
      QElapsedTimer t;
      t.start();
      while (!poll() && t.elapsed() < 60000) QThread::usleep(200);
    }));
    QTRY_VERIFY(!window);
    QCoreApplication::processEvents();
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->WorksheetCount(), 1);
  }

  // The language buttons relabel menus, tool tips and open worksheets and choose the help file.
  void languageSwitch() {
    FakeSheet* s = Sheet(menu->OpenCalculator("MKreis"));
    const int layouts = s->layouts;
    QDir::setCurrent(QDir::tempPath());  // as after a file dialog
    menu->BitBtnUK->click();
    QCOMPARE(Language, 1);
    QCOMPARE(menu->MDatei->title(), QStringLiteral("&File"));
    QCOMPARE(menu->MAlg->title(), QStringLiteral("&Algebra"));
    QCOMPARE(menu->BtnOpen->toolTip(), QStringLiteral("Open"));
    // A hint shows a menu caption without the mark of its underlined letter.
    QCOMPARE(menu->BtnHelp->toolTip(), QStringLiteral("Help"));
    QCOMPARE(menu->CalcItems.at("MKreis")->text(), QString::fromStdString(GetTextEn(IKreis, 0)));
    QVERIFY(s->layouts > layouts);
    QCOMPARE(QString::fromStdString(HelpFile), dir.filePath(QStringLiteral("ZF82e.chm")));
    menu->BitBtnFRClick();
    QCOMPARE(menu->MDatei->title(), QStringLiteral("&Fichier"));
    QCOMPARE(menu->BtnHelp->statusTip(), QStringLiteral("Aide"));
    QCOMPARE(menu->BtnHelp->toolTip(), QStringLiteral("Aide"));
    QCOMPARE(QString::fromStdString(HelpFile), dir.filePath(QStringLiteral("ZF82f.chm")));
  }

  void externalButtonWithoutFile() {
    MessageLog log;
    menu->BitBtnX->click();
    QCOMPARE(log.texts(), QStringList{QStringLiteral("Keine externe Sprachdatei geladen.")});
    QCOMPARE(log.boxes[0].type, TMsgDlgType::mtInformation);
    QCOMPARE(Language, 0);
    QCOMPARE(menu->MDatei->title(), QStringLiteral("&Datei"));
  }

  // An external language whose IPage entry 0 reads " right " turns everything right to left.
  void rightToLeft() {
    FakeSheet* s = Sheet(menu->OpenCalculator("MKreis"));
    ExternName = "test";
    ExternTexts = {"[IPage]", "0= right ", "[IGeo]", "0=Geo", "[IDatei]", "0=Fichero"};
    menu->BitBtnX->click();
    QCOMPARE(BiDi, 1);
    QCOMPARE(menu->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(menu->Area->subWindowList().first()->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(menu->MGeo2d->title(), QStringLiteral("2D-Geo "));
    QCOMPARE(menu->MGeo3d->title(), QStringLiteral("3D-Geo "));
    QCOMPARE(menu->MDatei->title(), QStringLiteral("Fichero "));
    QVERIFY(s->layouts > 0);
    menu->BitBtnDE->click();
    QCOMPARE(BiDi, 0);
    QCOMPARE(menu->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(menu->MGeo2d->title(), Txt(IGeo, 0) + QStringLiteral(" 2D"));
  }

  // Every language: the window renders and its menus carry that language's titles.
  void menuTitlesInEachLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("German") << 0 << QStringList{"&Datei", "Algebra", "Geometrie 2D", "Geometrie 3D", "A&nalysis",
                                                "&Stochastik", "&Lineare Algebra", "&Fenster", "Hilfe"};
    QTest::newRow("English") << 1 << QStringList{"&File", "&Algebra", "&Geometry 2D", "&Geometry 3D", "A&nalysis",
                                                 "&Stochastic", "&Linear Algebra", "&Windows", "&Help"};
    QTest::newRow("French") << 2 << QStringList{"&Fichier", "&Algèbre", "&Géométrie 2D", "&Géométrie 3D",
                                                "A&nalyse", "&Stochastiques", "Algèbre &linéaire", "&Fenêtres",
                                                "A&ide"};
  }
  void menuTitlesInEachLanguage() {
    QFETCH(int, language);
    QFETCH(QStringList, titles);
    Language = language;
    TranslateMainMenu(language);
    menu->resize(800, 600);
    menu->show();
    const QImage shot = menu->grab().toImage();
    QCOMPARE(shot.size(), QSize(800, 600));
    QStringList shown;
    for (QMenu* m : {menu->MDatei, menu->MAlg, menu->MGeo2d, menu->MGeo3d, menu->MAna, menu->MSto, menu->MLin,
                     menu->MFenster, menu->MHilfe})
      shown << m->title();
    QCOMPARE(shown, titles);
    QCOMPARE(menu->CalcItems.at(DesktopCalcItem)->text(), Txt(IWinCalc, 0));
    QCOMPARE(menu->MPlaton->title(), Txt(IPLaton, 0));
  }

  // Only commands with a registered worksheet are offered; the desktop calculator always is.
  void commandsEnabledByRegistry() {
    QVERIFY(menu->CalcItems.at("MKreis")->isEnabled());
    QVERIFY(menu->CalcItems.at(DesktopCalcItem)->isEnabled());
    for (const TCalcCommand& c : CalculatorCommands())
      if (c.item != std::string(DesktopCalcItem))
        QCOMPARE(menu->CalcItems.at(c.item)->isEnabled(), FindSheetByCommand(c.item) != nullptr);
    QCOMPARE(menu->MPlaton->actions().size(), 5);
  }

  void hintsGoToStatusLine() {
    menu->MLoad->setEnabled(true);
    menu->MLoad->showStatusText(menu.get());
    QCOMPARE(menu->StatusLine->text(), Txt(IDatei, -10));
  }

  void helpButtonKeepsItsPlace() {
    menu->show();
    for (int width : {700, 1000}) {
      menu->resize(width, 500);
      QCOMPARE(menu->BtnHelp->x(), menu->width() - 50);
    }
  }

  // Without a worksheet set "no MDI", the next worksheet opens maximised without border icons.
  void withoutMdiWorksheetsOpenMaximised() {
    UseMDI = false;
    QMdiSubWindow* w = menu->OpenCalculator("MKreis");
    UseMDI = true;
    QVERIFY(w->isMaximized());
    QVERIFY(!(w->windowFlags() & Qt::WindowSystemMenuHint));
    QVERIFY(menu->OpenCalculator("MKreis")->windowFlags() & Qt::WindowMinMaxButtonsHint);
  }

  // The puzzle opens only while both mouse buttons are held on the status line.
  void puzzleNeedsBothButtons() {
    menu->show();
    int opened = 0;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
      if (auto* p = qobject_cast<TFlipFlop*>(QApplication::activeModalWidget())) {
        ++opened;
        p->reject();
      }
    });
    poll.start(10);
    const QPoint at(5, 5);
    QMouseEvent left(QEvent::MouseButtonPress, at, menu->StatusLine->mapToGlobal(at), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(menu->StatusLine, &left);
    QCOMPARE(opened, 0);
    QMouseEvent both(QEvent::MouseButtonPress, at, menu->StatusLine->mapToGlobal(at), Qt::RightButton,
                     Qt::LeftButton | Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(menu->StatusLine, &both);
    QCOMPARE(opened, 1);
  }

  // The file and help commands have the platform's standard keys, shown in the menus, and the
  // keys work on the main window: open, save and print reach the worksheet, Ctrl+W closes it,
  // F1 asks it for its help, Ctrl+Q asks the quit question.
  void keys() {
    const std::pair<QAction*, QKeySequence> shown[] = {
        {menu->MLoad, QKeySequence(Qt::CTRL | Qt::Key_O)},  {menu->MSave, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {menu->MPrint, QKeySequence(Qt::CTRL | Qt::Key_P)}, {menu->MClose, QKeySequence(Qt::CTRL | Qt::Key_W)},
        {menu->MQuit, QKeySequence(Qt::CTRL | Qt::Key_Q)},  {menu->MIndex, QKeySequence(Qt::Key_F1)}};
    const QKeySequence::StandardKey standard[] = {QKeySequence::Open, QKeySequence::Save, QKeySequence::Print,
                                                  QKeySequence::Close, QKeySequence::Quit,
                                                  QKeySequence::HelpContents};
    for (int i = 0; i < 6; ++i) {
      QCOMPARE(shown[i].first->shortcut(), shown[i].second);
      for (const QKeySequence& k : QKeySequence::keyBindings(standard[i]))
        QVERIFY(shown[i].first->shortcuts().contains(k));
    }

    menu->show();
    menu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(menu.get()));
    QMdiSubWindow* w = menu->OpenCalculator("MKreis");
    FakeSheet* s = Sheet(w);
    s->edit->setFocus();
    const QString dat = dir.filePath(QStringLiteral("keys.dat"));
    SetFileChooser([&](QWidget*, bool) { return dat; });
    MessageLog log;
    QTest::keyClick(s->edit, Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(s->edit, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(s->edit, Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(s->edit, Qt::Key_F1);
    QCOMPARE(s->calls, (QStringList{"load " + dat, "save " + dat, "print", "help"}));
    QVERIFY(log.boxes.isEmpty());
    QPointer<QMdiSubWindow> closing = w;
    QTest::keyClick(s->edit, Qt::Key_W, Qt::ControlModifier);
    QTRY_VERIFY(!closing);
    QCOMPARE(menu->WorksheetCount(), 0);
    log.answer = QMessageBox::No;
    QTest::keyClick(menu.get(), Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(log.texts(), QStringList{Txt(IQuit, 1)});
    QVERIFY(menu->isVisible());
  }

  // Maximising a worksheet leaves the menu bar as it was: its font, its items in their places,
  // nothing added to its corners; the worksheet keeps its own title bar.
  void maximisedWorksheetLeavesMenuBar() {
    menu->show();
    QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
    QMenuBar* bar = menu->menuBar();
    QMdiSubWindow* w = menu->OpenCalculator("MKreis");
    w->widget()->setFont(QFont(QStringLiteral("DejaVu Serif"), 14, QFont::Black));
    const QFont font = bar->font();
    QList<QRect> places;
    for (QAction* a : bar->actions()) places << bar->actionGeometry(a);
    const int height = bar->height();
    w->showMaximized();
    QCoreApplication::processEvents();
    QVERIFY(w->isMaximized());
    QCOMPARE(bar->font(), font);
    QCOMPARE(bar->height(), height);
    for (int i = 0; i < places.size(); ++i) QCOMPARE(bar->actionGeometry(bar->actions()[i]), places[i]);
    QVERIFY(!bar->cornerWidget(Qt::TopLeftCorner) || !bar->cornerWidget(Qt::TopLeftCorner)->isVisible());
    QVERIFY(!bar->cornerWidget(Qt::TopRightCorner) || !bar->cornerWidget(Qt::TopRightCorner)->isVisible());
    QVERIFY(w->widget()->y() > 0);  // below the worksheet's own title bar
  }

  // The open and save dialogs of worksheets and CSV files start in the folder last chosen in any
  // of them during the run, in the data folder before (and when that folder is gone).
  void dialogsStartInTheLastFolderUsed() {
    QTemporaryDir data, first, second;
    DataDir = data.path().toStdString() + "/";
    menu->OpenCalculator("MKreis");
    // The worksheet dialog before any choice: the data folder.
    QString seen;
    auto watch = [&seen] { WatchNextDialog(seen); };
    watch();
    menu->BtnOpen->click();
    QCOMPARE(seen, QDir(data.path()).absolutePath());
    // A worksheet saved into the first folder: the CSV dialogs start there.
    SetFileChooser([&](QWidget*, bool) { return first.filePath(QStringLiteral("class.dat")); });
    menu->BtnSave->click();
    SetFileChooser({});
    for (bool save : {false, true}) {
      watch();
      QVERIFY((save ? AskCsvSaveName(nullptr) : AskCsvOpenName(nullptr)).isEmpty());
      QCOMPARE(seen, QDir(first.path()).absolutePath());
    }
    // A CSV file read from the second folder: the worksheet dialogs start there.
    SetCsvFileAsker([&](bool) { return second.filePath(QStringLiteral("points.csv")); });
    AskCsvOpenName(nullptr);
    SetCsvFileAsker({});
    for (QToolButton* b : {menu->BtnOpen, menu->BtnSave}) {
      watch();
      b->click();
      QCOMPARE(seen, QDir(second.path()).absolutePath());
    }
    // A cancelled dialog keeps the folder; a folder that is gone gives the data folder again.
    watch();
    menu->BtnOpen->click();
    QCOMPARE(DialogFolder(), QDir(second.path()).absolutePath());
    second.remove();
    watch();
    menu->BtnOpen->click();
    QCOMPARE(seen, QDir(data.path()).absolutePath());
  }

  // A language switch computes a shown result page anew in the new language, without a box; a
  // page that failed is not computed again.
  void languageSwitchRefreshesResults() {
    auto* sheet = new ResultSheet;
    menu->TestMDI(sheet);
    MessageLog log;
    sheet->Tabulator()->setCurrentIndex(1);
    QCOMPARE(sheet->PageLines(1), (QStringList{QString::fromStdString(GetTextDe(IMeldung, 26)),
                                               QString::fromStdString(GetTextDe(IMeldung, 27))}));
    menu->BitBtnUK->click();
    QCOMPARE(sheet->computed, 2);
    QCOMPARE(sheet->PageLines(1), (QStringList{QString::fromStdString(GetTextEn(IMeldung, 26)),
                                               QString::fromStdString(GetTextEn(IMeldung, 27))}));
    QVERIFY(log.boxes.isEmpty());
    menu->BitBtnUK->click();  // the same language: nothing to compute
    QCOMPARE(sheet->computed, 2);
    sheet->Edit->setText(QStringLiteral("bad"));
    sheet->Tabulator()->setCurrentIndex(0);
    sheet->Tabulator()->setCurrentIndex(1);
    QCOMPARE(log.texts(), QStringList{Msg(22)});
    QCOMPARE(sheet->computed, 3);
    menu->BitBtnFR->click();
    QCOMPARE(sheet->computed, 3);
    QCOMPARE(sheet->Tabulator()->currentIndex(), 0);
    QCOMPARE(log.boxes.size(), 1);
  }

  void desktopCalculator() {
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir bin;
    qputenv("PATH", bin.path().toLocal8Bit());
    for (int language : {0, 1, 2}) {
      // No program found: the command's caption, and the message names the programs tried.
      Language = language;
      MessageLog log;
      QVERIFY(!StartDesktopCalculator(nullptr));
      QCOMPARE(log.texts(), QStringList{Txt(IWinCalc, 2) + "\ngnome-calculator, kcalc, galculator, mate-calc, xcalc"});
      QCOMPARE(log.boxes[0].caption, Txt(IWinCalc, 0));
      QVERIFY(!Txt(IWinCalc, 2).isEmpty());
    }
    Language = 0;
    // The first program of the list that is found is started, without a shell.
    const QString marker = bin.filePath(QStringLiteral("started"));
    for (const char* name : {"galculator", "xcalc"}) {
      QFile script(bin.filePath(QString::fromLatin1(name)));
      script.open(QIODevice::WriteOnly);
      script.write(QStringLiteral("#!/bin/sh\necho %1 > '%2'\n").arg(QString::fromLatin1(name), marker).toUtf8());
      script.close();
      script.setPermissions(script.permissions() | QFile::ExeOwner);
    }
    QCOMPARE(FindDesktopCalculator(), bin.filePath(QStringLiteral("galculator")));
    QVERIFY(StartDesktopCalculator(nullptr));
    QTRY_VERIFY(QFile::exists(marker));
    qputenv("PATH", path);
  }
};

QTEST_MAIN(MenuTest)
#include "MenuTest.moc"
#include "moc_FakeSheet.cpp"
