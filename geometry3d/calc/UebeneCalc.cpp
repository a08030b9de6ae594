#include "UebeneCalc.h"

#include <cmath>

#include "core/calc/MathFault.h"
#include "core/calc/UGeometry.h"
#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"
#include "core/text/UText.h"
#include "geometry3d/calc/USpaceCalc.h"
#include "geometry3d/calc/Ugeo3d.h"

namespace {

// The trace points of the plane on the axes whose coefficient is not 0, with their names.
std::vector<std::pair<std::string, TVec3>> TracePoints(const TVec4& n) {
  std::vector<std::pair<std::string, TVec3>> points;
  if (n.x != 0) points.push_back({"  Sx", {n.t / n.x, 0, 0}});
  if (n.y != 0) points.push_back({"  Sy", {0, n.t / n.y, 0}});
  if (n.z != 0) points.push_back({"  Sz", {0, 0, n.t / n.z}});
  return points;
}

}  // namespace

void EbeneCalculate(TEbene& x) {
  PlaneFrom3Points(x.a, x.b, x.c, x.r, x.s, x.n);
  const Extended q = x.n.x * x.n.x + x.n.y * x.n.y + x.n.z * x.n.z;
  CheckMath(q != 0, 8);
  x.d = CheckFinite(fabsl(x.n.t / sqrtl(q)), 8);
}

std::vector<std::string> EbeneLines(const TEbene& x) {
  std::vector<std::string> lines;
  lines.push_back(GetText(IEbene, 2));
  lines.push_back(PointText3("A", x.a, 15) + ", " + PointText3("B", x.b, 15) + ", " + PointText3("C", x.c, 15));
  lines.push_back("");
  AddHeading(lines, IEbene, 3);
  for (const std::string& row : ColumnRows("x = ", x.a, {{"r", x.r}, {"s", x.s}})) lines.push_back(row);
  lines.push_back("");
  AddHeading(lines, IEbene, 4);
  lines.push_back(PlaneEqText(x.n));
  lines.push_back("");
  AddHeading(lines, IEbene, 5);
  lines.push_back("d = " + FloatText(8, x.d));
  lines.push_back("");
  AddHeading(lines, IEbene, 6);
  for (const auto& [name, p] : TracePoints(x.n)) lines.push_back(PointText3(name, p, 15));
  return lines;
}

Extended EbeneExtent(const TEbene& x) { return FMax(4 * x.d, 1); }

void DrawEbene(Rot3DModel& scene, const TEbene& x, Extended L, Extended s) {
  const Extended g = EbeneExtent(x);
  for (const auto& trace : TracePoints(x.n)) {
    const TVec3& p = trace.second;
    // A trace point on the negative side of its axis is always marked, one on the positive
    // side where it lies within the extent.
    if (p.x + p.y + p.z <= g) DrawMark3D(scene, clRed, p, s);
  }
  DrawPlaneInCube(scene, x.n, 2, L, s, clRed);
}
