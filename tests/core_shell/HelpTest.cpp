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
#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QImage>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

#include "ContrastCheck.h"
#include "FakeSheet.h"
#include "core/settings/Uinit.h"
#include "core/text/UText.h"
#include "core/frame/UHelp.h"
#include "core/frame/UWorksheet.h"
#include "core/shell/Uinfo.h"
#include "core/shell/Umenu.h"
#include "core/shell/Uopt.h"
#include "platform/HelpWindow.h"
#include "platform/ZfColor.h"

namespace {
// The schemes the help pages are read on: the Fusion style's dark scheme, whose link colour
// reaches only 2.77:1 on its page, and a light yellow one, whose link colour reaches 3.84:1.
QPalette Scheme(bool dark) {
  const QColor window = dark ? QColor(53, 53, 53) : QColor(240, 238, 200);
  const QColor base = dark ? QColor(61, 61, 61) : QColor(255, 255, 204);
  const QColor text = dark ? QColor(230, 230, 230) : QColor(0, 0, 0);
  QPalette p;
  for (auto role : {QPalette::Window, QPalette::Button, QPalette::AlternateBase}) p.setColor(role, window);
  p.setColor(QPalette::Base, base);
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) p.setColor(role, text);
  p.setColor(QPalette::Link, dark ? QColor(0x09, 0x86, 0xD3) : QColor(0x2A, 0x82, 0xDA));
  p.setColor(QPalette::LinkVisited, QColor(0x9E, 0x5A, 0xD8));
  return p;
}

int Distance(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// Whether the text of the area is drawn in the colour on the background: a link (underlined)
// has pixels of the colour itself (within the rounding of its drawing); other text, whose small
// glyphs may have none, has its pixel farthest from the background nearer the colour than the
// background.
bool Drawn(const QImage& shot, const QRect& area, const QColor& colour, const QColor& background, bool exact) {
  const QRect inside = area & shot.rect();
  QColor farthest = background;
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QColor c = shot.pixelColor(x, y);
      if (exact && Distance(c, colour) <= 12) return true;
      if (Distance(c, background) > Distance(farthest, background)) farthest = c;
    }
  return !exact && Distance(farthest, colour) < Distance(farthest, background);
}

// Every piece of text the browser shows now, each line of it against what is drawn behind it:
// its colour (its own, else the palette's link colour for a link, else the text colour) must be
// drawn there and reach 4.5:1 on the colour of most of its pixels. Returns the faults; counts
// the links measured.
QStringList UnreadableText(QTextBrowser* browser, int& links) {
  QStringList faults;
  const QImage shot = browser->viewport()->grab().toImage();
  const QPoint scroll(browser->horizontalScrollBar()->value(), browser->verticalScrollBar()->value());
  QTextDocument* doc = browser->document();
  const QPalette p = browser->palette();
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
    const QPointF origin = doc->documentLayout()->blockBoundingRect(b).topLeft() - scroll;
    const QTextLayout* layout = b.layout();
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      // Punctuation alone may have no pixel of the full colour.
      const QString t = f.text();
      if (!f.isValid() || std::none_of(t.begin(), t.end(), [](QChar c) { return c.isLetterOrNumber(); })) continue;
      const QTextCharFormat format = f.charFormat();
      if (format.isImageFormat()) continue;
      const bool link = format.isAnchor() && !format.anchorHref().isEmpty();
      const QColor colour = format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color()
                            : link ? p.color(QPalette::Link)
                                   : p.color(QPalette::Text);
      const int start = f.position() - b.position(), end = start + f.length();
      for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        const int from = std::max(start, line.textStart()), to = std::min(end, line.textStart() + line.textLength());
        const QString part = b.text().mid(from, to - from);
        if (std::none_of(part.begin(), part.end(), [](QChar c) { return c.isLetterOrNumber(); })) continue;
        const QRectF r(origin.x() + line.cursorToX(from), origin.y() + line.y(), line.cursorToX(to) - line.cursorToX(from),
                       line.height());
        const QRect area = r.toAlignedRect();
        if (!browser->viewport()->rect().contains(area) || area.width() < 4) continue;
        const QColor back = contrastcheck::Background(shot, area);
        const QString what = f.text().left(30) + QStringLiteral(" (") + colour.name() + QStringLiteral(" on ") + back.name() +
                             QLatin1Char(')');
        if (!Drawn(shot, area, colour, back, link)) faults << QStringLiteral("not drawn in its colour: ") + what;
        else if (ContrastRatio(colour, back) < kReadableContrast) faults << QStringLiteral("unreadable: ") + what;
        else if (link) ++links;
      }
    }
  }
  return faults;
}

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

  // On the dark scheme and on the light yellow one every text of a help page reads at 4.5:1 or
  // more on what is drawn behind it, measured in a picture: the links (the contents page is
  // nothing but links) and the text of the shaded examples as the other text. A change of the
  // scheme while the window is open is followed.
  void pagesReadableOnEveryScheme() {
    const QPalette saved = QApplication::palette();
    HelpFile = HelpFileOf(1);
    for (bool dark : {true, false, true}) {
      QApplication::setPalette(Scheme(dark));
      for (int context : {0, HelpContextOf(IInteg)}) {
        if (context == 0) ShowHelpContents(nullptr);
        else ShowHelpContext(nullptr, context);
        HelpWindow& window = HelpWindow::instance();
        window.resize(720, 560);
        QCoreApplication::processEvents();
        auto* browser = window.findChild<QTextBrowser*>();
        QVERIFY(browser);
        int links = 0;
        QStringList faults;
        QScrollBar* bar = browser->verticalScrollBar();
        for (int top = 0;; top += browser->viewport()->height() / 2) {
          bar->setValue(top);
          QCoreApplication::processEvents();
          faults << UnreadableText(browser, links);
          if (bar->value() >= bar->maximum()) break;
        }
        faults.removeDuplicates();
        for (const QString& f : faults) qWarning().noquote() << f;
        QVERIFY2(faults.isEmpty(), qPrintable(window.currentPage()));
        QVERIFY(links > (context == 0 ? 100 : 3));
      }
    }
    HelpWindow::instance().close();
    QApplication::setPalette(saved);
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
