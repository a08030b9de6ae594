/*
 * Holds the folder of the last chosen file and tests at each request that it still exists.
 */
#include "UFileDialog.h"

#include <QFileInfo>

#include "core/settings/Uinit.h"

namespace {
QString& LastFolder() {
  static QString folder;
  return folder;
}
}  // namespace

QString DialogFolder() {
  const QString& last = LastFolder();
  if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
  return QString::fromStdString(DataDir);
}

void RememberDialogFile(const QString& fileName) {
  // An empty name, as from a cancelled dialog, leaves the remembered folder unchanged.
  if (!fileName.isEmpty()) LastFolder() = QFileInfo(fileName).absolutePath();
}

void ForgetDialogFolder() { LastFolder().clear(); }
