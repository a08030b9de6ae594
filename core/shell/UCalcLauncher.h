// The desktop's calculator, started by the calculator command of the Algebra menu.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The programs tried, in this order.
QStringList DesktopCalculators();

// The path of the first of them found on the PATH; "" when none is.
QString FindDesktopCalculator();

// Starts it directly (no shell, no arguments). When none is found it says so, naming the programs
// tried; when the one found cannot be started it shows the catalogue's "device not available"
// message; both under the command's caption. Returns whether it started.
bool StartDesktopCalculator(QWidget* parent);
