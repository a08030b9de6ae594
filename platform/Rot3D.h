// The rotatable three-dimensional line scene: the model of SceneModel.h in a widget. The view
// angles and the projection are explained at the top of SceneModel.h. With MouseAction
// maRotAndZoom, dragging with the left button rotates the scene, dragging up and down with the
// right button and the wheel zoom it. Painting only draws: it never changes the view.
#pragma once

#include <QImage>

#include "platform/RotZoomWidget.h"
#include "platform/model/SceneModel.h"

class QPainter;
class QPrinter;

// Draws the scene in its own pixel coordinates (0, 0) .. (Width, Height) onto the painter,
// with the sunken frame round the edge when includeFrame is set. In black and white every
// line and text is black and every area white.
void PaintScene(QPainter& painter, const Rot3DModel& scene, const QFont& font, bool blackWhite,
                bool includeFrame);

class Rot3D : public RotZoomWidget, public Rot3DModel {
  Q_OBJECT

 public:
  explicit Rot3D(QWidget* parent = nullptr);

  int Width() const override { return width(); }
  int Height() const override { return height(); }

  // Shows the items as they are now (a repaint is scheduled).
  void MakeVisible() override;

  // The scene as a picture of its size, in colour.
  QImage ToImage(bool blackWhite, bool includeFrame) const;
  void CopyToClipboard(bool includeFrame) const;

  // Prints the scene as a print job of its own on the printer, at the top left of the page,
  // scaled by scaleF relative to its size on the screen. False when the job cannot start.
  bool PrintIt(QPrinter& printer, double scaleF, bool blackWhite, bool includeFrame) const;
  // Draws the scene into the painter's open print job with its top left corner at (x, y),
  // scaled by scaleF relative to its size on the screen, then advances x and y by the printed
  // width and height.
  void CopyToOpenPrinter(QPainter& painter, int& x, int& y, double scaleF, bool blackWhite,
                         bool includeFrame) const;

  // The font of the axis names with its size in pixels of this screen.
  QFont SceneFont() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool MouseRotZoom() const override { return MouseAction == maRotAndZoom; }
  void MouseRotate(double dx, double dy) override { RotateByPixels(dx, dy); }
  void MouseZoom(double factor) override { ZoomBy(factor); }
};
