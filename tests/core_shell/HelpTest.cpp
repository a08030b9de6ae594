// Help from the shell: the help folder of each language, shown in the help window.
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QToolButton>
#include <QFileInfo>
#include <QtTest>

#include "FakeSheet.h"
#include "core/settings/Uinit.h"
#include "core/text/UText.h"
#include "core/frame/UHelp.h"
#include "core/frame/UWorksheet.h"
#include "core/shell/Uinfo.h"
#include "core/shell/Umenu.h"
#include "core/shell/Uopt.h"
#include "platform/HelpWindow.h"

namespace {
// A worksheet of the circle's topic with one field.
class CircleSheet : public TWorksheet {
 public:
  CircleSheet() : TWorksheet(nullptr, IKreis, "kreis") {
    AddPage(IPage, 1);
    Edit = new QLineEdit(Eingabe());
    FinishCreate();
  }
  QLineEdit* Edit;

 protected:
  QWidget* FirstInput() const override { return Edit; }
};
}  // namespace

class HelpTest : public QObject {
  Q_OBJECT

  std::string savedProgramDir = ProgramDir, savedHelpFile = HelpFile;
  int savedLanguage = Language;

 private slots:
  void init() { ProgramDir = QCoreApplication::applicationDirPath().toStdString() + "/"; }
  void cleanup() {
    ProgramDir = savedProgramDir;
    HelpFile = savedHelpFile;
    Language = savedLanguage;
  }

  // The help folder of each built-in language; the external language uses the English pages
  // (the help pages themselves are tested in tests/helpgen).
  void folderOfEveryLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("folder");
    QTest::newRow("German") << 0 << "help/de/";
    QTest::newRow("English") << 1 << "help/en/";
    QTest::newRow("French") << 2 << "help/fr/";
    QTest::newRow("external") << 3 << "help/en/";
  }
  void folderOfEveryLanguage() {
    QFETCH(int, language);
    QFETCH(QString, folder);
    HelpFile = HelpFileOf(language);
    QCOMPARE(HelpFolder(), QString::fromStdString(ProgramDir) + folder);
    QVERIFY(QFileInfo::exists(HelpFolder() + QStringLiteral("index.html")));
  }

  void windowShowsPages() {
    HelpFile = HelpFileOf(1);
    MessageLog log;
    ShowHelpContents(nullptr);
    QVERIFY(HelpWindow::instance().currentPage().endsWith(QStringLiteral("help/en/index.html")));
    ShowHelpContext(nullptr, HelpContextOf(IOpt));
    QVERIFY(HelpWindow::instance().currentPage().endsWith(QStringLiteral("help/en/1175.html")));
    QVERIFY(log.boxes.isEmpty());
    // Without the pages the catalogue's "no help" message is shown.
    ProgramDir = "/nonexistent/";
    HelpFile = HelpFileOf(1);
    ShowHelpContext(nullptr, 1205);
    QCOMPARE(log.texts(), QStringList{QString::fromStdString(MessageText(40))});
  }

  // F1 on the main window shows the help page of the active worksheet, the contents without one.
  void f1ShowsTheActiveWorksheetsHelp() {
    HelpFile = HelpFileOf(1);
    MessageLog log;
    TFMenu menu;
    menu.show();
    menu.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    QTest::keyClick(&menu, Qt::Key_F1);
    QVERIFY(HelpWindow::instance().currentPage().endsWith(QStringLiteral("help/en/index.html")));
    auto* sheet = new CircleSheet;
    menu.TestMDI(sheet);
    sheet->Edit->setFocus();
    QTest::keyClick(sheet->Edit, Qt::Key_F1);
    QVERIFY(HelpWindow::instance().currentPage().endsWith(
        QStringLiteral("help/en/%1.html").arg(HelpContextOf(IKreis))));
    // A click on the contents item still shows the contents.
    menu.MIndex->trigger();
    QVERIFY(HelpWindow::instance().currentPage().endsWith(QStringLiteral("help/en/index.html")));
    QVERIFY(log.boxes.isEmpty());
    HelpWindow::instance().close();
    menu.Area->closeAllSubWindows();
  }

  // An open help window follows a switch of the language to the same page in the new language,
  // from the main window's buttons as from the options; a closed one is not opened by it, and
  // the next help asked for comes in the new language.
  void openHelpFollowsTheLanguage() {
    Language = 0;
    HelpFile = HelpFileOf(0);
    TFMenu menu;
    ShowHelpContext(&menu, HelpContextOf(IOpt));
    QVERIFY(HelpWindow::instance().currentPage().endsWith(QStringLiteral("help/de/1175.html")));
    const QString german = HelpWindow::instance().windowTitle();
    menu.BitBtnFR->click();
    QVERIFY(HelpWindow::instance().currentPage().endsWith(QStringLiteral("help/fr/1175.html")));
    QVERIFY(HelpWindow::instance().windowTitle() != german);
    {
      TFOpt dialog(&menu);
      dialog.OptSprClick(1);
    }
    QVERIFY(HelpWindow::instance().currentPage().endsWith(QStringLiteral("help/en/1175.html")));
    HelpWindow::instance().close();
    menu.BitBtnDE->click();
    QVERIFY(!HelpWindow::instance().isVisible());
    QVERIFY(HelpWindow::instance().currentPage().endsWith(QStringLiteral("help/en/1175.html")));
    menu.MIndex->trigger();
    QVERIFY(HelpWindow::instance().currentPage().endsWith(QStringLiteral("help/de/index.html")));
    HelpWindow::instance().close();
  }

  // Help asked for while a modal dialog is open (the about box's link) comes up as a window of
  // that dialog, which modality leaves usable, and goes back to the top level, still shown, when
  // the dialog closes.
  void helpAboveModalDialog() {
    HelpFile = HelpFileOf(0);
    TFInfo box;
    QWidget* parentDuringDialog = reinterpret_cast<QWidget*>(1);
    bool shownDuringDialog = false;
    QTimer::singleShot(0, &box, [&] {
      QCOMPARE(QApplication::activeModalWidget(), &box);
      emit box.Label1->linkActivated(QStringLiteral("#"));
      parentDuringDialog = HelpWindow::instance().parentWidget();
      shownDuringDialog = HelpWindow::instance().isVisible();
      box.accept();
    });
    box.exec();
    QCOMPARE(parentDuringDialog, &box);
    QVERIFY(HelpWindow::instance().isWindow());
    QVERIFY(shownDuringDialog);
    QVERIFY(HelpWindow::instance().currentPage().endsWith(QStringLiteral("help/de/index.html")));
    QCOMPARE(HelpWindow::instance().parentWidget(), nullptr);
    QVERIFY(HelpWindow::instance().isVisible());
    HelpWindow::instance().close();
  }
};

QTEST_MAIN(HelpTest)
#include "HelpTest.moc"
#include "moc_FakeSheet.cpp"
