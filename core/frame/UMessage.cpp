/*
 * Shows message boxes and sounds beeps at one place each, where a replaceable function can answer
 * for the box and a counter records the beeps. Both are state of the whole process, so an
 * interceptor stays in force until another call replaces it.
 */
#include "UMessage.h"

#include <utility>

#include <QApplication>

namespace {
int beeps = 0;

MessageInterceptor& Interceptor() {
  static MessageInterceptor interceptor;
  return interceptor;
}
}  // namespace

MessageInterceptor SetMessageInterceptor(MessageInterceptor interceptor) {
  return std::exchange(Interceptor(), std::move(interceptor));
}

int ShowMessage(QWidget* parent, const QString& caption, const QString& text, TMsgDlgType type,
                QMessageBox::StandardButtons buttons) {
  // The parent is not passed on, and the interceptor's result goes back to the caller as the
  // button pressed.
  if (Interceptor()) return Interceptor()(caption, text, type, buttons);
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  switch (type) {
    case TMsgDlgType::mtWarning: icon = QMessageBox::Warning; break;
    case TMsgDlgType::mtError: icon = QMessageBox::Critical; break;
    case TMsgDlgType::mtInformation: icon = QMessageBox::Information; break;
    case TMsgDlgType::mtConfirmation: icon = QMessageBox::Question; break;
    case TMsgDlgType::mtCustom: break;
  }
  QMessageBox box(icon, caption, text, buttons, parent);
  box.setTextFormat(Qt::PlainText);  // file names, cell contents and language-file texts as they are
  return box.exec();
}

// The type is ignored: one application beep serves for each value.
void MessageBeep(int) {
  ++beeps;
  QApplication::beep();
}

int BeepCount() { return beeps; }
