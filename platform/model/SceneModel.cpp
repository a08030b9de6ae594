/*
 * Records points, marks and lines in space and turns them to the screen through one rotation
 * matrix. The matrix is derived from three view angles and has to be rebuilt whenever they change,
 * because projection and the back face test read it and not the angles. Magnification and centre
 * are applied at projection, so zooming leaves the matrix alone.
 */
#include "platform/model/SceneModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// std::fmod keeps the sign, so -30 stays negative and is lifted to 330, while 730 becomes 10.
double NormalizedDegrees(double a) {
  if (!std::isfinite(a)) return 0;
  a = std::fmod(a, 360.0);
  return a < 0 ? a + 360 : a;
}

}  // namespace

Rot3DModel::Rot3DModel() { UpdateMatrix(); }

void Rot3DModel::SetSize(int width, int height) {
  width_ = width;
  height_ = height;
}

Rot3DItem Rot3DModel::NewItem(Rot3DItem::Kind kind) const {
  Rot3DItem item;
  item.kind = kind;
  item.color = ColorData;
  item.width = LineWidth;
  return item;
}

void Rot3DModel::AddPoint(Rot3DItem::Kind kind, double x, double y, double z, int mark) {
  Rot3DItem item = NewItem(kind);
  item.x1 = x;
  item.y1 = y;
  item.z1 = z;
  item.mark = mark;
  items_.push_back(item);
}

void Rot3DModel::MarkAt(double x, double y, double z, int mark) { AddPoint(Rot3DItem::kMark, x, y, z, mark); }

void Rot3DModel::Moveto(double x, double y, double z) { AddPoint(Rot3DItem::kMoveTo, x, y, z, 0); }

void Rot3DModel::Drawto(double x, double y, double z) { AddPoint(Rot3DItem::kDrawTo, x, y, z, 0); }

void Rot3DModel::Line(double x1, double y1, double z1, double x2, double y2, double z2) {
  Rot3DItem item = NewItem(Rot3DItem::kLine);
  item.x1 = x1;
  item.y1 = y1;
  item.z1 = z1;
  item.x2 = x2;
  item.y2 = y2;
  item.z2 = z2;
  items_.push_back(item);
}

void Rot3DModel::Clear() { items_.clear(); }

void Rot3DModel::SetViewAngles(double x, double y, double z) {
  angles_[0] = NormalizedDegrees(x);
  angles_[1] = NormalizedDegrees(y);
  angles_[2] = NormalizedDegrees(z);
  UpdateMatrix();
}

// The product is X times Y times Z, so a point is turned about z first, then y, then x; another
// order would give a different view for the same angles.
void Rot3DModel::UpdateMatrix() {
  const double r = std::numbers::pi / 180;
  const double cx = std::cos(angles_[0] * r), sx = std::sin(angles_[0] * r);
  const double cy = std::cos(angles_[1] * r), sy = std::sin(angles_[1] * r);
  const double cz = std::cos(angles_[2] * r), sz = std::sin(angles_[2] * r);
  const double rx[3][3] = {{1, 0, 0}, {0, cx, -sx}, {0, sx, cx}};
  const double ry[3][3] = {{cy, 0, sy}, {0, 1, 0}, {-sy, 0, cy}};
  const double rz[3][3] = {{cz, -sz, 0}, {sz, cz, 0}, {0, 0, 1}};
  double ryz[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      ryz[i][j] = 0;
      for (int k = 0; k < 3; ++k) ryz[i][j] += ry[i][k] * rz[k][j];
    }
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      m_[i][j] = 0;
      for (int k = 0; k < 3; ++k) m_[i][j] += rx[i][k] * ryz[k][j];
    }
}

// A parallel projection: depth does not shrink x and y, and it is returned unscaled. With
// Magnification 8 a distance of 3 across the unturned view becomes 6 pixels.
ScreenPoint Rot3DModel::Project(double x, double y, double z) const {
  const double k = Magnification / 4;
  ScreenPoint s;
  s.x = CentX + k * (m_[0][0] * x + m_[0][1] * y + m_[0][2] * z);
  s.y = CentY + k * (m_[1][0] * x + m_[1][1] * y + m_[1][2] * z);
  s.depth = m_[2][0] * x + m_[2][1] * y + m_[2][2] * z;
  return s;
}

bool Rot3DModel::IsBackFace(int axis, int side) const {
  // The outward normal side * e_axis turned by the view; its depth component > 0 points away.
  return side * m_[2][std::clamp(axis, 0, 2)] > 0;
}

void Rot3DModel::RotateByPixels(double dx, double dy) {
  // Without this check a NaN would be normalized to 0 and reset the angle.
  if (!std::isfinite(dx) || !std::isfinite(dy)) return;
  SetViewAngles(angles_[0] + dy * 0.5, angles_[1], angles_[2] + dx * 0.5);
}

void Rot3DModel::ZoomBy(double factor) {
  if (!(factor > 0) || !std::isfinite(factor)) return;
  // The limit discards the excess: 150 doubled stops at 200, and halving then gives 100.
  Magnification = std::clamp(Magnification * factor, 0.05, 200.0);
}
