// Pieces shared by the renderers of the chart and the scene.
#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <functional>

#include "platform/model/PlatformTypes.h"
#include "platform/model/SceneModel.h"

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

// The blend from low (t = 0) to high (t = 1); t is cut to 0 .. 1.
QColor BlendColor(TColor low, TColor high, double t);

// Draws the segment between two pixel points, cut first to a margin of the picture's size
// round it, so that far-away points cannot overflow the painter's coordinates.
void DrawSegmentNear(QPainter& p, int width, int height, double x1, double y1, double x2, double y2);

// A box as a view shows it: whether its wall at an axis (0 x, 1 y, 2 z) and side (-1, +1)
// faces away from the viewer, and where the corner with the signs (-1 or +1 per axis) lies on
// a picture of the given size.
struct TBoxView {
  std::function<bool(int axis, int side)> isBackFace;
  std::function<ScreenPoint(const int sign[3])> corner;
  int width = 0, height = 0;
};
// The walls that face away, filled with fill(axis, side), without outline.
void PaintBoxWalls(QPainter& p, const TBoxView& box, const std::function<QColor(int axis, int side)>& fill);
// The twelve edges in the painter's pen: those on a wall that faces away (front false) or the
// others.
void PaintBoxEdges(QPainter& p, const TBoxView& box, bool front);
