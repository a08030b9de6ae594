/*
 * Looks the desktop calculators up by name and starts the first hit as a process of its own. A
 * search without a hit and a start that fails end in the same error box, with a different text for
 * each.
 */
#include "UCalcLauncher.h"

#include <QProcess>
#include <QStandardPaths>

#include "core/text/UText.h"
#include "core/frame/UMessage.h"

QStringList DesktopCalculators() {
  return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"), QStringLiteral("galculator"),
          QStringLiteral("mate-calc"), QStringLiteral("xcalc")};
}

QString FindDesktopCalculator() {
  for (const QString& name : DesktopCalculators()) {
    const QString path = QStandardPaths::findExecutable(name);
    if (!path.isEmpty()) return path;
  }
  return {};
}

bool StartDesktopCalculator(QWidget* parent) {
  const QString path = FindDesktopCalculator();
  // The detached process goes on when this program ends. Both failures fall through to the message
  // below, which tells them apart by testing path again.
  if (!path.isEmpty() && QProcess::startDetached(path, {})) return true;
  QString caption = QString::fromStdString(GetText(IWinCalc, 0));
  caption.remove(QLatin1Char('&'));
  const QString text = path.isEmpty()
                           ? QString::fromStdString(GetText(IWinCalc, 2)) + QLatin1Char('\n') +
                                 DesktopCalculators().join(QStringLiteral(", "))
                           : QString::fromStdString(MessageText(31));
  ShowMessage(parent, caption, text, TMsgDlgType::mtError);
  return false;
}
