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

bool Flat(double lo, double hi) { return !(std::isfinite(lo) && std::isfinite(hi)) || lo == hi; }

}  // namespace

void Plot3DModel::SetSize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
}

void Plot3DModel::SetGridSize(int n) {
  n_ = std::max(n, 0);
  values_.assign(static_cast<std::size_t>(n_) * n_, std::numeric_limits<double>::quiet_NaN());
}

void Plot3DModel::SetValue(int i, int j, double z) {
  if (i >= 0 && j >= 0 && i < n_ && j < n_) values_[static_cast<std::size_t>(i) * n_ + j] = z;
}

void Plot3DModel::ClearValue(int i, int j) { SetValue(i, j, std::numeric_limits<double>::quiet_NaN()); }

bool Plot3DModel::HasValue(int i, int j) const {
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
  const double mid = std::isfinite(lo) ? lo : 0;
  lo = mid - 1;
  hi = mid + 1;
}

std::vector<double> Plot3DModel::Ticks(int axis) const {
  double lo = 0, hi = 0;
  BoxRange(axis, lo, hi);
  if (lo > hi) std::swap(lo, hi);
  const double span = hi - lo;
  const double magnitude = std::max(std::fabs(lo), std::fabs(hi));
  std::vector<double> out;
  // A range that doubles barely resolve at its size gets no ticks: a step must stay above
  // kTickResolution times the values' size, so the multiples it counts are exact.
  if (!(span > magnitude * kTickResolution) || !(span >= std::numeric_limits<double>::min()) ||
      !std::isfinite(span))
    return out;
  const int need = std::clamp(MinTicks, 2, kMaxTicks);
  // From the power of ten at the span downwards; two powers always give enough ticks.
  const int top = static_cast<int>(std::floor(std::log10(span)));
  for (int k = top; k >= top - 2 && out.empty(); --k) {
    for (double m : {5.0, 2.0, 1.0}) {
      const double step = m * std::pow(10.0, k);
      if (!(step > magnitude * kTickResolution) || !std::isnormal(step)) continue;
      const double first = std::ceil(lo / step), last = std::floor(hi / step);
      const double count = last - first + 1;
      if (!(count >= need) || count > kMaxTicks) continue;
      for (int i = 0; i < static_cast<int>(count); ++i) {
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
  bool up = s[dot + decimals + 1] >= '5';
  s.resize(dot + decimals + 1);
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
  if (negative && s.find_first_not_of("0.") != std::string::npos) s.insert(0, 1, '-');
  const auto point = s.find('.');
  if (point != std::string::npos) s.replace(point, 1, DecimalSign);
  return s;
}

double Plot3DModel::ColorFraction(double z) const {
  const double span = ColorScaleHigh - ColorScaleLow;
  if (!(span != 0) || !std::isfinite(span)) return 0.5;
  return std::clamp((z - ColorScaleLow) / span, 0.0, 1.0);
}

void Plot3DModel::SetViewAngles(double x, double z) {
  angleX_ = x;
  angleZ_ = z;
}

void Plot3DModel::SetMagnification(double m) {
  magnification_ = std::isfinite(m) ? std::clamp(m, MinMagnification, MaxMagnification) : 1;
}

void Plot3DModel::RotateByPixels(double dx, double dy) {
  angleZ_ = std::fmod(angleZ_ + dx / 2, 360);
  angleX_ = std::fmod(angleX_ + dy / 2, 360);
}

void Plot3DModel::ZoomBy(double factor) { SetMagnification(magnification_ * factor); }

double Plot3DModel::Unit(int axis, double v) const {
  double lo = 0, hi = 0;
  BoxRange(axis, lo, hi);
  return (v - lo) / (hi - lo) - 0.5;
}

ScreenPoint Plot3DModel::ProjectUnit(double u, double v, double w) const {
  const double cz = std::cos(angleZ_ * kDeg), sz = std::sin(angleZ_ * kDeg);
  const double cx = std::cos(angleX_ * kDeg), sx = std::sin(angleX_ * kDeg);
  const double p = u * cz - v * sz, q = u * sz + v * cz;
  const double s = magnification_ * std::min(Width(), Height()) / 2.0;
  return {CentX + s * p, CentY - s * (q * cx + w * sx), q * sx - w * cx};
}

ScreenPoint Plot3DModel::Project(double x, double y, double z) const {
  return ProjectUnit(Unit(0, x), Unit(1, y), Unit(2, z));
}

bool Plot3DModel::IsBackFace(int axis, int side) const {
  double n[3] = {0, 0, 0};
  n[axis] = side;
  return ProjectUnit(n[0], n[1], n[2]).depth - ProjectUnit(0, 0, 0).depth > 1e-12;
}

std::vector<Plot3DModel::Cell> Plot3DModel::CellsBackToFront() const {
  std::vector<Cell> cells;
  if (n_ < 2) return cells;
  cells.reserve(static_cast<std::size_t>(n_ - 1) * (n_ - 1));
  for (int i = 0; i + 1 < n_; ++i) {
    for (int j = 0; j + 1 < n_; ++j) {
      if (!HasValue(i, j) || !HasValue(i + 1, j) || !HasValue(i, j + 1) || !HasValue(i + 1, j + 1)) continue;
      const double z = (Value(i, j) + Value(i + 1, j) + Value(i, j + 1) + Value(i + 1, j + 1)) / 4;
      const double x = (GridX(i) + GridX(i + 1)) / 2, y = (GridY(j) + GridY(j + 1)) / 2;
      cells.push_back({i, j, Project(x, y, z).depth, z});
    }
  }
  std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.depth > b.depth; });
  return cells;
}

std::vector<Plot3DModel::Edge> Plot3DModel::MeshEdges() const {
  std::vector<Edge> edges;
  for (int i = 0; i < n_; ++i) {
    for (int j = 0; j < n_; ++j) {
      if (!HasValue(i, j)) continue;
      if (HasValue(i + 1, j))
        edges.push_back({GridX(i), GridY(j), Value(i, j), GridX(i + 1), GridY(j), Value(i + 1, j)});
      if (HasValue(i, j + 1))
        edges.push_back({GridX(i), GridY(j), Value(i, j), GridX(i), GridY(j + 1), Value(i, j + 1)});
    }
  }
  return edges;
}
