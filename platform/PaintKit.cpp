#include "platform/PaintKit.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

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
  if (f.pixelSize() <= 0) f.setPixelSize(std::max(1, qRound(f.pointSizeF() * widget.logicalDpiY() / 72.0)));
  return f;
}

void PaintScaledAt(QPainter& painter, const QWidget& widget, int& x, int& y, double scaleF,
                   const std::function<void(QPainter&)>& paint) {
  const QPaintDevice* device = painter.device();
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
