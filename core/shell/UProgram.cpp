#include "UProgram.h"

#include <signal.h>

#include <QApplication>
#include <QLocale>
#include <QTimer>
#include <utility>

#include "core/calc/Uformat.h"
#include "core/settings/IniFile.h"
#include "core/settings/Uinit.h"
#include "core/text/UText.h"
#include "core/frame/UMessage.h"
#include "core/shell/Umenu.h"
#include "core/shell/uFlipFlop.h"

bool ReportSettingsFault(QWidget* parent) {
  if (SettingsFault == 0) return false;
  const int message = std::exchange(SettingsFault, 0);
  ShowMessage(parent, QString::fromStdString(SettingsFaultFile),
              QString::fromStdString(FileFaultText(message, SettingsFaultFile, SettingsFaultError)),
              TMsgDlgType::mtWarning);
  return true;
}

int RunZifferon(int argc, char** argv, const std::function<void()>& onIdle) {
  // A write beyond the file-size limit fails with EFBIG, which the save reports, instead of
  // ending the program.
  signal(SIGXFSZ, SIG_IGN);
  InitSettings();
  int result = 0;
  {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zifferon"));
    // Shown numbers use the user's decimal and thousands separators; terms read both signs.
    const QLocale locale;
    DecimalSeparator = QString(locale.decimalPoint()).toStdString();
    ThousandSeparator = QString(locale.groupSeparator()).toStdString();
    TFMenu menu;
    TFlipFlop flipFlop(&menu);  // created hidden; the status line opens a fresh one each time
    menu.show();
    if (SettingsFault) QTimer::singleShot(0, &menu, [&menu] { ReportSettingsFault(&menu); });
    if (onIdle) QTimer::singleShot(0, &app, onIdle);
    result = QApplication::exec();
  }
  FreeSettings();
  return result;
}
