// The program's run: settings, the main window, the message loop until the main window closes,
// then the settings are freed.
#pragma once

#include <functional>

// Runs the program and returns its exit code. onIdle, when given, is called once the main window
// is shown and the message loop has gone idle for the first time (the start-up measurement
// quits there). SIGXFSZ is ignored: a write beyond the file-size limit fails as a save error.
int RunZifferon(int argc, char** argv, const std::function<void()>& onIdle = {});

class QWidget;
// Shows, once, that the settings file could not be read and the defaults hold (SettingsFault),
// naming the file and the reason in the text; nothing when it was read. Returns whether it
// showed the message.
bool ReportSettingsFault(QWidget* parent);
