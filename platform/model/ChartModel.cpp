/*
 * Places data on a chart by way of unit coordinates: a scale maps a value to 0 at one end of its
 * range and 1 at the other, and the plot rectangle turns that fraction into pixels. Drawing calls
 * store items in data coordinates together with the colour, width and layer current at that
 * moment, so later changes of range or size need no change to the items. Clipping happens in unit
 * space before the step to pixels. Panning and zooming run the mapping backwards and write new
 * range ends into the layers. Ticks and grid lines are worked out from a scale alone, with small
 * tolerances that absorb the rounding of logarithms and quotients.
 */
#include "platform/model/ChartModel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "platform/model/Clip.h"

namespace {

constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

// Labels of axes whose values exceed the resolution of doubles by this factor get no ticks.
constexpr double kTickResolution = 1e-13;

// The switch to six significant digits keeps the text inside buf: fixed notation is left with at
// most 15 digits before the point and 15 after it, plus sign and point. A text made up of nothing
// but zeros loses its minus sign, so -0.001 with two decimals gives "0.00".
std::string FormatFixed(double v, int decimals) {
  char buf[64];
  const double a = std::fabs(v);
  std::to_chars_result r;
  if (a >= 1e15 || decimals > 15) {
    r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6);
  } else {
    r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, std::max(decimals, 0));
  }
  std::string s(buf, r.ptr);
  if (s.find_first_not_of("-0.") == std::string::npos) s = s.substr(s[0] == '-' ? 1 : 0);  // "-0"
  return s;
}

// Each "&" is replaced, so a pattern holding two shows the number twice, and one without any gives
// every label the same text.
std::string ApplyInscript(const RScale& scale, const std::string& number) {
  if (scale.ScaleInscript.empty()) return number;
  std::string out;
  for (char c : scale.ScaleInscript) {
    if (c == '&') {
      out += number;
    } else {
      out += c;
    }
  }
  return out;
}

// Decimals that show a value of the given size (a step, or a value on a logarithmic axis).
int DecimalsFor(const RScale& scale, double size) {
  if (scale.DecPlaces >= 0) return scale.DecPlaces;
  // A step of 0.05 has the logarithm -1.3, whose floor -2 gives two decimals; a step of 20 gives
  // none. The 1e-9 stops a power of ten whose logarithm comes out a hair low from gaining a
  // decimal. The cap of 400 keeps the cast to int in range, and FormatFixed leaves fixed notation
  // long before that.
  const double decimals = -std::floor(std::log10(size) + 1e-9);
  return decimals > 0 ? static_cast<int>(std::min(decimals, 400.0)) : 0;  // also for NaN
}

// The largest 1, 2 or 5 times a power of ten not above raw (raw > 0).
double NiceStepAtMost(double raw) {
  // For raw = 0.37 the power is 0.1 and the quotient 3.7, so the result is 0.2.
  const double e = std::floor(std::log10(raw));
  const double p = std::pow(10.0, e);
  const double m = raw / p;
  if (m >= 5) return 5 * p;
  if (m >= 2) return 2 * p;
  return p;
}

// Expects a step that is already 1, 2 or 5 times a power of ten; rounding the quotient recovers
// that digit although the division is inexact. The sequence runs 0.1, 0.2, 0.5, 1.
double NextNiceStep(double step) {
  const double p = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
  const double m = std::round(step / p);
  if (m < 2) return 2 * p;
  if (m < 5) return 5 * p;
  return 10 * p;
}

// Number of multiples of step in [lo, hi], counting those within a hair of the ends; the
// caller has made sure the quotients are exact enough (|lo|, |hi| below step / kTickResolution).
double FirstMultiple(double lo, double step) { return std::ceil(lo / step - 1e-9); }
// In [0, 0.3] with step 0.1 the upper quotient is slightly below 3, and the tolerance makes it
// count, giving 4 multiples. The result stays a double because a tiny step can give more than an
// int holds; callers limit it before casting.
double CountMultiples(double lo, double hi, double step) {
  return std::floor(hi / step + 1e-9) - FirstMultiple(lo, step) + 1;
}

// Picks a step from the wanted minimum of ticks, refines it, then coarsens it to respect maxMajor.
// For 0 to 10 with MinTicks 3 and maxMajor 6 the step is 5, the labels are 0, 5 and 10, and short
// ticks fall on the other whole numbers.
void LinearTicks(const RScale& scale, double lo, double hi, int maxMajor, std::vector<RTick>& out) {
  const double span = hi - lo;
  const double magnitude = std::max(std::fabs(lo), std::fabs(hi));
  // Steps are normal doubles: below that (a span of subnormal width) there is no step whose
  // size and decimals can be worked out.
  auto resolved = [magnitude](double step) {
    return std::isnormal(step) && step >= magnitude * kTickResolution;
  };
  if (!(span > magnitude * kTickResolution) || !resolved(span)) return;
  // std::clamp needs its lower bound not above its upper one, so maxMajor must be at least 2,
  // which ScaleTicks ensures.
  const int minTicks = std::clamp(scale.MinTicks, 2, maxMajor);
  double step = NiceStepAtMost(span / (minTicks - 1));
  // A range that does not start on a multiple can hold fewer ticks than the division suggests: 1
  // to 11 with step 5 has just 5 and 10. The factor 0.99 pushes the step below itself, so the next
  // smaller nice step, here 2, is taken.
  for (int i = 0; i < 3 && CountMultiples(lo, hi, step) < minTicks; ++i) {
    const double smaller = NiceStepAtMost(step * 0.99);
    if (!resolved(smaller)) break;
    step = smaller;
  }
  // This runs last, so the upper limit wins over MinTicks: if the 5 labels of 1 to 11 exceed a
  // maxMajor of 4, the step goes back to 5 and 2 labels remain.
  for (int i = 0; i < 64 && CountMultiples(lo, hi, step) > maxMajor; ++i) step = NextNiceStep(step);
  if (!resolved(step)) return;

  const int decimals = DecimalsFor(scale, step);
  const double k0 = FirstMultiple(lo, step);
  const int count = static_cast<int>(std::min<double>(CountMultiples(lo, hi, step), maxMajor + 1));
  for (int i = 0; i < count; ++i) {
    // Multiplying the index by the step, rather than adding steps up, keeps rounding errors from
    // accumulating along the axis.
    double t = (k0 + i) * step;
    if (std::fabs(t) < step * 1e-9) t = 0;
    out.push_back({t, true, ApplyInscript(scale, FormatFixed(t, decimals))});
  }
  if (!scale.ShortTicks) return;
  // Unlabelled ticks: fifths of a step of 1 or 5, quarters of a step of 2.
  const double p = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
  const int parts = std::round(step / p) == 2 ? 4 : 5;
  const double minor = step / parts;
  const double m0 = FirstMultiple(lo, minor);
  const int minorCount = static_cast<int>(std::min<double>(CountMultiples(lo, hi, minor), (count + 1) * parts));
  for (int i = 0; i < minorCount; ++i) {
    const double k = m0 + i;
    // Both operands are whole numbers, so the remainder is exact, also for negative k.
    if (std::fmod(k, parts) == 0) continue;  // a labelled tick
    out.push_back({k * minor, false, {}});
  }
}

// The number of whole powers of ten inside the range decides the layout, not its width: 2 to 90
// contains just 10 and so takes the second branch.
void LogTicks(const RScale& scale, double lo, double hi, int maxMajor, std::vector<RTick>& out) {
  const double dLo = std::ceil(std::log10(lo) - 1e-9);
  const double dHi = std::floor(std::log10(hi) + 1e-9);
  const double decades = dHi - dLo + 1;
  // The loops below may run past either end of the range; this filter drops the excess, while its
  // relative slack keeps an end value that std::pow rounded slightly outward.
  auto add = [&](double v, bool major) {
    if (v < lo * (1 - 1e-12) || v > hi * (1 + 1e-12)) return;
    out.push_back({v, major, major ? ApplyInscript(scale, FormatFixed(v, DecimalsFor(scale, v))) : std::string()});
  };
  if (decades >= 2) {
    // With powers 0 to 9 and maxMajor 4, every is 3 and the labels are 1, 1000, 1e6 and 1e9.
    const int every = static_cast<int>(std::ceil(decades / maxMajor));
    for (double d = dLo; d <= dHi; d += every) add(std::pow(10.0, d), true);
    if (scale.ShortTicks && every == 1 && decades <= 12) {
      // Starting one decade early covers a range that begins between powers: from 0.2 on, dLo is
      // 0, and 0.2 to 0.9 belong to the decade of -1.
      for (double d = dLo - 1; d <= dHi; ++d)
        for (int m = 2; m <= 9; ++m) add(m * std::pow(10.0, d), false);
    }
    return;
  }
  // Less than two decades: label 1 .. 9 times the powers of ten, or 1, 2, 5 where they crowd.
  static const int kAll[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  static const int kFew[] = {1, 2, 5};
  const double d0 = std::floor(std::log10(lo) + 1e-9);
  int allCount = 0;
  for (double d = d0; d <= dHi + 1; ++d)
    for (int m : kAll) allCount += (m * std::pow(10.0, d) >= lo * (1 - 1e-12) && m * std::pow(10.0, d) <= hi * (1 + 1e-12));
  // For 20 to 80 there are 7 candidates; with maxMajor 5 the labels shrink to 20 and 50, and the
  // rest become short ticks if those are enabled.
  const bool few = allCount > maxMajor;
  for (double d = d0; d <= dHi + 1; ++d) {
    for (int m : kAll) {
      const bool labelled = !few || std::find(std::begin(kFew), std::end(kFew), m) != std::end(kFew);
      if (labelled || scale.ShortTicks) add(m * std::pow(10.0, d), labelled);
    }
  }
}

}  // namespace

// The ends may be in falling order. On a logarithmic axis the logarithms are compared too, since
// two distinct but neighbouring values can share one, and ToUnit would then divide by zero.
bool RScale::Valid() const {
  if (!std::isfinite(RangeLow) || !std::isfinite(RangeHigh) || RangeLow == RangeHigh) return false;
  if (!Logarithmic) return true;
  return RangeLow > 0 && RangeHigh > 0 && std::log10(static_cast<long double>(RangeLow)) !=
                                              std::log10(static_cast<long double>(RangeHigh));
}

// Requires a valid range. The ends are widened before the subtraction, so where long double has
// the larger range, a span such as -1e308 to 1e308 does not overflow. On a logarithmic axis from 1
// to 100, the value 10 gives 0.5.
long double RScale::ToUnit(double v) const {
  if (!std::isfinite(v)) return kNaN;
  if (Logarithmic) {
    if (v <= 0) return -std::numeric_limits<long double>::infinity();
    const long double a = std::log10(static_cast<long double>(RangeLow));
    const long double b = std::log10(static_cast<long double>(RangeHigh));
    return (std::log10(static_cast<long double>(v)) - a) / (b - a);
  }
  const long double lo = RangeLow;
  return (v - lo) / (static_cast<long double>(RangeHigh) - lo);
}

// u may lie outside 0 to 1 and then extrapolates, which PanPixels relies on.
double RScale::FromUnit(long double u) const {
  if (Logarithmic) {
    const long double a = std::log10(static_cast<long double>(RangeLow));
    const long double b = std::log10(static_cast<long double>(RangeHigh));
    return static_cast<double>(std::pow(10.0L, a + u * (b - a)));
  }
  const long double lo = RangeLow;
  return static_cast<double>(lo + u * (static_cast<long double>(RangeHigh) - lo));
}

void RChartModel::SetSize(int width, int height) {
  width_ = width;
  height_ = height;
}

// Computed afresh on each call, because rims and size can change at any time. A width of 400 with
// the default rims gives 50 to 380.
RPlotRect RChartModel::PlotRect() const {
  return {static_cast<double>(LRim), static_cast<double>(TRim), static_cast<double>(Width() - RRim),
          static_cast<double>(Height() - BRim)};
}

// Rims larger than the chart make the extent negative. The conversions check this first, as they
// divide by the extent or scale with it.
bool RChartModel::HasPlotArea() const {
  const RPlotRect r = PlotRect();
  return r.width() > 0 && r.height() > 0;
}

RLayer& RChartModel::Layer(int layer) {
  if (layer < 1 || layer > kLayers) throw std::out_of_range("chart layer out of range");
  return layers_[layer];
}

const RLayer& RChartModel::Layer(int layer) const {
  if (layer < 1 || layer > kLayers) throw std::out_of_range("chart layer out of range");
  return layers_[layer];
}

// The values are stored unchecked; an undrawable range shows up later as a false result from the
// conversions. A layer number outside 0 to kLayers throws from Layer before anything is changed.
void RChartModel::SetRange(int layer, double xLo, double yLo, double xHi, double yHi) {
  const int first = layer == 0 ? 1 : layer;
  const int last = layer == 0 ? kLayers : layer;
  for (int i = first; i <= last; ++i) {
    RLayer& l = Layer(i);
    l.X.RangeLow = xLo;
    l.X.RangeHigh = xHi;
    l.Y.RangeLow = yLo;
    l.Y.RangeHigh = yHi;
  }
}

// Clamping the layer here means that looking up the layer of a stored item does not throw,
// whatever DataLayer was set to.
RChartItem RChartModel::NewItem(RChartItem::Kind kind) const {
  RChartItem item;
  item.kind = kind;
  item.layer = std::clamp(DataLayer, 1, kLayers);
  item.color = DataColor;
  item.width = LineWidth;
  item.fill = FillColor;
  return item;
}

void RChartModel::Line(double x1, double y1, double x2, double y2) {
  RChartItem item = NewItem(RChartItem::kLine);
  item.x1 = x1;
  item.y1 = y1;
  item.x2 = x2;
  item.y2 = y2;
  items_.push_back(item);
}

void RChartModel::Polyline(const double* xs, const double* ys, std::size_t n) {
  if (n < 2) return;
  const std::size_t needed = items_.size() + n - 1;
  // Reserving just the needed size on each call could copy the whole list for every short
  // polyline. Doubling avoids that: with capacity 100 and 110 needed, 200 are reserved.
  if (needed > items_.capacity()) items_.reserve(std::max(needed, 2 * items_.capacity()));
  RChartItem item = NewItem(RChartItem::kLine);
  for (std::size_t i = 1; i < n; ++i) {
    item.x1 = xs[i - 1];
    item.y1 = ys[i - 1];
    item.x2 = xs[i];
    item.y2 = ys[i];
    items_.push_back(item);
  }
}

void RChartModel::AddPoint(RChartItem::Kind kind, double x, double y, int markType) {
  RChartItem item = NewItem(kind);
  item.x1 = x;
  item.y1 = y;
  item.mark = markType;
  items_.push_back(item);
}

// No pen position is kept: the item holds just its own point, so the order of the list carries the
// path.
void RChartModel::MoveTo(double x, double y) { AddPoint(RChartItem::kMoveTo, x, y, 0); }

void RChartModel::DrawTo(double x, double y) { AddPoint(RChartItem::kDrawTo, x, y, 0); }

void RChartModel::MarkAt(double x, double y, int markType) { AddPoint(RChartItem::kMark, x, y, markType); }

void RChartModel::Bar3D(double llx, double lly, double urx, double ury, int depth, int angle) {
  RChartItem item = NewItem(RChartItem::kBar);
  item.x1 = llx;
  item.y1 = lly;
  item.x2 = urx;
  item.y2 = ury;
  item.depth = depth;
  item.angle = angle;
  items_.push_back(item);
}

void RChartModel::ClearGraf() { items_.clear(); }

// Points outside the plot area are converted too, giving pixels beyond its edges. Pixel rows grow
// downwards, hence the subtraction from the bottom. On failure px and py stay untouched.
bool RChartModel::R2M(double x, double y, double& px, double& py, int layer) const {
  const RLayer& l = Layer(layer);
  if (!HasPlotArea() || !l.X.Valid() || !l.Y.Valid()) return false;
  const long double u = l.X.ToUnit(x), v = l.Y.ToUnit(y);
  if (!std::isfinite(u) || !std::isfinite(v)) return false;
  const RPlotRect r = PlotRect();
  px = static_cast<double>(r.left + u * r.width());
  py = static_cast<double>(r.bottom - v * r.height());
  return true;
}

bool RChartModel::M2R(double px, double py, double& x, double& y, int layer) const {
  const RLayer& l = Layer(layer);
  if (!HasPlotArea() || !l.X.Valid() || !l.Y.Valid()) return false;
  const RPlotRect r = PlotRect();
  x = l.X.FromUnit((px - r.left) / static_cast<long double>(r.width()));
  y = l.Y.FromUnit((r.bottom - py) / static_cast<long double>(r.height()));
  return true;
}

bool RChartModel::ClipToPlot(int layer, double x1, double y1, double x2, double y2, double pix[4]) const {
  const RLayer& l = Layer(layer);
  if (!HasPlotArea() || !l.X.Valid() || !l.Y.Valid()) return false;
  long double u1 = l.X.ToUnit(x1), v1 = l.Y.ToUnit(y1);
  long double u2 = l.X.ToUnit(x2), v2 = l.Y.ToUnit(y2);
  // Clipping in unit space makes the cut follow the straight line seen on screen, also on
  // logarithmic axes. A segment with an end at or below 0 on such an axis has an infinite
  // coordinate and is dropped whole.
  if (!ClipSegment(u1, v1, u2, v2, 0, 0, 1, 1)) return false;
  const RPlotRect r = PlotRect();
  pix[0] = static_cast<double>(r.left + u1 * r.width());
  pix[1] = static_cast<double>(r.bottom - v1 * r.height());
  pix[2] = static_cast<double>(r.left + u2 * r.width());
  pix[3] = static_cast<double>(r.bottom - v2 * r.height());
  return true;
}

bool RChartModel::PointToPlot(int layer, double x, double y, double& px, double& py) const {
  const RLayer& l = Layer(layer);
  if (!HasPlotArea() || !l.X.Valid() || !l.Y.Valid()) return false;
  const long double u = l.X.ToUnit(x), v = l.Y.ToUnit(y);
  constexpr long double kEps = 1e-9L;
  // The tolerance keeps points on the very edge that rounding moved outside. The negated form also
  // rejects NaN, for which every comparison is false.
  if (!(u >= -kEps && u <= 1 + kEps && v >= -kEps && v <= 1 + kEps)) return false;
  const RPlotRect r = PlotRect();
  px = static_cast<double>(r.left + u * r.width());
  py = static_cast<double>(r.bottom - v * r.height());
  return true;
}

bool RChartModel::BarToPlot(const RChartItem& bar, double& left, double& top, double& right,
                            double& bottom) const {
  const RLayer& l = Layer(bar.layer);
  if (!HasPlotArea() || !l.X.Valid() || !l.Y.Valid()) return false;
  long double u[2] = {l.X.ToUnit(bar.x1), l.X.ToUnit(bar.x2)};
  long double v[2] = {l.Y.ToUnit(bar.y1), l.Y.ToUnit(bar.y2)};
  // A bar standing on 0 on a logarithmic axis has its base at -infinity; clamping turns that into
  // -1, one plot height below the area, so the bar can still be drawn. NaN has no such place and
  // is refused.
  for (long double* w : {&u[0], &u[1], &v[0], &v[1]}) {
    if (std::isnan(*w)) return false;
    *w = std::clamp(*w, -1.0L, 2.0L);
  }
  const RPlotRect r = PlotRect();
  left = static_cast<double>(r.left + std::min(u[0], u[1]) * r.width());
  right = static_cast<double>(r.left + std::max(u[0], u[1]) * r.width());
  top = static_cast<double>(r.bottom - std::max(v[0], v[1]) * r.height());
  bottom = static_cast<double>(r.bottom - std::min(v[0], v[1]) * r.height());
  return true;
}

// Dragging right by a tenth of the plot width turns 0 to 10 into -1 to 9. On a logarithmic axis
// both ends are multiplied by the same factor instead.
void RChartModel::PanPixels(double dx, double dy) {
  if (!HasPlotArea() || !std::isfinite(dx) || !std::isfinite(dy)) return;
  const RPlotRect r = PlotRect();
  const long double du = -dx / static_cast<long double>(r.width());
  const long double dv = dy / static_cast<long double>(r.height());
  for (int i = 1; i <= kLayers; ++i) {
    for (auto [scale, d] : {std::pair{&layers_[i].X, du}, std::pair{&layers_[i].Y, dv}}) {
      if (!scale->Valid()) continue;
      const double lo = scale->FromUnit(d), hi = scale->FromUnit(1 + d);
      RScale moved = *scale;
      moved.RangeLow = lo;
      moved.RangeHigh = hi;
      // A move that would overflow or collapse a range leaves that axis as it was, while the
      // others still move.
      if (moved.Valid()) *scale = moved;
    }
  }
}

bool RChartModel::ZoomToPixels(double px1, double py1, double px2, double py2) {
  if (!HasPlotArea() || !(std::fabs(px2 - px1) >= 3) || !(std::fabs(py2 - py1) >= 3)) return false;
  const RPlotRect r = PlotRect();
  const long double u1 = (std::min(px1, px2) - r.left) / static_cast<long double>(r.width());
  const long double u2 = (std::max(px1, px2) - r.left) / static_cast<long double>(r.width());
  const long double v1 = (r.bottom - std::max(py1, py2)) / static_cast<long double>(r.height());
  const long double v2 = (r.bottom - std::min(py1, py2)) / static_cast<long double>(r.height());
  // Work goes on in a copy, so a refusal at a later layer leaves no earlier one already zoomed.
  std::array<RLayer, kLayers + 1> zoomed = layers_;
  for (int i = 1; i <= kLayers; ++i) {
    for (auto [scale, a, b] : {std::tuple{&zoomed[i].X, u1, u2}, std::tuple{&zoomed[i].Y, v1, v2}}) {
      if (!scale->Valid()) continue;
      // The smaller unit position always becomes RangeLow, which keeps a falling axis falling: the
      // middle half of 20 to 10 becomes 17.5 to 12.5.
      const double lo = scale->FromUnit(a), hi = scale->FromUnit(b);
      if (!std::isfinite(lo) || !std::isfinite(hi) || !(std::fabs(hi - lo) >= scale->MinRange)) return false;
      scale->RangeLow = lo;
      scale->RangeHigh = hi;
      if (!scale->Valid()) return false;
    }
  }
  layers_ = zoomed;
  return true;
}

// Ticks come in ascending order within each kind, but short ticks may follow all the labelled
// ones, so the list as a whole need not be sorted.
std::vector<RTick> ScaleTicks(const RScale& scale, int maxMajor) {
  std::vector<RTick> ticks;
  if (!scale.Valid()) return ticks;
  maxMajor = std::max(maxMajor, 2);
  const double lo = std::min(scale.RangeLow, scale.RangeHigh);
  const double hi = std::max(scale.RangeLow, scale.RangeHigh);
  if (scale.Logarithmic) {
    LogTicks(scale, lo, hi, maxMajor, ticks);
  } else {
    LinearTicks(scale, lo, hi, maxMajor, ticks);
  }
  return ticks;
}

std::vector<double> GridPositions(const RScale& scale, double spacing, double pixels, int maxMajor) {
  std::vector<double> out;
  if (!scale.Valid()) return out;
  if (scale.Logarithmic) {
    for (const RTick& t : ScaleTicks(scale, maxMajor))
      if (t.major) out.push_back(t.value);
    return out;
  }
  const double lo = std::min(scale.RangeLow, scale.RangeHigh);
  const double hi = std::max(scale.RangeLow, scale.RangeHigh);
  const double magnitude = std::max(std::fabs(lo), std::fabs(hi));
  // Below this spacing neighbouring multiples can no longer be told apart reliably; a zero,
  // negative or NaN spacing fails the same test.
  if (!(spacing > magnitude * kTickResolution) || !std::isfinite(spacing)) return out;
  const double count = CountMultiples(lo, hi, spacing);
  // An axis of 300 pixels takes at most 150 lines. The limit also bounds the cast to int below.
  if (count <= 0 || count > pixels / 2) return out;
  const double k0 = FirstMultiple(lo, spacing);
  for (int i = 0; i < static_cast<int>(count); ++i) out.push_back((k0 + i) * spacing);
  return out;
}
