/*
 * Opens help pages in the program's one help window and shows a message when a page cannot be
 * shown. HelpFolder works out the folder afresh from HelpFile at each call, so a language change
 * needs only a new HelpFile and a word to the open window.
 */
#include "UHelp.h"

#include <QFileInfo>

#include "core/settings/Uinit.h"
#include "core/text/UText.h"
#include "core/frame/UMessage.h"
#include "platform/HelpWindow.h"

// A range test: it relies on the enumerators from IGetAB to IGetVGl staying together in
// TTextIndex.
bool HelpOnWorksheetPage(TTextIndex topic) { return topic >= IGetAB && topic <= IGetVGl; }

QString HelpFolder() {
  // The help file of the language names the folder: "ZF82d.chm" in the program folder gives
  // "help/de/" there, "ZF82f.chm" "help/fr/", any other "help/en/".
  const QFileInfo file(QString::fromStdString(HelpFile.empty() ? HelpFileOf(Language) : HelpFile));
  const QString name = file.fileName().toLower();
  const char* language = name.endsWith(QStringLiteral("d.chm")) ? "de" : name.endsWith(QStringLiteral("f.chm")) ? "fr" : "en";
  return file.path() + QStringLiteral("/help/") + QString::fromLatin1(language) + QLatin1Char('/');
}

namespace {
void NoHelp(QWidget* parent) {
  ShowMessage(parent, QStringLiteral("Zifferon"), QString::fromStdString(MessageText(40)),
              TMsgDlgType::mtInformation);
}
}  // namespace

void ShowHelpContents(QWidget* parent) {
  if (!HelpWindow::instance().showContents(HelpFolder())) NoHelp(parent);
}

void ShowHelpContext(QWidget* parent, int context) {
  if (!HelpWindow::instance().showContext(HelpFolder(), context)) NoHelp(parent);
}

void SetHelpLanguage(int language) {
  // Must come before followFolder, because HelpFolder reads HelpFile.
  HelpFile = HelpFileOf(language);
  if (HelpWindow* open = HelpWindow::open()) open->followFolder(HelpFolder());
}
