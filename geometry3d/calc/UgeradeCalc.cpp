/*
 * Builds the result page of the line through two points: its equation, its distance from the
 * origin, and one block for each coordinate plane. GeradeLines works out which projections and
 * intersections exist and passes finished texts to PlaneBlock, which adds the heading and the
 * angle. The scaled direction u serves all of these, as only the ratios of its components matter.
 */
#include "UgeradeCalc.h"

#include "core/calc/MathFault.h"
#include "core/calc/UGeometry.h"
#include "core/calc/Uformat.h"
#include "core/text/UText.h"
#include "geometry3d/calc/USpaceCalc.h"

namespace {

std::string T(int n) { return GetText(IGerade, n); }
std::string Colon(int n) { return GetTextColon(IGerade, n); }

// One coordinate plane's block: heading, projection (or "Keine Lösung"), point of intersection
// (or "Keine Lösung"), angle. lead: what starts the projection, point and angle lines.
void PlaneBlock(std::vector<std::string>& lines, int heading, const std::string& lead, bool hasProjection,
                const std::string& projection, bool meets, const std::string& point, TVec3 normal, TVec3 u) {
  const std::string none = GetText(IMeldung, 5);
  AddHeading(lines, IGerade, heading);
  lines.push_back(hasProjection ? lead + Colon(7) + projection : Colon(7) + none);
  lines.push_back(meets ? lead + Colon(8) + point : Colon(8) + none);
  // The angle to the plane is the complement of the angle to its normal: a line along the normal
  // has 0 there and shows 90 degrees.
  lines.push_back(lead + Colon(9) + FloatText(8, 90 - LineAngle(normal, u)) + "°");
}

}  // namespace

std::vector<std::string> GeradeLines(TVec3 a, TVec3 b) {
  TVec3 u = VecSub(a, b);
  // Coinciding points give no direction and must be stopped before the scaling.
  CheckMath(!IsZeroVec(u), 21);
  ScaleToInt3(u.x, u.y, u.z);
  std::vector<std::string> lines;
  lines.push_back(T(2) + " " + PointText3("A", a, 15) + ", " + PointText3("B", b, 15));
  lines.push_back("");
  AddHeading(lines, IGerade, 3);
  for (const std::string& row : ColumnRows("  x = ", a, {{"t", u}})) lines.push_back(row);
  lines.push_back("");
  AddHeading(lines, IGerade, 10);
  lines.push_back("  d = " + FloatText(8, LineOriginDist(a, u)));
  lines.push_back("");
  // A zero component means the line runs parallel to the plane where that coordinate is 0. The
  // conditionals below keep the divisions by that component from being evaluated.
  const bool mx = u.x != 0, my = u.y != 0, mz = u.z != 0;
  // The coefficients (u.y, -u.x) are perpendicular to the projected direction, and inserting a
  // gives the constant. With a = (1, 2, 3) and u = (1, 1, 1) this is x - y = -1, and S1 = (-2, -1,
  // 0) satisfies it.
  PlaneBlock(lines, 4, " ", mx || my, mx || my ? LineEqTextXY(u.y, -u.x, a.x * u.y - a.y * u.x) : "", mz,
             mz ? PointText3("S1", {a.x - a.z * u.x / u.z, a.y - a.z * u.y / u.z, 0}, 16) : "", {0, 0, 1}, u);
  lines.push_back("");
  PlaneBlock(lines, 5, "", my || mz, my || mz ? LineEqText("y", "z", -u.z, u.y, a.z * u.y - a.y * u.z) : "", mx,
             mx ? PointText3("S2", {0, a.y - a.x * u.y / u.x, a.z - a.x * u.z / u.x}, 16) : "", {1, 0, 0}, u);
  lines.push_back("");
  PlaneBlock(lines, 6, "", mx || mz, mx || mz ? LineEqText("x", "z", -u.z, u.x, a.z * u.x - a.x * u.z) : "", my,
             my ? PointText3("S3", {a.x - a.y * u.x / u.y, 0, a.z - a.y * u.z / u.y}, 16) : "", {0, 1, 0}, u);
  return lines;
}
