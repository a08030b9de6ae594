// The one conversion between the stored colours ($00BBGGRR) and Qt's colours, and the one rule
// that keeps text of a fixed colour readable on the desktop's palette.
#pragma once

#include <QColor>
#include <initializer_list>

#include "platform/model/PlatformTypes.h"

class QWidget;

// The colour to draw with; a palette colour (clBtnFace, clWindow) comes from the application's
// current palette. Drawings (charts, scenes, sketches) are made for a light face with dark ink:
// when the palette's face is dark, a palette colour gives a light face instead ($F0F0F0 for
// clBtnFace, white for clWindow).
QColor ToQColor(TColor c);

// The stored form of an opaque colour.
TColor FromQColor(const QColor& c);

// The contrast ratio of two opaque colours, from 1 (equal luminance) to 21 (black on white), by
// their relative luminance in sRGB.
double ContrastRatio(const QColor& a, const QColor& b);

// The contrast every text keeps against its background.
constexpr double kReadableContrast = 4.5;

// Whether text reads better in white than in black on the background.
bool IsDark(const QColor& background);

// The colour that shows text of the given colour on the background: the colour itself when it
// reaches kReadableContrast there, otherwise the colour of the same hue and saturation whose
// lightness is the nearest to its own that reaches it: lighter on a dark background, darker on
// a light one (white or black when none does).
QColor ReadableColor(const QColor& design, const QColor& background);

// The colour that keeps text of the given colour readable on every one of the backgrounds (a
// group's title lies on the group's surroundings, the items that take its colour inside its
// frame): ReadableColor on each in turn, all of one kind (light or dark) as a palette gives them.
QColor ReadableColor(const QColor& design, std::initializer_list<QColor> backgrounds);

// The colour the children of a widget are drawn on: the fill of the nearest widget at or above
// it that fills its background (a window, a widget with an automatic fill), with the panes of
// the tab widgets and the frames of the group boxes in between drawn over it as the widgets'
// style draws them (a dark style draws a tab page lighter than its window, a group box in a
// light one darker). Measured once per style, palette and nesting, then kept.
QColor SurfaceColor(const QWidget* w);

// The background a widget's own text is drawn on: its own fill when it fills its background,
// else the surface of its parent (for a group box, where its title stands).
QColor TextBackground(const QWidget* w);
