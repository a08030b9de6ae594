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

bool Near(const ScreenPoint& s) { return std::fabs(s.x) < kFar && std::fabs(s.y) < kFar; }

TBoxView Box(const Plot3DModel& plot) {
  return {[&plot](int axis, int side) { return plot.IsBackFace(axis, side); },
          [&plot](const int sign[3]) { return plot.ProjectUnit(sign[0] * 0.5, sign[1] * 0.5, sign[2] * 0.5); },
          plot.Width(), plot.Height()};
}

void PaintWalls(QPainter& p, const Plot3DModel& plot, const Inks& inks) {
  const ScreenPoint o = plot.ProjectUnit(0, 0, 0);
  PaintBoxWalls(p, Box(plot), [&](int axis, int side) {
    double n[3] = {0, 0, 0};
    n[axis] = side;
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
  for (const Plot3DModel::Cell& c : plot.CellsBackToFront()) {
    const ScreenPoint s[4] = {plot.Project(plot.GridX(c.i), plot.GridY(c.j), plot.Value(c.i, c.j)),
                              plot.Project(plot.GridX(c.i + 1), plot.GridY(c.j), plot.Value(c.i + 1, c.j)),
                              plot.Project(plot.GridX(c.i + 1), plot.GridY(c.j + 1), plot.Value(c.i + 1, c.j + 1)),
                              plot.Project(plot.GridX(c.i), plot.GridY(c.j + 1), plot.Value(c.i, c.j + 1))};
    if (!Near(s[0]) || !Near(s[1]) || !Near(s[2]) || !Near(s[3])) continue;
    p.setBrush(inks.bw ? QColor(Qt::white) : BlendColor(plot.ColorLow, plot.ColorHigh, plot.ColorFraction(c.z)));
    const QPointF q[4] = {{s[0].x, s[0].y}, {s[1].x, s[1].y}, {s[2].x, s[2].y}, {s[3].x, s[3].y}};
    p.drawConvexPolygon(q, 4);
  }
  p.setBrush(Qt::NoBrush);
}

// The sign of the floor edge along x (y) that is nearest the viewer: the y (x) side it lies on.
int NearSide(const Plot3DModel& plot, int axis) {
  const int other = 1 - axis;
  double u[3] = {0, 0, -0.5};
  u[other] = -0.5;
  const double minus = plot.ProjectUnit(u[0], u[1], u[2]).depth;
  u[other] = 0.5;
  return plot.ProjectUnit(u[0], u[1], u[2]).depth < minus ? 1 : -1;
}

// One axis: its ticks and labels along a box edge, and its name beyond the middle of that
// edge (the height's name above it). x and y run along the floor edges nearest the viewer, z
// up the edge at the opposite corner, so that no two scales meet.
void PaintAxis(QPainter& p, const Plot3DModel& plot, const Inks& inks, int axis) {
  int best[3] = {0, 0, -1};
  if (axis < 2)
    best[1 - axis] = NearSide(plot, axis);
  else {
    best[0] = -NearSide(plot, 1);
    best[1] = -NearSide(plot, 0);
    best[2] = 0;
  }
  const ScreenPoint centre = plot.ProjectUnit(0, 0, best[2] * 0.5 * (axis < 2));
  double lo = 0, hi = 0;
  plot.BoxRange(axis, lo, hi);
  const QFontMetrics fm(p.font(), p.device());
  const double distance = plot.LabelDistance[axis] / 2.0;
  p.setPen(QPen(inks.line(plot.ColorAxes), 1));
  auto outward = [&](const ScreenPoint& at, double& dx, double& dy) {
    if (axis == 2) {  // the heights beside their edge
      dx = at.x < centre.x ? -1 : 1;
      dy = 0;
      return;
    }
    dx = at.x - centre.x;
    dy = at.y - centre.y;
    const double d = std::hypot(dx, dy);
    if (d > 1e-9) {
      dx /= d;
      dy /= d;
    } else {
      dx = 0;
      dy = 1;
    }
  };
  auto pointAt = [&](double t) {
    double u[3] = {best[0] * 0.5, best[1] * 0.5, best[2] * 0.5};
    u[axis] = t;
    return plot.ProjectUnit(u[0], u[1], u[2]);
  };
  for (double v : plot.Ticks(axis)) {
    const ScreenPoint at = pointAt((v - lo) / (hi - lo) - 0.5);
    if (!Near(at)) continue;
    double dx = 0, dy = 0;
    outward(at, dx, dy);
    p.drawLine(QPointF(at.x, at.y), QPointF(at.x + 5 * dx, at.y + 5 * dy));
    const QString label = QString::fromStdString(plot.TickLabel(axis, v));
    const double w = fm.horizontalAdvance(label) + 2;
    const QPointF c(at.x + distance * dx, at.y + distance * dy);
    p.drawText(QRectF(c.x() - w / 2, c.y() - fm.height() / 2.0, w, fm.height()), Qt::AlignCenter, label);
  }
  const QString name = QString::fromStdString(plot.AxisNames[axis]);
  const ScreenPoint mid = pointAt(0);
  if (name.isEmpty() || !Near(mid)) return;
  double dx = 0, dy = 0;
  outward(mid, dx, dy);
  const double w = fm.horizontalAdvance(name) + 2;
  const ScreenPoint top = pointAt(0.5);
  const QPointF c = axis == 2 ? QPointF(top.x, std::min(top.y, pointAt(-0.5).y) - 1.5 * fm.height())
                              : QPointF(mid.x + 2 * distance * dx, mid.y + 2 * distance * dy);
  p.drawText(QRectF(c.x() - w / 2, c.y() - fm.height() / 2.0, w, fm.height()), Qt::AlignCenter, name);
}

}  // namespace

void PaintSurface(QPainter& painter, const Plot3DModel& plot, const QFont& font, bool blackWhite) {
  const Inks inks{blackWhite};
  const int w = plot.Width(), h = plot.Height();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, !blackWhite);
  painter.setClipRect(QRect(0, 0, w, h));
  painter.fillRect(QRect(0, 0, w, h), inks.area(plot.ColorBackground));
  QFont f = font;
  if (blackWhite) f.setStyleStrategy(QFont::NoAntialias);
  painter.setFont(f);
  const bool box = plot.BoundBoxStyle == bbFaces;
  if (box) {
    PaintWalls(painter, plot, inks);
    PaintEdges(painter, plot, inks, false);
  }
  PaintCells(painter, plot, inks);
  if (box) PaintEdges(painter, plot, inks, true);
  for (int axis = 0; axis < 3; ++axis) PaintAxis(painter, plot, inks, axis);
  painter.restore();
}

Plot3D::Plot3D(QWidget* parent) : RotZoomWidget(parent) { SetGridSize(0); }

void Plot3D::MakeVisible() { update(); }

QFont Plot3D::PlotFont() const { return ScreenPixelFont(*this); }

QImage Plot3D::ToImage(bool blackWhite) const {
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
  PaintScaledAt(p, *this, x, y, scaleF, [&](QPainter& q) { PaintSurface(q, *this, PlotFont(), blackWhite); });
  return p.end();
}

void Plot3D::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PaintSurface(p, *this, PlotFont(), false);
}

void Plot3D::resizeEvent(QResizeEvent* event) {
  CentX = width() / 2;
  CentY = height() / 2;
  QWidget::resizeEvent(event);
}

void Plot3D::MouseActionDone() {
  update();
  if (OnMouseAction) OnMouseAction();
}
