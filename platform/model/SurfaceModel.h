// The model of the surface plot: a surface z = f(x, y) given by its values on an n x n grid,
// shown inside a box with axes, rotated and zoomed by the mouse. Standard C++ only; the widget
// Plot3D (Plot3D.h) shows it, copies it and prints it with one renderer.
//
// The grid. Value(i, j) (i, j = 0 .. n - 1) belongs to the point
//     (GridX(i), GridY(j)) = (GridX0 + i * GridDx, GridY0 + j * GridDy)
// of the function; a point without a value (HasValue false) leaves out every cell it bounds.
//
// The box. The ranges XLow .. XHigh, YLow .. YHigh and ZLow .. ZHigh span the box; a range of
// no width is replaced by the extent of the grid along that axis (z: by the colour scale, then
// by the value +- 1), so a flat or degenerate surface still shows. Values beyond the z range
// are drawn where they lie, outside the box.
//
// The view. The box is scaled to the unit cube [-0.5, 0.5]^3 (u along x, v along y, w along
// z) and turned by two angles in degrees:
//   1. ViewAngleZ about the box's own vertical (z) axis, counter-clockwise seen from above;
//   2. ViewAngleX about the screen's horizontal axis: the line of sight tilts from straight
//      down onto the x-y plane (0) to horizontal (90), so that z points up on the screen.
// A point is drawn at screen x = CentX + s * right, screen y = CentY - s * up with
//   p = u cos(Z) - v sin(Z),  q = u sin(Z) + v cos(Z),
//   right = p,  up = q cos(X) + w sin(X),  depth = q sin(X) - w cos(X)  (larger is farther),
// and s = Magnification * min(Width, Height) / 2. The magnification never falls below
// MinMagnification.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/model/PlatformTypes.h"
#include "platform/model/SceneModel.h"

class Plot3DModel {
 public:
  virtual ~Plot3DModel() = default;

  virtual int Width() const { return width_; }
  virtual int Height() const { return height_; }
  void SetSize(int width, int height);

  // ---- The grid ----
  // n x n points (n at least 0), none with a value.
  void SetGridSize(int n);
  int GridSize() const { return n_; }
  void SetValue(int i, int j, double z);
  void ClearValue(int i, int j);
  bool HasValue(int i, int j) const;
  double Value(int i, int j) const;  // 0 for a point without a value
  double GridX0 = 0, GridDx = 1, GridY0 = 0, GridDy = 1;
  double GridX(int i) const { return GridX0 + i * GridDx; }
  double GridY(int j) const { return GridY0 + j * GridDy; }

  // ---- The box, its axes and the colours ----
  double XLow = 0, XHigh = 1, YLow = 0, YHigh = 1, ZLow = 0, ZHigh = 1;
  void SetRanges(double xlo, double xhi, double ylo, double yhi, double zlo, double zhi);
  // The range an axis (0 x, 1 y, 2 z) of the box spans after the replacements above.
  void BoxRange(int axis, double& lo, double& hi) const;
  TBoundBoxStyle BoundBoxStyle = bbFaces;  // bbFaces: the walls behind the surface filled
  std::array<std::string, 3> AxisNames{"X", "Y", "Z"};
  std::array<int, 3> Decimals{1, 1, 2};        // of the tick labels
  std::array<int, 3> LabelDistance{40, 40, 40};  // of the tick labels from the box, in pixels / 2
  int MinTicks = 3;
  std::string DecimalSign = ".";
  // The tick values of an axis: multiples of 1, 2 or 5 times a power of ten inside the box
  // range, the widest such step that gives at least MinTicks of them; at most 100, and none on
  // a range too narrow for doubles to resolve such steps at its size (one rounding step wide).
  std::vector<double> Ticks(int axis) const;
  std::string TickLabel(int axis, double value) const;

  // The scales as the picture shows them. Each runs along the edge of its axis that lies
  // outermost on the picture: x and y the lowest of their four parallel edges, z the leftmost
  // upright one. Each tick has a mark of TickMark pixels outward from its edge and its label
  // beyond it; the names stand beyond the middle of their edges (z: above its edge). Every text
  // lies clear of the box and the surface where the picture has room for that, and no text
  // covers another: a tick label that would cover one placed before it is left out (x first,
  // then y, then z), and a corner where two scales meet with the same value is labelled once.
  static constexpr double TickMark = 5;
  struct AxisLabel {
    int axis = 0;                     // 0 x, 1 y, 2 z
    bool name = false;                // the axis name, else a tick
    std::string text;                 // "" for a tick whose label is left out
    double tickX = 0, tickY = 0;      // a tick: its point on the edge
    double dirX = 0, dirY = 0;        // a tick: the unit direction its mark points to
    double left = 0, top = 0, width = 0, height = 0;  // where the text goes, in pixels
  };
  // The ticks and names for texts whose size (width, height in pixels) `measure` gives.
  std::vector<AxisLabel> AxisLabels(
      const std::function<void(const std::string& text, double& width, double& height)>& measure) const;
  // The outline of the box and the surface on the screen: the convex hull of the box's corners
  // and the grid points with a value, counter-clockwise (screen y downwards).
  std::vector<ScreenPoint> Outline() const;

  // The cells are filled with the blend from ColorLow to ColorHigh over the mean height of
  // their corners on the colour scale ColorScaleLow .. ColorScaleHigh.
  double ColorScaleLow = 0, ColorScaleHigh = 1;
  TColor ColorLow = clWhite, ColorHigh = clWhite;
  TColor ColorMesh = clBlack, ColorAxes = clBlack, ColorBackground = clWhite;
  TColor ColorBoxFaceLow = 0xE0E0E0, ColorBoxFaceHigh = 0xF4F4F4;
  bool MeshVisible = true;
  // Where z lies on the colour scale: 0 .. 1 (0.5 on a scale of no height).
  double ColorFraction(double z) const;

  // ---- The view ----
  static constexpr double MinMagnification = 0.2, MaxMagnification = 50;
  void SetViewAngles(double x, double z);
  double ViewAngleX() const { return angleX_; }
  double ViewAngleZ() const { return angleZ_; }
  void SetMagnification(double m);  // kept within MinMagnification .. MaxMagnification
  double Magnification() const { return magnification_; }
  int CentX = 0, CentY = 0;  // pixel at which the middle of the box is drawn
  TMouseAction MouseAction = maRotAndZoom;
  // Mouse steps: half a degree per pixel of drag (the horizontal motion turns about z, the
  // vertical tilts); zoom factors multiply the magnification.
  void RotateByPixels(double dx, double dy);
  void ZoomBy(double factor);

  // A point of the function and a point of the unit cube on the screen.
  ScreenPoint Project(double x, double y, double z) const;
  ScreenPoint ProjectUnit(double u, double v, double w) const;
  // Whether the wall of the box at axis (0, 1, 2) on side (-1, +1) faces away from the viewer.
  bool IsBackFace(int axis, int side) const;

  // The cells (i, j) .. (i + 1, j + 1) whose four corners have a value, farthest first, with
  // the mean height of their corners.
  struct Cell {
    int i, j;
    double depth, z;
  };
  std::vector<Cell> CellsBackToFront() const;

  // Every edge between two neighbouring grid points that both have a value, in the function's
  // coordinates.
  struct Edge {
    double x1, y1, z1, x2, y2, z2;
  };
  std::vector<Edge> MeshEdges() const;

  // Shows the model as it is now: a widget over it repaints; the bare model has nothing to show.
  virtual void MakeVisible() {}

 private:
  int width_ = 0, height_ = 0;
  int n_ = 0;
  std::vector<double> values_;  // NaN: no value
  double angleX_ = 60, angleZ_ = 15;
  double magnification_ = 1;
  double Unit(int axis, double v) const;
};
