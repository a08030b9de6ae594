/*
 * Works out where the parts of a surface plot fall on the screen, without painting anything. Grid
 * values sit in one flat array in which NaN marks a gap. BoxRange settles the range of an axis,
 * Unit scales a coordinate by it to the unit cube, and ProjectUnit turns the result by the two
 * view angles into pixels and a depth. The depth sorting, the hull and the label placement build
 * on that path. No projected point is cached, so a change of range, view or size shows in the next
 * call. SetGridSize has to come before SetValue, which ignores indices outside the grid.
 */
#include "platform/model/SurfaceModel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr double kDeg = 3.14159265358979323846 / 180;
// Tick steps below this fraction of the values' size are not resolved by doubles.
constexpr double kTickResolution = 1e-13;
// No axis carries more ticks than this.
constexpr int kMaxTicks = 100;

// A reversed range (lo > hi) is not flat: it stays as given and mirrors the axis.
bool Flat(double lo, double hi) { return !(std::isfinite(lo) && std::isfinite(hi)) || lo == hi; }

// Screen points farther out than this are left out of the outline (the painter cannot reach
// them either).
constexpr double kFar = 1e5;
// The room kept round a text, in pixels.
constexpr double kTextGap = 2;

struct Rect {
  double left, top, right, bottom;
  Rect Grown(double d) const { return {left - d, top - d, right + d, bottom + d}; }
  // Strict comparisons: rectangles that merely touch do not meet.
  bool Meets(const Rect& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

// The sign tells which way the path o, a, b turns; 0 means the three points lie on one line.
double Cross(const ScreenPoint& o, const ScreenPoint& a, const ScreenPoint& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Whether the rectangle and the convex polygon (in order round it; also a segment or a point)
// share a point: no axis of either separates them.
bool Meets(const Rect& r, const std::vector<ScreenPoint>& polygon) {
  if (polygon.empty()) return false;
  double x0 = polygon[0].x, x1 = x0, y0 = polygon[0].y, y1 = y0;
  for (const ScreenPoint& p : polygon) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  // The rectangle's own two axes come first, as a comparison of bounding boxes. For a polygon of
  // one point this is already the whole test.
  if (x1 <= r.left || x0 >= r.right || y1 <= r.top || y0 >= r.bottom) return false;
  const ScreenPoint corners[4] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
  for (std::size_t i = 0; i < polygon.size() && polygon.size() > 1; ++i) {
    const ScreenPoint& a = polygon[i];
    const ScreenPoint& b = polygon[(i + 1) % polygon.size()];
    // The edge's normal can stay unnormalised, because both shapes are projected onto the same
    // vector and only the order of the results counts.
    const double nx = a.y - b.y, ny = b.x - a.x;
    double p0 = HUGE_VAL, p1 = -HUGE_VAL, q0 = HUGE_VAL, q1 = -HUGE_VAL;
    for (const ScreenPoint& p : polygon) {
      p0 = std::min(p0, nx * p.x + ny * p.y);
      p1 = std::max(p1, nx * p.x + ny * p.y);
    }
    for (const ScreenPoint& c : corners) {
      q0 = std::min(q0, nx * c.x + ny * c.y);
      q1 = std::max(q1, nx * c.x + ny * c.y);
    }
    // As with the bounding boxes, shapes that only touch count as apart.
    if (q1 <= p0 || q0 >= p1) return false;
  }
  return true;
}

}  // namespace

void Plot3DModel::SetSize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
}

void Plot3DModel::SetGridSize(int n) {
  n_ = std::max(n, 0);
  // Resizing drops the old values, even when n stays the same.
  values_.assign(static_cast<std::size_t>(n_) * n_, std::numeric_limits<double>::quiet_NaN());
}

void Plot3DModel::SetValue(int i, int j, double z) {
  // Row i is stored as n_ consecutive values. An infinite or NaN z is stored too, but HasValue
  // then reports the point as a gap.
  if (i >= 0 && j >= 0 && i < n_ && j < n_) values_[static_cast<std::size_t>(i) * n_ + j] = z;
}

void Plot3DModel::ClearValue(int i, int j) { SetValue(i, j, std::numeric_limits<double>::quiet_NaN()); }

bool Plot3DModel::HasValue(int i, int j) const {
  // The bounds test lets MeshEdges ask for the neighbour at i + 1 or j + 1 on the last row or
  // column and simply get false.
  return i >= 0 && j >= 0 && i < n_ && j < n_ && std::isfinite(values_[static_cast<std::size_t>(i) * n_ + j]);
}

double Plot3DModel::Value(int i, int j) const {
  return HasValue(i, j) ? values_[static_cast<std::size_t>(i) * n_ + j] : 0;
}

void Plot3DModel::SetRanges(double xlo, double xhi, double ylo, double yhi, double zlo, double zhi) {
  XLow = xlo;
  XHigh = xhi;
  YLow = ylo;
  YHigh = yhi;
  ZLow = zlo;
  ZHigh = zhi;
}

// Tries the set range, then the grid extent or the colour scale, then a range of width 2. Unit and
// AxisLabels divide by hi - lo, which is why a range of no width is replaced here. lo may still
// exceed hi.
void Plot3DModel::BoxRange(int axis, double& lo, double& hi) const {
  const double* range[3][2] = {{&XLow, &XHigh}, {&YLow, &YHigh}, {&ZLow, &ZHigh}};
  lo = *range[axis][0];
  hi = *range[axis][1];
  if (!Flat(lo, hi)) return;
  if (axis < 2 && n_ > 1) {
    lo = axis == 0 ? GridX(0) : GridY(0);
    hi = axis == 0 ? GridX(n_ - 1) : GridY(n_ - 1);
  } else if (axis == 2) {
    lo = ColorScaleLow;
    hi = ColorScaleHigh;
  }
  if (!Flat(lo, hi)) return;
  // A z range and a colour scale that are both 5 .. 5 give 4 .. 6; without a finite lo the result
  // is -1 .. 1.
  const double mid = std::isfinite(lo) ? lo : 0;
  lo = mid - 1;
  hi = mid + 1;
}

std::vector<double> Plot3DModel::Ticks(int axis) const {
  double lo = 0, hi = 0;
  BoxRange(axis, lo, hi);
  // Ticks come out in ascending order even when the axis runs backwards.
  if (lo > hi) std::swap(lo, hi);
  const double span = hi - lo;
  const double magnitude = std::max(std::fabs(lo), std::fabs(hi));
  std::vector<double> out;
  // A range that doubles barely resolve at its size gets no ticks: a step must stay above
  // kTickResolution times the values' size, so the multiples it counts are exact.
  if (!(span > magnitude * kTickResolution) || !(span >= std::numeric_limits<double>::min()) ||
      !std::isfinite(span))
    return out;
  // More than kMaxTicks can never be met, since the loop below rejects larger counts.
  const int need = std::clamp(MinTicks, 2, kMaxTicks);
  // From the power of ten at the span downwards; two powers always give enough ticks.
  const int top = static_cast<int>(std::floor(std::log10(span)));
  // For 0 .. 1 with three ticks needed, top is 0. Steps 5 and 2 give one tick and step 1 gives
  // two, so k drops to -1, where step 0.5 gives 0, 0.5 and 1.
  for (int k = top; k >= top - 2 && out.empty(); --k) {
    for (double m : {5.0, 2.0, 1.0}) {
      const double step = m * std::pow(10.0, k);
      if (!(step > magnitude * kTickResolution) || !std::isnormal(step)) continue;
      const double first = std::ceil(lo / step), last = std::floor(hi / step);
      const double count = last - first + 1;
      if (!(count >= need) || count > kMaxTicks) continue;
      for (int i = 0; i < static_cast<int>(count); ++i) {
        // Each tick is computed from its own multiple instead of by adding steps, so rounding
        // errors do not pile up.
        const double t = (first + i) * step;
        out.push_back(t == 0 ? 0 : t);
      }
      break;
    }
  }
  return out;
}

std::string Plot3DModel::TickLabel(int axis, double value) const {
  // The shortest decimal text of the value, rounded to the decimals with ties away from zero.
  const int decimals = std::clamp(Decimals[axis], 0, 15);
  // Fixed notation can need over 300 characters for very large or very small doubles, hence the
  // generous buffer.
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  if (r.ec != std::errc()) return "";
  std::string s(buf, r.ptr);
  const bool negative = s.front() == '-';
  if (negative) s.erase(0, 1);
  std::size_t dot = s.find('.');
  if (dot == std::string::npos) {
    dot = s.size();
    s += '.';
  }
  s.append(decimals + 1, '0');  // room for the digit that decides
  // 0.125 with two decimals: the deciding digit is the 5, so "0.12" becomes "0.13". Working on the
  // text avoids rounding the binary value.
  bool up = s[dot + decimals + 1] >= '5';
  s.resize(dot + decimals + 1);
  // Carries the round-up leftwards across the point. 9.96 with one decimal is cut to "9.9", turns
  // into "0.0" and gets a leading 1: "10.0".
  for (std::size_t i = s.size(); up && i-- > 0;) {
    if (s[i] == '.') continue;
    if (s[i] < '9') {
      ++s[i];
      up = false;
      break;
    }
    s[i] = '0';
    if (i == 0) s.insert(0, 1, '1');
  }
  if (s.back() == '.') s.pop_back();
  // The sign returns only if a nonzero digit is left, so -0.04 with one decimal reads "0.0".
  if (negative && s.find_first_not_of("0.") != std::string::npos) s.insert(0, 1, '-');
  const auto point = s.find('.');
  // Comes last because the steps above look for '.'; DecimalSign may be longer than one character.
  if (point != std::string::npos) s.replace(point, 1, DecimalSign);
  return s;
}

double Plot3DModel::ColorFraction(double z) const {
  const double span = ColorScaleHigh - ColorScaleLow;
  // A reversed scale passes this test and works: on 10 .. 0 the value 2.5 gives -7.5 / -10 = 0.75.
  if (!(span != 0) || !std::isfinite(span)) return 0.5;
  return std::clamp((z - ColorScaleLow) / span, 0.0, 1.0);
}

void Plot3DModel::SetViewAngles(double x, double z) {
  angleX_ = x;
  angleZ_ = z;
}

void Plot3DModel::SetMagnification(double m) {
  // The finiteness test is needed because clamp would let a NaN through.
  magnification_ = std::isfinite(m) ? std::clamp(m, MinMagnification, MaxMagnification) : 1;
}

void Plot3DModel::RotateByPixels(double dx, double dy) {
  // fmod keeps the sign, so the angles stay between -360 and 360 without changing the picture: 359
  // plus a drag of 4 pixels gives 361, stored as 1. The tilt is not limited to 0 .. 90.
  angleZ_ = std::fmod(angleZ_ + dx / 2, 360);
  angleX_ = std::fmod(angleX_ + dy / 2, 360);
}

void Plot3DModel::ZoomBy(double factor) { SetMagnification(magnification_ * factor); }

double Plot3DModel::Unit(int axis, double v) const {
  double lo = 0, hi = 0;
  BoxRange(axis, lo, hi);
  // lo maps to -0.5 and hi to 0.5. There is no clamping: on 0 .. 10 the value 12 gives 0.7,
  // outside the box.
  return (v - lo) / (hi - lo) - 0.5;
}

ScreenPoint Plot3DModel::ProjectUnit(double u, double v, double w) const {
  const double cz = std::cos(angleZ_ * kDeg), sz = std::sin(angleZ_ * kDeg);
  const double cx = std::cos(angleX_ * kDeg), sx = std::sin(angleX_ * kDeg);
  const double p = u * cz - v * sz, q = u * sz + v * cz;
  // At magnification 1 in a 400 x 300 area s is 150, so a box edge is at most 150 pixels long. The
  // half diagonal is about 130 pixels, so a centred box fits in any rotation.
  const double s = magnification_ * std::min(Width(), Height()) / 2.0;
  return {CentX + s * p, CentY - s * (q * cx + w * sx), q * sx - w * cx};
}

ScreenPoint Plot3DModel::Project(double x, double y, double z) const {
  return ProjectUnit(Unit(0, x), Unit(1, y), Unit(2, z));
}

bool Plot3DModel::IsBackFace(int axis, int side) const {
  double n[3] = {0, 0, 0};
  n[axis] = side;
  // Compares the depth of the wall's outward normal with that of the centre. At a tilt of 60 the
  // floor (axis 2, side -1) gives 0.5 and is a back face. The small threshold keeps a wall seen
  // edge-on from counting as one through rounding.
  return ProjectUnit(n[0], n[1], n[2]).depth - ProjectUnit(0, 0, 0).depth > 1e-12;
}

std::vector<Plot3DModel::Cell> Plot3DModel::CellsBackToFront() const {
  std::vector<Cell> cells;
  // Also keeps n_ - 1 from being negative in the reserve below.
  if (n_ < 2) return cells;
  cells.reserve(static_cast<std::size_t>(n_ - 1) * (n_ - 1));
  for (int i = 0; i + 1 < n_; ++i) {
    for (int j = 0; j + 1 < n_; ++j) {
      if (!HasValue(i, j) || !HasValue(i + 1, j) || !HasValue(i, j + 1) || !HasValue(i + 1, j + 1)) continue;
      const double z = (Value(i, j) + Value(i + 1, j) + Value(i, j + 1) + Value(i + 1, j + 1)) / 4;
      // The depth is taken at the middle of the cell, at the mean height of its corners, so one
      // number orders the whole cell.
      const double x = (GridX(i) + GridX(i + 1)) / 2, y = (GridY(j) + GridY(j + 1)) / 2;
      cells.push_back({i, j, Project(x, y, z).depth, z});
    }
  }
  // Farthest first lets nearer cells be painted over farther ones; the stable sort keeps cells of
  // equal depth in grid order.
  std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.depth > b.depth; });
  return cells;
}

std::vector<Plot3DModel::Edge> Plot3DModel::MeshEdges() const {
  std::vector<Edge> edges;
  for (int i = 0; i < n_; ++i) {
    for (int j = 0; j < n_; ++j) {
      if (!HasValue(i, j)) continue;
      // Looking only towards higher indices lists an edge once, from its lower end.
      if (HasValue(i + 1, j))
        edges.push_back({GridX(i), GridY(j), Value(i, j), GridX(i + 1), GridY(j), Value(i + 1, j)});
      if (HasValue(i, j + 1))
        edges.push_back({GridX(i), GridY(j), Value(i, j), GridX(i), GridY(j + 1), Value(i, j + 1)});
    }
  }
  return edges;
}

std::vector<ScreenPoint> Plot3DModel::Outline() const {
  std::vector<ScreenPoint> points;
  auto add = [&points](const ScreenPoint& p) {
    // A NaN coordinate fails these comparisons too and is left out.
    if (std::fabs(p.x) < kFar && std::fabs(p.y) < kFar) points.push_back(p);
  };
  // The three low bits of k pick the side of the box along x, y and z.
  for (int k = 0; k < 8; ++k) add(ProjectUnit(k & 1 ? 0.5 : -0.5, k & 2 ? 0.5 : -0.5, k & 4 ? 0.5 : -0.5));
  for (int i = 0; i < n_; ++i)
    for (int j = 0; j < n_; ++j)
      if (HasValue(i, j)) add(Project(GridX(i), GridY(j), Value(i, j)));
  // Both chains below rely on the points being ordered by x, then y.
  std::sort(points.begin(), points.end(),
            [](const ScreenPoint& a, const ScreenPoint& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // Fewer than three points have no hull to build; Meets copes with a segment, a point or an empty
  // list.
  if (points.size() < 3) return points;
  // The lower and the upper chain of the hull.
  std::vector<ScreenPoint> hull(2 * points.size());
  std::size_t k = 0;
  for (const ScreenPoint& p : points) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    // A point is popped when the next one makes no strict left turn by Cross, which also removes
    // duplicates and points in the middle of a straight side.
    hull[k++] = p;
  }
  // The way back builds the other chain; `lower` stops it from popping the end of the first one.
  for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // The second chain ends at the starting point, which would otherwise appear twice.
  hull.resize(k - 1);
  return hull;
}

std::vector<Plot3DModel::AxisLabel> Plot3DModel::AxisLabels(
    const std::function<void(const std::string&, double&, double&)>& measure) const {
  // The work runs in a fixed order: choose an edge per axis, place the tick labels, then the
  // names. Earlier texts have priority, because each search avoids only what is already in
  // `placed`.
  std::vector<AxisLabel> out;
  const std::vector<ScreenPoint> outline = Outline();
  std::vector<Rect> placed;
  auto inPicture = [this](const Rect& r) {
    // Without a size there is no picture border to respect, and only the step limit ends a search.
    return Width() <= 0 || Height() <= 0 || (r.left >= 0 && r.top >= 0 && r.right <= Width() && r.bottom <= Height());
  };
  auto clearOfTexts = [&placed](const Rect& r) {
    return std::none_of(placed.begin(), placed.end(), [&r](const Rect& p) { return r.Grown(kTextGap).Meets(p); });
  };
  // The text of size w x h whose near side lies `gap` from (x, y) along (dx, dy).
  auto textAt = [](double x, double y, double dx, double dy, double gap, double w, double h) {
    // Half the text's extent along the direction is added to the gap. Straight down with gap 7 and
    // height 10 the centre lies 12 below the point, so the top lies 7 below it.
    const double reach = gap + std::fabs(dx) * w / 2 + std::fabs(dy) * h / 2;
    const double cx = x + dx * reach, cy = y + dy * reach;
    return Rect{cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
  };
  // From `gap` outward, the first place in the picture clear of the drawing and of the texts;
  // false (r at the first place) when there is none.
  auto findPlace = [&](double x, double y, double dx, double dy, double gap, double w, double h, Rect& r) {
    r = textAt(x, y, dx, dy, gap, w, h);
    for (int step = 0; step < 400; ++step) {
      const Rect c = textAt(x, y, dx, dy, gap + step, w, h);
      // The first place is tested even if it leaves the picture; after that, leaving it ends the
      // search.
      if (step > 0 && !inPicture(c)) break;
      if (!Meets(c.Grown(kTextGap), outline) && clearOfTexts(c)) {
        r = c;
        return true;
      }
    }
    return false;
  };
  auto keep = [&](AxisLabel label, const Rect& r) {
    label.left = r.left;
    label.top = r.top;
    label.width = r.right - r.left;
    label.height = r.bottom - r.top;
    placed.push_back(r);
    out.push_back(std::move(label));
  };

  // Each scale runs along the edge of its axis that lies outermost on the picture: x and y
  // the lowest of their four parallel edges, z the leftmost. Its texts lie on that side.
  int edges[3][3] = {};
  double dirs[3][2] = {};
  for (int axis = 0; axis < 3; ++axis) {
    // i and j are the two axes on which this edge stays fixed; the bits of k choose their sides.
    const int i = (axis + 1) % 3, j = (axis + 2) % 3;
    double best = -HUGE_VAL;
    for (int k = 0; k < 4; ++k) {
      double u[3] = {};
      u[i] = k & 1 ? 0.5 : -0.5;
      u[j] = k & 2 ? 0.5 : -0.5;
      u[axis] = -0.5;
      const ScreenPoint a = ProjectUnit(u[0], u[1], u[2]);
      u[axis] = 0.5;
      const ScreenPoint b = ProjectUnit(u[0], u[1], u[2]);
      double nx = a.y - b.y, ny = b.x - a.x;
      const double len = std::hypot(nx, ny);
      // An edge seen end-on shrinks to a point and has no normal, so straight down is taken
      // instead.
      if (len > 1e-9) {
        nx /= len;
        ny /= len;
      } else {
        nx = 0;
        ny = 1;
      }
      // Down for x and y (left where the edge stands upright), left for z (down where it lies).
      const bool flip = axis == 2 ? (nx > 1e-9 || (std::fabs(nx) <= 1e-9 && ny < 0))
                                  : (ny < -1e-9 || (std::fabs(ny) <= 1e-9 && nx > 0));
      if (flip) {
        nx = -nx;
        ny = -ny;
      }
      // How far the edge's midpoint lies along its outward direction; the largest value is the
      // outermost edge. The four edges are parallel on the screen, so their scores compare
      // directly.
      const double score = nx * (a.x + b.x) / 2 + ny * (a.y + b.y) / 2;
      // The margin lets the first of two equally placed edges win instead of leaving the choice to
      // rounding, which could make the scale jump during a drag.
      if (score > best + 1e-9) {
        best = score;
        edges[axis][i] = k & 1 ? 1 : -1;
        edges[axis][j] = k & 2 ? 1 : -1;
        edges[axis][axis] = 0;
        dirs[axis][0] = nx;
        dirs[axis][1] = ny;
      }
    }
  }
  // The point at t (-0.5 .. 0.5) along the edge of an axis.
  auto pointAt = [&](int axis, double t) {
    double u[3] = {edges[axis][0] * 0.5, edges[axis][1] * 0.5, edges[axis][2] * 0.5};
    // The axis's own entry in `edges` is 0 and is replaced by the position along the edge.
    u[axis] = t;
    return ProjectUnit(u[0], u[1], u[2]);
  };

  for (int axis = 0; axis < 3; ++axis) {
    const double dx = dirs[axis][0], dy = dirs[axis][1];
    double lo = 0, hi = 0;
    BoxRange(axis, lo, hi);
    const double distance = LabelDistance[axis] / 2.0;
    for (double v : Ticks(axis)) {
      const ScreenPoint at = pointAt(axis, (v - lo) / (hi - lo) - 0.5);
      // A tick too far out is dropped altogether, mark included.
      if (!(std::fabs(at.x) < kFar && std::fabs(at.y) < kFar)) continue;
      AxisLabel tick;
      tick.axis = axis;
      tick.tickX = at.x;
      tick.tickY = at.y;
      tick.dirX = dx;
      tick.dirY = dy;
      const std::string text = TickLabel(axis, v);
      double w = 0, h = 0;
      measure(text, w, h);
      // `distance` reaches to the middle of the text, while findPlace wants the gap to its near
      // side. Downwards with distance 20, a text 12 high gets 14; one 30 high would get 5 and is
      // held at 7, clear of the tick mark.
      const double gap =
          std::max(distance - std::fabs(dx) * w / 2 - std::fabs(dy) * h / 2, TickMark + kTextGap);
      // Where two scales meet with the same value, the corner is labelled once.
      const bool shown = std::any_of(out.begin(), out.end(), [&](const AxisLabel& l) {
        return !l.name && l.text == text && std::hypot(l.tickX - at.x, l.tickY - at.y) < 1;
      });
      Rect r;
      // findPlace has to run first because it fills r. If it fails, r is the first place, which is
      // still used when no other text is there, even if it covers part of the drawing.
      if (!shown && (findPlace(at.x, at.y, dx, dy, gap, w, h, r) || clearOfTexts(r))) {
        tick.text = text;
        keep(tick, r);
      } else {
        out.push_back(tick);  // the mark without its label
      }
    }
  }
  // A separate loop, so that the names are placed after the tick labels of the three axes and move
  // out of their way.
  for (int axis = 0; axis < 3; ++axis) {
    const ScreenPoint mid = pointAt(axis, 0), top = pointAt(axis, 0.5), bottom = pointAt(axis, -0.5);
    if (AxisNames[axis].empty() || !(std::fabs(mid.x) < kFar && std::fabs(mid.y) < kFar)) continue;
    AxisLabel name;
    name.axis = axis;
    name.name = true;
    name.text = AxisNames[axis];
    double w = 0, h = 0;
    measure(name.text, w, h);
    Rect r;
    if (axis == 2) {
      // Screen y runs downwards, so the smaller y is the upper end; with a tilt beyond 90 that can
      // be the low end of the z axis.
      const ScreenPoint& upper = top.y <= bottom.y ? top : bottom;
      findPlace(upper.x, upper.y, 0, -1, h, w, h, r);
    } else {
      // Here LabelDistance counts whole pixels to the near side of the text, not half pixels to
      // its middle as for the ticks, so by default a name starts its search farther out than the
      // labels.
      findPlace(mid.x, mid.y, dirs[axis][0], dirs[axis][1], LabelDistance[axis], w, h, r);
    }
    keep(name, r);
  }
  return out;
}
