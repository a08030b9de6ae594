// The program: settings first, then the main window, then the message loop until the main window
// closes, then the settings are freed.
#include <QApplication>

#include "core/settings/Uinit.h"
#include "core/ui/Umenu.h"
#include "core/ui/uFlipFlop.h"

int main(int argc, char** argv) {
  InitSettings();
  int result = 0;
  {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zifferon"));
    TFMenu menu;
    TFlipFlop flipFlop(&menu);  // created hidden; the status line opens a fresh one each time
    menu.show();
    result = QApplication::exec();
  }
  FreeSettings();
  return result;
}
