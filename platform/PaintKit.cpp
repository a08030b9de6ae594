#include "platform/PaintKit.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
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

QColor BlendColor(TColor low, TColor high, double t) {
  const QColor a = ToQColor(low), b = ToQColor(high);
  t = std::clamp(t, 0.0, 1.0);
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                          a.blueF() + (b.blueF() - a.blueF()) * t);
}

void DrawSegmentNear(QPainter& p, int width, int height, double x1, double y1, double x2, double y2) {
  long double a = x1, b = y1, c = x2, d = y2;
  const long double w = std::max(width, 1), h = std::max(height, 1);
  if (ClipSegment(a, b, c, d, -w, -h, 2 * w, 2 * h))
    p.drawLine(QPointF(static_cast<double>(a), static_cast<double>(b)),
               QPointF(static_cast<double>(c), static_cast<double>(d)));
}

bool TRotZoomMouse::Press(const QMouseEvent& event) {
  if (event.button() != Qt::LeftButton && event.button() != Qt::RightButton) return false;
  button_ = event.button();
  last_ = event.position();
  return true;
}

bool TRotZoomMouse::Move(const QMouseEvent& event, const std::function<void(double, double)>& rotate,
                         const std::function<void(double)>& zoom) {
  if (button_ == Qt::NoButton) return false;
  const QPointF pos = event.position().toPoint();
  const QPointF d = pos - last_;
  last_ = pos;
  if (button_ == Qt::LeftButton)
    rotate(d.x(), d.y());
  else
    zoom(std::exp(-d.y() / 200.0));
  return true;
}

void TRotZoomMouse::Release(const QMouseEvent& event) {
  if (event.button() == button_) button_ = Qt::NoButton;
}

double TRotZoomMouse::WheelFactor(const QWheelEvent& event) { return std::pow(1.1, event.angleDelta().y() / 120.0); }
