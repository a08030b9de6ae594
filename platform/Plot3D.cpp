/*
 * Paints a surface model through one function, PaintSurface, which the widget, the picture and the
 * print job call with their own painter. Hidden parts are covered by drawing order alone: back
 * walls and edges, cells from back to front, front edges, then the axes. The mouse hooks change
 * the model in the base classes, and MouseActionDone then schedules the repaint. The view centre
 * in CentX and CentY follows the widget's size.
 */
#include "platform/Plot3D.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "platform/PaintKit.h"
#include "platform/ZfColor.h"

namespace {

// Screen coordinates far beyond the picture are not drawn (they would overflow the painter).
constexpr double kFar = 1e5;

// A coordinate that is not a number fails the comparison too, so such points count as far.
bool Near(const ScreenPoint& s) { return std::fabs(s.x) < kFar && std::fabs(s.y) < kFar; }

TBoxView Box(const Plot3DModel& plot) {
  // Both functions hold a reference to plot, so the view must not outlive it. The box reaches from
  // -0.5 to 0.5 on each axis.
  return {[&plot](int axis, int side) { return plot.IsBackFace(axis, side); },
          [&plot](const int sign[3]) { return plot.ProjectUnit(sign[0] * 0.5, sign[1] * 0.5, sign[2] * 0.5); },
          plot.Width(), plot.Height()};
}

void PaintWalls(QPainter& p, const Plot3DModel& plot, const Inks& inks) {
  const ScreenPoint o = plot.ProjectUnit(0, 0, 0);
  PaintBoxWalls(p, Box(plot), [&](int axis, int side) {
    double n[3] = {0, 0, 0};
    n[axis] = side;
    // The depth gained by going one unit from the centre along the wall's normal, doubled: a gain
    // of 0.25 gives the middle of the blend, and from 0.5 on BlendColor stays at the high colour.
    const double facing = 2 * (plot.ProjectUnit(n[0], n[1], n[2]).depth - o.depth);
    return inks.bw ? QColor(Qt::white) : BlendColor(plot.ColorBoxFaceLow, plot.ColorBoxFaceHigh, facing);
  });
}

void PaintEdges(QPainter& p, const Plot3DModel& plot, const Inks& inks, bool front) {
  p.setPen(QPen(inks.line(plot.ColorAxes), 1));
  PaintBoxEdges(p, Box(plot), front);
}

void PaintCells(QPainter& p, const Plot3DModel& plot, const Inks& inks) {
  const QColor mesh = inks.line(plot.ColorMesh);
  p.setPen(plot.MeshVisible ? QPen(mesh, 1) : QPen(Qt::NoPen));
  // The order matters: a nearer cell is painted over the farther ones it hides.
  for (const Plot3DModel::Cell& c : plot.CellsBackToFront()) {
    // The corners go round the cell, as the polygon needs; taking them row by row would cross its
    // sides.
    const ScreenPoint s[4] = {plot.Project(plot.GridX(c.i), plot.GridY(c.j), plot.Value(c.i, c.j)),
                              plot.Project(plot.GridX(c.i + 1), plot.GridY(c.j), plot.Value(c.i + 1, c.j)),
                              plot.Project(plot.GridX(c.i + 1), plot.GridY(c.j + 1), plot.Value(c.i + 1, c.j + 1)),
                              plot.Project(plot.GridX(c.i), plot.GridY(c.j + 1), plot.Value(c.i, c.j + 1))};
    // One far corner drops the whole cell, since a shape with a replaced corner would show a false
    // surface.
    if (!Near(s[0]) || !Near(s[1]) || !Near(s[2]) || !Near(s[3])) continue;
    // In black and white the cells are still filled, with white, so that they hide the mesh behind
    // them.
    p.setBrush(inks.bw ? QColor(Qt::white) : BlendColor(plot.ColorLow, plot.ColorHigh, plot.ColorFraction(c.z)));
    const QPointF q[4] = {{s[0].x, s[0].y}, {s[1].x, s[1].y}, {s[2].x, s[2].y}, {s[3].x, s[3].y}};
    p.drawConvexPolygon(q, 4);
  }
  p.setBrush(Qt::NoBrush);
}

// The scales: each tick's mark, the tick labels and the axis names where the model puts them.
void PaintAxes(QPainter& p, const Plot3DModel& plot, const Inks& inks) {
  const QFontMetrics fm(p.font(), p.device());
  // The model places the labels but cannot measure text, so it gets the sizes from this function,
  // with 2 pixels to spare in width.
  const auto labels = plot.AxisLabels([&fm](const std::string& text, double& w, double& h) {
    w = fm.horizontalAdvance(QString::fromStdString(text)) + 2;
    h = fm.height();
  });
  p.setPen(QPen(inks.line(plot.ColorAxes), 1));
  for (const Plot3DModel::AxisLabel& l : labels) {
    // An axis name has a place but no tick, so it gets no mark.
    if (!l.name)
      p.drawLine(QPointF(l.tickX, l.tickY),
                 QPointF(l.tickX + Plot3DModel::TickMark * l.dirX, l.tickY + Plot3DModel::TickMark * l.dirY));
    if (!l.text.empty())
      p.drawText(QRectF(l.left, l.top, l.width, l.height), Qt::AlignCenter, QString::fromStdString(l.text));
  }
}

}  // namespace

void PaintSurface(QPainter& painter, const Plot3DModel& plot, const QFont& font, bool blackWhite) {
  const Inks inks{blackWhite};
  const int w = plot.Width(), h = plot.Height();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  // Smoothed text would bring grey pixels into a black and white picture; the font strategy below
  // asks for the same.
  painter.setRenderHint(QPainter::TextAntialiasing, !blackWhite);
  painter.setClipRect(QRect(0, 0, w, h));
  painter.fillRect(QRect(0, 0, w, h), inks.area(plot.ColorBackground));
  QFont f = font;
  if (blackWhite) f.setStyleStrategy(QFont::NoAntialias);
  painter.setFont(f);
  // Walls and edges are drawn for the style bbFaces only; cells and axes do not depend on it.
  const bool box = plot.BoundBoxStyle == bbFaces;
  if (box) {
    PaintWalls(painter, plot, inks);
    PaintEdges(painter, plot, inks, false);
  }
  PaintCells(painter, plot, inks);
  // The front edges come after the cells, since they lie before the surface.
  if (box) PaintEdges(painter, plot, inks, true);
  PaintAxes(painter, plot, inks);
  painter.restore();
}

Plot3D::Plot3D(QWidget* parent) : RotZoomWidget(parent) { SetGridSize(0); }

void Plot3D::MakeVisible() { update(); }

QFont Plot3D::PlotFont() const { return ScreenPixelFont(*this); }

QImage Plot3D::ToImage(bool blackWhite) const {
  // At least one pixel each way, because a painter cannot start on an empty image.
  QImage image(std::max(Width(), 1), std::max(Height(), 1), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  PaintSurface(p, *this, PlotFont(), blackWhite);
  return image;
}

void Plot3D::CopyToClipboard(bool blackWhite) const { QApplication::clipboard()->setImage(ToImage(blackWhite)); }

bool Plot3D::PrintIt(QPrinter& printer, double scaleF, bool blackWhite) const {
  QPainter p;
  if (!p.begin(&printer)) return false;
  int x = 0, y = 0;
  // The advanced x and y are not used further, as the job holds this one drawing.
  PaintScaledAt(p, *this, x, y, scaleF, [&](QPainter& q) { PaintSurface(q, *this, PlotFont(), blackWhite); });
  // The job is closed here, so a failure at its end also gives false.
  return p.end();
}

void Plot3D::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PaintSurface(p, *this, PlotFont(), false);
}

void Plot3D::resizeEvent(QResizeEvent* event) {
  // Set before the base class handles the event, so the next painting is centred in the new size.
  CentX = width() / 2;
  CentY = height() / 2;
  QWidget::resizeEvent(event);
}

void Plot3D::MouseActionDone() {
  // The repaint is only scheduled, so OnMouseAction runs before it and may still change the model
  // for the same painting.
  update();
  if (OnMouseAction) OnMouseAction();
}
