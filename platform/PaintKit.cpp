/*
 * Helpers that turn model colours, sizes and box geometry into painter calls. The box functions
 * ask a TBoxView which walls face away and where the corners lie, so they hold no projection of
 * their own. A renderer draws the back walls and back edges first, then its contents, then the
 * front edges.
 */
#include "platform/PaintKit.h"

#include <QPainter>
#include <QPolygonF>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/model/Clip.h"

#include "platform/ZfColor.h"

QColor Inks::line(TColor c) const { return bw ? QColor(Qt::black) : ToQColor(c); }

QColor Inks::area(TColor c) const { return bw ? QColor(Qt::white) : ToQColor(c); }

QPen ItemPen(const QColor& color, int width) {
  QPen pen(color, std::clamp(width, 1, 50));
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

QFont ScreenPixelFont(const QWidget& widget) {
  QFont f = widget.font();
  // A point is 1/72 inch: 9 points at 96 dpi become 12 pixels. A font already sized in pixels is
  // left alone.
  if (f.pixelSize() <= 0) f.setPixelSize(std::max(1, qRound(f.pointSizeF() * widget.logicalDpiY() / 72.0)));
  return f;
}

void PaintScaledAt(QPainter& painter, const QWidget& widget, int& x, int& y, double scaleF,
                   const std::function<void(QPainter&)>& paint) {
  const QPaintDevice* device = painter.device();
  // From a 96 dpi screen to a 600 dpi printer with scaleF 1 the factor is 6.25, so a widget 400
  // pixels wide moves x on by 2500.
  const double fx = scaleF * device->logicalDpiX() / widget.logicalDpiX();
  const double fy = scaleF * device->logicalDpiY() / widget.logicalDpiY();
  painter.save();
  painter.translate(x, y);
  painter.scale(fx, fy);
  paint(painter);
  painter.restore();
  x += qRound(widget.width() * fx);
  y += qRound(widget.height() * fy);
}

QColor BlendColor(TColor low, TColor high, double t) {
  const QColor a = ToQColor(low), b = ToQColor(high);
  t = std::clamp(t, 0.0, 1.0);
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                          a.blueF() + (b.blueF() - a.blueF()) * t);
}

void DrawSegmentNear(QPainter& p, int width, int height, double x1, double y1, double x2, double y2) {
  long double a = x1, b = y1, c = x2, d = y2;
  const long double w = std::max(width, 1), h = std::max(height, 1);
  // The cut runs in long double from one picture size before the origin to two after it; a segment
  // wholly outside draws nothing.
  if (ClipSegment(a, b, c, d, -w, -h, 2 * w, 2 * h))
    p.drawLine(QPointF(static_cast<double>(a), static_cast<double>(b)),
               QPointF(static_cast<double>(c), static_cast<double>(d)));
}

void PaintBoxWalls(QPainter& p, const TBoxView& box, const std::function<QColor(int axis, int side)>& fill) {
  // Neighbouring entries differ in one sign, so the corners go round the face; another order could
  // make the outline cross itself.
  static const int kCycle[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  p.save();
  p.setPen(Qt::NoPen);
  for (int axis = 0; axis < 3; ++axis) {
    for (int side = -1; side <= 1; side += 2) {
      if (!box.isBackFace(axis, side)) continue;
      // The other two axes in cyclic order: axis 2 gives b = 0 and c = 1.
      const int b = (axis + 1) % 3, c = (axis + 2) % 3;
      QPolygonF face;
      for (const auto& bc : kCycle) {
        int sign[3];
        sign[axis] = side;
        sign[b] = bc[0];
        sign[c] = bc[1];
        const ScreenPoint s = box.corner(sign);
        face << QPointF(s.x, s.y);
      }
      p.setBrush(fill(axis, side));
      p.drawPolygon(face);
    }
  }
  p.restore();
}

void PaintBoxEdges(QPainter& p, const TBoxView& box, bool front) {
  for (int axis = 0; axis < 3; ++axis) {
    const int b = (axis + 1) % 3, c = (axis + 2) % 3;
    for (int sb = -1; sb <= 1; sb += 2) {
      for (int sc = -1; sc <= 1; sc += 2) {
        // The edge parallel to axis at the signs sb and sc is shared by just these two walls.
        const bool onBackWall = box.isBackFace(b, sb) || box.isBackFace(c, sc);
        // Either pass skips what the other draws, so the two calls together draw each edge once.
        if (onBackWall == front) continue;
        int s1[3], s2[3];
        s1[axis] = -1;
        s2[axis] = 1;
        s1[b] = s2[b] = sb;
        s1[c] = s2[c] = sc;
        const ScreenPoint e1 = box.corner(s1), e2 = box.corner(s2);
        DrawSegmentNear(p, box.width, box.height, e1.x, e1.y, e2.x, e2.y);
      }
    }
  }
}
