// The model of the two-dimensional chart: axes per layer, the list of items to draw, colours,
// grid, rims, and the conversions between data and pixel coordinates. Standard C++ only; the
// widget RChart (RChart.h) shows it, prints it and copies it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/model/PlatformTypes.h"

enum TGridStyle { gsNone, gsPoints, gsDotLines, gsLines };

// Kind of the tick labels; numbers are the only kind.
enum TLabelType { ftNum };

// One axis of a layer.
struct RScale {
  double RangeLow = 0;
  double RangeHigh = 1;
  bool Logarithmic = false;
  TLabelType LabelType = ftNum;
  int MinTicks = 3;      // at least this many labelled ticks where the axis has room for them
  bool ShortTicks = true;  // unlabelled ticks between the labelled ones
  int DecPlaces = -2;    // decimals of the labels; negative: as many as the tick step needs
  std::string ScaleInscript;  // label pattern, "&" standing for the number ("& %"); empty: the number
  double MinRange = 1e-10;    // zooming in stops at this span

  // The range can be drawn: finite ends that differ, both positive on a logarithmic axis.
  bool Valid() const;
  // 0 at RangeLow, 1 at RangeHigh, linear in the value or in its logarithm. NaN for NaN or
  // infinite values; -infinity for values at or below 0 on a logarithmic axis.
  long double ToUnit(double v) const;
  // The value at unit position u (the inverse of ToUnit); it may overflow to infinity.
  double FromUnit(long double u) const;
};

struct RLayer {
  RScale X, Y;
};

// One item of the chart's list. Coordinates are data coordinates of the item's layer.
struct RChartItem {
  enum Kind : unsigned char { kLine, kMoveTo, kDrawTo, kMark, kBar };
  Kind kind = kLine;
  int layer = 1;
  double x1 = 0, y1 = 0;  // the point; the start of a line; the lower left corner of a bar
  double x2 = 0, y2 = 0;  // the end of a line; the upper right corner of a bar
  TColor color = clBlack;  // line colour
  int width = 1;           // line width in pixels
  TColor fill = clWhite;   // face colour of a bar
  int mark = 0;            // mark type
  int depth = 0;           // bar depth in pixels
  int angle = 0;           // direction of the bar depth in degrees (0 right, 90 up)
};

// A tick of an axis: its value, whether it carries a label, and the label (with "." as the
// decimal sign; the renderer shows the user's decimal sign).
struct RTick {
  double value = 0;
  bool major = true;
  std::string label;
};

// The plot area in pixels; the axes' ranges span it from edge to edge.
struct RPlotRect {
  double left = 0, top = 0, right = 0, bottom = 0;
  double width() const { return right - left; }
  double height() const { return bottom - top; }
};

class RChartModel {
 public:
  static constexpr int kLayers = 4;  // layers 1 to 4; layer 0 in SetRange means all of them

  RChartModel() = default;
  virtual ~RChartModel() = default;

  // Size of the chart in pixels (the widget's size; a bare model keeps its own).
  virtual int Width() const { return width_; }
  virtual int Height() const { return height_; }
  void SetSize(int width, int height);

  // Rims between the control's edges and the plot area, in pixels.
  int LRim = 50, RRim = 20, TRim = 20, BRim = 40;
  // The plot area: LRim .. Width - RRim across, TRim .. Height - BRim down.
  RPlotRect PlotRect() const;
  bool HasPlotArea() const;

  // Colour, face colour, width and layer of the items added next.
  TColor DataColor = clBlack;
  TColor FillColor = clWhite;
  int LineWidth = 1;
  int DataLayer = 1;

  TColor ChartColor = clWhite;       // plot area
  TColor ChartFrameColor = clBlack;  // frame of the plot area and the ticks
  TColor GridColor = clSilver;
  TColor WindColor = clBtnFace;      // everything outside the plot area
  TColor FontColor = clBlack;        // tick labels
  TGridStyle GridStyle = gsNone;
  // A second value axis: the y axis of this layer (2 .. kLayers; 0 for none) labelled along
  // the right edge of the plot area, its ticks and labels in RightScaleColor, for a curve
  // whose values need a scale of their own beside those of layer 1.
  int RightScaleLayer = 0;
  TColor RightScaleColor = clBlack;
  double GridDx = 1, GridDy = 1;     // grid spacing in data units of layer 1 (linear axes)
  TMouseAction MouseAction = maNone;

  // The axes of a layer (1 .. kLayers; another number throws std::out_of_range). Scale1X and
  // Scale1Y are those of layer 1, which carries the drawn axes, labels and grid.
  RLayer& Layer(int layer);
  const RLayer& Layer(int layer) const;
  RScale& Scale1X() { return layers_[1].X; }
  RScale& Scale1Y() { return layers_[1].Y; }
  const RScale& Scale1X() const { return layers_[1].X; }
  const RScale& Scale1Y() const { return layers_[1].Y; }
  // Both ranges of one layer, or of every layer when layer is 0.
  void SetRange(int layer, double xLo, double yLo, double xHi, double yHi);

  // Items in data coordinates of DataLayer, in DataColor and LineWidth. A DrawTo continues
  // from the last MoveTo or DrawTo; a DrawTo with nothing before it only sets the pen.
  void Line(double x1, double y1, double x2, double y2);
  // The n - 1 lines joining neighbouring points (xs[i], ys[i]), as n - 1 calls of Line.
  void Polyline(const double* xs, const double* ys, std::size_t n);
  void MoveTo(double x, double y);
  void DrawTo(double x, double y);
  // A mark centred on the point: 10 a small square, 11 an open start "(", 12 an open end ")",
  // 17 a diagonal cross, 24 a filled dot; other types a small plus.
  void MarkAt(double x, double y, int markType);
  // A bar from (llx, lly) to (urx, ury) with a depth of depth pixels towards angle degrees,
  // faces in FillColor, edges in DataColor.
  void Bar3D(double llx, double lly, double urx, double ury, int depth, int angle);
  void ClearGraf();
  const std::vector<RChartItem>& Items() const { return items_; }

  // Data coordinates of a layer to pixels (false when the layer's ranges cannot be drawn, the
  // point cannot be shown, such as 0 on a logarithmic axis, or there is no plot area).
  bool R2M(double x, double y, double& px, double& py, int layer = 1) const;
  // Pixels to data coordinates of a layer (false when the ranges cannot be drawn or there is
  // no plot area).
  bool M2R(double px, double py, double& x, double& y, int layer = 1) const;

  // The part of a segment of a layer inside the plot area, in pixels; false when nothing of
  // it lies inside. Clipped before the conversion, so far-away ends never overflow.
  bool ClipToPlot(int layer, double x1, double y1, double x2, double y2, double pix[4]) const;
  // A point of a layer inside the plot area, in pixels; false when it lies outside.
  bool PointToPlot(int layer, double x, double y, double& px, double& py) const;
  // The front rectangle of a bar in pixels, its corners held within one plot size around
  // the plot area; false when it cannot be placed.
  bool BarToPlot(const RChartItem& bar, double& left, double& top, double& right,
                 double& bottom) const;

  // Moves the ranges of every layer so that the content follows the mouse by (dx, dy) pixels.
  void PanPixels(double dx, double dy);
  // Makes the rectangle between two pixel corners the visible ranges of every layer. Refused
  // (false, nothing changed) for a rectangle under 3 pixels across or high, and when a range
  // would become narrower than its scale's MinRange.
  bool ZoomToPixels(double px1, double py1, double px2, double py2);

 private:
  int width_ = 0, height_ = 0;
  std::array<RLayer, kLayers + 1> layers_{};  // index 0 unused
  std::vector<RChartItem> items_;

  RChartItem NewItem(RChartItem::Kind kind) const;
  void AddPoint(RChartItem::Kind kind, double x, double y, int markType);
};

// The ticks of an axis on which at most maxMajor labelled ticks fit: steps of 1, 2 or 5 times
// a power of ten with at least MinTicks labels where the room allows; on a logarithmic axis
// the decades (or the values 1 .. 9 times a power of ten within less than two decades). None
// when the range cannot be drawn or lies beyond the resolution of doubles.
std::vector<RTick> ScaleTicks(const RScale& scale, int maxMajor);

// The values at which grid lines cross an axis: the multiples of spacing inside the range on
// a linear axis (none when spacing is not positive or the lines would lie closer than two
// pixels on an axis of the given length), the labelled decades on a logarithmic one.
std::vector<double> GridPositions(const RScale& scale, double spacing, double pixels, int maxMajor);
