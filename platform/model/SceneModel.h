// The model of the rotatable three-dimensional line scene: items kept until cleared, the cube
// and the axes, and the orthographic, equal-scale projection. Standard C++ only; the widget
// Rot3D (Rot3D.h) shows it, copies it and prints it.
//
// The view. A point p of the scene is drawn at
//     screen x = CentX + k * p'.x,   screen y = CentY + k * p'.y,   k = Magnification / 4,
// where p' = Rx(ViewAngleX) * Ry(ViewAngleY) * Rz(ViewAngleZ) * p, screen y runs downwards and
// p'.z is the depth (larger is farther from the viewer). The three view angles, in degrees,
// are rotations about the fixed axes of the screen, applied in this order:
//   1. ViewAngleZ about the line of sight,
//   2. ViewAngleY about the screen's vertical axis,
//   3. ViewAngleX about the screen's horizontal axis.
// At (0, 0, 0) the scene's x axis points right, y down and z away from the viewer. At the
// scene worksheets' angles (100, 0, 240) z points up, x to the front left and y to the front
// right: the usual right-handed picture. Dragging with the mouse changes ViewAngleZ with the
// horizontal motion (the scene turns about its own z axis) and ViewAngleX with the vertical
// motion (the scene tilts towards or away from the viewer).
// Magnification 2 (the default) draws a scene unit as half a pixel, so a cube as high as the
// control, as the scene worksheets choose it, fits the control in every rotation.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/model/PlatformTypes.h"

enum TBoundBoxStyle { bbNone, bbFaces };

struct Rot3DItem {
  enum Kind : unsigned char { kLine, kMoveTo, kDrawTo, kMark };
  Kind kind = kLine;
  double x1 = 0, y1 = 0, z1 = 0;  // the point; the start of a line
  double x2 = 0, y2 = 0, z2 = 0;  // the end of a line
  TColor color = clBlack;
  int width = 1;
  int mark = 0;
};

struct ScreenPoint {
  double x = 0, y = 0;  // pixels
  double depth = 0;     // larger is farther
};

class Rot3DModel {
 public:
  Rot3DModel();
  virtual ~Rot3DModel() = default;

  virtual int Width() const { return width_; }
  virtual int Height() const { return height_; }
  void SetSize(int width, int height);

  // Colour and width of the items added next.
  TColor ColorData = clBlack;
  int LineWidth = 1;

  // Items in scene units; they stay until Clear. A Drawto continues from the last Moveto or
  // Drawto; a Drawto with nothing before it only sets the pen. Marks are small squares of
  // 3 x 3 pixels around the projected point (the type is kept with the item).
  void MarkAt(double x, double y, double z, int mark);
  void Moveto(double x, double y, double z);
  void Drawto(double x, double y, double z);
  void Line(double x1, double y1, double z1, double x2, double y2, double z2);
  void Clear();  // removes the items; the view stays
  // Shows the items as they are now: a widget over the model repaints; the bare model has
  // nothing to show.
  virtual void MakeVisible() {}
  const std::vector<Rot3DItem>& Items() const { return items_; }

  // The cube of edge BoundBoxSize centred on the origin, the three walls behind the scene
  // filled (bbFaces), and the positive axes of length AxSize / 2 with their names.
  TBoundBoxStyle BoundBoxStyle = bbFaces;
  int BoundBoxSize = 200;
  bool ShowAxes = true;
  int AxSize = 200;
  std::array<std::string, 3> AxisNames{"X", "Y", "Z"};
  TColor ColorCubeFrame = 0x404040;     // edges on the walls, axes and their names
  TColor ColorCubeHidLin = 0xB0B0B0;    // the edges in front of the scene
  TColor ColorCubeFaceLow = clSilver;   // a wall seen edge-on
  TColor ColorCubeFaceHigh = 0xEEEEEE;  // a wall seen face-on

  // The view (see the top of this file).
  void SetViewAngles(double x, double y, double z);
  double ViewAngleX() const { return angles_[0]; }
  double ViewAngleY() const { return angles_[1]; }
  double ViewAngleZ() const { return angles_[2]; }
  double Magnification = 2.0;
  int CentX = 0, CentY = 0;  // pixel at which the origin is drawn
  TMouseAction MouseAction = maNone;  // maRotAndZoom: the mouse rotates and zooms

  ScreenPoint Project(double x, double y, double z) const;
  // Whether the wall of the cube at coordinate axis (0 x, 1 y, 2 z) on the given side (-1, +1)
  // faces away from the viewer, so that the scene lies in front of it.
  bool IsBackFace(int axis, int side) const;

  // Mouse steps: half a degree per pixel of drag; zoom factors keep Magnification within
  // 0.05 .. 200.
  void RotateByPixels(double dx, double dy);
  void ZoomBy(double factor);

 private:
  int width_ = 0, height_ = 0;
  std::vector<Rot3DItem> items_;
  double angles_[3] = {100, 0, 240};
  double m_[3][3] = {};  // the view rotation of the angles

  void UpdateMatrix();
  Rot3DItem NewItem(Rot3DItem::Kind kind) const;
  void AddPoint(Rot3DItem::Kind kind, double x, double y, double z, int mark);
};
