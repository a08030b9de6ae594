// The two-dimensional chart: the model of ChartModel.h shown in a widget, with panning and
// zooming by mouse, a picture for the clipboard and drawing into an open print job. Screen,
// clipboard and printer share one renderer (PaintChart).
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

#include "platform/model/ChartModel.h"

class QPainter;

// Draws the chart in its own pixel coordinates (0, 0) .. (Width, Height) onto the painter.
// In black and white every line and text is black and every area white.
void PaintChart(QPainter& painter, const RChartModel& chart, const QFont& font, bool blackWhite);

class RChart : public QWidget, public RChartModel {
  Q_OBJECT

 public:
  explicit RChart(QWidget* parent = nullptr);

  int Width() const override { return width(); }
  int Height() const override { return height(); }

  // When set, the mouse cursor stays the arrow; otherwise it shows the mouse action.
  bool MouseCursorFixed = false;

  // Shows the items as they are now (a repaint is scheduled; the chart is always drawn whole).
  void ShowGraf();
  void ShowGrafNewOnly();

  // The chart as a picture of its size, in colour or in black and white.
  QImage ToImage(bool blackWhite) const;
  void CopyToClipboard(bool blackWhite) const;

  // Draws the chart into the painter's open print job with its top left corner at (x, y),
  // scaled by scaleF relative to its size on the screen (inches on the screen become the same
  // inches times scaleF on the printer), then advances x and y by the printed width and height.
  void CopyToOpenPrinter(QPainter& painter, int& x, int& y, double scaleF, bool blackWhite) const;

  // The font of the tick labels with its size in pixels of this screen.
  QFont ChartFont() const;

 signals:
  // A mouse button was released over the chart, after any pan or zoom it ended.
  void mouseReleased(Qt::MouseButton button, QPoint pos);
  void doubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;

 private:
  enum class Drag { None, Pan, Zoom };
  Drag drag_ = Drag::None;
  QPoint dragStart_, dragLast_;

  void UpdateCursor();
};
