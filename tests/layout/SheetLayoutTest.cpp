// Every registered worksheet laid out as a user meets it: in German, English and French, at its
// default size, in a window made small and in one maximised, nothing that takes input is clipped
// or covered, no label or group title is cut, no label's text runs up against its field, nothing
// of a group sits on its frame, and every input can be scrolled into view; back at the default
// size after the maximised window a worksheet shows whole again; also at the smallest and largest
// zoom, and with big fonts in every language. The options dialog likewise at every zoom it offers, with normal and big fonts.
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "LayoutCheck.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/UMessage.h"
#include "core/frame/UWorksheet.h"
#include "core/frame/Usetup.h"
#include "core/settings/Uinit.h"
#include "core/shell/Uopt.h"

namespace {
void Settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// The faults of a form as it shows now: every page of a worksheet (the input page with the tab
// bar), whether its scroll area reaches the whole worksheet; a form without pages whole.
QStringList FormFaults(QWidget* form, bool defaultSize) {
  auto* sheet = qobject_cast<TWorksheet*>(form);
  if (!sheet) return layoutcheck::LayoutFaults(form);
  QTabWidget* tabs = sheet->Tabulator();
  QStringList faults = layoutcheck::LayoutFaults(tabs);
  {
    // Each page shown as a tab shows it (the worksheet computes nothing for it).
    const QSignalBlocker quiet(tabs);
    for (int page = 1; page < sheet->PageCount(); ++page) {
      if (!tabs->isTabVisible(page)) continue;
      tabs->setCurrentIndex(page);
      QApplication::processEvents();
      for (const QString& f : layoutcheck::LayoutFaults(tabs->widget(page)))
        faults << tabs->tabText(page) + QStringLiteral(": ") + f;
    }
    tabs->setCurrentIndex(0);
  }
  if (auto* area = sheet->findChild<QScrollArea*>(); area && area->widget() == tabs) {
    const QSize beyond = tabs->size() - area->viewport()->size();
    if (beyond.width() > area->horizontalScrollBar()->maximum() || beyond.height() > area->verticalScrollBar()->maximum())
      faults << QStringLiteral("scroll bars reach %1 x %2 of %3 x %4")
                    .arg(area->horizontalScrollBar()->maximum())
                    .arg(area->verticalScrollBar()->maximum())
                    .arg(beyond.width())
                    .arg(beyond.height());
    // At its default size a worksheet shows whole.
    if (defaultSize && (beyond.width() > 0 || beyond.height() > 0))
      faults << QStringLiteral("needs %1 x %2 more to show whole").arg(beyond.width()).arg(beyond.height());
  }
  return faults;
}

// Each fault on a line of its own (a failure message alone would be cut), then the verdict.
void Report(const QStringList& faults) {
  for (const QString& f : faults) qWarning().noquote() << f;
  QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 layout faults").arg(faults.size())));
}

void SetZoom(int zoom, bool bigFont) {
  Zoom = zoom;
  UseBigFont = bigFont;
  SetSharedFonts();
  ApplyZoomLayout();
}
}  // namespace

class SheetLayoutTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir;
  std::vector<QWidget*> forms;  // one of each registered kind, made once

  // Lays every form out in each language at the size given (0: its default size) and returns
  // the faults, each line headed by command, language and size.
  QStringList Check(const std::vector<int>& languages, QSize size) {
    QStringList faults;
    const auto& kinds = RegisteredSheets();
    for (int lang : languages) {
      Language = lang;
      for (std::size_t i = 0; i < forms.size(); ++i) {
        QWidget* form = forms[i];
        auto* sheet = qobject_cast<TWorksheet*>(form);
        if (!sheet && !size.isEmpty()) continue;  // a form of fixed size has only its size
        RefreshForm(form);  // the language
        if (size.isEmpty() && sheet) sheet->ApplyDefaultSize();
        else if (sheet) form->resize(size);
        Settle();
        const QString head = QStringLiteral("%1 lang %2 %3 x %4 zoom %5: ")
                                 .arg(QString::fromStdString(kinds[i].command))
                                 .arg(lang)
                                 .arg(form->width())
                                 .arg(form->height())
                                 .arg(Zoom);
        for (const QString& f : FormFaults(form, size.isEmpty())) faults << head + f;
      }
    }
    return faults;
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir.isValid());
    const std::string folder = dir.path().toStdString() + "/";
    InitSettings({folder, folder, folder, ""});
    SetZoom(100, false);
    SetMessageInterceptor([](const QString&, const QString&, TMsgDlgType, QMessageBox::StandardButtons) {
      return static_cast<int>(QMessageBox::Ok);
    });
    for (const SheetKind& kind : RegisteredSheets()) {
      QWidget* form = kind.create(nullptr);
      QVERIFY2(form, kind.command.c_str());
      form->show();
      forms.push_back(form);
    }
    QVERIFY(forms.size() >= 70);
    Settle();
  }

  void cleanupTestCase() {
    for (QWidget* form : forms) delete form;
    Language = 0;
    SetZoom(100, false);
  }

  // Each language at the default size and at 260 x 160.
  void everyWorksheetInEveryLanguage() {
    QStringList faults = Check({0, 1, 2}, QSize());
    faults += Check({0, 1, 2}, QSize(260, 160));
    Report(faults);
  }

  // The smallest and largest zoom of the options, with normal fonts in German, and with big
  // fonts (the smallest text) in every language.
  void everyWorksheetZoomed_data() {
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("bigFont");
    QTest::addColumn<QList<int>>("languages");
    QTest::newRow("80") << 80 << false << QList<int>{0};
    QTest::newRow("80 big fonts") << 80 << true << QList<int>{0, 1, 2};
    QTest::newRow("150") << 150 << false << QList<int>{0};
  }
  void everyWorksheetZoomed() {
    QFETCH(int, zoom);
    QFETCH(bool, bigFont);
    QFETCH(QList<int>, languages);
    SetZoom(zoom, bigFont);
    QStringList faults = Check({languages.begin(), languages.end()}, QSize());
    faults += Check({languages.begin(), languages.end()}, QSize(260, 160));
    Language = 0;
    SetZoom(100, false);
    Report(faults);
  }

  // Each language in a window as large as a maximised one on a common screen, then back at the
  // default size: the room a worksheet needs is what it was, so it shows whole again.
  void everyWorksheetMaximised() {
    QStringList faults;
    for (int lang : {0, 1, 2}) {
      faults += Check({lang}, QSize(1900, 960));
      faults += Check({lang}, QSize());
    }
    Report(faults);
  }

  // The options dialog on each of its pages, in each language, at each zoom it offers, with
  // normal and big fonts.
  void optionsDialog() {
    QStringList faults;
    for (bool bigFont : {false, true})
      for (int zoom : {80, 100, 150})
        for (int lang : {0, 1, 2}) {
          Language = lang;
          SetZoom(zoom, bigFont);
          TFOpt dialog;
          dialog.show();
          Settle();
          QTabWidget* tabs = dialog.findChild<QTabWidget*>();
          for (int page = 0; page < (tabs ? tabs->count() : 1); ++page) {
            if (tabs) tabs->setCurrentIndex(page);
            Settle();
            for (const QString& f : layoutcheck::LayoutFaults(&dialog))
              faults << QStringLiteral("options lang %1 zoom %2%3 page %4: %5")
                            .arg(lang).arg(zoom).arg(bigFont ? QStringLiteral(" big fonts") : QString()).arg(page).arg(f);
          }
        }
    Language = 0;
    SetZoom(100, false);
    Report(faults);
  }
};

QTEST_MAIN(SheetLayoutTest)
#include "SheetLayoutTest.moc"
