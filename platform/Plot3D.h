// The surface plot: the model of SurfaceModel.h in a widget. What the two view angles mean is
// explained at the top of SurfaceModel.h: ViewAngleZ turns the surface about its own vertical
// z axis, ViewAngleX tilts the line of sight from looking straight down (0) to horizontal (90).
// With MouseAction maRotAndZoom, dragging with the left button rotates (horizontal motion about
// z, vertical motion about the screen's horizontal axis), dragging up and down with the right
// button and the wheel zoom; the magnification never falls below 0.2. Painting only draws: it
// never changes the view. Screen, clipboard and print job share one renderer.
#pragma once

#include <QImage>
#include <functional>

#include "platform/RotZoomWidget.h"
#include "platform/model/SurfaceModel.h"

class QPainter;
class QPrinter;

// Draws the surface in its own pixel coordinates (0, 0) .. (Width, Height): the background,
// the walls of the box behind the surface, the cells back to front filled with the colour
// blend over their height and outlined by the mesh, then the front edges of the box and the
// axes with their ticks, labels and names. In black and white every line and text is black and
// every area white.
void PaintSurface(QPainter& painter, const Plot3DModel& plot, const QFont& font, bool blackWhite);

class Plot3D : public RotZoomWidget, public Plot3DModel {
  Q_OBJECT

 public:
  explicit Plot3D(QWidget* parent = nullptr);

  int Width() const override { return width(); }
  int Height() const override { return height(); }

  // Shows the model as it is now (a repaint is scheduled).
  void MakeVisible() override;

  // Called after every rotation or zoom by the mouse.
  std::function<void()> OnMouseAction;

  // The plot as a picture of its size.
  QImage ToImage(bool blackWhite) const;
  void CopyToClipboard(bool blackWhite) const;
  // Prints the plot as a print job of its own, at the top left of the page, scaled by scaleF
  // relative to its size on the screen. False when the job cannot start.
  bool PrintIt(QPrinter& printer, double scaleF, bool blackWhite) const;

  // The font of the labels with its size in pixels of this screen.
  QFont PlotFont() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool MouseRotZoom() const override { return MouseAction == maRotAndZoom; }
  void MouseRotate(double dx, double dy) override { RotateByPixels(dx, dy); }
  void MouseZoom(double factor) override { ZoomBy(factor); }
  void MouseActionDone() override;
};
