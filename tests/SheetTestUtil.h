// Helpers of the offscreen worksheet tests: message boxes answered and recorded, shared
// settings restored, and worksheet files written.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include "core/settings/Uinit.h"
#include "core/text/UText.h"
#include "core/frame/UMessage.h"
#include "core/frame/UPrint.h"
#include "core/frame/UWorksheet.h"
#include "core/frame/Usetup.h"

// Answers every message box with OK and records "n: text".
class MessageLog {
 public:
  MessageLog() {
    previous_ = SetMessageInterceptor([this](const QString&, const QString& text, TMsgDlgType,
                                             QMessageBox::StandardButtons) {
      numbers.push_back(LastCatalogueMessage());
      texts << text;
      return static_cast<int>(QMessageBox::Ok);
    });
  }
  ~MessageLog() { SetMessageInterceptor(previous_); }
  std::vector<int> numbers;
  QStringList texts;

 private:
  MessageInterceptor previous_;
};

// Keeps Language, Zoom and SheetFileName and gives them back.
class SettingsGuard {
 public:
  SettingsGuard() : language_(Language), zoom_(Zoom), sheetFile_(SheetFileName) {}
  ~SettingsGuard() {
    Language = language_;
    Zoom = zoom_;
    SheetFileName = sheetFile_;
    ApplyZoomLayout();
  }

 private:
  int language_, zoom_;
  std::string sheetFile_;
};

inline void InitLook() {
  SetSharedFonts();
  ApplyZoomLayout();
}

inline void WriteFile(const QString& name, const QByteArray& content) {
  QFile f(name);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(content);
}

inline QByteArray ReadFile(const QString& name) {
  QFile f(name);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs the worksheet test driver with the arguments and returns the lines it printed (without
// the empty one after the last newline), or "timeout"; its exit code goes to exitCode if given.
inline QStringList DriverLines(const QString& driver, const QStringList& args,
                               int* exitCode = nullptr) {
  QProcess p;
  p.start(driver, args);
  if (!p.waitForFinished(60000)) return {QStringLiteral("timeout")};
  if (exitCode) *exitCode = p.exitCode();
  QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  return lines;
}

// Writes the section into the worksheet file `file` and runs the driver on it: the options
// before the file, the page after the section.
inline QStringList DriverOnSection(const QString& driver, const QString& file, const QByteArray& section,
                                   const QByteArray& content, const QStringList& options = {},
                                   const QString& page = {}) {
  WriteFile(file, "[" + section + "]\n" + content + "\n");
  QStringList args = options;
  args << file << QString::fromLatin1(section);
  if (!page.isEmpty()) args << page;
  return DriverLines(driver, args);
}

// Prints the worksheet as the main window's Print does, the print dialog accepted, into the PDF
// file pdf and returns the text of its page as laid out (pdftotext -layout); empty when
// pdftotext is not installed.
inline QStringList PrintedText(TWorksheet& sheet, const QString& pdf) {
  AppPrinter().setOutputFormat(QPrinter::PdfFormat);
  AppPrinter().setOutputFileName(pdf);
  QTimer::singleShot(0, [] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->accept();
  });
  sheet.PrintSheet();
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) return {};
  QProcess text;
  text.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  if (!text.waitForFinished(30000)) return {QStringLiteral("timeout")};
  return QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\n'));
}

// Shows the worksheet as an active window so that focus can be checked.
inline void ShowActive(QWidget* w) {
  w->show();
  QApplication::setActiveWindow(w);
  QVERIFY(QTest::qWaitForWindowActive(w));
}

template <typename T>
T* Child(QWidget* w, const char* name) {
  return w->findChild<T*>(QString::fromLatin1(name));
}

// An item the driver printed after "ITEMS" (--items): its kind and its numbers.
struct DriverItem {
  QString kind;
  QList<double> v;
};

// The items after the line "ITEMS" up to the end or the next "PAGE" line.
inline QList<DriverItem> DriverItems(const QStringList& lines) {
  QList<DriverItem> items;
  for (int i = lines.indexOf(QStringLiteral("ITEMS")) + 1; i > 0 && i < lines.size(); ++i) {
    if (lines[i].startsWith(QStringLiteral("PAGE "))) break;
    QStringList parts = lines[i].split(QLatin1Char(' '));
    DriverItem item{parts.takeFirst(), {}};
    for (const QString& p : parts) item.v << p.toDouble();
    items << item;
  }
  return items;
}
