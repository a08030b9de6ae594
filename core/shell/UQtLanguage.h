// The texts of Qt's own dialogs (file, print, page set-up, font and colour dialogs, message-box
// buttons) in the interface language.
#pragma once

#include <QString>

// Loads Qt's translations of the language (0 German, 1 English, 2 French; any other leaves Qt's
// English) from Qt's translations folder in place of the ones loaded before. Returns false when
// the language has a translation that could not be loaded.
bool LoadQtTranslations(int language);

// The folder LoadQtTranslations reads.
QString QtTranslationsFolder();
