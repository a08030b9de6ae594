// The program. It reads no command line of its own (Qt's display options still apply).
#include <QApplication>
#include <QIcon>

#include "core/ui/UProgram.h"

namespace {

// Every window shows the program's icon, at each size it comes in; the desktop entry
// "zifferon.desktop" describes the program to the desktop.
void SetProgramIcon() {
  QIcon icon;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/icons/zifferon-%1.png").arg(size), QSize(size, size));
  QApplication::setWindowIcon(icon);
  QGuiApplication::setDesktopFileName(QStringLiteral("zifferon"));
}

}  // namespace

// Runs once the application object exists.
Q_COREAPP_STARTUP_FUNCTION(SetProgramIcon)

int main(int argc, char** argv) { return RunZifferon(argc, argv); }
