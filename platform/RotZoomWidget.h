// The mouse of the rotatable views (the scene and the surface plot): while MouseRotZoom says
// so, dragging with the left button rotates by the pixels moved, dragging up and down with the
// right button and turning the wheel zoom; after each step MouseActionDone runs.
#pragma once

#include <QPointF>
#include <QWidget>

class RotZoomWidget : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

 protected:
  virtual bool MouseRotZoom() const = 0;
  virtual void MouseRotate(double dx, double dy) = 0;
  virtual void MouseZoom(double factor) = 0;
  // After a rotation or zoom by the mouse; repaints by default.
  virtual void MouseActionDone() { update(); }

  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  Qt::MouseButton button_ = Qt::NoButton;
  QPointF last_;
};
