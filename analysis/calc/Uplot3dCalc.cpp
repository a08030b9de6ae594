#include "Uplot3dCalc.h"

#include <algorithm>
#include <cmath>

#include "core/calc/MathFault.h"
#include "core/calc/UCalc.h"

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

void ComputeSurface(const TPlot3dGivens& g, Plot3DModel& plot) {
  const std::string term = SurfaceTerm(g.f, g.u);
  const int n = SurfaceGridSize(g.n);
  Extended dx = (g.x2 - g.x1) / n, dy = (g.y2 - g.y1) / n;
  if (dx == 0) dx = 1;
  if (dy == 0) dy = 1;
  plot.SetGridSize(n);
  plot.GridX0 = static_cast<double>(g.x1 + dx);
  plot.GridDx = static_cast<double>(dx);
  plot.GridY0 = static_cast<double>(g.y1 + dy);
  plot.GridDy = static_cast<double>(dy);
  Extended zmin = 0, zmax = 0;
  bool any = false;
  for (int i = 1; i <= n; ++i) {
    const Extended x = g.x1 + i * dx;
    for (int j = 1; j <= n; ++j) {
      VarY = g.y1 + j * dy;
      Extended z = 0;
      int code = 0;
      Evaluate(term, z, code, x);
      const double zd = static_cast<double>(z);
      if (code != 0 || !std::isfinite(zd)) continue;
      plot.SetValue(i - 1, j - 1, zd);
      zmin = std::min(zmin, z);
      zmax = std::max(zmax, z);
      any = true;
    }
  }
  if (!any) throw MathFault(22);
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
}
