// The help pages the build writes beside the program, shown in the help window.
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QFileInfo>
#include <QtTest>

#include "FakeSheet.h"
#include "core/settings/Uinit.h"
#include "core/text/UText.h"
#include "core/frame/UHelp.h"
#include "core/frame/UWorksheet.h"
#include "core/shell/Uinfo.h"
#include "core/shell/Umenu.h"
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

  // Every topic's help context has a page in each built-in language; the external language
  // uses the English pages.
  void pageForEveryTopic_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("folder");
    QTest::newRow("German") << 0 << "help/de/";
    QTest::newRow("English") << 1 << "help/en/";
    QTest::newRow("French") << 2 << "help/fr/";
    QTest::newRow("external") << 3 << "help/en/";
  }
  void pageForEveryTopic() {
    QFETCH(int, language);
    QFETCH(QString, folder);
    HelpFile = HelpFileOf(language);
    QCOMPARE(HelpFolder(), QString::fromStdString(ProgramDir) + folder);
    QVERIFY(QFileInfo::exists(HelpFolder() + QStringLiteral("index.html")));
    for (int t = 0; t < TextTopicCount; ++t) {
      const QString page = HelpFolder() + QString::number(HelpContextOf(TTextIndex(t))) + QStringLiteral(".html");
      QVERIFY2(QFileInfo::exists(page), qPrintable(page));
    }
  }

  void pagesShowCaptionAndTask() {
    HelpFile = HelpFileOf(0);
    QFile page(HelpFolder() + QString::number(HelpContextOf(IKreis)) + QStringLiteral(".html"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    QVERIFY(html.contains(QString::fromStdString(GetText(IKreis, 0)).toHtmlEscaped()));
    QVERIFY(html.contains(QString::fromStdString(GetText(IKreis, 1)).left(20).toHtmlEscaped()));
  }

  // A calculator's page holds its worksheet's title, its task text and the names of its
  // inputs in each language (curve sketching: the range, the accuracy choices).
  void calculatorPageShowsTitleTaskAndInputs_data() {
    QTest::addColumn<int>("language");
    QTest::newRow("German") << 0;
    QTest::newRow("English") << 1;
    QTest::newRow("French") << 2;
  }
  void calculatorPageShowsTitleTaskAndInputs() {
    QFETCH(int, language);
    Language = language;
    HelpFile = HelpFileOf(language);
    QFile page(HelpFolder() + QString::number(HelpContextOf(IKudis)) + QStringLiteral(".html"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    auto text = [](int index) { return QString::fromStdString(GetText(IKudis, index)).simplified().toHtmlEscaped(); };
    QVERIFY(html.contains(QStringLiteral("<h1>") + text(0) + QStringLiteral("</h1>")));
    QVERIFY(html.contains(text(11).left(40)));
    for (int input : {12, 14, 16, 19, 21}) QVERIFY2(html.contains(QStringLiteral("<li>") + text(input)), qPrintable(text(input)));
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
