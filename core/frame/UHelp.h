// Context help: the pages of the help folder of the current language (German, English, French;
// the external language uses the English pages) in the program's help window.
#pragma once

#include <QString>

#include "core/text/UText.h"

class QWidget;

// Whether the topic's help is a part of another page: the windows for a line through two points
// and for a plane (IGetAB, IGetABC, IGetVGl) open from worksheets and offer no help of their own;
// the pages of those worksheets explain them, and their context numbers have no page.
bool HelpOnWorksheetPage(TTextIndex topic);

// The help folder of the current help file (HelpFile): the program folder + "help/de/",
// "help/en/" or "help/fr/".
QString HelpFolder();

// Shows the contents page of the help.
void ShowHelpContents(QWidget* parent);

// Shows the page of a help context number (HelpContextOf of a text topic); without such a page
// the catalogue's "no help" message.
void ShowHelpContext(QWidget* parent, int context);

// Makes the help file that of the language (HelpFileOf); an open help window shows its page in
// that language's folder.
void SetHelpLanguage(int language);
