// The desktop's calculator, started by the calculator command of the Algebra menu.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The programs tried, in this order.
QStringList DesktopCalculators();

// The path of the first of them found on the PATH; "" when none is.
QString FindDesktopCalculator();

// Starts it directly (no shell, no arguments); when none is found or it cannot be started, shows
// the catalogue's "device not available" message. Returns whether it started.
bool StartDesktopCalculator(QWidget* parent);
