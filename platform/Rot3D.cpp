/*
 * Draws the scene for the screen, the clipboard picture and the printer through one routine,
 * PaintScene. It works in layers: background, rear walls and edges, axes, items, near edges and
 * last the frame. A later layer covers an earlier one, and the items are drawn in list order
 * without sorting by depth. A print job runs from PrintIt through CopyToOpenPrinter, which has
 * PaintScene placed and scaled on the page.
 */
#include "platform/Rot3D.h"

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

void DrawSegment(QPainter& p, const Rot3DModel& scene, const ScreenPoint& a, const ScreenPoint& b) {
  DrawSegmentNear(p, scene.Width(), scene.Height(), a.x, a.y, b.x, b.y);
}

// The functions hold the scene by reference, so the view must not outlive it. A corner is three
// signs times half the box size: with a size of 100 the signs 1, -1, 1 give (50, -50, 50).
TBoxView Cube(const Rot3DModel& scene) {
  const double half = scene.BoundBoxSize / 2.0;
  return {[&scene](int axis, int side) { return scene.IsBackFace(axis, side); },
          [&scene, half](const int sign[3]) { return scene.Project(sign[0] * half, sign[1] * half, sign[2] * half); },
          scene.Width(), scene.Height()};
}

void PaintWalls(QPainter& p, const Rot3DModel& scene) {
  // The depth of the centre is subtracted below, so that the shade follows the wall's normal and
  // not the depth at which the centre itself lies.
  const ScreenPoint o = scene.Project(0, 0, 0);
  PaintBoxWalls(p, Cube(scene), [&](int axis, int side) {
    // How squarely the wall faces the viewer: the depth part of its outward normal.
    double n[3] = {0, 0, 0};
    n[axis] = side;
    return BlendColor(scene.ColorCubeFaceLow, scene.ColorCubeFaceHigh, scene.Project(n[0], n[1], n[2]).depth - o.depth);
  });
}

// The twelve edges; those on a back wall (front == false) or those in front of the scene.
void PaintEdges(QPainter& p, const Rot3DModel& scene, const Inks& inks, bool front) {
  p.setPen(QPen(inks.line(front ? scene.ColorCubeHidLin : scene.ColorCubeFrame), 1));
  PaintBoxEdges(p, Cube(scene), front);
}

void PaintAxes(QPainter& p, const Rot3DModel& scene, const Inks& inks) {
  const double len = scene.AxSize / 2.0;
  const ScreenPoint o = scene.Project(0, 0, 0);
  const QFontMetrics fm(p.font(), p.device());
  for (int axis = 0; axis < 3; ++axis) {
    double e[3] = {0, 0, 0};
    e[axis] = len;
    const ScreenPoint tip = scene.Project(e[0], e[1], e[2]);
    p.setPen(QPen(inks.line(scene.ColorCubeFrame), 1));
    DrawSegment(p, scene, o, tip);
    const QString name = QString::fromStdString(scene.AxisNames[axis]);
    if (name.isEmpty()) continue;
    double dx = tip.x - o.x, dy = tip.y - o.y;
    const double d = std::hypot(dx, dy);
    // An axis seen almost end on projects to a pixel or less and gives no usable direction, so its
    // name goes to the upper right (y grows downwards).
    if (d > 1) {
      dx /= d;
      dy /= d;
    } else {
      dx = 0.7;
      dy = -0.7;
    }
    // With a font height of 15, the origin at (100, 100) and the tip at (100, 40), the name is
    // centred at (100, 28), 12 pixels beyond the tip.
    const QPointF at(tip.x + dx * (fm.height() * 0.8), tip.y + dy * (fm.height() * 0.8));
    // A tip that projects to infinity or far away loses only its name; the axis line is already
    // drawn.
    if (!std::isfinite(at.x()) || !std::isfinite(at.y()) || std::fabs(at.x()) > 1e6 || std::fabs(at.y()) > 1e6)
      continue;
    const double w = fm.horizontalAdvance(name) + 2;
    p.drawText(QRectF(at.x() - w / 2, at.y() - fm.height() / 2.0, w, fm.height()), Qt::AlignCenter, name);
  }
}

void PaintItems(QPainter& p, const Rot3DModel& scene, const Inks& inks) {
  bool havePen = false;
  ScreenPoint pen;
  for (const Rot3DItem& item : scene.Items()) {
    const ScreenPoint a = scene.Project(item.x1, item.y1, item.z1);
    switch (item.kind) {
      case Rot3DItem::kLine:
        p.setPen(ItemPen(inks.line(item.color), item.width));
        DrawSegment(p, scene, a, scene.Project(item.x2, item.y2, item.z2));
        break;
      case Rot3DItem::kMoveTo:
      case Rot3DItem::kDrawTo:
        // A kDrawTo with no position before it draws nothing and only sets one. Lines and marks
        // leave the position alone: move to A, draw to B, line C to D, draw to E gives AB, CD and
        // BE.
        if (item.kind == Rot3DItem::kDrawTo && havePen) {
          p.setPen(ItemPen(inks.line(item.color), item.width));
          DrawSegment(p, scene, pen, a);
        }
        havePen = true;
        pen = a;
        break;
      case Rot3DItem::kMark:
        // The margin of 2 keeps marks that straddle the edge; the clip in PaintScene cuts them.
        if (std::isfinite(a.x) && std::isfinite(a.y) && a.x > -2 && a.y > -2 && a.x < scene.Width() + 2 &&
            a.y < scene.Height() + 2) {
          QPen markPen = ItemPen(inks.line(item.color), item.width);
          markPen.setCapStyle(Qt::SquareCap);
          markPen.setJoinStyle(Qt::MiterJoin);
          p.setPen(markPen);
          p.drawRect(QRectF(a.x - 1, a.y - 1, 2, 2));
        }
        break;
    }
  }
}

void PaintFrame(QPainter& p, int w, int h, bool bw) {
  const QColor dark = bw ? QColor(Qt::black) : QColor(0x80, 0x80, 0x80);
  const QColor darker = bw ? QColor(Qt::black) : QColor(0x40, 0x40, 0x40);
  const QColor light = bw ? QColor(Qt::black) : QColor(Qt::white);
  const QColor face = bw ? QColor(Qt::black) : ToQColor(clBtnFace);
  auto ring = [&](int inset, const QColor& topLeft, const QColor& bottomRight) {
    const int l = inset, t = inset, r = w - 1 - inset, b = h - 1 - inset;
    p.setPen(topLeft);
    p.drawLine(l, b, l, t);
    p.drawLine(l, t, r, t);
    // Drawn second, so the top right and bottom left corners take this colour.
    p.setPen(bottomRight);
    p.drawLine(r, t, r, b);
    p.drawLine(r, b, l, b);
  };
  ring(0, dark, light);
  ring(1, darker, face);
}

}  // namespace

void PaintScene(QPainter& painter, const Rot3DModel& scene, const QFont& font, bool blackWhite,
                bool includeFrame) {
  const Inks inks{blackWhite};
  const int w = scene.Width(), h = scene.Height();
  // The caller may go on drawing with this painter, so the hints, clip and font set here must be
  // undone at the end.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, !blackWhite);
  painter.setClipRect(QRect(0, 0, w, h));
  painter.fillRect(QRect(0, 0, w, h), inks.area(clBtnFace));
  QFont f = font;
  if (blackWhite) f.setStyleStrategy(QFont::NoAntialias);
  painter.setFont(f);
  const bool cube = scene.BoundBoxStyle == bbFaces && scene.BoundBoxSize > 0;
  if (cube) {
    // In black and white the walls would be as white as the background already is, so only the
    // edges are drawn.
    if (!blackWhite) PaintWalls(painter, scene);
    PaintEdges(painter, scene, inks, false);
  }
  if (scene.ShowAxes) PaintAxes(painter, scene, inks);
  PaintItems(painter, scene, inks);
  if (cube) PaintEdges(painter, scene, inks, true);
  // Two rings on each side need at least 4 pixels; in a smaller scene they would collapse onto
  // each other.
  if (includeFrame && w > 3 && h > 3) PaintFrame(painter, w, h, blackWhite);
  painter.restore();
}

Rot3D::Rot3D(QWidget* parent) : RotZoomWidget(parent) {}

void Rot3D::MakeVisible() { update(); }

QFont Rot3D::SceneFont() const { return ScreenPixelFont(*this); }

QImage Rot3D::ToImage(bool blackWhite, bool includeFrame) const {
  // A picture without pixels cannot be painted on, so an empty widget gives a single white pixel.
  QImage image(std::max(Width(), 1), std::max(Height(), 1), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  PaintScene(p, *this, SceneFont(), blackWhite, includeFrame);
  return image;
}

void Rot3D::CopyToClipboard(bool includeFrame) const {
  QApplication::clipboard()->setImage(ToImage(false, includeFrame));
}

bool Rot3D::PrintIt(QPrinter& printer, double scaleF, bool blackWhite, bool includeFrame) const {
  QPainter p;
  if (!p.begin(&printer)) return false;
  int x = 0, y = 0;
  CopyToOpenPrinter(p, x, y, scaleF, blackWhite, includeFrame);
  // Ending the painter closes the job, and a failure there is reported as false too.
  return p.end();
}

void Rot3D::CopyToOpenPrinter(QPainter& painter, int& x, int& y, double scaleF, bool blackWhite,
                              bool includeFrame) const {
  PaintScaledAt(painter, *this, x, y, scaleF,
                [&](QPainter& p) { PaintScene(p, *this, SceneFont(), blackWhite, includeFrame); });
}

void Rot3D::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PaintScene(p, *this, SceneFont(), false, true);
}
