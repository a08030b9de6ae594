#include "Upoly2Calc.h"

#include <algorithm>
#include <cmath>

#include "core/calc/MathFault.h"
#include "core/calc/UCheck.h"
#include "core/calc/UFigure.h"
#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"
#include "core/draw/UChartDraw.h"
#include "core/settings/Uinit.h"
#include "core/text/UText.h"
#include "geometry2d/calc/UPlaneChart.h"

namespace {

// The size of the polygon p[0 .. n - 1]: the larger side of its bounding box.
Extended PolygonSize(const TVec2* p, int n) {
  TVec2 lo = p[0], hi = p[0];
  for (int i = 1; i < n; ++i) {
    lo = {fminl(lo.x, p[i].x), fminl(lo.y, p[i].y)};
    hi = {fmaxl(hi.x, p[i].x), fmaxl(hi.y, p[i].y)};
  }
  return fmaxl(hi.x - lo.x, hi.y - lo.y);
}

}  // namespace

TPolygonInput ReadVertexCells(const TVertexCells& cells) {
  TPolygonInput in;
  int last = 0;  // the last row with an x value
  for (int row = 1; row <= MaxVertices; ++row) {
    const auto& c = cells[row - 1];
    if (!Trim(c[0]).empty()) {
      ++in.anz;
      last = row;
    }
    Extended* const v[2] = {&in.p[row - 1].x, &in.p[row - 1].y};
    for (int col = 0; col < 2; ++col) {
      int ok = 1;
      EvalCheck(c[col], *v[col], 'f', ok);
      if (!ok) {
        in.message = 22;
        in.badCol = col + 1;
        in.badRow = row;
      }
    }
  }
  if (in.message == 0 && in.anz < last) {
    for (int row = 1; row < last; ++row)
      if (Trim(cells[row - 1][0]).empty()) {
        in.message = 22;
        in.badCol = 1;
        in.badRow = row;
        break;
      }
  }
  return in;
}

TPolygonFigures PolygonFigures(const std::array<TVec2, MaxVertices>& p, int anz) {
  TPolygonFigures f;
  TVec2 sum{0, 0}, moment{0, 0};
  // Area and moments of the vertices taken from the first one, so that a polygon far from the
  // origin keeps its digits.
  const TVec2 o = p[0];
  Extended magnitude = 0, places = 0;  // what the area was formed from
  for (int i = 0; i < anz; ++i) {
    const TVec2 a = p[i], b = p[(i + 1) % anz];
    const Extended ax = a.x - o.x, ay = a.y - o.y, bx = b.x - o.x, by = b.y - o.y;
    const Extended g = (ax * by - bx * ay) / 2;
    f.area += g;
    magnitude += (fabsl(ax * by) + fabsl(bx * ay)) / 2;
    places += fabsl(a.x) + fabsl(a.y);
    f.perimeter += hypotl(a.x - b.x, a.y - b.y);
    sum.x += a.x;
    sum.y += a.y;
    moment.x += g * (ax + bx) / 3;
    moment.y += g * (ay + by) / 3;
  }
  f.es = {sum.x / anz, sum.y / anz};
  // An area within the rounding of its products and of the vertices' coordinates is 0: the
  // vertices lie on one line (typed in decimals, say), and no centroid comes from that rounding.
  if (FigureEqual(f.area, 0, FigureTolerance(magnitude, PolygonSize(p.data(), anz) * places))) f.area = 0;
  if (f.area != 0) f.fs = {o.x + CheckedDiv(moment.x, f.area), o.y + CheckedDiv(moment.y, f.area)};
  for (const Extended v : {f.area, f.perimeter, f.es.x, f.es.y, f.fs.x, f.fs.y}) CheckFinite(v);
  return f;
}

TPoly2Result ReportPolygon(const std::array<TVec2, MaxVertices>& p, int anz) {
  TPoly2Result r;
  if (anz < 3) {
    r.message = 3;
    return r;
  }
  TPolygonFigures f;
  try {
    f = PolygonFigures(p, anz);
  } catch (const MathFault&) {
    r.message = 21;
    return r;
  }
  const auto T = [](int n) { return GetText(IPoly2, n); };
  std::vector<std::string> vertex(MaxVertices);
  int w = 12;
  for (int k = 0; k < MaxVertices; ++k) {
    vertex[k] = PointText2(" " + std::string(1, char('A' + k)), p[k], 16, 0);  // as typed
    w = std::max(w, CharCount(vertex[k]) + 2);
  }
  // The results at the size of the polygon: lengths and points cut to 0 only below 1e-18 of
  // it, the area below 1e-18 of its square.
  const Extended size = PolygonSize(p.data(), anz);
  r.lines.push_back(PadRight(T(2) + ":", w) + PadLeft(T(3) + " = ", 10) + ScaledFloatText(8, f.area, size * size));
  for (int k = 1; k <= std::max(anz, 8); ++k) {
    std::string line = k <= anz ? PadRight(vertex[k - 1], w) : std::string(w, ' ');
    switch (k) {
      case 2: line += PadLeft(T(4) + " = ", 10) + ScaledFloatText(8, f.perimeter, size); break;
      case 4: line += T(5) + ": "; break;
      case 5: line += PointText2(T(6), f.es, 16, size); break;
      case 7: line += T(7) + ": "; break;
      case 8: line += f.area != 0 ? PointText2(T(8), f.fs, 16, size) : T(9); break;
      default: break;
    }
    r.lines.push_back(line);
  }
  return r;
}

void DrawOutline(RChartModel& chart, const TVec2* p, int n, TColor colour, int width) {
  if (n < 1 || colour == chart.ChartColor) return;
  const TColor keptColour = chart.DataColor;
  const int keptWidth = chart.LineWidth;
  chart.DataColor = colour;
  chart.LineWidth = width;
  const auto line = [&chart](TVec2 a, TVec2 b) {
    chart.Line(static_cast<double>(a.x), static_cast<double>(a.y), static_cast<double>(b.x), static_cast<double>(b.y));
  };
  line(p[n - 1], p[0]);
  for (int i = 0; i + 1 < n; ++i) line(p[i], p[i + 1]);
  chart.DataColor = keptColour;
  chart.LineWidth = keptWidth;
}

void ResetOutlineChart(RChartModel& chart, const std::vector<TVec2>& points) {
  if (points.empty()) {
    ResetPlaneChart(chart, 1, -1, -1, 1, 1);
    return;
  }
  TVec2 lo = points[0], hi = points[0];
  for (const TVec2& q : points) {
    lo = {fminl(lo.x, q.x), fminl(lo.y, q.y)};
    hi = {fmaxl(hi.x, q.x), fmaxl(hi.y, q.y)};
  }
  // Points that all coincide: one unit about them.
  const Extended margin = lo.x == hi.x && lo.y == hi.y ? 1 : 0;
  ResetPlaneChart(chart, 1, lo.x - margin, lo.y - margin, hi.x + margin, hi.y + margin);
}

void ResetPoly2Chart(RChartModel& chart, const std::array<TVec2, MaxVertices>& p, int anz) {
  ResetOutlineChart(chart, std::vector<TVec2>(p.begin(), p.begin() + std::clamp(anz, 0, MaxVertices)));
}

void DrawPoly2Chart(RChartModel& chart, const std::array<TVec2, MaxVertices>& p, int anz) {
  chart.ClearGraf();
  DrawAxes(chart);
  DrawOutline(chart, p.data(), std::clamp(anz, 0, MaxVertices), GraphColors[1], GraphWidths[1]);
}
