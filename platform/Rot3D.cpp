#include "platform/Rot3D.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QPrinter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "platform/PaintKit.h"
#include "platform/ZfColor.h"

namespace {

void DrawSegment(QPainter& p, const Rot3DModel& scene, const ScreenPoint& a, const ScreenPoint& b) {
  DrawSegmentNear(p, scene.Width(), scene.Height(), a.x, a.y, b.x, b.y);
}

// The corner of the cube at the given signs (-1 or +1) per axis.
ScreenPoint Corner(const Rot3DModel& scene, double half, const int sign[3]) {
  return scene.Project(sign[0] * half, sign[1] * half, sign[2] * half);
}

void PaintWalls(QPainter& p, const Rot3DModel& scene, bool bw) {
  const double half = scene.BoundBoxSize / 2.0;
  p.setPen(Qt::NoPen);
  for (int axis = 0; axis < 3; ++axis) {
    for (int side = -1; side <= 1; side += 2) {
      if (!scene.IsBackFace(axis, side) || bw) continue;
      const int b = (axis + 1) % 3, c = (axis + 2) % 3;
      QPolygonF face;
      static const int kCycle[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
      for (const auto& bc : kCycle) {
        int sign[3];
        sign[axis] = side;
        sign[b] = bc[0];
        sign[c] = bc[1];
        const ScreenPoint s = Corner(scene, half, sign);
        face << QPointF(s.x, s.y);
      }
      // How squarely the wall faces the viewer: the depth part of its outward normal.
      const ScreenPoint o = scene.Project(0, 0, 0);
      double n[3] = {0, 0, 0};
      n[axis] = side;
      const double facing = scene.Project(n[0], n[1], n[2]).depth - o.depth;
      p.setBrush(BlendColor(scene.ColorCubeFaceLow, scene.ColorCubeFaceHigh, facing));
      p.drawPolygon(face);
    }
  }
  p.setBrush(Qt::NoBrush);
}

// The twelve edges; those on a back wall (front == false) or those in front of the scene.
void PaintEdges(QPainter& p, const Rot3DModel& scene, const Inks& inks, bool front) {
  const double half = scene.BoundBoxSize / 2.0;
  p.setPen(QPen(inks.line(front ? scene.ColorCubeHidLin : scene.ColorCubeFrame), 1));
  for (int axis = 0; axis < 3; ++axis) {
    const int b = (axis + 1) % 3, c = (axis + 2) % 3;
    for (int sb = -1; sb <= 1; sb += 2) {
      for (int sc = -1; sc <= 1; sc += 2) {
        const bool onBackWall = scene.IsBackFace(b, sb) || scene.IsBackFace(c, sc);
        if (onBackWall == front) continue;
        int s1[3], s2[3];
        s1[axis] = -1;
        s2[axis] = 1;
        s1[b] = s2[b] = sb;
        s1[c] = s2[c] = sc;
        DrawSegment(p, scene, Corner(scene, half, s1), Corner(scene, half, s2));
      }
    }
  }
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
    if (d > 1) {
      dx /= d;
      dy /= d;
    } else {
      dx = 0.7;
      dy = -0.7;
    }
    const QPointF at(tip.x + dx * (fm.height() * 0.8), tip.y + dy * (fm.height() * 0.8));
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
        if (item.kind == Rot3DItem::kDrawTo && havePen) {
          p.setPen(ItemPen(inks.line(item.color), item.width));
          DrawSegment(p, scene, pen, a);
        }
        havePen = true;
        pen = a;
        break;
      case Rot3DItem::kMark:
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
    PaintWalls(painter, scene, blackWhite);
    PaintEdges(painter, scene, inks, false);
  }
  if (scene.ShowAxes) PaintAxes(painter, scene, inks);
  PaintItems(painter, scene, inks);
  if (cube) PaintEdges(painter, scene, inks, true);
  if (includeFrame && w > 3 && h > 3) PaintFrame(painter, w, h, blackWhite);
  painter.restore();
}

Rot3D::Rot3D(QWidget* parent) : QWidget(parent) {}

void Rot3D::MakeVisible() { update(); }

QFont Rot3D::SceneFont() const { return ScreenPixelFont(*this); }

QImage Rot3D::ToImage(bool blackWhite, bool includeFrame) const {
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

void Rot3D::mousePressEvent(QMouseEvent* event) {
  if (MouseAction == maRotAndZoom && mouse_.Press(*event)) {
    event->accept();
    return;
  }
  QWidget::mousePressEvent(event);
}

void Rot3D::mouseMoveEvent(QMouseEvent* event) {
  if (mouse_.Move(
          *event, [this](double dx, double dy) { RotateByPixels(dx, dy); }, [this](double f) { ZoomBy(f); }))
    update();
  else
    QWidget::mouseMoveEvent(event);
}

void Rot3D::mouseReleaseEvent(QMouseEvent* event) {
  mouse_.Release(*event);
  QWidget::mouseReleaseEvent(event);
}

void Rot3D::wheelEvent(QWheelEvent* event) {
  if (MouseAction != maRotAndZoom) {
    QWidget::wheelEvent(event);
    return;
  }
  ZoomBy(TRotZoomMouse::WheelFactor(*event));
  update();
  event->accept();
}
