/*
 * Evaluates a term in x and y over a square grid and hands the finished values to the surface
 * model. The second term is first put into the first as text, and the result is compiled once.
 * Each line of y then takes one call for all x, with y passed through the shared variable VarY,
 * which has to be set before that call. A stop by the poll or a grid without any value ends the
 * work before the model is touched.
 */
#include "Uplot3dCalc.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/calc/MathFault.h"
#include "core/calc/UCalc.h"

// The brackets keep u a single operand: f = "2*u" with u = "x+y" gives "2*(x+y)", not "2*x+y".
std::string SurfaceTerm(const std::string& f, const std::string& u) {
  std::string out;
  for (char c : f) {
    if (c == 'u' || c == 'U')
      out += "(" + u + ")";
    else
      out += c;
  }
  return out;
}

bool UsableUTerm(const std::string& u) { return u.find_first_of("uU") == std::string::npos; }

int SurfaceGridSize(int lines) { return std::max(lines, 10); }

bool ComputeSurface(const TPlot3dGivens& g, Plot3DModel& plot, const TPoll& poll) {
  const TCompiledTerm term(SurfaceTerm(g.f, g.u));
  const int n = SurfaceGridSize(g.n);
  Extended dx = (g.x2 - g.x1) / n, dy = (g.y2 - g.y1) / n;
  if (dx == 0) dx = 1;
  if (dy == 0) dy = 1;
  // The values, computed one line of y at a time (all x of it together), into a grid of their
  // own: the plot changes only when every value is there.
  const std::size_t side = static_cast<std::size_t>(n);
  std::vector<double> values(side * side, std::numeric_limits<double>::quiet_NaN());
  std::vector<Extended> xs(side), zs(side);
  std::vector<int> codes(side);
  for (int i = 1; i <= n; ++i) xs[i - 1] = g.x1 + i * dx;
  Extended zmin = 0, zmax = 0;
  bool any = false;
  TPollMeter meter(poll);
  for (int j = 1; j <= n; ++j) {
    VarY = g.y1 + j * dy;
    std::fill(zs.begin(), zs.end(), 0);
    term.EvaluateMany(xs.data(), zs.data(), codes.data(), side);
    for (std::size_t i = 0; i < side; ++i) {
      const Extended z = zs[i];
      const double zd = static_cast<double>(z);
      // A point that fails or overflows double keeps its NaN, and the NaN is what the filling loop
      // below skips.
      if (codes[i] != 0 || !std::isfinite(zd)) continue;
      values[i * side + static_cast<std::size_t>(j - 1)] = zd;
      zmin = std::min(zmin, z);
      zmax = std::max(zmax, z);
      any = true;
    }
    if (meter.Add(side * (term.Text().size() + 1))) return false;
  }
  if (!any) throw MathFault(22);
  plot.SetGridSize(n);
  for (std::size_t i = 0; i < side; ++i)
    for (std::size_t j = 0; j < side; ++j)
      if (std::isfinite(values[i * side + j]))
        plot.SetValue(static_cast<int>(i), static_cast<int>(j), values[i * side + j]);
  // The grid begins one step inside the range because i and j count from 1: x from 0 to 10 with n
  // = 20 gives GridX0 = 0.5, and the last point lies at 10.
  plot.GridX0 = static_cast<double>(g.x1 + dx);
  plot.GridDx = static_cast<double>(dx);
  plot.GridY0 = static_cast<double>(g.y1 + dy);
  plot.GridDy = static_cast<double>(dy);
  plot.ColorScaleLow = static_cast<double>(zmin);
  plot.ColorScaleHigh = static_cast<double>(zmax);
  plot.SetRanges(static_cast<double>(g.x1), static_cast<double>(g.x2), static_cast<double>(g.y1),
                 static_cast<double>(g.y2), static_cast<double>(g.autoScale ? zmin : g.z1),
                 static_cast<double>(g.autoScale ? zmax : g.z2));
  plot.ColorLow = g.colour ? 0x808080 : clWhite;
  plot.ColorHigh = g.colour ? 0xF0FBFF : clWhite;
  plot.ColorMesh = clBlack;
  plot.ColorAxes = clBlack;
  plot.LabelDistance[2] = 50;
  plot.CentX = plot.Width() / 2;
  plot.CentY = plot.Height() / 2;
  return true;
}
