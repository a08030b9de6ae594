#include "platform/PaintKit.h"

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
