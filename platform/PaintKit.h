// Pieces shared by the renderers of the chart and the scene.
#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <functional>

#include "platform/model/PlatformTypes.h"

class QPainter;
class QWidget;

// Colours of lines and texts, and of areas, in colour or in black and white (lines black,
// areas white).
struct Inks {
  bool bw = false;
  QColor line(TColor c) const;
  QColor area(TColor c) const;
};

// The pen of an item: its colour, its width in pixels (at least 1, at most 50), round ends.
QPen ItemPen(const QColor& color, int width);

// The widget's font with its size in pixels of the widget's screen, so that a drawing scaled
// for a printer keeps the proportions it has on the screen.
QFont ScreenPixelFont(const QWidget& widget);

// Runs paint with the painter moved to (x, y) and scaled from the widget's screen resolution to
// the painter's device resolution times scaleF (inches on the screen become the same inches
// times scaleF on a printer), then advances x and y by the widget's size so scaled.
void PaintScaledAt(QPainter& painter, const QWidget& widget, int& x, int& y, double scaleF,
                   const std::function<void(QPainter&)>& paint);
