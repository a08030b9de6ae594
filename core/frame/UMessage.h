// Every message box of the program goes through ShowMessage, so that tests can intercept it.
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// Shows a modal message box with the given window caption and returns the button pressed
// (a QMessageBox::StandardButton). An interceptor, when set, answers instead of the box.
int ShowMessage(QWidget* parent, const QString& caption, const QString& text, TMsgDlgType type,
                QMessageBox::StandardButtons buttons = QMessageBox::Ok);

using MessageInterceptor = std::function<int(const QString& caption, const QString& text,
                                             TMsgDlgType type, QMessageBox::StandardButtons)>;
// Sets the interceptor (an empty function shows real boxes again); returns the previous one.
MessageInterceptor SetMessageInterceptor(MessageInterceptor interceptor);

// The beep of the error states (type 16 is the error beep); every beep of the program goes
// through it. BeepCount tells how many have sounded, so that tests can count them.
constexpr int MB_ICONHAND = 16;
void MessageBeep(int type);
int BeepCount();
