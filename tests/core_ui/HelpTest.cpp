// The help pages the build writes beside the program, shown in the help window.
#include <QCoreApplication>
#include <QFileInfo>
#include <QtTest>

#include "FakeSheet.h"
#include "core/settings/Uinit.h"
#include "core/text/UText.h"
#include "core/ui/UHelp.h"
#include "platform/HelpWindow.h"

// Checks that the help pages exist on disk for each language, hold the topic's texts and open in
// the help window. Before each test init points ProgramDir at the test binary's folder; the test
// then sets HelpFile through HelpFileOf, and HelpFolder gives the folder to look in. Cleanup puts
// the shared globals back.
class HelpTest : public QObject {
  Q_OBJECT

  std::string savedProgramDir = ProgramDir, savedHelpFile = HelpFile;
  // Initialised once, when the test object is built, so cleanup returns to the values from before
  // the first init.
  int savedLanguage = Language;

 private slots:
  // The closing slash is needed because folder names such as "help/de/" are appended directly.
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
      // Names the missing page in the failure text, since the loop would not tell which topic
      // failed.
      QVERIFY2(QFileInfo::exists(page), qPrintable(page));
    }
  }

  void pagesShowCaptionAndTask() {
    HelpFile = HelpFileOf(0);
    QFile page(HelpFolder() + QString::number(HelpContextOf(IKreis)) + QStringLiteral(".html"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    QVERIFY(html.contains(QString::fromStdString(GetText(IKreis, 0)).toHtmlEscaped()));
    // The text is cut to 20 characters before escaping; cutting afterwards could split an entity
    // such as &amp;.
    QVERIFY(html.contains(QString::fromStdString(GetText(IKreis, 1)).left(20).toHtmlEscaped()));
  }

  void windowShowsPages() {
    HelpFile = HelpFileOf(1);
    MessageLog log;
    ShowHelpContents(nullptr);
    QVERIFY(HelpWindow::instance().currentPage().endsWith(QStringLiteral("help/en/index.html")));
    ShowHelpContext(nullptr, HelpContextOf(IOpt));
    // Pages are named by context number, so IOpt with context 1175 opens 1175.html.
    QVERIFY(HelpWindow::instance().currentPage().endsWith(QStringLiteral("help/en/1175.html")));
    QVERIFY(log.boxes.isEmpty());
    // Without the pages the catalogue's "no help" message is shown.
    ProgramDir = "/nonexistent/";
    HelpFile = HelpFileOf(1);
    ShowHelpContext(nullptr, 1205);
    // Comparing the whole list also proves that exactly one box appeared.
    QCOMPARE(log.texts(), QStringList{QString::fromStdString(MessageText(40))});
  }
};

// Creates the application object before the tests run; applicationDirPath in init depends on it.
QTEST_MAIN(HelpTest)
#include "HelpTest.moc"
#include "moc_FakeSheet.cpp"
