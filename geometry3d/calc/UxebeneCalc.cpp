/*
 * Works out how two planes lie to each other and turns the result into text and a scene.
 * XEbeneCalculate must run first: it reduces both planes in place and sets the parallel flag,
 * which decides what results are filled and which branch the text and the drawing take. For planes
 * that meet, IntersectionLine supplies the point, direction, squared distance and angle.
 */
#include "UxebeneCalc.h"

#include <cmath>

#include "core/calc/MathFault.h"
#include "core/calc/UGeometry.h"
#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"
#include "core/text/UText.h"
#include "geometry3d/calc/USpaceCalc.h"
#include "geometry3d/calc/Ugeo3d.h"

namespace {

constexpr int ImproperArgument = 23;

TVec3 Normal(const TVec4& e) { return {e.x, e.y, e.z}; }

// The plane with whole coefficients; a plane normal to an axis as x = t, y = t or z = t.
void Reduce(TVec4& e) {
  CheckMath(!IsZeroVec(Normal(e)), ImproperArgument);
  ScaleToInt4(e.x, e.y, e.z, e.t);
  // Dividing by the one coefficient left turns 2·z = 6 into z = 3; t may become a fraction, as 2·z
  // = 3 gives z = 1.5.
  if (e.x == 0 && e.y == 0) {
    e.t /= e.z;
    e.z = 1;
  }
  if (e.y == 0 && e.z == 0) {
    e.t /= e.x;
    e.x = 1;
  }
  if (e.x == 0 && e.z == 0) {
    e.t /= e.y;
    e.y = 1;
  }
}

// Whether x is a whole number that the greatest common divisor can take.
bool IsWhole(Extended x) { return fabsl(x) < 1e18L && x == truncl(x); }

// A point of the plane on an axis: on the last axis whose coefficient is not 0.
TVec3 PointOnAxis(const TVec4& e) {
  // A later axis overrides an earlier one. Reduce has already refused a zero normal, so one of the
  // tests succeeds.
  TVec3 p;
  if (e.x != 0) p = {e.t / e.x, 0, 0};
  if (e.y != 0) p = {0, e.t / e.y, 0};
  if (e.z != 0) p = {0, 0, e.t / e.z};
  return p;
}

// The line of two planes that are not parallel: a point with one coordinate 0 as fractions.
void IntersectionLine(TXEbene& x) {
  const Extended a1 = x.e1.x, b1 = x.e1.y, c1 = x.e1.z, t1 = x.e1.t;
  const Extended a2 = x.e2.x, b2 = x.e2.y, c2 = x.e2.z, t2 = x.e2.t;
  // The cross product of the normals is the direction of the line. Its last component that is not
  // 0 selects the coordinate set to 0, and that component is the determinant of the two equations
  // left. For x + z = 2 and y = 1, r = (-1, 0, 1), so z = 0 and the point is (2, 1, 0).
  const Extended r[3] = {b1 * c2 - c1 * b2, c1 * a2 - a1 * c2, a1 * b2 - b1 * a2};
  int k = 0;
  for (int i = 0; i < 3; ++i)
    if (r[i] != 0) k = i + 1;
  CheckMath(k != 0, 14);
  Extended num[3], q = r[k - 1];
  if (k == 1) {
    num[0] = 0, num[1] = c2 * t1 - c1 * t2, num[2] = b1 * t2 - b2 * t1;
  } else if (k == 2) {
    num[0] = c1 * t2 - c2 * t1, num[1] = 0, num[2] = a2 * t1 - a1 * t2;
  } else {
    num[0] = b2 * t1 - b1 * t2, num[1] = a1 * t2 - a2 * t1, num[2] = 0;
  }
  // Moves the sign into the numerators, so the denominators stay positive.
  if (q < 0) {
    for (Extended& n : num) n = -n;
    q = -q;
  }
  Extended den[3];
  for (int i = 0; i < 3; ++i) {
    if (IsWhole(num[i]) && IsWhole(q)) {
      const Extended g = ggT(num[i], q);
      num[i] /= g;
      den[i] = q / g;
    } else {  // coefficients too far apart in size to be made whole: the quotient
      num[i] = CheckedDiv(num[i], q);
      den[i] = 1;
    }
  }
  x.num = {num[0], num[1], num[2]};
  x.den = {den[0], den[1], den[2]};
  x.x = {CheckedDiv(num[0], den[0]), CheckedDiv(num[1], den[1]), CheckedDiv(num[2], den[2])};
  x.r = {r[0], r[1], r[2]};
  ScaleToInt3(x.r.x, x.r.y, x.r.z);
  // lambda leads from the point to the foot of the perpendicular from the origin. The point (2, 1,
  // 0) with r = (-1, 0, 1) gives lambda = 1, the foot (1, 1, 1) and dd = 3.
  const Extended lambda = -CheckedDiv(VecDot(x.r, x.x), VecDot(x.r, x.r));
  const TVec3 foot{x.x.x + lambda * x.r.x, x.x.y + lambda * x.r.y, x.x.z + lambda * x.r.z};
  x.dd = CheckFinite(VecDot(foot, foot));
  x.wi = LineAngle(Normal(x.e1), Normal(x.e2));
}

}  // namespace

void XEbeneCalculate(TXEbene& x) {
  // Reduce stays outside the try, so its faults keep their own number; inside, a fault other than
  // 14 becomes 23.
  Reduce(x.e1);
  Reduce(x.e2);
  try {
    x.parallel = DirectionsParallel(Normal(x.e1), Normal(x.e2));
    if (x.parallel) {
      // Parallel planes are equally far apart everywhere, so one point of E1 is enough.
      x.p = PointOnAxis(x.e1);
      x.d = CheckFinite(PointPlaneDist(x.p, x.e2));
    } else {
      IntersectionLine(x);
    }
    const Extended h1 = fabsl(PointPlaneDist({}, x.e1)), h2 = fabsl(PointPlaneDist({}, x.e2));
    // The 1 keeps the extent above 0 when both planes and the line pass through the origin.
    x.extent = CheckFinite(FMax4(1, 4 * h1, 4 * h2, 4 * sqrtl(x.dd)));
  } catch (const MathFault& f) {
    throw MathFault(f.message() == 14 ? 14 : ImproperArgument);
  }
}

std::vector<std::string> XEbeneLines(const TXEbene& x) {
  std::vector<std::string> lines;
  AddHeading(lines, IXEbene, 2);
  lines.push_back("E1 : " + PlaneEqText(x.e1));
  lines.push_back("E2 : " + PlaneEqText(x.e2));
  lines.push_back("");
  if (x.parallel) {
    AddHeading(lines, IXEbene, 9);
    lines.push_back("  d(E1,E2) = " + FloatText(8, x.d));
    return lines;
  }
  AddHeading(lines, IXEbene, 3);
  std::string cells[3];
  FracColumnCells(cells[0], cells[1], cells[2], x.num.x, x.den.x, x.num.y, x.den.y, x.num.z, x.den.z);
  for (const std::string& row : ColumnRows("g : x = ", cells, {{"r", x.r}})) lines.push_back(row);
  lines.push_back("");
  AddHeading(lines, IXEbene, 4);
  lines.push_back("  d = " + FloatText(8, sqrtl(x.dd)));
  lines.push_back("");
  AddHeading(lines, IXEbene, 5);
  lines.push_back("  alpha = " + FloatText(8, x.wi) + "°");
  return lines;
}

void DrawXEbene(Rot3DModel& scene, const TXEbene& x, Extended L, Extended s) {
  DrawPlaneInCube(scene, x.e1, 2, L, s, clBlue);
  DrawPlaneInCube(scene, x.e2, 2, L, s, clGreen);
  // For parallel planes the calculation sets neither x.x nor x.r, so there is no line to draw.
  if (!x.parallel) DrawLineInCube(scene, 2, clRed, x.x, x.r, L, s);
}
