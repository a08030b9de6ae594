/*
 * Turns mouse input into MouseRotate and MouseZoom calls on the derived view. A press stores
 * button and position, each move passes on the step since the last one, and releasing that button
 * ends the drag.
 */
#include "platform/RotZoomWidget.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>

void RotZoomWidget::mousePressEvent(QMouseEvent* event) {
  if (MouseRotZoom() && (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)) {
    button_ = event->button();
    last_ = event->position().toPoint();
    event->accept();
    return;
  }
  QWidget::mousePressEvent(event);
}

void RotZoomWidget::mouseMoveEvent(QMouseEvent* event) {
  if (button_ == Qt::NoButton) {
    QWidget::mouseMoveEvent(event);
    return;
  }
  const QPointF pos = event->position().toPoint();
  const QPointF d = pos - last_;
  last_ = pos;
  // The exponential makes steps multiply: 20 pixels up give about 1.105, whether in one move or
  // several.
  if (button_ == Qt::LeftButton)
    MouseRotate(d.x(), d.y());
  else
    MouseZoom(std::exp(-d.y() / 200.0));
  MouseActionDone();
}

void RotZoomWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == button_) button_ = Qt::NoButton;
  QWidget::mouseReleaseEvent(event);
}

void RotZoomWidget::wheelEvent(QWheelEvent* event) {
  if (!MouseRotZoom()) {
    QWidget::wheelEvent(event);
    return;
  }
  // A delta of 120 zooms by 1.1, -120 by 1/1.1.
  MouseZoom(std::pow(1.1, event->angleDelta().y() / 120.0));
  MouseActionDone();
  event->accept();
}
