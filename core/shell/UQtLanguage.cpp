#include "UQtLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool LoadQtTranslations(int language) {
  // One translator for the whole run, installed while a translated language is chosen.
  static QTranslator* translator = nullptr;
  if (!QCoreApplication::instance()) return false;
  if (!translator) translator = new QTranslator(QCoreApplication::instance());
  QCoreApplication::removeTranslator(translator);
  const char* code = language == 0 ? "de" : language == 2 ? "fr" : nullptr;
  if (!code) return true;
  // "qt_<code>" bundles the base translations ("qtbase_<code>") with the other modules'.
  if (!translator->load(QStringLiteral("qt_") + QLatin1String(code), QtTranslationsFolder()) &&
      !translator->load(QStringLiteral("qtbase_") + QLatin1String(code), QtTranslationsFolder()))
    return false;
  QCoreApplication::installTranslator(translator);
  return true;
}
