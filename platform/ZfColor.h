// The one conversion between the stored colours ($00BBGGRR) and Qt's colours.
#pragma once

#include <QColor>

#include "platform/model/PlatformTypes.h"

// The colour to draw with; a palette colour (clBtnFace, clWindow) comes from the application's
// current palette.
QColor ToQColor(TColor c);

// The stored form of an opaque colour.
TColor FromQColor(const QColor& c);
