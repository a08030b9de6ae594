// Pieces shared by the renderers of the chart and the scene.
#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPointF>
#include <functional>

#include "platform/model/PlatformTypes.h"

class QMouseEvent;
class QPainter;
class QWheelEvent;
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

// The blend from low (t = 0) to high (t = 1); t is cut to 0 .. 1.
QColor BlendColor(TColor low, TColor high, double t);

// Draws the segment between two pixel points, cut first to a margin of the picture's size
// round it, so that far-away points cannot overflow the painter's coordinates.
void DrawSegmentNear(QPainter& p, int width, int height, double x1, double y1, double x2, double y2);

// Rotating and zooming with the mouse, as the scene and the surface plot do it: dragging with
// the left button rotates by the pixels moved, dragging up and down with the right button and
// the wheel zoom.
class TRotZoomMouse {
 public:
  // Starts a drag with the left or right button; false for another button.
  bool Press(const QMouseEvent& event);
  // During a drag: rotate(dx, dy) with the pixels moved (left button) or zoom(factor) (right
  // button); false when no drag runs.
  bool Move(const QMouseEvent& event, const std::function<void(double, double)>& rotate,
            const std::function<void(double)>& zoom);
  void Release(const QMouseEvent& event);
  // The zoom factor of a wheel turn.
  static double WheelFactor(const QWheelEvent& event);

 private:
  Qt::MouseButton button_ = Qt::NoButton;
  QPointF last_;
};
